#include "editor/DataEditor.h"

#include "editor/HeaderEditor.h"
#include "editor/formsounding.h"
#include "model/MySysUtils.h"
#include "model/SampleRows.h"
#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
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
#include <QTableWidgetItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using i18n::_;

namespace
{
constexpr int ExactNumberRole = Qt::UserRole + 1;
constexpr int ShownTextRole = Qt::UserRole + 2;

QString GeneralText(double value)
{
    return rtl::FloatToStr(value, QLatin1Char('.'));
}

bool StrictNumber(const QString &text, double &value)
{
    return rtl::TryStrToFloat(text, value, QLatin1Char('.'));
}
} // namespace

TEditDataNewForm::TEditDataNewForm(QWidget *owner) : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    FormCreate();
}

TEditDataNewForm::~TEditDataNewForm() = default;

void TEditDataNewForm::FormCreate()
{
    setObjectName(QStringLiteral("EditDataNewForm"));
    resize(1008, 577);
    auto *outer = new QHBoxLayout(this);
    DataGridEdit = new TStringGrid(this);
    DataGridEdit->setObjectName(QStringLiteral("DataGridEdit"));
    DataGridEdit->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    DataGridEdit->setSelectionMode(QAbstractItemView::ContiguousSelection);
    DataGridEdit->viewport()->installEventFilter(this);
    DataGridEdit->installEventFilter(this);
    // The headings are the grid's fixed row and column, the corner its fixed cell: a
    // click on them selects data cells by DataGridMouseUp, not the table's own whole
    // rows and columns. Dragging a heading's edge still sizes it.
    for (QHeaderView *headings : {DataGridEdit->horizontalHeader(), DataGridEdit->verticalHeader()}) {
        headings->setSectionsClickable(false);
        headings->viewport()->installEventFilter(this);
    }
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
    InterpolationButton->hide();

    CalcBox = new QGroupBox(this);
    auto *calc = new QGridLayout(CalcBox);
    pluswaarde = new QLineEdit(CalcBox);
    pluswaarde->setReadOnly(true);
    CalcValueEdit = new QLineEdit(CalcBox);
    calc->addWidget(pluswaarde, 0, 0, 1, 3);
    calc->addWidget(CalcValueEdit, 0, 3, 1, 2);
    int place = 0;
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
    depthIntervalEdit->hide();
    add->addWidget(depthIntervalEdit);
    side->addWidget(AddBox);
    DeleteBox = new QGroupBox(this);
    auto *del = new QVBoxLayout(DeleteBox);
    del->addWidget(new QLabel(DeleteBox));
    numberDelSampleEdit = new QLineEdit(DeleteBox);
    del->addWidget(numberDelSampleEdit);
    side->addWidget(DeleteBox);
    connect(numberAddSampleEdit, &QLineEdit::textChanged, this,
            [this] { ReadCount(numberAddSampleEdit, numberSampleAdd); });
    connect(numberDelSampleEdit, &QLineEdit::textChanged, this,
            [this] { ReadCount(numberDelSampleEdit, numberSampleDel); });
    connect(depthIntervalEdit, &QLineEdit::textChanged, this,
            [this] { ReadCount(depthIntervalEdit, depthIntervalAdd); });

    PressureunitRadioGroup =
        new TRadioGroup(QString(), {QStringLiteral("MPa"), QStringLiteral("kg/cm²")}, this);
    PressureunitRadioGroup->SetItemIndex(0);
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

    SetRangeTimer = new QTimer(this);
    SetRangeTimer->setSingleShot(true);
    SetRangeTimer->setInterval(100);
    connect(SetRangeTimer, &QTimer::timeout, this, [this] { SetRangeTimerTimer(); });
    Tile66ProTimer = new QTimer(this);
    Tile66ProTimer->setSingleShot(true);
    Tile66ProTimer->setInterval(400);
    connect(Tile66ProTimer, &QTimer::timeout, this, [this] { Tile66ProTimerTimer(); });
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
    return AKind == TSignalIdent::qc || AKind == TSignalIdent::qc_a || AKind == TSignalIdent::fs ||
           AKind == TSignalIdent::fs_SubCone || AKind == TSignalIdent::QcPlusFs;
}

