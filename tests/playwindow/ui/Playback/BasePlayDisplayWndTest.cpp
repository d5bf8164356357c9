/*
 * Drives a CBasePlayDisplayWnd that holds three draw delegates and checks what it asks of its
 * playback controller. Mouse input goes from the hand to the surface, where the open zoom delegate
 * turns it into a region, which the surface passes on to the recording controller. The controller
 * keeps a log that take() empties, so a test empties it before a step to see that step's calls
 * alone. A region is left, top, right and bottom as fractions of the picture, and four times -1
 * stands for the whole picture.
 */
#include "DrawingSupport.h"

#include <playwindow/ui/Playback/AudioDBDataDelegate.h>
#include <playwindow/ui/Playback/BasePlayDisplayWnd.h>
#include <playwindow/ui/Playback/DigitalZoomDelegate.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <playwindow/ui/Playback/RuleSearchDelegate.h>
#include <support/Wait.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CAbstractDrawDelegate;
using OvixPlayWindow::CAudioDBDataDelegate;
using OvixPlayWindow::CBasePlayDisplayWnd;
using OvixPlayWindow::CDigitalZoomDelegate;
using OvixPlayWindow::CPlaybackMenuManager;
using OvixPlayWindow::CRuleSearchDelegate;
using OvixPlayWindow::PlaybackMenuParam;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kZoom = CAbstractDrawDelegate::DigitalZoom;
constexpr int kWave = CAbstractDrawDelegate::AudioLevel;
constexpr int kRule = CAbstractDrawDelegate::RuleSearch;

class PlaybackSurface : public testing::Test {
protected:
    PlaybackSurface()
    {
        page.resize(1000, 800);
        surface.resize(800, 600);
        page.show();
        controller.name(zoom, "zoom");
        controller.name(wave, "wave");
        controller.name(rule, "rule");
        surface.SetPlaybackController(&controller);
        for (CAbstractDrawDelegate* drawer : std::initializer_list<CAbstractDrawDelegate*>{zoom, wave, rule})
            EXPECT_TRUE(surface.AddDrawDelegate(drawer));
    }

    /// The regions asked of the controller since the last look.
    QStringList regions()
    {
        // The whole log is taken, so calls of other kinds made since the last look are dropped
        // with it.
        QStringList asked;
        for (const QString& call : controller.take()) {
            if (call.startsWith("region "))
                asked << call.mid(7);
        }
        return asked;
    }

    /// The callbacks that the controller holds, by their delegates' names.
    QString callbacks() const
    {
        // A callback registered with an unexpected user pointer reads "?", so a callback tied to
        // the wrong delegate fails a comparison instead of passing as held.
        QString held;
        if (controller.drawCallback)
            held += QString("draw %1 ")
                        .arg(controller.drawUser == zoom   ? "zoom"
                             : controller.drawUser == rule ? "rule"
                                                           : "?");
        if (controller.levelCallback)
            held += QString("level %1 ").arg(controller.levelUser == wave ? "wave" : "?");
        return held.trimmed();
    }

    /// The kinds open on the surface.
    QList<int> open() const
    {
        // The result follows the fixed order of this loop, not the order of opening.
        QList<int> kinds;
        for (const int kind : {kZoom, kWave, kRule}) {
            if (surface.IsDrawDelegateActive(kind))
                kinds << kind;
        }
        return kinds;
    }

    test::RecordingController controller;
    QWidget page;
    CBasePlayDisplayWnd surface{&page};
    CDigitalZoomDelegate* zoom = new CDigitalZoomDelegate(&surface);
    CAudioDBDataDelegate* wave = new CAudioDBDataDelegate(&surface);
    CRuleSearchDelegate* rule = new CRuleSearchDelegate(&surface);
    test::Hand hand{surface};
};

