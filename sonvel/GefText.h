#pragma once
// Text helpers the units share: letter case, the trimming of header fields,
// splitting into fields, and the fixed-size buffers in which some exports
// hand back a text.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sonvel
{

// An ASCII upper-case copy; "" for nullptr. Bytes from 128 up stay as they are.
std::string upperCopy(const char *text);

// text, upper-cased, equals expected (which is written in capitals).
// False for a nullptr text.
bool equalsIgnoringCase(const char *text, const char *expected);

// Strips leading and trailing bytes 0 to 32, the way header fields are
// trimmed. Bytes from 128 up are letters of the file's code page ("Café"
// keeps its "é").
std::string trimmedField(std::string_view text);

// The fields of a text split at any of the separator characters; runs of
// separators count as one and leading ones are skipped (a text ";a;;b;"
// split at ";" gives "a" and "b").
std::vector<std::string> splitFields(std::string_view text, std::string_view separators);

// A text an export returns: it stays valid until the same export is called
// again. Longer results are cut at kLength characters.
class GefTextBuffer
{
  public:
    static constexpr size_t kLength = 255;

    const char *keep(std::string_view text);

  private:
    std::array<char, kLength + 1> chars_{};
};

} // namespace sonvel
