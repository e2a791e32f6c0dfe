#include "platform/TextFile.h"

#include "platform/LineSplitter.h"
#include "platform/Progress.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileWriter.h"
#include "platform/Translation.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace textfile
{

namespace
{

// Characters of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves undefined
// keep their own code so that reading and writing gives the same bytes back.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return char(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) {
            return char(0x80 + i);
        }
    }
    return '?';
}

// Whether every byte is below 0x80, looked at eight bytes at a time.
bool isAscii(const QByteArray &bytes)
{
    constexpr std::uint64_t highBits = 0x8080808080808080;
    const char *data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        if (word & highBits)
            return false;
    }
    for (; i < n; ++i) {
        if (uchar(data[i]) >= 0x80)
            return false;
    }
    return true;
}

// Where the piece of the bytes from From on that holds about Piece bytes ends: after a
// line feed, a byte no UTF-8 sequence holds, so that UTF-8 pieces decode as the whole.
qsizetype pieceEnd(const QByteArray &bytes, qsizetype from, qsizetype Piece)
{
    const qsizetype lineFeed = bytes.indexOf('\n', std::min(bytes.size() - 1, from + Piece));
    return lineFeed < 0 ? bytes.size() : lineFeed + 1;
}

// Whether the bytes are UTF-8 throughout, asked piece by piece: a Windows-1252 file
// fails at its first accent, and no file costs a decoded copy of its size only to be
// decoded again. The pieces are valid exactly when the whole is. With Checked, each
// piece is reported as part of the first half of the current step (the decode is the
// second), and Checked is where the valid pieces end.
bool isUtf8(const QByteArray &bytes, qsizetype *Checked = nullptr)
{
    constexpr qsizetype Piece = qsizetype(1) << 16;
    qsizetype from = 0;
    const auto stopped = [&](bool valid) {
        if (Checked)
            *Checked = from;
        return valid;
    };
    while (from < bytes.size()) {
        if (Checked)
            progress::Report(from, 2 * std::int64_t(bytes.size()));
        const qsizetype to = pieceEnd(bytes, from, Piece);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString piece = utf8.decode(QByteArrayView(bytes).sliced(from, to - from));
        if (utf8.hasError())
            return stopped(false);
        from = to;
    }
    return stopped(true);
}

bool isBom(const QByteArray &bytes)
{
    return bytes.size() >= 3 && uchar(bytes[0]) == 0xEF && uchar(bytes[1]) == 0xBB && uchar(bytes[2]) == 0xBF;
}

// Whether a file starting with these bytes is UTF-16 text, as Windows' editors save
// "Unicode" text: after a UTF-16 byte-order mark, if any, two letters each with a NUL
// byte beside it. No Windows-1252 text of a field file has a NUL byte there, and a
// byte-order mark alone may be two bytes of a file of no text.
bool isUtf16(QByteArrayView start)
{
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        start = start.sliced(2);
    if (start.size() < 4)
        return false;
    const auto nul = [&](int i) { return start[i] == 0; };
    const bool littleEndian = !nul(0) && nul(1) && !nul(2) && nul(3);
    const bool bigEndian = nul(0) && !nul(1) && nul(2) && !nul(3);
    return littleEndian || bigEndian;
}

} // namespace

namespace
{

// Windows-1252 bytes into as many characters from Out on.
void cp1252Into(QByteArrayView bytes, QChar *out)
{
    for (const char byte : bytes) {
        const uchar b = uchar(byte);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b));
    }
}

} // namespace

QString fromCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    cp1252Into(bytes, text.data());
    return text;
}

QByteArray toCp1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A character beyond the 16-bit range is one character: one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        bytes += encodeChar(c);
    }
    return bytes;
}

QString fromUtf8OrCp1252(const QByteArray &bytes)
{
    // ASCII text reads the same in every one of them; Latin-1 is the quickest way.
    if (isAscii(bytes))
        return bytes.isEmpty() ? fromCp1252(bytes) : QString::fromLatin1(bytes);
    // Windows-1252 text with accents is almost never valid UTF-8 by chance.
    if (isUtf8(bytes))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless).decode(bytes);
    return fromCp1252(bytes);
}

