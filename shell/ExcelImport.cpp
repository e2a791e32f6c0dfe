#include "shell/ExcelImport.h"

#include "editor/SelectSignalsForm.h"
#include "editor/formsounding.h"
#include "exchange/XlsxExport.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/Translation.h"
#include "platform/widgets/ProgressForm.h"
#include "shell/FormMainWindow.h"
#include "shell/OpenFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QProgressBar>
#include <memory>
#include <optional>

namespace excelimport
{

namespace
{

using i18n::_;

// Rows searched for the first data row.
constexpr int FirstRowSearchEnd = 10;

// The number a column-A cell stands for, as Excel's value compared with 0: a number,
// a text that reads as one, a boolean as -1 or 0; nothing for an empty cell, an error
// or other text.
std::optional<double> DepthOf(const xlsx::TXlsxCell &cell)
{
    double value = 0;
    switch (cell.Kind) {
    case xlsx::TXlsxCell::Number:
        return cell.NumberValue;
    case xlsx::TXlsxCell::Text:
        if (rtl::TryStrToFloat(cell.TextValue, value))
            return value;
        return std::nullopt;
    case xlsx::TXlsxCell::Boolean:
        return cell.BooleanValue ? -1.0 : 0.0;
    case xlsx::TXlsxCell::Empty:
    case xlsx::TXlsxCell::Error:
        break;
    }
    return std::nullopt;
}

// A data cell as a number, as Excel's value converted to a double: empty 0, a boolean
// -1 or 0, a text only when it reads as a number.
double ValueOf(const xlsx::TXlsxCell &cell, int row, int column)
{
    double value = 0;
    switch (cell.Kind) {
    case xlsx::TXlsxCell::Empty:
        return 0;
    case xlsx::TXlsxCell::Number:
        return cell.NumberValue;
    case xlsx::TXlsxCell::Boolean:
        return cell.BooleanValue ? -1.0 : 0.0;
    case xlsx::TXlsxCell::Text:
        if (rtl::TryStrToFloat(cell.TextValue, value))
            return value;
        break;
    case xlsx::TXlsxCell::Error:
        break;
    }
    const QString reference = xlsxexport::GetExcelColStr(column) + QString::number(row);
    throw EExcelImportError(_("Cell %1 holds no number: %2").arg(reference, cell.ValueText()).toStdString());
}

} // namespace

QString ProposedFileName(const QString &Workbook, rtl::TDateTime Now)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    rtl::DecodeDateTime(Now, year, month, day, hour, minute, second, msec);
    const QString name = QStringLiteral("ExcelCPT %1-%2-%3 %4h%5m%6s.GEF")
                             .arg(year)
                             .arg(month)
                             .arg(day)
                             .arg(hour)
                             .arg(minute)
                             .arg(second);
    return QDir(QFileInfo(Workbook).absolutePath()).filePath(name);
}

int FirstDataRow(const xlsx::TXlsxSheet &Sheet)
{
    for (int row = 1; row <= FirstRowSearchEnd; ++row) {
        double value = 0;
        if (rtl::TryStrToFloat(Sheet.Cell(row, 1).ValueText(), value) && value > 0)
            return row;
    }
    return 0;
}

int LastDataRow(const xlsx::TXlsxSheet &Sheet, int First)
{
    int last = First;
    for (;;) {
        const std::optional<double> depth = DepthOf(Sheet.Cell(last + 1, 1));
        if (!depth || !(*depth > 0))
            return last;
        ++last;
    }
}

