#include "notify/ControllerNotifications.h"

#include "model/QmlEnumHolder.h"
#include "notify/NotificationSounds.h"
#include "notify/NotifyQml.h"
#include "platform/base/UtilsFunctions.h"
#include "store/settings/SettingsManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QtQml>

Q_LOGGING_CATEGORY(lcControllerNotifications, "zelmora.notify.controllernotifications")

namespace {

const QString pomodoroLogo = QStringLiteral("qrc:/resources/icons/Pomodoro.png");
const QString coachAction = QStringLiteral("openAICoach");
constexpr int screenSettleMs = 1000;
constexpr int edgeMargin = 10;

QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

template <typename T, typename Signal>
void assign(ControllerNotifications *self, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    emit(self->*changed)(value);
}

// The coach's own corner (setting type 41); the top right while none is stored.
int coachCorner()
{
    const QVariant stored = SettingsManager::instance()->load(SettingsManager::AI_COACH_NOTIF_POSITION);
    bool ok = false;
    const int corner = stored.isNull() ? 0 : stored.toInt(&ok);
    return ok ? corner : int(WindowPositionEnum::TopRight);
}

} // namespace

ControllerNotifications::ControllerNotifications(std::shared_ptr<QObject> ui, QObject *parent,
                                                 const EngineSetup &engineSetup)
    : QObject(parent)
    , m_engineSetup(engineSetup)
    , m_ui(std::move(ui))
{
    setObjectName(QStringLiteral("controllerNotifications"));

    m_sounds = new NotificationSounds(this);

    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ControllerNotifications::onScreenConfigurationChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ControllerNotifications::onScreenConfigurationChanged);

    connect(this, &ControllerNotifications::shouldPlaySoundChanged, this, &ControllerNotifications::saveToSettings);
    connect(this, &ControllerNotifications::windowPositionChanged, this, &ControllerNotifications::saveToSettings);
    connect(this, &ControllerNotifications::notifyBlockChanged, this, &ControllerNotifications::saveToSettings);
    connect(this, &ControllerNotifications::quietHoursEnabledChanged, this, &ControllerNotifications::saveToSettings);
    connect(this, &ControllerNotifications::quietHoursStartChanged, this, &ControllerNotifications::saveToSettings);
    connect(this, &ControllerNotifications::quietHoursEndChanged, this, &ControllerNotifications::saveToSettings);
}

ControllerNotifications::~ControllerNotifications()
{
    // The window belongs to our engine: it goes first.
    delete m_notificationWindow.data();
}

void ControllerNotifications::registerQml()
{
    registerQmlEnumHolder(WindowPositionEnum::staticMetaObject, NotifyQml::controllerNotificationsUri, "windowPosition");
}

// ---- settings ----

void ControllerNotifications::load(const QString &settings)
{
    if (settings.isEmpty())
        return;
    const QStringList fields = settings.split(SettingsManager::SEPARATOR_LVL_1);
    m_shouldPlaySound = fields.at(0) == QLatin1String("1");
    if (fields.size() > 1)
        m_windowPosition = WindowPositionEnum::Type(fields.at(1).toInt());
    m_notifyBlock = fields.size() > 2 ? fields.at(2) == QLatin1String("1") : true;
    if (fields.size() > 3)
        m_quietHoursEnabled = fields.at(3) == QLatin1String("1");
    if (fields.size() > 4)
        m_quietHoursStart = fields.at(4).toInt();
    if (fields.size() > 5)
        m_quietHoursEnd = fields.at(5).toInt();
}

QString ControllerNotifications::save() const
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return QStringList{flag(m_shouldPlaySound), QString::number(int(m_windowPosition)), flag(m_notifyBlock),
                       flag(m_quietHoursEnabled), QString::number(m_quietHoursStart), QString::number(m_quietHoursEnd)}
        .join(SettingsManager::SEPARATOR_LVL_1);
}

