// A batch run as a script runs it: a CSV of springs in, a CSV of results
// out. The header's forms, every kind of row that gives no result, the
// refusals, the results against the dialogue's and the table's, a lost
// output and an unreadable input, rows answered one at a time through a
// pipe, and the progress line on a terminal.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "case_name.hpp"
#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::Input;
using testing_support::lines_of;
using testing_support::mandrel_path;
using testing_support::Output;
using testing_support::run_mandrel;
using testing_support::run_program;

// Runs the program's batch mode as a child process and compares the CSV it writes, its messages
// and its exit status byte for byte. A table of cases covers headers, rows and refusals. Further
// tests hold the batch's numbers against those of the table and dialogue modes, which must agree
// with it. Where timing, shared files or a terminal matter, the tests build the pipes, the fork or
// the pseudo-terminal themselves. Files are made with mkstemp and removed by the test that uses
// them, so the tests share no state.
struct BatchCase {
  const char* name;
  // The whole command line after the program's name, --batch included, so that a case can also
  // leave it out, as input_without_batch does.
  std::vector<std::string> arguments;
  // A C string ends at its first NUL byte, so rows that hold one are tested apart, in
  // WithNulBytesOrManyFieldsAreOneBadRowEach.
  const char* input;
  // The full output with its header line. It is empty in the cases with status 2: a refused batch
  // writes not even a header.
  const char* out;
  // Rows without a result add one line here in all, with their number and the line of the first;
  // what was wrong with each stands in its note column.
  const char* err;
  // In this table 0 means that every row gave a result, 1 that at least one row gave none while
  // the others were still written, and 2 that the batch was refused as a whole.
  int status;
};

