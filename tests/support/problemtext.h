#pragma once

// Problems as the tests write and compare them: the program's own value type, printed as
// the problem line of a set file when a comparison fails.
#include "problems/problemset.h"

#include <QByteArray>
#include <QtGlobal>

namespace problems
{

// "<sentence>","<answer>",<position>,<length>, for QCOMPARE's failure messages.
inline char* toString(const Problem& p)
{
    return qstrdup(QStringLiteral("\"%1\",\"%2\",%3,%4")
                       .arg(p.sentence, p.answer)
                       .arg(p.position)
                       .arg(p.reading_length)
                       .toUtf8()
                       .constData());
}

} // namespace problems
