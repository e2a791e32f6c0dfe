// Saving a sounding window's files and closing it.
#include "editor/formsounding.h"

#include "editor/DataEditor.h"

#include "gefio/GefExport.h"
#include "platform/Translation.h"
#include "platform/widgets/BusyRun.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

using i18n::_;

namespace
{
// Writes the sounding and its tests with one writer object, made for this save only.
void WriteGefFiles(TCpt &ASounding, const TDissipationList &ATests, TGefFileType variant)
{
    TExportGef writer(variant);
    const bool bro = variant == GEF_Bro;
    const QString fileName = ASounding.OneFileName();
    if (bro)
        writer.Write_my_GefFile(ASounding, fileName, &ATests);
    else
        writer.WriteGefFile(ASounding, fileName, &ATests);

    // A test is written under its own name: the names list of the sounding may hold
    // tests that were never opened, and a test opened by itself is the only one here.
    QStringList unnamed;
    for (const auto &test : ATests) {
        if (!test)
            continue;
        const QString testFile = TSoundingForm::DissipationFileName(fileName, *test);
        if (testFile.isEmpty()) {
            unnamed << test->TestNumber;
            continue;
        }
        if (bro)
            writer.Write_my_DispGefFile(*test, ASounding, testFile, fileName);
        else
            writer.WriteDispGefFile(*test, ASounding, testFile, fileName);
    }
    if (!unnamed.isEmpty())
        throw EDissipationNotSaved(QStringLiteral("Dissipation test(s) without a file name not saved: %1")
                                       .arg(unnamed.join(", "))
                                       .toStdString());
}
} // namespace

QString TSoundingForm::DissipationFileName(const QString &SoundingFileName, const TDissipation &ATest)
{
    const QString name =
        QFileInfo(QString(ATest.DFileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (name.isEmpty())
        return {};
    return QFileInfo(SoundingFileName).path() + QLatin1Char('/') + name;
}

void TSoundingForm::saveSounding()
{
    if (!F_Sounding)
        return;
    // A long sounding takes seconds to write: the busy cursor, and its progress once
    // it lasts.
    const TBusyRun busy(this, QFileInfo(F_Sounding->FileName).fileName());
    WriteGefFiles(*F_Sounding, DissipationList, Program().GefVariant());
}

QString TSoundingForm::SettingsFailureMessage(const QStringList &Reasons)
{
    return _("The plot settings could not be saved.") + QLatin1Char('\n') + Reasons.join(QLatin1Char('\n'));
}

void TSoundingForm::SaveSettingsTellingFailure()
{
    QString reason;
    try {
        SaveSettings();
        return;
    } catch (const std::exception &e) {
        reason = QString::fromUtf8(e.what());
    }
    if (SettingsFailures) {
        if (!SettingsFailures->contains(reason))
            SettingsFailures->append(reason);
        return;
    }
    Program().ShowError(SettingsFailureMessage({reason}));
}

void TSoundingForm::SaveSettings()
{
    if (!F_Sounding)
        return;
    const QString fileName = PlotSettingsFileName(F_Sounding->FileName);
    // The message that refused it said the file stays as it is.
    if (!Settings.FileRefusedForSize.isEmpty() &&
        QFileInfo(fileName) == QFileInfo(Settings.FileRefusedForSize))
        return;
    const QString folder = QFileInfo(fileName).path();
    if (!QDir().mkpath(folder))
        throw ESettingsFileError(QStringLiteral("Cannot make the folder %1").arg(folder).toStdString());
    Settings.exportXML(fileName, true);
}

void TSoundingForm::closeEvent(QCloseEvent *event)
{
    FormClose(event);
    if (event->isAccepted())
        QMdiSubWindow::closeEvent(event);
}

void TSoundingForm::FormClose(QCloseEvent *event)
{
    // A window that never got its sounding has nothing to save; one whose host does
    // not save at close just goes.
    if (!F_Sounding || !Program().SavesAtClose()) {
        event->accept();
        return;
    }
    if (SaveToGef == TSaveAtClose::Ask) {
        const QString name = QFileInfo(windowTitle()).fileName();
        const TModalResult answer = Program().ShowConfirmation(
            QStringLiteral("Closing CPT ") + name + QStringLiteral(".. Save file?"), mbYes | mbNo | mbCancel);
        SaveToGef = answer == mrYes  ? TSaveAtClose::Yes
                    : answer == mrNo ? TSaveAtClose::No
                                     : TSaveAtClose::Cancel;
    }
    if (SaveToGef == TSaveAtClose::Cancel) {
        SaveToGef = TSaveAtClose::Ask;
        event->ignore();
        return;
    }
    if (SaveToGef == TSaveAtClose::Yes || SaveToGef == TSaveAtClose::YesToAll) {
        // The edits the user asked to keep stay in the open window when they could not
        // be written, so that they can be saved elsewhere; a dissipation test without a
        // file name would be lost with the window just as well. What the data editor
        // holds and was not applied is among them.
        using TPendingEdits = TEditDataNewForm::TPendingEdits;
        const TPendingEdits edits = FDataEditor ? FDataEditor->ApplyPendingEdits() : TPendingEdits::None;
        const auto stayOpen = [this, event, edits] {
            SaveToGef = TSaveAtClose::Ask;
            event->ignore();
            // The window shows what it now holds.
            if (edits == TPendingEdits::Applied) {
                drawData();
                RedrawSheets();
            }
        };
        if (edits == TPendingEdits::Failed) {
            stayOpen();
            return;
        }
        try {
            saveSounding();
        } catch (const EDissipationNotSaved &e) {
            Program().ShowError(_("File could not be saved") + QLatin1Char('\n') +
                                QString::fromUtf8(e.what()));
            stayOpen();
            return;
        } catch (const std::exception &e) {
            Program().ShowError(SaveFailureMessage(e));
            stayOpen();
            return;
        }
    }
    Program().SetStatusText(_("File closed"));
    // The sounding is safe by now; a settings file that cannot be written is reported
    // and the window closes all the same. Whatever the answer, the plot settings are
    // written: the remarks on depth live in them alone.
    SaveSettingsTellingFailure();
    Program().SetDocumentName(QString());
    event->accept();
}
