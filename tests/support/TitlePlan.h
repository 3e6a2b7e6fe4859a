#pragma once

// A data folder's stored plans that close the tabs of pages by their title or
// address, all week: what the tests and benchmarks of website blocking through
// the real program start from.
#include "model/Plan.h"

#include <QDir>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace TitlePlan {

// A plan's stored text: it closes the tabs whose `targetType` ("Title",
// "URL", ...) matches `target`.
inline QString planData(const QString &name, const QString &targetType, const QString &target, PlanStatusEnum::Type status)
{
    Plan plan;
    plan.setName(name);
    plan.setAppBlockAction(ApplicationBlockActionEnum::Minimize);
    plan.setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
    plan.rule()->setType(RuleTypeEnum::JustBlock);
    plan.schedule()->setStyle(scheduleStyle::Weekly);
    plan.schedule()->setNonStopPreset();
    plan.setIdleTimeout(false);
    plan.websitesHandler()->appendTarget(true, targetType, target);
    plan.updatePlanStatus(status, true, QString());
    return plan.planData(true);
}

// Writes the plans into `<dataFolder>/settings.ini`; false when it cannot.
inline bool storeAll(const QString &dataFolder, const QStringList &plans)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    QSettings settings(dataFolder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Focus plan/Plans"), plans);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Writes the one plan that closes pages titled `title`.
inline bool store(const QString &dataFolder, const QString &name, const QString &title, PlanStatusEnum::Type status)
{
    return storeAll(dataFolder, {planData(name, QStringLiteral("Title"), title, status)});
}

} // namespace TitlePlan
