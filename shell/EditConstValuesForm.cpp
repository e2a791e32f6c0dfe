/*
 * Builds and runs the modal preferences dialog that edits the main window's TConstValues and a few
 * main-window settings. Build makes three tabs and records each numeric edit, together with a
 * member pointer into TConstValues, in F_FactorFields or F_ShiftFields; loading, checking and
 * storing all walk those two lists. Each program show rebuilds the dialog if the language changed
 * since the last build, then snapshots the constants and fills the controls. "Ok" checks every
 * number before it stores and saves anything, while "Cancel" puts the snapshot back. The language,
 * project folder and logo controls act on the main window at once.
 */
#include "shell/EditConstValuesForm.h"

#include "editor/formsounding.h"
#include "model/MainWindowState.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/CommandGuard.h"
#include "shell/FormMainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using i18n::_;

TEditConstValues *EditConstValues = nullptr;

namespace
{

// Index i of BandLabels names the band of GammaDryFields[i] and GammaSaturatedFields[i], so the
// three arrays must keep the same order and their length of 10.
const char *const BandLabels[10] = {"0 - 0.6 %",    "0.6 - 0.8 %", "0.8 - 1.1 %", "1.1 - 1.4 %",
                                    "1.4 - 2.0 %",  "2.0 - 3.0 %", "3.0 - 4.0 %", "4.0 - 5.0 %",
                                    "5.0 - 10.0 %", "> 10.0 %"};

using C = TConstValues;
double C::*const GammaDryFields[10] = {
    &C::f_gammadry06, &C::f_gammadry08, &C::f_gammadry11, &C::f_gammadry14,  &C::f_gammadry20,
    &C::f_gammadry30, &C::f_gammadry40, &C::f_gammadry50, &C::f_gammadry100, &C::f_gammadry100p};
double C::*const GammaSaturatedFields[10] = {
    &C::f_gammasaturated06,  &C::f_gammasaturated08,  &C::f_gammasaturated11, &C::f_gammasaturated14,
    &C::f_gammasaturated20,  &C::f_gammasaturated30,  &C::f_gammasaturated40, &C::f_gammasaturated50,
    &C::f_gammasaturated100, &C::f_gammasaturated100p};

// The languages of the list, in its order.
const char *const LanguageCodes[4] = {"en", "nl", "de", "fr"};

// Reads with '.' as the decimal sign whatever the locale, so "1.5" reads as 1.5 and "1,5" fails.
// value counts only when this returns true.
bool ReadNumber(const QLineEdit *edit, double &value)
{
    return rtl::TryStrToFloat(edit->text(), value, QLatin1Char('.'));
}

TMainWindow *ShellWindow()
{
    // Null when MainWindow is not a TMainWindow; every caller here tests for that before use.
    return dynamic_cast<TMainWindow *>(MainWindow);
}

// A group box with a grid of label and edit rows.
QGroupBox *Group(const QString &caption, QWidget *parent)
{
    // The group owns the new QGridLayout, and GridOf relies on that.
    auto *group = new QGroupBox(caption, parent);
    new QGridLayout(group);
    return group;
}

QGridLayout *GridOf(QGroupBox *group)
{
    // The static_cast is valid only for groups made by Group, whose layout is a QGridLayout.
    return static_cast<QGridLayout *>(group->layout());
}

} // namespace

TEditConstValues::TEditConstValues(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditConstValues"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    // Build runs here once, and again from showEvent whenever the language has changed since.
    Build();
}