bool TEditDataNewForm::HasColumn(const TCpt &ASounding, const TSignal &ASignal)
{
    if (ASignal.SignalIdent == TSignalIdent::PenetrationLength_Signal)
        return false;
    if (ASignal.SignalIdent == TSignalIdent::QcPlusFs)
        return true;
    return ASignal.StoreInFile &&
           !(ASignal.SignalIdent == TSignalIdent::fs && ASounding.getSignal(TSignalIdent::QcPlusFs));
}

void TEditDataNewForm::Init(TCpt *ASounding, TSettings *ASettings)
{
    F_Sounding = ASounding;
    F_BackUpSounding = ASounding->clone();
    F_Settings = ASettings;
    depthIntervalAdd = int(rtl::Round(ASounding->DepthInterval_cm));
    ActivePressureUnit =
        PressureunitRadioGroup->ItemIndex() == 1 ? TActivePressureUnit::kg_cmcm : TActivePressureUnit::Mpa;
    FPressureUnitIndex = PressureunitRadioGroup->ItemIndex();
}

void TEditDataNewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    TranslateTexts();
    if (F_Sounding)
        drawData(F_Sounding);
    numberAddSampleEdit->setText(rtl::IntToStr(numberSampleAdd));
    numberDelSampleEdit->setText(rtl::IntToStr(numberSampleDel));
    depthIntervalEdit->setText(rtl::IntToStr(depthIntervalAdd));
}

void TEditDataNewForm::ReadCount(QLineEdit *AEdit, int &ACount)
{
    int value = 0;
    if (rtl::TryStrToInt(AEdit->text(), value))
        ACount = value;
}

QString TEditDataNewForm::PressureHeading(const TSignal &ASignal, TActivePressureUnit AUnit) const
{
    if (AUnit == TActivePressureUnit::kg_cmcm) {
        switch (ASignal.SignalIdent) {
        case TSignalIdent::qc:
        case TSignalIdent::qc_a:
            return QStringLiteral("qc in kg/cm²");
        case TSignalIdent::fs:
        case TSignalIdent::fs_SubCone:
            return QStringLiteral("fs in kg/cm²");
        case TSignalIdent::QcPlusFs:
            return QStringLiteral("fs +qc  in kg/cm²");
        default:
            break;
        }
    }
    return i18n::dgettext(F_Settings ? F_Settings->PlotLanguage : QString(), ASignal.ShortSignalUnitStr);
}

QTableWidgetItem *TEditDataNewForm::CellItem(int ACol, int ARow) const
{
    if (ACol < 1 || ARow < 1 || ACol >= DataGridEdit->ColCount() || ARow >= DataGridEdit->RowCount())
        return nullptr;
    return DataGridEdit->item(ARow - 1, ACol - 1);
}

void TEditDataNewForm::SetCellNumber(int ACol, int ARow, const QString &AText, double AValue)
{
    DataGridEdit->SetCells(ACol, ARow, AText);
    QTableWidgetItem *item = ACol == 0 ? DataGridEdit->verticalHeaderItem(ARow - 1) : CellItem(ACol, ARow);
    if (!item)
        return;
    item->setData(ExactNumberRole, AValue);
    item->setData(ShownTextRole, AText);
}

bool TEditDataNewForm::CellNumber(int ACol, int ARow, double &AValue) const
{
    const QString text = DataGridEdit->Cells(ACol, ARow);
    const QTableWidgetItem *item =
        ACol == 0 && ARow > 0 ? DataGridEdit->verticalHeaderItem(ARow - 1) : CellItem(ACol, ARow);
    if (item && item->data(ExactNumberRole).isValid() && item->data(ShownTextRole).toString() == text) {
        AValue = item->data(ExactNumberRole).toDouble();
        return true;
    }
    return StrictNumber(text, AValue);
}

void TEditDataNewForm::MoveCell(int FromCol, int FromRow, int ToCol, int ToRow)
{
    const QTableWidgetItem *from =
        FromCol == 0 ? DataGridEdit->verticalHeaderItem(FromRow - 1) : CellItem(FromCol, FromRow);
    const QString text = DataGridEdit->Cells(FromCol, FromRow);
    if (from && from->data(ExactNumberRole).isValid() && from->data(ShownTextRole).toString() == text)
        SetCellNumber(ToCol, ToRow, text, from->data(ExactNumberRole).toDouble());
    else
        DataGridEdit->SetCells(ToCol, ToRow, text);
}

