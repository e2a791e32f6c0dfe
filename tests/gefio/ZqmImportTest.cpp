/*
 * Tests the import of a zero file (the .012 header of labelled lines) together with its one file
 * (the .112 digitiser lines of pipe-ended integer fields) into a TCpt through TZqmImport. The
 * fixture gives every test a scripted main window with preset company data and sleeve shifts, plus
 * a temporary folder. Read builds a new sounding for each pair of files, and ReadWritten first
 * writes a ZeroHeader and one-file lines into that folder. RecordingWindow queues the answers to
 * the import's questions and logs which choice each sleeve-area question preselected. The tests
 * pin the header fields, the raw counts per signal and position, the mapping from cone text to
 * signals and areas, the questions, the disc cones, the date and number parsing, the failures and
 * the converted layout.
 */
#include "ZeroOneTestFiles.h"

#include "gefio/ZqmImport.h"
#include "model/MySysUtils.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>

using namespace zeroone;
using I = TSignalIdent;

namespace
{

// Records with which choice each sleeve-area question was preset.
class RecordingWindow : public TScriptedMainWindow
{
  public:
    // The ItemIndex preselected by each sleeve-area question, in the order the questions were
    // asked.
    std::vector<int> FsAreaPresets;

  protected:
    // Records the preset, then lets the scripted window's answer queue decide as before.
    TChoiceAnswer AskFsArea(const QString &caption, const TChoiceAnswer &current) override
    {
        FsAreaPresets.push_back(current.ItemIndex);
        return TScriptedMainWindow::AskFsArea(caption, current);
    }
};

class ZqmImportTest : public ::testing::Test
{
  protected:
    ZqmImportTest()
    {
        // The two shifts differ so that a test can tell from MeasureVar5 which one the import
        // took: 8 with the 200 sleeve, 12.5 with the 225 sleeve.
        Window.ConstValues->f_shiftfscm = 8;
        Window.ConstValues->f_shiftfscm15 = 12.5;
        // The company name and number become the MT104 and MT106 delivery fields.
        Window.ConstValues->setCompanyName("Drill Co");
        Window.ConstValues->setCompanyNumber("1234");
    }

    // Reads a zero file and its one file into a new sounding.
    std::unique_ptr<TCpt> Read(const QString &zero, const QString &one, bool *ok = nullptr)
    {
        auto cpt = std::make_unique<TCpt>();
        // True puts the first one-file line at 0 cm; false puts it one sampling step down.
        TZqmImport reader(zero, one, cpt.get(), true);
        const bool result = reader.import();
        // When the caller passes ok, it checks the result itself and may expect a failure;
        // otherwise any failure is reported here.
        if (ok)
            *ok = result;
        else
            EXPECT_TRUE(result) << zero.toStdString();
        return cpt;
    }

    // A zero file with this header and a one file of these lines, read.
    std::unique_ptr<TCpt> ReadWritten(const ZeroHeader &header,
                                      const QStringList &oneLines = {"1|2|3|4|5|6|"}, bool *ok = nullptr)
    {
        // The files always have the same two names, so each call overwrites the previous pair in
        // the folder.
        return Read(Files.Write("T.012", header.Lines()), Files.Write("T.112", oneLines), ok);
    }

    // Lengths add up sampling steps: compare them with room for rounding.
    static void ExpectLengths(const TSignal &signal, const std::vector<double> &expected)
    {
        // A failed ASSERT only returns from this helper; the calling test goes on.
        ASSERT_EQ(signal.ValueList.size(), expected.size())
            << TCpt::getSignalStr(signal.SignalIdent).toStdString();
        // The 1e-12 margin allows for sums of steps such as 0.01 + 0.01, which are not exact in
        // binary.
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(signal.ValueList[i].Length, expected[i], 1e-12) << i;
    }

    RecordingWindow Window;
    Folder Files;
};

} // namespace

