#pragma once

#include <QMap>
#include <QString>

#include <optional>

// The edits of running plans that wait for a partner's approval, one per
// approval request: the edited plan as its plan string and the uuid of the
// listed plan it changes. Kept in the settings store (which guards its file
// against outside edits), so that an approval after a restart still brings
// its change and nothing but it.
class ProposedPlanEdits
{
public:
    struct Edit
    {
        QString planUuid;
        QString planData;
    };

    // Reads the kept edits from the settings store.
    void load();
    void keep(const QString &requestId, const Edit &edit);
    // The edit of the request, removed from the store; none when none was kept.
    std::optional<Edit> take(const QString &requestId);
    bool contains(const QString &requestId) const { return m_edits.contains(requestId); }
    int count() const { return int(m_edits.size()); }

private:
    void store() const;

    QMap<QString, Edit> m_edits;
};
