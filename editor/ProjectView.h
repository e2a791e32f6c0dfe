// The project view: a dockable tool form ("Projects") with the tree of the project
// folder's soundings and dissipation files, which the main window fills. Selected file
// nodes dragged onto the main window are opened there. The form keeps its built-in
// English texts.
#pragma once

#include "editor/DockingUtils.h"
#include "model/sounding.h"

#include <QList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <memory>

class QMimeData;

// A node of the project tree with its entry, which lives as long as the node.
class TCPTFileNode : public QTreeWidgetItem
{
  public:
    // ImageIndex: the picture of the node (the main window's image list numbers).
    TCPTFileNode(const QString &Caption, std::unique_ptr<TCPTFileInfo> Info, int ImageIndex);

    TCPTFileInfo *Info() const { return F_Info.get(); }
    int ImageIndex() const { return F_ImageIndex; }

  private:
    std::unique_ptr<TCPTFileInfo> F_Info;
    int F_ImageIndex;
};

// The tree: read-only, several nodes of one parent selectable, nodes draggable. A drag
// carries the entries of the selected nodes, in tree order.
class TCPTTreeView : public QTreeWidget
{
    Q_OBJECT
  public:
    explicit TCPTTreeView(QWidget *parent = nullptr);

    // The selected nodes in tree order (each node before its children).
    QList<QTreeWidgetItem *> SelectedInTreeOrder() const;

    QStringList mimeTypes() const override;
    // The entries of the selected nodes, whatever items the drag names.
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;

  protected:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
};

// The drag format of project-tree entries.
extern const QString CPTFileInfoMimeType;
// The entries as drag data; DecodeCPTFileInfos gives them back (empty for data
// without that format).
QMimeData *EncodeCPTFileInfos(const QList<const TCPTFileInfo *> &Infos);
std::vector<TCPTFileInfo> DecodeCPTFileInfos(const QMimeData *Data);

class TViewPrjDockForm : public TDockToolForm
{
    Q_OBJECT
  public:
    explicit TViewPrjDockForm(QWidget *parent = nullptr);

    TCPTTreeView *CPTTreeView;

  protected:
    // Both tool forms dock onto the project view.
    bool AcceptsDockClient(TDockClient *Client) const override;
    Qt::WindowFlags FloatingFlags() const override;
};

// The one project view; nullptr before start-up has made it.
extern TViewPrjDockForm *ViewPrjDockForm;
