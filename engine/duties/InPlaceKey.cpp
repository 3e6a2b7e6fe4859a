#include "engine/duties/InPlaceKey.h"

#include <QByteArrayView>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void InPlaceKey::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_valueAt = -1;
}

bool InPlaceKey::open(const QString &path)
{
    close();
    m_path = path;
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    return m_fd >= 0;
}

bool InPlaceKey::locate(qsizetype valueSize)
{
    m_valueAt = -1;
    QByteArray text;
    constexpr qsizetype chunk = 16384;
    for (;;) {
        const qsizetype at = text.size();
        text.resize(at + chunk);
        ssize_t got;
        do {
            got = ::pread(m_fd, text.data() + at, size_t(chunk), off_t(at));
        } while (got < 0 && errno == EINTR);
        if (got < 0)
            return false;
        text.resize(at + got);
        if (got < chunk)
            break; // a short read is a regular file's end
    }
    m_fileSize = off_t(text.size());
    bool general = true; // the keys before any header are [General]'s too
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && text.at(lineEnd - 1) == '\r')
            --lineEnd;
        const QByteArrayView line(text.constData() + start, lineEnd - start);
        if (line.startsWith('[')) {
            general = line == QByteArrayView("[General]");
        } else if (general && line.startsWith(m_key) && line.size() > m_key.size() && line.at(m_key.size()) == '=') {
            if (line.size() - m_key.size() - 1 != valueSize)
                return false;
            m_valueAt = off_t(start + m_key.size() + 1);
            m_valueSize = valueSize;
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool InPlaceKey::write(const QString &path, const QByteArray &value)
{
    struct stat info{};
    const bool same = m_fd >= 0 && path == m_path && ::fstat(m_fd, &info) == 0 && info.st_nlink > 0
        && off_t(info.st_size) == m_fileSize;
    if (!same && !open(path))
        return false;
    if ((!same || m_valueAt < 0 || m_valueSize != value.size()) && !locate(value.size()))
        return false;
    ssize_t put;
    do {
        put = ::pwrite(m_fd, value.constData(), size_t(value.size()), m_valueAt);
    } while (put < 0 && errno == EINTR);
    if (put == value.size())
        return true;
    close();
    return false;
}
