#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// One key of an INI file's [General] part, written over its value in place
// when the new value is as long: no new file, no lock file and no sync,
// cheap enough for every tick. The file stays open from write to write and
// the value's place is remembered, so that a write is two system calls;
// the file is read again when it was replaced (the settings objects write
// a new file and rename it over) or changed its length. A kill loses
// nothing written; a power loss what the system had not flushed. The
// settings objects on the file notice the change by its time and read it
// again before their next write.
class InPlaceKey
{
public:
    explicit InPlaceKey(QByteArray key) : m_key(std::move(key)) {}
    ~InPlaceKey() { close(); }
    InPlaceKey(const InPlaceKey &) = delete;
    InPlaceKey &operator=(const InPlaceKey &) = delete;

    // False when the file holds no such value as long as this one (the
    // caller writes the key the usual way).
    bool write(const QString &path, const QByteArray &value);
    void close();

private:
    bool open(const QString &path);
    // The value's place and the file's length, from the file's text.
    bool locate(qsizetype valueSize);

    QByteArray m_key;
    QString m_path;
    int m_fd = -1;
    off_t m_valueAt = -1;
    qsizetype m_valueSize = -1;
    off_t m_fileSize = -1;
};
