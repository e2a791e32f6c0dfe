#include "shell/FormMainWindow.h"
#include "shell/ExcelImport.h"
#include "shell/NewCptForm.h"
#include "shell/NewSounding.h"
#include "shell/PrintCommands.h"
#include "shell/SaveCommands.h"
#include "shell/StartFolder.h"

#include "editor/HeaderEditor.h"
#include "editor/ProjectView.h"
#include "editor/UxoExportDialog.h"
#include "editor/formsounding.h"
#include "model/ProgramSettings.h"
#include "platform/Messages.h"
#include "platform/QtCatalogue.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/BusyRun.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/DockSites.h"
#include "platform/widgets/ImportRfForm.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/SelectFsDialogForm.h"
#include "platform/widgets/SelectMagFSDialogForm.h"
#include "platform/widgets/SelectTempCalcMethodeForm.h"
#include "shell/CoordinateCommands.h"
#include "shell/EditConstValuesForm.h"
#include "shell/ExportCommands.h"
#include "shell/IntervalPathForm.h"
#include "shell/OpenFiles.h"
#include "shell/ProjectTree.h"
#include "shell/StartupScreen.h"
#include "shell/WindowCommands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

using i18n::_;

namespace
{

const QString RibbonCaption = QStringLiteral("Tarvane V2.70");
// $F9CFCC: the colour is stored blue-green-red.
const QColor BackgroundColour(204, 207, 249);

// "Gef file (*.GEF)|*.GEF|Ags file (*.AGS)|*.AGS" → Qt name filters. The dialogs
// match them in any letter case (see MakeFileDialog).
QStringList NameFilters(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << i18n::_(parts[i].trimmed()) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

// The Open dialog's kinds: description and patterns, in pairs. The descriptions are
// shown in the program language (TranslateTexts sets them again after a switch).
const char *const OpenFilter = "All supported files |*.GEF;*.0*;*d*;*.cpt;*.BRS;*.xml|Gef file (*.GEF);*.gef|"
                               "*.gef|Zero-One file (*.0*)|*.0*|Dissipation file (*.D*)|*.D*;*.gef|"
                               "Geotech file (*.CPT)|*.cpt;*.gef|All file (*.*)|*.*";
[[maybe_unused]] const char *const OpenDescriptions[] = {
    i18n::N_("All supported files"),     i18n::N_("Gef file (*.GEF);*.gef"), i18n::N_("Zero-One file (*.0*)"),
    i18n::N_("Dissipation file (*.D*)"), i18n::N_("Geotech file (*.CPT)"),   i18n::N_("All file (*.*)")};
// The descriptions of the other dialogs' filters (CreateDialogs).
[[maybe_unused]] const char *const SaveDescriptions[] = {
    i18n::N_("Gef file (*.GEF)"), i18n::N_("Ags file (*.AGS)"), i18n::N_("settingsfile"),
    i18n::N_("excel 2007 file"),  i18n::N_("excel-file"),       i18n::N_("Save as .pdf"),
    i18n::N_("Save as .jpg")};

// The dynamic property in which a file dialog keeps its filter pairs, untranslated.
const char *const FilterPairsProperty = "filterPairs";

// Qt's own dialog: it compares name filters without regard to letter case, as the
// files from the field need ("*.GEF" and "*.gef").
QFileDialog *MakeFileDialog(QWidget *parent, const char *name, QFileDialog::AcceptMode mode,
                            const QStringList &filters = {}, const QString &suffix = QString())
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // The descriptions carry their own patterns ("Zero-One file (*.0*)"); Qt's
        // would repeat them.
        dialog->setOption(QFileDialog::HideNameFilterDetails);
    }
    if (!suffix.isEmpty())
        dialog->setDefaultSuffix(suffix);
    // Enter on a name chosen in the list of completions ends the dialog but leaves that
    // list up, where the next click, wherever the user aims it, only closes it.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (name != nullptr && name->completer() != nullptr)
            name->completer()->popup()->hide();
    });
    return dialog;
}

} // namespace

TMainWindow::TMainWindow(const TMainWindowOptions &options) : QMainWindow(nullptr)
{
    FormCreate(options);
}

TMainWindow::~TMainWindow()
{
    qApp->removeEventFilter(this);
    // The printer is no QObject; its dialog goes first.
    delete FPrinterSetupDialog;
    FPrinter.reset();
    if (ViewPrjDockForm == FViewPrjDockForm)
        ViewPrjDockForm = nullptr;
    if (CPTHeaderDockForm == FCPTHeaderDockForm)
        CPTHeaderDockForm = nullptr;
    // Docked, a form is a child of its panel or host; it goes first, as the main
    // window's own (unless a host has taken it with it).
    delete FViewPrjDockForm.data();
    delete FCPTHeaderDockForm.data();
}

