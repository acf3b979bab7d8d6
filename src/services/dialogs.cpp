/*
 * Rewrites a filter text as Qt's dialogs expect it, taking the parts two by two.
 */
#include "services/dialogs.h"

#include <QStringList>

namespace ui
{

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList pairs;
    // A last description without a pattern is dropped; "*.a;*.b" becomes "*.a *.b".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        pairs << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return pairs.join(QStringLiteral(";;"));
}

} // namespace ui
