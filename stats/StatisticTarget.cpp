#include "StatisticTarget.h"

StatisticTarget::StatisticTarget(const QString &name, int dayNumber, const QString &processName, const QString &thirdText,
                                 int focusTime, int visibleTime, int launches, int blocks, bool isWebsite, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_processName(processName)
    , m_thirdText(thirdText)
    , m_focusTime(focusTime)
    , m_visibleTime(visibleTime)
    , m_dayNumber(dayNumber)
    , m_launches(launches)
    , m_blocks(blocks)
    , m_isWebsite(isWebsite)
{
}

StatisticTarget::StatisticTarget(const StatisticTarget *other, QObject *parent)
    : QObject(parent)
{
    if (!other)
        return;
    m_name = other->m_name;
    m_processName = other->m_processName;
    m_thirdText = other->m_thirdText;
    m_focusTime = other->m_focusTime;
    m_visibleTime = other->m_visibleTime;
    m_dayNumber = other->m_dayNumber;
    m_launches = other->m_launches;
    m_blocks = other->m_blocks;
    m_isWebsite = other->m_isWebsite;
}

#define ZELMORA_SETTER(fn, member, signal) \
    void StatisticTarget::fn(decltype(member) value) \
    { \
        if (member == value) \
            return; \
        member = value; \
        emit signal(); \
    }

void StatisticTarget::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit nameChanged();
}
ZELMORA_SETTER(setFocusTime, m_focusTime, focusTimeChanged)
ZELMORA_SETTER(setVisibleTime, m_visibleTime, visibleTimeChanged)
ZELMORA_SETTER(setLaunches, m_launches, launchesChanged)
ZELMORA_SETTER(setBlocks, m_blocks, blocksChanged)
#undef ZELMORA_SETTER
