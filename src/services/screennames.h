#pragma once

#include <QString>

// The names of the program's screens, as the screen registry knows them. Every screen is
// loaded, shown and unloaded by one of these names; a name the registry does not know is
// reported as a warning.
namespace ui::screenNames
{

inline const QString frmhyosi = QStringLiteral("frmhyosi");
inline const QString frmfile = QStringLiteral("frmfile");
inline const QString frmmondai = QStringLiteral("frmmondai");
inline const QString frmkanjiy1 = QStringLiteral("frmkanjiy1");
inline const QString frmkanjik = QStringLiteral("frmkanjik");
inline const QString frmfutosa = QStringLiteral("frmfutosa");
inline const QString frmtokuten = QStringLiteral("frmtokuten");
inline const QString frmkekka = QStringLiteral("frmkekka");
inline const QString frmsiyousya = QStringLiteral("frmsiyousya");
// The teacher's views of the records: a learner's chart and the class overview.
inline const QString frmgurafu = QStringLiteral("frmgurafu");
inline const QString frmitiran = QStringLiteral("frmitiran");
inline const QString frmsettei = QStringLiteral("frmsettei");

} // namespace ui::screenNames
