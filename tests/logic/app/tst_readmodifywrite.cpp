// The property of fuzz_readmodifywrite (see fuzz/readmodifywrite.h) over a few thousand file
// contents made by damaging the files of a program folder the way disks, editors and
// half-finished copies damage them: bytes that are not code page 932, counts too low, too
// high, negative or out of range, files cut anywhere, records repeated, junk appended, empty
// files. Nothing that was readable before a change may be lost by it.
#include "readmodifywrite.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

namespace
{

QByteArray damaged(QByteArray bytes, QRandomGenerator& chance)
{
    const int kinds = 8;
    switch (chance.bounded(kinds)) {
    case 0: // a byte that is not code page 932, or a lead byte without its trail byte
        bytes.insert(chance.bounded(bytes.size() + 1), chance.bounded(2) ? '\x82' : '\xFF');
        break;
    case 1: // cut anywhere
        bytes.truncate(chance.bounded(bytes.size() + 1));
        break;
    case 2: { // another count
        static const char* counts[] = { "0", "1", "3", "-2", "99999", "101", " 1 ", "x" };
        const qsizetype end = bytes.indexOf('\r');
        bytes.replace(0, end < 0 ? bytes.size() : end, counts[chance.bounded(8)]);
        break;
    }
    case 3: // a line repeated
    {
        const QList<QByteArray> lines = bytes.split('\n');
        const QByteArray line = lines[chance.bounded(lines.size())];
        bytes.append(line + '\n');
        break;
    }
    case 4: // junk at the end
        bytes.append(chance.bounded(2) ? QByteArray("\"x\"\r\n") : QByteArray("\r\n\r\n"));
        break;
    case 5: // empty
        bytes.clear();
        break;
    case 6: // one byte changed
        if (!bytes.isEmpty())
            bytes[chance.bounded(bytes.size())] = char(chance.bounded(256));
        break;
    default: // a quote or a line break inside a field
        bytes.insert(chance.bounded(bytes.size() + 1), chance.bounded(2) ? "\"" : "\r\n");
        break;
    }
    return bytes;
}

} // namespace

class TestReadModifyWrite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingReadableIsLost();
};

void TestReadModifyWrite::initTestCase()
{
    // Each save waits for the disk; a folder in memory keeps the thousand folders quick.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
}

void TestReadModifyWrite::nothingReadableIsLost()
{
    const QMap<QString, QByteArray> files = rmw::defaultFiles();
    const QStringList names = files.keys();
    QRandomGenerator chance(20261220);
    int checked = 0;
    for (int round = 0; round < 600; ++round) {
        for (int op = 0; op < rmw::kChanges; ++op) {
            const int file = chance.bounded(int(names.size()));
            QByteArray content = files[names[file]];
            const int damages = chance.bounded(1, 3);
            for (int d = 0; d < damages; ++d)
                content = damaged(content, chance);
            const QByteArray input
                = QByteArray(1, char(op)) + char(file) + char(chance.bounded(256)) + content;
            const QString failure = rmw::check(input);
            QVERIFY2(failure.isEmpty(),
                qPrintable(failure + QStringLiteral(" for the input ")
                    + QString::fromLatin1(input.toHex(' '))));
            ++checked;
        }
    }
    QCOMPARE(checked, 600 * rmw::kChanges);
}

QTEST_GUILESS_MAIN(TestReadModifyWrite)
#include "tst_readmodifywrite.moc"
