#include "TestSourcePath.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

const char *testSourcePath(const char *relative)
{
    // The callers keep the text (Qt Quick Test's source folder): each path is made once and stays.
    static QMutex lock;
    static QHash<QByteArray, QByteArray> paths;
    const QMutexLocker locked(&lock);
    QByteArray &path = paths[QByteArray(relative)];
    if (path.isEmpty())
        path = QByteArray(ZELMORA_CHECKOUT_DIR "/") + relative;
    return path.constData();
}
