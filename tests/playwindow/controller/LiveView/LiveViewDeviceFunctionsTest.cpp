// What a window's live view does with the camera's device: tracking, the thermal set-up, the detector, the sound
// detection, the zoom of a zero channel and the labels of goods, over simulated devices.
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/ThreadPoolDevCfg.h>
#include <devices/PictureMarks.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/logical/ZeroChannel/ZeroChannelImpl.h>
#include <playwindow/ui/LiveView/GoodsInfoOverlay.h>
#include <playwindow/ui/LiveView/LiveViewDeviceActions.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <QSignalSpy>

using namespace Bedrock::Error;
using testing::ElementsAre;

namespace {

host::SiteDescription deviceFunctionSite()
{
    devices::ChannelSpec gate;
    gate.name = "Gate";
    devices::ChannelSpec tracker;
    tracker.name = "Tracker";
    tracker.ptz = devices::PtzKind::Dome;
    tracker.autoTracking = true;
    devices::ChannelSpec mosaic;
    mosaic.name = "Mosaic";
    mosaic.zeroChannelGrid = 2;
    devices::ChannelSpec boiler;
    boiler.name = "Boiler";
    boiler.isThermal = true;
    boiler.detector = true;
    devices::ChannelSpec shelf;
    shelf.name = "Shelf";
    shelf.labelsGoods = true;
    host::SiteDescription site;
    site.groups.push_back({"Yard", {gate, tracker, mosaic, boiler, shelf}});
    return site;
}

class DeviceFunctions : public testing::Test, protected LiveViewActionTypes, private CLiveViewControllerPlugin {
protected:
    DeviceFunctions()
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        menu.CreateMenu({ActionAutoTracking, ActionCancelAlarm, ActionStopLiveView});
        window.resize(320, 180);
        window.show();
        CLiveViewControllerPlugin* elementSource = this;
        controller = std::make_unique<CLiveViewController>(&window, &window, elementSource);
        actions = std::make_unique<CLiveViewDeviceActions>(menu, *controller);
    }

    ~DeviceFunctions() override
    {
        Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle();
        actions.reset();
        controller.reset();
        UninitPlayWindowLogical();
    }

    void play(const std::string& name)
    {
        QSignalSpy played(controller.get(), &CLiveViewController::signalPlaySucceed);
        ASSERT_TRUE(controller->StartLiveView(site.camera(name).getGUID(), ovixzentor::Stream::SubStream));
        ASSERT_TRUE(test::waitUntil([&] { return !played.isEmpty(); }));
        test::settle();
    }

    devices::ChannelFeatures& channelOf(const std::string& name)
    {
        return *site.device(name).features(site.camera(name).getChannelNo());
    }

    static void finishDeviceWork() { Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle(); }

    test::Site site{deviceFunctionSite()};
    test::Notices notices;
    QWidget window;
    CLiveViewMenuMgr menu{&window};
    std::unique_ptr<CLiveViewController> controller;
    std::unique_ptr<CLiveViewDeviceActions> actions;

private:
    ovixzentor::IElement* GetCameraByID(const std::string& id) const override
    {
        return site.groupManager()->CreateElementCopy(site.camera("Gate").getGroupGUID(), id).get();
    }
};

