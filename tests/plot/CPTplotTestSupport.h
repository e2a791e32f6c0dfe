// Shared by the tests of the standard sheet: one A4 page drawn by a
// function, and the lines and texts of its command log.
#pragma once

#include "PlotTestCommon.h"
#include "model/sounding.h"
#include "platform/PageStore.h"
#include "plot/CPTplot.h"
#include "plot/MyCanvasRout.h"
#include "support/RecordingPaintDevice.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace cptplot_test
{

using plot_test::Line;

// Page units of a sheet centimetre with the fixture's offset 0.5.
inline int u(double cm)
{
    return GetcmX(cm + 0.5);
}

inline QPointF at(double x, double y)
{
    return QPointF(u(x), u(y));
}

// The first text command showing exactly that text; nullptr when none.
inline const DrawCommand *findText(const RecordingPaintDevice &log, const QString &text)
{
    for (const DrawCommand &c : log.commands())
        if (c.kind == DrawCommand::Text && c.text == text)
            return &c;
    return nullptr;
}

using plot_test::linesOf;

using plot_test::textsOf;

// Rectangles and fills drawn as shapes: without the opaque cells the texts
// paint under themselves (a fill right before its text).
inline std::vector<DrawCommand> shapesOf(const RecordingPaintDevice &log)
{
    std::vector<DrawCommand> out;
    const auto &all = log.commands();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool textCell = all[i].isFill() && i + 1 < all.size() && all[i + 1].kind == DrawCommand::Text;
        if (all[i].kind == DrawCommand::Rect && !textCell)
            out.push_back(all[i]);
    }
    return out;
}

using plot_test::outputDir;

// A standard sheet on a fresh A4 page: offsets 0.5, window 0-24, curve width
// 17.5; the paper flags and the out-of-range count start as at program start
// and are put back afterwards.
class CPTplotFixture : public ::testing::Test
{
  protected:
    CPTplotFixture() : plot(QStringLiteral("plotEnglish"), &cpt)
    {
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
        plot.LeftCurveUnitsMax = 17.5;
    }
    ~CPTplotFixture() override
    {
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
    }

    std::unique_ptr<RecordingPaintDevice> draw(const std::function<void(PageCanvas &)> &paint,
                                               const QString &png = QString())
    {
        PageStore store;
        store.BeginDoc();
        paint(store.Canvas());
        store.EndDoc();
        if (!png.isEmpty())
            renderPage(store, 0, 1.0, outputDir() + "/" + png);
        return RecordingPaintDevice::record(store, 0);
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TCPTPlot plot;
};

} // namespace cptplot_test
