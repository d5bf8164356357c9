/*
 * Reads a camera's playback abilities from a simulated device and checks how they follow the
 * device's answers, its link, its access kind and whether it can be reached. A test first adjusts
 * the device or the camera's records and then reads, because an ability object keeps what it found
 * at that read. The manager's questions about synchronous playback and panoramic views need no
 * such read. Its list of reversing players belongs to a shared instance, so the test that fills it
 * also empties it.
 */
#include <Bedrock/ErrorPairs.h>
#include <ReplayCore/PlaybackCamera.h>
#include <playwindow/controller/Playback/PlaybackAbility.h>
#include <playwindow/controller/Playback/PlaybackAbilityManager.h>
#include <support/Environment.h>
#include <support/Site.h>

#include <gmock/gmock.h>

using OvixPlayWindow::CPlaybackAbility;
using OvixPlayWindow::CPlaybackAbilityManager;
using ovixzentor::Device::CloudLink;
using ovixzentor::Device::ForwardOnlyPlayback;

namespace {

class PlaybackAbility : public testing::Test {
protected:
    devices::CDevice& device() const { return site.device("Gate"); }

    // Turns on the optional abilities that a plain simulated recorder lacks, so that a later "no"
    // must come from something other than the device's answer. Panoramic linkage is left out and
    // has its own test.
    void offerEverything()
    {
        device().playbackAbilities().adjust([](devices::PlaybackAbilities& state) {
            state.traversingPlaneSearch = state.intrusionSearch = state.smartRecordMarks = true;
            state.transcodedPlayback = state.privacyMask = state.fisheye = true;
            state.transcodedResolutions = {3, 19};
            state.channelInputs = {"Alarm", "POS"};
            state.fisheyeMount = 1;
        });
    }

    // Starts from a new object at each call, so nothing is carried over from an earlier read.
    CPlaybackAbility read()
    {
        CPlaybackAbility ability;
        ability.InitCameraAbility(&gate, nullptr);
        return ability;
    }

    test::Site site{{"Yard", {"Gate"}}};
    host::CCamera& gate = site.camera("Gate");
};

TEST_F(PlaybackAbility, ASimulatedRecorderOffersReverseAndTranscodedPlaybackTypedAndTaggedSearchesAndEveryOtherFlag)
{
    const CPlaybackAbility plain = read();
    EXPECT_TRUE(plain.IsSupportReversePlayback());
    EXPECT_TRUE(plain.IsSupportTranscodingPlayback());
    EXPECT_TRUE(plain.IsSupportMotionSearch());
    EXPECT_TRUE(plain.IsSupportTag());
    EXPECT_TRUE(plain.IsSupportVCASearch());
    // One check for the whole group: a single ability that is on makes it fail.
    EXPECT_FALSE(plain.IsSupportTraversingPlaneSearch() || plain.IsSupportIntrusionSearch()
                 || plain.IsSupportPrivacyMask() || plain.IsSupportPOS() || plain.IsSupportFisheye()
                 || plain.IsSpeedControlDisabled());
    EXPECT_EQ(plain.GetFisheyeConfigValue(), -1) << "a channel without a fisheye lens has no configuration";
    EXPECT_FALSE(test::logText().contains("ERROR")) << "and not having one is no failure";

    offerEverything();
    const CPlaybackAbility full = read();
    EXPECT_TRUE(full.IsSupportTraversingPlaneSearch() && full.IsTraversingPlaneSearchOnAnyLogin());
    EXPECT_TRUE(full.IsSupportIntrusionSearch() && full.IsIntrusionSearchOnAnyLogin());
    EXPECT_TRUE(full.IsSupportTranscodingPlayback() && full.IsSupportPrivacyMask() && full.IsSupportPOS());
    EXPECT_TRUE(full.IsRecordAbilityFlagSet() && full.IsListedDeviceOrRecordFlag());
    EXPECT_TRUE(full.IsSupportFisheye());
    // The mount set by offerEverything() is 1, which is read as 2.
    EXPECT_EQ(full.GetFisheyeConfigValue(), 2);
    // Has to end the test on a mismatch, because the next line reads the second element.
    ASSERT_EQ(full.GetConvertResolutions().size(), 2u);
    EXPECT_EQ(full.GetConvertResolutions()[1].resolution, 19);
}

TEST_F(PlaybackAbility, TakesTheFisheyeConfigurationFromHowTheLensIsMounted)
{
    offerEverything();
    // Mounts 0 to 2 give 3 minus the mount, so 0 becomes 3 and 2 becomes 1. Mount 3 does not go on
    // to 0 but gives -1, the value for no configuration.
    const struct {
        uint8_t mount;
        int value;
    } cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, -1}};
    for (const auto& c : cases) {
        device().playbackAbilities().adjust([&](devices::PlaybackAbilities& state) { state.fisheyeMount = c.mount; });
        // Converted to int because a uint8_t would be printed as a character.
        EXPECT_EQ(read().GetFisheyeConfigValue(), c.value) << "mount " << int(c.mount);
    }
}

TEST_F(PlaybackAbility, POSIsOnlyAnInputOfThatExactName)
{
    device().playbackAbilities().adjust([](devices::PlaybackAbilities& state) {
        // One name differs in case, the other only begins with the right letters; neither may
        // count as a match.
        state.channelInputs = {"pos", "POS2"};
    });
    EXPECT_FALSE(read().IsSupportPOS());
}

