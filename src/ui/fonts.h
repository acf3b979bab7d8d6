#pragma once

#include <QFont>
#include <QString>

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

} // namespace ui
