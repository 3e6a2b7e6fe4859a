#pragma once

#include <QObject>

// The operating systems the program knows, for C++ and QML.
class OsTypeEnum
{
    Q_GADGET

public:
    enum Type { Unknown = -1, Windows = 1, Linux = 2, MacOS = 3 };
    Q_ENUM(Type)
};