void TEditDataNewForm::drawData(const TCpt *ASounding)
{
    if (ASounding->SignalList.empty()) {
        DataGridEdit->hide();
        return;
    }
    DataGridEdit->show();
    DataGridEdit->clear();
    DataGridEdit->SetColCount(1);
    MagXCol = MagYCol = MagZCol = MagX2Col = MagY2Col = MagZ2Col = -1;

    // The first signal gives the rows; a column signal without a sample at a row's
    // length (a void in its file) leaves that cell empty instead of moving its later
    // values up, and a length only it has adds a row.
    std::vector<const TSignal *> columnSignals{ASounding->SignalList.front().get()};
    for (const auto &signal : ASounding->SignalList)
        if (HasColumn(*ASounding, *signal))
            columnSignals.push_back(signal.get());
    const std::vector<TSampleRow> rows = columnSignals.front()->ValueList.empty()
                                             ? std::vector<TSampleRow>{}
                                             : SampleRowsByLength(columnSignals);
    const int rowCount = int(rows.size());
    DataGridEdit->SetRowCount(rowCount + 1);
    FWrittenRows = rowCount;
    DataGridEdit->SetCells(
        0, 0, i18n::dgettext(F_Settings ? F_Settings->PlotLanguage : QString(), "Length").left(6));
    for (int r = 0; r < rowCount; ++r) {
        const double length = rows[std::size_t(r)].Length;
        SetCellNumber(0, r + 1, rtl::FloatToStrF(length, rtl::ffFixed, 6, 3, QLatin1Char('.')), length);
    }

    const bool kg = ActivePressureUnit == TActivePressureUnit::kg_cmcm;
    for (std::size_t s = 1; s < columnSignals.size(); ++s) {
        const TSignal *signal = columnSignals[s];
        const int col = DataGridEdit->ColCount();
        DataGridEdit->SetColCount(col + 1);
        DataGridEdit->SetCells(col, 0, PressureHeading(*signal, ActivePressureUnit));
        switch (signal->SignalIdent) {
        case TSignalIdent::MagX:
            MagXCol = col;
            break;
        case TSignalIdent::MagY:
            MagYCol = col;
            break;
        case TSignalIdent::MagZ:
            MagZCol = col;
            break;
        case TSignalIdent::MagX2:
            MagX2Col = col;
            break;
        case TSignalIdent::MagY2:
            MagY2Col = col;
            break;
        case TSignalIdent::MagZ2:
            MagZ2Col = col;
            break;
        default:
            break;
        }
        const double factor = kg && IsPressureKind(signal->SignalIdent) ? KgPerCm2PerMPa : 1.0;
        for (int r = 0; r < rowCount; ++r) {
            const int sample = rows[std::size_t(r)].Samples[s];
            if (sample < 0)
                continue;
            const double value = signal->ValueList[std::size_t(sample)].Value * factor;
            SetCellNumber(col, r + 1, MyFormatFloatToStrFixedDotSap(value, signal->FormatId), value);
        }
    }
    drawResize(DataGridEdit->ColCount() - 1);
    CentreMagSignalsButton->setVisible(MagXCol >= 0 && MagYCol >= 0 && MagZCol >= 0);
}

void TEditDataNewForm::drawResize(int Cols)
{
    if (Cols <= 0)
        return;
    DataGridEdit->SetDefaultColWidth(int(rtl::Round(double(DataGridEdit->width() - 110) / Cols)));
    DataGridEdit->SetColWidth(0, 75);
}

void TEditDataNewForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!F_Sounding)
        return;
    int stored = 0;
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
    const double factor = unit == TActivePressureUnit::kg_cmcm ? KgPerCm2PerMPa : 1.0 / KgPerCm2PerMPa;
    int col = 0;
    for (const auto &signal : F_Sounding->SignalList) {
        if (!HasColumn(*F_Sounding, *signal))
            continue;
        ++col;
        if (!IsPressureKind(signal->SignalIdent))
            continue;
        DataGridEdit->SetCells(col, 0, PressureHeading(*signal, unit));
        // Converted from the number behind each cell, not from its rounded text, so
        // switching back shows the value again; a void stays empty.
        for (int r = 1; r < DataGridEdit->RowCount(); ++r) {
            if (DataGridEdit->Cells(col, r).isEmpty())
                continue;
            double value = 0;
            if (!CellNumber(col, r, value))
                value = 0;
            const double converted = value * factor;
            SetCellNumber(col, r, MyFormatFloatToStrFixedDotSap(converted, signal->FormatId), converted);
        }
    }
    ActivePressureUnit = unit;
}

