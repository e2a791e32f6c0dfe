#include "editor/HeaderEditor.h"

#include "editor/HeaderItems.h"
#include "editor/SoundingFormHost.h"
#include "editor/formsounding.h"
#include "model/SettingsXML.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

using i18n::_;

TCPTHeaderDockForm *CPTHeaderDockForm = nullptr;

namespace
{

// --- the row tables -------------------------------------------------------------------

// Captions of the Info grid, rows 1 to 26.
const char *const InfoCaptions[] = {
    i18n::N_("Project name"),
    i18n::N_("Project number"),
    i18n::N_("Test number"),
    i18n::N_("Cone number"),
    i18n::N_("Location"),
    i18n::N_("Operator"),
    i18n::N_("Date"),
    i18n::N_("Start time"),
    i18n::N_("Penetration Length"),
    i18n::N_("Pre drilling length"),
    i18n::N_("Pre drilling text"),
    i18n::N_("Water/Collapse level"),
    i18n::N_("Casing length"),
    i18n::N_("Ground level"),
    i18n::N_("Coordinate N-S"),
    i18n::N_("Coordinate E-W"),
    i18n::N_("Coordinate system"),
    i18n::N_("Own coordinate system"),
    i18n::N_("Reference level"),
    i18n::N_("Own reference level"),
    i18n::N_("Remark 1"),
    i18n::N_("Remark 2"),
    i18n::N_("Remark on level"),
    i18n::N_("Area tip"),
    i18n::N_("Area sleeve"),
    i18n::N_("Filter loc. pore pressure"),
};
static_assert(std::size(InfoCaptions) == 26);

// Captions of the Extra GEF grid, rows 1 to 30. The blank after "of" in row 4 is a
// no-break space: that is the catalogue's key.
const char *const BroCaptions[] = {
    i18n::N_("Stop criteria"),
    i18n::N_("Stop criteria other"),
    i18n::N_("Application class"),
    i18n::N_("Name of\u00A0CPT penetrometer rig"),
    i18n::N_("Type of CPT penetrometer rig"),
    i18n::N_("Other type of rig"),
    i18n::N_("Maximum pushing force [kN]"),
    i18n::N_("Reaction force provided by"),
    i18n::N_("Unusual circumstances"),
    i18n::N_("Correction method used"),
    i18n::N_("Method for processing interruptions used"),
    i18n::N_("Method for the determination of the zid"),
    i18n::N_("Method for the determination of the xyid"),
    i18n::N_("Source owner name"),
    i18n::N_("Source owner number"),
    i18n::N_("Delivery framework"),
    i18n::N_("Acquisition framework"),
    i18n::N_("Measurer horizontal location"),
    i18n::N_("Measurer horizontal location number"),
    i18n::N_("Date measurement horizontal location"),
    i18n::N_("Measurer vertical location"),
    i18n::N_("Measurer vertical location number"),
    i18n::N_("Date measurement vertical location"),
    i18n::N_("Surface qualification"),
    i18n::N_("Dissipation test"),
    i18n::N_("Conducted expert correction"),
    i18n::N_("Conducted extra investigation"),
    i18n::N_("Date report"),
    i18n::N_("Date last adjustments"),
    i18n::N_("Date investigation"),
};
static_assert(std::size(BroCaptions) == 30);

// One plot range of the Scale grid: caption (translated or as it stands), unit, the
// settings' minimum and maximum, and what a cell that is not a number stores.
struct TScaleRow {
    const char *Caption;
    bool Translated;
    const char *Unit;
    double TSettings::*Min;
    double TSettings::*Max;
    double DefaultMin;
    double DefaultMax;
};

const TScaleRow ScaleRows[] = {
    {"qc,qt,qe,qn", false, "MPa", &TSettings::qcmin, &TSettings::qcmax, 0, 20},
    {"fs", false, "MPa", &TSettings::fsmin, &TSettings::fsmax, 0, 0.5},
    {"Rf", false, "%", &TSettings::rfmin, &TSettings::rfmax, 0, 10},
    {"u,u,uo", false, "MPa", &TSettings::umin, &TSettings::umax, -0.2, 0.8},
    {"v;z, -v;z'", false, "MPa", &TSettings::rovzmin, &TSettings::rovzmax, 0, 500},
    {"u/qc", false, "", &TSettings::uqcmin, &TSettings::uqcmax, -1, 4},
    {"Bq", false, "", &TSettings::bqmin, &TSettings::bqmax, -0.2, 0.8},
    {"IFA", false, "\u00B0", &TSettings::ifamin, &TSettings::ifamax, 0, 50},
    {"Ic", false, "", &TSettings::icmin, &TSettings::icmax, 0, 5},
    {"Su", false, "kPa", &TSettings::sumin2, &TSettings::sumax2, 0, 1000},
    {"Dr", false, "%", &TSettings::drmin2, &TSettings::drmax2, 0, 100},
    {"N60", false, "", &TSettings::n60min, &TSettings::n60max, 0, 50},
    {"qnorm", false, "", &TSettings::qnormmin, &TSettings::qnormmax, 0, 500},
    {"fnorm", false, "%", &TSettings::fnormmin, &TSettings::fnormmax, 0, 10},
    {i18n::N_("I (inclination)"), true, "\u00B0", &TSettings::imin, &TSettings::imax, 0, 15},
    {"Qst,Qt [kN]", false, "kN", &TSettings::qstmin, &TSettings::qstmax, 0, 50},
    {i18n::N_("Magnatic XYZ"), true, "nT", &TSettings::magmin, &TSettings::magmax, -160000, 40000},
    {i18n::N_("Magnatic X"), true, "nT", &TSettings::magXmin, &TSettings::magXmax, -100000, 100000},
    {i18n::N_("Magnatic Y"), true, "nT", &TSettings::magYmin, &TSettings::magYmax, -100000, 100000},
    {i18n::N_("Magnatic Z"), true, "nT", &TSettings::magZmin, &TSettings::magZmax, -100000, 100000},
    {i18n::N_("Temperature"), true, "\u00B0C", &TSettings::tempmin, &TSettings::tempmax, 0, 30},
    {i18n::N_("Conductivity"), true, "S/m", &TSettings::ecmin, &TSettings::ecmax, 0, 500},
    {i18n::N_("Permitivity"), true, "", &TSettings::ermin, &TSettings::ermax, 0, 50},
};
static_assert(std::size(ScaleRows) == 23);
// The row of Su, whose range the qt-based Su plot follows.
constexpr int SuScaleRow = 10;

// Items of the boxes only the header editor has, in index order.
const QStringList ReferenceLevelItems = {
    i18n::N_("Own Reference Level"), "NAP", i18n::N_("Low Low Water Spring"),
    i18n::N_("Ostend Level"),        "TAW", i18n::N_("Normal Null")};
const QStringList PorePressureItems = {"u1", "u2", "u3"};
const QStringList DeliveryFrameworkItems = {"Rechtsgrond mijnbouwwet", "Rechtsgrond waterwet",
                                            "Opdracht publieke taakuitvoering"};
const QStringList AcquisitionFrameworkItems = {"Waterkering",         "Bouwwerk en constructie",
                                               "Infrastructuur land", "Infrastructuur water",
                                               "Milieuonderzoek",     "Controle onderzoek"};

// --- numbers and dates ----------------------------------------------------------------

QString Fixed52(double value)
{
    return rtl::FloatToStrF(value, rtl::ffFixed, 5, 2);
}

// A cell that is not a number in the program's format (decimal ".") gives the default.
double Number(const QString &text, double defaultValue = 0)
{
    return rtl::StrToFloatDef(text, defaultValue);
}

const QDate DayZero(1899, 12, 30);

QDate ToDate(rtl::TDateTime value)
{
    return DayZero.addDays(qint64(std::floor(value)));
}

rtl::TDateTime FromDate(const QDate &date)
{
    return rtl::TDateTime(DayZero.daysTo(date));
}

QTime ToTime(double value)
{
    const double fraction = value - std::floor(value);
    return QTime(0, 0).addMSecs(int(rtl::Round(fraction * 86400000.0)) % 86400000);
}

double FromTime(const QTime &time)
{
    return time.msecsSinceStartOfDay() / 86400000.0;
}

// The item index of a stored enumeration value; values without an item select nothing.
int ItemIndex(int value, const QComboBox *box)
{
    return value >= 0 && value < box->count() ? value : -1;
}

TSignalIdent PoreKind(const QString &text)
{
    return text == QLatin1String("u1")   ? TSignalIdent::u1
           : text == QLatin1String("u2") ? TSignalIdent::u2
                                         : TSignalIdent::u3;
}

void FillItems(QComboBox *box, const QStringList &items)
{
    const int index = box->currentIndex();
    box->clear();
    for (const QString &item : items)
        box->addItem(_(item));
    box->setCurrentIndex(index);
}

QComboBox *DropDown(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A box that also takes typed text; a typed text is never added to the items.
QComboBox *TextBox(QWidget *parent, const char *name)
{
    QComboBox *box = DropDown(parent, name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QDateEdit *DatePicker(QWidget *parent, const char *name)
{
    auto *picker = new QDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setMinimumDate(QDate(100, 1, 1));
    picker->setCalendarPopup(true);
    return picker;
}

QCheckBox *CheckBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLineEdit *Edit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPushButton *Button(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

TStringGrid *Grid(QWidget *parent, const char *name, int cols, int rows)
{
    auto *grid = new TStringGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    for (int row = 1; row < rows; ++row)
        for (int col = 1; col < cols; ++col)
            grid->SetCells(col, row, QString());
    return grid;
}

// The row captions are read whole: the caption column grows with the longest caption of
// the language shown, the value column gives up what it takes (down to a minimum).
void FitCaptionColumn(TStringGrid *grid, int captionWidth, int valueWidth)
{
    const QFontMetrics metrics(grid->verticalHeader()->font());
    int widest = 0;
    for (int row = 1; row < grid->RowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(grid->Cells(0, row)) + 12);
    const int caption = std::max(captionWidth, widest);
    grid->SetColWidth(0, caption);
    grid->SetColWidth(1, std::max(valueWidth - (caption - captionWidth), 140));
}

// An editor in a value cell (column and row counted with the fixed ones).
void PutInCell(TStringGrid *grid, int col, int row, QWidget *editor)
{
    grid->setCellWidget(row - 1, col - 1, editor);
}

// The state of an editor as one text, to compare with what the form put there.
QString EditorState(const QWidget *editor)
{
    if (auto *box = qobject_cast<const QComboBox *>(editor))
        return QString::number(box->currentIndex()) + QLatin1Char('|') + box->currentText();
    if (auto *check = qobject_cast<const QCheckBox *>(editor))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *picker = qobject_cast<const QDateTimeEdit *>(editor))
        return picker->dateTime().toString(Qt::ISODateWithMs);
    if (auto *edit = qobject_cast<const QLineEdit *>(editor))
        return edit->text();
    return QString();
}

QString CellKey(const TStringGrid *grid, int col, int row)
{
    return grid->objectName() + QLatin1Char(':') + QString::number(col) + QLatin1Char(':') +
           QString::number(row);
}

QString EditorKey(const QWidget *editor)
{
    return QStringLiteral("editor:") + editor->objectName();
}

} // namespace

// ------------------------------------------------------------------- creation

TCPTHeaderDockForm::TCPTHeaderDockForm(QWidget *parent) : TDockToolForm(parent)
{
    setObjectName(QStringLiteral("CPTHeaderDockForm"));
    if (!parent)
        setWindowFlags(FloatingFlags());
    FormCreate();
    resize(400, 775);
}

void TCPTHeaderDockForm::FormCreate()
{
    Bro1PageLMDPageControl = new QTabWidget(Body());
    Bro1PageLMDPageControl->setObjectName(QStringLiteral("Bro1PageLMDPageControl"));
    Bro1PageLMDPageControl->setTabPosition(QTabWidget::South);
    InfoLMDTabSheet = CreateInfoPage();
    ScaleLMDTabSheet = CreateScalePage();
    BRO = CreateBroPage();
    Bro1PageLMDPageControl->addTab(InfoLMDTabSheet, QString());
    Bro1PageLMDPageControl->addTab(ScaleLMDTabSheet, QString());
    Bro1PageLMDPageControl->addTab(BRO, QString());
    auto *layout = new QVBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Bro1PageLMDPageControl);

    for (TStringGrid *grid : {HeaderStringGrid, ScaleStringGrid, BroStringGrid}) {
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        for (QHeaderView *header : {grid->horizontalHeader(), grid->verticalHeader()}) {
            connect(header, &QHeaderView::sectionResized, this, [this] { PlaceFixedCellButtons(); });
            connect(header, &QHeaderView::geometriesChanged, this, [this] { PlaceFixedCellButtons(); });
        }
        for (QScrollBar *bar : {grid->horizontalScrollBar(), grid->verticalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, [this] { PlaceFixedCellButtons(); });
    }
    TranslateTexts();
    ConnectHandlers();
    PrevCol = -1;
    PrevRow = -1;
}

QWidget *TCPTHeaderDockForm::CreateInfoPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("InfoLMDTabSheet"));
    HeaderStringGrid = Grid(page, "HeaderStringGrid", 2, 27);
    HeaderStringGrid->SetColWidth(0, 131);
    HeaderStringGrid->SetColWidth(1, 212);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HeaderStringGrid);

