/*
 * Builds a dialog that writes one header field, or one test variable, into the sounding of every
 * window the host lists. FormCreate builds three pages, each field row pairing an editor with its
 * own "Change" button through AddField. It then fills the editors from the active sounding, or the
 * first window's, while InitDialog is set. An edit turns the field's button red through
 * MarkEdited; writing turns it back. Each window is written inside ForWindow, so a failure in one
 * window does not stop the rest. The first failure is rethrown only after all windows and the
 * header editors have been updated.
 */
#include "editor/FormChangeForAll.h"

#include "editor/ColorBtn.h"
#include "editor/HeaderEditor.h"
#include "editor/HeaderItems.h"
#include "editor/HeaderWidgets.h"
#include "editor/SoundingFormHost.h"
#include "editor/formsounding.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/CommandGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

using header_widgets::CheckBox;
using header_widgets::Edit;
using header_widgets::ItemIndex;
using i18n::_;
using i18n::N_;

namespace
{

// The reference levels in the order of the box: the own level first, then the
// systems in TZidLevel order.
const QStringList ReferenceLevelItems = {N_("Own reference level"), N_("NAP"), N_("Low Low Water Spring"),
                                         N_("Ostend Level"),        N_("TAW"), N_("Normal Null")};

// The tab index is read as a vt value in VariableText and WriteVariable, so this order must match
// those values.
const char *const VariableTabs[] = {N_("Pre drill"), N_("Water level"), N_("Ground level"),
                                    N_("Coordinate N-S"), N_("Coordinate E-W")};

constexpr int VariableColumnWidth = 200;

// Sets a flag for as long as it lives and then gives it its earlier value back, also
// when filling fails halfway.
class TFlagWhileFilling
{
  public:
    // Keeps the earlier value, so nested fills restore rather than clear. Example: FormCreate sets
    // InitDialog, FillEditors sets it again and restores true, and only FormCreate's end clears
    // it.
    explicit TFlagWhileFilling(bool &flag) : FFlag(flag), FEarlier(flag) { FFlag = true; }
    ~TFlagWhileFilling() { FFlag = FEarlier; }
    TFlagWhileFilling(const TFlagWhileFilling &) = delete;
    TFlagWhileFilling &operator=(const TFlagWhileFilling &) = delete;

  private:
    bool &FFlag;
    bool FEarlier;
};

// A list of the items in the current language, the first chosen.
QComboBox *ListBox(QWidget *parent, const char *name, const QStringList &items)
{
    QComboBox *box = header_widgets::DropDown(parent, name);
    header_widgets::AddItems(box, items);
    return box;
}

// A box that also takes typed text; a text that is no item selects nothing.
QComboBox *TextBox(QWidget *parent, const char *name, const QStringList &items)
{
    QComboBox *box = header_widgets::TextBox(parent, name);
    header_widgets::AddItems(box, items);
    return box;
}

// A "Change" button. None is a default button: Enter in an editor must not write
// some other field into every sounding.
TColorBtn *ChangeButton(QWidget *parent, const char *name)
{
    auto *button = new TColorBtn(_("Change"), parent);
    button->setObjectName(QLatin1String(name));
    // Also not auto-default, so focus on a button does not make Enter click it.
    button->setAutoDefault(false);
    return button;
}

// The item chosen, -1 for none; in a box that takes text, the item the text names.
int SelectedIndex(const QComboBox *box)
{
    // Example: typed "NAP" gives 1; a typed text that is no item gives -1, which the write lambdas
    // skip.
    if (box->isEditable())
        return box->findText(box->currentText());
    return box->currentIndex();
}

int ReferenceLevelIndex(TZidLevel zid)
{
    // The own level sits at index 0, so every other level is shifted by one. Example: TZidLevel(2)
    // is item 3, and ReferenceLevelOf(3) gives TZidLevel(2) back.
    return zid == Own ? 0 : int(zid) + 1;
}

TZidLevel ReferenceLevelOf(int index)
{
    return index == 0 ? Own : TZidLevel(index - 1);
}

} // namespace

TChangeForAllForm::TChangeForAllForm(TSoundingFormHost *Host, QWidget *parent) : QDialog(parent), FHost(Host)
{
    FormCreate();
}

// ------------------------------------------------------------------ the form

