// The panoramic view of a panoramic camera's playback: entered and left from the menu, turned by dragging and
// zoomed by the wheel, and kept with the camera, so that its next playback opens where the view was left.
#include "../../controller/Playback/PlaybackFixture.h"

#include "DrawingSupport.h"
#include <support/RecorderFaults.h>

#include <AvBridge/CondoraCtrl.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <site/SiteDescription.h>

using OvixPlayWindow::CInstantPlaybackDisplayWnd;
using Record = ovixzentor::ICamera::CondoraPlayBackStruct;

namespace {

// Only Quay has panoramicLinkage set, so Gate serves as the camera that must offer no view.
host::SiteDescription quayAndGate()
{
    devices::ChannelSpec quay;
    quay.name = "Quay";
    quay.panoramicLinkage = true;
    devices::ChannelSpec gate;
    gate.name = "Gate";
    host::SiteDescription site;
    site.groups.push_back({"Harbour", {quay, gate}});
    return site;
}

class PanoramicPlayback : public PlaybackFixture {
protected:
    // The surface turns a drag across its whole width into this turn.
    static constexpr float kTurnPerWidth = 3.1415926f * 8.0f;
    // The surface is resized to exactly this width because the turn of a drag depends on it: 4
    // pixels of 800 are 0.005 of the width, and 0.005 * 25.13 is a turn of about 0.126.
    static constexpr int kWidth = 800;

    PanoramicPlayback() : PlaybackFixture(quayAndGate())
    {
        QList<Action> every;
        for (int number = Action::ActionReversePlay; number <= Action::ActionPrivacy; ++number)
            every.append(static_cast<Action>(number));
        menu.InitMenu(every);
        window.resize(kWidth + 20, 620);
        surface->resize(kWidth, 600);
        window.show();
        // The host keeps the camera's view from one site to the next.
        quay.setCondoraPlayBackParam({});
    }

    // The surface is a raw pointer and goes first, while menu and window, whose addresses it was
    // given, still exist; members are destroyed only after this body.
    ~PanoramicPlayback() override { delete surface; }

    [[nodiscard]] bool play(host::CCamera& camera)
    {
        // Watched from before the start, so that a signal sent during the call counts as well. If
        // the start is refused, the && skips the wait and play fails at once.
        QSignalSpy started(surface, &CInstantPlaybackDisplayWnd::SignalPlaybackStarted);
        const std::time_t now = std::time(nullptr);
        return surface->StartInstantPlayback(&camera, now - 7200, now, now - 120)
               && test::waitUntil([&] { return !started.isEmpty(); });
    }

    // Sends the menu's own signal instead of opening the menu. The same entry enters the view and
    // leaves it, depending on the state the surface is in.
    void pickPanoramicView()
    {
        OvixPlayWindow::PlaybackMenuParam param;
        param.eActionType = Action::ActionPanoramicView;
        emit menu.SignalPlaybackMenuTriggered(param);
    }

    // Asks the player's port and not the surface, so it checks what has reached the player. An
    // empty rectangle stands for the whole picture.
    QRectF view() const { return AvBridge::CCondoraCtrl::ViewOf(surface->GetInstantController()->GetPort()); }
    QString entryText() { return menu.GetAction(Action::ActionPanoramicView)->text(); }

