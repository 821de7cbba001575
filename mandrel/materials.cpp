/*
 * Keeps a built-in table of spring-wire materials, reads a shop's own from a CSV file, and works
 * out a wire's strength, modulus and strain from either. read_materials_file passes the file line
 * by line through read_lines and read_band into the caller's ShopMaterials, and the first failure
 * stops it with a MaterialsRefusal. all_materials lays the shop's materials over the table's, and
 * lookup and listing both start from that merged list. Shop materials point into the ShopMaterials
 * they were read into and at the path given, so both must stay in place while those materials are
 * used.
 */
#include "materials.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "csv_fields.hpp"
#include "elementary_functions.hpp"
#include "quoted_text.hpp"

namespace mandrel {

namespace {

// Every row from Shigley's Mechanical Engineering Design: A and m of the
// minimum tensile strength and the wire sizes they were fitted over from
// Table 10-4, E from Table 10-5 (its bands of music and hard-drawn wire:
// below 0.033 in, to 0.063, to 0.125, above).
constexpr const char* handbook = "Shigley's Mechanical Engineering Design, Tables 10-4 and 10-5";

// music wire, ASTM A228: Table 10-4 A 201 kpsi in^m, m 0.145, 0.004 to 0.256 in;
// Table 10-5 E 29.5, 29.0, 28.5, 28.0 Mpsi.
constexpr MaterialBand music_wire[] = {{201, 0.145, 0.004, 0.033, 29.5},
                                       {201, 0.145, 0.033, 0.063, 29.0},
                                       {201, 0.145, 0.063, 0.125, 28.5},
                                       {201, 0.145, 0.125, 0.256, 28.0}};
// hard-drawn wire, ASTM A227: Table 10-4 A 140, m 0.190, 0.028 to 0.500 in;
// Table 10-5 E 28.8, 28.7, 28.6, 28.5 Mpsi.
constexpr MaterialBand hard_drawn[] = {{140, 0.190, 0.028, 0.033, 28.8},
                                       {140, 0.190, 0.033, 0.063, 28.7},
                                       {140, 0.190, 0.063, 0.125, 28.6},
                                       {140, 0.190, 0.125, 0.500, 28.5}};
// oil-tempered wire, ASTM A229: Table 10-4 A 147, m 0.187, 0.020 to 0.500 in;
// Table 10-5 E 28.5 Mpsi.
constexpr MaterialBand oil_tempered[] = {{147, 0.187, 0.020, 0.500, 28.5}};
// chrome-vanadium, ASTM A232: Table 10-4 A 169, m 0.168, 0.032 to 0.437 in;
// Table 10-5 E 29.5 Mpsi.
constexpr MaterialBand chrome_vanadium[] = {{169, 0.168, 0.032, 0.437, 29.5}};
// chrome-silicon, ASTM A401: Table 10-4 A 202, m 0.108, 0.063 to 0.375 in;
// Table 10-5 E 29.5 Mpsi.
constexpr MaterialBand chrome_silicon[] = {{202, 0.108, 0.063, 0.375, 29.5}};
// stainless 302, ASTM A313: Table 10-4 A 169, 128, 90 and m 0.146, 0.263,
// 0.478 over 0.013 to 0.10, 0.10 to 0.20, 0.20 to 0.40 in; Table 10-5 E 28.0 Mpsi.
constexpr MaterialBand stainless_302[] = {
    {169, 0.146, 0.013, 0.10, 28.0}, {128, 0.263, 0.10, 0.20, 28.0}, {90, 0.478, 0.20, 0.40, 28.0}};
// phosphor bronze, ASTM B159: Table 10-4 A 145, 121, 110 and m 0, 0.028,
// 0.064 over 0.004 to 0.022, 0.022 to 0.075, 0.075 to 0.30 in; Table 10-5 E 15.0 Mpsi.
constexpr MaterialBand phosphor_bronze[] = {
    {145, 0, 0.004, 0.022, 15.0}, {121, 0.028, 0.022, 0.075, 15.0}, {110, 0.064, 0.075, 0.30, 15.0}};

// The band count n is deduced from the array, so a row added to a material's bands is counted
// without further change. The Material keeps a pointer to the array, which therefore has to
// outlive it, as the constants above do.
template <int n>
constexpr Material handbook_material(const char* key, const char* name, const char* standard,
                                     const MaterialBand (&bands)[n], bool has_chart_line = false,
                                     WireType chart_wire = WireType::music_wire) {
  return {key, name, standard, MaterialUnits::inch, bands, n, handbook, has_chart_line, chart_wire};
}

// all_materials keeps this order, so it is also the order in which the listing shows these
// materials.
constexpr Material table_materials[] = {
    handbook_material("music", "music wire", "ASTM A228", music_wire, true, WireType::music_wire),
    handbook_material("hard-drawn", "hard-drawn wire", "ASTM A227", hard_drawn),
    handbook_material("oil-tempered", "oil-tempered wire", "ASTM A229", oil_tempered),
    handbook_material("chrome-vanadium", "chrome-vanadium", "ASTM A232", chrome_vanadium),
    handbook_material("chrome-silicon", "chrome-silicon", "ASTM A401", chrome_silicon),
    handbook_material("stainless-302", "stainless 302", "ASTM A313", stainless_302),
    handbook_material("phosphor-bronze", "phosphor bronze", "ASTM B159", phosphor_bronze, true,
                      WireType::phosphor_bronze),
};
// Callers of all_materials size their arrays by most_materials, which must hold the whole table
// plus a full shop file that replaces none of it. A material added above fails here until
// most_materials is raised.
static_assert(sizeof table_materials / sizeof table_materials[0] + shop_most_materials == most_materials);

constexpr double millimetres_per_inch = 25.4;

// Folds ASCII letters alone, whatever the locale; bytes of other characters pass unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The loop stops at the first difference or at the end of a, and the texts are equal only if both
// have ended there: "music" against "musical" stops with "al" left over and is false.
bool same_text_any_case(const char* a, const char* b) {
  for (; *a != '\0' && lower(*a) == lower(*b); ++a, ++b) {
  }
  return *a == '\0' && *b == '\0';
}

// A text shorter than start fails at its terminating NUL, which matches no character of start, so
// nothing is read past it. An empty start begins everything; find_material rules that out itself.
bool begins_any_case(const char* text, const char* start) {
  for (; *start != '\0'; ++text, ++start) {
    if (lower(*text) != lower(*start)) {
      return false;
    }
  }
  return true;
}

// --- The shop's file ---------------------------------------------------

constexpr int material_fields = 7;
// The two headers differ in their units alone, and the one a file carries settles the units of its
// materials.
constexpr const char* inch_header[material_fields] = {"key",          "material", "A (kpsi)", "m", "wire from (in)",
                                                      "wire to (in)", "E (Mpsi)"};
constexpr const char* si_header[material_fields] = {"key",          "material", "A (MPa)", "m", "wire from (mm)",
                                                    "wire to (mm)", "E (GPa)"};
// Counted without the newline, but a carriage return before it counts. Buffers add 2, for the
// newline and the NUL.
constexpr int longest_line = 255;

// Returns false so that a bool caller can fill in the refusal and fail in one statement. The
// message is cut to fit its field, and a second call would overwrite the first.
bool refuse(MaterialsRefusal& refusal, int line, const char* message, const char* quoted = nullptr) {
  refusal.refused = true;
  refusal.line = line;
  if (quoted == nullptr) {
    std::snprintf(refusal.message, sizeof refusal.message, "%s", message);
  } else {
    char shown[4 * 16 + 4];
    quote_text(quoted, 16, shown);
    std::snprintf(refusal.message, sizeof refusal.message, "%s '%s'", message, shown);
  }
  return false;
}

// The blanks around a field are not the field's.
char* trimmed(char* field) {
  // Leading blanks are skipped by moving the pointer and trailing ones cut by writing NULs into
  // the line itself, so callers must use the pointer returned. Trimming a field again is harmless.
  while (*field == ' ' || *field == '\t') {
    ++field;
  }
  std::size_t length = std::strlen(field);
  while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\t')) {
    field[--length] = '\0';
  }
  return field;
}

bool header_is(char** fields, const char* const* header) {
  for (int i = 0; i < material_fields; ++i) {
    if (!same_text_any_case(trimmed(fields[i]), header[i])) {
      return false;
    }
  }
  return true;
}

// A number as the file writes one: the whole field a decimal, finite.
bool read_number(const char* field, double& value) {
  // strtod by itself would also skip leading blanks and take "inf" or "nan"; the first character
  // rules these out. A signed "-inf" gets past this and falls to the isfinite test.
  const char first = field[0];
  if (!((first >= '0' && first <= '9') || first == '.' || first == '-' || first == '+')) {
    return false;
  }
  char* end = nullptr;
  value = std::strtod(field, &end);
  // A lone "-" leaves end at the start, "29.5x" leaves text after the number, and "1e999"
  // overflows to infinity: each is refused.
  return end != field && *end == '\0' && std::isfinite(value);
}

// The table's CSV output writes keys without quotes, so admitting a comma or a quote here would
// break its columns.
bool valid_key(const char* key) {
  const std::size_t length = std::strlen(key);
  if (length == 0 || length > static_cast<std::size_t>(material_key_most)) {
    return false;
  }
  for (const char* c = key; *c != '\0'; ++c) {
    const bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
    if (!letter && !(*c >= '0' && *c <= '9') && *c != '-') {
      return false;
    }
  }
  return true;
}

// The length is counted in bytes, and bytes from 0x80 up are let through, so names in UTF-8 pass
// while control characters do not.
bool valid_name(const char* name) {
  const std::size_t length = std::strlen(name);
  if (length == 0 || length > static_cast<std::size_t>(material_name_most)) {
    return false;
  }
  for (const char* c = name; *c != '\0'; ++c) {
    // Where char is signed, a byte from 0x80 up would be negative and fail the test for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x20 || byte == 0x7f) {
      return false;
    }
  }
  return true;
}