std::vector<BatchCase> batch_cases() {
  // The index is (inside + wire) / wire: 0.04 and 0.203 give 0.243 / 0.04 = 6.075. For the spring
  // columns, 8 active coils with the default ends make 10 in all, a solid height of 10 * 0.04 =
  // 0.4 and a pitch of (0.75 - 0.08) / 8 = 0.08375. In that case rows C, E and F count as rows
  // without a result although their mandrel is filled in, while D, with no more than warnings in
  // its note, counts as one with a result.
  return {
      {"plain_header_and_rows",
       {"--batch"},
       "wire diameter (in),inside diameter (in)\n0.1,1\n0.04,0.203\n",
       "wire diameter (in),inside diameter (in),mandrel diameter (in),spring "
       "index,note\n0.1,1,0.8279248000000001,11,\n0.04,0.203,0.17987011790000001,6.075,\n",
       "",
       0},
      {"names_in_any_order_and_case",
       {"--batch"},
       "Inside Diameter [IN],WIRE DIAMETER\n1,0.1\n",
       "Inside Diameter [IN],WIRE DIAMETER,mandrel diameter (in),spring index,note\n1,0.1,0.8279248000000001,11,\n",
       "",
       0},
      {"other_columns_carried",
       {"--batch"},
       "part,wire diameter,qty,inside diameter,due\nA-1,0.1,5,1,2027-01-04\n",
       "part,wire diameter,qty,inside diameter,due,mandrel diameter (in),spring "
       "index,note\nA-1,0.1,5,1,2027-01-04,0.8279248000000001,11,\n",
       "",
       0},
      {"quoted_fields_requoted_where_needed",
       {"--batch"},
       "part,wire diameter,inside diameter\n\"a \"\"big\"\", spring\",0.1,1\n\"plain\",0.1,1\n\"two\nlines\",0.1,1\n",
       "part,wire diameter,inside diameter,mandrel diameter (in),spring index,note\n\"a \"\"big\"\", "
       "spring\",0.1,1,0.8279248000000001,11,\nplain,0.1,1,0.8279248000000001,11,\n\"two\nlines\",0.1,1,0."
       "8279248000000001,11,\n",
       "",
       0},
      // The model's solver at an index of a million: the mandrel the
      // forward gives, and the spring the reverse gives back for it.
      {"model_at_a_large_index",
       {"--batch"},
       "wire diameter,inside diameter,material\n0.01,10000,music\n",
       "wire diameter,inside diameter,material,mandrel diameter (in),spring index,5 % stronger mandrel (in),5 % weaker "
       "mandrel (in),note\n0.01,10000,music,0.8005986260070139,1000001,0.762269059735704,0.8429412444751038,\n",
       "",
       0},
      {"model_at_a_large_index_reversed",
       {"--batch", "--reverse"},
       "wire diameter,mandrel diameter,material\n0.01,0.8005986260070139,music\n",
       "wire diameter,mandrel diameter,material,inside diameter (in),spring index,5 % stronger inside diameter (in),5 "
       "% "
       "weaker inside diameter (in),note\n0.01,0.8005986260070139,music,9999.9999999999,1000000.99999999,,"
       "377.1339014603503,\n",
       "",
       0},
      // A point makes "1,000.5" a grouped number, even where the
      // semicolons make a lone comma a decimal one.
      {"semicolons_and_a_grouped_number",
       {"--batch"},
       "wire diameter (mm);inside diameter (mm)\n20;1,000.5\n",
       "wire diameter (mm);inside diameter (mm);mandrel diameter (mm);spring index;note\n20;1,000.5;332,9063505500001;"
       "51,025;spring index 51 is outside the chart's 5 to 15: extrapolated\n",
       "",
       0},
      // The comma inside the quoted field is no separator: a semicolon file.
      {"separator_inside_a_quoted_header_field",
       {"--batch"},
       "\"Part, no.\";wire diameter;inside diameter\nA1;0,04;0,203\n",
       "Part, no.;wire diameter;inside diameter;mandrel diameter (in);spring index;note\nA1;0,04;0,203;0,"
       "17987011790000001;6,075;\n",
       "",
       0},
      {"semicolons_and_decimal_commas",
       {"--batch"},
       "wire diameter;inside diameter\n0,1;1\n0.1;1\n",
       "wire diameter;inside diameter;mandrel diameter (in);spring "
       "index;note\n0,1;1;0,8279248000000001;11;\n0.1;1;0,8279248000000001;11;\n",
       "",
       0},
      {"tabs",
       {"--batch"},
       "wire diameter\tinside diameter\n0.1\t1\n",
       "wire diameter\tinside diameter\tmandrel diameter (in)\tspring index\tnote\n0.1\t1\t0.8279248000000001\t11\t\n",
       "",
       0},
      {"byte_order_mark_and_cr_lf",
       {"--batch"},
       "\xef"
       "\xbb"
       "\xbf"
       "wire diameter,inside diameter\r\n0.1,1\r\n",
       "\xef"
       "\xbb"
       "\xbf"
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\r\n0.1,1,0.8279248000000001,11,\r\n",
       "",
       0},
      {"header_unit_applies_to_its_column",
       {"--batch"},
       "wire diameter (mm),inside diameter (in)\n2.54,1\n0.1 in,1\n",
       "wire diameter (mm),inside diameter (in),mandrel diameter (in),spring "
       "index,note\n2.54,1,0.8279248000000001,11,\n0.1 in,1,0.8279248000000001,11,\n",
       "",
       0},
      {"cell_units_and_fractions",
       {"--batch"},
       "wire diameter,inside diameter\n1/16,1/2\n1.6mm,12.7 mm\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n1/16,1/2,0.4259975,9,\n1.6mm,12.7 "
       "mm,0.4263703415354331,8.9375,\n",
       "",
       0},
      {"metric_results",
       {"--batch", "--metric"},
       "wire diameter,inside diameter\n1,10\n",
       "wire diameter,inside diameter,mandrel diameter (mm),spring index,note\n1,10,8.279247999999999,11,\n",
       "",
       0},
      {"outside_and_mean_diameters",
       {"--batch"},
       "wire diameter,outside diameter\n0.1,1.2\n",
       "wire diameter,outside diameter,mandrel diameter (in),spring "
       "index,note\n0.1,1.2,0.8279248,10.999999999999998,\n",
       "",
       0},
      {"wire_types_by_number_and_name",
       {"--batch"},
       "wire type,wire diameter,inside diameter\n0,0.1,1\n1,0.1,1\nBronze,0.1,1\nmusic wire,0.1,1\n,0.1,1\n",
       "wire type,wire diameter,inside diameter,mandrel diameter (in),spring "
       "index,note\n0,0.1,1,0.8279248000000001,11,\n1,0.1,1,0.8506266000000001,11,\nBronze,0.1,1,0.8506266000000001,11,"
       "\nmusic wire,0.1,1,0.8279248000000001,11,\n,0.1,1,0.8279248000000001,11,\n",
       "",
       0},
      {"wire_type_for_every_row",
       {"--batch", "--wire-type=bronze"},
       "wire diameter,inside diameter\n0.1,1\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n0.1,1,0.8506266000000001,11,\n",
       "",
       0},
      {"materials_by_key",
       {"--batch"},
       "material,wire diameter,inside diameter\nmusic,0.1,1\nPHOS,0.05,0.7\n",
       "material,wire diameter,inside diameter,mandrel diameter (in),spring index,5 % stronger mandrel (in),5 % weaker "
       "mandrel "
       "(in),note\nmusic,0.1,1,0.8424902749201936,11,0.8358340469090842,0.8492472843700729,\nPHOS,0.05,0.7,0."
       "5735872117747906,15,0.5684214731203113,0.5788455216907524,\n",
       "",
       0},
      {"material_for_every_row",
       {"--batch", "--material=music"},
       "wire diameter,inside diameter\n0.3,3\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,5 % stronger mandrel (in),5 % weaker mandrel "
       "(in),note\n0.3,3,2.581671022039542,11,2.5636154326772034,2.599967630446011,strength extrapolated: music wire "
       "is "
       "known from 0.004 to 0.256 in\n",
       "",
       0},
      {"stock_columns",
       {"--batch", "--stock"},
       "wire diameter,inside diameter\n0.1,1\n0.04,0.0001\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,stock below (in),below winds (in),stock above "
       "(in),above winds "
       "(in),note\n0.1,1,0.8279248000000001,11,0.8125,0.9782588756319514,0.828125,1.0002832737844005,\n0.04,0.0001,,"
       ",,,,,spring index 1 is outside the chart's 5 to 15: extrapolated; no "
       "mandrel winds this spring: the diameter is not positive\n",
       "mandrel: 1 of 2 rows gave no result; the first is on line 3\n",
       1},
      {"reverse",
       {"--batch", "--reverse"},
       "wire diameter,mandrel diameter\n0.1,0.828\n",
       "wire diameter,mandrel diameter,inside diameter (in),spring "
       "index,note\n0.1,0.828,1.0001064012268552,11.001064012268552,\n",
       "",
       0},
      {"reverse_outside_with_material",
       {"--batch", "-r", "--outside", "--material=music"},
       "wire diameter,mandrel diameter\n0.1,0.828\n",
       "wire diameter,mandrel diameter,outside diameter (in),spring index,5 % stronger outside diameter (in),5 % "
       "weaker "
       "outside diameter "
       "(in),note\n0.1,0.828,1.180331765841921,10.803317658419209,1.189204521621703,1.1715933079118512,\n",
       "",
       0},
      {"empty_lines_passed_over",
       {"--batch"},
       "wire diameter,inside diameter\n\n0.1,1\n,\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n0.1,1,0.8279248000000001,11,\n",
       "",
       0},
      // A mandrel that is not positive, a negative length: no result.
      {"notes_of_rows_with_results",
       {"--batch"},
       "wire diameter,inside diameter\n0.02,2\n-0.1,1\n1,234,1\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n0.02,2,,,spring index 101 is outside "
       "the chart's 5 to 15: extrapolated; no mandrel winds this spring: the diameter is not positive\n-0.1,1,,,a "
       "negative wire diameter describes no spring\n1,234,,,the row has more fields than the header; those beyond "
       "it: 1\n",
       "mandrel: 3 of 3 rows gave no result; the first is on line 2\n",
       1},
      {"bad_rows",
       {"--batch"},
       "wire diameter,inside diameter\n,1\nabc,1\n0,1\n1e400,1\n0.04 0.05,1\n0.1,1,extra\n\"0.1\"x,1\n0.1,\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n,1,,,no wire diameter\nabc,1,,,wire "
       "diameter 'abc' is not a number\n0,1,,,a wire diameter of 0 gives no mandrel diameter\n1e400,1,,,no mandrel "
       "diameter: the answers are beyond the calculation's range\n0.04 0.05,1,,,wire diameter '0.04 0.05' holds more "
       "than a number and a unit\n0.1,1,,,the row has more fields than the header; those beyond it: extra\n"
       "\"\"\"0.1\"\"x\",1,,,the row has text after a closing quote\n0.1,,,,no inside diameter\n",
       "mandrel: 8 of 8 rows gave no result; the first is on line 2\n",
       1},
      {"bad_wire_type_and_material",
       {"--batch"},
       "wire type,wire diameter,inside diameter\nsteel,0.1,1\n",
       "wire type,wire diameter,inside diameter,mandrel diameter (in),spring index,note\nsteel,0.1,1,,,wire type "
       "'steel' "
       "is neither music (0) nor bronze (1)\n",
       "mandrel: 1 of 1 rows gave no result; the first is on line 2\n",
       1},
      {"unknown_material",
       {"--batch"},
       "material,wire diameter,inside diameter\nunobtainium,0.1,1\n",
       "material,wire diameter,inside diameter,mandrel diameter (in),spring index,5 % stronger mandrel (in),5 % weaker "
       "mandrel (in),note\nunobtainium,0.1,1,,,,,material 'unobtainium' names no material\n",
       "mandrel: 1 of 1 rows gave no result; the first is on line 2\n",
       1},
      // The quote is open to the end of the input: one row, as it came.
      {"quote_left_open",
       {"--batch"},
       "wire diameter,inside diameter\n0.1,1\n\"0.1,1\n0.1,1\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n0.1,1,0.8279248000000001,11,\n"
       "\"\"\"0.1,1\n0.1,1\",,,,the row's quote opened on line 3 is not closed\n",
       "mandrel: 1 of 2 rows gave no result; the first is on line 3\n",
       1},
      // A bad row's own fields stay in their columns, those beyond the
      // header's in its note; a field with text after its quote as written.
      {"bad_rows_keep_their_fields",
       {"--batch"},
       "part,wire diameter,inside diameter\nA7,0.05,0.5,x,extra\nA11,\"0.05\"x,0.5\n",
       "part,wire diameter,inside diameter,mandrel diameter (in),spring index,note\nA7,0.05,0.5,,,\"the row has more "
       "fields than the header; those beyond it: x,extra\"\nA11,\"\"\"0.05\"\"x\",0.5,,,the row has text after a "
       "closing quote\n",
       "mandrel: 2 of 2 rows gave no result; the first is on line 2\n",
       1},
      {"negative_and_grouped_lengths_give_no_result",
       {"--batch"},
       "wire diameter,inside diameter\n-1,1\n0.1,-1\n\"1,234\",5\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n-1,1,,,a negative wire diameter "
       "describes no spring\n0.1,-1,,,a negative inside diameter describes no spring\n\"1,234\",5,,,\"'1,234' is read "
       "as 1234 in; write 1.234 for a decimal; spring index 1 is outside the chart's 5 to 15: extrapolated; no mandrel "
       "winds this spring: the diameter is not positive\"\n",
       "mandrel: 3 of 3 rows gave no result; the first is on line 2\n",
       1},
      {"negative_lengths_with_a_material",
       {"--batch", "--material=music"},
       "wire diameter,inside diameter\n-0.04,0.203\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,5 % stronger mandrel (in),5 % weaker mandrel "
       "(in),note\n-0.04,0.203,,,,,a negative wire diameter describes no spring\n",
       "mandrel: 1 of 1 rows gave no result; the first is on line 2\n",
       1},
      {"springback_without_a_material",
       {"--batch", "--springback=1.3"},
       "wire diameter,inside diameter\n0.1,1\n",
       "",
       "mandrel: --springback needs a material: give --material or a material column\n",
       2},
      {"an_empty_material_cell_takes_the_chart",
       {"--batch", "--springback=1.3"},
       "material,wire diameter,inside diameter\n,0.1,1\n",
       "material,wire diameter,inside diameter,mandrel diameter (in),spring index,5 % stronger mandrel (in),5 % weaker "
       "mandrel (in),note\n,0.1,1,0.8279248000000001,11,,,\"no material: the chart's, without the springback "
       "factor\"\n",
       "",
       0},
      {"carried_columns_named_as_results",
       {"--batch"},
       "note,wire diameter,inside diameter,Spring Index\nhi,0.1,1,3\n",
       "note (input),wire diameter,inside diameter,Spring Index (input),mandrel diameter (in),spring "
       "index,note\nhi,0.1,1,3,0.8279248000000001,11,\n",
       "",
       0},
      {"cr_alone_ends_no_line",
       {"--batch"},
       "wire diameter,inside diameter\r0.1,1\r",
       "",
       "mandrel: the input's lines end in CR alone: write them with LF or CR LF\n",
       2},
      {"a_millimetre_file_in_millimetres",
       {"--batch"},
       "wire diameter (mm),inside diameter (mm)\n1,10\n",
       "wire diameter (mm),inside diameter (mm),mandrel diameter (mm),spring index,note\n1,10,8.279247999999999,11,\n",
       "",
       0},
      // With --spring, the spring's own columns: a row without coils or free
      // length has the mandrel alone; one whose numbers cannot be, its note.
      {"spring_columns",
       {"--batch", "--spring"},
       "part,wire diameter,inside diameter,active coils,free length,ends,load "
       "(lbf)\nA,0.04,0.203,8,0.75,,2\nB,0.04,0.203,,,,\nC,0.04,0.203,0.5,0.75,,\nD,0.04,0.203,8,1.5,plain,\nE,0.04,0."
       "203,8,0.75,square,\nF,0.04,0.203,8,0.75,,-2\n",
       "part,wire diameter,inside diameter,active coils,free length,ends,load (lbf),mandrel diameter (in),spring "
       "index,spring rate (lbf/in),total coils,solid height (in),pitch (in),turns to wind,wire length (in),stress at "
       "solid (kpsi),stress share of "
       "S(d),note\nA,0.04,0.203,8,0.75,,2,0.17987011790000001,6.075,33.03387498434549,10,0.4,0.08375,11."
       "051979337661509,7.634070148223198,138.02893090425832,0.4305987507474986,\nB,0.04,0.203,,,,,0.17987011790000001,"
       "6.075,,,,,,,,,\nC,0.04,0.203,0.5,0.75,,,0.17987011790000001,6.075,,,,,,,,,a spring needs at least 1 active "
       "coil\nD,0.04,0.203,8,1.5,plain,,0.17987011790000001,6.075,33.03387498434549,8,0.36,0.1825,8.841583470129207,6."
       "107256118578558,449.57994637387,1.4025216452918527,the stress at solid is over the allowed; the free length "
       "buckles between flat plates\nE,0.04,0.203,8,0.75,square,,0.17987011790000001,6.075,,,,,,,,,\"ends 'square' is "
       "not closed-ground, closed, plain-ground or "
       "plain\"\nF,0.04,0.203,8,0.75,,-2,0.17987011790000001,6.075,,,,,,,,,a "
       "negative load describes no spring\n",
       "mandrel: 3 of 6 rows gave no result; the first is on line 4\n",
       1},
      {"spring_needs_its_columns",
       {"--batch", "--spring"},
       "wire diameter,inside diameter\n0.04,0.203\n",
       "",
       "mandrel: with --spring the header names active coils and free length columns\n",
       2},
      // Without --spring they are carried, as any other column.
      {"spring_columns_carried_without_spring",
       {"--batch"},
       "wire diameter,inside diameter,active coils\n0.04,0.203,8\n",
       "wire diameter,inside diameter,active coils,mandrel diameter (in),spring index,note\n0.04,0.203,8,0."
       "17987011790000001,6.075,\n",
       "",
       0},
      {"no_header", {"--batch"}, "", "", "mandrel: the input has no header: it names the columns\n", 2},
      {"header_without_wire",
       {"--batch"},
       "inside diameter\n1\n",
       "",
       "mandrel: the header names no wire diameter column\n",
       2},
      {"header_without_spring",
       {"--batch"},
       "wire diameter,mandrel diameter\n0.1,1\n",
       "",
       "mandrel: the header names no inside, outside or mean diameter column\n",
       2},
      {"header_with_two_springs",
       {"--batch"},
       "wire diameter,inside diameter,outside diameter\n0.1,1,1.2\n",
       "",
       "mandrel: the header names more than one of the spring's diameters\n",
       2},
      {"header_with_a_column_twice",
       {"--batch"},
       "wire diameter,Wire Diameter,inside diameter\n0.1,0.1,1\n",
       "",
       "mandrel: the header names a column twice: 'Wire Diameter'\n",
       2},
      {"header_with_no_unit",
       {"--batch"},
       "wire diameter (furlongs),inside diameter\n0.1,1\n",
       "",
       "mandrel: a unit in the header is no unit of length: 'furlongs'\n",
       2},
      {"header_naming_wire_with_material",
       {"--batch", "--material=music"},
       "material,wire diameter,inside diameter\nmusic,0.1,1\n",
       "",
       "mandrel: each row names its wire: --material and --wire-type go without it\n",
       2},
      {"reverse_without_mandrel",
       {"--batch", "-r"},
       "wire diameter,inside diameter\n0.1,1\n",
       "",
       "mandrel: the header names no mandrel diameter column\n",
       2},
      {"missing_input_file",
       {"--batch", "--input=/nonexistent/springs.csv"},
       "",
       "",
       "mandrel: '/nonexistent/springs.csv':\nmandrel: cannot be opened: No such file or directory\n",
       2},
      {"input_without_batch",
       {"--input=springs.csv"},
       "",
       "",
       "mandrel: --input goes only with --batch (see mandrel --help)\n",
       2},
      {"batch_with_table", {"--batch", "--table"}, "", "", "mandrel: --table and --batch do not go together\n", 2},
      {"batch_with_a_value",
       {"--batch", "--wire-diameter=0.1"},
       "",
       "",
       "mandrel: --wire-diameter and --batch do not go together\n",
       2},
      {"batch_with_outside",
       {"--batch", "--outside"},
       "",
       "",
       "mandrel: --outside and --batch do not go together\n",
       2},
      {"input_file_a_directory", {"--batch", "--input=/"}, "", "", "mandrel: '/': cannot be read: Is a directory\n", 2},
      {"input_named_dash_is_standard_input",
       {"--batch", "--input=-"},
       "wire diameter,inside diameter\n0.1,1\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n0.1,1,0.8279248000000001,11,\n",
       "",
       0},
      {"input_named_nothing",
       {"--batch", "--input="},
       "",
       "",
       "mandrel: '': cannot be opened: No such file or directory\n",
       2},
      {"long_unit_quoted_within_a_line",
       {"--batch"},
       "wire diameter (millimetres and then some more words that are no unit),inside diameter\n0.1,1\n",
       "",
       "mandrel: a unit in the header is no unit of length: 'millimetres and then s...'\n",
       2},
  };
}

