// A whole standard sheet of a real sounding: the form, its curves and the
// title block filled from the file's header, on A4 and A3, and the form of
// the soil sheet. The PNGs under the build tree are for the eye.
#include "plot/PlotRoutines.h"
#include "support/Samples.h"

#include "CPTplotTestSupport.h"
#include "gefio/gefimport.h"
#include "model/SettingsXML.h"
#include "model/factors.h"
#include "platform/RunTime.h"

#include <QFile>
#include <QTemporaryDir>

using namespace cptplot_test;

namespace
{

class CPTplotSheetRealFile : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SAMPLES();
        // The sample is copied into a temporary directory, so the import reads a private copy.
        const QString file = dir.filePath("2323535_BR03.GEF");
        ASSERT_TRUE(QFile::copy(samples::qpath("2323535_BR03.GEF"), file));
        TGefImport importer(file, &cpt);
        ASSERT_TRUE(importer.my_GEF_import());
        // Import, signal calculation, Calculate and CalculateDerived run in this order before any
        // plotting, because the tests then read qc, fs, Rf and the soil signals from the sounding.
        importer.CalcSignals();
        cpt.Calculate();
        cpt.CalculateDerived();
        // The global out-of-range count is cleared, so each test starts counting beyond-full-scale
        // samples from zero.
        ResetOutOfRange();
    }
    void TearDown() override
    {
        // PaperSizeFlags is global; restoring the default keeps an A3 run from changing later
        // tests.
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
        // The scripted window collects messages, and a sheet run is expected to raise none.
        EXPECT_TRUE(state.messages().empty());
    }

    // The title-block values the way the driver takes them from the header.
    void fillTitleBlock(TCPTPlot &plot) const
    {
        int year, month, day;
        rtl::DecodeDate(cpt.StartDate, year, month, day);
        // Day, month and year joined with dashes, each number unpadded.
        plot.DateValueStr = QStringLiteral("%1-%2-%3").arg(day).arg(month).arg(year);
        plot.ConeValueStr = cpt.ConeNumber;
        plot.ProjectNoValueStr = cpt.JobNumber;
        plot.TestNoValueStr = cpt.SoundingNr.trimmed();
        plot.ProjectValueStr = cpt.ProjectName;
        plot.LocationValueStr = cpt.Location;
        plot.CoordinateX = cpt.XID_EW_Str + rtl::FloatToStr(cpt.XID_EW);
        plot.CoordinateY = cpt.YID_NS_Str + rtl::FloatToStr(cpt.YID_NS);
        plot.CoordinateSystem = QStringLiteral("RD");
        plot.RefLevelStandardStr = QStringLiteral("NAP");
        plot.RefLevelValueStr = rtl::Format(QStringLiteral("%2.2f"), {cpt.GroundLevel});
        plot.GroundLevel = cpt.GroundLevel;
        plot.PreDrill = cpt.PreDrill;
        plot.PageStr = QStringLiteral("1/2");
    }

    std::unique_ptr<RecordingPaintDevice> mainSheet(bool A3, const QString &png)
    {
        PaperSizeFlags = TPaperSizeFlags();
        PaperSizeFlags.PlotA3Bool = A3;
        settings.PlotSize = A3 ? ps_a3 : ps_a4;
        // The window height matches PageHeight: 37 m on A3, 24 m on A4.
        const double H = A3 ? 37 : 24;
        TCPTPlot plot(QStringLiteral("plotEnglish"), &cpt);
        fillTitleBlock(plot);
        plot.PlotBeginZero = true;
        // Curve width in centimetres from xL. The test below checks that no line passes xL plus
        // this width plus the 0.5 cm offset.
        plot.LeftCurveUnitsMax = A3 ? 27 : 17.5;
        plot.DepthStart = 0;
        plot.DepthEnd = H;
        const TSignal *qc = cpt.getSignal(TSignalIdent::qc);
        const TSignal *fs = cpt.getSignal(TSignalIdent::fs);
        const TSignal *rf = cpt.getSignal(TSignalIdent::Rf);
        // EXPECT rather than ASSERT, so the form is still drawn and checked when a signal is
        // missing; the if below then skips the curves.
        EXPECT_TRUE(qc && fs && rf);

        PageStore store;
        store.SetPaperType(A3 ? pA3 : pA4);
        store.BeginDoc();
        PageCanvas &c = store.Canvas();
        plot.DrawGroundLevel(c);
        plot.drawCone(c, cpt.factors->getTipCm(), cpt.factors->getSleeveCm(), false, false, false);
        plot.DrawCPTPlotLayout(c, cpt.SignalList.front()->SignalIdent);
        plot.FirstPointsForNewPlot();
        if (qc && fs && rf) {
            Plot_qc(cpt, 1, *qc, plot, c, true, true);
            Plot_fs(cpt, 1, *fs, plot, c, true, true);
            Plot_Rf(cpt, 1, *rf, plot, c, true, true);
        }
        // Drawn after the curves, so these parts go over them; the qc end box comes last.
        plot.DrawCPTPlotLayoutAfter(c, settings);
        plot.DrawEndQcTextBox(c);
        store.EndDoc();
        // The PNG is only for viewing; the checks use the recording of page 0.
        renderPage(store, 0, 1.0, outputDir() + "/" + png);
        return RecordingPaintDevice::record(store, 0);
    }

    TScriptedMainWindow state;
    QTemporaryDir dir;
    TCpt cpt;
    TSettings settings;
};