// One line of the file: a material's band, or its first.
bool read_band(char** fields, int line, ShopMaterials& shop, MaterialUnits units, MaterialsRefusal& refusal) {
  const char* key = trimmed(fields[0]);
  const char* name = trimmed(fields[1]);
  // Everything is checked before the shop is written to, so a refused line adds nothing, though
  // the lines before it stay.
  if (!valid_key(key)) {
    return refuse(refusal, line, "a key is 1 to 16 letters, digits or '-':", key);
  }
  if (!valid_name(name)) {
    return refuse(refusal, line, "the material's name is not 1 to 48 characters of text");
  }
  static constexpr const char* number_names[] = {"A", "m", "wire from", "wire to", "E"};
  double numbers[5];
  for (int i = 0; i < 5; ++i) {
    const char* field = trimmed(fields[2 + i]);
    if (!read_number(field, numbers[i])) {
      char message[48];
      std::snprintf(message, sizeof message, "%s is not a number:", number_names[i]);
      return refuse(refusal, line, message, field);
    }
  }
  const MaterialBand band = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
  if (!(band.tensile_a > 0)) {
    return refuse(refusal, line, "A is not above 0");
  }
  // An m of 0 is allowed: the strength is then A at every diameter, as in the first phosphor
  // bronze band.
  if (!(band.tensile_m >= 0 && band.tensile_m < 1)) {
    return refuse(refusal, line, "m is not from 0 to below 1");
  }
  if (!(band.wire_from > 0 && band.wire_to > band.wire_from)) {
    return refuse(refusal, line, "the wire range does not rise from above 0");
  }
  if (!(band.modulus > 0)) {
    return refuse(refusal, line, "E is not above 0");
  }
  // Only the last material can take another band. A Material holds a pointer and a count into the
  // shared bands array, so its bands must lie side by side there; keys in the order a, b, a are
  // refused for that reason. A further band keeps the name from the material's first line.
  Material* last = shop.material_count == 0 ? nullptr : &shop.materials[shop.material_count - 1];
  const bool next_band = last != nullptr && std::strcmp(last->key, key) == 0;
  if (!next_band) {
    for (int i = 0; i < shop.material_count; ++i) {
      if (std::strcmp(shop.keys[i], key) == 0) {
        return refuse(refusal, line, "this key's bands do not follow one another:", key);
      }
    }
    if (shop.material_count == shop_most_materials) {
      // The limits in this message and the one for bands are written out, so they must change
      // along with the constants.
      return refuse(refusal, line, "more than 32 materials");
    }
  } else if (band.wire_from != last->bands[last->band_count - 1].wire_to) {
    // The comparison is exact: the same decimal reads as the same double, and "0.10" equals "0.1".
    // With neither gaps nor overlaps, wire_of can choose a band by its upper end alone.
    return refuse(refusal, line, "this band does not start where the last ended");
  }
  if (shop.band_count == shop_most_bands) {
    return refuse(refusal, line, "more than 128 bands");
  }
  shop.bands[shop.band_count] = band;
  if (next_band) {
    ++last->band_count;
  } else {
    const int i = shop.material_count++;
    // The fields lie in read_lines' buffer, which the next line overwrites, so the key and name
    // are copied and the material points at the copies.
    std::snprintf(shop.keys[i], sizeof shop.keys[i], "%s", key);
    std::snprintf(shop.names[i], sizeof shop.names[i], "%s", name);
    // The bands pointer is taken before band_count goes up below, so it points at the band just
    // stored.
    shop.materials[i] = {shop.keys[i], shop.names[i],       "", units, &shop.bands[shop.band_count], 1, shop.source,
                         false,        WireType::music_wire};
  }
  ++shop.band_count;
  return true;
}

