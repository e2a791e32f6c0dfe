// The program settings file, read into the program-wide state as the main window
// does while it is made. The file lies in the work folder, never in the user's
// own configuration folder.
#include "fuzz/FuzzTarget.h"

#include "model/ProgramSettings.h"
#include "platform/Translation.h"
#include "support/ScriptedMainWindow.h"

TARVANE_FUZZ_TARGET(program_settings)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    const QString file = fuzz::writeInput("Tarvane/Tarvane.xml", data, size);
    // The file switches the program's language; the next input starts from English.
    const QString language = i18n::GetCurrentLanguage();
    // What it cannot read it tells through the state: nothing to catch.
    ReadProgramSettings(*state, file);
    i18n::UseLanguage(language);
    fuzz::clearWorkFolder();
}
