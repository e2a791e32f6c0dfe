// Printing a sounding window: the data table's layout, recorded and printed into PDF
// files at two resolutions and read back with pdftotext, and stored sheet pages printed
// into a PDF file on the paper of each sheet.
#include "SoundingFormFixture.h"

#include "editor/formsounding.h"
#include "gefio/gefimport.h"
#include "platform/Progress.h"
#include "platform/widgets/PrintPreview.h"
#include "support/FailingDisk.h"
#include "support/Poppler.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace
{

struct TText {
    int x;
    int y;
    QString text;
    int page;
    bool operator==(const TText &o) const { return x == o.x && y == o.y && text == o.text && page == o.page; }
};

class TRecordingCanvas : public TTableCanvas
{
  public:
    TRecordingCanvas(int width, int height) : FWidth(width), FHeight(height) {}
    int PageWidth() const override { return FWidth; }
    int PageHeight() const override { return FHeight; }
    void TextOut(int x, int y, const QString &text) override { Texts.push_back({x, y, text, Page}); }
    void TextOutWithin(int x, int y, int width, const QString &text) override
    {
        Widths.push_back(width);
        TextOut(x, y, text);
    }
    void NewPage() override { ++Page; }
    bool Has(int x, int y, const QString &text, int page = 1) const
    {
        return std::find(Texts.begin(), Texts.end(), TText{x, y, text, page}) != Texts.end();
    }
    QList<int> RowsAt(int x, int page) const
    {
        QList<int> ys;
        for (const TText &t : Texts)
            if (t.x == x && t.page == page && t.y >= 100 && t.y < FHeight - 200 && !(page == 1 && t.y == 200))
                ys << t.y;
        return ys;
    }
    // The depth texts of the rows of a page, top to bottom.
    QStringList Depths(int page = 1) const
    {
        QStringList depths;
        for (int y : RowsAt(200, page))
            for (const TText &t : Texts)
                if (t.x == 200 && t.y == y && t.page == page)
                    depths << t.text;
        return depths;
    }
    std::vector<TText> Texts;
    std::vector<int> Widths;
    int Page = 1;

  private:
    int FWidth;
    int FHeight;
};

TSignal *AddPrintSignal(TCpt &cpt, TSignalIdent kind, const QString &caption, int samples, double value)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    signal->StoreInFile = true;
    signal->SignalUnitStr = caption;
    cpt.IdentSet.set(kind);
    TSignal *added = cpt.AddSignal(std::move(signal));
    for (int i = 0; i < samples; ++i)
        added->AddSignalValueGef(value, i * 0.01, i * 0.01);
    return added;
}

class SoundingFormPrintTest : public sounding_form_test::SoundingFormTest
{
  protected:
    // A sounding with length, qc, fs and u2, n samples each; the last signal (u2)
    // gives the rows.
    std::unique_ptr<TCpt> Sounding(int samples)
    {
        auto cpt = std::make_unique<TCpt>();
        cpt->FileName = "/nowhere/T.GEF";
        cpt->ClientName = "client";
        cpt->JobNumber = "job";
        cpt->TestNumber = 7;
        AddPrintSignal(*cpt, TSignalIdent::PenetrationLength_Signal, "Penetration length", samples, 0);
        AddPrintSignal(*cpt, TSignalIdent::qc, "Cone resistance qc [MPa] long caption", samples, 12.3);
        AddPrintSignal(*cpt, TSignalIdent::fs, "Sleeve friction fs [MPa]", samples, 0.45678);
        AddPrintSignal(*cpt, TSignalIdent::u2, "Pore pressure u2 [MPa]", samples, 1);
        return cpt;
    }
    TSignalSet Chosen()
    {
        TSignalSet set;
        set.set(TSignalIdent::qc).set(TSignalIdent::fs).set(TSignalIdent::u2);
        return set;
    }
};

