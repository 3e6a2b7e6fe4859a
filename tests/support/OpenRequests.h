#pragma once

// The requests an object's network managers have under way. A request is
// under way from the call that makes it, before any event turn: an empty
// list right after an action shows that the action sent nothing, without
// waiting for a request that might still be on its way to a stand-in.
#include <QNetworkReply>
#include <QObject>
#include <QStringList>
#include <QUrl>

inline QStringList openRequests(const QObject &owner)
{
    QStringList paths;
    for (const QNetworkReply *reply : owner.findChildren<QNetworkReply *>()) {
        if (reply->isRunning())
            paths << reply->url().path();
    }
    return paths;
}