void ReadSignals(const xlsx::TXlsxSheet &Sheet, int First, int Last, const TExcelSignals &Signals,
                 TGefImport &Reader, TCpt &Sounding, const std::function<void()> &Step)
{
    using TFactory = TSignal *(TGefImport::*)();
    const std::pair<bool, TFactory> columns[] = {
        {Signals.qc, &TGefImport::Create_qc},   {Signals.fs, &TGefImport::Create_fs},
        {Signals.u, &TGefImport::Create_u2},    {Signals.ires, &TGefImport::Create_inc_res},
        {Signals.qst, &TGefImport::Create_qst}, {Signals.qt_a, &TGefImport::Create_qt_a},
    };
    int column = 2;
    for (const auto &[wanted, factory] : columns) {
        if (!wanted)
            continue;
        TSignal *signal = (Reader.*factory)();
        for (int row = First; row <= Last; ++row) {
            const double depth = DepthOf(Sheet.Cell(row, 1)).value_or(0);
            signal->AddSignalValueGef(ValueOf(Sheet.Cell(row, column), row, column), depth, depth);
            if (Step)
                Step();
        }
        ++column;
    }
    // One data row gives no step; the sounding keeps its interval.
    if (Last > First) {
        const double step =
            DepthOf(Sheet.Cell(First + 1, 1)).value_or(0) - DepthOf(Sheet.Cell(First, 1)).value_or(0);
        Sounding.DepthInterval_cm = double(rtl::Round(100 * step));
    }
}

} // namespace excelimport

namespace
{

using i18n::_;
using namespace excelimport;

QString AskFile(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The signal choice; nothing when it was closed without "Ok".
std::optional<TExcelSignals> AskSignals(TMainWindow &Main)
{
    auto form = std::make_unique<TSignalSelect>(&Main);
    SignalSelect = form.get();
    const bool ok = form->exec() == QDialog::Accepted;
    SignalSelect = nullptr;
    if (!ok)
        return std::nullopt;
    TExcelSignals chosen;
    chosen.qc = form->qcbool();
    chosen.fs = form->fsbool();
    chosen.u = form->ubool();
    chosen.ires = form->iresbool();
    chosen.qst = form->qstbool();
    chosen.qt_a = form->qt_abool();
    return chosen;
}

void ShowImportFailure(TMainWindow &Main, const QString &Workbook, const QString &reason)
{
    Main.ShowError(_("The Excel workbook could not be imported") + QLatin1Char('\n') + Workbook +
                   QLatin1Char('\n') + reason);
}

} // namespace

void Import2Click(TMainWindow &Main)
{
    Main.OpenExcel->setDirectory(Main.ProjectDir);
    const QString workbook = AskFile(*Main.OpenExcel);
    if (workbook.isEmpty())
        return;

    const QString proposed = ProposedFileName(workbook, rtl::Now());
    Main.SaveGef->setDirectory(QFileInfo(proposed).absolutePath());
    Main.SaveGef->selectFile(QFileInfo(proposed).fileName());
    const QString fileName = AskFile(*Main.SaveGef);
    if (fileName.isEmpty())
        return;

    const std::optional<TExcelSignals> chosen = AskSignals(Main);
    if (!chosen)
        return;

    xlsx::TXlsxSheet sheet;
    QString reason;
    if (!xlsx::ReadFirstWorksheet(workbook, sheet, &reason)) {
        // The reader's reason starts with the workbook's name.
        Main.ShowError(_("The Excel workbook could not be imported") + QLatin1Char('\n') + reason);
        return;
    }

    // The sounding is built apart and only a complete one gets a window.
    auto sounding = std::make_unique<TCpt>();
    TGefImport reader(fileName, sounding.get());
    try {
        TProgressForm progress(&Main);
        progress.setWindowTitle(_("Importing from Excel"));
        progress.show();
        const int first = FirstDataRow(sheet);
        if (first == 0)
            return;
        const int last = LastDataRow(sheet, first);
        progress.ProgressBar1->setMaximum(std::max(1, last * chosen->Count()));
        progress.ProgressBar1->setValue(0);
        ReadSignals(sheet, first, last, *chosen, reader, *sounding, [&progress] {
            progress.ProgressBar1->setValue(
                std::min(progress.ProgressBar1->value() + 1, progress.ProgressBar1->maximum()));
        });
        progress.close();
        reader.CalcSignals();
        sounding->Calculate();
        sounding->CalculateDerived();
    } catch (const std::exception &e) {
        ShowImportFailure(Main, workbook, QString::fromStdString(e.what()));
        return;
    }

    sounding->SetOneFileName(fileName);
    TSoundingForm *form = MakeSoundingWindow(Main);
    form->sounding(std::move(sounding));
    form->show();
    Main.CascadeWindows();
}
