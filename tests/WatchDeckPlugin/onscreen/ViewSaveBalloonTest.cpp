/*
 * Sends clicks and keys to the balloon while the drop-down list of its combo box is open. SetUp()
 * shows the balloon, waits until it is exposed and opens the list with a click, so each test
 * starts from there.
 */
#include <WatchDeckPlugin/ui/Views/ViewSaveDlg.h>

#include <support/Wait.h>
#include <support/XInput.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <chrono>

using WatchDeckPlugin::CViewSaveDlg;

namespace {

/// The balloon over the open view, with its list of where to save open.
struct ViewSaveBalloon : testing::Test {
    void SetUp() override
    {
        balloon.SetSaveMode(CViewSaveDlg::CurrentView, "Day");
        balloon.move(400, 300);
        balloon.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&balloon, int(std::chrono::milliseconds(test::kPatience).count())));
        test::clickOn(*list);
        ASSERT_TRUE(test::waitUntil([this] { return list->view()->isVisible(); })) << "no list";
    }

    CViewSaveDlg balloon;
    // Declared after balloon, because it is looked up in it during construction.
    QComboBox* list = balloon.findChild<QComboBox*>();
};

} // namespace

TEST_F(ViewSaveBalloon, SaveTakesOneClickWhileTheListIsOpen)
{
    testing::MockFunction<void(CViewSaveDlg::ViewSaveMode, const QString&)> saved;
    QObject::connect(&balloon, &CViewSaveDlg::signalSaveView, saved.AsStdFunction());
    bool done = false;
    EXPECT_CALL(saved, Call(CViewSaveDlg::CurrentView, QString("Day"))).WillOnce([&] { done = true; });
    // This single click has to close the list as well as press the button.
    test::clickOn(*balloon.findChild<QPushButton*>());
    EXPECT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_FALSE(list->view()->isVisible());
}

TEST_F(ViewSaveBalloon, EscapeClosesTheListAndLeavesTheBalloonOpen)
{
    test::pressKey("Escape");
    ASSERT_TRUE(test::waitUntil([&] { return !list->view()->isVisible(); }));
    // A balloon that closes along with its list might do so a little later, so it gets the time
    // for that before the check.
    test::settle();
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), &balloon);
}
