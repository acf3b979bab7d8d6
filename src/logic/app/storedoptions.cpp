/*
 * Carries use_records between the shared state and the settings store as text. Loading and saving
 * share the three names below; changing one leaves a value stored earlier unread.
 */
#include "logic/app/storedoptions.h"

#include "logic/app/sharedstate.h"
#include "services/settingsstore.h"

namespace app
{

static const QString kApplication = QStringLiteral("mojipiyo");
static const QString kSection = QStringLiteral("password");
static const QString kKey = QStringLiteral("seiseki_siyou");

void load_stored_options(SharedState& state, ui::SettingsStore& store)
{
    const auto value = store.value(kApplication, kSection, kKey);
    // The comparison is exact: a missing value, "true" or "1" all give false.
    state.use_records = value.has_value() && *value == QLatin1String("True");
}

bool save_stored_options(const SharedState& state, ui::SettingsStore& store)
{
    return store.setValue(kApplication, kSection, kKey,
        state.use_records ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace app
