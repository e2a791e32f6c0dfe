// Test main for Qt code. The application object calls setlocale(LC_ALL, "")
// as in the program, so a test run under a comma-decimal locale proves that
// nothing depends on it.
#include <gtest/gtest.h>

#include "support/SampleFolder.h"

#include <cstdio>
#ifdef TARVANE_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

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
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    noteMissingSamples();
    return RUN_ALL_TESTS();
}
