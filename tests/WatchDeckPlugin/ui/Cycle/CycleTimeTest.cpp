/*
 * Checks how a cycle's dwell time is chosen, stepped, shown and stored, at three levels. The
 * picker is tested on its own through its buttons and its change signal, the dialog for a custom
 * time is tested for its range, and the control bar is tested with a started plugin, where a time
 * picked or stepped must end up in the stored cycle. Times are in seconds throughout. The picker's
 * order is the presets from 5 to 300 and then at most one custom time, which comes last whatever
 * its value, and the stepping and the enabled buttons follow that order.
 */
#include "../../PluginTest.h"

#include <Bedrock/GuidUtil.h>
#include <JSONStruct/Views/ViewGroupMessages.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/ui/Cycle/CustomCycleTimeWnd.h>
#include <WatchDeckPlugin/ui/Cycle/CycleButton.h>
#include <WatchDeckPlugin/ui/Cycle/CycleConfigWidget.h>
#include <WatchDeckPlugin/ui/Cycle/EditCustomTimeDialog.h>

#include <support/ModalBoxes.h>
#include <support/Printers.h>
#include <support/ViewStoreFaults.h>

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// The picker is never shown except in the test of its layout, so visibility is asked with
// isVisibleTo; isVisible would be false for every button.
class DwellTimePicker : public testing::Test {
protected:
    QPushButton& button(const char* name) const { return *picker.findChild<QPushButton*>(name); }
    QToolButton& toolButton(const char* name) const { return *picker.findChild<QToolButton*>(name); }

    // Runs the custom-time dialog from the button and types the text in it; an empty text cancels.
    void enterCustomTime(QAbstractButton& opener, const QString& text)
    {
        // The dialog is modal and click() does not return before it closes, so whatever fills it
        // in has to be installed first. Boxes of another type are left alone.
        const test::ModalBoxes boxes([text](QDialog& box) {
            auto* dialog = qobject_cast<CEditCustomTimeDialog*>(&box);
            if (!dialog)
                return;
            if (text.isEmpty())
                return dialog->reject();
            dialog->findChild<QLineEdit*>("m_pLineEditCustomTime")->setText(text);
            // Confirms with the dialog's button, so the text passes the same range check as one
            // typed by a user.
            dialog->GetConfirmBtn()->click();
        });
        opener.click();
    }

    // Declared before the picker and therefore destroyed after it. In the opposite order the
    // parent would delete a child that is a member and not on the heap.
    QWidget parent;
    CCycleConfigWidget picker{&parent};
    QSignalSpy changes{&picker, &CCycleConfigWidget::SignalChangeCycleTime};
};

TEST_F(DwellTimePicker, SnapsAPresetDownAndReportsTheSecondsAsGiven)
{
    struct Case {
        unsigned int seconds;
        int current;
        bool first;
        bool last;
    };
    // A time between two presets selects the lower one and a time below the first selects 5. For
    // 45 the picker stands at 40, yet the signal carries 45.
    const Case cases[] = {{0, 5, true, false},     {19, 5, true, false},     {20, 20, false, false},
                          {45, 40, false, false},  {299, 180, false, false}, {300, 300, false, true},
                          {1000, 300, false, true}};
    for (const Case& c : cases) {
        changes.clear();
        picker.SetCycleTime(c.seconds, CCycleConfigWidget::Preset, 3);
        EXPECT_EQ(picker.GetCycleTime(), c.current) << c.seconds;
        EXPECT_EQ(picker.IsFirstTime(), c.first) << c.seconds;
        EXPECT_EQ(picker.IsLastTime(), c.last) << c.seconds;
        ASSERT_EQ(changes.size(), 1);
        EXPECT_EQ(changes.at(0).at(0).toInt(), static_cast<int>(c.seconds));
    }
}

