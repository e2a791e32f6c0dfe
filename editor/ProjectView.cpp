/*
 * Shows sounding files in a tree inside a dockable tool form and lets the user drag them out. Each
 * node owns its TCPTFileInfo. A drag serialises the selected nodes' infos under a private MIME
 * type, and DecodeCPTFileInfos reads them back field by field in the same order, so the encoder
 * and decoder must change together.
 */
#include "editor/ProjectView.h"

#include "editor/CPTUtilRoutsEditor.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

TViewPrjDockForm *ViewPrjDockForm = nullptr;

const QString CPTFileInfoMimeType = QStringLiteral("application/x-tarvane-cpt-file-info");

// ---------------------------------------------------------------- nodes and drag data

TCPTFileNode::TCPTFileNode(const QString &Caption, std::unique_ptr<TCPTFileInfo> Info, int ImageIndex)
    : F_Info(std::move(Info)), F_ImageIndex(ImageIndex)
{
    setText(0, Caption);
    // F_Info keeps ownership, so the pointer passed on stays valid exactly as long as the node.
    SetCPTFileInfo(this, F_Info.get());
}

QMimeData *EncodeCPTFileInfos(const QList<const TCPTFileInfo *> &Infos)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The count goes first; each record then holds the path, the name, the type as qint32 and the
    // file flag.
    out << qint32(Infos.size());
    for (const TCPTFileInfo *info : Infos)
        out << info->FilePath << info->FileName << qint32(info->CPTFileType) << info->IsFile;
    auto *data = new QMimeData();
    data->setData(CPTFileInfoMimeType, bytes);
    return data;
}

std::vector<TCPTFileInfo> DecodeCPTFileInfos(const QMimeData *Data)
{
    std::vector<TCPTFileInfo> infos;
    if (!Data || !Data->hasFormat(CPTFileInfoMimeType))
        return infos;
    QDataStream in(Data->data(CPTFileInfoMimeType));
    qint32 count = 0;
    in >> count;
    // The loop stops at the announced count or at the first stream error, so a short payload
    // yields only the records it holds.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString path, name;
        qint32 type = 0;
        bool isFile = false;
        in >> path >> name >> type >> isFile;
        // A record that fails to read, or whose type lies outside GEF to Unknown, ends decoding;
        // the records before it are kept.
        if (in.status() != QDataStream::Ok || type < GEF || type > Unknown)
            break;
        TCPTFileInfo info(QString(), isFile, TCPTFileType(type));
        info.FilePath = path;
        info.FileName = name;
        infos.push_back(info);
    }
    return infos;
}

// ---------------------------------------------------------------- the tree

TCPTTreeView::TCPTTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("CPTTreeView"));
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QList<QTreeWidgetItem *> TCPTTreeView::SelectedInTreeOrder() const
{
    QList<QTreeWidgetItem *> nodes;
    // The iterator walks the whole tree, so nodes come in tree order rather than click order; the
    // cast is needed because the iterator takes a non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<TCPTTreeView *>(this), QTreeWidgetItemIterator::Selected); *it;
         ++it)
        nodes << *it;
    return nodes;
}

QStringList TCPTTreeView::mimeTypes() const
{
    return {CPTFileInfoMimeType};
}

QMimeData *TCPTTreeView::mimeData(const QList<QTreeWidgetItem *> &) const
{
    QList<const TCPTFileInfo *> infos;
    // The item list Qt passes is not used, and nodes without file info are skipped.
    for (QTreeWidgetItem *node : SelectedInTreeOrder())
        if (const TCPTFileInfo *info = CPTFileInfoOf(node))
            infos << info;
    return EncodeCPTFileInfos(infos);
}

// Several nodes are selected only among siblings: a node of another parent starts the
// selection anew.
void TCPTTreeView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTreeWidget::selectionChanged(selected, deselected);
    // The deselection below calls this handler again with nothing selected, and this return ends
    // that second pass.
    if (selected.indexes().isEmpty())
        return;
    // The parent of the first newly selected index is the one kept: clicking a child of B while a
    // child of A is selected deselects the child of A.
    const QModelIndex parent = selected.indexes().constFirst().parent();
    QItemSelection others;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (index.parent() != parent)
            others.select(index, index);
    if (!others.isEmpty())
        selectionModel()->select(others, QItemSelectionModel::Deselect);
}

// ---------------------------------------------------------------- the form

TViewPrjDockForm::TViewPrjDockForm(QWidget *parent) : TDockToolForm(parent)
{
    setObjectName(QStringLiteral("ViewPrjDockForm"));
    if (!parent)
        setWindowFlags(FloatingFlags());
    setWindowTitle(QStringLiteral("Projects"));
    resize(220, 341);
    // $F9CFCC: the colour is stored blue-green-red.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(204, 207, 249));
    setPalette(colours);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    CPTTreeView = new TCPTTreeView(Body());
    layout->addWidget(CPTTreeView);
}

bool TViewPrjDockForm::AcceptsDockClient(TDockClient *Client) const
{
    // Only tool forms may dock into this form.
    return qobject_cast<TDockToolForm *>(Client) != nullptr;
}

Qt::WindowFlags TViewPrjDockForm::FloatingFlags() const
{
    return Qt::Tool | Qt::WindowStaysOnTopHint;
}
