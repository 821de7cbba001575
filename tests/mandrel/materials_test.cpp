// The materials: the table's strengths and moduli at sample sizes, worked
// out by hand from its A, m and E; the keys as --material takes them; and
// a shop's file, read or refused line by line, as a user runs it.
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
#include "materials.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::run_mandrel;

// Checks the material table by direct calls and a shop's materials file by running the whole
// program. The strength cases go through find_material and wire_of and are held to figures worked
// out by hand. The tests that need a file write one through MaterialsFile, pass its path to
// run_mandrel, and judge the output, the error text and the exit status. The MaterialsFile must
// stay alive until the run is over, because its destructor removes the file.
struct StrengthCase {
  const char* name;
  const char* key;
  double wire;      // in
  double strength;  // kpsi, by hand: A / d^m
  double modulus;   // Mpsi
  bool extrapolated;
};

class Strengths : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(Strengths, AreTheTablesFit) {
  const StrengthCase& c = GetParam();
  const mandrel::Material* material = mandrel::find_material(nullptr, c.key).material;
  // An ASSERT, since the next line dereferences the pointer: a key no longer in the table has to
  // end the case here.
  ASSERT_NE(material, nullptr);
  const mandrel::MaterialWire wire = mandrel::wire_of(*material, c.wire, false);
  // The figures by hand are rounded to three decimals, so the tolerance is a little wider than
  // that rounding.
  EXPECT_NEAR(wire.strength, c.strength, 0.002);
  // The modulus is taken from the band as it stands, with no arithmetic, so it can be compared
  // exactly.
  EXPECT_EQ(wire.modulus, c.modulus);
  EXPECT_EQ(wire.extrapolated, c.extrapolated);
  // The strain is 0.912 of the strength over the modulus, with 1000 to bring Mpsi to kpsi: 0.912 x
  // 280.670 / (1000 x 28.5) = 0.00898 for music_0_1. It is compared as a ratio because a
  // difference of 1e-5 would be loose for a number so small.
  EXPECT_NEAR(wire.strain / (0.912 * c.strength / (1000 * c.modulus)), 1, 1e-5);
}

// The modulus shows which band was chosen where the strength hardly can: either side of 0.033 in
// the strengths are 329.618 and 329.474, but the moduli are 29.5 and 29.0.
INSTANTIATE_TEST_SUITE_P(
    Table, Strengths,
    ::testing::Values(
        // A / d^m worked out: 201 x 0.1^-0.145 = 201 x 1.396368.
        StrengthCase{"music_0_1", "music", 0.1, 280.670, 28.5, false},
        StrengthCase{"music_0_04", "music", 0.04, 320.551, 29.0, false},  // 201 x 1.594782
        // A band's upper bound is its own: 0.033 is the first band's, 0.0331 the next.
        StrengthCase{"music_at_0_033", "music", 0.033, 329.618, 29.5, false},      // 201 x 1.639893
        StrengthCase{"music_above_0_033", "music", 0.0331, 329.474, 29.0, false},  // 201 x 1.639174
        StrengthCase{"music_at_0_125", "music", 0.125, 271.734, 28.5, false},      // 201 x 1.351911
        // Outside the data, the nearest band's fit, said to be extrapolated.
        StrengthCase{"music_beyond", "music", 0.3, 239.339, 28.0, true},                     // 201 x 1.190741
        StrengthCase{"music_below", "music", 0.003, 466.674, 29.5, true},                    // 201 x 2.321760
        StrengthCase{"hard_drawn", "hard-drawn", 0.05, 247.357, 28.7, false},                // 140 x 1.766834
        StrengthCase{"stainless_second_band", "stainless-302", 0.15, 210.813, 28.0, false},  // 128 x 1.646979
        // 0.1 closes the first band: 169 x 1.399587.
        StrengthCase{"stainless_first_band", "stainless-302", 0.1, 236.530, 28.0, false},
        // m = 0: 145 kpsi whatever the size in the first band.
        StrengthCase{"bronze_thin", "phosphor-bronze", 0.01, 145, 15.0, false},
        StrengthCase{"bronze_middle", "phosphor-bronze", 0.05, 131.587, 15.0, false},  // 121 x 1.087499
        StrengthCase{"chrome_silicon", "chrome-silicon", 0.2, 240.348, 29.5, false}),  // 202 x 1.189841
    testing_support::case_name);

