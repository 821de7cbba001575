#include "words/materials_list.hpp"

#include <cstdio>

#include "text/quoted_text.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

constexpr int wire_column = 20;
// The wire's range may run past its column, pushing " [2]" on into the
// four columns the line has to spare, and no further: the line holds
// line_columns.
constexpr int wire_room = line_columns - (16 + 1 + 22 + 1 + 10 + 1) - (1 + 3);

// The wire's sizes, "0.004 to 0.256 in": six digits of each, or as many
// of three or two as keep the range within its room (a shop may write
// any decimal, 1.11e+102 among them).
void write_wire_range(char* text, std::size_t size, const Material& material) {
  const double from = material.bands[0].wire_from;
  const double to = material.bands[material.band_count - 1].wire_to;
  constexpr int digits[] = {6, 3, 2};
  for (const int shown : digits) {
    const int length = std::snprintf(text, size, "%.*g to %.*g %s", shown, from, shown, to, wire_symbol(material));
    if (length <= (shown == 6 ? wire_column : wire_room)) {
      return;
    }
  }
}

// What a spring's numbers take of a material: G over its bands ("11.6 to
// 12 Mpsi"), and the share of S(d) allowed at solid; "-" where its data
// gives none.
void write_spring_data(const Material& material) {
  double least = material.bands[0].shear_modulus;
  double most = least;
  for (int i = 0; i < material.band_count; ++i) {
    const double g = material.bands[i].shear_modulus;
    least = g < least ? g : least;
    most = g > most ? g : most;
  }
  char shear[40] = "-";
  if (least > 0 && least == most) {
    std::snprintf(shear, sizeof shear, "%.4g %s", least, modulus_symbol(material));
  } else if (least > 0) {
    std::snprintf(shear, sizeof shear, "%.4g to %.4g %s", least, most, modulus_symbol(material));
  }
  char allowed[24] = "-";
  if (material.allowable_share > 0) {
    std::snprintf(allowed, sizeof allowed, "%.3g %% of S(d)", 100 * material.allowable_share);
  }
  std::printf("%-16s %-22s %s\n", material.key, shear, allowed);
}

}  // namespace

void write_materials(const ShopMaterials* shop) {
  const Material* materials[most_materials];
  const int count = all_materials(shop, materials);
  // The sources, numbered in the order they are first met.
  const char* sources[2] = {handbook, shop == nullptr ? nullptr : shop->source};
  std::printf("%-16s %-22s %-10s %-*s %s\n", "Key", "Material", "Standard", wire_column, "Wire", "Source");
  bool shop_used = false;
  for (int i = 0; i < count; ++i) {
    const Material& material = *materials[i];
    char name[4 * 22 + 4];
    const int name_columns = quote_text(material.name, 22, name);
    char wire[64];
    write_wire_range(wire, sizeof wire, material);
    const bool from_shop = material.source != handbook;
    shop_used = shop_used || from_shop;
    // The name may hold characters of more than one byte: padded by its
    // columns, not its bytes.
    std::printf("%-16s %s%*s %-10s %-*s [%d]\n", material.key, name, 22 - name_columns, "", material.standard,
                wire_column, wire, from_shop ? 2 : 1);
  }
  // For --spring: G and the stress allowed at solid.
  std::printf("\n%-16s %-22s %s\n", "Key", "G", "Allowed at solid");
  for (int i = 0; i < count; ++i) {
    write_spring_data(*materials[i]);
  }
  std::printf("\n[1] %s\n", sources[0]);
  if (shop_used) {
    char path[4 * 70 + 4];
    quote_text(sources[1], 70, path);
    std::printf("[2] %s\n", path);
  }
}

}  // namespace mandrel
