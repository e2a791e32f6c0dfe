/*
 * Makes a sounding entered by hand. new1Click asks for a file name through the main window's save
 * dialog, then for the entries through the kept NewCptForm. Only when both are accepted does it
 * build the sounding with MakeManualSounding and hand it to a new sounding window.
 * MakeManualSounding uses a TGefImport only for its signal factories and CalcSignals, and fills
 * every signal with zero samples at regular depths.
 */
#include "shell/NewSounding.h"

#include "editor/formsounding.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/Translation.h"
#include "shell/FormMainWindow.h"
#include "shell/NewCptForm.h"
#include "shell/OpenFiles.h"
#include "shell/StartFolder.h"

#include <QFileDialog>
#include <QFileInfo>

using i18n::_;

QString MadeAtText(rtl::TDateTime Now)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    rtl::DecodeDateTime(Now, year, month, day, hour, minute, second, msec);
    return QStringLiteral("%1-%2-%3 %4h%5m%6s")
        .arg(year)
        .arg(month)
        .arg(day)
        .arg(hour)
        .arg(minute)
        .arg(second);
}

QString ManualSoundingFileName(const QString &Folder, rtl::TDateTime Now)
{
    return Folder + QStringLiteral("/Manualcpt ") + MadeAtText(Now) + QStringLiteral(".GEF");
}

std::unique_ptr<TCpt> MakeManualSounding(const TNewCptForm &Entries, const QString &FileName)
{
    auto sounding = std::make_unique<TCpt>();
    const double interval = Entries.DepthInterval();
    sounding->DepthInterval_cm = static_cast<int>(rtl::Round(interval));
    // The sample count comes from the interval in cm. For 20 cm over 5 m, n = Round(100 / 20 * 5)
    // = 25 and the step is 0.2 m, giving depths 0, 0.2, ... 5.0: 26 samples per signal.
    const std::int64_t n = rtl::Round(100 / interval * Entries.PenLength());
    const double step = interval / 100;

    // The factories only make signals; the reader reads nothing.
    TGefImport factories(FileName, sounding.get());
    // The penetration-length signal takes each sample's depth as its value; every other signal
    // gets 0.
    const auto fill = [&](TSignal *signal, bool isLength) {
        for (std::int64_t m = 0; m <= n; ++m) {
            const double depth = step * static_cast<double>(m);
            signal->AddSignalValue(isLength ? depth : 0, 0, depth, depth);
        }
    };
    fill(factories.Create_Penetration_Length_Signal(), true);
    // Signals are made in this order; ticking qc + fs makes both the QcPlusFs signal and an fs
    // signal.
    const std::pair<bool, TSignal *(TGefImport::*)()> chosen[] = {
        {Entries.qcbool(), &TGefImport::Create_qc},
        {Entries.fsbool(), &TGefImport::Create_fs},
        {Entries.ubool(), &TGefImport::Create_u2},
        {Entries.iresbool(), &TGefImport::Create_inc_res},
        {Entries.qstbool(), &TGefImport::Create_qst},
        {Entries.qt_abool(), &TGefImport::Create_qt_a},
        {Entries.QcPlusFs_abool(), &TGefImport::Create_QcPlusFs},
        {Entries.QcPlusFs_abool(), &TGefImport::Create_fs},
    };
    for (const auto &[wanted, create] : chosen)
        if (wanted)
            fill((factories.*create)(), false);
    // Runs after every signal is filled, so the derived signals are computed from the full set of
    // zero samples.
    factories.CalcSignals();
    sounding->SetOneFileName(FileName);
    return sounding;
}

void new1Click(TMainWindow &Main)
{
    const QFileInfo proposed(
        ManualSoundingFileName(WritableStartFolder(Main.ProjectDir, Main.LastUsedDir), rtl::Now()));
    QFileDialog &dialog = *Main.SaveGef;
    dialog.setWindowTitle(_("Save as"));
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    // The name is chosen first; cancelling either dialog makes no sounding and opens no window.
    if (Main.NewCptForm->exec() != QDialog::Accepted)
        return;

    std::unique_ptr<TCpt> sounding = MakeManualSounding(*Main.NewCptForm, fileName);
    TSoundingForm *form = MakeSoundingWindow(Main);
    form->setWindowTitle(fileName);
    form->sounding(std::move(sounding));
    // The new sounding is filled in by hand: its data editor opens at once.
    form->EditClick();
}
