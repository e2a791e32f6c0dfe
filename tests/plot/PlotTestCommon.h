// Shared by the sheet tests: the folder that keeps their PNGs for a look, and the
// texts of a command log.
#pragma once

#include "support/RecordingPaintDevice.h"

#include <QDir>
#include <QString>

#include <vector>

namespace plot_test
{

inline QString outputDir()
{
    const QString dir = QStringLiteral(TARVANE_BUILD_DIR "/test-output/plot");
    QDir().mkpath(dir);
    return dir;
}

inline std::vector<QString> textsOf(const RecordingPaintDevice &log)
{
    std::vector<QString> out;
    for (const DrawCommand &c : log.texts())
        out.push_back(c.text);
    return out;
}

} // namespace plot_test
