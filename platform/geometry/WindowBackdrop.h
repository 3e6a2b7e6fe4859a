#pragma once

#include <QObject>

class QQuickWindow;

// On X11 a window that maps shows whatever its background says until its
// first frame is drawn, and Qt leaves it none: the screen's black showed for
// as long as that frame took (seconds on a slow renderer). Each opaque Qt
// Quick window of the process gets its own clear colour as its native
// background, before it maps and again when the colour changes, so that it
// comes up in its colour at once. A see-through window shows black where it
// is clear unless a compositor draws the screen: without one, a window that
// names the colour of its panel (`windowBackgroundColor`) is given that
// colour; with one, see-through windows keep no background.
class WindowBackdrop : public QObject
{
    Q_OBJECT

public:
    // Watches the application's windows as they are created.
    explicit WindowBackdrop(QObject *parent = nullptr);

    // Gives the window its colour as its background now; false where there
    // is nothing to do (no native X11 window, or a see-through one that
    // stays so).
    bool apply(QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // A see-through window given its panel's colour keeps following it.
    void panelChanged();

private:
    void follow(QQuickWindow *window);
};
