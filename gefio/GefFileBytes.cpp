#include "gefio/GefFileBytes.h"

#include "platform/LineSplitter.h"
#include "platform/Progress.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace geffile
{

namespace
{

// Enough to keep the system calls few, little beside a sounding of megabytes.
constexpr qint64 kPiece = qint64(1) << 20;
// The longest line begun in one piece and carried into the next.
constexpr qsizetype kLongestLine = std::max(MaxHeaderLineLength, MaxDataLineLength);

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

// Whether the bytes hold nothing but blanks, tabs and other control characters (no
// NUL): a line of them is blank. A line of text says so at its first character.
bool AllBlank(const char *Bytes, qsizetype Count)
{
    return std::all_of(Bytes, Bytes + Count, [](char c) { return uchar(c) <= ' ' && c != 0; });
}

// The lines of a file as its pieces come in (split by linesplit::TLineSplitter), kept
// in place in a buffer: each run of a line's bytes is moved down over what was left
// out before it (blank lines, the LF of a CR LF), and a blank line is dropped when it
// ends. What is kept of whole lines may be taken from the buffer's front as reading
// goes (Drop).
class TLineSplit
{
  public:
    TLineSplit(const QString &FileName, TLeftOut &LeftOut) : FFileName(FileName), FLeftOut(LeftOut) {}

    // Takes Bytes[From, Size), From being where the kept bytes end; false with the
    // reason at a limit passed.
    bool Take(char *Bytes, qsizetype From, qsizetype Size, QString &Reason)
    {
        FBytes = Bytes;
        FReason = &Reason;
        return FSplitter.Take(Bytes + From, Size - From, *this);
    }

    // The last line, when it has no line end.
    bool Finish(char *Bytes, QString &Reason)
    {
        FBytes = Bytes;
        FReason = &Reason;
        return FSplitter.Finish(*this);
    }

    // The bytes kept in the buffer, and those of them that are whole lines.
    qsizetype Kept() const { return FWritten; }
    qsizetype WholeLines() const { return FLineStart; }
    // The first Count bytes kept were taken from the buffer (which the caller moved
    // down over them).
    void Drop(qsizetype Count)
    {
        FDropped += Count;
        FWritten -= Count;
        FLineStart -= Count;
    }

    // What the splitter finds. An empty line is a blank line of no characters but its
    // line end.
    bool EmptyLines(qsizetype Count)
    {
        FLeftOut.Characters += Count;
        if (!FHeader)
            FBlanksBefore += Count;
        return true;
    }

    // A run of the line's bytes, moved down to where the kept bytes end.
    bool Run(const char *Bytes, qsizetype Count)
    {
        const qsizetype limit = FHeader ? MaxHeaderLineLength : MaxDataLineLength;
        if (FWritten - FLineStart + Count > limit) {
            *FReason = LineTooLongText(FFileName, FHeader, limit);
            return false;
        }
        if (FBlank)
            FBlank = AllBlank(Bytes, Count);
        if (FBytes + FWritten != Bytes)
            std::memmove(FBytes + FWritten, Bytes, std::size_t(Count));
        FWritten += Count;
        return true;
    }

    bool EndLine(const char *LineEnd) { return EndLine(FBytes, LineEnd, *FReason); }

  private:
    // The line that ends here (with LineEnd, or none at the file's end): dropped when
    // blank, else kept and counted.
    bool EndLine(char *Bytes, const char *LineEnd, QString &Reason)
    {
        const qsizetype length = FWritten - FLineStart;
        if (FBlank) {
            FLeftOut.Characters += length + 1;
            if (!FHeader)
                ++FBlanksBefore;
            FWritten = FLineStart;
            return true;
        }
        const char *line = Bytes + FLineStart;
        if (FHeader) {
            if (++FHeaderLines > MaxHeaderLines) {
                Reason = i18n::_("%1 has more than %2 header lines, which no GEF file has: it is not read.")
                             .arg(QFileInfo(FFileName).fileName())
                             .arg(MaxHeaderLines);
                return false;
            }
            // The header's bytes kept, this line's line end with them.
            if (FDropped + FWritten + (LineEnd ? 1 : 0) > MaxHeaderBytes) {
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
            Bytes[FWritten++] = *LineEnd;
        FLineStart = FWritten;
        FBlank = true;
        return true;
    }

    const QString &FFileName;
    TLeftOut &FLeftOut;
    linesplit::TLineSplitter FSplitter;
    // The buffer of the piece being taken, and where a limit passed is told.
    char *FBytes = nullptr;
    QString *FReason = nullptr;
    // The bytes kept in the buffer, where the line being read starts among them, and
    // the bytes kept before the buffer's.
    qsizetype FWritten = 0;
    qsizetype FLineStart = 0;
    qsizetype FDropped = 0;
    bool FBlank = true;
    bool FHeader = true;
    qsizetype FHeaderLines = 0;
    qsizetype FDataLines = 0;
    // Blank data lines since the last data line kept.
    qsizetype FBlanksBefore = 0;
};

// The kept bytes decoded as they come, into Text, as textfile::fromUtf8OrCp1252
// decodes them whole: plain ASCII as it stands; from the first other byte on UTF-8
// while the bytes are valid UTF-8, and when they turn out not to be, the whole as
// Windows-1252 (the UTF-8 read so far encoded back to its bytes, which valid UTF-8
// gives exactly). Pieces end at line ends, which no UTF-8 sequence holds.
class TTextDecode
{
  public:
    explicit TTextDecode(QString &Text) : FText(Text) {}

    void Append(QByteArrayView Bytes)
    {
        if (Bytes.isEmpty())
            return;
        if (FKind == TKind::Ascii) {
            if (IsAscii(Bytes)) {
                FText.append(QLatin1String(Bytes.data(), Bytes.size()));
                return;
            }
            FKind = TKind::Utf8;
            FUtf8From = FText.size();
            // The whole text's decoder drops a byte-order mark at its start only.
            FUtf8DroppedBom = FUtf8From == 0 && Bytes.startsWith("\xEF\xBB\xBF");
        }
        if (FKind == TKind::Utf8) {
            if (AppendUtf8(Bytes))
                return;
            // Not UTF-8 after all.
            QStringEncoder utf8(QStringEncoder::Utf8);
            QByteArray before = utf8.encode(QStringView(FText).sliced(FUtf8From));
            if (FUtf8DroppedBom)
                before.prepend("\xEF\xBB\xBF");
            FText.truncate(FUtf8From);
            FText.append(textfile::fromCp1252(before));
            FKind = TKind::Cp1252;
        }
        FText.append(textfile::fromCp1252(Bytes.toByteArray()));
    }

  private:
    enum class TKind { Ascii, Utf8, Cp1252 };

    // Eight bytes at a time.
    static bool IsAscii(QByteArrayView Bytes)
    {
        constexpr std::uint64_t highBits = 0x8080808080808080;
        std::uint64_t any = 0;
        qsizetype i = 0;
        for (; i + 8 <= Bytes.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, Bytes.data() + i, sizeof word);
            any |= word;
        }
        for (; i < Bytes.size(); ++i)
            any |= uchar(Bytes[i]);
        return (any & highBits) == 0;
    }

    // Appends the bytes decoded as UTF-8; false, with Text as before, when they are not
    // valid UTF-8.
    bool AppendUtf8(QByteArrayView Bytes)
    {
        const bool atStart = FText.isEmpty();
        QStringDecoder utf8(QStringDecoder::Utf8, atStart ? QStringDecoder::Flag::Stateless
                                                          : QStringDecoder::Flag::Stateless |
                                                                QStringDecoder::Flag::ConvertInitialBom);
        const qsizetype before = FText.size();
        // A UTF-8 byte gives at most one UTF-16 character.
        FText.resize(before + Bytes.size());
        QChar *end = utf8.appendToBuffer(FText.data() + before, Bytes);
        FText.truncate(end - FText.constData());
        if (!utf8.hasError())
            return true;
        FText.truncate(before);
        return false;
    }

    QString &FText;
    TKind FKind = TKind::Ascii;
    // Where the text read as UTF-8 starts, and whether a byte-order mark was dropped
    // there.
    qsizetype FUtf8From = 0;
    bool FUtf8DroppedBom = false;
};

} // namespace

bool ReadText(const QString &FileName, QString &Text, QString &Reason, TLeftOut &LeftOut)
{
    QFile file(FileName);
    if (!regularfile::OpenToRead(file, Reason))
        return false;
    if (file.size() > textfile::MaxReadableFileSize) {
        Reason = textfile::tooLargeText(FileName);
        return false;
    }
    Text.clear();
    LeftOut = TLeftOut();
    // Room for the whole text at once; what is never written is never touched.
    Text.reserve(qsizetype(file.size()));
    // A piece, the line begun before it, and the two bytes of whole lines at most
    // that are kept back at the start.
    QByteArray buffer(kPiece + kLongestLine + 16, Qt::Uninitialized);
    char *bytes = buffer.data();
    TLineSplit lines(FileName, LeftOut);
    TTextDecode decode(Text);
    const auto fail = [&] {
        Text = QString();
        return false;
    };
    bool atStart = true;
    const qint64 size = file.size();
    qint64 read = 0;
    for (;;) {
        progress::Report(read, size);
        if (read >= textfile::MaxReadableFileSize) {
            // A file that grows while it is read.
            Reason = textfile::tooLargeText(FileName);
            return fail();
        }
        const qsizetype from = lines.Kept();
        const qint64 count = file.read(bytes + from, kPiece);
        if (count < 0) {
            Reason = file.errorString();
            return fail();
        }
        read += count;
        const bool end = count == 0;
        if (end ? !lines.Finish(bytes, Reason) : !lines.Take(bytes, from, from + count, Reason))
            return fail();
        // The whole lines are decoded; the byte-order mark is looked for in the first
        // three bytes kept.
        qsizetype whole = end ? lines.Kept() : lines.WholeLines();
        qsizetype skip = 0;
        if (atStart) {
            if (whole < 3 && !end)
                whole = 0;
            else {
                atStart = false;
                if (QByteArrayView(bytes, whole).startsWith("\xEF\xBB\xBF"))
                    skip = 3;
            }
        }
        decode.Append(QByteArrayView(bytes + skip, whole - skip));
        if (end)
            return true;
        std::memmove(bytes, bytes + whole, std::size_t(lines.Kept() - whole));
        lines.Drop(whole);
    }
}

} // namespace geffile
