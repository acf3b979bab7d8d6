#pragma once

// What a PDF holds as poppler's tools read it: the text of its pages and their count. A tool
// that fails, hangs or prints no answer fails the running test function (and the result is
// then empty, or -1 pages), so that a check of what is missing from the text cannot pass on a
// PDF that was never read.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace testing
{

// The output of `program` run on `arguments`; a null string (and the test failed) when it
// cannot run, takes more than a minute or ends with an error.
inline QString popplerOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("%1 %2 failed: %3")
                                    .arg(program, arguments.join(u' '), process.errorString())),
            __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF, as pdftotext reads it, with every blank taken out. The text
// is NFKC-normalised: where a face draws a kanji and a Kangxi radical with one glyph (雨 and
// ⾬), the PDF's text map may name the radical.
inline QStringList pdfPages(const QString& path)
{
    const QString text = popplerOutput(QStringLiteral("pdftotext"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") })
                             .normalized(QString::NormalizationForm_KC);
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page.remove(QRegularExpression(QStringLiteral("\\s")));
    return pages;
}

// The text of a whole PDF as pdfPages reads it, the pages one after the other.
inline QString pdfText(const QString& path)
{
    return pdfPages(path).join(QString());
}

// The number of pages pdfinfo gives for a PDF; -1 (and the test failed) without one.
inline int pdfPageCount(const QString& path)
{
    const QRegularExpressionMatch count
        = QRegularExpression(
            QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
              .match(popplerOutput(QStringLiteral("pdfinfo"), { path }));
    if (!count.hasMatch()) {
        QTest::qFail(qPrintable(QStringLiteral("pdfinfo gives no page count for %1").arg(path)),
            __FILE__, __LINE__);
        return -1;
    }
    return count.captured(1).toInt();
}

} // namespace testing