TEST_F(DwellTimePicker, KeepsOneCustomTimeAfterThePresetsAndStepsAcrossIt)
{
    picker.SetCycleTime(90, CCycleConfigWidget::Custom);
    // Setting the same custom time twice must not add a second entry; otherwise one step back
    // would give 90 again instead of 300.
    picker.SetCycleTime(90, CCycleConfigWidget::Custom);
    EXPECT_EQ(picker.GetCycleTime(), 90);
    EXPECT_TRUE(picker.IsLastTime());
    EXPECT_EQ(button("m_pBtnCustomTime").text(), "90Seconds");

    // The custom time is the last entry, so the step forward does nothing. The step back from 90
    // gives 300, as position counts here and not size, and the mode changes together with the
    // time.
    picker.SelectNextTime();
    EXPECT_EQ(picker.GetCycleTime(), 90);
    picker.SelectPrevTime();
    EXPECT_EQ(picker.GetCycleTime(), 300);
    EXPECT_EQ(picker.GetCycleMode(CCycleConfigWidget::kGeneralKey), CCycleConfigWidget::Preset);
    picker.SelectNextTime();
    EXPECT_EQ(picker.GetCycleTime(), 90);
    EXPECT_EQ(picker.GetCycleMode(CCycleConfigWidget::kGeneralKey), CCycleConfigWidget::Custom);
}

TEST_F(DwellTimePicker, NeverStepsPastTheShortestOrTheLongestPreset)
{
    picker.SetCycleTime(5, CCycleConfigWidget::Preset);
    picker.SelectPrevTime();
    EXPECT_EQ(picker.GetCycleTime(), 5);
    picker.SetCycleTime(300, CCycleConfigWidget::Preset);
    // Forgets the signals of the two SetCycleTime calls, so that the emptiness checked below
    // speaks for the step at the end alone.
    changes.clear();
    picker.SelectNextTime();
    EXPECT_EQ(picker.GetCycleTime(), 300);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(DwellTimePicker, ACancelledCustomTimeLeavesTheChoiceAndDeletingItFallsBackToTwentySeconds)
{
    enterCustomTime(button("m_pBtnCustom"), "90");
    ASSERT_EQ(picker.GetCycleTime(), 90);
    EXPECT_FALSE(button("m_pBtnCustom").isVisibleTo(&picker));
    EXPECT_TRUE(toolButton("m_pBtnDelete").isVisibleTo(&picker));

    // The empty text rejects the dialog, and the custom time must survive that both as the current
    // choice and as an entry: stepping away and back finds 90 again.
    enterCustomTime(toolButton("m_pBtnEdit"), {});
    EXPECT_EQ(picker.GetCycleTime(), 90);
    EXPECT_TRUE(picker.IsLastTime());
    picker.SelectPrevTime();
    picker.SelectNextTime();
    EXPECT_EQ(picker.GetCycleTime(), 90);

    changes.clear();
    toolButton("m_pBtnDelete").click();
    // Deleting the chosen custom time leaves no current entry, so the picker falls back to 20 and
    // reports it once. The button for adding a custom time returns, and 300 is the last entry
    // again.
    EXPECT_EQ(picker.GetCycleTime(), 20);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 20);
    EXPECT_TRUE(button("m_pBtnCustom").isVisibleTo(&picker));
    picker.SetCycleTime(300, CCycleConfigWidget::Preset);
    EXPECT_TRUE(picker.IsLastTime());
}

TEST_F(DwellTimePicker, DeletingACustomTimeThatIsNotChosenKeepsThePreset)
{
    enterCustomTime(button("m_pBtnCustom"), "75");
    button("m_pBtn40").click();
    changes.clear();
    toolButton("m_pBtnDelete").click();
    // Here 40 is the choice, so removing 75 changes nothing that is in use and no signal is sent.
    // The custom time goes back to its default of 20.
    EXPECT_EQ(picker.GetCycleTime(), 40);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(picker.GetCustomTime(), 20);
}

TEST_F(DwellTimePicker, AWindowsOwnTimeGivesWayToTheGeneralOne)
{
    button("m_pBtn60").click();
    // The last argument files 180 under a key of its own, apart from the 60 that the button chose.
    // Applying the saved time for that key takes the general 60 and reports it.
    picker.SetCycleTime(180, CCycleConfigWidget::Preset, 2);
    changes.clear();
    picker.ApplySavedCycleTime(2);
    EXPECT_EQ(picker.GetCycleTime(), 60);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 60);
}