    QWidget *cells = HeaderStringGrid->viewport();
    ChangeForAllButton = Button(HeaderStringGrid->horizontalHeader()->viewport(), "ChangeForAllButton");
    StartDatePicker = DatePicker(cells, "StartDatePicker");
    StartTimePicker = new QTimeEdit(cells);
    StartTimePicker->setObjectName(QStringLiteral("StartTimePicker"));
    StartTimePicker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // A drop-down list: a typed text has no system code.
    CoorSysComboBox = DropDown(cells, "CoorSysComboBox");
    OwnCoordinateEdit = Edit(cells, "OwnCoordinateEdit");
    RefLevelComboBox = TextBox(cells, "RefLevelComboBox");
    OwnReferenceEdit = Edit(cells, "OwnReferenceEdit");
    RemarkDepthButton = Button(cells, "RemarkDepthButton");
    PorePressureComboBox = TextBox(cells, "PorePressureComboBox");
    PutInCell(HeaderStringGrid, 1, 7, StartDatePicker);
    PutInCell(HeaderStringGrid, 1, 8, StartTimePicker);
    PutInCell(HeaderStringGrid, 1, 17, CoorSysComboBox);
    PutInCell(HeaderStringGrid, 1, 18, OwnCoordinateEdit);
    PutInCell(HeaderStringGrid, 1, 19, RefLevelComboBox);
    PutInCell(HeaderStringGrid, 1, 20, OwnReferenceEdit);
    PutInCell(HeaderStringGrid, 1, 23, RemarkDepthButton);
    PutInCell(HeaderStringGrid, 1, 26, PorePressureComboBox);
    return page;
}

