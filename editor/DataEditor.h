// The data editor: the samples of one sounding in a grid, a row per length and a
// column per signal stored in files, edited by hand, pasted from a spreadsheet,
// changed with the calculator, interpolated, added, deleted and centred. The grid
// reaches the sounding only through Apply, Ok and Reset.
//
// A sounding window makes one editor per "Edit" (TSoundingForm::EditClick) and owns
// it; the editor frees itself when it closes.
#pragma once

#include "editor/DataGridCells.h"
#include "editor/DataGridSounding.h"
#include "model/SettingsXML.h"
#include "model/sounding.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTimer;
class TRadioGroup;
class TSoundingForm;
class TSoundingFormHost;
class TStringGrid;

class TEditDataNewForm : public QDialog
{
    Q_OBJECT
  public:
    // kg/cm² per MPa.
    static constexpr double KgPerCm2PerMPa = data_grid::KgPerCm2PerMPa;

    explicit TEditDataNewForm(QWidget *owner = nullptr);
    ~TEditDataNewForm() override;

    // Binds the sounding (borrowed); keeps a copy of what the grid is made from for
    // Reset. The captions follow the program language (i18n::ProgramPlotDomain).
    void Init(TCpt *ASounding);
    void drawData(const TCpt *ASounding);
    void RedrawDataUnitChange();
    // Writes the grid into the sounding (what Apply and Ok write), without showing it.
    void saveData();
    // Sets the column widths: each its share of the grid's width (of Cols columns), but
    // at least as wide as its texts were when last measured.
    void drawResize(int Cols);

    // What a save at the window's close does with the grid: ends a cell edit still
    // open, then writes what the grid holds and was not applied (typed, pasted,
    // calculated, rows added or deleted) into the sounding as Apply does, but without
    // redrawing the window, which is closing. Failed: the editor showed why and the grid
    // keeps its edits.
    enum class TPendingEdits { None, Applied, Failed };
    TPendingEdits ApplyPendingEdits();

    // --- the buttons
    void ApplyButtonClick();
    void OkButtonClick();
    void CancelButtonClick();
    // Escape: the editor closes as Cancel closes it. A dialog's own reject ends it
    // without our closeEvent, which would leave the window's Edit button disabled and
    // the header editor out of its panel.
    void reject() override;
    void ResetButtonClick();
    void EditGridCheckBoxClick();
    // "Dock window": editor and sounding window side by side in the main window.
    void DockWindowCheckBoxClick();
    void Tile66ProTimerTimer();

    // --- grid operations
    // Selection shortcuts of a button released over a cell.
    void DataGridMouseUp(Qt::MouseButton Button, int ACol, int ARow);
    // A cell chosen; with Shift a column range from the anchor.
    void DataGridSelectCell(int ACol, int ARow, bool Shift);
    void SetRangeTimerTimer();
    // Writes clipboard text from the selection's top-left cell on.
    void PasteText(const QString &Text);
    // "/", "*", "-", "+".
    void CalcOperatorClick(const QString &Operator);
    void CalcEqualsClick();
    void InterpolationClick();
    void addSampleBeginButtonClick();
    void AddSampleEndButtonClick();
    void AddSamplesButtonClick();
    void deleteSampleBeginButtonClick();
    void DeleteSampleButtonClick();
    void DeleteSamplesButtonClick();
    void CentreMagSignalsButtonClick();

    TGridRect Selection() const;
    void SetSelection(const TGridRect &ARect);

    // The grid's pressure columns hold kg/cm² while set.
    static bool IsPressureKind(TSignalIdent AKind);
    // The column rule: a signal of the sounding gets a grid column.
    static bool HasColumn(const TCpt &ASounding, const TSignal &ASignal);

    TCpt *F_Sounding = nullptr;
    std::unique_ptr<TCpt> F_BackUpSounding;
    int numberSampleAdd = 1;
    int depthIntervalAdd = 1;
    int numberSampleDel = 1;
    TActivePressureUnit ActivePressureUnit = TActivePressureUnit::Mpa;
    TGridRect StartRangeColRect;
    TGridRect SetRangeRect;
    int MagXCol = -1;
    int MagYCol = -1;
    int MagZCol = -1;
    int MagX2Col = -1;
    int MagY2Col = -1;
    int MagZ2Col = -1;
    // Empty once the window has gone (a docked editor is not the window's child).
    QPointer<TSoundingForm> ParentSoundingForm;

