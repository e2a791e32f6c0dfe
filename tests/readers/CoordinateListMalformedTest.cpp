// Coordinate lists that are broken in the ways lists from elsewhere are: a line that
// cannot be a coordinate line is passed over, the lines around it are still read,
// a list past a limit of the line readers is refused naming it, and a file that
// cannot be read ends in a message naming it.
#include "model/CPTUtilRouts.h"

#include "MalformedInput.h"
#include "model/MySysUtils.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace
{

const QByteArray Wanted = "S12;1000.5;2000;1.25";

struct TBrokenList {
    const char *name;
    QByteArray bytes;
    // Whether S12 is found (at 1000.5, 2000, 1.25).
    bool found;
};

// Lines around the one asked for: the reader must find it past them, or pass over a
// broken copy of it.
std::vector<TBrokenList> BrokenLists()
{
    // The piece the reader reads at once is a mebibyte: the wanted line straddles two.
    const QByteArray line = "P;" + malformed::LongText(997, '1') + "\n";
    QByteArray padding = line.repeated(1048);
    padding += "P;" + malformed::LongText((1 << 20) - 10 - padding.size() - 3, '1') + "\n";
    return {
        {"NUL bytes inside other lines", malformed::Bytes("S1;\0;2;3\n\0\0\0\nS12;1000.5;2000;1.25\n"), true},
        {"a NUL byte inside the number", malformed::Bytes("S1\0002;1000.5;2000;1.25\n"), false},
        {"a NUL byte inside a coordinate", malformed::Bytes("S12;1000.5;20\0000;1.25\n"), false},
        {"a line across the read chunks", padding + Wanted + "\r\n", true},
        {"bytes of no text", "\xFF\xFE\x80\x81;\x9F\n" + Wanted, true},
        {"a byte-order mark before the wanted line", "\xEF\xBB\xBF" + Wanted, true},
        {"a byte-order mark further on", "S1;1;2;3\n\xEF\xBB\xBF" + Wanted, false},
        {"old Macintosh line ends", "S1;1;2;3\r" + Wanted + "\rS2;1;2;3", true},
        {"no line end at all", Wanted, true},
        {"separators only", ";;;;\n,,,,\n;\n,\n", false},
        {"numbers past what a double holds", "S12;1e999;2000;1.25\n", false},
        {"a coordinate that is no number", "S12;NaN;2000;1.25\nS12;;2000;1.25\n", false},
        {"the wanted number twice, the first broken", "S12;x;2000;1.25\n" + Wanted + "\n", true},
    };
}

TEST(CoordinateListMalformed, EveryBrokenLineIsPassedOverAndTheOthersRead)
{
    malformed::Folder folder;
    for (const auto &[name, bytes, found] : BrokenLists()) {
        SCOPED_TRACE(name);
        const QString path = folder.Write(QStringLiteral("coordinates.csv"), bytes);
        const std::map<QString, TXYZ> coordinates = GetXYZcoors(path, {QStringLiteral("S12")});
        ASSERT_EQ(coordinates.count(QStringLiteral("S12")), found ? 1u : 0u);
        if (found) {
            const TXYZ &at = coordinates.at(QStringLiteral("S12"));
            EXPECT_EQ(at.X, 1000.5);
            EXPECT_EQ(at.Y, 2000);
            EXPECT_EQ(at.Z, 1.25);
        }
    }
}

// A line longer than any coordinate line, before the wanted one or glued to it, is
// refused with the list; one after the last number asked for is never read.
TEST(CoordinateListMalformed, ALinePastTheLimitIsRefusedNamingIt)
{
    malformed::Folder folder;
    const QByteArray overlong = malformed::LongText(textfile::MaxReadableLineLength + 1);
    for (const QByteArray &bytes : {overlong + "\n" + Wanted + "\n", overlong + Wanted + "\n"}) {
        const QString path = folder.Write(QStringLiteral("coordinates.csv"), bytes);
        try {
            GetXYZcoors(path, {QStringLiteral("S12")});
            ADD_FAILURE() << "read";
        } catch (const EInOutError &error) {
            EXPECT_TRUE(
                QString::fromStdString(error.what())
                    .contains(QStringLiteral("coordinates.csv has a line longer than 10000 characters")))
                << error.what();
        }
    }
    const QString path = folder.Write(QStringLiteral("coordinates.csv"), Wanted + "\n" + overlong);
    EXPECT_EQ(GetXYZcoors(path, {QStringLiteral("S12")}).count(QStringLiteral("S12")), 1u);
}

TEST(CoordinateListMalformed, AFileThatCannotBeReadEndsInAMessageNamingIt)
{
    malformed::Folder folder;
    const QString path = folder.Write(QStringLiteral("coordinates.csv"), Wanted);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission";
    try {
        GetXYZcoors(path, {QStringLiteral("S12")});
        ADD_FAILURE() << "no message";
    } catch (const EInOutError &error) {
        EXPECT_NE(QString::fromStdString(error.what()).indexOf(path), -1) << error.what();
    }
}

TEST(CoordinateListMalformed, AFolderOrNothingToLookUpIsNoMatch)
{
    malformed::Folder folder;
    EXPECT_TRUE(GetXYZcoors(folder.Path(QString()), {QStringLiteral("S12")}).empty());
    const QString path = folder.Write(QStringLiteral("coordinates.csv"), Wanted);
    EXPECT_TRUE(GetXYZcoors(path, {}).empty());
}

} // namespace