QWidget *TCPTHeaderDockForm::CreateScalePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ScaleLMDTabSheet"));
    ScaleStringGrid = Grid(page, "ScaleStringGrid", 4, 25);
    const int widths[] = {116, 64, 49, 43};
    for (int col = 0; col < 4; ++col)
        ScaleStringGrid->SetColWidth(col, widths[col]);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScaleStringGrid);
    DefaultScaleValButton = Button(ScaleStringGrid, "DefaultScaleValButton");
    ChangeAllScaleButton = Button(ScaleStringGrid->verticalHeader()->viewport(), "ChangeAllScaleButton");
    return page;
}

QWidget *TCPTHeaderDockForm::CreateBroPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("BRO"));
    BroStringGrid = Grid(page, "BroStringGrid", 2, 31);
    BroStringGrid->SetColWidth(0, 200);
    BroStringGrid->SetColWidth(1, 200);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BroStringGrid);

    QWidget *cells = BroStringGrid->viewport();
    ChangeForAll2Button = Button(BroStringGrid->horizontalHeader()->viewport(), "ChangeForAll2Button");
    StopCriteriaComboBox = DropDown(cells, "StopCriteriaComboBox");
    StopCriteriaComboBox->setMaxVisibleItems(9);
    ApplicationClassComboBox = DropDown(cells, "ApplicationClassComboBox");
    Type_CPT_rigComboBox = DropDown(cells, "Type_CPT_rigComboBox");
    ReactionForceComboBox = DropDown(cells, "ReactionForceComboBox");
    CorUsedCheckBox = CheckBox(cells, "CorUsedCheckBox");
    BewerkOnderbrCheckBox = CheckBox(cells, "BewerkOnderbrCheckBox");
    MethVerPosComboBox = DropDown(cells, "MethVerPosComboBox");
    MethHorPosComboBox = DropDown(cells, "MethHorPosComboBox");
    KaderAanleveringComboBox = DropDown(cells, "KaderAanleveringComboBox");
    KaderInwinningComboBox = DropDown(cells, "KaderInwinningComboBox");
    HorPosMeasurementDateTimePicker = DatePicker(cells, "HorPosMeasurementDateTimePicker");
    VertPosMeasurementDateTimePicker = DatePicker(cells, "VertPosMeasurementDateTimePicker");
    PPDUitgevoerdMT109CheckBox = CheckBox(cells, "PPDUitgevoerdMT109CheckBox");
    ExpertCorrecMT110CheckBox = CheckBox(cells, "ExpertCorrecMT110CheckBox");
    AanvullendOnderzoekMT111CheckBox = CheckBox(cells, "AanvullendOnderzoekMT111CheckBox");
    ReportDateMT112DateTimePicker = DatePicker(cells, "ReportDateMT112DateTimePicker");
    LastModificationMT113DateTimePicker = DatePicker(cells, "LastModificationMT113DateTimePicker");
    AanvullendonderzoekMT114DateTimePicker = DatePicker(cells, "AanvullendonderzoekMT114DateTimePicker");
    const std::pair<int, QWidget *> editors[] = {
        {1, StopCriteriaComboBox},
        {3, ApplicationClassComboBox},
        {5, Type_CPT_rigComboBox},
        {8, ReactionForceComboBox},
        {10, CorUsedCheckBox},
        {11, BewerkOnderbrCheckBox},
        {12, MethVerPosComboBox},
        {13, MethHorPosComboBox},
        {16, KaderAanleveringComboBox},
        {17, KaderInwinningComboBox},
        {20, HorPosMeasurementDateTimePicker},
        {23, VertPosMeasurementDateTimePicker},
        {25, PPDUitgevoerdMT109CheckBox},
        {26, ExpertCorrecMT110CheckBox},
        {27, AanvullendOnderzoekMT111CheckBox},
        {28, ReportDateMT112DateTimePicker},
        {29, LastModificationMT113DateTimePicker},
        {30, AanvullendonderzoekMT114DateTimePicker},
    };
    for (const auto &[row, editor] : editors)
        PutInCell(BroStringGrid, 1, row, editor);
    return page;
}

