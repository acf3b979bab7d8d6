// The history file over any bytes: what reads is within the bounds; written and read back it
// is the same history, its head gives the same states as the whole, and after a change (an
// answer added, a result changed by the teacher, the bounds kept) it is written and read back
// the same way again.

#include "fuzzcheck.h"
#include "logic/history/historyfile.h"

using namespace history;

namespace
{

History savedAndRead(const History& history, const SchoolCalendar& calendar)
{
    const QByteArray bytes = HistoryFile::bytes(history, calendar);
    FUZZ_CHECK(bytes.size() <= HistoryFile::kMaxBytes);
    const auto read = HistoryFile::parse(bytes);
    FUZZ_CHECK(read.has_value()); // whatever the writer writes, the reader reads
    FUZZ_CHECK(*read == history);
    const auto states = HistoryFile::parseStates(bytes);
    FUZZ_CHECK(states.has_value());
    FUZZ_CHECK(*states == history.states(calendar));
    return *read;
}

Answer someAnswer(FuzzedDataProvider& in)
{
    Answer a;
    a.when = QDateTime(QDate(2027, 1, 1).addDays(in.ConsumeIntegralInRange<int>(-400, 400)),
        QTime(in.ConsumeIntegralInRange<int>(0, 23), in.ConsumeIntegralInRange<int>(0, 59),
            in.ConsumeIntegralInRange<int>(0, 59), in.ConsumeIntegralInRange<int>(0, 999)));
    a.mode = in.ConsumeBool() ? Mode::Reading : Mode::Writing;
    a.right = in.ConsumeBool();
    a.kind = AnswerKind(in.ConsumeIntegralInRange<int>(0, 2));
    a.set = fuzz::someText(in, 120);
    a.sentence = fuzz::someText(in, 120);
    a.position = in.ConsumeIntegral<qint16>();
    a.length = in.ConsumeIntegral<qint16>();
    a.answer = fuzz::someText(in, 3);
    a.given = fuzz::someText(in, 60);
    a.hint = fuzz::someText(in, 12);
    a.drawing = QByteArray::fromStdString(
        in.ConsumeRandomLengthString(in.ConsumeIntegralInRange<size_t>(0, 5000)));
    return a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // The first bytes choose the holidays and the change; the rest is the file.
    SchoolCalendar calendar;
    const int holidays = in.ConsumeIntegralInRange<int>(0, 8);
    for (int i = 0; i < holidays; ++i)
        calendar.setHoliday(
            QDate(2027, 1, 1).addDays(in.ConsumeIntegralInRange<int>(-60, 60)), true);
    const int change = in.ConsumeIntegralInRange<int>(0, 3);
    const size_t fileSize = in.ConsumeIntegralInRange<size_t>(0, in.remaining_bytes());
    const std::string file = in.ConsumeBytesAsString(fileSize);
    const QByteArray bytes = QByteArray::fromStdString(file);
    auto read = HistoryFile::parse(bytes);
    // A change that keeps the answers' lines as they are finds the same file damaged, and
    // writes what decoding it all and writing it again would.
    const auto appended = HistoryFile::appended(bytes, {}, calendar);
    FUZZ_CHECK(appended.has_value() == read.has_value());
    if (!read)
        return 0;
    {
        History whole = *read;
        whole.bound(calendar);
        FUZZ_CHECK(*appended == HistoryFile::bytes(whole, calendar));
    }
    FUZZ_CHECK(read->answers.size() <= History::kMaxAnswers);
    History history = *read;
    history.bound(calendar);
    history = savedAndRead(history, calendar);

    switch (change) {
    case 0: {
        QList<Answer> added;
        for (int i = 0; i < 3 && in.remaining_bytes() > 0; ++i)
            added << someAnswer(in);
        const QByteArray before = HistoryFile::bytes(history, calendar);
        for (const Answer& a : added)
            history.answers << a.bounded();
        History whole = history;
        whole.bound(calendar);
        FUZZ_CHECK(HistoryFile::appended(before, added, calendar)
            == std::optional<QByteArray>(HistoryFile::bytes(whole, calendar)));
        break;
    }
    case 1:
        if (!history.answers.isEmpty()) {
            Answer& a
                = history
                      .answers[in.ConsumeIntegralInRange<qsizetype>(0, history.answers.size() - 1)];
            a.right = !a.right;
            a.changed = true;
        }
        break;
    default:
        break;
    }
    history.bound(calendar);
    const States before = history.states(calendar);
    const History again = savedAndRead(history, calendar);
    FUZZ_CHECK(again.states(calendar) == before);
    return 0;
}
