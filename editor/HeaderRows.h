// The rows of the header editor's grids, each table in row order (the first entry is
// row 1): its caption, the editor laid over its value cell, what it shows of the
// sounding and how the user's edit goes back. Filling and write-back both walk these
// tables, so a row is always written into the field it was filled from.
//
// A text row shows and stores the cell's text (Show, Store). An editor row fills and
// writes its editor (Fill, Write). A row without Store or Write writes nothing in the
// write-back: its editor's own handler writes its field at once, or the row is a
// caption only.
#pragma once

#include "model/SettingsXML.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;
class TCPTHeaderDockForm;
class TCpt;

struct THeaderRow {
    const char *Caption;
    // The caption while the coordinates are in RD, where it differs.
    const char *RdCaption = nullptr;
    // Laid over the value cell; nullptr for a text cell.
    QWidget *Editor = nullptr;
    // The cell's text; nothing leaves the cell as it is.
    std::function<std::optional<QString>(const TCpt &, const TSettings *)> Show = {};
    std::function<void(TCpt &, TSettings *, const QString &)> Store = {};
    std::function<void(const TCpt &)> Fill = {};
    std::function<void(TCpt &)> Write = {};
};

// The Info page's rows 1 to 26 and the Extra GEF page's rows 1 to 30, over the form's
// editors (which must exist).
std::vector<THeaderRow> HeaderInfoRows(TCPTHeaderDockForm &Form);
std::vector<THeaderRow> HeaderBroRows(TCPTHeaderDockForm &Form);

// One plot range of the Scale grid: caption (translated or as it stands), unit, the
// settings' minimum and maximum, and what a cell that is not a number stores.
struct TScaleRow {
    const char *Caption;
    bool Translated;
    const char *Unit;
    double TSettings::*Min;
    double TSettings::*Max;
    double DefaultMin;
    double DefaultMax;
    // The qt-based Su plot follows this range.
    bool AlsoSuQt = false;
};

// The Scale page's rows 1 to 23.
extern const std::vector<TScaleRow> HeaderScaleRows;
