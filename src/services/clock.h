#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

namespace ui
{

// The date, a seed for the random source, and pauses during which events go on.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    // The date and time of day, to the second: today() at the time of day it is now.
    virtual QDateTime now();
    virtual quint64 seed() = 0;
    // Runs `then` after `ms` milliseconds unless `context` has been destroyed meanwhile.
    virtual void after(int ms, QObject* context, std::function<void()> then) = 0;
};

// The short date form "yy/MM/dd", eight characters.
QString shortDate(const QDate& date);

class SystemClock : public Clock
{
public:
    QDate today() override;
    quint64 seed() override;
    void after(int ms, QObject* context, std::function<void()> then) override;
};

} // namespace ui
