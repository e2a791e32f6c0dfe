/*
 * Formats printf-style text and error-number messages in the "C" locale, whatever the process
 * locale: a CLocaleScope switches only the calling thread while formatCv measures and then writes
 * the text.
 */
#include "GefFormat.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>

namespace sonvel
{

namespace
{

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// Switches the calling thread to the "C" locale for the lifetime of the
// object; other threads and the process locale are not touched.
class CLocaleScope
{
  public:
    // When the "C" locale could not be made, previous_ stays 0 and nothing is switched or
    // restored.
    CLocaleScope() : previous_(cLocale() ? uselocale(cLocale()) : locale_t(0)) {}
    ~CLocaleScope()
    {
        if (previous_)
            uselocale(previous_);
    }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

  private:
    locale_t previous_;
};

} // namespace

std::string formatCv(const char *format, va_list args)
{
    CLocaleScope scope;
    va_list measure;
    // The measuring pass consumes its own copy, so args is still unread for the writing pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0)
        return {};
    // One more byte for the terminator vsnprintf writes: "%d" with 42 measures 2, fills 3, keeps
    // 2.
    std::string text(size_t(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(size_t(length));
    return text;
}

std::string formatC(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatCv(format, args);
    va_end(args);
    return text;
}

std::string systemErrorText(int error)
{
    return cLocale() ? strerror_l(error, cLocale()) : std::strerror(error);
}

} // namespace sonvel
