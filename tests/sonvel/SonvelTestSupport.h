#pragma once
// Helpers for tests of the library's C interface: they see only sonvel.h.
#include "sonvel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct GefError {
    int32_t code;
    std::string text;
    bool operator==(const GefError &other) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const GefError &e)
{
    return os << "{" << e.code << ", \"" << e.text << "\"}";
}

// The errors recorded since the previous call, read the way a caller reads
// them: get_error_code until 0, each code passed to get_error_text.
inline std::vector<GefError> takeErrors()
{
    std::vector<GefError> errors;
    for (int32_t code = get_error_code(); code != 0; code = get_error_code())
        errors.push_back({code, get_error_text(code)});
    return errors;
}

inline std::string textOrNull(const char *text)
{
    return text != nullptr ? std::string(text) : std::string("(null)");
}

// Every test gets a fresh library: init_gef before, free_gef after.
class GefLibraryTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_EQ(init_gef(), 1); }
    void TearDown() override { free_gef(); }
};
