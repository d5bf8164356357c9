// A preview of a simulated camera in a window, and everything that it has reported.
#pragma once

#include <LiveCore/PreviewICamera.h>
#include <devices/DeviceRegistry.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QWidget>

#include <gmock/gmock.h>

class PreviewFixture : public testing::Test {
protected:
    using Param = LiveCore::CPreviewObserver::Param;

    PreviewFixture()
    {
        window.resize(320, 180);
        window.show();
        preview.RegisterObserver(&m_listener);
        preview.SetParam(&site.camera("Gate"));
    }

    ~PreviewFixture() override { stopListening(); }

    void stopListening() { preview.AsyncUnregisterObserver(&m_listener); }

    devices::CDevice& device() { return site.device("Gate"); }

    void changeChannel(const std::function<void(devices::ChannelSpec&)>& change)
    {
        devices::DeviceSpec spec = device().spec();
        change(spec.channels.front());
        devices::CDeviceRegistry::Instance()->add(spec);
    }

    void start(int streamType = ovixzentor::Stream::SubStream)
    {
        ASSERT_TRUE(preview.StartPreview(window.winId(), streamType, LiveCore::NoPolling, false));
    }

    void play(int streamType = ovixzentor::Stream::SubStream)
    {
        start(streamType);
        next(LiveCore::PlaySucceeded);
    }

    /// Waits for the next notification with this code, passing over the others.
    Param next(LiveCore::NotifyCode code)
    {
        std::optional<Param> found;
        const auto arrived = [&] {
            const std::lock_guard lock(m_listener.mutex);
            for (; !found && m_read < m_listener.heard.size(); ++m_read) {
                if (m_listener.heard[m_read].code == code)
                    found = m_listener.heard[m_read];
            }
            return found.has_value();
        };
        EXPECT_TRUE(test::waitUntil(arrived)) << "no notification " << code;
        return found.value_or(Param());
    }

    Bedrock::Error::ErrorCode nextError(LiveCore::NotifyCode code)
    {
        const Param param = next(code);
        return {param.errorModule, param.errorCode};
    }

    /// All codes so far but those of the stream information, which come at their own pace.
    std::vector<int> codes()
    {
        test::settle();
        const std::lock_guard lock(m_listener.mutex);
        std::vector<int> all;
        for (const Param& param : m_listener.heard) {
            if (param.code != LiveCore::StreamInfoChanged)
                all.push_back(param.code);
        }
        return all;
    }

    [[nodiscard]] bool showsWidth(unsigned wanted)
    {
        unsigned width = 0;
        unsigned height = 0;
        return test::waitUntil([&] { return preview.GetPictureSize(width, height) && width == wanted; });
    }

    static constexpr unsigned kMainWidth = 1280;
    static constexpr unsigned kSubWidth = 640;

    test::Site site{{"Yard", {"Gate", "../Dock/A_1"}}};
    QWidget window;
    LiveCore::CPreviewICamera preview;

private:
    struct Listener : LiveCore::CPreviewObserver {
        void Update(const Param& param) override
        {
            const std::lock_guard lock(mutex);
            heard.push_back(param);
        }

        std::mutex mutex;
        std::vector<Param> heard;
    };

    Listener m_listener;
    size_t m_read = 0;
};
