/*
 * Shows a cone sounding's signals in an editable grid, lets the user add, delete, paste,
 * calculate, interpolate and centre values there, and writes the grid back to the sounding on
 * Apply or Ok. All grid work goes through FCells and the data_grid functions; the editor tracks
 * which rows the sounding already holds (FWrittenRows) and compares a change counter with the
 * value it had at the last draw or write (FAppliedChanges) to tell whether edits are pending. Init
 * must run before the first show, which fills the grid once. Headings, cells and keys are handled
 * in an event filter, and the editor can dock beside its sounding window in the host's document
 * area and undock again.
 */
#include "editor/DataEditor.h"

#include "editor/DataGridOperations.h"
#include "editor/DataGridSounding.h"
#include "editor/HeaderEditor.h"
#include "editor/formsounding.h"
#include "platform/MemoryReuse.h"
#include "platform/Messages.h"
#include "platform/Progress.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/BusyRun.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using i18n::_;

namespace
{

// The grid columns of the magnetometer signals.
const std::pair<TSignalIdent, int TEditDataNewForm::*> MagnetometerColumns[] = {
    {TSignalIdent::MagX, &TEditDataNewForm::MagXCol},   {TSignalIdent::MagY, &TEditDataNewForm::MagYCol},
    {TSignalIdent::MagZ, &TEditDataNewForm::MagZCol},   {TSignalIdent::MagX2, &TEditDataNewForm::MagX2Col},
    {TSignalIdent::MagY2, &TEditDataNewForm::MagY2Col}, {TSignalIdent::MagZ2, &TEditDataNewForm::MagZ2Col},
};

// The part of an Apply or Ok that writes the grid back; the rest shows it (the derived
// signals, the Data tab, the sheets).
constexpr double WritingPart = 0.2;

// Runs a grid operation; a length cell that is no number stops it with the message.
template <typename Operation> void ReportingConversion(Operation operation)
{
    // Only conversion errors are caught here and shown; any other exception passes on to the
    // caller.
    try {
        operation();
    } catch (const rtl::EConvertError &error) {
        msg::ShowError(QString::fromUtf8(error.what()));
    }
}

} // namespace

TEditDataNewForm::TEditDataNewForm(QWidget *owner) : QDialog(owner)
{
    // Closing the dialog also deletes it, so the destructor runs right after closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    FormCreate();
}

TEditDataNewForm::~TEditDataNewForm()
{
    // A long sounding's grid and the copy kept for Reset hold tens of megabytes (the
    // table's place for each cell, the numbers behind them, the samples): emptied
    // before the rest of the editor goes, they go back to the system.
    {
        // The blocker keeps the emptying of the grid from sending change signals to an editor that
        // is being destroyed.
        const QSignalBlocker blocker(DataGridEdit);
        DataGridEdit->setRowCount(0);
        DataGridEdit->setColumnCount(0);
    }
    F_BackUpSounding.reset();
    // Called once both the grid cells and the backup copy are freed, so their memory is handed
    // back together.
    GiveBackFreedMemory();
}

