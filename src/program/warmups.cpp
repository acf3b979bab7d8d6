#include "program/warmups.h"

#include "logic/app/sharedstate.h"
#include "screens/reading/readingwarmup.h"
#include "screens/records/recordswarmup.h"
#include "screens/writing/writingwarmup.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "ui/mainscreen.h"
#include "ui/screens.h"

namespace app
{

void prepareQuizzes(Environment& env, ui::WarmUp& warmUp)
{
    auto* cover = dynamic_cast<ui::MainScreen*>(env.ui.screens.find(ui::screenNames::frmhyosi));
    if (!cover)
        return;
    // The quizzes fill the same screen below the same menu bar as the cover.
    const QSize inner = cover->inner()->size();
    const double ratio = cover->devicePixelRatioF();
    const SharedState& s = env.state;
    reading::prepareFirstLoad(
        warmUp, inner.height(), ratio, s.font_name, s.font_bold, s.font_italic);
    writing::prepareFirstLoad(warmUp, inner, ratio, s.font_name, s.font_bold, s.font_italic);
    // The score screen has no menu bar: its inner area is the whole window's client area.
    records::prepareScoreScreen(warmUp, cover->size(), ratio);
    records::prepareRecordsScreen(warmUp, ratio);
}

} // namespace app
