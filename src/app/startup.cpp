/*
 * Registers the program's screens and brings it up. defineScreens has to run before startUp, which
 * ends by showing the cover by its name. startUp first fills the shared state from the settings
 * file and the stored option, because screens read that state directly. readFirstSetNamesAhead
 * needs no Environment: it works from the program folder's path alone.
 */
#include "app/startup.h"

#include "app/folders.h"
#include "app/leftoversaves.h"
#include "app/listingahead.h"
#include "app/settingsfile.h"
#include "app/sharedstate.h"
#include "app/storedoptions.h"
#include "cover/frmfile.h"
#include "cover/frmhyosi.h"
#include "learners/frmsiyousya.h"
#include "problems/frmmondai.h"
#include "problems/setfolder.h"
#include "reading/frmkanjiy1.h"
#include "records/frmgurafu.h"
#include "records/frmitiran.h"
#include "records/frmkekka.h"
#include "records/frmtokuten.h"
#include "ui/messageboxes.h"
#include "ui/platform.h"
#include "ui/screennames.h"
#include "ui/screens.h"
#include "writing/frmfutosa.h"
#include "writing/frmkanjik.h"

namespace app
{

// Registers a factory, not a screen: a T is built when the factory is called. The lambda holds
// `env` by reference, so `env` must outlive the registry's use of it.
template <class T> static void defineScreen(Environment& env, const QString& name)
{
    env.ui.screens.define(name, [&env]() -> ui::Screen* { return new T(env); });
}

void defineScreens(Environment& env)
{
    defineScreen<cover::frmhyosi>(env, ui::screenNames::frmhyosi);
    defineScreen<cover::frmfile>(env, ui::screenNames::frmfile);
    defineScreen<problems::frmmondai>(env, ui::screenNames::frmmondai);
    defineScreen<reading::frmkanjiy1>(env, ui::screenNames::frmkanjiy1);
    defineScreen<writing::frmkanjik>(env, ui::screenNames::frmkanjik);
    defineScreen<writing::frmfutosa>(env, ui::screenNames::frmfutosa);
    defineScreen<records::frmtokuten>(env, ui::screenNames::frmtokuten);
    defineScreen<records::frmkekka>(env, ui::screenNames::frmkekka);
    defineScreen<records::frmgurafu>(env, ui::screenNames::frmgurafu);
    defineScreen<records::frmitiran>(env, ui::screenNames::frmitiran);
    defineScreen<learners::frmsiyousya>(env, ui::screenNames::frmsiyousya);
}

void readFirstSetNamesAhead(ListingAhead& ahead, const QString& programFolder)
{
    Folders folders(programFolder);
    // A saved location that cannot be entered is replaced by the program's folder, so there is
    // still a folder to list.
    if (!folders.enterSaveLocation(savedLocation(folders)))
        folders.enterProgram();
    ahead.start(folders.working(), problems::setFileNames);
}

void startUp(Environment& env)
{
    env.folders.enterProgram();
    removeStaleSavesSoon(env.folders);
    // The state already holds usable settings while the message about a damaged file is up.
    const QString damaged = damagedSettingsMessage(read_settings_file(env.state, env.folders));
    if (!damaged.isEmpty())
        env.ui.messages.ok(damaged, QStringLiteral("設定ファイル"));
    load_stored_options(env.state, env.ui.settings);
    env.ui.screens.show(ui::screenNames::frmhyosi);
}

} // namespace app
