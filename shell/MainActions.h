// The commands of the main window and the ribbon's boxes, by the names the rest of
// the program uses (MainWindow->CorrectDepthAction and so on).
//
// A command whose handler has not been connected stays disabled, so no ribbon item
// silently does nothing; ConnectCommand (platform/widgets/CommandGuard.h) enables it.
#pragma once

class QAction;
class QComboBox;
class QLineEdit;
class TRibbon;

struct TMainActions {
    TRibbon *TarvaneRibbon = nullptr;

    // Page "Start", group "Files".
    QAction *Open = nullptr;
    QAction *ViewallprojectsAction = nullptr;
    QAction *LoadProjectsAction = nullptr;
    QAction *NewAction = nullptr;
    QAction *ViewCPTInfoAction = nullptr;
    QAction *PastCPTAction = nullptr;
    QAction *ImportExcelAction = nullptr;
    QAction *MagnetometerAction = nullptr;
    QAction *Ec_ConusAction = nullptr;
    QAction *ImportCoorAction = nullptr;
    // Group "Print".
    QAction *Print = nullptr;
    QAction *PrintDataAction = nullptr;
    QAction *PrintallAction = nullptr;
    // Group "Windows".
    QAction *Save = nullptr;
    QAction *SaveAsAction = nullptr;
    QAction *SaveAllAction = nullptr;
    QAction *CloseW = nullptr;
    QAction *CloseAllAction = nullptr;
    QAction *TileHAction = nullptr;
    QAction *TileVAction = nullptr;
    QAction *CascadeAction = nullptr;
    QAction *SettingsFactorsAction = nullptr;
    // Group "Save as".
    QAction *Ascii = nullptr;
    QAction *pdf = nullptr;
    QAction *Action1 = nullptr;
    QAction *ExcelAction = nullptr;
    QAction *PPDtoExcelAction = nullptr;
    QAction *IdatAction = nullptr;
    QAction *BorePlanAction = nullptr;
    QAction *ExportXYZAction = nullptr;
    QAction *UXO_export_Vallon_Action = nullptr;
    QAction *UXO_export_Sensys_Action = nullptr;
    QAction *AGSAction = nullptr;
    // Group "Zoom".
    QAction *FitHeightAction = nullptr;
    QAction *FitWidthAction = nullptr;
    QComboBox *ZoomRibbonComboBox = nullptr;
    // Application menu.
    QAction *ExitAction = nullptr;

    // Signal toggles, pages "Measured signals", "Calculated signals 1" and "2".
    QAction *qcCheckAction = nullptr;
    QAction *fsCheckAction = nullptr;
    QAction *DyPoPressAction = nullptr;
    QAction *InclinatAction = nullptr;
    QAction *Total_frictionAction = nullptr;
    QAction *Total_forceAction = nullptr;
    QAction *MagXAction = nullptr;
    QAction *TemperatureAction = nullptr;
    QAction *ConductivityAction = nullptr;
    QAction *PermitivityAction = nullptr;
    QAction *FricRatAction = nullptr;
    QAction *Equilibrium_pore_pressureAction = nullptr;
    QAction *Dynamic_pore_pressure_ratioAction = nullptr;
    QAction *Corrected_cone_resistanceAction = nullptr;
    QAction *Effective_cone_resistanceAction = nullptr;
    QAction *Net_cone_resistanceAction = nullptr;
    QAction *Excess_pore_pressureAction = nullptr;
    QAction *Total_vertical_stressAction = nullptr;
    QAction *Effective_vertical_stressAction = nullptr;
    QAction *Pore_pressure_ratioAction = nullptr;
    QAction *Normalised_cone_resistanceAction = nullptr;
    QAction *Normalised_local_frictionAction = nullptr;
    QAction *Soil_classification_A4_onlyAction = nullptr;
    QAction *Internal_friction_angle_IFAAction2 = nullptr;
    QAction *Relative_density_normally_consolidatedAction = nullptr;
    QAction *Relative_density_normally_over_consolidatedAction = nullptr;
    QAction *Undrained_shear_strengthAction = nullptr;
    QAction *Soil_behaviour_type_index_A4_onlyAction = nullptr;
    QAction *Equivalent_SPT_N60_valueAction = nullptr;
    QAction *Undrained_shear_strength_qt_Action = nullptr;
    QAction *Sounding_speedAction = nullptr;
    QAction *ChangeForAllAction = nullptr;
    QAction *Centre = nullptr;
    QAction *Filter = nullptr;
    QComboBox *Signal1RibbonComboBox = nullptr;
    QComboBox *Signal2RibbonComboBox = nullptr;
    QComboBox *Signal3RibbonComboBox = nullptr;
    QComboBox *Signal4RibbonComboBox = nullptr;

    // Page "Plot settings".
    QAction *GridAction = nullptr;
    QAction *ColorPlotAction = nullptr;
    QAction *ShowendvaluesAction = nullptr;
    QAction *OverlapAction = nullptr;
    QAction *PlotChartinPredrilAction = nullptr;
    QComboBox *WaterOrCollapseRibbonComboBox = nullptr;
    QComboBox *PlotLangRibbonComboBox = nullptr;
    QComboBox *RefLevelRibbonComboBox = nullptr;
    QComboBox *PapersizeRibbonComboBox = nullptr;
    QComboBox *OrientationRibbonComboBox = nullptr;
    QComboBox *VertScaleRibbonComboBox = nullptr;
    QAction *CorrectDepthAction = nullptr;
    QAction *DraftAction = nullptr;
    QAction *DrawZeroLevelLineAction = nullptr;
    QAction *ColorPPDAction = nullptr;
    QAction *PPDIncPrintAction = nullptr;
    QAction *PPDAutoCalcScaleUAction = nullptr;
    QAction *ppd_U_sigAction = nullptr;
    QAction *ppd_qc_Action = nullptr;
    QAction *UiIsUBeginAction = nullptr;
    QAction *UoCalcValAction = nullptr;
    QLineEdit *UiBeginEdit = nullptr;
    QLineEdit *UoOwnEdit = nullptr;
    QAction *LoadPlotSettingsAction = nullptr;
    QAction *SavePlotSettingsAction = nullptr;

    // Read by the derived-signal computation; never shown.
    QAction *MovingAverageAction = nullptr;
    // Shows the sheet's water-level setting; no ribbon group holds it.
    QAction *WaterlevelAction = nullptr;
    // Its caption is the active sheet preview's zoom in percent ("125"); never shown.
    QAction *ScrollPositionAction = nullptr;
};

// Creates every action (disabled, except the plain option toggles) and the ribbon
// with its pages, groups and items; owner becomes the parent of both.
void BuildMainActions(TMainActions &actions, class QWidget *owner);
