#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class QSettings;

// What the program last wrote of its protected plans, in a form an outside
// hand cannot make: a keyed digest of each protected plan's string, with a
// seal over all of them and a count of writes, so that an older record put
// back is told from the newer one. The settings file carries the record and
// the last written strings themselves; the persistent copy has the record
// beside it. The key is made for each settings folder from the system's
// random source and kept there, readable by its owner only: it is in no
// source and no build.
namespace PlanDigests {

struct Record
{
    quint64 generation = 0;
    // Settings protection was on when the record was written.
    bool protectionOn = true;
    QHash<QString, QByteArray> digests; // plan uuid -> hex digest of its string
    QByteArray seal;
    // The protected plan strings as written (settings file only), by uuid.
    QHash<QString, QString> held;

    bool isPresent() const { return !seal.isEmpty(); }
};

// The key of a settings folder: read from it, or made and written there
// when create is set and there is none. Empty when it cannot be had.
QByteArray key(const QString &folder, bool create);
QString keyPath(const QString &folder);
// Forgets the keys read so far (tests replace folders).
void forgetKeys();

QByteArray digestOf(const QString &planString, const QByteArray &key);
// The record of a plan list: its protected plans, sealed.
Record make(const QStringList &planStrings, quint64 generation, bool protectionOn, const QByteArray &key);
// The seal fits the record under this key.
bool isAuthentic(const Record &record, const QByteArray &key);
// Every protected plan of the list has the record's digest, and the record
// names no plan the list lacks.
bool describes(const Record &record, const QStringList &planStrings, const QByteArray &key);

// The record inside a settings file, written into the open settings object.
void write(QSettings &settings, const Record &record);
Record read(const QSettings &settings);
Record read(const QString &settingsFile);
// The record beside the persistent copy.
bool writeBeside(const QString &path, const Record &record);
Record readBeside(const QString &path);

QString planIdOf(const QString &planString);

} // namespace PlanDigests