void ControllerNotifications::saveToSettings()
{
    SettingsManager::instance()->save(SettingsManager::NOTIFICATIONS, QVariant(save()));
}

void ControllerNotifications::setWindowPosition(WindowPositionEnum::Type position)
{
    assign(this, m_windowPosition, position, &ControllerNotifications::windowPositionChanged);
}

void ControllerNotifications::setShouldPlaySound(bool on)
{
    assign(this, m_shouldPlaySound, on, &ControllerNotifications::shouldPlaySoundChanged);
}

void ControllerNotifications::setNotifyBlock(bool on)
{
    assign(this, m_notifyBlock, on, &ControllerNotifications::notifyBlockChanged);
}

void ControllerNotifications::setQuietHoursEnabled(bool on)
{
    assign(this, m_quietHoursEnabled, on, &ControllerNotifications::quietHoursEnabledChanged);
}

void ControllerNotifications::setQuietHoursStart(int minutes)
{
    assign(this, m_quietHoursStart, minutes, &ControllerNotifications::quietHoursStartChanged);
}

void ControllerNotifications::setQuietHoursEnd(int minutes)
{
    assign(this, m_quietHoursEnd, minutes, &ControllerNotifications::quietHoursEndChanged);
}

void ControllerNotifications::setNotificationAction(const QString &action)
{
    assign(this, m_notificationAction, action, &ControllerNotifications::notificationActionChanged);
}

void ControllerNotifications::setLogo(const QString &logo)
{
    assign(this, m_logo, logo, &ControllerNotifications::logoChanged);
}

void ControllerNotifications::setTitle(const QString &title)
{
    assign(this, m_title, title, &ControllerNotifications::titleChanged);
}

void ControllerNotifications::setMessage(const QString &message)
{
    assign(this, m_message, message, &ControllerNotifications::messageChanged);
}

void ControllerNotifications::setDisplayDuration(int ms)
{
    assign(this, m_displayDuration, ms, &ControllerNotifications::displayDurationChanged);
}

bool ControllerNotifications::isQuietHours() const
{
    if (!m_quietHoursEnabled)
        return false;
    // The internal clock's local time, like every other time decision.
    const QTime now = UtilsFunctions::instance()->getCurrentTime();
    const int minute = now.hour() * 60 + now.minute();
    if (m_quietHoursStart > m_quietHoursEnd)
        return minute >= m_quietHoursStart || minute < m_quietHoursEnd;
    return minute >= m_quietHoursStart && minute < m_quietHoursEnd;
}

// ---- notices ----

void ControllerNotifications::notify(const bool &show, const QString &title, const QString &message,
                                     const QString &sound, int duration, const QString &action)
{
    setNotificationAction(action);
    setDisplayDuration(duration);
    if (!show) {
        qCInfo(lcControllerNotifications).noquote() << "Notification Hidden:" << title << oneLine(message);
        return;
    }
    qCInfo(lcControllerNotifications).noquote() << "Notification:" << title << oneLine(message);
    setTitle(title);
    setMessage(message);
    setLogo(QStringLiteral("qrc:/resources/icons/") + QCoreApplication::applicationName() + QStringLiteral(".png"));
    ensureWindow();
    placeWindow(sound);
    emit showAnimated();
    if (m_shouldPlaySound && !isQuietHours())
        playSound(sound);
}

void ControllerNotifications::placeWindow(const QString &sound)
{
    const bool pomodoro = sound.contains(QLatin1String("pomodoro"));
    if (pomodoro)
        setLogo(pomodoroLogo);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !m_notificationWindow)
        return;
    const QRect area = screen->availableGeometry();
    const int w = m_notificationWindow->width();
    const int h = m_notificationWindow->height();
    if (pomodoro) {
        m_notificationWindow->setPosition(area.x() + area.width() / 2 - w / 2, area.y() + area.height() / 2 - h / 2);
        return;
    }
    const int corner = m_notificationAction == coachAction ? coachCorner() : int(m_windowPosition);
    // Odd corners are on the right, those above 1 at the bottom.
    const int x = corner % 2 != 0 ? area.x() + area.width() - w - edgeMargin : area.x() + edgeMargin;
    const int y = corner > 1 ? area.y() + area.height() - h - edgeMargin : area.y() + edgeMargin;
    m_notificationWindow->setPosition(x, y);
}