QString fromUtf8OrCp1252Reported(const QByteArray &bytes)
{
    constexpr qsizetype Piece = qsizetype(1) << 20;
    if (bytes.isEmpty())
        return fromUtf8OrCp1252(bytes);
    const std::int64_t size = bytes.size();
    const bool ascii = isAscii(bytes);
    // Text that is not ASCII is asked for UTF-8 first: up to where it was asked, half
    // the way; the decode goes the rest of it.
    qsizetype checked = 0;
    const bool utf8 = !ascii && isUtf8(bytes, &checked);
    const std::int64_t total = ascii ? size : 2 * size;
    const auto report = [&](qsizetype decoded) {
        progress::Report(ascii ? decoded : checked + (total - checked) * decoded / size, total);
    };
    if (!utf8 && !ascii) {
        QString text(bytes.size(), Qt::Uninitialized);
        for (qsizetype from = 0; from < bytes.size(); from += Piece) {
            report(from);
            const QByteArrayView piece =
                QByteArrayView(bytes).sliced(from, std::min(Piece, bytes.size() - from));
            cp1252Into(piece, text.data() + from);
        }
        return text;
    }
    QString text;
    text.reserve(bytes.size());
    // One decoder for all pieces: an initial byte-order mark goes as in a decode of the
    // whole, and only that one.
    QStringDecoder decoder(QStringDecoder::Utf8);
    for (qsizetype from = 0; from < bytes.size();) {
        report(from);
        const qsizetype to = pieceEnd(bytes, from, Piece);
        const QByteArrayView piece = QByteArrayView(bytes).sliced(from, to - from);
        if (ascii)
            text += QLatin1StringView(piece);
        else
            text += decoder.decode(piece);
        from = to;
    }
    return text;
}

QStringList splitLines(const QString &text)
{
    // Split by the one splitter in the text's UTF-8 form, where each line end is a byte
    // of its own that no other character's bytes hold; every line is kept, empty and
    // blank ones too.
    struct TSink {
        QStringList Lines;
        QByteArray Line;
        bool EmptyLines(qsizetype count)
        {
            for (qsizetype i = 0; i < count; ++i)
                Lines << QString();
            return true;
        }
        bool Run(const char *from, qsizetype count)
        {
            Line.append(from, count);
            return true;
        }
        bool EndLine(const char *)
        {
            Lines << QString::fromUtf8(Line);
            Line.resize(0);
            return true;
        }
    } sink;
    const QByteArray bytes = text.toUtf8();
    linesplit::TLineSplitter splitter;
    splitter.Take(bytes.constData(), bytes.size(), sink);
    splitter.Finish(sink);
    return sink.Lines;
}

QString tooLargeText(const QString &path)
{
    return i18n::_("%1 is larger than 1 GiB and is not read.").arg(QFileInfo(path).fileName());
}

bool readBytes(const QString &path, QByteArray &bytes, QString *errorText)
{
    QFile file(path);
    QString reason;
    if (!regularfile::OpenToRead(file, reason)) {
        if (errorText) {
            *errorText = reason;
        }
        return false;
    }
    if (file.size() > MaxReadableFileSize) {
        if (errorText) {
            *errorText = tooLargeText(path);
        }
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (errorText) {
            *errorText = file.errorString();
        }
        return false;
    }
    return true;
}

namespace
{

// The file's bytes, a UTF-8 byte-order mark at its start dropped.
bool readBytesWithoutBom(const QString &path, QByteArray &bytes, QString *errorText)
{
    if (!readBytes(path, bytes, errorText)) {
        return false;
    }
    if (isBom(bytes)) {
        bytes.remove(0, 3);
    }
    return true;
}

// Enough to keep the system calls few, little beside what a field file keeps.
constexpr qint64 kPiece = qint64(1) << 20;

// The lines of a file as its pieces come in (split by linesplit::TLineSplitter): each
// line's bytes are gathered (no more than a line may hold) and handed on when it
// ends, unless it is blank; of the blank lines only how many stand since the last
// line handed on is kept.
class TLineSplit
{
  public:
    TLineSplit(const QString &path, TBlankLines blanks, const TTakeLine &take, const TLineLimits &limits)
        : FPath(path), FBlanks(blanks), FTake(take), FLimits(limits)
    {
    }