void TEditDataNewForm::FormCreate()
{
    setObjectName(QStringLiteral("EditDataNewForm"));
    resize(1008, 577);
    auto *outer = new QHBoxLayout(this);
    DataGridEdit = new TStringGrid(this);
    DataGridEdit->setObjectName(QStringLiteral("DataGridEdit"));
    // FCells wraps the grid; every data_grid operation and the change counter work through it.
    FCells = TDataGridCells(DataGridEdit);
    DataGridEdit->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    DataGridEdit->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The viewport filter sees mouse presses and releases on cells, the grid filter sees key
    // presses; eventFilter sorts them out.
    DataGridEdit->viewport()->installEventFilter(this);
    DataGridEdit->installEventFilter(this);
    // The headings are the grid's fixed row and column, the corner its fixed cell: a
    // click on them selects data cells by DataGridMouseUp, not the table's own whole
    // rows and columns. Dragging a heading's edge still sizes it.
    for (QHeaderView *headings : {DataGridEdit->horizontalHeader(), DataGridEdit->verticalHeader()}) {
        headings->setSectionsClickable(false);
        headings->viewport()->installEventFilter(this);
    }
    // The table's corner button is its first QAbstractButton child; when it is found its clicks
    // are taken over in HeadingEvent.
    FCornerButton = DataGridEdit->findChild<QAbstractButton *>();
    if (FCornerButton)
        FCornerButton->installEventFilter(this);
    outer->addWidget(DataGridEdit, 1);

    EditDataPopupMenu = new QMenu(this);
    InterpolationMenuItem = EditDataPopupMenu->addAction(QString());
    connect(InterpolationMenuItem, &QAction::triggered, this, [this] { InterpolationClick(); });
    DataGridEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DataGridEdit, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        EditDataPopupMenu->popup(DataGridEdit->viewport()->mapToGlobal(at));
    });

    auto *side = new QVBoxLayout;
    outer->addLayout(side);
    // Creates a push button, stores it in the given member and connects its click to the given
    // member function.
    auto button = [this](QPushButton *&target, void (TEditDataNewForm::*handler)()) {
        target = new QPushButton(this);
        connect(target, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return target;
    };
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(button(addSampleBeginButton, &TEditDataNewForm::addSampleBeginButtonClick));
    addRow->addWidget(button(AddSampleEndButton, &TEditDataNewForm::AddSampleEndButtonClick));
    addRow->addWidget(button(AddSamplesButton, &TEditDataNewForm::AddSamplesButtonClick));
    side->addLayout(addRow);
    auto *deleteRow = new QHBoxLayout;
    deleteRow->addWidget(button(deleteSampleBeginButton, &TEditDataNewForm::deleteSampleBeginButtonClick));
    deleteRow->addWidget(button(DeleteSampleButton, &TEditDataNewForm::DeleteSampleButtonClick));
    deleteRow->addWidget(button(DeleteSamplesButton, &TEditDataNewForm::DeleteSamplesButtonClick));
    side->addLayout(deleteRow);
    side->addWidget(button(InterpolationButton, &TEditDataNewForm::InterpolationClick));
    // Shown only after a shift-click range of at least three rows (see SetRangeTimerTimer).
    InterpolationButton->hide();

    CalcBox = new QGroupBox(this);
    auto *calc = new QGridLayout(CalcBox);
    pluswaarde = new QLineEdit(CalcBox);
    // Read-only: it holds the "Selection" word and operator set by a left click and the operator
    // buttons, which "=" reads back.
    pluswaarde->setReadOnly(true);
    CalcValueEdit = new QLineEdit(CalcBox);
    calc->addWidget(pluswaarde, 0, 0, 1, 3);
    calc->addWidget(CalcValueEdit, 0, 3, 1, 2);
    int place = 0;
    // The four operators fill row 1, columns 0 to 3; "=" goes after them at column 4.
    for (auto [target, text] : {std::pair{&DivideButton, "/"}, std::pair{&MultiplyButton, "*"},
                                std::pair{&MinusButton, "-"}, std::pair{&PlusButton, "+"}}) {
        *target = new QPushButton(QString::fromLatin1(text), CalcBox);
        const QString op = QString::fromLatin1(text);
        connect(*target, &QPushButton::clicked, this, [this, op] { CalcOperatorClick(op); });
        calc->addWidget(*target, 1, place++);
    }
    EqualsButton = new QPushButton(QStringLiteral("="), CalcBox);
    connect(EqualsButton, &QPushButton::clicked, this, [this] { CalcEqualsClick(); });
    calc->addWidget(EqualsButton, 1, place);
    side->addWidget(CalcBox);

    AddBox = new QGroupBox(this);
    auto *add = new QVBoxLayout(AddBox);
    add->addWidget(new QLabel(AddBox));
    numberAddSampleEdit = new QLineEdit(QStringLiteral("0"), AddBox);
    add->addWidget(numberAddSampleEdit);
    depthIntervalEdit = new QLineEdit(AddBox);
    // Hidden, but it is still filled in showEvent and read into depthIntervalAdd, a whole number
    // of centimetres.
    depthIntervalEdit->hide();
    add->addWidget(depthIntervalEdit);
    side->addWidget(AddBox);
    DeleteBox = new QGroupBox(this);
    auto *del = new QVBoxLayout(DeleteBox);
    del->addWidget(new QLabel(DeleteBox));
    numberDelSampleEdit = new QLineEdit(DeleteBox);
    del->addWidget(numberDelSampleEdit);
    side->addWidget(DeleteBox);
    // Each box updates its count as it is typed; text that is not a whole number leaves the last
    // count in place.
    connect(numberAddSampleEdit, &QLineEdit::textChanged, this,
            [this] { ReadCount(numberAddSampleEdit, numberSampleAdd); });
    connect(numberDelSampleEdit, &QLineEdit::textChanged, this,
            [this] { ReadCount(numberDelSampleEdit, numberSampleDel); });
    connect(depthIntervalEdit, &QLineEdit::textChanged, this,
            [this] { ReadCount(depthIntervalEdit, depthIntervalAdd); });

    PressureunitRadioGroup =
        new TRadioGroup(QString(), {QStringLiteral("MPa"), QStringLiteral("kg/cm²")}, this);
    // Index 0 is MPa and index 1 kg/cm², the same mapping that Init and RedrawDataUnitChange use.
    PressureunitRadioGroup->SetItemIndex(0);
    // Only clicks redraw, so setting the item index in code converts nothing.
    for (int i = 0; i < PressureunitRadioGroup->Count(); ++i)
        connect(PressureunitRadioGroup->Item(i), &QRadioButton::clicked, this,
                [this] { RedrawDataUnitChange(); });
    side->addWidget(PressureunitRadioGroup);
    EditGridCheckBox = new QCheckBox(this);
    EditGridCheckBox->setChecked(true);
    connect(EditGridCheckBox, &QCheckBox::clicked, this, [this] { EditGridCheckBoxClick(); });
    side->addWidget(EditGridCheckBox);
    DockWindowCheckBox = new QCheckBox(this);
    connect(DockWindowCheckBox, &QCheckBox::clicked, this, [this] { DockWindowCheckBoxClick(); });
    side->addWidget(DockWindowCheckBox);
    side->addWidget(button(CentreMagSignalsButton, &TEditDataNewForm::CentreMagSignalsButtonClick));
    CentreMagSignalsButton->hide();
    side->addStretch(1);
    side->addWidget(button(ResetButton, &TEditDataNewForm::ResetButtonClick));
    auto *closeRow = new QHBoxLayout;
    closeRow->addWidget(button(OkButton, &TEditDataNewForm::OkButtonClick));
    closeRow->addWidget(button(ApplyButton, &TEditDataNewForm::ApplyButtonClick));
    closeRow->addWidget(button(CancelButton, &TEditDataNewForm::CancelButtonClick));
    side->addLayout(closeRow);
    // Enter ends the edit of a grid cell. A dialog's button that takes Enter would be
    // pressed as well ("Add samples (Begin)" adding a sample under the edit, the grid
    // rebuilt before the cell's text is stored): no button takes it.
    for (QPushButton *any : findChildren<QPushButton *>())
        any->setAutoDefault(false);

    // The shift-click selection is applied 100 ms later: the press that set it falls through to
    // the table, whose own handling of that press would otherwise replace it.
    SetRangeTimer = new QTimer(this);
    SetRangeTimer->setSingleShot(true);
    SetRangeTimer->setInterval(100);
    connect(SetRangeTimer, &QTimer::timeout, this, [this] { SetRangeTimerTimer(); });
    // Once docking has tiled the windows, the 2/3 and 1/3 split is applied 400 ms later.
    Tile66ProTimer = new QTimer(this);
    Tile66ProTimer->setSingleShot(true);
    Tile66ProTimer->setInterval(400);
    connect(Tile66ProTimer, &QTimer::timeout, this, [this] { Tile66ProTimerTimer(); });
    // The texts are set here and again on each show that the program requests.
    TranslateTexts();
}