void TEditConstValues::Build()
{
    // Remembered so that showEvent can tell when the captions, all translated here through _(), no
    // longer match the current language.
    F_BuiltLanguage = i18n::GetCurrentLanguage();
    setWindowTitle(_("Preferences"));
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->addTab(BuildSettingsTab(), _("Settings"));
    PageControl->addTab(BuildFactorsTab(), _("Factors"));
    PageControl->addTab(BuildGefTab(), _("GEF"));
    layout->addWidget(PageControl);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    SettingsOkButton = new QPushButton(_("Ok"), this);
    SettingsOkButton->setDefault(true);
    SettingsCancelButton = new QPushButton(_("Cancel"), this);
    buttons->addWidget(SettingsOkButton);
    buttons->addWidget(SettingsCancelButton);
    layout->addLayout(buttons);

    // The connections are made only after the three tabs exist, because the Build*Tab functions
    // assign the widget pointers used here. Handlers that call into the main window or open file
    // dialogs run under RunCommand from the command guard. The filter checkbox, "Default values"
    // and "Cancel" are connected directly.
    connect(FilterBoolCheck, &QCheckBox::clicked, this, [this] { FilterBoolCheckClick(); });
    connect(LanguageComboBox, &QComboBox::activated, this,
            [this] { RunCommand([this] { LanguageComboBoxChange(); }); });
    connect(ProjectDirButton, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ProjectDirButtonClick(); }); });
    connect(LogoButton, &QPushButton::clicked, this, [this] { RunCommand([this] { LogoButtonClick(); }); });
    connect(UseAsDefaultButton, &QPushButton::clicked, this,
            [this] { RunCommand([this] { UseAsDefaultButtonClick(); }); });
    connect(ResetButton, &QPushButton::clicked, this, [this] { ResetButtonClick(); });
    connect(SettingsOkButton, &QPushButton::clicked, this,
            [this] { RunCommand([this] { SettingsOkButtonClick(); }); });
    connect(SettingsCancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

QLineEdit *TEditConstValues::AddNumberField(double TConstValues::*field, const QString &name)
{
    auto *edit = new QLineEdit(this);
    edit->setMaximumWidth(90);
    // The name is the text shown when the field does not read as a number. The list order is the
    // order in which loading, checking and storing walk the fields.
    F_FactorFields.push_back({edit, field, name});
    return edit;
}

// ---------------------------------------------------------------------------------------
// Tab "Settings"

QWidget *TEditConstValues::BuildSettingsTab()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    auto *program = new QGroupBox(_("Program settings"), page);
    pageLayout->addWidget(program);
    auto *columns = new QHBoxLayout(program);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // "Filter"
    QGroupBox *filter = Group(_("Filter"), program);
    QGridLayout *grid = GridOf(filter);
    FilterBoolCheck = new QCheckBox(_("Filter when opening CPT"), filter);
    grid->addWidget(FilterBoolCheck, 0, 0, 1, 4);
    FilterFactorLabel = new QLabel(_("Default filter factor:"), filter);
    filterfactorcombo = new QComboBox(filter);
    filterfactorcombo->setEditable(true);
    filterfactorcombo->addItems({"1", "2", "3", "4", "5", "10"});
    grid->addWidget(FilterFactorLabel, 1, 0, 1, 2);
    grid->addWidget(filterfactorcombo, 1, 2, 1, 2);
    FilterSignalsLabel = new QLabel(_("Signals to filter:"), filter);
    grid->addWidget(FilterSignalsLabel, 2, 0, 1, 4);
    filterqccheck = new QCheckBox(_("qc"), filter);
    filterucheck = new QCheckBox(_("u"), filter);
    filterfscheck = new QCheckBox(_("fs"), filter);
    filterqstqtcheck = new QCheckBox(_("Qst/Qt"), filter);
    grid->addWidget(filterqccheck, 3, 0);
    grid->addWidget(filterucheck, 3, 1);
    grid->addWidget(filterfscheck, 3, 2);
    grid->addWidget(filterqstqtcheck, 3, 3);
    UseAsDefaultButton = new QPushButton(filter);
    UseAsDefaultButton->setText(_("Use current plot settings as default"));
    grid->addWidget(UseAsDefaultButton, 4, 0, 1, 4);
    left->addWidget(filter);

    // "Standard corrections"
    QGroupBox *corrections = Group(_("Standard corrections"), program);
    grid = GridOf(corrections);
    // Each entry holds a pointer to the member edit to create, the TConstValues field, and a
    // caption marked with N_ and translated with _() where it is used.
    const struct {
        QLineEdit **edit;
        double TConstValues::*field;
        const char *caption;
    } shifts[] = {
        {&ShiftFsEdit, &C::f_shiftfscm, i18n::N_("Shift fs (cm) (10 cm² cone)")},
        {&ShiftMagEcLabeledEdit, &C::f_shift_module_signals, i18n::N_("Shift Mag/Ec (cm)")},
        {&ShiftFs15Edit, &C::f_shiftfscm15, i18n::N_("Shift fs (cm) (15 cm² cone)")},
    };
    int row = 0;
    for (const auto &shift : shifts) {
        *shift.edit = new QLineEdit(corrections);
        (*shift.edit)->setMaximumWidth(90);
        grid->addWidget(new QLabel(_(shift.caption), corrections), row, 0);
        grid->addWidget(*shift.edit, row++, 1);
        // F_ShiftFields is loaded by LoadShiftControls and stored by "Ok" after the first save.
        F_ShiftFields.push_back({*shift.edit, shift.field, _(shift.caption)});
    }
    ShiftFsBoolCheck = new QCheckBox(_("Shift fs when opening Zero/One -file"), corrections);
    grid->addWidget(ShiftFsBoolCheck, row++, 0, 1, 2);
    CorrectDepthBoolCheck = new QCheckBox(_("Correct depth with inclination"), corrections);
    // Hidden, yet still loaded from and stored to f_correctdepthbool.
    CorrectDepthBoolCheck->setVisible(false);
    grid->addWidget(CorrectDepthBoolCheck, row++, 0, 1, 2);
    PreDrillCheck = new QCheckBox(_("Start plot at pre-drill depth for Zero/One -file"), corrections);
    PreDrillCheck->setVisible(false);
    grid->addWidget(PreDrillCheck, row++, 0, 1, 2);
    left->addWidget(corrections);

    // "Standard"
    QGroupBox *standard = Group(_("Standard"), program);
    grid = GridOf(standard);
    StandardCheck = new QCheckBox(_("Do not use standard from file"), standard);
    StandardComboBox = new QComboBox(standard);
    // Editable, so any standard text can be typed; FormShow replaces the preset text with the
    // stored standard.
    StandardComboBox->setEditable(true);
    StandardComboBox->addItems({"NEN 5140", "ISO 22476-1", "ISO 22476-12", "ASTM D5778-12", "ASTM D3441-05"});
    StandardComboBox->setCurrentText(QStringLiteral("ISO 22476-1"));
    grid->addWidget(StandardCheck, 0, 0);
    grid->addWidget(StandardComboBox, 1, 0);
    left->addWidget(standard);
    left->addStretch(1);

    // "Project folder"
    QGroupBox *folder = Group(_("Project folder"), program);
    grid = GridOf(folder);
    ProjectDirEdit = new QLineEdit(folder);
    ProjectDirEdit->setReadOnly(true);
    ProjectDirEdit->setMinimumWidth(240);
    ProjectDirButton = new QPushButton(_("Change"), folder);
    grid->addWidget(ProjectDirEdit, 0, 0);
    grid->addWidget(ProjectDirButton, 0, 1);
    right->addWidget(folder);

    // "Company logo"
    QGroupBox *logo = Group(_("Company logo"), program);
    grid = GridOf(logo);
    LogoImage = new QLabel(logo);
    LogoImage->setFixedSize(160, 80);
    LogoImage->setScaledContents(true);
    LogoButton = new QPushButton(_("Change"), logo);
    grid->addWidget(LogoImage, 0, 0);
    grid->addWidget(LogoButton, 0, 1, Qt::AlignBottom);
    right->addWidget(logo);

    // "Program language"
    QGroupBox *language = Group(_("Program language"), program);
    LanguageComboBox = new QComboBox(language);
    // The item order English, Dutch, German, French gives indices 0 to 3, which FormShow and
    // LanguageComboBoxChange map to en, nl, de and fr.
    for (const char *name : {"English", "Dutch", "German", "French"})
        LanguageComboBox->addItem(_(name));
    GridOf(language)->addWidget(LanguageComboBox, 0, 0);
    right->addWidget(language);

    // "Plot type"
    QGroupBox *plotType = Group(_("Plot type"), program);
    DutchPlotSelect = new QRadioButton(_("Dutch standard"), plotType);
    InternationalPlotSelect = new QRadioButton(_("International standard"), plotType);
    GridOf(plotType)->addWidget(DutchPlotSelect, 0, 0);
    GridOf(plotType)->addWidget(InternationalPlotSelect, 1, 0);
    right->addWidget(plotType);

    // "Company ID"
    QGroupBox *company = Group(_("Company ID"), program);
    grid = GridOf(company);
    CompanyNameEdit = new QLineEdit(company);
    CompanyNumberEdit = new QLineEdit(company);
    LandCodeEdit = new QLineEdit(company);
    // Allows digits only; an empty code also passes.
    LandCodeEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), LandCodeEdit));
    grid->addWidget(new QLabel(_("Company name"), company), 0, 0);
    grid->addWidget(CompanyNameEdit, 0, 1);
    grid->addWidget(new QLabel(_("Company number"), company), 1, 0);
    grid->addWidget(CompanyNumberEdit, 1, 1);
    grid->addWidget(new QLabel(_("Country code"), company), 2, 0);
    grid->addWidget(LandCodeEdit, 2, 1);
    right->addWidget(company);
    right->addStretch(1);
    return page;
}

