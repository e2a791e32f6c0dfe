/*
 * Tests how TSettings writes and reads its XML settings file, using real files in a temporary
 * folder. Each test either builds a document from given child elements and imports it into a
 * settings object bound to the fixture's page list, or exports an object and compares the bytes or
 * single elements. A recording main window stands in for the program-wide state. It captures every
 * confirmation, carries the user's decimal separator that a test may switch, and shows the
 * water/collapse text that a read sets. The tables near the end list every stored element with its
 * field again, so a field bound to the wrong element fails.
 */
#include "model/SettingsXML.h"
#include "model/model_test_state.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "support/FailingDisk.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The kinds by their bare names; Qt, one of them, hides Qt's namespace in here.
namespace kinds
{
using enum TSignalIdent;

namespace
{

// Any other message or question fails the test.
class RecordingMainWindow : public model_test::ScopedMainWindow
{
  public:
    // One question as it was asked, kept so a test can check both its text and the buttons it
    // offered.
    struct Confirmation {
        QString Text;
        TMsgDlgButtons Buttons;
    };
    // Kept in the order the questions were asked.
    std::vector<Confirmation> Confirmations;

    // Each question is recorded and answered with mrOk.
    TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons buttons) override
    {
        Confirmations.push_back({text, buttons});
        return mrOk;
    }
};

// Gives an empty array when the file cannot be opened, so a missing file compares as empty
// contents instead of failing here.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A fatal assertion inside a void helper leaves only this helper. The calling test goes on and
// reads whatever is on disk.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A settings document around the given children of the root.
QByteArray settingsDocument(const QByteArray &children)
{
    // The children are spliced in as raw bytes, so the caller must pass well-formed XML. An empty
    // argument gives a root with no children.
    return "<?xml version=\"1.0\"?>\r\n<Settings xmlns=\"Tarvane\">" + children + "</Settings>\r\n";
}

// Puts one signal of each given kind into the sounding and marks each kind in IdentSet. Imports
// are given this sounding, and page columns of kinds it lacks are dropped (see
// PageColumnsOfMissingSignalsAreDropped).
std::unique_ptr<TCpt> soundingWith(std::initializer_list<TSignalIdent> kinds)
{
    auto cpt = std::make_unique<TCpt>();
    for (TSignalIdent kind : kinds) {
        auto signal = std::make_unique<TSignal>();
        signal->SignalIdent = kind;
        cpt->AddSignal(std::move(signal));
        cpt->IdentSet.set(kind);
    }
    return cpt;
}

// A page whose columns are the given kinds, in the given order.
std::unique_ptr<TPage> pageOf(const ArrayOfTSignalIdent &kinds)
{
    auto page = std::make_unique<TPage>();
    page->setSignalArray(kinds);
    return page;
}

class SettingsXML : public ::testing::Test
{
  protected:
    // Binds settings to the fixture's page list before any import, and starts the list with one qc
    // page. The tests for a missing file and a foreign root check that this page survives.
    SettingsXML()
    {
        settings.setPages(&pages);
        pages.push_back(pageOf({qc}));
    }

    // Every file goes into the temporary folder, which is removed along with the fixture.
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Reads a document made of `children` into `settings`.
    void importChildren(const QByteArray &children, const TCpt &cpt)
    {
        // Every call overwrites the same file. A test can therefore import several times into the
        // one settings object and see which fields a document that does not mention them leaves
        // alone.
        const QString file = path("read.xml");
        writeBytes(file, settingsDocument(children));
        settings.importXML(file, &cpt);
    }

    // Everything the file stores, with the remarks, as one text to compare objects by.
    QByteArray stored(const TSettings &s) const
    {
        const QString file = path("stored.xml");
        // true includes the remarks, so the text covers everything the file can hold (see
        // RemarksAreStoredOnlyWhenAsked).
        s.exportXML(file, true);
        return readBytes(file);
    }

    // Declared first, so it is destroyed last, after the settings, pages and folder.
    RecordingMainWindow state;
    QTemporaryDir dir;
    TPageList pages;
    TSettings settings;
    // Holds penetration length, qc and fs. It is the sounding for imports whose page columns do
    // not matter.
    std::unique_ptr<TCpt> sounding = soundingWith({PenetrationLength_Signal, qc, fs});
};

} // namespace

// --- The object -------------------------------------------------------------------------

TEST_F(SettingsXML, NewObjectPlotsOnlyQcAndTheDissipationCurves)
{
    // plotFlagTable pairs each plot flag with its name under Signals. In a new object pf_qc is the
    // only table flag that is on.
    const TSettings s;
    for (const TPlotFlagInfo &info : plotFlagTable())
        EXPECT_EQ(s.plotFlag(info.flag), info.flag == pf_qc) << info.signalsName;
    // These switches are checked one by one, as the loop above covers only the table's flags.
    EXPECT_TRUE(s.dispqcplot);
    EXPECT_TRUE(s.dispuplot);
    EXPECT_FALSE(s.DraftPlot);
    EXPECT_FALSE(s.ZeroLevelLine);
}

TEST_F(SettingsXML, GridAndGridCMAreOneFlag)
{
    TSettings s;
    // GridCM is read and written through the Grid field. In the file it is likewise the element
    // bound to Grid (see kEverySwitch).
    s.setGridCM(true);
    EXPECT_TRUE(s.Grid);
    s.Grid = false;
    EXPECT_FALSE(s.GridCM());
}

TEST_F(SettingsXML, SetDefaultValuesScaleChangesOnlyTheFourDifferingValues)
{
    TSettings fresh;
    TSettings reset;
    reset.SetDefaultValuesScale();

    // Both objects are written with remarks and compared line by line. A value that changes shows
    // as exactly one differing line.
    auto lines = [](const QByteArray &text) { return text.split('\n'); };
    const QList<QByteArray> before = lines(stored(fresh));
    const QList<QByteArray> after = lines(stored(reset));
    // The index walk pairs lines by position, so both files must have the same number of lines
    // before the loop reads after[i].
    ASSERT_EQ(before.size(), after.size());
    QList<QByteArray> changed;
    for (qsizetype i = 0; i < before.size(); ++i) {
        // Only the differing lines of the reset object are kept, without indentation, in file
        // order.
        if (before[i] != after[i])
            changed.append(after[i].trimmed());
    }
    EXPECT_EQ(changed, (QList<QByteArray>{"<YOffcm>1</YOffcm>", "<qcdispmax>20</qcdispmax>",
                                          "<ecmax>200</ecmax>", "<ermax>50</ermax>"}));
    // Not in the file: the soil range and the four unstored flags.
    EXPECT_EQ(reset.soilmin, 0);
    EXPECT_EQ(reset.soilmax, 10);
    // dispqcplot is still on and RangeIsset still off, so the reset leaves these two as a new
    // object has them.
    EXPECT_TRUE(reset.dispqcplot);
    EXPECT_FALSE(reset.RangeIsset);
}