void TMainWindow::FormCreate(const TMainWindowOptions &options)
{
    setObjectName(QStringLiteral("MainWindow"));
    FStartFiles = options.StartFiles;
    CheckAtStartup = true;
    ChangeForAllBool = true;

    // The ribbon exists before the settings are read: reading sets the plot type,
    // which rearranges it.
    BuildMainActions(*this, this);
    // The ribbon spans the whole window above the dock panels, as a ribbon does: a
    // panel that opens narrows the document area, never the ribbon.
    setMenuWidget(TarvaneRibbon);
    auto *top = new QWidget(this);
    auto *column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    MdiArea = new QMdiArea(top);
    MdiArea->setBackground(BackgroundColour);
    column->addWidget(MdiArea, 1);
    setCentralWidget(top);
    // Project-view nodes are dropped on the document area.
    MdiArea->viewport()->setAcceptDrops(true);
    MdiArea->viewport()->installEventFilter(this);
    connect(TarvaneRibbon, &TRibbon::CaptionChanged, this, &QWidget::setWindowTitle);

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFixedWidth(50);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setMinimumWidth(50);
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1, 1);

    CreateDialogs();
    CreateDockPanels();
    ConnectCommands();
    ConnectRibbonCommands();
    ConnectWindowCommands(*this);
    SetPlotType(DutchPlot);

    // The user's separators, read once; the program itself always formats numbers
    // with decimal "." and thousands ",".
    const QLocale user = QLocale::system();
    WindowsSaperator = user.decimalPoint().at(0);
    WindowsThousandSeparator = user.groupSeparator().isEmpty() ? QChar(u' ') : user.groupSeparator().at(0);
    qApp->installEventFilter(this);

    if (options.ShowSplash) {
        TStartupScreen splash;
        splash.exec();
    }

    ReadProgramSettings(*this, options.SettingsFileName.isEmpty() ? ProgramSettingsFileName()
                                                                  : options.SettingsFileName);
    TarvaneRibbon->SetCaption(RibbonCaption);
    TranslateTexts();
    // The header editor was made before the settings named the language.
    if (CPTHeaderDockForm)
        CPTHeaderDockForm->TranslateTexts();
    LastUsedDir = ProjectDir;
}

void TMainWindow::CreateDialogs()
{
    // The file dialogs are made when first used, their filters in the program language
    // of that moment; each keeps its description and patterns, so that TranslateTexts
    // renews the filters of the dialogs made already.
    const auto lazy = [this](const char *name, QFileDialog::AcceptMode mode,
                             const QString &filter = QString(), const QString &suffix = QString(),
                             std::function<void(QFileDialog &)> setUp = {}) {
        return TLazyFileDialog([this, name, mode, filter, suffix, setUp] {
            QFileDialog *dialog = MakeFileDialog(this, name, mode, NameFilters(filter), suffix);
            dialog->setProperty(FilterPairsProperty, filter);
            if (setUp)
                setUp(*dialog);
            return dialog;
        });
    };
    OpenZQM = lazy("OpenZQM", QFileDialog::AcceptOpen, QString::fromLatin1(OpenFilter), {},
                   [](QFileDialog &dialog) {
                       dialog.setFileMode(QFileDialog::ExistingFiles);
                       dialog.setOption(QFileDialog::ReadOnly, false);
                   });
    SaveGef =
        lazy("SaveGef", QFileDialog::AcceptSave, "Gef file (*.GEF)|*.GEF|Ags file (*.AGS)|*.AGS", "GEF");
    OpenXML = lazy("OpenXML", QFileDialog::AcceptOpen, "settingsfile|*.xml", "xml");
    SaveXML = lazy("SaveXML", QFileDialog::AcceptSave, "settingsfile|*.xml", "xml",
                   [](QFileDialog &dialog) { dialog.selectFile(QStringLiteral("Settings.xml")); });
    OpenExcel = lazy("OpenExcel", QFileDialog::AcceptOpen, "excel 2007 file|*.xlsx|excel-file|*.xls", "xls");
    SelectProjectDir = lazy("SelectProjectDir", QFileDialog::AcceptOpen, {}, {}, [](QFileDialog &dialog) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    });
    SavePDFDialog = lazy("SavePDFDialog", QFileDialog::AcceptSave, "Save as .pdf|*.pdf", "pdf");
    SaveJpgDialog = lazy("SaveJpgDialog", QFileDialog::AcceptSave, "Save as .jpg|*.jpg", "JPG");
    ImportCoorFileOpenDialog = lazy("ImportCoorFileOpenDialog", QFileDialog::AcceptOpen);
    ExportCoorFileOpenDialog = lazy("ExportCoorFileOpenDialog", QFileDialog::AcceptSave);
    SelectFsDialogForm = new TSelectFsDialogForm(this);
    SelectMagFSDialogForm = new TSelectMagFSDialogForm(this);
    SelectTempCalcMethodeForm = new TSelectTempCalcMethodeForm(this);
    ImportRfForm = new TImportRfForm(this);
    NewCptForm = new TNewCptForm(this);
}

