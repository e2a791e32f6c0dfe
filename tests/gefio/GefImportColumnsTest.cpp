// GEF sounding import, the data columns: sleeve offset, voids, quantities, the
// resultant inclination, the depth correction and the friction-ratio question.
#include "gefio/gefimport.h"

#include "GefTestFiles.h"
#include "model/SignalCalc.h"
#include "model/factors.h"
#include "support/IrregularGef.h"
#include "support/ManyColumnsGef.h"
#include "support/ScriptedMainWindow.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using gef_test::WriteFile;

namespace
{

using enum TSignalIdent;

// A GEF sounding: one COLUMNINFO per quantity (column numbers from 1), the extra header
// lines, then the data lines; LASTSCAN is the number of data lines unless given.
QByteArray GefFile(const std::vector<int> &quantities, const QByteArray &header,
                   const QList<QByteArray> &lines)
{
    QByteArray text = "#GEFID= 1, 1, 0\r\n#COLUMN= " + QByteArray::number(int(quantities.size())) + "\r\n";
    for (std::size_t i = 0; i < quantities.size(); ++i)
        text += "#COLUMNINFO= " + QByteArray::number(int(i + 1)) + ", -, column, " +
                QByteArray::number(quantities[i]) + "\r\n";
    if (!header.contains("#LASTSCAN="))
        text += "#LASTSCAN= " + QByteArray::number(int(lines.size())) + "\r\n";
    text += header + "#EOH=\r\n";
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

// Twelve scans of length, qc, fs and Rf from 0.00 m at the given step.
QList<QByteArray> TwelveScans(double step)
{
    QList<QByteArray> lines;
    for (int i = 0; i < 12; ++i)
        lines << rtl::FloatToStr(i * step).toLatin1() + " " + QByteArray::number(i + 1) + " 0.0" +
                     QByteArray::number(i + 1) + " 1." + QByteArray::number(i);
    return lines;
}

// Lengths from From, Count scans Step apart, to the millimetre.
std::vector<double> EveryStep(double From, double Step, int Count)
{
    std::vector<double> lengths;
    for (int i = 0; i < Count; ++i)
        lengths.push_back(std::round((From + i * Step) * 1000) / 1000);
    return lengths;
}

std::vector<double> Joined(std::vector<double> First, const std::vector<double> &Then)
{
    First.insert(First.end(), Then.begin(), Then.end());
    return First;
}

// Steps of 6 cm first, then 5 and 6 cm in turn with a 7 cm one (5.7 cm on average).
std::vector<double> FirstStepALittleOff()
{
    std::vector<double> lengths{0, 0.06};
    const double steps[] = {0.05, 0.06, 0.05, 0.06, 0.06, 0.05, 0.06, 0.05, 0.07, 0.06};
    for (std::size_t i = 0; lengths.back() < 10; ++i)
        lengths.push_back(std::round((lengths.back() + steps[i % std::size(steps)]) * 1000) / 1000);
    return lengths;
}

class GefColumnsTest : public ::testing::Test
{
  protected:
    // The interval the open takes from a file of a length and a cone-resistance
    // column with the Header's lines (GEF 1.1.0 unless they name a GEFID) and the Data
    // lines (into lastOpened).
    TMyGefReader::TSamplingInterval OpenedInterval(const QByteArray &Header, const QByteArray &Data)
    {
        lastOpened = TCpt();
        const QByteArray text = (Header.startsWith("#GEFID=") ? QByteArray() : "#GEFID= 1, 1, 0\n") +
                                "#COLUMN= 2\n#COLUMNINFO= 1, m, penetration length, 1\n"
                                "#COLUMNINFO= 2, MPa, cone resistance, 2\n" +
                                Header + "#EOH=\n" + Data;
        TGefImport importer(WriteFile(dir, "interval.gef", text), &lastOpened);
        importer.my_GEF_import();
        return importer.IntervalTaken();
    }
    bool Read(const QByteArray &bytes, const char *name = "columns.gef")
    {
        TGefImport importer(WriteFile(dir, name, bytes), &sounding);
        return importer.my_GEF_import();
    }
    int Count(TSignalIdent ident) const
    {
        const TSignal *signal = sounding.getSignal(ident);
        return signal ? int(signal->ValueList.size()) : -1;
    }
    void AnswerRf(bool yes, bool useForAll = false)
    {
        state.ImportRfAnswers.push_back({yes ? 0 : 1, false, useForAll});
    }

    TScriptedMainWindow state;
    TCpt sounding;
    TCpt lastOpened;
    QTemporaryDir dir;
};

TEST_F(GefColumnsTest, SleeveOffsetDropsTheLastFsAndRfScans)
{
    struct Row {
        double step;
        QByteArray mv5;
        int expected;
    };
    const Row rows[] = {
        {0.02, "100", 7},  // round(10 / 2) = 5
        {0.02, "50", 10},  // round(5 / 2) = 2, half to even
        {0.20, "100", 11}, // at 20 cm one scan
        {0.02, "0", 12},
    };
    for (const Row &row : rows) {
        TCpt fresh;
        TGefImport importer(
            WriteFile(dir, "offset.gef",
                      GefFile({1, 2, 3, 4}, "#MEASUREMENTVAR= 5, " + row.mv5 + ", mm, distance\r\n",
                              TwelveScans(row.step))),
            &fresh);
        AnswerRf(true);
        ASSERT_TRUE(importer.my_GEF_import());
        EXPECT_EQ(fresh.getSignal(qc)->ValueList.size(), 12u) << row.step << " " << row.mv5.toStdString();
        EXPECT_EQ(int(fresh.getSignal(fs)->ValueList.size()), row.expected)
            << row.step << " " << row.mv5.toStdString();
        EXPECT_EQ(int(fresh.getSignal(Rf)->ValueList.size()), row.expected)
            << row.step << " " << row.mv5.toStdString();
        // The kept fs scans are the first ones, at their own lengths.
        EXPECT_DOUBLE_EQ(fresh.getSignal(fs)->ValueList[1].Srcvalue1, 0.02);
        EXPECT_DOUBLE_EQ(fresh.getSignal(fs)->ValueList[1].Length, row.step);
    }
}

TEST_F(GefColumnsTest, SleeveFarBeyondAnyConeOpensAndComputes)
{
    // A sleeve 1e30 mm from the tip: the averaged cone resistance behind the friction
    // ratio spans more samples than a 64-bit count holds, every one of them clamped.
    QList<QByteArray> lines;
    for (int i = 0; i < 921; ++i)
        lines << rtl::FloatToStr(i * 0.01).toLatin1() + " " + QByteArray::number(1 + i % 9) + " 0.05";
    TGefImport importer(
        WriteFile(dir, "far.gef", GefFile({1, 2, 3}, "#MEASUREMENTVAR= 5, 1e30, mm, distance\r\n", lines)),
        &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    importer.CalcSignals();
    sounding.Calculate();
    sounding.CalculateDerived();
    const TSignal *ratio = sounding.getSignal(Rf);
    ASSERT_NE(ratio, nullptr);
    ASSERT_FALSE(ratio->ValueList.empty());
    for (const TValueRecord &sample : ratio->ValueList)
        ASSERT_TRUE(std::isfinite(sample.Value));
    // The first and the last qc weigh half each.
    EXPECT_NEAR(sounding.CalcAvgQc(0), (1.0 + (1 + 920 % 9)) / 2, 1e-9);
}

TEST_F(GefColumnsTest, RfBeforeFsDropsNothing)
{
    QList<QByteArray> lines;
    for (int i = 0; i < 12; ++i)
        lines << "0." + QByteArray::number(10 + 2 * i) + " 1.5 1 0.01";
    AnswerRf(true);
    ASSERT_TRUE(Read(GefFile({1, 4, 2, 3}, "#MEASUREMENTVAR= 5, 100, mm, distance\r\n", lines)));
    EXPECT_EQ(Count(Rf), 12);
    EXPECT_EQ(Count(fs), 7);
    ASSERT_EQ(sounding.SignalList.size(), 4u);
    EXPECT_EQ(sounding.SignalList[1]->SignalIdent, Rf);
}

TEST_F(GefColumnsTest, VoidsAreSkippedPerColumn)
{
    QList<QByteArray> lines = TwelveScans(0.02);
    lines[2] = "0.04 999 0.03 1.2";
    AnswerRf(true);
    ASSERT_TRUE(Read(
        GefFile({1, 2, 3, 4}, "#COLUMNVOID= 2, 999\r\n#MEASUREMENTVAR= 5, 100, mm, distance\r\n", lines)));
    EXPECT_EQ(Count(qc), 11);
    EXPECT_EQ(Count(fs), 7);
    EXPECT_EQ(Count(PenetrationLength_Signal), 12);
    EXPECT_DOUBLE_EQ(sounding.getSignal(qc)->ValueList[2].Length, 0.06);
    EXPECT_DOUBLE_EQ(sounding.getSignal(fs)->ValueList[2].Srcvalue1, 0.03);
}

TEST_F(GefColumnsTest, UnknownQuantityMakesNoSignalAndShiftsNothing)
{
    ASSERT_TRUE(Read(GefFile({1, 13, 2}, "", {"0.00 7 1.5", "0.02 7 1.6"})));
    ASSERT_EQ(sounding.SignalList.size(), 2u);
    EXPECT_EQ(sounding.SignalList[1]->SignalIdent, qc);
    EXPECT_DOUBLE_EQ(sounding.getSignal(qc)->ValueList[1].Srcvalue1, 1.6);
    EXPECT_EQ(state.ImportRfAsked, 0);
}

TEST_F(GefColumnsTest, ConductivityAndPermittivityByTheWritersNumbers)
{
    ASSERT_TRUE(
        Read(GefFile({1, 123, 124, 125, 126, 127, 128, 129, 136, 154, 230, 23, 31, 32, 33, 12, 5, 6, 7}, "",
                     {"0.00 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"})));
    const TSignalIdent expected[] = {PenetrationLength_Signal,
                                     L_Ec,
                                     U_Ec,
                                     L_Er,
                                     U_Er,
                                     Qst,
                                     Qt_a,
                                     Temperature,
                                     Qt_Hydr,
                                     Er_GeoPoint,
                                     Gamma_radiation,
                                     Ec_GeoPoint,
                                     MagX,
                                     MagY,
                                     MagZ,
                                     SampleTime,
                                     u1,
                                     u2,
                                     u3};
    ASSERT_EQ(sounding.SignalList.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(sounding.SignalList[i]->SignalIdent, expected[i]) << i;
        EXPECT_DOUBLE_EQ(sounding.SignalList[i]->ValueList.at(0).Srcvalue1, double(i)) << i;
    }
}

// Lengths that never step give no interval of 0 (every stress would be 0): the file has
// no step, as a single scan has none, and takes the default 2 cm with its sleeve offset.
TEST_F(GefColumnsTest, EqualLengthsTakeTheDefaultInterval)
{
    QList<QByteArray> lines;
    for (int i = 0; i < 12; ++i)
        lines << "0.00 1.0 0.01 1.0";
    AnswerRf(true);
    ASSERT_TRUE(Read(GefFile({1, 2, 3, 4}, "#MEASUREMENTVAR= 5, 100, mm, distance\r\n", lines)));
    EXPECT_DOUBLE_EQ(sounding.DepthInterval_cm, 2);
    // 10 cm at 2 cm: five scans.
    EXPECT_EQ(Count(fs), 12 - 5);
    EXPECT_EQ(Count(Rf), 12 - 5);
}

// A sounding whose first step does not stand for its irregular steps (millimetres before
// steps of about 6 cm; 7.1, 2.6 or 6.3 cm before steps of 4.3 to 5.3 cm) is computed
// with its mean step: the total vertical stress at its last scan is within 2 % of the
// same unit weights summed over its own steps, and the effective stress below the water
// is positive.
TEST_F(GefColumnsTest, AnIrregularSoundingWeighsItsSoilOverItsOwnSteps)
{
    // The shapes of the registry: about 6 cm to 20 m, about 4.3 cm to 10 m; the three
    // whose first step lies within a factor two of the usual one, from the surface,
    // from a few millimetres and pre-drilled to half a metre.
    const std::vector<double> shapes[] = {
        irregular_gef::Lengths(),
        irregular_gef::Lengths(irregular_gef::FourCentimetres, 10),
        irregular_gef::Lengths(irregular_gef::FirstStepsOff[0], 0, 16),
        irregular_gef::Lengths(irregular_gef::FirstStepsOff[1], 0.012, 12),
        irregular_gef::Lengths(irregular_gef::FirstStepsOff[2], 0.5, 20),
    };
    for (const std::vector<double> &lengths : shapes) {
        SCOPED_TRACE(lengths.back());
        TCpt opened;
        TGefImport importer(WriteFile(dir, "irregular.gef", irregular_gef::Sounding(lengths)), &opened);
        ASSERT_TRUE(importer.my_GEF_import());
        importer.CalcSignals();
        opened.Calculate();
        opened.CalculateDerived();
        EXPECT_NEAR(opened.DepthInterval_cm, 100 * irregular_gef::MeanStep(lengths), 1e-9);
        EXPECT_TRUE(importer.IntervalTaken().MeanStep);

        const TSignal *total = opened.getSignal(rovztotal);
        const TSignal *effective = opened.getSignal(rovzeffective);
        ASSERT_NE(total, nullptr);
        ASSERT_NE(effective, nullptr);
        ASSERT_GT(total->ValueList.size(), 200u);
        // Each sample's unit weight (from its friction ratio) over the step down to it.
        const TCalcValue calc;
        const double waterDepth = -opened.Waterlevel;
        double summed = 0;
        double above = 0;
        for (const TValueRecord &sample : total->ValueList) {
            summed +=
                calc.calcm18(sample.Srcvalue1, waterDepth > sample.Length, 100 * (sample.Length - above));
            above = sample.Length;
        }
        EXPECT_NEAR(total->ValueList.back().Value, summed, 0.02 * summed);
        int belowWater = 0;
        for (const TValueRecord &sample : effective->ValueList) {
            if (sample.Length <= waterDepth)
                continue;
            ++belowWater;
            EXPECT_GT(sample.Value, 0) << sample.Length;
        }
        EXPECT_GT(belowWater, 200);
    }
}

// A file of tens of thousands of columns opens with a signal for each, and the derived
// signals are computed over them; the time it takes, which grows with the columns
// alone, is measured by the open road's benchmark per column.
TEST_F(GefColumnsTest, AFileOfThirtyThousandMoreColumnsOpensWithEachOfThem)
{
    constexpr int more = 30000;
    TGefImport importer(WriteFile(dir, "many.gef", manycolumns::GefFile(more)), &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    importer.CalcSignals();
    sounding.Calculate();
    sounding.CalculateDerived();
    const auto ofKind = [&](TSignalIdent kind) {
        return std::count_if(sounding.SignalList.begin(), sounding.SignalList.end(),
                             [&](const auto &signal) { return signal->SignalIdent == kind; });
    };
    EXPECT_EQ(ofKind(qc), 1 + more);
    EXPECT_EQ(ofKind(fs), 1);
    // The last column, read as the first.
    const TSignal &last = *sounding.SignalList[std::size_t(2 + more)];
    EXPECT_EQ(last.SignalIdent, qc);
    EXPECT_EQ(last.ValueList.size(), 12u);
    EXPECT_DOUBLE_EQ(last.ValueList[3].Srcvalue1, 1.4);
    ASSERT_NE(sounding.getSignal(Rf), nullptr);
    EXPECT_FALSE(sounding.getSignal(Rf)->ValueList.empty());
}

TEST_F(GefColumnsTest, ResultantInclinationPairsTheComponentsByLength)
{
    // A void in i_y on the second scan; lengths 0.00 .. 0.06.
    ASSERT_TRUE(Read(GefFile({1, 2, 9, 10}, "#COLUMNVOID= 4, -99\r\n",
                             {"0.00 1 3 4", "0.02 1 6 -99", "0.04 1 5 12", "0.06 1 0 0"})));
    EXPECT_EQ(Count(i_x), 4);
    EXPECT_EQ(Count(i_y), 3);
    const TSignal *resultant = sounding.getSignal(i_res);
    ASSERT_NE(resultant, nullptr);
    EXPECT_EQ(sounding.SignalList.back().get(), resultant);
    ASSERT_EQ(resultant->ValueList.size(), 3u);
    const double lengths[] = {0.00, 0.04, 0.06};
    const double values[] = {5, 13, 0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(resultant->ValueList[k].Length, lengths[k]);
        EXPECT_DOUBLE_EQ(resultant->ValueList[k].Srcvalue1, values[k]);
    }
}

TEST_F(GefColumnsTest, FileResultantIsKept)
{
    ASSERT_TRUE(Read(GefFile({1, 8, 9, 10}, "", {"0.00 2 3 4", "0.02 2 6 8"})));
    ASSERT_EQ(sounding.SignalList.size(), 4u);
    EXPECT_DOUBLE_EQ(sounding.getSignal(i_res)->ValueList[0].Srcvalue1, 2);
}

TEST_F(GefColumnsTest, DepthsAreCorrectedOnlyWithoutDepthsOfTheirOwn)
{
    // The file's inclinations of 3 and 4 degrees make 5: each step along the rod adds
    // cos 5° of itself, the irregular last step too.
    const QList<QByteArray> lines = {"1.00 1 3 4", "1.02 1 3 4", "1.05 1 3 4"};
    ASSERT_TRUE(Read(GefFile({1, 2, 9, 10}, "", lines)));
    const TSignal *cone = sounding.getSignal(qc);
    EXPECT_NEAR(cone->ValueList[2].Depth, 1.00 + 0.05 * std::cos(5 * std::numbers::pi / 180), 1e-12);
    EXPECT_DOUBLE_EQ(cone->ValueList[2].Length, 1.05);

    // The last resultant is 0: the depths stay the lengths.
    TCpt upright;
    {
        TGefImport importer(WriteFile(dir, "upright.gef",
                                      GefFile({1, 2, 9, 10}, "", {"1.00 1 3 4", "1.02 1 3 4", "1.05 1 0 0"})),
                            &upright);
        ASSERT_TRUE(importer.my_GEF_import());
    }
    EXPECT_DOUBLE_EQ(upright.getSignal(qc)->ValueList[2].Depth, 1.05);

    // Depths of the file's own are kept.
    TCpt withDepth;
    {
        TGefImport importer(
            WriteFile(dir, "depth.gef",
                      GefFile({1, 2, 8, 11}, "", {"1.00 1 3 0.99", "1.02 1 3 1.01", "1.05 1 3 1.03"})),
            &withDepth);
        ASSERT_TRUE(importer.my_GEF_import());
    }
    EXPECT_DOUBLE_EQ(withDepth.getSignal(qc)->ValueList[2].Depth, 1.03);
    EXPECT_DOUBLE_EQ(withDepth.getSignal(Depth_Signal)->ValueList[2].Srcvalue1, 1.03);
}

TEST_F(GefColumnsTest, LastScanPastTheDataReadsOnlyTheLinesThere)
{
    // No samples of depth, length and value 0 for scans the file does not hold; blank
    // lines at its end are no scans either.
    ASSERT_TRUE(Read(GefFile({1, 2, 3}, "#LASTSCAN= 5\r\n#MEASUREMENTVAR= 5, 20, mm, sleeve\r\n",
                             {"0.00 1 0.1", "0.02 2 0.2", "0.04 3 0.3", "", ""})));
    ASSERT_EQ(Count(qc), 3);
    EXPECT_DOUBLE_EQ(sounding.getSignal(qc)->ValueList[2].Srcvalue1, 3);
    EXPECT_DOUBLE_EQ(sounding.getSignal(qc)->ValueList[2].Length, 0.04);
    // The sleeve offset still drops the last scans the file holds.
    EXPECT_EQ(Count(fs), 2);
}

TEST_F(GefColumnsTest, EveryLineHeldIsReadWhateverFirstAndLastScanName)
{
    // As the GEF library reads them: FIRSTSCAN and LASTSCAN only name a count, and a
    // blank line holds no scan.
    struct Row {
        QByteArray header;
        QList<QByteArray> lines;
    };
    const Row rows[] = {
        {"#FIRSTSCAN= 3\r\n#LASTSCAN= 4\r\n", {"0.00 1", "0.02 2", "0.04 3"}},
        {"#LASTSCAN= 1\r\n", {"0.00 1", "0.02 2", "0.04 3"}},
        {"#LASTSCAN= 9\r\n", {"0.00 1", "", "0.02 2", " ", "0.04 3"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.header.toStdString());
        TCpt read;
        TGefImport importer(WriteFile(dir, "scans.gef", GefFile({1, 2}, row.header, row.lines)), &read);
        ASSERT_TRUE(importer.my_GEF_import());
        ASSERT_NE(read.getSignal(qc), nullptr);
        EXPECT_EQ(read.getSignal(qc)->ValueList.size(), 3u);
        EXPECT_DOUBLE_EQ(read.getSignal(qc)->ValueList.back().Length, 0.04);
        EXPECT_EQ(importer.ScanCounts().Held, 3);
        EXPECT_EQ(importer.SkippedDataLines(), 0);
    }
}

TEST_F(GefColumnsTest, FrictionRatioAnsweredNoForAllInOneOpenCommand)
{
    const QByteArray file = GefFile({1, 2, 3, 4}, "", TwelveScans(0.02));
    state.BeginOpenCommand();
    AnswerRf(false, true);
    for (int n = 0; n < 3; ++n) {
        TCpt each;
        TGefImport importer(WriteFile(dir, QString("file%1.gef").arg(n), file), &each);
        ASSERT_TRUE(importer.my_GEF_import());
        EXPECT_EQ(each.getSignal(Rf), nullptr) << n;
        EXPECT_NE(each.getSignal(fs), nullptr) << n;
    }
    EXPECT_EQ(state.ImportRfAsked, 1);

    // The next Open command asks again.
    state.BeginOpenCommand();
    AnswerRf(true);
    TCpt next;
    TGefImport importer(WriteFile(dir, "next.gef", file), &next);
    ASSERT_TRUE(importer.my_GEF_import());
    EXPECT_EQ(state.ImportRfAsked, 2);
    EXPECT_NE(next.getSignal(Rf), nullptr);
}

TEST_F(GefColumnsTest, FrictionRatioWithoutUseForAllIsAskedPerFile)
{
    const QByteArray file = GefFile({1, 2, 3, 4}, "", TwelveScans(0.02));
    state.BeginOpenCommand();
    AnswerRf(true);
    AnswerRf(false);
    ASSERT_TRUE(Read(file, "a.gef"));
    EXPECT_NE(sounding.getSignal(Rf), nullptr);
    TCpt second;
    TGefImport importer(WriteFile(dir, "b.gef", file), &second);
    ASSERT_TRUE(importer.my_GEF_import());
    EXPECT_EQ(second.getSignal(Rf), nullptr);
    EXPECT_EQ(state.ImportRfAsked, 2);
}

// The sampling interval the open takes from the lengths it reads, as the program opens
// a file (the paste reads the same lengths by the same rules).
TEST_F(GefColumnsTest, TheIntervalIsTakenFromTheLengthsAsTheOpenReadsThem)
{
    using irregular_gef::LengthLines;
    const std::vector<double> irregular = irregular_gef::Lengths();
    const std::vector<double> fourCentimetres = irregular_gef::Lengths(irregular_gef::FourCentimetres, 10);
    const std::vector<double> littleOff = FirstStepALittleOff();
    std::vector<std::vector<double>> firstStepsOff;
    for (const irregular_gef::TFirstStepOff &shape : irregular_gef::FirstStepsOff)
        firstStepsOff.push_back(irregular_gef::Lengths(shape, 0.012, 12));
    // A step-function file: a step of 1 cm at every change of value, metres between.
    const std::vector<double> steps = {0.50,  2.00,  2.01,  6.00,  6.01,  14.00, 14.01, 16.00,
                                       16.01, 17.00, 17.01, 20.00, 20.01, 23.99, 24.00, 30.00};
    struct Row {
        QByteArray data;
        double expected;
        QByteArray header = {};
    };
    const QByteArray Version100Report = "#GEFID= 1, 0, 0\n#REPORTCODE= GEF-CPT-Report, 1, 0, 0\n";
    const Row rows[] = {
        {"0.00 1\n0.02 1\n", 0.02},
        {"0.00 1\n0.00 1\n0.02 1\n", 0.02},
        // A first step over 20 cm: the step after it.
        {"1.00 1\n1.50 1\n1.52 1\n", 0.02},
        {"0.00 1\n", 0.02},
        {"", 0.02},
        // A first step over 20 cm and nothing after it.
        {"1.00 1\n1.50 1\n", 0.02},
        {"0.00 1\n0.20 1\n0.40 1\n", 0.2},
        // Lengths that never step: no step, so the default.
        {"5.00 1\n5.00 1\n5.00 1\n", 0.02},
        {"0.50\t2.00\n2.00\t2.00\n2.01\t4.00\n", 0.01},
        // A step that is not positive is no step: a void first length, one that is no
        // number, lengths repeated while the rod stands (also after a gap).
        {"999.999 1\n0.00 1\n0.06 1\n0.12 1\n", 0.06},
        {"abc 1\n0.00 1\n0.03 1\n", 0.03},
        {"0.00 1\n0.00 1\n0.00 1\n0.04 1\n", 0.04},
        {"1.00 1\n1.50 1\n1.50 1\n1.52 1\n", 0.02},
        // A blank line holds no scan: it neither ends the data nor steps.
        {"0.00 1\n\n0.03 1\n", 0.03},
        // A first length of 0 is a length like any other: the first step is 6 cm (not
        // 12), far from the median of 9, so the mean step of 0.18 m over 2 is taken.
        {"0.00 1\n0.06 1\n0.18 1\n", 0.09},
        // The first step stands for the sounding only within 15 % of the median step
        // from the scan it starts at: elsewhere the mean step from that scan is the
        // interval. The registry's shapes: 0.6 cm first, about 6 or 4.3 cm on; 7.1, 2.6
        // and 6.3 cm first, irregular steps of a median of 4.3 to 5.3 cm on.
        {LengthLines(irregular), irregular_gef::MeanStep(irregular)},
        {LengthLines(fourCentimetres), irregular_gef::MeanStep(fourCentimetres)},
        {LengthLines(firstStepsOff[0]), irregular_gef::MeanStep(firstStepsOff[0])},
        {LengthLines(firstStepsOff[1]), irregular_gef::MeanStep(firstStepsOff[1])},
        {LengthLines(firstStepsOff[2]), irregular_gef::MeanStep(firstStepsOff[2])},
        // A first step 0.95 times the usual one stands for it.
        {LengthLines(Joined({0.0}, EveryStep(0.019, 0.02, 200))), 0.019},
        // A first step a little off the usual: 6 cm, 5.7 cm on average.
        {LengthLines(littleOff), 0.06},
        // A pre-excavated top, a gap of metres between two runs, 2 cm throughout: the
        // jump above the first step and the gap below it move nothing.
        {LengthLines(Joined({0.0}, EveryStep(1.02, 0.02, 200))), 0.02},
        {LengthLines(Joined(EveryStep(0, 0.02, 51), EveryStep(4.0, 0.02, 51))), 0.02},
        {LengthLines(EveryStep(0, 0.02, 1000)), 0.02},
        // 1 cm first after the gap, the median half a metre: 28 m over 14 steps.
        {LengthLines(steps), 2.0},
        // A first step of 10 cm among steps of 2 cm: the mean of 20 steps over 0.48 m.
        {LengthLines(Joined({0.0}, EveryStep(0.10, 0.02, 20))), 0.48 / 20},
        // Void and unreadable lengths are no scans: 0.25 m over 5 steps, not 6 or 7.
        {"0.00 1\n0.01 1\n999.999 1\n0.07 1\nx 1\n0.13 1\n0.19 1\n0.25 1\n", 0.05,
         "#COLUMNVOID= 1, 999.999\n"},
        // A length void of 0 is none: 0 is a length like any other (0.13 m over 3
        // steps, not 0.12 m over 2).
        {"0.00 1\n0.01 1\n0.07 1\n0.13 1\n", 0.13 / 3, "#COLUMNVOID= 1, 0.0\n"},
        // The row at 0 m without a reading that a writer puts in front of data that
        // start deeper is no scan of the sounding: 2 cm, not 14 cm over 3 steps.
        {"0.00 -9999\n0.10 1\n0.12 1\n0.14 1\n", 0.02, "#COLUMNVOID= 2, -9999\n"},
        // A CPT report of GEF 1.0.0 may count its lengths downward as negative: the
        // interval is their steps' by magnitude, as its lengths are read (5 cm, and
        // the mean step of the 10 cm first one). A length void stays void.
        {"0.00 1\n-0.05 1\n-0.10 1\n-0.15 1\n", 0.05, Version100Report},
        {"-0.00 1\n-0.10 1\n-0.12 1\n-0.14 1\n-0.16 1\n", 0.04, Version100Report},
        {"-999 1\n-0.50 1\n-0.53 1\n-999 1\n-0.56 1\n", 0.03, Version100Report + "#COLUMNVOID= 1, -999\n"},
        // A later version's negative lengths are not made positive: no step, so the
        // default.
        {"0.00 1\n-0.05 1\n-0.10 1\n-0.15 1\n", 0.02, "#REPORTCODE= GEF-CPT-Report, 1, 1, 0\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.header.toStdString() + row.data.toStdString());
        EXPECT_NEAR(OpenedInterval(row.header, row.data).Interval, row.expected, 1e-12);
        EXPECT_NEAR(lastOpened.DepthInterval_cm, 100 * row.expected, 1e-9);
    }
    // Where a file starts decides nothing: lengths written to the millimetre give steps a
    // hair off theirs (5.30 - 5.29 is 0.0099999...). A first step of half or twice the
    // 2 cm steps after it takes the mean step from every start; one at the edges of the
    // band, 1.7 and 2.3 cm, the first step, and one just past them the mean.
    const struct {
        double firstStep;
        bool meanStep;
    } edges[] = {{0.01, true}, {0.04, true}, {0.017, false}, {0.023, false}, {0.016, true}, {0.024, true}};
    for (const auto &edge : edges) {
        for (const double start : {0.0, 0.37, 1.13, 5.29, 12.71, 20.05, 33.33}) {
            const std::vector<double> lengths = Joined({start}, EveryStep(start + edge.firstStep, 0.02, 150));
            SCOPED_TRACE(testing::Message() << "first step " << edge.firstStep << " from " << start);
            const TMyGefReader::TSamplingInterval taken = OpenedInterval({}, LengthLines(lengths));
            EXPECT_EQ(taken.MeanStep, edge.meanStep);
            EXPECT_NEAR(taken.Interval, edge.meanStep ? irregular_gef::MeanStep(lengths) : edge.firstStep,
                        1e-9);
        }
    }
    EXPECT_NEAR(OpenedInterval("#COLUMNSEPARATOR= ;\n", "1.000;0.053;!\n1.020;0.085;!\n").Interval, 0.02,
                1e-12);

    // Where the mean step is the interval, the first step is kept beside it.
    const TMyGefReader::TSamplingInterval taken = OpenedInterval({}, LengthLines(irregular));
    EXPECT_TRUE(taken.MeanStep);
    EXPECT_NEAR(taken.FirstStep, 0.006, 1e-12);
    EXPECT_NEAR(taken.Interval, irregular_gef::MeanStep(irregular), 1e-12);
    EXPECT_FALSE(OpenedInterval({}, LengthLines(littleOff)).MeanStep);
}

} // namespace
