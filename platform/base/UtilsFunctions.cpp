#include "UtilsFunctions.h"

#include "ClockSource.h"
#include "DesktopServices.h"
#include "Heartbeat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Q_LOGGING_CATEGORY(lcUtilsFunctions, "zelmora.platform.base.utilsfunctions")

namespace {
UtilsFunctions *g_instance = nullptr;
constexpr int kMaxOffsetFromUtc = 57600; // 16 hours
}

UtilsFunctions *UtilsFunctions::instance(bool internalClock)
{
    if (!g_instance) {
        g_instance = new UtilsFunctions(internalClock);
        qAddPostRoutine([] {
            delete g_instance;
            g_instance = nullptr;
        });
    }
    return g_instance;
}

UtilsFunctions::UtilsFunctions(bool internalClock)
    : m_internalClock(internalClock)
    , m_source(std::make_shared<SystemClockSource>())
{
    setObjectName(QStringLiteral("utilsFunctions"));
    clockTimerTick();
    qCDebug(lcUtilsFunctions) << "m_clockTimer initialisation";
    m_clockTimer = std::make_unique<QTimer>();
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer.get(), &QTimer::timeout, this, &UtilsFunctions::clockTimerTick);
    Heartbeat::start(m_clockTimer.get());
}

UtilsFunctions::~UtilsFunctions() = default;

QDateTime UtilsFunctions::systemUtc() const
{
    return m_source->systemUtc();
}

QDateTime UtilsFunctions::systemLocal() const
{
    return m_source->systemLocal();
}

void UtilsFunctions::installClockSource(std::shared_ptr<ClockSource> source)
{
    m_source = source ? std::move(source) : std::make_shared<SystemClockSource>();
    m_currentDateTimeUtc = QDateTime();
    clockTimerTick();
    if (m_source->autoTick())
        Heartbeat::start(m_clockTimer.get());
    else
        m_clockTimer->stop();
}

void UtilsFunctions::setDeviceIdProvider(std::function<QString()> provider)
{
    m_deviceIdProvider = std::move(provider);
}

void UtilsFunctions::setNextDayOffsetHours(int hours)
{
    if (hours == m_nextDayOffsetHours)
        return;
    m_nextDayOffsetHours = hours;
    emit nextDayOffsetHoursChanged(hours);
}

void UtilsFunctions::setStartOfWeek(int day)
{
    if (day == m_startOfWeek)
        return;
    m_startOfWeek = day;
    emit startOfWeekChanged(day);
}

void UtilsFunctions::clockTimerTick()
{
    const QDateTime systemNow = m_source->systemUtc();
    if (!m_currentDateTimeUtc.isValid()) {
        setCurrentDateTimeUtc(systemNow);
        m_offsetFromUtc = m_source->systemOffsetFromUtc();
        return;
    }
    QDateTime chosen = systemNow;
    if (m_internalClock) {
        const QDateTime next = m_currentDateTimeUtc.addSecs(1);
        const qint64 drift = next.secsTo(systemNow);
        if (drift <= 30) {
            chosen = next;
        } else {
            const QString form = QStringLiteral("yyyy-MM-dd hh:mm:ss");
            qCInfo(lcUtilsFunctions).noquote()
                << "Internal clock drift detected (likely sleep/wake). Syncing forward from"
                << next.toString(form) << "to" << systemNow.toString(form);
        }
    }
    setCurrentDateTimeUtc(chosen);
}

void UtilsFunctions::setCurrentDateTimeUtc(const QDateTime &instant)
{
    if (m_currentDateTimeUtc.isValid() && instant == m_currentDateTimeUtc)
        return;
    // Keep the wall-clock fields and declare them UTC: a stored clock read
    // from text without a zone is thereby taken as UTC.
    m_currentDateTimeUtc = QDateTime(instant.date(), instant.time(), Qt::UTC);
    if (m_internalClock) {
        if (qAbs(m_offsetFromUtc) > kMaxOffsetFromUtc)
            m_currentDateTimeLocal = QDateTime();
        else
            m_currentDateTimeLocal = m_currentDateTimeUtc.toOffsetFromUtc(m_offsetFromUtc);
    } else {
        m_currentDateTimeLocal = m_source->systemLocal();
    }
}

void UtilsFunctions::setInternalClock(bool on)
{
    m_internalClock = on;
}

void UtilsFunctions::setCurrentTimeZone(const QString &zone)
{
    m_currentTimeZone = zone;
}

void UtilsFunctions::setOffsetFromUtc(int seconds)
{
    m_offsetFromUtc = seconds;
}

int UtilsFunctions::getDayTime() const
{
    const QTime t = m_currentDateTimeLocal.time();
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

int UtilsFunctions::getDayIndex(int addDays) const
{
    // Qt: 1 = Monday ... 7 = Sunday; ours: 0 = Sunday ... 6 = Saturday.
    return m_currentDateTimeLocal.date().addDays(addDays).dayOfWeek() % 7;
}

QDate UtilsFunctions::getTodayWithOffset() const
{
    return m_currentDateTimeLocal.addSecs(-qint64(m_nextDayOffsetHours) * 3600).date();
}

int UtilsFunctions::milliSecsIdle()
{
    return m_source->milliSecsIdle();
}

QSize UtilsFunctions::getScreenSize() const
{
    return DesktopServices::current().screenSize();
}

QPoint UtilsFunctions::getMousePosition() const
{
    return DesktopServices::current().mousePosition();
}

void UtilsFunctions::copyIntoClipboard(const QString &text)
{
    DesktopServices::current().copyIntoClipboard(text);
}

QString UtilsFunctions::getDeviceId() const
{
    return m_deviceIdProvider ? m_deviceIdProvider() : QString();
}

QString UtilsFunctions::normalizePath(QString path) const
{
    // The separators of the system the program runs on: "/" here.
    return QDir::toNativeSeparators(path);
}

qint64 UtilsFunctions::roundDown(qint64 n, qint64 m)
{
    if (m <= 0)
        return n;
    if (n < 0)
        n -= m - 1;
    return n - n % m;
}

qint64 UtilsFunctions::roundUp(qint64 n, qint64 m)
{
    if (m <= 0)
        return n;
    if (n > 0)
        n += m - 1;
    return n - n % m;
}

QStringList UtilsFunctions::getFilesFromDirectory(const QString &path)
{
    QStringList result;
    QDir dir(path);
    if (!dir.exists())
        return result;
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        if (folder.isSymLink())
            continue;
        result += getFilesFromDirectory(folder.absoluteFilePath());
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files);
    for (const QFileInfo &file : files)
        result << (file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath());
    return result;
}
