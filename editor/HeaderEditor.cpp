/*
 * A dockable editor for the header of one sounding, laid out as three grid pages: project and test
 * information, plot scales kept in the settings, and the extra fields of a BRO delivery. Each page
 * is a string grid with a caption column and value columns. Row tables give every row its caption
 * and say how its value is shown, filled, stored or written. Combo boxes, date pickers and check
 * boxes sit over value cells. InitCPTInfo fills everything from F_Sounding and F_Settings while
 * initvalues is set, and RememberFilled then records what each cell and editor holds. UpdateValues
 * runs on edits, cell moves and Return; it writes back only what differs from that record, marks
 * it again and redraws the active sounding window, while buttons over heading cells pass their
 * actions to that window and are placed again whenever a header, scroll bar or grid moves.
 */
#include "editor/HeaderEditor.h"

#include "editor/HeaderItems.h"
#include "editor/HeaderWidgets.h"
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
#include <iterator>

using i18n::_;
using namespace header_widgets;

TCPTHeaderDockForm *CPTHeaderDockForm = nullptr;

namespace
{

// Items of the boxes only the header editor has, in index order.
const QStringList ReferenceLevelItems = {
    i18n::N_("Own Reference Level"), "NAP", i18n::N_("Low Low Water Spring"),
    i18n::N_("Ostend Level"),        "TAW", i18n::N_("Normal Null")};
// Order matters: a kind's position here is its box index (indexOf in FillPorePressureBox and in
// the relabel), and FShownPoreKind always holds one of these texts or is empty.
const QStringList PorePressureItems = {"u1", "u2", "u3"};
const QStringList DeliveryFrameworkItems = {"Rechtsgrond mijnbouwwet", "Rechtsgrond waterwet",
                                            "Opdracht publieke taakuitvoering"};
const QStringList AcquisitionFrameworkItems = {"Waterkering",         "Bouwwerk en constructie",
                                               "Infrastructuur land", "Infrastructuur water",
                                               "Milieuonderzoek",     "Controle onderzoek"};

// Any text but "u1" or "u2", the empty text included, gives u3; callers pass only texts taken from
// PorePressureItems or checked against it with contains.
TSignalIdent PoreKind(const QString &text)
{
    return text == QLatin1String("u1")   ? TSignalIdent::u1
           : text == QLatin1String("u2") ? TSignalIdent::u2
                                         : TSignalIdent::u3;
}

// The items in the current language; the box keeps its selected index.
void FillItems(QComboBox *box, const QStringList &items)
{
    // The index survives the refill, so a box showing item 3 still shows item 3 in the new
    // language, and -1 (nothing chosen) stays -1. Clearing and refilling raise the box's index
    // signals, so callers run this before handlers are connected or with initvalues set.
    const int index = box->currentIndex();
    box->clear();
    AddItems(box, items);
    box->setCurrentIndex(index);
}

// A page filled by one grid: a fixed caption column and heading row, 18-pixel rows.
// The rows are counted once the page's row table is made (SetRows).
QWidget *GridPage(const char *name, TStringGrid *&grid, const char *gridName, int cols)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    grid = new TStringGrid(page);
    grid->setObjectName(QLatin1String(gridName));
    grid->SetColCount(cols);
    // Rows are 18 pixels high, and an editor put into a cell takes that height.
    grid->verticalHeader()->setDefaultSectionSize(18);
    // Typing any key starts editing a cell, as do a double click, the platform's edit key and a
    // click on a selected cell.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return page;
}

// The heading row and Rows more, every value cell empty.
void SetRows(TStringGrid *grid, int rows)
{
    // The heading is row 0, so Rows entries need Rows + 1 grid rows. Only value columns are
    // emptied; column 0 keeps its captions.
    grid->SetRowCount(rows + 1);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col < grid->ColCount(); ++col)
            grid->SetCells(col, row, QString());
}