// The right-most page x any line reaches.
double rightMost(const RecordingPaintDevice &log)
{
    // Starting at 0 makes a page without lines yield 0.
    double x = 0;
    for (const DrawCommand &l : log.lines())
        x = std::max({x, l.p1.x(), l.p2.x()});
    return x;
}

} // namespace

TEST_F(CPTplotSheetRealFile, MainSheetOnA4AndA3StaysInsideItsCurveArea)
{
    for (bool A3 : {false, true}) {
        SCOPED_TRACE(A3 ? "A3" : "A4");
        const auto log = mainSheet(A3, A3 ? "2323535_BR03_sheet_a3.png" : "2323535_BR03_sheet_a4.png");
        // Texts taken from the file's header and one fixed scale title must appear on the page.
        EXPECT_FALSE(log->textsEqual("BR03").empty());
        EXPECT_FALSE(log->textsEqual("Cone resistance in MPa (qc)").empty());
        EXPECT_FALSE(log->textsEqual("Amsterdam").empty());
        // A lower bound on the lines drawn, form and curves together.
        EXPECT_GT(log->lines().size(), 1000u);
        const double right = CPTplot::xL + (A3 ? 27 : 17.5);
        EXPECT_LE(rightMost(*log), GetcmX(right + 0.5));
    }
}

TEST_F(CPTplotSheetRealFile, SoilSheetForm)
{
    PaperSizeFlags = TPaperSizeFlags();
    TCPTPlot plot(QStringLiteral("plotEnglish"), &cpt);
    fillTitleBlock(plot);
    plot.PlotBeginZero = true;
    plot.LeftCurveUnitsMax = 17.5;
    PageStore store;
    store.BeginDoc();
    PageCanvas &c = store.Canvas();
    plot.DrawCPTSoilPlotLayout(c, settings);
    int columns = 0;
    // columns advances even when a soil signal is missing, so each soil kind keeps its own column
    // position.
    for (TSignalIdent soil : {TSignalIdent::soilfr, TSignalIdent::soilbq, TSignalIdent::soilavg}) {
        if (const TSignal *signal = cpt.getSignal(soil)) {
            plot.FirstPointsForNewPlot();
            Plot_Soil(cpt, 1, *signal, plot, c, true, true, columns, settings);
        }
        ++columns;
    }
    plot.DrawLegenda(c, settings);
    store.EndDoc();
    renderPage(store, 0, 1.0, outputDir() + "/2323535_BR03_soil.png");
    const auto log = RecordingPaintDevice::record(store, 0);
    EXPECT_FALSE(log->textsEqual("BR03").empty());
    EXPECT_FALSE(log->textsEqual("Soil (Qt,Fr)").empty());
    // The soil columns stay within the A4 curve width of 17.5 cm.
    EXPECT_LE(rightMost(*log), GetcmX(CPTplot::xL + 17.5 + 0.5));
}
