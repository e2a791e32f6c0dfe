/*
 * Translates between TSettings fields and the item indices of the ribbon's sheet boxes. Each box
 * has a fixed list in the order of its items: SheetBoxItem looks the settings up in it, and
 * TakeSheetBoxItem writes back the entry at an index. SheetBoxesDiffer compares two settings box
 * by box through SheetBoxItem.
 */
#include "editor/SheetSettingBoxes.h"

#include <initializer_list>
#include <iterator>

namespace
{

// Item index of a text in a fixed list; -1 when none.
int IndexOf(const QString &text, std::initializer_list<const char *> items)
{
    // Exact, case-sensitive match: "Groundlevel" in StartLevels gives 1, "groundlevel" gives -1.
    int index = 0;
    for (const char *item : items) {
        if (text == QLatin1String(item))
            return index;
        ++index;
    }
    return -1;
}

constexpr std::initializer_list<const char *> Languages = {"plotDutch", "plotEnglish", "plotGerman",
                                                           "plotFrench"};
constexpr std::initializer_list<const char *> StartLevels = {"Referencelevel", "Groundlevel"};
constexpr std::initializer_list<const char *> Orientations = {"poPortrait", "poLandscape"};
// In box order; a plot size not listed here has no item.
constexpr TPlotSize PaperSizes[] = {ps_a4, ps_a3, ps_a3_5};
constexpr TScale Scales[] = {cm_m, cm_2m, cm2_m, cm5_m};

// Item 2 of the start-level box draws both depth axes from the ground level.
constexpr int BothLevels = 2;

} // namespace

int SheetBoxItem(TSheetBox box, const TSettings &settings)
{
    switch (box) {
    case TSheetBox::StartLevel:
        // The double axis wins over StartPlotAt: with it set, the box shows item 2 whatever level
        // is stored.
        return settings.PlotDoubleDepthAxis ? BothLevels : IndexOf(settings.StartPlotAt, StartLevels);
    case TSheetBox::PlotLanguage:
        return IndexOf(settings.PlotLanguage, Languages);
    case TSheetBox::PaperSize:
        for (int item = 0; item < int(std::size(PaperSizes)); ++item)
            if (settings.PlotSize == PaperSizes[item])
                return item;
        return -1;
    case TSheetBox::Orientation:
        return IndexOf(settings.PlotOrientation, Orientations);
    case TSheetBox::VerticalScale:
        // The scale's numeric value is used directly as the item.
        return int(settings.Scale);
    }
    return -1;
}

void TakeSheetBoxItem(TSheetBox box, int item, TSettings &settings)
{
    auto inRange = [item](std::size_t count) { return item >= 0 && std::size_t(item) < count; };
    switch (box) {
    case TSheetBox::StartLevel:
        // Three items: 0 is the reference level, 1 the ground level, 2 the ground level with both
        // axes. Item 2 sets "Groundlevel" with PlotDoubleDepthAxis true; item 1 sets "Groundlevel"
        // and clears it.
        if (inRange(3)) {
            settings.StartPlotAt =
                item > 0 ? QStringLiteral("Groundlevel") : QStringLiteral("Referencelevel");
            settings.PlotDoubleDepthAxis = item == BothLevels;
        }
        break;
    case TSheetBox::PlotLanguage:
        // The list entry itself is stored, so SheetBoxItem finds it again at the same index.
        if (inRange(Languages.size()))
            settings.PlotLanguage = QLatin1String(Languages.begin()[item]);
        break;
    case TSheetBox::PaperSize:
        if (inRange(std::size(PaperSizes)))
            settings.PlotSize = PaperSizes[item];
        break;
    case TSheetBox::Orientation:
        if (inRange(Orientations.size()))
            settings.PlotOrientation = QLatin1String(Orientations.begin()[item]);
        break;
    case TSheetBox::VerticalScale:
        if (inRange(std::size(Scales)))
            settings.Scale = Scales[item];
        break;
    }
}

bool SheetBoxesDiffer(const TSettings &shown, const TSettings &settings)
{
    for (TSheetBox box : SheetBoxes) {
        const int item = SheetBoxItem(box, settings);
        // A box that cannot show `settings` (item -1) never counts as different, since the ribbon
        // keeps what it already shows there.
        if (item >= 0 && item != SheetBoxItem(box, shown))
            return true;
    }
    return false;
}
