#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quillomat {

// Names a case of a table-driven test after what it shows: "no input" becomes no_input.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char c : std::string(info.param.shows)) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

}  // namespace quillomat