// The row captions are read whole: the caption column grows with the longest caption of
// the language shown, the value column gives up what it takes (down to a minimum).
void FitCaptionColumn(TStringGrid *grid, int captionWidth, int valueWidth)
{
    const QFontMetrics metrics(grid->verticalHeader()->font());
    int widest = 0;
    for (int row = 1; row < grid->RowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(grid->Cells(0, row)) + 12);
    // Example for the Info grid (131, 212): a widest caption of 150 pixels needs 162, so the
    // captions get 162 and the values 212 - 31 = 181. A caption of 250 pixels would leave the
    // values 81, so they are held at 140.
    const int caption = std::max(captionWidth, widest);
    grid->SetColWidth(0, caption);
    grid->SetColWidth(1, std::max(valueWidth - (caption - captionWidth), 140));
}

// The Scale grid's columns as laid out: captions, unit, min, max.
constexpr int ScaleColWidths[] = {116, 64, 49, 43};

// The Scale grid's columns at least as wide as their heading and texts: a magnetometer's
// range ("-160000") and a translated caption are wider than the layout.
void FitScaleColumns(TStringGrid *grid)
{
    // Each column gets one list of its texts below the heading row, and WidthsToShow turns each
    // list into the width that column needs.
    std::vector<QStringList> texts(std::size(ScaleColWidths));
    for (std::size_t col = 0; col < texts.size(); ++col)
        for (int row = 1; row < grid->RowCount(); ++row)
            texts[col] << grid->Cells(int(col), row);
    const std::vector<int> needed = grid->WidthsToShow(texts);
    for (std::size_t col = 0; col < needed.size(); ++col)
        grid->SetColWidth(int(col), std::max(ScaleColWidths[col], needed[col]));
}

// The editors of a row table over their value cells (row i + 1 holds entry i).
void PutEditorsInCells(TStringGrid *grid, const std::vector<THeaderRow> &rows)
{
    // QTableWidget coordinates leave out the fixed heading row and caption column, so table cell
    // (i, 0) is grid cell (1, i + 1). A row without an editor keeps a plain text cell.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Editor)
            grid->setCellWidget(int(i), 0, rows[i].Editor);
}

} // namespace

// ------------------------------------------------------------------- creation

TCPTHeaderDockForm::TCPTHeaderDockForm(QWidget *parent) : TDockToolForm(parent)
{
    setObjectName(QStringLiteral("CPTHeaderDockForm"));
    // With no parent to dock into, the form starts as a floating tool window.
    if (!parent)
        setWindowFlags(FloatingFlags());
    FormCreate();
    resize(400, 775);
}

// The form's widgets go after its own destructor, with the window's children: a grid
// still signals and sends events as it goes (its headers change geometry, its scroll
// bars move), and the handlers would place buttons of a form that is gone, over grids
// of which some are freed already. They hear nothing from now on.
TCPTHeaderDockForm::~TCPTHeaderDockForm()
{
    for (TStringGrid *grid : {HeaderStringGrid, ScaleStringGrid, BroStringGrid}) {
        grid->removeEventFilter(this);
        grid->viewport()->removeEventFilter(this);
    }
    // findChildren searches all descendants, so this removes the connections from headers, scroll
    // bars, grids and cell editors that FormCreate and ConnectHandlers made.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

void TCPTHeaderDockForm::FormCreate()
{
    Bro1PageLMDPageControl = new QTabWidget(Body());
    Bro1PageLMDPageControl->setObjectName(QStringLiteral("Bro1PageLMDPageControl"));
    Bro1PageLMDPageControl->setTabPosition(QTabWidget::South);
    // The pages create the grids and editors that the loop below and ConnectHandlers use, so they
    // must come first.
    InfoLMDTabSheet = CreateInfoPage();
    ScaleLMDTabSheet = CreateScalePage();
    BRO = CreateBroPage();
    Bro1PageLMDPageControl->addTab(InfoLMDTabSheet, QString());
    Bro1PageLMDPageControl->addTab(ScaleLMDTabSheet, QString());
    Bro1PageLMDPageControl->addTab(BRO, QString());
    auto *layout = new QVBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Bro1PageLMDPageControl);

    // Each grid and its viewport pass events through eventFilter (resize, show, Return). Any
    // header or scroll movement places the heading-cell buttons again, because those buttons are
    // not part of the grid's own layout.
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
    // Texts and box items are set before any handler is connected, so filling them writes nothing
    // into a sounding.
    TranslateTexts();
    ConnectHandlers();
    // -1 matches no cell, so the first move to any cell always commits pending edits.
    PrevCol = -1;
    PrevRow = -1;
}

