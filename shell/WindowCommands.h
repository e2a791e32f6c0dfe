// Ribbon commands on the document windows: pasting the data columns of a second GEF
// file into the active sounding, centring the magnetometer signals, and arranging the
// windows (tiled horizontally or vertically, cascaded).
#pragma once

class QMdiArea;
class TMainWindow;

// Connects "&Paste CPT", "&Centre", "T&ile horizontal", "&Tile vertical" and
// "&Cascade" to their commands.
void ConnectWindowCommands(TMainWindow &Main);

// "&Paste CPT": the active window's paste; without one, "There is no CPT-file opened".
void PasteCPT1Click(TMainWindow &Main);

// "&Centre": the magnetometer signals of the active window, or with two or more open
// of every window when the one-or-all question ("Centre magneto") says so, centred;
// each such window is redrawn and shows its magnetometer sheet. Cancel ends it;
// without a window nothing happens.
void CentreExecute(TMainWindow &Main);

// The document windows that show (not minimised), the active one first: each the full
// width of the area, stacked from the top; respectively each its full height, side by
// side from the left. A maximised window is restored first.
void TileWindowsHorizontally(QMdiArea &Area);
void TileWindowsVertically(QMdiArea &Area);
