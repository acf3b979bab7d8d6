#pragma once

// Small file helpers shared by the file-format tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace testing {

// Bytes written as spaced hexadecimal pairs: "826c 8272 20".
inline QByteArray hex(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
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
