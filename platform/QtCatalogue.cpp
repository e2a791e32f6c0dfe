/*
 * Installs Qt's own shipped catalogue for a language in the running application, one at a time.
 * Each UseQtCatalogue call first removes and frees the translator the previous call installed. It
 * then loads qtbase_ plus the code from the folder qtCatalogueDir names, and keeps the new
 * translator in installed() for as long as the application uses it.
 */
#include "platform/QtCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace i18n
{

namespace
{

// The installed catalogue; the application holds a plain pointer to it.
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString qtCatalogueDir()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool UseQtCatalogue(const QString &languageCode)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    std::unique_ptr<QTranslator> &current = installed();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        // Reset only after removal, so the application never holds a pointer to a freed
        // translator.
        current.reset();
    }
    // The earlier catalogue is already gone here, so switching to English leaves Qt's built-in
    // texts.
    if (languageCode.isEmpty() || languageCode == QLatin1String("en"))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + languageCode, qtCatalogueDir()))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}

} // namespace i18n
