// The protection sweep: while plans run, the program cannot be switched off
// through a terminal, a task manager, the clock or its own file properties,
// and a browser whose address cannot be read is not a loophole.
#include "engine/duties/PlanDuties.h"

#include "engine/PlanEngine.h"
#include "model/PlanEnums.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherInterfaces.h"
#include "watcher/WebAddressFinder.h"
#include "watcher/WindowClassification.h"
#include "watcher/SettingRead.h"

#include <QCoreApplication>

namespace {
const QStringList &dateTimeTitles()
{
    static const QStringList titles{
        QStringLiteral("Date et heure"), QStringLiteral("Fecha y hora"), QStringLiteral("Data e ora"),
        QStringLiteral("Datum und Uhrzeit"), QStringLiteral("Datum & Uhrzeit"), QStringLiteral("Datum en tijd"),
        QStringLiteral("Data i godzina"), QStringLiteral("Dato og tid"), QStringLiteral("Datum och tid"),
        QStringLiteral("Päivämäärä ja aika"), QStringLiteral("Дата и время"), QStringLiteral("Настройка времени и даты"),
        QStringLiteral("Dátum és idő"), QStringLiteral("Data e Hora"),
    };
    return titles;
}

bool containsAny(const QString &text, const QStringList &words)
{
    for (const QString &word : words) {
        if (text.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString nameOf(const WindowInfoData &record)
{
    return record.appName.isEmpty() ? record.processName : record.appName;
}
} // namespace

void PlanDuties::notifyProtection(const QString &message, const QString &title)
{
    m_notices->notify(m_notices->notifyBlock(), title, message, QStringLiteral("blocked.wav"), 5000, QString());
}

void PlanDuties::killChecked(int processId, const QString &expectedName)
{
    if (processId <= 1 || processId == int(QCoreApplication::applicationPid())) {
        qCWarning(lcDuties) << "Refusing to kill process ID" << processId << expectedName;
        return;
    }
    // The kernel keeps 15 characters of a process name.
    const QString now = m_actions->processName(processId);
    if (expectedName.isEmpty() || now.isEmpty() || (now != expectedName && now != expectedName.left(15))) {
        qCWarning(lcDuties) << "Process ID" << processId << "is no longer" << expectedName << "but" << now << "- not killed";
        return;
    }
    m_engine.killProcessID(processId);
}

bool PlanDuties::dangerousClipboard()
{
    if (!readSetting(m_store, &ControllerSettings::protectProcess)
        || !readSetting(m_store, &ControllerSettings::protectClipboard))
        return false;
    const QString text = m_actions->clipboardText();
    if (text.isEmpty())
        return false;
    if (!text.contains(QLatin1String("kill"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("Stop-Process"), Qt::CaseInsensitive))
        return false;
    const QString product = m_settings->applicationDisplayName().chopped(qMin(1, int(m_settings->applicationDisplayName().size())));
    const QString domain = m_settings->productWebDomain();
    const QString watcher = m_settings->watcherName();
    const QString service = m_settings->serviceName();
    const bool namesProduct = !product.isEmpty() && text.contains(product, Qt::CaseInsensitive)
        && (domain.isEmpty() || !text.contains(domain, Qt::CaseInsensitive));
    return namesProduct || (!watcher.isEmpty() && text.contains(watcher, Qt::CaseInsensitive))
        || (!service.isEmpty() && text.contains(service, Qt::CaseInsensitive));
}

void PlanDuties::sweepBrowser(int key)
{
    static const QStringList ownPages{QStringLiteral("Add-ons Manager"), QStringLiteral("Restore Session"),
                                      QStringLiteral("Extensions")};
    const WindowInfoData *record = m_watcher.watchedWindow(key);
    if (!record)
        return;
    if (!WebAddressFinder::isAddonBrowser(record->processName, record->appName)
        && record->processName != QLatin1String("Safari")) {
        m_watcher.clearUrlFailures(key);
        return;
    }
    const QString product = m_settings->applicationDisplayName();
    if (!record->visible || !record->url.isEmpty() || record->blankPage || record->title.isEmpty()
        || ownPages.contains(record->title) || (!product.isEmpty() && record->title.startsWith(product))) {
        m_watcher.clearUrlFailures(key);
        return;
    }
    const int fails = m_watcher.countUrlFailure(key);
    record = m_watcher.watchedWindow(key);
    qCDebug(lcDuties) << "Browser URL fail count:" << fails << record->title;
    if (fails == 2) {
        m_engine.reloadTab(*record);
        // The activation ran the event loop: the record is looked up again.
        record = m_watcher.watchedWindow(key);
        if (!record)
            return;
    }
    if (record->urlFailCount > 6) {
        m_engine.blockApp(*record, ApplicationBlockActionEnum::Close, QString());
        notifyProtection(tr("Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!"),
                         tr("Protection"));
        m_watcher.clearUrlFailures(key);
    }
}

void PlanDuties::sweepEnabled()
{
    m_dangerousClipboard = dangerousClipboard();
    if (m_dangerousClipboard) {
        const QString text = m_actions->clipboardText();
        qCInfo(lcDuties) << tr("Clipboard commands protected") << text;
        notifyProtection(tr("Clipboard commands protected"), QStringLiteral("Protection"));
        m_actions->setClipboardText(QString());
    }

    const bool browsers = m_engine.planActive() && readSetting(m_store, &ControllerSettings::blockBrowsersWithNoUrl);
    const QString propertiesTitle = m_settings->applicationInstalledName() + QStringLiteral(" Properties");
    const bool ownProperties = !m_settings->applicationInstalledName().isEmpty();
    const bool terminals = readSetting(m_store, &ControllerSettings::blockCommandPrompt) || m_dangerousClipboard;
    const bool taskManagers = readSetting(m_store, &ControllerSettings::blockTaskManager);

    // By key, each record found afresh: a browser's reload runs the event loop.
    const QList<int> keys = m_watcher.state().appWindows.keys();
    for (const int key : keys) {
        const WindowInfoData *found = m_watcher.watchedWindow(key);
        if (!found)
            continue;
        if (browsers && found->processType == WindowInfoData::BROWSER) {
            sweepBrowser(key);
            found = m_watcher.watchedWindow(key);
            if (!found)
                continue;
        }
        if (ownProperties && found->processType == WindowInfoData::APPLICATION && found->title == propertiesTitle) {
            m_engine.blockApp(*found, ApplicationBlockActionEnum::Close, QString());
            m_watcher.forgetShown(key, false);
            found = m_watcher.watchedWindow(key);
            notifyProtection(tr("Action protected by %1!").arg(m_settings->applicationDisplayName()), tr("Protection"));
        }
        const WindowInfoData &record = *found;
        if (terminals && WindowClassification::isTerminal(record, false))
            m_engine.blockApp(record, ApplicationBlockActionEnum::Kill, QString());
        if (taskManagers && WindowClassification::isTaskManagerApp(record)) {
            killChecked(record.processID, record.processName);
            notifyProtection(tr("%1 blocked while any plan is enabled!").arg(nameOf(record)), tr("Protection"));
            m_watcher.forgetShown(key, false);
        }
    }
}

void PlanDuties::sweepActive()
{
    const WindowInfoData &target = m_watcher.state().targetWindowInfo;
    const WindowInfoData &active = m_watcher.state().activeWindowInfo;

    if (readSetting(m_store, &ControllerSettings::blockDateTimeChanges)
        && (target.processName == QLatin1String("System Preferences") || target.processName == QLatin1String("System Settings"))
        && (target.title.contains(QLatin1String("Date and Time"), Qt::CaseInsensitive)
            || target.title.contains(QLatin1String("Date & Time"), Qt::CaseInsensitive)
            || containsAny(active.title, dateTimeTitles()))) {
        killChecked(target.processID, target.processName);
        m_watcher.clearFrontWindow();
        notifyProtection(tr("No date and time changes allowed while any plan running!"), tr("Protection"));
    }
    if (readSetting(m_store, &ControllerSettings::blockTaskManager) && WindowClassification::isTaskManagerApp(target)) {
        killChecked(target.processID, target.processName);
        notifyProtection(tr("%1 blocked while any plan running!").arg(nameOf(target)), tr("Protection"));
        m_watcher.clearTargetWindow();
    }
    if (readSetting(m_store, &ControllerSettings::blockCommandPrompt) && WindowClassification::isTerminal(target, false)) {
        killChecked(target.processID, target.processName);
        notifyProtection(QStringLiteral("%1 blocked while any plan running!").arg(nameOf(target)), tr("Protection"));
        m_watcher.clearTargetWindow();
    }
    if (UtilsFunctions::instance()->getCurrentSecond() % 15 == 0)
        m_watcher.requestProcessRefresh();
}
