// "Change for all files opened..": writes one header value into every open sounding at
// once. It opens on the values of the active sounding window. Every field has its own
// "Change" button, which turns red when the field is edited and back to the button
// face once the value is in every sounding.
//
// Three pages: the header texts with the reference and coordinate systems, the fields
// of a BRO delivery ("Extra GEF"), and the test variables (pre-drill, water level,
// ground level, coordinates), which differ per sounding: one row per open sounding,
// named by project and sounding number. That page's "Change" writes only the rows the
// user edited, so a level nobody touched is never rewritten from its text.
//
// A window whose writing or redrawing fails is skipped; the others are still written,
// and the first failure is reported once all are done.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <exception>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;
class TColorBtn;
class TCpt;
class TSoundingForm;
class TSoundingFormHost;

class TChangeForAllForm : public QDialog
{
    Q_OBJECT
  public:
    // The soundings are those of the host's sounding windows; the editors show the
    // active one's values.
    explicit TChangeForAllForm(TSoundingFormHost *Host, QWidget *parent = nullptr);

    // True while the dialog fills its editors, so that filling turns no button red.
    bool InitDialog = false;

    // The tabs of the variables page, in order.
    enum TVariableTab { vtPreDrill, vtWaterlevel, vtGroundLevel, vtCoordinateNS, vtCoordinateEW };

    // The variables tab changed: its "Change" button returns to the face colour and
    // every row shows the value of the new tab.
    void VariableDataTabControlChange();
    // The variables page's "Change": each edited row into its sounding, then every
    // header editor refilled and every sounding window redrawn.
    void ChangeVariableData2ButtonClick();
    // Every header editor of the application shows its sounding again.
    void UpdateInfoProject();
    // Every sounding window refreshes its header and redraws its sheets.
    void RefreshCPTs();

    // --- controls
    QTabWidget *PageControl;
    QPushButton *CloseButton;
    // "Change general test data"
    QGroupBox *HeaderGroupBox;
    QLineEdit *ProjectNameEdit;
    QLineEdit *JobNumberEdit;
    QLineEdit *ConeNumberEdit;
    QLineEdit *LocationEdit;
    QLineEdit *OperatorEdit;
    QComboBox *ZIDComboBox;
    QLineEdit *OwnReferenceEdit;
    QComboBox *CoordinateComboBox;
    QLineEdit *OwnCoordinateEdit;
    TColorBtn *Projectnamebutton;
    TColorBtn *jobnumberbutton;
    TColorBtn *conenumberbutton;
    TColorBtn *locationbutton;
    TColorBtn *operatorbutton;
    TColorBtn *referencelevelbutton;
    TColorBtn *OwnReferenceButton;
    TColorBtn *CoordinateButton;
    TColorBtn *OwnCoordinateButton;
    // "Extra GEF"
    QLineEdit *SourceOwnerEdit;
    QLineEdit *SourceOwnerNumberEdit;
    QComboBox *MethHorPosComboBox;
    QComboBox *MethVerPosComboBox;
    QComboBox *StopCriteriaComboBox;
    QLineEdit *StopCritOtherEdit;
    QComboBox *ApplicationClassComboBox;
    QComboBox *Type_CPT_rigComboBox;
    QLineEdit *NameOfRigEdit;
    QLineEdit *OtherTypeOfRigEdit;
    QLineEdit *MaxPushForceEdit;
    QComboBox *ReactionForceComboBox;
    QCheckBox *CorUsedCheckBox;
    TColorBtn *BronhouderNaamButton;
    TColorBtn *BronhouderNummerButton;
    TColorBtn *MethHorPosButton;
    TColorBtn *MethVerPosButton;
    TColorBtn *StopCritButton;
    TColorBtn *StopCritOtherButton;
    TColorBtn *AppClassButton;
    TColorBtn *TypeOfRigButton;
    TColorBtn *NameOfRigButton;
    TColorBtn *OtherTypeOfRigButton;
    TColorBtn *MaxPushForceColorBtn;
    TColorBtn *ReactionForceButton;
    TColorBtn *CorMethodeUsedColorBtn;
    // "Change test variables"
    QGroupBox *VariablesGroupBox;
    QTabBar *VariableDataTabControl;
    QTableWidget *StringGrid;
    TColorBtn *ChangeVariableData2Button;

  private:
    // One header field: its button, how its editor's value goes into a sounding, and
    // whether the sheets show it (then they are redrawn).
    struct TField {
        TColorBtn *Button;
        std::function<void(TCpt &)> Write;
        bool Redraw;
    };

    void FormCreate();
    QWidget *CreateGeneralPage();
    QWidget *CreateExtraGefPage();
    QWidget *CreateVariablesPage();
    // A row of label, editor and "Change" button; the field is written by Write.
    TColorBtn *AddField(QGridLayout *Layout, const QString &Caption, QWidget *Editor, const char *ButtonName,
                        std::function<void(TCpt &)> Write, bool Redraw);
    // The editors of the first two pages from the active window's sounding.
    void FillEditors(const TCpt &ASounding);
    // One row per open sounding with the value of the selected tab.
    void FillVariableRows();
    // The value of the selected tab as the variables page shows it.
    QString VariableText(const TCpt &ASounding) const;
    // An edited row's text into its sounding, as the selected tab says.
    void WriteVariable(TCpt &ASounding, const QString &Text) const;
    // The field into every open sounding; then the header editors are refilled and the
    // button returns to the face colour.
    void ChangeField(const TField &Field);
    // The button turns red, unless the dialog is filling its editors.
    void MarkEdited(TColorBtn *Button);
    // The sounding windows of the host, in its order; none without a host.
    QList<TSoundingForm *> SoundingForms() const;
    // Runs one window's part; a failure skips that window and is kept, the first one
    // to be reported when every window is done.
    void ForWindow(const std::function<void()> &Step);
    void ReportFirstFailure();

    TSoundingFormHost *FHost;
    std::vector<TField> FFields;
    // The windows of the rows of the variables page, and the text each row showed
    // when it was filled or last written.
    QList<QPointer<TSoundingForm>> FRowForms;
    QStringList FShownValues;
    std::exception_ptr FFirstFailure;
};