TEST_F(PlaybackSurface, ZoomsOnADragZoomsFurtherOnTheNextAndShowsTheWholePictureOnAClick)
{
    CPlaybackMenuManager menu(&page);
    QList<PlaybackMenuParam::PlaybackActionType> entries{PlaybackMenuParam::ActionDigitalZoom};
    menu.InitMenu(entries);
    surface.SetPopupMenu(&menu);
    QAction* entry = menu.GetAction(PlaybackMenuParam::ActionDigitalZoom);
    EXPECT_EQ(entry->text(), "OpenDigitalZoom");

    surface.OpenDraw(kZoom);
    EXPECT_EQ(entry->text(), "CloseDigitalZoom");
    // Drops what opening the zoom has logged, so that only the drag's region is compared.
    controller.take();
    // On 800 by 600 the corners are 200 / 800 = 150 / 600 = 0.25 and 600 / 800 = 450 / 600 = 0.75.
    hand.drag({200, 150}, {600, 450});
    EXPECT_THAT(regions(), ElementsAre("0.25,0.25,0.75,0.75"));
    // The same drag now counts within the region shown, which is 0.5 wide: 0.25 + 0.25 · 0.5 =
    // 0.375 and 0.25 + 0.75 · 0.5 = 0.625.
    hand.drag({200, 150}, {600, 450});
    EXPECT_THAT(regions(), ElementsAre("0.375,0.375,0.625,0.625"));
    hand.click({400, 300});
    EXPECT_THAT(regions(), ElementsAre("-1,-1,-1,-1"));

    hand.drag({200, 150}, {600, 450});
    surface.CloseDraw(kZoom);
    EXPECT_THAT(regions(), ElementsAre("0.25,0.25,0.75,0.75", "-1,-1,-1,-1")) << "closing shows the whole picture";
    EXPECT_EQ(entry->text(), "OpenDigitalZoom");
    EXPECT_EQ(callbacks(), "");
}

TEST_F(PlaybackSurface, OpensOneDelegateAtATimeWithTheCallbackOfItsKind)
{
    struct Case {
        int kind;
        const char* callbacks;
    };
    // Zoom comes first and last, so a delegate closed by a later opening is also opened a second
    // time. The steps between cross from a draw callback to a level callback and back.
    const Case cases[] = {{kZoom, "draw zoom"}, {kRule, "draw rule"}, {kWave, "level wave"}, {kZoom, "draw zoom"}};
    for (const Case& c : cases) {
        surface.OpenDraw(c.kind);
        EXPECT_EQ(callbacks(), c.callbacks) << c.kind;
        EXPECT_THAT(open(), ElementsAre(c.kind));
        // The pattern keeps only registrations that name a delegate, so a second one for the same
        // opening would make the list too long.
        EXPECT_EQ(controller.take().filter(QRegularExpression("^(draw|level) (zoom|wave|rule)")),
                  QStringList{c.callbacks})
            << "one callback, after the others were taken away";
    }

    // The zoom is still open here: flushing a kind that is not open switches to it just as opening
    // does.
    surface.FlushDraw(kWave);
    EXPECT_THAT(open(), ElementsAre(kWave));
    surface.CloseDraw(kWave);
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_EQ(callbacks(), "");
}

TEST_F(PlaybackSurface, AKindWithoutADelegateClosesEveryDelegateAndOpensNone)
{
    surface.OpenDraw(kRule);
    // No delegate of the fixture has kind 3. The rule delegate is closed all the same, because
    // closing the others does not depend on finding the one to open.
    surface.OpenDraw(3);
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_EQ(callbacks(), "");
    controller.take();
    // Closing an unknown kind, unlike opening one, must not reach the controller at all.
    surface.CloseDraw(3);
    EXPECT_THAT(controller.take(), IsEmpty());
    EXPECT_EQ(surface.GetDrawDelegate(3), nullptr);
}

TEST_F(PlaybackSurface, ARegionThatTheControllerRefusesBringsTheWholePictureBack)
{
    surface.OpenDraw(kZoom);
    controller.take();
    controller.refuseRegions = true;
    hand.drag({200, 150}, {600, 450});
    // The refused region is logged as well, since it was asked for; the request for the whole
    // picture follows at once, so the display and the delegate agree again.
    EXPECT_THAT(regions(), ElementsAre("0.25,0.25,0.75,0.75", "-1,-1,-1,-1"));
    // The refused region is forgotten, so there is nothing to zoom out of.
    hand.wheel({400, 300}, -1);
    EXPECT_THAT(regions(), IsEmpty());

    controller.refuseRegions = false;
    // One step keeps 0.98 of the picture, and with the pointer in the middle 0.01 goes on each
    // side.
    hand.wheel({400, 300}, 1);
    EXPECT_THAT(regions(), ElementsAre("0.01,0.01,0.99,0.99"));
    // The reset itself asks for no region: the log stays empty through both the reset and the
    // wheel step after it.
    surface.OnResetDigitalZoomState();
    hand.wheel({400, 300}, -1);
    EXPECT_THAT(regions(), IsEmpty()) << "a reset forgets the region too";
}

