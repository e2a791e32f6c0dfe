#include "platform/XlsxReader.h"

#include "platform/RegularFile.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/XmlFile.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace xlsx
{

namespace
{

using i18n::_;

// The first bytes of an old binary workbook (an OLE compound document) and of a zip
// package.
constexpr char CompoundDocumentMagic[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr char ZipMagic[] = "PK\x03\x04";

// Excel's own limits: no real sheet has cells beyond them, and a cell reference past
// them is a damaged part.
constexpr int MaxRow = 1048576;
constexpr int MaxColumn = 16384;
constexpr zip_uint64_t MaxPackingRatio = 1100;

// Every part but the sheet (workbook, relationships, shared strings): a sounding's
// texts are its column heads and a few remarks.
constexpr zip_uint64_t MaxOtherPartBytes = zip_uint64_t(32) << 20;

// The longest run of bytes between two tags that a cell's text can take: 32,767
// characters, each written at most as a character reference ("&#65535;"). A longer
// run is refused before it is taken into memory.
constexpr qint64 MaxRunBetweenTags = qint64(MaxCellTextLength) * 8;

// What a read holds the first sheet to.
struct TSheetLimits {
    // Cells read, a cell written again over the same place counted again: it costs
    // the same time.
    std::int64_t MaxCells;
    zip_uint64_t MaxSheetPartBytes;
    // Characters of text kept, shared strings and the texts of cells together.
    std::int64_t MaxTextCharacters;
};

// What the import reads: a workbook of one sounding, 200,000 scans (2,000 m at 1 cm)
// of 20 columns. A sheet beyond it is no sounding, and reading it would take minutes
// and gigabytes, so it is refused as soon as it shows itself. The sheet part of that
// many cells is about 60 bytes of XML a cell; the texts are its heads and remarks,
// far below 32 Mi characters (64 MB).
constexpr TSheetLimits ImportLimits{200000 * 20, zip_uint64_t(256) << 20, std::int64_t(32) << 20};

// What the format allows, for the check of a workbook the program wrote: every cell
// of Excel's rows and columns, a sheet part of any size (it is read as it unpacks and
// nothing of it is kept).
constexpr TSheetLimits FormatLimits{std::int64_t(MaxRow) * MaxColumn,
                                    std::numeric_limits<zip_uint64_t>::max(),
                                    std::numeric_limits<std::int64_t>::max()};

const QString RelationshipsNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString OfficeDocumentType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
const QString SharedStringsType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings");

class EXlsxError
{
  public:
    explicit EXlsxError(QString reason) : Reason(std::move(reason)) {}
    QString Reason;
};

// One part of a package, read as it unpacks. A run of bytes between two tags longer
// than a cell's text can be ends the read: the device reports an error and
// TooLongText() tells why.
class TZipPartDevice : public QIODevice
{
  public:
    TZipPartDevice(zip_file_t *file, zip_uint64_t size) : FFile(file), FSize(size)
    {
        open(QIODevice::ReadOnly);
    }
    ~TZipPartDevice() override
    {
        close();
        zip_fclose(FFile);
    }
    TZipPartDevice(const TZipPartDevice &) = delete;
    TZipPartDevice &operator=(const TZipPartDevice &) = delete;

    bool isSequential() const override { return true; }
    // The size the package gives for the part unpacked.
    zip_uint64_t Size() const { return FSize; }
    bool TooLongText() const { return FTooLongText; }
    bool Failed() const { return FFailed; }

  protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (FTooLongText || FFailed)
            return -1;
        const zip_int64_t got = zip_fread(FFile, data, zip_uint64_t(maxSize));
        if (got < 0) {
            FFailed = true;
            return -1;
        }
        for (zip_int64_t i = 0; i < got; ++i) {
            if (data[i] == '<')
                FRun = 0;
            else if (++FRun > MaxRunBetweenTags) {
                FTooLongText = true;
                return -1;
            }
        }
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

  private:
    zip_file_t *FFile;
    const zip_uint64_t FSize;
    qint64 FRun = 0;
    bool FTooLongText = false;
    bool FFailed = false;
};

// An open zip package, closed when it goes.
class TZipPackage
{
  public:
    explicit TZipPackage(const QString &path)
    {
        // Only a regular file: a named pipe or a device would block or never end.
        QFile file(path);
        QString notOpened;
        if (!regularfile::OpenToRead(file, notOpened))
            throw EXlsxError(notOpened);
        // The package takes a descriptor of its own (and only on success).
        const int descriptor = ::dup(file.handle());
        int error = ZIP_ER_OPEN;
        FZip = descriptor >= 0 ? zip_fdopen(descriptor, ZIP_CHECKCONS, &error) : nullptr;
        if (!FZip) {
            if (descriptor >= 0)
                ::close(descriptor);
            zip_error_t ze;
            zip_error_init_with_code(&ze, error);
            const QString reason = QString::fromLocal8Bit(zip_error_strerror(&ze));
            zip_error_fini(&ze);
            throw EXlsxError(_("The workbook is damaged: ") + reason);
        }
    }
    ~TZipPackage() { zip_discard(FZip); }
    TZipPackage(const TZipPackage &) = delete;
    TZipPackage &operator=(const TZipPackage &) = delete;

    bool Has(const QString &name) const { return zip_name_locate(FZip, name.toUtf8().constData(), 0) >= 0; }

    // The whole part; see Open.
    QByteArray Read(const QString &name) const
    {
        const std::unique_ptr<TZipPartDevice> part = Open(name, MaxOtherPartBytes);
        const QByteArray bytes = part->readAll();
        if (part->Failed() || part->TooLongText() || zip_uint64_t(bytes.size()) != part->Size())
            throw EXlsxError(_("The workbook part cannot be read: ") + name);
        return bytes;
    }

    // The part, to be read as it unpacks. A part above `limit` bytes is refused, and
    // so is one that claims more than its packed bytes can hold.
    std::unique_ptr<TZipPartDevice> Open(const QString &name, zip_uint64_t limit) const
    {
        const QByteArray utf8 = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(FZip, utf8.constData(), 0, &st) != 0)
            throw EXlsxError(_("The workbook has no part ") + name);
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > limit)
            throw EXlsxError(_("The workbook part %1 unpacks to more than %2 MiB, more than a sounding's "
                               "workbook holds")
                                 .arg(name)
                                 .arg(limit >> 20));
        // Deflate packs at most about 1032 to 1: a part that claims more than that of
        // its packed size is damaged, and is refused before its memory is taken.
        if ((st.valid & ZIP_STAT_COMP_SIZE) && st.size / MaxPackingRatio > st.comp_size + 1)
            throw EXlsxError(_("The workbook is damaged: ") + name);
        zip_file_t *file = zip_fopen(FZip, utf8.constData(), 0);
        if (!file)
            throw EXlsxError(_("The workbook part cannot be read: ") + name);
        return std::make_unique<TZipPartDevice>(file, st.size);
    }

  private:
    zip_t *FZip = nullptr;
};

QDomDocument ParsePart(const TZipPackage &package, const QString &name)
{
    QDomDocument document;
    QString reason;
    if (!xmlfile::parse(package.Read(name), true, document, &reason))
        throw EXlsxError(name + QStringLiteral(": ") + reason);
    return document;
}

// The folder of a part, with its "/": "xl/workbook.xml" gives "xl/".
QString FolderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The relationships part of a part: "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
QString RelationshipsOf(const QString &part)
{
    return FolderOf(part) + QStringLiteral("_rels/") + part.mid(FolderOf(part).size()) +
           QStringLiteral(".rels");
}

// A relationship target is relative to the folder of its source part, or absolute
// from the package root when it starts with "/"; "../" steps up a folder.
QString ResolveTarget(const QString &sourceFolder, const QString &target)
{
    QStringList parts = target.startsWith(QLatin1Char('/'))
                            ? QStringList()
                            : sourceFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (piece != QLatin1String("."))
            parts << piece;
    }
    return parts.join(QLatin1Char('/'));
}

