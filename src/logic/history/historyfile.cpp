#include "logic/history/historyfile.h"

#include "logic/textfile/escapes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace history
{

namespace
{

const QByteArray kHeader = QByteArrayLiteral("mojipiyo-rireki\t1");
// Days and times are written and read by hand: Qt's formatted conversions cost tens of
// microseconds each, and a file holds thousands.
QByteArray digits(int value, int width)
{
    QByteArray text = QByteArray::number(value);
    return text.size() < width ? QByteArray(width - text.size(), '0') + text : text;
}

QByteArray dayText(const QDate& day)
{
    return digits(day.year(), 4) + '-' + digits(day.month(), 2) + '-' + digits(day.day(), 2);
}

QByteArray timeText(const QDateTime& when)
{
    const QTime t = when.time();
    return dayText(when.date()) + 'T' + digits(t.hour(), 2) + ':' + digits(t.minute(), 2) + ':'
        + digits(t.second(), 2);
}

// The number of `width` digits at `at`, or -1.
int number(QByteArrayView text, qsizetype at, int width)
{
    int value = 0;
    for (qsizetype i = at; i < at + width; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "yyyy-MM-dd" exactly; an invalid date otherwise.
QDate dayOf(QByteArrayView text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    const QDate day(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2));
    return day.isValid() && dayText(day) == text ? day : QDate();
}

// "yyyy-MM-ddTHH:mm:ss" exactly, as local time; an invalid one otherwise.
QDateTime timeOf(QByteArrayView text)
{
    if (text.size() != 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return {};
    const QDate day = dayOf(text.first(10));
    const QTime time(number(text, 11, 2), number(text, 14, 2), number(text, 17, 2));
    if (!day.isValid() || !time.isValid())
        return {};
    const QDateTime when(day, time);
    return when.isValid() && timeText(when) == text ? when : QDateTime();
}
constexpr int kLargestCount = 1000000000;
// Which days of the local calendar have every time of the day in them: no clock change
// between their start and the next day's. A time on such a day needs no QDateTime to be
// checked, which costs a call into the C library's time zone code (a look at the zone file
// on disk) each time.
class LocalDays
{
public:
    bool whole(const QDate& day)
    {
        const auto known = whole_.constFind(day.toJulianDay());
        if (known != whole_.cend())
            return *known;
        const QDateTime start(day, QTime(0, 0));
        const QDateTime next(day.addDays(1), QTime(0, 0));
        const bool whole = start.isValid() && next.isValid() && start.time() == QTime(0, 0)
            && next.time() == QTime(0, 0) && start.offsetFromUtc() == next.offsetFromUtc();
        whole_.insert(day.toJulianDay(), whole);
        return whole;
    }

private:
    QHash<qint64, bool> whole_;
};

// The day of a "yyyy-MM-ddTHH:mm:ss" time when it reads as timeOf() reads it; an invalid day
// otherwise.
QDate dayOfTime(QByteArrayView text, LocalDays& days)
{
    if (text.size() != 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return {};
    const QDate day = dayOf(text.first(10));
    if (!day.isValid()
        || !QTime::isValid(number(text, 11, 2), number(text, 14, 2), number(text, 17, 2)))
        return {};
    if (days.whole(day) || timeOf(text).isValid())
        return day;
    return {};
}

// A text as the file holds it: whole characters (a lone half of a surrogate pair becomes
// U+FFFD, as UTF-8 writes it), at most `limit` of them.
QString cleanText(const QString& text, int limit)
{
    QList<uint> points = text.toUcs4();
    if (points.size() > limit)
        points.resize(limit);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

// The control characters a field escapes, so that it stays in its tab-separated column.
constexpr QStringView kEscaped = u"\t\n\r";

QByteArray escaped(const QString& text)
{
    return textfile::backslashEscaped(text, kEscaped).toUtf8();
}

std::optional<QString> unescaped(QByteArrayView field)
{
    if (std::find(field.begin(), field.end(), '\r') != field.end())
        return std::nullopt;
    const QString text = QString::fromUtf8(field);
    // Only what this writer writes reads: valid UTF-8 that comes back as the same bytes.
    if (text.toUtf8() != field.toByteArray())
        return std::nullopt;
    return textfile::backslashUnescaped(text, kEscaped);
}

// Whether `field` reads as a text of at most `limit` characters, exactly as unescaped() and
// Answer::bounded() would find it, without making the text: valid UTF-8 that comes back as the
// same bytes (no byte order mark at its start), no CR, only the known escapes.
bool textFits(QByteArrayView field, int limit)
{
    qsizetype characters = 0;
    bool ascii = true;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto c = uchar(field[i]);
        if (c == '\r')
            return false;
        if (c >= 0x80) {
            ascii = false;
            if ((c & 0xC0) != 0x80)
                ++characters;
            continue;
        }
        ++characters;
        if (c == '\\') {
            if (++i == field.size())
                return false;
            const char next = field[i];
            if (next != '\\' && next != 't' && next != 'n' && next != 'r')
                return false;
        }
    }
    if (!ascii && (!field.isValidUtf8() || field.startsWith("\xEF\xBB\xBF")))
        return false;
    return characters <= limit;
}

// Whether `field` is base64 exactly as QByteArray::toBase64() writes it (the padding, no
// stray bits), of at most `limit` bytes decoded.
bool base64Fits(QByteArrayView field, int limit)
{
    const qsizetype n = field.size();
    if (n % 4 != 0)
        return false;
    int padding = 0;
    if (n > 0 && field[n - 1] == '=')
        padding = field[n - 2] == '=' ? 2 : 1;
    if (n / 4 * 3 - padding > limit)
        return false;
    auto value = [](char c) {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    for (qsizetype i = 0; i < n - padding; ++i)
        if (value(field[i]) < 0)
            return false;
    // The bits past the last whole byte are zero.
    if (padding == 2 && (value(field[n - 3]) & 0x0F) != 0)
        return false;
    if (padding == 1 && (value(field[n - 2]) & 0x03) != 0)
        return false;
    return true;
}

std::optional<int> countOf(QByteArrayView field, int low, int high)
{
    bool ok = false;
    const int value = field.toByteArray().toInt(&ok);
    if (!ok || value < low || value > high || QByteArray::number(value) != field)
        return std::nullopt;
    return value;
}

QByteArray modeCode(Mode mode)
{
    return mode == Mode::Reading ? QByteArrayLiteral("y") : QByteArrayLiteral("k");
}

std::optional<Mode> modeOf(QByteArrayView field)
{
    if (field == "y")
        return Mode::Reading;
    if (field == "k")
        return Mode::Writing;
    return std::nullopt;
}

QByteArray kindCode(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Run:
        return QByteArrayLiteral("run");
    case AnswerKind::Review:
        return QByteArrayLiteral("review");
    case AnswerKind::Retry:
        return QByteArrayLiteral("retry");
    }
    return {};
}

std::optional<AnswerKind> kindOf(QByteArrayView field)
{
    for (const AnswerKind kind : { AnswerKind::Run, AnswerKind::Review, AnswerKind::Retry })
        if (field == kindCode(kind))
            return kind;
    return std::nullopt;
}

QByteArray stateLine(char tag, Mode mode, const QString& kanji, const KanjiState& state)
{
    QByteArray line;
    line += tag;
    line += '\t' + modeCode(mode) + '\t' + escaped(kanji) + '\t' + QByteArray::number(state.box)
        + '\t' + (state.last.isValid() ? dayText(state.last) : QByteArrayLiteral("-")) + '\t'
        + QByteArray::number(state.misses) + '\t' + QByteArray::number(state.answers) + '\t'
        + state.recent.toLatin1() + '\n';
    return line;
}

// One state line's fields after its tag; false when they do not read.
bool readState(const QList<QByteArrayView>& fields, States& into)
{
    if (fields.size() != 8)
        return false;
    const auto mode = modeOf(fields[1]);
    const auto kanji = unescaped(fields[2]);
    const auto box = countOf(fields[3], KanjiState::kNoBox, KanjiState::kDoneBox);
    const auto misses = countOf(fields[5], 0, kLargestCount);
    const auto answers = countOf(fields[6], 0, kLargestCount);
    if (!mode || !kanji || kanjiOf(*kanji) != QStringList { *kanji } || !box || !misses || !answers
        || *misses > *answers)
        return false;
    KanjiState state;
    state.box = *box;
    state.misses = *misses;
    state.answers = *answers;
    if (fields[4] != "-") {
        state.last = dayOf(fields[4]);
        if (!state.last.isValid())
            return false;
    }
    // A kanji in a box got there on a day; one in no box has no such day.
    if ((state.box == KanjiState::kNoBox) != !state.last.isValid())
        return false;
    const QByteArrayView recent = fields[7];
    if (recent.size() > KanjiState::kRecentResults || recent.size() > state.answers)
        return false;
    for (const char c : recent)
        if (c != 'o' && c != 'x')
            return false;
    state.recent = QString::fromLatin1(recent);
    auto& of = into.of(*mode);
    if (of.contains(*kanji) || of.size() >= History::kMaxStates)
        return false;
    of.insert(*kanji, state);
    return true;
}

QByteArray answerLine(const Answer& a)
{
    QByteArray line = QByteArrayLiteral("a\t");
    line += timeText(a.when) + '\t' + modeCode(a.mode) + '\t' + (a.right ? "o" : "x") + '\t'
        + kindCode(a.kind) + '\t' + escaped(a.set) + '\t' + escaped(a.sentence) + '\t'
        + QByteArray::number(a.position) + '\t' + QByteArray::number(a.length) + '\t'
        + escaped(a.answer) + '\t' + escaped(a.given) + '\t' + escaped(a.hint) + '\t'
        + (a.changed ? "t" : "-") + '\t' + a.drawing.toBase64() + '\n';
    return line;
}

// An answer line of the file as a change keeps it: the line itself (without its LF), and
// what the schedule and the bounds need of it.
struct AnswerLine {
    QByteArray bytes;
    Mode mode = Mode::Reading;
    bool right = false;
    AnswerKind kind = AnswerKind::Run;
    QDate day;
    QString answer;
    qsizetype drawingAt = 0; // where the drawing, the last field, begins in `bytes`
};

// The line's fields after its tag checked as readAnswer() checks them, without decoding the
// texts or the drawing; nothing when they do not read.
std::optional<AnswerLine> readAnswerLine(const QList<QByteArrayView>& fields, LocalDays& days)
{
    if (fields.size() != 14)
        return std::nullopt;
    AnswerLine a;
    a.day = dayOfTime(fields[1], days);
    const auto mode = modeOf(fields[2]);
    const auto kind = kindOf(fields[4]);
    const auto answer = unescaped(fields[9]);
    if (!a.day.isValid() || !mode || (fields[3] != "o" && fields[3] != "x") || !kind || !answer
        || !textFits(fields[5], Answer::kMaxText) || !textFits(fields[6], Answer::kMaxText)
        || !countOf(fields[7], -32768, 32767) || !countOf(fields[8], -32768, 32767)
        || !textFits(fields[9], Answer::kMaxAnswer) || !textFits(fields[10], Answer::kMaxShort)
        || !textFits(fields[11], Answer::kMaxShort) || (fields[12] != "t" && fields[12] != "-")
        || !base64Fits(fields[13], Answer::kMaxDrawingBytes))
        return std::nullopt;
    a.mode = *mode;
    a.right = fields[3] == "o";
    a.kind = *kind;
    a.answer = *answer;
    return a;
}

std::optional<Answer> readAnswer(const QList<QByteArrayView>& fields, LocalDays& days)
{
    const std::optional<AnswerLine> line = readAnswerLine(fields, days);
    if (!line)
        return std::nullopt;
    Answer a;
    a.when = timeOf(fields[1]);
    a.mode = line->mode;
    a.right = line->right;
    a.kind = line->kind;
    a.set = *unescaped(fields[5]);
    a.sentence = *unescaped(fields[6]);
    a.position = qint16(*countOf(fields[7], -32768, 32767));
    a.length = qint16(*countOf(fields[8], -32768, 32767));
    a.answer = line->answer;
    a.given = *unescaped(fields[10]);
    a.hint = *unescaped(fields[11]);
    a.changed = fields[12] == "t";
    a.drawing = QByteArray::fromBase64(fields[13].toByteArray());
    return a;
}

AnswerLine lineOf(const Answer& a)
{
    AnswerLine line;
    line.bytes = answerLine(a);
    line.bytes.chop(1);
    line.mode = a.mode;
    line.right = a.right;
    line.kind = a.kind;
    line.day = a.when.date();
    line.answer = a.answer;
    line.drawingAt = line.bytes.lastIndexOf('\t') + 1;
    return line;
}

// What the schedule and the bounds ask of an answer, kept whole or as its line.
QDate dayOfAnswer(const Answer& a)
{
    return a.when.date();
}
QDate dayOfAnswer(const AnswerLine& a)
{
    return a.day;
}
bool hasDrawing(const Answer& a)
{
    return !a.drawing.isEmpty();
}
bool hasDrawing(const AnswerLine& a)
{
    return a.drawingAt < a.bytes.size();
}
void dropDrawing(Answer& a)
{
    a.drawing.clear();
}
void dropDrawing(AnswerLine& a)
{
    a.bytes.truncate(a.drawingAt);
}

// `base` with the first `count` of `answers` applied in order (a retry moves nothing), at
// most History::kMaxStates states per kind of practice.
template <class A>
States statesAfter(
    States states, const QList<A>& answers, qsizetype count, const SchoolCalendar& calendar)
{
    for (qsizetype i = 0; i < count; ++i) {
        const A& a = answers[i];
        if (a.kind == AnswerKind::Retry)
            continue;
        for (const QString& kanji : kanjiOf(a.answer))
            states.of(a.mode)[kanji].answer(a.right, dayOfAnswer(a), calendar);
    }
    for (const Mode mode : { Mode::Reading, Mode::Writing }) {
        auto& of = states.of(mode);
        for (auto it = of.begin(); it != of.end() && of.size() > History::kMaxStates;) {
            if (it->box == KanjiState::kNoBox)
                it = of.erase(it);
            else
                ++it;
        }
        while (of.size() > History::kMaxStates)
            of.erase(std::prev(of.end()));
    }
    return states;
}

// Folds the oldest answers past History::kMaxAnswers into `base`.
template <class A> void foldOldest(States& base, QList<A>& answers, const SchoolCalendar& calendar)
{
    if (answers.size() > History::kMaxAnswers) {
        const qsizetype dropped = answers.size() - History::kMaxAnswers;
        base = statesAfter(base, answers, dropped, calendar);
        answers.remove(0, dropped);
    }
}

// Drops the drawings past the bounds, the oldest first.
template <class A> void dropOldDrawings(QList<A>& answers)
{
    QHash<QString, int> perAnswer;
    int drawings = 0;
    for (qsizetype i = answers.size() - 1; i >= 0; --i) {
        A& a = answers[i];
        if (!hasDrawing(a))
            continue;
        int& mine = perAnswer[a.answer];
        if (mine >= History::kMaxDrawingsPerAnswer || drawings >= History::kMaxDrawings) {
            dropDrawing(a);
            continue;
        }
        ++mine;
        ++drawings;
    }
}

// Walks the lines of a file: each handed over without its LF; false when the file does not
// end with one (a file cut short).
template <class F> bool forEachLine(const QByteArray& bytes, F&& each)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            return false;
        if (!each(QByteArrayView(bytes).sliced(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

QList<QByteArrayView> fieldsOf(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    while (true) {
        const qsizetype tab = line.indexOf('\t', start);
        if (tab < 0) {
            fields << line.sliced(start);
            return fields;
        }
        fields << line.sliced(start, tab - start);
        start = tab + 1;
    }
}

// Which part of the file a line belongs to; the parts come in this order.
enum class Part { Header, States, Base, Answers };

// Reads the header, the states (checked, not kept: they are worked out again), the base into
// `base`, and hands each answer line's fields and the line to `answer`; false when the file is
// damaged. An empty file is an empty history.
template <class F> bool readParts(const QByteArray& bytes, States& base, F&& answer)
{
    if (bytes.isEmpty())
        return true;
    if (bytes.size() > HistoryFile::kMaxBytes)
        return false;
    Part part = Part::Header;
    States states;
    const bool whole = forEachLine(bytes, [&](QByteArrayView line) {
        if (part == Part::Header) {
            part = Part::States;
            return line == kHeader;
        }
        const QList<QByteArrayView> fields = fieldsOf(line);
        const QByteArrayView tag = fields[0];
        if (tag == "s" && part == Part::States)
            return readState(fields, states);
        if (tag == "b" && part <= Part::Base) {
            part = Part::Base;
            return readState(fields, base);
        }
        if (tag == "a") {
            part = Part::Answers;
            return answer(fields, line);
        }
        return false;
    });
    return whole && part != Part::Header;
}

// The header, the states now and the base.
QByteArray headOf(const States& now, const States& base)
{
    QByteArray out = kHeader + '\n';
    for (const Mode mode : { Mode::Reading, Mode::Writing }) {
        const auto& of = now.of(mode);
        for (auto it = of.cbegin(); it != of.cend(); ++it)
            out += stateLine('s', mode, it.key(), *it);
    }
    for (const Mode mode : { Mode::Reading, Mode::Writing }) {
        const auto& of = base.of(mode);
        for (auto it = of.cbegin(); it != of.cend(); ++it)
            out += stateLine('b', mode, it.key(), *it);
    }
    return out;
}

} // namespace

Answer Answer::bounded() const
{
    Answer a = *this;
    if (a.when.isValid()) {
        const QTime t = a.when.time();
        a.when = QDateTime(a.when.date(), QTime(t.hour(), t.minute(), t.second()));
    }
    a.set = cleanText(a.set, kMaxText);
    a.sentence = cleanText(a.sentence, kMaxText);
    a.answer = cleanText(a.answer, kMaxAnswer);
    a.given = cleanText(a.given, kMaxShort);
    a.hint = cleanText(a.hint, kMaxShort);
    if (a.drawing.size() > kMaxDrawingBytes)
        a.drawing.clear();
    return a;
}

States History::states(const SchoolCalendar& calendar) const
{
    return statesAfter(base, answers, answers.size(), calendar);
}

void History::bound(const SchoolCalendar& calendar)
{
    foldOldest(base, answers, calendar);
    for (Answer& a : answers)
        a = a.bounded();
    dropOldDrawings(answers);
}

QString HistoryFile::fileName(bool learnerMode, const QString& learnerName)
{
    return learnerMode ? QStringLiteral("k1") + learnerName + QStringLiteral(".rireki")
                       : QStringLiteral("piyokiroku.rireki");
}

QString HistoryFile::pathOf(const QString& programFolder, const QString& learner)
{
    return QDir(programFolder).filePath(fileName(!learner.isEmpty(), learner));
}

std::optional<History> HistoryFile::parse(const QByteArray& bytes)
{
    History history;
    LocalDays days;
    if (!readParts(bytes, history.base, [&](const QList<QByteArrayView>& fields, QByteArrayView) {
            const auto answer = readAnswer(fields, days);
            if (!answer || history.answers.size() >= History::kMaxAnswers)
                return false;
            history.answers << *answer;
            return true;
        }))
        return std::nullopt;
    return history;
}

std::optional<States> HistoryFile::parseStates(const QByteArray& head)
{
    States states;
    if (head.isEmpty())
        return states;
    bool first = true;
    bool done = false;
    const qsizetype end = head.lastIndexOf('\n');
    const bool read = forEachLine(head.left(end + 1), [&](QByteArrayView line) {
        if (done)
            return true;
        if (first) {
            first = false;
            return line == kHeader;
        }
        const QList<QByteArrayView> fields = fieldsOf(line);
        if (fields[0] != "s") {
            done = true;
            return fields[0] == "b" || fields[0] == "a";
        }
        return readState(fields, states);
    });
    // The head must hold the header and every state: it ends with the first other line or
    // with the file itself.
    if (!read || first)
        return std::nullopt;
    return states;
}

QByteArray HistoryFile::bytes(const History& history, const SchoolCalendar& calendar)
{
    QByteArray out = headOf(history.states(calendar), history.base);
    for (const Answer& a : history.answers)
        out += answerLine(a);
    return out;
}

std::optional<QByteArray> HistoryFile::appended(
    const QByteArray& bytes, const QList<Answer>& answers, const SchoolCalendar& calendar)
{
    // The lines of the answers are kept as they are, only checked: a change adds lines,
    // drops the oldest and cuts drawings off, and writes the states again.
    States base;
    QList<AnswerLine> lines;
    LocalDays days;
    if (!readParts(bytes, base, [&](const QList<QByteArrayView>& fields, QByteArrayView line) {
            auto answer = readAnswerLine(fields, days);
            if (!answer || lines.size() >= History::kMaxAnswers)
                return false;
            answer->bytes = line.toByteArray();
            answer->drawingAt = line.size() - fields[13].size();
            lines << std::move(*answer);
            return true;
        }))
        return std::nullopt;
    for (const Answer& a : answers)
        lines << lineOf(a.bounded());
    foldOldest(base, lines, calendar);
    dropOldDrawings(lines);
    QByteArray out = headOf(statesAfter(base, lines, lines.size(), calendar), base);
    qsizetype size = out.size();
    for (const AnswerLine& line : lines)
        size += line.bytes.size() + 1;
    out.reserve(size);
    for (const AnswerLine& line : lines) {
        out += line.bytes;
        out += '\n';
    }
    return out;
}

HistoryRead readHistory(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    // A file that is no plain file, is bigger than kMaxBytes or cannot be read is damaged.
    const auto bytes = textfile::readBytes(path);
    if (!bytes)
        return { HistoryState::Damaged, {} };
    auto history = HistoryFile::parse(*bytes);
    if (!history)
        return { HistoryState::Damaged, {} };
    return { HistoryState::Read, std::move(*history) };
}

StatesRead readStates(const QString& path)
{
    // The states come first and are short: two lines for each kanji met.
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return { HistoryState::Damaged, {} };
    QByteArray head;
    // Read in blocks until a line that is not a state begins, or the file ends.
    constexpr qint64 kBlock = 16 * 1024;
    bool whole = false;
    while (true) {
        const QByteArray block = file.read(kBlock);
        if (file.error() != QFileDevice::NoError)
            return { HistoryState::Damaged, {} };
        head += block;
        whole = block.size() < kBlock;
        if (whole || head.size() > HistoryFile::kMaxBytes)
            break;
        if (head.contains("\nb\t") || head.contains("\na\t"))
            break;
    }
    const auto states = HistoryFile::parseStates(head);
    // A file that ends inside a line was cut short.
    if (!states || (whole && !head.isEmpty() && !head.endsWith('\n')))
        return { HistoryState::Damaged, {} };
    return { HistoryState::Read, *states };
}

} // namespace history
