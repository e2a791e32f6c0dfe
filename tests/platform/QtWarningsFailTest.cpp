// The test main's message handler: a Qt warning fails the test that caused it, while
// what the offscreen platform says about itself does not.
#include <QLoggingCategory>
#include <QtGlobal>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

Q_LOGGING_CATEGORY(platformFonts, "qt.qpa.fonts")

TEST(QtWarningsInATest, FailTheTestNamingTheText)
{
    EXPECT_NONFATAL_FAILURE(qWarning("QFile::open: No file name specified"),
                            "Qt warning: QFile::open: No file name specified");
    EXPECT_NONFATAL_FAILURE(qCritical("QPainter::begin: Paint device returned engine == 0"),
                            "Qt warning: QPainter::begin: Paint device returned engine == 0");
}

// Passes only if none of these is taken for a warning of ours.
TEST(QtWarningsInATest, ThePlatformsNoteAboutItselfPassesUnfailed)
{
    qWarning("This plugin does not support raise()");
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-tester'");
    qCWarning(platformFonts, "Font directory not found");
    qDebug("A debug line is printed only");
}

} // namespace
