#include "TalkbackKit.h"

#include "Capture.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr uint32_t kMonoSixteenBits = 0x00100001;
constexpr int kSuccess = 1;
constexpr int kFailure = 0;

struct Handle {
    std::string deviceName;
    std::shared_ptr<TalkbackKit::CCapture> capture;
    TALKCAP_DATA_CALLBACK callback = nullptr;
    void* user = nullptr;
    uint32_t error = TALKCAP_NOERROR;
    std::string errorText;
};

class CHandles {
public:
    int add(std::string deviceName)
    {
        const std::lock_guard lock(m_mutex);
        auto& handle = m_handles[m_next];
        handle.deviceName = std::move(deviceName);
        handle.capture = std::make_shared<TalkbackKit::CCapture>(handle.deviceName, TalkbackKit::CaptureFormat{});
        return m_next++;
    }

    /// Runs `access` on the handle under the lock; false, remembered as the last error, without such a handle.
    template <class Access> bool with(int id, Access access)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_handles.find(id);
        if (found == m_handles.end()) {
            if (m_lastError == TALKCAP_NOERROR)
                m_lastError = TALKCAP_INVALID_HANDLE;
            return false;
        }
        return access(found->second);
    }

    std::shared_ptr<TalkbackKit::CCapture> take(int id)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_handles.find(id);
        if (found == m_handles.end())
            return nullptr;
        auto capture = found->second.capture;
        m_handles.erase(found);
        return capture;
    }

    void fail(uint32_t error)
    {
        const std::lock_guard lock(m_mutex);
        m_lastError = error;
    }

    uint32_t lastError() const
    {
        const std::lock_guard lock(m_mutex);
        return m_lastError;
    }

private:
    mutable std::mutex m_mutex;
    std::map<int, Handle> m_handles;
    int m_next = 0;
    uint32_t m_lastError = TALKCAP_NOERROR;
};

CHandles& handles()
{
    static CHandles instance;
    return instance;
}

int failWith(uint32_t error)
{
    handles().fail(error);
    return kFailure;
}

} // namespace

int TALKCAP_GetCaptureDeviceNum(int* count)
{
    if (!count)
        return failWith(TALKCAP_PARAMETER_ERROR);
    *count = static_cast<int>(TalkbackKit::captureDevices().size());
    return kSuccess;
}

int TALKCAP_GetOneCaptureDeviceName(int index, char* name)
{
    const auto names = TalkbackKit::captureDevices();
    if (!name || index < 0)
        return failWith(TALKCAP_PARAMETER_ERROR);
    if (static_cast<size_t>(index) >= names.size())
        return failWith(TALKCAP_NO_DEVICE);
    const std::string& found = names[static_cast<size_t>(index)];
    const size_t length = std::min(found.size(), kTalkcapNameLength - 1);
    std::memcpy(name, found.data(), length);
    name[length] = '\0';
    return kSuccess;
}

int TALKCAP_CreateCaptureHandleEx(int* handle, const char* deviceName)
{
    if (!handle || !deviceName)
        return failWith(TALKCAP_PARAMETER_ERROR);
    if (TalkbackKit::captureDevices().empty())
        return failWith(TALKCAP_NO_DEVICE);
    *handle = handles().add(deviceName);
    return kSuccess;
}

int TALKCAP_RegisterOutputDataCallBackEx(int id, const TALKCAP_FORMAT* format, TALKCAP_DATA_CALLBACK callback,
                                         void* user)
{
    if (!format || !callback || format->channelsAndBits != kMonoSixteenBits || format->sampleRate == 0
        || format->frameMilliseconds == 0)
        return failWith(TALKCAP_PARAMETER_ERROR);
    return handles().with(id,
                          [&](Handle& handle) {
                              if (handle.capture->isRunning())
                                  return false;
                              handle.capture = std::make_shared<TalkbackKit::CCapture>(
                                  handle.deviceName,
                                  TalkbackKit::CaptureFormat{static_cast<int>(format->sampleRate),
                                                             static_cast<int>(format->frameMilliseconds)});
                              handle.callback = callback;
                              handle.user = user;
                              return true;
                          })
               ? kSuccess
               : kFailure;
}

int TALKCAP_StartCapture(int id)
{
    std::shared_ptr<TalkbackKit::CCapture> capture;
    TALKCAP_DATA_CALLBACK callback = nullptr;
    void* user = nullptr;
    const bool found = handles().with(id, [&](Handle& handle) {
        if (!handle.callback) {
            handle.error = TALKCAP_NO_CALLBACK;
            return false;
        }
        capture = handle.capture;
        callback = handle.callback;
        user = handle.user;
        return true;
    });
    if (!found)
        return kFailure;
    const bool started = capture->start([callback, user](const uint8_t* data, uint32_t length) {
        callback(reinterpret_cast<char*>(const_cast<uint8_t*>(data)), length, user);
    });
    if (started)
        return kSuccess;
    handles().with(id, [&](Handle& handle) {
        handle.error = TalkbackKit::captureDevices().empty() ? TALKCAP_NO_DEVICE : TALKCAP_OPEN_FAILED;
        handle.errorText = capture->errorText();
        return true;
    });
    return failWith(TalkbackKit::captureDevices().empty() ? TALKCAP_NO_DEVICE : TALKCAP_OPEN_FAILED);
}

int TALKCAP_StopCapture(int id)
{
    std::shared_ptr<TalkbackKit::CCapture> capture;
    if (!handles().with(id, [&](Handle& handle) {
            capture = handle.capture;
            return true;
        }))
        return kFailure;
    capture->stop();
    return kSuccess;
}

int TALKCAP_ReleaseCaptureHandle(int id)
{
    const auto capture = handles().take(id);
    if (!capture)
        return failWith(TALKCAP_INVALID_HANDLE);
    capture->stop();
    return kSuccess;
}

uint32_t TALKCAP_GetLastError(int id)
{
    uint32_t error = handles().lastError();
    handles().with(id, [&](Handle& handle) {
        error = handle.error;
        return true;
    });
    return error;
}

const char* TALKCAP_GetLastErrorText(int id)
{
    thread_local std::string text;
    text = TalkbackKit::kNoMicrophoneText;
    handles().with(id, [&](Handle& handle) {
        if (!handle.errorText.empty())
            text = handle.errorText;
        return true;
    });
    return text.c_str();
}
