// Void values in a GEF data block: a value keeps its length and depth whatever the
// voids before it, a derived value that needs a void has none, and a row whose
// penetration length is void gives nothing at all.
#include "GefTestFiles.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <cmath>
#include <gtest/gtest.h>

#include <optional>

using namespace gef_test;

namespace
{

// The sample of the signal at that length, or none.
std::optional<TValueRecord> At(const TSignal &signal, double length)
{
    for (const TValueRecord &sample : signal.ValueList)
        if (std::fabs(sample.Length - length) < 1e-6)
            return sample;
    return std::nullopt;
}

class GefImportVoidsTest : public ::testing::Test
{
  protected:
    // Opens the file as the open command does.
    void Open(const QString &path)
    {
        TGefImport importer(path, &sounding);
        ASSERT_TRUE(importer.my_GEF_import());
        importer.CalcSignals();
        sounding.Calculate();
        sounding.CalculateDerived();
    }

    const TSignal &Signal(TSignalIdent kind)
    {
        const TSignal *signal = sounding.getSignal(kind);
        EXPECT_NE(signal, nullptr) << Ord(kind);
        return *signal;
    }

    TScriptedMainWindow state;
    TCpt sounding;
};

// 20 rows every 2 cm from 1.00 m; fs void at 1.08 and 1.10 m, the length void on the
// row of 1.20 m; qc is 1.0 + 0.1 k and fs 0.001 (k + 1) on row k.
TEST_F(GefImportVoidsTest, ValuesKeepTheirLengthsAcrossVoids)
{
    Open(Fixture("gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef"));
    const TSignal &qc = Signal(TSignalIdent::qc);
    const TSignal &fs = Signal(TSignalIdent::fs);
    const TSignal &rf = Signal(TSignalIdent::Rf);
    EXPECT_EQ(qc.ValueList.size(), 19u);
    // The sleeve, 2 cm above the tip, drops its last line.
    EXPECT_EQ(fs.ValueList.size(), 16u);

    for (const double voidFs : {1.08, 1.10}) {
        EXPECT_FALSE(At(fs, voidFs)) << voidFs;
        EXPECT_FALSE(At(rf, voidFs)) << voidFs;
        ASSERT_TRUE(At(qc, voidFs)) << voidFs;
    }
    ASSERT_TRUE(At(fs, 1.12));
    EXPECT_DOUBLE_EQ(At(fs, 1.12)->Value, 0.0070);
    EXPECT_DOUBLE_EQ(At(fs, 1.12)->Depth, 1.12);
    ASSERT_TRUE(At(rf, 1.12));
    // The friction ratio compares fs with qc around its length (qc rises evenly here).
    EXPECT_NEAR(At(rf, 1.12)->Value, 0.0070 / 1.6 * 100, 1e-9);
    EXPECT_NEAR(At(rf, 1.06)->Value, 0.0040 / 1.3 * 100, 1e-9);

    // The row of the void length is gone from every signal, the next row is whole.
    for (const auto &signal : sounding.SignalList) {
        EXPECT_FALSE(At(*signal, 1.20)) << Ord(signal->SignalIdent);
        for (const TValueRecord &sample : signal->ValueList)
            EXPECT_GE(sample.Length, 1.0) << Ord(signal->SignalIdent);
    }
    ASSERT_TRUE(At(qc, 1.22));
    EXPECT_DOUBLE_EQ(At(qc, 1.22)->Value, 2.1);
    EXPECT_DOUBLE_EQ(At(fs, 1.22)->Value, 0.0120);
    EXPECT_DOUBLE_EQ(At(qc, 1.18)->Value, 1.9);
}

// The stress below a void weighs the soil of the rows the void left out.
TEST_F(GefImportVoidsTest, StressCountsTheRowsOfAVoid)
{
    Open(Fixture("gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef"));
    const TSignal &stress = Signal(TSignalIdent::rovztotal);
    ASSERT_TRUE(At(stress, 1.06));
    ASSERT_TRUE(At(stress, 1.12));
    EXPECT_FALSE(At(stress, 1.08));
    const double above = At(stress, 1.06)->Value - At(stress, 1.04)->Value;
    const double across = At(stress, 1.12)->Value - At(stress, 1.06)->Value;
    // Rf stays in one band here, so every row weighs the same.
    EXPECT_NEAR(across, 3 * above, 1e-9);
}

} // namespace

namespace
{

// Lines that cannot be placed along the rod give no sample in any column, and are
// counted; the scan LASTSCAN names but the file lacks is no such line.
TEST_F(GefImportVoidsTest, UnreadableLinesGiveNoSampleAndAreCounted)
{
    TGefImport importer(Fixture("gef_qc_fs_garbage_line_short_line_cut_last_line_lastscan_one_past.gef"),
                        &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    // A line of letters, one short of its fs field and one cut inside a number.
    EXPECT_EQ(importer.SkippedDataLines(), 3);
    EXPECT_EQ(importer.ScanCounts().Named(), 10);
    EXPECT_EQ(importer.ScanCounts().Held, 9);
    importer.CalcSignals();
    sounding.Calculate();
    sounding.CalculateDerived();
    EXPECT_EQ(Signal(TSignalIdent::qc).ValueList.size(), 6u);
    EXPECT_EQ(Signal(TSignalIdent::fs).ValueList.size(), 5u);
    for (const auto &signal : sounding.SignalList) {
        for (const TValueRecord &sample : signal->ValueList) {
            EXPECT_GE(sample.Length, 1.0) << Ord(signal->SignalIdent);
            EXPECT_LE(sample.Length, 1.14) << Ord(signal->SignalIdent);
        }
    }
    ASSERT_TRUE(At(Signal(TSignalIdent::qc), 1.14));
    EXPECT_DOUBLE_EQ(At(Signal(TSignalIdent::qc), 1.14)->Value, 2.1);
}

TEST_F(GefImportVoidsTest, AReadableFileSkipsNothing)
{
    TGefImport importer(Fixture("gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef"), &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    EXPECT_EQ(importer.SkippedDataLines(), 0);
}

} // namespace

namespace
{

// Writers put a row at 0 m with every data column void in front of data that start
// deeper: it is no reading and no step of the sampling. A void depth cell leaves the
// row at its length.
TEST_F(GefImportVoidsTest, ARowWithoutDataAndAVoidDepth)
{
    Open(Fixture("gef_qc_depth_row_at_0m_without_data_then_2cm_from_10cm_one_void_depth.gef"));
    EXPECT_NEAR(sounding.DepthInterval_cm, 2, 1e-9);
    for (const auto &signal : sounding.SignalList)
        EXPECT_FALSE(At(*signal, 0)) << Ord(signal->SignalIdent);
    const TSignal &qc = Signal(TSignalIdent::qc);
    ASSERT_EQ(qc.ValueList.size(), 4u);
    EXPECT_DOUBLE_EQ(At(qc, 0.10)->Depth, 0.10);
    EXPECT_DOUBLE_EQ(At(qc, 0.12)->Depth, 0.12);
    EXPECT_DOUBLE_EQ(At(qc, 0.14)->Depth, 0.139);
    EXPECT_EQ(Signal(TSignalIdent::Depth_Signal).ValueList.size(), 3u);
    EXPECT_EQ(Signal(TSignalIdent::PenetrationLength_Signal).ValueList.size(), 4u);
}

} // namespace