// ---------------------------------------------------------------------------------------
// Tab "Factors"

QWidget *TEditConstValues::BuildFactorsTab()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    auto *factors = new QGroupBox(_("Program factors"), page);
    pageLayout->addWidget(factors);
    auto *columns = new QHBoxLayout(factors);
    auto *left = new QVBoxLayout;
    auto *middle = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    // The fields are made in the order "Ok" stores them.
    const QString dryCaption = _("Friction ratio -> Gamma dry (kN/m3)");
    QGroupBox *dry = Group(dryCaption, factors);
    for (int i = 0; i < 10; ++i) {
        // Gives error names such as "Friction ratio -> Gamma dry (kN/m3), 0 - 0.6 %".
        GammaDryEdits[i] =
            AddNumberField(GammaDryFields[i], dryCaption + QStringLiteral(", ") + _(BandLabels[i]));
        GridOf(dry)->addWidget(new QLabel(_(BandLabels[i]), dry), i, 0);
        GridOf(dry)->addWidget(GammaDryEdits[i], i, 1);
    }
    left->addWidget(dry);

    const QString saturatedCaption = _("Friction ratio -> Gamma saturated (kN/m3)");
    QGroupBox *saturated = Group(saturatedCaption, factors);
    for (int i = 0; i < 10; ++i) {
        GammaSaturatedEdits[i] = AddNumberField(GammaSaturatedFields[i],
                                                saturatedCaption + QStringLiteral(", ") + _(BandLabels[i]));
        GridOf(saturated)->addWidget(new QLabel(_(BandLabels[i]), saturated), i, 0);
        GridOf(saturated)->addWidget(GammaSaturatedEdits[i], i, 1);
    }
    middle->addWidget(saturated);

    const QString drCaption = _("Dr values according to: Dr = 1/C2 * LN( qc / (C0*rov;z'^C1))");
    QGroupBox *dr = Group(drCaption, factors);
    const QString consolidated = _("Consolidated");
    const QString overConsolidated = _("Over-consolidated");
    GridOf(dr)->addWidget(new QLabel(consolidated, dr), 0, 0, 1, 2);
    GridOf(dr)->addWidget(new QLabel(overConsolidated, dr), 0, 2, 1, 2);
    const char *const constants[3] = {"C0", "C1", "C2"};
    // Consolidated edits map to the min fields and over-consolidated edits to the max fields, by
    // index C0, C1, C2.
    double C::*const minFields[3] = {&C::f_drAmin, &C::f_drBmin, &C::f_drCmin};
    double C::*const maxFields[3] = {&C::f_drAmax, &C::f_drBmax, &C::f_drCmax};
    for (int i = 0; i < 3; ++i) {
        DrConsolidatedEdits[i] =
            AddNumberField(minFields[i], drCaption + QStringLiteral(", ") + consolidated + QLatin1Char(' ') +
                                             _(constants[i]));
        GridOf(dr)->addWidget(new QLabel(_(constants[i]), dr), i + 1, 0);
        GridOf(dr)->addWidget(DrConsolidatedEdits[i], i + 1, 1);
    }
    for (int i = 0; i < 3; ++i) {
        DrOverConsolidatedEdits[i] =
            AddNumberField(maxFields[i], drCaption + QStringLiteral(", ") + overConsolidated +
                                             QLatin1Char(' ') + _(constants[i]));
        GridOf(dr)->addWidget(new QLabel(_(constants[i]), dr), i + 1, 2);
        GridOf(dr)->addWidget(DrOverConsolidatedEdits[i], i + 1, 3);
    }
    right->addWidget(dr);

    // Two-field groups: Su, Phi, Ic.
    auto pair = [&](const QString &caption, const char *first, const char *second, double C::*firstField,
                    double C::*secondField, QLineEdit *&firstEdit, QLineEdit *&secondEdit) {
        // The lambda captures factors and right by reference and assigns the member edits through
        // its reference parameters, so NkMinEdit and the other edits are set by each call.
        QGroupBox *group = Group(caption, factors);
        firstEdit = AddNumberField(firstField, caption + QStringLiteral(", ") + _(first));
        secondEdit = AddNumberField(secondField, caption + QStringLiteral(", ") + _(second));
        GridOf(group)->addWidget(new QLabel(_(first), group), 0, 0);
        GridOf(group)->addWidget(firstEdit, 0, 1);
        GridOf(group)->addWidget(new QLabel(_(second), group), 0, 2);
        GridOf(group)->addWidget(secondEdit, 0, 3);
        right->addWidget(group);
    };
    pair(_("Su  values according to: Su = (qc - rov;z)/Nk"), "Nk(min)", "Nk(max)", &C::f_SuNkmin,
         &C::f_SuNkmax, NkMinEdit, NkMaxEdit);
    pair(_("Phi values according to: Phi = ARCTAN(a + b * LN(qc/rov;z`))"), "a", "b", &C::f_phiA, &C::f_phiB,
         PhiAEdit, PhiBEdit);
    pair(_("Ic  values according to: Ic = sqrt((a - log Qnorm)^2 + (log Fnorm + b)^2)"), "a", "b", &C::f_icA,
         &C::f_icB, IcAEdit, IcBEdit);

    const QString n60Caption = _("SPT N60 according to (qc/pa)/(8.5*(1-Ic/4.6)):");
    QGroupBox *n60 = Group(n60Caption, factors);
    const QString paLabel = _("Reference stress (pa): ");
    N60PaEdit = AddNumberField(&C::f_N60Pa, n60Caption + QLatin1Char(' ') + paLabel);
    GridOf(n60)->addWidget(new QLabel(paLabel, n60), 0, 0);
    GridOf(n60)->addWidget(N60PaEdit, 0, 1);
    right->addWidget(n60);

    QGroupBox *cone = Group(_("Cone factors"), factors);
    const QString alphaTip = _("Alpha tip");
    const QString alphaSleeve = _("Alpha sleeve");
    AlphaTipEdit = AddNumberField(&C::f_AlphaTip, alphaTip);
    AlphaSleeveEdit = AddNumberField(&C::f_AlphaSleeve, alphaSleeve);
    GridOf(cone)->addWidget(new QLabel(alphaTip, cone), 0, 0);
    GridOf(cone)->addWidget(AlphaTipEdit, 0, 1);
    auto *alphaSleeveLabel = new QLabel(alphaSleeve, cone);
    GridOf(cone)->addWidget(alphaSleeveLabel, 1, 0);
    GridOf(cone)->addWidget(AlphaSleeveEdit, 1, 1);
    // Alpha sleeve is hidden and disabled but stays in F_FactorFields, so it is still loaded,
    // checked and stored.
    alphaSleeveLabel->setVisible(false);
    AlphaSleeveEdit->setVisible(false);
    AlphaSleeveEdit->setEnabled(false);
    left->addWidget(cone);
    left->addStretch(1);
    middle->addStretch(1);
    right->addStretch(1);

    // Handled by ResetButtonClick, which changes the live constants at once rather than on "Ok".
    ResetButton = new QPushButton(_("Default values"), page);
    pageLayout->addWidget(ResetButton, 0, Qt::AlignLeft);
    return page;
}