TEST_F(SettingsXML, SetDefaultValuesScaleRestoresChangedRanges)
{
    TSettings s;
    s.qcmax = 7;
    s.soilmax = 7;
    s.sumax2_qt = 7;
    s.XOffcm = 0.2;
    s.PredrillText = "Voorgeboord";
    // Besides the ranges, the reset also assigns the offset and the predrill text. They did not
    // show in the previous test only because a new object already holds those values.
    s.SetDefaultValuesScale();
    EXPECT_EQ(s.qcmax, 20);
    EXPECT_EQ(s.soilmax, 10);
    // sumax2_qt gets its own default of 1000 here, unlike after a read, where it follows sumax2.
    EXPECT_EQ(s.sumax2_qt, 1000);
    EXPECT_EQ(s.XOffcm, 1.0);
    EXPECT_EQ(s.PredrillText, "Predrilled");
}

TEST_F(SettingsXML, ScaleOfEveryKind)
{
    using Range = std::pair<double TSettings::*, double TSettings::*>;
    // The 27 min/max field pairs. Several kinds share a pair, and getMin/getMax must pick the pair
    // of each kind's family.
    const Range ranges[] = {
        {&TSettings::qcmin, &TSettings::qcmax},       {&TSettings::fsmin, &TSettings::fsmax},
        {&TSettings::rfmin, &TSettings::rfmax},       {&TSettings::umin, &TSettings::umax},
        {&TSettings::tempmin, &TSettings::tempmax},   {&TSettings::magmin, &TSettings::magmax},
        {&TSettings::magXmin, &TSettings::magXmax},   {&TSettings::magYmin, &TSettings::magYmax},
        {&TSettings::magZmin, &TSettings::magZmax},   {&TSettings::rovzmin, &TSettings::rovzmax},
        {&TSettings::uqcmin, &TSettings::uqcmax},     {&TSettings::bqmin, &TSettings::bqmax},
        {&TSettings::ifamin, &TSettings::ifamax},     {&TSettings::icmin, &TSettings::icmax},
        {&TSettings::sumin2, &TSettings::sumax2},     {&TSettings::sumin2_qt, &TSettings::sumax2_qt},
        {&TSettings::drmin2, &TSettings::drmax2},     {&TSettings::n60min, &TSettings::n60max},
        {&TSettings::fnormmin, &TSettings::fnormmax}, {&TSettings::qnormmin, &TSettings::qnormmax},
        {&TSettings::qstmin, &TSettings::qstmax},     {&TSettings::qcdispmin, &TSettings::qcdispmax},
        {&TSettings::udispmin, &TSettings::udispmax}, {&TSettings::soilmin, &TSettings::soilmax},
        {&TSettings::imin, &TSettings::imax},         {&TSettings::ecmin, &TSettings::ecmax},
        {&TSettings::ermin, &TSettings::ermax},
    };
    TSettings s;
    // Every range different, so a kind on the wrong range shows.
    for (std::size_t i = 0; i < std::size(ranges); ++i) {
        // Pair i gets -(7+i) to 7+i. For example, qc gets -7 to 7, fs -8 to 8, and the last pair,
        // er, -33 to 33. No two pairs are equal, and none equals the fixed limits listed below.
        s.*ranges[i].first = -7.0 - double(i);
        s.*ranges[i].second = 7.0 + double(i);
    }
    // `of` reads the fields after the loop has set them, so each case holds that pair's distinct
    // values.
    auto of = [&s](double TSettings::*min, double TSettings::*max) { return std::pair(s.*min, s.*max); };
    struct Case {
        TSignalIdent kind;
        std::pair<double, double> scale;
    };
    // Kinds that have no range field get fixed limits, which the settings fields cannot change.
    const Case cases[] = {
        {qc, of(&TSettings::qcmin, &TSettings::qcmax)},
        {Qt, of(&TSettings::qcmin, &TSettings::qcmax)},
        {qe, of(&TSettings::qcmin, &TSettings::qcmax)},
        {qn, of(&TSettings::qcmin, &TSettings::qcmax)},
        {Qt_a, of(&TSettings::qstmin, &TSettings::qstmax)},
        {Qt_Hydr, of(&TSettings::qstmin, &TSettings::qstmax)},
        {Qst, of(&TSettings::qstmin, &TSettings::qstmax)},
        {fs, of(&TSettings::fsmin, &TSettings::fsmax)},
        {Rf, of(&TSettings::rfmin, &TSettings::rfmax)},
        {u1, of(&TSettings::umin, &TSettings::umax)},
        {u2, of(&TSettings::umin, &TSettings::umax)},
        {u3, of(&TSettings::umin, &TSettings::umax)},
        {du, of(&TSettings::umin, &TSettings::umax)},
        {u0, of(&TSettings::umin, &TSettings::umax)},
        {Temperature, of(&TSettings::tempmin, &TSettings::tempmax)},
        {Temperature2, of(&TSettings::tempmin, &TSettings::tempmax)},
        {Ec_Temp, of(&TSettings::tempmin, &TSettings::tempmax)},
        {i_res, of(&TSettings::imin, &TSettings::imax)},
        {i_x, of(&TSettings::imin, &TSettings::imax)},
        {i_y, of(&TSettings::imin, &TSettings::imax)},
        {n60, of(&TSettings::n60min, &TSettings::n60max)},
        {ic, of(&TSettings::icmin, &TSettings::icmax)},
        {sumin, of(&TSettings::sumin2, &TSettings::sumax2)},
        {sumax, of(&TSettings::sumin2, &TSettings::sumax2)},
        {sumin_qt, of(&TSettings::sumin2_qt, &TSettings::sumax2_qt)},
        {sumax_qt, of(&TSettings::sumin2_qt, &TSettings::sumax2_qt)},
        {rovztotal, of(&TSettings::rovzmin, &TSettings::rovzmax)},
        {rovzeffective, of(&TSettings::rovzmin, &TSettings::rovzmax)},
        {bq, of(&TSettings::bqmin, &TSettings::bqmax)},
        {qnorm, of(&TSettings::qnormmin, &TSettings::qnormmax)},
        {fnorm, of(&TSettings::fnormmin, &TSettings::fnormmax)},
        {soilfr, of(&TSettings::soilmin, &TSettings::soilmax)},
        {soilbq, of(&TSettings::soilmin, &TSettings::soilmax)},
        {soilavg, of(&TSettings::soilmin, &TSettings::soilmax)},
        {drmax, of(&TSettings::drmin2, &TSettings::drmax2)},
        {drmin, of(&TSettings::drmin2, &TSettings::drmax2)},
        {IFA, of(&TSettings::ifamin, &TSettings::ifamax)},
        {uqc, of(&TSettings::uqcmin, &TSettings::uqcmax)},
        {Ec_GeoPoint, of(&TSettings::ecmin, &TSettings::ecmax)},
        {L_Ec, of(&TSettings::ecmin, &TSettings::ecmax)},
        {U_Ec, of(&TSettings::ecmin, &TSettings::ecmax)},
        {Er_GeoPoint, of(&TSettings::ermin, &TSettings::ermax)},
        {L_Er, of(&TSettings::ermin, &TSettings::ermax)},
        {U_Er, of(&TSettings::ermin, &TSettings::ermax)},
        {MagX, of(&TSettings::magXmin, &TSettings::magXmax)},
        {MagX2, of(&TSettings::magXmin, &TSettings::magXmax)},
        {MagX2_X1_diff, of(&TSettings::magXmin, &TSettings::magXmax)},
        {MagY, of(&TSettings::magYmin, &TSettings::magYmax)},
        {MagY2, of(&TSettings::magYmin, &TSettings::magYmax)},
        {MagY2_Y1_diff, of(&TSettings::magYmin, &TSettings::magYmax)},
        {MagZ, of(&TSettings::magZmin, &TSettings::magZmax)},
        {MagZ2, of(&TSettings::magZmin, &TSettings::magZmax)},
        {MagZ2_Z1_diff, of(&TSettings::magZmin, &TSettings::magZmax)},
        {MagResultant_B1, of(&TSettings::magmin, &TSettings::magmax)},
        {MagResultant_B2, of(&TSettings::magmin, &TSettings::magmax)},
        {MagResultant_B2_B1, of(&TSettings::magmin, &TSettings::magmax)},
        {MagResultant_Hor_H2, of(&TSettings::magmin, &TSettings::magmax)},
        {MagResultant_Hor_H1, of(&TSettings::magmin, &TSettings::magmax)},
        {VertMagGradient, {-1000, 1000}},
        {TotalMagGradient, {-1000, 1000}},
        {SoundingSpeed, {0, 4}},
        {Specific_resistance, {0, 1000}},
        {MagResultant_Hor_H2_inc, {0, 360}},
        {MagResultant_Hor_H1_inc, {0, 360}},
        {MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc, {0, 360}},
        {Gamma_radiation, {0, 400}},
        {PenetrationLength_Signal, {0, 5}},
        {Depth_Signal, {0, 5}},
        {qc_a, {0, 5}},
        {fs_SubCone, {0, 5}},
        {NoSignal, {0, 5}},
        {unorm, {0, 5}},
        {rt, {0, 5}},
        {ft, {0, 5}},
        {SampleTime, {0, 5}},
        {QcPlusFs, {0, 5}},
        {VertMagGradient_Z2_Z1, {0, 5}},
    };
    // One case per kind. A kind added without a case changes SignalIdentCount and fails here
    // before the loop runs.
    ASSERT_EQ(std::size(cases), std::size_t(SignalIdentCount));
    for (const Case &c : cases) {
        // Ord gives the kind's number, so a failing line names the kind.
        EXPECT_EQ(s.getMin(c.kind), c.scale.first) << Ord(c.kind);
        EXPECT_EQ(s.getMax(c.kind), c.scale.second) << Ord(c.kind);
    }
}

