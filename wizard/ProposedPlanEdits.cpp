#include "wizard/ProposedPlanEdits.h"

#include "store/settings/SettingsManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kRequestId = QStringLiteral("requestId");
const QString kPlanUuid = QStringLiteral("planUuid");
const QString kPlanData = QStringLiteral("planData");
} // namespace

void ProposedPlanEdits::load()
{
    m_edits.clear();
    const QString stored = SettingsManager::instance()->load(SettingsManager::PLAN_WIZARD_PROPOSED_EDITS).toString();
    const QJsonArray array = QJsonDocument::fromJson(stored.toUtf8()).array();
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        const QString requestId = object.value(kRequestId).toString();
        if (!requestId.isEmpty())
            m_edits.insert(requestId, {object.value(kPlanUuid).toString(), object.value(kPlanData).toString()});
    }
}

void ProposedPlanEdits::keep(const QString &requestId, const Edit &edit)
{
    if (requestId.isEmpty())
        return;
    m_edits.insert(requestId, edit);
    store();
}

std::optional<ProposedPlanEdits::Edit> ProposedPlanEdits::take(const QString &requestId)
{
    const auto it = m_edits.constFind(requestId);
    if (it == m_edits.constEnd())
        return std::nullopt;
    const Edit edit = *it;
    m_edits.remove(requestId);
    store();
    return edit;
}

void ProposedPlanEdits::store() const
{
    QJsonArray array;
    for (auto it = m_edits.constBegin(); it != m_edits.constEnd(); ++it)
        array.append(QJsonObject{{kRequestId, it.key()}, {kPlanUuid, it->planUuid}, {kPlanData, it->planData}});
    SettingsManager::instance()->save(SettingsManager::PLAN_WIZARD_PROPOSED_EDITS,
                                      array.isEmpty() ? QString()
                                                      : QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}
