/*
 * Checks the tree model behind the camera list: icons, tooltips, buttons, signals and lookups.
 * Most tests change a small site or report a camera's state to the model, then read the result
 * through the model's roles. The site provides the group "Yard" with "Gate" and "Dock" and the
 * group "Hall" with "Lobby". Changes to the site are followed by test::settle() before the model
 * is read. Two group managers at the end add elements that are not cameras, to show where the
 * model tells them apart.
 */
#include <OvixGUIToolkit/model/ItemDataRole.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewLiveViewPlugin.h>
#include <ovixzentor/IAudioInput.h>
#include <viewmodels/MainViewGroupModel.h>

#include <QAbstractItemModelTester>

#include <gmock/gmock.h>
#include <support/Pictures.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

using namespace OvixGUIToolkit;
using test::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using WatchDeckPlugin::AlarmParam;
using AlarmChange = CMainViewGroupModel::AlarmChange;
using ModelType = CMainViewGroupModel::ModelType;

namespace {

// The first flag stands for playing, the second for recording.
constexpr CMainViewGroupModel::Activity kIdle{false, false};
constexpr CMainViewGroupModel::Activity kPlaying{true, false};
constexpr CMainViewGroupModel::Activity kRecording{true, true};
// The number identifies the alarm and the text goes into the tooltip.
const AlarmParam kMotion{3, "Motion"};
const AlarmParam kTamper{1, "Tamper"};

class MainViewGroupModel : public testing::Test {
protected:
    // Looked up anew at each call, because a plain index may be stale once rows have been added or
    // removed.
    QModelIndex item(const std::string& name) const
    {
        return model.GetElementIndexByElementID(site.camera(name).getGUID());
    }
    QModelIndex group(const std::string& name) const { return model.GetAreaIndexByAreaID(site.group(name).getGUID()); }
    QString toolTip(const std::string& name) const { return item(name).data(Qt::ToolTipRole).toString(); }