TEST_F(ZqmImportTest, TheFixtureHeaderGivesTheSounding)
{
    // Reads the S1 fixture with the first line at 0 cm.
    auto cpt = Read(FixtureDir() + "/S1.012", FixtureDir() + "/S1.112");
    const TConeInfoObject &cone = *cpt->ConeInformation;
    EXPECT_EQ(cpt->ClientName, "Acme");
    // The project name takes the client name.
    EXPECT_EQ(cpt->ProjectName, "Acme");
    EXPECT_EQ(cpt->JobNumber, "J1");
    EXPECT_EQ(cpt->ConeNumber, "KL1CFIP.77");
    // The cone number is split at the dot into type and serial.
    EXPECT_EQ(cone.ZQMConeTypeStr(), "KL1CFIP");
    EXPECT_EQ(cone.ConeSerialnr(), "77");
    EXPECT_FALSE(cpt->HydraulicSensor);
    // A KL1 cone gets areas 10 and 150 without a question.
    EXPECT_EQ(cone.Channel1Cal().Area, 10);
    EXPECT_EQ(cone.Channel2Cal().Area, 150);
    EXPECT_EQ(Window.FsAreaAsked, 0);
    EXPECT_EQ(cone.ConeSignals(), TZQMConeSignals::CFIP);
    ASSERT_EQ(cpt->SignalList.size(), 5u);
    // CFIP gives exactly these five signals, in this order.
    const TSignalIdent kinds[] = {I::qc, I::fs, I::i_res, I::u2, I::SampleTime};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(cpt->SignalList[i]->SignalIdent, kinds[i]) << i;

    EXPECT_EQ(cpt->PreDrill, 0.5);
    // UsePreDrill is set because "0.5" parsed as a number.
    EXPECT_TRUE(cpt->UsePreDrill);
    EXPECT_EQ(cone.ConeType(), ctCompression);
    EXPECT_EQ(cpt->Application_class, Application_class_3);
    // StartDate holds the date plus the time; StartTime holds the time alone.
    const double start = rtl::EncodeDate(2015, 3, 12) + rtl::EncodeTime(14, 25, 33, 0);
    EXPECT_DOUBLE_EQ(cpt->StartDate, start);
    EXPECT_DOUBLE_EQ(cpt->StartTime, rtl::EncodeTime(14, 25, 33, 0));
    EXPECT_EQ(cpt->Location, "Here");
    EXPECT_EQ(cpt->SoundingNr, "S1");
    EXPECT_EQ(cpt->GroundLevel, 1.25);
    EXPECT_EQ(cpt->Operator, "Jan Smit");

    for (const TChannelCal *channel : {&cone.Channel1Cal(), &cone.Channel2Cal(), &cone.Channel3Cal()}) {
        // The header's 25.0 is stored as 2.5 for channels 1 to 3, while channel 5's 0.5 becomes 50
        // just below.
        EXPECT_DOUBLE_EQ(channel->SingleCalValue, 2.5);
        EXPECT_EQ(channel->ChannelType, chSingleCalvalue);
    }
    EXPECT_DOUBLE_EQ(cone.Channel5Cal().SingleCalValue, 50);
    EXPECT_EQ(cone.Channel5Cal().ChannelType, chSingleCalvalue);
    const TChannel4Cal &inclination = cone.Channel4Cal();
    EXPECT_EQ(inclination.Channel4Type, ch4Inclination);
    // The six Slope lines fill the six inclination fields in order, 0 to 25 degrees.
    EXPECT_EQ(inclination.Slope0_or_Xmin20, 1.0);
    EXPECT_EQ(inclination.Slope5_or_X0, 1.5);
    EXPECT_EQ(inclination.Slope10_or_X20, 2.0);
    EXPECT_EQ(inclination.Slope15_or_Ymin20, 2.5);
    EXPECT_EQ(inclination.Slope20_or_Y0, 3.0);
    EXPECT_EQ(inclination.Slope25_or_Y20, 3.5);

    // The delivery fields of the registry start from the company and the start date.
    EXPECT_EQ(cpt->MT101_naam, "");
    // With no registry name, the number is "0" here; the converted layout leaves it "" instead.
    EXPECT_EQ(cpt->MT101_kvk, "0");
    EXPECT_EQ(cpt->MT104_naam, "Drill Co");
    EXPECT_EQ(cpt->MT106_naam, "Drill Co");
    EXPECT_EQ(cpt->MT104_kvk, "1234");
    EXPECT_EQ(cpt->MT106_kvk, "1234");
    // Every one of these five dates equals the start date and time.
    for (double date : {cpt->MT105, cpt->MT107, cpt->MT112, cpt->MT113, cpt->MT114})
        EXPECT_DOUBLE_EQ(date, start);
}

TEST_F(ZqmImportTest, TheOneFileGivesRawCountsPerCentimetre)
{
    // Field positions for "100|20|30|40|12|50|": qc reads field 1 twice, because field 0 reads as
    // field 1. fs reads fields 2 and 1, u2 fields 3 and 2, and i_res fields 4 and 3. SampleTime
    // reads the time field 6 and field 5.
    auto cpt = Read(FixtureDir() + "/S1.012", FixtureDir() + "/S1.112");
    // Line "100|20|30|40|12|50|": field p and field p - 1 of each signal's channel.
    struct Expected {
        TSignalIdent Kind;
        double Src1, Src2;
    };
    const Expected expected[] = {
        {I::qc, 100, 100}, {I::fs, 20, 100}, {I::i_res, 40, 30}, {I::u2, 30, 20}, {I::SampleTime, 50, 12},
    };
    for (const Expected &e : expected) {
        const TSignal *signal = cpt->getSignal(e.Kind);
        ASSERT_NE(signal, nullptr) << TCpt::getSignalStr(e.Kind).toStdString();
        // Three lines at 1 cm steps, starting at 0.
        ExpectLengths(*signal, {0, 0.01, 0.02});
        for (const TValueRecord &sample : signal->ValueList) {
            EXPECT_EQ(sample.Srcvalue1, e.Src1) << TCpt::getSignalStr(e.Kind).toStdString();
            EXPECT_EQ(sample.Srcvalue2, e.Src2) << TCpt::getSignalStr(e.Kind).toStdString();
            // The import sets Depth equal to Length.
            EXPECT_EQ(sample.Depth, sample.Length);
        }
    }
    // The penetration length is the length of the last line.
    EXPECT_DOUBLE_EQ(cpt->PenetrationLength, 0.02);
}

