/*
 * Takes the date, time, seed and delayed calls from the system's clocks and Qt's timer.
 */
#include "services/clock.h"

#include <QTimer>
#include <chrono>

namespace ui
{

QString shortDate(const QDate& date)
{
    return date.toString(QStringLiteral("yy/MM/dd"));
}

QDateTime Clock::now()
{
    // Milliseconds are dropped. The date comes from the virtual today(), so a subclass with a
    // fixed date keeps it here.
    const QTime time = QTime::currentTime();
    return QDateTime(today(), QTime(time.hour(), time.minute(), time.second()));
}

QDate SystemClock::today()
{
    return QDate::currentDate();
}

quint64 SystemClock::seed()
{
    return quint64(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ quint64(std::chrono::system_clock::now().time_since_epoch().count());
}

void SystemClock::after(int ms, QObject* context, std::function<void()> then)
{
    QTimer::singleShot(ms, context, std::move(then));
}

} // namespace ui
