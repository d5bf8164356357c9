// What a play window is made of: the picture, and the title, icons, tip and buttons that come and go above it.
#pragma once

#include <Bedrock/Error.h>

#include <QObject>
#include <QSize>

class CLiveViewEventTip;
class CLiveViewWndTitle;
class CStreamPlayStateBar;
class QLabel;
class QPushButton;
class QWidget;

namespace OvixPlayWindow {
class CStreamKeyConfigWindow;
}

// The widgets are children of the window.
class CPlayWindowSurface : public QObject {
    Q_OBJECT

public:
    explicit CPlayWindowSurface(QWidget& window);

    QWidget* VideoWidget() const;
    CLiveViewWndTitle* Title() const { return m_pTitleWidget; }
    CStreamPlayStateBar* StateBar() const { return m_pStateBar; }
    /// Hidden until a stream asks for its key.
    OvixPlayWindow::CStreamKeyConfigWindow* StreamKeyPrompt() const { return m_pStreamKeyConfigWindow; }

    void SetScaleType(int scaleType);
    // Empty while it is not known.
    void SetPictureSize(const QSize& size);
    void Arrange();
    /// The picture keeps above this much of the window's bottom edge, where a docked toolbar lies.
    void SetReservedBottom(int height);
    /// The picture keeps the frame's line above and below it too, not only at its sides.
    void SetFramedAllRound(bool framed);

    void ShowTip(const QString& text);
    void ClearTip();
    /// Tells of a state of the stream with the error's text: in the tip unless asked not to, and in the event list
    /// after the name of what plays. The picture's widget paints itself again, since no stream draws on it now.
    void ShowStreamState(const QString& playedName, const QString& text, Bedrock::Error::ErrorCode error,
                         bool inTip = true);
    /// Hides the tip while another picture lies over the live one, and shows it again if it has a text.
    void SetTipShown(bool shown);
    /// Shows it over everything but the close button.
    void ShowStreamKeyPrompt();
    void ShowPlayButton();
    void HidePlayButton();

    /// The event tip, the play button or the stream-key prompt stands over the picture, which keeps the toolbar away.
    bool CoversPicture() const;
    bool IsPointerInside() const { return m_bMouseInside; }
    /// The title and the close button go, as when the pointer leaves, though it may still be inside.
    void HideTopRow();
    /// The close button shows while asked to, and beside the play button under the pointer; never once disabled.
    void ShowCloseButton(bool show);
    void DisableCloseButton();

    void OnPointerEntered(bool playing);
    /// Lays the title out between the window's left edge and the state bar.
    void onResizeTitle();
    void OnPointerLeft();
    void OnPlayStarted();
    void OnPlayStopped();

signals:
    void SignalCloseClicked();
    void signalBtnToPlay();
    // The title or the state bar has appeared or gone.
    void SignalTopRowChanged();

private:
    bool isPlayButtonShown() const;
    void SetCloseButtonVisible(bool visible);
    void AdjustVideoLayout();
    void centrePlayButton();

    QWidget& m_window;
    QLabel* const m_pLiveViewWindow;
    CLiveViewEventTip* const m_pLiveViewEventTip;
    CLiveViewWndTitle* const m_pTitleWidget;
    CStreamPlayStateBar* const m_pStateBar;
    OvixPlayWindow::CStreamKeyConfigWindow* const m_pStreamKeyConfigWindow;
    QPushButton* const m_pCloseBtn;
    QPushButton* m_pPlayButton = nullptr;

    int m_iScaleType = 0;
    QSize m_pictureSize;
    int m_iReservedBottom = 0;
    bool m_bFramedAllRound = false;
    bool m_bMouseInside = false;
    bool m_bCloseButtonDisabled = false;
};
