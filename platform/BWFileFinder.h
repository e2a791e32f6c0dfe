// The file finder: the full names of the entries of one folder (and optionally of
// every sub-folder) that match a file mask.
//
// Masks follow the wildcard rules of the file dialogs of the field computers: "*"
// stands for any run of characters, "?" for one, letters match in any case, and a
// mask ending in ".*" also takes names without a dot ("*.*" matches every name,
// "." and ".." included). Files from the field keep their extensions in either case
// ("S1.D01", "s1.d02"), so the search must not care.
//
// The file system lists a folder in no particular order; each folder's entries are
// therefore sorted by name without regard to case, and the order of the result (the
// order of dissipation tabs and CHILD lines written later) is the same on every run.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// Kinds of entries the search takes. On this platform only "hidden" (a name that
// starts with ".") and "directory" keep entries out; the other kinds are accepted
// for the sake of callers that name them.
enum TFileAttrKind { ffaReadOnly, ffaHidden, ffaSysFile, ffaVolumeID, ffaDirectory, ffaArchive, ffaAnyFile };
using TFileAttr = QSet<TFileAttrKind>;

class TBWFileFinder : public QObject
{
    Q_OBJECT
  public:
    // Path: the current folder; mask "*.*"; any attribute; no sub-folders.
    explicit TBWFileFinder(QObject *AOwner = nullptr);

    // The folder searched, always with a trailing "/".
    const QString &Path() const { return fPath; }
    // Takes Value (a trailing "/" added) only when it differs from the current path, is
    // not empty and names an existing folder; otherwise the path stays.
    void SetPath(const QString &Value);

    QString FileMask = QStringLiteral("*.*");
    bool InSubFolders = false;
    TFileAttr FileAttr = {ffaAnyFile};

    // Empties the result, searches from Path and returns the result: the finder's own
    // list, valid until the next search or the finder's end (copy it to keep it). The
    // matches of a folder come before those of its sub-folders (depth first); a folder
    // that cannot be read adds nothing.
    const QStringList &SearchForFiles();

    // True when the name matches the mask by the rules above.
    static bool MatchesMask(const QString &Name, const QString &Mask);

  private:
    void FileSearch(const QString &Folder, QSet<QString> &Visited);
    bool Accepts(bool IsHidden, bool IsDirectory) const;

    QStringList s;
    QString fPath;
};
