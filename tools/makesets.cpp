// Writes the ready-made problem sets that the program ships: eight sets of ten problems that
// together make every kanji of the first school year the answer of exactly one problem.
//
//     makesets <folder>      (the repository's data/shipped)
//
// Each problem is a sentence wholly in hiragana, the kanji, and the 1-based position and the
// length of the kana that the kanji stands for in that sentence. The files are written by the
// program's own text-file writer, so they are exactly what the problem editor would save.
// Every problem is checked before anything is written.

#include "logic/textfile/writer.h"

#include <QDir>
#include <QSet>
#include <QString>
#include <cstdio>
#include <vector>

namespace
{

struct Problem {
    const char* sentence; // wholly hiragana, at most ten characters
    const char* kanji;
    int position; // first kana of the target, 1-based
    int length; // kana the target spans
};

struct Set {
    const char* fileName;
    std::vector<Problem> problems;
};

// The readings are the ones each sentence uses: 二つ is ふた|つ, 四つ is よっ|つ, 九じ is く,
// 学校 is がっ|こう, 毛糸 is け|いと, お金 is お|かね.
const std::vector<Set> kSets = {
    { "1かず.ka1",
        {
            { "いちねんせいになる", "一", 1, 2 },
            { "りんごをふたつかう", "二", 5, 2 },
            { "さんにんであそぶ", "三", 1, 2 },
            { "みかんがよっつある", "四", 5, 2 },
            { "ごにんでうたう", "五", 1, 1 },
            { "ろくさいになった", "六", 1, 2 },
            { "にじのいろはななつ", "七", 7, 2 },
            { "はちがつはあつい", "八", 1, 2 },
            { "よるくじにねる", "九", 3, 1 },
            { "とおまでかぞえる", "十", 1, 2 },
        } },
    { "2ようび.ka1",
        {
            { "にちようびはやすみ", "日", 1, 2 },
            { "げつようびのあさ", "月", 1, 2 },
            { "かようびはたいいく", "火", 1, 1 },
            { "すいようびにあそぼう", "水", 1, 2 },
            { "もくようびのずこう", "木", 1, 2 },
            { "どようびのおでかけ", "土", 1, 1 },
            { "しんねんおめでとう", "年", 3, 2 },
            { "あさはやくおきる", "早", 3, 2 },
            { "ゆうやけがきれい", "夕", 1, 2 },
            { "なつやすみがくる", "休", 3, 2 },
        } },
    { "3しぜん.ka1",
        {
            { "てんきがいい", "天", 1, 2 },
            { "とりがそらをとぶ", "空", 4, 2 },
            { "あめがふる", "雨", 1, 2 },
            { "たかいやまにのぼる", "山", 4, 2 },
            { "かわでさかなをつる", "川", 1, 2 },
            { "いしをひろう", "石", 1, 2 },
            { "たんぼのかえる", "田", 1, 1 },
            { "はやしをさんぽする", "林", 1, 3 },
            { "もりのくまさん", "森", 1, 2 },
            { "くさがのびた", "草", 1, 2 },
        } },
    { "4からだ.ka1",
        {
            { "めをとじる", "目", 1, 1 },
            { "みみをすます", "耳", 1, 2 },
            { "くちをあける", "口", 1, 2 },
            { "てをあらう", "手", 1, 1 },
            { "あしがはやい", "足", 1, 2 },
            { "ちからがつよい", "力", 1, 3 },
            { "ほしをみる", "見", 4, 1 },
            { "いすからたつ", "立", 5, 1 },
            { "そとにでる", "出", 4, 1 },
            { "おふろにはいる", "入", 5, 2 },
        } },
    { "5ひとといきもの.ka1",
        {
            { "やさしいひと", "人", 5, 2 },
            { "こどもがあそぶ", "子", 1, 1 },
            { "おんなのこがわらう", "女", 1, 3 },
            { "おとこのこがはしる", "男", 1, 3 },
            { "おうさまのかんむり", "王", 1, 2 },
            { "なまえをかく", "名", 1, 1 },
            { "いきものがすき", "生", 1, 1 },
            { "いぬがほえる", "犬", 1, 2 },
            { "むしをつかまえる", "虫", 1, 2 },
            { "かいがらをあつめる", "貝", 1, 2 },
        } },
    { "6がっこう.ka1",
        {
            { "にゅうがくしき", "学", 4, 2 },
            { "がっこうにいく", "校", 3, 2 },
            { "せんせいにきく", "先", 1, 2 },
            { "ていねいにじをかく", "字", 6, 1 },
            { "さくぶんをよむ", "文", 3, 2 },
            { "ただしいこたえ", "正", 1, 2 },
            { "おんがくのじかん", "音", 1, 2 },
            { "たまいれをする", "玉", 1, 2 },
            { "たけうまにのる", "竹", 1, 2 },
            { "げんきにあいさつ", "気", 3, 1 },
        } },
    { "7いろとばしょ.ka1",
        {
            { "しろいくも", "白", 1, 2 },
            { "あおいそら", "青", 1, 2 },
            { "あかいりんご", "赤", 1, 2 },
            { "おおきなこえ", "大", 1, 2 },
            { "ちいさなあり", "小", 1, 2 },
            { "やねのうえのねこ", "上", 4, 2 },
            { "つくえのした", "下", 5, 2 },
            { "はこのなかをみる", "中", 4, 2 },
            { "みぎてをあげる", "右", 1, 2 },
            { "ひだりにまがる", "左", 1, 3 },
        } },
    { "8まちとかいもの.ka1",
        {
            { "まちのおみせ", "町", 1, 2 },
            { "むらのおまつり", "村", 1, 2 },
            { "くるまにのる", "車", 1, 3 },
            { "じゅうえんだま", "円", 4, 2 },
            { "ひゃくえんのあめ", "百", 1, 3 },
            { "せんえんさつ", "千", 1, 2 },
            { "おかねをはらう", "金", 2, 2 },
            { "はなやさんでかう", "花", 1, 2 },
            { "ほんやさんにいく", "本", 1, 2 },
            { "けいとをかう", "糸", 2, 2 },
        } },
};

// The kanji of the first school year.
const char kFirstYearKanji[]
    = "一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水"
      "正生青夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六";

bool isHiragana(QChar c)
{
    return c.unicode() >= 0x3041 && c.unicode() <= 0x3093;
}

// Reports every problem that could not be a sound problem of a shipped set.
bool check(const Set& set, QSet<QString>& kanjiSeen)
{
    bool ok = set.problems.size() == 10;
    if (!ok)
        std::fprintf(stderr, "%s: %zu problems, not ten\n", set.fileName, set.problems.size());
    for (const Problem& p : set.problems) {
        const QString sentence = QString::fromUtf8(p.sentence);
        const QString kanji = QString::fromUtf8(p.kanji);
        auto fail = [&](const char* why) {
            std::fprintf(stderr, "%s: %s (%s): %s\n", set.fileName, p.sentence, p.kanji, why);
            ok = false;
        };
        if (sentence.size() > 10)
            fail("longer than ten characters");
        for (QChar c : sentence) {
            if (!isHiragana(c)) {
                fail("not wholly hiragana");
                break;
            }
        }
        if (p.position < 1 || p.length < 1 || p.position + p.length - 1 > sentence.size())
            fail("target outside the sentence");
        if (kanji.size() != 1)
            fail("answer is not one kanji");
        if (!QString::fromUtf8(kFirstYearKanji).contains(kanji))
            fail("not a kanji of the first school year");
        if (kanjiSeen.contains(kanji))
            fail("kanji already used");
        kanjiSeen.insert(kanji);
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesets <folder>\n");
        return 2;
    }
    QSet<QString> kanjiSeen;
    bool ok = true;
    for (const Set& set : kSets)
        ok = check(set, kanjiSeen) && ok;
    for (QChar c : QString::fromUtf8(kFirstYearKanji)) {
        if (!kanjiSeen.contains(QString(c))) {
            std::fprintf(stderr, "%s is the answer of no problem\n", qPrintable(QString(c)));
            ok = false;
        }
    }
    if (!ok)
        return 1;

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const Set& set : kSets) {
        textfile::Writer writer;
        writer.writeQuoted({ int(set.problems.size()) - 1 });
        for (const Problem& p : set.problems)
            writer.writeQuoted({ QString::fromUtf8(p.sentence), QString::fromUtf8(p.kanji),
                p.position, p.length });
        const QString path = folder.filePath(QString::fromUtf8(set.fileName));
        const auto result = writer.save(path);
        if (!result.ok()) {
            std::fprintf(
                stderr, "%s: not written: %s\n", qPrintable(path), qPrintable(result.detail));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
