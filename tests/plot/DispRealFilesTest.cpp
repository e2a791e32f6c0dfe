// Dissipation tests of real GEF files read by the importer and drawn as sheets.
#include "PlotTestCommon.h"
#include "gefio/gefimport.h"
#include "model/SettingsXML.h"
#include "model/dissipation.h"
#include "model/sounding.h"
#include "platform/PageStore.h"
#include "plot/DispPlotRoutines.h"
#include "support/RecordingPaintDevice.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using plot_test::outputDir;

// Samples are never written: the test works on copies.
QString copySample(const QTemporaryDir &dir, const char *name)
{
    // A failed copy is only recorded as a test failure; the target path is returned anyway.
    const QString target = dir.filePath(QLatin1String(name));
    EXPECT_TRUE(QFile::copy((samples::qdir() + QLatin1Char('/')) + QLatin1String(name), target)) << name;
    return target;
}

// One landscape A4 page per test, as the sounding window draws them.
void drawTests(PageStore &store, const TCpt &cpt, const std::vector<const TDissipation *> &tests,
               const TSettings &settings)
{
    // Set before BeginDoc. expectSheet then requires every page to be 2970 × 2100 units, which is
    // A4 on its side at 100 units per cm.
    store.SetOrientation(poLandscape);
    store.BeginDoc();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        EXPECT_TRUE(PlotAPPD(store.Canvas(), cpt, *tests[i], settings, nullptr));
        // New pages come only between tests, so n tests make exactly n pages and no blank page
        // follows the last one.
        if (i + 1 < tests.size())
            store.NewPage();
    }
    store.EndDoc();
}

void expectSheet(const PageStore &store, int page, const QString &depthText, const QString &png)
{
    EXPECT_EQ(store.PageSize(page), QSize(2970, 2100));
    const auto log = RecordingPaintDevice::record(store, page);
    EXPECT_FALSE(log->textsEqual("Test number: ").empty());
    EXPECT_FALSE(log->textsEqual(depthText).empty()) << depthText.toStdString();
    EXPECT_FALSE(log->textsEqual("Time in Seconds").empty());
    // The pore-pressure curve is drawn (green, width 3).
    int curve = 0;
    // Every recorded line in that pen counts. More than ten means a curve of many segments was
    // drawn, not just a stroke or two.
    for (const DrawCommand &c : log->lines())
        if (c.penColor == QColor(0, 128, 0) && c.penWidth == 3)
            ++curve;
    EXPECT_GT(curve, 10);
    // The page is also written as a PNG to the output directory so the sheet can be looked at.
    renderPage(store, page, 1.0, outputDir() + "/" + png);
}

} // namespace

TEST(DispRealFiles, TestWhoseParentIsNotAmongTheSamples)
{
    SKIP_WITHOUT_SAMPLES();
    TScriptedMainWindow state;
    QTemporaryDir dir;
    const QString file = copySample(dir, "example_diss.gef");
    // The sounding already has a signal, so the importer looks for no parent.
    TCpt cpt;
    // Eleven qc samples with values 5.0 to 6.0 at depths 39.90 to 40.00, one every 0.01. The ident
    // bit is set too, so the sounding reports that it has qc.
    auto qc = std::make_unique<TSignal>();
    qc->SignalIdent = TSignalIdent::qc;
    for (int i = 0; i <= 10; ++i)
        qc->AddSignalValueGef(5 + i * 0.1, 39.9 + i * 0.01, 39.9 + i * 0.01);
    cpt.AddSignal(std::move(qc));
    cpt.IdentSet.set(TSignalIdent::qc);

    TGefImport importer(file, &cpt);
    TDissipation test(&cpt);
    ASSERT_TRUE(importer.my_GEF_ImportDisp(&test));
    ASSERT_FALSE(test.ValueList.empty());

    TSettings settings;
    PageStore store;
    drawTests(store, cpt, {&test}, settings);
    ASSERT_EQ(store.PageCount(), 1);
    expectSheet(store, 0, "39.98 m", "example_diss.png");
    // No message reached the scripted main window during the import or the drawing.
    EXPECT_TRUE(state.messages().empty());
}

TEST(DispRealFiles, TestReadWithItsParent)
{
    SKIP_WITHOUT_SAMPLES();
    TScriptedMainWindow state;
    QTemporaryDir dir;
    // The parent sounding is copied into the same directory as the dissipation file. The check on
    // SignalList below shows it was read.
    copySample(dir, "CPT-F3b-i3-23913-completion-CPT.GEF");
    const QString file = copySample(dir, "CPT-F3b-i3-23913-completion-DISS.GEF");
    // A test opened by itself brings its sounding.
    TCpt cpt;
    TGefImport importer(file, &cpt);
    TDissipation test(&cpt);
    ASSERT_TRUE(importer.my_GEF_ImportDisp(&test));
    // cpt started with no signals, so a non-empty list here means the parent's signals were
    // loaded.
    ASSERT_FALSE(cpt.SignalList.empty());
    ASSERT_FALSE(test.ValueList.empty());

    TSettings settings;
    // Colour is switched on here, while the first test keeps the default settings.
    settings.DispColor = true;
    PageStore store;
    drawTests(store, cpt, {&test}, settings);
    ASSERT_EQ(store.PageCount(), 1);
    expectSheet(store, 0, "1 m", "CPT-F3b-i3-23913-completion-DISS.png");
}
