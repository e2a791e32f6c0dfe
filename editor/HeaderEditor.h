// The header editor: a dockable tool form that shows the header of the active
// sounding. It is made once at start-up, hidden; closing only hides it.
//
// Three pages, tabs at the bottom: "Info" (the header texts, levels, coordinates and
// cone areas), "Scale" (the plot ranges of the window's settings) and "Extra GEF" (the
// fields of a BRO delivery). The form borrows the sounding and the settings of the
// window that last set them and never frees them; a window that frees its sounding
// first tells the form (ForgetSounding), which then empties and disables itself.
//
// The Info and Extra GEF rows are tables (HeaderRows): their captions, the editors over
// their cells, what they show and where an edit goes. InitCPTInfo fills every cell and
// editor from them and remembers what it wrote. UpdateValues writes back only what the
// user changed since: a level shown with two decimals is not rounded, a client name not
// replaced, an untouched box not written.
#pragma once

#include "editor/DockingUtils.h"
#include "editor/FilledMarks.h"
#include "editor/HeaderRows.h"

#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TCpt;
class TSettings;
class TSoundingForm;
class TSoundingFormHost;
class TStringGrid;

class TCPTHeaderDockForm : public TDockToolForm
{
    Q_OBJECT
  public:
    explicit TCPTHeaderDockForm(QWidget *parent = nullptr);
    ~TCPTHeaderDockForm() override;

    // Shows the form's texts in the current language: the caption, the grid captions
    // and the box items (each box keeps its selected index), then refills.
    void TranslateTexts();

    // The main window; the active sounding window is its active one. Without a host
    // there is no active window and nothing is redrawn.
    void SetHost(TSoundingFormHost *Host) { FHost = Host; }

    // The sounding and settings shown, borrowed. Setting them does not refill: the
    // caller then calls InitCPTInfo.
    TCpt *Sounding() const { return F_Sounding; }
    void SetSounding(TCpt *Value) { F_Sounding = Value; }
    TSettings *Setting() const { return F_Settings; }
    void SetSetting(TSettings *Value) { F_Settings = Value; }

    // Fills every grid cell and editor from Sounding and Setting; without a sounding
    // nothing happens.
    void InitCPTInfo();
    // Writes what the user changed into the sounding and settings, then rebuilds,
    // redraws and shows the first sheet of the active window.
    void UpdateValues();
    // Relabels the pore-pressure signal the box showed as the kind the box now shows,
    // with measurement variables 7 to 9 naming the filter position.
    void UpdatePorePressureFilterPos();
    // A window frees its sounding and settings: when the form shows them it lets go of
    // both and stays empty and disabled until it is filled again.
    void ForgetSounding(const TCpt *ASounding, const TSettings *ASettings);

    // --- controls
    QTabWidget *Bro1PageLMDPageControl;
    QWidget *InfoLMDTabSheet;
    QWidget *ScaleLMDTabSheet;
    QWidget *BRO;
    TStringGrid *HeaderStringGrid;
    TStringGrid *ScaleStringGrid;
    TStringGrid *BroStringGrid;
    // Info page.
    QPushButton *ChangeForAllButton;
    QDateEdit *StartDatePicker;
    QTimeEdit *StartTimePicker;
    QComboBox *CoorSysComboBox;
    QLineEdit *OwnCoordinateEdit;
    QComboBox *RefLevelComboBox;
    QLineEdit *OwnReferenceEdit;
    QPushButton *RemarkDepthButton;
    QComboBox *PorePressureComboBox;
    // Scale page.
    QPushButton *DefaultScaleValButton;
    QPushButton *ChangeAllScaleButton;
    // Extra GEF page.
    QPushButton *ChangeForAll2Button;
    QComboBox *StopCriteriaComboBox;
    QComboBox *ApplicationClassComboBox;
    QComboBox *Type_CPT_rigComboBox;
    QComboBox *ReactionForceComboBox;
    QCheckBox *CorUsedCheckBox;
    QCheckBox *BewerkOnderbrCheckBox;
    QComboBox *MethVerPosComboBox;
    QComboBox *MethHorPosComboBox;
    QComboBox *KaderAanleveringComboBox;
    QComboBox *KaderInwinningComboBox;
    QDateEdit *HorPosMeasurementDateTimePicker;
    QDateEdit *VertPosMeasurementDateTimePicker;
    QCheckBox *PPDUitgevoerdMT109CheckBox;
    QCheckBox *ExpertCorrecMT110CheckBox;
    QCheckBox *AanvullendOnderzoekMT111CheckBox;
    QDateEdit *ReportDateMT112DateTimePicker;
    QDateEdit *LastModificationMT113DateTimePicker;
    QDateEdit *AanvullendonderzoekMT114DateTimePicker;

    // --- handlers
    void RefLevelComboBoxChange();
    void CoorSysComboBoxChange();
    void PorePressureComboBoxChange();
    void StartDatePickerChange();
    void StartTimePickerChange();
    void OwnCoordinateEditExit();
    void OwnReferenceEditExit();
    // "...": the active window's "Remark on level..." command.
    void RemarkDepthButtonClick();
    // "Edit all CPT's": the active window's change-for-all command.
    void ChangeForAllButtonClick();
    // "Scale for all": the active window's scale ranges into every window.
    void ChangeAllScaleButtonClick();
    // "Default": the settings' default scale ranges, redrawn and shown again.
    void DefaultScaleValButtonClick();

  protected:
    // Only header editors dock onto the header editor.
    bool AcceptsDockClient(TDockClient *Client) const override;
    Qt::WindowFlags FloatingFlags() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void FormCreate();
    QWidget *CreateInfoPage();
    QWidget *CreateScalePage();
    QWidget *CreateBroPage();
    void ConnectHandlers();
    void SetCaptions();
    void SetItems();
    void SetReferenceLevel();
    void SetCoordinateSystem();
    void SetCoordinateCaptions(bool rd);
    void FillPorePressureBox();
    // The buttons over fixed cells follow their cell.
    void PlaceFixedCellButtons();
    // Empties every cell and editor and disables the form: nothing shown, nothing to
    // write into.
    void ShowNothing();

    // The value cells (column 1) and editors of a row table from the sounding.
    void FillRows(TStringGrid *Grid, const std::vector<THeaderRow> &Rows);
    // What the user changed in a row table into the sounding and settings; true when
    // anything was changed.
    bool WriteRows(TStringGrid *Grid, const std::vector<THeaderRow> &Rows);
    // True when the user changed the cell or editor since it was filled or last taken;
    // its content becomes the new mark.
    bool TakeCell(TStringGrid *Grid, int Col, int Row);
    bool TakeEditor(QWidget *Editor);
    void RememberFilled();
    // The editors over value cells (the buttons are none).
    QList<QWidget *> Editors() const;

    // Rebuilds, redraws and shows the first sheet of the active window.
    void RefreshActiveWindow(bool rebuild);
    TSoundingForm *ActiveWindow() const;

    TSoundingFormHost *FHost = nullptr;
    TCpt *F_Sounding = nullptr;
    TSettings *F_Settings = nullptr;
    int PrevCol = -1;
    int PrevRow = -1;
    bool initvalues = false;
    // The pore-pressure kind the box showed when it was last filled or relabelled:
    // "u1", "u2", "u3" or empty.
    QString FShownPoreKind;
    std::vector<THeaderRow> FInfoRows;
    std::vector<THeaderRow> FBroRows;
    TFilledMarks FMarks;
};

// The one header editor; nullptr before start-up has made it.
extern TCPTHeaderDockForm *CPTHeaderDockForm;
