#include "plans/list/PasswordAttempts.h"

#include "platform/base/UtilsFunctions.h"
#include "store/settings/SettingsManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPasswordAttempts, "zelmora.plans.passwordattempts")

namespace {
// To the millisecond: the clock's own "now" moves once a second, which
// would let a wait of 1 s end at once.
QDateTime now() { return UtilsFunctions::instance()->systemUtc(); }
} // namespace

PasswordAttempts::PasswordAttempts(QObject *parent)
    : PasswordAttempts([] { return SettingsManager::instance()->load(SettingsManager::PASSWORD_ATTEMPTS).toString(); },
                       [](const QString &text) { SettingsManager::instance()->save(SettingsManager::PASSWORD_ATTEMPTS, text); },
                       parent)
{
}

PasswordAttempts::PasswordAttempts(Load load, Save save, QObject *parent)
    : QObject(parent), m_load(std::move(load)), m_save(std::move(save))
{
}

// {"<plan uuid>": [wrong passwords in a row, end of the wait in milliseconds since the epoch]}
void PasswordAttempts::read() const
{
    // Read at first use: the settings are open by then.
    if (m_read)
        return;
    m_read = true;
    const QJsonObject stored = QJsonDocument::fromJson(m_load().toUtf8()).object();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QJsonArray fields = it.value().toArray();
        Run run;
        run.wrong = std::max(0, fields.at(0).toInt());
        run.until = QDateTime::fromMSecsSinceEpoch(qint64(fields.at(1).toDouble()), Qt::UTC);
        if (run.wrong > 0)
            m_runs.insert(it.key(), run);
    }
}

void PasswordAttempts::write() const
{
    QJsonObject stored;
    for (auto it = m_runs.begin(); it != m_runs.end(); ++it)
        stored.insert(it.key(), QJsonArray{it->wrong, double(it->until.toMSecsSinceEpoch())});
    m_save(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

int PasswordAttempts::secondsToWait(const QString &planUuid) const
{
    read();
    const auto it = m_runs.constFind(planUuid);
    if (it == m_runs.constEnd())
        return 0;
    // A clock set back never makes the wait longer than the longest one.
    const qint64 leftMs = now().msecsTo(it->until);
    return int(std::clamp<qint64>((leftMs + 999) / 1000, 0, kLongestWaitSeconds));
}

int PasswordAttempts::refused(const QString &planUuid, const QString &planName)
{
    read();
    Run &run = m_runs[planUuid];
    ++run.wrong;
    const int wait = run.wrong > 7 ? kLongestWaitSeconds : std::min(kLongestWaitSeconds, kFirstWaitSeconds << (run.wrong - 1));
    run.until = now().addSecs(wait);
    qCWarning(lcPasswordAttempts).noquote()
        << QStringLiteral("Wrong password for plan '%1' (%2 in a row): the next one is judged in %3 s.")
               .arg(planName)
               .arg(run.wrong)
               .arg(wait);
    write();
    return wait;
}

void PasswordAttempts::accepted(const QString &planUuid)
{
    read();
    if (m_runs.remove(planUuid) > 0)
        write();
}
