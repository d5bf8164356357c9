// What a play window shows in place of the picture while it plays an audio input: the level wave, the sound and the
// recording badge.
#pragma once

#include <playwindow/controller/Audio/AudioPlayController.h>

#include <QWidget>

class CLiveViewControllerPlugin;

namespace OvixPlayWindow {

class CAudioWaveWidget;
class AudioRecordTimer;

class AudioStreamPlayWnd : public QWidget {
    Q_OBJECT

public:
    /// The window is the parent of the pane and of its notices.
    AudioStreamPlayWnd(QWidget* window, CLiveViewControllerPlugin* elementSource);
    ~AudioStreamPlayWnd() override;

    bool StartAudioPreview(ovixzentor::IAudioInput* input);
    bool StopAudioPreview();
    bool IsAudioPreview() const;
    ovixzentor::IAudioInput* GetAudioInput() const;
    bool IsAudioRecord() const;
    bool IsOpenSound() const;
    bool IsSoundOn() const;
    bool OpenSound();
    void CloseSound();
    bool SetVolume(unsigned short volume);
    int GetVolume() const;
    /// True when a recording is asked for, false when one is stopped.
    bool SwitchAudioRecord();

    const CAudioWaveWidget& wave() const { return *m_pWave; }
    /// Null before the first recording.
    const AudioRecordTimer* recordTimer() const { return m_pRecordTimer; }

    void onUpdatePreviewStat(LiveCore::CAudioPreviewObserver::Param param);

signals:
    void signalAudioPlayStatChanged(LiveCore::CAudioPreviewObserver::Param param);
    void signalInsertDBPoint(float level);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static void onLevel(float* level, void* user);
    void placeRecordTimer();
    void emitOwnState(int state);

    QWidget* m_pPlayWindow;
    AudioPlayController* m_pController;
    CAudioWaveWidget* m_pWave;
    AudioRecordTimer* m_pRecordTimer = nullptr;
    unsigned short m_usVolume = 32767;
    bool m_bSoundOpen = true;
};

} // namespace OvixPlayWindow
