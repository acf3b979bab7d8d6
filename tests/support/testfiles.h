#pragma once

// Small file helpers shared by the file-format tests.
#include "logic/textfile/codepage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

namespace testing
{

// The settings file a first start writes: "app_path","ＭＳ ゴシック",#FALSE#,#FALSE# and CR LF,
// in code page 932.
inline const QByteArray kDefaultSettingsBytes = QByteArray("\"app_path\",\"")
    + QByteArray("\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e")
    + QByteArray("\",#FALSE#,#FALSE#\r\n");

// The names of the files (no folders) in `folder`, sorted by name.
inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Bytes written as spaced hexadecimal pairs: "826c 8272 20".
inline QByteArray hex(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// `text` in code page 932, as the program's files hold it (every character of it must have a
// code there).
inline QByteArray cp932(const QString& text)
{
    return textfile::encode(text).value();
}

// The whole file, or "<unreadable>".
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Writes the bytes as the whole file; fails the test when it cannot.
inline void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace testing