struct TRelationship {
    QString Id;
    QString Type;
    QString Target; // resolved to a part name
};

std::vector<TRelationship> Relationships(const TZipPackage &package, const QString &sourcePart)
{
    const QString relsName = RelationshipsOf(sourcePart);
    std::vector<TRelationship> result;
    if (!package.Has(relsName))
        return result;
    QDomDocument document = ParsePart(package, relsName);
    const QDomNodeList nodes = document.elementsByTagNameNS(RelationshipsNs, QStringLiteral("Relationship"));
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement e = nodes.at(i).toElement();
        if (e.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
            continue;
        result.push_back({e.attribute(QStringLiteral("Id")), e.attribute(QStringLiteral("Type")),
                          ResolveTarget(FolderOf(sourcePart), e.attribute(QStringLiteral("Target")))});
    }
    return result;
}

QString WorkbookPart(const TZipPackage &package)
{
    for (const TRelationship &r : Relationships(package, QString()))
        if (r.Type == OfficeDocumentType)
            return r.Target;
    throw EXlsxError(_("The file holds no workbook"));
}

// The first <sheet> of the workbook that is not hidden: its part, its name, the names
// of the hidden sheets in front of it, and the workbook's shared-strings part (empty
// when it has none).
struct TFirstSheet {
    QString Part;
    QString Name;
    QStringList HiddenBefore;
    QString SharedStringsPart;
};

