// Whether a name may be written over, asked before anything is written: a name
// that names nothing, or a link to nothing, may be; one that cannot be looked at
// for any other reason (a link that loops, a path through a file) is refused with
// the system's reason, and nothing is changed.
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace
{

TEST(RegularFileTest, NameThatCannotBeLookedAtMayNotBeWrittenOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile kept(dir.filePath(QStringLiteral("kept.txt")));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.txt"), dir.filePath(QStringLiteral("loop.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("made.txt"), dir.filePath(QStringLiteral("dangling.txt"))));
    struct Case {
        const char *name;
        // The system's reason for the refusal; 0 when the name may be written.
        int error;
    };
    const Case cases[] = {
        {"new.txt", 0},
        {"kept.txt", 0},
        {"dangling.txt", 0},
        {"loop.txt", ELOOP},
        {"kept.txt/in.txt", ENOTDIR},
        {"missing/new.txt", 0},
    };
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        EXPECT_EQ(regularfile::MayWriteOver(dir.filePath(QString::fromLatin1(c.name)), reason), c.error == 0);
        EXPECT_EQ(reason, c.error == 0 ? QString() : qt_error_string(c.error));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
}

} // namespace
