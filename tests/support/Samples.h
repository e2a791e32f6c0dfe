// The sample lookup for GoogleTest: a test that needs a GEF file made by
// others starts with SKIP_WITHOUT_SAMPLES(), which skips it with the folder
// named, or fails it when TARVANE_REQUIRE_SAMPLES=1 (CI).
#pragma once

#include "support/SampleFolder.h"

#include <gtest/gtest.h>

// Skips the running test when the samples are absent (fails it under
// TARVANE_REQUIRE_SAMPLES=1). Use at the top of a test body or SetUp().
#define SKIP_WITHOUT_SAMPLES()                                                                               \
    do {                                                                                                     \
        if (!::samples::present()) {                                                                         \
            if (::samples::required())                                                                       \
                FAIL() << ::samples::missingText() << " (TARVANE_REQUIRE_SAMPLES=1)";                        \
            GTEST_SKIP() << ::samples::missingText();                                                        \
        }                                                                                                    \
    } while (false)
