/*
 * Ties the start of the program together: which class stands behind each screen name, where the
 * cover's first list of sets is read from, and in what order settings and options are loaded. When
 * main knows the executable's folder it calls readFirstSetNamesAhead first, then defineScreens and
 * at last startUp, which shows the cover by its registered name. The screens share one
 * Environment, whose state startUp fills before the cover opens.
 */
#include "program/startup.h"

#include "logic/app/folders.h"
#include "logic/app/leftoversaves.h"
#include "logic/app/listingahead.h"
#include "logic/app/lockwait.h"
#include "logic/app/options.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "logic/app/storedoptions.h"
#include "logic/problems/setfolder.h"
#include "screens/cover/frmfile.h"
#include "screens/cover/frmhyosi.h"
#include "screens/learners/frmsiyousya.h"
#include "screens/problems/frmmondai.h"
#include "screens/reading/frmkanjiy1.h"
#include "screens/records/frmgurafu.h"
#include "screens/records/frmitiran.h"
#include "screens/records/frmkekka.h"
#include "screens/records/frmsettei.h"
#include "screens/records/frmtokuten.h"
#include "screens/writing/frmfutosa.h"
#include "screens/writing/frmkanjik.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "services/waiting.h"
#include "ui/screens.h"

namespace app
{

template <class T> static void defineScreen(Environment& env, const QString& name)
{
    // The lambda keeps a reference and runs when the registry calls it, so env must outlive the
    // registry's use of it; main holds it until the event loop has ended.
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
    defineScreen<records::frmsettei>(env, ui::screenNames::frmsettei);
    defineScreen<learners::frmsiyousya>(env, ui::screenNames::frmsiyousya);
}

void readFirstSetNamesAhead(ListingAhead& ahead, const QString& programFolder)
{
    // A Folders of its own, since main calls this before it has an Environment or a QApplication;
    // nothing here may rely on either.
    Folders folders(programFolder);
    if (!folders.enterSaveLocation(savedLocation(folders)))
        folders.enterProgram();
    ahead.start(folders.working(), problems::setFileNames);
}

void startUp(Environment& env)
{
    env.folders.enterProgram();
    removeStaleSavesSoon(env.folders);
    const QString damaged = damagedSettingsMessage(
        read_settings_file(env.state, env.folders, lockTimesFor(env.ui.waiting)));
    if (!damaged.isEmpty())
        env.ui.messages.ok(damaged, QStringLiteral("設定ファイル"));
    load_stored_options(env.state, env.ui.settings);
    // A damaged or unreadable options file only leaves a warning in the log, and the cover still
    // opens; a missing one passes silently, like one that was read.
    switch (read_options_file(env.state, env.folders.program())) {
    case OptionsRead::Damaged:
        qWarning("mojipiyo: %s is damaged; the options start from their defaults and the file "
                 "is kept aside at the next change",
            qPrintable(kOptionsFileName));
        break;
    case OptionsRead::Unreadable:
        qWarning("mojipiyo: %s cannot be read; the options keep their defaults and are not "
                 "stored",
            qPrintable(kOptionsFileName));
        break;
    case OptionsRead::Read:
    case OptionsRead::Missing:
        break;
    }
    env.ui.screens.show(ui::screenNames::frmhyosi);
}

} // namespace app