// A sheet hidden by the user ("hidden") or by a program ("veryHidden", which the user
// cannot show): its tab is not there to see.
bool IsHiddenSheet(const QDomElement &sheet)
{
    const QString state = sheet.attribute(QStringLiteral("state"));
    return state == QLatin1String("hidden") || state == QLatin1String("veryHidden");
}

TFirstSheet FirstSheet(const TZipPackage &package, const QString &workbook)
{
    const QDomDocument document = ParsePart(package, workbook);
    TFirstSheet sheet;
    QDomElement first;
    bool any = false;
    for (QDomNode n = document.documentElement().firstChild(); !n.isNull() && first.isNull();
         n = n.nextSibling()) {
        if (n.localName() != QLatin1String("sheets"))
            continue;
        for (QDomElement e = n.firstChildElement(); !e.isNull() && first.isNull();
             e = e.nextSiblingElement()) {
            if (e.localName() != QLatin1String("sheet"))
                continue;
            any = true;
            if (IsHiddenSheet(e))
                sheet.HiddenBefore << e.attribute(QStringLiteral("name"));
            else
                first = e;
        }
    }
    if (!any)
        throw EXlsxError(_("The workbook has no worksheet"));
    if (first.isNull())
        throw EXlsxError(_("Every worksheet of the workbook is hidden; show the one with the data in Excel "
                           "and import the workbook again"));
    sheet.Name = first.attribute(QStringLiteral("name"));
    // The id attribute is in the relationships namespace, whatever its prefix.
    QString id;
    const QDomNamedNodeMap attributes = first.attributes();
    for (int i = 0; i < attributes.size(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        if (a.localName() == QLatin1String("id"))
            id = a.value();
    }
    for (const TRelationship &r : Relationships(package, workbook)) {
        if (r.Id == id)
            sheet.Part = r.Target;
        if (r.Type == SharedStringsType)
            sheet.SharedStringsPart = r.Target;
    }
    if (sheet.Part.isEmpty())
        throw EXlsxError(_("The workbook has no worksheet"));
    return sheet;
}

// The reading of one part as it unpacks: its XML, and the refusals that name the
// part, the line and the limit.
class TPartReader
{
  public:
    TPartReader(std::unique_ptr<TZipPartDevice> device, const QString &part, const TSheetLimits &limits,
                std::int64_t &textKept)
        : FDevice(std::move(device)), FXml(FDevice.get()), FPart(part), FLimits(limits), FTextKept(textKept)
    {
    }

    QXmlStreamReader &Xml() { return FXml; }

    [[noreturn]] void Damaged(const QString &what)
    {
        throw EXlsxError(QStringLiteral("%1: %2 (line %3)").arg(FPart, what).arg(FXml.lineNumber()));
    }

    // Ends the read at the first fault: a part that cannot be unpacked, a text longer
    // than a cell holds, XML that is not well formed.
    void Check()
    {
        if (FDevice->Failed())
            throw EXlsxError(_("The workbook part cannot be read: ") + FPart);
        if (FDevice->TooLongText())
            TooLongText();
        if (FXml.hasError())
            throw EXlsxError(QStringLiteral("%1: %2 (line %3, column %4)")
                                 .arg(FPart, FXml.errorString())
                                 .arg(FXml.lineNumber())
                                 .arg(FXml.columnNumber()));
    }

    // A text read from the part, checked against what a cell holds and counted
    // against the text the read keeps.
    QString Kept(QString text)
    {
        if (text.size() > MaxCellTextLength)
            TooLongText();
        FTextKept += text.size();
        if (FTextKept > FLimits.MaxTextCharacters)
            Damaged(_("The workbook holds more than %1 characters of text, more than a sounding's workbook "
                      "holds")
                        .arg(FLimits.MaxTextCharacters));
        return text;
    }

    // The text of an <si> or <is> element: its <t> and the <t> of its runs, without
    // the phonetic runs. The reader stands on the start of the element and ends on
    // its end.
    QString StringItemText()
    {
        QString text;
        int depth = 1;
        int phonetic = 0;
        while (depth > 0 && !FXml.atEnd()) {
            FXml.readNext();
            if (FXml.isStartElement()) {
                ++depth;
                if (FXml.name() == QLatin1String("rPh")) {
                    ++phonetic;
                } else if (FXml.name() == QLatin1String("t") && phonetic == 0) {
                    // Reading the text also reads the element's end.
                    text += FXml.readElementText(QXmlStreamReader::IncludeChildElements);
                    --depth;
                    if (text.size() > MaxCellTextLength)
                        TooLongText();
                }
            } else if (FXml.isEndElement()) {
                --depth;
                if (FXml.name() == QLatin1String("rPh"))
                    --phonetic;
            }
        }
        Check();
        return text;
    }

    const TSheetLimits &Limits() const { return FLimits; }

  private:
    [[noreturn]] void TooLongText()
    {
        Damaged(_("a text longer than the %1 characters a cell holds").arg(MaxCellTextLength));
    }

    std::unique_ptr<TZipPartDevice> FDevice;
    QXmlStreamReader FXml;
    const QString FPart;
    const TSheetLimits &FLimits;
    std::int64_t &FTextKept;
};

std::vector<QString> SharedStrings(const TZipPackage &package, const QString &part,
                                   const TSheetLimits &limits, std::int64_t &textKept)
{
    std::vector<QString> strings;
    if (part.isEmpty())
        return strings;
    TPartReader reader(package.Open(part, MaxOtherPartBytes), part, limits, textKept);
    QXmlStreamReader &xml = reader.Xml();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            if (std::int64_t(strings.size()) >= limits.MaxCells)
                reader.Damaged(_("more shared strings than the %1 cells a sounding's workbook holds")
                                   .arg(limits.MaxCells));
            strings.push_back(reader.Kept(reader.StringItemText()));
        }
    }
    reader.Check();
    return strings;
}