void TCPTHeaderDockForm::ConnectHandlers()
{
    for (TStringGrid *grid : {HeaderStringGrid, ScaleStringGrid, BroStringGrid})
        connect(grid, &QTableWidget::itemChanged, this, [this] { UpdateValues(); });
    for (TStringGrid *grid : {HeaderStringGrid, ScaleStringGrid})
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
            // Counted with the fixed row and column.
            if (col + 1 != PrevCol || row + 1 != PrevRow) {
                UpdateValues();
                PrevCol = col + 1;
                PrevRow = row + 1;
            }
        });

    connect(RefLevelComboBox, &QComboBox::currentIndexChanged, this, [this] { RefLevelComboBoxChange(); });
    connect(CoorSysComboBox, &QComboBox::currentIndexChanged, this, [this] { CoorSysComboBoxChange(); });
    connect(PorePressureComboBox, &QComboBox::currentIndexChanged, this,
            [this] { PorePressureComboBoxChange(); });
    connect(StopCriteriaComboBox, &QComboBox::currentIndexChanged, this, [this] { UpdateValues(); });
    for (QComboBox *box :
         {ApplicationClassComboBox, Type_CPT_rigComboBox, ReactionForceComboBox, MethVerPosComboBox,
          MethHorPosComboBox, KaderAanleveringComboBox, KaderInwinningComboBox})
        connect(box, &QComboBox::activated, this, [this] { UpdateValues(); });
    for (QCheckBox *box : {CorUsedCheckBox, BewerkOnderbrCheckBox, PPDUitgevoerdMT109CheckBox,
                           ExpertCorrecMT110CheckBox, AanvullendOnderzoekMT111CheckBox})
        connect(box, &QCheckBox::clicked, this, [this] { UpdateValues(); });
    for (QDateEdit *picker :
         {HorPosMeasurementDateTimePicker, VertPosMeasurementDateTimePicker, ReportDateMT112DateTimePicker,
          LastModificationMT113DateTimePicker, AanvullendonderzoekMT114DateTimePicker})
        connect(picker, &QDateEdit::dateChanged, this, [this] { UpdateValues(); });
    connect(StartDatePicker, &QDateEdit::dateChanged, this, [this] { StartDatePickerChange(); });
    connect(StartTimePicker, &QTimeEdit::timeChanged, this, [this] { StartTimePickerChange(); });
    connect(OwnCoordinateEdit, &QLineEdit::editingFinished, this, [this] { OwnCoordinateEditExit(); });
    connect(OwnReferenceEdit, &QLineEdit::editingFinished, this, [this] { OwnReferenceEditExit(); });

    connect(RemarkDepthButton, &QPushButton::clicked, this, [this] { RemarkDepthButtonClick(); });
    for (QPushButton *button : {ChangeForAllButton, ChangeForAll2Button})
        connect(button, &QPushButton::clicked, this, [this] { ChangeForAllButtonClick(); });
    connect(ChangeAllScaleButton, &QPushButton::clicked, this, [this] { ChangeAllScaleButtonClick(); });
    connect(DefaultScaleValButton, &QPushButton::clicked, this, [this] { DefaultScaleValButtonClick(); });
}

// ------------------------------------------------------------------- texts

void TCPTHeaderDockForm::TranslateTexts()
{
    const bool wasFilling = initvalues;
    initvalues = true;
    // The blank at the end is part of the caption.
    setWindowTitle(_("Information on project and Cone Penetration Test "));
    Bro1PageLMDPageControl->setTabText(0, _("Info"));
    Bro1PageLMDPageControl->setTabText(1, _("Scale"));
    Bro1PageLMDPageControl->setTabText(2, _("Extra GEF"));
    ChangeForAllButton->setText(_("Edit all CPT's"));
    ChangeForAll2Button->setText(_("Edit all CPT's"));
    RemarkDepthButton->setText(QStringLiteral("..."));
    DefaultScaleValButton->setText(_("Default"));
    ChangeAllScaleButton->setText(_("Scale for all"));
    SetCaptions();
    SetItems();
    initvalues = wasFilling;
    if (F_Sounding)
        InitCPTInfo();
}

void TCPTHeaderDockForm::SetCaptions()
{
    for (int row = 1; row <= 26; ++row)
        HeaderStringGrid->SetCells(0, row, _(InfoCaptions[row - 1]));
    for (int row = 1; row <= 30; ++row)
        BroStringGrid->SetCells(0, row, _(BroCaptions[row - 1]));
    ScaleStringGrid->SetCells(1, 0, _("unit"));
    ScaleStringGrid->SetCells(2, 0, _("min"));
    ScaleStringGrid->SetCells(3, 0, _("max"));
    for (int row = 1; row <= 23; ++row) {
        const TScaleRow &scale = ScaleRows[row - 1];
        const QString caption = QString::fromUtf8(scale.Caption);
        ScaleStringGrid->SetCells(0, row, scale.Translated ? _(caption) : caption);
        ScaleStringGrid->SetCells(1, row, QString::fromUtf8(scale.Unit));
    }
    FitCaptionColumn(HeaderStringGrid, 131, 212);
    FitCaptionColumn(BroStringGrid, 200, 200);
}

void TCPTHeaderDockForm::SetItems()
{
    FillItems(CoorSysComboBox, header_items::CoordinateSystems);
    FillItems(RefLevelComboBox, ReferenceLevelItems);
    FillItems(PorePressureComboBox, PorePressureItems);
    FillItems(StopCriteriaComboBox, header_items::StopCriteria);
    FillItems(ApplicationClassComboBox, header_items::ApplicationClasses);
    FillItems(Type_CPT_rigComboBox, header_items::RigTypes);
    FillItems(ReactionForceComboBox, header_items::ReactionForces);
    FillItems(MethVerPosComboBox, header_items::VerticalMethods);
    FillItems(MethHorPosComboBox, header_items::HorizontalMethods);
    FillItems(KaderAanleveringComboBox, DeliveryFrameworkItems);
    FillItems(KaderInwinningComboBox, AcquisitionFrameworkItems);
}

// ------------------------------------------------------------------- filling