TEST_F(SoundingFormPrintTest, TableHeadingsColumnsAndRows)
{
    TSoundingForm form;
    auto cpt = Sounding(25);
    for (const auto &signal : cpt->SignalList)
        signal->ValueList.back().Length = 12.3456;
    form.sounding(std::move(cpt));
    TRecordingCanvas canvas(4000, 6000);
    form.printTabel(10, 3, Chosen(), canvas);

    EXPECT_TRUE(canvas.Has(200, 200, "Depth [m]"));
    EXPECT_TRUE(canvas.Has(800, 200, "Cone resistance qc ["));
    EXPECT_TRUE(canvas.Has(1966, 200, "Sleeve friction fs ["));
    EXPECT_TRUE(canvas.Has(3132, 200, "Pore pressure u2 [MP"));
    // Each heading is kept within its own column.
    EXPECT_EQ(canvas.Widths, (std::vector<int>{1166, 1166, 1166}));
    EXPECT_EQ(canvas.RowsAt(200, 1), QList<int>({300, 400, 500, 600}));
    // Every 10 cm from the first row, and the last row.
    EXPECT_EQ(canvas.Depths(), QStringList({"0.00", "0.10", "0.20", "12.35"}));
    EXPECT_TRUE(canvas.Has(800, 400, "12.300"));
    EXPECT_TRUE(canvas.Has(1966, 400, "0.457"));
    EXPECT_TRUE(canvas.Has(3900, 5900, "1"));
    EXPECT_TRUE(canvas.Has(200, 5900, "client job"));
    EXPECT_EQ(canvas.Page, 1);
}

