// Printing a sounding window: its stored sheet pages and its data table.
#include "editor/formsounding.h"

#include "gefio/GefExport.h"

#include "model/SampleRows.h"
#include "platform/Progress.h"
#include "platform/RunTime.h"
#include "platform/SafeFileWriter.h"
#include "platform/Translation.h"
#include "platform/widgets/BusyRun.h"
#include "platform/widgets/PrintPreview.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

using i18n::_;

namespace
{
// Table units per inch: the table's positions (margins, columns, row step) are fixed in
// these, so that it looks the same at every printer resolution.
constexpr double TableUnitsPerInch = 600;
// The room kept free between a heading and the next column.
constexpr int HeadingGap = 40;

// The printer's canvas in table units: each position is scaled to the printer's
// resolution, and the 10-point font is sized by the printer itself.
class TPrinterTableCanvas : public TTableCanvas
{
  public:
    explicit TPrinterTableCanvas(QPrinter &printer)
        : FPrinter(printer), FPainter(&printer), FScale(printer.resolution() / TableUnitsPerInch)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        FPainter.setFont(font);
        FPainter.setPen(Qt::black);
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        FWidth = int(page.width() / FScale);
        FHeight = int(page.height() / FScale);
    }
    int PageWidth() const override { return FWidth; }
    int PageHeight() const override { return FHeight; }
    void TextOut(int x, int y, const QString &text) override
    {
        FPainter.drawText(QPointF(x * FScale, y * FScale + FPainter.fontMetrics().ascent()), text);
    }
    void TextOutWithin(int x, int y, int width, const QString &text) override
    {
        const int room = std::max(0, int((width - HeadingGap) * FScale));
        TextOut(x, y, FPainter.fontMetrics().elidedText(text, Qt::ElideRight, room));
    }
    void NewPage() override
    {
        FPrinter.newPage();
        ++FPages;
    }
    // The pages begun so far.
    int Pages() const { return FPages; }

  private:
    QPrinter &FPrinter;
    QPainter FPainter;
    double FScale;
    int FWidth = 0;
    int FHeight = 0;
    int FPages = 1;
};

struct TPageRun {
    const PageStore *Store;
    int First;
    int Last;
};

// One window's share of a document: its runs of stored pages, in order.
struct TWindowRuns {
    TSoundingForm *Form;
    std::vector<TPageRun> Runs;
};

