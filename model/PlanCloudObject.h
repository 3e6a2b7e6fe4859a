#pragma once

#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcPlanCloudObject)

class Plan;

// A plan as the cloud account holds it: the writers of the Plan object, of
// its status alone and of a Template object, and the readers of a downloaded
// plan or template into a fresh plan. The parts (rule, schedule, target
// lists, protections) write and read their own keys.
class PlanCloudObject
{
public:
    // user and device: the account's pointer objects; userIsActive: whether
    // the user works at this computer at the moment of the upload.
    static QJsonObject planObject(const Plan &plan, const QJsonObject &user, const QJsonObject &device, bool userIsActive);
    // planStatus, planBreakAborted, startedDateTime and statusChangeDate.
    static QJsonObject statusObject(const Plan &plan);
    // A plan offered to the library: stopped, without passwords, counters of
    // the plan's own running state or devices.
    static QJsonObject templateObject(const Plan &plan, const QJsonObject &user);

    // The reading of a downloaded Plan object, in its stages: the identity
    // (name, description, uuid), the protections with the migration of objects
    // written before the numbered protection types, the rule's pause and delay
    // fields with the target lists, and the rest (rule, schedule, status and
    // the plan's own fields).
    static void readIdentity(Plan &plan, const QJsonObject &object);
    static void readProtections(Plan &plan, const QJsonObject &object);
    static void readTargets(Plan &plan, const QJsonObject &object);
    static void readState(Plan &plan, const QJsonObject &object);
    // A downloaded Template object: never a password, never started by itself.
    static void readTemplate(Plan &plan, const QJsonObject &object);

    // A syncDevices key as the backend can hold it ("." and "$" are not
    // allowed in its field names), and back.
    static QString cloudDeviceKey(const QString &key);
    static QString localDeviceKey(const QString &key);
};
