// Printing a sounding window: its stored sheet pages and its data table.
#include "editor/formsounding.h"

#include "model/MainWindowState.h"
#include "platform/RunTime.h"
#include "platform/widgets/PrintPreview.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <initializer_list>

namespace
{
// The printer's canvas in its device pixels, unscaled: the table grows and shrinks
// with the printer's resolution.
class TPrinterTableCanvas : public TTableCanvas
{
  public:
    explicit TPrinterTableCanvas(QPrinter &printer) : FPrinter(printer), FPainter(&printer)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        FPainter.setFont(font);
        FPainter.setPen(Qt::black);
        const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
        FWidth = page.width();
        FHeight = page.height();
    }
    int PageWidth() const override { return FWidth; }
    int PageHeight() const override { return FHeight; }
    void TextOut(int x, int y, const QString &text) override
    {
        FPainter.drawText(QRect(x, y, FWidth, FHeight), Qt::AlignLeft | Qt::AlignTop, text);
    }
    void NewPage() override { FPrinter.newPage(); }

  private:
    QPrinter &FPrinter;
    QPainter FPainter;
    int FWidth = 0;
    int FHeight = 0;
};

struct TPageRun {
    const PageStore *Store;
    int First;
    int Last;
};

// Replays runs of stored pages (from 1, clamped to each store) onto the printer's
// pages as one document, each page filling the printable page.
void PrintStoredPages(QPrinter &printer, std::initializer_list<TPageRun> runs)
{
    std::unique_ptr<QPainter> painter;
    for (const TPageRun &run : runs) {
        const int first = std::max(run.First, 1);
        const int last = std::min(run.Last, run.Store->PageCount());
        for (int page = first; page <= last; ++page) {
            if (!painter)
                painter = std::make_unique<QPainter>(&printer);
            else
                printer.newPage();
            const QRectF target = printer.pageRect(QPrinter::DevicePixel);
            run.Store->PaintPage(page - 1, *painter, QRectF(QPointF(0, 0), target.size()));
        }
    }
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

void TSoundingForm::printGraph(int first, int last)
{
    PrintStoredPages(*Printer(), {{&PrintPreview1->Store(), first, last}});
}

void TSoundingForm::printDispGraph(int first, int last)
{
    PrintStoredPages(*Printer(), {{&DissipationPrintPreview->Store(), first, last}});
}

void TSoundingForm::printPages(QPrinter &APrinter, int PlotFirst, int PlotLast, int DispFirst, int DispLast)
{
    PrintStoredPages(APrinter, {{&PrintPreview1->Store(), PlotFirst, PlotLast},
                                {&DissipationPrintPreview->Store(), DispFirst, DispLast}});
}

namespace
{
void PrintFromPreview(TSoundingForm &form, TPrintPreview &preview, void (TSoundingForm::*print)(int, int))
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
    if (MainWindow)
        MainWindow->SetStatusText(QStringLiteral("Printing document .."));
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
    TPrinterTableCanvas canvas(*Printer());
    printTabel(Interval, Count, ASignals, canvas);
}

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
    const auto chosen = [&](const TSignal &signal) { return ASignals.test(signal.SignalIdent); };

    int page = 1;
    Canvas.TextOut(width - 100, height - 100, QStringLiteral("1"));
    Canvas.TextOut(200, height - 100, footer);

    Canvas.TextOut(200, 200, QStringLiteral("Depth [m]"));
    int x = 800;
    for (const auto &signal : cpt.SignalList)
        if (chosen(*signal)) {
            Canvas.TextOut(x, 200, signal->SignalUnitStr.left(20));
            x += columnWidth;
        }

    const TSignal &reference = *cpt.SignalList.back();
    const std::size_t n = reference.ValueList.size();
    int y = 300;
    for (std::size_t j = 0; j < n; ++j) {
        if (j % std::size_t(Interval) != 0 && j != n - 1)
            continue;
        Canvas.TextOut(200, y,
                       rtl::FloatToStrF(reference.ValueList[j].Length, rtl::ffFixed, 4, 2, QLatin1Char('.')));
        x = 800;
        for (const auto &signal : cpt.SignalList) {
            if (!chosen(*signal))
                continue;
            if (j < signal->ValueList.size())
                Canvas.TextOut(
                    x, y, rtl::FloatToStrF(signal->ValueList[j].Value, rtl::ffFixed, 3, 3, QLatin1Char('.')));
            x += columnWidth;
        }
        if (y < height - 500) {
            y += 100;
        } else {
            y = 100;
            Canvas.NewPage();
            ++page;
            Canvas.TextOut(width - 200, height - 200, QString::number(page));
            Canvas.TextOut(200, height - 200, footer + QLatin1Char(' ') + QString::number(cpt.TestNumber));
        }
    }
}
