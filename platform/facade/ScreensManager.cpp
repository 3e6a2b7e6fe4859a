#include "ScreensManager.h"

#include "Platform.h"

#include <QGuiApplication>
#include <QScreen>

ScreensManager::ScreensManager(QObject *parent)
    : QObject(parent)
{
    PlatformHardware *hardware = Platform::instance()->hardware();
    m_primaryScreen = hardware->primaryScreen();
    updatePrimaryScreen(hardware->primaryScreen());
    recount();
    initConnections();
}

QList<QScreen *> ScreensManager::screens() const
{
    return Platform::instance()->hardware()->screens();
}

QScreen *ScreensManager::screenByName(const QString &name) const
{
    const QList<QScreen *> list = screens();
    for (QScreen *screen : list) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QStringList ScreensManager::screenNames() const
{
    QStringList names;
    const QList<QScreen *> list = screens();
    for (QScreen *screen : list)
        names << screen->name();
    return names;
}

void ScreensManager::initConnections()
{
    if (!qGuiApp)
        return;
    // The forwarding comes first: listeners of screenAdded and screenRemoved
    // still see the previous count.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScreensManager::screenAdded);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreensManager::screenRemoved);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScreensManager::recount);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreensManager::recount);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreensManager::updatePrimaryScreen);
}

void ScreensManager::recount()
{
    const int count = int(Platform::instance()->hardware()->screens().size());
    if (count == m_screensCount)
        return;
    m_screensCount = count;
    emit screensCountChanged(count);
}

void ScreensManager::updatePrimaryScreen(QScreen *screen)
{
    if (screen == m_primaryScreen)
        return;
    m_primaryScreen = screen;
    emit primaryScreenChanged(screen);
}