void TEditDataNewForm::saveData()
{
    if (!F_Sounding)
        return;
    const int rows = DataGridEdit->RowCount() - 1;
    const int added = rows - FWrittenRows;
    const TSignal *qc = F_Sounding->getSignal(TSignalIdent::qc);
    // Lengths of qc's samples before anything is rewritten: the derived columnSignals take
    // their new samples at these.
    std::vector<double> qcLengths;
    const bool hasQcPlusFs = F_Sounding->getSignal(TSignalIdent::QcPlusFs) != nullptr;
    int col = 0;
    for (const auto &signal : F_Sounding->SignalList) {
        if (HasColumn(*F_Sounding, *signal)) {
            ++col;
            signal->ValueList.clear();
            double last = 0;
            if (rows > 0 && CellNumber(0, rows, last))
                F_Sounding->PenetrationLength = last;
            const bool toMPa =
                IsPressureKind(signal->SignalIdent) && ActivePressureUnit == TActivePressureUnit::kg_cmcm;
            for (int r = 1; r <= rows; ++r) {
                if (DataGridEdit->Cells(col, r).isEmpty())
                    continue;
                double value = 0;
                double length = 0;
                if (!CellNumber(col, r, value) || !CellNumber(0, r, length))
                    continue;
                if (toMPa)
                    value /= KgPerCm2PerMPa;
                signal->AddSignalValueGef(value, length, length);
                // The computed value too: a filter reset restores Value from it.
                signal->ValueList.back().RealValue = value;
            }
            if (signal.get() == qc)
                for (const auto sample : signal->ValueList)
                    qcLengths.push_back(sample.Length);
        }
    }
    if (qc && qcLengths.empty())
        for (const auto sample : qc->ValueList)
            qcLengths.push_back(sample.Length);
    if (added != 0) {
        for (const auto &signal : F_Sounding->SignalList) {
            if (HasColumn(*F_Sounding, *signal) || (signal->SignalIdent == TSignalIdent::fs && hasQcPlusFs))
                continue;
            TSampleList &samples = signal->ValueList;
            if (added < 0) {
                samples.resize(std::size_t(std::max<int>(0, int(samples.size()) + added)));
                continue;
            }
            const std::size_t first = samples.size();
            // Without a qc sample for each new one the signal keeps its samples.
            if (first + std::size_t(added) > qcLengths.size())
                continue;
            for (int k = 0; k < added; ++k) {
                const double length = qcLengths[first + std::size_t(k)];
                signal->AddSignalValueGef(0, length, length);
            }
        }
    }
    FWrittenRows = rows;
    F_Sounding->UpdateIRes();
}

void TEditDataNewForm::ApplyButtonClick()
{
    saveData();
    if (ParentSoundingForm) {
        ParentSoundingForm->drawData();
        ParentSoundingForm->RedrawSheets();
    }
}

void TEditDataNewForm::OkButtonClick()
{
    saveData();
    close();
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
    drawData(F_BackUpSounding.get());
    ActivePressureUnit = unit;
    // Rows count from what the sounding holds now, whatever the backup has.
    FWrittenRows = F_Sounding->SignalList.empty() ? 0 : int(F_Sounding->SignalList.front()->ValueList.size());
    ApplyButtonClick();
}

