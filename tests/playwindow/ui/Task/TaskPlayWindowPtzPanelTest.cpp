/*
 * Checks which camera a shared PTZ panel steers as task windows are listed, selected, stopped and
 * destroyed. CPlayWindowsPtzMgr stands between them: it listens to the windows of its current list
 * and hands the selected one's camera and right to the panel. A window is therefore listed first,
 * then plays, then is selected, and the panel is read at the end.
 */
#include "TaskPlayWindowFixture.h"

#include <ScreenModelKit/PermissionManager.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/PTZ/PlayWindowsPtzMgr.h>
#include <support/Operator.h>

namespace {

using Window = CStreamPlayWindowWithTask;

// The page's panel follows the task window that the operator selects, as it follows camera windows.
class TaskWindowPtzPanel : public TaskPlayWindowFixture {
protected:
    TaskWindowPtzPanel() { panels.SetPTZControlWnd(&panel); }
    // The manager forgets the windows here, before the base destructor destroys the one that it
    // may still list.
    ~TaskWindowPtzPanel() override { panels.ClearPlayWindows(); }

    void playCamera(Window& shown, const std::string& name)
    {
        ASSERT_TRUE(shown.StartLiveView(cameraGuid(name), ovixzentor::Stream::SubStream, false));
        ASSERT_TRUE(test::waitUntil([&] { return CPlayWindowsPtzMgr::IsPlayWindowPreviewing(&shown); }));
        test::settle();
    }
    void select(Window& shown)
    {
        shown.SetPlayWindowSelected(true);
        test::settle();
    }

    CPTZControlWnd panel{nullptr, false, false, true};
    // Declared after the panel, so it is destroyed first and never outlives the panel that it was
    // given.
    CPlayWindowsPtzMgr panels{&page};
};

TEST_F(TaskWindowPtzPanel, TheSelectedTaskWindowGivesThePanelItsCameraAndItsRight)
{
    panels.SetTaskPlayWindows({window.get()});
    playCamera(*window, "Gatehouse Dome");
    select(*window);
    EXPECT_EQ(panel.Camera(), &site.camera("Gatehouse Dome"));
    EXPECT_TRUE(panel.MayControlCamera());
    EXPECT_EQ(panels.CurrentTaskPlayWindow(), window.get());
    EXPECT_EQ(panels.CurrentPlayWindow(), nullptr) << "the camera windows keep their own selection";

    window->StopLiveView();
    test::settle();
    EXPECT_EQ(panel.Camera(), nullptr) << "the selected window's stop unbinds the panel";

    // The denied right does not keep the camera from the panel: the same camera is bound again and
    // only the permission to steer it is gone.
    test::deny(ScreenModelKit::Right::PtzControl, cameraGuid("Gatehouse Dome"));
    playCamera(*window, "Gatehouse Dome");
    select(*window);
    EXPECT_EQ(panel.Camera(), &site.camera("Gatehouse Dome"));
    EXPECT_FALSE(panel.MayControlCamera());

    window->StopLiveView();
    playTask();
    select(*window);
    EXPECT_EQ(panel.Camera(), nullptr) << "a task's picture has no camera to steer";
    EXPECT_FALSE(CPlayWindowsPtzMgr::IsPlayWindowPreviewing(window.get()));
}

TEST_F(TaskWindowPtzPanel, OnlyTheListedAndSelectedTaskWindowMovesThePanel)
{
    std::unique_ptr<Window> other = make(false);
    other->setGeometry(100, 420, 402, 300);
    other->show();
    panels.SetTaskPlayWindows({window.get()});
    // A new list replaces the old one and does not add to it.
    panels.SetTaskPlayWindows({other.get()});
    playCamera(*window, "Gatehouse Dome");
    select(*window);
    EXPECT_EQ(panel.Camera(), nullptr) << "a window of the old list is no longer listened to";
    EXPECT_EQ(panels.CurrentTaskPlayWindow(), nullptr);

    panels.SetTaskPlayWindows({window.get(), other.get()});
    // The window was already selected while it was unlisted, so selecting it again has to take
    // effect.
    select(*window);
    ASSERT_EQ(panel.Camera(), &site.camera("Gatehouse Dome"));
    playCamera(*other, "Main Gate");
    other->StopLiveView();
    test::settle();
    EXPECT_EQ(panel.Camera(), &site.camera("Gatehouse Dome")) << "another window's stop leaves the panel";

    select(*other);
    // The other window was stopped above, so its selection empties the panel.
    EXPECT_EQ(panel.Camera(), nullptr);
    select(*window);
    ASSERT_EQ(panel.Camera(), &site.camera("Gatehouse Dome"));
    // No events run between this and the checks, so the destruction itself must clear both the
    // panel and the current window.
    window.reset();
    EXPECT_EQ(panel.Camera(), nullptr) << "the selected window took its camera with it";
    EXPECT_EQ(panels.CurrentTaskPlayWindow(), nullptr);
}

} // namespace
