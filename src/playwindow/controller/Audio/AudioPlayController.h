// The sound of one audio input in a play window: its preview, recording, volume, log entries and notices.
#pragma once

#include <LiveCore/AudioPreview.h>
#include <ovixzentor/IAudioInput.h>

#include <QMetaType>
#include <QObject>

#include <memory>
#include <string>

class CLiveViewControllerPlugin;

Q_DECLARE_METATYPE(LiveCore::CAudioPreviewObserver::Param)

/// For the GUI thread, apart from `Update`.
class AudioPlayController : public QObject, public LiveCore::CAudioPreviewObserver {
    Q_OBJECT

public:
    /// A refusal or a failure is shown over the parent, a widget.
    AudioPlayController(QObject* parent, CLiveViewControllerPlugin* elementSource);
    ~AudioPlayController() override;

    bool StartAudioPreview(const std::string& elementId, LiveCore::AudioLevelCallback callback, void* user);
    void StopAudioPreview();
    bool StartAudioRecord();
    void StopAudioRecord();
    bool IsAudioRecord() const;
    bool IsAudioPreview() const;
    /// 0 to 65535.
    void SetVolume(unsigned short volume);
    int GetVolume() const;
    ovixzentor::IAudioInput* GetAudioInput() const;

    void Update(const Param& param) override;

signals:
    void signalShowErrorInfo(int iFirstErrorCode, int iSecondErrorCode);
    /// Emitted on the library's thread.
    void signalUpdatePreviewStat(LiveCore::CAudioPreviewObserver::Param param);
    void signalPlaySucceed(bool bSucceed);

private:
    void onUpdatePreview(LiveCore::CAudioPreviewObserver::Param param);
    QWidget* parentWidget() const;
    void writeLog(int code, const ovixzentor::IAudioInput& input) const;

    CLiveViewControllerPlugin* m_pElementSource;
    std::unique_ptr<LiveCore::PreviewIAudio> m_pPreview;
};
