// "View all projects": the project view's tree of every sounding and dissipation file
// below the project folder, by folder, each folder's files grouped into "GEF" and raw
// zero-one data:
//   Projects (<project folder>)
//     a
//       GEF                    D1.GEF, S1.GEF
//       Raw data(0&1)          S2.012
//     b
//       c
//         GEF                  S3.GEF
// Files of another kind, folders whose names look like files ("v1.0") and files that
// cannot be read are left out.
#pragma once

#include <QIcon>
#include <QString>

class QTreeWidget;
class QWidget;

// Pictures of the tree's nodes, by the numbers of the main window's image list:
// 2 file, 6 GEF group, 7 folder, 10 root, 12 zero-one group.
QIcon ProjectTreeIcon(int ImageIndex);

// Fills ATreeView anew from ProjectDir and its sub-folders, under a progress form
// owned by ProgressParent.
void ViewallprojectsInTreeview(const QString &ProjectDir, QTreeWidget *ATreeView, QWidget *ProgressParent);
