// Soundings built in memory and helpers that read the command log of the
// page-layout sheet tests.
#pragma once

#include "PlotTestCommon.h"
#include "model/sounding.h"
#include "platform/PageStore.h"
#include "platform/RunTime.h"
#include "support/RecordingPaintDevice.h"

#include <QDir>

#include <functional>
#include <memory>
#include <vector>

namespace layout_test
{

using plot_test::outputDir;

// A signal of that kind added to the sounding (and its set of kinds).
inline TSignal &addSignal(TCpt &cpt, TSignalIdent kind, const QString &caption, const QString &shortCaption,
                          TColor colour)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    signal->SignalUnitStr = caption;
    signal->ShortSignalUnitStr = shortCaption;
    signal->Color = std::uint32_t(colour);
    cpt.IdentSet.set(kind);
    return *cpt.AddSignal(std::move(signal));
}

// Samples every stepCm centimetres from `from` to `to` metres (both
// included), computed in whole steps so positions carry no drift.
inline void addSamples(TSignal &signal, double from, double to, double stepCm,
                       const std::function<double(double)> &value)
{
    const long count = long(rtl::Round((to - from) * 100 / stepCm));
    for (long i = 0; i <= count; ++i) {
        const double position = from + i * stepCm / 100;
        signal.AddSignalValueGef(value(position), position, position);
    }
}

inline TSignal &addQc(TCpt &cpt)
{
    return addSignal(cpt, TSignalIdent::qc, "Cone resistance in MPa (qc)", "qc [MPa]", clRed);
}

// Runs the drawing on page 1 of a fresh store (A4 portrait unless told)
// and returns the command log of every page it made.
inline std::vector<std::unique_ptr<RecordingPaintDevice>>
recordPages(const std::function<void(PageStore &)> &draw, TPaperType paper = pA4,
            TPrinterOrientation orientation = poPortrait)
{
    PageStore store;
    store.SetPaperType(paper);
    store.SetOrientation(orientation);
    store.BeginDoc();
    draw(store);
    store.EndDoc();
    std::vector<std::unique_ptr<RecordingPaintDevice>> pages;
    for (int i = 0; i < store.PageCount(); ++i)
        pages.push_back(RecordingPaintDevice::record(store, i));
    return pages;
}

inline std::unique_ptr<RecordingPaintDevice> recordPage(const std::function<void(PageCanvas &)> &draw,
                                                        TPaperType paper = pA4,
                                                        TPrinterOrientation orientation = poPortrait)
{
    auto pages = recordPages([&](PageStore &store) { draw(store.Canvas()); }, paper, orientation);
    return std::move(pages.front());
}

inline std::vector<DrawCommand> linesIn(const RecordingPaintDevice &log, const QColor &colour)
{
    std::vector<DrawCommand> out;
    for (const DrawCommand &c : log.lines())
        if (c.penColor == colour)
            out.push_back(c);
    return out;
}

inline std::vector<DrawCommand> fillsIn(const RecordingPaintDevice &log, const QColor &colour)
{
    std::vector<DrawCommand> out;
    for (const DrawCommand &c : log.rects())
        if (c.isFill() && c.brushColor == colour)
            out.push_back(c);
    return out;
}

using plot_test::textsOf;

inline bool hasText(const RecordingPaintDevice &log, const QString &text)
{
    return !log.textsEqual(text).empty();
}

// Texts that start with the prefix.
inline std::vector<DrawCommand> textsStarting(const RecordingPaintDevice &log, const QString &prefix)
{
    std::vector<DrawCommand> out;
    for (const DrawCommand &c : log.texts())
        if (c.text.startsWith(prefix))
            out.push_back(c);
    return out;
}

} // namespace layout_test
