// The INI-style reader: names without regard to case, comments, whole entries, file
// order, integers, and the Windows-1252 file boundary.
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

const QString kLog = QStringLiteral("; written by the field software\r\n"
                                    "Before=any section\r\n"
                                    "[Test Info]\r\n"
                                    " Key = v;1,2 \r\n"
                                    ";x=1\r\n"
                                    "   ; y=2\r\n"
                                    "\r\n"
                                    "Empty=\r\n"
                                    "Twice=first\r\n"
                                    "twice=second\r\n"
                                    "Equation=a=b\r\n"
                                    "[Data]\r\n"
                                    "Format=Time;Length [m];\r\n"
                                    "Samples=2\r\n"
                                    "12;0.01;\r\n"
                                    "14;0.02;\r\n"
                                    "[Counts]\n"
                                    "Decimal=42\n"
                                    "Negative=-7\n"
                                    "Dollar=$1F\n"
                                    "ZeroX=0x1F\n"
                                    "ZeroXUpper=0X1f\n"
                                    "AllBits=$FFFFFFFF\n"
                                    "TooWide=$100000000\n"
                                    "Large=2147483648\n"
                                    "Float=1.5\n"
                                    "Blank=\n"
                                    "Letters=12a\n"
                                    "[test info]\n"
                                    "Key=from the second section of that name\n");

TEST(IniFile, FindsSectionsAndKeysWithoutRegardToCase)
{
    const TMemIniFile ini = TMemIniFile::FromText(kLog);
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("Test info")));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("TEST INFO")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Test")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("test info"), QStringLiteral("KEY"), QStringLiteral("?")),
              QStringLiteral("v;1,2"));
    // The first entry of a name wins; the first section of a name is the one read.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Test info"), QStringLiteral("twice"), {}),
              QStringLiteral("first"));
    // The value is everything after the first "=".
    EXPECT_EQ(ini.ReadString(QStringLiteral("Test info"), QStringLiteral("Equation"), {}),
              QStringLiteral("a=b"));
}

TEST(IniFile, AbsentAndEmptyValues)
{
    const TMemIniFile ini = TMemIniFile::FromText(kLog);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Test info"), QStringLiteral("Empty"), QStringLiteral("default")),
              QString());
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Test info"), QStringLiteral("Empty")));
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("Test info"), QStringLiteral("Missing"), QStringLiteral("default")),
        QStringLiteral("default"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("No section"), QStringLiteral("Key"), QStringLiteral("d")),
              QStringLiteral("d"));
    // Comments are no entries, not even indented ones; lines before any section are
    // no entries either.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Test info"), QStringLiteral(";x")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Test info"), QStringLiteral("x")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Test info"), QStringLiteral("; y")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Test info"), QStringLiteral("Before")));
}

TEST(IniFile, SectionValuesKeepOrderAndWholeLines)
{
    const TMemIniFile ini = TMemIniFile::FromText(kLog);
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("data")),
              (QStringList{QStringLiteral("Format=Time;Length [m];"), QStringLiteral("Samples=2"),
                           QStringLiteral("12;0.01;"), QStringLiteral("14;0.02;")}));
    EXPECT_EQ(
        ini.ReadSectionValues(QStringLiteral("Test info")),
        (QStringList{QStringLiteral("Key=v;1,2"), QStringLiteral("Empty="), QStringLiteral("Twice=first"),
                     QStringLiteral("twice=second"), QStringLiteral("Equation=a=b")}));
    EXPECT_TRUE(ini.ReadSectionValues(QStringLiteral("Missing")).isEmpty());
    // A whole line is no key.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Data"), QStringLiteral("12;0.01;")));
}

TEST(IniFile, Integers)
{
    const TMemIniFile ini = TMemIniFile::FromText(kLog);
    const QString counts = QStringLiteral("Counts");
    struct Case {
        const char *Key;
        int Expected;
    };
    const Case cases[] = {
        {"Decimal", 42}, {"Negative", -7}, {"Dollar", 31}, {"ZeroX", 31}, {"ZeroXUpper", 31}, {"AllBits", -1},
        {"TooWide", 99}, {"Large", 99},    {"Float", 99},  {"Blank", 99}, {"Letters", 99},    {"Missing", 99},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.ReadInteger(counts, QLatin1String(c.Key), 99), c.Expected) << c.Key;
    EXPECT_DOUBLE_EQ(ini.ReadFloat(counts, QStringLiteral("Float"), -1), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(counts, QStringLiteral("Letters"), -1), -1);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(counts, QStringLiteral("Missing"), -1), -1);
}

TEST(IniFile, ReadsWindows1252FilesWithEitherLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("coordinates.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "ö" and "ü" are one byte each on disk; a byte-order mark in front is skipped.
    file.write("\xEF\xBB\xBF[Co\xF6rdinates]\nSystem=Gauss-Kr\xFCger\r\nNext=1\n");
    file.close();

    const TMemIniFile ini(path);
    EXPECT_TRUE(ini.ErrorText().isEmpty());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Coördinates"), QStringLiteral("System"), {}),
              QStringLiteral("Gauss-Krüger"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("COÖRDINATES"), QStringLiteral("next"), {}), QStringLiteral("1"));
}