QWidget *TCPTHeaderDockForm::CreateInfoPage()
{
    QWidget *page = GridPage("InfoLMDTabSheet", HeaderStringGrid, "HeaderStringGrid", 2);
    // These are the layout widths; SetCaptions later widens the caption column to its longest
    // translated caption.
    HeaderStringGrid->SetColWidth(0, 131);
    HeaderStringGrid->SetColWidth(1, 212);

    // Editors live in the grid's viewport, where cell widgets go. The Change-for-all button lives
    // in the column heading's viewport, over the heading cell.
    QWidget *cells = HeaderStringGrid->viewport();
    ChangeForAllButton = Button(HeaderStringGrid->horizontalHeader()->viewport(), "ChangeForAllButton");
    StartDatePicker = DatePicker(cells, "StartDatePicker");
    StartTimePicker = new QTimeEdit(cells);
    StartTimePicker->setObjectName(QStringLiteral("StartTimePicker"));
    StartTimePicker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    CoorSysComboBox = DropDown(cells, "CoorSysComboBox");
    OwnCoordinateEdit = Edit(cells, "OwnCoordinateEdit");
    RefLevelComboBox = TextBox(cells, "RefLevelComboBox");
    OwnReferenceEdit = Edit(cells, "OwnReferenceEdit");
    RemarkDepthButton = Button(cells, "RemarkDepthButton");
    PorePressureComboBox = TextBox(cells, "PorePressureComboBox");
    // The row table is built once the editors exist, because its rows hold the form's editors, and
    // its size sets the grid's row count.
    FInfoRows = HeaderInfoRows(*this);
    SetRows(HeaderStringGrid, int(FInfoRows.size()));
    PutEditorsInCells(HeaderStringGrid, FInfoRows);
    return page;
}

QWidget *TCPTHeaderDockForm::CreateScalePage()
{
    QWidget *page = GridPage("ScaleLMDTabSheet", ScaleStringGrid, "ScaleStringGrid", 4);
    // The last row holds the button "Scale for all".
    SetRows(ScaleStringGrid, int(HeaderScaleRows.size()) + 1);
    for (std::size_t col = 0; col < std::size(ScaleColWidths); ++col)
        ScaleStringGrid->SetColWidth(int(col), ScaleColWidths[col]);
    // This button is parented to the grid itself so that it can cover the corner above the row
    // captions. ChangeAllScaleButton goes into the row headings and covers the last row's caption.
    DefaultScaleValButton = Button(ScaleStringGrid, "DefaultScaleValButton");
    ChangeAllScaleButton = Button(ScaleStringGrid->verticalHeader()->viewport(), "ChangeAllScaleButton");
    return page;
}

QWidget *TCPTHeaderDockForm::CreateBroPage()
{
    QWidget *page = GridPage("BRO", BroStringGrid, "BroStringGrid", 2);
    BroStringGrid->SetColWidth(0, 200);
    BroStringGrid->SetColWidth(1, 200);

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
    FBroRows = HeaderBroRows(*this);
    SetRows(BroStringGrid, int(FBroRows.size()));
    PutEditorsInCells(BroStringGrid, FBroRows);
    return page;
}

