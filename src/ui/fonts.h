#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace ui
{

// The faces the program's screens and files name.
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
// The installed families the writing quiz and the worksheets use when they are there: the
// textbook face of the model answers and the face that shows a kanji's stroke order.
inline const QString kTextbookFamily = QStringLiteral("Klee One");
inline const QString kStrokeOrderFamily = QStringLiteral("KanjiStrokeOrders");

// The family under which Qt lists the installed font that has `name` among its family names
// in any language: under a Japanese locale Qt lists "クレー One" for Klee One and
// "BIZ UDゴシック" for BIZ UDGothic, and either name finds it. Empty when no installed font
// has that name.
QString listedFamily(const QString& name);

// The name a file keeps for the listed `family`: the font's own English family name ("Klee
// One" for クレー One), which every locale finds again. `family` itself when no installed
// font has that name.
QString canonicalFamily(const QString& family);

// The installed family, as this locale lists it (listedFamily), that shows `face`. The program's
// three faces (also by their romanised names "MS Gothic", "MS PGothic", "MS Mincho") map to the
// first installed of their families: fixed-pitch gothic BIZ UDGothic, proportional gothic BIZ
// UDPGothic and mincho BIZ UDMincho, each with the IPA face of its kind as the fallback ("ＭＳ
// Ｐ明朝" likewise to BIZ UDPMincho). Any other installed face is its own family; a face that is
// not installed is shown in the gothic. An empty face stays empty.
QString installedFamily(const QString& face);

// The face under which the settings file keeps an installed `family` (by any of its names):
// the program's own face name when that name maps to exactly this family, else the font's
// English family name (canonicalFamily). So installedFamily(storedFace(f)) is f again, as
// listed, in any locale.
QString storedFace(const QString& family);

// Maps the program's faces to their families for fonts made from the bare names too (style
// sheets, fonts set elsewhere). Call once after the application object exists.
void installFontSubstitutions();

// A font of the installed family of `face`, the given size in points, bold and italic.
QFont makeFont(const QString& face, double pointSize, bool bold = false, bool italic = false);

// Sets the point size of the control's font, keeping its face and style.
void setPointSize(QWidget* control, double points);

// `font` in the chosen face, bold and italic, keeping its size. Without a face (an empty name)
// it keeps its own face and only bold and italic change.
QFont withFontChoice(QFont font, const QString& face, bool bold, bool italic);
// Gives the control its font with the chosen face, bold and italic (withFontChoice).
void applyFontChoice(QWidget* control, const QString& face, bool bold, bool italic);

} // namespace ui