TEST_F(SoundingFormPrintTest, TheIntervalIsInCentimetresWhateverTheSampling)
{
    const struct {
        const char *name;
        std::vector<double> lengths;
        int interval;
        QStringList depths;
    } cases[] = {
        {"1 cm",
         {0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.11, 0.12},
         5,
         {"0.00", "0.05", "0.10", "0.12"}},
        {"2 cm from 6 cm",
         {0.06, 0.08, 0.10, 0.12, 0.14, 0.16, 0.18, 0.20, 0.22, 0.24, 0.26, 0.28},
         10,
         {"0.06", "0.16", "0.26", "0.28"}},
        // No sample on a step: the first one past it, and the steps do not creep.
        {"3 cm",
         {0, 0.03, 0.06, 0.09, 0.12, 0.15, 0.18, 0.21, 0.24, 0.27, 0.30, 0.33},
         10,
         {"0.00", "0.12", "0.21", "0.30", "0.33"}},
        {"uneven",
         {1.0, 1.019, 1.041, 1.06, 1.079, 1.101, 1.12, 1.139, 1.16, 1.181, 1.2},
         10,
         {"1.00", "1.10", "1.20"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto cpt = std::make_unique<TCpt>();
        for (TSignalIdent kind : {TSignalIdent::PenetrationLength_Signal, TSignalIdent::qc}) {
            TSignal *signal = AddPrintSignal(*cpt, kind, "caption", 0, 0);
            for (double length : c.lengths)
                signal->AddSignalValueGef(1, length, length);
        }
        TSoundingForm form;
        form.sounding(std::move(cpt));
        TRecordingCanvas canvas(4000, 6000);
        form.printTabel(c.interval, 1, TSignalSet().set(TSignalIdent::qc), canvas);
        EXPECT_EQ(canvas.Depths(), c.depths);
    }
}

TEST_F(SoundingFormPrintTest, ALongTableGoesOnWithoutHeadings)
{
    TSoundingForm form;
    form.sounding(Sounding(6));
    TRecordingCanvas canvas(1000, 1000);
    form.printTabel(1, 3, Chosen(), canvas);
    EXPECT_EQ(canvas.RowsAt(200, 1), QList<int>({300, 400, 500}));
    EXPECT_EQ(canvas.RowsAt(200, 2), QList<int>({100, 200, 300}));
    EXPECT_TRUE(canvas.Has(200, 800, "client job 7", 2));
    EXPECT_TRUE(canvas.Has(800, 800, "2", 2));
    EXPECT_FALSE(canvas.Has(200, 200, "Depth [m]", 2));
}

TEST_F(SoundingFormPrintTest, NoIntervalOrNoSignalPrintsNothing)
{
    TSoundingForm form;
    form.sounding(Sounding(6));
    for (const auto &[interval, count] : std::vector<std::pair<int, int>>{{0, 3}, {-5, 3}, {10, 0}}) {
        TRecordingCanvas canvas(1000, 1000);
        form.printTabel(interval, count, Chosen(), canvas);
        EXPECT_TRUE(canvas.Texts.empty()) << interval << " " << count;
    }
}

TEST_F(SoundingFormPrintTest, StoredPagesPrintIntoAPdfFile)
{
    TSoundingForm form;
    form.sounding(Sounding(30));
    ASSERT_GT(form.PrintPreview1->TotalPages(), 0);
    QTemporaryDir folder;
    const QString pdf = folder.path() + "/out.pdf";
    form.Printer()->setOutputFormat(QPrinter::PdfFormat);
    form.Printer()->setOutputFileName(pdf);
    form.printGraph(1, form.PrintPreview1->TotalPages());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
              form.PrintPreview1->TotalPages());
}

// Hears the progress of a run and, after `StopAfter` reports, asks it to stop.
class TStoppingRecorder : public progress::TListener
{
  public:
    explicit TStoppingRecorder(int stopAfter, const TMainWindowState *status = nullptr)
        : StopAfter(stopAfter), Status(status)
    {
        Before = progress::SetListener(this);
    }
    ~TStoppingRecorder() override { progress::SetListener(Before); }
    void Show(int percent) override
    {
        Shown.push_back(percent);
        if (Status)
            StatusWhileShown.push_back(Status->StatusText());
    }
    // The status text at each report, when it was asked for.
    QStringList StatusWhileShown;
    bool StopAsked() const override { return StopAfter > 0 && int(Shown.size()) >= StopAfter; }
    std::vector<int> Shown;

  private:
    int StopAfter;
    const TMainWindowState *Status;
    progress::TListener *Before = nullptr;
};

int PdfPageCount(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "));
}

// A long sounding's pages print with their progress, up to the whole, the status
// saying "Printing document .." while they go out and nothing once they have; a stop
// asked between pages leaves the pages after it out and says so in the status, naming
// the pages printed. Into a PDF file, the unfinished file is removed and the status
// says so.
TEST_F(SoundingFormPrintTest, PrintingALongSoundingShowsItsProgressAndStopsWhenAsked)
{
    TSoundingForm form;
    form.sounding(sounding_form_test::MakeSounding(InFolder("long.GEF"), 120));
    const int pages = form.PrintPreview1->TotalPages();
    ASSERT_GE(pages, 4);
    QTemporaryDir folder;
    form.Printer()->setOutputFormat(QPrinter::PdfFormat);

    struct Case {
        const char *name;
        int stopAfter; // reports; 0: never
        bool whole;
        QString status; // %1: the page count
    };
    for (const Case &c :
         {Case{"whole.pdf", 0, true, ""},
          Case{"stopped.pdf", 1, false,
               "Printing stopped after 1 of %1 pages. The unfinished file stopped.pdf was removed."},
          Case{"stopped later.pdf", 3, false,
               "Printing stopped after 3 of %1 pages. The unfinished file stopped later.pdf was "
               "removed."}}) {
        SCOPED_TRACE(c.name);
        const QString pdf = folder.filePath(c.name);
        form.Printer()->setOutputFileName(pdf);
        State.SetStatusText("before");
        TStoppingRecorder progress(c.stopAfter, &State);
        EXPECT_EQ(form.printGraph(1, pages), c.whole);
        ASSERT_FALSE(progress.Shown.empty());
        EXPECT_EQ(progress.StatusWhileShown,
                  QStringList(progress.StatusWhileShown.size(), QStringLiteral("Printing document ..")));
        EXPECT_TRUE(std::is_sorted(progress.Shown.begin(), progress.Shown.end()));
        EXPECT_EQ(State.StatusText(), c.whole ? c.status : c.status.arg(pages));
        if (c.whole) {
            EXPECT_EQ(progress.Shown.back(), 100);
            EXPECT_EQ(PdfPageCount(pdf), pages);
        } else {
            EXPECT_EQ(int(progress.Shown.size()), c.stopAfter);
            EXPECT_FALSE(QFile::exists(pdf));
        }
    }
}

// A print into a file that was there goes whole or not at all: stopped, it leaves the
// earlier file as it was, and the status says so; the printer keeps the file's name.
TEST_F(SoundingFormPrintTest, AStoppedPrintLeavesTheEarlierFileAsItWas)
{
    TSoundingForm form;
    form.sounding(sounding_form_test::MakeSounding(InFolder("long.GEF"), 120));
    const int pages = form.PrintPreview1->TotalPages();
    ASSERT_GE(pages, 4);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("earlier.pdf");
    {
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier document");
    }
    form.Printer()->setOutputFormat(QPrinter::PdfFormat);
    form.Printer()->setOutputFileName(pdf);
    {
        TStoppingRecorder progress(2);
        EXPECT_FALSE(form.printGraph(1, pages));
    }
    EXPECT_EQ(
        State.StatusText(),
        QString("Printing stopped after 2 of %1 pages. The file earlier.pdf was left as it was.").arg(pages));
    QFile earlier(pdf);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "the earlier document");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"earlier.pdf"}));
    EXPECT_EQ(form.Printer()->outputFileName(), pdf);

    // Printed whole, the document takes its place.
    EXPECT_TRUE(form.printGraph(1, pages));
    EXPECT_EQ(PdfPageCount(pdf), pages);
}

