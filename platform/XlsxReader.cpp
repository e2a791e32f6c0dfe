#include "platform/XlsxReader.h"

#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/XmlFile.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cstdint>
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

// What a workbook of one sounding can hold: 200,000 scans (2,000 m at 1 cm) of 20
// columns. A sheet beyond it is no sounding, and reading it would take minutes and
// gigabytes, so it is refused as soon as it shows itself.
constexpr std::int64_t MaxCells = 200000 * 20;
// The sheet part of that many cells, at about 60 bytes of XML a cell.
constexpr zip_uint64_t MaxSheetPartBytes = zip_uint64_t(256) << 20;
// Every other part (workbook, relationships, shared strings): a sounding's texts
// are its column heads and a few remarks.
constexpr zip_uint64_t MaxOtherPartBytes = zip_uint64_t(32) << 20;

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

// An open zip package, closed when it goes.
class TZipPackage
{
  public:
    explicit TZipPackage(const QString &path)
    {
        int error = 0;
        FZip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!FZip) {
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

    // The whole part; a part above `limit` bytes is too large, one cut short is a
    // damaged workbook.
    QByteArray Read(const QString &name, zip_uint64_t limit = MaxOtherPartBytes) const
    {
        const QByteArray utf8 = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(FZip, utf8.constData(), 0, &st) != 0)
            throw EXlsxError(_("The workbook has no part ") + name);
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > limit)
            throw EXlsxError(_("The workbook part is too large: ") + name);
        // Deflate packs at most about 1032 to 1: a part that claims more than that of
        // its packed size is damaged, and is refused before its memory is taken.
        if ((st.valid & ZIP_STAT_COMP_SIZE) && st.size / MaxPackingRatio > st.comp_size + 1)
            throw EXlsxError(_("The workbook is damaged: ") + name);
        zip_file_t *file = zip_fopen(FZip, utf8.constData(), 0);
        if (!file)
            throw EXlsxError(_("The workbook part cannot be read: ") + name);
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = st.size ? zip_fread(file, bytes.data(), st.size) : 0;
        zip_fclose(file);
        if (got < 0 || zip_uint64_t(got) != st.size)
            throw EXlsxError(_("The workbook part cannot be read: ") + name);
        return bytes;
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

// The part of the first <sheet> of the workbook, and its shared-strings part (empty
// when it has none).
void FirstSheetParts(const TZipPackage &package, const QString &workbook, QString &sheetPart,
                     QString &sharedStringsPart)
{
    const QDomDocument document = ParsePart(package, workbook);
    QDomElement first;
    for (QDomNode n = document.documentElement().firstChild(); !n.isNull() && first.isNull();
         n = n.nextSibling()) {
        if (n.localName() != QLatin1String("sheets"))
            continue;
        first = n.firstChildElement();
        while (!first.isNull() && first.localName() != QLatin1String("sheet"))
            first = first.nextSiblingElement();
    }
    if (first.isNull())
        throw EXlsxError(_("The workbook has no worksheet"));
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
            sheetPart = r.Target;
        if (r.Type == SharedStringsType)
            sharedStringsPart = r.Target;
    }
    if (sheetPart.isEmpty())
        throw EXlsxError(_("The workbook has no worksheet"));
}

// The text of an <si> or <is> element: its <t> and the <t> of its runs, without the
// phonetic runs. The reader stands on the start of the element and ends on its end.
QString StringItemText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("rPh")) {
                ++phonetic;
            } else if (xml.name() == QLatin1String("t") && phonetic == 0) {
                // Reading the text also reads the element's end.
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    return text;
}

void CheckStream(const QXmlStreamReader &xml, const QString &part)
{
    if (xml.hasError())
        throw EXlsxError(QStringLiteral("%1: %2 (line %3, column %4)")
                             .arg(part, xml.errorString())
                             .arg(xml.lineNumber())
                             .arg(xml.columnNumber()));
}

std::vector<QString> SharedStrings(const TZipPackage &package, const QString &part)
{
    std::vector<QString> strings;
    if (part.isEmpty())
        return strings;
    QXmlStreamReader xml(package.Read(part));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            if (std::int64_t(strings.size()) >= MaxCells)
                throw EXlsxError(part + QStringLiteral(": ") + _("The workbook is too large"));
            strings.push_back(StringItemText(xml));
        }
    }
    CheckStream(xml, part);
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