void TCPTHeaderDockForm::InitCPTInfo()
{
    if (!F_Sounding)
        return;
    const TCpt &cpt = *F_Sounding;
    initvalues = true;
    struct ClearOnExit {
        bool &Flag;
        ~ClearOnExit() { Flag = false; }
    } clear{initvalues};

    Bro1PageLMDPageControl->setEnabled(true);
    TStringGrid *info = HeaderStringGrid;
    info->SetCells(1, 1, cpt.ProjectName.isEmpty() ? cpt.ClientName : cpt.ProjectName);
    info->SetCells(1, 2, cpt.JobNumber);
    info->SetCells(1, 3, cpt.SoundingNr);
    info->SetCells(1, 4, cpt.ConeNumber);
    info->SetCells(1, 5, cpt.Location);
    info->SetCells(1, 6, cpt.Operator);
    StartDatePicker->setDate(ToDate(cpt.StartDate));
    StartTimePicker->setTime(ToTime(cpt.StartTime));
    info->SetCells(1, 9, Fixed52(cpt.PenetrationLength));
    info->SetCells(1, 10, cpt.UsePreDrill && cpt.PreDrill != 0 ? Fixed52(cpt.PreDrill) : QString());
    info->SetCells(1, 11, F_Settings ? F_Settings->PredrillText : QString());
    // Shown when set or not 0: a level of 0 that is not set stays empty.
    info->SetCells(1, 12, cpt.UseWaterlevel || cpt.Waterlevel != 0 ? Fixed52(cpt.Waterlevel) : QString());
    info->SetCells(1, 13, F_Settings ? Fixed52(F_Settings->CasingDepth) : QString());
    info->SetCells(1, 14, Fixed52(cpt.GroundLevel));
    info->SetCells(1, 15, rtl::FloatToStr(cpt.YID_NS));
    info->SetCells(1, 16, rtl::FloatToStr(cpt.XID_EW));
    info->SetCells(1, 21, cpt.Remark);
    info->SetCells(1, 22, cpt.Remark2);
    if (cpt.ConeInformation) {
        info->SetCells(1, 24, Fixed52(cpt.ConeInformation->Channel1Cal().Area));
        info->SetCells(1, 25, Fixed52(cpt.ConeInformation->Channel2Cal().Area));
    }

    if (F_Settings)
        for (int row = 1; row <= 23; ++row) {
            ScaleStringGrid->SetCells(2, row, rtl::FloatToStr(F_Settings->*ScaleRows[row - 1].Min));
            ScaleStringGrid->SetCells(3, row, rtl::FloatToStr(F_Settings->*ScaleRows[row - 1].Max));
        }

    TStringGrid *bro = BroStringGrid;
    const int stop = cpt.factors ? int(rtl::Round(cpt.factors->MeasureVar17)) : -1;
    StopCriteriaComboBox->setCurrentIndex(ItemIndex(stop, StopCriteriaComboBox));
    ApplicationClassComboBox->setCurrentIndex(ItemIndex(cpt.Application_class, ApplicationClassComboBox));
    bro->SetCells(1, 4, cpt.CPT_Unit_name);
    Type_CPT_rigComboBox->setCurrentIndex(ItemIndex(cpt.Unit_type, Type_CPT_rigComboBox));
    bro->SetCells(1, 7, rtl::IntToStr(cpt.CapacityOfTheRig));
    ReactionForceComboBox->setCurrentIndex(ItemIndex(cpt.Reaction_force, ReactionForceComboBox));
    bro->SetCells(1, 9, cpt.MT11_unusual_circumstances);
    CorUsedCheckBox->setChecked(cpt.MT20);
    BewerkOnderbrCheckBox->setChecked(cpt.MT21);
    MethVerPosComboBox->setCurrentIndex(ItemIndex(cpt.MT42, MethVerPosComboBox));
    MethHorPosComboBox->setCurrentIndex(ItemIndex(cpt.MT43, MethHorPosComboBox));
    bro->SetCells(1, 14, cpt.MT101_naam);
    bro->SetCells(1, 15, cpt.MT101_kvk);
    // The sounding's own frameworks, so that an untouched box never carries another
    // sounding's choice.
    KaderAanleveringComboBox->setCurrentIndex(KaderAanleveringComboBox->findText(cpt.Delivery_framework));
    KaderInwinningComboBox->setCurrentIndex(KaderInwinningComboBox->findText(cpt.Acquisition_framework));
    bro->SetCells(1, 18, cpt.MT104_naam);
    bro->SetCells(1, 19, cpt.MT104_kvk);
    HorPosMeasurementDateTimePicker->setDate(ToDate(cpt.MT105));
    bro->SetCells(1, 21, cpt.MT106_naam);
    bro->SetCells(1, 22, cpt.MT106_kvk);
    VertPosMeasurementDateTimePicker->setDate(ToDate(cpt.MT107));
    bro->SetCells(1, 24, cpt.Surface_qualification);
    PPDUitgevoerdMT109CheckBox->setChecked(cpt.MT109);
    ExpertCorrecMT110CheckBox->setChecked(cpt.MT110);
    AanvullendOnderzoekMT111CheckBox->setChecked(cpt.MT111);
    ReportDateMT112DateTimePicker->setDate(ToDate(cpt.MT112));
    LastModificationMT113DateTimePicker->setDate(ToDate(cpt.MT113));
    AanvullendonderzoekMT114DateTimePicker->setDate(ToDate(cpt.MT114));

    FillPorePressureBox();
    SetReferenceLevel();
    SetCoordinateSystem();
    RememberFilled();
}

void TCPTHeaderDockForm::FillPorePressureBox()
{
    // The last present of u1, u2, u3 is shown.
    FShownPoreKind.clear();
    for (const QString &kind : PorePressureItems)
        if (F_Sounding->IdentSet.test(PoreKind(kind)))
            FShownPoreKind = kind;
    PorePressureComboBox->setEnabled(!FShownPoreKind.isEmpty());
    PorePressureComboBox->setCurrentIndex(PorePressureItems.indexOf(FShownPoreKind));
    if (FShownPoreKind.isEmpty())
        PorePressureComboBox->setEditText(QString());
}

void TCPTHeaderDockForm::SetReferenceLevel()
{
    // Index 0 is the own level, index i > 0 the level of value i - 1.
    const TZidLevel zid = F_Sounding->Zid;
    const bool own = zid == Own;
    const bool known = zid >= NAP && zid <= NNULL;
    RefLevelComboBox->setCurrentIndex(own ? 0 : known ? int(zid) + 1 : 1);
    OwnReferenceEdit->setEnabled(own);
    OwnReferenceEdit->setText(F_Sounding->ZidSystem);
}