// A stopped table names the pages it printed; a PDF file that cannot be removed stays,
// and the status says it holds only those pages.
TEST_F(SoundingFormPrintTest, AStoppedTableSaysHowFarItCame)
{
    TSoundingForm form;
    form.sounding(Sounding(400));
    QTemporaryDir folder;
    form.Printer()->setOutputFormat(QPrinter::PdfFormat);
    const struct {
        const char *name;
        bool removable;
        const char *status;
    } cases[] = {
        {"table.pdf", true, "Printing stopped after page 1. The unfinished file table.pdf was removed."},
        {"kept.pdf", false, "Printing stopped after page 1. The file kept.pdf holds only these pages."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString subfolder = folder.filePath(QString::fromLatin1(c.name).section('.', 0, 0));
        ASSERT_TRUE(QDir().mkpath(subfolder));
        const QString pdf = subfolder + "/" + c.name;
        form.Printer()->setOutputFileName(pdf);
        TStoppingRecorder progress(1);
        {
            // A folder the user may not write: the file, made before, cannot go.
            std::optional<failing_disk::FilesAsNobody> nobody;
            if (!c.removable) {
                QFile::setPermissions(folder.path(), QFile::Permissions(0x7777));
                QFile::setPermissions(subfolder, QFile::Permissions(0x7777));
                QFile(pdf).open(QIODevice::WriteOnly);
                QFile::setPermissions(pdf, QFile::Permissions(0x6666));
                QFile::setPermissions(subfolder, QFile::Permissions(0x5555));
                nobody.emplace();
            }
            form.printTabel(1, 3, Chosen());
        }
        QFile::setPermissions(subfolder, QFile::Permissions(0x7777));
        EXPECT_EQ(State.StatusText(), c.status);
        EXPECT_EQ(QFile::exists(pdf), !c.removable);
    }
}

// The table reports its rows, and a stop asked ends it at the next page break.
TEST_F(SoundingFormPrintTest, ALongTableShowsItsProgressAndStopsAtAPageBreakWhenAsked)
{
    TSoundingForm form;
    form.sounding(Sounding(12));
    for (const int stopAfter : {0, 1}) {
        SCOPED_TRACE(stopAfter);
        TStoppingRecorder progress(stopAfter);
        TRecordingCanvas canvas(1000, 1000);
        form.printTabel(1, 3, Chosen(), canvas);
        ASSERT_FALSE(progress.Shown.empty());
        EXPECT_TRUE(std::is_sorted(progress.Shown.begin(), progress.Shown.end()));
        if (stopAfter == 0)
            EXPECT_GE(canvas.Page, 3);
        else
            EXPECT_EQ(canvas.Page, 1);
        EXPECT_EQ(canvas.RowsAt(200, 1), QList<int>({300, 400, 500}));
    }
}

// ------------------------------------------------------------------ voids, PDF

// The fixture's values stand in a fixed relation to their length, so a value printed
// on another length's row shows: qc = 10 L, fs = L / 10 (void down to 0.28 m), u2 = L / 2
// (void at 0.50 and 0.70 m); samples every 2 cm from 0.10 to 1.00 m. The sleeve sits
// 20 mm above the tip, so the reader leaves the last fs line out: no fs at 1.00 m.
const char *const VoidsFixture = "/gef_qc_fs_u2_every_2cm_from_10cm_fs_void_to_28cm_u2_void_at_50_70cm.gef";

QString ExpectedCell(TSignalIdent kind, double length)
{
    const auto text = [](double value) { return QString::number(value, 'f', 3); };
    const auto near = [length](double l) { return std::abs(length - l) < 0.001; };
    switch (kind) {
    case TSignalIdent::qc:
        return text(10 * length);
    case TSignalIdent::fs:
        return length < 0.29 || near(1.0) ? QString() : text(length / 10);
    default:
        return near(0.5) || near(0.7) ? QString() : text(length / 2);
    }
}

const TSignalIdent VoidColumns[] = {TSignalIdent::qc, TSignalIdent::fs, TSignalIdent::u2};

class PrintVoidsTest : public SoundingFormPrintTest
{
  protected:
    void Open(TSoundingForm &form)
    {
        auto cpt = std::make_unique<TCpt>();
        TGefImport importer(QStringLiteral(TARVANE_TEST_DATA_DIR) + QLatin1String(VoidsFixture), cpt.get());
        ASSERT_TRUE(importer.my_GEF_import());
        importer.CalcSignals();
        cpt->Calculate();
        cpt->CalculateDerived();
        form.sounding(std::move(cpt));
    }
    // The lengths every 10 cm of the fixture.
    static QStringList TenCentimetreDepths()
    {
        QStringList depths;
        for (int i = 1; i <= 10; ++i)
            depths << QString::number(i / 10.0, 'f', 2);
        return depths;
    }
};

TEST_F(PrintVoidsTest, EachValueOnTheRowOfItsOwnLength)
{
    TSoundingForm form;
    Open(form);
    TRecordingCanvas canvas(4000, 6000);
    form.printTabel(10, 3, Chosen(), canvas);
    ASSERT_EQ(canvas.Depths(), TenCentimetreDepths());
    const int columns[] = {800, 1966, 3132};
    for (const int y : canvas.RowsAt(200, 1)) {
        QString depth;
        std::map<int, QString> cells;
        for (const TText &t : canvas.Texts)
            if (t.y == y && t.page == 1)
                (t.x == 200 ? depth : cells[t.x]) = t.text;
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cells[columns[c]], ExpectedCell(VoidColumns[c], depth.toDouble()))
                << depth.toStdString() << " column " << c;
    }
}

