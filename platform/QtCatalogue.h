// Qt's own texts (the file, folder, print and colour dialogs and Qt's standard
// buttons) come from the catalogues Qt ships (qtbase_<language>.qm in Qt's
// translations folder, the Debian package qt6-translations-l10n). The program keeps
// the one of its language installed in the application, next to its own catalogues.
#pragma once

#include <QString>

namespace i18n
{

// Replaces Qt's catalogue in the running application by the one for the language
// ("nl", "de", "fr", ...); English and a language Qt has no catalogue for leave Qt's
// built-in English texts. Returns whether a catalogue was installed. Needs the
// application object; without one it does nothing.
bool UseQtCatalogue(const QString &languageCode);

// The folder Qt's catalogues are read from.
QString qtCatalogueDir();

} // namespace i18n