void TEditDataNewForm::EditGridCheckBoxClick()
{
    DataGridEdit->setEditTriggers(EditGridCheckBox->isChecked()
                                      ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
}

void TEditDataNewForm::closeEvent(QCloseEvent *event)
{
    if (ParentSoundingForm) {
        ParentSoundingForm->EditButton->setEnabled(true);
        ParentSoundingForm->drawData();
        DockHeaderEditor();
        RestoreParentWindowState();
        ParentSoundingForm->RedrawSheets();
    }
    if (FDockFrame && Host()) {
        Host()->ReleaseDocumentWindow(this);
        FDockFrame = nullptr;
    }
    event->accept();
}

TSoundingFormHost *TEditDataNewForm::Host() const
{
    return ParentSoundingForm ? ParentSoundingForm->Host() : nullptr;
}

void TEditDataNewForm::DockHeaderEditor()
{
    if (CPTHeaderDockForm && Host())
        Host()->RestoreHeaderEditor(CPTHeaderDockForm);
}

void TEditDataNewForm::DockWindowCheckBoxClick()
{
    TSoundingFormHost *host = Host();
    if (!host)
        return;
    if (DockWindowCheckBox->isChecked()) {
        if (ParentSoundingForm && !FParentWasMaximized)
            FParentWasMaximized = ParentSoundingForm->isMaximized();
        if (CPTHeaderDockForm)
            CPTHeaderDockForm->close();
        FDockFrame = host->AdoptDocumentWindow(this);
        host->TileVertical();
        Tile66ProTimer->start();
        return;
    }
    Tile66ProTimer->stop();
    if (FDockFrame) {
        host->ReleaseDocumentWindow(this);
        FDockFrame = nullptr;
    }
    setParent(ParentSoundingForm, Qt::Dialog | Qt::WindowStaysOnTopHint);
    show();
    DockHeaderEditor();
    RestoreParentWindowState();
}

void TEditDataNewForm::RestoreParentWindowState()
{
    if (!ParentSoundingForm || !FParentWasMaximized)
        return;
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
    const int width = host->ClientWidth();
    const int height = host->ClientHeightBelowRibbon() - 150;
    const int editorWidth = int(rtl::Trunc(2.0 / 3.0 * width));
    QWidget *editorFrame = FDockFrame ? FDockFrame : this;
    editorFrame->setGeometry(0, editorFrame->y(), editorWidth, height);
    ParentSoundingForm->showNormal();
    ParentSoundingForm->setGeometry(editorWidth, ParentSoundingForm->y(), int(rtl::Trunc(width / 3.0)),
                                    height);
}

// --- grid operations -----------------------------------------------------------

TGridRect TEditDataNewForm::Selection() const
{
    const QList<QTableWidgetSelectionRange> ranges = DataGridEdit->selectedRanges();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange &range = ranges.front();
        return {range.leftColumn() + 1, range.topRow() + 1, range.rightColumn() + 1, range.bottomRow() + 1};
    }
    const int col = std::max(1, DataGridEdit->currentColumn() + 1);
    const int row = std::max(1, DataGridEdit->currentRow() + 1);
    return {col, row, col, row};
}

void TEditDataNewForm::SetSelection(const TGridRect &ARect)
{
    DataGridEdit->clearSelection();
    if (ARect.Right < ARect.Left || ARect.Bottom < ARect.Top)
        return;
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
    if (ACol == 0 && ARow == 0)
        SetSelection({1, 1, lastCol, lastRow});
    else if (ACol == 0)
        SetSelection({1, ARow, lastCol, ARow});
    else if (ARow == 0 && F_Sounding && ACol - 1 < int(F_Sounding->SignalList.size()))
        SetSelection({ACol, 1, ACol, int(F_Sounding->SignalList[std::size_t(ACol - 1)]->ValueList.size())});
}

void TEditDataNewForm::DataGridSelectCell(int ACol, int ARow, bool Shift)
{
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
    InterpolationButton->setVisible(SetRangeRect.Bottom - SetRangeRect.Top > 1);
}

void TEditDataNewForm::PasteText(const QString &Text)
{
    const TGridRect selection = Selection();
    int col = selection.Left;
    int row = selection.Top;
    QString collected;
    bool pending = false;
    auto write = [&] {
        DataGridEdit->SetCells(col, row, collected.isEmpty() ? QStringLiteral("0") : collected);
        collected.clear();
        pending = false;
    };
    for (int i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\t')) {
            write();
            ++col;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Spreadsheets end rows with CR LF, Linux clipboards with LF alone.
            if (c == QLatin1Char('\r') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n'))
                ++i;
            write();
            ++row;
            col = selection.Left;
        } else if (c == QLatin1Char(',')) {
            collected += QLatin1Char('.');
            pending = true;
        } else if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
                   c == QLatin1Char('e') || c == QLatin1Char('E')) {
            collected += c;
            pending = true;
        }
    }
    // A single value copied without a line end.
    if (pending)
        write();
}

void TEditDataNewForm::CalcOperatorClick(const QString &Operator)
{
    if (pluswaarde->text().left(9) == QLatin1String("Selection"))
        pluswaarde->setText(QStringLiteral("Selection ") + Operator);
}

