/*
 * Holds the rules that move a kanji through the boxes. answer() changes the state and relies on
 * isDue(), which compares a day with the date due() works out from the box and the day of the last
 * move; kanjiOf() gives the keys under which states are stored.
 */
#include "logic/history/schedule.h"

#include <algorithm>

namespace history
{

QDate KanjiState::due(const SchoolCalendar& calendar) const
{
    if (!last.isValid())
        return {};
    switch (box) {
    case 1:
        return calendar.schoolDaysAfter(last, 1);
    case 2:
        return calendar.schoolDaysAfter(last, 3);
    case 3:
        return calendar.schoolDaysAfter(last, 10);
    case kDoneBox:
        return calendar.schoolDayFrom(SchoolCalendar::nextTermStart(last));
    default:
        return {};
    }
}

bool KanjiState::isDue(const QDate& today, const SchoolCalendar& calendar) const
{
    const QDate when = due(calendar);
    return when.isValid() && today >= when;
}

void KanjiState::answer(bool right, const QDate& day, const SchoolCalendar& calendar)
{
    ++answers;
    recent += right ? QLatin1Char('o') : QLatin1Char('x');
    // Drops the oldest results, so the text never grows past the limit.
    if (recent.size() > kRecentResults)
        recent = recent.right(kRecentResults);
    if (!right) {
        ++misses;
        box = 1;
        last = day;
        return;
    }
    // A right answer before the kanji is due leaves it where it is: the spacing is what
    // makes the later answer count.
    if (box == kNoBox || !isDue(day, calendar))
        return;
    // Box 2 entered on a Monday is due on Thursday in a week without days off: a right answer on
    // Wednesday changes nothing here, one on Thursday gives box 3. In the done box only the day
    // moves on, which sets the next check a term later.
    box = std::min(box + 1, int(kDoneBox));
    last = day;
}

static bool isIdeograph(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F);
}

QStringList kanjiOf(const QString& answer)
{
    QStringList kanji;
    // Whole code points are needed: a kanji beyond U+FFFF takes two QChars and would otherwise be
    // split.
    for (const char32_t c : answer.toUcs4()) {
        if (!isIdeograph(c))
            continue;
        const QString one = QString::fromUcs4(&c, 1);
        if (!kanji.contains(one))
            kanji << one;
    }
    return kanji;
}

} // namespace history
