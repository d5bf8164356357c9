// Converts a downloaded file to AVI away from the GUI thread, so that the interface goes on while it runs.
#pragma once

#include <AvBridge/AVIConverter.h>

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <string>

namespace OvixPlayWindow {

/// One conversion at a time. It tells, on the thread that it belongs to, which file is left: the AVI file, once the
/// download is deleted, or the download itself when the conversion failed or did not end within its limit.
class CDownloadAviConversion : public QObject, private AvBridge::CFormatConvertObserver {
    Q_OBJECT

public:
    /// A remux of hours of video takes a minute or two; a conversion that runs far longer is not going to end.
    static constexpr std::chrono::milliseconds kDefaultLimit = std::chrono::minutes(10);

    explicit CDownloadAviConversion(QObject* parent = nullptr);
    /// A conversion that still runs is abandoned, leaving the download as it is and no AVI file.
    ~CDownloadAviConversion() override;

    void setLimit(std::chrono::milliseconds limit) { m_limit.setInterval(limit); }
    /// The download's path with the extension ".avi" in place of its own.
    static std::string aviPathOf(const std::string& path);

    /// False, telling nothing, when the conversion cannot start; `header` says what the download's streams are.
    bool start(const std::string& downloadPath, const char* header, unsigned headerSize);
    bool isRunning() const { return m_pConverter != nullptr; }
    /// Ends a running conversion at once and tells nothing; the download stays as it is.
    void abandon();

signals:
    void ended(std::string keptPath, bool converted);

private:
    /// On the converter's thread.
    void Update(const Param& param) override;
    void finish(const Param& param);
    void giveUp();

    std::unique_ptr<AvBridge::CAVIConverter> m_pConverter;
    std::string m_source;
    std::string m_destination;
    QTimer m_limit;
};

} // namespace OvixPlayWindow