class Batches : public testing::TestWithParam<BatchCase> {};

TEST_P(Batches, WriteTheirRowsAndSayWhatTheyCouldNotDo) {
  // The reference is good for the whole test, as GoogleTest keeps the parameter alive until the
  // test has ended.
  const BatchCase& c = GetParam();
  const Finished run = run_mandrel(c.arguments, c.input);
  // The numbers are compared as text, to their last digit, so a change in the order of the
  // arithmetic can fail a case although the result is as good as before.
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

// The cases come from a function through ValuesIn, so a new row in batch_cases becomes a test of
// its own without any change here.
INSTANTIATE_TEST_SUITE_P(Rows, Batches, testing::ValuesIn(batch_cases()), testing_support::case_name);

// Cuts at every separator and knows nothing of quotes, so it is meant for rows whose fields hold
// no separator. An empty line gives no fields at all.
std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream stream(line);
  while (std::getline(stream, field, separator)) {
    fields.push_back(field);
  }
  // std::getline reports no empty field after a last separator. Result rows with an empty note end
  // in one, so "0.1,1,0.8,11," would give four fields instead of five without this.
  if (!line.empty() && line.back() == separator) {
    fields.emplace_back();
  }
  return fields;
}

// The table's CSV, fed back as a batch, gives each of its mandrel columns
// byte for byte: the same springs, the same calculation, the same text.
TEST(BatchResults, AreTheTablesOwn) {
  // One wire is a fraction, so the comparison also covers a value that has to be worked out before
  // it can be used.
  for (const char* wire : {"0.01", "0.04", "0.1", "1/16"}) {
    const Finished table = run_mandrel({"--csv", std::string("--wire-diameter=") + wire});
    ASSERT_EQ(table.status, 0);
    const std::vector<std::string> rows = lines_of(table.out);
    // Guards the loop below: with a header and nothing else it would compare nothing and still
    // pass.
    ASSERT_GT(rows.size(), 10U);
    for (const char* wire_type : {"0", "1"}) {
      // The table's output goes in unchanged. Its wire and inside diameter columns are used, and
      // its index and mandrel columns are carried along, which is what allows the comparison
      // within one row.
      const Finished batch = run_mandrel({"--batch", std::string("--wire-type=") + wire_type}, table.out);
      // Status 0 means that no row went without a result, so none of the cells compared below is
      // empty for that reason.
      ASSERT_EQ(batch.status, 0) << batch.err;
      const std::vector<std::string> results = lines_of(batch.out);
      ASSERT_EQ(results.size(), rows.size());
      // Row 0 is the header on both sides and holds no numbers.
      for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> given = split(rows[r], ',');
        const std::vector<std::string> got = split(results[r], ',');
        ASSERT_EQ(given.size(), 5U);  // wire, inside diameter, index, music wire and bronze mandrels
        // The five columns of the table, then the batch's own mandrel diameter, index and note.
        // The check comes before the cells are used, because operator[] does not check its index.
        ASSERT_EQ(got.size(), 5U + 3U);
        // Column 3 holds the table's music wire mandrel and column 4 the bronze one, so the wire
        // type of this batch picks the column to compare with.
        EXPECT_EQ(got[5], given[wire_type[0] == '0' ? 3 : 4]) << rows[r];
        // The index of a spring does not depend on the wire type, so the same column serves both
        // batches.
        EXPECT_EQ(got[6], given[2]) << rows[r];
      }
    }
  }
}