TEST_F(SettingsXML, PlotSignalFollowsTheFlagOfTheKind)
{
    struct Case {
        bool TSettings::*flag;
        std::vector<TSignalIdent> plotted;
    };
    const Case cases[] = {
        {&TSettings::qcplot, {qc}},
        {&TSettings::drnonconsplot, {drmax}},
        {&TSettings::drplot, {drmin}},
        {&TSettings::uplot, {u1, u2, u3}},
        {&TSettings::soilplot, {soilfr, soilbq, soilavg}},
        {&TSettings::ecplot, {Ec_GeoPoint, L_Ec, U_Ec}},
        {&TSettings::erplot, {Er_GeoPoint, L_Er, U_Er}},
        {&TSettings::vsplot, {SoundingSpeed}},
        {&TSettings::qt_aplot, {Qt_a}},
        {&TSettings::qtplot, {Qt}},
        {&TSettings::qt_Hydr_plot, {Qt_Hydr}},
        {&TSettings::GammaPlot, {Gamma_radiation}},
        // Flags of kinds that plotSignal never draws.
        {&TSettings::rtplot, {}},
        {&TSettings::ftplot, {}},
        {&TSettings::MagnetoXYZplot, {}},
        {&TSettings::TemperaturePlot, {}},
        {&TSettings::dispqcplot, {}},
    };
    for (const Case &c : cases) {
        TSettings s;
        // qcplot starts on in a new object. It is switched off so that the flag set next is the
        // only plot flag the case turns on.
        s.qcplot = false;
        s.*c.flag = true;
        // Every kind is walked by its number, so a kind drawn under the wrong flag fails as well
        // as one missing from its own flag.
        for (int ord = 0; ord < SignalIdentCount; ++ord) {
            const TSignalIdent kind = SignalIdentOf(ord);
            const bool expected = std::find(c.plotted.begin(), c.plotted.end(), kind) != c.plotted.end();
            EXPECT_EQ(s.plotSignal(kind), expected) << "kind " << ord;
        }
    }
}

TEST_F(SettingsXML, ToggleKindsNameTheirFlag)
{
    EXPECT_EQ(plotFlagOfToggleKind(qc_a), pf_qc);
    EXPECT_EQ(plotFlagOfToggleKind(fs_SubCone), pf_fs);
    EXPECT_EQ(plotFlagOfToggleKind(MagZ2), pf_Magneto);
    EXPECT_EQ(plotFlagOfToggleKind(Temperature), pf_Temperature);
    EXPECT_EQ(plotFlagOfToggleKind(rt), pf_rt);
    EXPECT_EQ(plotFlagOfToggleKind(drmax), pf_drnoncons);
    // Kinds that have no toggle of their own give nullopt.
    EXPECT_EQ(plotFlagOfToggleKind(L_Ec), std::nullopt);
    EXPECT_EQ(plotFlagOfToggleKind(i_x), std::nullopt);
    // The table is indexed by flag: each entry must sit at the position of its own flag.
    for (const TPlotFlagInfo &info : plotFlagTable())
        EXPECT_EQ(&plotFlagTable()[info.flag], &info) << info.signalsName;
}

// --- Writing ----------------------------------------------------------------------------

TEST_F(SettingsXML, NewObjectIsWrittenAsTheDefaultsFile)
{
    const QString file = path("defaults.xml");
    // false leaves the remarks out, which the stored defaults file is compared without.
    settings.exportXML(file, false);
    // Compared byte for byte with the stored file for the fixture's single qc page. Any change in
    // element order, line ends or number text shows here.
    EXPECT_EQ(readBytes(file), readBytes(TARVANE_TEST_DATA_DIR "/plot_settings_defaults_page_qc.xml"));
}

TEST_F(SettingsXML, FullDiskFailsTheWriteAndKeepsTheOldFile)
{
    const QString file = path("kept.xml");
    {
        // Written in its own block so the file is closed before its bytes are read back.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("<?xml version=\"1.0\"?>\r\n<old/>\r\n");
    }
    const QByteArray before = readBytes(file);
    {
        // The limit lasts only for this block, so it no longer applies when the file is read back
        // afterwards. The export must throw ESettingsFileError.
        const failing_disk::FileSizeLimit full;
        EXPECT_THROW(settings.exportXML(file, false), ESettingsFileError);
    }
    EXPECT_EQ(readBytes(file), before);
    // Apart from the old file, no temporary or partial file is left, hidden ones included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"kept.xml"});
}

TEST_F(SettingsXML, NumbersAreWrittenWithTheUsersSeparatorAndReadOnAnyMachine)
{
    // WindowsSaperator is the user's decimal separator on the state. Written numbers use it.
    state.WindowsSaperator = QLatin1Char(',');
    const QString file = path("comma.xml");
    settings.exportXML(file, false);
    const QByteArray text = readBytes(file);
    EXPECT_TRUE(text.contains("<fsmax>0,5</fsmax>"));
    EXPECT_TRUE(text.contains("<umin>-0,2</umin>"));
    // A whole number is written without any separator.
    EXPECT_TRUE(text.contains("<Start>0</Start>"));

    // Both files read back on a machine of either separator.
    const QString pointFile = TARVANE_TEST_DATA_DIR "/plot_settings_defaults_page_qc.xml";
    // The comma file just written and the point-separated data file are each read under both
    // separators, four reads in all.
    for (const QString &written : {file, pointFile}) {
        for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
            state.WindowsSaperator = separator;
            TSettings read;
            // Both start at 9, so a read that skips a value leaves 9 and fails the check.
            read.fsmax = 9;
            read.umin = 9;
            read.importXML(written, sounding.get());
            EXPECT_EQ(read.fsmax, 0.5) << written.toStdString() << " read with " << separator.toLatin1();
            EXPECT_EQ(read.umin, -0.2) << written.toStdString() << " read with " << separator.toLatin1();
        }
    }
}

