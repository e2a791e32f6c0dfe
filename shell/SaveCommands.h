// The main window's commands that save and close sounding windows, and the save
// questions of closing the main window. Each window keeps the answer for itself in
// SaveToGef and acts on it in its own close.
#pragma once

#include <QString>

class TMainWindow;
class TSoundingForm;

// "Save": the active window's sounding and dissipation tests, over the files they were
// opened from, then its plot settings; "GEF-file saved" only once the files are
// written. A failure names the file and the reason; settings that cannot be written
// are told on their own and leave the save standing.
void save2Click(TMainWindow &Main);
// "Save as": the main window's save dialog, then SaveSoundingAs.
void saveas1Click(TMainWindow &Main);
// Writes the window's sounding under FileName. With the GEF filter chosen a name
// without ".GEF" gets it; an ".AGS" name is written as AGS 3 (extension ".AGS"), a
// ".GEF" name as GEF, after which the window and its plot settings follow the new
// name (settings that cannot be written are told on their own). Any other name
// writes nothing. A GEF file that cannot be written raises, the window keeping its
// name.
void SaveSoundingAs(TMainWindow &Main, TSoundingForm &Form, const QString &FileName, bool GefFilterChosen);
// "Save all": every window's sounding and plot settings, then "All saved".
void saveall1Click(TMainWindow &Main);
// "Close": the active window (it asks itself); the header editor too when it was the
// only window.
void close2Click(TMainWindow &Main);
// "Close all": one question per window by name until a "to all" answer, each window
// closing on its answer before the next is asked; the header editor closes in every
// case.
void closeall1Click(TMainWindow &Main);
// The questions of closing the main window, once for the first window and for every
// further one until a "to all" answer, each window closing on its answer before the
// next is asked. False when the main window stays open: Cancel, or a window that kept
// itself open.
bool CloseSoundingWindowsOnExit(TMainWindow &Main);