TEST(Materials, AreFoundByKeyInAnyCaseAndByAnAbbreviationOfOne) {
  EXPECT_STREQ(mandrel::find_material(nullptr, "MUSIC").material->key, "music");
  EXPECT_STREQ(mandrel::find_material(nullptr, "mu").material->key, "music");
  EXPECT_STREQ(mandrel::find_material(nullptr, "Phos").material->key, "phosphor-bronze");
  // Two keys begin with this text, so no material is chosen; the flag is set and both keys are
  // offered, in an order that is not alphabetical.
  const mandrel::MaterialMatch chrome = mandrel::find_material(nullptr, "chrome");
  EXPECT_EQ(chrome.material, nullptr);
  EXPECT_TRUE(chrome.ambiguous);
  EXPECT_STREQ(chrome.candidates[0]->key, "chrome-vanadium");
  EXPECT_STREQ(chrome.candidates[1]->key, "chrome-silicon");
  // An unknown key gives null as an ambiguous one does, so a caller has to read the flag to tell
  // the two apart.
  EXPECT_EQ(mandrel::find_material(nullptr, "brass").material, nullptr);
  EXPECT_FALSE(mandrel::find_material(nullptr, "brass").ambiguous);
  // The empty text begins every key, so it can stand for no single material.
  EXPECT_EQ(mandrel::find_material(nullptr, "").material, nullptr);
}

TEST(Materials, EachBandStartsWhereTheLastEnded) {
  // The caller provides the array; all_materials fills it with pointers and returns how many it
  // wrote.
  const mandrel::Material* materials[mandrel::most_materials];
  const int count = mandrel::all_materials(nullptr, materials);
  EXPECT_EQ(count, 7);
  for (int i = 0; i < count; ++i) {
    const mandrel::Material& material = *materials[i];
    for (int b = 0; b < material.band_count; ++b) {
      EXPECT_LT(material.bands[b].wire_from, material.bands[b].wire_to) << material.key;
      if (b > 0) {
        // Exact equality, as both bounds are stored figures: a gap would leave some wire sizes in
        // no band, and an overlap would put some in two.
        EXPECT_EQ(material.bands[b].wire_from, material.bands[b - 1].wire_to) << material.key;
      }
    }
  }
}

// A file of the test's own, removed when it ends.
class MaterialsFile {
 public:
  explicit MaterialsFile(const std::string& content) {
    // An array and not a pointer to a literal, because mkstemp writes the name it chose over the
    // X's.
    char path[] = "/tmp/m_XXXXXX";  // short, so that messages show it whole
    const int fd = mkstemp(path);
    if (fd >= 0) {
      // Written by length and in one piece, so control bytes, a byte order mark and CRLF line ends
      // reach the file unchanged.
      const ssize_t written = write(fd, content.data(), content.size());
      static_cast<void>(written);
      close(fd);
    }
    // Copied only after mkstemp, when the array holds the real name.
    path_ = path;
  }
  ~MaterialsFile() { std::remove(path_.c_str()); }
  // Two objects with one path would each remove it, the first while the other still needed the
  // file.
  MaterialsFile(const MaterialsFile&) = delete;
  MaterialsFile& operator=(const MaterialsFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

constexpr const char* inch_header = "key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\n";
// The same seven columns in SI units. The header is what sets the units for the rows under it, so
// the rows carry none.
constexpr const char* si_header = "key,material,A (MPa),m,wire from (mm),wire to (mm),E (GPa)\n";

struct RefusalCase {
  const char* name;
  std::string content;
  std::string message;  // after "mandrel: FILE"
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheLineAndWhatIsWrong) {
  const RefusalCase& c = GetParam();
  // A named object, so that the file exists until the end of the test; a temporary would be gone
  // before the run.
  const MaterialsFile file(c.content);
  // Everything else on the command line is in order and music is in the program's own table, so
  // only the file can stop the run: a bad file is refused even when the material asked for does
  // not come from it.
  const Finished run = run_mandrel(
      {"--materials-file=" + file.path(), "--material=music", "--wire-diameter=0.1", "--inside-diameter=1"});
  EXPECT_EQ(run.err, "mandrel: " + file.path() + c.message + "\n");
  // Nothing may have been printed before the refusal.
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
                    ":2: the line is longer than 255 bytes"}),
    testing_support::case_name);

TEST(MaterialsFile, ThatCannotBeOpenedIsRefused) {
  const Finished run = run_mandrel({"--materials-file=/nonexistent/shop.csv", "--material=music"});
  // There is no line number, as no line was read; the reason is the system's own text for the
  // error.
  EXPECT_EQ(run.err, "mandrel: /nonexistent/shop.csv: cannot be opened: No such file or directory\n");
  EXPECT_EQ(run.status, 2);
}

