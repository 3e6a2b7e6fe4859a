#include "model/schedule/QQmlObjectListModel.h"

Q_LOGGING_CATEGORY(lcObjectListModel, "Zelmora.Utils.QQmlObjectListModel")
