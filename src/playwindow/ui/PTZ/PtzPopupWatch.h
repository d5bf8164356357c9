// While a press on the panel or on the video holds a movement, a popup that opens anywhere takes the mouse and the
// keyboard, and the release goes to it.
// The watch tells its owner so, and looks at the application's events only while a press is held.
#pragma once

#include <QObject>

#include <functional>

class CPtzPopupWatch : public QObject {
public:
    /// `lost` is called once for each held press that a popup takes.
    CPtzPopupWatch(std::function<void()> lost, QObject* parent);
    ~CPtzPopupWatch() override;

    void SetHeld(bool held);
    bool IsHeld() const { return m_bHeld; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::function<void()> m_lost;
    bool m_bHeld = false;
};
