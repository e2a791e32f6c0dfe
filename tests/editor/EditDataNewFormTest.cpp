// The data editor: the grid built from a sounding, the unit switch, writing back,
// reset, and the grid operations on the cell texts.
#include "RecordingHost.h"
#include "SoundingFormFixture.h"

#include "editor/DataEditor.h"
#include "editor/DataTableCells.h"
#include "editor/HeaderEditor.h"
#include "gefio/GefExport.h"
#include "gefio/gefimport.h"
#include "model/SampleRows.h"
#include "platform/TextFile.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace sounding_form_test;

// A row without a reading as a failed comparison shows it.
void PrintTo(const TCpt::TRowWithoutReading &row, std::ostream *out)
{
    *out << "{" << row.Length << " m, after " << row.ReadingsBefore << "}";
}

namespace
{

// Lengths from `start` every 2 cm, one sample each, values 1, 2, 3, ...
void AddCounted(TSignal &signal, int count, double start = 0.02, double first = 1)
{
    for (int i = 0; i < count; ++i)
        signal.AddSignalValueGef(first + i, start + 0.02 * i, start + 0.02 * i);
}

// Penetration length, qc and fs stored in files, and Rf computed (no column).
std::unique_ptr<TCpt> SmallSounding(int count = 5, double start = 0.02)
{
    auto cpt = std::make_unique<TCpt>();
    AddCounted(AddSignal(*cpt, TSignalIdent::PenetrationLength_Signal, "Length [m]", fi4_3), count, start);
    AddCounted(AddSignal(*cpt, TSignalIdent::qc, "qc [MPa]", fi4_3), count, start);
    AddCounted(AddSignal(*cpt, TSignalIdent::fs, "fs [MPa]", fi4_4), count, start, 0.01);
    AddCounted(AddSignal(*cpt, TSignalIdent::Rf, "Rf [%]", fi4_1, false), count, start);
    cpt->DepthInterval_cm = 2;
    return cpt;
}

class EditDataNewFormTest : public SoundingFormTest
{
  protected:
    void Open(std::unique_ptr<TCpt> cpt)
    {
        Cpt = std::move(cpt);
        Editor = new TEditDataNewForm;
        Editor->setAttribute(Qt::WA_DeleteOnClose, false);
        Editor->Init(Cpt.get());
        Editor->drawData(Cpt.get());
    }
    void TearDown() override
    {
        delete Editor;
        SoundingFormTest::TearDown();
    }
    QString Cell(int col, int row) const { return Editor->DataGridEdit->Cells(col, row); }
    void LengthsLonger(double metres)
    {
        for (int r = 1; r < Editor->DataGridEdit->RowCount(); ++r)
            SetCell(0, r, QString::number(Number(0, r) + metres, 'f', 3));
    }
    void SetCell(int col, int row, const QString &text) { Editor->DataGridEdit->SetCells(col, row, text); }
    double Number(int col, int row) const { return Cell(col, row).toDouble(); }
    void ChooseUnit(int index)
    {
        Editor->PressureunitRadioGroup->SetItemIndex(index);
        Editor->RedrawDataUnitChange();
    }
    // Saves the sounding with the writer of the variant as saved/Name in the test
    // folder; Written is the file the writer made.
    void SaveWith(TGefFileType variant, const QString &name, QString &written)
    {
        const QString target = InFolder(QStringLiteral("saved/") + name);
        QDir().mkpath(InFolder(QStringLiteral("saved")));
        TExportGef writer(variant);
        if (variant == GEF_Bro)
            ASSERT_TRUE(writer.Write_my_GefFile(*Cpt, target, nullptr));
        else
            ASSERT_TRUE(writer.WriteGefFile(*Cpt, target, nullptr));
        written = variant == GEF_Bro ? BroCptFileName(target, Cpt->DepthCorrected)
                                     : StandardCptFileName(target, Cpt->DepthCorrected);
    }