void TChangeForAllForm::FormCreate()
{
    // Every editor signal during building and the first fill is ignored by MarkEdited, so buttons
    // start in their normal colour.
    const TFlagWhileFilling filling(InitDialog);
    setObjectName(QStringLiteral("ChangeForAllForm"));
    setWindowTitle(_("Change for all files opened.."));
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(CreateGeneralPage(), _("Change general test data"));
    PageControl->addTab(CreateExtraGefPage(), _("Extra GEF"));
    PageControl->addTab(CreateVariablesPage(), _("Change test variables"));
    layout->addWidget(PageControl);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CloseButton = new QPushButton(_("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    // The variable rows are filled first; the editors after that depend on whether some window has
    // a sounding.
    FillVariableRows();
    TSoundingForm *active = FHost ? FHost->ActiveSoundingForm() : nullptr;
    // With no active window, the first listed window stands in for it. With no sounding at all,
    // the editors stay empty.
    if (!active && !SoundingForms().isEmpty())
        active = SoundingForms().front();
    if (active && active->fssounding())
        FillEditors(*active->fssounding());
}

TColorBtn *TChangeForAllForm::AddField(QGridLayout *Layout, const QString &Caption, QWidget *Editor,
                                       const char *ButtonName, std::function<void(TCpt &)> Write, bool Redraw)
{
    // Each call appends one new row below the rows already there.
    const int row = Layout->rowCount();
    QWidget *page = Layout->parentWidget();
    auto *label = new QLabel(Caption, page);
    label->setBuddy(Editor);
    Layout->addWidget(label, row, 0);
    Layout->addWidget(Editor, row, 1);
    auto *button = ChangeButton(page, ButtonName);
    Layout->addWidget(button, row, 2);

    // The lambda keeps the index, not an element pointer: later push_back calls may move the
    // vector's elements.
    FFields.push_back({button, std::move(Write), Redraw});
    const std::size_t field = FFields.size() - 1;
    connect(button, &QPushButton::clicked, this,
            [this, field] { RunCommand([&] { ChangeField(FFields[field]); }); });

    // Only line edits, combo boxes and check boxes mark their button; any other editor type never
    // turns it red.
    if (auto *edit = qobject_cast<QLineEdit *>(Editor))
        connect(edit, &QLineEdit::textChanged, this, [this, button] { MarkEdited(button); });
    else if (auto *box = qobject_cast<QComboBox *>(Editor))
        connect(box, &QComboBox::currentTextChanged, this, [this, button] { MarkEdited(button); });
    else if (auto *check = qobject_cast<QCheckBox *>(Editor))
        connect(check, &QCheckBox::toggled, this, [this, button] { MarkEdited(button); });
    return button;
}

QWidget *TChangeForAllForm::CreateGeneralPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    HeaderGroupBox = new QGroupBox(_("Change headerinfo for all open files"), page);
    HeaderGroupBox->setObjectName(QStringLiteral("HeaderGroupBox"));
    outer->addWidget(HeaderGroupBox);
    outer->addStretch();
    auto *grid = new QGridLayout(HeaderGroupBox);

    ProjectNameEdit = Edit(HeaderGroupBox, "ProjectNameEdit");
    JobNumberEdit = Edit(HeaderGroupBox, "JobNumberEdit");
    ConeNumberEdit = Edit(HeaderGroupBox, "ConeNumberEdit");
    LocationEdit = Edit(HeaderGroupBox, "LocationEdit");
    OperatorEdit = Edit(HeaderGroupBox, "OperatorEdit");
    ZIDComboBox = TextBox(HeaderGroupBox, "ZIDComboBox", ReferenceLevelItems);
    OwnReferenceEdit = Edit(HeaderGroupBox, "OwnReferenceEdit");
    CoordinateComboBox = TextBox(HeaderGroupBox, "CoordinateComboBox", header_items::CoordinateSystems);
    OwnCoordinateEdit = Edit(HeaderGroupBox, "OwnCoordinateEdit");

    Projectnamebutton = AddField(
        grid, _("Project name:"), ProjectNameEdit, "Projectnamebutton",
        [this](TCpt &c) { c.ProjectName = ProjectNameEdit->text(); }, true);
    jobnumberbutton = AddField(
        grid, _("Project number:"), JobNumberEdit, "jobnumberbutton",
        [this](TCpt &c) { c.JobNumber = JobNumberEdit->text(); }, true);
    conenumberbutton = AddField(
        grid, _("Cone number:"), ConeNumberEdit, "conenumberbutton",
        [this](TCpt &c) { c.ConeNumber = ConeNumberEdit->text(); }, true);
    locationbutton = AddField(
        grid, _("Location:"), LocationEdit, "locationbutton",
        [this](TCpt &c) { c.Location = LocationEdit->text(); }, true);
    operatorbutton = AddField(
        grid, _("Operator:"), OperatorEdit, "operatorbutton",
        [this](TCpt &c) { c.Operator = OperatorEdit->text(); }, true);
    referencelevelbutton = AddField(
        grid, _("Reference level:"), ZIDComboBox, "referencelevelbutton",
        [this](TCpt &c) {
            const int index = SelectedIndex(ZIDComboBox);
            if (index >= 0)
                c.Zid = ReferenceLevelOf(index);
        },
        true);
    OwnReferenceButton = AddField(
        grid, _("Own Reference level:"), OwnReferenceEdit, "OwnReferenceButton",
        [this](TCpt &c) { c.ZidSystem = OwnReferenceEdit->text(); }, false);
    CoordinateButton = AddField(
        grid, _("Coordinate system:"), CoordinateComboBox, "CoordinateButton",
        [this](TCpt &c) {
            const int index = SelectedIndex(CoordinateComboBox);
            if (index >= 0)
                c.XYIDSystemCode = TCoordinateLevel(index);
        },
        false);
    OwnCoordinateButton = AddField(
        grid, _("Own Coordinate system:"), OwnCoordinateEdit, "OwnCoordinateButton",
        [this](TCpt &c) { c.XYIDSystem = OwnCoordinateEdit->text(); }, false);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget *TChangeForAllForm::CreateExtraGefPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch();

    SourceOwnerEdit = Edit(page, "SourceOwnerEdit");
    SourceOwnerNumberEdit = Edit(page, "SourceOwnerNumberEdit");
    MethHorPosComboBox = ListBox(page, "MethHorPosComboBox", header_items::HorizontalMethods);
    MethVerPosComboBox = ListBox(page, "MethVerPosComboBox", header_items::VerticalMethods);
    StopCriteriaComboBox = ListBox(page, "StopCriteriaComboBox", header_items::StopCriteria);
    StopCritOtherEdit = Edit(page, "StopCritOtherEdit");
    ApplicationClassComboBox = ListBox(page, "ApplicationClassComboBox", header_items::ApplicationClasses);
    Type_CPT_rigComboBox = ListBox(page, "Type_CPT_rigComboBox", header_items::RigTypes);
    NameOfRigEdit = Edit(page, "NameOfRigEdit");
    OtherTypeOfRigEdit = Edit(page, "OtherTypeOfRigEdit");
    MaxPushForceEdit = Edit(page, "MaxPushForceEdit");
    ReactionForceComboBox = ListBox(page, "ReactionForceComboBox", header_items::ReactionForces);
    CorUsedCheckBox = CheckBox(page, "CorUsedCheckBox");

    // A list writes its item only when one is chosen.
    auto chosen = [](QComboBox *box, auto store) {
        return [box, store](TCpt &c) {
            const int index = SelectedIndex(box);
            if (index >= 0)
                store(c, index);
        };
    };

    BronhouderNaamButton = AddField(
        grid, _("Source owner name"), SourceOwnerEdit, "BronhouderNaamButton",
        [this](TCpt &c) { c.MT101_naam = SourceOwnerEdit->text(); }, false);
    BronhouderNummerButton = AddField(
        grid, _("Source owner number"), SourceOwnerNumberEdit, "BronhouderNummerButton",
        [this](TCpt &c) { c.MT101_kvk = SourceOwnerNumberEdit->text(); }, false);
    MethHorPosButton =
        AddField(grid, _("Method for the determination of the xyid"), MethHorPosComboBox, "MethHorPosButton",
                 chosen(MethHorPosComboBox, [](TCpt &c, int i) { c.MT43 = TMethHorPos(i); }), true);
    MethVerPosButton =
        AddField(grid, _("Method for the determination of the zid"), MethVerPosComboBox, "MethVerPosButton",
                 chosen(MethVerPosComboBox, [](TCpt &c, int i) { c.MT42 = TMethVerPos(i); }), true);
    StopCritButton = AddField(grid, _("Stop criteria"), StopCriteriaComboBox, "StopCritButton",
                              chosen(StopCriteriaComboBox,
                                     [](TCpt &c, int i) {
                                         // A sounding without factors is skipped silently.
                                         if (c.factors)
                                             c.factors->MeasureVar17 = i;
                                     }),
                              true);
    StopCritOtherButton = AddField(
        grid, _("Stop criteria other"), StopCritOtherEdit, "StopCritOtherButton",
        [this](TCpt &c) { c.StopCriteria_other = StopCritOtherEdit->text(); }, true);
    AppClassButton = AddField(
        grid, _("Application class"), ApplicationClassComboBox, "AppClassButton",
        chosen(ApplicationClassComboBox, [](TCpt &c, int i) { c.Application_class = TApplicationclass(i); }),
        true);
    TypeOfRigButton =
        AddField(grid, _("Type of CPT penetrometer rig"), Type_CPT_rigComboBox, "TypeOfRigButton",
                 chosen(Type_CPT_rigComboBox, [](TCpt &c, int i) { c.Unit_type = TUnit_type(i); }), true);
    // The blank after "of" is a no-break space, as in the header editor.
    NameOfRigButton = AddField(
        grid, _("Name of\u00A0CPT penetrometer rig"), NameOfRigEdit, "NameOfRigButton",
        [this](TCpt &c) { c.CPT_Unit_name = NameOfRigEdit->text(); }, true);
    OtherTypeOfRigButton = AddField(
        grid, _("Other type of rig"), OtherTypeOfRigEdit, "OtherTypeOfRigButton",
        [this](TCpt &c) { c.OtherTypeOfRig = OtherTypeOfRigEdit->text(); }, true);
    MaxPushForceColorBtn = AddField(
        grid, _("Maximum pushing force [kN]"), MaxPushForceEdit, "MaxPushForceColorBtn",
        [this](TCpt &c) { c.CapacityOfTheRig = rtl::StrToIntDef(MaxPushForceEdit->text(), 0); }, true);
    ReactionForceButton = AddField(
        grid, _("Reaction force provided by"), ReactionForceComboBox, "ReactionForceButton",
        chosen(ReactionForceComboBox, [](TCpt &c, int i) { c.Reaction_force = TReactionForce(i); }), true);
    CorMethodeUsedColorBtn = AddField(
        grid, _("Correction method used"), CorUsedCheckBox, "CorMethodeUsedColorBtn",
        [this](TCpt &c) { c.MT20 = CorUsedCheckBox->isChecked(); }, true);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget *TChangeForAllForm::CreateVariablesPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    VariablesGroupBox = new QGroupBox(_("Change test variables"), page);
    VariablesGroupBox->setObjectName(QStringLiteral("VariablesGroupBox"));
    outer->addWidget(VariablesGroupBox);
    auto *layout = new QVBoxLayout(VariablesGroupBox);

    VariableDataTabControl = new QTabBar(VariablesGroupBox);
    VariableDataTabControl->setObjectName(QStringLiteral("VariableDataTabControl"));
    VariableDataTabControl->setExpanding(false);
    for (const char *tab : VariableTabs)
        VariableDataTabControl->addTab(_(tab));
    // The rows start on the pre-drill tab, which FillVariableRows reads through VariableText.
    VariableDataTabControl->setCurrentIndex(vtPreDrill);
    connect(VariableDataTabControl, &QTabBar::currentChanged, this,
            [this] { VariableDataTabControlChange(); });
    layout->addWidget(VariableDataTabControl);

    StringGrid = new QTableWidget(0, 2, VariablesGroupBox);
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    StringGrid->horizontalHeader()->hide();
    StringGrid->verticalHeader()->hide();
    StringGrid->setColumnWidth(0, VariableColumnWidth);
    StringGrid->setColumnWidth(1, VariableColumnWidth);
    StringGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(StringGrid, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    ChangeVariableData2Button = ChangeButton(VariablesGroupBox, "ChangeVariableData2Button");
    buttons->addWidget(ChangeVariableData2Button);
    layout->addLayout(buttons);

    connect(ChangeVariableData2Button, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ChangeVariableData2ButtonClick(); }); });
    // A mere click on a cell also turns the button red, even without an edit.
    connect(StringGrid, &QTableWidget::cellClicked, this, [this] { MarkEdited(ChangeVariableData2Button); });
    // itemChanged also fires while rows are filled, which is why FillVariableRows runs under the
    // InitDialog flag.
    connect(StringGrid, &QTableWidget::itemChanged, this, [this] { MarkEdited(ChangeVariableData2Button); });
    return page;
}