TEST_F(SettingsXML, RemarksAreStoredOnlyWhenAsked)
{
    settings.remarkondepth = "Clay layer";
    settings.remarkondepth_depth = -2.5;
    settings.remarkondepth3_xpos = 7;
    const QString file = path("remarks.xml");

    settings.exportXML(file, false);
    // Without remarks, no remark element of any number is written.
    EXPECT_FALSE(readBytes(file).contains("RemarkOnDepth"));

    settings.exportXML(file, true);
    const QByteArray text = readBytes(file);
    // Per remark: text, depth, position, then the next remark's depth. The position of remark 0 is
    // 1, a new object's value, because only remark 3's position was changed.
    EXPECT_TRUE(text.contains("<RemarkOnDepth>Clay layer</RemarkOnDepth>\r\n"
                              "  <RemarkOnDepth_Depth>-2.5</RemarkOnDepth_Depth>\r\n"
                              "  <RemarkOnDepth_Xpos>1</RemarkOnDepth_Xpos>\r\n"
                              "  <RemarkOnDepth1_Depth>0</RemarkOnDepth1_Depth>"));
    // An empty remark writes no text element.
    EXPECT_FALSE(text.contains("<RemarkOnDepth1>"));
    // A remark with empty text still writes its position.
    EXPECT_TRUE(text.contains("<RemarkOnDepth3_Xpos>7</RemarkOnDepth3_Xpos>"));
}

TEST_F(SettingsXML, PageWithAKindWithoutFileNameIsNotWritten)
{
    const QString file = path("kept.xml");
    writeBytes(file, "old contents");
    // The second page holds rt as a column. The export throws, and the old contents on disk stay
    // as they were.
    pages.push_back(pageOf({qc, rt}));
    EXPECT_THROW(settings.exportXML(file, false), ESettingsFileError);
    EXPECT_EQ(readBytes(file), "old contents");
}

TEST_F(SettingsXML, WriteIntoAMissingFolderFails)
{
    const QString file = path("no such folder/settings.xml");
    // The missing folder is not created, so no file appears.
    EXPECT_THROW(settings.exportXML(file, false), ESettingsFileError);
    EXPECT_FALSE(QFile::exists(file));
}

// --- Reading ----------------------------------------------------------------------------

TEST_F(SettingsXML, RoundTripIntoANewObject)
{
    // This sounding holds the kinds of both pages, so no column is dropped when they are read
    // back.
    auto cpt = soundingWith({PenetrationLength_Signal, qc, fs, Specific_resistance, VertMagGradient});
    settings.qcplot = false;
    settings.fsplot = true;
    settings.GammaPlot = true;
    settings.XOffcm = 1.5;
    settings.DepthStart = 0;
    // A span of 30 m instead of 24, so RangeIsset comes back true (see
    // RangeIsSetWhenTheSpanIsNot24Metres).
    settings.DepthEnd = -30;
    settings.PlotLanguage = "plotDutch";
    settings.Scale = cm5_m;
    settings.WaterCollapseIcon = wcCollapse;
    settings.PredrillText = "Voorgeboord";
    settings.remarkondepth2 = "Peat";
    settings.remarkondepth2_depth = -3.25;
    settings.remarkondepth2_xpos = 12;
    settings.CasingDepth = 1.5;
    settings.qcmax = 30;
    settings.sumax2 = 250;
    settings.sumax2_qt = 600;
    // The fixture's qc page is replaced by two pages, to check both their order and their columns.
    pages.clear();
    pages.push_back(pageOf({fs, Specific_resistance, VertMagGradient}));
    pages.push_back(pageOf({qc}));
    const QString file = path("roundtrip.xml");
    settings.exportXML(file, true);

    TPageList readPages;
    TSettings read;
    // A page list of its own keeps what is read apart from the pages that were written.
    read.setPages(&readPages);
    read.importXML(file, cpt.get());

    EXPECT_FALSE(read.qcplot);
    EXPECT_TRUE(read.fsplot);
    EXPECT_TRUE(read.GammaPlot);
    // 1.5 was written, but reading an offset sets its field to 0.7 (see
    // OffsetsBecomeFixedWhenStored).
    EXPECT_EQ(read.XOffcm, 0.7);
    EXPECT_EQ(read.YOffcm, 0.7);
    EXPECT_TRUE(read.RangeIsset);
    EXPECT_EQ(read.DepthEnd, -30);
    EXPECT_EQ(read.PlotLanguage, "plotDutch");
    EXPECT_EQ(read.Scale, cm5_m);
    EXPECT_EQ(read.WaterCollapseIcon, wcCollapse);
    // The read also sets the water/collapse text on the program-wide state from the icon.
    EXPECT_EQ(state.WaterOrCollapseText(), i18n::_("Collapse level"));
    EXPECT_EQ(read.PredrillText, "Voorgeboord");
    EXPECT_EQ(read.remarkondepth2, "Peat");
    EXPECT_EQ(read.remarkondepth2_depth, -3.25);
    EXPECT_EQ(read.remarkondepth2_xpos, 12);
    EXPECT_EQ(read.CasingDepth, 1.5);
    EXPECT_EQ(read.qcmax, 30);
    // Su from qt is drawn on the scale of Su.
    EXPECT_EQ(read.sumax2_qt, 250);
    ASSERT_EQ(readPages.size(), 2u);
    EXPECT_EQ(readPages[0]->getSignalArray(),
              (ArrayOfTSignalIdent{fs, Specific_resistance, VertMagGradient}));
    EXPECT_EQ(readPages[1]->getSignalArray(), (ArrayOfTSignalIdent{qc}));
}

TEST_F(SettingsXML, RangeIsSetWhenTheSpanIsNot24Metres)
{
    struct Case {
        const char *start;
        const char *end;
        bool rangeIsset;
    };
    const Case cases[] = {
        {"0", "-24", false},
        {"-1", "-25", false},
        {"0", "-30", true},
        // Compared in plain double arithmetic: -23.7 + 24 is not exactly 0.3.
        {"0.3", "-23.7", true},
    };
    for (const Case &c : cases) {
        TSettings s;
        const QString file = path("range.xml");
        // Only Start and End are given, in a root with no other elements.
        writeBytes(file, settingsDocument(QByteArray("<PlotRange><Start>") + c.start + "</Start><End>" +
                                          c.end + "</End></PlotRange>"));
        s.importXML(file, sounding.get());
        EXPECT_EQ(s.RangeIsset, c.rangeIsset) << c.start << " " << c.end;
        // Start and End are taken as written, whatever the span.
        EXPECT_EQ(s.DepthStart, rtl::StrToFloat(c.start));
        EXPECT_EQ(s.DepthEnd, rtl::StrToFloat(c.end));
    }
}