void TCPTHeaderDockForm::ConnectHandlers()
{
    // Any cell text change commits at once. Cells written while initvalues is set commit nothing,
    // because UpdateValues returns at once.
    for (TStringGrid *grid : {HeaderStringGrid, ScaleStringGrid, BroStringGrid})
        connect(grid, &QTableWidget::itemChanged, this, [this] { UpdateValues(); });
    // The Extra GEF grid is left out: only in the Info and Scale grids does moving to another cell
    // commit. PrevCol and PrevRow are shared by both grids and counted in grid coordinates.
    for (TStringGrid *grid : {HeaderStringGrid, ScaleStringGrid})
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
            // Counted with the fixed row and column.
            if (col + 1 != PrevCol || row + 1 != PrevRow) {
                UpdateValues();
                PrevCol = col + 1;
                PrevRow = row + 1;
            }
        });

    // These three handlers deal with their own field before committing the rest.
    connect(RefLevelComboBox, &QComboBox::currentIndexChanged, this, [this] { RefLevelComboBoxChange(); });
    connect(CoorSysComboBox, &QComboBox::currentIndexChanged, this, [this] { CoorSysComboBoxChange(); });
    connect(PorePressureComboBox, &QComboBox::currentIndexChanged, this,
            [this] { PorePressureComboBoxChange(); });
    // The stop criterion commits on any index change, programmatic ones too. The other boxes
    // commit only when the user picks an item (activated).
    connect(StopCriteriaComboBox, &QComboBox::currentIndexChanged, this, [this] { UpdateValues(); });
    for (QComboBox *box :
         {ApplicationClassComboBox, Type_CPT_rigComboBox, ReactionForceComboBox, MethVerPosComboBox,
          MethHorPosComboBox, KaderAanleveringComboBox, KaderInwinningComboBox})
        connect(box, &QComboBox::activated, this, [this] { UpdateValues(); });
    // clicked is raised only by the user, never by setChecked while filling.
    for (QCheckBox *box : {CorUsedCheckBox, BewerkOnderbrCheckBox, PPDUitgevoerdMT109CheckBox,
                           ExpertCorrecMT110CheckBox, AanvullendOnderzoekMT111CheckBox})
        connect(box, &QCheckBox::clicked, this, [this] { UpdateValues(); });
    // dateChanged also fires on setDate, but filling runs under initvalues, so only the user's
    // changes commit.
    for (QDateEdit *picker :
         {HorPosMeasurementDateTimePicker, VertPosMeasurementDateTimePicker, ReportDateMT112DateTimePicker,
          LastModificationMT113DateTimePicker, AanvullendonderzoekMT114DateTimePicker})
        connect(picker, &QDateEdit::dateChanged, this, [this] { UpdateValues(); });
    connect(StartDatePicker, &QDateEdit::dateChanged, this, [this] { StartDatePickerChange(); });
    connect(StartTimePicker, &QTimeEdit::timeChanged, this, [this] { StartTimePickerChange(); });
    // The own-system texts are written once editing ends, not on every key.
    connect(OwnCoordinateEdit, &QLineEdit::editingFinished, this, [this] { OwnCoordinateEditExit(); });
    connect(OwnReferenceEdit, &QLineEdit::editingFinished, this, [this] { OwnReferenceEditExit(); });

    connect(RemarkDepthButton, &QPushButton::clicked, this, [this] { RemarkDepthButtonClick(); });
    // Both pages' buttons run the same action of the active window.
    for (QPushButton *button : {ChangeForAllButton, ChangeForAll2Button})
        connect(button, &QPushButton::clicked, this, [this] { ChangeForAllButtonClick(); });
    connect(ChangeAllScaleButton, &QPushButton::clicked, this, [this] { ChangeAllScaleButtonClick(); });
    connect(DefaultScaleValButton, &QPushButton::clicked, this, [this] { DefaultScaleValButtonClick(); });
}

// ------------------------------------------------------------------- texts

void TCPTHeaderDockForm::TranslateTexts()
{
    // Translation refills captions and items under initvalues, so the cell and index signals this
    // raises write nothing. The earlier state of the flag comes back afterwards.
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
    // SetCaptions writes the plain captions, so a shown sounding is filled again: this restores
    // the RD captions where the sounding uses RD and renews the marks.
    if (F_Sounding)
        InitCPTInfo();
}

