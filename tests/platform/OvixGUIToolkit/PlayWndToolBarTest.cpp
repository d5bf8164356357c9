#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/widgets/PlayWndToolBar.h>

#include <support/Printers.h>

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>

using namespace OvixGUIToolkit;

namespace {

using testing::ElementsAre;

// Six linked buttons of 25 pixels on the right, and one on the left.
class PlayWndToolBarTest : public testing::Test {
protected:
    PlayWndToolBarTest()
    {
        for (int index = 0; index < 7; ++index) {
            auto* action = new CAction(QString("Action %1").arg(index), &toolbar);
            auto* button = new QToolButton(&toolbar);
            button->setFixedSize(25, 25);
            action->SetLinkButton(button);
            actions << action;
            buttons << button;
        }
        left = {buttons[0]};
        leftActions = {actions[0]};
        for (int index = 1; index < buttons.size(); ++index) {
            right << buttons[index];
            rightActions << actions[index];
        }
        toolbar.AddWidgets(left, right);
        toolbar.AddActions(leftActions, rightActions);
        toolbar.resize(400, 24);
        window.resize(400, 100);
        window.show();
        toolbar.LayoutAll();
    }

    QStringList shown() const
    {
        QStringList names;
        for (int index = 0; index < buttons.size(); ++index) {
            if (buttons[index]->isVisible())
                names << QString::number(index);
        }
        return names;
    }

    // The entries that the extension offers; its menu is closed again at once.
    QStringList extension()
    {
        QStringList entries;
        QTimer::singleShot(0, &toolbar, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    entries << action->text();
                menu->close();
            }
        });
        toolbar.ExtensionButton()->click();
        return entries;
    }

    QWidget window;
    CPlayWndToolBar toolbar{&window};
    QList<CAction*> actions;
    QList<QToolButton*> buttons;
    QList<QWidget*> left;
    QList<QWidget*> right;
    QList<QAction*> leftActions;
    QList<QAction*> rightActions;
};

TEST_F(PlayWndToolBarTest, OffersWhatHasNoRoomInItsExtensionAndTakesItBackWhenThereIs)
{
    EXPECT_THAT(shown(), ElementsAre("0", "1", "2", "3", "4", "5", "6"));
    EXPECT_FALSE(toolbar.ExtensionButton()->isVisible());

    toolbar.resize(120, 24);
    EXPECT_TRUE(toolbar.ExtensionButton()->isVisible());
    // The right group gives way from its front; the left one only when that is not enough.
    EXPECT_THAT(shown(), ElementsAre("0", "5", "6"));
    QSignalSpy hide(&toolbar, &CPlayWndToolBar::signalHideToolBarAndTopWidget);
    EXPECT_THAT(extension(), ElementsAre("Action 1", "Action 2", "Action 3", "Action 4"));
    EXPECT_EQ(hide.count(), 1);
    EXPECT_FALSE(toolbar.IsPopupShown());

    // A parked button stays out of sight whatever its action shows.
    actions[2]->setVisible(false);
    actions[2]->setVisible(true);
    EXPECT_FALSE(buttons[2]->isVisible());

    toolbar.resize(400, 24);
    EXPECT_THAT(shown(), ElementsAre("0", "1", "2", "3", "4", "5", "6"));
    EXPECT_FALSE(toolbar.ExtensionButton()->isVisible());
}

TEST_F(PlayWndToolBarTest, ALinkedButtonOutOfTheGroupsStaysHidden)
{
    QList<QWidget*> gone{buttons[3]};
    toolbar.DeleteWidgets(gone);
    actions[3]->setVisible(false);
    actions[3]->setVisible(true);
    EXPECT_FALSE(buttons[3]->isVisible());
    EXPECT_FALSE(toolbar.Widgets(CPlayWndToolBar::Right).contains(buttons[3]));

    // A hidden action hides its button where it is placed, and takes no room.
    actions[4]->setVisible(false);
    toolbar.LayoutAll();
    EXPECT_THAT(shown(), ElementsAre("0", "1", "2", "5", "6"));
}

} // namespace
