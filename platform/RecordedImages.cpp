/*
 * Puts real images back into the bytes of a recorded QPicture. While a page is painted, StandIn
 * remembers each image and returns a one-pixel image coloured from a running serial. PutBack then
 * walks the picture's records and, in each draw-image record whose serialised image equals one of
 * those pixels, splices in the real image's bytes (encoded once and cached by EncodedImage),
 * keeping target and flags. It then recomputes the header checksum. Per page the calls go StandIn
 * while painting, then PutBack or Forget. Work records a small page both ways, once, to check the
 * result is byte-identical with the running Qt.
 */
#include "platform/RecordedImages.h"

#include <QDataStream>
#include <QPainter>
#include <QPicture>
#include <QRectF>

#include <array>
#include <deque>
#include <mutex>
#include <optional>

namespace
{

// The layout of a recorded picture: "QPIC", a checksum over everything after
// it, the format's version (the stream version of its contents) and minor
// version, the begin record with the bounding rectangle and the record count,
// then one record per command: its code, its length in one byte (255: in the
// four bytes that follow) and its contents, up to the end record. These codes
// are part of the saved picture format and do not change.
constexpr char Tag[] = "QPIC";
// The 16-bit checksum follows the four tag bytes and covers everything from the version on.
constexpr qsizetype ChecksumAt = 4;
constexpr qsizetype ChecksummedFrom = 6;
constexpr qsizetype VersionAt = 6;
// After the 16-bit version and 16-bit minor version comes the begin record's code.
constexpr qsizetype BeginAt = 10;
constexpr quint8 BeginCode = 30;
constexpr quint8 EndCode = 31;
constexpr quint8 DrawImageCode = 18;
constexpr quint8 LongRecord = 255;

// Big-endian, as QDataStream writes by default; callers have checked that at and at + 1 lie inside
// data.
quint16 ReadUint16(QByteArrayView data, qsizetype at)
{
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

quint32 ReadUint32(QByteArrayView data, qsizetype at)
{
    return (quint32(ReadUint16(data, at)) << 16) | ReadUint16(data, at + 2);
}

// Uses a QDataStream set to the picture's stream version, so the bytes match what the painter
// recorded; e.g. Serialised(v, quint32(300)) gives 00 00 01 2C.
QByteArray Serialised(int version, const auto &...values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    (out << ... << values);
    return bytes;
}

// A record's code and contents: data[contentsAt, contentsAt + length).
struct Record {
    qsizetype at;
    quint8 code;
    qsizetype contentsAt;
    qsizetype length;
};

// A record starts with a code byte and a length byte; a length byte of 255 means a four-byte
// length follows, so contents start at at + 6 instead of at + 2. Nothing when the header or the
// contents would run past the data, e.g. a code byte at the last position.
std::optional<Record> RecordAt(QByteArrayView data, qsizetype at)
{
    if (at + 2 > data.size())
        return std::nullopt;
    Record record{at, quint8(data[at]), at + 2, quint8(data[at + 1])};
    if (record.length == LongRecord) {
        if (at + 6 > data.size())
            return std::nullopt;
        record.length = qsizetype(ReadUint32(data, at + 2));
        record.contentsAt = at + 6;
    }
    if (record.contentsAt + record.length > data.size())
        return std::nullopt;
    return record;
}

} // namespace

// Slicing by four: tables[0] is the one-byte table built bit by bit, and tables[k] advances an
// entry of tables[k-1] by one more zero byte, so one step folds four input bytes. A tail of fewer
// than four goes byte by byte. The register starts at all ones and the result is its complement.
quint16 RecordedImages::Checksum(QByteArrayView data)
{
    static const auto tables = [] {
        std::array<std::array<quint16, 256>, 4> t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned crc = i;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
            t[0][i] = quint16(crc);
        }
        for (std::size_t k = 1; k < t.size(); ++k)
            for (unsigned i = 0; i < 256; ++i)
                t[k][i] = quint16((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
        return t;
    }();
    const auto *p = reinterpret_cast<const uchar *>(data.data());
    qsizetype left = data.size();
    unsigned crc = 0xFFFF;
    for (; left >= 4; left -= 4, p += 4) {
        // The two low bytes are mixed into the 16-bit register; bytes 2 and 3 enter their tables
        // directly because the register has no bits left over for them.
        const unsigned x = crc ^ (p[0] | (unsigned(p[1]) << 8));
        crc = tables[3][x & 0xFF] ^ tables[2][x >> 8] ^ tables[1][p[2]] ^ tables[0][p[3]];
    }
    for (; left > 0; --left, ++p)
        crc = (crc >> 8) ^ tables[0][(crc ^ *p) & 0xFF];
    return quint16(~crc);
}

bool RecordedImages::Work()
{
    // The lines drawn before and after the image put a record on each side of the image's record,
    // so the comparison also covers the records copied around the spliced one. Static, so the
    // check runs once per process.
    static const bool work = [] {
        QImage probe(7, 3, QImage::Format_RGB32);
        for (int y = 0; y < probe.height(); ++y)
            for (int x = 0; x < probe.width(); ++x)
                probe.setPixel(x, y, qRgb(40 * x, 80 * y, 200));
        const QRectF target(10, 20, 300, 400);
        QPicture direct;
        {
            QPainter painter(&direct);
            painter.drawLine(0, 0, 5, 5);
            painter.drawImage(target, probe);
            painter.drawLine(5, 5, 0, 0);
        }
        RecordedImages images;
        QPicture viaStandIn;
        {
            QPainter painter(&viaStandIn);
            painter.drawLine(0, 0, 5, 5);
            painter.drawImage(target, images.StandIn(probe));
            painter.drawLine(5, 5, 0, 0);
        }
        const std::optional<QByteArray> putBack =
            images.PutBack(QByteArrayView(viaStandIn.data(), qsizetype(viaStandIn.size())));
        return putBack && *putBack == QByteArrayView(direct.data(), qsizetype(direct.size()));
    }();
    return work;
}

QImage RecordedImages::StandIn(const QImage &image)
{
    QImage standIn(1, 1, QImage::Format_RGB32);
    // Full alpha with the low 24 bits of serial, so the images handed out on a page differ in
    // their serialised bytes, which is all PutBack matches them by.
    standIn.setPixel(0, 0, 0xFF000000u | (serial++ & 0xFFFFFFu));
    drawn.push_back({image, standIn});
    return standIn;
}

// A hit needs the same stream version and the same QImage::cacheKey. A miss serialises the image
// and appends it, dropping the oldest entry once four are kept. The static deque is shared by
// every RecordedImages, and the mutex serialises concurrent calls.
QByteArray RecordedImages::EncodedImage(const QImage &image, int version)
{
    // A few images at most: the logo, and another when the logo file changes.
    constexpr std::size_t Kept = 4;
    static std::mutex guard;
    static std::deque<Encoded> encoded;
    const std::lock_guard<std::mutex> lock(guard);
    for (const Encoded &known : encoded) {
        if (known.version == version && known.image.cacheKey() == image.cacheKey())
            return known.bytes;
    }
    if (encoded.size() == Kept)
        encoded.pop_front();
    encoded.push_back({image, version, Serialised(version, image)});
    return encoded.back().bytes;
}

std::optional<QByteArray> RecordedImages::PutBack(QByteArrayView data)
{
    std::vector<Drawn> page;
    // Swapped out first, so the page's images are forgotten whatever the outcome, and the next
    // page starts empty.
    page.swap(drawn);
    if (page.empty())
        return std::nullopt;
    // Needs the header through the begin record's code and length byte before anything is read.
    if (data.size() < BeginAt + 2 || !data.startsWith(Tag) || quint8(data[BeginAt]) != BeginCode)
        return std::nullopt;
    const int version = ReadUint16(data, VersionAt);
    // Pictures before format 4 have no bounding rectangle in their begin record.
    if (version < 4)
        return std::nullopt;
    // The begin record: the bounding rectangle (four 32-bit numbers) and the count.
    qsizetype at = BeginAt + 2 + 4 * 4 + 4;
    // Index of the first remembered image not yet matched; matches only move it forward.
    std::size_t next = 0;
    QByteArray out;
    out.reserve(data.size() + 64 * 1024);
    // The header and begin record are copied unchanged. The record count in it stays right because
    // records are replaced one for one, never added.
    out.append(data.first(at));
    for (;;) {
        const std::optional<Record> record = RecordAt(data, at);
        if (!record)
            return std::nullopt;
        const qsizetype end = record->contentsAt + record->length;
        bool replaced = false;
        // Once every remembered image is matched, later draw-image records are copied as they are.
        if (record->code == DrawImageCode && next < page.size()) {
            // Contents: the target rectangle, the image, the source rectangle, the flags.
            const QByteArray contents = data.sliced(record->contentsAt, record->length).toByteArray();
            QDataStream in(contents);
            in.setVersion(version);
            QRectF target;
            in >> target;
            // The serialised image begins right after the target rectangle.
            const qsizetype imageAt = in.device()->pos();
            // A remembered image with no record of its own (an empty target) does not match, so
            // the search moves to later ones; next jumps past the match, so skipped ones are never
            // tried again.
            for (std::size_t k = next; k < page.size() && !replaced; ++k) {
                const QByteArray standIn = Serialised(version, page[k].standIn);
                if (contents.mid(imageAt, standIn.size()) != standIn)
                    continue;
                in.device()->seek(imageAt + standIn.size());
                QRectF source;
                quint32 flags = 0;
                in >> source >> flags;
                if (in.status() != QDataStream::Ok)
                    return std::nullopt;
                const QImage &image = page[k].image;
                const QByteArray replacement = Serialised(version, target) + EncodedImage(image, version) +
                                               Serialised(version, QRectF(image.rect()), flags);
                out.append(char(record->code));
                // 255 is the long-length marker, so only lengths up to 254 fit the byte; e.g. 300
                // bytes are written as FF 00 00 01 2C.
                if (replacement.size() < LongRecord) {
                    out.append(char(replacement.size()));
                } else {
                    out.append(char(LongRecord));
                    out.append(Serialised(version, quint32(replacement.size())));
                }
                out.append(replacement);
                next = k + 1;
                replaced = true;
            }
        }
        if (!replaced)
            out.append(data.sliced(at, end - at));
        at = end;
        // The end record stops the walk; bytes after it make the data unexpected and give nothing.
        if (record->code == EndCode)
            break;
    }
    if (at != data.size())
        return std::nullopt;
    // Recomputed because replaced records changed the bytes; written high byte first into the two
    // bytes after the tag.
    const quint16 checksum =
        Checksum(QByteArrayView(out.constData() + ChecksummedFrom, out.size() - ChecksummedFrom));
    out[ChecksumAt] = char(checksum >> 8);
    out[ChecksumAt + 1] = char(checksum & 0xFF);
    return out;
}