void TCPTHeaderDockForm::SetCaptions()
{
    // Entry i of a row table is grid row i + 1.
    for (auto [grid, rows] : {std::pair{HeaderStringGrid, &FInfoRows}, {BroStringGrid, &FBroRows}})
        for (std::size_t i = 0; i < rows->size(); ++i)
            grid->SetCells(0, int(i) + 1, _((*rows)[i].Caption));
    ScaleStringGrid->SetCells(1, 0, _("unit"));
    ScaleStringGrid->SetCells(2, 0, _("min"));
    ScaleStringGrid->SetCells(3, 0, _("max"));
    for (std::size_t i = 0; i < HeaderScaleRows.size(); ++i) {
        const TScaleRow &scale = HeaderScaleRows[i];
        const QString caption = QString::fromUtf8(scale.Caption);
        // Only rows flagged Translated go through translation; other captions stay as written, and
        // units are never translated.
        ScaleStringGrid->SetCells(0, int(i) + 1, scale.Translated ? _(caption) : caption);
        ScaleStringGrid->SetCells(1, int(i) + 1, QString::fromUtf8(scale.Unit));
    }
    // Widths are fitted after every caption is in, because they depend on the language shown.
    FitCaptionColumn(HeaderStringGrid, 131, 212);
    FitCaptionColumn(BroStringGrid, 200, 200);
    FitScaleColumns(ScaleStringGrid);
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
    // Nothing is shown without a sounding; ShowNothing is the empty state.
    if (!F_Sounding)
        return;
    initvalues = true;
    // This clears initvalues however the fill ends, an exception included, so edits are not left
    // ignored. It sets false rather than the earlier value.
    struct ClearOnExit {
        bool &Flag;
        ~ClearOnExit() { Flag = false; }
    } clear{initvalues};

    // ShowNothing disables the pages; a filled sounding enables them again.
    Bro1PageLMDPageControl->setEnabled(true);
    FillRows(HeaderStringGrid, FInfoRows);
    // Scale limits are member pointers into the settings. Without settings, the min and max cells
    // keep what they showed.
    if (F_Settings)
        for (std::size_t i = 0; i < HeaderScaleRows.size(); ++i) {
            const int row = int(i) + 1;
            ScaleStringGrid->SetCells(2, row, rtl::FloatToStr(F_Settings->*HeaderScaleRows[i].Min));
            ScaleStringGrid->SetCells(3, row, rtl::FloatToStr(F_Settings->*HeaderScaleRows[i].Max));
        }
    // Fitted again now that the limits are in the cells, because a wide range needs a wider
    // column.
    FitScaleColumns(ScaleStringGrid);
    FillRows(BroStringGrid, FBroRows);

    // These three boxes map sounding values to indices, so they are set apart from the row tables.
    FillPorePressureBox();
    SetReferenceLevel();
    SetCoordinateSystem();
    // This comes last: the marks take the filled state as their baseline, so UpdateValues writes
    // back only what the user changes after this.
    RememberFilled();
}

void TCPTHeaderDockForm::FillRows(TStringGrid *Grid, const std::vector<THeaderRow> &Rows)
{
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const THeaderRow &row = Rows[i];
        // A Show that returns no text leaves its cell as it is. Fill sets the row's editor from
        // the sounding.
        if (row.Show)
            if (const std::optional<QString> text = row.Show(*F_Sounding, F_Settings))
                Grid->SetCells(1, int(i) + 1, *text);
        if (row.Fill)
            row.Fill(*F_Sounding);
    }
}

void TCPTHeaderDockForm::FillPorePressureBox()
{
    // The last present of u1, u2, u3 is shown.
    FShownPoreKind.clear();
    // The last kind present wins: with u1 and u3 both present, the box shows u3.
    for (const QString &kind : PorePressureItems)
        if (F_Sounding->IdentSet.test(PoreKind(kind)))
            FShownPoreKind = kind;
    // With no kind present the box is disabled and has no selection, since indexOf of an empty
    // text is -1. An editable box's text is cleared as well.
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
    // Example: a level of value 2 shows at index 3, and Own at 0. Any value outside NAP..NNULL
    // falls back to index 1.
    RefLevelComboBox->setCurrentIndex(own ? 0 : known ? int(zid) + 1 : 1);
    OwnReferenceEdit->setEnabled(own);
    // The own reference text is shown even when another level is chosen; the edit is only
    // disabled.
    OwnReferenceEdit->setText(F_Sounding->ZidSystem);
}

void TCPTHeaderDockForm::SetCoordinateSystem()
{
    OwnCoordinateEdit->clear();
    const int code = int(F_Sounding->XYIDSystemCode);
    // Codes from OwnC to GK serve as box indices unchanged; any other code shows the RD index.
    const int index = code >= OwnC && code <= GK ? code : int(RD);
    CoorSysComboBox->setCurrentIndex(index);
    OwnCoordinateEdit->setEnabled(index == OwnC);
    // The own-system text is filled in only for the own system; otherwise the edit stays empty.
    if (index == OwnC)
        OwnCoordinateEdit->setText(F_Sounding->XYIDSystem);
    SetCoordinateCaptions(index == RD);
}

