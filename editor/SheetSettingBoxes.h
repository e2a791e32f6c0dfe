// The boxes of the ribbon's sheet settings (start level, plot language, paper size,
// orientation, vertical scale): which item shows a window's settings, and what the
// user's choice of an item sets. The ribbon shows one window at a time; the items are
// matched by index because their texts are translated.
#pragma once

#include "model/SettingsXML.h"

enum class TSheetBox { StartLevel, PlotLanguage, PaperSize, Orientation, VerticalScale };

inline constexpr TSheetBox SheetBoxes[] = {TSheetBox::StartLevel, TSheetBox::PlotLanguage,
                                           TSheetBox::PaperSize, TSheetBox::Orientation,
                                           TSheetBox::VerticalScale};

// The item of the box that shows the settings; -1 when no item does (a letter paper
// size, an unknown language or start level): the box then keeps what it shows.
int SheetBoxItem(TSheetBox box, const TSettings &settings);

// The settings the user's choice of an item stands for; an item out of range changes
// nothing.
void TakeSheetBoxItem(TSheetBox box, int item, TSettings &settings);

// True when `settings` shows another item than `shown` in any sheet box: binding a
// window with such settings would change what the ribbon shows for every window.
bool SheetBoxesDiffer(const TSettings &shown, const TSettings &settings);
