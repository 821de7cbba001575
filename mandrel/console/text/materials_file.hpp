// A shop's own materials, read from a CSV file into the caller's store:
// a header row, then a line for each band of a material's wire sizes.
#pragma once

#include "engine/materials.hpp"

namespace mandrel {

// Why a materials file was refused: the line (0 for the file as a whole)
// and what is wrong with it.
struct MaterialsRefusal {
  bool refused = false;
  int line = 0;
  char message[160] = "";
};

// Reads the file's materials into shop. Its header row is
// "key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)" or
// "key,material,A (MPa),m,wire from (mm),wire to (mm),E (GPa)"; a key may
// repeat on the lines that follow it, one line a band. A file written with
// semicolons writes its numbers with a decimal comma. "-" is standard
// input.
MaterialsRefusal read_materials_file(const char* path, ShopMaterials& shop);

}  // namespace mandrel