    test::Site site;
    CMainViewGroupModel model{site.groupManager(), nullptr, true, true};
    // Checks the model's signals and indexes for consistency during each test. Findings are
    // printed as warnings and do not stop the run. Declared after the model, so it is gone before
    // the model is.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(MainViewGroupModel, ListsAlarmsInArrivalOrderUntilTheyEnd)
{
    model.UpdateCameraState(item("Gate"), kPlaying, AlarmChange{kMotion, true});
    model.UpdateCameraState(item("Gate"), kPlaying, AlarmChange{kTamper, true});
    // Has the type of kMotion, so it counts as the same alarm: the tooltip keeps the first text
    // and gets no third line.
    model.UpdateCameraState(item("Gate"), kPlaying, AlarmChange{{kMotion.type, "Repeated"}, true});
    // The end of an alarm that is not active leaves the list alone.
    model.UpdateCameraState(item("Gate"), kPlaying, AlarmChange{{99, "Never started"}, false});
    // Without an alarm change, the alarms already listed stay.
    model.UpdateCameraState(item("Gate"), kPlaying);
    EXPECT_EQ(pictureOf(item("Gate")), "CameraPlayingAlarm");
    EXPECT_EQ(pictureOf(group("Yard")), "GroupAlarm");
    EXPECT_EQ(pictureOf(group("Hall")), "Group");
    EXPECT_EQ(toolTip("Gate"), "Gate\nMotion\nTamper");

    // The tooltip begins with the name, so a rename renews it; left alone it would show the old name for good.
    site.groupManager()->renameElement(site.group("Yard").getGUID(), site.camera("Gate").getGUID(), "Door");
    test::settle();
    EXPECT_EQ(toolTip("Door"), "Door\nMotion\nTamper");

    // One of two alarms ends, so the camera still has "Tamper" and the group keeps its alarm icon.
    model.UpdateCameraState(item("Door"), kPlaying, AlarmChange{kMotion, false});
    EXPECT_EQ(pictureOf(group("Yard")), "GroupAlarm");
    model.UpdateCameraState(item("Door"), kPlaying, AlarmChange{kTamper, false});
    EXPECT_EQ(pictureOf(item("Door")), "CameraPlaying");
    EXPECT_EQ(pictureOf(group("Yard")), "Group");
    EXPECT_EQ(toolTip("Door"), "Door");
}

TEST_F(MainViewGroupModel, ShowsEachStateOfACamera)
{
    // Being offline outweighs recording and alarm. Only an offline camera that plays and has a
    // stream media server gets the last icon; the server alone is not enough, as the row before
    // shows.
    const struct {
        bool online;
        CMainViewGroupModel::Activity activity;
        bool alarm;
        const char* streamMediaServer;
        const char* icon;
    } cases[] = {
        {true, kIdle, false, "", "Camera"},
        {true, kIdle, true, "", "CameraAlarm"},
        {true, kRecording, false, "", "CameraRecording"},
        {true, {false, true}, true, "", "CameraRecordingAlarm"},
        {false, kRecording, true, "", "CameraOffline"},
        {false, kIdle, false, "relay", "CameraOffline"},
        {false, kPlaying, true, "relay", "CameraOfflinePlayfromSMS"},
    };
    for (const auto& state : cases) {
        // The online state and the records come first, so that the update below finds them when it
        // chooses the icon. All rows use one camera, and each sets or ends the same alarm, so none
        // is left over from the row before.
        site.device("Gate").setOnline(state.online);
        site.camera("Gate").amendRecords(
            [&](host::CameraRecords& records) { records.stream.streamMediaServer = state.streamMediaServer; });
        model.UpdateCameraState(item("Gate"), state.activity, AlarmChange{kMotion, state.alarm});
        EXPECT_EQ(pictureOf(item("Gate")), state.icon);
    }
}

TEST_F(MainViewGroupModel, TheGroupAlarmComesAndGoesWithItsCamera)
{
    // The model asks this source about a camera that joins, so "Fence" shows an alarm that no
    // update has reported.
    model.SetAlarmSource([](ovixzentor::ICamera&) { return QVariantList{QVariant::fromValue(kTamper)}; });
    site.addCamera("Yard", "Fence");
    site.removeCamera("Gate");
    test::settle();
    EXPECT_EQ(pictureOf(item("Fence")), "CameraAlarm");
    EXPECT_EQ(toolTip("Fence"), "Fence\nTamper");
    EXPECT_EQ(pictureOf(group("Yard")), "GroupAlarm");

    // No end of the alarm is reported; it has to leave the group together with the camera. "Dock"
    // stays behind without an alarm.
    site.removeCamera("Fence");
    test::settle();
    EXPECT_EQ(pictureOf(group("Yard")), "Group");
}

// A new camera gets its idle icon before it is announced: a receiver that starts it at once marks it as playing,
// and an idle icon set afterwards would hide that.
TEST_F(MainViewGroupModel, AnnouncesCamerasWhileTheyCanBeLookedUp)
{
    std::vector<std::string> heard;
    // The name is fetched through the index while the signal is handled, so the camera must
    // already be in the model.
    QObject::connect(&model, &CMainViewGroupModel::SignalCameraAdd, [&](const QModelIndex& camera) {
        heard.push_back("added " + model.FindElementByElementIndex(camera)->getName());
        model.UpdateCameraState(camera, kPlaying);
    });
    // Here the camera must still be in the model, or the lookup would have nothing to return.
    QObject::connect(&model, &CMainViewGroupModel::SignalCameraRemoved, [&](const QModelIndex& camera) {
        heard.push_back("removed " + model.FindElementByElementIndex(camera)->getName());
    });
    QObject::connect(&model, &CMainViewGroupModel::SignalCameraStateChanged,
                     [&](const std::string& id) { heard.push_back("changed " + model.FindElement(id)->getName()); });

    site.groupManager()->addGroup("Roof");
    site.addCamera("Roof", "Mast");
    site.setOnline("Dock", false);
    // Removing a group announces the cameras in it, here "Lobby". The new, empty group above
    // causes no signal of its own.
    site.groupManager()->removeGroup(site.group("Hall").getGUID());
    test::settle();

    EXPECT_THAT(heard, ElementsAre("added Mast", "changed Dock", "removed Lobby"));
    EXPECT_EQ(pictureOf(item("Mast")), "CameraPlaying");
}

TEST_F(MainViewGroupModel, GivesEachTreeItsButtons)
{
    site.groupManager()->addGroup("Empty");
    test::settle();
    // In the resource panel a camera uses the first two places and a group the last two, greyed
    // out when the group is empty. The indexes are taken once, so they have to stay valid while
    // the type of the model changes.
    const struct {
        ModelType type;
        QModelIndex row;
        QStringList buttons;
    } cases[] = {
        {ModelType::ResourcePanel, item("Gate"), {"PlaywithBg", "MorewithBg", "none"}},
        {ModelType::ResourcePanel, group("Yard"), {"none", "PlaywithBg", "MorewithBg"}},
        {ModelType::ResourcePanel, group("Empty"), {"none", "Play_dis", "More_dis"}},
        {ModelType::CycleTree, group("Empty"), {"Cycle_nor", "none", "none"}},
        {ModelType::CycleTree, item("Gate"), {"none", "none", "none"}},
        {ModelType::CycleEditor, item("Gate"), {"replaceWithBg", "AddWithBg", "none"}},
    };
    for (const auto& tree : cases) {
        model.SetModelType(tree.type);
        EXPECT_EQ((QStringList{pictureOf(tree.row, ItemButton1IconRole), pictureOf(tree.row, ItemButton2IconRole),
                               pictureOf(tree.row, ItemButton3IconRole)}),
                  tree.buttons);
    }
}

// An element that is no camera, with a fixed identity and mostly empty answers, so that its type
// is what the model has to go by.
class Microphone : public ovixzentor::IAudioInput {
public:
    ElementType getElementType() const override { return AudioInput; }
    std::string getGUID() const override { return "microphone"; }
    std::string getElementGUID() const override { return {}; }
    std::string getGroupGUID() const override { return {}; }
    std::string getDeviceGUID() const override { return {}; }
    std::string getName() const override { return {}; }
    std::string getLocalName() const override { return {}; }
    bool isOnline() const override { return true; }
    bool isDeviceOnline() const override { return true; }
    int getChannelNo() const override { return 1; }
    ovixzentor::UserID getUserID(int) const override { return ovixzentor::kInvalidUserID; }
    ovixzentor::CameraDeviceData getDeviceParam() const override { return {}; }
    ovixzentor::ElementParam getElementParam() const override { return {}; }
    ovixzentor::AudioInputDevice getDeviceName() const override { return {}; }
    // Nothing about this element changes, so there is nothing to tell an observer.
    void registerObserver(ovixzentor::IElementObserver*) const override {}
    void unregisterObserver(ovixzentor::IElementObserver*) const override {}
};

// A site has only cameras; this lists a microphone first in its first group.
class GroupsWithMicrophone : public host::CGroupManager {
public:
    // The base gets no source of its own; groups and elements are read from the site's manager,
    // which is shared and so stays alive as long as this object.
    explicit GroupsWithMicrophone(const test::Site& site) : CGroupManager(nullptr), m_site(site.groupManager()) {}