QPrinter *TMainWindow::Printer()
{
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return FPrinter.get();
}

QPrintDialog *TMainWindow::PrinterSetupDialog()
{
    if (!FPrinterSetupDialog) {
        FPrinterSetupDialog = new QPrintDialog(Printer(), this);
        FPrinterSetupDialog->setObjectName(QStringLiteral("PrinterSetupDialog"));
        FPrinterSetupDialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    return FPrinterSetupDialog;
}

void TMainWindow::CreateDockPanels()
{
    LeftDockPanel = new TDockPanel(this, Qt::LeftDockWidgetArea, QStringLiteral("LeftDockPanel"));
    RightDockPanel = new TDockPanel(this, Qt::RightDockWidgetArea, QStringLiteral("RightDockPanel"));
    LeftDockPanel->OnDockOver = [this](TDragDockObject &source, const QPoint &pos) {
        return LeftDockPanelDockOver(source, pos);
    };
    RightDockPanel->OnDockOver = [this](TDragDockObject &source, const QPoint &pos) {
        return RightDockPanelDockOver(source, pos);
    };
    for (TDockPanel *panel : {LeftDockPanel, RightDockPanel}) {
        panel->OnDockDrop = [this, panel](TDockClient *) { LeftDockPanelDockDrop(panel); };
        panel->OnGetSiteInfo = [this](TDockClient *client) { return LeftDockPanelGetSiteInfo(client); };
        panel->OnUnDock = [this, panel](TDockClient *client, TDockSite *) {
            LeftDockPanelUnDock(panel, client);
        };
        panel->ShowDockPanel = [this, panel](bool makeVisible, QWidget *client) {
            ShowDockPanel(panel, makeVisible, client);
        };
    }

    FViewPrjDockForm = new TViewPrjDockForm();
    ViewPrjDockForm = FViewPrjDockForm;
    FCPTHeaderDockForm = new TCPTHeaderDockForm();
    CPTHeaderDockForm = FCPTHeaderDockForm;
    CPTHeaderDockForm->SetHost(this);
    connect(FCPTHeaderDockForm, &TDockClient::ClosedByUser, this,
            [this] { FHeaderEditorClosedByUser = true; });
}

void TMainWindow::ConnectCommands()
{
    // The status bar tells what the last command did: each of these commands starts by
    // clearing it, so that a text of an earlier one ("Printing document ..", "Excel-
    // document created") never stands for it; the command sets its own when it has one.
    const auto ConnectStatusCommand = [this](QAction *action, QObject *context,
                                             std::function<void()> handler) {
        ConnectCommand(action, context, [this, handler = std::move(handler)] {
            SetStatusText(QString());
            handler();
        });
    };
    ConnectStatusCommand(ViewCPTInfoAction, this, [this] { ViewCPTInfoActionExecute(); });
    ConnectStatusCommand(ViewallprojectsAction, this, [this] { ViewallprojectsActionExecute(); });
    ConnectStatusCommand(Open, this, [this] { OpenFileClick(); });
    ConnectStatusCommand(ImportExcelAction, this, [this] { Import2Click(*this); });
    connect(TarvaneRibbon, &TRibbon::RecentItemClicked, this, [this](const QString &fileName) {
        RunCommand([this, fileName] {
            SetStatusText(QString());
            OpenCPTFile(fileName);
        });
    });
    ConnectStatusCommand(ChangeForAllAction, this, [this] { ChangeForAllActionExecute(); });
    ConnectStatusCommand(ExitAction, this, [this] { ExitActionExecute(); });
    ConnectStatusCommand(SettingsFactorsAction, this, [this] { factors1Click(); });
    ConnectStatusCommand(NewAction, this, [this] { new1Click(*this); });
    ConnectStatusCommand(Print, this, [this] { print1Click(*this); });
    ConnectStatusCommand(PrintallAction, this, [this] { Printall1Click(*this); });
    ConnectStatusCommand(PrintDataAction, this, [this] { drawdataClick(*this); });
    ConnectStatusCommand(Save, this, [this] { save2Click(*this); });
    ConnectStatusCommand(SaveAsAction, this, [this] { saveas1Click(*this); });
    ConnectStatusCommand(SaveAllAction, this, [this] { saveall1Click(*this); });
    ConnectStatusCommand(CloseW, this, [this] { close2Click(*this); });
    ConnectStatusCommand(CloseAllAction, this, [this] { closeall1Click(*this); });
    // "Save as": each export asks with the main window's dialogs and walks the sounding
    // windows in their order.
    const auto exportCommand = [this](void (*handler)(const TExportContext &)) {
        return [this, handler] {
            TDialogExportQuestions questions(this, SavePDFDialog, SaveJpgDialog, SelectProjectDir);
            handler({this, SoundingForms(), ActiveSoundingForm(), &questions, IntervalPathForm, {}});
        };
    };
    ConnectStatusCommand(pdf, this, exportCommand(&pdf1Click));
    ConnectStatusCommand(Action1, this, exportCommand(&jpg1Click));
    ConnectStatusCommand(Ascii, this, exportCommand(&Ascii1Click));
    ConnectStatusCommand(IdatAction, this, exportCommand(&iDatAsciiExportAllMenuItemClick));
    ConnectStatusCommand(ExcelAction, this, exportCommand(&excel1Click));
    ConnectStatusCommand(PPDtoExcelAction, this, exportCommand(&PPDtoExcelActionExecute));
    ConnectStatusCommand(AGSAction, this, exportCommand(&Ags1Click));
    // The coordinate lists and the UXO files of every open sounding. After an import
    // every window is redrawn and the header editor follows the active window.
    QFileDialog *UxoSaveDialog = MakeFileDialog(this, "UxoSaveDialog", QFileDialog::AcceptSave);
    // The name chosen is only the base of the component files; it is proposed as the
    // first sounding's own file, which must not be reported as about to be replaced.
    UxoSaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    const auto coordinateCommand = [this, UxoSaveDialog](void (*handler)(const TCoordinateContext &)) {
        return [this, UxoSaveDialog, handler] {
            TDialogCoordinateQuestions questions(ImportCoorFileOpenDialog, ExportCoorFileOpenDialog,
                                                 UxoSaveDialog);
            TCoordinateContext context;
            context.Windows = SoundingForms();
            context.Active = ActiveSoundingForm();
            context.Ask = &questions;
            context.Uxo = UxoForm;
            context.Folder = WritableStartFolder(ProjectDir, LastUsedDir);
            // Every window redrawn through the first one, which also gives them its sheet
            // settings; then the header editor shows the active sounding again.
            context.RedrawAll = [this] {
                const QList<TSoundingForm *> forms = SoundingForms();
                if (!forms.isEmpty())
                    forms.first()->PlotChangeAllButtonClick();
            };
            context.ShowInHeaderEditor = [](TSoundingForm *form) { form->ShowInHeaderEditor(); };
            handler(context);
        };
    };
    ConnectStatusCommand(ImportCoorAction, this, coordinateCommand(&ImportCoorActionExecute));
    ConnectStatusCommand(ExportXYZAction, this, coordinateCommand(&ExportXYZActionExecute));
    ConnectStatusCommand(BorePlanAction, this, coordinateCommand(&BorePlanActionExecute));
    ConnectStatusCommand(UXO_export_Vallon_Action, this, coordinateCommand(&UXO_export_Vallon_ActionExecute));
    ConnectStatusCommand(UXO_export_Sensys_Action, this, coordinateCommand(&UXO_export_Sensys_ActionExecute));
    // The option toggles keep the program-wide state; their checked state flips before
    // any handler runs.
    for (TMainOption option :
         {TMainOption::MovingAverage, TMainOption::CorrectDepth, TMainOption::Magnetometer,
          TMainOption::ConductivityModule, TMainOption::Preliminary}) {
        QAction *action = OptionAction(option);
        action->setChecked(OptionChecked(option));
        connect(action, &QAction::toggled, this,
                [this, option](bool checked) { TMainWindowState::SetOptionChecked(option, checked); });
    }
}

QAction *TMainWindow::OptionAction(TMainOption option) const
{
    switch (option) {
    case TMainOption::MovingAverage:
        return MovingAverageAction;
    case TMainOption::CorrectDepth:
        return CorrectDepthAction;
    case TMainOption::Magnetometer:
        return MagnetometerAction;
    case TMainOption::ConductivityModule:
        return Ec_ConusAction;
    case TMainOption::Preliminary:
        return DraftAction;
    }
    return nullptr;
}

void TMainWindow::TranslateTexts()
{
    // Qt's own dialogs (file, folder, print, colour) follow the program language. The
    // print dialog takes its texts when it is made and keeps them: it is made again
    // at its next use (the printer keeps the choices).
    i18n::UseQtCatalogue(i18n::GetCurrentLanguage());
    delete FPrinterSetupDialog;
    FPrinterSetupDialog = nullptr;
    TarvaneRibbon->SetTranslator([](const QString &text) { return _(text); });
    TarvaneRibbon->Retranslate();
    for (QAction *action : findChildren<QAction *>()) {
        const QString caption = action->property("caption").toString();
        if (!caption.isEmpty())
            action->setText(StripKeyTip(_(caption)));
    }
    // SetPlotType's tab captions are translations too.
    SetPlotType(PlotType());
    // A dialog not made yet takes them when it is.
    for (TLazyFileDialog *dialog : FileDialogs())
        if (dialog->Made() && !(*dialog)->property(FilterPairsProperty).toString().isEmpty())
            (*dialog)->setNameFilters(NameFilters((*dialog)->property(FilterPairsProperty).toString()));
}

std::vector<TLazyFileDialog *> TMainWindow::FileDialogs()
{
    return {&OpenZQM,
            &SaveGef,
            &OpenXML,
            &SaveXML,
            &OpenExcel,
            &SelectProjectDir,
            &SavePDFDialog,
            &SaveJpgDialog,
            &ImportCoorFileOpenDialog,
            &ExportCoorFileOpenDialog};
}

// ---------------------------------------------------------------- first show, close

void TMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TMainWindow::FormShow()
{
    if (CheckAtStartup) {
        SetOptionChecked(TMainOption::CorrectDepth, true);
        CheckAtStartup = false;
    }
    // Each file is its own Open command; what those that did not open say is told once,
    // as each status takes the place of the one before.
    QStringList refusals;
    int startFiles = 0;
    for (const QString &file : FStartFiles) {
        if (file.isEmpty())
            break;
        StartFile = file;
        ++startFiles;
        RunCommand([this, &refusals] { OpenFileCommand(*this, &refusals); });
    }
    if (startFiles > 1)
        TellFilesNotOpened(*this, refusals);
    SetFileDialogsFolder(ProjectDir);
    SelectProjectDir.SetDirectory(ProjectDir);
}

void TMainWindow::OpenFileClick()
{
    OpenFileCommand(*this);
}

void TMainWindow::OpenCPTFile(const QString &AFile)
{
    ::OpenCPTFile(*this, AFile);
}

// ---------------------------------------------------------------- tool forms, panels

void TMainWindow::ViewCPTInfoActionExecute()
{
    ShowInLeftDockPanel(CPTHeaderDockForm);
}

void TMainWindow::ShowInLeftDockPanel(TDockClient *Form)
{
    if (Form == CPTHeaderDockForm)
        FHeaderEditorClosedByUser = false;
    Form->show();
    Form->ManualDock(LeftDockPanel, alClient);
}

void TMainWindow::RestoreHeaderEditor(TDockClient *Form)
{
    if (Form == CPTHeaderDockForm && FHeaderEditorClosedByUser)
        return;
    ShowInLeftDockPanel(Form);
}

void TMainWindow::TileVertical()
{
    TileWindowsVertically(*MdiArea);
}

int TMainWindow::ClientWidth() const
{
    return centralWidget()->width();
}

int TMainWindow::ClientHeightBelowRibbon() const
{
    // The ribbon stands above the document area.
    return centralWidget()->height();
}

QWidget *TMainWindow::AdoptDocumentWindow(QWidget *Window)
{
    QMdiSubWindow *frame = MdiArea->addSubWindow(Window);
    frame->show();
    return frame;
}

void TMainWindow::ReleaseDocumentWindow(QWidget *Window)
{
    for (QMdiSubWindow *frame : MdiArea->subWindowList())
        if (frame->widget() == Window) {
            MdiArea->removeSubWindow(Window);
            frame->deleteLater();
        }
}

void TMainWindow::KeepDocumentLayout()
{
    FKeptLayout.clear();
    FKeptActive = MdiArea->activeSubWindow();
    for (QMdiSubWindow *frame : MdiArea->subWindowList()) {
        const Qt::WindowStates state = frame->windowState();
        // A maximized or minimized frame holds its normal place where no one can ask
        // for it, and loses it to whatever moves it meanwhile (the tiling, the editor's
        // own placing): it is read by showing the frame normal for a moment.
        const bool notNormal = state & (Qt::WindowMaximized | Qt::WindowMinimized);
        if (notNormal)
            frame->showNormal();
        FKeptLayout.push_back({frame, frame->geometry(), state});
        if (notNormal)
            frame->setWindowState(state);
    }
}

void TMainWindow::RestoreDocumentLayout()
{
    // Each at its normal place, then in its state: a maximized or minimized frame
    // takes the place it is shown at as the one Restore gives back.
    for (const TKeptDocumentWindow &kept : FKeptLayout) {
        QMdiSubWindow *frame = kept.Frame;
        if (!frame)
            continue;
        frame->showNormal();
        frame->setGeometry(kept.Geometry);
        if (kept.State.testFlag(Qt::WindowMaximized))
            frame->showMaximized();
        else if (kept.State.testFlag(Qt::WindowMinimized))
            frame->showMinimized();
    }
    FKeptLayout.clear();
    // Closing the editor's frame made another window the active one.
    if (FKeptActive)
        MdiArea->setActiveSubWindow(FKeptActive);
    FKeptActive.clear();
}

void TMainWindow::ViewallprojectsActionExecute()
{
    ViewallprojectsInTreeview(ViewPrjDockForm->CPTTreeView);
    ViewPrjDockForm->show();
    ViewPrjDockForm->ManualDock(RightDockPanel, alClient);
}

void TMainWindow::ViewallprojectsInTreeview(QTreeWidget *ATreeView)
{
    ::ViewallprojectsInTreeview(ProjectDir, ATreeView, this);
}

void TMainWindow::ShowDockPanel(TDockPanel *APanel, bool MakeVisible, QWidget *Client)
{
    if (!MakeVisible && APanel->VisibleDockClientCount() > 1)
        return;
    if (MakeVisible)
        APanel->SetWidth(APanel == LeftDockPanel ? 350 : 200);
    else
        APanel->SetWidth(0);
    if (MakeVisible && Client)
        Client->show();
}

namespace
{

bool IsToolForm(const TDockClient *Client)
{
    return Client && (Client == ViewPrjDockForm || Client == CPTHeaderDockForm);
}

QRect PanelScreenRect(const TDockPanel *Panel)
{
    return QRect(Panel->Dock()->mapToGlobal(QPoint(0, 0)), Panel->Dock()->size());
}

} // namespace

bool TMainWindow::LeftDockPanelDockOver(TDragDockObject &Source, const QPoint &)
{
    if (!IsToolForm(Source.Control()))
        return false;
    const QRect panel = PanelScreenRect(LeftDockPanel);
    Source.DockRect = QRect(panel.topLeft(), QSize(400, LeftDockPanel->Dock()->height()));
    return true;
}

bool TMainWindow::RightDockPanelDockOver(TDragDockObject &Source, const QPoint &)
{
    if (!IsToolForm(Source.Control()))
        return false;
    const QRect panel = PanelScreenRect(RightDockPanel);
    const int width = Source.Control()->width();
    Source.DockRect = QRect(panel.left() - width, panel.top(), width, RightDockPanel->Dock()->height());
    return true;
}

void TMainWindow::LeftDockPanelDockDrop(TDockPanel *Panel)
{
    ShowDockPanel(Panel, true, nullptr);
}

bool TMainWindow::LeftDockPanelGetSiteInfo(TDockClient *Client) const
{
    return IsToolForm(Client);
}

void TMainWindow::LeftDockPanelUnDock(TDockPanel *Panel, TDockClient *)
{
    if (Panel->DockClientCount() == 1)
        ShowDockPanel(Panel, false, nullptr);
}

bool TMainWindow::FormDragOver(const QMimeData *Data) const
{
    return Data && Data->hasFormat(CPTFileInfoMimeType);
}

void TMainWindow::FormDragDrop(const QMimeData *Data)
{
    for (const TCPTFileInfo &info : DecodeCPTFileInfos(Data))
        if (info.IsFile)
            OpenCPTFile(info.FilePath + info.FileName);
}

void TMainWindow::closeEvent(QCloseEvent *event)
{
    FormClose(event);
    if (event->isAccepted())
        QMainWindow::closeEvent(event);
}

void TMainWindow::FormClose(QCloseEvent *event)
{
    // The settings come first, whatever follows; a file that cannot be written is
    // reported, and the program still closes. A settings file left as it was at the
    // start (it was not read) was told of then.
    try {
        if (!ProgramSettingsFileRefused())
            SaveProgramSettings();
    } catch (const std::exception &e) {
        ShowError(_("The program settings could not be saved.") + QLatin1Char('\n') +
                  QString::fromUtf8(e.what()));
    }
    if (CloseSoundingWindowsOnExit(*this))
        event->accept();
    else
        event->ignore();
}

void TMainWindow::ExitActionExecute()
{
    close();
}

void TMainWindow::factors1Click()
{
    if (EditConstValues)
        EditConstValues->exec();
    if (TSoundingForm *form = ActiveSoundingForm(); form && form->Bound()) {
        form->RedrawSheets();
        form->drawSettings();
        form->drawParameters();
    }
}

QList<TSoundingForm *> TMainWindow::SoundingForms() const
{
    QList<TSoundingForm *> forms;
    TSoundingForm *active = ActiveSoundingForm();
    if (active)
        forms << active;
    // The stacking order runs from the bottom window to the top one.
    const QList<QMdiSubWindow *> stack = MdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto window = stack.rbegin(); window != stack.rend(); ++window)
        if (auto *form = qobject_cast<TSoundingForm *>(*window); form && form != active)
            forms << form;
    return forms;
}

