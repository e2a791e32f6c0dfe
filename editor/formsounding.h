// The sounding document window: one sounding with its plot settings, dissipation tests
// and plot pages, shown as a child window of the main window's document area. A
// document window is a sounding window when it is a TSoundingForm.
//
// Three tabs: "Graph" holds the sheet preview between the depth-page tabs (left) and
// the sheet-kind or plot-page tabs (right); "Data" the table of the samples;
// "Dissipation graph", shown once a test is bound, the dissipation sheets.
//
// The shell creates the window, binds it once with sounding(TCpt) and then hands it
// each dissipation test. Binding finds the plot-settings file (the XML folder beside
// the sounding, an older file beside it moved in, else the user's default file, else
// the built-in defaults) and draws. Until it is bound the window draws nothing and
// activation changes nothing.
#pragma once

#include "editor/SoundingFormHost.h"
#include "model/DerivedInputs.h"
#include "model/PlotPage.h"
#include "model/SettingsXML.h"
#include "model/dissipation.h"
#include "model/sounding.h"
#include "platform/PageStore.h"
#include "plot/PlotRoutines.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QAction;
class QFileDialog;
class QGroupBox;
class QMenu;
class QMimeData;
class QPrintDialog;
class QPrinter;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTimer;
class TPrintPreview;
class TEditDataNewForm;
class TSourceGrid;

// A company logo file that exists but cannot be read, where the drawing does not go
// on without it.
class ELogoFileError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// What the data table is printed on, in table units of 1/600 inch whatever the
// printer's resolution: texts at positions, headings cut to their column, and page
// breaks.
class TTableCanvas
{
  public:
    virtual ~TTableCanvas() = default;
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual void TextOut(int x, int y, const QString &text) = 0;
    // The text cut short (with an ellipsis) where it would reach past `width`.
    virtual void TextOutWithin(int x, int y, int width, const QString &text) = 0;
    virtual void NewPage() = 0;
};

// Dissipation tests that have no file name to be written to; the others were written.
class EDissipationNotSaved : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// What a sounding window does with its files when it closes. The numbers are the
// modal results of the buttons that give them.
enum class TSaveAtClose : std::uint16_t {
    // No sounding bound yet.
    Unset = 0,
    // The close was cancelled; the window stays open.
    Cancel = 2,
    // The window asks when it closes.
    Ask = 4,
    Yes = 6,
    No = 7,
    NoToAll = 13,
    YesToAll = 14,
};

class TSoundingForm : public QMdiSubWindow, public TStandardSheetTabs
{
    Q_OBJECT
  public:
    // The host is the main window that holds the window; without one (tests of the
    // window alone) the ribbon is not written and "every window" is this one.
    explicit TSoundingForm(TSoundingFormHost *host = nullptr, QWidget *parent = nullptr);
    ~TSoundingForm() override;

    TSoundingFormHost *Host() const { return FHost; }
    // What the window asks of the program (plot type, logo, status, messages): its
    // host, or the stand-alone host (editor/StandaloneHost.h) when it has none.
    TSoundingFormHost &Program() const;

    // The sounding shown; nullptr until one is given. Owned by the window.
    TCpt *fssounding() const { return F_Sounding.get(); }
    // The depth-corrected copy of the sounding; nullptr until one is given.
    TCpt *SoundingCorectedDepth() const { return F_SoundingCorectedDepth.get(); }
    // Gives the window its sounding, once; from then on the window owns it. Reads the
    // plot settings, draws the sheets and the data table.
    void sounding(std::unique_ptr<TCpt> ASounding);
    // Appends a dissipation test of the sounding; the window owns it. The first one
    // shows the "Dissipation graph" tab. Nothing is drawn.
    void sounding(std::unique_ptr<TDissipation> ADissipation);
    // True once a sounding is bound.
    bool Bound() const { return F_Bound; }

    // Replaces the depth-corrected copy by a new copy of the sounding, depth-corrected.
    void UpdateClone();

    // The window's plot settings; they use the window's page list.
    TSettings Settings;
    // Dissipation tests in the order they were handed over.
    std::vector<std::unique_ptr<TDissipation>> DissipationList;
    // Plot pages of the page-layout plot.
    TPageList Pages;

