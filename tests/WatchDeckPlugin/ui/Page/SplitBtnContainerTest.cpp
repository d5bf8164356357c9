#include <WatchDeckPlugin/logical/WorkState/SplitBtnStatus.h>
#include <WatchDeckPlugin/ui/Page/SplitBtnContainerModel.h>
#include <WatchDeckPlugin/ui/Page/SplitBtnContainerView.h>

#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <OvixGUIToolkit/widgets/DragableToolButton.h>
#include <support/Wait.h>

#include <QApplication>
#include <QDropEvent>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gmock/gmock.h>

using namespace WatchDeckPlugin;
using OvixGUIToolkit::CDragableToolButton;
using testing::ElementsAre;

namespace {

class SplitButtons : public testing::Test {
protected:
    void start()
    {
        model.Init();
        for (CSplitBtnContainerView* view : {&strip, &otherPage}) {
            view->SetLayoutMgr(&layouts);
            model.RegisterView(view);
        }
        strip.show();
    }

    bool drop(const QVariant& splitType)
    {
        QMimeData data;
        data.setProperty("iSplitType", splitType);
        QDragEnterEvent enter({1, 1}, Qt::MoveAction, &data, Qt::LeftButton, {});
        QDropEvent drop({1, 1}, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&strip, &enter);
        return enter.isAccepted() && QApplication::sendEvent(&strip, &drop) && drop.isAccepted();
    }

    static QList<CDragableToolButton*> buttons(const QWidget& view)
    {
        QList<CDragableToolButton*> fromLeft;
        for (int place = 0; place < view.layout()->count(); ++place)
            fromLeft << qobject_cast<CDragableToolButton*>(view.layout()->itemAt(place)->widget());
        fromLeft.removeAll(nullptr);
        return fromLeft;
    }

    // The split types that a click on each button reports.
    static std::vector<int> shown(CSplitBtnContainerView& view)
    {
        std::vector<int> types;
        const QObject listener;
        QObject::connect(&view, &CSplitBtnContainerView::signalBtnClicked, &listener,
                         [&](int type) { types.push_back(type); });
        for (CDragableToolButton* button : buttons(view))
            button->click();
        return types;
    }

    OvixGUIToolkit::CWidgetLayoutMgr layouts;
    CSplitBtnContainerModel model;
    CSplitBtnContainerView strip;
    CSplitBtnContainerView otherPage;
};

TEST_F(SplitButtons, DroppedDivisionsShowOnEveryPageAndAreKept)
{
    start();
    EXPECT_FALSE(drop({}));
    for (const int type : {2, 5, 1, 5})
        drop(type);
    EXPECT_THAT(shown(otherPage), ElementsAre(1, 5, 2));
    EXPECT_EQ(buttons(strip)[1]->toolTip(), "8");

    model.SaveToDB();
    std::string stored;
    QuerySplitBtnStatus(stored);
    EXPECT_EQ(stored, "2_5_1_");

    const QWidget* marker = strip.findChild<QWidget*>("m_pPosWidget");
    strip.onShowAcceptPos(true);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_TRUE(drop(4));
    EXPECT_FALSE(drop(8));
    strip.onShowAcceptPos(true);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_THAT(shown(strip), ElementsAre(4, 1, 5, 2));
}

TEST_F(SplitButtons, LoadsWhatItCanOfTheStoredText)
{
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3__7_", {7, 3}}, {"1_2_3_4_5_", {4, 3, 2, 1}}, {"2_2_x_", {0, 2, 2}}, {"", {}}};
    for (const auto& [stored, expected] : cases) {
        SaveSplitBtnStatus(stored);
        start();
        EXPECT_EQ(shown(strip), expected) << stored;
    }
}

TEST_F(SplitButtons, AButtonOutlivesTheHandlerThatRemovesIt)
{
    SaveSplitBtnStatus("1_2_3_");
    start();

    const QPointer dragged = buttons(strip)[1];
    QTest::mousePress(dragged.data(), Qt::LeftButton);
    emit dragged->signalDragout();
    EXPECT_TRUE(dragged);
    EXPECT_THAT(shown(otherPage), ElementsAre(3, 1));
    test::settle();
    EXPECT_FALSE(dragged);

    QTest::mousePress(buttons(strip)[0], Qt::RightButton);
    auto* menu = strip.findChild<QMenu*>();
    EXPECT_TRUE(menu->isVisible());
    menu->actions().first()->trigger();
    menu->actions().first()->trigger();
    EXPECT_THAT(shown(otherPage), ElementsAre(1));
}

TEST_F(SplitButtons, DeletedCustomDivisionsLeaveOneAtATime)
{
    SaveSplitBtnStatus("202_2_201_");
    start();
    EXPECT_THAT(shown(strip), ElementsAre(2, 202));
    strip.onDeleteCustomLayout();
    EXPECT_THAT(shown(strip), ElementsAre(2));
}

} // namespace
