// Keeps a page's PTZ panel pointed at the camera of the play window that the operator selected, with that window's
// fisheye state, patrol frame, PTZ right and on-video mode buttons. Camera windows and analysis-task windows are
// listened to in two lists; each kind keeps its own selected window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class CPTZControlWnd;
class CStreamPlayWindow;
class CStreamPlayWindowWithTask;
class QWidget;

namespace OvixPlayWindow {
class CLiveViewEvent;
}

class CPlayWindowsPtzMgr : public QObject {
    Q_OBJECT

public:
    /// The parent is also the parent of the prompts of the permission check.
    explicit CPlayWindowsPtzMgr(QWidget* parent);

    /// The panel stays its owner's.
    void SetPTZControlWnd(CPTZControlWnd* panel);
    /// Takes the panel away from the windows of the old list and hands it to those of the new one.
    void SetPlayWindows(const QVector<CStreamPlayWindow*>& windows);
    /// The same for analysis-task windows, which are handed the panel too.
    void SetTaskPlayWindows(const QVector<CStreamPlayWindowWithTask*>& windows);
    /// Empties both lists.
    void ClearPlayWindows();

    /// Whether the task window shows a camera's live view that runs and has not failed.
    static bool IsPlayWindowPreviewing(const CStreamPlayWindowWithTask* window);

    /// Points the panel at this window of the list; a window selects itself so, and the page tells of one that was
    /// selected before the manager listened to it.
    void SelectPlayWindow(CStreamPlayWindow* window);
    CStreamPlayWindow* CurrentPlayWindow() const { return m_pCurPlayWindow; }
    CStreamPlayWindowWithTask* CurrentTaskPlayWindow() const { return m_pCurTaskPlayWindow; }

    void OnUpdateActiveState();
    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);

private:
    template <class Window> void disconnectWindow(Window* window);
    template <class Window> void setWindows(QVector<Window*>& list, Window*& current, const QVector<Window*>& windows);
    template <class Window> void clearWindows(QVector<Window*>& list, Window*& current);
    template <class Window> void forget(QVector<Window*>& list, Window*& current, Window* window);
    template <class Window> void select(const QVector<Window*>& list, Window*& current, Window* window);
    template <class Window> void refresh(const QVector<Window*>& list, Window* window);

    // Plain pointers: a window that goes is taken off its list while it is destroyed, when it can only be compared.
    CStreamPlayWindow* m_pCurPlayWindow = nullptr;
    CStreamPlayWindowWithTask* m_pCurTaskPlayWindow = nullptr;
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    QVector<CStreamPlayWindowWithTask*> m_vecTaskPlayWindows;
    QWidget* m_pParentWidget;
};
