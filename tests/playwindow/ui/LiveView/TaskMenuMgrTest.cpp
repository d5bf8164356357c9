#include <OvixGUIToolkit/menus/Action.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <gmock/gmock.h>

namespace {

/// The entries of the window's menu, the texts of a sub-menu's in brackets after the entry that opens it.
QString entriesOf(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        QString entry = action->text();
        if (const QMenu* sub = action->menu())
            entry += " (" + entriesOf(*sub) + ")";
        entries.append(entry);
    }
    return entries.join(' ');
}

const QMenu& menuOf(const QWidget& window)
{
    return *window.findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

int buttonsOf(const CTaskMenuMgrBase& menu)
{
    int count = 0;
    for (int type = 0; type <= 11; ++type)
        count += menu.GetToolButton(type) != nullptr;
    return count;
}

TEST(TaskMenus, TheLiveViewMenuOffersTheDurationsOfAPlaybackOfTheTask)
{
    QWidget window;
    TaskLiveviewMenuMgr menu(&window, true);
    EXPECT_EQ(entriesOf(menuOf(window)),
              "StopLiveView Screenshot StartRecording AudioOn SwitchToInstantPlayback (30s 1m 3m 5m 8m 10m)");
    EXPECT_EQ(buttonsOf(menu), 4);
    EXPECT_EQ(menu.GetToolButton(int(TaskLiveviewMenu::Audio)), nullptr);
    EXPECT_EQ(TaskLiveviewMenuMgr::SecondsBackOf(TaskLiveviewMenu::InstantPlayback3m), 180);
    EXPECT_EQ(TaskLiveviewMenuMgr::SecondsBackOf(TaskLiveviewMenu::Record), 0);

    QSignalSpy chosen(&menu, &TaskLiveviewMenuMgr::signalActionTriggered);
    menu.GetAction(int(TaskLiveviewMenu::InstantPlayback1m))->trigger();
    menu.GetToolButton(int(TaskLiveviewMenu::Screenshot))->click();
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.value(0).value(0).value<TaskLiveviewMenu>(), TaskLiveviewMenu::InstantPlayback1m);
    EXPECT_EQ(chosen.value(1).value(0).value<TaskLiveviewMenu>(), TaskLiveviewMenu::Screenshot);
}

TEST(TaskMenus, WithoutInstantPlaybackTheLiveViewMenuHasNeitherTheEntryNorItsDurations)
{
    QWidget window;
    TaskLiveviewMenuMgr menu(&window, false);
    EXPECT_EQ(entriesOf(menuOf(window)), "StopLiveView Screenshot StartRecording AudioOn");
    for (const int type : {4, 6, 7, 11})
        EXPECT_EQ(menu.GetAction(type), nullptr) << type;
    EXPECT_EQ(buttonsOf(menu), 3);
}

TEST(TaskMenus, TheInstantPlaybackButtonOpensTheDurationsAndChoosesNone)
{
    QWidget window;
    window.show();
    TaskLiveviewMenuMgr menu(&window, true);
    QToolButton* button = menu.GetToolButton(int(TaskLiveviewMenu::InstantPlayback));
    button->show();
    QSignalSpy chosen(&menu, &TaskLiveviewMenuMgr::signalActionTriggered);
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = entriesOf(*popup);
            popup->close();
        }
    });
    button->click();
    EXPECT_EQ(shown, "30s 1m 3m 5m 8m 10m");
    ASSERT_EQ(chosen.count(), 1) << "the click triggers the entry itself, which opens nothing else";
    EXPECT_EQ(chosen.value(0).value(0).value<TaskLiveviewMenu>(), TaskLiveviewMenu::InstantPlayback);
}

TEST(TaskMenus, ASecondFaceChangesTheTextAndThePicturesOfEntryAndButton)
{
    QWidget window;
    TaskLiveviewMenuMgr live(&window, true);
    TaskPlaybackMenuMgr played(&window);
    const auto record = int(TaskLiveviewMenu::Record);
    const QIcon startIcon = live.GetAction(record)->icon();
    const QIcon startButton = live.GetToolButton(record)->icon();

    live.SetActionState(record, true);
    EXPECT_EQ(live.GetAction(record)->text(), "StopRecording");
    EXPECT_NE(live.GetAction(record)->icon().cacheKey(), startIcon.cacheKey());
    EXPECT_NE(live.GetToolButton(record)->icon().cacheKey(), startButton.cacheKey());
    live.SetActionState(record, false);
    EXPECT_EQ(live.GetAction(record)->text(), "StartRecording");

    struct Case {
        int type;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {int(TaskPlaybackMenu::Pause), "Pause", "Play"},
        {int(TaskPlaybackMenu::Record), "StartRecording", "StopRecording"},
        {int(TaskPlaybackMenu::Audio), "AudioOn", "CloseVoice"},
        {int(TaskPlaybackMenu::Stop), "Stop", "Stop"},
    };
    for (const Case& c : cases) {
        played.SetActionState(c.type, true);
        EXPECT_EQ(played.GetAction(c.type)->text(), c.second) << c.type;
        played.SetActionState(c.type, false);
        EXPECT_EQ(played.GetAction(c.type)->text(), c.first) << c.type;
    }
    played.SetActionState(42, true);
}

TEST(TaskMenus, ThePlaybackMenuHasAButtonForAllButTheSoundAndKeepsTheExtraEntryLast)
{
    QWidget window;
    TaskPlaybackMenuMgr menu(&window);
    QAction extra("Extra");
    menu.AppendExtraAction(&extra);
    menu.AppendExtraAction(&extra);
    EXPECT_EQ(
        entriesOf(menuOf(window)),
        "Pause Stop SlowForward FastForward SingleFrame Screenshot StartRecording AudioOn SwitchToLiveView Extra");
    EXPECT_EQ(buttonsOf(menu), 8);
    EXPECT_EQ(menu.GetToolButton(int(TaskPlaybackMenu::Audio)), nullptr);

    menu.GetToolButton(int(TaskPlaybackMenu::Stop))->show();
    menu.HideToolButtons();
    menu.HideToolButtons();
    EXPECT_FALSE(menu.GetToolButton(int(TaskPlaybackMenu::Stop))->isVisibleTo(&window));

    QSignalSpy chosen(&menu, &TaskPlaybackMenuMgr::signalActionTriggered);
    menu.GetAction(int(TaskPlaybackMenu::SwitchToLiveView))->trigger();
    EXPECT_EQ(chosen.value(0).value(0).value<TaskPlaybackMenu>(), TaskPlaybackMenu::SwitchToLiveView);
}

} // namespace
