// A real sounding read with the GEF importer, printed as two plot pages in the
// sounding window's calling order. The PNG files under the build tree are for
// the eye.
#include "plot/PlotPage.h"
#include "support/Samples.h"

#include "LayoutSheetFixtures.h"
#include "gefio/gefimport.h"
#include "model/PlotPage.h"
#include "model/SettingsXML.h"
#include "plot/PlotSignal.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

using namespace layout_test;

namespace
{

struct ColumnBox {
    QRectF rect; // page units
    QColor colour;
};

TEST(PlotPageRealFile, SoundingPrintsAsTwoPlotPages)
{
    SKIP_WITHOUT_SAMPLES();
    TScriptedMainWindow state;
    TCpt cpt;
    TGefImport importer(samples::qpath("2323535_BR03.GEF"), &cpt);
    ASSERT_TRUE(importer.my_GEF_import());
    importer.CalcSignals();
    cpt.Calculate();
    cpt.CalculateDerived();
    for (TSignalIdent kind : {TSignalIdent::qc, TSignalIdent::fs, TSignalIdent::Rf})
        ASSERT_NE(cpt.getSignal(kind), nullptr) << Ord(kind);

    TSettings settings;
    settings.Scale = cm_m;
    settings.PlotOrientation = "poPortrait";
    std::vector<TPage> pages(2);
    pages[0].setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs, TSignalIdent::Rf});
    pages[1].setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::Rf});

    PageStore store;
    store.SetPaperType(pA4);
    store.SetOrientation(poPortrait);
    store.BeginDoc();
    std::vector<std::vector<ColumnBox>> boxes; // per printed page
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const TPlotPageFrame f = PlotPageFrame(settings, store.PaperType(), pages[i]);
        TPlotPage sheet(&store.Canvas(), cpt, settings, pages[i], f.XPos, f.YPos, f.Width, f.Heigth, nullptr,
                        f.Orientation, store.PaperType());
        const int n = sheet.getPages();
        ASSERT_EQ(n, 2);
        std::vector<ColumnBox> columns;
        for (const auto &c : sheet.Columns())
            columns.push_back({QRectF(QPointF(c->getXPosition() * 100, c->getYPosition() * 100),
                                      QSizeF(c->getWidth() * 100, c->getHeigth() * 100)),
                               ColorToQColor(c->getColor())});
        for (int PageNr = 1; PageNr <= n; ++PageNr) {
            sheet.Print(nullptr, PageNr, int(i) * n + PageNr, n * int(pages.size()));
            boxes.push_back(columns);
            if (i + 1 < pages.size() || PageNr < n) {
                store.NewPage();
                sheet.setCanvas(&store.Canvas());
            }
        }
    }
    store.EndDoc();
    ASSERT_EQ(store.PageCount(), 4);

    for (int p = 0; p < 4; ++p) {
        renderPage(store, p, 1.0, outputDir() + QStringLiteral("/layout-BR03-%1.png").arg(p + 1));
        const auto log = RecordingPaintDevice::record(store, p);
        EXPECT_TRUE(hasText(*log, QStringLiteral("%1/4").arg(p + 1))) << p;
        EXPECT_TRUE(hasText(*log, "BR03")) << p;
        EXPECT_TRUE(hasText(*log, cpt.getSignal(TSignalIdent::qc)->SignalUnitStr)) << p;
        EXPECT_TRUE(hasText(*log, cpt.getSignal(TSignalIdent::Rf)->SignalUnitStr)) << p;
        EXPECT_EQ(hasText(*log, cpt.getSignal(TSignalIdent::fs)->SignalUnitStr), p < 2) << p;
        EXPECT_EQ(textsStarting(*log, "<- Depth in m").size(), 1u) << p;

        // Curves (and the ground-level symbol) are the lines of width 3: each
        // lies in a column, a coloured one in the column of its colour.
        std::size_t curveLines = 0;
        const auto &cols = boxes[std::size_t(p)];
        for (const DrawCommand &l : log->lines()) {
            if (l.penWidth != 3)
                continue;
            ++curveLines;
            const bool inside = std::any_of(cols.begin(), cols.end(), [&](const ColumnBox &b) {
                const QRectF r = b.rect.adjusted(-0.5, -0.5, 0.5, 0.5);
                return (l.penColor == QColor(Qt::black) || b.colour == l.penColor) && r.contains(l.p1) &&
                       r.contains(l.p2);
            });
            EXPECT_TRUE(inside) << "page " << p + 1 << " (" << l.p1.x() << ", " << l.p1.y() << ")-("
                                << l.p2.x() << ", " << l.p2.y() << ")";
        }
        EXPECT_GT(curveLines, 100u) << p;
    }
}

} // namespace
