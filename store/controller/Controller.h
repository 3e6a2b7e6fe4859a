#pragma once

#include <QObject>

// Base of the controllers; its enum prints settings-string versions in logs.
class Controller : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    enum Version {
        V_INITIAL = 0, V_1, V_2, V_3, V_4, V_5, V_6, V_7, V_8, V_9, V_10,
        V_11, V_12, V_13, V_14, V_15, V_16, V_17, V_18, V_19, V_20,
        V_21, V_22, V_23, V_24, V_25, V_26, V_27, V_28, V_29, V_30,
        V_31, V_32, V_33, V_34, V_35, V_36, V_37, V_38, V_39, V_40,
        V_41, V_42, V_43, V_44, V_45, V_46, V_47, V_48, V_49, V_50
    };
    Q_ENUM(Version)
};

class StartWithSystemPolicy : public QObject
{
    Q_OBJECT
public:
    enum Type { None = 0, CurrentUser = 1, AllUsers = 2 };
    Q_ENUM(Type)
};
