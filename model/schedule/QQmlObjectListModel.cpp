#include "model/schedule/QQmlObjectListModel.h"

Q_LOGGING_CATEGORY(lcObjectListModel, "zelmora.model.schedule.qqmlobjectlistmodel")