// "B12" into row 12 and column 2; false when it is no cell reference in Excel's range.
bool ParseReference(QStringView reference, int &row, int &column)
{
    qsizetype i = 0;
    while (i < reference.size() && reference[i].isLetter())
        ++i;
    column = ColumnNumber(reference.left(i).toString());
    bool ok = false;
    row = reference.mid(i).toInt(&ok);
    return ok && column >= 1 && column <= MaxColumn && row >= 1 && row <= MaxRow;
}

// A cell of this type holds a number: "n", or no type.
bool IsNumberType(const QString &type)
{
    return type.isEmpty() || type == QLatin1String("n");
}

// Reads the cells of a sheet part, handing each that is not empty to Visit (when
// given).
class TSheetReader
{
  public:
    TSheetReader(TPartReader &reader, const std::vector<QString> &strings, const TCellVisitor &visit,
                 std::vector<std::pair<int, int>> &hiddenColumns,
                 std::vector<std::pair<int, int>> &hiddenRows)
        : FReader(reader), FXml(reader.Xml()), FStrings(strings), FVisit(visit),
          FHiddenColumns(hiddenColumns), FHiddenRows(hiddenRows)
    {
    }

    void Run()
    {
        while (!FXml.atEnd()) {
            FXml.readNext();
            if (!FXml.isStartElement())
                continue;
            if (FXml.name() == QLatin1String("row"))
                StartRow();
            else if (FXml.name() == QLatin1String("col"))
                ReadColumnWidths();
            else if (FXml.name() == QLatin1String("c")) {
                if (++FCellsRead > FReader.Limits().MaxCells)
                    FReader.Damaged(
                        _("The sheet holds more than %1 cells, more than a sounding's workbook holds")
                            .arg(FReader.Limits().MaxCells));
                ReadCell();
            }
        }
        FReader.Check();
    }

