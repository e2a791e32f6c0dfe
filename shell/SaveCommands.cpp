#include "shell/SaveCommands.h"

#include "editor/HeaderEditor.h"
#include "editor/formsounding.h"
#include "exchange/agsexport.h"
#include "gefio/GefExport.h"
#include "platform/Translation.h"
#include "shell/ExportWriting.h"
#include "shell/FormMainWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>

using i18n::_;

namespace
{
TSoundingForm *ActiveOrInform(TMainWindow &Main)
{
    TSoundingForm *form = Main.ActiveSoundingForm();
    if (!form || !form->fssounding()) {
        Main.ShowInformation(_("There is no CPT-file opened"));
        return nullptr;
    }
    return form;
}

bool HasExtension(const QString &FileName, const QString &Extension)
{
    return QFileInfo(FileName).fileName().endsWith(Extension, Qt::CaseInsensitive);
}

QString FileNamePart(const TSoundingForm &Form)
{
    return QFileInfo(Form.fssounding() ? Form.fssounding()->OneFileName() : Form.windowTitle()).fileName();
}

// The answer of a window; the buttons "to all" make every later window take it too.
bool IsToAll(TSaveAtClose answer)
{
    return answer == TSaveAtClose::NoToAll || answer == TSaveAtClose::YesToAll;
}

TSaveAtClose AsSaveAnswer(TModalResult answer)
{
    switch (answer) {
    case mrYes:
        return TSaveAtClose::Yes;
    case mrNo:
        return TSaveAtClose::No;
    case mrNoToAll:
        return TSaveAtClose::NoToAll;
    case mrYesToAll:
        return TSaveAtClose::YesToAll;
    default:
        return TSaveAtClose::Cancel;
    }
}

void CloseHeaderEditor()
{
    if (CPTHeaderDockForm)
        CPTHeaderDockForm->close();
}

// Asks about each window in order, bringing it to the front, and closes it on its
// answer before the next one is asked: an error of its saving shows while it is the
// window in question, not after the questions about the windows behind it. A "to
// all" answer goes to every later window unasked. Close all names each window in its
// question; closing the main window asks the same question for every window. Plot
// settings that could not be written are told once, after the last window, with
// every reason (windows of one folder that cannot be written share theirs). False
// when one of the windows stayed open.
bool AnswerAndClose(TMainWindow &Main, const QList<TSoundingForm *> &forms, TSaveAtClose first, bool named)
{
    TSaveAtClose answer = first;
    bool firstWindow = true;
    bool allClosed = true;
    QStringList settingsFailures;
    for (TSoundingForm *form : forms) {
        Main.MdiArea->setActiveSubWindow(form);
        if (!firstWindow && !IsToAll(answer)) {
            const QString question =
                named ? QStringLiteral("Closing CPT ") + FileNamePart(*form) + QStringLiteral(".. Save file?")
                      : QStringLiteral("Closing CPT..  Save file?");
            const TModalResult next = Main.ShowConfirmation(question, mbYes | mbNo | mbNoToAll | mbYesToAll);
            answer = AsSaveAnswer(next);
            if (answer == TSaveAtClose::Cancel)
                answer = TSaveAtClose::No;
        }
        form->SaveToGef = answer;
        firstWindow = false;
        const QPointer<TSoundingForm> window(form);
        form->SettingsFailures = &settingsFailures;
        if (!form->close())
            allClosed = false;
        if (window)
            window->SettingsFailures = nullptr;
    }
    if (!settingsFailures.isEmpty())
        Main.ShowError(TSoundingForm::SettingsFailureMessage(settingsFailures));
    return allClosed;
}
} // namespace

void save2Click(TMainWindow &Main)
{
    TSoundingForm *form = ActiveOrInform(Main);
    if (!form)
        return;
    try {
        form->saveSounding();
    } catch (const std::exception &e) {
        Main.ShowError(SaveFailureMessage(e));
        return;
    }
    Main.SetStatusText(_("GEF-file saved"));
    form->SaveSettingsTellingFailure();
}