    // Index of the magnetometer tab among the sheet tabs, written by the sheet driver.
    int TabindexMagXYZDutchPlot = 0;
    // The answer that decides saving at close; Ask from the binding of a sounding on.
    TSaveAtClose SaveToGef = TSaveAtClose::Unset;
    // Set by a row of closes (Close all, the main window's close) that tells the plot
    // settings that could not be written once, for every window of the row; nullptr
    // while the window tells its own.
    QStringList *SettingsFailures = nullptr;

    // --- controls
    QTabWidget *PageControl_Charts_data;
    QWidget *TabSheet_cptChart;
    QWidget *TabSheet_cptData;
    QWidget *TabSheet_PPDChart;
    // The two rows of page tabs around the sheet preview; setting an index selects a
    // tab. Left: one tab per depth page ("1", "2", ...); right: one per sheet kind
    // (standard plot) or plot page (page-layout plot).
    QTabBar *PlotsPageTabControl;
    QTabBar *PrintPreviewTabControl;
    TPrintPreview *PrintPreview1;
    // "+" and "-": shown only while the page-layout plot is drawn.
    QPushButton *PlotAddButton;
    QPushButton *PlotDelButton;
    QGroupBox *DataGroupBox;
    QPushButton *EditButton;
    TSourceGrid *DataGrid;
    QTabBar *DissipationTabControl;
    TPrintPreview *DissipationPrintPreview;
    // Built-in logo (used when the company logo file does not exist) and the
    // hole-collapse symbol.
    QImage LogoToDisplay;
    QImage CollapseImage;
    QTimer *DrawRecTimer;
    // The window's open dialogs, made at their first use: settings files ("*.xml")
    // for the load-plot-settings command, GEF files whose columns are pasted.
    QFileDialog *OpenXML();
    QFileDialog *OpenExtendedGef();

    // --- drawing into the previews
    // Fills the data table.
    virtual void drawData();
    // The signals of the Data tab's columns, and their heads in the program language;
    // the columns are then sized to show their heads and values whole.
    static std::vector<const TSignal *> DataTabSignals(const TCpt &ASounding);
    void SetDataTabHeads(const std::vector<const TSignal *> &shown);
    // Recompute the derived signals and redraw the standard sheets, respectively the
    // page-layout sheets (one per plot page).
    virtual void drawGraph();
    virtual void drawGraph2();
    // One dissipation sheet per test.
    void drawDispGraph();
    // The tab strips of the Graph tab chose a page.
    void PrintPreviewTabControlChange();
    // The window's tabs changed.
    void PageControl_Charts_dataChange();
    void DissipationTabControlChange();

    // --- the tabs the standard sheet driver reports: depth pages on the left strip,
    // page kinds on the right.
    void ClearDepthPageTabs() override;
    void ShowDepthPageTabs() override;
    void AddDepthPageTab(const QString &ACaption) override;
    int AddPageKindTab(const QString &ACaption) override;
    void SetTabindexMagXYZDutchPlot(int AIndex) override;

    // --- the ribbon follows the window (formsoundingRibbon.cpp)
    // Applies the settings that tie to the sheet preview: orientation, paper type and,
    // in the page-layout plot, the start at ground level for scales other than 1:100.
    void drawSettings();
    // The window's settings into the ribbon (the host's ShowSettings); in the standard
    // plot first the plot flags of signals the sounding lacks are switched off. Showing
    // changes no other window.
    void drawParameters();
    // Page-layout plot: makes sure there is a plot page.
    void drawParameters2();
    // The selected plot page's signals into the four signal boxes.
    void InitIntPlotSignals();
    // Refreshes after header respectively scale changes; the window shows neither.
    void drawHeader2();
    void drawScale();
    // True while the page-layout sheets are drawn, else the standard sheets.
    bool PageLayoutPlot() const;

    // --- every open sounding window (formsoundingAll.cpp); this window is the source
    // Sheet group (colour, grids, language, paper, orientation, scale, start level, end
    // values, water level, overlap, offsets, pre-drill, preliminary, icon, double depth
    // axis; depth-corrected only where missing) into every window, this one included.
    void PlotChangeAllButtonClick();
    // The plot flags of the signals into every window; the ribbon then shows this one.
    void ChangParameterButtonClick();
    // The 44 scale ranges into every window.
    void ChangeScaleButtonClick();
    // The page list into every other window, as copies.
    void ChangeFormAllParamsButtonClick();
    // A window whose plot-settings file gave it other sheet settings than an open
    // window shows in the ribbon's sheet boxes hands its sheet group to every window
    // (PlotChangeAllButtonClick): the sheet boxes are one choice for all windows.
    // Called where settings come from a file: binding, "Load plot settings".
    void ShareSheetSettings();
    // "Edit all CPT's": the change-for-all dialog, modal; it needs two or more windows.
    void ChangeHeaderProjectButtonClick();
    // The sheets, standard or page-layout by the plot type.
    void RedrawSheets();