class TSheetReader
{
  public:
    TSheetReader(const QByteArray &bytes, const QString &part, const std::vector<QString> &strings,
                 TXlsxSheet &sheet)
        : FXml(bytes), FPart(part), FStrings(strings), FSheet(sheet)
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
            else if (FXml.name() == QLatin1String("c")) {
                // Counted as read: a cell written again over the same place costs the
                // same time.
                if (++FCellsRead > MaxCells)
                    Damaged(_("The workbook is too large"));
                ReadCell();
            }
        }
        CheckStream(FXml, FPart);
    }

  private:
    [[noreturn]] void Damaged(const QString &what)
    {
        throw EXlsxError(QStringLiteral("%1: %2 (line %3)").arg(FPart, what).arg(FXml.lineNumber()));
    }

    void StartRow()
    {
        const QStringView r = FXml.attributes().value(QLatin1String("r"));
        bool ok = true;
        FRow = r.isEmpty() ? FRow + 1 : r.toInt(&ok);
        if (!ok || FRow < 1 || FRow > MaxRow)
            Damaged(_("a row number out of range"));
        FColumn = 0;
    }

    void ReadCell()
    {
        const QXmlStreamAttributes attributes = FXml.attributes();
        const QStringView r = attributes.value(QLatin1String("r"));
        if (r.isEmpty()) {
            if (FRow < 1)
                Damaged(_("a cell outside a row"));
            if (++FColumn > MaxColumn)
                Damaged(_("a column number out of range"));
        } else if (!ParseReference(r, FRow, FColumn)) {
            Damaged(_("a cell reference out of range"));
        }
        const QString type = attributes.value(QLatin1String("t")).toString();

        QString value;
        bool hasValue = false;
        QString inlineText;
        bool hasInline = false;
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
                inlineText = StringItemText(FXml);
                hasInline = true;
            }
        }
        CheckStream(FXml, FPart);

        TXlsxCell cell;
        if (type == QLatin1String("inlineStr")) {
            cell.Kind = TXlsxCell::Text;
            cell.TextValue = inlineText;
        } else if (!hasValue) {
            // Formatting only, or a formula never computed.
            if (hasInline) {
                cell.Kind = TXlsxCell::Text;
                cell.TextValue = inlineText;
            }
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            const qulonglong index = value.trimmed().toULongLong(&ok);
            if (!ok || index >= FStrings.size())
                Damaged(_("a shared string that does not exist"));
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
            // "n", or no type: a number in XML's form ("1.5E-3"), never with a comma.
            if (!rtl::TryStrToFloat(value, cell.NumberValue))
                Damaged(_("a number cell that holds no number"));
            cell.Kind = TXlsxCell::Number;
        }
        if (cell.Kind != TXlsxCell::Empty)
            FSheet.SetCell(FRow, FColumn, cell);
    }

    QXmlStreamReader FXml;
    const QString FPart;
    const std::vector<QString> &FStrings;
    TXlsxSheet &FSheet;
    int FRow = 0;
    int FColumn = 0;
    std::int64_t FCellsRead = 0;
};

QByteArray FirstBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EXlsxError(file.errorString());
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

bool ReadFirstWorksheet(const QString &Path, TXlsxSheet &Sheet, QString *ErrorText)
{
    try {
        if (!QFileInfo(Path).isFile())
            throw EXlsxError(_("The file does not exist"));
        const QByteArray start = FirstBytes(Path);
        if (start.startsWith(QByteArray(CompoundDocumentMagic, 8)))
            throw EXlsxError(_("This is an Excel 97-2003 workbook (.xls), which cannot be read; save it "
                               "in Excel as an Excel workbook (.xlsx) and import that"));
        if (!start.startsWith(QByteArray(ZipMagic, 4)))
            throw EXlsxError(_("This is not an Excel workbook (.xlsx)"));

        const TZipPackage package(Path);
        const QString workbook = WorkbookPart(package);
        QString sheetPart;
        QString sharedStringsPart;
        FirstSheetParts(package, workbook, sheetPart, sharedStringsPart);
        const std::vector<QString> strings = SharedStrings(package, sharedStringsPart);
        TXlsxSheet sheet;
        TSheetReader(package.Read(sheetPart, MaxSheetPartBytes), sheetPart, strings, sheet).Run();
        Sheet = std::move(sheet);
        return true;
    } catch (const EXlsxError &e) {
        if (ErrorText)
            *ErrorText = Path + QLatin1Char('\n') + e.Reason;
        return false;
    } catch (const std::bad_alloc &) {
        if (ErrorText)
            *ErrorText = Path + QLatin1Char('\n') + _("The workbook is too large");
        return false;
    }
}

} // namespace xlsx
