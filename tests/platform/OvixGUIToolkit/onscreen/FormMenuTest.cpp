#include <OvixGUIToolkit/menus/WidgetMenu.h>
#include <OvixGUIToolkit/widgets/ComboBox.h>
#include <OvixGUIToolkit/widgets/CommandButton.h>

#include <support/Wait.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <chrono>

using namespace OvixGUIToolkit;

namespace {

void clickOn(const QWidget& widget)
{
    const QPoint place = widget.mapToGlobal(widget.rect().center());
    ASSERT_EQ(QProcess::execute("xdotool",
                                {"mousemove", QString::number(place.x()), QString::number(place.y()), "click", "1"}),
              0);
}

void press(const char* key)
{
    ASSERT_EQ(QProcess::execute("xdotool", {"key", key}), 0);
}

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
        clickOn(*list);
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
    clickOn(*menu.start);
    EXPECT_TRUE(test::waitUntil([&] { return started.size() == 1; }));
    EXPECT_FALSE(menu.list->view()->isVisible());
    EXPECT_EQ(menu.list->currentIndex(), 0);
}

TEST(FormMenu, EscapeClosesAnOpenListAndLeavesTheMenuOpen)
{
    MenuWithLists menu;
    menu.openList();
    press("Escape");
    ASSERT_TRUE(test::waitUntil([&] { return !menu.list->view()->isVisible(); }));
    test::settle();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
}