    // --- plot pages of the page-layout plot ("+" and "-")
    void AddPageButtonClick();
    void RemovePageButtonClick();

    // --- zoom of the sheet preview
    void ZoomToFit1Click();
    void ZoomToFitWidth1Click();

    // --- the previews' popup menus, drops and the selection rectangle on the sheet
    // preview, the window's dialogs and the paste (formsoundingPreview.cpp)
    // "Zoom To Fit", "Zoom To Fit Width", "Zoom In (+25%)", "Zoom Out (-25%)", "Print",
    // "Filter", "Remark on level...". "Filter" stays disabled until its handler is
    // connected.
    QMenu *PrintPreviewPopUp;
    QAction *ZoomToFit1;
    QAction *ZoomToFitWidth1;
    QAction *Zoom1;
    QAction *ZoomOut1;
    QAction *Print1;
    QAction *Filter1;
    QAction *CommentondepthMenuItem;
    // "Zoom To Fit", "Zoom In (+25%)", "Zoom Out (-25%)", "Print".
    QMenu *DissipationPopUp;
    QAction *DispZoomToFit;
    QAction *DispZoomIn;
    QAction *DispZoomOut;
    QAction *DispPrint;
    // The sheet preview's zoom by 25 percent points; a zoom it refuses is ignored.
    void Zoom1Click();
    void ZoomOut1Click();
    void DispZoomToFitClick();
    void DispZoomInClick();
    void DispZoomOutClick();
    // The sheet preview's zoom, as a whole number, into the host's zoom caption.
    void PrintPreview1Resize();
    // Only project-view entries are taken; each file entry among them, in tree order,
    // opens through the host.
    bool PrintPreview1DragOver(const QMimeData *Data) const;
    void PrintPreview1DragDrop(const QMimeData *Data);
    // Alt + left-drag shows a rectangle over the sheet preview, at most once per tick
    // of DrawRecTimer; it goes when the button is released. Positions in the
    // preview's client pixels.
    void PrintPreview1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, const QPoint &Pos);
    void PrintPreview1MouseMove(const QPoint &Pos);
    void PrintPreview1MouseUp();
    void DrawRecTimerTimer();
    void DrawMouseSelRectangle();
    // "Filter": the filter dialog on this window's sounding and its depth-corrected
    // copy, modal; then the sheets and the data table are redrawn, whatever it did.
    void Filter1Click();
    // "Remark on level...": the remark dialog on this window's settings, then this
    // window shows its Graph tab and the host's active window is redrawn.
    void CommentondepthMenuItemClick();
    // Pastes the data columns of a GEF file chosen in OpenExtendedGef into the
    // sounding as further signals; the depth-corrected copy stays as it was. A
    // failure passes to the caller; what was appended before it stays.
    void Addcpttosounding1Click();

    // "Edit": opens a data editor of its own on this window's sounding and shows it;
    // the window's "Edit" button stays disabled until the editor closes. The window
    // owns the editor, which frees itself when closed. nullptr before binding.
    TEditDataNewForm *EditClick();

    // --- saving and closing (formsoundingSave.cpp)
    // Writes the sounding with the writer of the program's GEF variant, then each
    // dissipation test beside it under the name part of its own file name. The first
    // failure ends the writing and passes to the caller; a test without a file name is
    // written by none and reported as EDissipationNotSaved after the others.
    void saveSounding();
    // Writes the plot-settings file, remarks included, making its XML folder when
    // missing; a failure passes to the caller as ESettingsFileError.
    void SaveSettings();
    // SaveSettings after the sounding's own file is safe: a settings file that cannot
    // be written is told on its own (SettingsFailureMessage) and stops nothing. With
    // SettingsFailures set, its reason joins them instead, once.
    void SaveSettingsTellingFailure();
    // "The plot settings could not be saved." and the reasons, a line each.
    static QString SettingsFailureMessage(const QStringList &Reasons);
    // The close of the window: asks when SaveToGef is Ask; on Yes (or Yes to all)
    // applies what the data editor holds and was not applied, then writes the GEF
    // files; writes the plot settings whatever the answer, and then lets the window
    // go. Cancel, edits the data editor could not apply, a GEF file that could not be
    // written and a dissipation test without a file name keep the window open with
    // SaveToGef Ask.
    void FormClose(QCloseEvent *event);
    // The file a dissipation test is written to: the folder of the sounding file
    // joined with the name part of the test's own file name; empty without one.
    static QString DissipationFileName(const QString &SoundingFileName, const TDissipation &ATest);

    // --- printing (formsoundingPrint.cpp)
    // The window's printer and its print dialog (page numbers allowed), made at their
    // first use; tests point the printer at a PDF file.
    QPrinter *Printer();
    QPrintDialog *PrinterSetupDialog();
    // Stored pages first..last (from 1) of the sheet preview, respectively the
    // dissipation preview, onto the printer, as one document. The busy cursor and,
    // when it lasts, the progress, whose form a click stops: false then, and the
    // pages not yet sent are left out. The status says "Printing document .." while
    // the pages go out, and nothing once the printing ended (or why it stopped). Into
    // a PDF file, the file is replaced only by the whole document; one that cannot be
    // written is reported with its reason (false).
    bool printGraph(int first, int last);
    bool printDispGraph(int first, int last);
    // Sheet pages PlotFirst..PlotLast, then dissipation pages DispFirst..DispLast, as
    // one document on APrinter; an empty range prints none of its kind. False when
    // the user stopped it, as above.
    bool printPages(QPrinter &APrinter, int PlotFirst, int PlotLast, int DispFirst, int DispLast);
    // One window's pages in a document of several windows, numbered as above.
    struct TWindowPages {
        TSoundingForm *Form;
        int PlotFirst, PlotLast, DispFirst, DispLast;
    };
    // The pages of several windows, window after window, as one document on APrinter
    // (into a PDF file: one file that holds them all, put in place only once it is
    // whole; a file that cannot be written is reported, false). False also when the
    // user stopped it, as above.
    static bool printPages(QPrinter &APrinter, const std::vector<TWindowPages> &Windows);
    // The previews' "Print": the print dialog over all pages of the preview; nothing
    // while the preview is busy.
    void Print1Click();
    void DispPrintClick();
    // The data table of the chosen signals on the printer: a row per length (each
    // value at its own length, an empty cell where a signal has no sample), every
    // Interval centimetres from the first row on, and the last row. Nothing with an
    // Interval below 1 or no chosen signal.
    void printTabel(int Interval, int Count, const TSignalSet &ASignals);
    // The same onto any surface that takes texts and pages (tests record it).
    void printTabel(int Interval, int Count, const TSignalSet &ASignals, class TTableCanvas &Canvas);
    // The signals of a data table (the Data tab, the printed table): first the one that
    // gives every row its length (the penetration length, else the first signal), then
    // each signal `Shown` takes, in list order.
    static std::vector<const TSignal *> DataTableSignals(const TCpt &ASounding,
                                                         const std::function<bool(const TSignal &)> &Shown);

    // Retranslates the window's texts; the caption stays the sounding's file path.
    void TranslateTexts();

    // The window became the active one, respectively was clicked outside its controls.
    void FormActivate();
    void FormClick();
    // The header editor shows this window's sounding and settings.
    void ShowInHeaderEditor();

    // The plot-settings file of a sounding file: "XML/" beside it, the file name with
    // ".xml" after a ".GEF" extension (any letter case), else with ".GEF.xml".
    static QString PlotSettingsFileName(const QString &SoundingFileName);
    // The user's default plot-settings file.
    static QString DefaultPlotSettingsFileName();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The data editor open on this window, docked or not.
    QPointer<TEditDataNewForm> FDataEditor;
    void ShowInRibbonAgain();
    void CreatePreviewMenus();
    // Mouse, drops and popups on the previews' viewports; true when taken.
    bool PreviewViewportEvent(QObject *watched, QEvent *event);
    void TranslatePreviewMenus();
    void PlacePageButtons();
    void FormCreate();
    // The windows the copy loops walk: the host's, or this one alone without a host.
    QList<TSoundingForm *> OpenSoundingForms();
    QWidget *CreateGraphTab();
    QWidget *CreateDataTab();
    QWidget *CreateDissipationTab();
    void ReadPlotSettings();
    // The logo for one run: the company logo file when it exists, else the built-in
    // one. A file that exists but cannot be read gives a null image.
    QImage LoadLogo(bool &unreadable) const;
    // Selects the first tab of both strips of the Graph tab.
    void SelectFirstSheetTabs();
    // The standard sheets on the open document of the sheet preview.
    void DrawStandardSheets(const QImage &logo, const QImage &collapse);
    // Tells the user, once, that the last drawing left values out.
    void TellLeftOutValues();

    // What the sheet boxes' commands write (the settings they set, the sounding's flags
    // they follow, the preview's paper), as the window drew its sheets with.
    struct TSheetBoxState {
        QString PlotLanguage, StartPlotAt, PlotOrientation;
        bool PlotDoubleDepthAxis = false;
        TPlotSize PlotSize = ps_a4;
        TScale Scale = cm_m;
        bool StartAtGroundLevel = false;
        bool PlotDblDepthAxes = false;
        bool DepthCorrected = false;
        TPaperType Paper = pA4;
        TPrinterOrientation Orientation = poPortrait;
        bool operator==(const TSheetBoxState &) const = default;
    };
    TSheetBoxState SheetBoxState() const;

    // What the sheets were drawn from that may change without a redraw at once: the
    // plot type, the sheet boxes, the samples and what the derived signals read, the
    // logo, the water/collapse picture, the draft mark and the dissipation tests. The
    // commands that change the sheet settings or the header redraw the sheets themselves.
    struct TSheetSources {
        bool PageLayout = false;
        TSheetBoxState Boxes;
        TDerivedInputs Data;
        QString LogoFile;
        qint64 Collapse = 0;
        bool Draft = false;
        std::size_t DissipationTests = 0;
        bool operator==(const TSheetSources &) const = default;
    };
    TSheetSources SheetSources() const;
    // Set by a completed drawing of the sheets; a tab change redraws them only when
    // their sources differ from these (a long sounding's sheets take seconds).
    std::optional<TSheetSources> FSheetsDrawnFrom;
    // Per column of the Data tab (0 the lengths), the texts among which is the widest
    // it shows, as the table was last filled.
    std::vector<QStringList> FDataTabTexts;
    // While it lives (the standard sheets being drawn), the depth-page tabs are made
    // again keeping those that read as they would be made, and the others after them
    // go when it ends.
    class TDepthTabsRemade
    {
      public:
        explicit TDepthTabsRemade(TSoundingForm &form);
        ~TDepthTabsRemade();
        TDepthTabsRemade(const TDepthTabsRemade &) = delete;
        TDepthTabsRemade &operator=(const TDepthTabsRemade &) = delete;

      private:
        TSoundingForm &Form;
    };
    bool FDepthTabsRemade = false;
    // The depth-page tabs made since the strip was cleared in it; -1 before.
    int FDepthTabsMade = -1;

    TSoundingFormHost *FHost = nullptr;
    std::unique_ptr<TCpt> F_Sounding;
    // Set while the binding writes the ribbon after drawing the window: a sheet box
    // whose command finds these very settings need not have the window drawn again.
    std::optional<TSheetBoxState> FDrawnWhileBinding;
    std::unique_ptr<TCpt> F_SoundingCorectedDepth;
    // What drawSettings last applied; nothing at creation.
    std::optional<TPrinterOrientation> FAppliedOrientation;
    std::optional<TPlotSize> FAppliedPaperSize;
    std::optional<TScale> FAppliedScale;
    std::unique_ptr<QPrinter> FPrinter;
    QPrintDialog *FPrinterSetupDialog = nullptr;
    QFileDialog *FOpenXML = nullptr;
    QFileDialog *FOpenExtendedGef = nullptr;
    bool F_Bound = false;
    bool FShown = false;
    // The user was told that the sheets leave values of this sounding out.
    bool FToldLeftOutValues = false;

    // Selection rectangle on the sheet preview, client pixels.
    int XStart = 0;
    int YStart = 0;
    int XEnd = 0;
    int YEnd = 0;
    bool FButtonDown = false;
    Qt::MouseButton FButton = Qt::NoButton;
    bool ControlPressed = false;
    bool DrawRectangle = false;
};
