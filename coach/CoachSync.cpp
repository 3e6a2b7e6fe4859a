// The report's marks that travel to the cloud with the report sync: the read
// mark of a report and its applied actions. Until that sync is in place they
// stay in the report file ("appliedActionsSynced" false), from where the sync
// sends them.
#include "coach/AnonymousUploader.h"

void AnonymousUploader::markReportRead(const QString &reportId)
{
    qCDebug(lcCoach).noquote() << "AI Coach: Report read:" << reportId;
}

void AnonymousUploader::sendAppliedActions(const QString &reportId, const QJsonArray &appliedActions)
{
    qCDebug(lcCoach).noquote() << "AI Coach: Applied actions of report" << reportId << ":" << appliedActions.size();
}
