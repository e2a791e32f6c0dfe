// The window itself: its controls, binding a sounding and its tests, the plot-settings
// file, activation. The drawing into the previews is in formsoundingDraw.cpp.
#include "editor/formsounding.h"
#include "plot/BuiltInLogo.h"

#include "editor/DataEditor.h"
#include "editor/HeaderEditor.h"
#include "editor/StandaloneHost.h"

#include "model/MainWindowState.h"
#include "platform/MemoryReuse.h"
#include "platform/Translation.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/SourceGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using i18n::_;

namespace
{

constexpr int TabGraph = 0;
constexpr int TabData = 1;
constexpr int TabDissipation = 2;

// The hole-collapse symbol: a hatched triangle pointing down at the level.
QImage BuiltInCollapseSymbol()
{
    QImage image(51, 71, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF triangle({QPointF(2, 2), QPointF(49, 2), QPointF(25.5, 69)});
    painter.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    painter.setPen(QPen(Qt::black, 3));
    painter.drawPolygon(triangle);
    return image;
}

QTabBar *SideTabBar(QWidget *parent, const char *name, QTabBar::Shape shape)
{
    auto *tabs = new QTabBar(parent);
    tabs->setObjectName(QString::fromLatin1(name));
    tabs->setShape(shape);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(true);
    tabs->setDrawBase(false);
    // As tall as the preview beside it, with scroll buttons when the tabs need more:
    // a long sounding has a hundred depth pages, and a strip as tall as all its tabs
    // stretched the window far below the screen, the sheet out of sight.
    tabs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return tabs;
}

// An open dialog for one existing file. Qt's own dialog compares the name filter
// without regard to letter case, as files from the field need ("*.GEF", "*.gef").
QFileDialog *OpenDialog(QWidget *parent, const char *name, const QString &filter, const QString &suffix)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
    return dialog;
}

bool IsGefExtension(const QFileInfo &file)
{
    return file.suffix().compare(QLatin1String("GEF"), Qt::CaseInsensitive) == 0;
}

} // namespace

TSoundingForm::TSoundingForm(TSoundingFormHost *host, QWidget *parent) : QMdiSubWindow(parent), FHost(host)
{
    FormCreate();
}

TSoundingFormHost &TSoundingForm::Program() const
{
    return FHost ? *FHost : TStandaloneHost::Instance();
}

// The tests refer to the sounding and are freed first. The header editor lets go of
// the sounding and settings it borrowed from this window.
TSoundingForm::~TSoundingForm()
{
    // Docked, the data editor sits in a frame of the host, not in this window: it edits
    // this window's sounding, and closes before the window goes (without a window to
    // give the edits to).
    if (FDataEditor) {
        FDataEditor->ParentSoundingForm = nullptr;
        FDataEditor->close();
    }
    if (CPTHeaderDockForm)
        CPTHeaderDockForm->ForgetSounding(F_Sounding.get(), &Settings);
    DissipationList.clear();
    // The sounding, its sheets and tables go with the rest of the window: once they
    // are gone, the memory they held goes back to the system.
    if (QCoreApplication::instance() != nullptr)
        QTimer::singleShot(0, QCoreApplication::instance(), [] { GiveBackFreedMemory(); });
}

namespace
{

// The icon of every sounding window's title bar, the one the style gives a window
// without an icon. Without an icon of its own, the title bar asks the style for a new
// one each time it is drawn, and the scaled pixmaps of every new icon go into the
// pixmap cache under keys of their own: some 2 KB more for each window opened, until
// the cache is full. Made once and never freed, so that it outlives no application.
const QIcon &SoundingWindowIcon(const QStyle *style)
{
    static const QIcon *icon = new QIcon(style->standardIcon(QStyle::SP_TitleBarMenuButton));
    return *icon;
}

} // namespace

void TSoundingForm::FormCreate()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(SoundingWindowIcon(style()));
    setWindowTitle(_("Opening CPT... Please wait..."));
    Settings.setPages(&Pages);

    PageControl_Charts_data = new QTabWidget(this);
    PageControl_Charts_data->setObjectName(QStringLiteral("PageControl_Charts_data"));
    TabSheet_cptChart = CreateGraphTab();
    TabSheet_cptData = CreateDataTab();
    TabSheet_PPDChart = CreateDissipationTab();
    PageControl_Charts_data->addTab(TabSheet_cptChart, _("Graph"));
    PageControl_Charts_data->addTab(TabSheet_cptData, _("Data"));
    PageControl_Charts_data->addTab(TabSheet_PPDChart, _("Dissipation graph"));
    PageControl_Charts_data->setTabVisible(TabDissipation, false);
    setWidget(PageControl_Charts_data);

    LogoToDisplay = BuiltInLogo();
    CollapseImage = BuiltInCollapseSymbol();

    DrawRecTimer = new QTimer(this);
    DrawRecTimer->setInterval(250);
    CreatePreviewMenus();

    connect(PageControl_Charts_data, &QTabWidget::currentChanged, this,
            [this] { PageControl_Charts_dataChange(); });
    for (QTabBar *strip : {PlotsPageTabControl, PrintPreviewTabControl})
        connect(strip, &QTabBar::currentChanged, this, [this] { PrintPreviewTabControlChange(); });
    connect(DissipationTabControl, &QTabBar::currentChanged, this, [this] { DissipationTabControlChange(); });
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates old, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowActive) && !old.testFlag(Qt::WindowActive))
                    FormActivate();
            });
}

