// Test main for code without Qt: takes the process locale from the
// environment as a program would, so locale-dependent code shows up.
#include <clocale>
#include <gtest/gtest.h>

#include "support/SampleFolder.h"

#include <cstdio>

// Says once per program that the tests needing the GEF files of others are
// skipped, and why (each skipped test repeats the reason).
static void noteMissingSamples()
{
    if (!samples::present())
        std::printf("Note: %s; the tests that need them are %s.\n", samples::missingText().c_str(),
                    samples::required() ? "failed (TARVANE_REQUIRE_SAMPLES=1)" : "skipped");
}

int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    noteMissingSamples();
    return RUN_ALL_TESTS();
}
