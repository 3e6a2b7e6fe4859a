#pragma once

#include "model/targets/TargetListHandler.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThreadPool>

// Runs the posted match-list builds to the end and applies their results.
inline void settleBuilds()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
    }
    QCoreApplication::processEvents();
}

// Entries written as "type<TAB>value<TAB>matchType", for compact test tables.
inline void addEntries(TargetListHandler &h, bool isBlock, const QStringList &entries)
{
    for (const QString &e : entries) {
        const QStringList f = e.split(QLatin1Char('\t'));
        h.appendTarget(isBlock, f.value(0), f.value(1), f.value(2).toInt());
    }
}
