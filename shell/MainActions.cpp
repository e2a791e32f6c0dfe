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

// Makes an action with its own caption; kept disabled until its command is connected.
QAction *Make(QWidget *owner, const char *name, const QString &caption, bool checkable = false,
              bool checked = false)
{
    auto *action = new QAction(StripKeyTip(caption), owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("caption", caption);
    action->setCheckable(checkable);
    action->setChecked(checked);
    action->setEnabled(false);
    return action;
}

QIcon StandardIcon(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

} // namespace

void BuildMainActions(TMainActions &a, QWidget *owner)
{
    const bool check = true;
    // --- the actions, with the captions of their own (menus, hints) ---------------
    a.Open = Make(owner, "Open", "&Open");
    a.ViewallprojectsAction = Make(owner, "ViewallprojectsAction", "&View all projects");
    a.LoadProjectsAction = Make(owner, "LoadProjectsAction", "&Import projects");
    a.NewAction = Make(owner, "NewAction", "&New");
    a.ViewCPTInfoAction = Make(owner, "ViewCPTInfoAction", "&CPT Info");
    a.PastCPTAction = Make(owner, "PastCPTAction", "&Paste CPT");
    a.ImportExcelAction = Make(owner, "ImportExcelAction", "I&mporting from Excel ");
    a.MagnetometerAction = Make(owner, "MagnetometerAction", "Magnetometer", check);
    a.Ec_ConusAction = Make(owner, "Ec_ConusAction", "Conductivity module", check);
    a.ImportCoorAction = Make(owner, "ImportCoorAction", "Impo&rt coordinates");
    a.Print = Make(owner, "Print", "&Print");
    a.PrintDataAction = Make(owner, "PrintDataAction", "P&rint data");
    a.PrintallAction = Make(owner, "PrintallAction", "Pr&int all graphs");
    a.Save = Make(owner, "Save", "&Save");
    a.SaveAsAction = Make(owner, "SaveAsAction", "S&ave as");
    a.SaveAllAction = Make(owner, "SaveAllAction", "Sa&ve all");
    a.CloseW = Make(owner, "CloseW", "C&lose");
    a.CloseAllAction = Make(owner, "CloseAllAction", "Cl&ose all");
    a.TileHAction = Make(owner, "TileHAction", "T&ile horizontal");
    a.TileVAction = Make(owner, "TileVAction", "&Tile vertical");
    a.CascadeAction = Make(owner, "CascadeAction", "&Cascade");
    a.SettingsFactorsAction = Make(owner, "SettingsFactorsAction", "&Preferences...");
    a.Ascii = Make(owner, "Ascii", "&Ascii");
    a.pdf = Make(owner, "pdf", "&PDF");
    a.Action1 = Make(owner, "Action1", "&JPG");
    a.ExcelAction = Make(owner, "ExcelAction", "&CPT");
    a.PPDtoExcelAction = Make(owner, "PPDtoExcelAction", "D&issipation");
    a.IdatAction = Make(owner, "IdatAction", "IDa&t");
    a.BorePlanAction = Make(owner, "BorePlanAction", "&Bore plan");
    a.ExportXYZAction = Make(owner, "ExportXYZAction", "&Export coordinates");
    a.UXO_export_Vallon_Action = Make(owner, "UXO_export_Vallon_Action", "&UXO Vallon");
    a.UXO_export_Sensys_Action = Make(owner, "UXO_export_Sensys_Action", "U&XO Sensys");
    a.AGSAction = Make(owner, "AGSAction", "A&GS Export");
    a.FitHeightAction = Make(owner, "FitHeightAction", "&Fit to Page");
    a.FitWidthAction = Make(owner, "FitWidthAction", "F&it Width");
    a.ExitAction = Make(owner, "ExitAction", "E&xit");

    a.qcCheckAction = Make(owner, "qcCheckAction", "Cone resistance (qc)", check);
    a.fsCheckAction = Make(owner, "fsCheckAction", "Local friction (fs)", check);
    a.DyPoPressAction = Make(owner, "DyPoPressAction", "Dynamic pore pressure (u)", check);
    a.InclinatAction = Make(owner, "InclinatAction", "Inclination (I)", check);
    a.Total_frictionAction = Make(owner, "Total_frictionAction", "Total friction", check);
    a.Total_forceAction = Make(owner, "Total_forceAction", "Total force", check);
    a.MagXAction = Make(owner, "MagXAction", "MagXYZ", check);
    a.TemperatureAction = Make(owner, "TemperatureAction", "Temperature", check);
    a.ConductivityAction = Make(owner, "ConductivityAction", "Conductivity", check);
    a.PermitivityAction = Make(owner, "PermitivityAction", "Permittivity", check);
    a.FricRatAction = Make(owner, "FricRatAction", "Friction ratio (Fr)", check);
    a.Equilibrium_pore_pressureAction =
        Make(owner, "Equilibrium_pore_pressureAction", "Equilibrium pore pressure", check);
    a.Dynamic_pore_pressure_ratioAction =
        Make(owner, "Dynamic_pore_pressure_ratioAction", "Dynamic pore pressure ratio", check);
    a.Corrected_cone_resistanceAction =
        Make(owner, "Corrected_cone_resistanceAction", "Corrected cone resistance", check);
    a.Effective_cone_resistanceAction =
        Make(owner, "Effective_cone_resistanceAction", "Effective cone resistance", check);
    a.Net_cone_resistanceAction = Make(owner, "Net_cone_resistanceAction", "Net cone resistance", check);
    a.Excess_pore_pressureAction = Make(owner, "Excess_pore_pressureAction", "Excess pore pressure", check);
    a.Total_vertical_stressAction =
        Make(owner, "Total_vertical_stressAction", "Total vertical stress", check);
    a.Effective_vertical_stressAction =
        Make(owner, "Effective_vertical_stressAction", "Effective vertical stress", check);
    a.Pore_pressure_ratioAction = Make(owner, "Pore_pressure_ratioAction", "Pore pressure ratio", check);
    a.Normalised_cone_resistanceAction =
        Make(owner, "Normalised_cone_resistanceAction", "Normalised cone resistance", check);
    a.Normalised_local_frictionAction =
        Make(owner, "Normalised_local_frictionAction", "Normalised local friction", check);
    a.Soil_classification_A4_onlyAction =
        Make(owner, "Soil_classification_A4_onlyAction", "Soil classification (A4 only)", check);
    a.Internal_friction_angle_IFAAction2 =
        Make(owner, "Internal_friction_angle_IFAAction2", "Internal friction angle (IFA)", check);
    a.Relative_density_normally_consolidatedAction =
        Make(owner, "Relative_density_normally_consolidatedAction",
             "Relative density (normally consolidated)", check);
    a.Relative_density_normally_over_consolidatedAction =
        Make(owner, "Relative_density_normally_over_consolidatedAction",
             "Relative density (normally/over consolidated)", check);
    a.Undrained_shear_strengthAction =
        Make(owner, "Undrained_shear_strengthAction", "Undrained shear strength", check);
    a.Soil_behaviour_type_index_A4_onlyAction =
        Make(owner, "Soil_behaviour_type_index_A4_onlyAction", "Soil behaviour type index (A4 only)", check);
    a.Equivalent_SPT_N60_valueAction =
        Make(owner, "Equivalent_SPT_N60_valueAction", "Equivalent SPT N60 value", check);
    a.Undrained_shear_strength_qt_Action =
        Make(owner, "Undrained_shear_strength_qt_Action", "Undrained shear strength (qt)", check);
    a.Sounding_speedAction = Make(owner, "Sounding_speedAction", "Sounding speed", check);
    a.ChangeForAllAction = Make(owner, "ChangeForAllAction", "Change for all", check, true);
    a.Centre = Make(owner, "Centre", "&Centre");
    a.Filter = Make(owner, "Filter", "Fil&ter");

    a.GridAction = Make(owner, "GridAction", "Grid", check);
    a.ColorPlotAction = Make(owner, "ColorPlotAction", "Color", check);
    a.ShowendvaluesAction = Make(owner, "ShowendvaluesAction", "Show end values", check);
    a.OverlapAction = Make(owner, "OverlapAction", "OverlapAction", check);
    a.PlotChartinPredrilAction = Make(owner, "PlotChartinPredrilAction", "Plot chart in pre drill", check);
    a.CorrectDepthAction = Make(owner, "CorrectDepthAction", "Correct depth with inclination", check, true);
    a.DraftAction = Make(owner, "DraftAction", "Preliminary", check);
    a.DrawZeroLevelLineAction = Make(owner, "DrawZeroLevelLineAction", "Reference zero line", check);
    a.ColorPPDAction = Make(owner, "ColorPPDAction", "Color", check);
    a.PPDIncPrintAction = Make(owner, "PPDIncPrintAction", "Dissipation in Print/PDF", check);
    a.PPDAutoCalcScaleUAction =
        Make(owner, "PPDAutoCalcScaleUAction", "Auto-calculate vertical scale u", check);
    a.ppd_U_sigAction = Make(owner, "ppd_U_sigAction", "u", check);
    a.ppd_qc_Action = Make(owner, "ppd_qc_Action", "qc", check);
    a.UiIsUBeginAction = Make(owner, "UiIsUBeginAction", "Ui = Ubegin", check);
    a.UoCalcValAction = Make(owner, "UoCalcValAction", "Uo = calculated value", check);
    a.LoadPlotSettingsAction = Make(owner, "LoadPlotSettingsAction", "&Load plot settings...");
    a.SavePlotSettingsAction = Make(owner, "SavePlotSettingsAction", "&Save plot settings...");

    a.MovingAverageAction = Make(owner, "MovingAverageAction", "Moving average", check, true);
    a.MovingAverageAction->setVisible(false);
    a.WaterlevelAction = Make(owner, "WaterlevelAction", "Water level", check);
    a.WaterlevelAction->setVisible(false);
    // Its caption keeps the sheet preview's zoom; no caption to translate.
    a.ScrollPositionAction = Make(owner, "ScrollPositionAction", QString());
    a.ScrollPositionAction->setVisible(false);

    // Check boxes without work of their own: the open routine reads them.
    a.MagnetometerAction->setEnabled(true);
    a.Ec_ConusAction->setEnabled(true);

    a.Open->setIcon(StandardIcon(QStyle::SP_DialogOpenButton));
    a.NewAction->setIcon(StandardIcon(QStyle::SP_FileIcon));
    a.ViewallprojectsAction->setIcon(StandardIcon(QStyle::SP_DirIcon));
    a.ViewCPTInfoAction->setIcon(StandardIcon(QStyle::SP_FileDialogInfoView));
    a.Save->setIcon(StandardIcon(QStyle::SP_DialogSaveButton));
    a.CloseW->setIcon(StandardIcon(QStyle::SP_DialogCloseButton));
    a.ExitAction->setIcon(StandardIcon(QStyle::SP_DialogCancelButton));
    a.SettingsFactorsAction->setIcon(StandardIcon(QStyle::SP_FileDialogDetailedView));
    a.FitHeightAction->setIcon(StandardIcon(QStyle::SP_TitleBarMaxButton));
    a.FitWidthAction->setIcon(StandardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    a.LoadPlotSettingsAction->setIcon(StandardIcon(QStyle::SP_DialogOpenButton));
    a.SavePlotSettingsAction->setIcon(StandardIcon(QStyle::SP_DialogSaveButton));

    // --- the ribbon ------------------------------------------------------------------
    auto *ribbon = new TRibbon(owner);
    a.TarvaneRibbon = ribbon;

    TRibbonPage *start = ribbon->AddPage("Start");
    TRibbonGroup *files = start->AddGroup("Files");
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
    files->AddCheck(a.MagnetometerAction, "M&agnetometer");
    files->AddCheck(a.Ec_ConusAction, "Con&ductivity module");
    files->AddButton(a.ImportCoorAction, "Impo&rt coordinates");

    TRibbonGroup *print = start->AddGroup("Print");
    print->AddButton(a.Print, "&Print graph");
    print->AddButton(a.PrintDataAction, "P&rint data");
    print->AddButton(a.PrintallAction, "Pr&int all graphs");

    TRibbonGroup *windows = start->AddGroup("Windows");
    windows->SetKeyTip("Windows functionalities");
    windows->SetDialogLauncher(a.SettingsFactorsAction);
    windows->AddButton(a.Save, "&Save");
    windows->AddButton(a.SaveAsAction, "S&ave as");
    windows->AddButton(a.SaveAllAction, "Sa&ve all");
    windows->AddButton(a.CloseW, "C&lose");
    windows->AddButton(a.CloseAllAction, "Cl&ose all");
    windows->AddSeparator();
    windows->AddButton(a.TileHAction, "T&ile horizontal");
    windows->AddButton(a.TileVAction, "&Tile vertical");
    windows->AddButton(a.CascadeAction, "&Cascade");

    TRibbonGroup *saveAs = start->AddGroup("Save as");
    saveAs->AddButton(a.Ascii, "&Ascii");
    saveAs->AddButton(a.pdf, "&PDF");
    saveAs->AddButton(a.Action1, "&JPG");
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
    zoom->AddButton(a.FitWidthAction, "F&it Width")->setProperty("keyTip", "Fit width");
    a.ZoomRibbonComboBox =
        zoom->AddCombo("ZoomRibbonComboBox", "&Zoom",
                       {"10%", "25%", "30%", "50%", "75%", "100%", "125%", "150%", "175%", "200%"}, false);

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
    measured->AddGroup("Change")->AddCheck(a.ChangeForAllAction, "&Change for all");
    measured->AddGroup("Magneto")->AddButton(a.Centre, "&Centre");
    measured->AddGroup("Filter")->AddButton(a.Filter, "Fil&ter");
    QComboBox **signalBoxes[] = {&a.Signal1RibbonComboBox, &a.Signal2RibbonComboBox, &a.Signal3RibbonComboBox,
                                 &a.Signal4RibbonComboBox};
    for (int k = 0; k < 4; ++k) {
        const QString number = QString::number(k + 1);
        *signalBoxes[k] = measured->AddGroup("Signal " + number)
                              ->AddCombo("Signal" + number + "RibbonComboBox", "&Type", QStringList(), true);
    }

    TRibbonGroup *calculated = ribbon->AddPage("Calculated signals 1")->AddGroup("Calculated signals");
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

    TRibbonPage *plot = ribbon->AddPage("Plot settings");
    TRibbonGroup *cpt = plot->AddGroup("CPT");
    cpt->AddCheck(a.GridAction, "&Grid");
    cpt->AddCheck(a.ColorPlotAction, "&Color");
    cpt->AddCheck(a.ShowendvaluesAction, "&Show end values");
    cpt->AddCheck(a.OverlapAction, "O&verlap");
    cpt->AddCheck(a.PlotChartinPredrilAction, "&Plot chart in pre drill");
    a.WaterOrCollapseRibbonComboBox = cpt->AddCombo("WaterOrCollapseRibbonComboBox", "&W / C icon",
                                                    {N_("None"), N_("Water level"), N_("Collapse level")},
                                                    true, N_("Water or collapse level icon"));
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
    cpt->AddCheck(a.CorrectDepthAction, "Co&rrect depth");
    cpt->AddCheck(a.DraftAction, "Prel&iminary");
    cpt->AddCheck(a.DrawZeroLevelLineAction, "Re&ference zero line");

    TRibbonGroup *settingsFile = plot->AddGroup("Settings file");
    settingsFile->AddButton(a.LoadPlotSettingsAction, "&Load plot settings...");
    settingsFile->AddButton(a.SavePlotSettingsAction, "&Save plot settings...");

    // The dissipation settings have a page of their own: beside the sheet settings they
    // would not fit a 1600 pixel screen in the longer languages.
    TRibbonGroup *dissipation = ribbon->AddPage("Dissipation")->AddGroup("Dissipation");
    dissipation->AddCheck(a.ColorPPDAction, "&Color");
    dissipation->AddCheck(a.PPDIncPrintAction, "&Dissipation in Print/PDF");
    dissipation->AddCheck(a.PPDAutoCalcScaleUAction, "&Auto-calculate vertical scale u");
    dissipation->AddCheck(a.ppd_U_sigAction, "&u");
    dissipation->AddCheck(a.ppd_qc_Action, "&qc");
    dissipation->AddCheck(a.UiIsUBeginAction, "U&i = Ubegin");
    dissipation->AddCheck(a.UoCalcValAction, "Uo = ca&lculated value",
                          N_("Make sure the water level is set"));
    a.UiBeginEdit = dissipation->AddEdit("UiBeginEdit", "Ui = &Own value");
    a.UoOwnEdit = dissipation->AddEdit("UoOwnEdit", "Uo = O&wn Value");

    ribbon->AddMenuItem(a.Open, "&Open");
    ribbon->AddMenuItem(a.Save, "&Save");
    ribbon->AddMenuItem(a.SaveAsAction, "S&ave as");
    ribbon->AddMenuItem(a.SettingsFactorsAction, "&Preferences...");
    ribbon->AddMenuItem(a.ExitAction, "E&xit");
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
