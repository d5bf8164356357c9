// What the pointer does over a play window's picture. Each feature that acts on it is a pointer handler, and the
// window hands every pointer event to its handlers in the order given for that kind of event. One of them is the
// router, which drags the window unless a tool has been switched on.
#pragma once

#include "PictureMode.h"

#include <QPoint>
#include <QSize>

#include <functional>
#include <vector>

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

// A tool that has the pointer while it is switched on (see CPointerRouter).
class CPointerTool {
public:
    virtual ~CPointerTool() = default;

    virtual void OnPress(const QMouseEvent& event) = 0;
    virtual void OnMove(const QMouseEvent& event) = 0;
    // Also when the tool is switched off, so that no press outlives it.
    virtual void OnRelease() = 0;
};

// What the window tells its handlers of an event besides the event itself, as it stands when the handler gets it.
struct PointerInput {
    PictureMode mode = PictureMode::Idle;
    // The event's position relative to the picture.
    QPoint inPicture;
    QSize picture;
};

// What a handler made of a turn of the wheel.
enum class WheelOutcome {
    Passed,
    // The handlers after it see the turn as well.
    Taken,
    // No handler after it sees the turn.
    Swallowed,
};

// One feature's part in the pointer over the picture. A handler does nothing with a kind of event it does not
// override.
class CPointerHandler {
public:
    virtual ~CPointerHandler() = default;

    virtual void OnPointerPress(const QMouseEvent& /*event*/, const PointerInput& /*input*/) {}
    virtual void OnPointerMove(const QMouseEvent& /*event*/, const PointerInput& /*input*/) {}
    virtual void OnPointerRelease(const QMouseEvent& /*event*/, const PointerInput& /*input*/) {}
    virtual WheelOutcome OnPointerWheel(const QWheelEvent& /*event*/, const PointerInput& /*input*/)
    {
        return WheelOutcome::Passed;
    }
    // True when it took the touch.
    virtual bool OnPointerTouch(QTouchEvent& /*event*/) { return false; }
};

// One tool at a time has the pointer. A tool is switched on by its menu entry, and while it is on the others rest.
// As a handler it passes presses and moves on only over a picture.
class CPointerRouter : public CPointerHandler {
public:
    explicit CPointerRouter(CPointerTool& fallback) : m_fallback(fallback), m_pActive(&fallback) {}

    CPointerTool& ActiveTool() const { return *m_pActive; }
    // Switching a tool on switches the previous one off; switching the active tool off gives the pointer back to
    // the fallback.
    void SetToolOn(CPointerTool& tool, bool on);

    void Press(const QMouseEvent& event) { m_pActive->OnPress(event); }
    void Move(const QMouseEvent& event) { m_pActive->OnMove(event); }
    void Release() { m_pActive->OnRelease(); }

    void OnPointerPress(const QMouseEvent& event, const PointerInput& input) override;
    void OnPointerMove(const QMouseEvent& event, const PointerInput& input) override;
    void OnPointerRelease(const QMouseEvent& event, const PointerInput& input) override;

private:
    void activate(CPointerTool& tool);

    CPointerTool& m_fallback;
    CPointerTool* m_pActive;
};

// The handlers of a window, in the order in which each kind of event reaches them. The order is the window's
// behaviour: a feature sees what the ones before it have made of the event.
class CPointerHandlers {
public:
    struct Order {
        std::vector<CPointerHandler*> press;
        std::vector<CPointerHandler*> move;
        std::vector<CPointerHandler*> release;
        std::vector<CPointerHandler*> wheel;
        std::vector<CPointerHandler*> touch;
    };
    // What the window makes of an event at a position of its own, asked afresh for each handler.
    using InputAt = std::function<PointerInput(const QPoint& windowPosition)>;

    CPointerHandlers(Order order, InputAt inputAt) : m_order(std::move(order)), m_inputAt(std::move(inputAt)) {}

    const Order& order() const { return m_order; }

    void Press(const QMouseEvent& event) const;
    void Move(const QMouseEvent& event) const;
    void Release(const QMouseEvent& event) const;
    // True when a handler took the turn.
    bool Wheel(const QWheelEvent& event) const;
    // True when a handler took the touch; every handler sees it.
    bool Touch(QTouchEvent& event) const;

private:
    const Order m_order;
    const InputAt m_inputAt;
};
