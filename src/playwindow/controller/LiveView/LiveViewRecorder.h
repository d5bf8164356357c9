// Starts a window's local recording, of a camera or of an analysis task, and gives each finished file its name, its
// cover picture and its record.
#pragma once

#include <AvBridge/FormatConvertObserver.h>
#include <Bedrock/Error.h>
#include <ScreenModelKit/InformationMgr.h>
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
class CWindowElementPreview;

class CLiveViewRecorder : public QObject, private AvBridge::CFormatConvertObserver {
    Q_OBJECT

public:
    /// Whether a finished file is converted to AVI when the settings ask for it.
    enum class AviConversion { AsSet, Never };

    explicit CLiveViewRecorder(CWindowElementPreview& preview, AviConversion conversion = AviConversion::AsSet);
    /// A recording whose conversion has not ended is registered as it was written.
    ~CLiveViewRecorder() override;

    bool StartRecord();
    void onRecordStarted() { m_tStartTime = std::time(nullptr); }
    void SetRecordFinishFileState(const CLiveViewEvent& event);
    /// Names, covers and registers the file that a recording of the element left; nothing for an element that this
    /// recorder did not record. A file that cannot be opened is deleted, and the operator told why.
    void FinishRecordFile(const std::string& elementId, const std::string& temporaryPath);

signals:
    void SignalRecordFinishFileState();
    /// From the converter's thread; the values wait in `m_endedConversions`.
    void conversionEnded(QPrivateSignal);

private:
    /// What a recorded element's files and notices are known by; its pointer may outlive it.
    struct Recorded {
        FileOrigin origin;
        ScreenModelKit::NoticeSubject subject;
        std::string streamKey;
    };

    std::optional<RecordFile> nameAndCover(const Recorded& element, const std::string& temporaryPath) const;
    bool startConversion(const RecordFile& file, const std::string& streamKey);
    void Update(const Param& param) override;
    void takeEndedConversions();
    void onFinishConvert(const Param& param);
    void announce(const RecordFile& file);
    void showFailure(Bedrock::Error::ErrorCode error, const Recorded& element) const;

    CWindowElementPreview& m_preview;
    const AviConversion m_conversion;
    /// By GUID. A file may be finished after its element has left the window, or the site.
    std::map<std::string, Recorded> m_recorded;
    std::time_t m_tStartTime = std::time(nullptr);
    std::unique_ptr<AvBridge::CAVIConverter> m_pAVIConverter;
    /// By source path.
    std::map<std::string, RecordFile> m_conversions;
    std::mutex m_endedMutex;
    std::vector<Param> m_endedConversions;
};

} // namespace OvixPlayWindow
