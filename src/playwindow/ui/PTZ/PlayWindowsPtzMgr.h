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

    void OnUpdateActiveState();
    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);

private:
    void disconnectWindow(CStreamPlayWindow* window);
    void refresh(CStreamPlayWindow* window);

    QPointer<CStreamPlayWindow> m_pCurPlayWindow;
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    QVector<QPointer<CStreamPlayWindow>> m_vecPlayWindows;
    QWidget* m_pParentWidget;
};