void SaveSoundingAs(TMainWindow &Main, TSoundingForm &Form, const QString &FileName, bool GefFilterChosen)
{
    TCpt &sounding = *Form.fssounding();
    QString name = FileName;
    if (!HasExtension(name, QStringLiteral(".GEF")) && GefFilterChosen)
        name += QStringLiteral(".GEF");
    const QString suffix = QFileInfo(name).suffix().toUpper();
    if (suffix == QLatin1String("AGS")) {
        const QFileInfo file(name);
        const QString agsName =
            file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".AGS");
        if (exportwriting::Reported(TAGSExport().Export(agsName, sounding)))
            Main.SetStatusText(QStringLiteral("AGS-file saved"));
        return;
    }
    if (suffix != QLatin1String("GEF"))
        return;
    // The window takes the new name only once the file is written.
    const QString oldName = sounding.OneFileName();
    sounding.SetOneFileName(name);
    try {
        Form.saveSounding();
    } catch (...) {
        sounding.SetOneFileName(oldName);
        throw;
    }
    Form.setWindowTitle(name);
    Main.SetDocumentName(QFileInfo(name).fileName());
    Main.SetStatusText(_("GEF-file saved"));
    Form.SaveSettingsTellingFailure();
}

void saveas1Click(TMainWindow &Main)
{
    TSoundingForm *form = ActiveOrInform(Main);
    if (!form)
        return;
    QFileDialog &dialog = *Main.SaveGef;
    dialog.setWindowTitle(_("Save as"));
    const QFileInfo proposed(form->fssounding()->OneFileName());
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const bool gefFilter = dialog.nameFilters().indexOf(dialog.selectedNameFilter()) == 0;
    try {
        SaveSoundingAs(Main, *form, dialog.selectedFiles().constFirst(), gefFilter);
    } catch (const std::exception &e) {
        Main.ShowError(SaveFailureMessage(e));
    }
}

void saveall1Click(TMainWindow &Main)
{
    if (!ActiveOrInform(Main))
        return;
    try {
        for (TSoundingForm *form : Main.SoundingForms()) {
            form->saveSounding();
            form->SaveSettings();
        }
    } catch (const std::exception &e) {
        Main.ShowError(SaveFailureMessage(e));
        return;
    }
    Main.ShowInformation(_("All saved"));
}

void close2Click(TMainWindow &Main)
{
    const QList<TSoundingForm *> forms = Main.SoundingForms();
    TSoundingForm *form = Main.ActiveSoundingForm();
    if (!form)
        return;
    const bool onlyWindow = forms.size() == 1;
    form->close();
    if (onlyWindow)
        CloseHeaderEditor();
}

void closeall1Click(TMainWindow &Main)
{
    const QList<TSoundingForm *> forms = Main.SoundingForms();
    if (TSoundingForm *form = ActiveOrInform(Main)) {
        const TSaveAtClose first = AsSaveAnswer(Main.ShowConfirmation(
            QStringLiteral("Closing CPT ") + FileNamePart(*form) + QStringLiteral(".. Save file?"),
            mbYes | mbNo | mbCancel | mbNoToAll | mbYesToAll));
        if (first != TSaveAtClose::Cancel)
            AnswerAndClose(Main, forms, first, true);
    }
    CloseHeaderEditor();
}

bool CloseSoundingWindowsOnExit(TMainWindow &Main)
{
    const QList<TSoundingForm *> forms = Main.SoundingForms();
    if (forms.isEmpty())
        return true;
    const TSaveAtClose first = AsSaveAnswer(Main.ShowConfirmation(
        QStringLiteral("Closing CPT..  Save file?"), mbYes | mbNo | mbCancel | mbNoToAll | mbYesToAll));
    if (first == TSaveAtClose::Cancel)
        return false;
    return AnswerAndClose(Main, forms, first, false);
}