void TMainWindow::SetSignalBoxItems(const QStringList &names)
{
    int k = 0;
    for (QComboBox *box :
         {Signal1RibbonComboBox, Signal2RibbonComboBox, Signal3RibbonComboBox, Signal4RibbonComboBox}) {
        const QSignalBlocker blocker(box);
        const int index = box->currentIndex();
        box->clear();
        if (k++ > 0)
            box->addItem(QString());
        box->addItems(names);
        box->setCurrentIndex(std::min(index, box->count() - 1));
    }
}

void TMainWindow::SetSignalBoxText(int box, const QString &text)
{
    QComboBox *const boxes[] = {Signal1RibbonComboBox, Signal2RibbonComboBox, Signal3RibbonComboBox,
                                Signal4RibbonComboBox};
    if (box < 1 || box > 4)
        return;
    QComboBox *combo = boxes[box - 1];
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findText(text));
}

void TMainWindow::SetZoomCaption(const QString &caption)
{
    ScrollPositionAction->setText(caption);
    ShowActiveZoom();
}

void TMainWindow::ShowActiveZoom()
{
    const TSoundingForm *form = ActiveSoundingForm();
    if (!form)
        return;
    // Written in the box's own form ("98%"); a zoom between its items shows as typed.
    const QSignalBlocker blocker(ZoomRibbonComboBox);
    ZoomRibbonComboBox->setEditText(QString::number(form->PrintPreview1->Zoom()) + QLatin1Char('%'));
}

