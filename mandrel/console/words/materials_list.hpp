// The list --materials writes: every material of the run, a line each.
#pragma once

#include "engine/materials.hpp"

namespace mandrel {

// A material a line, in at most 79 columns, then the sources numbered.
[[gnu::cold]] void write_materials(const ShopMaterials* shop);

}  // namespace mandrel
