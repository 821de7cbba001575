/*
 * Reads a table of materials from a file, or from standard input, into a ShopMaterials store and
 * stops at the first line it refuses. The header settles the separator, the units and the number
 * of fields, and the lines after it are held to all three. Each of those lines is read into one
 * buffer, split and trimmed in place, and handed to add_shop_band as text before the next line
 * overwrites it. A refusal carries its line number and message back to the caller; bands added
 * before it are not taken out here, so the refusal has to be looked at before the store is used.
 */
#include "text/materials_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/shop_materials.hpp"
#include "engine/text_case.hpp"
#include "text/csv_fields.hpp"
#include "text/csv_records.hpp"
#include "text/quoted_text.hpp"

namespace mandrel {

namespace {

// A header names the seven fields a band needs, and may go on with a
// spring's G and allowable stress (G alone, or both).
constexpr int material_fields = shop_line_most_fields;
// The order matters beyond the header's check: fields 0 and 1 are text, the numbers begin at 2,
// and field 2 tells the two headers apart.
constexpr char inch_header[material_fields][16] = {
    "key", "material", "A (kpsi)", "m", "wire from (in)", "wire to (in)", "E (Mpsi)", "G (Mpsi)", "allowable (%)"};
constexpr char si_header[material_fields][16] = {
    "key", "material", "A (MPa)", "m", "wire from (mm)", "wire to (mm)", "E (GPa)", "G (GPa)", "allowable (%)"};
// Counted without the line's end. Buffers are two bytes larger, for the CR of a CR LF and the
// closing NUL.
constexpr int longest_line = 255;

// Returns false whatever is refused, so that a caller can say the refusal and give up in one
// return. A message too long for its room is cut by snprintf.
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

// Compares only the columns the line has, so a header may stop after E, after G or after
// allowable, but may not leave out a column between. Trimming shortens the fields in place, though
// fields[i] itself still points before any leading blanks.
bool header_is(char** fields, int count, const char (&header)[material_fields][16]) {
  if (count < shop_line_fields) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    if (!same_text_any_case(trimmed(fields[i]), header[i])) {
      return false;
    }
  }
  return true;
}

// What is said of a line whose fields give no band.
bool refuse_band(MaterialsRefusal& refusal, int line, const BandRead& read,
                 const char* const (&fields)[shop_line_most_fields], MaterialUnits units) {
  static constexpr const char* number_names[band_numbers + spring_numbers_of_a_line] = {
      "A", "m", "wire from", "wire to", "E", "G", "allowable"};
  switch (read.fault) {
    case BandFault::bad_key:
      return refuse(refusal, line, "a key is 1 to 16 letters, digits or '-':", fields[0]);
    case BandFault::bad_name:
      return refuse(refusal, line, "the material's name is not 1 to 48 characters of text");
    case BandFault::not_a_number: {
      // Numbers are counted from A, two fields after the key: number 1 is named "m" and its text
      // is fields[3].
      const int i = static_cast<int>(read.number);
      char message[48];
      std::snprintf(message, sizeof message, "%s is not a number:", number_names[i]);
      return refuse(refusal, line, message, fields[2 + i]);
    }
    case BandFault::tensile_a_not_positive:
      return refuse(refusal, line, "A is not above 0");
    case BandFault::tensile_m_out_of_range:
      return refuse(refusal, line, "m is not from 0 to below 1");
    case BandFault::range_not_rising:
      return refuse(refusal, line, "the wire range does not rise from above 0");
    case BandFault::modulus_not_positive:
      return refuse(refusal, line, "E is not above 0");
    case BandFault::modulus_implausible:
      return refuse(refusal, line,
                    units == MaterialUnits::inch ? "E is outside 5 to 50 Mpsi: was it in GPa?"
                                                 : "E is outside 35 to 350 GPa: was it in Mpsi?");
    case BandFault::strain_implausible:
      return refuse(refusal, line, "the strain S/E is not 0.0001 to 0.05: another unit?");
    case BandFault::shear_modulus_implausible:
      return refuse(refusal, line,
                    units == MaterialUnits::inch ? "G is not below E and within 2 to 20 Mpsi"
                                                 : "G is not below E and within 14 to 140 GPa");
    case BandFault::allowable_out_of_range:
      return refuse(refusal, line, "allowable is not above 0 and at most 100 %");
    case BandFault::key_case_twin:
      return refuse(refusal, line, "a key already given in another case:", fields[0]);
    case BandFault::key_apart:
      return refuse(refusal, line, "this key's bands do not follow one another:", fields[0]);
    case BandFault::band_apart:
      return refuse(refusal, line, "this band does not start where the last ended");
    case BandFault::too_many_materials:
      return refuse(refusal, line, "more than 32 materials");
    case BandFault::too_many_bands:
      return refuse(refusal, line, "more than 128 bands");
    case BandFault::none:
      break;
  }
  return true;
}

// One line of the file: a material's band, or its first.
bool read_band(char** fields, int count, int line, ShopMaterials& shop, MaterialUnits units,
               MaterialsRefusal& refusal) {
  // Columns the header left out become empty text, so that add_shop_band is given all its pointers
  // whatever the count.
  const char* trimmed_fields[shop_line_most_fields];
  for (int i = 0; i < shop_line_most_fields; ++i) {
    trimmed_fields[i] = i < count ? trimmed(fields[i]) : "";
  }
  const BandRead read = add_shop_band(shop, trimmed_fields, units);
  return read.fault == BandFault::none || refuse_band(refusal, line, read, trimmed_fields, units);
}

// One line of the file into text, without its line end; false at the end
// of the file, or with the refusal said, for a line too long, a NUL byte
// or a failed read.
enum class LineRead { line, end, refused };
// A line that ends at the end of the file without a newline still counts as a line; end is
// returned only when no byte came before it. The buffer is terminated only on the way to
// LineRead::line, so text is not to be used after the other two.
LineRead read_line(std::FILE* file, char (&text)[longest_line + 2], int line, MaterialsRefusal& refusal) {
  std::size_t length = 0;
  bool nul = false;
  int c = 0;
  // Cleared so that a cause left by an earlier call is not reported as this read's; EIO stands in
  // where the failed read sets none.
  errno = 0;
  while ((c = std::getc(file)) != EOF && c != '\n') {
    // Stops at the 257th byte, not the 256th, because the 256th may be the CR. Without this the
    // NUL below would have no room.
    if (length == longest_line + 1) {
      refuse(refusal, line, "the line is longer than 255 bytes");
      return LineRead::refused;
    }
    nul = nul || c == '\0';
    text[length++] = static_cast<char>(c);
  }
  if (c == EOF && std::ferror(file) != 0) {
    char message[80];
    std::snprintf(message, sizeof message, "cannot be read: %s", std::strerror(errno != 0 ? errno : EIO));
    refuse(refusal, line, message);
    return LineRead::refused;
  }
  if (c == EOF && length == 0) {
    return LineRead::end;
  }
  if (length > 0 && text[length - 1] == '\r') {
    --length;
  }
  // Reached with 256 bytes of which the last was no CR: 255 and a CR pass, 256 of text do not.
  if (length > longest_line) {
    refuse(refusal, line, "the line is longer than 255 bytes");
    return LineRead::refused;
  }
  text[length] = '\0';
  // Refused because the splitting and trimming that follow take a NUL as the end of the text and
  // would drop what comes after it.
  if (nul) {
    refuse(refusal, line, "the line holds a NUL byte");
    return LineRead::refused;
  }
  return LineRead::line;
}

// In a file written with semicolons a number's comma is its decimal point.
void take_decimal_commas(char** fields, int count) {
  // Starts past the key and the name, whose commas are text. Only a lone comma with no point is
  // changed: "0,145" becomes "0.145", while "1,234,5" and "1.234,5" stay as written, since their
  // commas may group digits.
  for (int i = 2; i < count; ++i) {
    char* comma = std::strchr(fields[i], ',');
    if (comma != nullptr && std::strchr(comma + 1, ',') == nullptr && std::strchr(fields[i], '.') == nullptr) {
      *comma = '.';
    }
  }
}

bool read_lines(std::FILE* file, ShopMaterials& shop, MaterialsRefusal& refusal) {
  char text[longest_line + 2];
  MaterialUnits units = MaterialUnits::inch;
  bool header_read = false;
  char separator = ',';
  int count = material_fields;  // the header's fields, which every line has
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
    // Only lines after the header may be blank; a blank first line goes on to be refused as a
    // header.
    if (header_read && *trimmed(start) == '\0') {
      continue;  // an empty line
    }
    if (!header_read) {
      separator = separator_of(start, std::strlen(start));
    }
    char* fields[material_fields];
    // The header's own count is the limit for later lines, so one field too many is a fault of the
    // split, and a count that differs without a fault can only be too small.
    const CsvSplit split = split_csv_line(start, separator, fields, header_read ? count : material_fields);
    if (split.fault != CsvFault::none || (header_read && split.count != count)) {
      char message[64];
      std::snprintf(
          message, sizeof message,
          split.fault != CsvFault::none ? "more than %d fields, or a quote not closed" : "fewer than %d fields",
          header_read ? count : material_fields);
      return refuse(refusal, line, message);
    }
    if (!header_read) {
      count = split.count;
      if (!header_is(fields, count, inch_header) && !header_is(fields, count, si_header)) {
        return refuse(refusal, line,
                      count < shop_line_fields ? "fewer than 7 fields" : "not a materials header (see mandrel --help)");
      }
      // One column is enough, as the whole header has just matched one of the two lists. It is
      // trimmed again because fields[2] was not moved past its leading blanks.
      units = same_text_any_case(trimmed(fields[2]), si_header[2]) ? MaterialUnits::si : MaterialUnits::inch;
      header_read = true;
      continue;
    }
    // Possible only because the comma is not the separator here; in a comma file it would already
    // have split the number.
    if (separator == ';') {
      take_decimal_commas(fields, count);
    }
    if (!read_band(fields, count, line, shop, units, refusal)) {
      return false;
    }
  }
}

}  // namespace

MaterialsRefusal read_materials_file(const char* path, ShopMaterials& shop) {
  MaterialsRefusal refusal;
  shop.material_count = 0;  // a store read before (another run's) holds nothing of this file
  shop.band_count = 0;
  shop.source = path;
  const bool standard_input = std::strcmp(path, "-") == 0;
  std::FILE* file = standard_input ? stdin : std::fopen(path, "rb");
  if (file == nullptr) {
    char message[80];
    std::snprintf(message, sizeof message, "cannot be opened: %s", std::strerror(errno));
    refuse(refusal, 0, message);
    return refusal;
  }
  // The result is not needed: each false return has already filled in refusal, which is what the
  // caller gets.
  read_lines(file, shop, refusal);
  if (!standard_input) {
    std::fclose(file);
  }
  return refusal;
}

}  // namespace mandrel
