#pragma once

#include <QString>

class QObject;

// Without TZ the C library looks at the zone file again (a stat) on every
// local-time conversion, several times a second in a still program. The zone
// is held by naming its file in TZ, and read afresh when the file's folder
// reports that the file was replaced or changed.
namespace LocalZone {

// Does nothing when TZ is set already. The watch lives as long as parent.
void hold(QObject *parent, const QString &zoneFile = QStringLiteral("/etc/localtime"));

} // namespace LocalZone
