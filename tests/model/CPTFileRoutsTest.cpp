// File routines of the open routine, the coordinate import and the project tree: the
// dissipation files of a zero file, its one file, the APB test, coordinates and the
// project-tree path split.
#include "model/CPTUtilRouts.h"
#include "model/MySysUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Writes the bytes to a new or emptied file in the temporary folder. A failed open is only a
// non-fatal expectation, so the test goes on and the path is returned anyway. The file is closed
// when the QFile goes out of scope.
QString Put(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    return path;
}

TEST(GetPPDFileList, OnlyTheTestsThatNameTheZeroFileInItsCase)
{
    QTemporaryDir dir;
    // Only the D files whose "Cpt :" or "Project filename =" line names this zero file with the
    // same case are expected, in name order. S1.D03 differs in case, S2.D01 names another file,
    // and S1.txt has the right line but not a D extension.
    const QString zero = Put(dir, "S1.012", "Client Name       : X\r\n");
    Put(dir, "S1.D02", "Project filename = C:\\old\\S1.012\r\nmore");
    Put(dir, "S1.D01", "Cpt : S1.012\r\n");
    Put(dir, "S1.D03", "cpt : s1.012\r\n");
    Put(dir, "S2.D01", "Cpt : S2.012\r\n");
    Put(dir, "S1.txt", "Cpt : S1.012\r\n");
    EXPECT_EQ(GetPPDFileList(zero), QStringList({dir.filePath("S1.D01"), dir.filePath("S1.D02")}));
}

TEST(GetPPDFileList, NamesInsideTheTestsAreReducedToTheirNamePart)
{
    QTemporaryDir dir;
    const QString zero = Put(dir, "S7.013", "CONVERTED\r\n");
    // The extension's letter matches in either case here. The names are cut at either kind of
    // slash before they are compared.
    Put(dir, "a.d01", "Cpt : ..\\field\\S7.013\r\n");
    Put(dir, "b.D02", "Project filename = /mnt/field/S7.013\n");
    Put(dir, "c.D03", "Cpt : S7.013 \r\n"); // the trailing blank makes it another name
    // A longer name that only starts with the zero file's name is another name, and an empty file
    // names nothing.
    Put(dir, "d.D04", "Project filename = S7.0131\r\n");
    Put(dir, "e.D05", "");
    EXPECT_EQ(GetPPDFileList(zero), QStringList({dir.filePath("a.d01"), dir.filePath("b.D02")}));
}

TEST(GetPPDFileList, FoldersAndUnreadableNeighboursArePassedOver)
{
    QTemporaryDir dir;
    const QString zero = Put(dir, "S1.012", "Client Name       : X\r\n");
    // A folder, a link to a file that does not exist and a file with no permissions all sit beside
    // the zero file under matching names. None of them may stop the search.
    ASSERT_TRUE(QDir(dir.path()).mkdir("S1.D"));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("S1.D09")));
    const QString locked = Put(dir, "S1.D08", "Cpt : S1.012\r\n");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    Put(dir, "S1.D01", "Cpt : S1.012\r\n");

    QStringList expected{dir.filePath("S1.D01")};
    // Where permissions do not keep the file out (the super-user), it is a test.
    if (QFile(locked).open(QIODevice::ReadOnly))
        expected << locked;
    EXPECT_EQ(GetPPDFileList(zero), expected);
    // Gives the owner back its rights before the temporary folder is removed.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(GetPPDFileList, NoTestsGiveAnEmptyList)
{
    QTemporaryDir dir;
    EXPECT_TRUE(GetPPDFileList(Put(dir, "S1.012", "CONVERTED\r\n")).isEmpty());
}

