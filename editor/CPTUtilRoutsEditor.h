// The routines of CPTUtilRouts that work on windows: the project tree lookup and the
// switch of one signal's plot flag in a sounding window.
#pragma once

#include "model/sounding.h"

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The project tree keeps each node's entry (not owned by the node) under this role.
void SetCPTFileInfo(QTreeWidgetItem *ANode, TCPTFileInfo *AInfo);
TCPTFileInfo *CPTFileInfoOf(const QTreeWidgetItem *ANode);

// The first node of the tree, in the order the tree lists them (each node before its
// children), whose entry is a folder (IsFile False) with FilePath exactly AStr;
// nullptr when there is none.
QTreeWidgetItem *GetSubmap(const QString &AStr, const QTreeWidget *CptTreeview);

// A signal toggle of the main window on one document window. False when AMDIChild is no
// sounding window or its sounding has no signal of kind SignalID. Otherwise sets the
// plot flag that belongs to the kind (a kind without one changes nothing), redraws the
// window (page-layout sheets under the international plot type, else the standard
// sheets) and returns True.
bool SelectaSignalForAPlot(QWidget *AMDIChild, bool Checked, TSignalIdent SignalID);