// Each row's result shows with three decimals as the dialogue's result line
// does for the same values, and its note holds what the dialogue says on
// standard error.
// A mandrel that is not positive, which the dialogue shows with its note,
// is no result in a batch.
TEST(BatchResults, AreTheDialoguesOwn) {
  // Everything is text, so that the batch and the dialogue get the same characters, fractions
  // included, and neither gets a value this test has already rounded.
  const struct {
    const char* wire_type;
    const char* wire;
    const char* inside;
  } springs[] = {{"0", "0.1", "1"},      {"1", "0.04", "0.203"}, {"0", "0.02", "2"},    {"1", "0.25", "0.9"},
                 {"0", "0.5", "0.0001"}, {"0", "1/32", "3/16"},  {"1", "0.035", "0.2"}, {"0", "0.0625", "1.5"}};
  std::string input = "wire type,wire diameter,inside diameter\n";
  for (const auto& spring : springs) {
    input += std::string(spring.wire_type) + "," + spring.wire + "," + spring.inside + "\n";
  }
  const Finished batch = run_mandrel({"--batch"}, input);
  EXPECT_EQ(batch.err, "mandrel: 2 of 8 rows gave no result; the first is on line 4\n");
  EXPECT_EQ(batch.status, 1);
  const std::vector<std::string> results = lines_of(batch.out);
  ASSERT_EQ(results.size(), 1 + std::size(springs));
  for (std::size_t i = 0; i < std::size(springs); ++i) {
    // With all three values given as options nothing is asked, so the output is the result line
    // alone.
    const Finished dialogue = run_mandrel({std::string("--wire-type=") + springs[i].wire_type,
                                           std::string("--wire-diameter=") + springs[i].wire,
                                           std::string("--inside-diameter=") + springs[i].inside});
    const std::vector<std::string> row = split(results[1 + i], ',');
    // Three columns of the input and three of results. The plain split works because the notes of
    // these springs hold no comma; one with a comma would be quoted, change the count and stop the
    // test here.
    ASSERT_EQ(row.size(), 6U) << results[1 + i];
    // The dialogue prints a diameter that is not positive and adds a note. The batch leaves the
    // cell empty, so the cell must be empty exactly when that note was given.
    const bool winds_nothing = dialogue.err.find("the diameter is not positive") != std::string::npos;
    EXPECT_EQ(row[3].empty(), winds_nothing) << results[1 + i];
    char shown[64];
    // The batch gives all digits of the number; rounding it to three decimals gives what the
    // dialogue prints. An empty cell reads as 0 and makes "0.000", which the next check passes
    // over.
    std::snprintf(shown, sizeof shown, "%.3f", std::strtod(row[3].c_str(), nullptr));
    // result_line begins with the newline that follows the questions; none were asked here, so it
    // is cut off.
    EXPECT_TRUE(winds_nothing || dialogue.out == testing_support::result_line(shown).substr(1)) << results[1 + i];
    std::string notes;
    for (const std::string& line : lines_of(dialogue.err)) {
      // Rebuilds the batch's note from the dialogue's messages: each line loses its "mandrel: "
      // prefix, and the rest is joined with "; " in the same order.
      notes += (notes.empty() ? "" : "; ") + line.substr(std::string("mandrel: ").size());
    }
    EXPECT_EQ(row[5], notes) << results[1 + i];
  }
}

