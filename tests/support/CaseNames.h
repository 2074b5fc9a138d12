#pragma once
// Names for the cases of a parameterised test, made from a case's own words: "an object"
// becomes "an_object", since test names take only letters, digits and underscores.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace boxing::testing {

inline std::string identifierFrom(std::string_view words)
{
    std::string name(words);
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

// Names each case after its `what` field.
struct NamedByWhat {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return identifierFrom(info.param.what);
    }
};

}  // namespace boxing::testing