TSoundingForm *TMainWindow::ActiveSoundingForm() const
{
    // The current window stays current while another program has the focus.
    return qobject_cast<TSoundingForm *>(MdiArea->currentSubWindow());
}

void TMainWindow::ChangeForAllActionExecute()
{
    ChangeForAllBool = ChangeForAllAction->isChecked();
}

// ---------------------------------------------------------------- state hooks

void TMainWindow::SetPlotType(TPlotType value)
{
    TMainWindowState::SetPlotType(value);
    const bool dutch = value == DutchPlot;
    for (int k = 1; k <= 4; ++k)
        TarvaneRibbon->FindGroup(QStringLiteral("Signal %1").arg(k))->setVisible(!dutch);
    for (const char *group : {"Calculated signals", "Measured signals", "Calculated Signals"})
        TarvaneRibbon->FindGroup(QString::fromLatin1(group))->setVisible(dutch);
    if (dutch) {
        TarvaneRibbon->SetPageCaption(1, QStringLiteral("Measured signals"));
        TarvaneRibbon->SetPageCaption(2, QStringLiteral("Calculated signals 1"));
        TarvaneRibbon->SetPageCaption(3, QStringLiteral("Calculated signals 2"));
    } else {
        TarvaneRibbon->SetPageCaption(1, QStringLiteral("Signals"));
        TarvaneRibbon->SetPageCaption(2, QString());
        TarvaneRibbon->SetPageCaption(3, QString());
    }
}