// A shop's materials, and a factor from its trials, for the rows that
// name them.
TEST(BatchRows, NameTheShopsMaterials) {
  // An array and not a pointer to a literal, because mkstemp writes the name it has chosen over
  // the X characters.
  char path[] = "/tmp/mandrel_shop_XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  const std::string shop =
      "key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\n"
      "shop-mw,shop music wire,201,0.145,0.063,0.125,28.5\n";
  // The file has to be complete before the program starts; a short write would otherwise look like
  // a fault in how the materials are read.
  ASSERT_EQ(write(file, shop.data(), shop.size()), static_cast<ssize_t>(shop.size()));
  close(file);
  // The same spring twice, once with the shop's key and once with a built-in one, so that any
  // difference between the two results comes from the material.
  const std::string rows = "material,wire diameter,inside diameter\nshop-mw,0.1,1\nmusic,0.1,1\n";
  const Finished plain = run_mandrel({"--batch", std::string("--materials-file=") + path}, rows);
  const Finished stronger = run_mandrel({"--batch", std::string("--materials-file=") + path, "--springback=1.2"}, rows);
  // Removed before the assertions, as a failed ASSERT leaves the test at once and the file would
  // stay behind.
  unlink(path);
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(stronger.status, 0) << stronger.err;
  const std::vector<std::string> lines = lines_of(plain.out);
  // The header and two rows; the lines are used by their index below.
  ASSERT_EQ(lines.size(), 3U);
  // Shigley's own numbers under another key: the table's music wire's result.
  EXPECT_EQ(split(lines[1], ',')[3], split(lines[2], ',')[3]);
  // More springback, a smaller mandrel.
  EXPECT_LT(std::strtod(split(lines_of(stronger.out)[1], ',')[3].c_str(), nullptr),
            std::strtod(split(lines[1], ',')[3].c_str(), nullptr));
}

// A batch's spring columns are the dialogue's numbers, in full.
TEST(BatchResults, SpringColumnsAreTheDialoguesNumbers) {
  // One spring is given to both modes with the same values: here as options, below as a row of the
  // input. The ends are an option in both, so the batch's header needs no column for them.
  const Finished dialogue = run_mandrel({"--spring", "--wire-type=0", "--wire-diameter=0.05", "--outside-diameter=0.5",
                                         "--active-coils=7", "--free-length=1.2", "--ends=plain-ground"});
  const Finished batch = run_mandrel({"--batch", "--spring", "--ends=plain-ground"},
                                     "wire diameter,outside diameter,active coils,free length\n0.05,0.5,7,1.2\n");
  ASSERT_EQ(batch.status, 0) << batch.err;
  const std::vector<std::string> row = split(lines_of(batch.out)[1], ',');
  // Four columns of the input, then the mandrel and the index, eight columns of the spring, and
  // the note. The spring's numbers are therefore cells 6 to 13, the cells used below.
  ASSERT_EQ(row.size(), 4U + 2U + 8U + 1U);
  // Turns a cell with all its digits into the dialogue's text: decimals is how many places the
  // dialogue shows, and scale changes the unit first.
  const auto shown = [&](int decimals, std::size_t cell, double scale) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::strtod(row[cell].c_str(), nullptr) * scale);
    return std::string(text);
  };
  EXPECT_NE(dialogue.out.find("Spring rate = " + shown(3, 6, 1) + " lbf/in\n"), std::string::npos) << dialogue.out;
  // The total coils are compared as the batch wrote them, without rounding, so both modes must
  // write this number in the same form.
  EXPECT_NE(dialogue.out.find("Total coils = " + row[7] + ", solid height = " + shown(3, 8, 1) +
                              " in, pitch = " + shown(3, 9, 1) + " in\n"),
            std::string::npos)
      << dialogue.out;
  EXPECT_NE(dialogue.out.find("Turns to wind on the mandrel = " + shown(2, 10, 1) +
                              ", wire length = " + shown(3, 11, 1) + " in\n"),
            std::string::npos)
      << dialogue.out;
  // The share of the allowed stress is a fraction in the batch and a percentage in the dialogue,
  // hence the factor 100. The text stops at the percent sign, so whatever follows on that line is
  // left open.
  EXPECT_NE(dialogue.out.find("Stress at solid = " + shown(1, 12, 1) + " kpsi, " + shown(0, 13, 100) + " %"),
            std::string::npos)
      << dialogue.out;
}