// The buttons and the margins around them need a few pixels more than the picker's usual size.
TEST_F(DwellTimePicker, CutsNoneOfItsButtonsWithOrWithoutACustomTime)
{
    // Lists the visible buttons that are not entirely inside the picker's margins; an empty result
    // means that all fit. Showing the picker and activating its layout come first, because the
    // geometries are not up to date before that.
    const auto cut = [this] {
        picker.show();
        picker.layout()->activate();
        const QRect inside = picker.contentsRect().marginsRemoved(picker.layout()->contentsMargins());
        QStringList names;
        for (const QAbstractButton* shown : picker.findChildren<QAbstractButton*>())
            if (shown->isVisible() && !inside.contains(shown->geometry()))
                names << shown->objectName();
        return names.join(' ').toStdString();
    };
    EXPECT_EQ(cut(), "");
    // A custom time brings up other buttons than before, so the layout is measured a second time.
    enterCustomTime(button("m_pBtnCustom"), "45");
    ASSERT_TRUE(button("m_pBtnCustomTime").isVisibleTo(&picker));
    EXPECT_EQ(cut(), "");
    EXPECT_GE(picker.width(), 180);
    EXPECT_GE(picker.height(), 233);
}

TEST(CustomTimeDialog, SavesOnlyATimeWithinTheRange)
{
    struct Case {
        const char* typed;
        bool accepted;
        int time;
    };
    // Both ends of the range are included and blanks around the number are ignored. GetTime gives
    // the typed number even when it is refused, 4 for "4" and 0 for no text, so callers have to
    // look at the dialog's result first.
    const Case cases[] = {{"4", false, 4}, {"5", true, 5}, {" 75 ", true, 75}, {"300", true, 300}, {"", false, 0}};
    for (const Case& c : cases) {
        CEditCustomTimeDialog dialog;
        EXPECT_EQ(dialog.GetTime(), 20);
        dialog.findChild<QLineEdit*>("m_pLineEditCustomTime")->setText(c.typed);
        // The dialog is not run. Accepting it still sets its result, which is Rejected from the
        // start, so a refused time leaves it as it was.
        dialog.GetConfirmBtn()->click();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed;
        EXPECT_EQ(dialog.GetTime(), c.time) << c.typed;
        if (!c.accepted)
            EXPECT_EQ(QToolTip::text(), "TimeRange [5~300]") << c.typed;
    }
}

class CycleControlBar : public test::PluginTest {
protected:
    void SetUp() override
    {
        // The plugin has to be started before the bar is made, since the tests bind the bar to
        // cycles in the view manager. The bar belongs to its parent widget, which deletes it, and
        // it becomes visible together with that parent.
        start();
        parent.resize(1200, 36);
        bar = new WatchDeckPlugin::CustomCycleTimeWnd(&parent);
        parent.show();
    }

    static std::string addCycle(int seconds, const std::vector<std::string>& views = {})
    {
        // Adding a cycle takes no dwell time, so the time and the views are written by a
        // modification that follows under the same guid.
        protocol::ViewgroupAdd request;
        request.strName = "Tour";
        request.cycleGuid = Bedrock::GuidUtil::CreateGuid();
        protocol::ViewgroupAddRspData response;
        EXPECT_TRUE(WatchDeckPlugin::CViewManager::Instance()->AddCustomCycle(response, request));
        protocol::ViewgroupModify change;
        change.strName = "Tour";
        change.viewGuidList = views;
        change.cycleTime = seconds;
        EXPECT_TRUE(WatchDeckPlugin::CViewManager::Instance()->ModifyCustomCycle(change, request.cycleGuid));
        return request.cycleGuid;
    }

    static protocol::Viewgroup stored(const std::string& guid)
    {
        // Reads the store at each call, so a test sees what was written and not what the bar
        // holds.
        protocol::Viewgroup cycle;
        EXPECT_TRUE(WatchDeckPlugin::CViewManager::Instance()->GetViewGroupByGUID(cycle, guid));
        return cycle;
    }

    QToolButton& button(const char* name) const { return *bar->findChild<QToolButton*>(name); }
    CCycleConfigWidget& picker() const { return *bar->GetCycleConfigWidget(); }
    QString timeText() const { return button("m_pBtnCyclePreviewCtrl").text(); }

    QWidget parent;
    WatchDeckPlugin::CustomCycleTimeWnd* bar = nullptr;
};