// ---------------------------------------------------------------------------------------
// Tab "GEF"

QWidget *TEditConstValues::BuildGefTab()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    // FormShow checks one of the two radios from MainWindow->GefFileType.
    GEFSoortRadioGroup = new QGroupBox(_("GEF file type"), page);
    auto *radios = new QVBoxLayout(GEFSoortRadioGroup);
    GefStandardSelect = new QRadioButton(_("Standard"), GEFSoortRadioGroup);
    GefBroSelect = new QRadioButton(_("BRO"), GEFSoortRadioGroup);
    radios->addWidget(GefStandardSelect);
    radios->addWidget(GefBroSelect);
    pageLayout->addWidget(GEFSoortRadioGroup);
    pageLayout->addStretch(1);
    return page;
}

// ---------------------------------------------------------------------------------------
// Showing

void TEditConstValues::showEvent(QShowEvent *event)
{
    // Only the program's own showing loads; a window system's re-show does not.
    if (!event->spontaneous()) {
        // Qt sets a new layout on a widget only after its old layout is gone, so the layout and
        // the direct child widgets are deleted. The field lists are cleared because they point
        // into those deleted edits. Build then remakes and reconnects everything in the current
        // language.
        if (F_BuiltLanguage != i18n::GetCurrentLanguage()) {
            delete layout();
            qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
            F_FactorFields.clear();
            F_ShiftFields.clear();
            Build();
        }
        // Runs on every program show, so the controls always start from the current constants.
        FormShow();
    }
    QDialog::showEvent(event);
}

