#pragma once

#include <QSize>
#include <QString>

class QObject;

namespace ui
{
class WarmUp;
}

namespace records
{

// The score screen's decorative picture and its natural size: 3.78 by 3.89 inches at 96 dots
// an inch.
inline const QString kScorePicture = QStringLiteral(":/mojipiyo/tokuten.svg");
inline constexpr QSize kScorePictureSize { 363, 373 };

// Renders the score screen's picture for the screen's pixel ratio beside the program, so that
// the first score screen finds it ready; `context` ends the work when it is destroyed.
void prepareScorePicture(QObject* context);

// What the score screen's first paint needs, prepared in idle time as steps of `warmUp`: the
// fonts and glyphs of its captions, the score's digits and its buttons, for a window whose
// inner area is `innerSize` at device pixel ratio `ratio`. Nothing on the screen changes by it.
void prepareScoreScreen(ui::WarmUp& warmUp, QSize innerSize, double ratio);

// The same for the records screen: its two small faces with the kana, digits and letters its
// table and controls are written in.
void prepareRecordsScreen(ui::WarmUp& warmUp, double ratio);

} // namespace records
