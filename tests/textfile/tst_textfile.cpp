/*
 * Writes one record through the quoted writer and compares the exact text: strings in double
 * quotes, numbers bare, commas between, CR LF at the end.
 */
#include "testmain.h"
#include "textfile/codepage.h"
#include "textfile/reader.h"
#include "textfile/writer.h"

#include <QTemporaryDir>

class TestTextfile : public QObject {
    Q_OBJECT
private slots:
    void quotedWriter();
};

void TestTextfile::quotedWriter()
{
    textfile::Writer w;
    w.writeQuoted({QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2});
    QCOMPARE(w.content(), QStringLiteral("\"かわであそぶ\",\"川\",1,2\r\n"));
}

MOJIPIYO_TEST_MAIN(TestTextfile)
#include "tst_textfile.moc"
