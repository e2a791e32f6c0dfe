// Printing a sounding window: the data table's layout, recorded, and stored pages
// printed into a PDF file.
#include "SoundingFormFixture.h"

#include "editor/formsounding.h"
#include "platform/widgets/PrintPreview.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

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
    std::vector<TText> Texts;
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
    cpt->SignalList[3]->ValueList[10].Length = 12.3456;
    form.sounding(std::move(cpt));
    TRecordingCanvas canvas(4000, 6000);
    form.printTabel(10, 3, Chosen(), canvas);

    EXPECT_TRUE(canvas.Has(200, 200, "Depth [m]"));
    EXPECT_TRUE(canvas.Has(800, 200, "Cone resistance qc ["));
    EXPECT_TRUE(canvas.Has(1966, 200, "Sleeve friction fs ["));
    EXPECT_TRUE(canvas.Has(3132, 200, "Pore pressure u2 [MP"));
    EXPECT_EQ(canvas.RowsAt(200, 1), QList<int>({300, 400, 500, 600}));
    EXPECT_TRUE(canvas.Has(200, 300, "0.00"));
    EXPECT_TRUE(canvas.Has(200, 400, "12.35"));
    EXPECT_TRUE(canvas.Has(200, 600, "0.24"));
    EXPECT_TRUE(canvas.Has(800, 400, "12.300"));
    EXPECT_TRUE(canvas.Has(1966, 400, "0.457"));
    EXPECT_TRUE(canvas.Has(3900, 5900, "1"));
    EXPECT_TRUE(canvas.Has(200, 5900, "client job"));
    EXPECT_EQ(canvas.Page, 1);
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

} // namespace
