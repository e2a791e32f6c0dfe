// The "Preferences" dialog: the program constants (filter, shifts, standard, soil unit
// weights and formula constants) and the program-wide settings of the main window
// (plot type, GEF variant, project folder, company logo, program language).
//
// One instance lives for the whole run (EditConstValues); each showing loads the
// controls from the constants, "Ok" checks every number field first and stores only
// when all of them read, "Cancel" leaves the constants as they were shown (also after
// "Default values"). Language, project folder and logo take effect at once, as they
// are chosen, and stay after "Cancel". Shown after a language switch, the dialog is
// built anew in the new language.
#pragma once

#include "model/ConstValues.h"

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TEditConstValues : public QDialog
{
    Q_OBJECT
  public:
    explicit TEditConstValues(QWidget *parent = nullptr);

    // --- Tab "Settings"
    QTabWidget *PageControl;
    QCheckBox *FilterBoolCheck;
    QLabel *FilterFactorLabel;
    QComboBox *filterfactorcombo;
    QLabel *FilterSignalsLabel;
    QCheckBox *filterqccheck;
    QCheckBox *filterucheck;
    QCheckBox *filterfscheck;
    QCheckBox *filterqstqtcheck;
    QPushButton *UseAsDefaultButton;
    QLineEdit *ShiftFsEdit;
    QLineEdit *ShiftMagEcLabeledEdit;
    QLineEdit *ShiftFs15Edit;
    QCheckBox *ShiftFsBoolCheck;
    QCheckBox *CorrectDepthBoolCheck; // hidden
    QCheckBox *PreDrillCheck;         // hidden; stores nothing
    QCheckBox *StandardCheck;
    QComboBox *StandardComboBox;
    QLineEdit *ProjectDirEdit;
    QPushButton *ProjectDirButton;
    QLabel *LogoImage;
    QPushButton *LogoButton;
    QComboBox *LanguageComboBox;
    QRadioButton *DutchPlotSelect;
    QRadioButton *InternationalPlotSelect;
    QLineEdit *CompanyNameEdit;
    QLineEdit *CompanyNumberEdit;
    QLineEdit *LandCodeEdit;

    // --- Tab "Factors", in the order of the tab
    QLineEdit *AlphaTipEdit;
    QLineEdit *AlphaSleeveEdit; // hidden and disabled
    QLineEdit *GammaDryEdits[10];
    QLineEdit *GammaSaturatedEdits[10];
    QLineEdit *DrConsolidatedEdits[3];     // C0, C1, C2
    QLineEdit *DrOverConsolidatedEdits[3]; // C0, C1, C2
    QLineEdit *NkMinEdit;
    QLineEdit *NkMaxEdit;
    QLineEdit *PhiAEdit;
    QLineEdit *PhiBEdit;
    QLineEdit *IcAEdit;
    QLineEdit *IcBEdit;
    QLineEdit *N60PaEdit;
    QPushButton *ResetButton;

    // --- Tab "GEF"
    QGroupBox *GEFSoortRadioGroup;
    QRadioButton *GefStandardSelect;
    QRadioButton *GefBroSelect;

    QPushButton *SettingsOkButton;
    QPushButton *SettingsCancelButton;

    // --- Handlers, as the controls run them
    void FormShow();
    void FilterBoolCheckClick();
    void LanguageComboBoxChange();
    void ProjectDirButtonClick();
    void LogoButtonClick();
    void UseAsDefaultButtonClick();
    void ResetButtonClick();
    void SettingsOkButtonClick();
    // "Cancel", Escape and the close box.
    void reject() override;

  protected:
    void showEvent(QShowEvent *event) override;
    // The folder and picture choices; empty when the user cancels.
    virtual QString AskProjectFolder(const QString &startFolder);
    virtual QString AskLogoFile();

  private:
    // A number field: its edit, the constant it edits and its name in messages.
    struct TNumberField {
        QLineEdit *Edit;
        double TConstValues::*Field;
        QString Name;
    };

    // The controls, in the program language of the moment.
    void Build();
    QString F_BuiltLanguage;
    QWidget *BuildSettingsTab();
    QWidget *BuildFactorsTab();
    QWidget *BuildGefTab();
    QLineEdit *AddNumberField(double TConstValues::*field, const QString &name);
    void LoadFactorEdits();
    void LoadShiftControls();
    // Enables the filter choices with the filter, and shows the constants' switches
    // when it is on; when off, the check boxes keep their states.
    void UpdateFilterControls();
    void ShowLogo(const QString &fileName);
    // The first number field that does not read, or nullptr.
    const TNumberField *FirstBadNumberField() const;

    // Every number field: the factors in the order of their tab, then the shifts.
    std::vector<TNumberField> F_FactorFields;
    std::vector<TNumberField> F_ShiftFields;
    // The constants as the dialog was shown with them; "Cancel" puts them back.
    TConstValues F_ShownConstants;
    bool F_ConstantsShown = false;
};

// The one preferences dialog, made at start-up.
extern TEditConstValues *EditConstValues;
