#pragma once

#include <QObject>

// Which way the shared-folder sync copies the settings.
class FolderDeviceSyncDirectionEnum
{
    Q_GADGET

public:
    enum Type { Both = 0, In = 1, Out = 2 };
    Q_ENUM(Type)
};
