#include "servicedoubles.h"

#include <QCoreApplication>
#include <QTest>

namespace testing
{

ui::Answer ScriptedMessageBoxes::show(
    const QString& prompt, const QString& title, ui::Buttons buttons)
{
    shown.append({ prompt, title, buttons });
    if (onShow)
        onShow(shown.constLast());
    if (buttons == ui::Buttons::Ok)
        return ui::Answer::Ok;
    return answers.isEmpty() ? ui::Answer::No : answers.dequeue();
}

QStringList ScriptedMessageBoxes::prompts() const
{
    QStringList list;
    for (const auto& s : shown)
        list << s.prompt;
    return list;
}

QStringList ScriptedMessageBoxes::titles() const
{
    QStringList list;
    for (const auto& s : shown)
        list << s.title;
    return list;
}

static QString settingsKey(const QString& a, const QString& s, const QString& k)
{
    return a + QLatin1Char('/') + s + QLatin1Char('/') + k;
}

std::optional<QString> MemorySettingsStore::value(
    const QString& application, const QString& section, const QString& key)
{
    auto it = values.constFind(settingsKey(application, section, key));
    if (it == values.constEnd())
        return std::nullopt;
    return *it;
}

bool MemorySettingsStore::setValue(
    const QString& application, const QString& section, const QString& key, const QString& value)
{
    if (refuseWrites)
        return false;
    values.insert(settingsKey(application, section, key), value);
    return true;
}

QStringList RecordingSoundPlayer::names() const
{
    QStringList list;
    for (const QString& p : played)
        list << QFileInfo(p).fileName();
    return list;
}

void ManualClock::after(int ms, QObject* context, std::function<void()> then)
{
    waits.append({ ms, context, std::move(then) });
}

int ManualClock::advance()
{
    int ran = 0;
    while (!waits.isEmpty()) {
        Wait wait = waits.takeFirst();
        if (wait.context.isNull())
            continue;
        wait.then();
        ++ran;
    }
    return ran;
}

float FixedRandom::next()
{
    if (values_.isEmpty())
        return 0.0f;
    const float value = values_.at(qMin(next_, values_.size() - 1));
    ++next_;
    return value;
}

bool FakeVolumes::isReady(const QString& root)
{
    ++readyQueries;
    return !notReady.contains(root);
}

} // namespace testing