void TEditDataNewForm::TranslateTexts()
{
    setWindowTitle(_("Edit data"));
    InterpolationMenuItem->setText(_("Interpolation"));
    addSampleBeginButton->setText(_("Add samples (Begin)"));
    AddSampleEndButton->setText(_("Add samples (End)"));
    AddSamplesButton->setText(_("Add samples"));
    deleteSampleBeginButton->setText(_("Delete samples (Begin)"));
    DeleteSampleButton->setText(_("Delete samples (End)"));
    DeleteSamplesButton->setText(_("Delete samples"));
    InterpolationButton->setText(_("Interpolation"));
    CalcBox->setTitle(_("Calculator:"));
    AddBox->setTitle(_("Add samples:"));
    AddBox->findChild<QLabel *>()->setText(_("Number of samples to add:"));
    DeleteBox->setTitle(_("Delete samples:"));
    DeleteBox->findChild<QLabel *>()->setText(_("Number of samples:"));
    PressureunitRadioGroup->setTitle(_("Pressure unit:"));
    EditGridCheckBox->setText(_("Edit in data sheet"));
    DockWindowCheckBox->setText(_("Dock window"));
    CentreMagSignalsButton->setText(_("Centre magneto signals"));
    ResetButton->setText(_("Reset initial values"));
    OkButton->setText(_("Ok"));
    ApplyButton->setText(_("Apply"));
    CancelButton->setText(_("Cancel"));
}

bool TEditDataNewForm::IsPressureKind(TSignalIdent AKind)
{
    return data_grid::IsPressureKind(AKind);
}

bool TEditDataNewForm::HasColumn(const TCpt &ASounding, const TSignal &ASignal)
{
    return data_grid::HasColumn(ASounding, ASignal);
}

void TEditDataNewForm::Init(TCpt *ASounding)
{
    // The sounding is not owned; the backup is a copy of its grid signals that the editor owns and
    // that Reset draws from.
    F_Sounding = ASounding;
    F_BackUpSounding = data_grid::GridSignalsCopy(*ASounding);
    // The depth interval is rounded to whole centimetres; for example, 2.4 cm becomes 2.
    depthIntervalAdd = int(rtl::Round(ASounding->DepthInterval_cm));
    ActivePressureUnit =
        PressureunitRadioGroup->ItemIndex() == 1 ? TActivePressureUnit::kg_cmcm : TActivePressureUnit::Mpa;
    FPressureUnitIndex = PressureunitRadioGroup->ItemIndex();
}

void TEditDataNewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows from the window system, such as restoring from minimised, skip the retranslation and
    // the filling.
    if (event->spontaneous())
        return;
    TranslateTexts();
    // "Dock window" hides the editor and shows it again in its new place: the grid and
    // the count boxes are filled once, so that what was typed, pasted or calculated and
    // not yet applied stays.
    if (FFilled || !F_Sounding)
        return;
    FFilled = true;
    drawData(F_Sounding);
    numberAddSampleEdit->setText(rtl::IntToStr(numberSampleAdd));
    numberDelSampleEdit->setText(rtl::IntToStr(numberSampleDel));
    depthIntervalEdit->setText(rtl::IntToStr(depthIntervalAdd));
}

void TEditDataNewForm::ReadCount(QLineEdit *AEdit, int &ACount)
{
    // For example, "12" sets the count to 12, while "" or "1a" leaves it unchanged.
    int value = 0;
    if (rtl::TryStrToInt(AEdit->text(), value))
        ACount = value;
}

// The grid's headings are signal captions, kept in the sheet catalogues; the editor
// shows them in the program language, as every other text of the editor.
QString TEditDataNewForm::PlotLanguage() const
{
    return i18n::ProgramPlotDomain();
}

void TEditDataNewForm::drawData(const TCpt *ASounding)
{
    // With no signals the grid is hidden and the rows, columns and change snapshot stay as they
    // were.
    if (ASounding->SignalList.empty()) {
        DataGridEdit->hide();
        return;
    }
    DataGridEdit->show();
    const std::vector<TSignalIdent> kinds =
        data_grid::ShowSounding(FCells, *ASounding, ActivePressureUnit, PlotLanguage());
    // Row 0 holds the headings, so FWrittenRows is the number of data rows; 501 grid rows give
    // 500.
    FWrittenRows = DataGridEdit->RowCount() - 1;
    // Each magnetometer column is first set to -1 and is then set only for a kind that is shown.
    // Kind i sits in grid column i + 1 because column 0 holds the row headings, so a MagX third in
    // the list gets column 3.
    for (const auto &[kind, column] : MagnetometerColumns)
        this->*column = -1;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        for (const auto &[kind, column] : MagnetometerColumns)
            if (kinds[i] == kind)
                this->*column = int(i) + 1;
    MeasureColumns();
    drawResize(DataGridEdit->ColCount() - 1);
    // Centring needs all three of MagX, MagY and MagZ.
    CentreMagSignalsButton->setVisible(MagXCol >= 0 && MagYCol >= 0 && MagZCol >= 0);
    // What is drawn counts as applied; later edits move the counter away from this value.
    FAppliedChanges = FCells.Changes();
}

// Stores the width each column needs for its widest texts. FNarrowestToShow is the smallest of
// these over the data columns only, leaving out the heading column 0, and is 0 when there are
// none. Clearing FSharedWidth makes the next drawResize set the widths.
void TEditDataNewForm::MeasureColumns()
{
    std::vector<QStringList> texts;
    texts.reserve(std::size_t(DataGridEdit->ColCount()));
    for (int col = 0; col < DataGridEdit->ColCount(); ++col)
        texts.push_back(FCells.WidestTexts(col));
    FWidthsToShow = DataGridEdit->WidthsToShow(texts);
    FNarrowestToShow =
        FWidthsToShow.size() > 1 ? *std::min_element(FWidthsToShow.begin() + 1, FWidthsToShow.end()) : 0;
    FSharedWidth.reset();
}

// The columns share the grid's width, but none is narrower than its widest text and
// heading: a shared width cut values to "1.…" with more than a few columns. Where they
// do not fit, the grid scrolls sideways. The widths are set in one pass, and a resize
// that changes no column's width (many columns, each wider than its share before and
// after) sets none.
void TEditDataNewForm::drawResize(int Cols)
{
    if (Cols <= 0)
        return;
    // 110 pixels are kept back for the heading column and frame; a grid 1010 wide with 9 columns
    // gives a share of 100.
    const int share = int(rtl::Round(double(DataGridEdit->width() - 110) / Cols));
    // When both the old and the new share are at or below every data column's need, each data
    // column stays at its own need, so nothing is set; only the share is remembered.
    if (FSharedWidth && std::max(*FSharedWidth, share) <= FNarrowestToShow) {
        FSharedWidth = share;
        return;
    }
    FSharedWidth = share;
    std::vector<int> widths(std::size_t(DataGridEdit->ColCount()), share);
    // The heading column starts at 75 pixels and is widened only if its texts need more.
    widths.front() = 75;
    for (std::size_t col = 0; col < std::min(widths.size(), FWidthsToShow.size()); ++col)
        widths[col] = std::max(widths[col], FWidthsToShow[col]);
    DataGridEdit->SetColWidths(widths);
}

void TEditDataNewForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!F_Sounding)
        return;
    int stored = 0;
    // Cols is the number of signals stored in the file, not the grid's column count that drawData
    // and RedrawDataUnitChange pass.
    for (const auto &signal : F_Sounding->SignalList)
        stored += signal->StoreInFile ? 1 : 0;
    drawResize(stored);
}