    host::CCamera& quay = site.camera("Quay");
    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    CInstantPlaybackDisplayWnd* surface = new CInstantPlaybackDisplayWnd(&menu, &window);
};

TEST_F(PanoramicPlayback, TheMenuEntersTheViewWhichTurnsAndZoomsAndTheCameraKeepsWhereItWasLeft)
{
    ASSERT_TRUE(play(quay));
    EXPECT_TRUE(menu.IsActionVisible(Action::ActionPanoramicView));
    EXPECT_TRUE(view().isEmpty()) << "the whole picture until the view is entered";

    pickPanoramicView();
    ASSERT_TRUE(surface->IsCondoraExpanded());
    EXPECT_EQ(view(), QRectF(0.25, 0.25, 0.5, 0.5));
    EXPECT_EQ(entryText(), "OriginalView");
    EXPECT_EQ(quay.getCondoraPlayBackParam().iActive, 1);

    test::Hand hand(*surface);
    // The drag is short because a turn grows fast: the left edge goes from 0.25 to about 0.376,
    // and the view still ends inside the picture at about 0.876.
    hand.drag({400, 300}, {404, 300});
    const float turn = 4.0f / kWidth * kTurnPerWidth;
    EXPECT_NEAR(view().left(), 0.25 + turn, 1e-5);
    hand.wheel({400, 300}, 1);
    EXPECT_NEAR(view().width(), 0.5 * 0.7, 1e-5) << "a notch zooms in by 0.3";
    const Record kept = quay.getCondoraPlayBackParam();
    EXPECT_EQ(kept.iActive, 1);
    // The record counts from where a new view opens, so it holds about 0.126 and not the left edge
    // of 0.376.
    EXPECT_NEAR(kept.fHorizontal, turn, 1e-5);
    EXPECT_FLOAT_EQ(kept.fVertical, 0);
    EXPECT_NEAR(kept.fZoom, 0.3, 1e-6);
    EXPECT_NEAR(surface->GetInstantController()->GetPlayback()->GetCondoraPlayBackParam().fHorizontal, turn, 1e-5)
        << "the player has the record too";

    pickPanoramicView();
    EXPECT_FALSE(surface->IsCondoraExpanded());
    EXPECT_TRUE(view().isEmpty());
    EXPECT_EQ(entryText(), "PanoramicView");
    EXPECT_EQ(quay.getCondoraPlayBackParam().iActive, 0);
    EXPECT_NEAR(quay.getCondoraPlayBackParam().fHorizontal, turn, 1e-5) << "where it looked stays";

    hand.drag({400, 300}, {440, 300});
    EXPECT_TRUE(view().isEmpty()) << "outside the view a drag turns nothing";
    EXPECT_TRUE(notices.shown().isEmpty()) << notices.shown().join(" / ").toStdString();
}

TEST_F(PanoramicPlayback, APlaybackOpensTheViewWhereItWasLeftAndMovesOnFromThere)
{
    Record left;
    // Set before the playback starts, since this record is what opens the view without the menu:
    // 0.25 + 0.1 gives a left edge of 0.35, and 0.25 - 0.05 a top of 0.20.
    left.iActive = 1;
    left.fHorizontal = 0.1f;
    left.fVertical = -0.05f;
    ASSERT_TRUE(quay.setCondoraPlayBackParam(left));

    ASSERT_TRUE(play(quay));
    EXPECT_TRUE(surface->IsCondoraExpanded());
    EXPECT_EQ(entryText(), "OriginalView");
    EXPECT_NEAR(view().left(), 0.35, 1e-6);
    EXPECT_NEAR(view().top(), 0.20, 1e-6);

    test::Hand hand(*surface);
    hand.drag({400, 300}, {404, 300});
    EXPECT_NEAR(quay.getCondoraPlayBackParam().fHorizontal, 0.1f + 4.0f / kWidth * kTurnPerWidth, 1e-5)
        << "a move adds to where the view was, not to where a new view would be";
    EXPECT_NEAR(quay.getCondoraPlayBackParam().fVertical, -0.05f, 1e-6);
}

TEST_F(PanoramicPlayback, EnteringBeforeThePictureComesFailsAndSaysSo)
{
    devices::CRecordStore& records = site.device("Quay").features(quay.getChannelNo())->records;
    // The faults wrap the source the store has now and then take its place, which must happen
    // before the playback first fetches.
    const auto faults = std::make_shared<RecorderFaults>(records.state().source);
    records.keep(faults);
    faults->stallFetches(true);
    const std::time_t now = std::time(nullptr);
    // Not play(), which waits for the started signal: here the menu has to be picked before the
    // picture comes.
    ASSERT_TRUE(surface->StartInstantPlayback(&quay, now - 7200, now, now - 120));
    ASSERT_TRUE(test::waitUntil([&] { return faults->isStalled(); }));

    pickPanoramicView();
    EXPECT_FALSE(surface->IsCondoraExpanded());
    EXPECT_TRUE(notices.saw("SwitchingToPanoramicViewFailed"));
    EXPECT_EQ(quay.getCondoraPlayBackParam().iActive, 0) << "the next playback does not open a view that failed";
    // Releases the held fetch before the fixture takes the surface down.
    faults->letGo();
}

TEST_F(PanoramicPlayback, ACameraWithoutAPanoramaOffersNoView)
{
    ASSERT_TRUE(play(gate));
    EXPECT_FALSE(menu.IsActionVisible(Action::ActionPanoramicView));
    // Called directly, past the hidden menu entry: the surface itself has to refuse, and without
    // the notice that a failed entry gives.
    surface->OpenCondoraView();
    EXPECT_FALSE(surface->IsCondoraExpanded());
    EXPECT_TRUE(view().isEmpty());
    EXPECT_EQ(gate.getCondoraPlayBackParam().iActive, 0);
    EXPECT_FALSE(notices.saw("SwitchingToPanoramicViewFailed"));
}

} // namespace