    std::unique_ptr<TCpt> Cpt;
    TEditDataNewForm *Editor = nullptr;
};

TEST_F(EditDataNewFormTest, OneColumnPerStoredSignalAndTheLengthsInColumnZero)
{
    Open(SmallSounding(3));
    // Length, qc, fs: no column for the penetration length or the computed Rf.
    ASSERT_EQ(Editor->DataGridEdit->ColCount(), 3);
    ASSERT_EQ(Editor->DataGridEdit->RowCount(), 4);
    EXPECT_EQ(Cell(0, 0), "Length");
    EXPECT_EQ(Cell(1, 0), "qc [MPa]");
    EXPECT_EQ(Cell(0, 1), "0.020");
    EXPECT_EQ(Cell(0, 3), "0.060");
    EXPECT_EQ(Cell(1, 2), "2.000");
    EXPECT_EQ(Cell(2, 3), "2.0100");
}

TEST_F(EditDataNewFormTest, FsBesideQcPlusFsHasNoColumnAndStaysWhileQcPlusFsIsWritten)
{
    auto cpt = SmallSounding(3);
    AddCounted(AddSignal(*cpt, TSignalIdent::QcPlusFs, "qc+fs [MPa]", fi4_3, false), 3, 0.02, 7);
    Open(std::move(cpt));
    ASSERT_EQ(Editor->DataGridEdit->ColCount(), 3);
    EXPECT_EQ(Cell(1, 0), "qc [MPa]");
    EXPECT_EQ(Cell(2, 0), "qc+fs [MPa]");

    SetCell(2, 2, "9.5");
    Editor->saveData();
    const TSignal *fs = Cpt->getSignal(TSignalIdent::fs);
    ASSERT_EQ(fs->ValueList.size(), 3u);
    EXPECT_DOUBLE_EQ(fs->ValueList[1].Value, 1.01);
    const TSignal *sum = Cpt->getSignal(TSignalIdent::QcPlusFs);
    ASSERT_EQ(sum->ValueList.size(), 3u);
    EXPECT_DOUBLE_EQ(sum->ValueList[1].Value, 9.5);
    EXPECT_DOUBLE_EQ(sum->ValueList[1].Length, 0.04);
}

TEST_F(EditDataNewFormTest, ApplyInKgPerCm2StoresMPa)
{
    Open(SmallSounding(3));
    ChooseUnit(1);
    EXPECT_EQ(Cell(1, 0), "qc in kg/cm²");
    EXPECT_EQ(Cell(2, 0), "fs in kg/cm²");
    SetCell(1, 1, "10.197162129779283");
    Editor->saveData();
    EXPECT_NEAR(Cpt->getSignal(TSignalIdent::qc)->ValueList[0].Value, 1.0, 1e-12);
    // Untouched cells go back to the values they came from, not their rounded texts.
    EXPECT_NEAR(Cpt->getSignal(TSignalIdent::fs)->ValueList[2].Value, 2.01, 1e-12);
}

TEST_F(EditDataNewFormTest, SwitchingUnitsAndBackShowsTheValueAgain)
{
    auto cpt = SmallSounding(1);
    cpt->getSignal(TSignalIdent::qc)->ValueList[0].Value = 1.234;
    Open(std::move(cpt));
    ChooseUnit(1);
    EXPECT_EQ(Cell(1, 1), "12.583");
    ChooseUnit(1); // the unit already active changes nothing
    EXPECT_EQ(Cell(1, 1), "12.583");
    ChooseUnit(0);
    EXPECT_EQ(Cell(1, 1), "1.234");
    EXPECT_EQ(Cell(1, 0), "qc [MPa]");
    Editor->saveData();
    EXPECT_NEAR(Cpt->getSignal(TSignalIdent::qc)->ValueList[0].Value, 1.234, 1e-12);
}

// What a save at the window's close applies: the edits of the grid since it was filled
// or last applied, none when only the pressure unit changed or everything is applied.
TEST_F(EditDataNewFormTest, ASaveAtCloseAppliesOnlyWhatWasNotApplied)
{
    using TPendingEdits = TEditDataNewForm::TPendingEdits;
    const struct {
        const char *name;
        std::function<void(TEditDataNewForm &)> edit;
        TPendingEdits expected;
        double qc; // the first qc sample after it
    } cases[] = {
        {"nothing", [](TEditDataNewForm &) {}, TPendingEdits::None, 1},
        {"another unit",
         [](TEditDataNewForm &e) {
             e.PressureunitRadioGroup->SetItemIndex(1);
             e.RedrawDataUnitChange();
         },
         TPendingEdits::None, 1},
        {"typed", [](TEditDataNewForm &e) { e.DataGridEdit->SetCells(1, 1, "4.5"); }, TPendingEdits::Applied,
         4.5},
        {"typed in kg/cm²",
         [](TEditDataNewForm &e) {
             e.PressureunitRadioGroup->SetItemIndex(1);
             e.RedrawDataUnitChange();
             e.DataGridEdit->SetCells(1, 1, "20.394324259558566");
         },
         TPendingEdits::Applied, 2},
        {"still typing",
         [](TEditDataNewForm &e) {
             e.DataGridEdit->setCurrentCell(0, 0);
             e.DataGridEdit->edit(e.DataGridEdit->currentIndex());
             qobject_cast<QLineEdit *>(e.DataGridEdit->indexWidget(e.DataGridEdit->currentIndex()))
                 ->setText("6");
         },
         TPendingEdits::Applied, 6},
        {"pasted",
         [](TEditDataNewForm &e) {
             e.SetSelection({1, 1, 1, 1});
             e.PasteText("7\r\n");
         },
         TPendingEdits::Applied, 7},
        {"a sample added at the begin",
         [](TEditDataNewForm &e) {
             e.numberSampleAdd = 1;
             e.addSampleBeginButtonClick();
         },
         TPendingEdits::Applied, 0},
        {"typed and applied",
         [](TEditDataNewForm &e) {
             e.DataGridEdit->SetCells(1, 1, "8");
             e.ApplyButtonClick();
         },
         TPendingEdits::None, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        delete Editor;
        Open(SmallSounding(3));
        c.edit(*Editor);
        EXPECT_EQ(Editor->ApplyPendingEdits(), c.expected);
        EXPECT_FALSE(Editor->DataGridEdit->Editing());
        EXPECT_NEAR(Cpt->getSignal(TSignalIdent::qc)->ValueList[0].Value, c.qc, 1e-12);
        // Applied, it is not applied again.
        EXPECT_EQ(Editor->ApplyPendingEdits(), TPendingEdits::None);
    }
}

TEST_F(EditDataNewFormTest, LengthStepIsTheSamplingIntervalRoundedHalfToEven)
{
    const struct {
        double interval;
        int step;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2, 2}};
    for (const auto &c : cases) {
        auto cpt = SmallSounding(2);
        cpt->DepthInterval_cm = c.interval;
        TEditDataNewForm editor;
        editor.setAttribute(Qt::WA_DeleteOnClose, false);
        editor.Init(cpt.get());
        EXPECT_EQ(editor.depthIntervalAdd, c.step) << c.interval;
    }
}

TEST_F(EditDataNewFormTest, AddedAndDeletedRowsGiveSignalsWithoutAColumnZeroSamplesOrTakeTheirLast)
{
    Open(SmallSounding(5));
    Editor->numberSampleAdd = 2;
    Editor->AddSampleEndButtonClick();
    ASSERT_EQ(Editor->DataGridEdit->RowCount(), 8);
    EXPECT_DOUBLE_EQ(Number(0, 7), 0.14);
    EXPECT_EQ(Cell(1, 6), "0");
    Editor->saveData();
    const TSignal *qc = Cpt->getSignal(TSignalIdent::qc);
    const TSignal *rf = Cpt->getSignal(TSignalIdent::Rf);
    ASSERT_EQ(qc->ValueList.size(), 7u);
    ASSERT_EQ(rf->ValueList.size(), 7u);
    for (std::size_t i : {5u, 6u}) {
        EXPECT_EQ(double(rf->ValueList[i].Value), 0);
        EXPECT_DOUBLE_EQ(rf->ValueList[i].Length, qc->ValueList[i].Length);
    }
    EXPECT_DOUBLE_EQ(Cpt->PenetrationLength, 0.14);

    Editor->numberSampleDel = 2;
    Editor->DeleteSampleButtonClick();
    Editor->saveData();
    EXPECT_EQ(rf->ValueList.size(), 5u);
    EXPECT_EQ(Cpt->getSignal(TSignalIdent::qc)->ValueList.size(), 5u);
}

TEST_F(EditDataNewFormTest, ResetAfterApplyRestoresTheBackupAndLaterApplyStillWritesTheSounding)
{
    Open(SmallSounding(3));
    SetCell(1, 1, "42");
    Editor->ApplyButtonClick();
    EXPECT_EQ(double(Cpt->getSignal(TSignalIdent::qc)->ValueList[0].Value), 42);
    Editor->ResetButtonClick();
    EXPECT_EQ(double(Cpt->getSignal(TSignalIdent::qc)->ValueList[0].Value), 1);
    EXPECT_EQ(Cell(1, 1), "1.000");
    SetCell(1, 2, "43");
    Editor->ApplyButtonClick();
    EXPECT_EQ(double(Cpt->getSignal(TSignalIdent::qc)->ValueList[1].Value), 43);
    Editor->ResetButtonClick();
    EXPECT_EQ(double(Cpt->getSignal(TSignalIdent::qc)->ValueList[1].Value), 2);
}

// Reset shows the grid as it was, whatever was applied since; the copy kept for it
// holds only the signals the grid is made from.
TEST_F(EditDataNewFormTest, ResetShowsTheGridAsItWasFromACopyOfTheShownSignals)
{
    auto cpt = SmallSounding(4);
    AddCounted(AddSignal(*cpt, TSignalIdent::QcPlusFs, "qc+fs [MPa]", fi4_3, false), 4, 0.02, 7);
    auto &qc = *cpt->getSignal(TSignalIdent::qc);
    qc.ValueList.erase(qc.ValueList.begin() + 2); // no qc at 0.06 m
    Open(std::move(cpt));
    std::vector<QString> shown;
    for (int row = 0; row < Editor->DataGridEdit->RowCount(); ++row)
        for (int col = 0; col < Editor->DataGridEdit->ColCount(); ++col)
            shown.push_back(Cell(col, row));
    std::vector<TSignalIdent> kept;
    for (const auto &signal : Editor->F_BackUpSounding->SignalList)
        kept.push_back(signal->SignalIdent);
    EXPECT_EQ(kept, (std::vector<TSignalIdent>{TSignalIdent::PenetrationLength_Signal, TSignalIdent::qc,
                                               TSignalIdent::QcPlusFs}));

    SetCell(1, 1, "42");
    SetCell(0, 2, "0.05");
    Editor->numberSampleDel = 1;
    Editor->deleteSampleBeginButtonClick();
    Editor->ApplyButtonClick();
    Editor->ResetButtonClick();
    std::vector<QString> reset;
    for (int row = 0; row < Editor->DataGridEdit->RowCount(); ++row)
        for (int col = 0; col < Editor->DataGridEdit->ColCount(); ++col)
            reset.push_back(Cell(col, row));
    EXPECT_EQ(reset, shown);
    const TSignal *written = Cpt->getSignal(TSignalIdent::qc);
    ASSERT_EQ(written->ValueList.size(), 3u);
    EXPECT_EQ(double(written->ValueList[0].Value), 1);
    EXPECT_DOUBLE_EQ(written->ValueList[2].Length, 0.08);
}

TEST_F(EditDataNewFormTest, FilterResetAfterApplyKeepsTheAppliedValues)
{
    Open(SmallSounding(3));
    SetCell(1, 2, "6.5");
    Editor->ApplyButtonClick();
    TSignal *qc = Cpt->getSignal(TSignalIdent::qc);
    qc->Reset();
    EXPECT_EQ(double(qc->ValueList[1].Value), 6.5);
    EXPECT_EQ(double(qc->ValueList[0].Value), 1);
}

// Written back, each column is what a reader makes of a file's column: every sample's
// reading, value and unfiltered value the number of its cell, its depth its length.
// The columns filled in the same rows share one list of places, and a column's
// readings are its values: a long sounding applied takes no more memory than read.
TEST_F(EditDataNewFormTest, ApplyWritesEachColumnAsReadSharingItsPlacesAndReadings)
{
    Open(SmallSounding(4));
    SetCell(1, 2, "7.5");
    // A void in fs: its places are its own.
    SetCell(2, 3, "");
    Editor->ApplyButtonClick();
    const TSampleList &qc = Cpt->getSignal(TSignalIdent::qc)->ValueList;
    const TSampleList &fs = Cpt->getSignal(TSignalIdent::fs)->ValueList;
    ASSERT_EQ(qc.size(), 4u);
    ASSERT_EQ(fs.size(), 3u);
    const double qcValues[] = {1, 7.5, 3, 4};
    for (std::size_t i = 0; i < qc.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(double(qc[i].Value), qcValues[i]);
        EXPECT_EQ(double(qc[i].RealValue), qcValues[i]);
        EXPECT_EQ(double(qc[i].Srcvalue1), qcValues[i]);
        EXPECT_EQ(double(qc[i].Srcvalue2), 0.0);
        EXPECT_EQ(double(qc[i].Length), 0.02 + 0.02 * double(i));
        EXPECT_EQ(double(qc[i].Depth), double(qc[i].Length));
    }
    EXPECT_EQ(double(fs[2].Length), double(qc[3].Length));
    EXPECT_FALSE(fs.SamePositionsAs(qc));
    // The same rows filled again: one list of places.
    SetCell(2, 3, "0.5");
    Editor->ApplyButtonClick();
    EXPECT_TRUE(Cpt->getSignal(TSignalIdent::fs)->ValueList.SamePositionsAs(qc));
    EXPECT_EQ(qc.Column(samplelist::TField::Srcvalue1).data(), qc.Column(samplelist::TField::Value).data());
    EXPECT_TRUE(qc.Column(samplelist::TField::RealValue).empty());
}

TEST_F(EditDataNewFormTest, AVoidShowsAnEmptyCellAtItsLengthAndStaysAVoid)
{
    auto cpt = SmallSounding(4);
    auto &fs = *cpt->getSignal(TSignalIdent::fs);
    fs.ValueList.erase(fs.ValueList.begin() + 1); // no fs at 0.04 m
    Open(std::move(cpt));
    ASSERT_EQ(Editor->DataGridEdit->RowCount(), 5);
    EXPECT_EQ(Cell(2, 1), "0.0100");
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(Cell(2, 3), "2.0100");
    Editor->saveData();
    const TSignal *written = Cpt->getSignal(TSignalIdent::fs);
    ASSERT_EQ(written->ValueList.size(), 3u);
    EXPECT_DOUBLE_EQ(written->ValueList[1].Length, 0.06);
    EXPECT_EQ(Cpt->getSignal(TSignalIdent::Rf)->ValueList.size(), 4u);
}

// A long sounding is no table of items: the grid shows its cells from numbers, and
// only the current cell has an item, for an edit to begin in.
TEST_F(EditDataNewFormTest, TheGridHoldsNoItemPerCell)
{
    Open(SmallSounding(300));
    TStringGrid *grid = Editor->DataGridEdit;
    ASSERT_EQ(grid->RowCount(), 301);
    grid->setCurrentCell(4, 1);
    int items = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        items += grid->verticalHeaderItem(row) != nullptr;
        for (int col = 0; col < grid->columnCount(); ++col)
            items += grid->item(row, col) != nullptr;
    }
    EXPECT_EQ(items, 1);
    ASSERT_NE(grid->item(4, 1), nullptr);
    EXPECT_EQ(grid->item(4, 1)->text(), "4.0100");
    EXPECT_EQ(Cell(0, 300), "6.000");
    EXPECT_EQ(Cell(2, 300), "299.0100");
}

