#include "cloud/ReplyTimeout.h"

#include "cloud/ControllerParseServer.h"

#include <QNetworkReply>
#include <QTimerEvent>

ReplyTimeout::ReplyTimeout(QNetworkReply *reply)
    : QObject(reply)
{
}

ReplyTimeout::~ReplyTimeout()
{
    m_timer.stop();
}

void ReplyTimeout::start(int timeoutMs)
{
    m_timer.start(timeoutMs, Qt::CoarseTimer, this);
}

void ReplyTimeout::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    auto *reply = static_cast<QNetworkReply *>(parent());
    if (reply->isRunning()) {
        qCWarning(lcCloud) << "Reply timeout" << reply;
        reply->close();
    }
    m_timer.stop();
}
