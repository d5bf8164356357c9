/*
 * Checks where the notices stand among the program's other windows: never over an open menu or
 * combo box list, clear of the volume slider, and above ordinary pages. The tests open a popup in
 * the corner where notices appear, raise notices through CInformationDlg, and compare the widgets'
 * geometry and visibility with the stacking order that test::Stacking reports. A notice may exist
 * while it waits unseen, so one helper collects the visible notices and another collects the
 * waiting ones too. The pile outlives each test, so it is emptied with CloseAll.
 */
#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <OvixGUIToolkit/widgets/VolumeButton.h>

#include "Stacking.h"

#include <support/Wait.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace OvixGUIToolkit;

namespace {

std::vector<QWidget*> noticesOnShow()
{
    std::vector<QWidget*> notices;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // isVisible() leaves out notices that are waiting for a menu to close;
        // noticesShownOrWaiting() keeps them.
        if (window->isVisible() && dynamic_cast<CInformationDlg*>(window))
            notices.push_back(window);
    }
    return notices;
}

// Waits for up to test::kPatience, running the event loop meanwhile, and returns false if the
// window has not come up by then.
[[nodiscard]] bool isExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, int(std::chrono::milliseconds(test::kPatience).count()));
}

/// Those that are closed are gone once the event loop has run.
std::vector<QWidget*> noticesShownOrWaiting()
{
    test::settle();
    std::vector<QWidget*> notices;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<CInformationDlg*>(window))
            notices.push_back(window);
    }
    return notices;
}

/// A menu like the one of playback durations, long enough to reach into the notices' corner of the screen.
struct DurationsMenu : QMenu {
    DurationsMenu()
    {
        for (const char* entry : {"30s", "1m", "3m", "5m", "8m", "10m", "15m", "20m", "30m"})
            addAction(entry);
    }

    void openInTheCorner()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Puts the menu's lower edge at the bottom of the screen and its right edge about 100
        // pixels from the side. If the bottom right corner is (1279, 1023), a menu of 80 x 200
        // starts at (1099, 823) and ends at x = 1178.
        popup(screen.bottomRight() - QPoint(sizeHint().width() + 100, sizeHint().height()));
        ASSERT_TRUE(isExposed(this));
    }
};

// One run of the first test: the notices raised on either side of the menu's opening. Either list
// may be empty.
struct Case {
    const char* name;
    /// Shown before the menu opens.
    std::vector<Notice> before;
    /// Shown while it is open.
    std::vector<Notice> during;
};

// This notice and the next share the last field, "gate", but differ in text, so they stand for two
// reports about one camera; kOther has a different one.
const Notice kFailure{Notice::Kind::Error, {}, "Gate: PTZ control failed.", "gate"};
const Notice kNewerFailure{Notice::Kind::Error, {}, "Gate: PTZ control failed. The device is offline.", "gate"};
const Notice kOther{Notice::Kind::Information, {}, "Boathouse: The stream was lost.", "boathouse"};

const Case kCases[] = {
    {"a notice that arrives while the menu is open", {}, {kFailure}},
    {"a newer notice about the same camera", {kFailure}, {kNewerFailure}},
    {"the same notice once more", {kFailure}, {kFailure}},
    {"the same notice twice while it waits", {}, {kFailure, kFailure}},
    {"a notice that was on show when the menu opened", {kOther}, {}},
    {"several, piled up on one that was on show", {kOther}, {kFailure, {Notice::Kind::Information, {}, "Saved."}}},
};

