// A playback bar of its own: a row of buttons that drive a window's instant playback directly (reverse, stop,
// forward, single frames both ways, slower and faster, sound) above the time slider of the records found. It is the
// alternative to the window's bottom bar, which reaches the playback through the toolbar and the playback menu.
#pragma once

#include <QDateTime>
#include <QFrame>
#include <QPointer>

#include <ctime>
#include <memory>

namespace OvixGUIToolkit {
class CMultiTimeSlider;
}
namespace Ui {
class CPlaybackToolAndTimeSlider;
}

namespace OvixPlayWindow {

class CBasePlayDisplayWnd;
class CInstantPlaybackController;

/// Without a controller the buttons only show the state of a playback that has not started.
class CStreamPlayBackStateBarSupportTimeSlider : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHeight = 60;
    static constexpr int kSliderHeight = 25;

    /// The controller of the display window's instant playback, if it has one, is taken once, here. The flag is
    /// not used.
    CStreamPlayBackStateBarSupportTimeSlider(CBasePlayDisplayWnd* pDisplayWnd, bool bFlag, QWidget* parent);
    ~CStreamPlayBackStateBarSupportTimeSlider() override;

    /// Clears the playback and the slider's records, and shows the whole day again.
    void Clear();
    /// Whether a search shows the whole day, or half an hour, from the start of its range.
    void SetResetSpanOnSearch(bool reset) { m_bResetSpanOnSearch = reset; }
    /// Shown while a playback runs, from the next refresh of the buttons on.
    void SetAcuSearchButtonVisible(bool visible) { m_bAcuSearchVisible = visible; }
    /// Chooses the clip length without telling of it; a length that is not offered chooses nothing.
    void SetPlaybackTimeLength(uint uSeconds);
    /// Where a playback starts when none runs.
    void SetStartTime(const QDateTime& dtStart) { m_dtStartTime = dtStart; }
    void AddCutTime(const QDateTime& dtBegin, const QDateTime& dtEnd);
    void SetFrameAndSpeedButtonsVisible(bool visible);

    OvixGUIToolkit::CMultiTimeSlider* TimeSlider() const { return m_pTimeSlider; }

signals:
    void SignalCutTimeChanged(time_t tmBegin, time_t tmEnd);
    void SignalClickedAcuSearch();
    /// The clip length that the operator chose, in seconds.
    void SignalPlaybackTimeChanged(uint uTime);
    void SignalClickedFullScreen();

public slots:
    void OnUpdateTimeSlider(time_t tmPlay);
    void OnStartSequencePlayback();
    void OnReversePlayback();
    /// A step of one frame in the direction of the button that was clicked.
    void OnStartFrame();
    void OnPlaySpeedDown();
    void OnPlaySpeedUp();
    void OnZoonOut();
    void OnZoonIn();
    void OnTimeSliderClicked(time_t tmClicked);
    void OnPhasePlaybackFile();
    void OnUpdatePlayBtnState();
    void OnUpdateSpeedSlider();
    void OnPlaybackTimeChanged(int iIndex);
    void OnSoundOpened(bool bOpened);
    void OnVolumeValueChanged(int iVolume);

public:
    void OnStopClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlayTowards(CInstantPlaybackController& controller, bool reverse);
    void fillClipLengths();
    void updateSoundButton();

    OvixGUIToolkit::CMultiTimeSlider* m_pTimeSlider = nullptr;
    std::unique_ptr<Ui::CPlaybackToolAndTimeSlider> m_pUi;
    QDateTime m_dtStartTime;
    QPointer<CInstantPlaybackController> m_pPlaybackController;
    bool m_bResetSpanOnSearch = true;
    bool m_bAcuSearchVisible = false;
};

} // namespace OvixPlayWindow
