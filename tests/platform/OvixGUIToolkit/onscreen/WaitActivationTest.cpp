#include <OvixGUIToolkit/dialogs/WaitWatcher.h>

#include "Stacking.h"

#include <support/ModalBoxes.h>
#include <support/Wait.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <thread>

using namespace OvixGUIToolkit;

namespace {

struct Order {
    const char* name;
    /// Whether the window manager has activated the picker before the wait begins, or is yet to.
    bool pickerActiveFirst;
};

void PrintTo(const Order& order, std::ostream* out)
{
    *out << order.name;
}

/// Runs a wait over `page` that lasts until its dialog has the activation; returns whether it got it.
bool waitUntilTheDialogIsActive(QWidget& page)
{
    std::atomic_bool released = false;
    bool dialogActive = false;
    const test::ModalBoxes boxes([&](QDialog& dialog) {
        dialogActive = test::waitUntil([&] { return dialog.isActiveWindow(); });
        released = true;
    });
    CWaitWatcher::Instance()->Wait(
        [&] {
            while (!released)
                std::this_thread::yield();
        },
        &page, "Processing");
    return dialogActive;
}

class WaitActivation : public testing::TestWithParam<Order> {};

// A wait over the page takes the activation from the window that the operator is in, a picker beside the page, say,
// also when the picker opened a moment before the wait and the window manager has not yet activated it. Once the wait
// is over, the keys go to that window again, and not to the page that the wait belonged to.
TEST_P(WaitActivation, GivesTheActivationBackToThePickerBesideThePage)
{
    QWidget page;
    page.setGeometry(100, 100, 600, 400);
    page.show();
    // Qt counts a dialog as active while the window that it belongs to is; the application's active window is the one
    // that the window manager activated.
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &page; }));
    // As the cycle's dwell-time picker: a frameless dialog of the page, over it.
    QFrame picker(&page, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    picker.setGeometry(300, 300, 160, 200);
    picker.show();
    if (GetParam().pickerActiveFirst)
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &picker; }));

    EXPECT_TRUE(waitUntilTheDialogIsActive(page));
    EXPECT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &picker; }))
        << "active: " << (QApplication::activeWindow() == &page ? "the page" : "another window");
}

// A window that the operator left over the page while the page kept the activation, as the auxiliary screen at a
// start on one display, stays over it: the window manager gives the activation back to the page and leaves the page
// where it lies.
TEST(WaitStacking, LeavesAWindowOverThePageAboveIt)
{
    QWidget page;
    page.setGeometry(100, 100, 600, 400);
    page.show();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &page; }));
    QWidget screen;
    screen.setAttribute(Qt::WA_ShowWithoutActivating);
    screen.setGeometry(150, 150, 400, 300);
    screen.show();
    const test::Stacking stacking;
    ASSERT_TRUE(test::waitUntil([&] { return stacking.isMapped(screen) && stacking.isAbove(screen, page); }));
    ASSERT_EQ(QApplication::activeWindow(), &page);

    EXPECT_TRUE(waitUntilTheDialogIsActive(page));
    EXPECT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &page; }));
    // The window manager handles what it is asked in turn: once a window activated after the wait is active, it has
    // done what the wait asked of it.
    QWidget later;
    later.setGeometry(800, 600, 100, 100);
    later.show();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &later; }));
    EXPECT_TRUE(stacking.isAbove(screen, page));
}

INSTANTIATE_TEST_SUITE_P(, WaitActivation,
                         testing::Values(Order{"PickerActiveBeforeTheWait", true},
                                         Order{"PickerShownJustBeforeTheWait", false}),
                         [](const testing::TestParamInfo<Order>& info) { return info.param.name; });

} // namespace
