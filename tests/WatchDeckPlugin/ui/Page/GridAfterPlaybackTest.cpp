// What an audio input's records leave behind in the grid. The picture of a playback is drawn into a native window,
// and a window that Qt made for any of its window's neighbours as well would lie over them: the rim around the
// selected window over that window, which then showed nothing and took no pointer.
#include "../PageTest.h"

#include <devices/DeviceRegistry.h>
#include <devices/GeneratedRecords.h>
#include <devices/GeneratedSoundRecords.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <support/ContextMenu.h>

#include <QMenu>
#include <QTemporaryDir>

namespace {

using Menu = CLiveViewMenuMgr;
using OvixPlayWindow::PlaybackMenuParam;

class GridAfterPlayback : public test::PageTest {
protected:
    void SetUp() override
    {
        // With what it heard, as the inputs of a site's own description have.
        const host::CAudioInput& input = site.addAudioInput("Yard", "Reception Desk");
        const auto device = devices::CDeviceRegistry::Instance()->find(input.getDeviceGUID());
        ASSERT_TRUE(device);
        const devices::ChannelSpec& channel = device->spec().channels.front();
        device->features(channel.number)
            ->records.keep(std::make_shared<devices::CGeneratedSoundRecords>(
                channel, std::make_shared<devices::CRecordCache>(m_records.path().toStdString(), kRecordBytes)));
        for (const char* camera : {"Quay", "Pier", "Berth"})
            site.addCamera("Hall", camera);
        PageTest::SetUp();
        page->SetSplitType(Split::Split4);
    }

    static constexpr uint64_t kRecordBytes = 1 << 20;
    QTemporaryDir m_records;

    /// The widgets beside the play windows: the rim around the selected one, and the windows themselves.
    std::vector<QWidget*> cells() const
    {
        std::vector<QWidget*> found;
        for (QObject* child : area().GetSelectedPlayWindow()->GetWidget()->parentWidget()->children()) {
            if (child->isWidgetType())
                found.push_back(static_cast<QWidget*>(child));
        }
        return found;
    }

    static bool showsTitle(const CStreamPlayWindow& playWindow)
    {
        const auto* title = playWindow.findChild<QWidget*>("m_pTitleWidget");
        return title && title->isVisible();
    }

    static void send(CStreamPlayWindow& to, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(&to, &event);
    }
};

TEST_F(GridAfterPlayback, AnAudioInputsRecordsLeaveTheWindowsOfTheNextGroupInSightAndAnswering)
{
    doubleClick("Yard");
    CStreamPlayWindow& input = *window(2);
    ASSERT_TRUE(test::waitUntil([&] { return input.IsAudioPreview(); }));
    QAction* entry = input.GetLiveViewMenuMgr()->GetAction(Menu::ActionInstantPlayback);
    ASSERT_TRUE(test::waitUntil([&] { return entry->isEnabled(); }));
    area().SelectPlayWindow(area().GetPlayWindows().at(2));

    // A minute back: the simulated recorder keeps each minute once it has passed.
    input.GetLiveViewMenuMgr()->GetInstantPlaybackMenu()->actions().at(1)->trigger();
    const auto* display = input.findChild<OvixPlayWindow::CInstantPlaybackDisplayWnd*>();
    ASSERT_TRUE(test::waitUntil([&] { return input.IsInstantPlayback() && display->isVisible(); }));
    PlaybackMenuParam back;
    back.eActionType = PlaybackMenuParam::ActionSwitchToLiveView;
    emit input.findChild<OvixPlayWindow::CPlaybackMenuManager*>()->SignalPlaybackMenuTriggered(back);
    ASSERT_FALSE(input.IsInstantPlayback());

    doubleClick("Hall");
    ASSERT_TRUE(test::waitUntil([&] { return shown() == std::vector<std::string>{"Lobby", "Quay", "Pier", "Berth"}; }));
    for (QWidget* cell : cells()) {
        const auto* playWindow = qobject_cast<CStreamPlayWindow*>(cell);
        const bool plays = playWindow && playWindow->GetPreviewCamera();
        EXPECT_EQ(cell->internalWinId() != 0, plays)
            << qPrintable(cell->objectName()) << " has a native window only while it plays";
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CStreamPlayWindow& playWindow = *window(i);
        ASSERT_TRUE(test::waitUntil([&] { return playWindow.IsLiveViewing(); }));
        send(playWindow, QEvent::Enter);
        EXPECT_TRUE(showsTitle(playWindow));
        send(playWindow, QEvent::Leave);
        EXPECT_TRUE(test::rightClickOpensMenu(playWindow));
    }
}

} // namespace