QFileDialog *TSoundingForm::OpenXML()
{
    if (!FOpenXML)
        FOpenXML = OpenDialog(this, "OpenXML", _("SettingFile (.xml)") + QStringLiteral(" (*.xml)"),
                              QStringLiteral("xml"));
    // Each time in the project folder, wherever the last file was chosen.
    FOpenXML->setDirectory(Program().ProjectFolder());
    return FOpenXML;
}

QFileDialog *TSoundingForm::OpenExtendedGef()
{
    if (!FOpenExtendedGef)
        FOpenExtendedGef =
            OpenDialog(this, "OpenExtendedGef", QStringLiteral("Gef (*.GEF)"), QStringLiteral("GEF"));
    return FOpenExtendedGef;
}

QWidget *TSoundingForm::CreateGraphTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet_cptChart"));
    auto *layout = new QGridLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PlotsPageTabControl = SideTabBar(tab, "PlotsPageTabControl", QTabBar::RoundedWest);
    PrintPreviewTabControl = SideTabBar(tab, "PrintPreviewTabControl", QTabBar::RoundedEast);
    PrintPreview1 = new TPrintPreview(tab);
    PrintPreview1->setObjectName(QStringLiteral("PrintPreview1"));

    PlotAddButton = new QPushButton(QStringLiteral("+"), tab);
    PlotAddButton->setObjectName(QStringLiteral("PlotAddButton"));
    PlotAddButton->setToolTip(_("Add a plot page"));
    PlotDelButton = new QPushButton(QStringLiteral("-"), tab);
    PlotDelButton->setObjectName(QStringLiteral("PlotDelButton"));
    PlotDelButton->setToolTip(_("Delete last plot page"));
    // 25 x 25 in the bottom right corner of the sheet preview, over its pages.
    for (QPushButton *button : {PlotAddButton, PlotDelButton}) {
        button->setParent(PrintPreview1);
        button->setFixedSize(25, 25);
        button->hide();
    }
    connect(PlotAddButton, &QPushButton::clicked, this, [this] { AddPageButtonClick(); });
    connect(PlotDelButton, &QPushButton::clicked, this, [this] { RemovePageButtonClick(); });
    PrintPreview1->installEventFilter(this);
    PrintPreview1->viewport()->installEventFilter(this);

    layout->addWidget(PlotsPageTabControl, 0, 0, Qt::AlignTop);
    layout->addWidget(PrintPreview1, 0, 1);
    layout->addWidget(PrintPreviewTabControl, 0, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
    return tab;
}

// In the corner of the pages' area, clear of the scroll bars.
void TSoundingForm::PlacePageButtons()
{
    const QRect pages = PrintPreview1->viewport()->geometry();
    PlotDelButton->move(pages.right() + 1 - 25, pages.bottom() + 1 - 25);
    PlotAddButton->move(pages.right() + 1 - 50, pages.bottom() + 1 - 25);
    PlotAddButton->raise();
    PlotDelButton->raise();
}

bool TSoundingForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PrintPreview1->viewport() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Move))
        PlacePageButtons();
    if (watched == PrintPreview1 && event->type() == QEvent::Resize)
        PrintPreview1Resize();
    // The previews' viewports are watched once the window is complete.
    if (watched != PrintPreview1 && PreviewViewportEvent(watched, event))
        return true;
    return QMdiSubWindow::eventFilter(watched, event);
}

QWidget *TSoundingForm::CreateDataTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet_cptData"));
    auto *layout = new QVBoxLayout(tab);
    DataGroupBox = new QGroupBox(_("Data"), tab);
    DataGroupBox->setObjectName(QStringLiteral("DataGroupBox"));
    auto *inner = new QVBoxLayout(DataGroupBox);
    EditButton = new QPushButton(_("Edit"), DataGroupBox);
    EditButton->setObjectName(QStringLiteral("EditButton"));
    connect(EditButton, &QPushButton::clicked, this, [this] { EditClick(); });
    DataGrid = new TSourceGrid(DataGroupBox);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    inner->addWidget(EditButton, 0, Qt::AlignLeft);
    inner->addWidget(DataGrid, 1);
    layout->addWidget(DataGroupBox);
    return tab;
}