void TCPTHeaderDockForm::SetCoordinateCaptions(bool rd)
{
    // Only rows with an RD caption change; every other row keeps its caption.
    for (std::size_t i = 0; i < FInfoRows.size(); ++i)
        if (const char *rdCaption = FInfoRows[i].RdCaption)
            HeaderStringGrid->SetCells(0, int(i) + 1, _(rd ? rdCaption : FInfoRows[i].Caption));
}

void TCPTHeaderDockForm::ShowNothing()
{
    // Clearing cells and editors raises change signals, and initvalues keeps those from writing
    // anywhere.
    initvalues = true;
    for (TStringGrid *grid : {HeaderStringGrid, BroStringGrid})
        for (int row = 1; row < grid->RowCount(); ++row)
            grid->SetCells(1, row, QString());
    for (int row = 1; row < ScaleStringGrid->RowCount(); ++row)
        for (int col = 2; col <= 3; ++col)
            ScaleStringGrid->SetCells(col, row, QString());
    for (QWidget *editor : Editors()) {
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // Index -1 leaves the box with no selection, and an editable box also loses its typed
            // text.
            box->setCurrentIndex(-1);
            if (box->isEditable())
                box->setEditText(QString());
        } else if (auto *check = qobject_cast<QCheckBox *>(editor))
            check->setChecked(false);
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->clear();
    }
    FShownPoreKind.clear();
    // The marks go with the values; the next InitCPTInfo records them anew.
    FMarks.Clear();
    Bro1PageLMDPageControl->setEnabled(false);
    initvalues = false;
}

void TCPTHeaderDockForm::ForgetSounding(const TCpt *ASounding, const TSettings *ASettings)
{
    // If either pointer matches, both are dropped. A call about other soundings or settings leaves
    // the form as it is.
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
    QList<QWidget *> editors;
    for (const std::vector<THeaderRow> *rows : {&FInfoRows, &FBroRows})
        for (const THeaderRow &row : *rows)
            if (row.Editor && !qobject_cast<QPushButton *>(row.Editor))
                editors << row.Editor;
    return editors;
}

void TCPTHeaderDockForm::RememberFilled()
{
    FMarks.Clear();
    // Marks cover the value cells of Info and Extra GEF (column 1) and the Scale min and max
    // (columns 2 and 3). Caption and unit cells are never written back.
    for (TStringGrid *grid : {HeaderStringGrid, BroStringGrid})
        for (int row = 1; row < grid->RowCount(); ++row)
            FMarks.MarkCell(grid, 1, row);
    for (int row = 1; row < ScaleStringGrid->RowCount(); ++row)
        for (int col = 2; col <= 3; ++col)
            FMarks.MarkCell(ScaleStringGrid, col, row);
    for (QWidget *editor : Editors())
        FMarks.MarkEditor(editor);
}

bool TCPTHeaderDockForm::TakeCell(TStringGrid *Grid, int Col, int Row)
{
    // A change is taken only once: marking the cell again makes the next call false until the user
    // changes it anew. Example: an edit raises itemChanged and is written, and the cell move that
    // follows calls UpdateValues again but writes nothing.
    if (!FMarks.CellChanged(Grid, Col, Row))
        return false;
    FMarks.MarkCell(Grid, Col, Row);
    return true;
}

bool TCPTHeaderDockForm::TakeEditor(QWidget *Editor)
{
    if (!FMarks.EditorChanged(Editor))
        return false;
    FMarks.MarkEditor(Editor);
    return true;
}

// ------------------------------------------------------------------- writing back

