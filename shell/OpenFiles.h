// Opening files: the Open command and the open routine that turns one file into a
// sounding window. The routine picks the reader by the name and, for most kinds, the
// first line, in this order:
//   "*.GEF" (extension, any case)        GEF sounding, or a GEF dissipation test when
//                                        the report code (or, without one, the
//                                        procedure code) holds "GEF-DISS-Report"
//   "*.d*" + "Cpt :"/"Project filename ="  dissipation file of a zero-one sounding
//   "*.0*" + "Client Name       :"       zero file of a zero-one sounding
//   "*.cpt"                              Geotech cone file
//   "*.BRS"                              the maker's field log file
//   first line "<APBTest xmlns:"         APB magneto-cone file
// Anything else gets a status naming it: "Could not open the file /d/a.ags - is not a
// kind of file the program opens". The masks match the whole path in any
// letter case, "*" running over folder separators: "*.d*" also matches a file in a
// folder "data.dir", which the first-line test then sorts out.
//
// Each file is opened on its own: whatever goes wrong with one (an unreadable file, a
// GEF file whose ORG copy cannot be made, a name that does not exist) ends that file
// with a status text and the next file of the list is opened. A refused GEF file is
// named in the status with the reason: "This is not a valid GEF-file: S1.gef - has no
// #LASTSCAN".
#pragma once

#include <QString>
#include <QStringList>

class TMainWindow;
class TSoundingForm;

// The Open command: the Open dialog (or the main window's StartFile without it), then
// each chosen file, in case-blind name order. Clears the "Use for all" answers of the
// sleeve-area and friction-ratio questions and takes over the Magnetometer option.
// A file that does not open is not added to the recent documents. Each one's status
// (its name and why) is kept: with Refusals they are added there for the caller to
// tell once; without, a command of several files tells them in one message, as the
// status shows the last file's text only.
void OpenFileCommand(TMainWindow &Main, QStringList *Refusals = nullptr);

// Opens one file (a full path) into a new sounding window; never asks for a file.
// True when the file got its window; otherwise the status says why.
bool OpenCPTFile(TMainWindow &Main, const QString &AFile);

// One message of the statuses of the files that did not open, a line each; nothing
// when there are none.
void TellFilesNotOpened(TMainWindow &Main, const QStringList &Refusals);

// A new, empty sounding window in the main window's document area, shown; the caller
// binds it to its sounding.
TSoundingForm *MakeSoundingWindow(TMainWindow &Main);
