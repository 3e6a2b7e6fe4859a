#pragma once

#include <QObject>

// Enum holders of a plan. Each carries a meta-object so the enumerator names
// are known at run time and reachable from QML; none is ever instantiated.
// Fixed underlying types keep stored or QML-set values outside the lists
// well-defined.

class PlanStatusEnum
{
    Q_GADGET
public:
    enum Type : int {
        Undefined = -1,
        Disabled = 0,
        Active = 1,
        Standby = 2,
        Idle = 3,
        Expired = 4,
        Paused = 5,
        Break = 6,
    };
    Q_ENUM(Type)

    // Disabled and Expired; every other value, Undefined included, is not stopped.
    static constexpr bool isStopped(Type status) { return status == Disabled || status == Expired; }
};

class BlockingTypeEnum
{
    Q_GADGET
public:
    enum Type : int {
        BlockTargets = 0,
        BlockComputer = 1,
    };
    Q_ENUM(Type)
};

class ApplicationBlockActionEnum
{
    Q_GADGET
public:
    enum Type : int {
        Minimize = 0,
        Close = 1,
        Kill = 2,
        Hide = 3,
        Delete = 4,
    };
    Q_ENUM(Type)
};

class WebsiteBlockActionEnum
{
    Q_GADGET
public:
    enum Type : int {
        CloseTab = 0,
        SendHome = 1,
        NewTab = 2,
        BlockPage = 3,
        Network = 4,
        CloseWindow = 5,
    };
    Q_ENUM(Type)
};

// Pages of the plan wizard; there is no page 0.
class PagesEnum
{
    Q_GADGET
public:
    enum Type : int {
        Rule = 1,
        Websites = 2,
        Applications = 3,
        Schedule = 4,
        Protection = 5,
        Details = 6,
    };
    Q_ENUM(Type)
};
