#include "engine/duties/DutyInterfaces.h"

#include "model/targets/TargetOwnNames.h"

#include <QGuiApplication>

#ifndef ZELMORA_WEB_DOMAIN
#define ZELMORA_WEB_DOMAIN "zelmora.app"
#endif

QString DutySettings::applicationDisplayName() const
{
    return QGuiApplication::applicationDisplayName();
}

QString DutySettings::productWebDomain() const
{
    return QStringLiteral(ZELMORA_WEB_DOMAIN);
}

// The own names come in order: the watcher, the browser host, the service, the helper.
QString DutySettings::watcherName() const
{
    return TargetOwnNames::ownProcessNames().value(0);
}

QString DutySettings::serviceName() const
{
    return TargetOwnNames::ownProcessNames().value(2);
}