TEST_F(EditDataNewFormTest, AnEmptySoundingShowsNoGrid)
{
    Open(std::make_unique<TCpt>());
    Editor->show();
    EXPECT_FALSE(Editor->DataGridEdit->isVisible());
}

// --- grid operations

TEST_F(EditDataNewFormTest, PasteWritesEachValueFromTheSelectedCell)
{
    const struct {
        const char *text;
        std::vector<const char *> cells; // row 3 from column 2 on
    } cases[] = {
        {"1,5\t2\r", {"1.5", "2"}}, {"-3\n", {"-3"}}, {"4\t\t5\r\n", {"4", "0", "5"}}, {"7", {"7"}},
        {"1E-3\r\n", {"1E-3"}},
    };
    for (const auto &c : cases) {
        auto cpt = SmallSounding(5);
        AddCounted(AddSignal(*cpt, TSignalIdent::u2, "u2 [MPa]", fi4_3), 5);
        AddCounted(AddSignal(*cpt, TSignalIdent::u3, "u3 [MPa]", fi4_3), 5);
        Open(std::move(cpt));
        Editor->SetSelection({2, 3, 2, 3});
        Editor->PasteText(QString::fromUtf8(c.text));
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(Cell(2 + int(i), 3), c.cells[i]) << c.text;
        EXPECT_EQ(Cell(2, 4), "3.0100") << c.text;
        delete Editor;
        Editor = nullptr;
    }
}

