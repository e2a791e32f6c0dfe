// The program reads GEF files with its own reader; the GEF library reads them too. Both
// must give the same sounding from the same file: the same lengths and depths (also of
// a GEF 1.0.0 file that counts them downward as negative, which both make positive),
// and the same place where a file gives it more than once.
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/TextFile.h"
#include "sonvel/sonvel.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString Fixture(const char *name)
{
    return QStringLiteral(TARVANE_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

// Reads the copy of Source through both readers and compares what they read.
void ExpectBothReadersAgree(const QString &Source)
{
    SCOPED_TRACE(QFileInfo(Source).fileName().toStdString());
    QTemporaryDir dir;
    const QString path = dir.filePath(QFileInfo(Source).fileName());
    ASSERT_TRUE(QFile::copy(Source, path));

    TScriptedMainWindow state;
    TCpt sounding;
    TGefImport importer(path, &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    const TSignal *lengths = sounding.getSignal(TSignalIdent::PenetrationLength_Signal);
    ASSERT_NE(lengths, nullptr);
    const TSignal *depths = sounding.getSignal(TSignalIdent::Depth_Signal);

    ASSERT_TRUE(init_gef());
    ASSERT_EQ(read_gef(textfile::toCp1252(path).constData()), 1) << get_last_error_text();
    const int32_t scans = get_nr_scans();
    ASSERT_EQ(std::size_t(scans), lengths->ValueList.size());
    const int32_t lengthColumn = qn2column(1);
    const int32_t depthColumn = qn2column(11);
    ASSERT_GT(lengthColumn, 0);
    for (int32_t s = 1; s <= scans; ++s) {
        const TValueRecord &sample = lengths->ValueList[std::size_t(s - 1)];
        EXPECT_GE(sample.Length, 0) << "scan " << s;
        EXPECT_DOUBLE_EQ(sample.Length, get_data(lengthColumn, s)) << "scan " << s;
        if (depthColumn > 0) {
            EXPECT_GE(sample.Depth, 0) << "scan " << s;
            EXPECT_DOUBLE_EQ(sample.Depth, get_data(depthColumn, s)) << "scan " << s;
            ASSERT_NE(depths, nullptr);
            EXPECT_DOUBLE_EQ(depths->ValueList[std::size_t(s - 1)].Srcvalue1, get_data(depthColumn, s));
        }
    }
    if (get_zid_flag()) {
        EXPECT_DOUBLE_EQ(sounding.GroundLevel, get_zid_z());
    }
    if (get_xyid_flag()) {
        EXPECT_DOUBLE_EQ(sounding.XID_EW, get_xyid_x());
        EXPECT_DOUBLE_EQ(sounding.YID_NS, get_xyid_y());
    }
    free_gef();
}

TEST(GefImportAgreesWithSonvel, VersionOneZeroZeroCountingDownwardOpensPositiveInBoth)
{
    ExpectBothReadersAgree(Fixture("gef_100_cpt_length_and_depth_negative_downward.gef"));
}

TEST(GefImportAgreesWithSonvel, RealVersionOneZeroZeroFileCountingDownward)
{
    SKIP_WITHOUT_SAMPLES();
    ExpectBothReadersAgree(samples::qpath("gef_file_short.gef"));
}

TEST(GefImportAgreesWithSonvel, BothTakeThePlaceInANamedSystemOverCodeZero)
{
    const QString file = Fixture("gef_marine_zid_00000_bottom_then_31000_minus_17_69.gef");
    ExpectBothReadersAgree(file);

    // The order of the lines does not matter; of two named ones the first counts, and
    // without a named one the first line is taken.
    const struct {
        const char *lines;
        double ground, x;
    } cases[] = {
        {"#ZID= 31000, -17.69\r\n#ZID= 00000, 0.00\r\n#XYID= 31000, 70000.00, 450000.00\r\n"
         "#XYID= 00000, 1.00, 2.00\r\n",
         -17.69, 70000},
        {"#ZID= 31000, -1.50\r\n#ZID= 32000, -2.50\r\n#XYID= 31000, 10.00, 20.00\r\n"
         "#XYID= 32000, 30.00, 40.00\r\n",
         -1.5, 10},
        {"#ZID= 0, 1.25\r\n#ZID= 00000, 2.25\r\n#XYID= 0, 5.00, 6.00\r\n#XYID= 0, 7.00, 8.00\r\n", 1.25, 5},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        const QString path = dir.filePath(QStringLiteral("place.gef"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QByteArray("#GEFID= 1, 1, 0\r\n#REPORTCODE= GEF-CPT-Report, 1, 1, 0\r\n") + c.lines +
                  "#COLUMN= 2\r\n#COLUMNINFO= 1, m, penetration length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n"
                  "#LASTSCAN= 2\r\n#EOH=\r\n0.02 1.0\r\n0.04 1.1\r\n");
        out.close();
        {
            TScriptedMainWindow state;
            TCpt sounding;
            TGefImport importer(path, &sounding);
            ASSERT_TRUE(importer.my_GEF_import());
            EXPECT_DOUBLE_EQ(sounding.GroundLevel, c.ground);
            EXPECT_DOUBLE_EQ(sounding.XID_EW, c.x);
        }
        ExpectBothReadersAgree(path);
    }
}

} // namespace
