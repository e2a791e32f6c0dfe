// The file-kind test of the project tree.
#include "gefio/CPTUtilRoutsGef.h"
#include "GefTestFiles.h"
#include "support/Samples.h"

#include <QDir>

using gef_test::Sample;
using gef_test::WriteFile;

TEST(GetFileType, FirstLineThenTheReportCode)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes;
        TCPTFileType kind;
    } cases[] = {
        // The first line decides before the GEF header is looked at.
        {"a.012", "CONVERTED\r\n#REPORTCODE= GEF-CPT-Report\r\n#EOH=\r\n", CPT0_1},
        {"b.012", "Client Name       : X\r\n", CPT0_1},
        {"c.D01", "Cpt : S1.012\r\n", PPD0_1},
        {"d.D02", "Project filename = C:\\S1.012\r\n", PPD0_1},
        // Compared in exact letter case.
        {"e.012", "converted\r\n", Unknown},
        {"f.D01", "CPT : S1.012\r\n", Unknown},
        {"g.012", "CONVERTED \r\n", Unknown},
        {"h.gef", "#GEFID= 1, 1, 0\r\n#REPORTCODE= GEF-DISS-Report, 1, 1, 0\r\n#EOH=\r\n", GEF_PPD},
        {"i.gef", "#GEFID= 1, 1, 0\r\n#REPORTCODE= GEF-CPT-Report\r\n#EOH=\r\n", GEF},
        {"j.gef", "#GEFID= 1, 1, 0\r\n#REPORTCODE= GEF-BORE-Report, 1, 0, 0\r\n#EOH=\r\n", Unknown},
        // In any letter case; the procedure code counts when there is no report code.
        {"k.gef", "#GEFID= 1, 1, 0\r\n#REPORTCODE= gef-cpt-report\r\n#EOH=\r\n", GEF},
        {"k2.gef", "#GEFID= 1, 0, 0\r\n#PROCEDURECODE= GEF-CPT-REPORT, 1, 0, 0\r\n#EOH=\r\n", GEF},
        {"k3.gef", "#GEFID= 1, 0, 0\r\n#PROCEDURECODE= GEF-DISS-Report, 1, 0, 0\r\n#EOH=\r\n", GEF_PPD},
        // The report code wins over the procedure code.
        {"k4.gef", "#PROCEDURECODE= GEF-CPT-Report\r\n#REPORTCODE= GEF-DISS-Report\r\n#EOH=\r\n", GEF_PPD},
        {"k5.gef", "#GEFID= 1, 0, 0\r\n#PROCEDURECODE= CPT-Report, 1, 0, 0\r\n#EOH=\r\n", Unknown},
        {"l.gef", "#GEFID= 1, 1, 0\r\n#EOH=\r\n#REPORTCODE= GEF-CPT-Report\r\n", Unknown},
        {"m.gef", "", Unknown},
        {"n.012", QByteArray(20000, '\0'), Unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetFileType(WriteFile(dir, c.name, c.bytes)), c.kind) << c.name;
}

TEST(GetFileType, RealGefFiles)
{
    SKIP_WITHOUT_SAMPLES();
    EXPECT_EQ(GetFileType(Sample("cpt.gef")), GEF);
    EXPECT_EQ(GetFileType(Sample("example_diss.gef")), GEF_PPD);
    EXPECT_EQ(GetFileType(Sample("CPT-F3b-i3-23913-completion-DISS.GEF")), GEF_PPD);
    // Keywords aligned with blanks before "=" are read like any other.
    EXPECT_EQ(GetFileType(Sample("tabs.gef")), GEF);
    // GEF 1.0.0: the procedure code names the kind.
    EXPECT_EQ(GetFileType(Sample("AZZ158_gem_rotterdam.gef")), GEF);
}

TEST(GetFileType, FoldersAndMissingFilesAreUnknown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("S1.gef"));
    EXPECT_EQ(GetFileType(dir.filePath("S1.gef")), Unknown);
    EXPECT_EQ(GetFileType(dir.filePath("missing.gef")), Unknown);
}
