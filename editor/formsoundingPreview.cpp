// What the user does on the window itself: the popup menus of the two previews, project
// files dropped on the sheet preview, the Alt + left-drag rectangle, the remark dialog
// and pasting the data columns of another GEF file.
#include "editor/FilterDialog.h"
#include "editor/formsounding.h"

#include "editor/ProjectView.h"
#include "editor/RemarkEditDlg.h"
#include "gefio/gefimport.h"
#include "platform/Graphics.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/PrintPreview.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

using i18n::_;

namespace
{

constexpr int TabGraph = 0;
constexpr int ZoomStep = 25;

// The English text is the key of the item's translation.
QAction *MenuItem(QMenu *menu, const char *name, const char *caption)
{
    QAction *item = menu->addAction(_(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setProperty("caption", QString::fromLatin1(caption));
    return item;
}

} // namespace

void TSoundingForm::CreatePreviewMenus()
{
    PrintPreviewPopUp = new QMenu(this);
    PrintPreviewPopUp->setObjectName(QStringLiteral("PrintPreviewPopUp"));
    ZoomToFit1 = MenuItem(PrintPreviewPopUp, "ZoomToFit1", "Zoom To Fit");
    ZoomToFitWidth1 = MenuItem(PrintPreviewPopUp, "ZoomToFitWidth1", "Zoom To Fit Width");
    Zoom1 = MenuItem(PrintPreviewPopUp, "Zoom1", "Zoom In (+25%)");
    ZoomOut1 = MenuItem(PrintPreviewPopUp, "ZoomOut1", "Zoom Out (-25%)");
    Print1 = MenuItem(PrintPreviewPopUp, "Print1", "Print");
    Filter1 = MenuItem(PrintPreviewPopUp, "Filter1", "Filter");
    CommentondepthMenuItem = MenuItem(PrintPreviewPopUp, "CommentondepthMenuItem", "Remark on level...");

    DissipationPopUp = new QMenu(this);
    DissipationPopUp->setObjectName(QStringLiteral("DissipationPopUp"));
    DispZoomToFit = MenuItem(DissipationPopUp, "DispZoomToFit", "Zoom To Fit");
    DispZoomIn = MenuItem(DissipationPopUp, "DispZoomIn", "Zoom In (+25%)");
    DispZoomOut = MenuItem(DissipationPopUp, "DispZoomOut", "Zoom Out (-25%)");
    DispPrint = MenuItem(DissipationPopUp, "DispPrint", "Print");

    const std::pair<QAction *, void (TSoundingForm::*)()> handlers[] = {
        {ZoomToFit1, &TSoundingForm::ZoomToFit1Click},
        {ZoomToFitWidth1, &TSoundingForm::ZoomToFitWidth1Click},
        {Zoom1, &TSoundingForm::Zoom1Click},
        {ZoomOut1, &TSoundingForm::ZoomOut1Click},
        {Print1, &TSoundingForm::Print1Click},
        {DispPrint, &TSoundingForm::DispPrintClick},
        {CommentondepthMenuItem, &TSoundingForm::CommentondepthMenuItemClick},
        {Filter1, &TSoundingForm::Filter1Click},
        {DispZoomToFit, &TSoundingForm::DispZoomToFitClick},
        {DispZoomIn, &TSoundingForm::DispZoomInClick},
        {DispZoomOut, &TSoundingForm::DispZoomOutClick},
    };
    for (const auto &[item, handler] : handlers)
        connect(item, &QAction::triggered, this,
                [this, handler = handler] { RunCommand([this, handler] { (this->*handler)(); }); });

    // The mouse, drops and popups arrive at the previews' viewports.
    PrintPreview1->viewport()->setAcceptDrops(true);
    PrintPreview1->viewport()->installEventFilter(this);
    DissipationPrintPreview->viewport()->installEventFilter(this);
    connect(PrintPreview1, &TPrintPreview::ZoomChanged, this, [this] { PrintPreview1Resize(); });
    connect(DrawRecTimer, &QTimer::timeout, this, [this] { DrawRecTimerTimer(); });
}

void TSoundingForm::TranslatePreviewMenus()
{
    for (QMenu *menu : {PrintPreviewPopUp, DissipationPopUp})
        for (QAction *item : menu->actions())
            item->setText(_(item->property("caption").toString()));
}

bool TSoundingForm::PreviewViewportEvent(QObject *watched, QEvent *event)
{
    if (watched == DissipationPrintPreview->viewport()) {
        if (event->type() != QEvent::ContextMenu)
            return false;
        DissipationPopUp->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (watched != PrintPreview1->viewport())
        return false;
    switch (event->type()) {
    case QEvent::ContextMenu:
        PrintPreviewPopUp->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!PrintPreview1DragOver(drag->mimeData()))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!PrintPreview1DragOver(drop->mimeData()))
            return false;
        drop->acceptProposedAction();
        const QMimeData *data = drop->mimeData();
        RunCommand([this, data] { PrintPreview1DragDrop(data); });
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        PrintPreview1MouseDown(mouse->button(), mouse->modifiers(), mouse->position().toPoint());
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        PrintPreview1MouseMove(mouse->position().toPoint());
        return false;
    }
    case QEvent::MouseButtonRelease:
        PrintPreview1MouseUp();
        return false;
    default:
        return false;
    }
}

