#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace ui {

// The faces the program's screens and files name.
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");

// Maps the faces above to installed Japanese faces, so text never falls back to boxes or to
// whatever face fontconfig would pick. Call once after the application object exists.
void installFontSubstitutions();

// A font of the given face and size in points.
QFont makeFont(const QString& face, double pointSize, bool bold = false, bool italic = false);

// Sets the point size of the control's font, keeping its face and style.
void setPointSize(QWidget* control, double points);

// Gives the control the chosen face, bold and italic, keeping its size. Without a face (an
// empty name) the control keeps its own face and only bold and italic change.
void applyFontChoice(QWidget* control, const QString& face, bool bold, bool italic);

} // namespace ui
