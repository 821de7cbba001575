// What vpr writes for a value, for the tables of cases that hold it to
// exact bytes.
#pragma once

#include <console_io/console_io.hpp>

#include <string>

#include "console.hpp"
#include "slot.hpp"

namespace testing_support {

// What vpr writes for the slot's value, with no label.
inline std::string printed(const Slot& slot, const char* spec) {
  return capturing_stdout([&] { console_io::vpr("", slot.address(), spec); });
}

}  // namespace testing_support

// One row: the value, the specification and the bytes written. In the
// unnamed namespace of each test file, as its other case structs are, so
// that GoogleTest shows a failing row by its name (case_name.hpp).
namespace {  // NOLINT(cert-dcl59-cpp): one per test file is the point

struct PrintCase {
  const char* name;
  testing_support::Slot slot;
  const char* spec;
  const char* written;
};

}  // namespace
