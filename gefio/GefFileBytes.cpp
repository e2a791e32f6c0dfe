#include "gefio/GefFileBytes.h"

#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <QFile>
#include <QFileInfo>

namespace geffile
{

namespace
{

// Enough to keep the system calls few, little beside a sounding of megabytes.
constexpr qint64 kPiece = qint64(1) << 20;

QString LineTooLongText(const QString &FileName, bool Header, qsizetype Limit)
{
    const QString name = QFileInfo(FileName).fileName();
    if (Header)
        return i18n::_(
                   "%1 has a header line longer than %2 characters, which no GEF file has: it is not read.")
            .arg(name)
            .arg(Limit);
    return i18n::_("%1 has a data line longer than %2 characters, which no GEF file has: it is not read.")
        .arg(name)
        .arg(Limit);
}

} // namespace

bool ReadBytes(const QString &FileName, QByteArray &Bytes, QString &Reason)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Reason = file.errorString();
        return false;
    }
    if (file.size() > textfile::MaxReadableFileSize) {
        Reason = textfile::tooLargeText(FileName);
        return false;
    }
    Bytes.clear();
    // Room for the whole file at once; what is never read into is never touched.
    Bytes.reserve(qsizetype(file.size()) + kPiece);
    bool header = true;
    qsizetype lineStart = 0;
    for (;;) {
        const qsizetype from = Bytes.size();
        if (from >= textfile::MaxReadableFileSize) {
            // A file that grows while it is read.
            Reason = textfile::tooLargeText(FileName);
            return false;
        }
        Bytes.resize(from + kPiece);
        const qint64 count = file.read(Bytes.data() + from, kPiece);
        if (count < 0) {
            Reason = file.errorString();
            return false;
        }
        Bytes.resize(from + count);
        if (count == 0)
            return true;
        const char *bytes = Bytes.constData();
        for (qsizetype i = from; i < Bytes.size(); ++i) {
            if (bytes[i] == '\r' || bytes[i] == '\n') {
                // The header ends with the line that holds "#EOH=" (in a form the
                // reader also takes, which always holds "#EOH").
                if (header && QByteArrayView(bytes + lineStart, i - lineStart).contains("#EOH"))
                    header = false;
                lineStart = i + 1;
                continue;
            }
            const qsizetype limit = header ? MaxHeaderLineLength : MaxDataLineLength;
            if (i - lineStart >= limit) {
                Reason = LineTooLongText(FileName, header, limit);
                Bytes.clear();
                return false;
            }
        }
    }
}

bool ReadText(const QString &FileName, QString &Text, QString &Reason)
{
    QByteArray bytes;
    if (!ReadBytes(FileName, bytes, Reason))
        return false;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    Text = textfile::fromUtf8OrCp1252(bytes);
    return true;
}

} // namespace geffile
