// Drawing into the previews: the standard sheets, the page-layout sheets, the
// dissipation sheets and the data table; the tab strips that choose a preview page.
#include "editor/formsounding.h"

#include "editor/DataTableCells.h"

#include "model/MainWindowState.h"
#include "model/MySysUtils.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/BusyRun.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/SourceGrid.h"
#include "plot/DispPlotRoutines.h"
#include "plot/PlotPage.h"
#include "plot/PlotRoutines.h"
#include "plot/UnplottableValues.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include <memory>

using i18n::_;

namespace
{

// The window's own changes of the strips are not the user's choices: they run no
// change handler.
// A tab bar tells the layout of its new size only while it is visible: tabs made
// behind the Data page would otherwise show in a strip as tall as it was before.
void ClearTabs(QTabBar *tabs)
{
    const QSignalBlocker blocker(tabs);
    while (tabs->count() > 0)
        tabs->removeTab(tabs->count() - 1);
    tabs->updateGeometry();
}

void AddTab(QTabBar *tabs, const QString &caption)
{
    const QSignalBlocker blocker(tabs);
    tabs->addTab(caption);
    tabs->updateGeometry();
}

void SelectTab(QTabBar *tabs, int index)
{
    const QSignalBlocker blocker(tabs);
    tabs->setCurrentIndex(index);
}

// Opens a document on the preview and closes it however the drawing ends.
template <typename Draw> void DrawDocument(TPrintPreview &preview, Draw draw)
{
    preview.BeginDoc();
    try {
        draw();
    } catch (...) {
        preview.EndDoc();
        throw;
    }
    preview.EndDoc();
}

} // namespace

QImage TSoundingForm::LoadLogo(bool &unreadable) const
{
    unreadable = false;
    const QString file = Program().CompanyLogoFile();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return LogoToDisplay;
    QImage logo(file);
    unreadable = logo.isNull();
    return logo;
}

void TSoundingForm::SelectFirstSheetTabs()
{
    SelectTab(PrintPreviewTabControl, 0);
    SelectTab(PlotsPageTabControl, 0);
}

void TSoundingForm::drawGraph()
{
    FSheetsDrawnFrom.reset();
    PlotAddButton->hide();
    PlotDelButton->hide();
    if (PrintPreviewTabControl->count() > 0)
        SelectFirstSheetTabs();
    if (!F_Bound)
        return;
    F_Sounding->CalculateDerivedWhenChanged();

    // A logo file that cannot be read leaves the sheets without a logo; the paper is
    // the settings' all the same.
    bool unreadable = false;
    const QImage logo = LoadLogo(unreadable);
    const QImage collapse = CollapseImage;
    const bool a3 = Settings.PlotSize == ps_a3 || Settings.PlotSize == ps_a3_5;

    PrintPreview1->SetOrientation(poPortrait);
    if (a3)
        PrintPreview1->SetPaperType(pA3);
    ClearTabs(PrintPreviewTabControl);
    const TBusyRun busy(this, QFileInfo(F_Sounding->FileName).fileName());
    {
        const TDepthTabsRemade remade(*this);
        DrawDocument(*PrintPreview1, [&] { DrawStandardSheets(logo, collapse); });
    }
    FSheetsDrawnFrom = SheetSources();
    TellLeftOutValues();
}

void TSoundingForm::TellLeftOutValues()
{
    // Once per window: every redraw leaves the same values out.
    if (UnplottableCount() == 0 || FToldLeftOutValues)
        return;
    FToldLeftOutValues = true;
    Program().ShowInformation(_("Values too large to draw were left out of the sheet"));
}

void TSoundingForm::DrawStandardSheets(const QImage &logo, const QImage &collapse)
{
    PlotASounding(*F_Sounding, Settings, &logo, &collapse, PrintPreview1->Store(), *this);
}

// A tab added to a strip lays out every tab of the strip, and so does one taken from
// a shown strip: making the hundreds of depth-page tabs of a long sounding anew at
// every drawing took seconds, four times as long for twice the pages. While the
// standard sheets are drawn, the tabs the strip holds are kept where they read as the
// tabs made would, and only the others are made or taken away.
TSoundingForm::TDepthTabsRemade::TDepthTabsRemade(TSoundingForm &form) : Form(form)
{
    Form.FDepthTabsRemade = true;
    Form.FDepthTabsMade = -1;
}

TSoundingForm::TDepthTabsRemade::~TDepthTabsRemade()
{
    // The tabs after those made go.
    if (Form.FDepthTabsMade >= 0) {
        QTabBar *strip = Form.PlotsPageTabControl;
        const QSignalBlocker blocker(strip);
        while (strip->count() > Form.FDepthTabsMade)
            strip->removeTab(strip->count() - 1);
    }
    Form.FDepthTabsRemade = false;
    Form.FDepthTabsMade = -1;
}