// A shop's brass in SI, a band each side of 1 mm, and its own music wire
// in place of the table's; listed with the table's others, and used.
TEST(MaterialsFile, AddsAndReplacesMaterials) {
  // The file starts with the UTF-8 byte order mark, its rows end in CRLF and a blank line stands
  // between two of them: none of this may spoil the header or count as a row.
  const MaterialsFile file(std::string("\xEF\xBB\xBF") + si_header +
                           "brass,\"brass, spring temper\",700,0.05,0.2,1,110\r\n"
                           "brass,\"brass, spring temper\",680,0.05,1,3,110\r\n"
                           "\r\n"
                           "music,\"music wire, ours\",201,0.145,0.1,6.5,200\r\n");
  const Finished list = run_mandrel({"--materials", "--materials-file=" + file.path()});
  EXPECT_EQ(list.status, 0);
  // Finds a row by the newline before its key and the space after it, so a key inside another word
  // does not match. Returns the row without its newline, or an empty string when there is none.
  const auto line_of = [&](const std::string& key) {
    const std::size_t start = list.out.find("\n" + key + " ");
    return start == std::string::npos ? std::string()
                                      : list.out.substr(start + 1, list.out.find('\n', start + 1) - start - 1);
  };
  const std::string music = line_of("music");
  EXPECT_NE(music.find(" music wire, ours "), std::string::npos) << list.out;
  EXPECT_NE(music.find(" 0.1 to 6.5 mm "), std::string::npos) << list.out;
  // The mark at a row's end tells its source: [1] for the program's table, [2] for the shop's
  // file. The row is cut at four characters, the length of " [2]".
  EXPECT_EQ(music.substr(music.size() - 4), " [2]") << list.out;
  const std::string brass = line_of("brass");
  EXPECT_NE(brass.find(" brass, spring temper "), std::string::npos) << list.out;
  // Two bands, 0.2 to 1 and 1 to 3, are listed as one range.
  EXPECT_NE(brass.find(" 0.2 to 3 mm "), std::string::npos) << list.out;
  // The note on the source must be the very last line: 5 characters before the path and a newline
  // after it make the 6.
  EXPECT_EQ(list.out.substr(list.out.size() - file.path().size() - 6), "\n[2] " + file.path() + "\n") << list.out;
  // A material the file does not name keeps its row and its source.
  EXPECT_EQ(line_of("phosphor-bronze").substr(line_of("phosphor-bronze").size() - 4), " [1]") << list.out;
  std::size_t start = 0;
  // Relies on the output ending in a newline, as checked above; without one, find would return
  // npos and start would wrap to 0.
  while (start < list.out.size()) {
    const std::size_t end = list.out.find('\n', start);
    EXPECT_LE(end - start, 79u) << list.out.substr(start, end - start);
    start = end + 1;
  }
  // 0.1 in is 2.54 mm, in the second band: 680 / 2.54^0.05 MPa over 110 GPa.
  const Finished shop_brass = run_mandrel(
      {"--materials-file=" + file.path(), "--material=BRA", "-e", "--wire-diameter=0.1", "--inside-diameter=1"});
  EXPECT_EQ(shop_brass.status, 0) << shop_brass.err;
  EXPECT_NE(shop_brass.out.find("Material = brass, spring temper\n"), std::string::npos) << shop_brass.out;
  // The wire is given in inches and the file is in millimetres, so it has to be converted before a
  // band is chosen: read as 0.1 mm it would lie below the first band.
  EXPECT_NE(shop_brass.out.find("Wire diameter in the table's unit = 2.54 mm\n"), std::string::npos) << shop_brass.out;
  EXPECT_NE(shop_brass.out.find("Young's modulus E = 110 GPa\n"), std::string::npos) << shop_brass.out;
  const std::string strength_line = "Tensile strength S = A / d^m = 680 / 2.54^0.05 = ";
  const std::size_t strength = shop_brass.out.find(strength_line);
  // An ASSERT, because the position is added to a pointer below and npos would lead outside the
  // text.
  ASSERT_NE(strength, std::string::npos) << shop_brass.out;
  // strtod stops at the first character that is not part of the number, so whatever follows it on
  // the line does no harm. The value is about 649 MPa.
  EXPECT_NEAR(std::strtod(shop_brass.out.c_str() + strength + strength_line.size(), nullptr),
              680 / std::pow(2.54, 0.05), 1e-8);
}

}  // namespace