// ------------------------------------------------------------------ filling

void TChangeForAllForm::FillEditors(const TCpt &ASounding)
{
    // Needed when called on its own as well: setting the texts fires the same signals an edit
    // does.
    const TFlagWhileFilling filling(InitDialog);
    ProjectNameEdit->setText(ASounding.ProjectName);
    JobNumberEdit->setText(ASounding.JobNumber);
    ConeNumberEdit->setText(ASounding.ConeNumber);
    LocationEdit->setText(ASounding.Location);
    OperatorEdit->setText(ASounding.Operator);
    ZIDComboBox->setCurrentIndex(ItemIndex(ReferenceLevelIndex(ASounding.Zid), ZIDComboBox));
    OwnReferenceEdit->setText(ASounding.ZidSystem);
    CoordinateComboBox->setCurrentIndex(ItemIndex(ASounding.XYIDSystemCode, CoordinateComboBox));
    OwnCoordinateEdit->setText(ASounding.XYIDSystem);

    SourceOwnerEdit->setText(ASounding.MT101_naam);
    SourceOwnerNumberEdit->setText(ASounding.MT101_kvk);
    MethHorPosComboBox->setCurrentIndex(ItemIndex(ASounding.MT43, MethHorPosComboBox));
    MethVerPosComboBox->setCurrentIndex(ItemIndex(ASounding.MT42, MethVerPosComboBox));
    // -1 when the sounding has no factors, passed to ItemIndex like any other stored value.
    const int stop = ASounding.factors ? int(rtl::Round(ASounding.factors->MeasureVar17)) : -1;
    StopCriteriaComboBox->setCurrentIndex(ItemIndex(stop, StopCriteriaComboBox));
    StopCritOtherEdit->setText(ASounding.StopCriteria_other);
    ApplicationClassComboBox->setCurrentIndex(
        ItemIndex(ASounding.Application_class, ApplicationClassComboBox));
    Type_CPT_rigComboBox->setCurrentIndex(ItemIndex(ASounding.Unit_type, Type_CPT_rigComboBox));
    NameOfRigEdit->setText(ASounding.CPT_Unit_name);
    OtherTypeOfRigEdit->setText(ASounding.OtherTypeOfRig);
    MaxPushForceEdit->setText(rtl::IntToStr(ASounding.CapacityOfTheRig));
    ReactionForceComboBox->setCurrentIndex(ItemIndex(ASounding.Reaction_force, ReactionForceComboBox));
    CorUsedCheckBox->setChecked(ASounding.MT20);
}

