#include <OvixGUIToolkit/menus/WidgetMenu.h>
#include <OvixGUIToolkit/widgets/CalendarTimeWidget.h>
#include <OvixGUIToolkit/widgets/ComboBox.h>
#include <OvixGUIToolkit/widgets/CommandButton.h>

#include <support/Wait.h>
#include <support/XInput.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

using namespace OvixGUIToolkit;

namespace {

/// The form of a menu entry, as the transcoding of a playback has: lists of choices and a button that starts it,
/// here beside the list, where its open list does not cover it.
struct MenuWithLists : CWidgetMenu {
    MenuWithLists()
    {
        auto* form = new QHBoxLayout(this);
        form->addWidget(list);
        form->addWidget(start);
        list->addItems({"1080P", "720P", "4CIF"});
        start->setText("Start");
    }

    void openList()
    {
        popup(QPoint(200, 200));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this, int(std::chrono::milliseconds(test::kPatience).count())));
        test::clickOn(*list);
        ASSERT_TRUE(test::waitUntil([this] { return list->view()->isVisible(); })) << "no list";
    }

    QComboBox* list = new CComboBox;
    QPushButton* start = new CCommandButton;
};

} // namespace

TEST(FormMenu, ItsButtonTakesOneClickWhileAListOfTheFormIsOpen)
{
    MenuWithLists menu;
    QSignalSpy started(menu.start, &QPushButton::clicked);
    menu.openList();
    test::clickOn(*menu.start);
    EXPECT_TRUE(test::waitUntil([&] { return started.size() == 1; }));
    EXPECT_FALSE(menu.list->view()->isVisible());
    EXPECT_EQ(menu.list->currentIndex(), 0);
}

TEST(FormMenu, EscapeClosesAnOpenListAndLeavesTheMenuOpen)
{
    MenuWithLists menu;
    menu.openList();
    test::pressKey("Escape");
    ASSERT_TRUE(test::waitUntil([&] { return !menu.list->view()->isVisible(); }));
    test::settle();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
}

namespace {

/// The precise positioning of a playback: a date picker in a menu, whose month button opens a list of months.
struct MenuWithDatePicker : CWidgetMenu {
    MenuWithDatePicker()
    {
        (new QVBoxLayout(this))->addWidget(picker);
        popup(QPoint(200, 200));
    }

    QToolButton* monthButton() const { return picker->findChild<QToolButton*>("qt_calendar_monthbutton"); }

    /// The button runs its list in a loop of its own, from which `step` is taken once the list is up.
    void openMonthsAnd(const std::function<void()>& step)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this, int(std::chrono::milliseconds(test::kPatience).count())));
        QToolButton* month = monthButton();
        ASSERT_TRUE(month && month->menu());
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (month->menu()->isVisible()) {
                poll.stop();
                step();
            }
        });
        poll.start(std::chrono::milliseconds(20));
        test::clickOn(*month);
        ASSERT_TRUE(test::waitUntil([&] { return !poll.isActive() && !month->menu()->isVisible(); }));
    }

    CCalendarTimeWidget* picker = new CCalendarTimeWidget(this);
};

} // namespace

TEST(FormMenu, TheMonthListOfADatePickerLeavesItsConfirmButtonAtOneClick)
{
    MenuWithDatePicker menu;
    QSignalSpy confirmed(menu.picker, &CCalendarTimeWidget::SignalClickedConfirmBtn);
    menu.openMonthsAnd([&] { test::clickOn(*menu.picker->findChild<QPushButton*>("m_pBtnConfirm")); });
    EXPECT_TRUE(test::waitUntil([&] { return confirmed.size() == 1; }));
}

TEST(FormMenu, EscapeClosesTheMonthListOfADatePickerAndLeavesTheMenuOpen)
{
    MenuWithDatePicker menu;
    menu.openMonthsAnd([] { test::pressKey("Escape"); });
    test::settle();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
}
