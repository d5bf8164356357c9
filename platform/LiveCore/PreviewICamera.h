// The preview of one of the host's cameras.
#pragma once

#include "BasePreview.h"

#include <ovixzentor/ICamera.h>

#include <atomic>

namespace LiveCore {

enum PollingType : int { NoPolling = 0 };

class CPreviewICamera : public CBasePreview {
public:
    CPreviewICamera() = default;
    ~CPreviewICamera() override;

    /// Binds the camera of the next start; null unbinds.
    void SetParam(ovixzentor::ICamera* camera);
    ovixzentor::ICamera* GetPreviewCamera() const;
    bool getCameraDeviceData(ovixzentor::CameraChannelData& channel, ovixzentor::CameraDeviceData& device) const;

    /// Fails only without a camera: what the camera answers comes as notifications, and a stream
    /// that fails is retried until the stop. A good start sends `PreviewStarted`,
    /// `StreamConnected` and `PlaySucceeded`.
    bool StartPreview(WId window, int streamType, PollingType polling, bool flag);
    /// A running recording keeps its stream; the switch then follows when it ends.
    bool SetStreamType(int streamType, bool flag);

    void SetDeviceIsCondora(bool condora) { m_bCondora = condora; }
    bool IsDeviceCondora() const { return m_bCondora; }

    /// Both are empty unless a cloud camera plays.
    std::string GetLumoSession() const;
    std::string GetLumoStreamGUID() const;

private:
    static Stream streamOf(const ovixzentor::ICamera& camera, int streamType);

    std::atomic<ovixzentor::ICamera*> m_pCamera = nullptr;
    std::atomic_bool m_bCondora = false;
    std::string m_lumoSession;
};

} // namespace LiveCore
