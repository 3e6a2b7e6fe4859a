// Writes activity sessions into <folder>/activity.db without end, from session
// <first> on, and prints each session's number once its save has returned.
#include "stats/ControllerStatistic.h"
#include "stats/StatsPaths.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    StatsPaths::setPaths(folder, folder);
    qint64 i = QByteArray(argv[2]).toLongLong();
    ControllerStatistic stat;
    const QDateTime base(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (;; ++i) {
        ActivityInfo a;
        a.startedAt = base.addSecs(i * 60);
        a.endedAt = a.startedAt.addSecs(50);
        a.appName = QStringLiteral("Writer");
        a.website = (i % 2) ? QStringLiteral("site%1.com").arg(i % 7) : QString();
        a.title = QStringLiteral("title %1").arg(i);
        a.focusedTime = 10;
        a.visibleTime = 10;
        a.timeOffset = QStringLiteral("0");
        if (!stat.saveLocalActivity(a))
            return 1;
        a.focusedTime = 20; // a checkpoint of the same session: the update path
        if (!stat.saveLocalActivity(a))
            return 1;
        const QByteArray line = QByteArray::number(i) + '\n';
        if (::write(1, line.constData(), size_t(line.size())) != line.size())
            return 1;
    }
}
