#pragma once

#include <QCoreApplication>

// The main controller's translation context, for the texts of the parts that
// were split off it: their translations are filed under that name.
struct MainTexts
{
    Q_DECLARE_TR_FUNCTIONS(WindowControllerMain)
};