TEST_F(SettingsXML, BooleansAreTrueOnlyForTrue)
{
    settings.GridMM = true;
    // Only the exact text True reads as on. Lowercase true gives off, and the empty GridMM turns
    // off a switch that was on.
    importChildren("<Color>true</Color><GridCM>True</GridCM><GridMM></GridMM>", *sounding);
    EXPECT_FALSE(settings.Color);
    EXPECT_TRUE(settings.Grid);
    EXPECT_FALSE(settings.GridMM);
}

TEST_F(SettingsXML, EnumerationTexts)
{
    struct Case {
        const char *text;
        TPlotSize before;
        TPlotSize after;
    };
    // For example, "a3" and "a3_5" give their sizes, "letter" gives ps_a4, and the capitalised
    // "A4" and the empty text leave the size as it was.
    const Case cases[] = {
        {"a3", ps_a4, ps_a3}, {"a3_5", ps_a4, ps_a3_5}, {"letter", ps_a3, ps_a4},
        {"A4", ps_a3, ps_a3}, {"", ps_a3_5, ps_a3_5},
    };
    for (const Case &c : cases) {
        settings.PlotSize = c.before;
        importChildren(QByteArray("<PlotSize>") + c.text + "</PlotSize>", *sounding);
        EXPECT_EQ(settings.PlotSize, c.after) << c.text;
    }
    // Letter paper set by other means stays when the file does not mention the size.
    settings.PlotSize = ps_letter;
    importChildren("<Scale>cm_2m</Scale><WaterCollapseIcon>wcwater</WaterCollapseIcon>", *sounding);
    EXPECT_EQ(settings.PlotSize, ps_letter);
    EXPECT_EQ(settings.Scale, cm_2m);
    // The lowercase wcwater gives wcNone.
    EXPECT_EQ(settings.WaterCollapseIcon, wcNone);
}

TEST_F(SettingsXML, WaterCollapseBoxIsSetEvenWithoutTheElement)
{
    settings.WaterCollapseIcon = wcWater;
    // The document has no WaterCollapseIcon element, yet the state's text is set from the object's
    // current icon, wcWater.
    importChildren("<Color>True</Color>", *sounding);
    EXPECT_EQ(state.WaterOrCollapseText(), i18n::_("Water level"));
    importChildren("<WaterCollapseIcon>wcNone</WaterCollapseIcon>", *sounding);
    EXPECT_EQ(state.WaterOrCollapseText(), i18n::_("None"));
}

TEST_F(SettingsXML, WaterCollapseBoxTextIsInTheUserInterfaceLanguage)
{
    // Dutch is chosen only for the read. The text is translated when it is read, so switching back
    // afterwards does not change it.
    i18n::UseLanguage(QStringLiteral("nl"));
    importChildren("<WaterCollapseIcon>wcWater</WaterCollapseIcon>", *sounding);
    const QString text = state.WaterOrCollapseText();
    // English is restored before any check, so later tests run in English whatever this one finds.
    i18n::UseLanguage(QStringLiteral("en"));
    EXPECT_EQ(text, "Waterstand");
}

TEST_F(SettingsXML, SignalsListTheFlagsThatAreOn)
{
    settings.fsplot = true;
    settings.MagnetoXYZplot = true;
    settings.dispqcplot = false;
    settings.DraftPlot = true;
    // A Signals element turns on exactly the table flags it names and turns off every other one,
    // so fsplot, MagnetoXYZplot and qcplot go off. The unknown nonsense element is ignored.
    importChildren("<Signals><unorm/><u/><Temperature/><nonsense/></Signals>", *sounding);
    for (const TPlotFlagInfo &info : plotFlagTable()) {
        const bool expected = info.flag == pf_unorm || info.flag == pf_u || info.flag == pf_Temperature;
        EXPECT_EQ(settings.plotFlag(info.flag), expected) << info.signalsName;
    }
    // The flags the file does not store stay as they were.
    EXPECT_FALSE(settings.dispqcplot);
    EXPECT_TRUE(settings.dispuplot);
    EXPECT_TRUE(settings.DraftPlot);
}

TEST_F(SettingsXML, WithoutSignalsTheFlagsStay)
{
    settings.fsplot = true;
    // Without a Signals element, no plot flag is turned off.
    importChildren("<Color>True</Color>", *sounding);
    EXPECT_TRUE(settings.fsplot);
    EXPECT_TRUE(settings.qcplot);
}

TEST_F(SettingsXML, NumbersOfEitherSeparator)
{
    struct Case {
        const char *text;
        std::optional<double> value; // none: the read fails
    };
    // Either separator is read, whatever the user's separator is. Text holding both separators,
    // two commas, letters, or nothing at all fails.
    const Case cases[] = {
        {"2.5", 2.5}, {"2,5", 2.5},    {"-0,2", -0.2},  {"75", 75},    {"1E3", 1000},
        {"", {}},     {"1,000.5", {}}, {"1.000,5", {}}, {"1,5,0", {}}, {"abc", {}},
    };
    for (const Case &c : cases) {
        for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            state.WindowsSaperator = separator;
            // A fresh object for every read, so a value left over from the previous case cannot
            // pass a check.
            TSettings s;
            const QString file = path("number.xml");
            writeBytes(file, settingsDocument(QByteArray("<TimeLine1>") + c.text + "</TimeLine1>"));
            if (c.value) {
                s.importXML(file, sounding.get());
                EXPECT_EQ(s.TimeLine1, *c.value) << c.text;
            } else {
                // The conversion error comes out of importXML itself, not as ESettingsFileError.
                EXPECT_THROW(s.importXML(file, sounding.get()), rtl::EConvertError) << c.text;
            }
        }
    }
}

TEST_F(SettingsXML, EmptyCasingDepthFailsEmptyRemarkDepthIsSkipped)
{
    settings.remarkondepth1_depth = -4;
    settings.remarkondepth1_xpos = 3;
    // Empty depth and position elements of a remark are skipped, so -4 and 3 stay.
    importChildren("<RemarkOnDepth1_Depth></RemarkOnDepth1_Depth><RemarkOnDepth1_Xpos></RemarkOnDepth1_Xpos>",
                   *sounding);
    EXPECT_EQ(settings.remarkondepth1_depth, -4);
    EXPECT_EQ(settings.remarkondepth1_xpos, 3);

    // An empty CasingDepth throws instead. A position of 2.5 also fails, since positions are whole
    // numbers.
    EXPECT_THROW(importChildren("<CasingDepth></CasingDepth>", *sounding), rtl::EConvertError);
    EXPECT_THROW(importChildren("<RemarkOnDepth1_Xpos>2.5</RemarkOnDepth1_Xpos>", *sounding),
                 rtl::EConvertError);
}

TEST_F(SettingsXML, RemarkTextMissingKeepsTheOldText)
{
    settings.remarkondepth = "Kept";
    // Remark 0 has no text element, so its old text stays, while its depth and remark 4's text are
    // read.
    importChildren("<RemarkOnDepth_Depth>-1</RemarkOnDepth_Depth><RemarkOnDepth4>New</RemarkOnDepth4>",
                   *sounding);
    EXPECT_EQ(settings.remarkondepth, "Kept");
    EXPECT_EQ(settings.remarkondepth_depth, -1);
    EXPECT_EQ(settings.remarkondepth4, "New");
}

