#include "app/ControllerUI.h"

#include "app/AppQml.h"
#include "app/SettingsAccess.h"
#include "model/QmlEnumHolder.h"
#include "platform/base/UtilsFunctions.h"

ControllerUI::ControllerUI(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("UI"));
    connect(this, &ControllerUI::fontScaleLevelChanged, this, &ControllerUI::updateFontScale, Qt::DirectConnection);
}

void ControllerUI::setFontScaleLevel(FontScaleLevelEnum::Type level)
{
    if (m_fontScaleLevel == level)
        return;
    m_fontScaleLevel = level;
    emit fontScaleLevelChanged(level);
}

void ControllerUI::setNightMode(int mode)
{
    if (m_nightMode == mode)
        return;
    m_nightMode = mode;
    emit nightModeChanged(mode);
}

void ControllerUI::updateFontScale()
{
    double scale = 1.0;
    if (m_fontScaleLevel == FontScaleLevelEnum::Large)
        scale = 1.2;
    else if (m_fontScaleLevel == FontScaleLevelEnum::ExtraLarge)
        scale = 1.5;
    if (qFuzzyCompare(scale, m_fontScale))
        return;
    m_fontScale = scale;
    emit fontScaleChanged(scale);
}

QDateTime ControllerUI::localNow() const
{
    const QDateTime local = UtilsFunctions::instance()->getCurrentDateTimeLocal();
    return QDateTime(local.date(), local.time(), Qt::LocalTime);
}

int ControllerUI::fnt(int pixelSize) const
{
    const double product = pixelSize * m_fontScale;
    int size = int(product);
    if (product - size >= 0.5)
        ++size;
    return size;
}

void ControllerUI::registerQml()
{
    registerQmlEnumHolder(FontScaleLevelEnum::staticMetaObject, AppQml::controllerUiUri, "fontScaleLevel");
}

void ControllerUI::loadSettings(SettingsAccess &settings)
{
    const QVariant level = settings.load(SettingsAccess::COMMON_FONT_SCALE);
    setFontScaleLevel(level.isValid() ? FontScaleLevelEnum::Type(level.toInt()) : FontScaleLevelEnum::Normal);

    const QVariant night = settings.load(SettingsAccess::COMMON_NIGHT_MODE);
    if (night.isValid()) {
        const QString text = night.toString().toLower().trimmed();
        setNightMode(text == QLatin1String("true") ? 1 : night.toInt());
    } else {
        setNightMode(settings.load(SettingsAccess::COMMON_DISPLAY_WATCHER_INFO).isValid() ? 0 : -1);
    }
}

void ControllerUI::storeChanges(SettingsAccess &settings, QObject *context)
{
    connect(this, &ControllerUI::fontScaleLevelChanged, context,
            [&settings](FontScaleLevelEnum::Type level) { settings.save(SettingsAccess::COMMON_FONT_SCALE, int(level)); });
    connect(this, &ControllerUI::nightModeChanged, context,
            [&settings](int mode) { settings.save(SettingsAccess::COMMON_NIGHT_MODE, mode); });
}