void TMainWindow::SetOptionChecked(TMainOption option, bool checked)
{
    TMainWindowState::SetOptionChecked(option, checked);
    OptionAction(option)->setChecked(checked);
}

void TMainWindow::SwitchLanguage(const QString &code)
{
    TMainWindowState::SwitchLanguage(code);
    TranslateTexts();
    if (CPTHeaderDockForm)
        CPTHeaderDockForm->TranslateTexts();
    update();
    static const std::pair<const char *, const char *> statusTexts[] = {
        {"en", i18n::N_("Language changed to english")},
        {"nl", i18n::N_("Language changed to dutch")},
        {"de", i18n::N_("Sprache zu Deutsch gewechselt")},
        {"fr", i18n::N_("Language changed to french")},
    };
    for (const auto &[language, text] : statusTexts)
        if (code == QLatin1String(language))
            SetStatusText(_(text));
    // Retranslating would give the windows their first caption back: each keeps its
    // file's path.
    for (TSoundingForm *form : SoundingForms())
        form->TranslateTexts();
}

void TMainWindow::SetStatusText(const QString &text)
{
    TMainWindowState::SetStatusText(text);
    StatusPanel1->setText(text);
}

// The reader hands over the item's text in the program language; the box is matched
// by the item that shows it.
void TMainWindow::SetWaterOrCollapseText(const QString &text)
{
    TMainWindowState::SetWaterOrCollapseText(text);
    const char *items[] = {"None", "Water level", "Collapse level"};
    for (int i = 0; i < 3; ++i)
        if (text == _(items[i]) || text == QLatin1String(items[i]))
            WaterOrCollapseRibbonComboBox->setCurrentIndex(i);
}

