#include <playwindow/controller/Download/DownloadEvents.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/controller/Playback/PlaybackRemoteEvent.h>
#include <playwindow/controller/Playback/SearchFileEvent.h>

#include <gmock/gmock.h>

using namespace OvixPlayWindow;
using testing::ElementsAre;

namespace {

template <class Event> std::vector<int> statesOfCodes(int first, int last)
{
    std::vector<int> states;
    typename Event::Param param;
    for (param.code = first; param.code <= last; ++param.code)
        states.push_back(static_cast<int>(Event(param).GetState()));
    return states;
}

template <class Event> void expectBlank(const std::string& name, int state)
{
    SCOPED_TRACE(name);
    const Event event;
    EXPECT_EQ(static_cast<int>(event.GetState()), state);
    EXPECT_EQ(event.GetError(), (Bedrock::Error::ErrorCode{4, 0}));
    EXPECT_NE(QMetaType::type(("OvixPlayWindow::" + name).c_str()), QMetaType::UnknownType);
}

TEST(LibraryEvent, TranslatesTheLibrarysCodesAndDropsUnknownOnes)
{
    EXPECT_THAT(statesOfCodes<CPlaybackRemoteEvent>(0, 13), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(statesOfCodes<CPlaybackRemoteEvent>(14, 35),
                ElementsAre(27, 28, 30, 26, 15, 16, 17, 17, 18, 19, 20, 21, 22, 23, 25, 29, 14, 31, 34, 35, 0, 0));
    EXPECT_THAT(statesOfCodes<CSearchFileEvent>(0, 15), ElementsAre(1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 5, 6, 7, 0));
    EXPECT_THAT(statesOfCodes<CPlaybackDownloadEvent>(-1, 10), ElementsAre(0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0));

    const auto withoutRecombination = ElementsAre(0, 0, 1, 2, 3, 4, 5, 6, 0);
    EXPECT_THAT(statesOfCodes<CPictureDownloadEvent>(-1, 7), withoutRecombination);
    EXPECT_THAT(statesOfCodes<CTaskPlaybackDownloadEvent>(-1, 7), withoutRecombination);
    EXPECT_THAT(statesOfCodes<CEventDownloadEvent>(-1, 7), withoutRecombination);
}

TEST(LibraryEvent, ABlankOneHasNoErrorAndCanBeQueued)
{
    expectBlank<CLiveViewEvent>("CLiveViewEvent", LiveCore::PreviewStopped);
    expectBlank<CPlaybackRemoteEvent>("CPlaybackRemoteEvent", 0);
    expectBlank<CSearchFileEvent>("CSearchFileEvent", 0);
    expectBlank<CPlaybackDownloadEvent>("CPlaybackDownloadEvent", 0);
    expectBlank<CPictureDownloadEvent>("CPictureDownloadEvent", 0);
    expectBlank<CTaskPlaybackDownloadEvent>("CTaskPlaybackDownloadEvent", 0);
    expectBlank<CEventDownloadEvent>("CEventDownloadEvent", 0);
}

TEST(LibraryEvent, APlaybackStateOfTheControllersOwnAsksForAPrompt)
{
    CPlaybackRemoteEvent event(PlaybackState::SoundEnableChanged);
    event.SetSoundEnable(true);

    const auto delivered = QVariant::fromValue(event).value<CPlaybackRemoteEvent>();
    EXPECT_EQ(delivered.GetState(), PlaybackState::SoundEnableChanged);
    EXPECT_TRUE(delivered.IsSoundEnable());
    EXPECT_TRUE(delivered.IsPromptNeeded());
    EXPECT_FALSE(CPlaybackRemoteEvent().IsPromptNeeded());
}

} // namespace