void TEditConstValues::FormShow()
{
    const TConstValues &constants = *MainWindow->ConstValues;
    // reject puts this snapshot back.
    F_ShownConstants = constants;
    F_ConstantsShown = true;

    switch (MainWindow->MyGetCurrentLanguage()) {
    case TLanguageType::en:
        LanguageComboBox->setCurrentIndex(0);
        break;
    case TLanguageType::nl:
        LanguageComboBox->setCurrentIndex(1);
        break;
    case TLanguageType::de:
        LanguageComboBox->setCurrentIndex(2);
        break;
    case TLanguageType::fr:
        LanguageComboBox->setCurrentIndex(3);
        break;
    // An unlisted language leaves the combo at its current index.
    default:
        break;
    }

    // A missing logo file leaves the shown image as it was.
    if (QFileInfo(MainWindow->CompanyLogo).isFile())
        ShowLogo(MainWindow->CompanyLogo);
    ProjectDirEdit->setText(MainWindow->ProjectDir);

    InternationalPlotSelect->setChecked(MainWindow->PlotType() == InternationalPlot);
    // Exactly one radio ends up checked: any plot type other than InternationalPlot counts as
    // Dutch, and any GefFileType other than GEF_Bro counts as Standard.
    DutchPlotSelect->setChecked(MainWindow->PlotType() != InternationalPlot);
    GefBroSelect->setChecked(MainWindow->GefFileType == GEF_Bro);
    GefStandardSelect->setChecked(MainWindow->GefFileType != GEF_Bro);

    CompanyNameEdit->setText(constants.CompanyName());
    CompanyNumberEdit->setText(constants.CompanyNumber());
    LandCodeEdit->setText(constants.LandCode());
    // Because the combo is editable, the stored factor is shown even when it is not one of the
    // listed items.
    filterfactorcombo->setEditText(rtl::IntToStr(constants.f_filterfactor));
    LoadShiftControls();
    LoadFactorEdits();
    StandardComboBox->setEditText(constants.standard());
    StandardCheck->setChecked(constants.standardbool());
    UpdateFilterControls();
}