// The printer's paper becomes the stored page's: its size (A4, A3) and the way it lies.
// The change takes effect with the next page the printer starts.
void TakePaperOfPage(QPrinter &printer, const PageStore &store, int index)
{
    const QSize units = store.PageSize(index); // 0.1 mm, as the page lies
    const QSizeF portraitMillimetres(std::min(units.width(), units.height()) / 10.0,
                                     std::max(units.width(), units.height()) / 10.0);
    QPageLayout layout = printer.pageLayout();
    layout.setPageSize(
        QPageSize(portraitMillimetres, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    layout.setOrientation(units.width() > units.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageLayout(layout);
}

// The pages of a run that its store holds (from 1).
int FirstPage(const TPageRun &run)
{
    return std::max(run.First, 1);
}
int LastPage(const TPageRun &run)
{
    return std::min(run.Last, run.Store->PageCount());
}

// A print into a PDF file goes into a temporary file first, and the whole document
// takes the file's place through the safe writer only once the last page is in it: a
// print that stops or fails leaves the file as it was. The printer keeps its file name.
class TPdfFileTarget
{
  public:
    explicit TPdfFileTarget(QPrinter &printer)
        : FPrinter(printer),
          FTarget(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString())
    {
        if (!FTarget.isEmpty() && FFolder.isValid())
            printer.setOutputFileName(FFolder.filePath(QStringLiteral("document.pdf")));
    }
    ~TPdfFileTarget()
    {
        if (FTarget.isEmpty())
            return;
        FPrinter.setOutputFileName(FTarget);
        FPrinter.setOutputFormat(QPrinter::PdfFormat);
    }
    TPdfFileTarget(const TPdfFileTarget &) = delete;
    TPdfFileTarget &operator=(const TPdfFileTarget &) = delete;

    // The PDF file the printer writes; empty for a printer.
    const QString &Target() const { return FTarget; }
    // Why no temporary file can be made; empty when one can (or none is needed).
    QString Unusable() const
    {
        return FTarget.isEmpty() || FFolder.isValid() ? QString() : FFolder.errorString();
    }

    // Puts the printed document in the file's place; false with the reason.
    bool Commit(QString &reason) const
    {
        QFile printed(FPrinter.outputFileName());
        if (!printed.open(QIODevice::ReadOnly)) {
            reason = printed.errorString();
            return false;
        }
        SafeFileWriter file(FTarget);
        if (!file.open()) {
            reason = file.errorString();
            return false;
        }
        // A long sounding's document runs to many megabytes: it is copied a block at a
        // time.
        constexpr qint64 Block = qint64(1) << 20;
        while (!printed.atEnd()) {
            const QByteArray bytes = printed.read(Block);
            if (bytes.isEmpty()) {
                reason = printed.errorString();
                return false;
            }
            if (!file.write(bytes)) {
                reason = file.errorString();
                return false;
            }
        }
        if (!file.commit()) {
            reason = file.errorString();
            return false;
        }
        return true;
    }

  private:
    QPrinter &FPrinter;
    const QString FTarget;
    QTemporaryDir FFolder;
};

// A print the user stopped, told in the status: how many pages were printed, and of
// a print into a PDF file that the file, which would hold only those pages, is gone.
// Paper already printed is the printer's: it is asked to drop the job, which not
// every printer can. The painter has ended: the file is complete and closed.
void TellStopped(TSoundingForm &form, QPrinter &printer, const QString &printed)
{
    QString status = printed;
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        const QString name = QFileInfo(file).fileName();
        status +=
            QLatin1Char(' ') + (QFile::remove(file) ? _("The unfinished file %1 was removed.").arg(name)
                                                    : _("The file %1 holds only these pages.").arg(name));
    }
    form.Program().SetStatusText(status);
}

// Replays runs of stored pages (from 1, clamped to each store) of one window or of
// several, window after window, onto the printer's pages as one document, each on
// paper of its own size and orientation, filling the printable page. A long sounding
// has hundreds of pages: the progress shows, and a click on its form stops the
// printing after the page being sent (false, told in the status). The status says
// "Printing document .." while the pages go out, and nothing once they have. Into a
// PDF file the document is written whole or not at all (TPdfFileTarget); a file that
// cannot be written is reported with its reason (false).
bool PrintStoredPages(QPrinter &printer, const std::vector<TWindowRuns> &windows)
{
    if (windows.empty())
        return true;
    TSoundingForm &first = *windows.front().Form;
    TSoundingFormHost &program = first.Program();
    const TPdfFileTarget pdf(printer);
    if (!pdf.Unusable().isEmpty()) {
        program.ShowError(FileNotSavedText(pdf.Target(), pdf.Unusable()));
        return false;
    }
    program.SetStatusText(QStringLiteral("Printing document .."));
    int total = 0;
    for (const TWindowRuns &window : windows)
        for (const TPageRun &run : window.Runs)
            total += std::max(0, LastPage(run) - FirstPage(run) + 1);
    // One window's print is named after its sounding; a document of several windows
    // after the file it goes to.
    const QString caption =
        windows.size() == 1 || pdf.Target().isEmpty()
            ? QFileInfo(first.fssounding() ? first.fssounding()->FileName : QString()).fileName()
            : QFileInfo(pdf.Target()).fileName();
    const TBusyRun busy(&first, caption, TBusyRun::StopsOnClick);
    std::unique_ptr<QPainter> painter;
    int printed = 0;
    for (const TWindowRuns &window : windows) {
        for (const TPageRun &run : window.Runs) {
            for (int page = FirstPage(run); page <= LastPage(run); ++page) {
                TakePaperOfPage(printer, *run.Store, page - 1);
                if (!painter)
                    painter = std::make_unique<QPainter>(&printer);
                else
                    printer.newPage();
                const QRectF target = printer.pageRect(QPrinter::DevicePixel);
                run.Store->PaintPage(page - 1, *painter, QRectF(QPointF(0, 0), target.size()));
                progress::Report(++printed, total);
                if (!progress::StopAsked())
                    continue;
                printer.abort();
                painter.reset();
                // Nothing of the stopped document reached the file.
                QString status = _("Printing stopped after %1 of %2 pages.").arg(printed).arg(total);
                if (!pdf.Target().isEmpty()) {
                    const QString name = QFileInfo(pdf.Target()).fileName();
                    status += QLatin1Char(' ') + (QFileInfo::exists(pdf.Target())
                                                      ? _("The file %1 was left as it was.").arg(name)
                                                      : _("The unfinished file %1 was removed.").arg(name));
                }
                program.SetStatusText(status);
                return false;
            }
        }
    }
    // The document is complete once the painter has ended it.
    painter.reset();
    QString reason;
    if (printed > 0 && !pdf.Target().isEmpty() && !pdf.Commit(reason)) {
        program.SetStatusText(QString());
        program.ShowError(FileNotSavedText(pdf.Target(), reason));
        return false;
    }
    program.SetStatusText(QString());
    return true;
}
} // namespace

QPrinter *TSoundingForm::Printer()
{
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return FPrinter.get();
}

QPrintDialog *TSoundingForm::PrinterSetupDialog()
{
    if (!FPrinterSetupDialog) {
        FPrinterSetupDialog = new QPrintDialog(Printer(), this);
        FPrinterSetupDialog->setObjectName(QStringLiteral("PrinterSetupDialog"));
        FPrinterSetupDialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    return FPrinterSetupDialog;
}

bool TSoundingForm::printGraph(int first, int last)
{
    return PrintStoredPages(*Printer(), {{this, {{&PrintPreview1->Store(), first, last}}}});
}

bool TSoundingForm::printDispGraph(int first, int last)
{
    return PrintStoredPages(*Printer(), {{this, {{&DissipationPrintPreview->Store(), first, last}}}});
}

bool TSoundingForm::printPages(QPrinter &APrinter, int PlotFirst, int PlotLast, int DispFirst, int DispLast)
{
    return printPages(APrinter, {{this, PlotFirst, PlotLast, DispFirst, DispLast}});
}

bool TSoundingForm::printPages(QPrinter &APrinter, const std::vector<TWindowPages> &Windows)
{
    std::vector<TWindowRuns> windows;
    for (const TWindowPages &pages : Windows)
        windows.push_back(
            {pages.Form,
             {{&pages.Form->PrintPreview1->Store(), pages.PlotFirst, pages.PlotLast},
              {&pages.Form->DissipationPrintPreview->Store(), pages.DispFirst, pages.DispLast}}});
    return PrintStoredPages(APrinter, windows);
}

namespace
{
void PrintFromPreview(TSoundingForm &form, TPrintPreview &preview, bool (TSoundingForm::*print)(int, int))
{
    QPrintDialog *dialog = form.PrinterSetupDialog();
    dialog->setMinMax(1, std::max(1, preview.TotalPages()));
    dialog->setFromTo(1, std::max(1, preview.TotalPages()));
    if (preview.Busy())
        return;
    if (dialog->exec() != QDialog::Accepted)
        return;
    int from = dialog->fromPage();
    int to = dialog->toPage();
    if (dialog->printRange() != QAbstractPrintDialog::PageRange) {
        from = 1;
        to = preview.TotalPages();
    }
    (form.*print)(from, to);
}
} // namespace

void TSoundingForm::Print1Click()
{
    PrintFromPreview(*this, *PrintPreview1, &TSoundingForm::printGraph);
}

void TSoundingForm::DispPrintClick()
{
    PrintFromPreview(*this, *DissipationPrintPreview, &TSoundingForm::printDispGraph);
}

void TSoundingForm::printTabel(int Interval, int Count, const TSignalSet &ASignals)
{
    if (Interval < 1 || Count < 1 || !F_Sounding)
        return;
    // A long sounding's table runs to hundreds of pages, as its sheets do.
    const TBusyRun busy(this, QFileInfo(F_Sounding->FileName).fileName(), TBusyRun::StopsOnClick);
    auto canvas = std::make_unique<TPrinterTableCanvas>(*Printer());
    printTabel(Interval, Count, ASignals, *canvas);
    if (!progress::StopAsked())
        return;
    Printer()->abort();
    const int pages = canvas->Pages();
    canvas.reset();
    TellStopped(*this, *Printer(), _("Printing stopped after page %1.").arg(pages));
}

namespace
{
// The rows the table prints: the first, then the first row at or past each further
// step of `step` metres counted from the first row's length, and the last row.
std::vector<std::size_t> RowsAtInterval(const std::vector<TSampleRow> &rows, double step)
{
    std::vector<std::size_t> chosen;
    if (rows.empty())
        return chosen;
    const double first = rows.front().Length;
    double next = first;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double length = rows[r].Length;
        if (length < next - SameLengthTolerance && r + 1 != rows.size())
            continue;
        chosen.push_back(r);
        // The steps are counted from the first row, so that uneven sampling does not
        // make them creep.
        next = first + (std::floor((length - first + SameLengthTolerance) / step) + 1) * step;
    }
    return chosen;
}
} // namespace

void TSoundingForm::printTabel(int Interval, int Count, const TSignalSet &ASignals, TTableCanvas &Canvas)
{
    // Both divide below; the callers pass at least 1, a table of nothing prints nothing.
    if (Interval < 1 || Count < 1 || !F_Sounding || F_Sounding->SignalList.empty())
        return;
    const TCpt &cpt = *F_Sounding;
    const int width = Canvas.PageWidth();
    const int height = Canvas.PageHeight();
    const int columnWidth = 3500 / Count;
    const QString footer = cpt.ClientName + QLatin1Char(' ') + cpt.JobNumber;

    // The rows by length, as the Data tab shows them: the penetration length gives
    // every length, each chosen signal its value where it has a sample there.
    const std::vector<const TSignal *> columns =
        DataTableSignals(cpt, [&](const TSignal &signal) { return ASignals.test(signal.SignalIdent); });
    const std::vector<TSampleRow> rows = SampleRowsByLength(columns);

    int page = 1;
    Canvas.TextOut(width - 100, height - 100, QStringLiteral("1"));
    Canvas.TextOut(200, height - 100, footer);

    Canvas.TextOut(200, 200, QStringLiteral("Depth [m]"));
    int x = 800;
    for (std::size_t c = 1; c < columns.size(); ++c) {
        Canvas.TextOutWithin(x, 200, columnWidth, columns[c]->SignalUnitStr.left(20));
        x += columnWidth;
    }

    int y = 300;
    const std::vector<std::size_t> chosenRows = RowsAtInterval(rows, Interval / 100.0);
    for (std::size_t done = 0; done < chosenRows.size(); ++done) {
        const std::size_t r = chosenRows[done];
        progress::Report(std::int64_t(done), std::int64_t(chosenRows.size()));
        const TSampleRow &row = rows[r];
        Canvas.TextOut(200, y, rtl::FloatToStrF(row.Length, rtl::ffFixed, 4, 2, QLatin1Char('.')));
        x = 800;
        for (std::size_t c = 1; c < columns.size(); ++c) {
            const int sample = row.Samples[c];
            if (sample >= 0)
                Canvas.TextOut(x, y,
                               rtl::FloatToStrF(columns[c]->ValueList[std::size_t(sample)].Value,
                                                rtl::ffFixed, 3, 3, QLatin1Char('.')));
            x += columnWidth;
        }
        if (y < height - 500) {
            y += 100;
        } else {
            // The user may stop the table between pages.
            if (progress::StopAsked())
                return;
            y = 100;
            Canvas.NewPage();
            ++page;
            Canvas.TextOut(width - 200, height - 200, QString::number(page));
            Canvas.TextOut(200, height - 200, footer + QLatin1Char(' ') + QString::number(cpt.TestNumber));
        }
    }
}
