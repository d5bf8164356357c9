// Starts a window's local recording, and gives each finished file its name, its cover picture and its record.
#pragma once

#include <AvBridge/FormatConvertObserver.h>
#include <Bedrock/Error.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace AvBridge {
class CAVIConverter;
}

namespace OvixPlayWindow {

class CLiveViewEvent;
class CWindowPreview;

class CLiveViewRecorder : public QObject, private AvBridge::CFormatConvertObserver {
    Q_OBJECT

public:
    explicit CLiveViewRecorder(CWindowPreview& preview);
    /// A recording whose conversion has not ended is registered as it was written.
    ~CLiveViewRecorder() override;

    bool StartRecord();
    void onRecordStarted() { m_tStartTime = std::time(nullptr); }
    void SetRecordFinishFileState(const CLiveViewEvent& event);

signals:
    void SignalRecordFinishFileState();
    /// From the converter's thread; the values wait in `m_endedConversions`.
    void conversionEnded(QPrivateSignal);

private:
    std::optional<RecordFile> nameAndCover(const ovixzentor::ICamera& camera, const std::string& temporaryPath) const;
    bool startConversion(const RecordFile& file, const std::string& streamKey);
    void Update(const Param& param) override;
    void takeEndedConversions();
    void onFinishConvert(const Param& param);
    void announce(const RecordFile& file);
    void showFailure(Bedrock::Error::ErrorCode error, const ovixzentor::ICamera& camera) const;

    CWindowPreview& m_preview;
    /// By GUID. A file may be finished after its camera has left the window, or the site.
    std::map<std::string, const ovixzentor::ICamera*> m_recordedCameras;
    std::time_t m_tStartTime = std::time(nullptr);
    std::unique_ptr<AvBridge::CAVIConverter> m_pAVIConverter;
    /// By source path.
    std::map<std::string, RecordFile> m_conversions;
    std::mutex m_endedMutex;
    std::vector<Param> m_endedConversions;
};

} // namespace OvixPlayWindow
