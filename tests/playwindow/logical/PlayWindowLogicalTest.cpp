/*
 * Starts and stops the play window's logical layer against a test site and checks the relay
 * between the host's settings and the windows. A start hands the managers to the shared context
 * and returns the relay, which then signals changes of the site's configuration. The shutdown
 * deletes the relay and clears the context, so each test ends with it while its site still exists.
 */
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QSignalSpy>
#include <gmock/gmock.h>

using Relay = OvixPlayWindow::CPublicSignalManager;

namespace {

TEST(PlayWindowLogical, RelaysTheHostsSettingsFromStartUpToShutDown)
{
    const test::Site site;
    const auto start = [&] { return InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get()); };
    // A QPointer turns null when its object is deleted, which is how the tests see the relay go.
    const QPointer<Relay> relay = start();
    EXPECT_EQ(start(), relay);

    const auto config = site.videoSystemConfig();
    QSignalSpy scales(relay.data(), &Relay::SignalScaleTypeChanged);
    QSignalSpy toolbarSwitches(relay.data(), &Relay::SignalEnablePlayWindowToolBarChanged);
    config->set(host::VideoSetting::ViewScale, ovixzentor::IVideoSystemConfig::Scale4To3);
    config->set(host::VideoSetting::ToolBarClocked, !config->isClockedPlayWindowToolBar());
    config->set(host::VideoSetting::ToolBarEnabled, !config->isEnablePlayWindowToolBar());
    EXPECT_EQ(scales.size(), 1);
    // Two settings changed but one signal is expected: only the enabled switch counts, not the
    // clocked one.
    ASSERT_EQ(toolbarSwitches.size(), 1);
    EXPECT_EQ(toolbarSwitches.front().front().toBool(), config->isEnablePlayWindowToolBar());

    std::vector<int> firstButtons;
    QObject window;
    QObject::connect(
        relay, &Relay::SignalCustomPlayWindowToolBarChanged, &window,
        [&](const ovixzentor::ToolbarStruct& toolbar) { firstButtons.push_back(toolbar.buttonOrder[0]); },
        Qt::QueuedConnection);
    const auto putFirst = [&](int button) {
        ovixzentor::ToolbarStruct toolbar;
        toolbar.buttonOrder[0] = button;
        site.localDataManager()->getToolbarConfig()->setToolbarStruct(toolbar);
    };
    putFirst(4);
    putFirst(5);
    test::settle();

    UninitPlayWindowLogical();
    // The site still announces this change, but 6 must not reach the list, which stays at 4 and 5.
    putFirst(6);
    test::settle();
    EXPECT_THAT(firstButtons, testing::ElementsAre(4, 5));
    EXPECT_TRUE(relay.isNull());
    EXPECT_EQ(CPlayWindowContext::Instance()->GetGroupManager(), nullptr);
    EXPECT_EQ(CPlayWindowContext::Instance()->GetVideoSystemConfig(), nullptr);
}

TEST(PlayWindowLogical, StartsAfreshWithANewRelay)
{
    const test::Site site;
    const QPointer<Relay> first = InitPlayWindowLogical(site.groupManager().get(), nullptr);
    delete first.data();
    // After the outside deletion the instance must be made anew, not handed out as a dangling
    // pointer.
    const QPointer<Relay> second = Relay::Instance();
    ASSERT_FALSE(second.isNull());

    // A second start keeps the relay and takes the new managers.
    EXPECT_EQ(InitPlayWindowLogical(nullptr, site.localDataManager().get()), second);
    // The null given to the second start replaces the earlier manager.
    EXPECT_EQ(CPlayWindowContext::Instance()->GetGroupManager(), nullptr);
    EXPECT_EQ(CPlayWindowContext::Instance()->GetLocalDataManager(), site.localDataManager().get());

    UninitPlayWindowLogical();
    EXPECT_TRUE(second.isNull());
    const QPointer<Relay> third = InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
    EXPECT_FALSE(third.isNull());
    QSignalSpy scales(third.data(), &Relay::SignalScaleTypeChanged);
    site.videoSystemConfig()->set(host::VideoSetting::ViewScale, ovixzentor::IVideoSystemConfig::Scale16To9);
    // Exactly 1 rules out both a restarted relay without a connection and one connected twice.
    EXPECT_EQ(scales.size(), 1);
    UninitPlayWindowLogical();
}

} // namespace