TEST(NoticeStacking, NeverLieOverAnOpenMenuAndAppearOnceItHasClosed)
{
    const test::Stacking stacking;
    for (const Case& example : kCases) {
        SCOPED_TRACE(example.name);
        CInformationDlg::CloseAll();
        for (const Notice& notice : example.before)
            CInformationDlg::Show(notice, nullptr);
        // The earlier notices must really be on the screen before the menu opens, or they would
        // count as ones that arrived later.
        for (QWidget* notice : noticesOnShow())
            ASSERT_TRUE(isExposed(notice));

        DurationsMenu menu;
        menu.openInTheCorner();
        for (const Notice& notice : example.during)
            CInformationDlg::Show(notice, nullptr);

        bool overlaps = false;
        // Waiting notices are looked at as well, since their geometry already tells where they
        // would appear. The stacking order is asked only for those that are mapped, as an unmapped
        // window has no place to compare.
        for (QWidget* notice : noticesShownOrWaiting()) {
            if (!notice->geometry().intersects(menu.geometry()))
                continue;
            overlaps = true;
            if (stacking.isMapped(*notice))
                EXPECT_TRUE(stacking.isAbove(menu, *notice));
        }
        // Otherwise the menu would not have been where the notices are.
        EXPECT_TRUE(overlaps);

        menu.hide();
        // The texts may be listed before their windows appear, so the wait ends only when there is
        // at least one text and as many visible notices as texts.
        const auto allShown = [&] {
            return !CInformationDlg::ShownTexts().isEmpty()
                   && int(noticesOnShow().size()) == CInformationDlg::ShownTexts().size();
        };
        EXPECT_TRUE(test::waitUntil(allShown));
        for (const Notice& notice : example.during)
            EXPECT_TRUE(CInformationDlg::ShownTexts().contains(notice.fullText()));
    }
    CInformationDlg::CloseAll();
}

// Where a submenu opens over the notices, a notice that came meanwhile waits for the whole chain to close.
TEST(NoticeStacking, WaitUntilTheLastOfTheMenusHasClosed)
{
    const test::Stacking stacking;
    DurationsMenu menu;
    DurationsMenu* submenu = new DurationsMenu;
    // setParent() without flags would turn the submenu into an embedded child, so its popup flags
    // are passed along. The outer menu now owns it and deletes it.
    submenu->setParent(&menu, submenu->windowFlags());
    submenu->setTitle("More");
    menu.addMenu(submenu);
    menu.openInTheCorner();
    // Opened 40 pixels inside the outer menu, so that the two overlap and both lie near the
    // notices' corner.
    submenu->popup(menu.geometry().topLeft() + QPoint(40, 40));
    ASSERT_TRUE(isExposed(submenu));

    CInformationDlg::Show(kFailure, nullptr);
    for (QWidget* notice : noticesShownOrWaiting()) {
        ASSERT_TRUE(notice->geometry().intersects(menu.geometry()));
        if (stacking.isMapped(*notice)) {
            EXPECT_TRUE(stacking.isAbove(menu, *notice));
            EXPECT_TRUE(stacking.isAbove(*submenu, *notice));
        }
    }
    // Closing the inner menu alone must not release the notice. The event loop runs before the
    // check, so that a notice released too early would be seen.
    submenu->hide();
    test::settle();
    EXPECT_TRUE(noticesOnShow().empty()) << "the outer menu is still open";
    menu.hide();
    EXPECT_TRUE(test::waitUntil([] { return noticesOnShow().size() == 1; }));
    CInformationDlg::CloseAll();
}

TEST(NoticeStacking, WaitForTheListOfAComboBoxToClose)
{
    const test::Stacking stacking;
    QComboBox box;
    box.addItems({"Main stream", "Sub-stream", "Third stream", "Smart stream", "Custom stream", "Lowest latency"});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Close to the lower right corner, so that the open list reaches into the area of the notices.
    box.setGeometry(screen.right() - 300, screen.bottom() - 60, 280, 30);
    box.show();
    ASSERT_TRUE(isExposed(&box));
    box.showPopup();
    // The view sits inside a popup window of its own, and that window is what the notice must not
    // cover. It is no QMenu, so the rule has to hold for other popups as well.
    QWidget* list = box.view()->window();
    ASSERT_TRUE(isExposed(list));

    CInformationDlg::Show(kFailure, nullptr);
    const std::vector<QWidget*> notices = noticesShownOrWaiting();
    ASSERT_EQ(notices.size(), 1U);
    ASSERT_TRUE(notices.front()->geometry().intersects(list->geometry()));
    if (stacking.isMapped(*notices.front()))
        EXPECT_TRUE(stacking.isAbove(*list, *notices.front()));

    box.hidePopup();
    EXPECT_TRUE(test::waitUntil([] { return noticesOnShow().size() == 1; }));
    CInformationDlg::CloseAll();
}