TEST(GetOneFileName, TheExtensionStartsAtTheLastDotOfTheNamePart)
{
    // The first character after the last dot of the name part becomes '1'. A dot in a folder of
    // either separator does not count, and where the name has no dot a '1' is appended.
    const char *cases[][2] = {
        {"D:\\p\\S1.012", "D:\\p\\S1.112"},
        {"/p/S1.012", "/p/S1.112"},
        {"S1", "S11"},
        {"a.b/S1", "a.b/S11"},
        {"c.d\\S1", "c.d\\S11"},
        {"/p/S1.x.012", "/p/S1.x.112"},
        {"S1.", "S1.1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetOneFileName(c[0]), c[1]) << c[0];
}

TEST(Is_it_APB_mag_file, FirstLineHoldsTheTestElement)
{
    QTemporaryDir dir;
    // The test element must be on the first line itself: an XML declaration before it gives false,
    // as do a missing path and a folder.
    EXPECT_TRUE(Is_it_APB_mag_file(Put(dir, "a.xml", "<APBTest xmlns:xsi=\"x\">\r\n<Data/>")));
    EXPECT_FALSE(
        Is_it_APB_mag_file(Put(dir, "b.xml", "<?xml version=\"1.0\"?>\r\n<APBTest xmlns:xsi=\"x\">")));
    EXPECT_FALSE(Is_it_APB_mag_file(dir.filePath("missing.xml")));
    EXPECT_FALSE(Is_it_APB_mag_file(dir.path()));
}

class GetXYZcoorTest : public ::testing::Test
{
  protected:
    // Looks S12 up in a list holding the line; the inputs start at -1.
    bool Lookup(const QByteArray &lines)
    {
        // The outputs are reset to -1 first, so a failed lookup shows that it left them untouched.
        X = Y = Z = -1;
        return GetXYZcoor(X, Y, Z, Put(Dir, "coordinates.txt", lines), "S12");
    }
    QTemporaryDir Dir;
    double X = -1, Y = -1, Z = -1;
};

TEST_F(GetXYZcoorTest, EitherSeparatorAndEitherDecimalSign)
{
    // Fields split on a semicolon or a comma, and a decimal comma is read where semicolons
    // separate. Fields past Z are ignored, and the first readable line for the number wins over
    // later ones.
    for (const char *line : {"S12;1000.5;2000;1.25", "S12,1000.5,2000,1.25", "S12;1000,5;2000;1,25",
                             "S1;5;5;5\r\nS12;1000.5;2000;1.25;extra\r\nS12;7;7;7"}) {
        EXPECT_TRUE(Lookup(line)) << line;
        EXPECT_EQ(X, 1000.5) << line;
        EXPECT_EQ(Y, 2000) << line;
        EXPECT_EQ(Z, 1.25) << line;
    }
}

TEST_F(GetXYZcoorTest, NoNumberOrNoFieldIsNoMatch)
{
    // A field that is not a number fails the line, and so does a missing or empty field. The
    // number matches exactly and case-sensitively, so "S123" and "s12" are other numbers.
    for (const char *lines : {"S12;abc;2000;1", "S12;1000.5;2000", "S12;1000.5;2000;", "S12;1,000.5;2000;1",
                              "S1;5;5;5", "s12;1;2;3", "S12", "", "S123;1;2;3"}) {
        EXPECT_FALSE(Lookup(lines)) << lines;
        EXPECT_EQ(X, -1) << lines;
        EXPECT_EQ(Y, -1) << lines;
        EXPECT_EQ(Z, -1) << lines;
    }
    // A later line of the same number that reads is taken.
    EXPECT_TRUE(Lookup("S12;abc;1;1\r\nS12;3;4;5"));
    EXPECT_EQ(X, 3);
}

TEST_F(GetXYZcoorTest, NoFileIsNoMatch)
{
    double x = -1, y = -1, z = -1;
    EXPECT_FALSE(GetXYZcoor(x, y, z, Dir.filePath("missing.txt"), "S12"));
    EXPECT_EQ(x, -1);
}

TEST(GetSubmapStr, PartBeforeTheFirstDelimiter)
{
    // The part before the first delimiter is returned and cut, with the delimiter, from the path.
    // With no delimiter the whole path comes back and the path is unchanged; a leading delimiter
    // gives an empty part.
    QString path = "abc\\def";
    EXPECT_EQ(GetSubmapStr(path, '\\'), "abc");
    EXPECT_EQ(path, "def");
    EXPECT_EQ(GetSubmapStr(path, '\\'), "def");
    EXPECT_EQ(path, "def");
    path = "/home/p";
    EXPECT_EQ(GetSubmapStr(path, '/'), "");
    EXPECT_EQ(path, "home/p");
}

} // namespace
