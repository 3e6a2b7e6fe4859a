#include "PlanFiles.h"

#include "CollectionDialogs.h"
#include "PlanListAccess.h"

#include "CryptKeys.h"
#include "model/Plan.h"
#include "model/PlanEventRecorder.h"
#include "model/PlanStrings.h"
#include "store/base/SimpleCrypt.h"
#include "platform/base/MainTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

Q_LOGGING_CATEGORY(lcPlanFiles, "zelmora.plans.collection.planfiles")

namespace {

SimpleCrypt planFileCipher()
{
    return SimpleCrypt(CryptKeys::planKey());
}

} // namespace

PlanFiles::PlanFiles(PlanListAccess *list, CollectionDialogs *dialogs)
    : m_list(list), m_dialogs(dialogs ? dialogs : CollectionDialogs::standard())
{
}

void PlanFiles::setDialogs(CollectionDialogs *dialogs)
{
    m_dialogs = dialogs ? dialogs : CollectionDialogs::standard();
}

QString PlanFiles::fileNameFor(const QString &planName)
{
    QString name = planName + QStringLiteral(".zmp");
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name;
}

QString PlanFiles::encodePlan(const Plan *plan)
{
    SimpleCrypt cipher = planFileCipher();
    return cipher.encryptToString(plan->planData(true) + QLatin1Char('\n'));
}

QString PlanFiles::decodeLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return QString();
    SimpleCrypt cipher = planFileCipher();
    QString plain = cipher.decryptToString(trimmed);
    if (cipher.lastError() != SimpleCrypt::ErrorNone)
        return QString();
    // The line feed closes the enciphered text; it is no part of the plan string.
    if (plain.endsWith(QLatin1Char('\n')))
        plain.chop(1);
    return plain;
}

void PlanFiles::exportPlan(int index)
{
    QElapsedTimer timer;
    timer.start();
    qCInfo(lcPlanFiles) << "Starting export of plan with index:" << index;
    if (index < 0 || index >= m_list->planCount()) {
        qCCritical(lcPlanFiles) << "Invalid plan index:" << index;
        return;
    }
    Plan *plan = m_list->getPlan(index);
    if (!plan) {
        qCCritical(lcPlanFiles) << "Plan is null at index:" << index;
        return;
    }
    const QString fileName = fileNameFor(plan->name());
    // Name and uuid only: the plan string carries the protection passwords.
    qCInfo(lcPlanFiles) << "void WindowControllerMain::exportPlan(int)" << "Plan:" << plan->name() << plan->uuid();

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        qCCritical(lcPlanFiles) << "Unable to get Documents path";
        return;
    }
    const QString proposed = documents + QLatin1Char('/') + fileName;
    qCInfo(lcPlanFiles) << "Save path:" << proposed;
    const QString path = m_dialogs->getSaveFileName(MainTexts::tr("Export plan as"), proposed, MainTexts::tr("Zelmora Plan (*.zmp)"));
    if (path.isEmpty()) {
        qCWarning(lcPlanFiles) << "User canceled the save dialog or no path was selected";
        return;
    }
    writePlanFile(plan, path);
    qCInfo(lcPlanFiles) << "Elapsed time:" << timer.elapsed() << "ms";
}

bool PlanFiles::writePlanFile(const Plan *plan, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCCritical(lcPlanFiles) << "Cannot open file for writing:" << path << ", Error:" << file.errorString();
        return false;
    }
    // The plan's passwords are in it: for the user alone, before anything is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray data = encodePlan(plan).toUtf8();
    if (data.isEmpty() || file.write(data) != data.size() || !file.flush()) {
        qCCritical(lcPlanFiles) << "Error writing to file:" << path << ", Error:" << file.errorString();
        return false;
    }
    file.close();
    qCInfo(lcPlanFiles) << "Plan exported successfully to" << path;
    PlanEventRecorder::instance()->saveEvent(QStringLiteral("Export plan"), QString(), const_cast<Plan *>(plan),
                                             QString(), QString(), QString(), QString());
    return true;
}

void PlanFiles::importPlan()
{
    QElapsedTimer timer;
    timer.start();
    if (!m_list->canAddPlan())
        return;
    const QString path = m_dialogs->getOpenFileName(
        MainTexts::tr("Import plan from"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        MainTexts::tr("Zelmora Plan (*.zmp)"));
    importPlanFile(path);
    qCDebug(lcPlanFiles) << "void WindowControllerMain::importPlan()" << "Elapsed time:" << timer.elapsed() << "ms";
}

int PlanFiles::importPlanFile(const QString &path)
{
    QFile file(path);
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCCritical(lcPlanFiles) << "Cannot open" << path << file.errorString();
        // An empty name is a cancelled dialog.
        if (!path.isEmpty())
            m_list->raiseError(MainTexts::tr("%1 cannot be opened: %2").arg(shownPath, file.errorString()), MainTexts::tr("Import plan"));
        return -1;
    }
    QTextStream in(&file);
    int added = 0;
    int unread = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty())
            continue;
        const QString plain = decodeLine(line);
        QPointer<Plan> plan = PlanStrings::createPlanFromString(plain, m_list->planParent(), true);
        if (!plan) {
            ++unread;
            continue;
        }
        TargetListHandler::upgradeDefaultMatchTypes(plan->websitesHandler());
        TargetListHandler::upgradeDefaultMatchTypes(plan->applicationsHandler());
        m_list->handleDuplicatePlan(plan);
        m_list->commitPlanChange(plan.data());
        PlanEventRecorder::instance()->saveEvent(QStringLiteral("Import plan"), QString(), plan.data(), QString(),
                                                 QString(), QString(), QString());
        ++added;
    }
    if (added == 0 && unread == 0) {
        qCWarning(lcPlanFiles) << "No plan in" << path << ": the file is empty";
        m_list->raiseError(MainTexts::tr("%1 holds no plan: the file is empty.").arg(shownPath), MainTexts::tr("Import plan"));
    } else if (unread > 0) {
        qCWarning(lcPlanFiles) << unread << "plans of" << path << "could not be read";
        m_list->raiseError(added == 0 ? MainTexts::tr("No plan could be imported from %1: the file is damaged or is no Zelmora plan file.")
                                            .arg(shownPath)
                                      : MainTexts::tr("%1 of the plans in %2 could not be read: that part of the file is damaged. "
                                           "The other plans were imported.")
                                            .arg(unread)
                                            .arg(shownPath),
                           MainTexts::tr("Import plan"));
    }
    return added;
}
