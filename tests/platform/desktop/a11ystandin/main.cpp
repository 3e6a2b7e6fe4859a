// A stand-in for the accessibility registry and its applications on a
// private session bus, answering the calls the active-window walk makes.
//   --app NAME --state WORD [--fail-state] [--no-name] [--log FILE]
//       one application: GetState answers [WORD, 0], GetName answers NAME.
//       Prints its unique bus name once registered.
//   --registry [--fail] [--wrong-type] CHILD...
//       the registry root; GetChildren answers the CHILD entries
//       ("busname|path"). Prints "ready" once it owns its name.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>

#include <cstdio>

struct Child {
    QString name;
    QDBusObjectPath path;
};
Q_DECLARE_METATYPE(Child)

QDBusArgument &operator<<(QDBusArgument &arg, const Child &c)
{
    arg.beginStructure();
    arg << c.name << c.path;
    arg.endStructure();
    return arg;
}
const QDBusArgument &operator>>(const QDBusArgument &arg, Child &c)
{
    arg.beginStructure();
    arg >> c.name >> c.path;
    arg.endStructure();
    return arg;
}

namespace {
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

class Accessible : public QDBusVirtualObject
{
public:
    QString name;
    uint state = 0;
    bool failState = false;
    bool noName = false;
    QString logFile;
    bool registry = false;
    bool failChildren = false;
    bool wrongType = false;
    QList<Child> children;

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (!logFile.isEmpty()) {
            QFile f(logFile);
            if (f.open(QIODevice::Append))
                f.write(message.member().toUtf8() + '\n');
        }
        QDBusMessage reply;
        const QString member = message.member();
        if (message.interface() != kAccessible) {
            reply = message.createErrorReply(QDBusError::UnknownInterface, QStringLiteral("no such interface"));
        } else if (registry && member == QLatin1String("GetChildren")) {
            if (failChildren)
                reply = message.createErrorReply(QDBusError::Failed, QStringLiteral("registry broken"));
            else if (wrongType)
                reply = message.createReply(QVariant::fromValue(QStringList{QStringLiteral("not"), QStringLiteral("children")}));
            else
                reply = message.createReply(QVariant::fromValue(children));
        } else if (!registry && member == QLatin1String("GetState")) {
            if (failState)
                reply = message.createErrorReply(QDBusError::Failed, QStringLiteral("state unavailable"));
            else
                reply = message.createReply(QVariant::fromValue(QList<uint>{state, 0u}));
        } else if (!registry && member == QLatin1String("GetName") && !noName) {
            reply = message.createReply(name);
        } else {
            reply = message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no such method"));
        }
        connection.send(reply);
        return true;
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Child>();
    qDBusRegisterMetaType<QList<Child>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 1;
    }
    Accessible object;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--app") && i + 1 < args.size())
            object.name = args.at(++i);
        else if (a == QLatin1String("--state") && i + 1 < args.size())
            object.state = args.at(++i).toUInt();
        else if (a == QLatin1String("--fail-state"))
            object.failState = true;
        else if (a == QLatin1String("--no-name"))
            object.noName = true;
        else if (a == QLatin1String("--log") && i + 1 < args.size())
            object.logFile = args.at(++i);
        else if (a == QLatin1String("--registry"))
            object.registry = true;
        else if (a == QLatin1String("--fail"))
            object.failChildren = true;
        else if (a == QLatin1String("--wrong-type"))
            object.wrongType = true;
        else
            object.children.append({a.section(QLatin1Char('|'), 0, 0), QDBusObjectPath(a.section(QLatin1Char('|'), 1))});
    }
    if (!bus.registerVirtualObject(kRoot, &object)) {
        std::fprintf(stderr, "cannot register the object\n");
        return 1;
    }
    if (object.registry) {
        if (!bus.registerService(QStringLiteral("org.a11y.atspi.Registry"))) {
            std::fprintf(stderr, "cannot own the registry name\n");
            return 1;
        }
        std::printf("ready\n");
    } else {
        std::printf("%s\n", qPrintable(bus.baseService()));
    }
    std::fflush(stdout);
    return app.exec();
}
