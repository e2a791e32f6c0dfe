// "New": a sounding made by hand, all of its samples zero at regular depths, in a
// window of its own; nothing is written until it is saved.
#pragma once

#include "platform/RunTime.h"

#include <QString>
#include <memory>

class TCpt;
class TMainWindow;
class TNewCptForm;

// The moment a sounding is made in the program, as the names proposed for it carry it:
// "2024-3-7 9h5m2s", the numbers without leading zeros.
QString MadeAtText(rtl::TDateTime Now);

// Folder + "/Manualcpt " + MadeAtText + ".GEF".
QString ManualSoundingFileName(const QString &Folder, rtl::TDateTime Now);

// The sounding of the dialog's entries under FileName: length and the chosen signals
// with n + 1 zero samples, n = Round(100 / interval * length), then the derived ones.
std::unique_ptr<TCpt> MakeManualSounding(const TNewCptForm &Entries, const QString &FileName);

// The "New" command: the save dialog proposes the name in the writable start folder
// (StartFolder.h), the dialog asks the entries, the window opens on the new sounding.
void new1Click(TMainWindow &Main);