void ControllerNotifications::dismissNotification()
{
    emit notificationDismissed();
}

void ControllerNotifications::playSound(const QString &soundclip)
{
    if (!m_shouldPlaySound)
        return;
    m_sounds->playSound(soundclip);
}

void ControllerNotifications::playSound()
{
    playSound(QStringLiteral("notify.wav"));
}

// ---- the window ----

// The engine and its window are made for the first notice shown: many runs
// show none, and an engine with its window holds megabytes for nothing.
void ControllerNotifications::ensureWindow()
{
    if (!m_engine) {
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral("qrc:/QML/"));
        if (m_engineSetup)
            m_engineSetup(*m_engine);
        m_engine->rootContext()->setContextProperty(objectName(), this);
        if (m_ui)
            m_engine->rootContext()->setContextProperty(
                m_ui->objectName().isEmpty() ? QStringLiteral("UI") : m_ui->objectName(), m_ui.get());
    }
    if (m_notificationWindow)
        return;
    // A resource loads within the call: the window exists when it returns.
    auto *component = new QQmlComponent(m_engine, this);
    connect(component, &QQmlComponent::statusChanged, this, &ControllerNotifications::onComponentReady);
    component->loadUrl(QUrl(windowUrl()));
}

void ControllerNotifications::onComponentReady()
{
    qCInfo(lcControllerNotifications) << "ControllerNotifications: QML component has finished loading in the background.";
    auto *component = qobject_cast<QQmlComponent *>(sender());
    if (!component) {
        qCWarning(lcControllerNotifications) << "ControllerNotifications: onComponentReady called with invalid sender.";
        return;
    }
    if (component->status() == QQmlComponent::Ready) {
        createNotificationWindow(component);
    } else if (component->status() == QQmlComponent::Error) {
        for (const QQmlError &error : component->errors())
            qCWarning(lcControllerNotifications).noquote()
                << "ControllerNotifications QML Error:" << error.url().toString() << error.line() << error.description();
    } else {
        return; // Null or Loading: a later status change calls again
    }
    component->deleteLater();
}

void ControllerNotifications::createNotificationWindow(QQmlComponent *component)
{
    if (m_notificationWindow) {
        m_notificationWindow->close();
        m_notificationWindow->deleteLater();
        m_notificationWindow = nullptr;
    }
    QObject *root = component->create();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        delete root;
        qCWarning(lcControllerNotifications) << "ControllerNotifications: Failed to create window from QML component.";
        return;
    }
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint
                     | Qt::WindowDoesNotAcceptFocus);
    // A tool tip keeps out of the task bar and the window manager's focus.
    window->setFlags((window->flags() & ~Qt::WindowType_Mask) | Qt::ToolTip);
    m_notificationWindow = window;
}

void ControllerNotifications::onScreenConfigurationChanged()
{
    // Wait for the new screen set to settle; each change recreates once.
    QTimer::singleShot(screenSettleMs, Qt::PreciseTimer, this, &ControllerNotifications::recreateNotificationWindow);
}

void ControllerNotifications::recreateNotificationWindow()
{
    // No window yet: the first notice makes one for the screens of its time.
    if (!m_notificationWindow)
        return;
    qCInfo(lcControllerNotifications) << "ControllerNotifications: Recreating notification window for DPI update.";
    QQmlComponent component(m_engine, QUrl(windowUrl()));
    if (component.status() != QQmlComponent::Ready) {
        qCWarning(lcControllerNotifications).noquote()
            << "ControllerNotifications: Failed to recreate notification window:" << component.errorString();
        return;
    }
    createNotificationWindow(&component);
}