TEST(IniFile, MissingFileHasNoSections)
{
    QTemporaryDir dir;
    const TMemIniFile ini(dir.filePath(QStringLiteral("absent.BRS")));
    EXPECT_FALSE(ini.ErrorText().isEmpty());
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("General")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("General"), QStringLiteral("Count"), 5), 5);
}

// A field log's data section is read as it comes: what the reader keeps of it, and
// what it hands over, must be what the whole file gives, whatever shape the file has.
TEST(IniFile, AStreamedSectionReadsAsTheWholeFile)
{
    const QByteArray shapes[] = {
        // The usual order.
        "[General]\r\nSoftware_version=1\r\n[Data]\r\nFormat=Time;Length [m];\r\nSamples=2\r\n12;0.01;\r\n"
        "14;0.02;\r\n[PPDT]\r\nCount=1\r\n",
        // The data first, its Format after its lines, twice; LF line ends.
        "[Data]\nSamples=2\n12;0.01;\n14;0.02;\nFormat=Time;Length [m];\nformat=second\n[General]\nx=1\n",
        // The name in another case and blanks; a second section of that name.
        "[ data ]\r\nFormat=a;\r\nSamples=1\r\n1;2;\r\n[Other]\r\nk=v\r\n[Data]\r\nFormat=b;\r\n3;4;\r\n",
        // Comments, blank lines, entries with a name and spaces among the lines.
        "[Data]\r\n; a comment\r\nFormat=t;\r\n\r\n   ; y=2\r\nSamples=3\r\n \t1;2; \t\r\nA = 1;2 \r\n"
        "\r\n\r\n3;4;\r\na=again\r\nB=\r\n=5\r\n",
        // Lines before any section, a lone CR, a bracket not closed, an empty name.
        "Before=1\r\n5;6;\r\n[Data]\rFormat=x;\rSamples=1\r[Data\r7;8;\r[]\r9;10;\r",
        // Windows-1252 bytes that are no blanks around a line: kept with it.
        "[Data]\r\nFormat=\xFC;\r\nSamples=1\r\n\xA0"
        "1;2;\xA0\r\n\x81"
        "3;\r\n",
        // Fewer entries than are kept, and no section of the name at all.
        "[Data]\r\nFormat=x;\r\n[General]\r\nk=1\r\n",
        "[General]\r\nk=1\r\n",
        // Only its first two entries.
        "[Data]\r\nFormat=x;\r\nSamples=0\r\n",
    };
    QTemporaryDir dir;
    const QString data = QStringLiteral("Data");
    for (const QByteArray &shape : shapes) {
        SCOPED_TRACE(shape.toStdString());
        const QString path = dir.filePath(QStringLiteral("log.BRS"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(shape);
        file.close();

        const TMemIniFile whole(path);
        const TMemIniFile streamed(path, data, 2);
        EXPECT_TRUE(streamed.ErrorText().isEmpty());
        ASSERT_EQ(streamed.ReadSections(), whole.ReadSections());
        for (const QString &section : whole.ReadSections()) {
            for (const QString &entry : whole.ReadSectionValues(section)) {
                const QString name = entry.left(entry.indexOf(QLatin1Char('=')));
                EXPECT_EQ(streamed.ValueExists(section, name), whole.ValueExists(section, name))
                    << entry.toStdString();
                EXPECT_EQ(streamed.ReadString(section, name, QStringLiteral("?")),
                          whole.ReadString(section, name, QStringLiteral("?")))
                    << entry.toStdString();
            }
            // The streamed section keeps only some of its entries.
            if (section.compare(data, Qt::CaseInsensitive) != 0) {
                EXPECT_EQ(streamed.ReadSectionValues(section), whole.ReadSectionValues(section));
            }
        }

        const QStringList lines = whole.ReadSectionValues(data).mid(2);
        EXPECT_EQ(streamed.StreamedEntries(), lines.size());
        QStringList taken;
        QString error;
        EXPECT_TRUE(TMemIniFile::ForEachEntry(
            path, data, 2, [&](const QString &entry) { taken << entry; }, &error));
        EXPECT_EQ(taken, lines);
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST(IniFile, AStreamedSectionOfAFileNotReadIsNoSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("absent.BRS"));
    const TMemIniFile ini(path, QStringLiteral("Data"), 2);
    EXPECT_FALSE(ini.ErrorText().isEmpty());
    EXPECT_EQ(ini.StreamedEntries(), 0);
    QString error;
    EXPECT_FALSE(TMemIniFile::ForEachEntry(
        path, QStringLiteral("Data"), 2, [](const QString &) {}, &error));
    EXPECT_EQ(error, ini.ErrorText());
}

} // namespace
