#include "notify/tray/ControllerTrayIcon.h"

#include "store/settings/SettingsManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>

Q_LOGGING_CATEGORY(lcControllerTrayIcon, "zelmora.notify.tray.controllertrayicon")

namespace {
void storeHelperShown(bool shown)
{
    SettingsManager::instance()->save(SettingsManager::COMMON_DISPLAY_WATCHER_INFO, shown);
}
} // namespace

ControllerTrayIcon::ControllerTrayIcon(QObject *parent)
    : QSystemTrayIcon(parent)
{
    qCInfo(lcControllerTrayIcon) << "ControllerTrayIcon::ControllerTrayIcon";
    setObjectName(QStringLiteral("controllerTrayIcon"));

    // Ours, not a widget child: released in the destructor.
    m_menu = new QMenu();
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::CustomizeWindowHint);
    fillContextMenu();
    setContextMenu(m_menu);

    setIcon(QIcon(QStringLiteral(":/resources/icons/") + QCoreApplication::applicationName() + QStringLiteral(".png")));
    showTrayIcon();

    connect(this, &QSystemTrayIcon::activated, this, &ControllerTrayIcon::onTrayIconActivated);
    connect(this, &ControllerTrayIcon::appReady, this, &ControllerTrayIcon::onAppReady);
}

ControllerTrayIcon::~ControllerTrayIcon()
{
    qCDebug(lcControllerTrayIcon) << "~ControllerTrayIcon()";
    if (m_menu)
        m_menu->deleteLater();
}

void ControllerTrayIcon::fillContextMenu()
{
    if (!m_menu || !m_menu->actions().isEmpty())
        return;
    auto *open = new QAction(QIcon(QStringLiteral(":/resources/icons/ShowWindow.png")),
                             QStringLiteral("Open ") + QGuiApplication::applicationDisplayName(), this);
    connect(open, &QAction::triggered, this, &ControllerTrayIcon::showApplication);

    m_helperAction = new QAction(QIcon(QStringLiteral(":/resources/icons/ZMWatcherInfo.png")), QStringLiteral("Helper"), this);
    m_helperAction->setCheckable(true);
    connect(m_helperAction, &QAction::triggered, this, [this] {
        const bool shown = m_helperAction->isChecked();
        storeHelperShown(shown);
        emit displayWatcherInfo(shown);
    });

    auto *quit = new QAction(QIcon(QStringLiteral(":/resources/icons/Quit.png")), QStringLiteral("Quit"), this);
    connect(quit, &QAction::triggered, this, [this] { emit requestShutdownApp(QLatin1String(QuitReason)); });

    m_menu->addAction(open);
    // The second brand edition has no Helper window in its menu.
    if (QGuiApplication::applicationDisplayName() != QLatin1String("Kalvoren"))
        m_menu->addAction(m_helperAction);
    m_menu->addAction(quit);
    m_menu->setMouseTracking(true);
}

void ControllerTrayIcon::showTrayIcon()
{
    qCInfo(lcControllerTrayIcon) << "showTrayIcon";
    // Without a tray host the icon waits for one; the program goes on without it.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCInfo(lcControllerTrayIcon) << "No system tray available; the tray icon shows once a tray appears.";
    setVisible(true);
}

void ControllerTrayIcon::setShouldDisplayAction(bool display)
{
    if (m_helperAction)
        m_helperAction->setChecked(display);
    storeHelperShown(display);
}

void ControllerTrayIcon::enableWindowInfoAction(bool enable)
{
    if (m_helperAction)
        m_helperAction->setEnabled(enable);
}

bool ControllerTrayIcon::shouldDisplayAction() const
{
    return m_helperAction && m_helperAction->isChecked();
}

bool ControllerTrayIcon::windowInfoActionEnabled() const
{
    return m_helperAction && m_helperAction->isEnabled();
}

void ControllerTrayIcon::onAppReady()
{
    m_ready = true;
    qCInfo(lcControllerTrayIcon) << "Application is now ready.";
}

void ControllerTrayIcon::onTrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    qCInfo(lcControllerTrayIcon) << "Tray Icon Click:" << int(reason);
    if (!m_ready) {
        qCInfo(lcControllerTrayIcon) << "Application not ready. Ignoring tray icon activation.";
        return;
    }
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) {
        qCInfo(lcControllerTrayIcon) << "Trigger or DoubleClick";
        emit showApplication();
    }
}
