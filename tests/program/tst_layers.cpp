// The folders of src/ are the layers. This test reads the real #include lines of every source
// file and holds the arrows between folders against the list in docs/ARCHITECTURE.md, against
// the layer order (no folder pair imports both ways, the logic never reaches a widget), and
// against the libraries each folder's library links (the build writes them to
// generated/libraries.txt): a library links exactly the libraries whose headers it includes.

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace
{

using Edges = QMap<QString, QSet<QString>>;

// The folder a path under src/ belongs to: logic/<subject>, screens/<subject>, ui/<sub> for a
// folder below ui/, else the top folder (services, ui, program).
QString folderOf(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > 2)
        return parts[0] + QLatin1Char('/') + parts[1];
    return parts[0];
}

Edges includeEdges(const QString& src)
{
    static const QRegularExpression include(
        QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+/[^"]+)")re"),
        QRegularExpression::MultilineOption);
    Edges edges;
    QDirIterator it(src, { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString from = folderOf(path.mid(src.size() + 1));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        const QString text = QString::fromUtf8(file.readAll());
        edges[from];
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString to = folderOf(m.next().captured(1));
            if (to != from)
                edges[from].insert(to);
        }
    }
    return edges;
}

// The list in docs/ARCHITECTURE.md: the lines "from -> to, to" between the two marker lines.
Edges documentedEdges(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    Edges edges;
    bool inside = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line == QLatin1String("<!-- folder arrows begin -->"))
            inside = true;
        else if (line == QLatin1String("<!-- folder arrows end -->"))
            inside = false;
        else if (inside && line.contains(QLatin1String("->"))) {
            const QString from = line.section(QLatin1String("->"), 0, 0).trimmed();
            edges[from];
            for (const QString& to :
                line.section(QLatin1String("->"), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                edges[from].insert(to.trimmed());
        }
    }
    return edges;
}

QString describe(const Edges& edges)
{
    QStringList out;
    for (auto it = edges.cbegin(); it != edges.cend(); ++it) {
        QStringList to(it.value().cbegin(), it.value().cend());
        to.sort();
        out << it.key() + QStringLiteral(" -> ") + to.join(QStringLiteral(", "));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace

class LayersTest : public QObject
{
    Q_OBJECT

private slots:
    void documentedArrowsAreTheIncludes();
    void noFolderPairImportsBothWays();
    void arrowsFollowTheLayerOrder();
    void librariesLinkWhatTheyInclude();
};

void LayersTest::documentedArrowsAreTheIncludes()
{
    const Edges real = includeEdges(QStringLiteral(MOJIPIYO_SOURCE_DIR "/src"));
    const Edges documented
        = documentedEdges(QStringLiteral(MOJIPIYO_SOURCE_DIR "/docs/ARCHITECTURE.md"));
    QVERIFY2(!documented.isEmpty(), "docs/ARCHITECTURE.md lists no folder arrows");
    QCOMPARE(describe(real), describe(documented));
}

void LayersTest::noFolderPairImportsBothWays()
{
    const Edges real = includeEdges(QStringLiteral(MOJIPIYO_SOURCE_DIR "/src"));
    for (auto it = real.cbegin(); it != real.cend(); ++it)
        for (const QString& to : it.value())
            QVERIFY2(!real.value(to).contains(it.key()),
                qPrintable(it.key() + QStringLiteral(" and ") + to
                    + QStringLiteral(" include each other")));
}

// services at the bottom (it includes nothing of the program), then logic, ui, screens and the
// program at the top: every arrow points down, and a screen group never includes another.
void LayersTest::arrowsFollowTheLayerOrder()
{
    const QStringList order { QStringLiteral("services"), QStringLiteral("logic"),
        QStringLiteral("ui"), QStringLiteral("screens"), QStringLiteral("program") };
    const Edges real = includeEdges(QStringLiteral(MOJIPIYO_SOURCE_DIR "/src"));
    for (auto it = real.cbegin(); it != real.cend(); ++it) {
        const QString fromLayer = it.key().section(QLatin1Char('/'), 0, 0);
        QVERIFY2(
            order.contains(fromLayer), qPrintable(QStringLiteral("unknown folder ") + it.key()));
        for (const QString& to : it.value()) {
            const QString toLayer = to.section(QLatin1Char('/'), 0, 0);
            const QString arrow = it.key() + QStringLiteral(" -> ") + to;
            QVERIFY2(order.indexOf(toLayer) <= order.indexOf(fromLayer), qPrintable(arrow));
            QVERIFY2(
                fromLayer != QLatin1String("screens") || toLayer != fromLayer, qPrintable(arrow));
        }
    }
}

void LayersTest::librariesLinkWhatTheyInclude()
{
    QFile file(QStringLiteral(MOJIPIYO_BINARY_DIR "/generated/libraries.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QMap<QString, QString> libraryOfFolder;
    QMap<QString, QSet<QString>> links;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2)
            continue;
        libraryOfFolder[words[1]] = words[0];
        for (const QString& link : words.mid(2))
            if (link.startsWith(QLatin1String("mojipiyo_")))
                links[words[0]].insert(link);
    }
    QVERIFY(libraryOfFolder.size() > 10);
    const Edges real = includeEdges(QStringLiteral(MOJIPIYO_SOURCE_DIR "/src"));
    for (auto it = libraryOfFolder.cbegin(); it != libraryOfFolder.cend(); ++it) {
        QSet<QString> expected;
        for (const QString& to : real.value(it.key()))
            if (libraryOfFolder.contains(to))
                expected.insert(libraryOfFolder.value(to));
        QStringList want(expected.cbegin(), expected.cend()),
            have(links.value(it.value()).cbegin(), links.value(it.value()).cend());
        want.sort();
        have.sort();
        QCOMPARE(it.value() + QStringLiteral(": ") + have.join(QLatin1Char(' ')),
            it.value() + QStringLiteral(": ") + want.join(QLatin1Char(' ')));
    }
}

QTEST_GUILESS_MAIN(LayersTest)
#include "tst_layers.moc"