void TEditDataNewForm::RedrawDataUnitChange()
{
    const int chosen = PressureunitRadioGroup->ItemIndex();
    const TActivePressureUnit unit = chosen == 1 ? TActivePressureUnit::kg_cmcm : TActivePressureUnit::Mpa;
    if (!F_Sounding || unit == ActivePressureUnit)
        return;
    // Another unit shows the same values: no edit of its own.
    const bool edited = FCells.Changes() != FAppliedChanges;
    // Converts the shown pressure columns to the chosen unit and puts up their headings in that
    // unit.
    data_grid::ConvertPressures(FCells, *F_Sounding, unit, PlotLanguage());
    ActivePressureUnit = unit;
    // Without pending edits a new snapshot is taken, so the conversion alone does not count as an
    // edit. With pending edits the old snapshot stays and they still count.
    if (!edited)
        FAppliedChanges = FCells.Changes();
    // kg/cm² are ten times the MPa, under headings of their own.
    MeasureColumns();
    drawResize(DataGridEdit->ColCount() - 1);
}

void TEditDataNewForm::saveData()
{
    if (!F_Sounding)
        return;
    // FWrittenRows tells the write how many rows the sounding held before; afterwards it is the
    // grid's data row count again.
    data_grid::WriteSounding(FCells, *F_Sounding, FWrittenRows, ActivePressureUnit);
    FWrittenRows = DataGridEdit->RowCount() - 1;
    FAppliedChanges = FCells.Changes();
}

TEditDataNewForm::TPendingEdits TEditDataNewForm::ApplyPendingEdits()
{
    // Ending an open cell edit first stores its text, so it is counted in the comparison below.
    DataGridEdit->EndEdit();
    if (!F_Sounding || FCells.Changes() == FAppliedChanges)
        return TPendingEdits::None;
    // Unlike ReportingConversion, any standard exception from the write is caught here, shown, and
    // reported as Failed.
    try {
        saveData();
    } catch (const std::exception &error) {
        msg::ShowError(QString::fromUtf8(error.what()));
        return TPendingEdits::Failed;
    }
    return TPendingEdits::Applied;
}

void TEditDataNewForm::ApplyButtonClick()
{
    // Progress runs from 0 to 0.2 for the write and from 0.2 to 1 for redrawing the parent
    // sounding, its header editor and sheets.
    const TBusyRun busy(this, ProgressCaption());
    {
        const progress::TStep writing(0, WritingPart);
        saveData();
    }
    const progress::TStep showing(WritingPart, 1);
    if (ParentSoundingForm) {
        ParentSoundingForm->drawData();
        ShowWrittenHeader();
        ParentSoundingForm->RedrawSheets();
    }
}

void TEditDataNewForm::OkButtonClick()
{
    const TBusyRun busy(this, ProgressCaption());
    {
        const progress::TStep writing(0, WritingPart);
        saveData();
    }
    // Closing shows the sounding as written.
    const progress::TStep showing(WritingPart, 1);
    // close() runs closeEvent, which redraws the parent inside the showing step. Ok writes even
    // when nothing changed.
    close();
}

QString TEditDataNewForm::ProgressCaption() const
{
    // The progress caption is the sounding's file name without its folder, or the window title
    // when there is no sounding.
    return F_Sounding ? QFileInfo(F_Sounding->FileName).fileName() : windowTitle();
}

void TEditDataNewForm::CancelButtonClick()
{
    close();
}

void TEditDataNewForm::ResetButtonClick()
{
    if (!F_BackUpSounding)
        return;
    const TActivePressureUnit unit = ActivePressureUnit;
    // The grid is redrawn from the backup; the unit in use is saved before and restored after.
    drawData(F_BackUpSounding.get());
    ActivePressureUnit = unit;
    // Rows count from what the sounding holds now, whatever the backup has.
    FWrittenRows = F_Sounding->SignalList.empty() ? 0 : int(F_Sounding->SignalList.front()->ValueList.size());
    // ApplyButtonClick writes whatever the change counter says, so the backup's values reach the
    // sounding even though drawData has just reset the snapshot.
    ApplyButtonClick();
    // The rows are those of the copy again, and so are the rows without a reading
    // between them, which an Apply that moved the lengths let go.
    F_Sounding->RowsWithoutReading = F_BackUpSounding->RowsWithoutReading;
}

