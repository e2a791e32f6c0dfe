// Shared by the tests of the standard sheet: one A4 page drawn by a
// function, and the lines and texts of its command log.
#pragma once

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

struct Line {
    QPointF from, to;
    bool operator==(const Line &) const = default;
};

inline void PrintTo(const Line &l, std::ostream *os)
{
    *os << "(" << l.from.x() << ", " << l.from.y() << ")-(" << l.to.x() << ", " << l.to.y() << ")";
}

inline std::vector<Line> linesOf(const RecordingPaintDevice &log)
{
    std::vector<Line> out;
    for (const DrawCommand &c : log.lines())
        out.push_back({c.p1, c.p2});
    return out;
}

inline std::vector<QString> textsOf(const RecordingPaintDevice &log)
{
    std::vector<QString> out;
    for (const DrawCommand &c : log.texts())
        out.push_back(c.text);
    return out;
}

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

inline QString outputDir()
{
    const QString dir = QStringLiteral(TARVANE_BUILD_DIR "/test-output/plot");
    QDir().mkpath(dir);
    return dir;
}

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
