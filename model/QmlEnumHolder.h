#pragma once

#include <QMetaObject>
#include <QString>
#include <QtQml/qqml.h>

// An enum holder only carries values: QML reads them as <module>.<name>.<key>
// and cannot make one. Meta-object registrations take lower-case names.
inline void registerQmlEnumHolder(const QMetaObject &holder, const char *uri, const char *name)
{
    qmlRegisterUncreatableMetaObject(holder, uri, 1, 0, name, QStringLiteral("Enum class can not be instantiated!"));
}
