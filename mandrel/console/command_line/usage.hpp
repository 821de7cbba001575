// The texts the help and the version requests write on standard output.
#pragma once

namespace mandrel {

[[gnu::cold]] void write_usage();
[[gnu::cold]] void write_version();

}  // namespace mandrel