void TCPTHeaderDockForm::UpdateValues()
{
    // Edits made while filling, or with no sounding, are dropped.
    if (initvalues || !F_Sounding)
        return;
    bool written = WriteRows(HeaderStringGrid, FInfoRows);
    // WriteRows stands first in the ||, so the Extra GEF rows are written even when Info rows
    // already were.
    written = WriteRows(BroStringGrid, FBroRows) || written;
    if (F_Settings)
        for (std::size_t i = 0; i < HeaderScaleRows.size(); ++i) {
            const TScaleRow &scale = HeaderScaleRows[i];
            const int row = int(i) + 1;
            // Min and max are taken separately, so when both change, both are written and marked
            // again.
            const bool min = TakeCell(ScaleStringGrid, 2, row);
            const bool max = TakeCell(ScaleStringGrid, 3, row);
            if (min)
                F_Settings->*scale.Min = rtl::StrToFloatDef(ScaleStringGrid->Cells(2, row), scale.DefaultMin);
            if (max)
                F_Settings->*scale.Max = rtl::StrToFloatDef(ScaleStringGrid->Cells(3, row), scale.DefaultMax);
            // For a row flagged AlsoSuQt, any change copies sumin2 and sumax2 into their qt pair,
            // both limits even if only one changed.
            if ((min || max) && scale.AlsoSuQt) {
                F_Settings->sumin2_qt = F_Settings->sumin2;
                F_Settings->sumax2_qt = F_Settings->sumax2;
            }
            written = written || min || max;
        }
    // The active window is rebuilt and redrawn only when something was written.
    if (written)
        RefreshActiveWindow(true);
}

bool TCPTHeaderDockForm::WriteRows(TStringGrid *Grid, const std::vector<THeaderRow> &Rows)
{
    // Each source is taken once: when the user changed it, and from then on its content
    // is what the sounding holds.
    bool written = false;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const THeaderRow &row = Rows[i];
        // Store reads the cell text into the sounding or settings, and Write reads the row's
        // editor. A row may have both, and each is taken on its own.
        if (row.Store && TakeCell(Grid, 1, int(i) + 1)) {
            row.Store(*F_Sounding, F_Settings, Grid->Cells(1, int(i) + 1));
            written = true;
        }
        if (row.Write && TakeEditor(row.Editor)) {
            row.Write(*F_Sounding);
            written = true;
        }
    }
    return written;
}
void TCPTHeaderDockForm::UpdatePorePressureFilterPos()
{
    // There is nothing to relabel without a shown kind; the box is disabled then.
    if (!F_Sounding || FShownPoreKind.isEmpty())
        return;
    TCpt &cpt = *F_Sounding;
    const QString chosen = PorePressureComboBox->currentText();
    // Typed text that is not one of the kinds is ignored.
    if (!PorePressureItems.contains(chosen))
        return;
    // The signal to relabel is the one of the kind shown before the box changed.
    TSignal *signal = cpt.getSignal(PoreKind(FShownPoreKind));
    if (!signal)
        return;
    const TSignalIdent from = signal->SignalIdent;
    const TSignalIdent to = PoreKind(chosen);
    // Another signal already of the chosen kind: relabelling would leave two of one kind.
    if (to != from && cpt.getSignal(to)) {
        // The box goes back to the shown kind with initvalues set, so the change raises no second
        // relabel; the earlier flag state returns after.
        const bool wasFilling = initvalues;
        initvalues = true;
        PorePressureComboBox->setCurrentIndex(PorePressureItems.indexOf(FShownPoreKind));
        initvalues = wasFilling;
        return;
    }
    // The kind moves within IdentSet, and the factors flag exactly one of MeasureVar7, 8 and 9 for
    // u1, u2 and u3: choosing u2 gives 0, 1, 0.
    cpt.IdentSet.reset(from);
    if (cpt.factors) {
        cpt.factors->MeasureVar7 = to == TSignalIdent::u1 ? 1 : 0;
        cpt.factors->MeasureVar8 = to == TSignalIdent::u2 ? 1 : 0;
        cpt.factors->MeasureVar9 = to == TSignalIdent::u3 ? 1 : 0;
    }
    signal->SignalIdent = to;
    cpt.IdentSet.set(to);
    FShownPoreKind = chosen;
    // Marked so that UpdateValues does not write the box a second time.
    FMarks.MarkEditor(PorePressureComboBox);
}

