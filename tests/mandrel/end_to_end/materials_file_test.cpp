// A shop's materials file, read or refused line by line, as a user runs
// mandrel with it: each refusal names the file, the line and what is
// wrong; a good file adds materials and replaces the table's of its keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::run_mandrel;

// A file of the test's own, removed when it ends.
class MaterialsFile {
 public:
  explicit MaterialsFile(const std::string& content) {
    char path[] = "/tmp/m_XXXXXX";  // short, so that messages show it whole
    // mkstemp writes the real name over the six X's in this array, so path_ is copied from it only
    // after the call.
    const int fd = mkstemp(path);
    if (fd >= 0) {
      // The length comes from the string and not from a terminator, so the NUL byte of the
      // nul_byte case reaches the file like any other byte.
      const ssize_t written = write(fd, content.data(), content.size());
      static_cast<void>(written);
      close(fd);
    }
    path_ = path;
  }
  // The file lives as long as the object, so a test keeps the object in scope until its last run
  // of mandrel has ended.
  ~MaterialsFile() { std::remove(path_.c_str()); }
  // A copy would hold the same path, and its destructor would remove the file while the first
  // object still names it.
  MaterialsFile(const MaterialsFile&) = delete;
  MaterialsFile& operator=(const MaterialsFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

constexpr const char* inch_header = "key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\n";
constexpr const char* si_header = "key,material,A (MPa),m,wire from (mm),wire to (mm),E (GPa)\n";

struct RefusalCase {
  const char* name;
  // A std::string and not a C string, because one case holds a NUL byte in the middle of a row.
  std::string content;
  std::string message;  // after "mandrel: 'FILE'"
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// Standard error is compared whole, so a second message or a stray warning fails the case as
// surely as a wrong one. Status 2 with an empty output shows that no result was printed before the
// refusal.
TEST_P(Refusals, NameTheLineAndWhatIsWrong) {
  const RefusalCase& c = GetParam();
  const MaterialsFile file(c.content);
  // The run asks for music, which none of these files defines: a bad row refuses the run even when
  // the wanted material is not in the file. The sizes are given too, so no question is left to
  // ask.
  const Finished run = run_mandrel(
      {"--materials-file=" + file.path(), "--material=music", "--wire-diameter=0.1", "--inside-diameter=1"});
  EXPECT_EQ(run.err, "mandrel: '" + file.path() + "'" + c.message + "\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Refusals,
    ::testing::Values(
        RefusalCase{"empty", "", ":1: the file is empty: it has no header"},
        RefusalCase{"another_header", "key,name,A,m,from,to,E\n", ":1: not a materials header (see mandrel --help)"},
        RefusalCase{"no_material", inch_header, ":2: no material follows the header"},
        RefusalCase{"fewer_fields", std::string(inch_header) + "brass,brass,100,0.1,0.01\n", ":2: fewer than 7 fields"},
        RefusalCase{"more_fields", std::string(inch_header) + "brass,brass,100,0.1,0.01,0.1,15,x\n",
                    ":2: more than 7 fields, or a quote not closed"},
        RefusalCase{"quote_not_closed", std::string(inch_header) + "brass,\"brass,100,0.1,0.01,0.1,15\n",
                    ":2: more than 7 fields, or a quote not closed"},
        RefusalCase{"bad_key", std::string(inch_header) + "my brass,brass,100,0.1,0.01,0.1,15\n",
                    ":2: a key is 1 to 16 letters, digits or '-': 'my brass'"},
        RefusalCase{"not_a_number", std::string(inch_header) + "brass,brass,1O0,0.1,0.01,0.1,15\n",
                    ":2: A is not a number: '1O0'"},
        RefusalCase{"not_finite", std::string(inch_header) + "brass,brass,100,0.1,0.01,0.1,1e999\n",
                    ":2: E is not a number: '1e999'"},
        RefusalCase{"escaped_in_the_message", std::string(inch_header) + "brass,brass,100,0.1,0.01,\x1b[2J,15\n",
                    ":2: wire to is not a number: '\\e[2J'"},
        RefusalCase{"m_too_large", std::string(inch_header) + "brass,brass,100,1.5,0.01,0.1,15\n",
                    ":2: m is not from 0 to below 1"},
        RefusalCase{"m_of_one", std::string(inch_header) + "unit-m,test wire,200,1,0.01,0.1,29\n",
                    ":2: m is not from 0 to below 1"},
        RefusalCase{"range_falls", std::string(inch_header) + "brass,brass,100,0.1,0.1,0.01,15\n",
                    ":2: the wire range does not rise from above 0"},
        RefusalCase{"zero_modulus", std::string(inch_header) + "brass,brass,100,0.1,0.01,0.1,0\n",
                    ":2: E is not above 0"},
        RefusalCase{"gap_between_bands",
                    std::string(inch_header) + "brass,brass,100,0.1,0.01,0.1,15\nbrass,brass,90,0.1,0.2,0.3,15\n",
                    ":3: this band does not start where the last ended"},
        RefusalCase{"bands_apart",
                    std::string(inch_header) + "brass,brass,100,0.1,0.01,0.1,15\nsteel,steel,200,0.1,0.01,0.1,29\n"
                                               "brass,brass,90,0.1,0.1,0.3,15\n",
                    ":4: this key's bands do not follow one another: 'brass'"},
        RefusalCase{"line_too_long", std::string(inch_header) + std::string(300, 'x') + "\n",
                    ":2: the line is longer than 255 bytes"},
        RefusalCase{"nul_byte", std::string(inch_header) + std::string("brass,brass,100\0,0.1,0.01,0.1,15\n", 33),
                    ":2: the line holds a NUL byte"},
        RefusalCase{"hexadecimal", std::string(inch_header) + "brass,brass,0x1p8,0.1,0.01,0.1,15\n",
                    ":2: A is not a number: '0x1p8'"},
        RefusalCase{"modulus_in_mpsi", std::string(si_header) + "brass,brass,700,0.05,0.2,1,29\n",
                    ":2: E is outside 35 to 350 GPa: was it in Mpsi?"},
        RefusalCase{"modulus_in_gpa", std::string(inch_header) + "brass,brass,100,0.1,0.01,0.1,110\n",
                    ":2: E is outside 5 to 50 Mpsi: was it in GPa?"},
        RefusalCase{"strain_beyond_any_wire", std::string(inch_header) + "brass,brass,1e308,0.1,0.01,0.1,15\n",
                    ":2: the strain S/E is not 0.0001 to 0.05: another unit?"},
        RefusalCase{"keys_apart_only_by_case",
                    std::string(inch_header) + "a,brass,100,0.1,0.01,0.1,15\nA,steel,200,0.1,0.01,0.1,29\n",
                    ":3: a key already given in another case: 'A'"}),
    testing_support::case_name);

TEST(MaterialsFile, ThatCannotBeOpenedIsRefused) {
  const Finished run = run_mandrel({"--materials-file=/nonexistent/shop.csv", "--material=music"});
  // There is no line number here, as no line was read. With this 21-character path the message
  // takes 77 columns, so it stays on one line.
  EXPECT_EQ(run.err, "mandrel: '/nonexistent/shop.csv': cannot be opened: No such file or directory\n");
  EXPECT_EQ(run.status, 2);
}

// The name is shown whole: on a line of its own where the message would
// not fit beside it; one longer than a line is cut there, with "...".
TEST(MaterialsFile, RefusedNamesTheFileWhole) {
  // 13 + 30 + 19 = 62 characters. Name and reason together would take 118 columns, so the reason
  // moves to a second line with its own "mandrel: " prefix.
  const std::string path = "/nonexistent/" + std::string(30, 'd') + "/shop materials.csv";
  const Finished run = run_mandrel({"--materials-file=" + path, "--material=music"});
  EXPECT_EQ(run.err, "mandrel: '" + path + "':\nmandrel: cannot be opened: No such file or directory\n");
  // 122 characters, too long even for a line of its own. The first 64 are kept: 10 for the prefix
  // and opening quote, 64, then 5 for the dots, quote and colon make 79 columns.
  const std::string longer = "/nonexistent/" + std::string(90, 'd') + "/shop materials.csv";
  const Finished cut = run_mandrel({"--materials-file=" + longer, "--material=music"});
  EXPECT_EQ(cut.err,
            "mandrel: '" + longer.substr(0, 64) + "...':\nmandrel: cannot be opened: No such file or directory\n");
  // An option given with nothing after the equals sign still counts as a file name, and opening an
  // empty name fails as a missing file does.
  const Finished empty = run_mandrel({"--materials-file=", "--material=music"});
  EXPECT_EQ(empty.err, "mandrel: '': cannot be opened: No such file or directory\n");
  EXPECT_EQ(empty.status, 2);
}

// "-" is standard input; a semicolon file writes its numbers with decimal
// commas, as a batch's does.
TEST(MaterialsFile, FromStandardInputAndWithSemicolons) {
  const std::string comma = std::string(inch_header) + "brass,brass,100,0.1,0.01,0.1,15\n";
  // The same header and row as above with the separators changed, so 0,1 has to be read as one
  // number, 0.1, and not as two fields.
  const std::string semicolon =
      "key;material;A (kpsi);m;wire from (in);wire to (in);E (Mpsi)\nbrass;brass;100;0,1;0,01;0,1;15\n";
  const std::vector<std::string> arguments = {"--materials-file=-", "--material=brass", "--wire-diameter=0.05",
                                              "--inside-diameter=0.5"};
  const Finished by_commas = run_mandrel(arguments, comma);
  const Finished by_semicolons = run_mandrel(arguments, semicolon);
  EXPECT_EQ(by_commas.status, 0) << by_commas.err;
  // Checked before the two outputs are compared, so that they cannot agree merely by both being
  // empty.
  EXPECT_NE(by_commas.out.find("Recommended mandrel diameter = "), std::string::npos);
  EXPECT_EQ(by_semicolons.out, by_commas.out);
  EXPECT_EQ(by_semicolons.status, 0) << by_semicolons.err;
  // One stream cannot supply two files, so this pair of options is refused although the materials
  // on standard input are good.
  const Finished both = run_mandrel({"--batch", "--materials-file=-", "--input=-"}, comma);
  EXPECT_EQ(both.err, "mandrel: the materials file and the batch's rows cannot both be standard input\n");
  EXPECT_EQ(both.status, 2);
}

// A shop's brass in SI, a band each side of 1 mm, and its own music wire
// in place of the table's; listed with the table's others, and used.
TEST(MaterialsFile, AddsAndReplacesMaterials) {
  // The file is written the way a spreadsheet may save it: a UTF-8 byte order mark first, CRLF
  // line ends, a blank line between rows and commas inside quoted names. None of these may cause a
  // refusal or show in the names. The two brass bands meet at 1 mm, as bands of one key must.
  const MaterialsFile file(std::string("\xEF\xBB\xBF") + si_header +
                           "brass,\"brass, spring temper\",700,0.05,0.2,1,110\r\n"
                           "brass,\"brass, spring temper\",680,0.05,1,3,110\r\n"
                           "\r\n"
                           "music,\"music wire, ours\",201,0.145,0.1,6.5,200\r\n");
  const Finished list = run_mandrel({"--materials", "--materials-file=" + file.path()});
  EXPECT_EQ(list.status, 0);
  // Gives the listing's line for a key, without its newline, or an empty string if the key is not
  // listed. The newline before the key and the space after it keep a match from starting inside a
  // name or a longer key.
  const auto line_of = [&](const std::string& key) {
    const std::size_t start = list.out.find("\n" + key + " ");
    return start == std::string::npos ? std::string()
                                      : list.out.substr(start + 1, list.out.find('\n', start + 1) - start - 1);
  };
  const std::string music = line_of("music");
  EXPECT_NE(music.find(" music wire, ours "), std::string::npos) << list.out;
  EXPECT_NE(music.find(" 0.1 to 6.5 mm "), std::string::npos) << list.out;
  // The number in brackets at the end of a line points to a source named below the list: [2] is
  // the shop's file, [1] stays with the table's own materials.
  EXPECT_EQ(music.substr(music.size() - 4), " [2]") << list.out;
  const std::string brass = line_of("brass");
  EXPECT_NE(brass.find(" brass, spring temper "), std::string::npos) << list.out;
  // The two bands, 0.2 to 1 and 1 to 3, are listed as one range.
  EXPECT_NE(brass.find(" 0.2 to 3 mm "), std::string::npos) << list.out;
  // The path's length plus 6 covers the newline before the note, "[2] " and the final newline, so
  // the note must be the very last line.
  EXPECT_EQ(list.out.substr(list.out.size() - file.path().size() - 6), "\n[2] " + file.path() + "\n") << list.out;
  EXPECT_EQ(line_of("phosphor-bronze").substr(line_of("phosphor-bronze").size() - 4), " [1]") << list.out;
  std::size_t start = 0;
  while (start < list.out.size()) {
    const std::size_t end = list.out.find('\n', start);
    EXPECT_LE(end - start, 79u) << list.out.substr(start, end - start);
    start = end + 1;
  }
  // 0.1 in is 2.54 mm, in the second band: 680 / 2.54^0.05 MPa over 110 GPa.
  const Finished shop_brass = run_mandrel(
      {"--materials-file=" + file.path(), "--material=BRA", "-e", "--wire-diameter=0.1", "--inside-diameter=1"});
  // The key was given as BRA, so this also shows that a key may be shortened and typed in another
  // case.
  EXPECT_EQ(shop_brass.status, 0) << shop_brass.err;
  EXPECT_NE(shop_brass.out.find("Material = brass, spring temper\n"), std::string::npos) << shop_brass.out;
  EXPECT_NE(shop_brass.out.find("Wire diameter in the table's unit = 2.54 mm\n"), std::string::npos) << shop_brass.out;
  EXPECT_NE(shop_brass.out.find("Young's modulus E = 110 GPa\n"), std::string::npos) << shop_brass.out;
  const std::string strength_line = "Tensile strength S = A / d^m = 680 / 2.54^0.05 = ";
  const std::size_t strength = shop_brass.out.find(strength_line);
  // Fatal, unlike the checks around it, because the number is read from this offset next.
  ASSERT_NE(strength, std::string::npos) << shop_brass.out;
  // strtod stops at the first character after the number. The expected value is about 649.03 MPa;
  // the first band's 700 would give about 668.1, so a wrong choice of band cannot pass.
  EXPECT_NEAR(std::strtod(shop_brass.out.c_str() + strength + strength_line.size(), nullptr),
              680 / std::pow(2.54, 0.05), 1e-8);
}

// A wire's range as a shop may write it, however many digits its sizes
// take, keeps its line within 79 columns: shortened to three digits, and
// to two where three would still not fit.
TEST(MaterialsFile, ListsAWireRangeOfAnySizesIn79Columns) {
  struct Range {
    const char* header;
    // The last three columns of the row: wire from, wire to and E.
    const char* sizes_and_e;
    // The spaces at the ends are part of the match, so a range printed with further digits is not
    // taken for the shortened one.
    const char* shown;
  };
  // The last two rows stand on either side of the limit. "1.11e-102 to 1.11e+10 mm" has 24
  // characters and keeps three digits; "1.11e+102 to 1.11e+103 in" would have 25 and drops to two.
  const Range ranges[] = {
      {inch_header, "0.0123,0.0234,15", " 0.0123 to 0.0234 in "},
      {inch_header, "0.012345,0.023456,15", " 0.0123 to 0.0235 in "},
      {inch_header, "1.11e+10,1.11e+12,15", " 1.11e+10 to 1.11e+12 in "},
      {si_header, "1.11e-102,1.11e+10,100", " 1.11e-102 to 1.11e+10 mm [2]"},
      {inch_header, "1.11e+102,1.11e+103,15", " 1.1e+102 to 1.1e+103 in "},
  };
  for (const Range& range : ranges) {
    // The small m keeps the strain S/E within the accepted 0.0001 to 0.05 even at these sizes: at
    // 1.11e+103 in, 84 / 10.7 is about 7.8 kpsi, and over 15 Mpsi that is about 0.0005. A larger m
    // could get the row refused before it is listed.
    const MaterialsFile file(std::string(range.header) + "b2asq,bras,84,0.01," + range.sizes_and_e + "\n");
    const Finished list = run_mandrel({"--materials", "--materials-file=" + file.path()});
    ASSERT_EQ(list.status, 0) << list.err;
    const std::size_t start = list.out.find("\nb2asq ") + 1;
    const std::string line = list.out.substr(start, list.out.find('\n', start) - start);
    EXPECT_NE(line.find(range.shown), std::string::npos) << line;
    EXPECT_LE(line.size(), 79u) << line;
    // The source note has to survive the shortening, since it is the last thing on the line.
    EXPECT_EQ(line.substr(line.size() - 4), " [2]") << line;
  }
}

}  // namespace

namespace {

// A shop's material without G has no spring rate: --spring with it is
// refused before anything is asked. With G and its allowable stress it
// has the table's numbers for the same data.
TEST(MaterialsFile, WithoutAShearModulusGivesNoSpring) {
  const MaterialsFile file(std::string(inch_header) + "brass,spring brass,100,0.1,0.01,0.1,15\n");
  // The empty lines would accept defaults if questions came; the empty output shows that none did.
  // The message gives the material's name, spring brass, not its key.
  const Finished run = run_mandrel({"--spring", "--materials-file=" + file.path(), "--material=brass"}, "\n\n\n\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "mandrel: --spring: spring brass has no shear modulus G in its data\n");
  EXPECT_EQ(run.status, 2);
  // G and the allowable stress are two further columns after the usual seven.
  const MaterialsFile ours(
      "key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi),G (Mpsi),allowable (%)\n"
      "ours,music wire again,201,0.145,0.033,0.063,29.0,11.85,45\n");
  // Wire of 0.04 in lies inside the band above, 0.033 to 0.063. The two runs share these arguments
  // and differ only in the material.
  const std::vector<std::string> spring = {"--spring", "--wire-diameter=0.04", "--inside-diameter=0.203",
                                           "--active-coils=8", "--free-length=0.75"};
  std::vector<std::string> with_ours = spring;
  with_ours.insert(with_ours.end(), {"--materials-file=" + ours.path(), "--material=ours"});
  std::vector<std::string> with_music = spring;
  with_music.emplace_back("--material=music");
  const Finished by_ours = run_mandrel(with_ours);
  const Finished by_music = run_mandrel(with_music);
  EXPECT_EQ(by_ours.status, 0) << by_ours.err;
  // Equal to the last byte although the two materials have different names. The status checked
  // above rules out two failed runs with nothing printed.
  EXPECT_EQ(by_ours.out, by_music.out);
}

}  // namespace