QWidget *TSoundingForm::CreateDissipationTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet_PPDChart"));
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    DissipationTabControl = new QTabBar(tab);
    DissipationTabControl->setObjectName(QStringLiteral("DissipationTabControl"));
    DissipationTabControl->setExpanding(false);
    DissipationTabControl->setUsesScrollButtons(true);
    DissipationPrintPreview = new TPrintPreview(tab);
    DissipationPrintPreview->setObjectName(QStringLiteral("DissipationPrintPreview"));
    // Dissipation sheets are landscape.
    DissipationPrintPreview->SetOrientation(poLandscape);
    layout->addWidget(DissipationTabControl);
    layout->addWidget(DissipationPrintPreview, 1);
    return tab;
}

// ------------------------------------------------------------------- binding

void TSoundingForm::sounding(std::unique_ptr<TCpt> ASounding)
{
    // A window is bound once; a second sounding is not taken.
    if (F_Sounding || !ASounding)
        return;
    F_Sounding = std::move(ASounding);
    UpdateClone();
    // Built-in settings and one page showing qc, unless a settings file says more.
    Pages.clear();
    Settings = TSettings();
    Settings.DraftPlot = Program().OptionChecked(TMainOption::Preliminary);
    Settings.setPages(&Pages);
    auto qcOnly = std::make_unique<TPage>();
    qcOnly->setSounding(F_Sounding.get());
    qcOnly->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc});
    Pages.push_back(std::move(qcOnly));
    ReadPlotSettings();
    // A depth-corrected file says so in its name, in exactly this letter case.
    const QString fileName = F_Sounding->FileName;
    const bool dc = QFileInfo(fileName).fileName().contains(QLatin1String(".dc.GEF"));
    Settings.DepthCorrected = dc;
    F_Sounding->DepthCorrected = dc;
    F_Sounding->StartAtGroundLevel = Settings.StartPlotAt == QLatin1String("Groundlevel");
    if (!F_Sounding->getSignal(TSignalIdent::fs)) {
        Settings.rfplot = false;
        Settings.fsplot = false;
    }
    F_Sounding->PlotDblDepthAxes = Settings.PlotDoubleDepthAxis;
    SaveToGef = TSaveAtClose::Ask;
    setWindowTitle(fileName);
    drawSettings();
    // From here on redraws are the window's own: the commands that reading the
    // settings set off (the water/collapse box) found it unbound and did nothing.
    F_Bound = true;
    if (PageLayoutPlot())
        drawGraph2();
    else
        drawGraph();
    drawData();
    // The header editor and the ribbon show this window. The window is active before
    // it is bound, so the header editor is filled here. Handing its sheet boxes on to
    // the other windows redraws every window; this one was just drawn (a long
    // sounding's sheets and table take seconds).
    FDrawnWhileBinding = SheetBoxState();
    const struct TBindingEnd {
        std::optional<TSheetBoxState> &Drawn;
        ~TBindingEnd() { Drawn.reset(); }
    } bindingEnd{FDrawnWhileBinding};
    drawHeader2();
    ShowInHeaderEditor();
    if (CPTHeaderDockForm && FHost)
        FHost->RestoreHeaderEditor(CPTHeaderDockForm);
    drawScale();
    drawParameters();
    ShareSheetSettings();
    Program().SetDocumentName(QFileInfo(fileName).fileName());
}

TSoundingForm::TSheetSources TSoundingForm::SheetSources() const
{
    return {PageLayoutPlot(),
            SheetBoxState(),
            TDerivedInputs(*F_Sounding),
            Program().CompanyLogoFile(),
            CollapseImage.cacheKey(),
            Settings.DraftPlot,
            DissipationList.size()};
}

TSoundingForm::TSheetBoxState TSoundingForm::SheetBoxState() const
{
    TSheetBoxState state;
    state.PlotLanguage = Settings.PlotLanguage;
    state.StartPlotAt = Settings.StartPlotAt;
    state.PlotOrientation = Settings.PlotOrientation;
    state.PlotDoubleDepthAxis = Settings.PlotDoubleDepthAxis;
    state.PlotSize = Settings.PlotSize;
    state.Scale = Settings.Scale;
    if (F_Sounding) {
        state.StartAtGroundLevel = F_Sounding->StartAtGroundLevel;
        state.PlotDblDepthAxes = F_Sounding->PlotDblDepthAxes;
        state.DepthCorrected = F_Sounding->DepthCorrected;
    }
    state.Paper = PrintPreview1->PaperType();
    state.Orientation = PrintPreview1->Orientation();
    return state;
}

