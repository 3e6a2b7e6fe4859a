#include "LocalZone.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <ctime>
#include <memory>

namespace LocalZone {

namespace {

// What tells a replaced or rewritten zone file from the one read.
QString identity(const QString &zoneFile)
{
    const QFileInfo info(zoneFile);
    return info.symLinkTarget() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
        + QString::number(info.lastModified().toMSecsSinceEpoch());
}

} // namespace

void hold(QObject *parent, const QString &zoneFile)
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The C library reads the file again only when TZ says something else
    // (a leading colon aside): two spellings of the same file take turns at
    // each change.
    const QFileInfo file(zoneFile);
    const QByteArray spellings[2] = {":" + zoneFile.toLocal8Bit(),
                                     ":" + (file.absolutePath() + QStringLiteral("/./") + file.fileName()).toLocal8Bit()};
    qputenv("TZ", spellings[0]);
    tzset();
    auto *watcher = new QFileSystemWatcher(parent);
    const QString folder = file.absolutePath();
    // The folder reports a link or file put in the file's place, the file
    // (its target) a rewrite in place.
    watcher->addPath(folder);
    watcher->addPath(zoneFile);
    auto read = std::make_shared<QString>(identity(zoneFile));
    auto turn = std::make_shared<int>(0);
    const auto changed = [=] {
        if (!watcher->files().contains(zoneFile) && QFileInfo::exists(zoneFile))
            watcher->addPath(zoneFile);
        const QString now = identity(zoneFile);
        if (now == *read)
            return;
        *read = now;
        *turn = 1 - *turn;
        qputenv("TZ", spellings[*turn]);
        tzset();
    };
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher, changed);
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, watcher, changed);
}

} // namespace LocalZone