TSoundingForm *TCPTHeaderDockForm::ActiveWindow() const
{
    // With no host there is no active window, and every caller then leaves the windows alone.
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
    // Both tab strips go back to their first tab if they have any tabs.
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
    // -1 comes from a cleared box and writes nothing.
    if (index < 0)
        return;
    // This is the reverse of SetReferenceLevel: index 0 is Own, and index 3 is the level of value
    // 2.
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
    // The box index is used as the code unchanged, the same mapping SetCoordinateSystem uses.
    F_Sounding->XYIDSystemCode = TCoordinateLevel(index);
    OwnCoordinateEdit->setEnabled(index == OwnC);
    SetCoordinateCaptions(index == RD);
    UpdateValues();
}

void TCPTHeaderDockForm::PorePressureComboBoxChange()
{
    // Unlike the other handlers, this one does not check the sounding; UpdatePorePressureFilterPos
    // does.
    if (initvalues)
        return;
    UpdatePorePressureFilterPos();
}

void TCPTHeaderDockForm::StartDatePickerChange()
{
    if (initvalues || !F_Sounding)
        return;
    // Written at once and marked, so UpdateValues will not take the picker again; the sheets are
    // redrawn without UpdateClone.
    F_Sounding->StartDate = FromDate(StartDatePicker->date());
    FMarks.MarkEditor(StartDatePicker);
    RefreshActiveWindow(false);
}

void TCPTHeaderDockForm::StartTimePickerChange()
{
    if (initvalues || !F_Sounding)
        return;
    F_Sounding->StartTime = FromTime(StartTimePicker->time());
    FMarks.MarkEditor(StartTimePicker);
    RefreshActiveWindow(false);
}

void TCPTHeaderDockForm::OwnCoordinateEditExit()
{
    if (initvalues || !F_Sounding)
        return;
    // Written when editing ends, with no redraw.
    F_Sounding->XYIDSystem = OwnCoordinateEdit->text();
    FMarks.MarkEditor(OwnCoordinateEdit);
}

void TCPTHeaderDockForm::OwnReferenceEditExit()
{
    if (initvalues || !F_Sounding)
        return;
    F_Sounding->ZidSystem = OwnReferenceEdit->text();
    FMarks.MarkEditor(OwnReferenceEdit);
}

void TCPTHeaderDockForm::RemarkDepthButtonClick()
{
    // These actions go to the active window; without one, nothing happens.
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
    // The scales return to their defaults and the window is redrawn. The grid is then refilled
    // from the settings, but only when a sounding is shown.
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
        // Section 0 of the horizontal header is grid column 1, the value column. The button spans
        // its heading and follows horizontal scrolling.
        button->setGeometry(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    }
    // Over cell (0, 0) of the Scale grid, the corner, and over the last row heading
    // (sections count without the heading row).
    const QHeaderView *top = ScaleStringGrid->horizontalHeader();
    const QHeaderView *side = ScaleStringGrid->verticalHeader();
    const int frame = ScaleStringGrid->frameWidth();
    // Offset by the frame, the button covers the corner: as wide as the row headings and as high
    // as the column heading. raise keeps it above the grid's other children.
    DefaultScaleValButton->setGeometry(frame, frame, side->width(), top->height());
    DefaultScaleValButton->raise();
    // Example: with 5 scale rows the grid has 7 rows (the heading, 5 scale rows and the button
    // row), so section 5 is the button row.
    const int last = ScaleStringGrid->RowCount() - 2;
    ChangeAllScaleButton->setGeometry(0, side->sectionViewportPosition(last), side->width(),
                                      side->sectionSize(last));
}

bool TCPTHeaderDockForm::eventFilter(QObject *watched, QEvent *event)
{
    // Resizing or showing a grid or its viewport moves the buttons.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        PlaceFixedCellButtons();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return or Enter commits pending edits, and the key still goes on to the grid.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            UpdateValues();
    }
    return TDockToolForm::eventFilter(watched, event);
}

bool TCPTHeaderDockForm::AcceptsDockClient(TDockClient *Client) const
{
    // Only another header form may dock into this one.
    return qobject_cast<TCPTHeaderDockForm *>(Client) != nullptr;
}

Qt::WindowFlags TCPTHeaderDockForm::FloatingFlags() const
{
    // When floating, the form is a tool window without a frame.
    return Qt::Tool | Qt::FramelessWindowHint;
}
