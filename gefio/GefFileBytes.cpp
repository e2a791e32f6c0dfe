#include "gefio/GefFileBytes.h"

#include "platform/Progress.h"
#include "platform/RegularFile.h"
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

// The lines of a file as its pieces come in, kept in place in Bytes: each byte of a
// line is moved down over what was left out before it, a blank line is dropped when
// it ends, and the LF of a CR LF is dropped (the CR ends the line alone).
class TLineSplit
{
  public:
    TLineSplit(const QString &FileName, QByteArray &Bytes, TLeftOut &LeftOut)
        : FFileName(FileName), FBytes(Bytes), FLeftOut(LeftOut)
    {
    }

    // Takes the bytes from From on; false with the reason at a limit passed.
    bool Take(qsizetype From, QString &Reason)
    {
        char *bytes = FBytes.data();
        const qsizetype size = FBytes.size();
        for (qsizetype r = From; r < size; ++r) {
            const char c = bytes[r];
            if (c == '\n' && FAfterCr) {
                FAfterCr = false;
                continue;
            }
            FAfterCr = c == '\r';
            if (c == '\r' || c == '\n') {
                if (!EndLine(&c, Reason))
                    return false;
                continue;
            }
            const qsizetype limit = FHeader ? MaxHeaderLineLength : MaxDataLineLength;
            if (FWritten - FLineStart >= limit) {
                Reason = LineTooLongText(FFileName, FHeader, limit);
                return false;
            }
            if (static_cast<unsigned char>(c) > ' ' || c == 0)
                FBlank = false;
            bytes[FWritten++] = c;
        }
        // The next piece is read over what was left out.
        FBytes.resize(FWritten);
        return true;
    }

    // The last line, when it has no line end; leaves Bytes as what was kept.
    bool Finish(QString &Reason)
    {
        if (FWritten > FLineStart && !EndLine(nullptr, Reason))
            return false;
        FBytes.resize(FWritten);
        return true;
    }

  private:
    // The line that ends here (with LineEnd, or none at the file's end): dropped when
    // blank, else kept and counted.
    bool EndLine(const char *LineEnd, QString &Reason)
    {
        const qsizetype length = FWritten - FLineStart;
        if (FBlank) {
            FLeftOut.Characters += length + 1;
            if (!FHeader)
                ++FBlanksBefore;
            FWritten = FLineStart;
            return true;
        }
        const char *line = FBytes.constData() + FLineStart;
        if (FHeader) {
            if (++FHeaderLines > MaxHeaderLines) {
                Reason = i18n::_("%1 has more than %2 header lines, which no GEF file has: it is not read.")
                             .arg(QFileInfo(FFileName).fileName())
                             .arg(MaxHeaderLines);
                return false;
            }
            if (FWritten > MaxHeaderBytes) {
                Reason = i18n::_("%1 has a header larger than %2 MiB, which no GEF file has: it is not read.")
                             .arg(QFileInfo(FFileName).fileName())
                             .arg(MaxHeaderBytes >> 20);
                return false;
            }
            // The header ends with the line that holds "#EOH=" (in a form the
            // reader also takes, which always holds "#EOH").
            if (QByteArrayView(line, length).contains("#EOH"))
                FHeader = false;
        } else {
            if (++FDataLines > MaxDataLines) {
                Reason = i18n::_("%1 has more than %2 data lines, which no GEF file has: it is not read.")
                             .arg(QFileInfo(FFileName).fileName())
                             .arg(MaxDataLines);
                return false;
            }
            if (FBlanksBefore > 0) {
                FLeftOut.DataRuns.push_back(TBlankRun{FDataLines - 1, FBlanksBefore});
                FBlanksBefore = 0;
            }
        }
        if (LineEnd)
            FBytes.data()[FWritten++] = *LineEnd;
        FLineStart = FWritten;
        FBlank = true;
        return true;
    }

    const QString &FFileName;
    QByteArray &FBytes;
    TLeftOut &FLeftOut;
    // The bytes kept, and where the line being read starts among them.
    qsizetype FWritten = 0;
    qsizetype FLineStart = 0;
    bool FBlank = true;
    bool FAfterCr = false;
    bool FHeader = true;
    qsizetype FHeaderLines = 0;
    qsizetype FDataLines = 0;
    // Blank data lines since the last data line kept.
    qsizetype FBlanksBefore = 0;
};

} // namespace

bool ReadBytes(const QString &FileName, QByteArray &Bytes, QString &Reason, TLeftOut &LeftOut)
{
    QFile file(FileName);
    if (!regularfile::OpenToRead(file, Reason))
        return false;
    if (file.size() > textfile::MaxReadableFileSize) {
        Reason = textfile::tooLargeText(FileName);
        return false;
    }
    Bytes.clear();
    LeftOut = TLeftOut();
    // Room for the whole file at once; what is never read into is never touched, and
    // what is left out is read over by the next piece.
    Bytes.reserve(qsizetype(file.size()) + kPiece);
    TLineSplit lines(FileName, Bytes, LeftOut);
    const qint64 size = file.size();
    qint64 read = 0;
    for (;;) {
        progress::Report(read, size);
        if (read >= textfile::MaxReadableFileSize) {
            // A file that grows while it is read.
            Reason = textfile::tooLargeText(FileName);
            Bytes.clear();
            return false;
        }
        const qsizetype from = Bytes.size();
        Bytes.resize(from + kPiece);
        const qint64 count = file.read(Bytes.data() + from, kPiece);
        if (count < 0) {
            Reason = file.errorString();
            Bytes.clear();
            return false;
        }
        Bytes.resize(from + count);
        read += count;
        if (count == 0 ? !lines.Finish(Reason) : !lines.Take(from, Reason)) {
            Bytes.clear();
            return false;
        }
        if (count == 0)
            return true;
    }
}

bool ReadText(const QString &FileName, QString &Text, QString &Reason, TLeftOut &LeftOut)
{
    QByteArray bytes;
    {
        // Reading and decoding a long sounding take about as long.
        const progress::TStep reading(0, 0.5);
        if (!ReadBytes(FileName, bytes, Reason, LeftOut))
            return false;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const progress::TStep decoding(0.5, 1);
    Text = textfile::fromUtf8OrCp1252Reported(bytes);
    return true;
}

} // namespace geffile
