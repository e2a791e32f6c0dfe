// Test main for Qt code. The application object calls setlocale(LC_ALL, "")
// as in the program, so a test run under a comma-decimal locale proves that
// nothing depends on it.
#include <gtest/gtest.h>

#include "support/SampleFolder.h"
#include "support/ScriptedMainWindow.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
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

// Messages the program-wide state showed and no test read fail the test that made them.
static void failOnUnexpectedMessages(const std::vector<TScriptedMainWindow::Message> &messages)
{
    for (const TScriptedMainWindow::Message &m : messages)
        ADD_FAILURE() << "Unexpected message: " << m.Text.toStdString();
}

// Platform noise: the offscreen plugin says what it cannot do ("This plugin does not
// support raise()", "... propagateSizeHints()", "... setParent!") whenever a widget
// is shown; a machine without a run-time folder gets QStandardPaths' note about
// XDG_RUNTIME_DIR; Qt's own logging categories ("qt.qpa.fonts", ...) report about the
// machine. Neither says anything about our code.
static bool isPlatformNoise(const QMessageLogContext &context, const QString &text)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    return category.startsWith("qt.") || text.startsWith(QLatin1String("This plugin does not support")) ||
           text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// A warning from our code (qWarning and the like, or Qt warning about how we call it)
// fails the test that caused it; debug and info output are printed only.
static void failOnWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    if (type == QtDebugMsg || type == QtInfoMsg || isPlatformNoise(context, text))
        return;
    if (type == QtFatalMsg)
        std::abort();
    ADD_FAILURE() << "Qt warning: " << text.toStdString();
}

int main(int argc, char **argv)
{
    TScriptedMainWindow::UnexpectedMessages = failOnUnexpectedMessages;
    qInstallMessageHandler(failOnWarnings);
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    noteMissingSamples();
    return RUN_ALL_TESTS();
}
