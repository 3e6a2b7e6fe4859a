#include "notify/timers/TimerWindow.h"

namespace {
template <typename T, typename Signal>
void assign(TimerWindow *self, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    emit(self->*changed)(value);
}
} // namespace

void TimerWindow::setDisplayScreen(QScreen *screen)
{
    if (m_displayScreen == screen)
        return;
    m_displayScreen = screen;
    emit displayScreenChanged(screen);
}

void TimerWindow::setPosition(const QPoint &position)
{
    assign(this, m_position, position, &TimerWindow::positionChanged);
}

void TimerWindow::setPlanId(const QString &planId)
{
    assign(this, m_planId, planId, &TimerWindow::planIdChanged);
}

void TimerWindow::setIcon(const QString &icon)
{
    assign(this, m_icon, icon, &TimerWindow::iconChanged);
}

void TimerWindow::setTitle(const QString &title)
{
    assign(this, m_title, title, &TimerWindow::titleChanged);
}

void TimerWindow::setVisible(bool visible)
{
    assign(this, m_visible, visible, &TimerWindow::visibleChanged);
}

void TimerWindow::setShowAdditionalMessage(bool show)
{
    assign(this, m_showAdditionalMessage, show, &TimerWindow::showAdditionalMessageChanged);
}

void TimerWindow::setWindowWidth(int width)
{
    assign(this, m_windowWidth, width, &TimerWindow::windowWidthChanged);
}

void TimerWindow::setWindowHeight(int height)
{
    assign(this, m_windowHeight, height, &TimerWindow::windowHeightChanged);
}

void TimerWindow::setGreyScale(bool grey)
{
    assign(this, m_greyScale, grey, &TimerWindow::greyScaleChanged);
}
