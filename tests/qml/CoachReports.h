#pragma once

// The coach's stored reports for the screens' tests: the fixture of five
// reports (tests/qml/coachwindow/ai_coach_reports.json) or a case's own,
// written where the coach keeps them and read as the coach reads them at start.
#include "coach/AnonymousUploader.h"
#include "support/TestSourcePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

// The fixture's reports, oldest first.
inline QJsonArray fixtureCoachReports()
{
    QFile fixture(QString::fromUtf8(testSourcePath("tests/qml/coachwindow/ai_coach_reports.json")));
    if (!fixture.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(fixture.readAll()).array();
}

// Those reports as ai_coach_reports.json, the coach's own ones gone; the
// newest is current. False when they are not all there.
inline bool storeCoachReports(AnonymousUploader *coach, const QJsonArray &reports)
{
    coach->deleteAllReports();
    QDir().mkpath(QFileInfo(coach->reportsFilePath()).absolutePath());
    QFile file(coach->reportsFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(reports).toJson()) < 0)
        return false;
    file.close();
    coach->loadReports();
    emit coach->reportCountChanged();
    return coach->reportCount() == reports.size();
}
