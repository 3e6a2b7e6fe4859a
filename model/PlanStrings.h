#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcPlanStrings)

class Plan;
class TargetListHandler;

// The readers of the plan string and the converters between the stored
// lists (plans, predefined target groups) and the objects in memory. The
// settings store offers them under its own names.
class PlanStrings
{
public:
    // The stored word of a status ("Stopped", "Active", "Inactive", ...); empty for a number outside the list.
    static QString statusWord(int status);

    // Set once by the settings store's protection migration, before any plan
    // is read: unprotected pause, allowlist and skip-break protections are
    // then read as enforced for the rest of the run.
    static bool s_migrateProtectionToEnforced;

    // A new plan with the given parent filled from a plan string, or null.
    // importMode: a plan file or template being imported, not a stored plan.
    static QPointer<Plan> createPlanFromString(const QString &data, QObject *parent, bool importMode);
    // The first field of a split plan string whose form fits no layout the
    // reader knows (the string is then not read), or -1.
    static int layoutMismatch(const QStringList &items);
    // Whether a plan string's standby or active protection asks for more than
    // a click, read from the two fields alone (no plan is made).
    static bool isProtectedPlanString(const QString &planString);

    static QStringList parsePlansToStringList(const QList<Plan *> &plans);
    // One plan per stored item that reads and whose uuid is new; the first of a uuid wins.
    static QList<QPointer<Plan>> parsePlansFromStringList(const QList<QVariant> &items, QObject *parent, bool importFlag,
                                                         bool &imported);
    // The same; the stored items that could not be read are added to unread
    // unchanged, so that the next save keeps them.
    static QList<QPointer<Plan>> parsePlansFromStringList(const QList<QVariant> &items, QObject *parent, bool importFlag,
                                                         bool &imported, QStringList *unread);

    static QStringList parsePredefinedGroupsToStringList(const QList<TargetListHandler *> &groups);
    static QList<TargetListHandler *> parsePredefinedGroupsFromStringList(const QList<QVariant> &items, QObject *parent);

private:
    class Reader;
};
