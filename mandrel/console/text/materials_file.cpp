#include "text/materials_file.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/text_case.hpp"
#include "text/csv_fields.hpp"
#include "text/quoted_text.hpp"

namespace mandrel {

namespace {

constexpr int material_fields = 7;
constexpr char inch_header[material_fields][16] = {"key",          "material", "A (kpsi)", "m", "wire from (in)",
                                                   "wire to (in)", "E (Mpsi)"};
constexpr char si_header[material_fields][16] = {"key",          "material", "A (MPa)", "m", "wire from (mm)",
                                                 "wire to (mm)", "E (GPa)"};
constexpr int longest_line = 255;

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

bool header_is(char** fields, const char (&header)[material_fields][16]) {
  for (int i = 0; i < material_fields; ++i) {
    if (!same_text_any_case(trimmed(fields[i]), header[i])) {
      return false;
    }
  }
  return true;
}

// A number as the file writes one: the whole field a decimal, finite.
bool read_number(const char* field, double& value) {
  const char first = field[0];
  if (!((first >= '0' && first <= '9') || first == '.' || first == '-' || first == '+')) {
    return false;
  }
  char* end = nullptr;
  value = std::strtod(field, &end);
  return end != field && *end == '\0' && std::isfinite(value);
}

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

bool valid_name(const char* name) {
  const std::size_t length = std::strlen(name);
  if (length == 0 || length > static_cast<std::size_t>(material_name_most)) {
    return false;
  }
  for (const char* c = name; *c != '\0'; ++c) {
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
  if (!(band.tensile_m >= 0 && band.tensile_m < 1)) {
    return refuse(refusal, line, "m is not from 0 to below 1");
  }
  if (!(band.wire_from > 0 && band.wire_to > band.wire_from)) {
    return refuse(refusal, line, "the wire range does not rise from above 0");
  }
  if (!(band.modulus > 0)) {
    return refuse(refusal, line, "E is not above 0");
  }
  Material* last = shop.material_count == 0 ? nullptr : &shop.materials[shop.material_count - 1];
  const bool next_band = last != nullptr && std::strcmp(last->key, key) == 0;
  if (!next_band) {
    for (int i = 0; i < shop.material_count; ++i) {
      if (std::strcmp(shop.keys[i], key) == 0) {
        return refuse(refusal, line, "this key's bands do not follow one another:", key);
      }
    }
    if (shop.material_count == shop_most_materials) {
      return refuse(refusal, line, "more than 32 materials");
    }
  } else if (band.wire_from != last->bands[last->band_count - 1].wire_to) {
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
    std::snprintf(shop.keys[i], sizeof shop.keys[i], "%s", key);
    std::snprintf(shop.names[i], sizeof shop.names[i], "%s", name);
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
    if (std::ferror(file) != 0) {
      char message[80];
      std::snprintf(message, sizeof message, "cannot be read: %s", std::strerror(errno));
      refuse(refusal, line, message);
      return LineRead::refused;
    }
    return LineRead::end;
  }
  std::size_t length = std::strlen(text);
  if (length > 0 && text[length - 1] == '\n') {
    text[--length] = '\0';
  } else if (std::feof(file) == 0) {
    refuse(refusal, line, "the line is longer than 255 bytes");
    return LineRead::refused;
  }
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
    if (header_read && *trimmed(start) == '\0') {
      continue;  // an empty line
    }
    char* fields[material_fields];
    const CsvSplit split = split_csv_line(start, ',', fields, material_fields);
    if (split.fault != CsvFault::none || split.count != material_fields) {
      return refuse(
          refusal, line,
          split.fault != CsvFault::none ? "more than 7 fields, or a quote not closed" : "fewer than 7 fields");
    }
    if (!header_read) {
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

}  // namespace mandrel
