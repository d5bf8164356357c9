// The surface that a playback shows its pictures on. It ties the controller that plays into it, the playback menu
// that pops up over it and the delegates that draw over the picture, of which at most one is open at a time, and
// passes the digital zoom's region on to the controller.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QVector>

namespace OvixPlayWindow {

class CAbstractDrawDelegate;
class CAbstractPlaybackController;
class CBasePlayWndMenu;

class CBasePlayDisplayWnd : public QFrame {
    Q_OBJECT

public:
    explicit CBasePlayDisplayWnd(QWidget* parent);
    /// Takes the delegates' callbacks away from a controller that outlives it.
    ~CBasePlayDisplayWnd() override;

    virtual void SetPopupMenu(CBasePlayWndMenu* pMenu);
    virtual void SetPlaybackController(CAbstractPlaybackController* pController);

    /// Lists a delegate once; the surface's parent owns it. True always.
    bool AddDrawDelegate(CAbstractDrawDelegate* pDelegate);
    /// The first listed delegate of the kind that still exists.
    CAbstractDrawDelegate* GetDrawDelegate(int kind) const;
    bool IsDrawDelegateActive(int kind) const;
    /// Closes every delegate and opens the one of the kind, with its callback on the controller; nothing without
    /// a controller.
    void OpenDraw(int kind);
    void CloseDraw(int kind);
    void ClearDraw(int kind);
    void FlushDraw(int kind);
    CAbstractPlaybackController* GetPlaybackController() const;
    /// The surface's size in pixels, kept as it changes.
    void GetDisplaySize(int& width, int& height) const;

signals:
    void SignalPlaybackDisplayWndSizeChanged();
    void SignalPlaybackCondoraStateChanged(bool bState);

public slots:
    void OnCloseAllDraw();
    void OnResetCondoraState(bool bState);
    void OnPopupMenu();
    /// Fractions of the whole picture, all four -1 for the whole of it. A region that the controller refuses
    /// brings the whole picture back.
    void OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void OnDigitalZoomChanged(bool bOpened);
    void OnResetDigitalZoomState();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearCallbacks();

    QPointer<CBasePlayWndMenu> m_pPopupMenu;
    QPointer<CAbstractPlaybackController> m_pPlaybackController;
    QVector<QPointer<CAbstractDrawDelegate>> m_vecDrawDelegates;
    int m_nDisplayWidth = 0;
    int m_nDisplayHeight = 0;
};

} // namespace OvixPlayWindow
