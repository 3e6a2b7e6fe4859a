#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Finds an executable's icon through the desktop entries and the icon theme
// folders. One finder serves one scan: it reads every desktop entry once, on
// first need, and remembers every icon name it looked up, found or not.
class DesktopIconFinder
{
public:
    // The desktop's folders, under the given home folder.
    explicit DesktopIconFinder(const QString &home);
    DesktopIconFinder(const QStringList &entryFolders, const QStringList &iconFolders);

    static QStringList defaultEntryFolders(const QString &home);
    static QStringList defaultIconFolders(const QString &home);

    // The icon of an executable path; null when none is found.
    QImage iconFor(const QString &executablePath);

    int entriesRead() const { return m_entriesRead; }

private:
    struct Entry
    {
        QString path;
        QString execName;
        QString icon;
        QString foldedName; // the entry's own file name, case-folded
    };

    void readEntries();
    QImage loadIconName(const QString &iconName);

    QStringList m_entryFolders;
    QStringList m_iconFolders;
    bool m_read = false;
    int m_entriesRead = 0;
    QList<Entry> m_entries;
    // Case-folded folder part of the entries' paths ("/" included), with the
    // first entry of each. An executable's file name holds no "/", so a path
    // contains it only within the folder part or within the entry's own name.
    QStringList m_foldedFolders;
    QList<int> m_firstEntryOfFolder;
    QHash<QString, int> m_firstByExecName; // exec name -> first entry index
    QHash<QString, QImage> m_iconsByName;  // null image: looked up, not found
};

// The icon of an executable, in a list of at most one image.
QList<QImage> extractIcons(const QString &executablePath);

// Pixmap ids for the "pixmap" image provider: a fresh number per icon, never
// reused. GUI thread only.
namespace PixmapTable {
int insert(const QImage &image);
// A null image for an unknown id.
QImage image(int id);
QImage image(const QString &id);
}