void TCPTHeaderDockForm::SetCoordinateSystem()
{
    OwnCoordinateEdit->clear();
    const int code = int(F_Sounding->XYIDSystemCode);
    const int index = code >= OwnC && code <= GK ? code : int(RD);
    CoorSysComboBox->setCurrentIndex(index);
    OwnCoordinateEdit->setEnabled(index == OwnC);
    if (index == OwnC)
        OwnCoordinateEdit->setText(F_Sounding->XYIDSystem);
    SetCoordinateCaptions(index == RD);
}

void TCPTHeaderDockForm::SetCoordinateCaptions(bool rd)
{
    HeaderStringGrid->SetCells(0, 16, rd ? _("Coordinate X") : _("Coordinate E-W"));
    HeaderStringGrid->SetCells(0, 15, rd ? _("Coordinate Y") : _("Coordinate N-S"));
}

void TCPTHeaderDockForm::ShowNothing()
{
    initvalues = true;
    for (TStringGrid *grid : {HeaderStringGrid, BroStringGrid})
        for (int row = 1; row < grid->RowCount(); ++row)
            grid->SetCells(1, row, QString());
    for (int row = 1; row < ScaleStringGrid->RowCount(); ++row)
        for (int col = 2; col <= 3; ++col)
            ScaleStringGrid->SetCells(col, row, QString());
    for (QWidget *editor : Editors()) {
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            box->setCurrentIndex(-1);
            if (box->isEditable())
                box->setEditText(QString());
        } else if (auto *check = qobject_cast<QCheckBox *>(editor))
            check->setChecked(false);
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->clear();
    }
    FShownPoreKind.clear();
    FFilled.clear();
    Bro1PageLMDPageControl->setEnabled(false);
    initvalues = false;
}

void TCPTHeaderDockForm::ForgetSounding(const TCpt *ASounding, const TSettings *ASettings)
{
    const bool sounding = F_Sounding && F_Sounding == ASounding;
    const bool settings = F_Settings && F_Settings == ASettings;
    if (!sounding && !settings)
        return;
    F_Sounding = nullptr;
    F_Settings = nullptr;
    ShowNothing();
}

// ------------------------------------------------------------------- what the user changed

QList<QWidget *> TCPTHeaderDockForm::Editors() const
{
    return {StartDatePicker,
            StartTimePicker,
            CoorSysComboBox,
            OwnCoordinateEdit,
            RefLevelComboBox,
            OwnReferenceEdit,
            PorePressureComboBox,
            StopCriteriaComboBox,
            ApplicationClassComboBox,
            Type_CPT_rigComboBox,
            ReactionForceComboBox,
            CorUsedCheckBox,
            BewerkOnderbrCheckBox,
            MethVerPosComboBox,
            MethHorPosComboBox,
            KaderAanleveringComboBox,
            KaderInwinningComboBox,
            HorPosMeasurementDateTimePicker,
            VertPosMeasurementDateTimePicker,
            PPDUitgevoerdMT109CheckBox,
            ExpertCorrecMT110CheckBox,
            AanvullendOnderzoekMT111CheckBox,
            ReportDateMT112DateTimePicker,
            LastModificationMT113DateTimePicker,
            AanvullendonderzoekMT114DateTimePicker};
}

void TCPTHeaderDockForm::RememberFilled()
{
    FFilled.clear();
    for (TStringGrid *grid : {HeaderStringGrid, BroStringGrid})
        for (int row = 1; row < grid->RowCount(); ++row)
            AcceptCell(grid, 1, row);
    for (int row = 1; row < ScaleStringGrid->RowCount(); ++row)
        for (int col = 2; col <= 3; ++col)
            AcceptCell(ScaleStringGrid, col, row);
    for (QWidget *editor : Editors())
        AcceptEditor(editor);
}

bool TCPTHeaderDockForm::CellChanged(TStringGrid *grid, int col, int row) const
{
    const auto found = FFilled.constFind(CellKey(grid, col, row));
    return found != FFilled.constEnd() && *found != grid->Cells(col, row);
}

void TCPTHeaderDockForm::AcceptCell(TStringGrid *grid, int col, int row)
{
    FFilled.insert(CellKey(grid, col, row), grid->Cells(col, row));
}

bool TCPTHeaderDockForm::EditorChanged(QWidget *editor) const
{
    const auto found = FFilled.constFind(EditorKey(editor));
    return found != FFilled.constEnd() && *found != EditorState(editor);
}

void TCPTHeaderDockForm::AcceptEditor(QWidget *editor)
{
    FFilled.insert(EditorKey(editor), EditorState(editor));
}

// ------------------------------------------------------------------- writing back

