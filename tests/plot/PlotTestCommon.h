// Shared by the sheet tests: the folder that keeps their PNGs for a look, and the
// lines and texts of a command log.
#pragma once

#include "support/RecordingPaintDevice.h"

#include <QDir>
#include <QPointF>
#include <QString>

#include <ostream>
#include <vector>

namespace plot_test
{

inline QString outputDir()
{
    const QString dir = QStringLiteral(TARVANE_BUILD_DIR "/test-output/plot");
    QDir().mkpath(dir);
    return dir;
}

// A drawn line from one end to the other, as a test names it.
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

} // namespace plot_test