void TEditConstValues::LoadShiftControls()
{
    const TConstValues &constants = *MainWindow->ConstValues;
    FilterBoolCheck->setChecked(constants.f_filterbool);
    ShiftFsBoolCheck->setChecked(constants.f_shiftfsbool);
    for (const TNumberField &field : F_ShiftFields)
        field.Edit->setText(rtl::FloatToStr(constants.*field.Field));
    CorrectDepthBoolCheck->setChecked(constants.f_correctdepthbool);
}

void TEditConstValues::LoadFactorEdits()
{
    for (const TNumberField &field : F_FactorFields)
        field.Edit->setText(rtl::FloatToStr(MainWindow->ConstValues.get()->*field.Field));
}

void TEditConstValues::UpdateFilterControls()
{
    const bool on = FilterBoolCheck->isChecked();
    for (QWidget *control :
         std::initializer_list<QWidget *>{filterqccheck, filterucheck, filterfscheck, filterqstqtcheck,
                                          filterfactorcombo, FilterFactorLabel, FilterSignalsLabel})
        control->setEnabled(on);
    // When the filter is off, the signal boxes are only disabled and keep their ticks. When it is
    // on, their ticks are reloaded from the stored constants, which drops any unsaved ticks.
    if (!on)
        return;
    const TConstValues &constants = *MainWindow->ConstValues;
    filterqccheck->setChecked(constants.f_filterqc);
    filterfscheck->setChecked(constants.f_filterfs);
    filterucheck->setChecked(constants.f_filteru);
    filterqstqtcheck->setChecked(constants.f_filterqstqt);
}