void TEditDataNewForm::CalcEqualsClick()
{
    const QString op = pluswaarde->text();
    const QString valueText = CalcValueEdit->text();
    if (op.isEmpty() || valueText.isEmpty())
        return;
    double value = 0;
    const bool valueOk = StrictNumber(valueText, value);
    const TGridRect selection = Selection();
    for (int col = selection.Left; col <= selection.Right; ++col) {
        for (int row = selection.Top; row <= selection.Bottom; ++row) {
            if (op == QLatin1String("Selection")) {
                DataGridEdit->SetCells(col, row, valueText);
                continue;
            }
            double cell = 0;
            if (!valueOk || !StrictNumber(DataGridEdit->Cells(col, row), cell))
                continue;
            if (op == QLatin1String("Selection /")) {
                if (cell != 0 && value != 0)
                    DataGridEdit->SetCells(col, row, GeneralText(cell / value));
            } else if (op == QLatin1String("Selection *")) {
                DataGridEdit->SetCells(col, row, GeneralText(cell * value));
            } else if (op == QLatin1String("Selection -")) {
                DataGridEdit->SetCells(col, row, GeneralText(cell - value));
            } else if (op == QLatin1String("Selection +")) {
                DataGridEdit->SetCells(col, row, GeneralText(cell + value));
            }
        }
    }
}

void TEditDataNewForm::InterpolationClick()
{
    const TGridRect selection = Selection();
    double a = 0;
    double b = 0;
    if (!StrictNumber(DataGridEdit->Cells(selection.Left, selection.Top), a) ||
        !StrictNumber(DataGridEdit->Cells(selection.Left, selection.Bottom), b)) {
        msg::ShowError(_("Interpolation needs a number at both ends of the selection."));
        return;
    }
    const int span = selection.Bottom - selection.Top;
    for (int r = selection.Top + 1; r < selection.Bottom; ++r)
        DataGridEdit->SetCells(selection.Left, r,
                               GeneralText(a + double(r - selection.Top) / span * (b - a)));
    InterpolationButton->hide();
}

double TEditDataNewForm::RowLength(int ARow) const
{
    double value = 0;
    if (CellNumber(0, ARow, value))
        return value;
    return rtl::StrToFloat(DataGridEdit->Cells(0, ARow), QLatin1Char('.'));
}

namespace
{
// Runs a grid operation; a length cell that is no number stops it with the message.
template <typename Operation> void ReportingConversion(Operation operation)
{
    try {
        operation();
    } catch (const rtl::EConvertError &error) {
        msg::ShowError(QString::fromUtf8(error.what()));
    }
}
} // namespace

void TEditDataNewForm::addSampleBeginButtonClick()
{
    ReportingConversion([this] {
        const int n = numberSampleAdd;
        const double step = depthIntervalAdd / 100.0;
        if (n <= 0)
            return;
        const int columns = DataGridEdit->ColCount();
        DataGridEdit->SetRowCount(DataGridEdit->RowCount() + n);
        for (int r = DataGridEdit->RowCount() - 1; r >= n + 1; --r) {
            SetCellNumber(0, r, GeneralText(RowLength(r - n) + n * step), RowLength(r - n) + n * step);
            for (int c = 1; c < columns; ++c)
                MoveCell(c, r - n, c, r);
        }
        for (int i = 1; i <= n; ++i) {
            SetCellNumber(0, i, GeneralText(i * step), i * step);
            for (int c = 1; c < columns; ++c)
                DataGridEdit->SetCells(c, i, QStringLiteral("0"));
        }
    });
}

void TEditDataNewForm::AddSampleEndButtonClick()
{
    ReportingConversion([this] {
        const int n = numberSampleAdd;
        const double step = depthIntervalAdd / 100.0;
        if (n <= 0)
            return;
        const int columns = DataGridEdit->ColCount();
        const int oldRows = DataGridEdit->RowCount();
        DataGridEdit->SetRowCount(oldRows + n);
        for (int r = oldRows; r < oldRows + n; ++r) {
            const double length = (r > 1 ? RowLength(r - 1) : 0) + step;
            SetCellNumber(0, r, GeneralText(length), length);
            for (int c = 1; c < columns; ++c) {
                int last = r - 1;
                while (last >= 1 && DataGridEdit->Cells(c, last).isEmpty())
                    --last;
                DataGridEdit->SetCells(c, last + 1, QStringLiteral("0"));
            }
        }
    });
}

