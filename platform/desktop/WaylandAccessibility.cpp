#include "WaylandAccessibility.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDebug>
#include <QList>
#include <QPair>

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
constexpr uint kStateActive = 1u << 1;

bool isAnswer(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// The registry's children, a(so); false when the reply has another shape.
bool readChildren(const QVariant &value, QList<QPair<QString, QString>> &children)
{
    if (!value.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument arg = value.value<QDBusArgument>();
    if (arg.currentSignature() != QLatin1String("a(so)")) {
        qWarning() << "Wayland: unexpected accessibility children" << arg.currentSignature();
        return false;
    }
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name;
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> name >> path;
        arg.endStructure();
        children.append({name, path.path()});
    }
    arg.endArray();
    return true;
}

// The first word of a state set (au); an empty set reads as 0.
bool readFirstStateWord(const QVariant &value, uint &word)
{
    word = 0;
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument arg = value.value<QDBusArgument>();
        if (arg.currentSignature() != QLatin1String("au"))
            return false;
        QList<uint> words;
        arg >> words;
        if (!words.isEmpty())
            word = words.first();
        return true;
    }
    if (value.canConvert<QList<uint>>()) {
        const QList<uint> words = value.value<QList<uint>>();
        if (!words.isEmpty())
            word = words.first();
        return true;
    }
    return false;
}

} // namespace

namespace UtilsLinux::detail {

bool accessibleActiveApplication(int &processId, QString &title)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage children = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"), kAccessible,
        QStringLiteral("GetChildren")));
    QList<QPair<QString, QString>> entries;
    if (!isAnswer(children) || !readChildren(children.arguments().constFirst(), entries))
        return false;

    for (const auto &[service, path] : std::as_const(entries)) {
        if (service.isEmpty() || path.isEmpty())
            continue;
        const QDBusMessage state =
            bus.call(QDBusMessage::createMethodCall(service, path, kAccessible, QStringLiteral("GetState")));
        uint word = 0;
        if (!isAnswer(state) || !readFirstStateWord(state.arguments().constFirst(), word))
            continue;
        if (!(word & kStateActive))
            continue;

        QDBusMessage pidCall = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        pidCall << service;
        const QDBusMessage pid = bus.call(pidCall);
        if (pid.type() != QDBusMessage::ErrorMessage && !pid.arguments().isEmpty())
            processId = int(pid.arguments().constFirst().toUInt());

        const QDBusMessage name =
            bus.call(QDBusMessage::createMethodCall(service, path, kAccessible, QStringLiteral("GetName")));
        if (isAnswer(name))
            title = name.arguments().constFirst().toString();
        return processId > 0;
    }
    return false;
}

} // namespace UtilsLinux::detail
