#pragma once

#include <QDateTime>
#include <QObject>

class SettingsAccess;

// Text-size levels of the settings page ("Normal", "Large", "Extra Large").
class FontScaleLevelEnum
{
    Q_GADGET

public:
    // A stored level outside the three is kept as it is (its scale is 1.0).
    enum Type : int {
        Normal = 0,
        Large = 1,
        ExtraLarge = 2,
    };
    Q_ENUM(Type)
};

// The text size and theme every screen reads as `UI`; every pixel font size
// of the screens passes through fnt().
class ControllerUI : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double fontScale READ fontScale NOTIFY fontScaleChanged)
    Q_PROPERTY(FontScaleLevelEnum::Type fontScaleLevel READ fontScaleLevel WRITE setFontScaleLevel RESET resetFontScaleLevel NOTIFY fontScaleLevelChanged)
    Q_PROPERTY(int nightMode READ nightMode WRITE setNightMode NOTIFY nightModeChanged)

public:
    explicit ControllerUI(QObject *parent = nullptr);

    double fontScale() const { return m_fontScale; }
    FontScaleLevelEnum::Type fontScaleLevel() const { return m_fontScaleLevel; }
    void setFontScaleLevel(FontScaleLevelEnum::Type level);
    void resetFontScaleLevel() { setFontScaleLevel(FontScaleLevelEnum::Normal); }
    int nightMode() const { return m_nightMode; }
    void setNightMode(int mode);

    Q_INVOKABLE int fnt(int pixelSize) const;
    Q_INVOKABLE int dp(int size) const { return size; }
    // The internal clock's local date and time with its wall-clock fields in
    // this system's zone, as QML's Date reads them: the screens' "today".
    Q_INVOKABLE QDateTime localNow() const;

    static void registerQml();

    // Start values from the stored settings: the level from COMMON_FONT_SCALE,
    // the theme from COMMON_NIGHT_MODE (or, when that is absent, -1 for a new
    // installation and 0 for one that predates the choice).
    void loadSettings(SettingsAccess &settings);
    // Stores every later change of the level and the theme; context ends it.
    void storeChanges(SettingsAccess &settings, QObject *context);

signals:
    void fontScaleChanged(double fontScale);
    void fontScaleLevelChanged(FontScaleLevelEnum::Type fontScaleLevel);
    void nightModeChanged(int nightMode);

private:
    void updateFontScale();

    double m_fontScale = 1.0;
    FontScaleLevelEnum::Type m_fontScaleLevel = FontScaleLevelEnum::Normal;
    int m_nightMode = -1;
};
