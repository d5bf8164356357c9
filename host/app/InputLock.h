// Ctrl+L locks a full-screen window against the mouse and the keyboard, and unlocks it again.
#pragma once

#include <QObject>

namespace host {

/// The plug-in names this shortcut on entering full screen and leaves it to its host. It guards a video wall
/// against stray input, not against people: there is no password.
class CInputLock : public QObject {
    Q_OBJECT

public:
    CInputLock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void lock(QWidget& window);
};

} // namespace host