  private:
    // A <col> of the sheet's <cols>: the width and state of the columns min to max,
    // hidden="1" (or "true") where the user hid them. A sheet has one per run of
    // columns at most, so more than it has columns is a damaged part.
    void ReadColumnWidths()
    {
        if (++FColumnRuns > MaxColumn)
            FReader.Damaged(_("more column descriptions than a sheet has columns"));
        const QXmlStreamAttributes attributes = FXml.attributes();
        const QStringView hidden = attributes.value(QLatin1String("hidden"));
        if (hidden != QLatin1String("1") && hidden != QLatin1String("true"))
            return;
        bool minOk = false;
        bool maxOk = false;
        const int min = attributes.value(QLatin1String("min")).toInt(&minOk);
        const int max = attributes.value(QLatin1String("max")).toInt(&maxOk);
        if (!minOk || !maxOk || min < 1 || max < min || max > MaxColumn)
            FReader.Damaged(_("a column number out of range"));
        FHiddenColumns.emplace_back(min, max);
    }

    void StartRow()
    {
        const QXmlStreamAttributes attributes = FXml.attributes();
        const QStringView r = attributes.value(QLatin1String("r"));
        bool ok = true;
        FRow = r.isEmpty() ? FRow + 1 : r.toInt(&ok);
        if (!ok || FRow < 1 || FRow > MaxRow)
            FReader.Damaged(_("a row number out of range"));
        FColumn = 0;
        const QStringView hidden = attributes.value(QLatin1String("hidden"));
        if (hidden != QLatin1String("1") && hidden != QLatin1String("true"))
            return;
        // Kept as runs: a block of hidden rows costs one.
        if (!FHiddenRows.empty() && FHiddenRows.back().second == FRow - 1)
            FHiddenRows.back().second = FRow;
        else
            FHiddenRows.emplace_back(FRow, FRow);
    }

