#include "ContainerTest.h"

#include <DeskSharedCore/ConfigMgr.h>
#include <OvixGUIToolkit/layout/Divisions.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/FullScreenWidget.h>
#include <support/ModalBoxes.h>

#include <QFile>

using namespace testing;

namespace {

using Screens = test::ContainerTest;

// Empty when no screen is free.
std::string offeredScreen()
{
    std::string id = "stale", title = id, icon = id, selectedIcon = id;
    const bool offered = getAuxiliaryScreenAppId(&id, &title, &icon, &selectedIcon);
    for (const std::string& text : {id, title, icon, selectedIcon})
        EXPECT_EQ(text.empty(), !offered);
    for (const std::string& path : {icon, selectedIcon})
        EXPECT_TRUE(!offered || QImage(QString::fromStdString(path)).width() == 32) << path;
    return id;
}

TEST_F(Screens, ThreeAuxiliaryOnesAreOfferedAndAClosedOneComesBackWithItsWindows)
{
    EXPECT_EQ(page->GetPlayWindowCount(), 64);
    std::set<int> windowIds{static_cast<int>(page->winId())};
    for (const char* name : {"SecondLiveView", "ThirdLiveView", "FourthLiveView"}) {
        int windowId = 0;
        EXPECT_EQ(offeredScreen(), name);
        EXPECT_TRUE(GetAssistScreenWndId(&windowId, name));
        EXPECT_TRUE(windowIds.insert(windowId).second);
    }
    EXPECT_EQ(offeredScreen(), "");
    const test::ModalBoxes boxes(QDialog::Accepted);
    EXPECT_EQ(CMainViewContainer::Instance()->GetAuxiliaryMainView(""), nullptr);
    EXPECT_TRUE(boxes.saw("YouCanOpenUpTo3AuxiliaryScreensLiveView"));

    const auto windows = screens().GetPlayWindows(2);
    play("Gate", 1, 2);
    EXPECT_TRUE(closeWnd("ThirdLiveView"));
    EXPECT_EQ(screens().openPage(2), nullptr);
    EXPECT_THAT(playing(2), IsEmpty());

    EXPECT_EQ(offeredScreen(), "ThirdLiveView");
    EXPECT_EQ(open(2)->GetPlayWindowRange(0, 64), windows);
    EXPECT_EQ(windows.first()->GetWindowIndex(), 128);
    EXPECT_EQ(windows.last()->GetWindowIndex(), 191);
}

TEST_F(Screens, EveryPageWearsThePageSheetsAndTheFisheyeSheetsInTheirOrder)
{
    const QStringList files{":/OvixZentor/Qss/Qss/WatchDeckPlugin/WatchDeckPlugin.qss",
                            ":/OvixZentor/Qss/Qss/OvixPlayWindow/OvixPlayWindow.qss",
                            ":/OvixZentor/Qss/Qss/DewarpPane/DewarpPane.qss",
                            ":/OvixZentor/Qss/Qss/DewarpPane/FisheyeModeFrame.qss"};
    for (const QWidget* shown : {static_cast<QWidget*>(page), static_cast<QWidget*>(open(1))}) {
        const QString sheet = shown->styleSheet();
        int from = 0;
        for (const QString& file : files) {
            QFile qss(file);
            ASSERT_TRUE(qss.open(QIODevice::ReadOnly)) << file.toStdString();
            const QString text = OvixGUIToolkit::handleQssByInputParams(
                QString::fromUtf8(qss.readAll()), {desksharedcore::CConfigMgr::Instance()->getLanguage()});
            ASSERT_FALSE(text.trimmed().isEmpty());
            const int at = sheet.indexOf(text, from);
            EXPECT_GE(at, from) << file.toStdString() << " is missing or out of order";
            from = std::max(at, from) + static_cast<int>(text.size());
        }
    }
}

TEST_F(Screens, OneThatIsClosedInFullScreenLeavesNoWindowBehind)
{
    Page* second = open(1);
    second->SetFullScreen(true);
    EXPECT_TRUE(closeWnd("SecondLiveView"));
    second->hide();
    EXPECT_FALSE(second->GetFullScreenWidget()->isVisible());
}

TEST_F(Screens, ClosingThePrimaryOneOnlyEmptiesIt)
{
    play("Gate", 0);
    EXPECT_TRUE(closeWnd("MainView"));
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_TRUE(page->IsScreenOpened());
}

TEST_F(Screens, APageThatWentWithTheHostsFrameIsBuiltAgain)
{
    play("Gate", 0, 1);
    delete open(1);
    EXPECT_FALSE(moveFrameWorkWnd("SecondLiveView", 1, 2));
    save();

    play("Dock", 0, 1);
    EXPECT_THAT(playing(1), ElementsAre("Dock"));
}

TEST_F(Screens, AChangedViewIsClosedOnTheOtherPagesThatShowIt)
{
    addView("Doors", {&site.camera("Gate")});
    addView("Inside", {&site.camera("Lobby")});
    openView("Doors", 0);
    openView("Doors", 1);
    openView("Inside", 2);

    emit page->SignalResetViewInOtherMainViews(CMainViewModel::GetViewGUID(page->GetCurrentViewIndex()), 0);
    EXPECT_THAT((std::vector{playing(0), playing(1), playing(2)}), ElementsAre(Names{"Gate"}, Names{}, Names{"Lobby"}));
}

TEST_F(Screens, ACustomDivisionThatIsDrawnOnOnePageReachesTheOthersAndTheNextStart)
{
    using namespace OvixGUIToolkit;
    Page* second = open(1);
    ASSERT_TRUE(StoreDivision(WatchDeckPlugin::CMWController::CustomLayoutFile(), Split::FirstCustom,
                              CLayoutElementConfig::Grid(1, 5)));
    emit page->SignalMainViewCustomLayoutConfigChanged(0, Page::LayoutChange::ConfigAdded, Split::FirstCustom);
    ASSERT_TRUE(second->SetSplitType(Split::FirstCustom));
    play("Gate", 4, 1);
    save();

    restart();
    second = open(1);
    restore(1);
    EXPECT_EQ(second->GetSplitType(), Split::FirstPageCustom + 1);
    EXPECT_EQ(second->GetMWController()->GetWndCountByType(second->GetSplitType()), 5);
    EXPECT_THAT(playing(1), ElementsAre("", "", "", "", "Gate"));
}

} // namespace
