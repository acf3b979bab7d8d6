/*
 * Each call opens the application's .ini file through a QSettings of its own, so no state passes
 * between calls, and absent keys stay distinct from empty texts.
 */
#include "services/settingsstore.h"

#include <QSettings>

namespace ui
{

std::optional<QString> QtSettingsStore::value(
    const QString& application, const QString& section, const QString& key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application, application);
    const QString path = section + QLatin1Char('/') + key;
    if (!settings.contains(path))
        return std::nullopt;
    return settings.value(path).toString();
}

bool QtSettingsStore::setValue(
    const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application, application);
    settings.setValue(section + QLatin1Char('/') + key, value);
    // Writing is deferred until sync(), so status() can only tell of a failed write after it.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace ui