    // Takes the next piece; false at a limit passed (with the reason) or when the
    // taker stopped (Stopped() then).
    bool Take(QByteArrayView piece, QString &reason)
    {
        FReason = &reason;
        return FSplitter.Take(piece.data(), piece.size(), *this);
    }

    // The last line, when it has no line end.
    bool Finish(QString &reason)
    {
        FReason = &reason;
        return FSplitter.Finish(*this);
    }

    bool Stopped() const { return FStopped; }

    // What the splitter finds. Lines that end at once are counted as blank ones,
    // without the work of a line each: a file padded with millions of them reads as
    // quickly as without.
    bool EmptyLines(qsizetype count)
    {
        FBlanksBefore += count;
        return true;
    }

    bool Run(const char *bytes, qsizetype count)
    {
        if (FLine.size() + count > FLimits.LineLength) {
            *FReason =
                i18n::_("%1 has a line longer than %2 characters, which no file of its kind has: it is "
                        "not read.")
                    .arg(QFileInfo(FPath).fileName())
                    .arg(FLimits.LineLength);
            return false;
        }
        for (qsizetype i = 0; FBlank && i < count; ++i) {
            if (bytes[i] == 0 || static_cast<unsigned char>(bytes[i]) > ' ')
                FBlank = false;
        }
        FLine.append(bytes, count);
        return true;
    }

    // The line that ends here: counted as a blank one, or handed on after the blank
    // lines before it.
    bool EndLine(const char *)
    {
        if (FBlank) {
            ++FBlanksBefore;
            FLine.resize(0);
            return true;
        }
        const qsizetype before = FBlanks == TBlankLines::AllDropped ? 0 : FBlanksBefore;
        FLines += before + 1;
        FTextBytes += FLine.size();
        if (FLines > FLimits.Lines) {
            *FReason = i18n::_("%1 has more than %2 lines, which no file of its kind has: it is not read.")
                           .arg(QFileInfo(FPath).fileName())
                           .arg(FLimits.Lines);
            return false;
        }
        if (FTextBytes > FLimits.TextBytes) {
            *FReason =
                i18n::_("%1 holds more than %2 MiB of text, which no file of its kind has: it is not read.")
                    .arg(QFileInfo(FPath).fileName())
                    .arg(FLimits.TextBytes >> 20);
            return false;
        }
        for (qsizetype i = 0; i < before; ++i) {
            if (!FTake(QByteArrayView()))
                return Stop();
        }
        if (!FTake(FLine))
            return Stop();
        FBlanksBefore = 0;
        FLine.resize(0);
        FBlank = true;
        return true;
    }

  private:
    bool Stop()
    {
        FStopped = true;
        return false;
    }

    const QString &FPath;
    const TBlankLines FBlanks;
    const TTakeLine &FTake;
    const TLineLimits FLimits;
    linesplit::TLineSplitter FSplitter;
    QString *FReason = nullptr;
    QByteArray FLine;
    bool FBlank = true;
    bool FStopped = false;
    qsizetype FBlanksBefore = 0;
    qsizetype FLines = 0;
    qsizetype FTextBytes = 0;
};

} // namespace

bool readText(const QString &path, QString &text, QString *errorText)
{
    QByteArray bytes;
    if (!readBytesWithoutBom(path, bytes, errorText)) {
        return false;
    }
    text = fromCp1252(bytes);
    return true;
}

