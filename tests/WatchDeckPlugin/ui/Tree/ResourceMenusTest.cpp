#include "ResourceTreeFixture.h"

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>

#include <QListWidget>

using namespace ovixzentor;
using host::CameraRecords;
using View = CMVResourceView;

namespace {

void makeCloud(CameraRecords& records)
{
    records.device.linkKind = Device::CloudLink;
    records.channel.hasFluent = records.channel.hasHighDefinition = records.channel.hasUltraHD = true;
}

void makeZeroChannel(CameraRecords& records)
{
    records.channel.channelKind = Channel::ZeroChannel;
}

class ResourceMenus : public test::ResourceTreeFixture {
protected:
    ResourceMenus()
    {
        QObject::connect(&tree, &View::signalStreamChangedLiveView,
                         [this](const StrGUID& guid, ScreenModelKit::CItemType type) {
                             heard << (type == ScreenModelKit::CItemType::Group ? "group " : "camera ") + textOf(guid);
                         });
    }

    /// Whether the choice asked the page to restart the live views of that camera or group.
    bool restarts(const QString& name, const QString& caption)
    {
        const std::string text = name.toStdString();
        const QString notice = row(name).parent().isValid() ? "camera " + textOf(site.camera(text).getGUID())
                                                            : "group " + textOf(site.group(text).getGUID());
        heard.clear();
        choose(openMenu(name), caption);
        EXPECT_TRUE(heard.isEmpty() || heard == QStringList{notice});
        return !heard.isEmpty();
    }

    /// The checked entries of the row's menus.
    QString checked(const QString& name)
    {
        return outline(openMenu(name)).split(QRegExp("[ ()]")).filter("*").join(' ').remove('*');
    }

