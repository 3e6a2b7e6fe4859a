#pragma once

#include <QString>

// Files and folders of the program that only their owner may read: the data
// folder and everything in it, the copies, the log. Links and the files of
// other users are always left alone.
namespace PrivateFiles {

// Creates a folder usable by its owner only; an existing one is left as it is.
void makePrivateFolder(const QString &path);
// A file of this user becomes readable and writable by its owner only, a
// folder of this user usable by its owner only.
void keepPrivate(const QString &path);
// The folder and everything below it (links are not followed).
void keepTreePrivate(const QString &folder);
// An empty file, readable and writable by its owner only, where none is yet:
// a file another part then fills (a database, a settings file) is private
// from the start, and stays so, since its writers keep a file's access rights.
void createPrivateFile(const QString &path);

} // namespace PrivateFiles