bool forEachLine(const QString &path, TBlankLines blanks, const TTakeLine &take, QString *errorText,
                 const TLineLimits &limits)
{
    QString reason;
    const auto failed = [&] {
        if (errorText)
            *errorText = reason;
        return false;
    };
    QFile file(path);
    if (!regularfile::OpenToRead(file, reason))
        return failed();
    if (file.size() > MaxReadableFileSize) {
        reason = tooLargeText(path);
        return failed();
    }
    TLineSplit lines(path, blanks, take, limits);
    QByteArray piece(kPiece, Qt::Uninitialized);
    qint64 read = 0;
    for (bool first = true;; first = false) {
        const qint64 count = file.read(piece.data(), kPiece);
        if (count < 0) {
            reason = file.errorString();
            return failed();
        }
        if (count == 0)
            return lines.Finish(reason) || lines.Stopped() || failed();
        read += count;
        if (read > MaxReadableFileSize) {
            // A file that grows while it is read.
            reason = tooLargeText(path);
            return failed();
        }
        QByteArrayView bytes(piece.constData(), count);
        if (first && isUtf16(bytes)) {
            // Read as Windows-1252 its every other byte is a NUL: the reader would
            // find nothing it looks for, and give that as the reason.
            reason =
                i18n::_("%1 is UTF-16 text, not the Windows-1252 text of a file of its kind: it is not read.")
                    .arg(QFileInfo(path).fileName());
            return failed();
        }
        if (first && bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        if (!lines.Take(bytes, reason))
            return lines.Stopped() || failed();
    }
}

bool forEachLineCountedFirst(const QString &path, TBlankLines blanks, const TTakeLine &take,
                             QString *errorText, const TLinesCounted &counted)
{
    qsizetype lines = 0;
    const auto count = [&lines](QByteArrayView) {
        ++lines;
        return true;
    };
    if (!forEachLine(path, blanks, count, errorText))
        return false;
    if (counted)
        counted(lines);
    return forEachLine(path, blanks, take, errorText);
}

bool readLines(const QString &path, QStringList &lines, QString *errorText, TBlankLines blanks)
{
    // Kept only when within the limits: a line kept costs several times its bytes.
    QStringList read;
    if (!forEachLineCountedFirst(
            path, blanks,
            [&read](QByteArrayView line) {
                read << fromCp1252(line);
                return true;
            },
            errorText, [&read](qsizetype count) { read.reserve(count); }))
        return false;
    lines = std::move(read);
    return true;
}

bool readTextUtf8OrCp1252(const QString &path, QString &text, QString *errorText)
{
    QByteArray bytes;
    if (!readBytesWithoutBom(path, bytes, errorText)) {
        return false;
    }
    text = fromUtf8OrCp1252(bytes);
    return true;
}

bool readLinesUtf8OrCp1252(const QString &path, QStringList &lines, QString *errorText)
{
    // Whether the text is UTF-8 is asked of all of it: the lines are gathered first.
    QByteArray bytes;
    if (!forEachLine(
            path, TBlankLines::AtTheEndDropped,
            [&bytes](QByteArrayView line) {
                bytes.append(line).append('\n');
                return true;
            },
            errorText))
        return false;
    // Only a line that is not blank ends what is handed on: no empty line is lost.
    lines = splitLines(fromUtf8OrCp1252(bytes));
    return true;
}

bool readFirstLine(const QString &path, QString &line, QString *errorText)
{
    constexpr qint64 kFirstLineBytes = 4096;
    QFile file(path);
    QString reason;
    if (!regularfile::OpenToRead(file, reason)) {
        if (errorText) {
            *errorText = reason;
        }
        return false;
    }
    QByteArray bytes = file.read(kFirstLineBytes);
    if (file.error() != QFileDevice::NoError) {
        if (errorText) {
            *errorText = file.errorString();
        }
        return false;
    }
    if (isBom(bytes)) {
        bytes.remove(0, 3);
    }
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
        ++end;
    }
    line = fromCp1252(bytes.left(end));
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *errorText)
{
    return ::writeFileSafely(path, bytes, errorText);
}

bool writeText(const QString &path, const QString &text, QString *errorText)
{
    return writeBytes(path, toCp1252(text), errorText);
}

bool writeLines(const QString &path, const QStringList &lines, QString *errorText)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += toCp1252(line);
        bytes += "\r\n";
    }
    return writeBytes(path, bytes, errorText);
}

QString fileNamePart(const QString &pathFromFile)
{
    const qsizetype cut =
        std::max(pathFromFile.lastIndexOf(QLatin1Char('\\')), pathFromFile.lastIndexOf(QLatin1Char('/')));
    const QString name = pathFromFile.mid(cut + 1);
    // "." and ".." name folders, not files: joined to a folder they would leave it.
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        return {};
    }
    return name;
}

} // namespace textfile