TEST_F(SettingsXML, IncompleteRangeGroupFailsAfterTheEarlierRanges)
{
    // A second page is added, so the page count after the failure shows whether pages were read.
    pages.push_back(pageOf({fs}));
    // The ranges are read in order until a group fails. The values read before it keep their new
    // values, and the fields read after it, the Signals element and Page1 keep their old ones.
    EXPECT_THROW(importChildren("<PlotRange><Start>0</Start><End>-24</End>"
                                "<qcmin>1</qcmin><qcmax>2</qcmax><qnormmax>3</qnormmax>"
                                "<qstmin>4</qstmin><imin>5</imin><imax>6</imax></PlotRange>"
                                "<Signals><fs/></Signals><Page1><fs/></Page1>",
                                *sounding),
                 ESettingsFileError);
    EXPECT_EQ(settings.qcmin, 1);
    EXPECT_EQ(settings.qcmax, 2);
    EXPECT_EQ(settings.qnormmax, 3);
    // Read after the failing group: untouched.
    EXPECT_EQ(settings.imin, 0);
    // Signals come after the ranges and are not reached, so qcplot stays on and fsplot stays off.
    EXPECT_FALSE(settings.fsplot);
    EXPECT_TRUE(settings.qcplot);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]->getSignalArray(), (ArrayOfTSignalIdent{fs}));
}

TEST_F(SettingsXML, PlotRangeNeedsStartAndEnd)
{
    // Without End, or with it empty, the whole import throws ESettingsFileError.
    EXPECT_THROW(importChildren("<PlotRange><Start>0</Start></PlotRange>", *sounding), ESettingsFileError);
    EXPECT_THROW(importChildren("<PlotRange><Start>0</Start><End></End></PlotRange>", *sounding),
                 ESettingsFileError);
}

TEST_F(SettingsXML, RangeGroupsAreReadWhole)
{
    importChildren(
        "<PlotRange><Start>0</Start><End>-24</End><qcmin>1</qcmin>"
        "<qcdispmin>1</qcdispmin><qcdispmax>2</qcdispmax><udispmin>3</udispmin><udispmax>4</udispmax>"
        "<ecmin>5</ecmin><ecmax>6</ecmax><ermax>7</ermax></PlotRange>",
        *sounding);
    // Groups that have their first element are read even though qcmax is absent from the document.
    EXPECT_EQ(settings.qcdispmax, 2);
    EXPECT_EQ(settings.udispmax, 4);
    EXPECT_EQ(settings.ecmax, 6);
    // A group whose first element is missing is not read.
    EXPECT_EQ(settings.ermax, 100);
}

TEST_F(SettingsXML, SuFromQtFollowsSuOnlyWhenRangesAreRead)
{
    settings.sumax2_qt = 600;
    importChildren("<PlotRange><Start>0</Start><End>-24</End><sumax>300</sumax><sumax_qt>900</sumax_qt>"
                   "</PlotRange>",
                   *sounding);
    // Without a qcmin element the Su group is not read: sumax2 keeps its default of 1000 and
    // sumax2_qt its 600.
    EXPECT_EQ(settings.sumax2, 1000);
    EXPECT_EQ(settings.sumax2_qt, 600);

    importChildren("<PlotRange><Start>0</Start><End>-24</End><qcmin>0</qcmin><sumax>300</sumax>"
                   "<sumax_qt>900</sumax_qt></PlotRange>",
                   *sounding);
    // With qcmin present, the Su range is read, and sumax2_qt follows sumax2 to 300, ignoring the
    // 900 in the file.
    EXPECT_EQ(settings.sumax2, 300);
    EXPECT_EQ(settings.sumax2_qt, 300);
}

TEST_F(SettingsXML, PagesUpToTheFirstMissingNumber)
{
    // Pages are read from Page1 until the first missing number. Page3 is absent, so Page4 is not
    // read, and the fixture's single page is replaced.
    importChildren("<Page1><qc/></Page1><Page2><fs/></Page2><Page4><fs/></Page4>", *sounding);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]->getSignalArray(), (ArrayOfTSignalIdent{fs}));

    // Without Page1 no page is read, and the list is left empty.
    importChildren("<Page2><fs/></Page2>", *sounding);
    EXPECT_TRUE(pages.empty());
}

TEST_F(SettingsXML, PageColumnsOfMissingSignalsAreDropped)
{
    auto cpt = soundingWith({qc, fs, Qt_Hydr, VertMagGradient_Z2_Z1, Specific_resistance, TotalMagGradient});
    importChildren("<Page1><u2/><qt_hydr/><Qt_Hydr/><fs/></Page1>"
                   "<Page2><u2/><Rf/></Page2>"
                   "<Page3/>"
                   // The file's names of these kinds are not the sounding's.
                   "<Page4><Mag_Z2_Z1/><Total.gradient/><Specific_resistance/></Page4>",
                   *cpt);
    ASSERT_EQ(pages.size(), 4u);
    // u2 is not in this sounding and is dropped. Of the two spellings of Qt_Hydr, one column
    // results.
    EXPECT_EQ(pages[0]->getSignalArray(), (ArrayOfTSignalIdent{Qt_Hydr, fs}));
    // Page2 loses both its columns, and Page3 has none in the file. A page left empty gets a
    // single qc column.
    EXPECT_EQ(pages[1]->getSignalArray(), (ArrayOfTSignalIdent{qc}));
    EXPECT_EQ(pages[2]->getSignalArray(), (ArrayOfTSignalIdent{qc}));
    // Columns keep the order they have in the file.
    EXPECT_EQ(pages[3]->getSignalArray(),
              (ArrayOfTSignalIdent{VertMagGradient_Z2_Z1, TotalMagGradient, Specific_resistance}));
}

TEST_F(SettingsXML, OffsetsBecomeFixedWhenStored)
{
    settings.XOffcm = 1.9;
    settings.YOffcm = 1.8;
    importChildren("<XOffcm>1.5</XOffcm>", *sounding);
    // An offset element in the file sets its field to 0.7 whatever its text, even text that is not
    // a number. The offset that is not mentioned keeps its value.
    EXPECT_EQ(settings.XOffcm, 0.7);
    EXPECT_EQ(settings.YOffcm, 1.8);
    importChildren("<YOffcm>not a number</YOffcm>", *sounding);
    EXPECT_EQ(settings.YOffcm, 0.7);
}

TEST_F(SettingsXML, RootInAnyNamespaceChildrenInTheRootsOwn)
{
    writeBytes(path("prefix.xml"), "<?xml version=\"1.0\"?><t:Settings xmlns:t=\"Other\">"
                                   "<t:Overlap>True</t:Overlap><Endvalues>True</Endvalues></t:Settings>");
    // The t prefix puts both the root and Overlap in the namespace Other, so Overlap is read.
    // Endvalues has no prefix and so no namespace, and it is not read.
    settings.importXML(path("prefix.xml"), sounding.get());
    EXPECT_TRUE(settings.Overlap);
    EXPECT_FALSE(settings.EndValues);

    writeBytes(path("other.xml"), "<?xml version=\"1.0\"?><Settings xmlns=\"Other\"><Signals><fs/></Signals>"
                                  "<Waterlevel xmlns=\"Third\">False</Waterlevel></Settings>");
    settings.importXML(path("other.xml"), sounding.get());
    // The default namespace Other reaches Signals, so fs replaces qc. Waterlevel declares Third
    // and is ignored, staying on.
    EXPECT_TRUE(settings.fsplot);
    EXPECT_FALSE(settings.qcplot);
    EXPECT_TRUE(settings.Waterlevel);

    writeBytes(path("plain.xml"), "<Settings><Overlap>False</Overlap></Settings>");
    // A root with no namespace at all is read too.
    settings.importXML(path("plain.xml"), sounding.get());
    EXPECT_FALSE(settings.Overlap);
}