    void ReadCell()
    {
        const QXmlStreamAttributes attributes = FXml.attributes();
        const QStringView r = attributes.value(QLatin1String("r"));
        if (r.isEmpty()) {
            if (FRow < 1)
                FReader.Damaged(_("a cell outside a row"));
            if (++FColumn > MaxColumn)
                FReader.Damaged(_("a column number out of range"));
        } else if (!ParseReference(r, FRow, FColumn)) {
            FReader.Damaged(_("a cell reference out of range"));
        }
        const QString type = attributes.value(QLatin1String("t")).toString();

        QString value;
        bool hasValue = false;
        QString inlineText;
        bool hasInline = false;
        QString formula;
        bool hasFormula = false;
        while (!FXml.atEnd()) {
            FXml.readNext();
            if (FXml.isEndElement() && FXml.name() == QLatin1String("c"))
                break;
            if (!FXml.isStartElement())
                continue;
            if (FXml.name() == QLatin1String("v")) {
                value = FXml.readElementText();
                hasValue = true;
            } else if (FXml.name() == QLatin1String("is")) {
                inlineText = FReader.StringItemText();
                hasInline = true;
            } else if (FXml.name() == QLatin1String("f")) {
                formula = FXml.readElementText();
                hasFormula = true;
            }
        }
        FReader.Check();

        TXlsxCell cell;
        if (type == QLatin1String("inlineStr")) {
            cell.Kind = TXlsxCell::Text;
            cell.TextValue = inlineText;
        } else if (hasFormula && (!hasValue || (value.isEmpty() && IsNumberType(type)))) {
            // A formula never computed: a workbook written by a script and not yet
            // opened in a spreadsheet program has no value to read. (A formula whose
            // text result is empty has type "str".)
            cell.Kind = TXlsxCell::Formula;
            cell.TextValue = formula;
        } else if (!hasValue) {
            // Formatting only.
            if (hasInline) {
                cell.Kind = TXlsxCell::Text;
                cell.TextValue = inlineText;
            }
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            const qulonglong index = value.trimmed().toULongLong(&ok);
            if (!ok || index >= FStrings.size())
                FReader.Damaged(_("a shared string that does not exist"));
            cell.Kind = TXlsxCell::Text;
            cell.TextValue = FStrings[index];
        } else if (type == QLatin1String("str")) {
            cell.Kind = TXlsxCell::Text;
            cell.TextValue = value;
        } else if (type == QLatin1String("b")) {
            cell.Kind = TXlsxCell::Boolean;
            cell.BooleanValue = value.trimmed() == QLatin1String("1");
        } else if (type == QLatin1String("e")) {
            cell.Kind = TXlsxCell::Error;
            cell.TextValue = value;
        } else {
            // A number in XML's form ("1.5E-3"), never with a comma.
            if (!rtl::TryStrToFloat(value, cell.NumberValue))
                FReader.Damaged(_("a number cell that holds no number"));
            cell.Kind = TXlsxCell::Number;
        }
        // A shared string is shared, not copied: only texts of the cell itself count.
        if (type != QLatin1String("s"))
            cell.TextValue = FReader.Kept(cell.TextValue);
        if (cell.Kind != TXlsxCell::Empty && FVisit)
            FVisit(FRow, FColumn, cell);
    }

    TPartReader &FReader;
    QXmlStreamReader &FXml;
    const std::vector<QString> &FStrings;
    const TCellVisitor &FVisit;
    std::vector<std::pair<int, int>> &FHiddenColumns;
    std::vector<std::pair<int, int>> &FHiddenRows;
    int FRow = 0;
    int FColumn = 0;
    std::int64_t FCellsRead = 0;
    int FColumnRuns = 0;
};

QByteArray FirstBytes(const QString &path)
{
    QFile file(path);
    QString reason;
    if (!regularfile::OpenToRead(file, reason))
        throw EXlsxError(reason);
    return file.read(8);
}

} // namespace

QString TXlsxCell::ValueText() const
{
    switch (Kind) {
    case Empty:
        return QString();
    case Number:
        return rtl::FloatToStr(NumberValue);
    case Boolean:
        return BooleanValue ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Text:
    case Error:
        return TextValue;
    case Formula:
        break;
    }
    return QString();
}

const TXlsxCell &TXlsxSheet::Cell(int row, int column) const
{
    static const TXlsxCell empty;
    const auto it = FCells.find(Key(row, column));
    return it == FCells.end() ? empty : it->second;
}

void TXlsxSheet::SetCell(int row, int column, const TXlsxCell &cell)
{
    FCells[Key(row, column)] = cell;
}

void TXlsxSheet::SetColumnsHidden(int first, int last)
{
    FHiddenColumns.emplace_back(first, last);
}

bool TXlsxSheet::ColumnHidden(int column) const
{
    return std::any_of(
        FHiddenColumns.cbegin(), FHiddenColumns.cend(),
        [column](const std::pair<int, int> &run) { return run.first <= column && column <= run.second; });
}

void TXlsxSheet::SetRowsHidden(int first, int last)
{
    FHiddenRows.emplace_back(first, last);
}