TEST_F(ZqmImportTest, WithoutStoreAtZeroTheFirstLineIsOneStepDown)
{
    auto cpt = std::make_unique<TCpt>();
    TZqmImport reader(FixtureDir() + "/S1.012", FixtureDir() + "/S1.112", cpt.get(), false);
    ASSERT_TRUE(reader.import());
    // With false, the three lines start one step down: 0.01, 0.02 and 0.03.
    ExpectLengths(*cpt->getSignal(I::qc), {0.01, 0.02, 0.03});
}

// Every sample of every signal, each field to the bit, on lines whose fields differ:
// zeros, a field first not 0 on a later line, negative numbers, texts that are no
// number, empty fields, a blank line and lines with fewer fields. A field that is 0 on
// every line keeps no column, and the signals of the sounding share one column of
// positions.
TEST_F(ZqmImportTest, EachLineGivesEverySignalItsFieldsAtOnePlace)
{
    // The lines include a field that is 0 on every line, a field first non-zero on the third line,
    // a non-number "x", empty fields, a blank line, lines with fewer fields, and the int limits.
    const QStringList lines = {
        "100|20|0|0|0|50|", "0|0|0|0|0|0|",      "7|-3|x|40|0|9|",         "",
        "|5||-40||8|",      "2147483647|1|0|2|", "-2147483648|0|0|0|0|0|",
    };
    // Bit comparison also tells -0.0 from 0.0 and catches any rounding difference.
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    // The sleeve shift is off because with it on, fs keeps fewer samples than the lines, as
    // SleeveShiftOnlyWhenSwitchedOn shows, and the equal sizes asserted below would no longer
    // hold.
    Window.ConstValues->f_shiftfsbool = false;
    for (const bool atZero : {true, false}) {
        SCOPED_TRACE(atZero ? "first line at 0 cm" : "first line one step down");
        ZeroHeader header;
        // A CFIIPT cone gives at least six signals, so every field position is exercised.
        header.Cone = "KL1CFIIPT.7";
        auto cpt = std::make_unique<TCpt>();
        TZqmImport reader(Files.Write("T.012", header.Lines()), Files.Write("T.112", lines), cpt.get(),
                          atZero);
        ASSERT_TRUE(reader.import());
        ASSERT_GE(cpt->SignalList.size(), 6u);
        std::vector<double> lengths;
        double length = 0;
        // Rebuilds the lengths the same way: each line adds DepthInterval_cm / 100, except the
        // first when atZero. The bit-exact check below then requires the import to sum in the same
        // order.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0 || !atZero)
                length += cpt->DepthInterval_cm / 100;
            lengths.push_back(length);
        }
        EXPECT_EQ(bits(cpt->PenetrationLength), bits(lengths.back()));
        bool zeroColumn = false, laterColumn = false;
        for (const std::unique_ptr<TSignal> &signal : cpt->SignalList) {
            SCOPED_TRACE(TCpt::getSignalStr(signal->SignalIdent).toStdString());
            const TSampleList &samples = signal->ValueList;
            ASSERT_EQ(samples.size(), std::size_t(lines.size()));
            // Every signal must hold the same positions as the first one.
            EXPECT_TRUE(samples.SamePositionsAs(cpt->SignalList.front()->ValueList));
            std::vector<double> sources1, sources2;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                // The expected sources use the same field helpers as the import, so this checks
                // which sample gets which field; parsing itself is tested in ZqmDigitiserLine.
                const int p = ChannelIDToDataStringPos(signal->SignalSource, lines[i]);
                sources1.push_back(GetValueFromDigitiserLine(lines[i], p));
                sources2.push_back(GetValueFromDigitiserLine(lines[i], p - 1));
                const TValueRecord sample = samples[std::size_t(i)];
                EXPECT_EQ(bits(sample.Length), bits(lengths[std::size_t(i)])) << i;
                EXPECT_EQ(bits(sample.Depth), bits(lengths[std::size_t(i)])) << i;
                EXPECT_EQ(bits(sample.Srcvalue1), bits(sources1.back())) << i;
                EXPECT_EQ(bits(sample.Srcvalue2), bits(sources2.back())) << i;
                // Time, RealValue and Value are still 0 right after the import.
                EXPECT_EQ(bits(sample.Time), bits(0.0)) << i;
                EXPECT_EQ(bits(sample.RealValue), bits(0.0)) << i;
                EXPECT_EQ(bits(sample.Value), bits(0.0)) << i;
            }
            for (const auto &[field, read] : {std::pair{samplelist::TField::Srcvalue1, &sources1},
                                              std::pair{samplelist::TField::Srcvalue2, &sources2}}) {
                const bool zero = std::ranges::all_of(*read, [](double value) { return value == 0; });
                // A field that is 0 on every line keeps no stored column; any other field has one.
                EXPECT_EQ(samples.Column(field).empty(), zero);
                zeroColumn = zeroColumn || zero;
                // Notes a field whose column starts only after zeros, so the test proves those
                // earlier zeros are still read back as 0.
                laterColumn = laterColumn || (!zero && read->front() == 0);
            }
        }
        // Guards that the chosen lines really cover both kinds of column.
        EXPECT_TRUE(zeroColumn && laterColumn) << "the lines give no field that is 0 on every line, "
                                                  "or none first not 0 after the first line";
    }
}