void TEditConstValues::ShowLogo(const QString &fileName)
{
    const QPixmap picture(fileName);
    // A file that does not load leaves the previous picture in place.
    if (!picture.isNull())
        LogoImage->setPixmap(picture);
}

// ---------------------------------------------------------------------------------------
// Controls

void TEditConstValues::FilterBoolCheckClick()
{
    UpdateFilterControls();
}

void TEditConstValues::LanguageComboBoxChange()
{
    // The indices follow the item order made in BuildSettingsTab. The language changes in the main
    // window at once, not on "Ok".
    switch (LanguageComboBox->currentIndex()) {
    case 0:
        MainWindow->endefault1Click();
        break;
    case 1:
        MainWindow->nl1Click();
        break;
    case 2:
        MainWindow->de1Click();
        break;
    case 3:
        MainWindow->be1Click();
        break;
    default:
        break;
    }
}

QString TEditConstValues::AskProjectFolder(const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(this, _("Select a project folder"), startFolder);
}

QString TEditConstValues::AskLogoFile()
{
    return QFileDialog::getOpenFileName(this, QString(), QString(), _("Bitmaps (*.bmp *.BMP)"));
}

void TEditConstValues::ProjectDirButtonClick()
{
    const QString folder = AskProjectFolder(MainWindow->ProjectDir);
    // An empty result means the folder dialog was cancelled.
    if (folder.isEmpty())
        return;
    // Applied to the main window and its file dialogs at once, before "Ok".
    MainWindow->ProjectDir = folder;
    MainWindow->SetFileDialogsFolder(folder);
    ProjectDirEdit->setText(folder);
}

void TEditConstValues::LogoButtonClick()
{
    const QString file = AskLogoFile();
    if (file.isEmpty())
        return;
    // A file that is no picture is not taken: every sheet would have to load it.
    const QPixmap picture(file);
    if (picture.isNull())
        return;
    MainWindow->CompanyLogo = file;
    LogoImage->setPixmap(picture);
}

void TEditConstValues::UseAsDefaultButtonClick()
{
    const TMainWindow *shell = ShellWindow();
    // Tested before the settings are saved, so the notice depends on the window that was active
    // when the button was pressed.
    const bool soundingWindowActive = shell && shell->ActiveSoundingForm();
    MainWindow->Savesettingsasdefault1Click();
    if (soundingWindowActive)
        MainWindow->ShowInformation(_("Settings saved as default."));
}

void TEditConstValues::ResetButtonClick()
{
    // Changes the live constants; if the dialog is then cancelled, reject restores the snapshot
    // taken in FormShow.
    MainWindow->ConstValues->Reset();
    // Only the shift, factor and filter controls are reloaded; the company, standard and other
    // controls keep their text.
    LoadShiftControls();
    LoadFactorEdits();
    UpdateFilterControls();
}

