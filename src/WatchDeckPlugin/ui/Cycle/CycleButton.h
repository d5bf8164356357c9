// The auto-switch button, whose tool tip and picture say whether a press starts, pauses or resumes the cycle.
#pragma once

#include <QToolButton>

class CCycleButton : public QToolButton {
    Q_OBJECT

public:
    enum State : int { Stopped = 0, Cycling = 1, Paused = 2 };

    using QToolButton::QToolButton;

    /// A value that is no State leaves the button as it is.
    void SetCycleState(int state);
};
