#pragma once

// Reads a CSV file with Python's csv module, a reader of its own, as a spreadsheet would.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace testing
{

// The rows of a CSV file as Python's csv module reads them, as a spreadsheet would; false
// when the file does not begin with the UTF-8 byte-order mark or does not read.
inline bool readWithPython(const QByteArray& csv, QList<QStringList>& rows)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return false;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return false;
    file.close();
    const char* script = "import csv, json, sys\n"
                         "data = open(sys.argv[1], 'rb').read()\n"
                         "assert data.startswith(b'\\xef\\xbb\\xbf')\n"
                         "text = data.decode('utf-8-sig')\n"
                         "rows = list(csv.reader(text.splitlines(keepends=True), strict=True))\n"
                         "sys.stdout.write(json.dumps(rows))\n";
    QProcess process;
    process.start(python, { QStringLiteral("-c"), QString::fromLatin1(script), path });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return false;
    const QJsonArray read = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    for (const auto& row : read)
        rows << row.toVariant().toStringList();
    return true;
}

} // namespace testing