void TEditDataNewForm::EditGridCheckBoxClick()
{
    // Unchecked, the grid opens no cell editor; operations on the selection still change cells.
    DataGridEdit->setEditTriggers(EditGridCheckBox->isChecked()
                                      ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
}

void TEditDataNewForm::reject()
{
    // Escape goes through close, so it restores the parent and layout just as Cancel does, writing
    // nothing.
    close();
}

void TEditDataNewForm::closeEvent(QCloseEvent *event)
{
    // Nothing is written here: what was not applied is dropped, and the parent shows the sounding
    // as last applied.
    if (ParentSoundingForm) {
        ParentSoundingForm->EditButton->setEnabled(true);
        ParentSoundingForm->drawData();
        ShowWrittenHeader();
        DockHeaderEditor();
        RestoreParentWindowState();
        ParentSoundingForm->RedrawSheets();
    }
    if (FDockFrame && FDockHost) {
        FDockHost->ReleaseDocumentWindow(this);
        FDockFrame = nullptr;
    }
    RestoreDocumentLayout();
    event->accept();
}

TSoundingFormHost *TEditDataNewForm::Host() const
{
    // The parent window's host when there is a parent, otherwise the host kept at docking, which
    // may be null.
    return ParentSoundingForm ? ParentSoundingForm->Host() : FDockHost;
}

void TEditDataNewForm::DockHeaderEditor()
{
    if (CPTHeaderDockForm && Host())
        Host()->RestoreHeaderEditor(CPTHeaderDockForm);
}

// The header editor was filled when the sounding's window became active, and the
// window stays active while the editor stands beside it: a write changes what it shows
// (the penetration length becomes the grid's last length), so it is filled again.
void TEditDataNewForm::ShowWrittenHeader()
{
    if (CPTHeaderDockForm && F_Sounding && CPTHeaderDockForm->Sounding() == F_Sounding)
        CPTHeaderDockForm->InitCPTInfo();
}

void TEditDataNewForm::DockWindowCheckBoxClick()
{
    TSoundingFormHost *host = Host();
    if (!host)
        return;
    // Docking remembers whether the parent was maximised, closes the header editor, keeps the
    // document layout once, moves the editor into a document window and tiles vertically; the
    // timer then sets the final split.
    if (DockWindowCheckBox->isChecked()) {
        // Only the first dock records the state, so docking again after a change keeps the state
        // to restore.
        if (ParentSoundingForm && !FParentWasMaximized)
            FParentWasMaximized = ParentSoundingForm->isMaximized();
        if (CPTHeaderDockForm)
            CPTHeaderDockForm->close();
        if (!FDocumentLayoutKept)
            host->KeepDocumentLayout();
        FDocumentLayoutKept = true;
        FDockFrame = host->AdoptDocumentWindow(this);
        FDockHost = host;
        host->TileVertical();
        Tile66ProTimer->start();
        return;
    }
    Tile66ProTimer->stop();
    if (FDockFrame) {
        host->ReleaseDocumentWindow(this);
        FDockFrame = nullptr;
    }
    // setParent hides a widget, so the editor is shown again as a dialog on top of its parent.
    setParent(ParentSoundingForm, Qt::Dialog | Qt::WindowStaysOnTopHint);
    show();
    DockHeaderEditor();
    RestoreParentWindowState();
    RestoreDocumentLayout();
}

void TEditDataNewForm::RestoreDocumentLayout()
{
    // The layout kept at docking is restored only once and only through the host that kept it.
    if (!FDocumentLayoutKept || !FDockHost)
        return;
    FDocumentLayoutKept = false;
    FDockHost->RestoreDocumentLayout();
}

void TEditDataNewForm::RestoreParentWindowState()
{
    if (!ParentSoundingForm || !FParentWasMaximized)
        return;
    // The parent returns to the state it had before the first dock, and the record is cleared.
    if (*FParentWasMaximized)
        ParentSoundingForm->showMaximized();
    else
        ParentSoundingForm->showNormal();
    FParentWasMaximized.reset();
}

void TEditDataNewForm::Tile66ProTimerTimer()
{
    TSoundingFormHost *host = Host();
    if (!host || !ParentSoundingForm)
        return;
    // For example, a client width of 1200 gives the editor 800 pixels from the left and the parent
    // 400 pixels at x 800; both take the height below the ribbon less 150.
    const int width = host->ClientWidth();
    const int height = host->ClientHeightBelowRibbon() - 150;
    const int editorWidth = int(rtl::Trunc(2.0 / 3.0 * width));
    QWidget *editorFrame = FDockFrame ? FDockFrame : this;
    editorFrame->setGeometry(0, editorFrame->y(), editorWidth, height);
    // The parent leaves any maximised state first, so the geometry set next is its normal
    // geometry.
    ParentSoundingForm->showNormal();
    ParentSoundingForm->setGeometry(editorWidth, ParentSoundingForm->y(), int(rtl::Trunc(width / 3.0)),
                                    height);
}

// --- grid operations -----------------------------------------------------------

TGridRect TEditDataNewForm::Selection() const
{
    // Grid coordinates count from 1, with 0 for the headings, while the table counts from 0, hence
    // the + 1. Only the first selected range is used.
    const QList<QTableWidgetSelectionRange> ranges = DataGridEdit->selectedRanges();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange &range = ranges.front();
        return {range.leftColumn() + 1, range.topRow() + 1, range.rightColumn() + 1, range.bottomRow() + 1};
    }
    // Without a selection, the current cell is used, clamped to at least column 1 and row 1.
    const int col = std::max(1, DataGridEdit->currentColumn() + 1);
    const int row = std::max(1, DataGridEdit->currentRow() + 1);
    return {col, row, col, row};
}

