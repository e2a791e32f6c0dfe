#include "shell/PrintCommands.h"

#include "editor/ExportSignalsDialog.h"
#include "editor/formsounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/PrintPreview.h"
#include "shell/FormMainWindow.h"

#include <QInputDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

using i18n::_;

TPrintPages MapPrintRange(int From, int To, int G, int D)
{
    if (From == 1 && To == G + D)
        return {1, G, 1, D};
    if (To <= G)
        return {From, To, 1, 0};
    if (From <= G)
        return {From, G, 1, To - G};
    return {1, 0, From - G, To - G};
}

int DataTableInterval(const QString &Answer)
{
    bool ok = false;
    const int interval = Answer.trimmed().toInt(&ok);
    // Below 1 the table would divide by it.
    return ok && interval >= 1 ? interval : 10;
}

namespace
{
int DispPagesIncluded(TSoundingForm &form)
{
    return form.Settings.IncludeDispInPrint ? form.DissipationPrintPreview->TotalPages() : 0;
}
} // namespace

void print1Click(TMainWindow &Main)
{
    TSoundingForm *form = Main.ActiveSoundingForm();
    if (!form || !form->fssounding()) {
        Main.ShowInformation(_("There is no file opened"));
        return;
    }
    const int G = form->PrintPreview1->TotalPages();
    const int D = DispPagesIncluded(*form);
    QPrintDialog *dialog = form->PrinterSetupDialog();
    dialog->setMinMax(1, std::max(1, G + D));
    dialog->setFromTo(1, std::max(1, G + D));
    if (form->PrintPreview1->Busy())
        return;
    if (dialog->exec() != QDialog::Accepted)
        return;
    int from = 1;
    int to = G + D;
    if (dialog->printRange() == QAbstractPrintDialog::PageRange) {
        from = dialog->fromPage();
        to = dialog->toPage();
    }
    const TPrintPages pages = MapPrintRange(from, to, G, D);
    form->printPages(*form->Printer(), pages.PlotFirst, pages.PlotLast, pages.DispFirst, pages.DispLast);
}

void Printall1Click(TMainWindow &Main)
{
    if (!Main.ActiveSoundingForm()) {
        Main.ShowInformation(_("There is no CPT-file opened"));
        return;
    }
    if (Main.ShowConfirmation(QStringLiteral("Print all open files?"), mbYes | mbNo) != mrYes)
        return;
    if (Main.PrinterSetupDialog()->exec() != QDialog::Accepted)
        return;
    QPrinter &printer = *Main.Printer();
    std::vector<TSoundingForm::TWindowPages> windows;
    for (TSoundingForm *form : Main.SoundingForms())
        windows.push_back({form, 1, form->PrintPreview1->TotalPages(), 1, DispPagesIncluded(*form)});
    // Into a file every window's pages make one document: a job per window would write
    // each over the one before, leaving the last window's pages.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        TSoundingForm::printPages(printer, windows);
        return;
    }
    // On paper each window is a job of its own. Stopping one window's printing stops
    // the whole command.
    for (const TSoundingForm::TWindowPages &window : windows)
        if (!TSoundingForm::printPages(printer, {window}))
            return;
}

std::unique_ptr<QInputDialog> MakeDataIntervalBox(QWidget *parent)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setWindowTitle(_("Insert desired depth interval"));
    box->setLabelText(_("Depth interval [cm]"));
    box->setInputMode(QInputDialog::TextInput);
    box->setTextValue(QStringLiteral("10"));
    // The box takes the width of its label and edit, which cut the title short ("Insert
    // desired depth interval" read "Insert…nterval"): the label is made as wide as the
    // title and the title bar's icon and buttons (about 120 pixels) beside it.
    constexpr int titleBarButtons = 120;
    if (auto *label = box->findChild<QLabel *>())
        label->setMinimumWidth(box->fontMetrics().horizontalAdvance(box->windowTitle()) + titleBarButtons);
    return box;
}

void drawdataClick(TMainWindow &Main)
{
    TSoundingForm *form = Main.ActiveSoundingForm();
    if (!form || !form->fssounding()) {
        Main.ShowInformation(_("There is no CPT-file opened"));
        return;
    }
    if (form->PrinterSetupDialog()->exec() != QDialog::Accepted)
        return;
    // An input box closed without OK gives its default.
    const std::unique_ptr<QInputDialog> box = MakeDataIntervalBox(&Main);
    const bool ok = box->exec() == QDialog::Accepted;
    const int interval = DataTableInterval(ok ? box->textValue() : QStringLiteral("10"));
    TExportSoundingForm chooser(&Main);
    chooser.Initiate(form->fssounding(), &form->Settings, TExportSoundingForm::DefaultMax);
    chooser.updateParameters(form->Settings);
    if (chooser.exec() != QDialog::Accepted)
        return;
    form->printTabel(interval, chooser.PubNumber(), chooser.Signals());
}
