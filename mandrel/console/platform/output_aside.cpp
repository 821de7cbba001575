/*
 * Swaps the file beneath stdout by duplicating descriptors. The first function hands out a
 * duplicate of the original, and the second puts it back and closes it, so a kept descriptor
 * serves for one return.
 */
#include "platform/output_aside.hpp"

#include <cstdio>

#include "platform/system.hpp"

namespace mandrel {

int set_standard_output_aside() {
  std::fflush(stdout);
  const int output = descriptor_of(stdout);
  const int kept = duplicate(output);
  if (kept < 0) {
    return -1;
  }
  if (duplicate_onto(descriptor_of(stderr), output) >= 0) {
    return kept;
  }
  const int null_device = open_null_device();
  if (null_device >= 0 && duplicate_onto(null_device, output) >= 0) {
    close_descriptor(null_device);
    return kept;
  }
  if (null_device >= 0) {
    close_descriptor(null_device);
  }
  close_descriptor(kept);
  return -1;
}

void bring_standard_output_back(int kept) {
  if (kept < 0) {
    return;
  }
  // Flushed before the switch, or text still buffered would land in the restored output.
  std::fflush(stdout);
  std::clearerr(stdout);  // a failure of standard error is not the data's
  duplicate_onto(kept, descriptor_of(stdout));
  close_descriptor(kept);
}

}  // namespace mandrel
