// The pictures that a recorder captured of a camera, saved into a folder of the download folder.
#pragma once

#include "BaseDownloadTask.h"
#include "DownloadController.h"

#include <memory>
#include <unordered_map>

class QWidget;

namespace OvixPlayWindow {

/// Its downloader's states are handled on the task's own thread.
class DownloadPicTask : public CBaseDownloadTask {
    Q_OBJECT

public:
    /// The moments of the captures, in seconds since 1970 as decimal digits, each with the kind of picture.
    using Pictures = std::unordered_map<std::string, int>;

    /// `pictureParam` is the format of the files, an `ovixzentor::IVideoSystemConfig::CaptureFormat`; `fileName` names
    /// the folder that receives them.
    DownloadPicTask(int pictureParam, const Pictures& pictures, const std::string& fileName,
                    const ovixzentor::CameraInfoRecord& camera, const std::string& component, const bool& flag,
                    const std::string& guid, QWidget* parentWidget, QObject* parent);
    ~DownloadPicTask() override;

    bool start() override;
    void stop() override;
    protocol::ProgressD getProgress() override;
    /// It does not follow its camera.
    void UpdateElementState(const Param&) override {}

protected:
    void release() override;

private:
    void onUpdateDownload(const CPictureDownloadEvent& event);
    void failed(const CPictureDownloadEvent& event, const QString& name);

    std::unique_ptr<CPictureDownloadController> m_pDownloadController;
    const int m_nPictureParam;
    const bool m_bPictureFlag;
    const Pictures m_mapPictures;
    const std::string m_strFileName;
    const ovixzentor::CameraInfoRecord m_cameraRecord;
    const std::string m_strComponent;
    const std::string m_strGuid;
    QWidget* const m_pParentWidget;
};

} // namespace OvixPlayWindow
