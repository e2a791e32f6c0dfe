/*
 * Creates the main window's actions from one table, then builds the ribbon that shows them.
 * BuildMainActions first walks ActionRows and stores each new QAction through the row's pointer to
 * a TMainActions member. Only then does it build the pages, groups, application menu and quick
 * access bar, which take those actions and so need that loop to have run. Each ribbon call passes
 * its own caption, independent of the action's table caption, and the combo boxes and edits it
 * returns are stored back into the same struct. Actions start disabled unless flagged
 * EnabledAtStart, and every box is disabled at the end.
 */
#include "shell/MainActions.h"

#include "platform/Translation.h"
#include "platform/widgets/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

using i18n::N_;

namespace
{

// Bits of a row's Flags. Rows combine them with |, and Make tests each bit on its own. Example:
// MagnetometerAction has Checkable | EnabledAtStart, 1 | 4 = 5, so it is checkable, unchecked and
// enabled.
enum TActionFlag : unsigned {
    // No bits: a visible action that cannot be checked and stays disabled until its command is
    // connected.
    Plain = 0,
    // Checkable but unchecked at start, as with the signal checks from qcCheckAction to
    // Sounding_speedAction.
    Checkable = 1,
    // Checkable and checked when the program starts.
    CheckedAtStart = 2,
    // Check boxes without work of their own (the open routine reads them): enabled
    // without a connected command.
    EnabledAtStart = 4,
    // Read or written by the program, shown nowhere.
    Hidden = 8,
};

// No icon of the style.
constexpr QStyle::StandardPixmap NoIcon = QStyle::SP_CustomBase;

// One row per action. Member points at the TMainActions field that receives the action, so a
// single loop fills every field through a.*row.Member.
struct TActionRow {
    QAction *TMainActions::*Member;
    // Object name of the action; in each row it spells the name of the member it fills.
    const char *Name;
    // Its own caption (menus, hints); the ribbon items have captions of their own.
    const char *Caption;
    // TActionFlag bits or-ed together. The field is unsigned because a combination is not an
    // enumerator of its own.
    unsigned Flags;
    // A style standard icon, or NoIcon to leave the action without one.
    QStyle::StandardPixmap Icon;
};

// Every action, in the order the program makes them.
const TActionRow ActionRows[] = {
    {&TMainActions::Open, "Open", N_("&Open"), Plain, QStyle::SP_DialogOpenButton},
    {&TMainActions::ViewallprojectsAction, "ViewallprojectsAction", N_("&View all projects"), Plain,
     QStyle::SP_DirIcon},
    {&TMainActions::LoadProjectsAction, "LoadProjectsAction", N_("&Import projects"), Plain, NoIcon},
    {&TMainActions::NewAction, "NewAction", N_("&New"), Plain, QStyle::SP_FileIcon},
    {&TMainActions::ViewCPTInfoAction, "ViewCPTInfoAction", N_("&CPT Info"), Plain,
     QStyle::SP_FileDialogInfoView},
    {&TMainActions::PastCPTAction, "PastCPTAction", N_("&Paste CPT"), Plain, NoIcon},
    {&TMainActions::ImportExcelAction, "ImportExcelAction", N_("I&mporting from Excel "), Plain, NoIcon},
    {&TMainActions::MagnetometerAction, "MagnetometerAction", N_("Magnetometer"), Checkable | EnabledAtStart,
     NoIcon},
    {&TMainActions::Ec_ConusAction, "Ec_ConusAction", N_("Conductivity module"), Checkable | EnabledAtStart,
     NoIcon},
    {&TMainActions::ImportCoorAction, "ImportCoorAction", N_("Impo&rt coordinates"), Plain, NoIcon},
    {&TMainActions::Print, "Print", N_("&Print"), Plain, NoIcon},
    {&TMainActions::PrintDataAction, "PrintDataAction", N_("P&rint data"), Plain, NoIcon},
    {&TMainActions::PrintallAction, "PrintallAction", N_("Pr&int all graphs"), Plain, NoIcon},
    {&TMainActions::Save, "Save", N_("&Save"), Plain, QStyle::SP_DialogSaveButton},
    {&TMainActions::SaveAsAction, "SaveAsAction", N_("S&ave as"), Plain, NoIcon},
    {&TMainActions::SaveAllAction, "SaveAllAction", N_("Sa&ve all"), Plain, NoIcon},
    {&TMainActions::CloseW, "CloseW", N_("C&lose"), Plain, QStyle::SP_DialogCloseButton},
    {&TMainActions::CloseAllAction, "CloseAllAction", N_("Cl&ose all"), Plain, NoIcon},
    {&TMainActions::TileHAction, "TileHAction", N_("T&ile horizontal"), Plain, NoIcon},
    {&TMainActions::TileVAction, "TileVAction", N_("&Tile vertical"), Plain, NoIcon},
    {&TMainActions::CascadeAction, "CascadeAction", N_("&Cascade"), Plain, NoIcon},
    {&TMainActions::SettingsFactorsAction, "SettingsFactorsAction", N_("&Preferences..."), Plain,
     QStyle::SP_FileDialogDetailedView},
    {&TMainActions::Ascii, "Ascii", N_("&Ascii"), Plain, NoIcon},
    {&TMainActions::pdf, "pdf", N_("&PDF"), Plain, NoIcon},
    {&TMainActions::Action1, "Action1", N_("&JPG"), Plain, NoIcon},
    {&TMainActions::ExcelAction, "ExcelAction", N_("&CPT"), Plain, NoIcon},
    {&TMainActions::PPDtoExcelAction, "PPDtoExcelAction", N_("D&issipation"), Plain, NoIcon},
    {&TMainActions::IdatAction, "IdatAction", N_("IDa&t"), Plain, NoIcon},
    {&TMainActions::BorePlanAction, "BorePlanAction", N_("&Bore plan"), Plain, NoIcon},
    {&TMainActions::ExportXYZAction, "ExportXYZAction", N_("&Export coordinates"), Plain, NoIcon},
    {&TMainActions::UXO_export_Vallon_Action, "UXO_export_Vallon_Action", N_("&UXO Vallon"), Plain, NoIcon},
    {&TMainActions::UXO_export_Sensys_Action, "UXO_export_Sensys_Action", N_("U&XO Sensys"), Plain, NoIcon},
    {&TMainActions::AGSAction, "AGSAction", N_("A&GS Export"), Plain, NoIcon},
    {&TMainActions::FitHeightAction, "FitHeightAction", N_("&Fit to Page"), Plain,
     QStyle::SP_TitleBarMaxButton},
    {&TMainActions::FitWidthAction, "FitWidthAction", N_("F&it Width"), Plain,
     QStyle::SP_ToolBarHorizontalExtensionButton},
    {&TMainActions::ExitAction, "ExitAction", N_("E&xit"), Plain, QStyle::SP_DialogCancelButton},
    {&TMainActions::qcCheckAction, "qcCheckAction", N_("Cone resistance (qc)"), Checkable, NoIcon},
    {&TMainActions::fsCheckAction, "fsCheckAction", N_("Local friction (fs)"), Checkable, NoIcon},
    {&TMainActions::DyPoPressAction, "DyPoPressAction", N_("Dynamic pore pressure (u)"), Checkable, NoIcon},
    {&TMainActions::InclinatAction, "InclinatAction", N_("Inclination (I)"), Checkable, NoIcon},
    {&TMainActions::Total_frictionAction, "Total_frictionAction", N_("Total friction"), Checkable, NoIcon},
    {&TMainActions::Total_forceAction, "Total_forceAction", N_("Total force"), Checkable, NoIcon},
    {&TMainActions::MagXAction, "MagXAction", N_("MagXYZ"), Checkable, NoIcon},
    {&TMainActions::TemperatureAction, "TemperatureAction", N_("Temperature"), Checkable, NoIcon},
    {&TMainActions::ConductivityAction, "ConductivityAction", N_("Conductivity"), Checkable, NoIcon},
    {&TMainActions::PermitivityAction, "PermitivityAction", N_("Permittivity"), Checkable, NoIcon},
    {&TMainActions::FricRatAction, "FricRatAction", N_("Friction ratio (Fr)"), Checkable, NoIcon},
    {&TMainActions::Equilibrium_pore_pressureAction, "Equilibrium_pore_pressureAction",
     N_("Equilibrium pore pressure"), Checkable, NoIcon},
    {&TMainActions::Dynamic_pore_pressure_ratioAction, "Dynamic_pore_pressure_ratioAction",
     N_("Dynamic pore pressure ratio"), Checkable, NoIcon},
    {&TMainActions::Corrected_cone_resistanceAction, "Corrected_cone_resistanceAction",
     N_("Corrected cone resistance"), Checkable, NoIcon},
    {&TMainActions::Effective_cone_resistanceAction, "Effective_cone_resistanceAction",
     N_("Effective cone resistance"), Checkable, NoIcon},
    {&TMainActions::Net_cone_resistanceAction, "Net_cone_resistanceAction", N_("Net cone resistance"),
     Checkable, NoIcon},
    {&TMainActions::Excess_pore_pressureAction, "Excess_pore_pressureAction", N_("Excess pore pressure"),
     Checkable, NoIcon},
    {&TMainActions::Total_vertical_stressAction, "Total_vertical_stressAction", N_("Total vertical stress"),
     Checkable, NoIcon},
    {&TMainActions::Effective_vertical_stressAction, "Effective_vertical_stressAction",
     N_("Effective vertical stress"), Checkable, NoIcon},
    {&TMainActions::Pore_pressure_ratioAction, "Pore_pressure_ratioAction", N_("Pore pressure ratio"),
     Checkable, NoIcon},
    {&TMainActions::Normalised_cone_resistanceAction, "Normalised_cone_resistanceAction",
     N_("Normalised cone resistance"), Checkable, NoIcon},
    {&TMainActions::Normalised_local_frictionAction, "Normalised_local_frictionAction",
     N_("Normalised local friction"), Checkable, NoIcon},
    {&TMainActions::Soil_classification_A4_onlyAction, "Soil_classification_A4_onlyAction",
     N_("Soil classification (A4 only)"), Checkable, NoIcon},
    {&TMainActions::Internal_friction_angle_IFAAction2, "Internal_friction_angle_IFAAction2",
     N_("Internal friction angle (IFA)"), Checkable, NoIcon},
    {&TMainActions::Relative_density_normally_consolidatedAction,
     "Relative_density_normally_consolidatedAction", N_("Relative density (normally consolidated)"),
     Checkable, NoIcon},
    {&TMainActions::Relative_density_normally_over_consolidatedAction,
     "Relative_density_normally_over_consolidatedAction", N_("Relative density (normally/over consolidated)"),
     Checkable, NoIcon},
    {&TMainActions::Undrained_shear_strengthAction, "Undrained_shear_strengthAction",
     N_("Undrained shear strength"), Checkable, NoIcon},
    {&TMainActions::Soil_behaviour_type_index_A4_onlyAction, "Soil_behaviour_type_index_A4_onlyAction",
     N_("Soil behaviour type index (A4 only)"), Checkable, NoIcon},
    {&TMainActions::Equivalent_SPT_N60_valueAction, "Equivalent_SPT_N60_valueAction",
     N_("Equivalent SPT N60 value"), Checkable, NoIcon},
    {&TMainActions::Undrained_shear_strength_qt_Action, "Undrained_shear_strength_qt_Action",
     N_("Undrained shear strength (qt)"), Checkable, NoIcon},
    {&TMainActions::Sounding_speedAction, "Sounding_speedAction", N_("Sounding speed"), Checkable, NoIcon},
    {&TMainActions::ChangeForAllAction, "ChangeForAllAction", N_("Change for all"), CheckedAtStart, NoIcon},
    {&TMainActions::Centre, "Centre", N_("&Centre"), Plain, NoIcon},
    {&TMainActions::Filter, "Filter", N_("Fil&ter"), Plain, NoIcon},
    {&TMainActions::GridAction, "GridAction", N_("Grid"), Checkable, NoIcon},
    {&TMainActions::ColorPlotAction, "ColorPlotAction", N_("Color"), Checkable, NoIcon},
    {&TMainActions::ShowendvaluesAction, "ShowendvaluesAction", N_("Show end values"), Checkable, NoIcon},
    {&TMainActions::OverlapAction, "OverlapAction", N_("OverlapAction"), Checkable, NoIcon},
    {&TMainActions::PlotChartinPredrilAction, "PlotChartinPredrilAction", N_("Plot chart in pre drill"),
     Checkable, NoIcon},
    {&TMainActions::CorrectDepthAction, "CorrectDepthAction", N_("Correct depth with inclination"),
     CheckedAtStart, NoIcon},
    {&TMainActions::DraftAction, "DraftAction", N_("Preliminary"), Checkable, NoIcon},
    {&TMainActions::DrawZeroLevelLineAction, "DrawZeroLevelLineAction", N_("Reference zero line"), Checkable,
     NoIcon},
    {&TMainActions::ColorPPDAction, "ColorPPDAction", N_("Color"), Checkable, NoIcon},
    {&TMainActions::PPDIncPrintAction, "PPDIncPrintAction", N_("Dissipation in Print/PDF"), Checkable,
     NoIcon},
    {&TMainActions::PPDAutoCalcScaleUAction, "PPDAutoCalcScaleUAction", N_("Auto-calculate vertical scale u"),
     Checkable, NoIcon},
    {&TMainActions::ppd_U_sigAction, "ppd_U_sigAction", N_("u"), Checkable, NoIcon},
    {&TMainActions::ppd_qc_Action, "ppd_qc_Action", N_("qc"), Checkable, NoIcon},
    {&TMainActions::UiIsUBeginAction, "UiIsUBeginAction", N_("Ui = Ubegin"), Checkable, NoIcon},
    {&TMainActions::UoCalcValAction, "UoCalcValAction", N_("Uo = calculated value"), Checkable, NoIcon},
    {&TMainActions::LoadPlotSettingsAction, "LoadPlotSettingsAction", N_("&Load plot settings..."), Plain,
     QStyle::SP_DialogOpenButton},
    {&TMainActions::SavePlotSettingsAction, "SavePlotSettingsAction", N_("&Save plot settings..."), Plain,
     QStyle::SP_DialogSaveButton},
    {&TMainActions::MovingAverageAction, "MovingAverageAction", N_("Moving average"), CheckedAtStart | Hidden,
     NoIcon},
    {&TMainActions::WaterlevelAction, "WaterlevelAction", N_("Water level"), Checkable | Hidden, NoIcon},
    // Its caption keeps the sheet preview's zoom; no caption to translate.
    {&TMainActions::ScrollPositionAction, "ScrollPositionAction", nullptr, Hidden, NoIcon},
};

// Makes an action with its own caption; kept disabled until its command is connected.
QAction *Make(QWidget *owner, const TActionRow &row)
{
    // Only ScrollPositionAction's row has a null caption. It becomes an empty QString instead of
    // being read through a null pointer.
    const QString caption = row.Caption ? QString::fromUtf8(row.Caption) : QString();
    // The action's text is the caption passed through StripKeyTip. The caption as written in the
    // table is kept separately in the "caption" property.
    auto *action = new QAction(StripKeyTip(caption), owner);
    // Names are plain ASCII identifiers, so Latin-1 conversion leaves them unchanged.
    action->setObjectName(QString::fromLatin1(row.Name));
    // Holds the table text with its '&' letters, for example "&Open", and an empty string for
    // ScrollPositionAction.
    action->setProperty("caption", caption);
    // CheckedAtStart also makes an action checkable: ChangeForAllAction carries only that bit and
    // still gets a check mark. This call must come before setChecked, which has no effect on an
    // action that cannot be checked.
    action->setCheckable(row.Flags & (Checkable | CheckedAtStart));
    action->setChecked(row.Flags & CheckedAtStart);
    // Only the two rows with EnabledAtStart, Magnetometer and Conductivity module, start enabled.
    // Every other action waits for its command to be connected.
    action->setEnabled(row.Flags & EnabledAtStart);
    // Hidden only hides the action. It still exists with its check state, so MovingAverageAction
    // is hidden yet checked, and WaterlevelAction is hidden yet checkable.
    if (row.Flags & Hidden)
        action->setVisible(false);
    // NoIcon rows get no icon at all, rather than whatever the style would return for
    // SP_CustomBase.
    if (row.Icon != NoIcon)
        action->setIcon(QApplication::style()->standardIcon(row.Icon));
    // The action is a QObject child of owner, so owner deletes it along with itself.
    return action;
}

} // namespace