void TChangeForAllForm::FillVariableRows()
{
    const TFlagWhileFilling filling(InitDialog);
    // Rows and shown values are rebuilt together, so row i of the grid, FRowForms and FShownValues
    // refer to the same window.
    FRowForms.clear();
    FShownValues.clear();
    for (TSoundingForm *form : SoundingForms())
        if (form->fssounding())
            FRowForms << form;
    StringGrid->setRowCount(int(FRowForms.size()));
    for (int row = 0; row < FRowForms.size(); ++row) {
        const TCpt &cpt = *FRowForms[row]->fssounding();
        StringGrid->setItem(row, 0,
                            new QTableWidgetItem(cpt.JobNumber + QStringLiteral(", ") + cpt.SoundingNr));
        const QString value = VariableText(cpt);
        StringGrid->setItem(row, 1, new QTableWidgetItem(value));
        // Kept to tell an edited row from an untouched one when the variable is written back.
        FShownValues << value;
    }
}

QString TChangeForAllForm::VariableText(const TCpt &ASounding) const
{
    // In full: a value shown rounded would be written back rounded.
    switch (VariableDataTabControl->currentIndex()) {
    case vtPreDrill:
        // Empty when pre-drill is off or is 0. Example: UsePreDrill on with PreDrill 0 shows an
        // empty cell.
        return ASounding.UsePreDrill && ASounding.PreDrill != 0 ? rtl::FloatToStr(ASounding.PreDrill)
                                                                : QString();
    case vtWaterlevel:
        return rtl::FloatToStr(ASounding.Waterlevel);
    case vtGroundLevel:
        return rtl::FloatToStr(ASounding.GroundLevel);
    case vtCoordinateNS:
        return rtl::FloatToStr(ASounding.YID_NS);
    case vtCoordinateEW:
        return rtl::FloatToStr(ASounding.XID_EW);
    }
    return QString();
}

