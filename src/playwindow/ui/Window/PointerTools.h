// What the pointer does over a play window's picture: it drags the window, unless a tool has been switched on.
#pragma once

class QMouseEvent;

class CPointerTool {
public:
    virtual ~CPointerTool() = default;

    virtual void OnPress(const QMouseEvent& event) = 0;
    virtual void OnMove(const QMouseEvent& event) = 0;
    // Also when the tool is switched off, so that no press outlives it.
    virtual void OnRelease() = 0;
};

// One tool at a time has the pointer. A tool is switched on by its menu entry, and while it is on the others rest.
class CPointerRouter {
public:
    explicit CPointerRouter(CPointerTool& fallback) : m_fallback(fallback), m_pActive(&fallback) {}

    CPointerTool& ActiveTool() const { return *m_pActive; }
    // Switching a tool on switches the previous one off; switching the active tool off gives the pointer back to
    // the fallback.
    void SetToolOn(CPointerTool& tool, bool on);

    void Press(const QMouseEvent& event) { m_pActive->OnPress(event); }
    void Move(const QMouseEvent& event) { m_pActive->OnMove(event); }
    void Release() { m_pActive->OnRelease(); }

private:
    void activate(CPointerTool& tool);

    CPointerTool& m_fallback;
    CPointerTool* m_pActive;
};