// Reads the table back from a PDF printed at each resolution: no two texts overlap,
// the rows stand 1/6 inch apart whatever the resolution, and each value is read in
// its column on the row of its own length.
TEST_F(PrintVoidsTest, PdfTableIsTheSameAtEveryResolution)
{
    QTemporaryDir folder;
    for (const int dpi : {300, 1200}) {
        SCOPED_TRACE(dpi);
        TSoundingForm form;
        Open(form);
        const QString pdf = folder.filePath(QStringLiteral("table%1.pdf").arg(dpi));
        QPrinter &printer = *form.Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(dpi);
        form.printTabel(10, 3, Chosen());

        const std::vector<poppler::TWord> words = poppler::Words(pdf);
        ASSERT_FALSE(words.empty());
        poppler::ExpectNoWordOverlapsAnother(words);

        // "Depth [m]" and the headings' row; the table's left edge is the depth column's.
        const auto depthHeading = std::find_if(words.begin(), words.end(),
                                               [](const poppler::TWord &w) { return w.Text == "Depth"; });
        ASSERT_NE(depthHeading, words.end());
        const double left = depthHeading->Box.left();
        const double headingTop = depthHeading->Box.top();
        // Table units of 1/600 inch in points.
        const auto points = [](int units) { return units * 72.0 / 600; };

        std::map<int, std::vector<poppler::TWord>> rows; // by top, to the point
        for (const poppler::TWord &w : words)
            if (w.Box.top() > headingTop + 1 && std::abs(w.Box.left() - left) < 1)
                rows[int(std::lround(w.Box.top()))].push_back(w);
        QStringList depths;
        double previousTop = -1;
        for (const auto &[top, row] : rows) {
            const QString depth = row.front().Text;
            if (depth.count(QLatin1Char('.')) != 1)
                continue; // the footer
            depths << depth;
            if (previousTop >= 0) {
                EXPECT_NEAR(top - previousTop, points(100), 1.0) << depth.toStdString();
            }
            previousTop = top;
            for (int c = 0; c < 3; ++c) {
                const double from = left + points(600 + c * 1166) - 1;
                const double to = from + points(1166);
                QString cell;
                for (const poppler::TWord &w : words)
                    if (std::abs(w.Box.top() - top) < 1 && w.Box.left() >= from && w.Box.left() < to)
                        cell += w.Text;
                EXPECT_EQ(cell, ExpectedCell(VoidColumns[c], depth.toDouble()))
                    << depth.toStdString() << " column " << c;
            }
        }
        EXPECT_EQ(depths, TenCentimetreDepths());
        EXPECT_NEAR(rows.begin()->first - headingTop, points(100), 1.0);
    }
}