std::vector<std::pair<int, int>> TXlsxSheet::HiddenRowsIn(int First, int Last) const
{
    // Sorted and joined once: rows may be listed out of order, and the import asks once.
    std::vector<std::pair<int, int>> runs;
    for (const auto &[first, last] : FHiddenRows) {
        if (last >= First && first <= Last)
            runs.emplace_back(std::max(first, First), std::min(last, Last));
    }
    std::sort(runs.begin(), runs.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto &run : runs) {
        if (!joined.empty() && run.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, run.second);
        else
            joined.push_back(run);
    }
    return joined;
}

int ColumnNumber(const QString &letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int number = 0;
    for (QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        number = number * 26 + (u - u'A' + 1);
    }
    return number;
}

QString ColumnLetters(int number)
{
    QString letters;
    for (int n = number; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

namespace
{

// What the read of a sheet gives besides its cells.
struct TSheetShape {
    QString Name;
    QStringList HiddenBefore;
    std::vector<std::pair<int, int>> HiddenColumns;
    std::vector<std::pair<int, int>> HiddenRows;
};

// Reads the first worksheet that is not hidden of the workbook at path under the
// limits, handing each cell to visit. Throws EXlsxError with the reason.
TSheetShape ReadFirstSheet(const QString &path, const TSheetLimits &limits, const TCellVisitor &visit)
{
    // What is there but no regular file is refused when it is opened, naming what it is.
    if (!QFileInfo::exists(path))
        throw EXlsxError(_("The file does not exist"));
    const QByteArray start = FirstBytes(path);
    if (start.startsWith(QByteArray(CompoundDocumentMagic, 8)))
        throw EXlsxError(_("This is an Excel 97-2003 workbook (.xls), which cannot be read; save it "
                           "in Excel as an Excel workbook (.xlsx) and import that"));
    if (!start.startsWith(QByteArray(ZipMagic, 4)))
        throw EXlsxError(_("This is not an Excel workbook (.xlsx)"));

    const TZipPackage package(path);
    const TFirstSheet first = FirstSheet(package, WorkbookPart(package));
    std::int64_t textKept = 0;
    const std::vector<QString> strings = SharedStrings(package, first.SharedStringsPart, limits, textKept);
    TPartReader part(package.Open(first.Part, limits.MaxSheetPartBytes), first.Part, limits, textKept);
    TSheetShape shape{first.Name, first.HiddenBefore, {}, {}};
    TSheetReader(part, strings, visit, shape.HiddenColumns, shape.HiddenRows).Run();
    return shape;
}

// The reason the read fails; nothing when it succeeds.
std::optional<QString> RefusalOf(const std::function<void()> &read)
{
    try {
        read();
        return std::nullopt;
    } catch (const EXlsxError &e) {
        return e.Reason;
    } catch (const std::bad_alloc &) {
        return _("The workbook is too large for the memory left");
    }
}

} // namespace

bool ReadFirstWorksheet(const QString &Path, TXlsxSheet &Sheet, QString *ErrorText)
{
    TXlsxSheet sheet;
    const std::optional<QString> refusal = RefusalOf([&] {
        const TSheetShape shape =
            ReadFirstSheet(Path, ImportLimits, [&sheet](int row, int column, const TXlsxCell &cell) {
                sheet.SetCell(row, column, cell);
            });
        sheet.Name = shape.Name;
        sheet.HiddenSheetsBefore = shape.HiddenBefore;
        for (const auto &[first, last] : shape.HiddenColumns)
            sheet.SetColumnsHidden(first, last);
        for (const auto &[first, last] : shape.HiddenRows)
            sheet.SetRowsHidden(first, last);
    });
    if (!refusal) {
        Sheet = std::move(sheet);
        return true;
    }
    if (ErrorText)
        *ErrorText = Path + QLatin1Char('\n') + *refusal;
    return false;
}

bool CheckFirstWorksheet(const QString &Path, QString *ErrorText, const TCellVisitor &Visit)
{
    const std::optional<QString> refusal = RefusalOf([&] { ReadFirstSheet(Path, FormatLimits, Visit); });
    if (refusal && ErrorText)
        *ErrorText = *refusal;
    return !refusal;
}

} // namespace xlsx