TEST_F(CycleControlBar, ShowsTheStoredDwellTimeOfTheCycleThatItIsBoundTo)
{
    struct Case {
        int seconds;
        QString text;
        bool shorter;
        bool longer;
    };
    // The preset minutes are written as minutes, other times in seconds. 75 is no preset and
    // counts as the custom time at the end, so it offers no longer time, just as 300 does,
    // although 75 is smaller.
    const Case cases[] = {{5, "5s", false, true},     {20, "20s", true, true},     {60, "1 Min", true, true},
                          {180, "3 Min", true, true}, {300, "5 Min", true, false}, {75, "75s", true, false}};
    for (const Case& c : cases) {
        const std::string guid = addCycle(c.seconds);
        bar->SetCustomCycle(guid);
        EXPECT_EQ(picker().GetCycleTime(), c.seconds);
        EXPECT_EQ(timeText(), c.text) << c.seconds;
        EXPECT_EQ(button("m_pBtnTimePre").isEnabled(), c.shorter) << c.seconds;
        EXPECT_EQ(button("m_pBtnTimeNext").isEnabled(), c.longer) << c.seconds;
        // Binding the bar to a cycle must not alter the cycle's stored time.
        EXPECT_EQ(stored(guid).cycleTime, c.seconds);
    }
}

TEST_F(CycleControlBar, StoresEachNewDwellTimeAndKeepsTheCyclesElements)
{
    const std::string view = WatchDeckPlugin::CViewManager::Instance()->CreateView({}, 4, {}, true, {})->GetGUID();
    const std::string guid = addCycle(20, {view});
    bar->SetCustomCycle(guid);
    QSignalSpy changes(bar, &WatchDeckPlugin::CustomCycleTimeWnd::signalChangeCycleTime);

    button("m_pBtnTimeNext").click();
    EXPECT_EQ(stored(guid).cycleTime, 40);
    EXPECT_EQ(timeText(), "40s");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 40);
    // A modification carries name, views and time together, so storing a new time has to carry
    // over the elements already stored; a time sent alone would empty the cycle.
    ASSERT_EQ(stored(guid).viewList.size(), 1u);
    EXPECT_EQ(stored(guid).viewList.front().guid, view);
    EXPECT_EQ(stored(guid).name, "Tour");

    {
        // While the store cannot be read, the elements to carry over are unknown, so the click
        // must write nothing: time and views stay as they were. The block ends before the checks,
        // which need to read the store again.
        const test::UnreadableViewStore unreadable;
        button("m_pBtnTimeNext").click();
    }
    EXPECT_EQ(stored(guid).cycleTime, 40);
    ASSERT_EQ(stored(guid).viewList.size(), 1u);
}

TEST_F(CycleControlBar, ACustomTimeIsTheLongestAndDeletingItGoesBackToTwentySeconds)
{
    const std::string guid = addCycle(20);
    bar->SetCustomCycle(guid);
    {
        const test::ModalBoxes boxes([](QDialog& box) {
            if (auto* dialog = qobject_cast<CEditCustomTimeDialog*>(&box)) {
                dialog->findChild<QLineEdit*>()->setText("90");
                dialog->GetConfirmBtn()->click();
            }
        });
        button("m_pBtnCyclePreviewCtrl").click();
        ASSERT_TRUE(picker().isVisible());
        picker().findChild<QPushButton*>("m_pBtnCustom")->click();
    }
    // Choosing a time closes the picker, which is why the later steps open it again with the time
    // button before each choice.
    EXPECT_FALSE(picker().isVisible());
    EXPECT_EQ(stored(guid).cycleTime, 90);
    EXPECT_EQ(timeText(), "90s");
    EXPECT_FALSE(button("m_pBtnTimeNext").isEnabled());

    button("m_pBtnTimePre").click();
    EXPECT_EQ(stored(guid).cycleTime, 300);

    button("m_pBtnCyclePreviewCtrl").click();
    picker().findChild<QPushButton*>("m_pBtnCustomTime")->click();
    EXPECT_EQ(stored(guid).cycleTime, 90);
    QSignalSpy changes(bar, &WatchDeckPlugin::CustomCycleTimeWnd::signalChangeCycleTime);
    button("m_pBtnCyclePreviewCtrl").click();
    picker().findChild<QToolButton*>("m_pBtnDelete")->click();
    // Deleting has already reported the fallback to 20. Saving the same time once more must not
    // report it again, so the count stays at one.
    picker().SaveCurrentCycleTime();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 20);
    EXPECT_EQ(stored(guid).cycleTime, 20);
}

