// Translation of the program's texts: GNU gettext catalogues (.mo files compiled from
// the .po files under locale/), English text as the key. The catalogues are read by
// our own .mo reader so that the process locale plays no part.
//
// Catalogue of a domain: <locale dir>/<language>/LC_MESSAGES/<domain>.mo. The locale
// dir is $TARVANE_LOCALE_DIR when set, else "locale" beside the executable.
#pragma once

#include <QString>

namespace i18n
{

// The user-interface domain, used by _().
inline constexpr const char *kUiDomain = "default";
// Long captions of signals; follows the program language.
inline constexpr const char *kCaptionDomain = "en";
// Sheet texts: one domain per plot language, each bound to its own language whatever
// the program language is.
inline constexpr const char *kPlotEnglish = "plotEnglish";
inline constexpr const char *kPlotDutch = "plotDutch";
inline constexpr const char *kPlotGerman = "plotGerman";
inline constexpr const char *kPlotFrench = "plotFrench";

// No-op markers for texts written in one place and translated elsewhere through a
// variable (caption tables, item lists). They return the text unchanged; their only
// job is to let tools/update-catalogues.sh find the text for the named domain.
constexpr const char *N_(const char *text)
{
    return text;
} // interface
constexpr const char *NCaption(const char *text)
{
    return text;
} // signal captions ("en")
constexpr const char *NPlot(const char *text)
{
    return text;
} // sheet texts
// The same for the readers' tables, which hold their captions as UTF-16 literals.
constexpr const char16_t *NCaption(const char16_t *text)
{
    return text;
}
constexpr const char16_t *NPlot(const char16_t *text)
{
    return text;
}

// Translation in the user-interface domain and the program language; the text itself
// when no catalogue has it.
QString _(const QString &text);
QString _(const char *text);

// gettext's pgettext: the translation of a text under a context, in the user-interface
// domain and the program language. A catalogue keys such an entry "context\x04text", apart
// from the same text without a context; with no entry for the context the text itself
// comes back, never the translation of the text without one.
QString pgettext(const char *context, const char *text);
QString pgettext(const QString &context, const QString &text);
// No-op marker for a text with a context of its own, looked up later with pgettext().
constexpr const char *NC_(const char * /*context*/, const char *text)
{
    return text;
}

// Context of the texts a file carries and a reader looks for (rig types, anchoring,
// application classes, the field log's coordinate systems and reference level). Every
// catalogue keeps them English, so that a file reads back whatever language wrote it,
// while the same words in a form are translated. Call sites write the context out as
// "file": xgettext only sees a literal.
inline constexpr const char *kFileContext = "file";

// gettext's dgettext: translation in the given domain (plot domains in their own
// language, others in the program language); the text itself when no catalogue has
// it. Not named dgettext: with <libintl.h> in reach, a call with two C strings would
// silently go to the C library instead.
QString DGetText(const QString &domain, const QString &text);
QString DGetText(const QString &domain, const char *text);
// The same under gettext's name; call it qualified (i18n::dgettext) for the reason above.
QString dgettext(const QString &domain, const QString &text);
QString dgettext(const QString &domain, const char *text);

// Switches the program language ("en", "nl", "de", "fr", ...). English needs no catalogue.
void UseLanguage(const QString &languageCode);
QString GetCurrentLanguage();
// The sheet-text domain of the program language (English for a language without
// sheets): signal captions shown on screen, such as grid headings, read as every other
// text of the screen does, whatever language the sheets are drawn in.
QString ProgramPlotDomain();

// The folder the catalogues are read from.
QString localeDir();
// Sets the folder (tests); an empty text goes back to the default. Drops loaded catalogues.
void setLocaleDir(const QString &dir);

} // namespace i18n