// ------------------------------------------------------------------ writing

void TChangeForAllForm::WriteVariable(TCpt &ASounding, const QString &Text) const
{
    double value = 0;
    // A text that is no number (decimal ".") leaves the value as it was; on the
    // pre-drill and water-level tabs any text still switches the level on.
    const bool isNumber = rtl::TryStrToFloat(Text, value);
    switch (VariableDataTabControl->currentIndex()) {
    case vtPreDrill:
        // Example: an empty cell switches pre-drill off and sets PreDrill to 0; "1.5" switches it
        // on and sets 1.5.
        ASounding.UsePreDrill = !Text.isEmpty();
        if (Text.isEmpty())
            ASounding.PreDrill = 0;
        else if (isNumber)
            ASounding.PreDrill = value;
        break;
    case vtWaterlevel:
        ASounding.UseWaterlevel = !Text.isEmpty();
        if (Text.isEmpty())
            ASounding.Waterlevel = 0;
        else if (isNumber)
            ASounding.Waterlevel = value;
        break;
    case vtGroundLevel:
        // Here an empty text is no number either, so ground level and the coordinates are never
        // cleared.
        if (isNumber)
            ASounding.GroundLevel = value;
        break;
    case vtCoordinateNS:
        if (isNumber)
            ASounding.YID_NS = value;
        break;
    case vtCoordinateEW:
        if (isNumber)
            ASounding.XID_EW = value;
        break;
    }
}

