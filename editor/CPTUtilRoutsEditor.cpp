/*
 * Stores each project-tree node's TCPTFileInfo as a bare pointer in a QVariant in column 0, walks
 * the whole tree to find a folder node by path, and applies a main-window signal toggle to one
 * sounding window.
 */
#include "editor/CPTUtilRoutsEditor.h"

#include "editor/formsounding.h"
#include "model/SettingsXML.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{
// SetCPTFileInfo and CPTFileInfoOf must use this same role and column, or lookups find nothing.
constexpr int kCPTFileInfoRole = Qt::UserRole + 1;
}

void SetCPTFileInfo(QTreeWidgetItem *ANode, TCPTFileInfo *AInfo)
{
    ANode->setData(0, kCPTFileInfoRole, QVariant::fromValue(static_cast<void *>(AInfo)));
}

TCPTFileInfo *CPTFileInfoOf(const QTreeWidgetItem *ANode)
{
    // A node that was never given an entry holds an invalid QVariant, which yields nullptr here,
    // so callers must check for null.
    return static_cast<TCPTFileInfo *>(ANode->data(0, kCPTFileInfoRole).value<void *>());
}

QTreeWidgetItem *GetSubmap(const QString &AStr, const QTreeWidget *CptTreeview)
{
    // The iterator needs a non-const tree, but this walk only reads it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(CptTreeview)); *it; ++it) {
        const TCPTFileInfo *info = CPTFileInfoOf(*it);
        if (info && !info->IsFile && info->FilePath == AStr)
            return *it;
    }
    return nullptr;
}

bool SelectaSignalForAPlot(QWidget *AMDIChild, bool Checked, TSignalIdent SignalID)
{
    auto *form = qobject_cast<TSoundingForm *>(AMDIChild);
    if (!form || !form->fssounding() || !form->fssounding()->getSignal(SignalID))
        return false;
    // A kind that has no plot flag skips the setting but still redraws and returns true.
    if (const std::optional<TPlotFlag> flag = plotFlagOfToggleKind(SignalID))
        form->Settings.setPlotFlag(*flag, Checked);
    form->RedrawSheets();
    return true;
}
