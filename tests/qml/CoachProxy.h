#pragma once

// The coach's side of a screen runner: the stand-in of the anonymising proxy
// on 127.0.0.1 named in the coach's settings file, the tokens it hands out,
// and the upload that follows a consent.
#include "coach/AnonymousUploader.h"
#include "coach/CoachFiles.h"
#include "support/StandInHttpServer.h"
#include "support/TestCloudConfig.h"
#include "support/TestCloudServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>
#include <QUuid>

#include <memory>

// Before the main controller is made: the coach asks the stand-in for its tokens.
inline void pointCoachProxyAt(const StandInHttpServer &proxy)
{
    QSettings coach(CoachFiles::aiCoachIniPath(), QSettings::IniFormat);
    coach.setValue(QStringLiteral("TokenizeService/address"), proxy.base());
    coach.setValue(QStringLiteral("TokenizeService/bearerToken"),
                   QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
    coach.sync();
}

// The test cloud as the account's backend and a proxy stand-in for the
// coach, before the main controller is made; the stand-in.
inline std::unique_ptr<StandInHttpServer> startCoachCloud(TestCloudServer &server)
{
    if (!server.load())
        qFatal("the test cloud is not there: %s", qPrintable(server.error()));
    pointCloudAccountAt(server);
    auto proxy = std::make_unique<StandInHttpServer>();
    pointCoachProxyAt(*proxy);
    return proxy;
}

// A new token that the stand-in answers (or refuses with that status) from
// now on; the coach's cached one is dropped. The token.
inline QString answerCoachToken(StandInHttpServer &proxy, AnonymousUploader *coach, int status = 200)
{
    const QString token = QStringLiteral("tok-") + QUuid::createUuid().toString(QUuid::Id128);
    proxy.set(QStringLiteral("/tokenize"), {status, QJsonDocument(QJsonObject{{"token", token}}).toJson(), 0, {}});
    coach->resetUploadState();
    return token;
}

// The coach's upload one second after consent has been given has run.
inline bool consentUploadDone(const AnonymousUploader *coach)
{
    for (const QTimer *timer : coach->findChildren<QTimer *>())
        if (timer->isActive() && timer->isSingleShot() && timer->interval() == AnonymousUploader::kConsentUploadDelayMs)
            return false;
    return !coach->uploading();
}
