// Keeps a page's PTZ panel pointed at the camera of the play window that the operator selected, with that window's
// fisheye state, patrol frame, PTZ right and on-video mode buttons.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class CPTZControlWnd;
class CStreamPlayWindow;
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
    void ClearPlayWindows();

    /// Points the panel at this window of the list; a window selects itself so, and the page tells of one that was
    /// selected before the manager listened to it.
    void SelectPlayWindow(CStreamPlayWindow* window);
    CStreamPlayWindow* CurrentPlayWindow() const { return m_pCurPlayWindow; }

    void OnUpdateActiveState();
    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);

private:
    void disconnectWindow(CStreamPlayWindow* window);
    void refresh(CStreamPlayWindow* window);

    void forget(CStreamPlayWindow* window);

    // Plain pointers: a window that goes is taken off the list while it is destroyed, when it can only be compared.
    CStreamPlayWindow* m_pCurPlayWindow = nullptr;
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    QWidget* m_pParentWidget;
};
