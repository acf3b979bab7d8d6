/*
 * Answers which days are school days and counts forward over them, from a set of days off on top
 * of the weekends. Dates enter through the constructor, setHoliday or fromText, each of which
 * stops at kMaxHolidays. toText and fromText are a pair: the text one writes is in the form the
 * other reads.
 */
#include "logic/history/schoolcalendar.h"

#include <algorithm>

namespace history
{

namespace
{

// A search for a school day gives up after this many days (a calendar that marks a whole
// year off): the day it reached is taken.
constexpr int kSearchDays = 800;

} // namespace

SchoolCalendar::SchoolCalendar(const QSet<QDate>& holidays)
{
    for (const QDate& date : holidays) {
        if (holidays_.size() >= kMaxHolidays)
            break;
        if (date.isValid())
            holidays_.insert(date);
    }
}

bool SchoolCalendar::isSchoolDay(const QDate& date) const
{
    return date.isValid() && date.dayOfWeek() <= 5 && !holidays_.contains(date);
}

void SchoolCalendar::setHoliday(const QDate& date, bool holiday)
{
    if (!date.isValid())
        return;
    // Removing works even when the set is full; adding to a full set is silently ignored.
    if (!holiday)
        holidays_.remove(date);
    else if (holidays_.size() < kMaxHolidays)
        holidays_.insert(date);
}

QDate SchoolCalendar::schoolDayFrom(const QDate& date) const
{
    // The date itself is the first candidate, so a school day is returned unchanged. An invalid
    // date stays invalid through addDays and comes back invalid.
    QDate day = date;
    for (int i = 0; i < kSearchDays && !isSchoolDay(day); ++i)
        day = day.addDays(1);
    return day;
}

QDate SchoolCalendar::schoolDaysAfter(const QDate& date, int count) const
{
    QDate day = date;
    // Each step moves on one day before searching, so the start is not counted: one school day
    // after a Friday is the Monday, if that is not a day off.
    for (int i = 0; i < count; ++i)
        day = schoolDayFrom(day.addDays(1));
    return day;
}

int SchoolCalendar::termOf(const QDate& date)
{
    const int month = date.month();
    if (month >= 4 && month <= 8)
        return 1;
    if (month >= 9)
        return 2;
    return 3;
}

QDate SchoolCalendar::nextTermStart(const QDate& date)
{
    switch (termOf(date)) {
    case 1:
        return QDate(date.year(), 9, 1);
    case 2:
        // The second term runs from September to December, so the next one starts in the following
        // year; from January to March, April is still in the same year.
        return QDate(date.year() + 1, 1, 1);
    default:
        return QDate(date.year(), 4, 1);
    }
}

QString SchoolCalendar::toText() const
{
    QList<QDate> days(holidays_.begin(), holidays_.end());
    // QSet has no order, and the search for runs below needs neighbouring days side by side.
    std::sort(days.begin(), days.end());
    QStringList items;
    for (qsizetype i = 0; i < days.size();) {
        qsizetype j = i;
        // Joins consecutive days into one range. The length limit matches the check in fromText,
        // so a longer run is split into ranges that can be read back.
        while (j + 1 < days.size() && days[j + 1] == days[j].addDays(1)
            && days[i].daysTo(days[j + 1]) < kMaxRangeDays)
            ++j;
        const QString first = days[i].toString(Qt::ISODate);
        items << (j == i ? first : first + QStringLiteral("..") + days[j].toString(Qt::ISODate));
        i = j + 1;
    }
    return items.join(QLatin1Char(','));
}

SchoolCalendar SchoolCalendar::fromText(const QString& text)
{
    SchoolCalendar calendar;
    const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& raw : items) {
        const QString item = raw.trimmed();
        const qsizetype dots = item.indexOf(QStringLiteral(".."));
        const QDate first = QDate::fromString(dots < 0 ? item : item.left(dots), Qt::ISODate);
        const QDate last = dots < 0 ? first : QDate::fromString(item.mid(dots + 2), Qt::ISODate);
        // A malformed, reversed or overlong item is skipped alone; the items after it are still
        // read.
        if (!first.isValid() || !last.isValid() || last < first
            || first.daysTo(last) >= kMaxRangeDays)
            continue;
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            // Once the set is full, reading ends with the days gathered so far, even in the middle
            // of a range.
            if (calendar.holidays_.size() >= kMaxHolidays)
                return calendar;
            calendar.holidays_.insert(day);
        }
    }
    return calendar;
}

} // namespace history