TEST_F(PlaybackSurface, ListsADelegateOnceAndPassesOverOneThatIsGone)
{
    // Adding it again succeeds but must not connect its signals twice, or the drag below would ask
    // for its region twice.
    EXPECT_TRUE(surface.AddDrawDelegate(zoom));
    surface.OpenDraw(kZoom);
    controller.take();
    hand.drag({200, 150}, {600, 450});
    EXPECT_THAT(regions(), ElementsAre("0.25,0.25,0.75,0.75")) << "connected once";
    EXPECT_EQ(surface.GetDrawDelegate(kZoom), zoom);

    delete rule;
    EXPECT_EQ(surface.GetDrawDelegate(kRule), nullptr);
    // The zoom was open until now and is closed by this call, although the kind asked for has no
    // delegate any more.
    surface.OpenDraw(kRule);
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_FALSE(surface.IsDrawDelegateActive(kRule));
}

TEST_F(PlaybackSurface, WithoutAControllerOrMenuItDoesNothing)
{
    CBasePlayDisplayWnd bare(&page);
    auto* bareZoom = new CDigitalZoomDelegate(&bare);
    bare.AddDrawDelegate(bareZoom);
    // Without a controller there is nothing to give a callback to, so the delegate stays closed.
    bare.OpenDraw(kZoom);
    EXPECT_FALSE(bare.IsDrawDelegateActive(kZoom));
    EXPECT_EQ(bare.GetPlaybackController(), nullptr);
    // These three calls have no result to compare; the test only needs them to return.
    bare.OnSetDisplayRegion(0.25F, 0.25F, 0.75F, 0.75F);
    bare.OnDigitalZoomChanged(true);
    bare.OnPopupMenu();

    {
        // Destroyed at the end of this block while the surface still has it set, so the surface
        // has to notice by itself that it is gone.
        test::RecordingController gone;
        bare.SetPlaybackController(&gone);
    }
    bare.OpenDraw(kZoom);
    EXPECT_FALSE(bare.IsDrawDelegateActive(kZoom)) << "a controller that has gone is none";
}

TEST_F(PlaybackSurface, PopsItsMenuUpAtThePointer)
{
    CPlaybackMenuManager menu(&page);
    QList<PlaybackMenuParam::PlaybackActionType> entries{PlaybackMenuParam::ActionStop};
    menu.InitMenu(entries);
    surface.SetPopupMenu(&menu);
    bool shown = false;
    // Has to be queued before OnPopupMenu, which returns only after the menu has closed. The timer
    // fires while the menu is up, notes that it is visible and closes it, which lets the call
    // below come back.
    QTimer::singleShot(0, &menu, [&] {
        shown = menu.isVisible();
        menu.close();
    });
    surface.OnPopupMenu();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(PlaybackSurface, KeepsItsDisplaySizeEqualToItsOwn)
{
    // Starting from -1 shows a size that was never filled in.
    int width = -1;
    int height = -1;
    surface.GetDisplaySize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(800, 600));

    QSignalSpy changes(&surface, &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged);
    surface.resize(640, 360);
    surface.GetDisplaySize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(640, 360));
    // The size does not change here, so the count of signals stays at the one from the first
    // resize.
    surface.resize(640, 360);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(PlaybackSurface, TakesItsCallbacksAwayFromAControllerThatOutlivesIt)
{
    // Each kind gets a surface of its own, since draw and level callbacks are held separately by
    // the controller and both have to be given up.
    for (const int kind : {kZoom, kWave, kRule}) {
        auto doomed = std::make_unique<CBasePlayDisplayWnd>(&page);
        doomed->AddDrawDelegate(new CDigitalZoomDelegate(doomed.get()));
        doomed->AddDrawDelegate(new CAudioDBDataDelegate(doomed.get()));
        doomed->AddDrawDelegate(new CRuleSearchDelegate(doomed.get()));
        doomed->SetPlaybackController(&controller);
        doomed->OpenDraw(kind);
        // These delegates are not the fixture's, so callbacks() reads "?" for them; the test asks
        // only that something is held before the surface goes.
        ASSERT_NE(callbacks(), "") << kind;
        // The controller lives on. A callback left in it would carry the pointer of a delegate
        // whose surface no longer exists.
        doomed.reset();
        EXPECT_EQ(controller.drawCallback, nullptr) << kind;
        EXPECT_EQ(controller.levelCallback, nullptr) << kind;
    }
}

} // namespace