TEST_F(SettingsXML, OtherRootShowsTheMessageAndChangesNothing)
{
    settings.fsplot = true;
    const QByteArray before = stored(settings);
    writeBytes(path("foo.xml"), "<?xml version=\"1.0\"?><Foo xmlns=\"Tarvane\"><Color>False</Color>"
                                "<Signals/><Page1><fs/></Page1></Foo>");
    // A root named Foo leads to one OK-only question. Neither the stored fields nor the pages
    // change, and the water/collapse text is not set.
    settings.importXML(path("foo.xml"), sounding.get());

    ASSERT_EQ(state.Confirmations.size(), 1u);
    EXPECT_EQ(state.Confirmations[0].Text, "Dit is geen Tarvane Settingsfile!");
    EXPECT_EQ(state.Confirmations[0].Buttons, TMsgDlgButtons(mbOK));
    EXPECT_EQ(stored(settings), before);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->getSignalArray(), (ArrayOfTSignalIdent{qc}));
    // The text stays empty, showing the state was not given one.
    EXPECT_EQ(state.WaterOrCollapseText(), QString());
}

TEST_F(SettingsXML, MissingFileChangesNothing)
{
    const QByteArray before = stored(settings);
    // A file that does not exist is passed over without a question and without a change.
    settings.importXML(path("absent.xml"), sounding.get());
    EXPECT_EQ(stored(settings), before);
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_TRUE(state.Confirmations.empty());
}

TEST_F(SettingsXML, UnparsableFileFailsAndChangesNothing)
{
    const QByteArray before = stored(settings);
    // The Color element is never closed. Parsing fails, and the import throws before any field
    // changes.
    writeBytes(path("broken.xml"), "<?xml version=\"1.0\"?><Settings><Color>False</Settings>");
    EXPECT_THROW(settings.importXML(path("broken.xml"), sounding.get()), ESettingsFileError);
    EXPECT_EQ(stored(settings), before);
    EXPECT_EQ(pages.size(), 1u);
}

// --- Every field in its own place --------------------------------------------------------
// The tables below are the file's vocabulary written out again, so that a field bound to
// its neighbour's element (magYmin read into magXmin) fails here instead of passing a
// round trip in which both hold the same default.

namespace
{

// An element name with the double field it must be read into and written from.
struct StoredNumber {
    const char *element;
    double TSettings::*field;
};

using TS = TSettings;

// Every double the file stores: 65 entries. sumin, sumax, drmin and drmax are the elements of the
// fields named with a 2.
const StoredNumber kEveryStoredNumber[] = {
    {"OwnUi", &TS::OwnUi},
    {"OwnUo", &TS::OwnUo},
    {"TimeLine1", &TS::TimeLine1},
    {"TimeLine2", &TS::TimeLine2},
    {"CasingDepth", &TS::CasingDepth},
    {"RemarkOnDepth_Depth", &TS::remarkondepth_depth},
    {"RemarkOnDepth1_Depth", &TS::remarkondepth1_depth},
    {"RemarkOnDepth2_Depth", &TS::remarkondepth2_depth},
    {"RemarkOnDepth3_Depth", &TS::remarkondepth3_depth},
    {"RemarkOnDepth4_Depth", &TS::remarkondepth4_depth},
    {"RemarkOnDepth5_Depth", &TS::remarkondepth5_depth},
    {"Start", &TS::DepthStart},
    {"End", &TS::DepthEnd},
    {"qcmin", &TS::qcmin},
    {"qcmax", &TS::qcmax},
    {"fsmin", &TS::fsmin},
    {"fsmax", &TS::fsmax},
    {"rfmin", &TS::rfmin},
    {"rfmax", &TS::rfmax},
    {"umin", &TS::umin},
    {"umax", &TS::umax},
    {"tempmin", &TS::tempmin},
    {"tempmax", &TS::tempmax},
    {"magmin", &TS::magmin},
    {"magmax", &TS::magmax},
    {"magXmin", &TS::magXmin},
    {"magXmax", &TS::magXmax},
    {"magYmin", &TS::magYmin},
    {"magYmax", &TS::magYmax},
    {"magZmin", &TS::magZmin},
    {"magZmax", &TS::magZmax},
    {"rovzmin", &TS::rovzmin},
    {"rovzmax", &TS::rovzmax},
    {"uqcmin", &TS::uqcmin},
    {"uqcmax", &TS::uqcmax},
    {"bqmin", &TS::bqmin},
    {"bqmax", &TS::bqmax},
    {"ifamin", &TS::ifamin},
    {"ifamax", &TS::ifamax},
    {"icmin", &TS::icmin},
    {"icmax", &TS::icmax},
    {"sumin", &TS::sumin2},
    {"sumax", &TS::sumax2},
    {"sumin_qt", &TS::sumin2_qt},
    {"sumax_qt", &TS::sumax2_qt},
    {"drmin", &TS::drmin2},
    {"drmax", &TS::drmax2},
    {"n60min", &TS::n60min},
    {"n60max", &TS::n60max},
    {"fnormmin", &TS::fnormmin},
    {"fnormmax", &TS::fnormmax},
    {"qnormmin", &TS::qnormmin},
    {"qnormmax", &TS::qnormmax},
    {"qstmin", &TS::qstmin},
    {"qstmax", &TS::qstmax},
    {"imin", &TS::imin},
    {"imax", &TS::imax},
    {"qcdispmin", &TS::qcdispmin},
    {"qcdispmax", &TS::qcdispmax},
    {"udispmin", &TS::udispmin},
    {"udispmax", &TS::udispmax},
    {"ecmin", &TS::ecmin},
    {"ecmax", &TS::ecmax},
    {"ermin", &TS::ermin},
    {"ermax", &TS::ermax},
};

// A switch's element name with its bool field.
struct StoredFlag {
    const char *element;
    bool TSettings::*field;
};

// The plot flags by their names under Signals, as the file writes them.
const StoredFlag kEveryPlotFlag[] = {
    {"unorm", &TS::unormplot},
    {"n60", &TS::n60plot},
    {"ic", &TS::icplot},
    {"su", &TS::suplot},
    {"su_qt", &TS::suplot_qt},
    {"qe", &TS::qeplot},
    {"rovztotal", &TS::rovztotalplot},
    {"rovzeffective", &TS::rovzeffectiveplot},
    {"qn", &TS::qnplot},
    {"bq", &TS::bqplot},
    {"qnorm", &TS::qnormplot},
    {"fnorm", &TS::fnormplot},
    {"soil", &TS::soilplot},
    {"SoundingSpeed", &TS::vsplot},
    {"dr", &TS::drplot},
    {"drnoncons", &TS::drnonconsplot},
    {"IFA", &TS::IFAplot},
    {"du", &TS::duplot},
    {"rt", &TS::rtplot},
    {"ft", &TS::ftplot},
    {"qt", &TS::qtplot},
    {"uqc", &TS::uqcplot},
    {"u0", &TS::u0plot},
    {"u", &TS::uplot},
    {"Ires", &TS::Iresplot},
    {"rf", &TS::rfplot},
    {"fs", &TS::fsplot},
    {"qc", &TS::qcplot},
    {"qst", &TS::qstplot},
    {"qt_a", &TS::qt_aplot},
    {"qt_hydr", &TS::qt_Hydr_plot},
    {"ec", &TS::ecplot},
    {"er", &TS::erplot},
    {"Gamma", &TS::GammaPlot},
    {"Magneto", &TS::MagnetoXYZplot},
    {"Temperature", &TS::TemperaturePlot},
};

// The switches of the sheet and the dissipation plot, each under its own element.
const StoredFlag kEverySwitch[] = {
    {"Color", &TS::Color},
    {"GridCM", &TS::Grid},
    {"GridMM", &TS::GridMM},
    {"DepthCorrected", &TS::DepthCorrected},
    {"PlotPredrill", &TS::PlotPredrill},
    {"PlotDoubleDepthAxis", &TS::PlotDoubleDepthAxis},
    {"Waterlevel", &TS::Waterlevel},
    {"Endvalues", &TS::EndValues},
    {"Overlap", &TS::Overlap},
    {"DispColor", &TS::DispColor},
    {"DispUCalcVertical", &TS::DispUCalcVertical},
    {"IncludeDispInPrint", &TS::IncludeDispInPrint},
    {"UseCalcUi", &TS::UseCalcUi},
    {"UseCalcUo", &TS::UseCalcUo},
};

// The text of the one element of that name in a written file; "missing" when there is
// none, "twice" when there are more.
QString elementText(const QByteArray &file, const char *name)
{
    // Looks elements up by tag name across the whole document, so a name written twice anywhere
    // counts. A file that does not parse gives "unparsable".
    QDomDocument document;
    if (!document.setContent(file))
        return QStringLiteral("unparsable");
    const QDomNodeList found = document.elementsByTagName(QLatin1String(name));
    if (found.isEmpty())
        return QStringLiteral("missing");
    if (found.size() > 1)
        return QStringLiteral("twice");
    return found.at(0).toElement().text();
}

} // namespace

