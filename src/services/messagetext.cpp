/*
 * Shortens a prompt in two passes, first the number of lines, then the length of each.
 */
#include "services/messagetext.h"

#include <QStringList>

namespace ui
{

QString fitMessage(const QString& prompt)
{
    const QChar ellipsis(0x2026);
    QStringList lines = prompt.split(QChar(13));
    if (lines.size() > kMessageLines) {
        // 25 lines become the first 19 and the ellipsis line.
        lines.resize(kMessageLines - 1);
        lines << QString(ellipsis);
    }
    for (QString& line : lines) {
        if (line.size() <= kMessageLineLength)
            continue;
        // This gives 59 characters at each end, 119 with the ellipsis; the surrogate checks can
        // only shorten that.
        const qsizetype keep = (kMessageLineLength - 1) / 2;
        qsizetype head = keep;
        qsizetype tail = line.size() - keep;
        // Never between the two halves of a surrogate pair.
        if (line[head - 1].isHighSurrogate())
            --head;
        if (line[tail].isLowSurrogate())
            ++tail;
        line = line.left(head) + ellipsis + line.mid(tail);
    }
    return lines.join(QChar(13));
}

} // namespace ui