TEST_F(DeviceFunctions, SwitchesTrackingOverAndSetsTheMultiplierOnlyWhenTheOperatorAgrees)
{
    play("Tracker");
    ASSERT_TRUE(controller->IsTrackSupported());
    devices::ChannelFeatures& channel = channelOf("Tracker");

    const struct {
        const char* name;
        bool needsMultiplier;
        QDialog::DialogCode answer;
        devices::Refusal lensFault;
        int result;
        bool asked;
        unsigned lensWrites;
    } cases[] = {
        {"no multiplier needed", false, QDialog::Rejected, std::nullopt, 2, false, 0},
        {"declined", true, QDialog::Rejected, std::nullopt, 0, true, 0},
        {"agreed", true, QDialog::Accepted, std::nullopt, 2, true, 1},
        // The multiplier could not be read, so nothing may be written over it, though the device would take it.
        {"multiplier unreadable", true, QDialog::Accepted, kDeviceOffline, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        channel.tracking.adjust([&](devices::Tracking& tracking) {
            tracking.enabled = false;
            tracking.needsMultiplier = c.needsMultiplier;
        });
        channel.lens.adjust([&](devices::LensMultiplier& lens) {
            lens = {};
            lens.readFault = c.lensFault;
        });
        test::ModalBoxes operatorAnswers(c.answer);

        EXPECT_EQ(controller->GetTrackEnable(), 1);
        EXPECT_EQ(controller->TrackEnable(), c.result);
        EXPECT_EQ(operatorAnswers.saw("TheCurrentMultiplierqbFOgRhi"), c.asked);
        EXPECT_EQ(channel.tracking.state().enabled, c.result == 2);
        const devices::LensMultiplier lens = channel.lens.state();
        EXPECT_EQ(lens.writes, c.lensWrites);
        if (c.lensWrites > 0) {
            EXPECT_EQ(lens.multiplier, 1);
            EXPECT_EQ(lens.rest, devices::LensMultiplier().rest) << "the rest of the setting goes back as read";
        }
    }

    channel.tracking.adjust([](devices::Tracking& tracking) { tracking.enabled = true; });
    EXPECT_EQ(controller->GetTrackEnable(), 2);
    EXPECT_EQ(controller->TrackEnable(), 1) << "switching off asks nothing";
    EXPECT_FALSE(channel.tracking.state().enabled);

    channel.tracking.failWith(kDeviceOffline);
    EXPECT_EQ(controller->GetTrackEnable(), 0);
    EXPECT_EQ(controller->TrackEnable(), 0);
}

TEST_F(DeviceFunctions, ACameraWithoutAHeadThatTracksHasNoTracking)
{
    EXPECT_FALSE(controller->IsTrackSupported()) << "nothing plays";
    EXPECT_EQ(controller->TrackEnable(), 0);
    play("Gate");
    EXPECT_FALSE(controller->IsTrackSupported());
    EXPECT_EQ(controller->GetTrackEnable(), 0);
    EXPECT_EQ(controller->TrackEnable(), 0);
}

TEST_F(DeviceFunctions, TheTrackingEntryFollowsTheDeviceAndTheCamera)
{
    QAction& entry = *menu.GetAction(ActionAutoTracking);
    play("Tracker");
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.text(), "EnableAuto-traking");

    // The dome asks for its multiplier first; the question waits on the GUI thread while the worker holds on.
    channelOf("Tracker").tracking.adjust([](devices::Tracking& tracking) { tracking.needsMultiplier = true; });
    {
        test::ModalBoxes operatorAnswers(QDialog::Accepted);
        actions->ToggleTracking();
        ASSERT_TRUE(test::waitUntil([&] { return entry.text() == "DisableAuto-tracking"; }));
        EXPECT_TRUE(operatorAnswers.saw("TheCurrentMultiplierqbFOgRhi"));
    }
    EXPECT_TRUE(channelOf("Tracker").tracking.state().enabled);

    // Every window hears the device's answer; one that did not ask keeps its entry as it was.
    channelOf("Tracker").tracking.adjust([](devices::Tracking& tracking) { tracking.needsMultiplier = false; });
    CLiveViewMenuMgr otherMenu{&window};
    otherMenu.CreateMenu({ActionAutoTracking});
    const CLiveViewDeviceActions otherActions(otherMenu, *controller);
    const QAction& otherEntry = *otherMenu.GetAction(ActionAutoTracking);
    actions->ToggleTracking();
    ASSERT_TRUE(test::waitUntil([&] { return entry.text() == "EnableAuto-traking"; }));
    actions->ToggleTracking();
    ASSERT_TRUE(test::waitUntil([&] { return entry.text() == "DisableAuto-tracking"; }));
    EXPECT_EQ(otherEntry.text(), "EnableAuto-traking");
    actions->ToggleTracking();
    ASSERT_TRUE(test::waitUntil([&] { return entry.text() == "EnableAuto-traking"; }));

    // Someone else switched it on at the device: the menu tells as it opens.
    channelOf("Tracker").tracking.adjust([](devices::Tracking& tracking) { tracking.enabled = true; });
    emit menu.SignalMenuShow();
    EXPECT_EQ(entry.text(), "DisableAuto-tracking");

    play("Gate");
    EXPECT_FALSE(entry.isVisible());
}

