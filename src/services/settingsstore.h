#pragma once

#include <QString>
#include <optional>

namespace ui
{

// The per-user store of texts addressed by application, section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<QString> value(
        const QString& application, const QString& section, const QString& key)
        = 0;
    // Returns false when the value could not be stored (the store's file cannot be written).
    virtual bool setValue(const QString& application, const QString& section, const QString& key,
        const QString& value)
        = 0;
};

// QSettings in the user scope: organisation and application are both the application name,
// in the .ini format, so the option lives in ~/.config/<application>/<application>.ini on Linux.
class QtSettingsStore : public SettingsStore
{
public:
    std::optional<QString> value(
        const QString& application, const QString& section, const QString& key) override;
    bool setValue(const QString& application, const QString& section, const QString& key,
        const QString& value) override;
};

} // namespace ui