void TSoundingForm::ClearDepthPageTabs()
{
    if (!FDepthTabsRemade) {
        ClearTabs(PlotsPageTabControl);
        return;
    }
    // The first tab is chosen, as the first made in an empty strip is.
    FDepthTabsMade = 0;
    SelectTab(PlotsPageTabControl, 0);
}

void TSoundingForm::ShowDepthPageTabs()
{
    PlotsPageTabControl->setVisible(true);
}

void TSoundingForm::AddDepthPageTab(const QString &ACaption)
{
    QTabBar *strip = PlotsPageTabControl;
    if (FDepthTabsMade >= 0) {
        if (FDepthTabsMade < strip->count() && strip->tabText(FDepthTabsMade) == ACaption) {
            ++FDepthTabsMade;
            return;
        }
        const QSignalBlocker blocker(strip);
        while (strip->count() > FDepthTabsMade)
            strip->removeTab(strip->count() - 1);
        ++FDepthTabsMade;
    }
    AddTab(strip, ACaption);
}

int TSoundingForm::AddPageKindTab(const QString &ACaption)
{
    AddTab(PrintPreviewTabControl, ACaption);
    return PrintPreviewTabControl->count() - 1;
}

void TSoundingForm::SetTabindexMagXYZDutchPlot(int AIndex)
{
    TabindexMagXYZDutchPlot = AIndex;
}

void TSoundingForm::drawGraph2()
{
    FSheetsDrawnFrom.reset();
    if (!F_Bound)
        return;
    PlotAddButton->show();
    PlotDelButton->show();
    PlacePageButtons();
    if (PrintPreviewTabControl->count() > 0)
        SelectFirstSheetTabs();
    F_Sounding->CalculateDerivedWhenChanged();
    bool unreadable = false;
    const QImage logo = LoadLogo(unreadable);
    if (unreadable)
        throw ELogoFileError("The logo file " + Program().CompanyLogoFile().toStdString() +
                             " cannot be read");
    ClearTabs(PrintPreviewTabControl);
    PrintPreview1->Clear();

    const TPage none;
    const TPlotPageFrame box = PlotPageFrame(Settings, PrintPreview1->PaperType(), none);
    PrintPreview1->SetOrientation(box.Orientation);

    BeginUnplottableCount();
    DrawDocument(*PrintPreview1, [&] {
        const int count = int(Pages.size());
        for (int i = 0; i < count; ++i) {
            const TPage &page = *Pages[std::size_t(i)];
            const TPlotPageFrame frame = PlotPageFrame(Settings, PrintPreview1->PaperType(), page);
            TPlotPage sheet(&PrintPreview1->Canvas(), *F_Sounding, Settings, page, frame.XPos, frame.YPos,
                            frame.Width, frame.Heigth, &logo, PrintPreview1->Orientation(),
                            PrintPreview1->PaperType());
            const int n = sheet.getPages();
            ClearTabs(PlotsPageTabControl);
            if (PlotsPageTabControl->count() < n) {
                PlotsPageTabControl->setVisible(true);
                for (int p = 1; p <= n; ++p)
                    AddTab(PlotsPageTabControl, rtl::IntToStr(p));
            }
            const QImage collapse = CollapseImage;
            AddTab(PrintPreviewTabControl, page.getString());
            for (int PageNr = 1; PageNr <= n; ++PageNr) {
                sheet.Print(&collapse, PageNr, i * n + PageNr, n * count);
                if (i + 1 < count || PageNr < n) {
                    PrintPreview1->NewPage();
                    sheet.setCanvas(&PrintPreview1->Canvas());
                }
            }
        }
    });
    FSheetsDrawnFrom = SheetSources();
    TellLeftOutValues();
}

void TSoundingForm::drawDispGraph()
{
    if (!F_Bound)
        return;
    bool unreadable = false;
    const QImage logo = LoadLogo(unreadable);
    if (unreadable)
        throw ELogoFileError("The logo file " + Program().CompanyLogoFile().toStdString() +
                             " cannot be read");
    DrawDocument(*DissipationPrintPreview, [&] {
        ClearTabs(DissipationTabControl);
        for (std::size_t i = 0; i < DissipationList.size(); ++i) {
            const TDissipation &test = *DissipationList[i];
            PlotAPPD(DissipationPrintPreview->Canvas(), *F_Sounding, test, Settings, &logo);
            AddTab(DissipationTabControl, rtl::FloatToStr(test.Depth));
            if (i + 1 < DissipationList.size())
                DissipationPrintPreview->NewPage();
        }
    });
}

std::vector<const TSignal *>
TSoundingForm::DataTableSignals(const TCpt &ASounding, const std::function<bool(const TSignal &)> &Shown)
{
    const TSignal *reference = ASounding.getSignal(TSignalIdent::PenetrationLength_Signal);
    if (!reference)
        reference = ASounding.SignalList.front().get();
    std::vector<const TSignal *> tableSignals{reference};
    for (const auto &signal : ASounding.SignalList)
        if (Shown(*signal))
            tableSignals.push_back(signal.get());
    return tableSignals;
}

