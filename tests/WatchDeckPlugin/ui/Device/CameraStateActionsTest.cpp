/*
 * Checks the camera state dialog that the page's tree and the menus of its play windows open. Both
 * ways lead to one dialog that changes its camera, keeps its place and closes when that camera
 * leaves the site. A device that cannot be logged in to gives a notice instead.
 */
#include "../PageTest.h"

#include <Bedrock/ErrorPairs.h>
#include <OvixGUIToolkit/views/TableWidget.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/ui/Device/CameraStateWindow.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <support/Notices.h>

#include <QAction>

using OvixPlayWindow::CCameraStateWindow;

namespace {

class CameraStateActions : public test::PageTest {
protected:
    CCameraStateWindow& dialog() const { return *page->findChild<CCameraStateWindow*>(); }
    // True once the dialog is visible, holds this very camera object and has one row of stream
    // state. Tests wait for it, since the dialog does not open at once.
    bool showsCamera(const char* name) const
    {
        const CCameraStateWindow& shown = dialog();
        const auto* table = shown.findChild<OvixGUIToolkit::CTableWidget*>("m_pTableStreamState");
        return shown.isVisible() && shown.GetCamera() == &site.camera(name) && table->rowCount() == 1;
    }

    test::Notices notices;
};

TEST_F(CameraStateActions, TheTreeAndTheWindowMenuOpenTheSharedDialogOverThePage)
{
    emit tree().SignalMenuShowState(site.camera("Gate").getGUID());
    ASSERT_TRUE(test::waitUntil([&] { return showsCamera("Gate"); }));
    const QPoint centre = page->mapToGlobal(page->rect().center());
    // Halving odd sizes may shift the centre by a pixel in each direction, hence the tolerance of
    // 2.
    EXPECT_LE((dialog().geometry().center() - centre).manhattanLength(), 2);

    // Where the operator moves it, it stays for the next camera on the same page.
    dialog().move(dialog().pos() + QPoint(40, 30));
    // Read back after the move, as the window system may place the window a little differently.
    const QPoint moved = dialog().pos();
    ASSERT_TRUE(page->StartCameraLiveView(&site.camera("Dock"), window(0), false));
    QAction* status = window(0)->GetLiveViewMenuMgr()->GetAction(CLiveViewMenuMgr::ActionCameraStatus);
    // Triggering a disabled action does nothing, so the test waits until the menu offers it.
    ASSERT_TRUE(test::waitUntil([&] { return status->isEnabled(); }));
    status->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return showsCamera("Dock"); }));
    EXPECT_EQ(dialog().pos(), moved);

    // A camera that leaves the tree takes the dialog with it.
    site.removeCamera("Dock");
    test::settle();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().GetCamera(), nullptr);
}

TEST_F(CameraStateActions, ADeviceThatCannotBeLoggedInToShowsNoDialog)
{
    site.device("Gate").setOnline(false);
    emit tree().SignalMenuShowState(site.camera("Gate").getGUID());
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("LoginFailed"); }));
    // The notice has to name the camera as well as the reason, here the text for an offline
    // device.
    EXPECT_TRUE(notices.shown().last().contains("Gate"));
    EXPECT_TRUE(notices.shown().last().contains(
        ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(Bedrock::Error::kDeviceOffline)))
        << notices.shown().last().toStdString();
    EXPECT_FALSE(dialog().isVisible());
}

} // namespace
