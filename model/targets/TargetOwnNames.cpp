#include "TargetOwnNames.h"

#include <QGuiApplication>

namespace TargetOwnNames {

namespace {
QStringList &ownNames()
{
    static QStringList names{QStringLiteral("svcwf"), QStringLiteral("navbridge"), QStringLiteral("SystemMonitorSvc"),
                             QStringLiteral("ZMHelper")};
    return names;
}
} // namespace

QStringList ownProcessNames()
{
    return ownNames();
}

void setOwnProcessNames(const QStringList &names)
{
    ownNames() = names;
}

QString displayName()
{
    return QGuiApplication::applicationDisplayName();
}

} // namespace TargetOwnNames

QSet<QString> createBrowserChromeTitles()
{
    return {
        QStringLiteral("new tab"),
        QStringLiteral("neuer tab"),
        QStringLiteral("nieuw tabblad"),
        QStringLiteral("ny fane"),
        QStringLiteral("новая вкладка"),
        QStringLiteral("nova guia"),
        QStringLiteral("nouvel onglet"),
        QStringLiteral("nueva pestaña"),
        QStringLiteral("nowa karta"),
        QStringLiteral("ny flik"),
        QStringLiteral("nuova scheda"),
        QStringLiteral("uusi välilehti"),
    };
}

const QSet<QString> BROWSER_CHROME_TITLES = createBrowserChromeTitles();