TEST_F(SettingsXML, EveryStoredNumberIsWrittenUnderItsOwnNameAndReadIntoItsOwnField)
{
    // Distinct values that no default has, exact in binary and in the file's text.
    for (std::size_t i = 0; i < std::size(kEveryStoredNumber); ++i)
        settings.*kEveryStoredNumber[i].field = 100.25 + double(i);
    // The first number, OwnUi, holds 100.25, and the last, ermax, holds 164.25. No two hold the
    // same value.
    const QByteArray file = stored(settings);

    for (const StoredNumber &n : kEveryStoredNumber)
        EXPECT_EQ(elementText(file, n.element), rtl::FloatToStr(settings.*n.field)) << n.element;

    const QString path = this->path("distinct.xml");
    settings.exportXML(path, true);
    // A separate page list, so this read does not touch the fixture's pages.
    TPageList readPages;
    TSettings read;
    read.setPages(&readPages);
    read.importXML(path, sounding.get());
    for (const StoredNumber &n : kEveryStoredNumber) {
        // Su from qt is drawn on the scale of Su, whatever its own elements hold.
        const double expected = n.field == &TS::sumin2_qt   ? settings.sumin2
                                : n.field == &TS::sumax2_qt ? settings.sumax2
                                                            : settings.*n.field;
        // Every other number must read back into the same field it was written from.
        EXPECT_EQ(read.*n.field, expected) << n.element;
    }
}

TEST_F(SettingsXML, EveryRemarkPositionAndTextIsReadIntoItsOwnField)
{
    int TSettings::*const xpos[] = {&TS::remarkondepth_xpos,  &TS::remarkondepth1_xpos,
                                    &TS::remarkondepth2_xpos, &TS::remarkondepth3_xpos,
                                    &TS::remarkondepth4_xpos, &TS::remarkondepth5_xpos};
    QString TSettings::*const text[] = {&TS::remarkondepth,  &TS::remarkondepth1, &TS::remarkondepth2,
                                        &TS::remarkondepth3, &TS::remarkondepth4, &TS::remarkondepth5};
    for (std::size_t i = 0; i < std::size(xpos); ++i) {
        // Positions 11 to 16 and texts "remark 0" to "remark 5", a different one for each remark.
        settings.*xpos[i] = 11 + int(i);
        settings.*text[i] = QStringLiteral("remark %1").arg(i);
    }
    const QString path = this->path("remarks.xml");
    settings.exportXML(path, true);
    TSettings read;
    read.importXML(path, sounding.get());
    for (std::size_t i = 0; i < std::size(xpos); ++i) {
        EXPECT_EQ(read.*xpos[i], 11 + int(i)) << "remark " << i;
        EXPECT_EQ(read.*text[i], QStringLiteral("remark %1").arg(i)) << "remark " << i;
    }
}

TEST_F(SettingsXML, EachPlotFlagAloneComesBackAloneUnderItsOwnName)
{
    for (const StoredFlag &on : kEveryPlotFlag) {
        TSettings written;
        // Every table flag is turned off, including qcplot, which a new object has on. Then only
        // the flag under test is turned on.
        for (const StoredFlag &f : kEveryPlotFlag)
            written.*f.field = false;
        written.*on.field = true;
        const QByteArray file = stored(written);
        // The flag that is on must have its element in the file, whatever text that element holds.
        EXPECT_NE(elementText(file, on.element), QStringLiteral("missing")) << on.element;

        const QString path = this->path("flag.xml");
        written.exportXML(path, true);
        TSettings read;
        read.importXML(path, sounding.get());
        // All the others must read back off, so a flag read into a neighbour's field fails.
        for (const StoredFlag &f : kEveryPlotFlag)
            EXPECT_EQ(read.*f.field, f.field == on.field)
                << on.element << " written, " << f.element << " read";
    }
}

TEST_F(SettingsXML, EachSwitchAloneComesBackAloneUnderItsOwnName)
{
    // Set alone against all others off, and alone off against all others on: a switch
    // written from its neighbour's field shows in one of the two.
    for (const bool alone : {true, false}) {
        for (const StoredFlag &on : kEverySwitch) {
            TSettings written;
            for (const StoredFlag &f : kEverySwitch)
                written.*f.field = f.field == on.field ? alone : !alone;
            const QByteArray file = stored(written);
            for (const StoredFlag &f : kEverySwitch)
                EXPECT_EQ(elementText(file, f.element),
                          written.*f.field ? QStringLiteral("True") : QStringLiteral("False"))
                    << on.element << " set " << alone << ", " << f.element << " written";

            const QString path = this->path("switch.xml");
            written.exportXML(path, true);
            TSettings read;
            for (const StoredFlag &f : kEverySwitch)
                read.*f.field = !(written.*f.field);
            read.importXML(path, sounding.get());
            for (const StoredFlag &f : kEverySwitch)
                EXPECT_EQ(read.*f.field, written.*f.field)
                    << on.element << " set " << alone << ", " << f.element << " read";
        }
    }
}

} // namespace kinds
