#include "app/startup.h"

#include "app/folders.h"
#include "app/sharedstate.h"
#include "app/settingsfile.h"
#include "app/storedoptions.h"
#include "cover/frmfile.h"
#include "cover/frmhyosi.h"
#include "learners/frmsiyousya.h"
#include "problems/frmmondai.h"
#include "reading/frmkanjiy1.h"
#include "records/frmkekka.h"
#include "records/frmtokuten.h"
#include "ui/platform.h"
#include "ui/screens.h"
#include "writing/frmfutosa.h"
#include "writing/frmkanjik.h"

namespace app {

template <class T>
static void defineScreen(Environment& env, const char* name)
{
    env.ui.screens.define(QString::fromLatin1(name), [&env]() -> ui::Screen* { return new T(env); });
}

void defineScreens(Environment& env)
{
    defineScreen<cover::frmhyosi>(env, "frmhyosi");
    defineScreen<cover::frmfile>(env, "frmfile");
    defineScreen<problems::frmmondai>(env, "frmmondai");
    defineScreen<reading::frmkanjiy1>(env, "frmkanjiy1");
    defineScreen<writing::frmkanjik>(env, "frmkanjik");
    defineScreen<writing::frmfutosa>(env, "frmfutosa");
    defineScreen<records::frmtokuten>(env, "frmtokuten");
    defineScreen<records::frmkekka>(env, "frmkekka");
    defineScreen<learners::frmsiyousya>(env, "frmsiyousya");
}

void startUp(Environment& env)
{
    env.folders.enterProgram();
    read_settings_file(env.state, env.folders);
    load_stored_options(env.state, env.ui.settings);
    env.ui.screens.show(QStringLiteral("frmhyosi"));
}

} // namespace app
