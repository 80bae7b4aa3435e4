#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace greenmoot::test {

// Names a parameterised case after its parameter's `name` (a file name such as "menu.ogg"),
// every character that GoogleTest does not allow in a name turned into '_'.
struct ParamName {
  template <class Param>
  std::string operator()(const testing::TestParamInfo<Param>& info) const {
    std::string name(info.param.name);
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
  }
};

}  // namespace greenmoot::test