void TMainWindow::SetDocumentName(const QString &name)
{
    TMainWindowState::SetDocumentName(name);
    TarvaneRibbon->SetDocumentName(name);
}

void TMainWindow::SetCorrectDepthEnabled(bool enabled)
{
    TMainWindowState::SetCorrectDepthEnabled(enabled);
    CorrectDepthAction->setEnabled(enabled);
}

void TMainWindow::SetFileDialogsFolder(const QString &folder)
{
    TMainWindowState::SetFileDialogsFolder(folder);
    for (TLazyFileDialog *dialog : {&OpenZQM, &OpenXML, &SaveGef, &SaveXML})
        dialog->SetDirectory(folder);
}

void TMainWindow::SaveProgramSettings()
{
    WriteProgramSettings(*this);
}

void TMainWindow::Savesettingsasdefault1Click()
{
    TSoundingForm *form = ActiveSoundingForm();
    if (!form) {
        ShowInformation(_("There is no CPT-file opened"));
        return;
    }
    // The file the sounding windows read when they have none of their own, in the
    // folder of the program settings.
    MakeProgramSettingsFolder();
    form->Settings.exportXML(TSoundingForm::DefaultPlotSettingsFileName(), false);
}

void TMainWindow::ShowInformation(const QString &text)
{
    msg::ShowInformation(text);
}