void TCPTHeaderDockForm::UpdateValues()
{
    if (initvalues || !F_Sounding)
        return;
    TCpt &cpt = *F_Sounding;
    bool written = false;
    // Each source is taken once: true when the user changed it, and from then on its
    // content is what the sounding holds.
    auto cell = [&](TStringGrid *grid, int col, int row) {
        if (!CellChanged(grid, col, row))
            return false;
        AcceptCell(grid, col, row);
        written = true;
        return true;
    };
    auto editor = [&](QWidget *widget) {
        if (!EditorChanged(widget))
            return false;
        AcceptEditor(widget);
        written = true;
        return true;
    };
    TStringGrid *info = HeaderStringGrid;
    TStringGrid *bro = BroStringGrid;
    auto infoText = [&](int row) { return info->Cells(1, row); };
    auto broText = [&](int row) { return bro->Cells(1, row); };

    if (cell(info, 1, 12)) {
        // An empty level switches the level off and keeps the value.
        const QString text = infoText(12);
        cpt.UseWaterlevel = !text.isEmpty();
        if (!text.isEmpty())
            cpt.Waterlevel = Number(text);
    }
    if (cell(info, 1, 14))
        cpt.GroundLevel = Number(infoText(14));
    if (cell(info, 1, 1)) {
        cpt.ClientName = infoText(1);
        cpt.ProjectName = infoText(1);
    }
    QString TCpt::*const texts[] = {&TCpt::JobNumber, &TCpt::SoundingNr, &TCpt::ConeNumber, &TCpt::Location,
                                    &TCpt::Operator};
    for (int row = 2; row <= 6; ++row)
        if (cell(info, 1, row))
            cpt.*texts[row - 2] = infoText(row);
    if (cell(info, 1, 10)) {
        const double preDrill = infoText(10).isEmpty() ? 0 : Number(infoText(10));
        cpt.PreDrill = preDrill;
        cpt.UsePreDrill = preDrill != 0;
    }
    if (cell(info, 1, 21))
        cpt.Remark = infoText(21);
    if (cell(info, 1, 22))
        cpt.Remark2 = infoText(22);
    if (cell(info, 1, 11) && F_Settings)
        F_Settings->PredrillText = infoText(11);
    if (editor(StopCriteriaComboBox) && cpt.factors)
        cpt.factors->MeasureVar17 = StopCriteriaComboBox->currentIndex();
    if (editor(ReactionForceComboBox) && ReactionForceComboBox->currentIndex() >= 0)
        cpt.Reaction_force = TReactionForce(ReactionForceComboBox->currentIndex());
    if (cell(bro, 1, 9))
        cpt.MT11_unusual_circumstances = broText(9);
    if (editor(CorUsedCheckBox))
        cpt.MT20 = CorUsedCheckBox->isChecked();
    if (editor(BewerkOnderbrCheckBox))
        cpt.MT21 = BewerkOnderbrCheckBox->isChecked();
    if (editor(MethVerPosComboBox) && MethVerPosComboBox->currentIndex() >= 0)
        cpt.MT42 = TMethVerPos(MethVerPosComboBox->currentIndex());
    if (editor(MethHorPosComboBox) && MethHorPosComboBox->currentIndex() >= 0)
        cpt.MT43 = TMethHorPos(MethHorPosComboBox->currentIndex());
    if (cell(bro, 1, 14))
        cpt.MT101_naam = broText(14);
    if (cell(bro, 1, 15) && !broText(15).isEmpty())
        cpt.MT101_kvk = broText(15);
    if (cell(bro, 1, 18)) {
        cpt.MT104_naam = broText(18);
        cpt.Measurer_horizontal_location = broText(18);
    }
    if (cell(bro, 1, 19) && !broText(19).isEmpty()) {
        cpt.MT104_kvk = broText(19);
        cpt.Measurer_horizontal_location_number = rtl::StrToIntDef(broText(19), 0);
    }
    if (cell(bro, 1, 21)) {
        cpt.MT106_naam = broText(21);
        cpt.Measurer_vertical_location = broText(21);
    }
    if (cell(bro, 1, 22) && !broText(22).isEmpty()) {
        cpt.MT106_kvk = broText(22);
        cpt.Measurer_vertical_location_number = rtl::StrToIntDef(broText(22), 0);
    }
    if (editor(HorPosMeasurementDateTimePicker))
        cpt.MT105 = FromDate(HorPosMeasurementDateTimePicker->date());
    if (editor(VertPosMeasurementDateTimePicker))
        cpt.MT107 = FromDate(VertPosMeasurementDateTimePicker->date());
    if (editor(PPDUitgevoerdMT109CheckBox))
        cpt.MT109 = PPDUitgevoerdMT109CheckBox->isChecked();
    if (editor(ExpertCorrecMT110CheckBox))
        cpt.MT110 = ExpertCorrecMT110CheckBox->isChecked();
    if (editor(AanvullendOnderzoekMT111CheckBox))
        cpt.MT111 = AanvullendOnderzoekMT111CheckBox->isChecked();
    if (editor(ReportDateMT112DateTimePicker))
        cpt.MT112 = FromDate(ReportDateMT112DateTimePicker->date());
    if (editor(LastModificationMT113DateTimePicker))
        cpt.MT113 = FromDate(LastModificationMT113DateTimePicker->date());
    if (editor(AanvullendonderzoekMT114DateTimePicker))
        cpt.MT114 = FromDate(AanvullendonderzoekMT114DateTimePicker->date());
    if (editor(ApplicationClassComboBox) && ApplicationClassComboBox->currentIndex() >= 0)
        cpt.Application_class = TApplicationclass(ApplicationClassComboBox->currentIndex());
    if (cell(bro, 1, 4))
        cpt.CPT_Unit_name = broText(4);
    if (editor(Type_CPT_rigComboBox) && Type_CPT_rigComboBox->currentIndex() >= 0)
        cpt.Unit_type = TUnit_type(Type_CPT_rigComboBox->currentIndex());
    if (cell(bro, 1, 7) && !broText(7).isEmpty())
        cpt.CapacityOfTheRig = rtl::StrToIntDef(broText(7), 0);
    if (editor(KaderAanleveringComboBox))
        cpt.Delivery_framework = KaderAanleveringComboBox->currentText();
    if (editor(KaderInwinningComboBox))
        cpt.Acquisition_framework = KaderInwinningComboBox->currentText();
    if (cell(bro, 1, 24))
        cpt.Surface_qualification = broText(24);
    if (cell(info, 1, 13)) {
        const double casing = Number(infoText(13));
        cpt.CasingDepth = casing;
        if (F_Settings)
            F_Settings->CasingDepth = casing;
    }
    if (F_Settings)
        for (int row = 1; row <= 23; ++row) {
            const TScaleRow &scale = ScaleRows[row - 1];
            const bool min = cell(ScaleStringGrid, 2, row);
            const bool max = cell(ScaleStringGrid, 3, row);
            if (min)
                F_Settings->*scale.Min = Number(ScaleStringGrid->Cells(2, row), scale.DefaultMin);
            if (max)
                F_Settings->*scale.Max = Number(ScaleStringGrid->Cells(3, row), scale.DefaultMax);
            if ((min || max) && row == SuScaleRow) {
                F_Settings->sumin2_qt = F_Settings->sumin2;
                F_Settings->sumax2_qt = F_Settings->sumax2;
            }
        }
    if (cell(info, 1, 16))
        cpt.XID_EW = Number(infoText(16));
    if (cell(info, 1, 15))
        cpt.YID_NS = Number(infoText(15));
    if (cell(info, 1, 24)) {
        const double area = Number(infoText(24));
        if (cpt.ConeInformation)
            cpt.ConeInformation->Channel1Cal().Area = area;
        if (cpt.factors)
            cpt.factors->MeasureVar1 = area;
    }
    if (cell(info, 1, 25)) {
        const double area = Number(infoText(25));
        if (cpt.ConeInformation)
            cpt.ConeInformation->Channel2Cal().Area = area;
        if (cpt.factors)
            cpt.factors->MeasureVar2 = area;
    }
    if (editor(OwnReferenceEdit))
        cpt.ZidSystem = OwnReferenceEdit->text();
    if (editor(OwnCoordinateEdit))
        cpt.XYIDSystem = OwnCoordinateEdit->text();
    // The two system boxes wrote their field in their own handler.
    editor(RefLevelComboBox);
    editor(CoorSysComboBox);

    if (written)
        RefreshActiveWindow(true);
}

