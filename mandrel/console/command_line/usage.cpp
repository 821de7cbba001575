/*
 * Writes the help and the version text on standard output from string literals fixed when the
 * program is built; neither depends on the command line or the state of a run. The help is an
 * array of parts, put out in array order, so moving a part moves its paragraph on the screen.
 * Neither function flushes or returns a status, so a caller that must know whether the text
 * arrived has to ask stdout afterwards. The wording repeats facts that code elsewhere acts on,
 * such as option names and exit statuses, and nothing at build time checks that they agree.
 */
#include "command_line/usage.hpp"

#include <cstdio>

namespace mandrel {

namespace {

// The help, a part at a time: what the program does, its options, then a
// paragraph on each of the ways of using it, the exit status and the manual.
constexpr const char* usage_parts[] = {
    // the use
    "Usage: mandrel [OPTION]...\n"
    "Prints the diameter of the mandrel to wind a spring on, from the wire type,\n"
    "the wire diameter and the spring's inside diameter, asked one by one.\n"
    "\n",
    // the options
    "  -m, --metric               lengths in millimetres instead of inches\n"
    "  -o, --outside              the spring's outside diameter instead\n"
    "      --mean                 the spring's mean diameter instead\n"
    "      --table                a table for each wire, spring indices 5 to 15\n"
    "      --csv                  the table as CSV, for a spreadsheet\n"
    "      --batch                springs from a CSV on standard input, a row of\n"
    "                             results each on standard output\n"
    "      --input=FILE           with --batch, the springs from FILE\n"
    "  -q, --quiet                with --batch, no progress line\n"
    "  -r, --reverse              the spring a mandrel diameter winds\n"
    "      --stock                the nearest stock mandrels and what they wind\n"
    "  -t, --trial                correct the mandrel from a trial winding\n"
    "  -e, --explain              show the working after the result\n"
    "      --material=KEY         springback from this material's strength and\n"
    "                             the wire's size, instead of the chart\n"
    "      --materials            list the materials and where their data is from\n"
    "      --materials-file=FILE  a shop's own materials, from a CSV file\n"
    "      --springback=F         with --material (or a batch's materials), F times\n"
    "                             the table's springback, as a trial measured it\n"
    "                             (0.25 to 4)\n"
    "      --wire-type=N          0 or music (music wire), 1 or bronze; with\n"
    "                             --table, that wire's column alone\n"
    "      --wire-diameter=X      the wire diameter (with --table, once a wire)\n"
    "      --inside-diameter=X    the spring's inside diameter\n"
    "      --outside-diameter=X   the spring's outside diameter\n"
    "      --mean-diameter=X      the spring's mean diameter\n"
    "      --mandrel-diameter=X   the mandrel's diameter, with --reverse\n"
    "      --trial-diameter=X     the trial mandrel's diameter, with --trial\n"
    "      --measured-diameter=X  the trial spring's diameter, with --trial\n"
    "      --spring               the spring's own numbers after the mandrel: its\n"
    "                             rate, coils, solid height, turns to wind, stress\n"
    "      --active-coils=N       with --spring, the spring's active coils\n"
    "      --free-length=L        with --spring, the spring's free length\n"
    "      --ends=TYPE            with --spring, closed-ground (the default),\n"
    "                             closed, plain-ground or plain\n"
    "      --load=F               with --spring, a load (lbf, or N with -m)\n"
    "      --tolerance=T          with --spring, whether the spring's inside\n"
    "                             diameter lands within T (a length, or \"2%\")\n"
    "  -h, --help                 show this help and exit\n"
    "      --version              show the version and exit\n"
    "\n",
    // the values given
    "A value given answers its question, which is then not asked; when none is\n"
    "left, nothing but the result is written. Short options bundle (-me), long\n"
    "ones may be abbreviated (--met), and -- ends the options.\n"
    "\n",
    // the answers
    "An empty or unreadable answer takes the default shown in brackets.\n"
    "Lengths may be given in another unit (\"1.2mm\", \"3/8 in\"), and a comma\n"
    "may be the decimal point (\"0,8\"). A line on standard error says how an\n"
    "answer was taken when it was not as typed, when the spring index lies\n"
    "outside the chart's 5 to 15, and when no mandrel winds the spring.\n"
    "\n",
    // a material
    "With --material the wire type is not asked, and a line after the result\n"
    "gives it for a tensile strength 5 % either side of the table's. A materials\n"
    "file's header row is one of\n"
    "  key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\n"
    "  key,material,A (MPa),m,wire from (mm),wire to (mm),E (GPa)\n"
    "and each line after it a band of wire sizes, S = A / d^m.\n"
    "\n",
    // a batch
    "A batch's header row names its columns in any order and case, as --csv\n"
    "names them: wire diameter, one of inside, outside and mean diameter (the\n"
    "mandrel diameter with --reverse), and optionally wire type or material; a\n"
    "unit in brackets applies to its column (\"wire diameter (mm)\"). Other\n"
    "columns are carried through. Commas, semicolons (with decimal commas) or\n"
    "tabs, as the header has them. After the row's own fields come the result\n"
    "in full, the spring index and a note of what the dialogue would say.\n"
    "\n",
    // the exit status
    "Exit status:\n"
    "  0  the result was printed\n"
    "  1  there is no result: a wire diameter of 0, answers beyond the\n"
    "     calculation's range, a mandrel that winds no spring or on which no\n"
    "     coil forms, a trial that gives no correction, a wire that gives no\n"
    "     table, a batch's row that gives none (counted at the end); or standard\n"
    "     output or a line for standard error was lost\n"
    "  2  an argument was not understood, options that do not go together,\n"
    "     a value that holds no number, a materials file refused, or a batch's\n"
    "     header without a wire or spring column, or its input unreadable\n"
    "\n",
    // the manual
    ("The manual: man mandrel (installed), or man -l mandrel/mandrel.1 in the\n"
     "source tree.\n"),
};

}  // namespace

// The parts carry their own line ends and blank lines. Adjacent literals without a comma join into
// one string, so a comma is what starts a new part, and a blank line shows only where a lone "\n"
// stands. The options part is not made from option_names: an option added to that table needs its
// line written here by hand. The range 0.25 to 4 for --springback also stands in the text of its
// refusal, so a change has to reach both.
void write_usage() {
  // The array gives the bound, so a part added to it is written with no count to keep in step.
  for (const char* part : usage_parts) {
    // fputs adds no newline, unlike puts, and copies per cent signs as they stand; the text holds
    // some ("5 %", "2%") that printf would read as conversions. A failed write is not noticed
    // here, but it leaves the stream's error flag set for a later check of stdout.
    std::fputs(part, stdout);
  }
}

void write_version() {
  // MANDREL_VERSION has to be defined as a quoted string literal, because the compiler joins it to
  // its neighbours: defined as "1.0", it makes the one string "mandrel 1.0\n", while a bare 1.0
  // would not compile. The space before the macro's name is needed too, since a name directly
  // after a closing quote is read as a literal suffix.
  std::fputs("mandrel " MANDREL_VERSION "\n", stdout);
  // The same macro serves both lines, so the two versions shown cannot differ; giving console_io a
  // number of its own would take a second macro.
  std::fputs("console_io " MANDREL_VERSION "\n", stdout);
  std::fputs("Licence: MIT (the LICENSE file); no warranty.\n", stdout);
}

}  // namespace mandrel
