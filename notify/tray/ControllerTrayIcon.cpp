#include "notify/tray/ControllerTrayIcon.h"

#include "store/settings/SettingsManager.h"

#include <QAction>
#include <QEvent>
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
    m_openAction = new QAction(QIcon(QStringLiteral(":/resources/icons/ShowWindow.png")), QString(), this);
    connect(m_openAction, &QAction::triggered, this, &ControllerTrayIcon::showApplication);

    m_helperAction = new QAction(QIcon(QStringLiteral(":/resources/icons/ZMWatcherInfo.png")), QString(), this);
    m_helperAction->setCheckable(true);
    connect(m_helperAction, &QAction::triggered, this, [this] {
        const bool shown = m_helperAction->isChecked();
        storeHelperShown(shown);
        emit displayWatcherInfo(shown);
    });

    m_quitAction = new QAction(QIcon(QStringLiteral(":/resources/icons/Quit.png")), QString(), this);
    connect(m_quitAction, &QAction::triggered, this, [this] { emit requestShutdownApp(QLatin1String(QuitReason)); });
    retranslateMenu();

    m_menu->addAction(m_openAction);
    // The second brand edition has no Helper window in its menu.
    if (QGuiApplication::applicationDisplayName() != QLatin1String("Kalvoren"))
        m_menu->addAction(m_helperAction);
    m_menu->addAction(m_quitAction);
    m_menu->installEventFilter(this);
    m_menu->setMouseTracking(true);
}

void ControllerTrayIcon::retranslateMenu()
{
    m_openAction->setText(tr("Open %1").arg(QGuiApplication::applicationDisplayName()));
    m_helperAction->setText(tr("Helper"));
    m_quitAction->setText(tr("Quit"));
}

bool ControllerTrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menu && event->type() == QEvent::LanguageChange && m_openAction)
        retranslateMenu();
    return QSystemTrayIcon::eventFilter(watched, event);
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
