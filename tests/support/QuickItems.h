#pragma once

#include <QList>
#include <QQuickItem>

// Every item below one in the visual tree, depth first: repeaters' and
// loaders' items are found here and not among the QObject children.
inline QList<QQuickItem *> visualDescendants(QQuickItem *item)
{
    QList<QQuickItem *> all;
    for (QQuickItem *child : item->childItems())
        all << child << visualDescendants(child);
    return all;
}
