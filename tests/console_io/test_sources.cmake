# The library's unit tests, one list for every build that runs them: Linux,
# and Windows under Wine (tests/windows). Names relative to this folder.
set(console_io_test_sources
  answer_line_test.cpp
  answer_scan_test.cpp
  cf_test.cpp
  checked_test.cpp
  decimal_digits_test.cpp
  digit_grouping_test.cpp
  engineering_notation_test.cpp
  exact_ratio_test.cpp
  fixed_decimals_test.cpp
  ndp_test.cpp
  nearest_double_test.cpp
  printing_format_test.cpp
  round_trip_test.cpp
  value_conversion_test.cpp
  vin_answer_test.cpp
  vin_test.cpp
  vpr_test.cpp)
# These hold the library to the GNU C library it was measured against (its
# formatter, its log10 and pow), so the Windows build leaves them out.
set(console_io_glibc_test_sources
  decimal_tables_test.cpp
  float_directives_test.cpp
  integer_directives_test.cpp
  ndp_trials_test.cpp
  shortest_decimal_test.cpp)
list(TRANSFORM console_io_test_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM console_io_glibc_test_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
