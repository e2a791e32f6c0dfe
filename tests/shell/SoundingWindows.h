// Sounding windows for the shell's tests: a window in the main window's document area
// on a small sounding made up in memory.
#pragma once

#include "editor/formsounding.h"
#include "model/sounding.h"
#include "shell/FormMainWindow.h"

#include <QMdiArea>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace shell_test
{

// A stored signal of the kind with 101 samples 2 cm apart from 0 m: the value plus
// 0.5 times the sample number modulo 5, so that no two neighbours are alike and a
// value far from 0 never reaches it.
inline void AddSamples(TCpt &cpt, TSignalIdent kind, double value)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    signal->StoreInFile = true;
    signal->ShortSignalUnitStr = "x";
    cpt.IdentSet.set(kind);
    TSignal *added = cpt.AddSignal(std::move(signal));
    for (int i = 0; i <= 100; ++i)
        added->AddSignalValueGef(value + 0.5 * (i % 5), i * 0.02, i * 0.02);
}

// A shown window of the main window on a sounding named fileName (nothing is read from
// it) with these signals and their values (see AddSamples). `beforeBinding` sets up the
// window before the sounding is given to it.
inline TSoundingForm *AddSoundingWindow(TMainWindow &main, const QString &fileName,
                                        std::initializer_list<std::pair<TSignalIdent, double>> signalValues,
                                        const std::function<void(TSoundingForm &)> &beforeBinding = {})
{
    auto *form = new TSoundingForm(&main);
    main.MdiArea->addSubWindow(form);
    form->show();
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = fileName;
    cpt->DepthInterval_cm = 2;
    for (const auto &[kind, value] : signalValues)
        AddSamples(*cpt, kind, value);
    if (beforeBinding)
        beforeBinding(*form);
    form->sounding(std::move(cpt));
    return form;
}

} // namespace shell_test
