#include "DesktopIcons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

DesktopIconFinder::DesktopIconFinder(const QString &home)
    : DesktopIconFinder(defaultEntryFolders(home), defaultIconFolders(home))
{
}

DesktopIconFinder::DesktopIconFinder(const QStringList &entryFolders, const QStringList &iconFolders)
    : m_entryFolders(entryFolders), m_iconFolders(iconFolders)
{
}

QStringList DesktopIconFinder::defaultEntryFolders(const QString &home)
{
    return {home + QStringLiteral("/.local/share/applications"), QStringLiteral("/usr/share/applications"),
            QStringLiteral("/usr/local/share/applications"), QStringLiteral("/var/lib/snapd/desktop/applications"),
            home + QStringLiteral("/snap/firefox/current/usr/share/applications")};
}

QStringList DesktopIconFinder::defaultIconFolders(const QString &home)
{
    return {home + QStringLiteral("/.local/share/icons"), QStringLiteral("/usr/share/icons/hicolor"),
            QStringLiteral("/usr/share/icons/Adwaita"), QStringLiteral("/usr/share/pixmaps")};
}

void DesktopIconFinder::readEntries()
{
    m_read = true;
    static const QRegularExpression envPrefix(QStringLiteral("^env\\s+"));
    for (const QString &folder : std::as_const(m_entryFolders)) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        const QStringList names = dir.entryList({QStringLiteral("*.desktop")}, QDir::Files);
        bool folderNoted = false;
        for (const QString &name : names) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered))
                continue;
            ++m_entriesRead;
            // One read per file; only the two values are decoded.
            const QByteArray data = file.readAll();
            QByteArrayView execValue;
            QByteArrayView iconValue;
            for (qsizetype start = 0; start < data.size();) {
                qsizetype end = data.indexOf('\n', start);
                if (end < 0)
                    end = data.size();
                const QByteArrayView line = QByteArrayView(data).sliced(start, end - start).trimmed();
                if (line.startsWith("Exec="))
                    execValue = line.sliced(5);
                else if (line.startsWith("Icon="))
                    iconValue = line.sliced(5);
                start = end + 1;
            }
            const QString exec = QString::fromUtf8(execValue);
            const QString icon = QString::fromUtf8(iconValue);
            if (icon.isEmpty())
                continue; // can never match
            QString execName = exec.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            execName = execName.section(QLatin1Char('/'), -1);
            execName.remove(envPrefix);
            execName = execName.trimmed();
            const int index = int(m_entries.size());
            const QString path = file.fileName();
            if (!folderNoted) {
                m_foldedFolders.append(path.left(path.size() - name.size()).toCaseFolded());
                m_firstEntryOfFolder.append(index);
                folderNoted = true;
            }
            m_entries.append({path, execName, icon, name.toCaseFolded()});
            if (!m_firstByExecName.contains(execName))
                m_firstByExecName.insert(execName, index);
        }
    }
}

QImage DesktopIconFinder::iconFor(const QString &executablePath)
{
    if (!m_read)
        readEntries();
    const QString fileName = executablePath.section(QLatin1Char('/'), -1);
    if (fileName.isEmpty())
        return QImage();
    // The first entry in folder order that matches by exec name or by its own
    // path (ignoring case): a folder whose path holds the name matches with its
    // first entry, otherwise only an entry whose own name holds it.
    int match = m_firstByExecName.value(fileName, int(m_entries.size()));
    const QString folded = fileName.toCaseFolded();
    for (int f = 0; f < m_foldedFolders.size(); ++f) {
        if (m_firstEntryOfFolder.at(f) >= match)
            break;
        if (m_foldedFolders.at(f).contains(folded)) {
            match = m_firstEntryOfFolder.at(f);
            break;
        }
    }
    for (int i = 0; i < match; ++i) {
        const QString &name = m_entries.at(i).foldedName;
        if (name.size() >= folded.size() && name.contains(folded)) {
            match = i;
            break;
        }
    }
    if (match >= m_entries.size())
        return QImage();
    return loadIconName(m_entries.at(match).icon);
}

QImage DesktopIconFinder::loadIconName(const QString &iconName)
{
    auto cached = m_iconsByName.constFind(iconName);
    if (cached != m_iconsByName.constEnd())
        return cached.value();
    QImage found;
    if (QDir::isAbsolutePath(iconName))
        found.load(iconName);
    if (found.isNull()) {
        static const char *const sizes[] = {"256x256", "128x128", "64x64", "48x48", "32x32"};
        static const char *const extensions[] = {".png", ".svg", ".xpm"};
        for (const QString &folder : std::as_const(m_iconFolders)) {
            if (!QFileInfo(folder).isDir())
                continue;
            QStringList candidates;
            for (const char *size : sizes)
                for (const char *extension : extensions)
                    candidates << folder + QLatin1Char('/') + QLatin1String(size) + QStringLiteral("/apps/") + iconName
                            + QLatin1String(extension);
            for (const char *extension : extensions)
                candidates << folder + QLatin1Char('/') + iconName + QLatin1String(extension);
            for (const QString &candidate : std::as_const(candidates)) {
                if (!QFileInfo::exists(candidate))
                    continue;
                QImage image(candidate);
                if (!image.isNull()) {
                    found = image;
                    break;
                }
            }
            if (!found.isNull())
                break;
        }
    }
    m_iconsByName.insert(iconName, found);
    return found;
}

QList<QImage> extractIcons(const QString &executablePath)
{
    DesktopIconFinder finder(QDir::homePath());
    const QImage icon = finder.iconFor(executablePath);
    return icon.isNull() ? QList<QImage>() : QList<QImage>{icon};
}

namespace PixmapTable {

namespace {
QHash<int, QImage> &table()
{
    static QHash<int, QImage> images;
    return images;
}
int g_lastId = 0;
} // namespace

int insert(const QImage &image)
{
    const int id = ++g_lastId;
    table().insert(id, image);
    return id;
}

QImage image(int id)
{
    return table().value(id);
}

QImage image(const QString &id)
{
    bool ok = false;
    const int number = id.toInt(&ok);
    return ok ? image(number) : QImage();
}

} // namespace PixmapTable
