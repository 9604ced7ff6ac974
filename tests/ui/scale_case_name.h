// Names the cases of a suite run at several screen scales ("scale_1", "scale_0_5"), so test lines stay short.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace dd::testing {

inline std::string scale_case_name(const ::testing::TestParamInfo<double>& info) {
    std::string name = "scale_" + std::to_string(info.param);
    name.erase(name.find_last_not_of('0') + 1);
    if (name.back() == '.') name.pop_back();
    for (char& c : name) c = c == '.' ? '_' : c;
    return name;
}

}  // namespace dd::testing
