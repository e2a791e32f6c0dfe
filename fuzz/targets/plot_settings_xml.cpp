// The plot-settings XML file, read onto the settings of a sounding window: the
// window's page list is set and the sounding has a few signals, so the page
// columns are matched against what the sounding holds.
#include "fuzz/FuzzTarget.h"

#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "support/ScriptedMainWindow.h"

namespace
{

// A sounding with the signals a plain piezocone sounding has.
void addSignals(TCpt &sounding)
{
    using enum TSignalIdent;
    for (TSignalIdent kind : {PenetrationLength_Signal, qc, fs, u2, Rf}) {
        auto signal = std::make_unique<TSignal>();
        signal->SignalIdent = kind;
        sounding.AddSignal(std::move(signal));
        sounding.IdentSet.set(kind);
    }
}

} // namespace

TARVANE_FUZZ_TARGET(plot_settings_xml)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    const QString file = fuzz::writeInput("XML/sounding.gef.xml", data, size);
    TCpt sounding;
    addSignals(sounding);
    TPageList pages;
    pages.push_back(std::make_unique<TPage>());
    pages.back()->setSignalArray({TSignalIdent::qc, TSignalIdent::fs});
    TSettings settings;
    settings.setPages(&pages);
    // What importXML raises for a file it cannot read; the sounding window goes on
    // with what it has.
    fuzz::refusingWithAReason<ESettingsFileError, rtl::EConvertError>(
        [&] { settings.importXML(file, &sounding); });
    fuzz::clearWorkFolder();
}
