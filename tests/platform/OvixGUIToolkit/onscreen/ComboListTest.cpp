/*
 * Checks with real X pointer and key input how an open combo box list shares its input with the
 * dialog around it. Each test builds a DialogWithList, opens the list with a click and then sends
 * one more click or key. A press on a rejecting button must close both the list and the dialog,
 * while a press on the field or Escape may close the list alone.
 */
#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>
#include <OvixGUIToolkit/widgets/ComboBox.h>

#include <support/Wait.h>
#include <support/XInput.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

using namespace OvixGUIToolkit;

namespace {

/// A dialog with a list between its title and its buttons, as the editors of divisions and presets have.
struct DialogWithList : CBaseDialogWithBottom {
    DialogWithList()
    {
        auto* form = new QVBoxLayout(GetSetUpUiWidget());
        form->addWidget(list);
        list->addItems({"Preset 01", "Preset 02", "Preset 03"});
        // An open list is a popup, and Qt gives it the next press wherever that falls. The first
        // test relies on this call for the same press to reach the button beneath as well.
        PassOnThePressThatClosesTheList(*list);
        setFixedSize(360, 240);
    }

    void openList()
    {
        show();
        // The click goes to a position on the screen, so the window has to be there first. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this, int(std::chrono::milliseconds(test::kPatience).count())));
        test::clickOn(*list);
        ASSERT_TRUE(test::waitUntil([this] { return list->view()->isVisible(); })) << "no list";
    }

    // Takes the first QToolButton found, whatever its name, so another one added to the dialog
    // could be picked instead.
    QToolButton* closeButton() const { return findChild<QToolButton*>(); }

    // Created before the constructor's body runs, which already uses it; the layout then gives it
    // a parent that deletes it.
    QComboBox* list = new QComboBox;
};

} // namespace

TEST(ComboList, CancelAndTheCloseButtonRejectTheDialogAtOnceWhileItsListIsOpen)
{
    const struct {
        const char* what;
        std::function<QWidget*(DialogWithList&)> button;
    } cases[] = {
        {"Cancel", [](DialogWithList& dialog) { return dialog.GetCancelBtn(); }},
        {"the close button", [](DialogWithList& dialog) { return dialog.closeButton(); }},
    };
    for (const auto& row : cases) {
        DialogWithList dialog;
        dialog.openList();
        test::clickOn(*row.button(dialog));
        EXPECT_TRUE(test::waitUntil([&] { return dialog.isHidden(); })) << row.what;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << row.what;
        EXPECT_FALSE(dialog.list->view()->isVisible()) << row.what;
        // A popup or mouse grab left behind would swallow the input meant for whatever comes next.
        EXPECT_FALSE(QApplication::activePopupWidget()) << row.what;
        EXPECT_FALSE(QWidget::mouseGrabber()) << row.what;
    }
}

TEST(ComboList, ASecondClickOnTheFieldClosesTheListAndLeavesTheDialogOpen)
{
    DialogWithList dialog;
    dialog.openList();
    test::clickOn(*dialog.list);
    ASSERT_TRUE(test::waitUntil([&] { return !QApplication::activePopupWidget(); }));
    // Gives a late effect of the click, such as the list opening again, time to show before the
    // checks.
    test::settle();
    EXPECT_FALSE(dialog.list->view()->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.list->currentIndex(), 0);
}

TEST(ComboList, EscapeClosesTheListAndLeavesTheDialogOpen)
{
    DialogWithList dialog;
    dialog.openList();
    test::pressKey("Escape");
    ASSERT_TRUE(test::waitUntil([&] { return !dialog.list->view()->isVisible(); }));
    test::settle();
    // QDialog::Rejected is 0, as is the result of a dialog that has never been closed, so it is
    // the visibility that tells the two apart.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}
