// The plot-settings XML file, read onto a sounding's settings.
#include "fuzz/FuzzTarget.h"

#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

TARVANE_FUZZ_TARGET(plot_settings_xml)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    const QString file = fuzz::writeInput("settings.xml", data, size);
    TCpt sounding;
    TSettings settings;
    try {
        settings.importXML(file, &sounding);
    } catch (const std::exception &) {
        // The program reports a settings file it can't read; nothing more to check here.
    }
    fuzz::clearWorkFolder();
}
