#include "app/AppQml.h"

#include "app/AppFonts.h"
#include "app/ControllerTabs.h"
#include "app/ControllerUI.h"
#include "app/WindowControllerMain.h"
#include "wizard/ControllerPlanWizard.h"

#include <QtQml/qqml.h>

namespace AppQml {

void registerQml()
{
    // One per process, made by the start: QML reads its enums, never makes one.
    qmlRegisterUncreatableType<WindowControllerMain>(windowControllerMainUri, 1, 0, "WindowControllerMain",
                                                     QStringLiteral("uncreatable"));
    WindowControllerMain::registerQml();
    qmlRegisterType<ControllerPlanWizard>(planWizardUri, 1, 0, "ControllerPlanWizard");
    qmlRegisterType<ControllerTabs>(tabsUri, 1, 0, "ControllerTabs");
    ControllerUI::registerQml();
    AppFontFile::registerQml();
}

} // namespace AppQml
