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

std::optional<Answer> readAnswer(const QList<QByteArrayView>& fields)
{
    if (fields.size() != 14)
        return std::nullopt;
    Answer a;
    a.when = timeOf(fields[1]);
    if (!a.when.isValid())
        return std::nullopt;
    const auto mode = modeOf(fields[2]);
    const auto kind = kindOf(fields[4]);
    const auto set = unescaped(fields[5]);
    const auto sentence = unescaped(fields[6]);
    const auto position = countOf(fields[7], -32768, 32767);
    const auto length = countOf(fields[8], -32768, 32767);
    const auto answer = unescaped(fields[9]);
    const auto given = unescaped(fields[10]);
    const auto hint = unescaped(fields[11]);
    if (!mode || (fields[3] != "o" && fields[3] != "x") || !kind || !set || !sentence || !position
        || !length || !answer || !given || !hint || (fields[12] != "t" && fields[12] != "-"))
        return std::nullopt;
    a.mode = *mode;
    a.right = fields[3] == "o";
    a.kind = *kind;
    a.set = *set;
    a.sentence = *sentence;
    a.position = qint16(*position);
    a.length = qint16(*length);
    a.answer = *answer;
    a.given = *given;
    a.hint = *hint;
    a.changed = fields[12] == "t";
    const auto drawing = QByteArray::fromBase64Encoding(
        fields[13].toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!drawing || drawing.decoded.toBase64() != fields[13])
        return std::nullopt;
    a.drawing = drawing.decoded;
    if (a.bounded() != a)
        return std::nullopt;
    return a;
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

std::optional<QByteArray> readAll(const QString& path, qint64 limit, bool* missing)
{
    const QFileInfo info(path);
    *missing = !info.exists() && !info.isSymLink();
    if (*missing)
        return std::nullopt;
    QFile file(path);
    if (!info.isFile() || info.size() > HistoryFile::kMaxBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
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
    States states = base;
    for (const Answer& a : answers) {
        if (a.kind == AnswerKind::Retry)
            continue;
        for (const QString& kanji : kanjiOf(a.answer))
            states.of(a.mode)[kanji].answer(a.right, a.when.date(), calendar);
    }
    for (const Mode mode : { Mode::Reading, Mode::Writing }) {
        auto& of = states.of(mode);
        for (auto it = of.begin(); it != of.end() && of.size() > kMaxStates;) {
            if (it->box == KanjiState::kNoBox)
                it = of.erase(it);
            else
                ++it;
        }
        while (of.size() > kMaxStates)
            of.erase(std::prev(of.end()));
    }
    return states;
}

void History::bound(const SchoolCalendar& calendar)
{
    if (answers.size() > kMaxAnswers) {
        History dropped { base, answers.mid(0, answers.size() - kMaxAnswers) };
        base = dropped.states(calendar);
        answers.remove(0, answers.size() - kMaxAnswers);
    }
    QHash<QString, int> perAnswer;
    int drawings = 0;
    for (qsizetype i = answers.size() - 1; i >= 0; --i) {
        Answer& a = answers[i];
        a = a.bounded();
        if (a.drawing.isEmpty())
            continue;
        int& mine = perAnswer[a.answer];
        if (mine >= kMaxDrawingsPerAnswer || drawings >= kMaxDrawings) {
            a.drawing.clear();
            continue;
        }
        ++mine;
        ++drawings;
    }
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
    if (bytes.isEmpty())
        return history;
    if (bytes.size() > kMaxBytes)
        return std::nullopt;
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
            return readState(fields, history.base);
        }
        if (tag == "a") {
            part = Part::Answers;
            const auto answer = readAnswer(fields);
            if (!answer || history.answers.size() >= History::kMaxAnswers)
                return false;
            history.answers << *answer;
            return true;
        }
        return false;
    });
    if (!whole || part == Part::Header)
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
    QByteArray out = kHeader + '\n';
    const States now = history.states(calendar);
    for (const Mode mode : { Mode::Reading, Mode::Writing }) {
        const auto& of = now.of(mode);
        for (auto it = of.cbegin(); it != of.cend(); ++it)
            out += stateLine('s', mode, it.key(), *it);
    }
    for (const Mode mode : { Mode::Reading, Mode::Writing }) {
        const auto& of = history.base.of(mode);
        for (auto it = of.cbegin(); it != of.cend(); ++it)
            out += stateLine('b', mode, it.key(), *it);
    }
    for (const Answer& a : history.answers)
        out += answerLine(a);
    return out;
}

HistoryRead readHistory(const QString& path)
{
    bool missing = false;
    const auto bytes = readAll(path, HistoryFile::kMaxBytes + 1, &missing);
    if (missing)
        return {};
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