TEST_F(DeviceFunctions, ReappliesTheThermalConfigurationAfterAStartOnlyWhenTheCameraAsks)
{
    for (const bool asks : {true, false}) {
        SCOPED_TRACE(asks);
        site.camera("Boiler").amendRecords(
            [&](host::CameraRecords& records) { records.ability.manualThermometry = asks; });
        devices::ChannelFeatures& channel = channelOf("Boiler");
        channel.thermal.adjust([](devices::ThermalConfig& config) { config.reads = config.writes = 0; });
        const devices::ThermalConfig before = channel.thermal.state();

        play("Boiler");
        finishDeviceWork();
        const devices::ThermalConfig after = channel.thermal.state();
        EXPECT_EQ(after.reads, asks ? 1U : 0U);
        EXPECT_EQ(after.writes, asks ? 1U : 0U);
        EXPECT_EQ(after.block, before.block) << "the block goes back as it was read";
        if (asks)
            EXPECT_EQ(after.lastChannel, site.camera("Boiler").getChannelNo());
    }
}

TEST_F(DeviceFunctions, SilencesTheDetectorOnItsChannelOrOnTheWholeDevice)
{
    const int number = site.camera("Boiler").getChannelNo();
    const struct {
        int deviceClass;
        int channel;
    } cases[] = {{0, number}, {150, number}, {151, -1}, {160, -1}, {199, -1}, {200, number}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceClass);
        site.camera("Boiler").amendRecords(
            [&](host::CameraRecords& records) { records.device.classCode = c.deviceClass; });
        site.device("Boiler").detectorSilence().adjust([](devices::DetectorSilence& detector) {
            detector.requests.clear();
            detector.alarming = true;
        });
        play("Boiler");
        controller->SetDetectorSilence();
        finishDeviceWork();
        const devices::DetectorSilence detector = site.device("Boiler").detectorSilence().state();
        ASSERT_EQ(detector.requests.size(), 1U);
        EXPECT_EQ(detector.requests[0].command, "clearAlarm");
        EXPECT_EQ(detector.requests[0].channel, c.channel);
        EXPECT_FALSE(detector.alarming);
    }

    play("Gate");
    controller->SetDetectorSilence();
    finishDeviceWork();
    EXPECT_TRUE(site.device("Gate").detectorSilence().state().requests.empty())
        << "a device that cannot silence is not asked to";
}

TEST_F(DeviceFunctions, SwitchesTheSoundDetectionAndAlwaysReadsItOnTheFirstChannel)
{
    EXPECT_FALSE(controller->ChangeAudioDection(false, 1)) << "nothing plays";
    play("Boiler");
    EXPECT_FALSE(controller->IsAudioDection());
    EXPECT_TRUE(controller->ChangeAudioDection(false, 3));
    EXPECT_TRUE(controller->IsAudioDection());
    EXPECT_TRUE(controller->ChangeAudioDection(true, 3));
    EXPECT_FALSE(controller->IsAudioDection());
    const devices::AudioDetection detection = site.device("Boiler").audioDetection().state();
    EXPECT_THAT(detection.writtenChannels, ElementsAre(3, 3));
    EXPECT_THAT(detection.readChannels, ElementsAre(1, 1, 1));

    play("Gate");
    EXPECT_FALSE(controller->ChangeAudioDection(false, 1)) << "the device has no sound detection";
    EXPECT_FALSE(controller->IsAudioDection());
}

TEST(ZeroChannelState, TellsWhetherItMayZoomInAndWhetherItHasSubPictures)
{
    const struct {
        uint8_t state, previewNumber;
        bool zoomedIn, whole;
    } cases[] = {{0, 0, true, true}, {1, 4, true, false}, {0, 4, false, false}, {1, 0, true, true}};
    devices::ChannelSpec mosaic;
    mosaic.name = "Mosaic";
    mosaic.zeroChannelGrid = 2;
    host::SiteDescription description;
    description.groups.push_back({"Yard", {mosaic}});
    test::Site site{description};
    const host::CCamera& camera = site.camera("Mosaic");
    devices::ChannelFeatures& channel = *site.device("Mosaic").features(camera.getChannelNo());
    const OvixPlayWindow::CZeroChannelImpl zoom(camera.getUserID(0), camera.getChannelNo());
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        channel.zeroChannel.adjust([&](devices::ZeroChannelZoom& state) {
            state.state = c.state;
            state.previewNumber = c.previewNumber;
        });
        bool zoomedIn = !c.zoomedIn;
        bool whole = !c.whole;
        float x = -1;
        float y = -1;
        ASSERT_TRUE(zoom.GetZeroState(x, y, zoomedIn, whole));
        EXPECT_EQ(zoomedIn, c.zoomedIn);
        EXPECT_EQ(whole, c.whole);
    }
    channel.zeroChannel.failWith(kDeviceOffline);
    bool zoomedIn = false;
    bool whole = false;
    float x = 0.5F;
    float y = 0.5F;
    EXPECT_FALSE(zoom.GetZeroState(x, y, zoomedIn, whole));
    EXPECT_EQ(x, 0.5F) << "a failed read changes nothing";
}