TEST(ZqmDigitiserLine, FieldsAndTheTimeField)
{
    struct Case {
        const char *line;
        int position;
        int value;
    };
    // Positions 0 and -1 read field 1. Only a field closed by a pipe counts, so "10|20|30" at
    // position 3 gives 0. A position past the end, a text, an empty field or a decimal all give 0,
    // while a leading blank and a minus sign are accepted.
    const Case cases[] = {
        {"10|20|30|", 1, 10}, {"10|20|30|", 0, 10}, {"10|20|30|", -1, 10}, {"10|20|30|", 2, 20},
        {"10|20|30|", 3, 30}, {"10|20|30|", 4, 0},  {"10|20|30", 3, 0},    {"10|20|30", 2, 20},
        {"10|x|30|", 2, 0},   {"10||30|", 2, 0},    {" 7|-8|", 1, 7},      {" 7|-8|", 2, -8},
        {"", 1, 0},           {"10|20|30|", 9, 0},  {"1.5|2|", 1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetValueFromDigitiserLine(c.line, c.position), c.value)
            << "\"" << c.line << "\" field " << c.position;

    // The time field is the last closed field: 3 with the trailing pipe, 2 without it.
    EXPECT_EQ(GetTimepos("10|20|30|"), 3);
    EXPECT_EQ(GetTimepos("10|20|30"), 2);
    EXPECT_EQ(ChannelIDToDataStringPos(ch1, "10|20|30|"), 1);
    EXPECT_EQ(ChannelIDToDataStringPos(ch8, "10|20|30|"), 8);
    EXPECT_EQ(ChannelIDToDataStringPos(timepos, "10|20|30|"), 3);
    // timepos maps to the time field, and chNA maps to position 0.
    EXPECT_EQ(ChannelIDToDataStringPos(chNA, "10|20|30|"), 0);
}

TEST_F(ZqmImportTest, ConeTexts)
{
    struct Case {
        const char *cone;
        const char *slope0;
        bool hydraulic;
        const char *type;
        const char *serial;
        double tip, sleeve;
        TZQMConeSignals coneSignals;
    };
    using enum TZQMConeSignals;
    // A trailing H, before the dot or at the end, marks a hydraulic sensor and is dropped from the
    // type; KHL1W keeps its inner H and is not hydraulic. Zero-file types are upper-cased. KV1CT
    // and RJN2W get no sleeve area. A slope-0 value of 0.8 turns XCFIIP from CFIIP into CFIP, the
    // same change the GeoPoint flag makes in the table test.
    const Case cases[] = {
        {"KL1WH.1234", "1.0", true, "KL1W", "1234", 10, 150, CFTemp},
        {"KHL1W.1", "1.0", false, "KHL1W", "1", 15, 225, C},
        {"kl1cfiph.2", "1.0", true, "KL1CFIP", "2", 10, 150, CFIP},
        {"KN1CFH", "1.0", true, "KN1CF", "", 10, 150, CF},
        {"KV1CT.9", "1.0", false, "KV1CT", "9", 10, 0, CT_C},
        {"RJN2W.9", "1.0", false, "RJN2W", "9", 10, 0, CT_C},
        {"KN5CFIIPT.3", "1.0", false, "KN5CFIIPT", "3", 15, 225, CFIIP},
        {"XCFIIP.5", "1.0", false, "XCFIIP", "5", 15, 225, CFIIP},
        {"XCFIIP.5", "0.8", false, "XCFIIP", "5", 15, 225, CFIP},
        {"ACFIPE.2", "1.0", false, "ACFIPE", "2", 15, 225, CFIPE},
        {"QQ", "1.0", false, "QQ", "", 15, 225, C},
    };
    for (const Case &c : cases) {
        ZeroHeader header;
        header.Cone = c.cone;
        header.Slope0 = c.slope0;
        auto cpt = ReadWritten(header);
        const TConeInfoObject &cone = *cpt->ConeInformation;
        const std::string at = std::string(c.cone) + " slope " + c.slope0;
        EXPECT_EQ(cpt->ConeNumber, c.cone) << at;
        EXPECT_EQ(cpt->HydraulicSensor, c.hydraulic) << at;
        EXPECT_EQ(cone.ZQMConeTypeStr(), c.type) << at;
        EXPECT_EQ(cone.ConeSerialnr(), c.serial) << at;
        EXPECT_EQ(cone.Channel1Cal().Area, c.tip) << at;
        EXPECT_EQ(cone.Channel2Cal().Area, c.sleeve) << at;
        EXPECT_EQ(cone.ConeSignals(), c.coneSignals) << at;
    }
    // A hydraulic sensor brings a total-force signal.
    ZeroHeader hydraulic;
    hydraulic.Cone = "KL1CFIPH.1";
    // Only a hydraulic cone brings the total-force signal Qt_a.
    EXPECT_NE(ReadWritten(hydraulic)->getSignal(I::Qt_a), nullptr);
}

TEST(ZqmConeSignals, FirstMatchingRowOfTheTable)
{
    struct Case {
        const char *text;
        bool geoPoint;
        TZQMConeSignals coneSignals;
    };
    using enum TZQMConeSignals;
    // Earlier rows win, so KL1WCFIP gives CFTemp. CTKV1 gives CT_C while a bare CT gives C, lower
    // case "cfi.cp" still gives CFI, and an empty text gives C.
    const Case cases[] = {
        {"X_CFPTXY", false, CFIIPT},
        {"KB1W.1", false, CT_A},
        {"KL1W", false, CFTemp},
        {"KL5W", false, CFTemp},
        {"KN1W", false, CFTemp},
        {"KN5W", false, CFTemp},
        {"KL1WCFIP", false, CFTemp},
        {"CFIPE", false, CFIPE},
        {"CFIIP", false, CFIIP},
        {"CFIIP", true, CFIP},
        {"CFIPT", false, CFIPT},
        {"CFIPF", false, CFIPF},
        {"CFIIT", false, CFIIT},
        {"CFIP", false, CFIP},
        {"CFIE", false, CFIE},
        {"CFII", false, CFII},
        {"CFII", true, CFI},
        {"CFIT", false, CFIT},
        {"CFI", false, CFI},
        {"CFT", false, CFT_D},
        {"CFP", false, CFP},
        {"CP", false, CFP},
        {"FF", false, FF},
        {"CF", false, CF},
        {"CTKV1", false, CT_C},
        {"CT", false, C},
        {"RJN1W", false, CT_C},
        {"CI", false, CI},
        {"KZ1W", false, CT_D},
        {"cfi.cp", false, CFI},
        {"", false, C},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TZqmImport::ExtractZQMConeSignalsFromZQM(c.text, c.geoPoint), c.coneSignals)
            << c.text << (c.geoPoint ? " GeoPoint" : "");
}

TEST_F(ZqmImportTest, AnUnknownConeAsksTheSleeveArea)
{
    ZeroHeader header;
    header.Cone = "KL5W.7";
    const double shiftDefault = 8;

    // The first answer, choice 1, is queued before the read that asks.
    Window.FsAreaAnswers.push_back({1, false, false});
    auto cpt = ReadWritten(header);
    EXPECT_EQ(Window.FsAreaAsked, 1);
    EXPECT_EQ(Window.LastFsAreaCaption, "fs area for:KL5W.7");
    EXPECT_EQ(cpt->ConeInformation->Channel1Cal().Area, 15);
    EXPECT_EQ(cpt->ConeInformation->Channel2Cal().Area, 200);
    // Choice 1 gives areas 15 and 200 and keeps the default shift of 8.
    EXPECT_EQ(cpt->factors->MeasureVar5, shiftDefault);

    Window.FsAreaAnswers.push_back({0, false, false});
    cpt = ReadWritten(header);
    EXPECT_EQ(Window.FsAreaAsked, 2);
    // The first question preselects choice 0; the second preselects the previous answer, 1.
    EXPECT_EQ(Window.FsAreaPresets, (std::vector<int>{0, 1}));
    EXPECT_EQ(cpt->ConeInformation->Channel2Cal().Area, 225);
    // Choice 0 gives the 225 sleeve and the 15 cm² shift of 12.5.
    EXPECT_EQ(cpt->factors->MeasureVar5, 12.5);

    // A known 15 cm² cone takes the sleeve shift without a question.
    header.Cone = "KN5CF.1";
    cpt = ReadWritten(header);
    EXPECT_EQ(Window.FsAreaAsked, 2);
    EXPECT_EQ(cpt->factors->MeasureVar5, 12.5);
}

TEST_F(ZqmImportTest, UseForAllHoldsForOneOpenCommand)
{
    ZeroHeader header;
    header.Cone = "KL5W.7";
    Window.BeginOpenCommand();
    // The third field marks the answer as one to use for all files.
    Window.FsAreaAnswers.push_back({1, false, true});
    // All three reads inside one open command reuse the first answer.
    for (int file = 0; file < 3; ++file) {
        auto cpt = ReadWritten(header);
        EXPECT_EQ(cpt->ConeInformation->Channel1Cal().Area, 15) << file;
        EXPECT_EQ(cpt->ConeInformation->Channel2Cal().Area, 200) << file;
    }
    EXPECT_EQ(Window.FsAreaAsked, 1);

    // The next Open command asks again, with the last choice preselected.
    Window.BeginOpenCommand();
    auto cpt = ReadWritten(header);
    EXPECT_EQ(Window.FsAreaAsked, 2);
    EXPECT_EQ(Window.FsAreaPresets, (std::vector<int>{0, 1}));
    // No answer was queued for this read, yet the area stays 200.
    EXPECT_EQ(cpt->ConeInformation->Channel2Cal().Area, 200);
}

TEST_F(ZqmImportTest, MagnetometerAndTemperatureQuestions)
{
    ZeroHeader header;
    header.Cone = "KL1CFIPT.4";
    const QString zero = Files.Write("T.012", header.Lines());
    const QString one = Files.Write("T.112", {"1|2|3|4|5|6|7|8|"});
    auto readMagnetometer = [&] {
        auto cpt = std::make_unique<TCpt>();
        // The magnetometer flag is set before the import, so it asks for the full scale.
        cpt->Magnetometer = true;
        TZqmImport reader(zero, one, cpt.get(), true);
        EXPECT_TRUE(reader.import());
        return cpt;
    };

    Window.MagnetoFullScaleAnswers.push_back({1, true, true});
    Window.TemperatureSensorAnswers.push_back({0, false, false});
    auto first = readMagnetometer();
    // Choice 1 gives 250 mT and marks the interface as used.
    EXPECT_EQ(first->MagnetoFullScale, MagFS_250mT);
    EXPECT_TRUE(first->MagnetoInterfaceUsed);
    EXPECT_EQ(first->TempSensorType, TTemp_GP);
    EXPECT_EQ(first->getSignal(I::Temperature)->SignalSource, ch5);
    // The temperature signal reads channel 5 (field 5), and MagX reads field 6.
    EXPECT_EQ(double(first->getSignal(I::Temperature)->ValueList.at(0).Srcvalue1), 5);
    EXPECT_EQ(double(first->getSignal(I::MagX)->ValueList.at(0).Srcvalue1), 6);

    // The full scale is answered for the run; the temperature question comes again.
    Window.BeginOpenCommand();
    auto second = readMagnetometer();
    EXPECT_EQ(Window.MagnetoFullScaleAsked, 1);
    // Only the temperature question is asked again; the full-scale question is not.
    EXPECT_EQ(Window.TemperatureSensorAsked, 2);
    EXPECT_EQ(second->MagnetoFullScale, MagFS_250mT);
    EXPECT_EQ(second->TempSensorType, TTemp_GP);
}

TEST_F(ZqmImportTest, ConeKindLetters)
{
    struct Case {
        const char *letter;
        TConeType type;
        TApplicationclass applicationClass;
    };
    // Letters are case-blind ("s" gives subtraction). Only M changes the application class to 7;
    // an unknown or empty letter gives compression and class 3.
    const Case cases[] = {
        {"C", ctCompression, Application_class_3}, {"s", ctSubtraction, Application_class_3},
        {"M", ctMechanical, Application_class_7},  {"Q", ctCompression, Application_class_3},
        {"", ctCompression, Application_class_3},
    };
    for (const Case &c : cases) {
        ZeroHeader header;
        header.Kind = c.letter;
        auto cpt = ReadWritten(header);
        EXPECT_EQ(cpt->ConeInformation->ConeType(), c.type) << c.letter;
        EXPECT_EQ(cpt->Application_class, c.applicationClass) << c.letter;
    }
}

TEST_F(ZqmImportTest, DiscTripleConeReadsOneLinePerSignal)
{
    ZeroHeader header;
    // Kind T marks a triple disc cone: each group of three lines gives one sample per signal.
    header.Kind = "T";
    const QStringList lines = {"11|12|13|", "21|22|23|", "31|32|33|", "41|42|43|", "51|52|53|", "61|62|63|"};
    auto cpt = ReadWritten(header, lines);
    EXPECT_EQ(cpt->ConeInformation->ConeType(), ctDiscTriple);
    // The interval becomes 20 cm, so six lines give two samples at 0.2 and 0.4, even with the
    // first line at 0.
    EXPECT_EQ(cpt->DepthInterval_cm, 20);
    // Positions 1, 0 and 2 of the list (fs, qc, I) read fields 3, 1 and 2.
    const std::pair<TSignalIdent, std::vector<double>> expected[] = {
        {I::fs, {13, 43}},
        {I::qc, {21, 51}},
        {I::i_res, {32, 62}},
    };
    for (const auto &[kind, values] : expected) {
        const TSignal &signal = *cpt->getSignal(kind);
        ExpectLengths(signal, {0.2, 0.4});
        std::vector<double> read;
        for (const TValueRecord &sample : signal.ValueList) {
            read.push_back(sample.Srcvalue1);
            // Disc cones fill only the first source; the second stays 0.
            EXPECT_EQ(sample.Srcvalue2, 0);
        }
        EXPECT_EQ(read, values) << TCpt::getSignalStr(kind).toStdString();
    }
    // u2 and the sample time get no samples from a triple disc.
    EXPECT_TRUE(cpt->getSignal(I::u2)->ValueList.empty());
    EXPECT_TRUE(cpt->getSignal(I::SampleTime)->ValueList.empty());
}

TEST_F(ZqmImportTest, DiscConeWithFewerSignalsThanLinesIsRefused)
{
    // Cone "QQ" gives qc and time only: two signals.
    ZeroHeader header;
    header.Cone = "QQ";
    header.Kind = "T";
    bool ok = true;
    // With two signals, the three lines per group of a triple disc cannot be shared out, so the
    // read fails.
    auto cpt = ReadWritten(header, {"1|2|3|", "4|5|6|", "7|8|9|"}, &ok);
    EXPECT_FALSE(ok);

    // Kind D takes groups of two lines: the time comes from field 3 of the first line and qc from
    // field 1 of the second.
    header.Kind = "D";
    cpt = ReadWritten(header, {"1|2|3|", "4|5|6|"}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cpt->getSignal(I::SampleTime)->ValueList.size(), 1u);
    EXPECT_EQ(double(cpt->getSignal(I::SampleTime)->ValueList[0].Srcvalue1), 3);
    EXPECT_EQ(double(cpt->getSignal(I::qc)->ValueList[0].Srcvalue1), 4);
}

TEST_F(ZqmImportTest, TwoAxisInclinationGetsADepthSignalFromField5)
{
    ZeroHeader header;
    header.Cone = "KL1CFIIP.3";
    // A two-axis cone (CFIIP) adds i_x and a depth signal read from field 5.
    auto cpt = ReadWritten(header, {"1|2|3|4|5|6|7|"});
    ASSERT_NE(cpt->getSignal(I::i_x), nullptr);
    const TSignal *depth = cpt->getSignal(I::Depth_Signal);
    ASSERT_NE(depth, nullptr);
    EXPECT_TRUE(cpt->IdentSet.test(I::Depth_Signal));
    EXPECT_EQ(depth->SignalSource, ch5);
    EXPECT_EQ(depth->CalcMethod, Calcm3000);
    EXPECT_EQ(depth->FormatId, fi4_3);
    EXPECT_EQ(depth->SignalUnitStr, "Depth in m");
    EXPECT_EQ(depth->ShortSignalUnitStr, "Depth m");
    EXPECT_TRUE(depth->StoreInFile);
    ASSERT_EQ(depth->ValueList.size(), 1u);
    EXPECT_EQ(double(depth->ValueList[0].Srcvalue1), 5);

    header.Cone = "KL1CFIP.3";
    // A single-axis CFIP cone gets no depth signal.
    EXPECT_EQ(ReadWritten(header)->getSignal(I::Depth_Signal), nullptr);
}

TEST_F(ZqmImportTest, SleeveShiftOnlyWhenSwitchedOn)
{
    const QStringList lines(10, "1|2|3|4|5|6|");
    ZeroHeader header;
    Window.ConstValues->f_shiftfsbool = false;
    auto cpt = ReadWritten(header, lines);
    EXPECT_EQ(cpt->getSignal(I::fs)->ValueList.size(), 10u);

    Window.ConstValues->f_shiftfsbool = true;
    cpt = ReadWritten(header, lines);
    EXPECT_EQ(cpt->getSignal(I::qc)->ValueList.size(), 10u);
    // With the shift on, qc keeps all ten samples while fs loses some.
    EXPECT_LT(cpt->getSignal(I::fs)->ValueList.size(), 10u);
}

TEST(ZqmStartDate, DayMonthYearAndTime)
{
    const double now = rtl::EncodeDate(2024, 6, 1) + rtl::EncodeTime(8, 0, 0, 0);
    // A fixed clock makes the fallback value predictable; because only EXPECTs follow, the reset
    // below always runs.
    rtl::setClockForTests(now);
    const double day = rtl::EncodeDate(2015, 3, 12);
    EXPECT_DOUBLE_EQ(TZqmImport::ExtractDateTime("12-03-2015"), day);
    EXPECT_DOUBLE_EQ(TZqmImport::ExtractDateTime("12-03-2015  14:25:33"),
                     day + rtl::EncodeTime(14, 25, 33, 0));
    // Seconds read as written whatever the blanks before the time.
    EXPECT_DOUBLE_EQ(TZqmImport::ExtractDateTime("12-03-2015 14:25:33"),
                     day + rtl::EncodeTime(14, 25, 33, 0));
    // A year-first text is not read as a date, and the result falls back to the clock's current
    // time.
    EXPECT_DOUBLE_EQ(TZqmImport::ExtractDateTime("2015-03-12"), now);
    rtl::resetClockForTests();
}

TEST_F(ZqmImportTest, HeaderNumbersThatAreNotNumbers)
{
    struct Case {
        const char *text;
        double preDrill;
        bool valid;
    };
    // A leading blank and an exponent are accepted. A decimal comma, a trailing blank, letters and
    // an empty text give 0 and leave UsePreDrill off.
    const Case cases[] = {
        {"0.5", 0.5, true}, {" -1.5E1", -15, true}, {"0,5", 0, false},
        {"0.5 ", 0, false}, {"abc", 0, false},      {"", 0, false},
    };
    for (const Case &c : cases) {
        ZeroHeader header;
        header.PreDrill = c.text;
        auto cpt = ReadWritten(header);
        EXPECT_EQ(cpt->PreDrill, c.preDrill) << "\"" << c.text << "\"";
        EXPECT_EQ(cpt->UsePreDrill, c.valid) << "\"" << c.text << "\"";
    }
}

TEST_F(ZqmImportTest, Failures)
{
    const QString one = Files.Write("T.112", {"1|2|3|"});
    bool ok = true;

    // The reader wants "Client" in line 1; the file-kind test wants the whole label.
    ZeroHeader header;
    header.Client = "Customer          :Acme";
    // Without "Client" in the first line, the read fails.
    Read(Files.Write("T.012", header.Lines()), one, &ok);
    EXPECT_FALSE(ok);
    header.Client = "Client: Acme";
    const QString shortLabel = Files.Write("T.012", header.Lines());
    auto cpt = Read(shortLabel, one, &ok);
    EXPECT_TRUE(ok);
    // "Client: Acme" is enough for the reader but not for the file-kind check; a missing file
    // gives false there rather than an exception.
    EXPECT_FALSE(Is_it_a_zeroFile(shortLabel));
    EXPECT_TRUE(Is_it_a_zeroFile(FixtureDir() + "/S1.012"));
    EXPECT_FALSE(Is_it_a_zeroFile(Files.Path("missing.012")));

    // A missing one file leaves the sounding as it was, header included.
    cpt = Read(FixtureDir() + "/S1.012", Files.Path("missing.112"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(cpt->ClientName, "");
    EXPECT_TRUE(cpt->SignalList.empty());

    // A missing zero file and a start time that is no time end the read with an error.
    TCpt missing;
    TZqmImport noFile(Files.Path("missing.012"), one, &missing, true);
    // A missing zero file throws instead of returning false.
    EXPECT_THROW(noFile.import(), EInOutError);
    for (const char *time : {"", "14h25"}) {
        header = ZeroHeader();
        header.StartTime = time;
        TCpt target;
        TZqmImport reader(Files.Write("T.012", header.Lines()), one, &target, true);
        // An empty or malformed start time throws a conversion error rather than failing the read.
        EXPECT_THROW(reader.import(), rtl::EConvertError) << "\"" << time << "\"";
    }
}

TEST_F(ZqmImportTest, ConvertedLayout)
{
    // "CONVERTED" in the first line selects a layout with other labels in another order. It adds a
    // job description, a water level and a channel count, and has no client line.
    const QStringList lines = {
        "CONVERTED",
        "Job number        :J2",
        "Job description   :Quay wall",
        "Location          :There",
        "Unused            :",
        "Sounding number   :S2",
        "Cone              :kl1cfiph.12",
        "Predrilled depth  :1.5",
        "Unused            :",
        "Unused            :",
        "Cone kind         :s",
        "Channels          :5",
        "Start date        :01-02-2020  10:11:12",
        "Ground level      :-0.75",
        "Water level       :-1.5",
        "Channel 1         :0.25",
        "Channel 2         :0.5",
        "Channel 3         :2.5",
        "Slope 0 Degrees   :1",
        "Slope 5 Degrees   :2",
        "Slope 10 Degrees  :3",
        "Slope 15 Degrees  :4",
        "Slope 20 Degrees  :5",
        "Slope 25 Degrees  :6",
        "Operator        Piet",
    };
    auto cpt = Read(Files.Write("C.012", lines), Files.Write("C.112", {"1|2|3|4|5|"}));
    const TConeInfoObject &cone = *cpt->ConeInformation;
    EXPECT_EQ(cpt->JobNumber, "J2");
    EXPECT_EQ(cpt->JobDescription, "Quay wall");
    EXPECT_EQ(cpt->Location, "There");
    EXPECT_EQ(cpt->SoundingNr, "S2");
    EXPECT_EQ(cpt->ConeNumber, "kl1cfiph.12");
    // No hydraulic test here: the text stays as written.
    EXPECT_FALSE(cpt->HydraulicSensor);
    EXPECT_EQ(cone.ZQMConeTypeStr(), "kl1cfiph");
    EXPECT_EQ(cone.ConeSerialnr(), "12");
    EXPECT_EQ(cone.Channel1Cal().Area, 10);
    EXPECT_EQ(cone.ConeSignals(), TZQMConeSignals::CFIP);
    EXPECT_EQ(cpt->PreDrill, 1.5);
    EXPECT_EQ(cone.ConeType(), ctSubtraction);
    EXPECT_EQ(cpt->NrChannels, 5);
    EXPECT_DOUBLE_EQ(cpt->StartDate, rtl::EncodeDate(2020, 2, 1) + rtl::EncodeTime(10, 11, 12, 0));
    EXPECT_EQ(cpt->GroundLevel, -0.75);
    EXPECT_EQ(cpt->Waterlevel, -1.5);
    // Calibrations in this layout are stored as written, unlike the zero layout's 25.0 that
    // becomes 2.5.
    EXPECT_EQ(cone.Channel1Cal().SingleCalValue, 0.25);
    EXPECT_EQ(cone.Channel2Cal().SingleCalValue, 0.5);
    EXPECT_EQ(cone.Channel3Cal().SingleCalValue, 2.5);
    EXPECT_EQ(cone.Channel4Cal().Slope0_or_Xmin20, 1);
    EXPECT_EQ(cone.Channel4Cal().Slope25_or_Y20, 6);
    EXPECT_EQ(cpt->Operator, "Piet");
    EXPECT_EQ(cpt->ClientName, "");
    // Here the registry number stays "" instead of "0".
    EXPECT_EQ(cpt->MT101_kvk, "");
    EXPECT_EQ(cpt->getSignal(I::qc)->ValueList.size(), 1u);

    QStringList badCount = lines;
    // Element 11 is the Channels line; a count that is not a number throws.
    badCount[11] = "Channels          :five";
    TCpt target;
    TZqmImport reader(Files.Write("C.012", badCount), Files.Path("C.112"), &target, true);
    EXPECT_THROW(reader.import(), rtl::EConvertError);
}
