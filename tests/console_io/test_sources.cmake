# The library's unit tests, one list for every build that runs them: Linux,
# and Windows under Wine (tests/windows). Names relative to this folder.
set(console_io_test_sources
  checked_test.cpp
  numbers/decimal_digits_test.cpp
  numbers/exact_ratio_test.cpp
  numbers/nearest_double_test.cpp
  numbers/value_conversion_test.cpp
  print/cf_test.cpp
  print/digit_grouping_test.cpp
  print/engineering_notation_test.cpp
  print/fixed_decimals_test.cpp
  print/ndp_test.cpp
  print/printing_format_test.cpp
  print/vpr_test.cpp
  read/answer_line_test.cpp
  read/answer_scan_test.cpp
  round_trip_test.cpp
  vin_answer_test.cpp
  vin_test.cpp)
# These hold the library to the GNU C library it was measured against (its
# formatter, its log10 and pow), so the Windows build leaves them out.
set(console_io_glibc_test_sources
  numbers/decimal_tables_test.cpp
  numbers/exact_decimal_test.cpp
  numbers/shortest_decimal_test.cpp
  print/float_directives_test.cpp
  print/integer_directives_test.cpp
  print/ndp_trials_test.cpp
  numbers/wide_powers_of_ten_test.cpp)
list(TRANSFORM console_io_test_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM console_io_glibc_test_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
