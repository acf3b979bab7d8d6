#include "program/warmups.h"

#include "logic/app/sharedstate.h"
#include "screens/reading/readingwarmup.h"
#include "screens/records/recordswarmup.h"
#include "screens/writing/writingwarmup.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "ui/screens.h"

#include <QMainWindow>

namespace app
{

void prepareQuizzes(Environment& env, ui::WarmUp& warmUp)
{
    ui::Screen* cover = env.ui.screens.find(ui::screenNames::frmhyosi);
    auto* window = cover ? qobject_cast<QMainWindow*>(cover->widget()) : nullptr;
    if (!window || !window->centralWidget())
        return;
    // The quizzes fill the same screen below the same menu bar as the cover.
    const QSize inner = window->centralWidget()->size();
    const double ratio = window->devicePixelRatioF();
    const SharedState& s = env.state;
    reading::prepareFirstLoad(
        warmUp, inner.height(), ratio, s.font_name, s.font_bold, s.font_italic);
    writing::prepareFirstLoad(warmUp, inner, ratio, s.font_name, s.font_bold, s.font_italic);
    // The score screen has no menu bar: its inner area is the whole window's client area.
    records::prepareScoreScreen(warmUp, window->size(), ratio);
    records::prepareRecordsScreen(warmUp, ratio);
}

} // namespace app