void TEditDataNewForm::AddSamplesButtonClick()
{
    ReportingConversion([this] {
        const int n = numberSampleAdd;
        const double step = depthIntervalAdd / 100.0;
        const int s = Selection().Bottom;
        if (n <= 0 || s < 1)
            return;
        setWindowTitle(rtl::IntToStr(s));
        const int columns = DataGridEdit->ColCount();
        DataGridEdit->SetRowCount(DataGridEdit->RowCount() + n);
        for (int r = DataGridEdit->RowCount() - 1; r >= s + n; --r) {
            const double length = RowLength(r - n) + n * step;
            SetCellNumber(0, r, GeneralText(length), length);
            for (int c = 1; c < columns; ++c)
                MoveCell(c, r - n, c, r);
        }
        // The new rows continue from the row above them, so a sounding that starts
        // below ground or has gaps keeps its lengths in order.
        const double base = s > 1 ? RowLength(s - 1) : 0;
        for (int k = 0; k < n; ++k) {
            const double length = base + (k + 1) * step;
            SetCellNumber(0, s + k, GeneralText(length), length);
            for (int c = 1; c < columns; ++c)
                DataGridEdit->SetCells(c, s + k, QStringLiteral("0"));
        }
    });
}

void TEditDataNewForm::deleteSampleBeginButtonClick()
{
    const int n = numberSampleDel;
    const int rows = DataGridEdit->RowCount();
    if (n <= 0)
        return;
    for (int c = 1; c < DataGridEdit->ColCount(); ++c)
        for (int r = 1; r <= rows - n - 1; ++r)
            MoveCell(c, r + n, c, r);
    DataGridEdit->SetRowCount(std::max(1, rows - n));
}

void TEditDataNewForm::DeleteSampleButtonClick()
{
    const int n = numberSampleDel;
    const int rows = DataGridEdit->RowCount();
    if (n <= 0)
        return;
    for (int c = 1; c < DataGridEdit->ColCount(); ++c) {
        for (int r = rows - 1; r >= std::max(1, rows - n); --r) {
            int last = r;
            while (last >= 1 && DataGridEdit->Cells(c, last).isEmpty())
                --last;
            if (last >= 1)
                DataGridEdit->SetCells(c, last, QString());
        }
    }
    DataGridEdit->SetRowCount(std::max(1, rows - n));
}

void TEditDataNewForm::DeleteSamplesButtonClick()
{
    const int n = numberSampleDel;
    const int rows = DataGridEdit->RowCount();
    const int s = Selection().Top;
    if (n <= 0 || s < 1)
        return;
    for (int c = 1; c < DataGridEdit->ColCount(); ++c)
        for (int r = s; r <= rows - n - 1; ++r)
            MoveCell(c, r + n, c, r);
    DataGridEdit->SetRowCount(std::max(1, rows - n));
}

void TEditDataNewForm::CentreColumn(int ACol)
{
    int last = DataGridEdit->RowCount() - 1;
    while (last >= 1 && DataGridEdit->Cells(ACol, last).isEmpty())
        --last;
    if (last < 1)
        return;
    double reference = 0;
    if (!StrictNumber(DataGridEdit->Cells(ACol, last), reference))
        reference = 0;
    for (int r = 1; r <= last; ++r) {
        double value = 0;
        if (StrictNumber(DataGridEdit->Cells(ACol, r), value))
            DataGridEdit->SetCells(ACol, r, GeneralText(value - reference));
    }
}

void TEditDataNewForm::CentreMagSignalsButtonClick()
{
    if (MagXCol < 0 || MagYCol < 0 || MagZCol < 0)
        return;
    for (int col : {MagXCol, MagYCol, MagZCol})
        CentreColumn(col);
    if (MagX2Col >= 0 && MagY2Col >= 0 && MagZ2Col >= 0)
        for (int col : {MagX2Col, MagY2Col, MagZ2Col})
            CentreColumn(col);
}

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
    return false;
}

bool TEditDataNewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DataGridEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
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
    if (HeadingEvent(watched, event))
        return true;
    if (watched == DataGridEdit->viewport()) {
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