void TEditDataNewForm::SetSelection(const TGridRect &ARect)
{
    DataGridEdit->clearSelection();
    // An empty rectangle only clears the selection.
    if (ARect.Right < ARect.Left || ARect.Bottom < ARect.Top)
        return;
    // NoUpdate moves the current cell without touching the selection, which is set on the next
    // line.
    DataGridEdit->setCurrentCell(ARect.Top - 1, ARect.Left - 1, QItemSelectionModel::NoUpdate);
    DataGridEdit->setRangeSelected(
        QTableWidgetSelectionRange(ARect.Top - 1, ARect.Left - 1, ARect.Bottom - 1, ARect.Right - 1), true);
}

void TEditDataNewForm::DataGridMouseUp(Qt::MouseButton Button, int ACol, int ARow)
{
    if (Button != Qt::LeftButton) {
        pluswaarde->clear();
        return;
    }
    pluswaarde->setText(_("Selection"));
    const int lastCol = DataGridEdit->ColCount() - 1;
    const int lastRow = DataGridEdit->RowCount() - 1;
    // The corner selects every data cell, and a row heading selects that whole row. A column
    // heading selects rows 1 to the signal's own value count rather than all grid rows: a signal
    // with 300 values in a 500-row grid gets rows 1 to 300.
    if (ACol == 0 && ARow == 0)
        SetSelection({1, 1, lastCol, lastRow});
    else if (ACol == 0)
        SetSelection({1, ARow, lastCol, ARow});
    else if (ARow == 0 && F_Sounding && ACol - 1 < int(F_Sounding->SignalList.size()))
        SetSelection({ACol, 1, ACol, int(F_Sounding->SignalList[std::size_t(ACol - 1)]->ValueList.size())});
}

void TEditDataNewForm::DataGridSelectCell(int ACol, int ARow, bool Shift)
{
    // A plain click records the anchor. A shift-click spans, in the clicked column, the anchor's
    // row to the clicked row in either order: an anchor at row 10 and a shift-click on row 4 give
    // rows 4 to 10.
    if (!Shift) {
        StartRangeColRect = {ACol, ARow, ACol, ARow};
        return;
    }
    SetRangeRect = {ACol, std::min(StartRangeColRect.Top, ARow), ACol, std::max(StartRangeColRect.Top, ARow)};
    SetRangeTimer->start();
}

void TEditDataNewForm::SetRangeTimerTimer()
{
    SetSelection(SetRangeRect);
    DataGridEdit->viewport()->update();
    // Rows 4 to 6 give 6 - 4 = 2, enough to show the button; two rows are not.
    InterpolationButton->setVisible(SetRangeRect.Bottom - SetRangeRect.Top > 1);
}

void TEditDataNewForm::PasteText(const QString &Text)
{
    data_grid::Paste(FCells, Selection(), Text);
}

// The operator box shows the operation in the program language: the word for the
// selection, then the operator ("Selection /"); "=" reads it back as its English key.
void TEditDataNewForm::CalcOperatorClick(const QString &Operator)
{
    // Only a box set by a left click on a heading or cell takes an operator, and each press
    // replaces the previous one. A click with another button clears the box, so the operators then
    // do nothing.
    const QString selection = _("Selection");
    if (pluswaarde->text().startsWith(selection))
        pluswaarde->setText(selection + QLatin1Char(' ') + Operator);
}

void TEditDataNewForm::CalcEqualsClick()
{
    QString op = pluswaarde->text();
    const QString selection = _("Selection");
    // The translated word is swapped for its English key; "Selection *" in English stays as it is.
    if (op.startsWith(selection))
        op = QStringLiteral("Selection") + op.mid(selection.size());
    const QString valueText = CalcValueEdit->text();
    // Nothing happens without an operation or a value.
    if (op.isEmpty() || valueText.isEmpty())
        return;
    data_grid::Calculate(FCells, Selection(), op, valueText);
}

void TEditDataNewForm::InterpolationClick()
{
    // A failed interpolation leaves the button shown so it can be tried again.
    if (!data_grid::Interpolate(FCells, Selection())) {
        msg::ShowError(_("Interpolation needs a number at both ends of the selection."));
        return;
    }
    InterpolationButton->hide();
}

void TEditDataNewForm::addSampleBeginButtonClick()
{
    // The interval is kept in centimetres and handed on in metres, so 2 becomes 0.02.
    ReportingConversion(
        [this] { data_grid::AddSamplesAtBegin(FCells, numberSampleAdd, depthIntervalAdd / 100.0); });
}