TEST_F(EditDataNewFormTest, CalculatorWorksOnTheSelectionAndSkipsWhatItCannot)
{
    Open(SmallSounding(3));
    auto run = [this](const QString &op, const QString &value, std::vector<QString> cells) {
        for (int r = 1; r <= int(cells.size()); ++r)
            SetCell(1, r, cells[std::size_t(r - 1)]);
        Editor->SetSelection({1, 1, 1, int(cells.size())});
        Editor->pluswaarde->setText("Selection");
        Editor->CalcOperatorClick(op);
        Editor->CalcValueEdit->setText(value);
        Editor->CalcEqualsClick();
        std::vector<QString> result;
        for (int r = 1; r <= int(cells.size()); ++r)
            result.push_back(Cell(1, r));
        return result;
    };
    using V = std::vector<QString>;
    EXPECT_EQ(run("/", "2", {"4", "0", "x"}), (V{"2", "0", "x"}));
    EXPECT_EQ(run("/", "0", {"4", "0", "x"}), (V{"4", "0", "x"}));
    EXPECT_EQ(run("*", "3", {"1.1", "2", "3"}), (V{"3.3", "6", "9"}));
    EXPECT_EQ(run("+", "0.04", {"0.02", "1", ""}), (V{"0.06", "1.04", ""}));

    // The operator changes only from a "Selection" box; "=" needs a value.
    Editor->pluswaarde->clear();
    Editor->CalcOperatorClick("*");
    EXPECT_EQ(Editor->pluswaarde->text(), "");
    SetCell(1, 1, "5");
    Editor->CalcValueEdit->setText("9");
    Editor->CalcEqualsClick();
    EXPECT_EQ(Cell(1, 1), "5");
    Editor->pluswaarde->setText("Selection");
    Editor->CalcValueEdit->clear();
    Editor->CalcEqualsClick();
    EXPECT_EQ(Cell(1, 1), "5");
    Editor->CalcValueEdit->setText("abc");
    Editor->CalcEqualsClick();
    EXPECT_EQ(Cell(1, 1), "abc");
}

TEST_F(EditDataNewFormTest, InterpolationFillsTheRowsBetweenTheEnds)
{
    Open(SmallSounding(16));
    SetCell(1, 10, "1.0");
    SetCell(1, 14, "3.0");
    Editor->SetSelection({1, 10, 1, 14});
    Editor->InterpolationClick();
    EXPECT_EQ(Cell(1, 11), "1.5");
    EXPECT_EQ(Cell(1, 12), "2");
    EXPECT_EQ(Cell(1, 13), "2.5");
    EXPECT_EQ(Cell(2, 12), "11.0100");
}