void TCPTHeaderDockForm::UpdatePorePressureFilterPos()
{
    if (!F_Sounding || FShownPoreKind.isEmpty())
        return;
    TCpt &cpt = *F_Sounding;
    const QString chosen = PorePressureComboBox->currentText();
    if (!PorePressureItems.contains(chosen))
        return;
    TSignal *signal = cpt.getSignal(PoreKind(FShownPoreKind));
    if (!signal)
        return;
    const TSignalIdent from = signal->SignalIdent;
    const TSignalIdent to = PoreKind(chosen);
    // Another signal already of the chosen kind: relabelling would leave two of one kind.
    if (to != from && cpt.getSignal(to)) {
        const bool wasFilling = initvalues;
        initvalues = true;
        PorePressureComboBox->setCurrentIndex(PorePressureItems.indexOf(FShownPoreKind));
        initvalues = wasFilling;
        return;
    }
    cpt.IdentSet.reset(from);
    if (cpt.factors) {
        cpt.factors->MeasureVar7 = to == TSignalIdent::u1 ? 1 : 0;
        cpt.factors->MeasureVar8 = to == TSignalIdent::u2 ? 1 : 0;
        cpt.factors->MeasureVar9 = to == TSignalIdent::u3 ? 1 : 0;
    }
    signal->SignalIdent = to;
    cpt.IdentSet.set(to);
    FShownPoreKind = chosen;
    AcceptEditor(PorePressureComboBox);
}

TSoundingForm *TCPTHeaderDockForm::ActiveWindow() const
{
    return FHost ? FHost->ActiveSoundingForm() : nullptr;
}

void TCPTHeaderDockForm::RefreshActiveWindow(bool rebuild)
{
    TSoundingForm *active = ActiveWindow();
    if (!active)
        return;
    if (rebuild)
        active->UpdateClone();
    active->RedrawSheets();
    for (QTabBar *strip : {active->PrintPreviewTabControl, active->PlotsPageTabControl})
        if (strip->count() > 0)
            strip->setCurrentIndex(0);
}

// ------------------------------------------------------------------- handlers

void TCPTHeaderDockForm::RefLevelComboBoxChange()
{
    if (initvalues || !F_Sounding)
        return;
    const int index = RefLevelComboBox->currentIndex();
    if (index < 0)
        return;
    F_Sounding->Zid = index == 0 ? Own : TZidLevel(index - 1);
    OwnReferenceEdit->setEnabled(index == 0);
    UpdateValues();
}

void TCPTHeaderDockForm::CoorSysComboBoxChange()
{
    if (initvalues || !F_Sounding)
        return;
    const int index = CoorSysComboBox->currentIndex();
    if (index < 0)
        return;
    F_Sounding->XYIDSystemCode = TCoordinateLevel(index);
    OwnCoordinateEdit->setEnabled(index == OwnC);
    SetCoordinateCaptions(index == RD);
    UpdateValues();
}

void TCPTHeaderDockForm::PorePressureComboBoxChange()
{
    if (initvalues)
        return;
    UpdatePorePressureFilterPos();
}

void TCPTHeaderDockForm::StartDatePickerChange()
{
    if (initvalues || !F_Sounding)
        return;
    F_Sounding->StartDate = FromDate(StartDatePicker->date());
    AcceptEditor(StartDatePicker);
    RefreshActiveWindow(false);
}

void TCPTHeaderDockForm::StartTimePickerChange()
{
    if (initvalues || !F_Sounding)
        return;
    F_Sounding->StartTime = FromTime(StartTimePicker->time());
    AcceptEditor(StartTimePicker);
    RefreshActiveWindow(false);
}

void TCPTHeaderDockForm::OwnCoordinateEditExit()
{
    if (initvalues || !F_Sounding)
        return;
    F_Sounding->XYIDSystem = OwnCoordinateEdit->text();
    AcceptEditor(OwnCoordinateEdit);
}

void TCPTHeaderDockForm::OwnReferenceEditExit()
{
    if (initvalues || !F_Sounding)
        return;
    F_Sounding->ZidSystem = OwnReferenceEdit->text();
    AcceptEditor(OwnReferenceEdit);
}

void TCPTHeaderDockForm::RemarkDepthButtonClick()
{
    if (TSoundingForm *active = ActiveWindow())
        active->CommentondepthMenuItemClick();
}

void TCPTHeaderDockForm::ChangeForAllButtonClick()
{
    if (TSoundingForm *active = ActiveWindow())
        active->ChangeHeaderProjectButtonClick();
}

void TCPTHeaderDockForm::ChangeAllScaleButtonClick()
{
    if (TSoundingForm *active = ActiveWindow())
        active->ChangeScaleButtonClick();
}

void TCPTHeaderDockForm::DefaultScaleValButtonClick()
{
    if (F_Settings)
        F_Settings->SetDefaultValuesScale();
    RefreshActiveWindow(false);
    InitCPTInfo();
}

// ------------------------------------------------------------------- layout

void TCPTHeaderDockForm::PlaceFixedCellButtons()
{
    // Over cell (1, 0) of the Info and Extra GEF grids: the first column heading.
    for (auto [grid, button] :
         {std::pair{HeaderStringGrid, ChangeForAllButton}, {BroStringGrid, ChangeForAll2Button}}) {
        const QHeaderView *header = grid->horizontalHeader();
        button->setGeometry(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    }
    // Over cell (0, 0) of the Scale grid, the corner, and over cell (0, 24), the last
    // row heading.
    const QHeaderView *top = ScaleStringGrid->horizontalHeader();
    const QHeaderView *side = ScaleStringGrid->verticalHeader();
    const int frame = ScaleStringGrid->frameWidth();
    DefaultScaleValButton->setGeometry(frame, frame, side->width(), top->height());
    DefaultScaleValButton->raise();
    ChangeAllScaleButton->setGeometry(0, side->sectionViewportPosition(23), side->width(),
                                      side->sectionSize(23));
}

bool TCPTHeaderDockForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        PlaceFixedCellButtons();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            UpdateValues();
    }
    return TDockToolForm::eventFilter(watched, event);
}

bool TCPTHeaderDockForm::AcceptsDockClient(TDockClient *Client) const
{
    return qobject_cast<TCPTHeaderDockForm *>(Client) != nullptr;
}

Qt::WindowFlags TCPTHeaderDockForm::FloatingFlags() const
{
    return Qt::Tool | Qt::FramelessWindowHint;
}