    std::vector<std::shared_ptr<ovixzentor::IGroup>> getGroups() const override { return m_site->getGroups(); }

    std::vector<std::shared_ptr<ovixzentor::IElement>> getElements(const StrGUID& groupGuid) const override
    {
        // Changes only the returned list, not the site. Each call creates another Microphone, so
        // two calls give different pointers with the same GUID.
        auto elements = m_site->getElements(groupGuid);
        if (groupGuid == getGroups().front()->getGUID())
            elements.insert(elements.begin(), std::make_shared<Microphone>());
        return elements;
    }

private:
    std::shared_ptr<host::CGroupManager> m_site;
};

TEST_F(MainViewGroupModel, TellsAudioInputsFromCameras)
{
    CMainViewGroupModel mixed(std::make_shared<GroupsWithMicrophone>(site), nullptr, true, true);
    const QModelIndex microphone = mixed.GetElementIndexByElementID("microphone");
    ovixzentor::ICamera* gate = &site.camera("Gate");
    ovixzentor::ICamera* dock = &site.camera("Dock");

    // GetAllCameras and GetGroupElements leave the microphone out, while GetGroupCameras returns
    // it along with the cameras. That call also has to accept a null group.
    EXPECT_THAT(mixed.GetAllCameras(), ElementsAre(gate, dock, &site.camera("Lobby")));
    EXPECT_THAT(mixed.GetGroupElements(&site.group("Yard")), ElementsAre(gate, dock));
    EXPECT_THAT(mixed.GetGroupCameras(&site.group("Yard")), ElementsAre(mixed.FindElement("microphone"), gate, dock));
    EXPECT_THAT(mixed.GetGroupCameras(nullptr), IsEmpty());

    EXPECT_EQ(mixed.GetCameraOrdinal(item("Dock")), 1);
    EXPECT_EQ(mixed.GetCameraOrdinal(item("Lobby")), 3);
    // The ordinal is -1 for whatever is not a camera, be it another element or a group row.
    EXPECT_EQ(mixed.GetCameraOrdinal(microphone), -1);
    EXPECT_EQ(mixed.GetCameraOrdinal(group("Yard")), -1);

    // Even with recording and an alarm reported, the microphone shows only that it plays. Its
    // group gets no alarm icon, and its second button stays empty.
    mixed.UpdateCameraState(microphone, kRecording, AlarmChange{kMotion, true});
    EXPECT_EQ(pictureOf(microphone), "AudioInputPlaying");
    EXPECT_EQ(pictureOf(microphone.parent()), "Group");
    EXPECT_EQ(pictureOf(microphone, ItemButton2IconRole), "none");
}

TEST_F(MainViewGroupModel, GivesPlayWindowsOnlyWhatTheyCanShowLive)
{
    // Differs from the microphone in type and GUID. The GUID must be its own, because the model
    // finds elements by it.
    struct Task : Microphone {
        ElementType getElementType() const override { return AnalysisTask; }
        std::string getGUID() const override { return "task"; }
    };
    struct GroupsWithTask : GroupsWithMicrophone {
        using GroupsWithMicrophone::GroupsWithMicrophone;
        std::vector<std::shared_ptr<ovixzentor::IElement>> getElements(const StrGUID& groupGuid) const override
        {
            // Builds on the list with the microphone and puts the task last in the last group, so
            // one model holds all three kinds of element.
            auto elements = GroupsWithMicrophone::getElements(groupGuid);
            if (groupGuid == getGroups().back()->getGUID())
                elements.push_back(std::make_shared<Task>());
            return elements;
        }
    };
    CMainViewGroupModel mixed(std::make_shared<GroupsWithTask>(site), nullptr, true, true);
    const CMainViewLiveViewPlugin plugin(&mixed);
    // Proves that the model knows the task. Otherwise the null pointer below could simply mean an
    // unknown GUID.
    ASSERT_NE(mixed.FindElementByElementID("task"), nullptr);

    EXPECT_EQ(plugin.GetCameraByID(site.camera("Gate").getGUID()), &site.camera("Gate"));
    // An audio input can be played live as well, so it is returned although it is no camera.
    EXPECT_NE(plugin.GetCameraByID("microphone"), nullptr);
    EXPECT_EQ(plugin.GetCameraByID("task"), nullptr);
    EXPECT_EQ(plugin.GetCameraByID("unknown"), nullptr);
}

} // namespace