void TMainWindow::ShowError(const QString &text)
{
    msg::ShowError(text);
}

TModalResult TMainWindow::ShowConfirmation(const QString &text, TMsgDlgButtons buttons)
{
    return static_cast<TModalResult>(msg::Confirm(text, buttons));
}

// The choice dialogs keep the last choice themselves; the state's choice is the same
// and presets them all the same. The dialog's own "Use for all" is the answer: the close
// box leaves it unset.
TChoiceAnswer TMainWindow::AskFsArea(const QString &caption, const TChoiceAnswer &current)
{
    const TBusyPause answering;
    SelectFsDialogForm->S15AreaRadioGroup->setTitle(caption);
    SelectFsDialogForm->S15AreaRadioGroup->SetItemIndex(current.ItemIndex);
    SelectFsDialogForm->exec();
    return {SelectFsDialogForm->S15AreaRadioGroup->ItemIndex(), false, SelectFsDialogForm->UseForAll()};
}

TChoiceAnswer TMainWindow::AskMagnetoFullScale(const TChoiceAnswer &current)
{
    const TBusyPause answering;
    SelectMagFSDialogForm->MagnFSRadioGroup->SetItemIndex(current.ItemIndex);
    SelectMagFSDialogForm->IntefaceUsedCheckBox->setChecked(current.Checked);
    SelectMagFSDialogForm->exec();
    return {SelectMagFSDialogForm->MagnFSRadioGroup->ItemIndex(),
            SelectMagFSDialogForm->IntefaceUsedCheckBox->isChecked(), SelectMagFSDialogForm->UseForAll()};
}

TChoiceAnswer TMainWindow::AskTemperatureSensor(const TChoiceAnswer &current)
{
    const TBusyPause answering;
    SelectTempCalcMethodeForm->TSensorTypeRadioGroup->SetItemIndex(current.ItemIndex);
    SelectTempCalcMethodeForm->exec();
    return {SelectTempCalcMethodeForm->TSensorTypeRadioGroup->ItemIndex(), false,
            SelectTempCalcMethodeForm->UseForAll()};
}

// Yes (also Escape) is item 0, No item 1; the close box answers neither.
TChoiceAnswer TMainWindow::AskImportRf()
{
    const TBusyPause answering;
    ImportRfForm->exec();
    const int item = ImportRfForm->YesClicked() ? 0 : ImportRfForm->NoClicked() ? 1 : -1;
    return {item, false, ImportRfForm->UseForAll()};
}

// ---------------------------------------------------------------- numeric pad

bool TMainWindow::NumpadDecimalBecomesComma(const QKeyEvent &event, QChar programDecimal)
{
    // With Num Lock off the key sends Delete, so a keypad "." means Num Lock is on.
    return programDecimal == QLatin1Char(',') && event.type() == QEvent::KeyPress &&
           (event.modifiers() & Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

bool TMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MdiArea->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (FormDragOver(drag->mimeData())) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (FormDragOver(drop->mimeData())) {
                drop->acceptProposedAction();
                const QMimeData *data = drop->mimeData();
                RunCommand([this, data] { FormDragDrop(data); });
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Comma &&
            NumpadDecimalBecomesComma(*key, rtl::DefaultFormatSettings().DecimalSeparator)) {
            QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers() & ~Qt::KeypadModifier,
                            QStringLiteral(","), key->isAutoRepeat());
            QApplication::sendEvent(watched, &comma);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
