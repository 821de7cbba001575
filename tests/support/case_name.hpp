// The name GoogleTest gives each row of a table of cases: the row's own
// name field.
#pragma once

#include <gtest/gtest.h>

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
