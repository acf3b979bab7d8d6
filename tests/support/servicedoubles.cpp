#include "servicedoubles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace testing
{

ui::Answer ScriptedMessageBoxes::show(
    const QString& prompt, const QString& title, ui::Buttons buttons)
{
    shown.append({ prompt, title, buttons });
    // Runs before the answer is taken, so the callback can still queue the answer to this very
    // box.
    if (onShow)
        onShow(shown.constLast());
    // An Ok box uses up no scripted answer; those wait for the next question.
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
    // A missing key gives nullopt, which stays distinct from a stored empty text.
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

// Runs pauses in the order they were booked, whatever their lengths in ms.
int ManualClock::advance()
{
    int ran = 0;
    while (!waits.isEmpty()) {
        // Taken off the list before it runs, because the callback may book another pause; that one
        // then runs in this same call.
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
    // With values 0.2 and 0.7 the calls give 0.2, 0.7, 0.7 and so on.
    const float value = values_.at(qMin(next_, values_.size() - 1));
    ++next_;
    return value;
}

bool FakeVolumes::isReady(const QString& root)
{
    ++readyQueries;
    return !notReady.contains(root);
}

// For 1000 ms this makes 16000 samples, so 32000 data bytes and a RIFF size of 32036. `amplitude`
// must fit in 16 bits.
QByteArray toneWave(int ms, int amplitude)
{
    const int rate = 16000;
    const int samples = rate * ms / 1000;
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(
            qint16(amplitude * std::sin(i * 2 * M_PI * 440 / rate)), data.data() + 2 * i);
    auto u32 = [](quint32 v) {
        QByteArray b(4, Qt::Uninitialized);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, Qt::Uninitialized);
        qToLittleEndian(v, b.data());
        return b;
    };
    return QByteArray("RIFF") + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1)
        + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

QByteArray engineTrace(const QList<TraceWord>& words)
{
    QByteArray trace("[Text analysis result]\n");
    // The reading is the ninth comma-separated field and the pronunciation the tenth. Nothing is
    // escaped, so a comma inside a word would shift them.
    for (const TraceWord& word : words)
        trace += QStringList { word.surface, word.partOfSpeech, QStringLiteral("*"),
            QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"),
            word.surface, word.reading, word.pronunciation, QStringLiteral("1/2"),
            QStringLiteral("*"), QStringLiteral("0") }
                     .join(u',')
                     .toUtf8()
            + '\n';
    return trace + "\n[Output label]\n0 100 xx^xx-sil+xx=xx\n";
}

FakeCommandRunner::FakeCommandRunner()
    : respond(kanaEngine)
{
}

void FakeCommandRunner::start(const ui::Command& command, QObject* context,
    std::function<void(const ui::CommandResult&)> done)
{
    commands << command;
    pending_.append({ command, context, std::move(done) });
}

bool FakeCommandRunner::finishOne()
{
    if (pending_.isEmpty())
        return false;
    // Leaves the queue first, so that `done` can start a further command, which finishAll() then
    // ends too.
    Pending next = pending_.takeFirst();
    const ui::CommandResult result = respond(next.command);
    // With the context gone only the callback is skipped: `respond` has still run, files included,
    // and the command counts as ended.
    if (next.context)
        next.done(result);
    return true;
}

int FakeCommandRunner::finishAll()
{
    int ended = 0;
    while (finishOne())
        ++ended;
    return ended;
}

QString FakeCommandRunner::argument(const ui::Command& command, const QString& option)
{
    // The first occurrence counts; an option that is absent or comes last gives an empty string.
    const qsizetype at = command.arguments.indexOf(option);
    return at >= 0 && at + 1 < command.arguments.size() ? command.arguments[at + 1] : QString();
}

ui::CommandResult FakeCommandRunner::kanaEngine(const ui::Command& command)
{
    const QString text = QString::fromUtf8(command.input).section(u'\n', 0, 0);
    QString katakana = text;
    // Shifts hiragana to katakana, as か (U+304B) to カ (U+30AB); other characters stay as they are.
    for (QChar& c : katakana)
        if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096)
            c = QChar(char16_t(c.unicode() + 0x60));
    // Both files are locals, closed on return and so complete on disk before finishOne() calls
    // `done`.
    QFile wav(argument(command, QStringLiteral("-ow")));
    QFile trace(argument(command, QStringLiteral("-ot")));
    if (!wav.open(QIODevice::WriteOnly) || !trace.open(QIODevice::WriteOnly))
        return { true, false, false, 1, {}, "cannot write" };
    wav.write(toneWave(1000));
    trace.write(engineTrace({ { text, QStringLiteral("名詞"), katakana, katakana } }));
    return { true, false, false, 0, {}, {} };
}

} // namespace testing
