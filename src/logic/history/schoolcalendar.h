#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace history
{

// The school's days: Monday to Friday, except the holidays the teacher marks (national
// holidays, the long holidays between terms, a sports day off...). The school year has three
// terms: April to August, September to December, January to March.
class SchoolCalendar
{
public:
    // No more holidays than this are kept (five school years' worth of days off).
    static constexpr int kMaxHolidays = 2000;
    // A single range of days off is at most this long.
    static constexpr int kMaxRangeDays = 366;

    SchoolCalendar() = default;
    explicit SchoolCalendar(const QSet<QDate>& holidays);

    bool isSchoolDay(const QDate& date) const;
    bool isHoliday(const QDate& date) const { return holidays_.contains(date); }
    const QSet<QDate>& holidays() const { return holidays_; }
    void setHoliday(const QDate& date, bool holiday);

    // The first school day on or after `date`.
    QDate schoolDayFrom(const QDate& date) const;
    // The `count`-th school day after `date` (1: the next school day after it).
    QDate schoolDaysAfter(const QDate& date, int count) const;

    // 1 (April to August), 2 (September to December) or 3 (January to March).
    static int termOf(const QDate& date);
    // The first day of the term after the term of `date`.
    static QDate nextTermStart(const QDate& date);

    // The holidays as text for the option file: ISO dates in order, a run of two or more
    // following days written as "first..last", items joined by commas
    // ("2027-03-20,2027-03-25..2027-04-05"). Reading ignores an item that is not a date or a
    // range of at most kMaxRangeDays, and stops at kMaxHolidays days.
    QString toText() const;
    static SchoolCalendar fromText(const QString& text);

    bool operator==(const SchoolCalendar&) const = default;

private:
    QSet<QDate> holidays_;
};

} // namespace history