// One line of the file into text, without its line end; false at the end
// of the file, or with the refusal said, for a line too long or a failed read.
enum class LineRead { line, end, refused };
LineRead read_line(std::FILE* file, char (&text)[longest_line + 2], int line, MaterialsRefusal& refusal) {
  if (std::fgets(text, sizeof text, file) == nullptr) {
    // fgets gives null both at the end of the file and on a failed read; ferror tells them apart.
    if (std::ferror(file) != 0) {
      char message[80];
      std::snprintf(message, sizeof message, "cannot be read: %s", std::strerror(errno));
      refuse(refusal, line, message);
      return LineRead::refused;
    }
    return LineRead::end;
  }
  std::size_t length = std::strlen(text);
  // The last line may lack its newline: fgets has then met the end of the file, which feof shows.
  if (length > 0 && text[length - 1] == '\n') {
    text[--length] = '\0';
  } else if (std::feof(file) == 0) {
    refuse(refusal, line, "the line is longer than 255 bytes");
    return LineRead::refused;
  }
  // The file is opened in binary, so the carriage return of a CR LF line end arrives here on every
  // platform.
  if (length > 0 && text[length - 1] == '\r') {
    text[--length] = '\0';
  }
  if (std::strlen(text) != length) {
    refuse(refusal, line, "the line holds a NUL byte");
    return LineRead::refused;
  }
  return LineRead::line;
}