TEST_F(CycleControlBar, ItsTimeButtonOpensAndClosesThePickerAndSoDoesTheBarGoing)
{
    QToolButton& time = button("m_pBtnCyclePreviewCtrl");
    time.click();
    EXPECT_TRUE(picker().isVisible());
    time.click();
    EXPECT_FALSE(picker().isVisible());

    time.click();
    ASSERT_TRUE(picker().isVisible());
    // The picker must not stay open after the bar that it belongs to has gone.
    bar->hide();
    EXPECT_FALSE(picker().isVisible());
}

TEST_F(CycleControlBar, OffersToStopOnlyWhileACycleRunsOrPauses)
{
    // Goes through stopped, the two states with a cycle, and stopped again, so the stop button is
    // seen to vanish as well as to appear. The lookup after the loop relies on that last state,
    // since the cycle button's object name depends on it.
    for (const auto& [state, stop] : {std::pair{0, false}, {1, true}, {2, true}, {0, false}}) {
        bar->SetCycleState(state);
        EXPECT_EQ(button("m_pBtnCycleStop").isVisible(), stop) << state;
    }
    EXPECT_EQ(bar->findChild<QToolButton*>("m_pBtnCyclePlay")->toolTip(), "StartAuto-switch");
}

TEST_F(CycleControlBar, ShortensALongNameAndKeepsItWholeInTheToolTip)
{
    auto& label = *bar->findChild<QLabel*>("m_pCycleTip");
    // 400 wide letters cannot fit into a bar of 1200 pixels, so the text must be cut. The label
    // must not ask for the full width either, or the bar's minimum size would push the page wider.
    const QString name(400, QChar('W'));
    bar->SetCycleName(name);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    EXPECT_LT(label.text().size(), name.size());
    EXPECT_EQ(label.toolTip(), name);
    EXPECT_TRUE(button("m_pBtnFullScreen").isVisible());
    EXPECT_LE(bar->layout()->minimumSize().width(), parent.width()) << "the bar would widen the page";

    // Without a name the full-screen button is hidden.
    bar->SetCycleName({});
    EXPECT_FALSE(button("m_pBtnFullScreen").isVisible());
}

// The controls from "previous" to "longer time" stay in the middle of the bar, whether the cycle runs (with its stop
// button) or not, however long its name, and on a narrow bar too.
TEST_F(CycleControlBar, KeepsTheControlsInTheMiddleWhateverTheName)
{
    const QWidget& first = button("m_pBtnCyclePre");
    const QWidget& last = button("m_pBtnTimeNext");
    // Sets a name, lets the layout place everything, and returns the middle between the left edge
    // of the first control and the right edge of the last, in the bar's coordinates. On a bar of
    // 1200 this must be 600, give or take the pixel lost to whole-number division.
    const auto middleAt = [&](const QString& name) {
        bar->SetCycleName(name);
        bar->findChild<QFrame*>("frame")->layout()->activate();
        return (first.mapTo(bar, QPoint()).x() + last.mapTo(bar, QPoint(last.width(), 0)).x()) / 2;
    };
    for (const int state :
         {WatchDeckPlugin::CustomCycleTimeWnd::Stopped, WatchDeckPlugin::CustomCycleTimeWnd::Running}) {
        for (const int width : {1200, 980, 600}) {
            SCOPED_TRACE(testing::Message() << "state " << state << ", " << width << " wide");
            // State and width are set before the names are tried, because the stop button and the
            // room left both shift what the layout has to balance.
            bar->SetCycleState(state);
            parent.resize(width, 36);
            for (const QString& name :
                 {QString("Night"), QString(400, QChar('W')), QString("Yard and gates, the long way")})
                EXPECT_NEAR(middleAt(name), width / 2, 1) << name.left(10).toStdString();
            EXPECT_LE(bar->layout()->minimumSize().width(), parent.width()) << "the bar would widen the page";
        }
    }
}

TEST_F(CycleControlBar, TellsWhichCustomCycleToStartOrPause)
{
    const std::string guid = addCycle(20);
    bar->SetCustomCycle(guid);
    QSignalSpy plans(bar, &WatchDeckPlugin::CustomCycleTimeWnd::signalClickedCyclePlanBtn);
    bar->findChild<CCycleButton*>()->click();
    ASSERT_EQ(plans.size(), 1);
    // The signal carries the guid of the bound cycle and not its name, as cycles may share a name:
    // every cycle made by addCycle here is called Tour.
    EXPECT_EQ(plans.at(0).at(0).toString().toStdString(), guid);
}

} // namespace