// ------------------------------------------------------------------- zoom

void TSoundingForm::Zoom1Click()
{
    try {
        PrintPreview1->SetZoom(PrintPreview1->Zoom() + ZoomStep);
    } catch (...) {
        // The preview keeps the zoom it had.
    }
}

void TSoundingForm::ZoomOut1Click()
{
    try {
        PrintPreview1->SetZoom(PrintPreview1->Zoom() - ZoomStep);
    } catch (...) {
        // The preview keeps the zoom it had.
    }
}

void TSoundingForm::DispZoomToFitClick()
{
    DissipationPrintPreview->ZoomToFit();
}

void TSoundingForm::DispZoomInClick()
{
    DissipationPrintPreview->SetZoom(DissipationPrintPreview->Zoom() + ZoomStep);
}

void TSoundingForm::DispZoomOutClick()
{
    DissipationPrintPreview->SetZoom(DissipationPrintPreview->Zoom() - ZoomStep);
}

void TSoundingForm::PrintPreview1Resize()
{
    if (FHost)
        FHost->SetZoomCaption(rtl::IntToStr(PrintPreview1->Zoom()));
}

// ------------------------------------------------------------------- drops

bool TSoundingForm::PrintPreview1DragOver(const QMimeData *Data) const
{
    return Data && Data->hasFormat(CPTFileInfoMimeType);
}

void TSoundingForm::PrintPreview1DragDrop(const QMimeData *Data)
{
    if (!PrintPreview1DragOver(Data) || !FHost)
        return;
    // The open routine reports a file it cannot open itself and returns; the next one
    // is still opened.
    for (const TCPTFileInfo &info : DecodeCPTFileInfos(Data))
        if (info.IsFile)
            FHost->OpenCPTFile(info.FilePath + info.FileName);
}

// ------------------------------------------------------------------- selection rectangle

// Many window managers on Linux take Alt + drag for moving the window: there the
// gesture never reaches the program. The gesture stays as it is all the same.
void TSoundingForm::PrintPreview1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers,
                                           const QPoint &Pos)
{
    FButtonDown = true;
    FButton = Button;
    ControlPressed = Modifiers.testFlag(Qt::AltModifier);
    XStart = Pos.x();
    YStart = Pos.y();
    DrawRecTimer->start();
}

void TSoundingForm::PrintPreview1MouseMove(const QPoint &Pos)
{
    if (!ControlPressed || !FButtonDown || FButton != Qt::LeftButton)
        return;
    XEnd = Pos.x();
    YEnd = Pos.y();
    if (DrawRectangle) {
        DrawRectangle = false;
        DrawMouseSelRectangle();
    }
}

void TSoundingForm::PrintPreview1MouseUp()
{
    FButtonDown = false;
    DrawRecTimer->stop();
    ControlPressed = false;
    PrintPreview1->ClearSelectionRectangle();
}

void TSoundingForm::DrawRecTimerTimer()
{
    DrawRectangle = true;
}

// Shown over the preview rather than drawn into its pages: the pages stay as the
// sheets drew them, and printing never sees the rectangle.
void TSoundingForm::DrawMouseSelRectangle()
{
    if (!FButtonDown)
        return;
    PrintPreview1->ShowSelectionRectangle(QRect::span(QPoint(XStart, YStart), QPoint(XEnd, YEnd)),
                                          ColorToQColor(clBlue));
}

// ------------------------------------------------------------------- remark dialog

void TSoundingForm::CommentondepthMenuItemClick()
{
    {
        TRemarkEditDlg dialog(this);
        dialog.SetSettings(&Settings);
        dialog.exec();
    }
    {
        // The window's own switch of tabs is no user's choice: it draws nothing here.
        const QSignalBlocker blocker(PageControl_Charts_data);
        PageControl_Charts_data->setCurrentIndex(TabGraph);
    }
    // Started from the header editor, this window need not be the active one; the
    // active one is redrawn all the same.
    TSoundingForm *active = FHost ? FHost->ActiveSoundingForm() : this;
    if (active)
        active->RedrawSheets();
}

// ------------------------------------------------------------------- paste

void TSoundingForm::Addcpttosounding1Click()
{
    if (!F_Bound)
        return;
    QFileDialog *dialog = OpenExtendedGef();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString file = dialog->selectedFiles().first();
    TGefImport paste(QString(), F_Sounding.get());
    // A file that gives nothing leaves the sounding as it was, and the user is told why.
    QString reason;
    try {
        if (!paste.my_GEF_ImportExtended(file))
            reason = paste.RefusalReason();
    } catch (const std::exception &e) {
        reason = QString::fromUtf8(e.what());
    }
    if (!reason.isEmpty()) {
        Program().ShowError(_("Nothing was pasted: %1 - %2").arg(QFileInfo(file).fileName(), reason));
        return;
    }
    paste.FillDerivedSignalsAfterCPTPast();
    drawData();
    RedrawSheets();
}

void TSoundingForm::Filter1Click()
{
    if (F_Bound) {
        TFilterDialog dialog(this);
        dialog.addSounding(F_Sounding.get(), F_SoundingCorectedDepth.get());
        dialog.SetSoundingForms(OpenSoundingForms());
        dialog.exec();
    }
    RedrawSheets();
    drawData();
}