bool read_lines(std::FILE* file, ShopMaterials& shop, MaterialsRefusal& refusal) {
  char text[longest_line + 2];
  MaterialUnits units = MaterialUnits::inch;
  bool header_read = false;
  for (int line = 1;; ++line) {
    const LineRead read = read_line(file, text, line, refusal);
    if (read == LineRead::refused) {
      return false;
    }
    if (read == LineRead::end) {
      if (!header_read) {
        return refuse(refusal, line, "the file is empty: it has no header");
      }
      return shop.material_count > 0 || refuse(refusal, line, "no material follows the header");
    }
    char* start = text;
    if (line == 1 && std::strncmp(start, "\xEF\xBB\xBF", 3) == 0) {
      start += 3;  // a byte-order mark
    }
    // Empty lines are skipped only after the header; one before it is refused as having too few
    // fields.
    if (header_read && *trimmed(start) == '\0') {
      continue;  // an empty line
    }
    char* fields[material_fields];
    const int count = split_csv_line(start, ',', fields, material_fields);
    if (count != material_fields) {
      return refuse(refusal, line, count < 0 ? "more than 7 fields, or a quote not closed" : "fewer than 7 fields");
    }
    if (!header_read) {
      // One header has to match in full, so a file mixing kpsi with millimetres is refused. That
      // is why the A column alone can settle the units below.
      if (!header_is(fields, inch_header) && !header_is(fields, si_header)) {
        return refuse(refusal, line, "not a materials header (see mandrel --help)");
      }
      units = same_text_any_case(trimmed(fields[2]), si_header[2]) ? MaterialUnits::si : MaterialUnits::inch;
      header_read = true;
      continue;
    }
    if (!read_band(fields, line, shop, units, refusal)) {
      return false;
    }
  }
}

// A number of the table, as short as it reads: "0.004", "29.5".
void format_number(char* text, std::size_t size, double value) { std::snprintf(text, size, "%g", value); }

}  // namespace

MaterialsRefusal read_materials_file(const char* path, ShopMaterials& shop) {
  MaterialsRefusal refusal;
  shop.source = path;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    char message[80];
    std::snprintf(message, sizeof message, "cannot be opened: %s", std::strerror(errno));
    refuse(refusal, 0, message);
    return refusal;
  }
  read_lines(file, shop, refusal);
  std::fclose(file);
  return refusal;
}

// The array must have room for most_materials. A shop material with a table key, in any case of
// letters, takes that table row's place; the others follow in file order. Keys "music" and
// "titanium" give 8 materials, the shop's music first and titanium last.
int all_materials(const ShopMaterials* shop, const Material** materials) {
  int count = 0;
  const int shop_count = shop == nullptr ? 0 : shop->material_count;
  bool replaces[shop_most_materials] = {};
  for (const Material& material : table_materials) {
    const Material* chosen = &material;
    for (int i = 0; i < shop_count; ++i) {
      if (same_text_any_case(shop->materials[i].key, material.key)) {
        chosen = &shop->materials[i];
        replaces[i] = true;
      }
    }
    materials[count++] = chosen;
  }
  for (int i = 0; i < shop_count; ++i) {
    if (!replaces[i]) {
      materials[count++] = &shop->materials[i];
    }
  }
  return count;
}

