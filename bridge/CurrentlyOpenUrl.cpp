#include "bridge/CurrentlyOpenUrl.h"

#include <QDebug>

CurrentlyOpenUrl::CurrentlyOpenUrl() = default;

CurrentlyOpenUrl::~CurrentlyOpenUrl()
{
    qDebug() << "~CurrentlyOpenUrl()";
}