// Fills a with every table action, the ribbon pointer, and the combo boxes and edits the ribbon
// returns. Every box made here is listed in the loop at the end and disabled there; a box added
// without being listed would stay enabled. That list casts each entry to QWidget * because combos
// and edits must share one element type in a braced list.
void BuildMainActions(TMainActions &a, QWidget *owner)
{
    // The first row, for example, stores the new Open action in a.Open. Every later use of a.Open
    // in this function depends on this loop having run.
    for (const TActionRow &row : ActionRows)
        a.*row.Member = Make(owner, row);

    // --- the ribbon ------------------------------------------------------------------
    auto *ribbon = new TRibbon(owner);
    a.TarvaneRibbon = ribbon;

    // Page and group titles are plain strings, while hints and the items of most combo lists are
    // marked with N_.
    TRibbonPage *start = ribbon->AddPage("Start");
    TRibbonGroup *files = start->AddGroup("Files");
    // Open's split menu holds Ascii, Filter and LoadProjectsAction. These same QAction objects
    // also get buttons of their own further down, so each appears in two places as one action.
    files->AddSplitButton(
        a.Open, "&Open",
        {{a.Ascii, "&Ascii"}, {a.Filter, "&Filter"}, {a.LoadProjectsAction, "&Import projects"}});
    files->AddButton(a.ViewallprojectsAction, "&View all projects");
    files->AddButton(a.LoadProjectsAction, "&Import projects");
    files->AddButton(a.NewAction, "&New");
    files->AddButton(a.ViewCPTInfoAction, "&CPT Info", false,
                     N_("Information on project and Cone Penetration Test"));
    files->AddButton(a.PastCPTAction, "&Paste CPT");
    files->AddButton(a.ImportExcelAction, "I&mporting from Excel ");
    // Ribbon captions carry their own '&' letters: the table gives Magnetometer none, while the
    // ribbon item reads M&agnetometer.
    files->AddCheck(a.MagnetometerAction, "M&agnetometer");
    files->AddCheck(a.Ec_ConusAction, "Con&ductivity module");
    files->AddButton(a.ImportCoorAction, "Impo&rt coordinates");

    TRibbonGroup *print = start->AddGroup("Print");
    // The ribbon shows "&Print graph" while the action's own caption is "&Print". The two strings
    // are kept apart.
    print->AddButton(a.Print, "&Print graph");
    print->AddButton(a.PrintDataAction, "P&rint data");
    print->AddButton(a.PrintallAction, "Pr&int all graphs");

    TRibbonGroup *windows = start->AddGroup("Windows");
    windows->SetKeyTip("Windows functionalities");
    // SettingsFactorsAction is also put in the application menu near the end.
    windows->SetDialogLauncher(a.SettingsFactorsAction);
    windows->AddButton(a.Save, "&Save");
    windows->AddButton(a.SaveAsAction, "S&ave as");
    windows->AddButton(a.SaveAllAction, "Sa&ve all");
    windows->AddButton(a.CloseW, "C&lose");
    windows->AddButton(a.CloseAllAction, "Cl&ose all");
    // Divides the save and close buttons from the window arrangement buttons.
    windows->AddSeparator();
    windows->AddButton(a.TileHAction, "T&ile horizontal");
    windows->AddButton(a.TileVAction, "&Tile vertical");
    windows->AddButton(a.CascadeAction, "&Cascade");

    TRibbonGroup *saveAs = start->AddGroup("Save as");
    // Second placement of Ascii, after its entry in Open's split menu.
    saveAs->AddButton(a.Ascii, "&Ascii");
    saveAs->AddButton(a.pdf, "&PDF");
    saveAs->AddButton(a.Action1, "&JPG");
    // The CPT, Dissipation and IDat buttons get a translated fourth argument; the other buttons in
    // this group pass only an action and a caption.
    saveAs->AddButton(a.ExcelAction, "&CPT", false, N_("CPT to Excel"));
    saveAs->AddButton(a.PPDtoExcelAction, "D&issipation", false, N_("Dissipation to Excel"));
    saveAs->AddButton(a.IdatAction, "IDa&t", false, N_("IDat ASCII German export"));
    saveAs->AddButton(a.BorePlanAction, "&Bore plan");
    saveAs->AddButton(a.ExportXYZAction, "&Export coordinates");
    saveAs->AddButton(a.UXO_export_Vallon_Action, "&UXO Vallon");
    saveAs->AddButton(a.UXO_export_Sensys_Action, "U&XO Sensys");
    saveAs->AddButton(a.AGSAction, "A&GS Export");

    // One column of small items: with large ones the page outgrows a 1600 pixel screen
    // in the longer languages.
    TRibbonGroup *zoom = start->AddGroup("Zoom");
    zoom->AddButton(a.FitHeightAction, "&Fit to Page");
    // AddButton returns the item it made. This is the only item here that is given a "keyTip"
    // property.
    zoom->AddButton(a.FitWidthAction, "F&it Width")->setProperty("keyTip", "Fit width");
    // Fixed percentage items, not marked with N_. This is the only combo built with false as its
    // last argument.
    a.ZoomRibbonComboBox =
        zoom->AddCombo("ZoomRibbonComboBox", "&Zoom",
                       {"10%", "25%", "30%", "50%", "75%", "100%", "125%", "150%", "175%", "200%"}, false);

    // Second page: the measured signal checks first, then one small group per setting.
    TRibbonPage *measured = ribbon->AddPage("Measured signals");
    TRibbonGroup *measuredGroup = measured->AddGroup("Measured signals");
    measuredGroup->AddCheck(a.qcCheckAction, "&Cone resistance (qc)");
    measuredGroup->AddCheck(a.fsCheckAction, "&Local friction (fs)");
    measuredGroup->AddCheck(a.DyPoPressAction, "&Dynamic pore pressure (u)");
    measuredGroup->AddCheck(a.InclinatAction, "&Inclination (I)");
    measuredGroup->AddCheck(a.Total_frictionAction, "&Total friction");
    measuredGroup->AddCheck(a.Total_forceAction, "T&otal force");
    measuredGroup->AddCheck(a.MagXAction, "&MagXYZ");
    measuredGroup->AddCheck(a.TemperatureAction, "T&emperature");
    measuredGroup->AddCheck(a.ConductivityAction, "Co&nductivity");
    measuredGroup->AddCheck(a.PermitivityAction, "&Permittivity");
    // One-item groups are made and filled in a single expression, because their group pointer is
    // not needed again.
    measured->AddGroup("Change")->AddCheck(a.ChangeForAllAction, "&Change for all");
    measured->AddGroup("Magneto")->AddButton(a.Centre, "&Centre");
    measured->AddGroup("Filter")->AddButton(a.Filter, "Fil&ter");
    // Pointers to the four members, so the loop below can store each new combo in its own field.
    QComboBox **signalBoxes[] = {&a.Signal1RibbonComboBox, &a.Signal2RibbonComboBox, &a.Signal3RibbonComboBox,
                                 &a.Signal4RibbonComboBox};
    // The bound 4 has to match the size of signalBoxes. For k = 0 the group is "Signal 1" and the
    // combo's object name is "Signal1RibbonComboBox"; every combo starts with no items.
    for (int k = 0; k < 4; ++k) {
        const QString number = QString::number(k + 1);
        *signalBoxes[k] = measured->AddGroup("Signal " + number)
                              ->AddCombo("Signal" + number + "RibbonComboBox", "&Type", QStringList(), true);
    }

    // The page pointer is not kept, since this page has only one group.
    TRibbonGroup *calculated = ribbon->AddPage("Calculated signals 1")->AddGroup("Calculated signals");
    // The ribbon reads "(Rf)" while the action's table caption reads "(Fr)"; changing one does not
    // change the other.
    calculated->AddCheck(a.FricRatAction, "&Friction ratio (Rf)");
    calculated->AddCheck(a.Equilibrium_pore_pressureAction, "&Equilibrium pore pressure");
    calculated->AddCheck(a.Dynamic_pore_pressure_ratioAction, "&Dynamic pore pressure ratio");
    calculated->AddCheck(a.Corrected_cone_resistanceAction, "&Corrected cone resistance");
    calculated->AddCheck(a.Effective_cone_resistanceAction, "E&ffective cone resistance");
    calculated->AddCheck(a.Net_cone_resistanceAction, "&Net cone resistance");
    calculated->AddCheck(a.Excess_pore_pressureAction, "E&xcess pore pressure");
    calculated->AddCheck(a.Total_vertical_stressAction, "&Total vertical stress");
    calculated->AddCheck(a.Effective_vertical_stressAction, "Effective &vertical stress");
    calculated->AddCheck(a.Pore_pressure_ratioAction, "&Pore pressure ratio");
    calculated->AddCheck(a.Normalised_cone_resistanceAction, "N&ormalised cone resistance");
    calculated->AddCheck(a.Normalised_local_frictionAction, "Normalised &local friction");
    calculated->AddCheck(a.Soil_classification_A4_onlyAction, "&Soil classification (A4 only)");

    // This page keeps its pointer because it gets a second group, for Sounding speed.
    TRibbonPage *calculated2 = ribbon->AddPage("Calculated signals 2");
    TRibbonGroup *calculatedUpper = calculated2->AddGroup("Calculated Signals");
    calculatedUpper->AddCheck(a.Internal_friction_angle_IFAAction2, "&Internal friction angle (IFA)");
    calculatedUpper->AddCheck(a.Relative_density_normally_consolidatedAction,
                              "&Relative density (normally consolidated)");
    calculatedUpper->AddCheck(a.Relative_density_normally_over_consolidatedAction,
                              "R&elative density (normally/over consolidated)");
    calculatedUpper->AddCheck(a.Undrained_shear_strengthAction, "&Undrained shear strength");
    calculatedUpper->AddCheck(a.Soil_behaviour_type_index_A4_onlyAction,
                              "&Soil behaviour type index (A4 only)");
    calculatedUpper->AddCheck(a.Equivalent_SPT_N60_valueAction, "E&quivalent SPT N60 value");
    calculatedUpper->AddCheck(a.Undrained_shear_strength_qt_Action, "U&ndrained shear strength (qt)");
    calculated2->AddGroup("Sounding speed")->AddCheck(a.Sounding_speedAction, "S&ounding speed");

    // The plot page holds the sheet settings and, after them, a group for the settings file.
    TRibbonPage *plot = ribbon->AddPage("Plot settings");
    TRibbonGroup *cpt = plot->AddGroup("CPT");
    cpt->AddCheck(a.GridAction, "&Grid");
    cpt->AddCheck(a.ColorPlotAction, "&Color");
    cpt->AddCheck(a.ShowendvaluesAction, "&Show end values");
    cpt->AddCheck(a.OverlapAction, "O&verlap");
    cpt->AddCheck(a.PlotChartinPredrilAction, "&Plot chart in pre drill");
    // Item texts are marked with N_ here, unlike the paper sizes and vertical scales below, which
    // stay as written.
    a.WaterOrCollapseRibbonComboBox = cpt->AddCombo("WaterOrCollapseRibbonComboBox", "&W / C icon",
                                                    {N_("None"), N_("Water level"), N_("Collapse level")},
                                                    true, N_("Water or collapse level icon"));
    // Separates the level icon combo from the sheet combos.
    cpt->AddSeparator();
    a.PlotLangRibbonComboBox = cpt->AddCombo("PlotLangRibbonComboBox", "&Language",
                                             {N_("Dutch"), N_("English"), N_("German"), N_("French")}, true);
    a.RefLevelRibbonComboBox =
        cpt->AddCombo("RefLevelRibbonComboBox", "S&tart plot at",
                      {N_("Reference level"), N_("Ground level"), N_("Ground and reference level")}, true);
    a.PapersizeRibbonComboBox =
        cpt->AddCombo("PapersizeRibbonComboBox", "P&aper size", {"A4", "A3", "A3_A4"}, true);
    a.OrientationRibbonComboBox =
        cpt->AddCombo("OrientationRibbonComboBox", "&Orientation", {N_("Portrait"), N_("Landscape")}, true);
    a.VertScaleRibbonComboBox = cpt->AddCombo("VertScaleRibbonComboBox", "V&ertical scale",
                                              {"1 cm = 1 m", "1 cm = 2 m", "2 cm = 1 m", "5 cm = 1 m"}, true);
    // Correct depth starts checked, because its row has CheckedAtStart.
    cpt->AddCheck(a.CorrectDepthAction, "Co&rrect depth");
    cpt->AddCheck(a.DraftAction, "Prel&iminary");
    cpt->AddCheck(a.DrawZeroLevelLineAction, "Re&ference zero line");

    // Loading and saving plot settings sit in their own group beside the CPT group.
    TRibbonGroup *settingsFile = plot->AddGroup("Settings file");
    settingsFile->AddButton(a.LoadPlotSettingsAction, "&Load plot settings...");
    settingsFile->AddButton(a.SavePlotSettingsAction, "&Save plot settings...");

    // The dissipation settings have a page of their own: beside the sheet settings they
    // would not fit a 1600 pixel screen in the longer languages.
    TRibbonGroup *dissipation = ribbon->AddPage("Dissipation")->AddGroup("Dissipation");
    // ColorPPDAction and ColorPlotAction share the caption Color but are separate actions, one in
    // each group.
    dissipation->AddCheck(a.ColorPPDAction, "&Color");
    dissipation->AddCheck(a.PPDIncPrintAction, "&Dissipation in Print/PDF");
    dissipation->AddCheck(a.PPDAutoCalcScaleUAction, "&Auto-calculate vertical scale u");
    dissipation->AddCheck(a.ppd_U_sigAction, "&u");
    dissipation->AddCheck(a.ppd_qc_Action, "&qc");
    dissipation->AddCheck(a.UiIsUBeginAction, "U&i = Ubegin");
    // The only check added with an extra translated text, here a reminder about the water level.
    dissipation->AddCheck(a.UoCalcValAction, "Uo = ca&lculated value",
                          N_("Make sure the water level is set"));
    // AddEdit returns the edit it made; it is kept in a and disabled with the combos at the end.
    a.UiBeginEdit = dissipation->AddEdit("UiBeginEdit", "Ui = &Own value");
    a.UoOwnEdit = dissipation->AddEdit("UoOwnEdit", "Uo = O&wn Value");

    // The application menu reuses page actions: Open, Save and Save as also appear on the Start
    // page.
    ribbon->AddMenuItem(a.Open, "&Open");
    ribbon->AddMenuItem(a.Save, "&Save");
    ribbon->AddMenuItem(a.SaveAsAction, "S&ave as");
    ribbon->AddMenuItem(a.SettingsFactorsAction, "&Preferences...");
    ribbon->AddMenuItem(a.ExitAction, "E&xit");
    // Save appears a third time here, on the quick access bar.
    ribbon->AddQuickAccess(a.Save, "&Save");

    // The boxes take input once the main window connects their commands.
    for (QWidget *box :
         {static_cast<QWidget *>(a.ZoomRibbonComboBox), static_cast<QWidget *>(a.Signal1RibbonComboBox),
          static_cast<QWidget *>(a.Signal2RibbonComboBox), static_cast<QWidget *>(a.Signal3RibbonComboBox),
          static_cast<QWidget *>(a.Signal4RibbonComboBox),
          static_cast<QWidget *>(a.WaterOrCollapseRibbonComboBox),
          static_cast<QWidget *>(a.PlotLangRibbonComboBox), static_cast<QWidget *>(a.RefLevelRibbonComboBox),
          static_cast<QWidget *>(a.PapersizeRibbonComboBox),
          static_cast<QWidget *>(a.OrientationRibbonComboBox),
          static_cast<QWidget *>(a.VertScaleRibbonComboBox), static_cast<QWidget *>(a.UiBeginEdit),
          static_cast<QWidget *>(a.UoOwnEdit)})
        box->setEnabled(false);
}
