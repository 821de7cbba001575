#include "words/materials_list.hpp"

#include <cstdio>

#include "text/quoted_text.hpp"

namespace mandrel {

namespace {

// A number of the table, as short as it reads: "0.004", "29.5".
void format_number(char* text, std::size_t size, double value) { std::snprintf(text, size, "%g", value); }

}  // namespace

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
    const bool from_shop = material.source != handbook;
    shop_used = shop_used || from_shop;
    // The name may hold characters of more than one byte: padded by its
    // columns, not its bytes.
    std::printf("%-16s %s%*s %-10s %-20s [%d]\n", material.key, name, 22 - name_columns, "", material.standard, wire,
                from_shop ? 2 : 1);
  }
  std::printf("\n[1] %s\n", sources[0]);
  if (shop_used) {
    char path[4 * 70 + 4];
    quote_text(sources[1], 70, path);
    std::printf("[2] %s\n", path);
  }
}

}  // namespace mandrel
