#pragma once

// A data folder's stored plan that closes the tabs of pages by their title,
// all week: what the tests and benchmarks of website blocking through the
// real program start from.
#include "model/Plan.h"

#include <QDir>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace TitlePlan {

// Writes the plan into `<dataFolder>/settings.ini`; false when it cannot.
inline bool store(const QString &dataFolder, const QString &name, const QString &title, PlanStatusEnum::Type status)
{
    Plan plan;
    plan.setName(name);
    plan.setAppBlockAction(ApplicationBlockActionEnum::Minimize);
    plan.setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
    plan.rule()->setType(RuleTypeEnum::JustBlock);
    plan.schedule()->setStyle(scheduleStyle::Weekly);
    plan.schedule()->setNonStopPreset();
    plan.setIdleTimeout(false);
    plan.websitesHandler()->appendTarget(true, QStringLiteral("Title"), title);
    plan.updatePlanStatus(status, true, QString());
    if (!QDir().mkpath(dataFolder))
        return false;
    QSettings settings(dataFolder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Focus plan/Plans"), QStringList{plan.planData(true)});
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace TitlePlan
