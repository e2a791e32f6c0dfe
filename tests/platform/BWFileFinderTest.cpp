/*
 * Checks the file finder against a temporary folder built anew for each test. It checks that masks
 * match without regard to letter case and that matches come sorted by name in byte order, so names
 * with a leading dot come first. With InSubFolders set, each folder's matches come before those of
 * its sub-folders, which are walked depth first. It also covers folders whose names match, the
 * attribute filter, the "." and ".." entries, when SetPath keeps its old value, and a link that
 * points back up the tree.
 */
#include "platform/BWFileFinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Creates an empty file. A failed ASSERT here returns only from this helper, and the message names
// the path that could not be opened.
void Touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// The folder of the dissipation search: tests in both letter cases, a hidden one, a
// text file and a sub-folder with a further test.
class FinderFolder : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Root = Dir.path() + "/";
        // The names are created out of order so that the sorting shows in the results, and
        // ".e.D05" is hidden because it starts with a dot.
        for (const char *name : {"c.txt", "b.d02", ".e.D05", "a.D01"})
            Touch(Root + name);
        ASSERT_TRUE(QDir(Root).mkdir("sub"));
        Touch(Root + "sub/d.D03");
    }

    QTemporaryDir Dir;
    QString Root;
};

TEST_F(FinderFolder, MaskInAnyCaseSortedWithHiddenEntries)
{
    TBWFileFinder finder;
    finder.SetPath(Dir.path());
    // Path() adds a trailing slash that SetPath was not given.
    EXPECT_EQ(finder.Path(), Root);
    finder.FileMask = "*.D*";
    // "b.d02" matches "*.D*" despite its lower case, and ".e.D05" sorts first because '.' comes
    // before any letter.
    EXPECT_EQ(finder.SearchForFiles(), QStringList({Root + ".e.D05", Root + "a.D01", Root + "b.d02"}));

    finder.InSubFolders = true;
    EXPECT_EQ(finder.SearchForFiles(),
              QStringList({Root + ".e.D05", Root + "a.D01", Root + "b.d02", Root + "sub/d.D03"}));
}

TEST_F(FinderFolder, SubFoldersComeAfterTheMatchesOfTheirParentDepthFirst)
{
    // "A" sorts before "sub" because upper-case letters come before lower-case ones in byte order,
    // so A's whole subtree is listed before sub's file.
    ASSERT_TRUE(QDir(Root).mkpath("A/B"));
    Touch(Root + "A/B/deep.D09");
    Touch(Root + "A/z.D08");
    Touch(Root + "zz.D07");
    TBWFileFinder finder;
    finder.SetPath(Root);
    finder.FileMask = "*.d0?";
    finder.InSubFolders = true;
    // The root's "zz.D07" comes before anything inside "A", and "A/B" follows A's own match: each
    // folder's matches come first, then its sub-folders depth first.
    EXPECT_EQ(finder.SearchForFiles(),
              QStringList({Root + ".e.D05", Root + "a.D01", Root + "b.d02", Root + "zz.D07", Root + "A/z.D08",
                           Root + "A/B/deep.D09", Root + "sub/d.D03"}));
}

TEST_F(FinderFolder, FoldersWhoseNamesMatchAreListed)
{
    ASSERT_TRUE(QDir(Root).mkdir("S1.D04"));
    TBWFileFinder finder;
    finder.SetPath(Root);
    finder.FileMask = "S1.D*";
    EXPECT_EQ(finder.SearchForFiles(), QStringList({Root + "S1.D04"}));
    // Without the folder and hidden kinds only plain files are left.
    finder.FileMask = "*.D*";
    // Without the folder and hidden kinds, both the folder "S1.D04" and the hidden ".e.D05" drop
    // out.
    finder.FileAttr = {ffaReadOnly, ffaArchive};
    EXPECT_EQ(finder.SearchForFiles(), QStringList({Root + "a.D01", Root + "b.d02"}));
}

TEST_F(FinderFolder, StarDotStarTakesEveryNameAndTheDotEntries)
{
    Touch(Root + "noext");
    TBWFileFinder finder;
    finder.SetPath(Root);
    // The default mask "*.*" also matches names without a dot, folders, and the "." and ".."
    // entries.
    const QStringList all = finder.SearchForFiles();
    EXPECT_EQ(all, QStringList({Root + ".", Root + "..", Root + ".e.D05", Root + "a.D01", Root + "b.d02",
                                Root + "c.txt", Root + "noext", Root + "sub"}));
}

TEST_F(FinderFolder, EachSearchClearsTheFindersOwnList)
{
    TBWFileFinder finder;
    finder.SetPath(Root);
    finder.FileMask = "*.txt";
    const QStringList first = finder.SearchForFiles();
    finder.FileMask = "a.*";
    // This binds a reference to the finder's own list, while first holds a copy taken earlier, so
    // the second search empties the list behind second but not first.
    const QStringList &second = finder.SearchForFiles();
    EXPECT_EQ(first, QStringList({Root + "c.txt"}));
    EXPECT_EQ(second, QStringList({Root + "a.D01"}));
}

TEST_F(FinderFolder, SetPathKeepsTheOldPathForEmptyEqualOrMissingFolders)
{
    TBWFileFinder finder;
    EXPECT_EQ(finder.Path(), QDir::currentPath() + "/");
    EXPECT_EQ(finder.FileMask, "*.*");
    EXPECT_FALSE(finder.InSubFolders);
    EXPECT_TRUE(finder.FileAttr.contains(ffaAnyFile));

    finder.SetPath(Root);
    // An empty value, a missing folder, a file and the current path each leave Path() unchanged.
    for (const QString &value : {QString(), Root + "missing", Root + "c.txt", Root}) {
        finder.SetPath(value);
        EXPECT_EQ(finder.Path(), Root) << value.toStdString();
    }
    finder.SetPath(Root + "sub");
    EXPECT_EQ(finder.Path(), Root + "sub/");
}

TEST(BWFileFinderMask, PlatformWildcardRules)
{
    struct Case {
        const char *name;
        const char *mask;
        bool match;
    };
    const Case cases[] = {
        {"a.D01", "*.D*", true},        {"b.d02", "*.D*", true},   {".doc", "*.D*", true},
        {".dat", "*.d*", true},         {"S1.012", "*.D*", false}, {"noext", "*.*", true},
        {"noext", "noext.*", true},     {"a.b.c", "*.*", true},    {"S1.GEF", "*.gef", true},
        {"S1.gef.xml", "*.gef", false}, {"S1.012", "*.0*", true},  {"S1.112", "*.0*", false},
        {"x.D1", "*.D??", false},       {"x.D12", "*.D??", true},  {"", "*", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TBWFileFinder::MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST(BWFileFinderLinks, AFolderLinkBackIsSearchedOnce)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    Touch(root + "sub/t.D01");
    // The link inside sub points back at the root, which would make the walk loop. The file must
    // still be found exactly once.
    ASSERT_TRUE(QFile::link(root, root + "sub/back"));
    TBWFileFinder finder;
    finder.SetPath(root);
    finder.FileMask = "*.D01";
    finder.InSubFolders = true;
    EXPECT_EQ(finder.SearchForFiles(), QStringList({root + "sub/t.D01"}));
}

} // namespace