const TEditConstValues::TNumberField *TEditConstValues::FirstBadNumberField() const
{
    double value = 0;
    // Factor fields are checked before shift fields, and the first unreadable field in that order
    // is returned. The pointer stays valid until the lists are cleared by a rebuild.
    for (const std::vector<TNumberField> *fields : {&F_FactorFields, &F_ShiftFields})
        for (const TNumberField &field : *fields)
            if (!ReadNumber(field.Edit, value))
                return &field;
    return nullptr;
}

void TEditConstValues::SettingsOkButtonClick()
{
    // Every number is checked before anything is stored: a field that does not read
    // keeps the dialog open with nothing changed.
    if (const TNumberField *bad = FirstBadNumberField()) {
        // Switches to the tab that holds the edit, so its focus and selection can be seen.
        for (int i = 0; i < PageControl->count(); ++i)
            if (PageControl->widget(i)->isAncestorOf(bad->Edit))
                PageControl->setCurrentIndex(i);
        bad->Edit->setFocus();
        bad->Edit->selectAll();
        // Typing "abc" in Alpha tip, for example, gives: Alpha tip: "abc" is not a valid number.
        MainWindow->ShowError(_("%1: \"%2\" is not a valid number.").arg(bad->Name, bad->Edit->text()));
        return;
    }
    TConstValues &constants = *MainWindow->ConstValues;
    double value = 0;
    for (const TNumberField &field : F_FactorFields) {
        // Cannot fail here, since every field has already passed FirstBadNumberField.
        ReadNumber(field.Edit, value);
        constants.*field.Field = value;
    }
    QString saveFailure;
    // Only the first failure message is kept across both calls.
    auto save = [&saveFailure] {
        try {
            MainWindow->SaveProgramSettings();
        } catch (const std::exception &e) {
            if (saveFailure.isEmpty())
                saveFailure = QString::fromUtf8(e.what());
        }
    };
    // This first save covers the factor fields; the settings stored below are saved by the second
    // call.
    save();

    MainWindow->SetPlotType(DutchPlotSelect->isChecked() ? DutchPlot : InternationalPlot);
    MainWindow->GefFileType = GefBroSelect->isChecked() ? GEF_Bro : GEFStandard;

    constants.setCompanyName(CompanyNameEdit->text());
    constants.setCompanyNumber(CompanyNumberEdit->text());
    constants.setLandCode(LandCodeEdit->text());
    constants.f_shiftfsbool = ShiftFsBoolCheck->isChecked();
    for (const TNumberField &field : F_ShiftFields) {
        ReadNumber(field.Edit, value);
        constants.*field.Field = value;
    }
    constants.f_filterbool = FilterBoolCheck->isChecked();
    constants.f_correctdepthbool = CorrectDepthBoolCheck->isChecked();
    constants.f_filterqc = filterqccheck->isChecked();
    constants.f_filterfs = filterfscheck->isChecked();
    constants.f_filteru = filterucheck->isChecked();
    constants.f_filterqstqt = filterqstqtcheck->isChecked();
    int factor = 0;
    // A text that is not an integer leaves the stored factor unchanged: "2.5" keeps the previous
    // value.
    if (rtl::TryStrToInt(filterfactorcombo->currentText(), factor))
        constants.f_filterfactor = factor;
    constants.setStandard(StandardComboBox->currentText());
    constants.setStandardbool(StandardCheck->isChecked());
    save();

    if (const TMainWindow *shell = ShellWindow()) {
        // Every sounding window goes back to its first print-preview tab and its first plot tab.
        for (TSoundingForm *form : shell->SoundingForms()) {
            form->PrintPreviewTabControl->setCurrentIndex(0);
            form->PlotsPageTabControl->setCurrentIndex(0);
        }
    }
    // The dialog is closed first; a save failure is shown afterwards, with the settings already
    // applied in memory.
    accept();
    if (!saveFailure.isEmpty())
        MainWindow->ShowError(_("The program settings could not be saved.") + QLatin1Char('\n') +
                              saveFailure);
}

// F_ConstantsShown is false before the first show, when there is no snapshot to restore.
void TEditConstValues::reject()
{
    // Only "Default values" changes the constants before "Ok"; what it reset comes back.
    if (F_ConstantsShown)
        *MainWindow->ConstValues = F_ShownConstants;
    QDialog::reject();
}
