/*
 * Reads and writes the free text of single scans in the record's data block and splits such texts
 * into fields. The internal helpers find a scan's text only within the known scan range and pick
 * field n of a split. The exported C functions fetch the current record and return nothing or 0
 * when there is none. They catch running out of memory and return their fallback instead. Each
 * field or item returned is passed through its own function-local static GefTextBuffer.
 */
#include "GefColumnTexts.h"

#include "GefText.h"
#include "sonvel_texts.h"

#include <cstring>
#include <new>
#include <vector>

namespace sonvel
{

namespace
{

int32_t knownScans(const GefRecord &record)
{
    // With the scan count unknown, the count is taken as 0, so every scan number lies outside and
    // no text is found.
    return record.data.scansKnown ? record.data.scans : 0;
}

std::optional<std::string> fieldOf(std::string_view text, int32_t n, std::string_view separators)
{
    // Fields count from 1, so 0 or a negative n gives no field instead of reaching before the
    // first element.
    if (n < 1)
        return std::nullopt;
    std::vector<std::string> fields = splitFields(text, separators);
    if (size_t(n) > fields.size())
        return std::nullopt;
    return std::move(fields[size_t(n - 1)]);
}

} // namespace

const std::string *scanText(const GefRecord &record, int32_t scan)
{
    if (scan < 1 || scan > knownScans(record))
        return nullptr;
    return record.data.scanTexts.text(scan);
}

std::optional<std::string> scanTextField(const GefRecord &record, int32_t scan, int32_t n)
{
    const std::string *text = scanText(record, scan);
    if (text == nullptr)
        return std::nullopt;
    // Without COLUMNSEPARATOR the separator is the NUL character, so the
    // whole text is one field.
    const char separator = record.instance(GefKey::COLUMNSEPARATOR).charValue(1);
    return fieldOf(*text, n, std::string_view(&separator, 1));
}

std::optional<std::string> textItem(const char *text, int32_t n, const char *separators)
{
    if (text == nullptr || separators == nullptr)
        return std::nullopt;
    // strnlen stops at kMaxItemText, so the text is read only up to its NUL or 2051 characters,
    // whichever comes first.
    const std::string_view whole(text, strnlen(text, kMaxItemText));
    return fieldOf(whole, n, separators);
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API void set_columntext_text(int32_t scan, const char *text)
{
    GefRecord *record = currentRecord();
    // An absent record, a null text or a scan outside 1..scans leaves everything unchanged, and no
    // error is recorded, unlike in the flag function below.
    if (record == nullptr || text == nullptr || scan < 1 || scan > knownScans(*record))
        return;
    try {
        // Running out of memory here is swallowed, and the caller gets no sign of it.
        record->data.scanTexts.setText(scan, text);
    } catch (const std::bad_alloc &) {
    }
}

SONVEL_API int32_t get_columntext_text_flag(int32_t scan)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    const int32_t scans = knownScans(*record);
    if (scan < 1 || scan > scans) {
        // Error 38 records the scan asked for and the known scan count as its two numbers, at
        // minor level.
        record->errors.record(38, GefKey::None, scan, scans, kGefMinor);
        return 0;
    }
    return scanText(*record, scan) != nullptr ? 1 : 0;
}

SONVEL_API const char *get_columntext_text(int32_t scan)
{
    const GefRecord *record = currentRecord();
    const std::string *text = record != nullptr ? scanText(*record, scan) : nullptr;
    return text != nullptr ? text->c_str() : nullptr;
}

SONVEL_API const char *get_columntext_text_field(int32_t scan, int32_t n)
{
    // One buffer for every call of this function; field values pass through buffer.keep before the
    // pointer is handed out.
    static GefTextBuffer buffer;
    const GefRecord *record = currentRecord();
    if (record == nullptr)
        return nullptr;
    try {
        const auto field = scanTextField(*record, scan, n);
        return field ? buffer.keep(*field) : nullptr;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

SONVEL_API int32_t get_columntext_text_field_flag(int32_t scan, int32_t n)
{
    const GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    try {
        return scanTextField(*record, scan, n) ? 1 : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

SONVEL_API const char *get_columntext_text_field_item(const char *text, int32_t n, const char *separators)
{
    // A separate buffer from the one in get_columntext_text_field; this function needs no record,
    // only the text it is given.
    static GefTextBuffer buffer;
    try {
        const auto item = textItem(text, n, separators);
        return item ? buffer.keep(*item) : nullptr;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

SONVEL_API int32_t get_columntext_text_field_item_flag(const char *text, int32_t n, const char *separators)
{
    try {
        return textItem(text, n, separators) ? 1 : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}
