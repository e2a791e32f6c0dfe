/*
 * Provides ASCII-only case folding and comparison, trimming of header fields, splitting at
 * separators, and a fixed buffer that hands texts back to C callers. Bytes from 128 up are never
 * changed and never count as blanks.
 */
#include "GefText.h"

#include <algorithm>
#include <cstring>

namespace sonvel
{

namespace
{

bool isBlankByte(char c)
{
    // The unsigned cast keeps bytes from 128 up out of the blank range, where a signed char would
    // make them negative.
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string upperCopy(const char *text)
{
    std::string out = text != nullptr ? text : "";
    for (char &c : out) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return out;
}

bool equalsIgnoringCase(const char *text, const char *expected)
{
    // Only text is upper-cased, so expected must already be in capitals: equalsIgnoringCase("abc",
    // "Abc") is false.
    return text != nullptr && upperCopy(text) == expected;
}

std::string trimmedField(std::string_view text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && isBlankByte(text[begin]))
        ++begin;
    while (end > begin && isBlankByte(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> splitFields(std::string_view text, std::string_view separators)
{
    std::vector<std::string> fields;
    size_t p = 0;
    while (p < text.size()) {
        p = text.find_first_not_of(separators, p);
        if (p == std::string_view::npos)
            break;
        // For the last field find_first_of gives npos, and min turns that into the text's end.
        const size_t end = std::min(text.find_first_of(separators, p), text.size());
        fields.emplace_back(text.substr(p, end - p));
        p = end;
    }
    return fields;
}

const char *GefTextBuffer::keep(std::string_view text)
{
    // chars_ holds kLength plus one, so a 300-byte text keeps its first 255 bytes and the
    // terminator still fits.
    const size_t length = std::min(text.size(), kLength);
    std::memcpy(chars_.data(), text.data(), length);
    chars_[length] = '\0';
    return chars_.data();
}

} // namespace sonvel
