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

// The library's three writers of whole files (GEF file, DIF file, error log), for the
// tests that meet each of them with the same disk. The DIF export records no reason
// when it cannot write: its callers look only at its result.
struct LibraryWriter {
    const char *name;
    int32_t (*write)(const char *);
    bool recordsWhy;
};

inline const LibraryWriter kLibraryWriters[] = {
    {"write_gef", write_gef, true},
    {"write_dif", write_dif, false},
    {"write_error_log", write_error_log, true},
};

// A fresh library holding something for each writer: a sounding of two columns and
// 40 scans, and an error for the log.
class GefWritersTest : public GefLibraryTest
{
  protected:
    void SetUp() override
    {
        GefLibraryTest::SetUp();
        ASSERT_EQ(init_gef_for_editing(2, 40), 1);
        for (int32_t scan = 1; scan <= 40; ++scan) {
            set_data(1, scan, 0.02 * scan);
            set_data(2, scan, 1.5 + scan);
        }
        set_columninfo(251, "m", "length", 1);
    }
};