void TChangeForAllForm::ChangeField(const TField &Field)
{
    // Windows without a sounding are skipped inside the step, so they count neither as written nor
    // as failed.
    for (TSoundingForm *form : SoundingForms())
        ForWindow([&] {
            TCpt *cpt = form->fssounding();
            if (!cpt)
                return;
            Field.Write(*cpt);
            form->drawHeader2();
            if (Field.Redraw)
                form->RedrawSheets();
        });
    // Runs even after a failure, so header editors show what was actually written.
    UpdateInfoProject();
    Field.Button->SetButtonColor(clBtnFace);
    // Thrown last, after the button colour has been reset.
    ReportFirstFailure();
}

void TChangeForAllForm::ChangeVariableData2ButtonClick()
{
    // Reset before writing, so the colour is normal again even if a write fails.
    ChangeVariableData2Button->SetButtonColor(clBtnFace);
    // Walks the rows as filled; windows opened since then have no row until the tab is changed.
    for (int row = 0; row < FRowForms.size(); ++row) {
        TSoundingForm *form = FRowForms[row];
        const QTableWidgetItem *cell = StringGrid->item(row, 1);
        const QString text = cell ? cell->text() : QString();
        // A row nobody edited keeps its sounding's value exactly.
        if (!form || !form->fssounding() || text == FShownValues.value(row))
            continue;
        ForWindow([&] {
            WriteVariable(*form->fssounding(), text);
            form->drawHeader2();
        });
        FShownValues[row] = text;
    }
    UpdateInfoProject();
    // Redraws every window's header and sheets, not only the windows whose rows changed.
    RefreshCPTs();
    ReportFirstFailure();
}

void TChangeForAllForm::VariableDataTabControlChange()
{
    ChangeVariableData2Button->SetButtonColor(clBtnFace);
    // Refilling replaces the grid, so edits not yet sent are dropped along with the red colour.
    FillVariableRows();
}

void TChangeForAllForm::UpdateInfoProject()
{
    // Docked or floating, every header editor there is.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *headerEditor = qobject_cast<TCPTHeaderDockForm *>(widget))
            headerEditor->InitCPTInfo();
}

void TChangeForAllForm::RefreshCPTs()
{
    for (TSoundingForm *form : SoundingForms())
        ForWindow([form] {
            if (!form->fssounding())
                return;
            form->drawHeader2();
            form->RedrawSheets();
        });
}

void TChangeForAllForm::MarkEdited(TColorBtn *Button)
{
    // Edits made by filling are ignored; only the user's edits mark a button.
    if (!InitDialog)
        Button->SetButtonColor(clRed);
}

QList<TSoundingForm *> TChangeForAllForm::SoundingForms() const
{
    return FHost ? FHost->SoundingForms() : QList<TSoundingForm *>();
}

void TChangeForAllForm::ForWindow(const std::function<void()> &Step)
{
    try {
        Step();
    } catch (...) {
        // Only the first failure is kept; later ones are dropped.
        if (!FFirstFailure)
            FFirstFailure = std::current_exception();
    }
}

void TChangeForAllForm::ReportFirstFailure()
{
    // Clears the stored failure before rethrowing, so the next command starts without one.
    if (std::exception_ptr failure = std::exchange(FFirstFailure, nullptr))
        std::rethrow_exception(failure);
}