// A whole key wins over a beginning, wherever it stands in the list. Otherwise a beginning shared
// by one key alone finds it: "hard" gives hard-drawn, while "chrome" begins two keys and comes
// back ambiguous, with both as candidates.
MaterialMatch find_material(const ShopMaterials* shop, const char* key) {
  const Material* materials[most_materials];
  const int count = all_materials(shop, materials);
  MaterialMatch match;
  int begun = 0;
  for (int i = 0; i < count; ++i) {
    if (same_text_any_case(materials[i]->key, key)) {
      // Drops candidates gathered from earlier keys that merely began this way.
      match = {};
      match.material = materials[i];
      return match;
    }
    if (key[0] != '\0' && begins_any_case(materials[i]->key, key)) {
      // Two candidates are kept, but the count goes on.
      if (begun < 2) {
        match.candidates[begun] = materials[i];
      }
      ++begun;
    }
  }
  if (begun == 1) {
    match.material = match.candidates[0];
  }
  match.ambiguous = begun > 1;
  return match;
}

MaterialWire wire_of(const Material& material, double wire_diameter, bool in_millimetres, double springback) {
  MaterialWire wire;
  const bool si = material.units == MaterialUnits::si;
  // The bands are in the material's units, so the diameter is brought to those: 1 in becomes 25.4
  // for an SI material.
  wire.diameter = si == in_millimetres ? wire_diameter
                  : si                 ? wire_diameter * millimetres_per_inch
                                       : wire_diameter / millimetres_per_inch;
  const MaterialBand* first = &material.bands[0];
  const MaterialBand* last = &material.bands[material.band_count - 1];
  // A wire thicker than the last band keeps this one, and one thinner than the first band stops at
  // the first. A diameter on a shared edge goes to the thinner band: music wire of 0.033 in takes
  // E 29.5.
  wire.band = last;
  for (int i = 0; i < material.band_count; ++i) {
    if (wire.diameter <= material.bands[i].wire_to) {
      wire.band = &material.bands[i];
      break;
    }
  }
  wire.extrapolated = !(wire.diameter >= first->wire_from && wire.diameter <= last->wire_to);
  // The strength is A / d^m: music wire of 0.1 in gives 201 / 0.1^0.145, about 281 kpsi.
  wire.strength = wire.band->tensile_a / power(wire.diameter, wire.band->tensile_m);
  wire.modulus = wire.band->modulus;
  // The 1000 brings E to the strength's unit in both systems, Mpsi to kpsi and GPa to MPa, so the
  // strain has no unit.
  wire.strain = springback * flow_stress_factor * wire.strength / (1000 * wire.modulus);
  return wire;
}

const char* strength_symbol(const Material& material) { return material.units == MaterialUnits::si ? "MPa" : "kpsi"; }
const char* wire_symbol(const Material& material) { return material.units == MaterialUnits::si ? "mm" : "in"; }
const char* modulus_symbol(const Material& material) { return material.units == MaterialUnits::si ? "GPa" : "Mpsi"; }

void write_materials(const ShopMaterials* shop) {
  const Material* materials[most_materials];
  const int count = all_materials(shop, materials);
  // The sources, numbered in the order they are first met.
  const char* sources[2] = {handbook, shop == nullptr ? nullptr : shop->source};
  std::printf("%-16s %-22s %-10s %-20s %s\n", "Key", "Material", "Standard", "Wire", "Source");
  bool shop_used = false;
  for (int i = 0; i < count; ++i) {
    const Material& material = *materials[i];
    char name[4 * 22 + 4];
    const int name_columns = quote_text(material.name, 22, name);
    char from[24];
    char to[24];
    format_number(from, sizeof from, material.bands[0].wire_from);
    format_number(to, sizeof to, material.bands[material.band_count - 1].wire_to);
    char wire[64];
    std::snprintf(wire, sizeof wire, "%s to %s %s", from, to, wire_symbol(material));
    // Compares pointers, not text: table materials carry the handbook pointer itself, shop
    // materials the path.
    const bool from_shop = material.source != handbook;
    shop_used = shop_used || from_shop;
    // The name may hold characters of more than one byte: padded by its
    // columns, not its bytes.
    std::printf("%-16s %s%*s %-10s %-20s [%d]\n", material.key, name, 22 - name_columns, "", material.standard, wire,
                from_shop ? 2 : 1);
  }
  std::printf("\n[1] %s\n", sources[0]);
  // A listed shop material implies a shop, so its source is not null here.
  if (shop_used) {
    char path[4 * 70 + 4];
    quote_text(sources[1], 70, path);
    std::printf("[2] %s\n", path);
  }
}

}  // namespace mandrel