// A row too long to hold is one bad row, whole: passed over to its end,
// its quotes counted, so that quoted lines inside it are no rows.
// What a record holds that no field of text does, and what is too long
// to hold, each one bad row: the rows after it are read.
TEST(BatchRows, WithNulBytesOrManyFieldsAreOneBadRowEach) {
  struct Case {
    // A std::string carries its own length and can hold NUL bytes. The literals with NULs are
    // given their lengths, 71 and 189, because the constructor without a length stops at the first
    // NUL; the numbers have to be changed together with the text.
    std::string input;
    std::string out;
    const char* err;
  };
  std::string fields;
  for (int i = 0; i < 70; ++i) {
    // Each of the 70 fields holds a line break inside its quotes, so the row covers many lines of
    // the input and must still count as one row, reported at the line where it starts.
    fields += ",\"a\nb\"";
  }
  // A good row follows each bad one, which shows that reading goes on at the right place. The
  // expected note of the second case doubles all the quotes of its fields, since the note is
  // itself written as a quoted field. In the third case, an inch mark taken for an opening quote
  // would swallow the rows P1 and P2.
  const Case cases[] = {
      {std::string("wire diameter,inside diameter,part\n0.1,1,A-12\0 rev B\n0.04\0,0.2\n0.1,1,C\n", 71),
       std::string(
           "wire diameter,inside diameter,part,mandrel diameter (in),spring index,note\n0.1,1,A-12\0 rev B,,,the "
           "row holds a NUL byte\n0.04\0,0.2,,,,the row holds a NUL byte\n0.1,1,C,0.8279248000000001,11,\n",
           189),
       "mandrel: 2 of 3 rows gave no result; the first is on line 2\n"},
      // More fields than a record splits into, each quoted over lines.
      {"wire diameter,inside diameter\n0.1,1" + fields + "\n0.1,1\n",
       "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n0.1,1,,,\"the row has more fields than "
       "the header; those beyond it: " +
           std::regex_replace(fields.substr(1), std::regex("\""), "\"\"") + "\"\n0.1,1,0.8279248000000001,11,\n",
       "mandrel: 1 of 2 rows gave no result; the first is on line 2\n"},
      // An inch mark in an unquoted field opens no quote.
      {"part,wire diameter,inside diameter\nB-2 5\" spring " + std::string(40000, 'x') + ",0.1,1\nP1,0.1,1\nP2,0.1,1\n",
       "part,wire diameter,inside diameter,mandrel diameter (in),spring index,note\n,,,,,the row from line 2 is longer "
       "than 32768 bytes\nP1,0.1,1,0.8279248000000001,11,\nP2,0.1,1,0.8279248000000001,11,\n",
       "mandrel: 1 of 3 rows gave no result; the first is on line 2\n"},
  };
  for (const Case& c : cases) {
    const Finished run = run_mandrel({"--batch"}, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    // Each input holds at least one bad row, so the status is 1 although good rows were written as
    // well.
    EXPECT_EQ(run.status, 1);
  }
}

// A header that never ends, or ends past what a record holds, is refused
// once it is too long to be one, not read to its end.
TEST(BatchInput, WhoseHeaderNeverEndsIsRefused) {
  // /dev/zero gives bytes without end and without a newline. A program that looked for the end of
  // the line before it checked the length would never finish.
  const Finished run = run_mandrel({"--batch", "--input=/dev/zero"}, "");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "mandrel: the header is longer than 32768 bytes\n");
  EXPECT_EQ(run.status, 2);
}

TEST(BatchRows, LongerThanARecordAreOneBadRow) {
  struct Case {
    std::string input;
    std::string out;
  };
  // Both long rows hold 40000 letters, more than the 32768 bytes named in the note. In the second
  // case the middle line, "still quoted,0.04,0.203", looks like a row of its own but lies inside
  // the quotes. If the quotes were not followed while the row is passed over, it would appear as
  // an extra result.
  const Case cases[] = {
      {"wire diameter,inside diameter,part\n0.1,1," + std::string(40000, 'x') + "\n0.1,1,after\n",
       "wire diameter,inside diameter,part,mandrel diameter (in),spring index,note\n"
       ",,,,,the row from line 2 is longer than 32768 bytes\n"
       "0.1,1,after,0.8279248000000001,11,\n"},
      {"part,wire diameter,inside diameter\n\"" + std::string(40000, 'x') +
           "\nstill quoted,0.04,0.203\nend\",0.04,0.203\nB2,0.04,0.203\n",
       "part,wire diameter,inside diameter,mandrel diameter (in),spring index,note\n"
       ",,,,,the row from line 2 is longer than 32768 bytes\n"
       "B2,0.04,0.203,0.17987011790000001,6.075,\n"},
  };
  for (const Case& c : cases) {
    const Finished run = run_mandrel({"--batch"}, c.input);
    EXPECT_EQ(run.out, c.out);
    // One bad row of two in both cases, however many lines the long one covers.
    EXPECT_EQ(run.err, "mandrel: 1 of 2 rows gave no result; the first is on line 2\n");
    EXPECT_EQ(run.status, 1);
  }
}

TEST(BatchOutput, LostIsSaidOnceWithItsCause) {
  std::string input = "wire diameter,inside diameter\n";
  // Each result row takes 29 bytes, so 5000 rows make about 145 kB of output. The loss must be
  // told one time, not again for each part that cannot be written.
  for (int i = 0; i < 5000; ++i) {
    input += "0.1,1\n";
  }
  const Finished run = run_program(mandrel_path, input, Input::piped, Output::full_device, {"--batch"});
  EXPECT_EQ(run.err, testing_support::errors::cannot_write("No space left on device"));
  // The input was good and the output was lost, so this is 1 and not the 2 of an input that cannot
  // be used.
  EXPECT_EQ(run.status, 1);
}

