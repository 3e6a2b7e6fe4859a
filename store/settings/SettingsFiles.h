#pragma once

#include <QByteArray>
#include <QString>

// File operations of the settings store. Every write goes to a temporary file
// in the target's folder that is renamed over the target, so a crash or a full
// disk mid-write leaves the old file whole.
namespace SettingsFiles {

// ownerOnly: the file is readable and writable by its owner only, as every
// file of the program's own folders is; a file meant for others says false.
bool writeAtomically(const QString &path, const QByteArray &data, QString *error = nullptr, bool ownerOnly = true);
bool copyAtomically(const QString &from, const QString &to, QString *error = nullptr, bool ownerOnly = true);

// A regular file (not a link, not a folder) owned by the current user.
bool isOwnRegularFile(const QString &path);
// Nothing there at all, a dangling link included.
bool pathIsFree(const QString &path);

qint64 fileSize(const QString &path); // -1 when missing

// A short key of a folder's path, for names of per-folder resources that live
// outside the folder (copies, the instance socket).
QString folderKey(const QString &folder);

// The bytes read as an INI file: UTF-8 text without NUL bytes whose lines
// are blank, comments, section headers or key=value pairs. A file of garbage
// reads as an almost empty settings file otherwise, and its plans are gone.
bool isIniText(const QByteArray &data);
bool parsesAsIni(const QString &path);

} // namespace SettingsFiles
