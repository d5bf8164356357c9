// One recording of a batch that is fetched over the device's HTTP download interface.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

struct RecordDownloadItem {
    const ovixzentor::ICamera* pCamera = nullptr;
    /// The device's playback URI of the recording.
    std::string strPlaybackURI;
    std::time_t tmStart = 0;
    std::time_t tmEnd = 0;
    /// Replaced when an earlier item of the same batch has the name.
    std::string strFileName;
    std::string strComponent;
    int64_t nFileSize = 0;
    /// Handed to the task, which does not use it.
    bool bFlag = false;
};

} // namespace OvixPlayWindow
