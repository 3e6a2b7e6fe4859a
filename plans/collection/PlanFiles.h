#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcPlanFiles)

class CollectionDialogs;
class Plan;
class PlanListAccess;

// Plan files (".zmp"): one enciphered plan string per line, so that a plan's
// settings, its protections included, can be passed on but not read or edited.
class PlanFiles
{
public:
    PlanFiles(PlanListAccess *list, CollectionDialogs *dialogs);

    void setDialogs(CollectionDialogs *dialogs);

    // The row menu's "Export": asks for a file and writes the plan to it.
    void exportPlan(int index);
    // The row menu's "Import": asks for a file and adds its plans as new, stopped plans.
    void importPlan();

    // The proposed file name: the plan's name with "/" and "\" made "-", plus ".zmp".
    static QString fileNameFor(const QString &planName);
    // One line of a plan file (no line break).
    static QString encodePlan(const Plan *plan);
    // The plan string of one line; empty when the line does not decipher.
    static QString decodeLine(const QString &line);
    bool writePlanFile(const Plan *plan, const QString &path);
    // Adds the plans of a file; the number added, -1 when it does not open.
    int importPlanFile(const QString &path);

private:
    PlanListAccess *m_list;
    CollectionDialogs *m_dialogs;
};
