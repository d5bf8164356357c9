// A fixture that plays the host: it starts the plug-in on a small site and records the requests that it sends.
#pragma once

#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <support/Site.h>

#include <gmock/gmock.h>

namespace test {

class PluginTest : public testing::Test {
protected:
    static constexpr int kSystemConfigWindow = 77;
    static constexpr int kClientType = 13;

    PluginTest() { s_pRunning = this; }
    ~PluginTest() override { shutDown(); }

    void start()
    {
        int initialised = 0;
        ASSERT_TRUE(InitPreview(site.groupManager(), site.deviceManager(), site.videoSystemConfig(),
                                site.localDataManager(), kSystemConfigWindow, kClientType, &callback, initialised));
        ASSERT_EQ(initialised, 1);
    }

    /// As at the end of the process: the pages go too, and they must go before the site.
    static void shutDown()
    {
        UninitPreview(0);
        WatchDeckPlugin::CWatchDeckPlugin::Instance()->UninitUI();
    }

    static void callback(const std::string& scheme, const std::string& path, const ovixzentor::HTTPMethod& method,
                         const std::string& extra, void* request, void* response)
    {
        EXPECT_EQ(extra, "");
        s_pRunning->host.Call(scheme + ' ' + path + ' ' + std::to_string(static_cast<int>(method)), request, response);
    }

    Site site;
    /// Called with "scheme path method", the request and the response.
    testing::NiceMock<testing::MockFunction<void(const std::string&, void*, void*)>> host;

private:
    static inline PluginTest* s_pRunning = nullptr;
};

} // namespace test