    host::CCamera& gate = site.camera("Gate");
    host::CCamera& dock = site.camera("Dock");
};

TEST_F(ResourceMenus, ACameraIsOfferedWhatItsChannelAndDeviceCanDo)
{
    const std::pair<void (*)(CameraRecords&), const char*> cases[] = {
        {[](CameraRecords& r) { r.stream.displayMask = 5; },
         "CameraStatus RemoteConfiguration Synchronization Stream(*MainStream ThirdStream Auto-changeStreamType) "
         "AllStreamTypes"},
        {makeZeroChannel, "RemoteConfiguration Synchronization Stream(Auto-changeStreamType) AllStreamTypes"},
        {makeCloud, "RemoteConfiguration Stream(Auto-changeStreamType UltraHD *HighDefinition Fluent)"},
        {[](CameraRecords& r) {
             r.device.deviceCategory = Device::TranscodeOnlyDevice;
             r.stream.displayMask = 0x3ff;
             r.stream.autoChange = true;
         },
         "Stream(MainStream Sub-stream *Auto-changeStreamType)"},
        {[](CameraRecords& r) { r.device.classCode = Device::NoStreamChoiceClass; }, "CameraStatus Synchronization"},
        // Registered on the platform is no class of device: its stream is chosen as any other's.
        {[](CameraRecords& r) { r.device.linkKind = Device::PlatformLink; },
         "CameraStatus RemoteConfiguration Synchronization Stream(*MainStream Sub-stream Auto-changeStreamType) "
         "AllStreamTypes"},
    };
    listen(&View::SignalMenuShowState, "state");
    CameraRecords ordinary;
    gate.amendRecords([&](const CameraRecords& records) { ordinary = records; });
    for (const auto& each : cases) {
        gate.amendRecords([&](CameraRecords& records) { each.first(records = ordinary); });
        EXPECT_EQ(outline(openMenu("Gate")), QString("Preview ModifyCameraName ") + each.second);
    }

    closeMenus();
    EXPECT_TRUE(tree.findChildren<QMenu*>().isEmpty()) << "a closed menu is deleted";
}

TEST_F(ResourceMenus, TheClientsOwnStreamChoiceDisablesTheOperators)
{
    site.videoSystemConfig()->set(host::VideoSetting::AutoChangeStreamType, true);
    EXPECT_EQ(outline(openMenu("Gate")), "Preview ModifyCameraName CameraStatus RemoteConfiguration Synchronization "
                                         "Stream(*-MainStream -Sub-stream Auto-changeStreamType) -AllStreamTypes");
    EXPECT_TRUE(outline(openMenu("Yard")).endsWith("-AllTheTenthStream Auto-changeStreamType)"));
}

TEST_F(ResourceMenus, EntriesNameTheirRow)
{
    listen(&View::signalStartLiveView, "play");
    listen(&View::signalMenuModifyName, "rename");
    listen(&View::SignalMenuShowConfig, "config");
    listen(&View::SignalMenuProxyWebConfig, "web");
    listen(&View::SignalMenuMoreRemConfig, "more");
    listen(&View::SignalMenuCheckTime, "time");
    dock.amendRecords([](CameraRecords& records) { records.device.hasRemoteConfigSubMenu = true; });

    const std::tuple<const char*, const char*, QString> cases[] = {
        {"Gate", "Preview", "play Gate"},
        {"Gate", "ModifyCameraName", "rename Gate"},
        {"Gate", "RemoteConfiguration", "config " + textOf(gate.getGUID())},
        {"Gate", "Synchronization", "time " + textOf(gate.getGUID())},
        {"Dock", "BasicSettings", "web " + textOf(dock.getGUID())},
        {"Dock", "AdvancedConfig", "more " + textOf(dock.getGUID())},
        {"Hall", "ViewAllCamerasInGroup", "play Hall"},
        {"Hall", "ModifyGroupName", "rename Hall"},
    };
    for (const auto& [name, caption, expected] : cases) {
        choose(openMenu(name), caption);
        EXPECT_EQ(std::exchange(heard, {}).join(','), expected);
    }
}

TEST_F(ResourceMenus, NeitherAMenuNorTheDialogActsOnACameraThatHasGone)
{
    ASSERT_NE(openMenu("Yard"), nullptr);
    site.removeCamera("Dock");
    test::settle();
    EXPECT_EQ(shownMenu(), nullptr);

    const test::Notices notices;
    const test::ModalBoxes boxes([&](QDialog& dialog) {
        site.removeCamera("Gate");
        test::settle();
        dialog.accept();
    });
    choose(openMenu("Gate"), "AllStreamTypes");
    EXPECT_EQ(boxes.seen().size(), 1);
    EXPECT_FALSE(notices.saw("TheSettingsAreSaved"));
}

TEST_F(ResourceMenus, ACameraRestartsOnlyWhenItsSettingChanges)
{
    gate.setStreamTypeDisplay(0b1000101);
    EXPECT_TRUE(restarts("Gate", "SeventhStream"));
    EXPECT_EQ(gate.getStreamParam().streamType, 7);
    EXPECT_TRUE(restarts("Gate", "ThirdStream"));
    EXPECT_EQ(gate.getStreamParam().streamType, 2);
    EXPECT_FALSE(restarts("Gate", "ThirdStream"));
    EXPECT_TRUE(restarts("Gate", "Auto-changeStreamType"));
    EXPECT_FALSE(restarts("Gate", "Auto-changeStreamType"));
    EXPECT_TRUE(restarts("Gate", "ThirdStream"));
    EXPECT_EQ(checked("Gate"), "ThirdStream");

    dock.amendRecords(makeCloud);
    EXPECT_FALSE(restarts("Dock", "UltraHD"));
    EXPECT_TRUE(restarts("Dock", "Fluent"));
    EXPECT_EQ(checked("Dock"), "Fluent");
}

TEST_F(ResourceMenus, AGroupsStreamTypeReachesAllButItsZeroChannels)
{
    dock.amendRecords(makeZeroChannel);
    EXPECT_TRUE(restarts("Yard", "Auto-changeStreamType"));
    EXPECT_FALSE(restarts("Yard", "Auto-changeStreamType"));
    EXPECT_EQ(checked("Yard"), "Auto-changeStreamType");

    EXPECT_TRUE(restarts("Yard", "AllTheEighthStream"));
    EXPECT_FALSE(restarts("Yard", "AllTheEighthStream"));
    EXPECT_EQ(checked("Yard"), "AllTheEighthStream");
    const auto settingsOf = [](const ICamera& camera) {
        const StreamParam stream = camera.getStreamParam();
        return std::tuple(stream.streamType, stream.displayMask, stream.autoChange);
    };
    EXPECT_EQ(settingsOf(gate), std::tuple(8, 131, false));
    EXPECT_EQ(settingsOf(dock), std::tuple(0, 3, false));
}

TEST_F(ResourceMenus, AGroupIsOfferedWhatItsCamerasHaveInCommon)
{
    dock.setAutoChangeStreamType(true);
    EXPECT_EQ(checked("Yard"), "");

    gate.amendRecords(makeCloud);
    EXPECT_EQ(outline(openMenu("Yard")), "ViewAllCamerasInGroup ModifyGroupName");

    dock.amendRecords(makeCloud);
    EXPECT_EQ(outline(openMenu("Yard")), "ViewAllCamerasInGroup ModifyGroupName "
                                         "Stream(Auto-changeStreamType *AllHighDefinition AllBalanced AllFluent)");
    EXPECT_TRUE(restarts("Yard", "AllHighDefinition")) << "the level stays, but one camera stops choosing by itself";
    EXPECT_FALSE(restarts("Yard", "AllHighDefinition"));
    EXPECT_TRUE(restarts("Yard", "AllBalanced"));
    EXPECT_EQ(dock.getStreamParam().videoLevel, Stream::Balanced);
}

// Cameras of the class without a stream choice leave the group without a stream menu, alone or beside others.
TEST_F(ResourceMenus, AGroupWithCamerasOfTheClassWithoutAStreamChoiceHasNoStreamMenu)
{
    const auto noChoice = [](CameraRecords& r) { r.device.classCode = Device::NoStreamChoiceClass; };
    gate.amendRecords([](CameraRecords& r) { r.device.linkKind = Device::PlatformLink; });
    EXPECT_TRUE(outline(openMenu("Yard")).contains("Stream(")) << "a platform camera is of no class of its own";

    gate.amendRecords(noChoice);
    EXPECT_EQ(outline(openMenu("Yard")), "ViewAllCamerasInGroup ModifyGroupName") << "beside an ordinary camera";
    dock.amendRecords(makeCloud);
    EXPECT_EQ(outline(openMenu("Yard")), "ViewAllCamerasInGroup ModifyGroupName") << "beside a cloud camera";
    dock.amendRecords(noChoice);
    EXPECT_EQ(outline(openMenu("Yard")), "ViewAllCamerasInGroup ModifyGroupName");
}

TEST_F(ResourceMenus, TheDialogStoresTheOfferedTypesButKeepsTheOneInUse)
{
    gate.setStreamTypeDisplay(0b101);
    test::Notices notices;
    bool confirm = false;
    const test::ModalBoxes boxes([&](QDialog& dialog) {
        auto* tiles = dialog.findChild<QListWidget*>();
        for (const int tile : {0, 1})
            QTest::mouseClick(tiles->viewport(), Qt::LeftButton, {}, tiles->visualItemRect(tiles->item(tile)).center());
        EXPECT_TRUE(tiles->viewport()->rect().contains(tiles->visualItemRect(tiles->item(9))));
        if (confirm)
            static_cast<OvixGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
        else
            dialog.close();
    });

    choose(openMenu("Gate"), "AllStreamTypes");
    EXPECT_TRUE(notices.saw("TheStreamTypeIsInUse"));
    EXPECT_FALSE(notices.saw("TheSettingsAreSaved"));
    EXPECT_EQ(gate.getStreamParam().displayMask, 0b101);

    confirm = true;
    choose(openMenu("Gate"), "AllStreamTypes");
    EXPECT_TRUE(notices.saw("TheSettingsAreSaved"));
    EXPECT_EQ(gate.getStreamParam().displayMask, 0b111);
}

} // namespace
