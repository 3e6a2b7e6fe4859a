#include "ScreenRegistry.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace {

// The gallery lists the theme's roles in declaration order as `themeRoles`.
void publishThemeRoles(ScreenContext &context)
{
    QQmlComponent component(&context.engine);
    component.setData("import QtQml\nimport Zelmora.UI.Style as ZMUIS\nQtObject { property QtObject theme: ZMUIS.ZelmoraTheme }",
                      QUrl(QStringLiteral("qrc:/ScreenshotRig/roles.qml")));
    std::unique_ptr<QObject> holder(component.create());
    QStringList names;
    if (QObject *theme = holder ? holder->property("theme").value<QObject *>() : nullptr) {
        const QMetaObject *meta = theme->metaObject();
        // The basis (mode, brand, accent pair) comes first and is shown apart.
        for (int i = QObject::staticMetaObject.propertyCount() + 4; i < meta->propertyCount(); ++i)
            names.append(QString::fromLatin1(meta->property(i).name()));
    }
    context.engine.rootContext()->setContextProperty(QStringLiteral("themeRoles"), names);
}

} // namespace

namespace ScreenRegistry {

const QList<Screen> &screens()
{
    static const QList<Screen> list = {
        // The theme's colour roles and the library's labels and surfaces.
        {QStringLiteral("gallery"), QStringLiteral("qrc:/ScreenshotRig/ThemeGallery.qml"), QSize(1600, 1660), publishThemeRoles, {}},
    };
    return list;
}

const Screen *find(const QString &name)
{
    for (const Screen &screen : screens()) {
        if (screen.name == name)
            return &screen;
    }
    return nullptr;
}

} // namespace ScreenRegistry
