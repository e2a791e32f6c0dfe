/*
 * Collects the full paths of folder entries whose names match a wildcard mask, walking one folder
 * and optionally its sub-folders depth first. SearchForFiles clears the result list and hands the
 * path to FileSearch. FileSearch lists and sorts each folder, appends the entries that pass
 * MatchesMask and Accepts, and then recurses. One set of canonical paths is shared by the whole
 * walk, so a folder reached twice is searched only once.
 */
#include "platform/BWFileFinder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace
{

QString WithTrailingDelimiter(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool SameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// "*" and "?" over the whole name, letters in any case.
bool WildcardMatch(const QString &name, const QString &mask)
{
    qsizetype n = 0, m = 0;
    qsizetype starMask = -1, starName = 0;
    // Greedy matching with one backtrack point. After a mismatch that follows a "*", the star
    // takes one more name character and matching resumes just after it. For "abc" against "a*c",
    // the star first takes nothing and "c" fails on "b"; then the star takes "b" and "c" matches.
    while (n < name.size()) {
        if (m < mask.size() &&
            (mask[m] == QLatin1Char('?') || (mask[m] != QLatin1Char('*') && SameLetter(mask[m], name[n])))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == QLatin1Char('*')) {
            starMask = m++;
            starName = n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "ab" matches "ab**".
    while (m < mask.size() && mask[m] == QLatin1Char('*'))
        ++m;
    return m == mask.size();
}

// Case-blind order; names that differ only in case keep a fixed order among themselves.
bool NameBefore(const QFileInfo &a, const QFileInfo &b)
{
    const int blind = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
    // The case-sensitive comparison breaks ties, so "a.TXT" and "a.txt" come out in the same order
    // on every run.
    return blind != 0 ? blind < 0 : a.fileName() < b.fileName();
}

QFileInfoList SortedEntries(const QString &folder)
{
    QDir dir(folder);
    // Hidden and system entries, and "." and "..", are all listed here; the mask and the
    // attributes filter them later.
    QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::NoSort);
    std::sort(entries.begin(), entries.end(), NameBefore);
    return entries;
}

bool IsDotEntry(const QString &name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

} // namespace

TBWFileFinder::TBWFileFinder(QObject *AOwner) : QObject(AOwner)
{
    SetPath(QDir::currentPath());
}

void TBWFileFinder::SetPath(const QString &Value)
{
    // Every stored path ends in "/" because FileSearch builds full names by plain concatenation.
    if (Value != fPath && !Value.isEmpty() && QFileInfo(Value).isDir())
        fPath = WithTrailingDelimiter(Value);
}

bool TBWFileFinder::MatchesMask(const QString &Name, const QString &Mask)
{
    if (WildcardMatch(Name, Mask))
        return true;
    // "name.*" also takes "name".
    return Mask.endsWith(QLatin1String(".*")) && !Name.contains(QLatin1Char('.')) &&
           WildcardMatch(Name, Mask.left(Mask.size() - 2));
}

const QStringList &TBWFileFinder::SearchForFiles()
{
    s.clear();
    QSet<QString> visited;
    FileSearch(fPath, visited);
    return s;
}

bool TBWFileFinder::Accepts(bool IsHidden, bool IsDirectory) const
{
    if (FileAttr.contains(ffaAnyFile))
        return true;
    if (IsHidden && !FileAttr.contains(ffaHidden))
        return false;
    if (IsDirectory && !FileAttr.contains(ffaDirectory))
        return false;
    return true;
}

void TBWFileFinder::FileSearch(const QString &Folder, QSet<QString> &Visited)
{
    // A folder reached again through a link would be searched without end.
    const QString canonical = QFileInfo(Folder).canonicalFilePath();
    // An empty canonical path means the folder does not exist or cannot be resolved, and such a
    // folder adds nothing.
    if (canonical.isEmpty() || Visited.contains(canonical))
        return;
    Visited.insert(canonical);

    const QFileInfoList entries = SortedEntries(Folder);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // Folder always ends with "/", so concatenation gives the full name. A leading dot counts
        // as hidden, which also covers "." and "..".
        if (MatchesMask(name, FileMask) && Accepts(name.startsWith(QLatin1Char('.')), entry.isDir()))
            s << Folder + name;
    }
    if (!InSubFolders)
        return;
    // The sub-folders are enumerated as directories only, which leaves hidden ones out.
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir() && !IsDotEntry(name) && !name.startsWith(QLatin1Char('.')))
            FileSearch(Folder + name + QLatin1Char('/'), Visited);
    }
}
