#include <LiveCore/ViewCycle.h>
#include <ovixzentor/StreamKinds.h>
#include <support/Site.h>

#include <QWidget>

#include <gmock/gmock.h>

using namespace ovixzentor::Stream;

namespace {

// A stored view of which the cycle reads only its GUID and layout.
class FourWindowView : public ovixzentor::IView {
public:
    std::string GetGUID() const override { return "view"; }
    std::string GetName() const override { return "Four"; }
    std::string GetOwnerGUID() const override { return {}; }
    bool IsDefaultView() const override { return false; }
    uint32_t GetLayout() const override { return 1; }
    bool GetCameraGUIDList(std::vector<std::string>&) const override { return false; }
    ovixzentor::CustomSplitStruct GetCustomSplit() const override { return {}; }
    ovixzentor::ViewStruct GetViewRecord() const override { return {}; }
    bool ContainsCamera(const std::string&) const override { return false; }
    bool ModifyName(const std::string&) override { return false; }
    bool ModifyLayout(uint32_t) override { return false; }
    bool ModifyCameras(const std::vector<std::string>&) override { return false; }
    bool ModifyCustomSplit(const ovixzentor::CustomSplitStruct&) override { return false; }
    bool AddObserver(ovixzentor::IViewObserver*) override { return false; }
    bool RemoveObserver(ovixzentor::IViewObserver*) override { return false; }
    bool DetachObserver(ovixzentor::IViewObserver*) override { return false; }
};

class Answers : public LiveCore::CViewCyclePlugin {
public:
    bool GetStreamTypes(std::vector<int>& answered, unsigned int, std::string) override
    {
        answered = streamTypes;
        return true;
    }
    bool GetCameras(std::vector<ovixzentor::ICamera*>& answered, std::string) override
    {
        answered = cameras;
        return true;
    }

    std::vector<int> streamTypes;
    std::vector<ovixzentor::ICamera*> cameras;
};

TEST(ViewCycle, StartsEachWindowOnTheStreamThatThePlugInAnswersForIt)
{
    test::Site site;
    Answers answers;
    // 1 asks for the main stream and 0 for the sub-stream; a window without an answer takes the sub-stream.
    answers.streamTypes = {1, 0};
    answers.cameras = {&site.camera("Gate"), &site.camera("Dock"), &site.camera("Lobby")};
    QWidget windows[3];
    LiveCore::CPreviewICamera previews[3];
    FourWindowView view;

    LiveCore::CViewCycle cycle;
    ASSERT_TRUE(cycle.SetParams({windows[0].winId(), windows[1].winId(), windows[2].winId()},
                                {&previews[0], &previews[1], &previews[2]}, {&view}, false, 20, &answers));
    ASSERT_TRUE(cycle.StartCycle());
    ASSERT_TRUE(cycle.NextCycle());
    EXPECT_EQ(previews[0].GetLastStreamTypeOfRealStream(), MainStream);
    EXPECT_EQ(previews[1].GetLastStreamTypeOfRealStream(), SubStream);
    EXPECT_EQ(previews[2].GetLastStreamTypeOfRealStream(), SubStream);
    cycle.StopCycle();
}

} // namespace
