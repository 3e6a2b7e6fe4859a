// Until the full start-up lands, the program reports its version and the
// plan day of the internal clock.
#include "platform/base/UtilsFunctions.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
    UtilsFunctions *clock = UtilsFunctions::instance(false);
    QTextStream out(stdout);
    out << "Zelmora " << QCoreApplication::applicationVersion() << '\n'
        << "Plan day: " << clock->getTodayWithOffset().toString(Qt::ISODate) << '\n';
    return 0;
}