// Narrow columns: each heading is cut short within its column instead of running into
// the next one.
TEST_F(SoundingFormPrintTest, PdfHeadingsOfManySignalsStayInTheirColumns)
{
    auto cpt = Sounding(3);
    const TSignalIdent more[] = {TSignalIdent::Rf, TSignalIdent::Qt, TSignalIdent::qn, TSignalIdent::bq,
                                 TSignalIdent::ic};
    TSignalSet chosen = Chosen();
    for (TSignalIdent kind : more) {
        AddPrintSignal(*cpt, kind, "Long caption of a derived value", 3, 123.456);
        chosen.set(kind);
    }
    TSoundingForm form;
    form.sounding(std::move(cpt));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("narrow.pdf"));
    form.Printer()->setOutputFormat(QPrinter::PdfFormat);
    form.Printer()->setOutputFileName(pdf);
    form.printTabel(1, 8, chosen);

    const std::vector<poppler::TWord> words = poppler::Words(pdf);
    ASSERT_FALSE(words.empty());
    poppler::ExpectNoWordOverlapsAnother(words);
    // The values are whole: 123.456 printed to three significant digits.
    EXPECT_EQ(std::count_if(words.begin(), words.end(),
                            [](const poppler::TWord &w) { return w.Text == QLatin1String("123.000"); }),
              3 * 5);
}

// ------------------------------------------------------------------ paper of the sheets

// The paper of each PDF page as pdfinfo gives it: "842 x 1191 pts (A3)".
QStringList PdfPageSizes(const QString &pdf)
{
    const QString info =
        poppler::Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                 QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QStringList sizes;
    static const QRegularExpression line(QStringLiteral(R"(Page\s+\d+ size:\s+(.*)\n)"));
    for (auto it = line.globalMatch(info); it.hasNext();)
        sizes << it.next().captured(1).trimmed();
    return sizes;
}

TEST_F(SoundingFormPrintTest, EachSheetPrintsOnItsOwnPaper)
{
    const char *const A3Portrait = "842 x 1191 pts (A3)";
    const char *const A3Landscape = "1191 x 842 pts (A3)";
    const char *const A4Landscape = "842 x 595 pts (A4)";
    TSoundingForm form;
    form.sounding(Sounding(30));
    QTemporaryDir folder;
    const auto print = [&](const QString &name, auto &&send) {
        const QString pdf = folder.filePath(name);
        // The printer starts on A4 portrait, as a printer dialog may leave it.
        form.Printer()->setOutputFormat(QPrinter::PdfFormat);
        form.Printer()->setOutputFileName(pdf);
        form.Printer()->setPageSize(QPageSize(QPageSize::A4));
        form.Printer()->setPageOrientation(QPageLayout::Portrait);
        send();
        return PdfPageSizes(pdf);
    };

    // A standard sheet on A3.
    form.Settings.PlotSize = ps_a3;
    form.drawGraph();
    const int pages = form.PrintPreview1->TotalPages();
    ASSERT_GT(pages, 0);
    EXPECT_EQ(print("a3.pdf", [&] { form.printGraph(1, pages); }), QStringList(pages, A3Portrait));

    // A landscape page-layout sheet on A3, then a dissipation sheet (A4 landscape) in
    // the same document.
    form.PrintPreview1->SetPaperType(pA3);
    form.PrintPreview1->SetOrientation(poLandscape);
    form.PrintPreview1->BeginDoc();
    form.PrintPreview1->Canvas().TextOut(200, 200, QStringLiteral("landscape sheet"));
    form.PrintPreview1->EndDoc();
    form.DissipationPrintPreview->SetPaperType(pA4);
    form.DissipationPrintPreview->BeginDoc();
    form.DissipationPrintPreview->Canvas().TextOut(200, 200, QStringLiteral("dissipation sheet"));
    form.DissipationPrintPreview->EndDoc();
    EXPECT_EQ(print("mixed.pdf", [&] { form.printPages(*form.Printer(), 1, 1, 1, 1); }),
              QStringList({A3Landscape, A4Landscape}));
}

} // namespace
