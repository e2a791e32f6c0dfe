/*
 * Fills a tree widget with the project's sounding files. ProjectFiles gathers every matching file
 * below the project folder, and KindOf drops files that are unreadable or of no known kind.
 * ViewallprojectsInTreeview then walks each file's folder path relative to the project, reusing or
 * creating one node per folder, adds a GEF or raw-data group node, and hangs the file node under
 * it. Folder and group nodes carry their path ending in a slash, and FolderNode looks them up by
 * that path, so files of one folder share the same nodes.
 */
#include "shell/ProjectTree.h"

#include "editor/CPTUtilRoutsEditor.h"
#include "editor/ProjectView.h"
#include "gefio/CPTUtilRoutsGef.h"
#include "platform/BWFileFinder.h"
#include "platform/Translation.h"
#include "platform/widgets/ProgressForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QStyle>
#include <algorithm>

using i18n::_;

namespace
{

// These image numbers are the cases of ProjectTreeIcon; any other number gives an empty icon.
constexpr int FileImage = 2;
constexpr int GefGroupImage = 6;
constexpr int FolderImage = 7;
constexpr int RootImage = 10;
constexpr int ZeroOneGroupImage = 12;

// Every file below Folder matching one of the masks; the same path once, in name order
// without regard to case.
QStringList ProjectFiles(const QString &Folder)
{
    QStringList files;
    // Without a project folder the finder would search the working folder and all below.
    if (Folder.isEmpty() || !QFileInfo(Folder).isDir())
        return files;
    TBWFileFinder finder;
    finder.SetPath(Folder);
    finder.InSubFolders = true;
    for (const char *mask : {"*.gef", "*.0*", "*.D*"}) {
        finder.FileMask = QString::fromLatin1(mask);
        files << finder.SearchForFiles();
    }
    // A file that matches more than one mask would otherwise appear twice.
    files.removeDuplicates();
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        // Ties in the case-blind order fall back to the case-sensitive order, so the comparison
        // stays strict. For example, "S1.GEF" and "s1.gef" are equal case-blind, and then 'S'
        // sorts before 's'.
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return files;
}

// The kind of a project file; Unknown for a folder and for a file that cannot be read.
TCPTFileType KindOf(const QString &File)
{
    if (!QFileInfo(File).isFile())
        return Unknown;
    // Any exception while reading counts as Unknown, so one broken file does not stop the rest of
    // the tree from being built.
    try {
        return GetFileType(File);
    } catch (...) {
        return Unknown;
    }
}

TCPTFileNode *AddNode(QTreeWidgetItem *Parent, const QString &Caption, std::unique_ptr<TCPTFileInfo> Info,
                      int Image)
{
    auto *node = new TCPTFileNode(Caption, std::move(Info), Image);
    node->setIcon(0, ProjectTreeIcon(Image));
    Parent->addChild(node);
    return node;
}

// The folder or group node of SearchPath, or a new one below Parent.
QTreeWidgetItem *FolderNode(QTreeWidget *Tree, QTreeWidgetItem *Parent, const QString &SearchPath,
                            const QString &Caption, int Image)
{
    if (QTreeWidgetItem *node = GetSubmap(SearchPath, Tree))
        return node;
    // Folder and group nodes get false and Unknown in their info, while file nodes get true and
    // their kind.
    return AddNode(Parent, Caption, std::make_unique<TCPTFileInfo>(SearchPath, false, Unknown), Image);
}

} // namespace

QIcon ProjectTreeIcon(int ImageIndex)
{
    QStyle *style = QApplication::style();
    switch (ImageIndex) {
    case FileImage:
        return style->standardIcon(QStyle::SP_FileIcon);
    case GefGroupImage:
        return style->standardIcon(QStyle::SP_DirLinkIcon);
    case FolderImage:
        return style->standardIcon(QStyle::SP_DirIcon);
    case RootImage:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    case ZeroOneGroupImage:
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    default:
        return QIcon();
    }
}

void ViewallprojectsInTreeview(const QString &ProjectDir, QTreeWidget *ATreeView, QWidget *ProgressParent)
{
    TProgressForm progress(ProgressParent);
    progress.setWindowTitle(_("Searching projects"));
    progress.show();

    const QStringList files = ProjectFiles(ProjectDir);
    progress.ProgressBar1->setMaximum(int(files.size()));
    progress.ProgressBar1->setValue(1);

    // Clearing first makes a repeated call rebuild the tree instead of adding a second root.
    ATreeView->clear();
    auto *root = new TCPTFileNode(_("Projects") + QStringLiteral(" (") + ProjectDir + QLatin1Char(')'),
                                  nullptr, RootImage);
    root->setIcon(0, ProjectTreeIcon(RootImage));
    ATreeView->addTopLevelItem(root);

    const QDir project(ProjectDir);
    // cleanPath and the trailing slash give every search path one form, so the same folder always
    // produces the same key.
    const QString projectPath = QDir::cleanPath(project.absolutePath()) + QLatin1Char('/');
    for (int i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        progress.ProgressBar1->setValue(i + 1);
        const TCPTFileType kind = KindOf(file);
        if (kind == Unknown)
            continue;

        // The folders between the project folder and the file, each a node.
        const QString relative = project.relativeFilePath(QFileInfo(file).absolutePath());
        // With project "/p" and file "/p/a/b/S1.gef", the relative path is "a/b", which gives
        // nodes keyed "/p/a/" and "/p/a/b/" and then the group "/p/a/b/GEF/". A file directly in
        // "/p" gives ".", and its group sits under the root.
        QString searchPath = projectPath;
        QTreeWidgetItem *parent = root;
        if (relative != QLatin1String(".")) {
            for (const QString &name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                searchPath += name + QLatin1Char('/');
                parent = FolderNode(ATreeView, parent, searchPath, name, FolderImage);
            }
        }
        // Every recognised kind other than GEF and GEF_PPD goes to the raw-data group.
        if (kind == GEF || kind == GEF_PPD)
            parent = FolderNode(ATreeView, parent, searchPath + QStringLiteral("GEF/"), QStringLiteral("GEF"),
                                GefGroupImage);
        else
            parent = FolderNode(ATreeView, parent, searchPath + QStringLiteral("0_1/"), _("Raw data(0&1)"),
                                ZeroOneGroupImage);
        AddNode(parent, QFileInfo(file).fileName(), std::make_unique<TCPTFileInfo>(file, true, kind),
                FileImage);
    }
    progress.close();
}