std::vector<const TSignal *> TSoundingForm::DataTabSignals(const TCpt &ASounding)
{
    return DataTableSignals(ASounding, [](const TSignal &signal) {
        return signal.StoreInFile && signal.SignalIdent != TSignalIdent::PenetrationLength_Signal &&
               signal.SignalIdent != TSignalIdent::i_res;
    });
}

// The heads are read on screen beside the program's other texts: they follow the
// program language, as the data editor's do, not the language the sheets are drawn in
// (a German screen headed "Depth m" and "Sampletime" under English sheets).
void TSoundingForm::SetDataTabHeads(const std::vector<const TSignal *> &shown)
{
    DataGrid->SetCells(0, 0, i18n::_("Length m"));
    const QString domain = i18n::ProgramPlotDomain();
    for (std::size_t s = 1; s < shown.size(); ++s)
        DataGrid->SetCells(int(s), 0, i18n::dgettext(domain, shown[s]->ShortSignalUnitStr));
    // The columns share the table's width, but each shows its head and its values
    // whole, as the data editor's do (a shared width cut long heads and values, German
    // read "Leitfähigkeit in S" and "3.…"); where they do not fit, the table scrolls
    // sideways. The lengths' column is at least 75 pixels wide.
    constexpr int lengthColumnWidth = 75;
    std::vector<int> widths = DataGrid->WidthsToShow(FDataTabTexts);
    if (widths.empty())
        return;
    widths.front() = std::max(widths.front(), lengthColumnWidth);
    if (const int appended = DataGrid->ColCount() - 1; appended > 0) {
        const int share = int(rtl::Round(double(DataGrid->width() - 110) / appended));
        DataGrid->SetDefaultColWidth(share);
        for (std::size_t col = 1; col < widths.size(); ++col)
            widths[col] = std::max(widths[col], share);
    }
    DataGrid->SetColWidths(widths);
}

void TSoundingForm::drawData()
{
    if (!F_Bound)
        return;
    // The table is filled again after the data changed (the data editor, the filter)
    // before the sheets are drawn: the derived signals it shows follow the data first.
    F_Sounding->CalculateDerivedWhenChanged();
    const TCpt *cpt = F_Sounding.get();
    if (cpt->SignalList.empty()) {
        DataGrid->hide();
        return;
    }
    DataGrid->show();
    DataGrid->setUpdatesEnabled(false);

    // A row per length: a signal without a sample at a row's length (a void in its
    // file, or a derived value that needed one) leaves its cell empty.
    // The resultant inclination gets no column of its own.
    const std::vector<const TSignal *> shown = DataTabSignals(*cpt);
    // The cells keep the values and make their texts when shown: a table of texts
    // took a long sounding's 4 million cells a minute and most of a gigabyte, and
    // the grid holds nothing per cell.
    const auto cells = std::make_shared<const TDataTableCells>(shown);
    const int rowCount = cells->Rows();
    DataGrid->Clear();
    DataGrid->SetColCount(int(shown.size()));
    DataGrid->SetRowCount(rowCount > 0 ? rowCount + 1 : 2);
    FDataTabTexts.clear();
    for (int col = 0; col < DataGrid->ColCount(); ++col)
        FDataTabTexts.push_back(cells->WidestTexts(col));
    DataGrid->SetCellSource([cells](int col, int row) { return cells->Text(col, row); });
    SetDataTabHeads(shown);
    DataGrid->setUpdatesEnabled(true);
}

void TSoundingForm::PrintPreviewTabControlChange()
{
    for (QTabBar *strip : {PrintPreviewTabControl, PlotsPageTabControl})
        if (strip->currentIndex() < 0 && strip->count() > 0)
            SelectTab(strip, 0);
    const int right = std::max(0, PrintPreviewTabControl->currentIndex());
    const int left = std::max(0, PlotsPageTabControl->currentIndex());
    PrintPreview1->SetCurrentPage(PlotsPageTabControl->count() * right + left + 1);
    if (Program().PlotType() == InternationalPlot)
        InitIntPlotSignals();
}

void TSoundingForm::PageControl_Charts_dataChange()
{
    // Qt keeps the index of a hidden tab: the dissipation tab is the one to test.
    if (PageControl_Charts_data->currentWidget() == TabSheet_PPDChart)
        drawDispGraph();
    // Choosing a tab changes nothing the sheets show: they are drawn again only when
    // something changed since they were drawn that did not redraw them at once.
    if (FSheetsDrawnFrom && F_Sounding && *FSheetsDrawnFrom == SheetSources())
        return;
    RedrawSheets();
}

void TSoundingForm::DissipationTabControlChange()
{
    DissipationPrintPreview->SetCurrentPage(DissipationTabControl->currentIndex() + 1);
}