TEST(BatchInput, ThatCannotBeReadIsStatus2) {
  // A directory can be opened, but reading from it fails with EISDIR, so the error comes from the
  // first read and not from opening.
  const Finished run = run_program(mandrel_path, "", Input::directory, Output::piped, {"--batch"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "mandrel: cannot read standard input: Is a directory\n");
  EXPECT_EQ(run.status, 2);
}

TEST(BatchInput, ComesFromTheFileNamed) {
  char path[] = "/tmp/mandrel_batch_XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  const std::string input = "wire diameter,inside diameter\n0.1,1\n";
  ASSERT_EQ(write(file, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(file);
  // Standard input is given a different row. Were it read in place of the file or along with it,
  // 0.04,0.203 would show in the output.
  const Finished run = run_mandrel({"--batch", std::string("--input=") + path}, "0.04,0.203\n");
  unlink(path);
  EXPECT_EQ(run.out,
            "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n"
            "0.1,1,0.8279248000000001,11,\n");
  EXPECT_EQ(run.status, 0);
}

// A batch whose output is its own input would read back its rows and
// write them again without end: refused before a row is read.
// Runs mandrel with arguments, its standard input (when given) and its
// standard output and error appended to the file at path, as a shell's
// ">>" would; its exit status.
int run_appending_to(const std::string& path, bool input_from_path, const std::vector<std::string>& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    // O_APPEND puts each write at the end of the file, so the text it held before stays in front
    // and can be compared afterwards.
    const int out = open(path.c_str(), O_WRONLY | O_APPEND);
    dup2(out, STDOUT_FILENO);
    // Both streams go to the same file, so its contents show all that the program wrote, rows and
    // messages alike.
    dup2(out, STDERR_FILENO);
    if (input_from_path) {
      // A second open, with a position of its own at the start of the file, as a shell's "<" gives
      // beside ">>". The two descriptors differ, but the file is the same.
      dup2(open(path.c_str(), O_RDONLY), STDIN_FILENO);
    }
    std::vector<std::string> all = {mandrel_path};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& argument : all) {
      // execv wants pointers to writable characters. They point into the strings of all, which
      // must not change from here until the call.
      argv.push_back(argument.data());
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    execv(mandrel_path, argv.data());
    // Reached when execv has failed. _exit and not exit, because the child is a copy of the test
    // program: exit would run its handlers and write out its buffered output a second time.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // -1 cannot be mistaken for an exit status, which lies between 0 and 255, so a child ended by a
  // signal is told apart.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string contents_of(const std::string& path) {
  std::ifstream back(path);
  std::stringstream read;
  // Copies the file as it is, line ends included, so that the comparison covers every byte.
  read << back.rdbuf();
  return read.str();
}

TEST(BatchInput, ThatIsTheOutputIsRefused) {
  char path[] = "/tmp/mandrel_same_XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  const std::string input = "wire diameter,inside diameter\n0.1,1\n";
  ASSERT_EQ(write(file, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(file);
  EXPECT_EQ(run_appending_to(path, false, {"--batch", std::string("--input=") + path}), 2);
  // The old contents with one message behind them: no header and no row was written before the
  // refusal.
  EXPECT_EQ(contents_of(path), input + "mandrel: '" + path + "': the input is the standard output\n");
  // Now the file comes in as standard input and no name is given, so the program has to find out
  // from the descriptors that both are the same file.
  EXPECT_EQ(run_appending_to(path, true, {"--batch"}), 2);
  // The message of the first run is still expected, because both runs append to the file.
  EXPECT_EQ(contents_of(path), input + "mandrel: '" + path + "': the input is the standard output\n" +
                                   "mandrel: standard input and standard output are the same file\n");
  unlink(path);
}

// Reads from descriptor until it holds lines lines, waiting at most half a
// minute for each piece (the program may run under valgrind); what came.
std::string read_lines(int descriptor, std::size_t lines) {
  std::string received;
  char chunk[4096];
  // Counts over all that has come so far, since one read may bring half a line or several. The
  // result can hold more than was asked for when the last piece brought more.
  while (static_cast<std::size_t>(std::count(received.begin(), received.end(), '\n')) < lines) {
    pollfd readable = {descriptor, POLLIN, 0};
    if (poll(&readable, 1, 30000) <= 0) {
      // A wait that runs out, an end of the input and an error all end the loop in the same way:
      // the caller gets what came so far, and its comparison fails with that text.
      break;
    }
    const ssize_t n = read(descriptor, chunk, sizeof chunk);
    if (n <= 0) {
      break;
    }
    received.append(chunk, static_cast<std::size_t>(n));
  }
  return received;
}

// Whether a process waits in poll (the kernel's word for where it sleeps);
// false once it has ended.
bool waits_in_poll(pid_t child) {
  std::ifstream wchan("/proc/" + std::to_string(child) + "/wchan");
  std::string where;
  wchan >> where;
  // If the file cannot be opened or read, where stays empty and the answer is false.
  return where.find("poll") != std::string::npos;
}

// A pipe set not to block is waited on, as the dialogue waits: the rows
// are written only once the program waits for them.
TEST(BatchInput, ThatDoesNotBlockIsWaitedOn) {
  int in[2];
  int out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  // The flag belongs to the open pipe and not to the descriptor, so the child gets it through fork
  // and dup2. A read from the empty pipe then fails at once with EAGAIN instead of waiting.
  fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK);
  const pid_t child = fork();
  if (child == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    // The child has to give up its copy of the writing end, or its standard input would not end
    // when the test closes its own.
    close(in[1]);
    close(out[0]);
    execl(mandrel_path, mandrel_path, "--batch", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  // Without this the test would itself hold the writing end open, and read_lines could not see the
  // end of the output if the program stopped early.
  close(out[1]);
  int status = 0;
  bool ended = false;
  // Asks first whether the child has ended and then whether it waits in poll, so the loop stops in
  // either case; ended tells which one it was. A program that took the empty pipe for an end or an
  // error ends here.
  while (!(ended = waitpid(child, &status, WNOHANG) == child) && !waits_in_poll(child)) {
    sched_yield();
  }
  ASSERT_FALSE(ended) << "the program ended with status " << WEXITSTATUS(status) << " on an empty pipe";
  const std::string rows = "wire diameter,inside diameter\n0.1,1\n";
  // 36 bytes, few enough for the pipe to take in one write.
  ASSERT_EQ(write(in[1], rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
  // Ends the program's input, so that it can finish after this row.
  close(in[1]);
  EXPECT_EQ(read_lines(out[0], 2),
            "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n0.1,1,0.8279248000000001,11,\n");
  close(out[0]);
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A program that feeds the rows one at a time gets each row's result
// before it sends the next: the output is flushed whenever the input would
// keep the batch waiting.
TEST(BatchOutput, ComesAsTheRowsCome) {
  int in[2];
  int out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    // After dup2 the originals are no longer needed. The copy of in[1] matters most: kept open, it
    // would hold the child's own input open for good.
    for (const int descriptor : {in[0], in[1], out[0], out[1]}) {
      close(descriptor);
    }
    execl(mandrel_path, mandrel_path, "--batch", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const std::string first = "wire diameter,inside diameter\n0.1,1\n";
  // The header goes together with the first row, and two lines are then expected back.
  ASSERT_EQ(write(in[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
  // The input is still open at this point, so the lines arrive only if the program has flushed
  // them before it waits for more. A buffered result would leave read_lines waiting until its time
  // runs out.
  EXPECT_EQ(read_lines(out[0], 2),
            "wire diameter,inside diameter,mandrel diameter (in),spring index,note\n"
            "0.1,1,0.8279248000000001,11,\n");
  const std::string second = "0.04,0.203\n";
  ASSERT_EQ(write(in[1], second.data(), second.size()), static_cast<ssize_t>(second.size()));
  // One line this time: the header is not repeated. The index is 0.243 / 0.04 = 6.075.
  EXPECT_EQ(read_lines(out[0], 1), "0.04,0.203,0.17987011790000001,6.075,\n");
  // The end of the input lets the batch finish; waitpid below would otherwise wait for a program
  // that is itself waiting for rows.
  close(in[1]);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A batch of a file over 1 MiB with standard error on a terminal, standard
// output on the null device or on the same terminal: what the terminal
// received, and the exit status.
struct OnTerminal {
  // The bytes as the terminal passed them on: it turns each newline the program writes into CR and
  // LF.
  std::string received;
  // Stays -1 unless the program ends with an exit status of its own.
  int status = -1;
};

OnTerminal batch_on_terminal(const std::string& input_path, const std::vector<std::string>& options,
                             bool rows_on_terminal = false) {
  int terminal = -1;
  OnTerminal result;
  // The child starts with all three standard streams on the new terminal, and the test holds the
  // other side of it in terminal.
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child == 0) {
    if (!rows_on_terminal) {
      const int null = open("/dev/null", O_WRONLY);
      // With the rows sent to the null device, what the terminal receives is standard error alone,
      // so an empty text proves that nothing was drawn.
      dup2(null, STDOUT_FILENO);
    }
    std::vector<std::string> arguments = {mandrel_path, "--batch", "--input=" + input_path};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    execv(mandrel_path, argv.data());
    _exit(127);
  }
  char chunk[4096];
  // The terminal is read until the program has ended, and waitpid comes after that. The other way
  // round could hang: a terminal holds little, the program would stop in a write once it was full,
  // and the test would wait for it to end.
  for (;;) {
    pollfd readable = {terminal, POLLIN, 0};
    if (poll(&readable, 1, 60000) <= 0) {
      break;
    }
    const ssize_t n = read(terminal, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) {
      // A read broken off by a signal has lost nothing and is tried again.
      continue;
    }
    if (n <= 0) {
      break;  // EIO once the program has ended
    }
    result.received.append(chunk, static_cast<std::size_t>(n));
  }
  // Closed before the wait, so that a program still running after the minute above gets a hang-up
  // of its terminal, and waitpid is not left waiting on one that is stuck in a write to it.
  close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string file_of_rows(long rows) {
  char path[] = "/tmp/mandrel_rows_XXXXXX";
  const int file = mkstemp(path);
  // mkstemp is used for its unique name; the file is opened again by that name as a stream. The
  // stream is closed when the function returns, so the caller finds the file complete, and it is
  // for the caller to remove it.
  close(file);
  std::ofstream out(path);
  out << "wire diameter,inside diameter\n";
  // Each row takes 6 bytes and the header 30, so 200000 rows make 1200030 bytes, above the 1048576
  // of a MiB, and 1000 rows make 6030.
  for (long i = 0; i < rows; ++i) {
    out << "0.1,1\n";
  }
  return path;
}

TEST(BatchProgress, IsShownOnATerminalAndClearedAtTheEnd) {
  const std::string large = file_of_rows(200000);  // 1.2 MB
  const OnTerminal shown = batch_on_terminal(large, {});
  EXPECT_EQ(shown.status, 0);
  // rfind with position 0 matches at the start or not at all. The first thing the terminal
  // receives is thus the report at 1024 rows, led by a carriage return so that each report is
  // written over the one before.
  EXPECT_EQ(shown.received.rfind("\r1024 rows, ", 0), 0U) << shown.received;
  EXPECT_NE(shown.received.find(" %, "), std::string::npos);
  EXPECT_NE(shown.received.find(" rows a second "), std::string::npos);
  // These four bytes return to the start of the line and erase it to its end, so the last report
  // does not stay in front of the shell's next prompt.
  EXPECT_EQ(shown.received.substr(shown.received.size() - 4), "\r\033[K");
  const OnTerminal quiet = batch_on_terminal(large, {"--quiet"});
  EXPECT_EQ(quiet.received, "");
  EXPECT_EQ(quiet.status, 0);
  unlink(large.c_str());
  // A small file of fewer rows than the 1024 of the first report above: nothing at all may be
  // drawn, not even the erasing of a line.
  const std::string small = file_of_rows(1000);
  const OnTerminal short_batch = batch_on_terminal(small, {});
  EXPECT_EQ(short_batch.received, "");
  unlink(small.c_str());
}

// Rows on the same terminal are the progress: a line drawn over them
// would land inside one.
TEST(BatchProgress, IsNotDrawnOverRowsOnTheTerminal) {
  const std::string large = file_of_rows(200000);
  const OnTerminal both = batch_on_terminal(large, {}, true);
  unlink(large.c_str());
  EXPECT_EQ(both.status, 0);
  EXPECT_EQ(both.received.find(" rows a second "), std::string::npos);
  std::size_t rows = 0;
  // The terminal sends CR LF for each newline, so a whole row stands between the LF of the line
  // before it and its own CR. The header's line end serves the first row. Anything drawn into a
  // row would break the pattern, and the count would fall short of 200000.
  for (std::size_t at = both.received.find("\n0.1,1,0.8279248000000001,11,\r"); at != std::string::npos;
       at = both.received.find("\n0.1,1,0.8279248000000001,11,\r", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, 200000U);
}

TEST(BatchProgress, IsNeverWrittenThroughAPipe) {
  // The same large file that brings out a progress line on a terminal, so the empty standard error
  // comes from the pipe and not from too small an input.
  const std::string large = file_of_rows(200000);
  const Finished run = run_mandrel({"--batch", "--input=" + large});
  unlink(large.c_str());
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

}  // namespace