void TSoundingForm::sounding(std::unique_ptr<TDissipation> ADissipation)
{
    if (!ADissipation)
        return;
    DissipationList.push_back(std::move(ADissipation));
    if (DissipationList.size() == 1)
        PageControl_Charts_data->setTabVisible(TabDissipation, true);
}

void TSoundingForm::UpdateClone()
{
    if (!F_Sounding)
        return;
    F_SoundingCorectedDepth = F_Sounding->clone();
    F_SoundingCorectedDepth->CorrectDepth();
}

QString TSoundingForm::PlotSettingsFileName(const QString &SoundingFileName)
{
    const QFileInfo file(SoundingFileName);
    const QString suffix = IsGefExtension(file) ? QStringLiteral(".xml") : QStringLiteral(".GEF.xml");
    return file.path() + QStringLiteral("/XML/") + file.fileName() + suffix;
}

// The one place that names the user's default plot settings, written by the shell's
// preferences: "settings.xml" in the folder
// "Tarvane" of the user's configuration folder.
QString TSoundingForm::DefaultPlotSettingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvane/settings.xml");
}

void TSoundingForm::ReadPlotSettings()
{
    const QFileInfo file(F_Sounding->FileName);
    const QString xmlFolder = file.path() + QStringLiteral("/XML");

    // An older settings file beside the sounding moves into the XML folder under its
    // own name. QFile::rename copies and deletes across file systems; a failed move
    // leaves the file where it was and is not reported.
    const QString older = F_Sounding->FileName + QStringLiteral(".xml");
    if (QFile::exists(older)) {
        QDir().mkpath(xmlFolder);
        QFile::rename(older, xmlFolder + QLatin1Char('/') + file.fileName() + QStringLiteral(".xml"));
    }

    const QString asGef = xmlFolder + QLatin1Char('/') + file.fileName() + QStringLiteral(".xml");
    const QString asOther = xmlFolder + QLatin1Char('/') + file.fileName() + QStringLiteral(".GEF.xml");
    QString toRead;
    if (!QFile::exists(asGef) && !QFile::exists(asOther))
        toRead = DefaultPlotSettingsFileName();
    else {
        toRead = PlotSettingsFileName(F_Sounding->FileName);
        // The older file of a sounding that is not a ".GEF" file arrives as x.012.xml,
        // not as the x.012.GEF.xml its extension asks for: read the one that is there.
        if (!QFile::exists(toRead))
            toRead = toRead == asGef ? asOther : asGef;
    }
    try {
        Settings.importXML(toRead, F_Sounding.get());
    } catch (...) {
        // What the read had set stays; the rest keeps the defaults.
    }
}

// ------------------------------------------------------------------- activation

void TSoundingForm::FormActivate()
{
    if (!F_Bound)
        return;
    Program().SetDocumentName(QFileInfo(F_Sounding->FileName).fileName());
    drawParameters();
    // The sheet boxes are shared by every window: one whose boxes show other items
    // than the rest hands its sheet group on, as choosing those items would.
    ShareSheetSettings();
    ShowInHeaderEditor();
    Program().SetCorrectDepthEnabled(!F_Sounding->DepthCorrected);
}

void TSoundingForm::ShowInHeaderEditor()
{
    if (!CPTHeaderDockForm)
        return;
    CPTHeaderDockForm->SetSounding(F_Sounding.get());
    CPTHeaderDockForm->SetSetting(&Settings);
    CPTHeaderDockForm->InitCPTInfo();
}

void TSoundingForm::FormClick()
{
    if (!F_Bound)
        return;
    Program().SetDocumentName(QFileInfo(F_Sounding->FileName).fileName());
}

// The window opens maximised in the document area; the state is set once it is there,
// where it has a size to fill.
void TSoundingForm::showEvent(QShowEvent *event)
{
    QMdiSubWindow::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    if (mdiArea())
        showMaximized();
}

void TSoundingForm::mousePressEvent(QMouseEvent *event)
{
    QMdiSubWindow::mousePressEvent(event);
    FormClick();
}

TEditDataNewForm *TSoundingForm::EditClick()
{
    if (!F_Bound)
        return nullptr;
    EditButton->setEnabled(false);
    // The edits show on the sheets as they are applied.
    PageControl_Charts_data->setCurrentIndex(TabGraph);
    auto *editor = new TEditDataNewForm(this);
    editor->Init(F_Sounding.get());
    editor->ParentSoundingForm = this;
    FDataEditor = editor;
    editor->show();
    return editor;
}
