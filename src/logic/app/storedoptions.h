#pragma once

namespace ui
{
class SettingsStore;
}

namespace app
{

struct SharedState;

// Reads the records-usage option (application mojipiyo, section password, key
// seiseki_siyou) into use_records; anything but the text "True" reads as false.
void load_stored_options(SharedState& state, ui::SettingsStore& store);
// Stores use_records as the text "True" or "False"; false when it could not be stored.
bool save_stored_options(const SharedState& state, ui::SettingsStore& store);

} // namespace app