    // --- controls
    TStringGrid *DataGridEdit;
    QMenu *EditDataPopupMenu;
    QAction *InterpolationMenuItem;
    QPushButton *addSampleBeginButton;
    QPushButton *AddSampleEndButton;
    QPushButton *AddSamplesButton;
    QPushButton *deleteSampleBeginButton;
    QPushButton *DeleteSampleButton;
    QPushButton *DeleteSamplesButton;
    QPushButton *InterpolationButton;
    QGroupBox *CalcBox;
    QLineEdit *pluswaarde;
    QLineEdit *CalcValueEdit;
    QPushButton *DivideButton;
    QPushButton *MultiplyButton;
    QPushButton *MinusButton;
    QPushButton *PlusButton;
    QPushButton *EqualsButton;
    QGroupBox *AddBox;
    QLineEdit *numberAddSampleEdit;
    QLineEdit *depthIntervalEdit;
    QGroupBox *DeleteBox;
    QLineEdit *numberDelSampleEdit;
    TRadioGroup *PressureunitRadioGroup;
    QCheckBox *EditGridCheckBox;
    QCheckBox *DockWindowCheckBox;
    QPushButton *CentreMagSignalsButton;
    QPushButton *ResetButton;
    QPushButton *OkButton;
    QPushButton *ApplyButton;
    QPushButton *CancelButton;
    QTimer *SetRangeTimer;
    QTimer *Tile66ProTimer;

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Clicks on the corner, a column heading or a row heading; true when taken.
    bool HeadingEvent(QObject *watched, QEvent *event);
    void FormCreate();
    void TranslateTexts();
    // The sheet-text domain of the program language, for the column captions.
    QString PlotLanguage() const;
    void ReadCount(QLineEdit *AEdit, int &ACount);
    TSoundingFormHost *Host() const;
    // The title of the progress of Apply and Ok: the sounding's file name.
    QString ProgressCaption() const;
    // The header editor back into the main window's left dock panel.
    void DockHeaderEditor();
    // Fills the header editor again when it shows the edited sounding.
    void ShowWrittenHeader();

    // The grid's cells and the numbers behind them.
    TDataGridCells FCells{nullptr};
    // The grid's corner button, and where the last press on a heading was.
    QAbstractButton *FCornerButton = nullptr;
    QPoint FHeadingPressAt;
    // Measures the width each column needs to show its heading and its texts whole.
    void MeasureColumns();
    // What MeasureColumns found, by column (0 the lengths), and the narrowest of the
    // signal columns.
    std::vector<int> FWidthsToShow;
    int FNarrowestToShow = 0;
    // The share of the grid's width each column had when the widths were last set;
    // empty since they were measured.
    std::optional<int> FSharedWidth;
    // The grid and the count boxes have been filled from the sounding (at the first show).
    bool FFilled = false;
    // Data rows as built or last written back: what "added" in saveData counts from.
    int FWrittenRows = 0;
    // The grid's change count when it was filled from the sounding or last written
    // back: another count, edits not applied.
    std::uint64_t FAppliedChanges = 0;
    // The main window's frame around the docked editor; nullptr while not docked.
    QWidget *FDockFrame = nullptr;
    // The host that framed the docked editor: the window may be gone before the editor.
    TSoundingFormHost *FDockHost = nullptr;
    int FPressureUnitIndex = 0;
    // Docking lays the sounding window beside the editor; undocking gives it back the
    // state it had (maximized or not). Empty while the editor never docked.
    std::optional<bool> FParentWasMaximized;
    void RestoreParentWindowState();
    // The host keeps the document windows' places from the docking on, to put them
    // back as the editor undocks or closes.
    bool FDocumentLayoutKept = false;
    void RestoreDocumentLayout();
};