TEST(NoticeStacking, TheLineThatSumsUpWaitsWithTheNoticesThatItNowCounts)
{
    CInformationDlg::CloseAll();
    for (const char* text : {"1", "2", "3", "4", "5", "6"})
        CInformationDlg::ShowInformationAtScreenRightBottom(text);
    // Six texts fill five lines: the summary of "1" and "2", then "3" to "6".
    ASSERT_EQ(noticesOnShow().size(), 5U);
    DurationsMenu menu;
    menu.openInTheCorner();
    CInformationDlg::ShowInformationAtScreenRightBottom("7");
    // "3" made room; "7" and the line that now counts it too wait.
    EXPECT_EQ(noticesOnShow().size(), 3U);
    menu.hide();
    EXPECT_TRUE(test::waitUntil([] { return noticesOnShow().size() == 5; }));
    // The summary now stands for "1", "2" and "3", and the number of lines is five again.
    EXPECT_EQ(CInformationDlg::ShownTexts(), QStringList({"AndMoreNotices3", "4", "5", "6", "7"}));
    CInformationDlg::CloseAll();
}

TEST(NoticeStacking, ThoseWaitingWhenAllAreClosedNeverAppear)
{
    DurationsMenu menu;
    menu.openInTheCorner();
    CInformationDlg::Show(kFailure, nullptr);
    // The notice exists but waits, so CloseAll has to drop it as well as any visible ones;
    // otherwise it would come up when the menu closes.
    ASSERT_EQ(noticesShownOrWaiting().size(), 1U);
    CInformationDlg::CloseAll();
    menu.hide();
    test::settle();
    EXPECT_TRUE(noticesShownOrWaiting().empty());

    // Later ones wait as before.
    menu.openInTheCorner();
    CInformationDlg::Show(kOther, nullptr);
    test::settle();
    EXPECT_TRUE(noticesOnShow().empty());
    menu.hide();
    EXPECT_TRUE(test::waitUntil([] { return noticesOnShow().size() == 1; }));
    CInformationDlg::CloseAll();
}

// The volume slider comes and goes with the pointer rather than as a popup: notices pile above it.
TEST(NoticeStacking, PileAboveTheVolumeSliderWhileItIsUp)
{
    QWidget bar(nullptr, Qt::FramelessWindowHint);
    // The bar stands in the notices' corner, so the slider that belongs to the button comes up
    // where the pile would otherwise begin.
    auto* button = new CVolumeButton(&bar);
    button->setGeometry(0, 0, 32, 32);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    bar.setGeometry(screen.right() - 200, screen.bottom() - 40, 32, 32);
    bar.show();
    ASSERT_TRUE(isExposed(&bar));
    // The slider stays up while the pointer is on the button.
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    auto* slider = button->findChild<QWidget*>("volumePopup");
    ASSERT_TRUE(slider);
    ASSERT_TRUE(test::waitUntil([&] { return slider->isVisible(); }));

    for (const Notice& notice : {kFailure, kOther, Notice{Notice::Kind::Information, {}, "Saved."}})
        CInformationDlg::Show(notice, nullptr);
    ASSERT_EQ(noticesOnShow().size(), 3U);
    // No popup holds these notices back: all three are on show at once, and each has to keep clear
    // of the slider.
    for (const QWidget* notice : noticesOnShow())
        EXPECT_FALSE(notice->geometry().intersects(slider->geometry()));
    // Takes the pointer off the button, so that it does not hold the slider up any longer.
    QCursor::setPos(screen.topLeft());
    CInformationDlg::CloseAll();
}

// The notices stand over the program's other windows, the play windows and pages, as they always did.
TEST(NoticeStacking, LieOverTheWindowsOfThePages)
{
    const test::Stacking stacking;
    QWidget page;
    // The page fills the whole available area, so the notice cannot avoid it and the stacking
    // order alone decides which is seen.
    page.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    page.show();
    ASSERT_TRUE(isExposed(&page));
    CInformationDlg::Show(kFailure, nullptr);
    ASSERT_EQ(noticesOnShow().size(), 1U);
    QWidget* notice = noticesOnShow().front();
    ASSERT_TRUE(isExposed(notice));

    page.raise();
    page.activateWindow();
    // Raising and activating go through the window manager and take effect later; compared any
    // sooner, the order could still be the one from before.
    ASSERT_TRUE(test::waitUntil([&] { return page.isActiveWindow(); }));
    EXPECT_TRUE(stacking.isAbove(*notice, page));
    CInformationDlg::CloseAll();
}

} // namespace