TEST_F(PlaybackAbility, ADeviceWithoutALoginOfItsOwnIsNotAskedAndPlaysAtOneSpeed)
{
    offerEverything();
    // The device still offers everything, so the refusals below come from the link alone.
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = CloudLink; });
    const CPlaybackAbility ability = read();
    EXPECT_TRUE(ability.IsSpeedControlDisabled());
    EXPECT_FALSE(ability.IsSupportReversePlayback());
    EXPECT_FALSE(ability.IsSupportMotionSearch() || ability.IsSupportTag() || ability.IsSupportFisheye());
}

TEST_F(PlaybackAbility, ForwardOnlyAccessOffersNoReverseNorSynchronousPlaybackWhateverTheDeviceSays)
{
    offerEverything();
    gate.amendRecords([](host::CameraRecords& records) { records.device.playbackKind = ForwardOnlyPlayback; });
    const CPlaybackAbility ability = read();
    EXPECT_FALSE(ability.IsSupportReversePlayback());
    // Still on, which shows that the device was asked and that this access kind takes away reverse
    // playback but not the searches.
    EXPECT_TRUE(ability.IsSupportMotionSearch());
    EXPECT_FALSE(CPlaybackAbilityManager::IsSupportSynchronousPlayback(ForwardOnlyPlayback));
    EXPECT_TRUE(CPlaybackAbilityManager::IsSupportSynchronousPlayback(ovixzentor::Device::FullPlayback));
}

TEST_F(PlaybackAbility, AFailingOrUnreachableDeviceLeavesOnlyWhatNeedsNoDevice)
{
    offerEverything();
    device().playbackAbilities().failWith(Bedrock::Error::kNotSupported);
    const CPlaybackAbility refused = read();
    // Reverse playback stays on without an answer from the device, unlike the abilities checked
    // next.
    EXPECT_TRUE(refused.IsSupportReversePlayback());
    EXPECT_FALSE(refused.IsSupportMotionSearch() || refused.IsSupportTag() || refused.IsSupportFisheye()
                 || refused.IsSupportPOS() || refused.IsSupportPrivacyMask());
    EXPECT_EQ(refused.GetFisheyeConfigValue(), -1);

    // Lifts the refusal first, so that the second half tests an unreachable device and nothing
    // else.
    device().playbackAbilities().failWith(std::nullopt);
    device().setOnline(false);
    const CPlaybackAbility offline = read();
    EXPECT_TRUE(offline.IsSupportReversePlayback());
    // Being offline does not limit the speed, in contrast to a camera linked through the cloud.
    EXPECT_FALSE(offline.IsSupportMotionSearch() || offline.IsSpeedControlDisabled());
}

TEST_F(PlaybackAbility, ANewReadForgetsWhatTheCameraBeforeCould)
{
    offerEverything();
    CPlaybackAbility ability = read();
    device().playbackAbilities().adjust([](devices::PlaybackAbilities& state) {
        // Going back to the defaults is not enough for transcoding, which a plain simulated
        // recorder offers, so it is switched off separately.
        state = {};
        state.transcodedPlayback = false;
    });
    // Reads into the same object on purpose: flags and resolutions from the first read, here 3 and
    // 19, must not survive it.
    ability.InitCameraAbility(&gate, nullptr);
    EXPECT_FALSE(ability.IsTraversingPlaneSearchOnAnyLogin() || ability.IsSupportTranscodingPlayback());
    EXPECT_TRUE(ability.GetConvertResolutions().empty());
}

TEST(PlaybackDeviceTypes, AreListedByCodeAndRange)
{
    // The codes are chosen around the borders: 2405 and 2408 are listed, while their outer
    // neighbours 2404 and 2409 are not.
    const struct {
        int code;
        bool listed;
    } cases[] = {{2, true},     {3, false},    {66, true},   {68, false},   {2108, true},
                 {2109, false}, {2404, false}, {2405, true}, {2408, true},  {2409, false},
                 {2500, false}, {2504, true},  {6302, true}, {6303, false}, {0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CPlaybackAbility::IsListedDeviceType(c.code), c.listed) << c.code;
}

TEST(ReversePlaybackList, HoldsEachPlayerOnceAndForgetsOnlyThoseItHolds)
{
    // The instance is shared, so a player left on its list would be seen by later tests, and the
    // final check needs the list to be empty at the start.
    CPlaybackAbilityManager& manager = *CPlaybackAbilityManager::Instance();
    ReplayCore::CPlaybackCamera first;
    ReplayCore::CPlaybackCamera second;
    manager.AddReversePlayback(&first);
    manager.AddReversePlayback(&first);
    // Removing a player that was never added must leave the other one listed.
    manager.RemoveReversePlayback(&second);
    EXPECT_TRUE(manager.HasReversePlayback());
    // One removal has to undo both additions. It also takes the pointer off the list before the
    // local player is destroyed.
    manager.RemoveReversePlayback(&first);
    EXPECT_FALSE(manager.HasReversePlayback()) << "the player was listed twice";
}

TEST_F(PlaybackAbility, APanoramicViewIsWhatTheChannelReports)
{
    EXPECT_FALSE(CPlaybackAbilityManager::IsSupportPanoramicView(nullptr));
    EXPECT_FALSE(CPlaybackAbilityManager::IsSupportPanoramicView(&gate));
    device().playbackAbilities().adjust([](devices::PlaybackAbilities& state) { state.panoramicLinkage = true; });
    // The answer changes with the device without any new read of abilities in between.
    EXPECT_TRUE(CPlaybackAbilityManager::IsSupportPanoramicView(&gate));
}

} // namespace
