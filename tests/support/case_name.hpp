// Tables of cases: the name GoogleTest gives each row (the row's own name
// field), and how it shows a row when a test of it fails (by that name, or
// by the specification for a table keyed by one, not as the bytes of the
// struct).
#pragma once

#include <gtest/gtest.h>

#include "case_name.hpp"

#include <ostream>
#include <string>

namespace testing_support {

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

inline constexpr CaseName case_name{};

}  // namespace testing_support

// In the unnamed namespace of each test file, where its case structs are
// declared, so that GoogleTest finds it beside them; being more
// constrained than GoogleTest's own, it is the one chosen.
namespace {  // NOLINT(cert-dcl59-cpp): one per test file is the point

template <typename Case>
requires requires(const Case& c) { c.name; } || requires(const Case& c) {
  c.spec;
}
void PrintTo(const Case& c, std::ostream* os) {
  if constexpr (requires { c.name; }) {
    *os << '"' << c.name << '"';
  } else {
    *os << '"' << c.spec << '"';
  }
}

}  // namespace