TEST_F(DeviceFunctions, ZoomsAZeroChannelOntoASubPictureAndBack)
{
    play("Mosaic");
    devices::ChannelFeatures& channel = channelOf("Mosaic");
    const devices::ZeroChannelZoom before = channel.zeroChannel.state();
    EXPECT_FALSE(controller->IsZeroChannelZoomIn());
    EXPECT_FALSE(controller->IsZeroChannelZoomOut());

    ASSERT_TRUE(controller->ZeroChannelZoom(0.75F, 0.25F, true));
    EXPECT_EQ(channel.zeroChannel.state().zoomedPicture(), 2) << "top right of two by two";
    EXPECT_TRUE(controller->IsZeroChannelZoomIn());
    EXPECT_EQ(channel.zeroChannel.state().head, before.head);
    EXPECT_EQ(channel.zeroChannel.state().rest, before.rest) << "what the zoom does not change goes back as read";

    ASSERT_TRUE(controller->ZeroChannelZoom(0, 0, false));
    EXPECT_EQ(channel.zeroChannel.state().zoomedPicture(), 0);
    EXPECT_FALSE(controller->IsZeroChannelZoomIn());

    channel.zeroChannel.failWith(kDeviceOffline);
    EXPECT_FALSE(controller->ZeroChannelZoom(0.25F, 0.25F, true));
    EXPECT_TRUE(notices.saw("ScalingFailed"));
    channel.zeroChannel.failWith(std::nullopt);

    play("Gate");
    EXPECT_FALSE(controller->ZeroChannelZoom(0.25F, 0.25F, true));
    EXPECT_FALSE(controller->IsZeroChannelZoomIn());
    EXPECT_FALSE(controller->IsZeroChannelZoomOut());
}

} // namespace

// The first label lies at the top of the picture above the middle of its object, in the object's colour.
TEST_F(DeviceFunctions, ARegisteredOverlayLabelsTheGoodsOfTheCameraOverItsPicture)
{
    play("Shelf");
    const devices::GoodsLabel first = devices::goodsLabels(*site.device("Shelf").channel(1)).front();
    const QPoint tagEnd(static_cast<int>(first.area.center().x() * window.width()) + 15 * 9 + 2, 34);
    const auto labelled = [&] { return window.grab().toImage().pixel(tagEnd) == qRgb(50, 115, 250); };
    ASSERT_EQ(first.text.size(), 9U);
    ASSERT_EQ(first.colourIndex, 14U);
    EXPECT_FALSE(labelled());

    auto overlay = std::make_unique<CGoodsInfoOverlay>();
    overlay->SetSize(window.width(), window.height());
    ASSERT_TRUE(controller->GetGoodsInfoData(&CGoodsInfoOverlay::GoodsInfoDataCallback, overlay.get()));
    EXPECT_TRUE(test::waitUntil(labelled));

    // Once it is closed the overlay may go: no pass draws with it again, as the address sanitizer would tell.
    EXPECT_TRUE(controller->CloseGoodsInfoData());
    overlay.reset();
    EXPECT_FALSE(labelled());
    controller->RefreshPlay();
    test::settle();
    EXPECT_FALSE(labelled());
}

TEST_F(DeviceFunctions, OffersGoodsInformationOnlyWhileACameraThatLabelsGoodsPlays)
{
    CGoodsInfoOverlay overlay;
    EXPECT_FALSE(controller->GetGoodsInfoData(&CGoodsInfoOverlay::GoodsInfoDataCallback, &overlay)) << "nothing plays";
    EXPECT_TRUE(controller->CloseGoodsInfoData());
    play("Gate");
    EXPECT_FALSE(controller->GetGoodsInfoData(&CGoodsInfoOverlay::GoodsInfoDataCallback, &overlay));
    EXPECT_EQ(GetLastError(), kNotSupported);
    play("Shelf");
    EXPECT_FALSE(controller->GetGoodsInfoData(&CGoodsInfoOverlay::GoodsInfoDataCallback, nullptr));
    EXPECT_TRUE(controller->GetGoodsInfoData(&CGoodsInfoOverlay::GoodsInfoDataCallback, &overlay));
    controller->StopLiveView();
    EXPECT_FALSE(controller->GetGoodsInfoData(&CGoodsInfoOverlay::GoodsInfoDataCallback, &overlay));
}