TEST_F(EditDataNewFormTest, ShiftClickShowsInterpolationOnlyForMoreThanTwoRows)
{
    Open(SmallSounding(10));
    Editor->show();
    for (auto [last, shown] : {std::pair{7, true}, std::pair{6, false}}) {
        Editor->DataGridSelectCell(1, 5, false);
        Editor->DataGridSelectCell(1, last, true);
        QElapsedTimer wait;
        wait.start();
        while (Editor->SetRangeTimer->isActive() && wait.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(Editor->InterpolationButton->isVisible(), shown) << last;
        EXPECT_EQ(Editor->Selection().Top, 5);
        EXPECT_EQ(Editor->Selection().Bottom, last);
    }
}

// A press and release of a mouse button at a point of the widget, as a click.
void Click(QWidget *target, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

QPoint Middle(const QHeaderView *headings, int section)
{
    const int along = headings->sectionViewportPosition(section) + headings->sectionSize(section) / 2;
    return headings->orientation() == Qt::Horizontal ? QPoint(along, headings->height() / 2)
                                                     : QPoint(headings->width() / 2, along);
}

TEST_F(EditDataNewFormTest, ClicksOnTheCornerAndTheHeadingsSelectAllARowOrAColumn)
{
    Open(SmallSounding(5));
    Editor->show();
    TStringGrid *grid = Editor->DataGridEdit;
    auto *corner = grid->findChild<QAbstractButton *>();
    ASSERT_TRUE(corner);
    const struct {
        const char *what;
        QWidget *target;
        QPoint at;
        TGridRect selected;
    } cases[] = {
        {"corner", corner, corner->rect().center(), {1, 1, 2, 5}},
        {"heading of row 3",
         grid->verticalHeader()->viewport(),
         Middle(grid->verticalHeader(), 2),
         {1, 3, 2, 3}},
        {"heading of column 2",
         grid->horizontalHeader()->viewport(),
         Middle(grid->horizontalHeader(), 1),
         {2, 1, 2, 5}},
    };
    for (const auto &c : cases) {
        Editor->SetSelection({1, 4, 1, 4});
        Editor->pluswaarde->clear();
        Click(c.target, c.at);
        const TGridRect selection = Editor->Selection();
        EXPECT_EQ(selection.Left, c.selected.Left) << c.what;
        EXPECT_EQ(selection.Top, c.selected.Top) << c.what;
        EXPECT_EQ(selection.Right, c.selected.Right) << c.what;
        EXPECT_EQ(selection.Bottom, c.selected.Bottom) << c.what;
        EXPECT_EQ(grid->selectedRanges().size(), 1) << c.what;
        EXPECT_EQ(Editor->pluswaarde->text(), "Selection") << c.what;
    }
    // Any other button only empties the operator box.
    Click(corner, corner->rect().center(), Qt::RightButton);
    EXPECT_EQ(Editor->pluswaarde->text(), "");
}

TEST_F(EditDataNewFormTest, AddSamplesAtTheBeginShiftsEverythingDown)
{
    Open(SmallSounding(3));
    Editor->numberSampleAdd = 2;
    Editor->addSampleBeginButtonClick();
    ASSERT_EQ(Editor->DataGridEdit->RowCount(), 6);
    const double lengths[] = {0.02, 0.04, 0.06, 0.08, 0.1};
    for (int r = 1; r <= 5; ++r)
        EXPECT_NEAR(Number(0, r), lengths[r - 1], 1e-12) << r;
    EXPECT_EQ(Cell(1, 1), "0");
    EXPECT_EQ(Cell(2, 2), "0");
    EXPECT_EQ(Cell(1, 3), "1.000");
    EXPECT_EQ(Cell(1, 5), "3.000");
}

TEST_F(EditDataNewFormTest, AddSamplesAtTheSelectionKeepsTheLengthsRising)
{
    Open(SmallSounding(4, 0.60));
    Editor->numberSampleAdd = 2;
    Editor->SetSelection({1, 3, 1, 3});
    Editor->AddSamplesButtonClick();
    ASSERT_EQ(Editor->DataGridEdit->RowCount(), 7);
    for (int r = 2; r <= 6; ++r)
        EXPECT_GT(Number(0, r), Number(0, r - 1)) << r;
    EXPECT_EQ(Cell(1, 3), "0");
    EXPECT_EQ(Cell(1, 4), "0");
    EXPECT_EQ(Cell(1, 5), "3.000");
    Editor->saveData();
    const TSignal *qc = Cpt->getSignal(TSignalIdent::qc);
    for (std::size_t i = 1; i < qc->ValueList.size(); ++i)
        EXPECT_GT(double(qc->ValueList[i].Length), double(qc->ValueList[i - 1].Length));
}

TEST_F(EditDataNewFormTest, DeleteSamplesAtTheBeginMovesValuesUpAndKeepsTheLengths)
{
    Open(SmallSounding(5));
    Editor->numberSampleDel = 3;
    Editor->deleteSampleBeginButtonClick();
    ASSERT_EQ(Editor->DataGridEdit->RowCount(), 3);
    EXPECT_EQ(Cell(0, 1), "0.020");
    EXPECT_EQ(Cell(0, 2), "0.040");
    EXPECT_EQ(Cell(1, 1), "4.000");
    EXPECT_EQ(Cell(1, 2), "5.000");
}

// A GEF file of qc and fs every 2 cm from 0 to 3 m, with a row at 1.51 m between the
// readings that holds a value only in a column the program does not read: a row
// without a reading, which a save writes back as a row of voids.
QByteArray SoundingWithARowWithoutReadingAt151cm()
{
    QByteArray text =
        "#GEFID= 1, 1, 0\r\n#FILEOWNER= Sondeer B.V.\r\n#COLUMN= 4\r\n"
        "#COLUMNINFO= 1, m, penetration length, 1\r\n#COLUMNINFO= 2, MPa, cone resistance, 2\r\n"
        "#COLUMNINFO= 3, MPa, local friction, 3\r\n#COLUMNINFO= 4, -, zone Robertson, 99\r\n"
        "#COLUMNVOID= 2, -9999\r\n#COLUMNVOID= 3, -9999\r\n#COLUMNVOID= 4, -9999\r\n"
        "#MEASUREMENTVAR= 5, 20, mm, distance cone to centre of friction sleeve\r\n"
        "#REPORTCODE= GEF-CPT-Report, 1, 1, 0\r\n#TESTID= V1\r\n#EOH=\r\n";
    for (int cm = 0; cm <= 300; cm += 2) {
        text += QByteArray::number(cm / 100.0, 'f', 2) + " 1.5 0.02 3\r\n";
        if (cm == 150)
            text += "1.51 -9999 -9999 4\r\n";
    }
    return text;
}

// The lengths of the rows of a written GEF file whose every column but the length is
// void.
std::vector<double> RowsOfVoids(const QString &FileName)
{
    QFile file(FileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << FileName.toStdString();
    std::vector<double> lengths;
    bool data = false;
    for (const QString &line : textfile::splitLines(textfile::fromCp1252(file.readAll()))) {
        if (!data) {
            data = line.startsWith(QLatin1String("#EOH="));
            continue;
        }
        const QStringList fields =
            line.split(QRegularExpression(QStringLiteral("[ ;!\\t]+")), Qt::SkipEmptyParts);
        if (fields.size() > 1 && std::all_of(fields.begin() + 1, fields.end(),
                                             [](const QString &f) { return f.toDouble() == -9999; }))
            lengths.push_back(fields.front().toDouble());
    }
    return lengths;
}

// The rows without a reading follow the lengths: where Apply moves the lengths around
// such a row, it is no longer written at a length the sounding no longer has; an Apply
// that leaves them writes it back where it was. Both writers.
TEST_F(EditDataNewFormTest, ARowWithoutAReadingIsWrittenOnlyWhereItsLengthsStayed)
{
    const QString source = InFolder(QStringLiteral("V1.GEF"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SoundingWithARowWithoutReadingAt151cm());
    }
    const struct {
        const char *edit;
        std::function<void()> apply;
        std::vector<double> rowsOfVoids;
    } cases[] = {
        {"nothing", [] {}, {1.51}},
        {"a value", [this] { SetCell(1, 10, "7.5"); }, {1.51}},
        {"a length far below it", [this] { SetCell(0, 140, "2.775"); }, {1.51}},
        // One of the two rows it lay between moved, the other stayed: nothing tells
        // where it belongs between them.
        {"the length above it typed over",
         [this] {
             EXPECT_EQ(Cell(0, 76), "1.500");
             SetCell(0, 76, "1.495");
         },
         {}},
        {"the length below it typed over",
         [this] {
             EXPECT_EQ(Cell(0, 77), "1.520");
             SetCell(0, 77, "1.525");
         },
         {}},
        // The rows from 0 to 0.98 m were the sounding's: none stays behind, nor the row
        // at 1.51 m, now between the readings of 0.50 and 0.52 m. The row at 0 m is the
        // one a writer puts in front of data that start deeper.
        {"every length 1 m longer", [this] { LengthsLonger(1); }, {0}},
        {"every length 1 m longer, then Reset",
         [this] {
             LengthsLonger(1);
             Editor->ApplyButtonClick();
             Editor->ResetButtonClick();
         },
         {1.51}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edit);
        auto cpt = std::make_unique<TCpt>();
        TGefImport importer(source, cpt.get());
        ASSERT_TRUE(importer.my_GEF_import());
        ASSERT_EQ(cpt->RowsWithoutReading, (std::vector<TCpt::TRowWithoutReading>{{1.51, 0}}));
        Open(std::move(cpt));
        c.apply();
        Editor->ApplyButtonClick();
        for (const TGefFileType variant : {GEFStandard, GEF_Bro}) {
            SCOPED_TRACE(variant);
            QString written;
            ASSERT_NO_FATAL_FAILURE(SaveWith(variant, QStringLiteral("V1.GEF"), written));
            const std::vector<double> voids = RowsOfVoids(written);
            ASSERT_EQ(voids.size(), c.rowsOfVoids.size());
            for (std::size_t i = 0; i < voids.size(); ++i)
                EXPECT_NEAR(voids[i], c.rowsOfVoids[i], 1e-9) << i;
        }
        delete Editor;
        Editor = nullptr;
    }
}

// A scan as the Data tab shows it: its length, then qc and fs in MPa, NaN where void.
struct TScan {
    double Length, Qc, Fs;
};

std::vector<TScan> ScansOf(const std::vector<const TSignal *> &Shown)
{
    std::vector<TScan> scans;
    const TDataTableCells cells(Shown);
    const auto number = [&](int col, int row) {
        const QString text = cells.Text(col, row);
        return text.isEmpty() ? std::nan("") : text.toDouble();
    };
    for (int r = 1; r <= cells.Rows(); ++r)
        scans.push_back({number(0, r), number(1, r), number(2, r)});
    return scans;
}

// The scans of a sounding in the Data tab: its first signal's lengths, qc and fs.
std::vector<TScan> ScansOf(const TCpt &Sounding)
{
    return ScansOf({Sounding.SignalList.front().get(), Sounding.getSignal(TSignalIdent::qc),
                    Sounding.getSignal(TSignalIdent::fs)});
}

void ExpectSameScans(const std::vector<TScan> &Actual, const std::vector<TScan> &Expected)
{
    ASSERT_EQ(Actual.size(), Expected.size());
    const auto same = [](double a, double b) {
        return std::isnan(a) ? std::isnan(b) : std::fabs(a - b) < 5e-4;
    };
    for (std::size_t i = 0; i < Actual.size(); ++i) {
        const TScan &a = Actual[i], &e = Expected[i];
        EXPECT_TRUE(same(a.Length, e.Length) && same(a.Qc, e.Qc) && same(a.Fs, e.Fs))
            << "scan " << i << ": " << a.Length << " " << a.Qc << " " << a.Fs << ", expected " << e.Length
            << " " << e.Qc << " " << e.Fs;
    }
}

// A GEF file of length, qc and fs (void -9999) with these scans, from 1 m down.
QByteArray SoundingOfScans(const std::vector<TScan> &Scans)
{
    QByteArray text =
        "#GEFID= 1, 1, 0\r\n#FILEOWNER= Sondeer B.V.\r\n#COLUMN= 3\r\n"
        "#COLUMNINFO= 1, m, penetration length, 1\r\n#COLUMNINFO= 2, MPa, cone resistance, 2\r\n"
        "#COLUMNINFO= 3, MPa, local friction, 3\r\n"
        "#COLUMNVOID= 2, -9999\r\n#COLUMNVOID= 3, -9999\r\n"
        "#MEASUREMENTVAR= 5, 0, mm, distance cone to centre of friction sleeve\r\n"
        "#REPORTCODE= GEF-CPT-Report, 1, 1, 0\r\n#TESTID= R1\r\n#EOH=\r\n";
    const auto field = [](double value, int decimals) {
        return std::isnan(value) ? QByteArray("-9999") : QByteArray::number(value, 'f', decimals);
    };
    for (const TScan &scan : Scans)
        text += field(scan.Length, 3) + ' ' + field(scan.Qc, 3) + ' ' + field(scan.Fs, 3) + "\r\n";
    return text;
}

// Where the rod stands, a file holds several scans at one length, a void in one of
// them: each scan keeps its own values in the Data tab and the data editor, through an
// Apply of an edit elsewhere, and a save with either writer writes each scan once, on
// its own line, so that the file reopened holds the scans it was opened with.
TEST_F(EditDataNewFormTest, ScansAtOneLengthKeepTheirOwnValuesThroughTheEditorAndASave)
{
    const double v = std::nan("");
    const struct {
        const char *shape;
        std::vector<TScan> scans;
    } cases[] = {
        {"two at 1.02 m, fs void on the first",
         {{1, 0.05, 0.01}, {1.02, 0.085, v}, {1.02, 0.777, 0.012}, {1.04, 0.9, 0.015}}},
        {"two at 1.02 m, fs void on the second",
         {{1, 0.05, 0.01}, {1.02, 0.085, 0.011}, {1.02, 0.777, v}, {1.04, 0.9, 0.015}}},
        {"two at 1.02 m, qc void on the first",
         {{1, 0.05, 0.01}, {1.02, v, 0.011}, {1.02, 0.777, 0.012}, {1.04, 0.9, 0.015}}},
        {"three at 1.02 m, fs void on the first, qc on the second",
         {{1, 0.05, 0.01}, {1.02, 0.085, v}, {1.02, v, 0.012}, {1.02, 0.777, 0.013}, {1.04, 0.9, 0.015}}},
        {"three at 1.02 m, fs void on the last two",
         {{1, 0.05, 0.01}, {1.02, 0.085, 0.011}, {1.02, 0.5, v}, {1.02, 0.777, v}, {1.04, 0.9, 0.015}}},
        {"three at the first length, qc void on the middle one",
         {{1, 0.05, 0.01}, {1, v, 0.011}, {1, 0.777, 0.012}, {1.02, 0.9, 0.015}}},
        {"a row of voids between two scans at 1.02 m",
         {{1, 0.05, 0.01}, {1.02, 0.085, v}, {1.02, v, v}, {1.02, 0.777, 0.012}, {1.04, 0.9, 0.015}}},
        {"a row of voids before the scans at 1.02 m",
         {{1, 0.05, 0.01}, {1.02, v, v}, {1.02, 0.085, 0.011}, {1.02, 0.777, v}, {1.04, 0.9, 0.015}}},
        {"a row of voids after two scans at 1.02 m",
         {{1, 0.05, 0.01}, {1.02, 0.085, 0.011}, {1.02, 0.777, v}, {1.02, v, v}, {1.04, 0.9, 0.015}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shape);
        // A row of voids is no scan of the Data tab; a save writes it back where it was,
        // after the row at 0 m a writer puts in front of a sounding that starts deeper:
        // after as many scans at its length as stood before it.
        std::vector<TScan> shown;
        std::vector<double> rowsOfVoids{0};
        std::vector<TCpt::TRowWithoutReading> withoutReading;
        for (const TScan &scan : c.scans) {
            if (std::isnan(scan.Qc) && std::isnan(scan.Fs)) {
                rowsOfVoids.push_back(scan.Length);
                std::uint32_t before = 0;
                for (auto at = shown.rbegin(); at != shown.rend() && SameLength(at->Length, scan.Length);
                     ++at)
                    ++before;
                withoutReading.push_back({scan.Length, before});
            } else
                shown.push_back(scan);
        }
        const QString source = InFolder(QStringLiteral("R1.GEF"));
        {
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(SoundingOfScans(c.scans));
        }
        auto cpt = std::make_unique<TCpt>();
        TGefImport importer(source, cpt.get());
        ASSERT_TRUE(importer.my_GEF_import());
        EXPECT_EQ(cpt->RowsWithoutReading, withoutReading);
        importer.CalcSignals();
        cpt->Calculate();
        {
            SCOPED_TRACE("the Data tab");
            ExpectSameScans(ScansOf(*cpt), shown);
        }
        Open(std::move(cpt));
        {
            SCOPED_TRACE("the data editor");
            const std::vector<TScan> grid = [&] {
                std::vector<TScan> scans;
                const auto number = [&](int col, int row) {
                    return Cell(col, row).isEmpty() ? std::nan("") : Number(col, row);
                };
                for (int r = 1; r < Editor->DataGridEdit->RowCount(); ++r)
                    scans.push_back({number(0, r), number(1, r), number(2, r)});
                return scans;
            }();
            ExpectSameScans(grid, shown);
        }
        // An edit of the first scan's qc, applied.
        std::vector<TScan> edited = shown;
        edited.front().Qc = 0.061;
        SetCell(1, 1, QStringLiteral("0.061"));
        Editor->ApplyButtonClick();
        {
            SCOPED_TRACE("after Apply");
            ExpectSameScans(ScansOf(*Cpt), edited);
        }
        for (const TGefFileType variant : {GEFStandard, GEF_Bro}) {
            SCOPED_TRACE(variant == GEF_Bro ? "BRO writer" : "standard writer");
            QString written;
            ASSERT_NO_FATAL_FAILURE(SaveWith(variant, QStringLiteral("R1.GEF"), written));
            TCpt reopened;
            TGefImport again(written, &reopened);
            ASSERT_TRUE(again.my_GEF_import());
            again.CalcSignals();
            reopened.Calculate();
            EXPECT_EQ(RowsOfVoids(written), rowsOfVoids);
            EXPECT_EQ(reopened.RowsWithoutReading, withoutReading);
            ExpectSameScans(ScansOf(reopened), edited);
        }
        delete Editor;
        Editor = nullptr;
    }
}

// Rows of voids at a reading's length (where the rod stood: in front of, between and
// after the scans at one length) and one between two lengths come back through an
// Apply that moves a length far from them, with either writer; one beside the length
// moved is let go, as nothing tells where it would belong.
TEST_F(EditDataNewFormTest, RowsOfVoidsAtAReadingsLengthStayThroughAnApplyThatMovesALengthElsewhere)
{
    const double v = std::nan("");
    const std::vector<TScan> scans = {
        {1, 0.05, 0.01},    {1.02, v, v},       {1.02, 0.085, 0.011}, {1.02, v, v},       {1.02, 0.5, 0.012},
        {1.02, v, v},       {1.03, v, v},       {1.04, 0.9, 0.015},   {1.06, 0.7, 0.014}, {1.06, v, v},
        {1.08, 0.8, 0.013}, {1.10, 0.6, 0.012}, {1.10, v, v},         {1.12, 0.4, 0.011},
    };
    const QString source = InFolder(QStringLiteral("R1.GEF"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SoundingOfScans(scans));
    }
    auto cpt = std::make_unique<TCpt>();
    TGefImport importer(source, cpt.get());
    ASSERT_TRUE(importer.my_GEF_import());
    importer.CalcSignals();
    cpt->Calculate();
    ASSERT_EQ(cpt->RowsWithoutReading.size(), 6u);
    Open(std::move(cpt));
    // The seventh scan in the grid, at 1.10 m.
    ASSERT_EQ(Cell(0, 7), "1.100");
    SetCell(0, 7, QStringLiteral("1.105"));
    Editor->ApplyButtonClick();
    for (const TGefFileType variant : {GEFStandard, GEF_Bro}) {
        SCOPED_TRACE(variant == GEF_Bro ? "BRO writer" : "standard writer");
        QString written;
        ASSERT_NO_FATAL_FAILURE(SaveWith(variant, QStringLiteral("R1.GEF"), written));
        // The row at 0 m is the one a writer puts in front of data that start deeper.
        EXPECT_EQ(RowsOfVoids(written), (std::vector<double>{0, 1.02, 1.02, 1.02, 1.03, 1.06}));
    }
}

TEST_F(EditDataNewFormTest, CentringMakesEachMagnetometerColumnEndAtZero)
{
    auto cpt = SmallSounding(3);
    AddCounted(AddSignal(*cpt, TSignalIdent::MagX, "X", fi4_2), 3, 0.02, 10);
    AddCounted(AddSignal(*cpt, TSignalIdent::MagY, "Y", fi4_2), 3, 0.02, 20);
    AddCounted(AddSignal(*cpt, TSignalIdent::MagZ, "Z", fi4_2), 3, 0.02, 30);
    Open(std::move(cpt));
    Editor->show();
    EXPECT_TRUE(Editor->CentreMagSignalsButton->isVisible());
    Editor->CentreMagSignalsButtonClick();
    for (int col : {Editor->MagXCol, Editor->MagYCol, Editor->MagZCol}) {
        EXPECT_EQ(Cell(col, 1), "-2");
        EXPECT_EQ(Cell(col, 3), "0");
    }
}

TEST_F(EditDataNewFormTest, EditOnAWindowOpensAnEditorThatGivesTheButtonBackWhenClosed)
{
    TSoundingForm window;
    window.sounding(SmallSounding(3));
    window.PageControl_Charts_data->setCurrentIndex(1);
    QPointer<TEditDataNewForm> editor = window.EditClick();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->F_Sounding, window.fssounding());
    EXPECT_EQ(editor->ParentSoundingForm, &window);
    EXPECT_FALSE(window.EditButton->isEnabled());
    EXPECT_EQ(editor->DataGridEdit->RowCount(), 4);

    // "Edit" shows the sheets, where the edits are seen once applied.
    EXPECT_EQ(window.PageControl_Charts_data->currentIndex(), 0);

    editor->DataGridEdit->SetCells(1, 1, "8");
    editor->OkButtonClick();
    EXPECT_EQ(double(window.fssounding()->getSignal(TSignalIdent::qc)->ValueList[0].Value), 8);
    EXPECT_TRUE(window.EditButton->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

// Enter ends a cell's edit, stores it and moves to the next row, and nothing else: no
// button of the editor takes it (in the last row the first one would add a sample), and
// the grid closes no editor twice (a Qt warning fails the test).
TEST_F(EditDataNewFormTest, EnterInACellStoresTheEditAndPressesNoButton)
{
    TSoundingForm window;
    window.sounding(SmallSounding(3));
    QPointer<TEditDataNewForm> editor = window.EditClick();
    ASSERT_TRUE(editor);
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
    TStringGrid *grid = editor->DataGridEdit;
    const int rows = grid->RowCount();
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    grid->editItem(grid->item(0, 0));
    QWidget *cellEditor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit *>(cellEditor));
    static_cast<QLineEdit *>(cellEditor)->setText("7.5");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cellEditor, &enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->RowCount(), rows);
    EXPECT_EQ(grid->Cells(1, 1), "7.5");
    EXPECT_EQ(grid->currentRow(), 1);
    for (QPushButton *button : editor->findChildren<QPushButton *>())
        EXPECT_FALSE(button->autoDefault() || button->isDefault()) << button->text().toStdString();
    editor->CancelButtonClick();
}

// Sixteen columns at the editor's own size, each with a value far from the others in a
// row out of view: every column shows its heading and its widest value whole, in either
// unit, and the grid scrolls sideways instead of cutting them.
TEST_F(EditDataNewFormTest, EveryColumnShowsItsHeadingAndWidestValueWholeAndTheGridScrolls)
{
    auto cpt = SmallSounding(60);
    const TSignalIdent more[] = {TSignalIdent::u1,   TSignalIdent::u2,           TSignalIdent::u3,
                                 TSignalIdent::i_x,  TSignalIdent::i_y,          TSignalIdent::Temperature,
                                 TSignalIdent::Qt,   TSignalIdent::Temperature2, TSignalIdent::qn,
                                 TSignalIdent::bq,   TSignalIdent::MagX,         TSignalIdent::MagY,
                                 TSignalIdent::MagZ, TSignalIdent::qc_a};
    for (const TSignalIdent kind : more)
        AddCounted(AddSignal(*cpt, kind, "Signal of some length [unit]", fi4_3), 60, 0.02, 100 * int(kind));
    for (const auto &signal : cpt->SignalList)
        signal->ValueList.back().Value = -98765.4321;
    Open(std::move(cpt));
    ASSERT_EQ(Editor->DataGridEdit->ColCount(), 17);
    Editor->show();
    QCoreApplication::processEvents();
    for (const int unit : {0, 1, 0}) {
        SCOPED_TRACE(unit);
        ChooseUnit(unit);
        QCoreApplication::processEvents();
        ExpectEveryColumnShowsItsTextsWhole(*Editor->DataGridEdit);
        EXPECT_GT(Editor->DataGridEdit->horizontalScrollBar()->maximum(), 0);
    }
    // Made as wide as the columns need, the grid shares the rest among them again.
    Editor->resize(4000, 577);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor->DataGridEdit->horizontalScrollBar()->maximum(), 0);
    ExpectEveryColumnShowsItsTextsWhole(*Editor->DataGridEdit);
}

// A main window of 900 x 700 pixels below its ribbon without a document area: the
// editor stays a window of its own and is placed as a document window would be.
class DockingHost : public TRecordingHost
{
  public:
    void TileVertical() override { ++Tiled; }
    int ClientWidth() const override { return 900; }
    int ClientHeightBelowRibbon() const override { return 700; }
    int Tiled = 0;
};

// A maximized window on a small sounding in that host, with the header editor in its
// panel.
struct TDockingWindow {
    TDockingWindow()
    {
        CPTHeaderDockForm = &Header;
        Host.Forms = {&Window};
        Window.sounding(SmallSounding(3));
        Window.showMaximized();
    }
    TCPTHeaderDockForm Header;
    struct Forget {
        ~Forget() { CPTHeaderDockForm = nullptr; }
    } forget;
    DockingHost Host;
    TSoundingForm Window{&Host};
};

TEST_F(EditDataNewFormTest, DockWindowPlacesEditorAndWindowSideBySideAfterTheTiling)
{
    TDockingWindow docking;
    DockingHost &host = docking.Host;
    TSoundingForm &window = docking.Window;
    QPointer<TEditDataNewForm> editor = window.EditClick();
    ASSERT_TRUE(editor);
    editor->DockWindowCheckBox->click();
    EXPECT_EQ(host.Tiled, 1);
    EXPECT_TRUE(editor->Tile66ProTimer->isActive());
    EXPECT_EQ(editor->Tile66ProTimer->interval(), 400);
    editor->Tile66ProTimer->stop();
    editor->Tile66ProTimerTimer();
    EXPECT_EQ(editor->geometry().x(), 0);
    EXPECT_EQ(editor->geometry().width(), 600);
    EXPECT_EQ(editor->geometry().height(), 550);
    EXPECT_EQ(window.geometry().x(), 600);
    EXPECT_EQ(window.geometry().width(), 300);
    EXPECT_EQ(window.geometry().height(), 550);
    EXPECT_EQ(host.Tiled, 1);

    host.LeftDocked.clear();
    editor->CancelButtonClick();
    EXPECT_EQ(host.LeftDocked, QList<TDockClient *>{&docking.Header});
    // Maximized before the docking, maximized again.
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.EditButton->isEnabled());
}

// However the editor is left (Cancel, Escape in its grid, docked or not, the title bar's
// close), its close gives everything back: the window's Edit button, the header editor's
// panel, the window's maximized state; and Edit opens an editor again.
TEST_F(EditDataNewFormTest, EveryWayOutOfTheEditorGivesTheWindowBackItsEditButton)
{
    TDockingWindow docking;
    DockingHost &host = docking.Host;
    TSoundingForm &window = docking.Window;
    const auto escape = [](TEditDataNewForm &editor) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor.DataGridEdit, &key);
    };
    const struct Way {
        const char *name;
        bool docked;
        std::function<void(TEditDataNewForm &)> leave;
    } ways[] = {
        {"Cancel", false, [](TEditDataNewForm &editor) { editor.CancelButton->click(); }},
        {"Escape", false, escape},
        {"Escape, docked", true, escape},
        {"the close box", false, [](TEditDataNewForm &editor) { editor.close(); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        QPointer<TEditDataNewForm> editor = window.EditClick();
        ASSERT_TRUE(editor);
        ASSERT_TRUE(editor->isVisible());
        ASSERT_FALSE(window.EditButton->isEnabled());
        if (way.docked) {
            editor->DockWindowCheckBox->click();
            editor->Tile66ProTimer->stop();
            editor->Tile66ProTimerTimer();
            ASSERT_FALSE(window.isMaximized());
        }
        host.LeftDocked.clear();
        way.leave(*editor);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
        EXPECT_TRUE(window.EditButton->isEnabled());
        EXPECT_EQ(host.LeftDocked, QList<TDockClient *>{&docking.Header});
        EXPECT_TRUE(window.isMaximized());
    }
    QPointer<TEditDataNewForm> again = window.EditClick();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isVisible());
    again->CancelButtonClick();
}

} // namespace