void TEditDataNewForm::AddSampleEndButtonClick()
{
    ReportingConversion(
        [this] { data_grid::AddSamplesAtEnd(FCells, numberSampleAdd, depthIntervalAdd / 100.0); });
}

void TEditDataNewForm::AddSamplesButtonClick()
{
    const int row = Selection().Bottom;
    // No count, or no row selected, adds nothing.
    if (numberSampleAdd <= 0 || row < 1)
        return;
    setWindowTitle(rtl::IntToStr(row));
    ReportingConversion(
        [this, row] { data_grid::AddSamplesAt(FCells, row, numberSampleAdd, depthIntervalAdd / 100.0); });
}

void TEditDataNewForm::deleteSampleBeginButtonClick()
{
    data_grid::DeleteSamplesAtBegin(FCells, numberSampleDel);
}

void TEditDataNewForm::DeleteSampleButtonClick()
{
    data_grid::DeleteSamplesAtEnd(FCells, numberSampleDel);
}

void TEditDataNewForm::DeleteSamplesButtonClick()
{
    // Samples are removed starting at the selection's top row.
    data_grid::DeleteSamplesAt(FCells, Selection().Top, numberSampleDel);
}

void TEditDataNewForm::CentreMagSignalsButtonClick()
{
    // The first triple is centred only when all three columns are shown; the second triple only
    // when all three of its columns are shown too.
    if (MagXCol < 0 || MagYCol < 0 || MagZCol < 0)
        return;
    for (int col : {MagXCol, MagYCol, MagZCol})
        data_grid::CentreColumn(FCells, col);
    if (MagX2Col >= 0 && MagY2Col >= 0 && MagZ2Col >= 0)
        for (int col : {MagX2Col, MagY2Col, MagZ2Col})
            data_grid::CentreColumn(FCells, col);
}

// Returns true to swallow the event. Presses and double clicks record their position and are
// swallowed only on the corner. A release farther than the drag distance from the press is a
// resize and makes no selection. Other releases select through DataGridMouseUp, with the heading
// section turned into a grid column or row by + 1.
bool TEditDataNewForm::HeadingEvent(QObject *watched, QEvent *event)
{
    const bool corner = FCornerButton && watched == FCornerButton;
    QHeaderView *columns = DataGridEdit->horizontalHeader();
    QHeaderView *rows = DataGridEdit->verticalHeader();
    if (!corner && watched != columns->viewport() && watched != rows->viewport())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    if (type != QEvent::MouseButtonRelease) {
        FHeadingPressAt = at;
        // The corner button would select everything, data rows past a short signal's
        // end included.
        return corner;
    }
    // A drag on a heading sized it: no click.
    if ((at - FHeadingPressAt).manhattanLength() >= QApplication::startDragDistance())
        return corner;
    if (corner) {
        DataGridMouseUp(mouse->button(), 0, 0);
        return true;
    }
    if (watched == columns->viewport()) {
        const int section = columns->logicalIndexAt(at);
        if (section >= 0)
            DataGridMouseUp(mouse->button(), section + 1, 0);
    } else {
        const int section = rows->logicalIndexAt(at);
        if (section >= 0)
            DataGridMouseUp(mouse->button(), 0, section + 1);
    }
    // Heading releases go on to the header as well, so its own handling, such as finishing a
    // resize, still runs.
    return false;
}

bool TEditDataNewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DataGridEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A paste of any kind hands the whole clipboard text to data_grid::Paste at the selection
        // instead of the table.
        if (key->matches(QKeySequence::Paste)) {
            PasteText(QApplication::clipboard()->text());
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            DataGridEdit->currentRow() + 1 < DataGridEdit->rowCount()) {
            const auto nextRow = [this] {
                const TGridRect at = Selection();
                SetSelection({at.Left, at.Top + 1, at.Left, at.Top + 1});
            };
            // Enter in an open cell edit: the cell's editor has asked to store its text
            // and close, which happens next; moving on at once would close the editor
            // under that request.
            if (DataGridEdit->Editing())
                QTimer::singleShot(0, this, nextRow);
            else
                nextRow();
            return true;
        }
    }
    // Heading and corner events are checked before the cell handling.
    if (HeadingEvent(watched, event))
        return true;
    if (watched == DataGridEdit->viewport()) {
        // A press sets the anchor or shift range, and a release sets or clears the calculator box;
        // both then go on to the table.
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex index = DataGridEdit->indexAt(mouse->position().toPoint());
            if (index.isValid())
                DataGridSelectCell(index.column() + 1, index.row() + 1,
                                   mouse->modifiers().testFlag(Qt::ShiftModifier));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex index = DataGridEdit->indexAt(mouse->position().toPoint());
            if (index.isValid())
                DataGridMouseUp(mouse->button(), index.column() + 1, index.row() + 1);
        }
    }
    return QDialog::eventFilter(watched, event);
}
