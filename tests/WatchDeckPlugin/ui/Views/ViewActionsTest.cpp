/*
 * Drives the view actions of a live page through its buttons, dialogs and tree signals, then
 * compares what the page shows with what the view manager has stored. Many tests begin with
 * openChangedView, which leaves an edit on screen that the store does not have yet. Actions that
 * may raise a question run inside answering, which replies to the warning boxes and returns their
 * texts, so an empty result means that nothing was asked. Short messages are gathered separately
 * in `notices`, and stored() takes a fresh snapshot of the records at each call.
 */
#include "../PageTest.h"

#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/ui/Views/ViewNameEdit.h>

#include <ovixzentor/IViewManager.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>
#include <resources/EnglishTranslator.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/ViewStoreFaults.h>
#include <viewmodels/MainViewModel.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolTip>

#include <map>

using namespace WatchDeckPlugin;
using testing::ElementsAre;
using testing::Key;

namespace {

// Tests speak of views by name, but the tree's signals for renaming and deleting a view carry its
// GUID, so that is looked up through stored() first.
class PageViews : public test::PageTest {
protected:
    static std::map<std::string, ovixzentor::ViewStruct> stored()
    {
        std::vector<ovixzentor::ViewStruct> records;
        CPluginContext::Instance()->GetViewManager()->GetCustomViewRecords(records);
        // The map sorts by name, which is why the expected keys are listed alphabetically. Records
        // that share a name would collapse into one entry, and indexing the result with an unknown
        // name yields an empty record instead of a failure.
        std::map<std::string, ovixzentor::ViewStruct> byName;
        for (const ovixzentor::ViewStruct& record : records)
            byName[record.name] = record;
        return byName;
    }

    // Gives the boxes that the action has opened, the wait for a new view aside.
    static QString answering(QDialog::DialogCode answer, const std::function<void()>& action)
    {
        // The handler stays installed until this function returns, so it also answers boxes that
        // open while the events settle. Other kinds of box are left to close by themselves.
        const test::ModalBoxes boxes([answer](QDialog& box) {
            if (box.inherits("OvixGUIToolkit::CWarningDlg"))
                box.done(answer);
        });
        action();
        test::settle();
        // Keeps the entries that contain either word, one per line. Callers compare with "" to
        // prove that no such box appeared.
        return boxes.seen().filter(QRegExp("Hint|Information")).join('\n');
    }

    // Leaves "Day" open with the gate in its second window, which is not saved yet.
    void openChangedView()
    {
        // "Night" is there as a second view to switch to, or as a name that is already taken.
        addView("Day", {});
        addView("Night", {});
        doubleClick("Day");
        // Windows count from 0, so the gate lands in the second one, the same slot that holdsGate
        // reads from the store.
        page->SetSelectedPlayWindow(window(1));
        doubleClick("Gate");
        // A failed ASSERT leaves this helper but not the calling test, which would carry on
        // without the unsaved change.
        ASSERT_TRUE(test::waitUntil([this] { return row("Day").data() == "Day   Editing"; }));
    }

    QString saveFromBalloon(const QString& name)
    {
        return answering(QDialog::Accepted, [&] {
            // Which save button exists depends on the state of the page, so the first is looked
            // for and the second is used when it is missing.
            click(page->findChild<QWidget*>("m_pBtnViewSave") ? "m_pBtnViewSave" : "m_pBtnViewSaveEx");
            child<QLineEdit>("m_lineEditViewName").setText(name);
            click("m_btnSave");
        });
    }

    void saveAs(const QString& name)
    {
        const test::ModalBoxes boxes([&](QDialog& box) {
            // The name dialog and the overwrite question both pass through this handler, told
            // apart by their type.
            if (auto* dialog = qobject_cast<CViewNameEdit*>(&box)) {
                dialog->findChild<QLineEdit*>()->setText(name);
                // animateClick fires from a timer, so the dialog is confirmed after this handler
                // has returned to the event loop and not from within it.
                dialog->GetConfirmBtn()->animateClick(0);
            } else if (box.inherits("OvixGUIToolkit::CWarningDlg")) {
                box.accept();
            }
        });
        click("m_pBtnViewSaveAs");
        test::settle();
    }

    // Null when the current row has no editor open, or when its widget is not a line edit.
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(tree().indexWidget(tree().currentIndex())); }

    // Gives the text that the editor started with.
    QString finishEditing(const QString& name)
    {
        // A readable text in place of a null access makes the caller's comparison fail with a
        // clear message.
        if (!editor())
            return "no editor";
        // Read before the new name goes in, and before Return, after which the editor may be gone.
        const QString offered = editor()->text();
        editor()->setText(name);
        QTest::keyClick(editor(), Qt::Key_Return);
        test::settle();
        return offered;
    }

    QString renameView(const std::string& view, const QString& name)
    {
        // The editor is looked for straight after this signal with no events processed in between,
        // so it has to open within the emit.
        emit tree().SignalMenuEditViewName(stored()[view].guid);
        return finishEditing(name);
    }

    // Gives the bare name: a view with unsaved changes reads "Day" here while its tree row reads
    // "Day   Editing".
    QString currentView() const { return CMainViewModel::GetViewName(page->GetCurrentViewIndex()); }
    bool holdsGate(const std::string& view)
    {
        // Looks at the stored record and not at the screen, so it stays false until a save has
        // gone through. `at` throws if the record has no second window.
        return stored()[view].cameraGuids.at(1) == site.camera("Gate").getGUID();
    }

    test::Notices notices;
};

TEST_F(PageViews, TheTimeMenuOfAViewPlaysEachOfItsCamerasBackInItsWindow)
{
    // The cameras go into windows 0 and 2 with gaps between, so a playback started in the wrong
    // window shows up in the checks on 1 and 3.
    addView("Night", {&site.camera("Gate"), nullptr, &site.camera("Dock"), nullptr});
    const std::string night = row("Night").data(ScreenModelKit::ItemRole::ViewGUIDRole).toString().toStdString();

    emit tree().SignalStartInstantPlayBack(night, 30);
    EXPECT_THAT(shown(), ElementsAre("Gate", "", "Dock", ""));
    // Both windows are waited for first, since an early look at the empty ones would prove
    // nothing.
    EXPECT_TRUE(test::waitUntil([this] { return window(0)->IsInstantPlayback() && window(2)->IsInstantPlayback(); }));
    EXPECT_FALSE(window(1)->IsInstantPlayback());
    EXPECT_FALSE(window(3)->IsInstantPlayback());
}

TEST_F(PageViews, ANewViewIsSavedUnderAFreeNameAndOpened)
{
    addView("Night", {});
    page->SetSplitType(Split::Split9);
    page->SetSelectedPlayWindow(window(1));
    doubleClick("Gate");

    // "Night" is already stored, so the save is refused and the page keeps its unsaved content for
    // the next attempt.
    EXPECT_TRUE(saveFromBalloon("Night").contains("TheViewNameAlreadyExists"));
    // The empty answer shows that a free name is saved without any question.
    EXPECT_EQ(saveFromBalloon("Day"), "");
    EXPECT_EQ(currentView(), "Day");
    EXPECT_EQ(stored()["Day"].layout, 4u);
    EXPECT_TRUE(holdsGate("Day"));
    EXPECT_THAT(shown(2), ElementsAre("", "Gate"));
}

TEST_F(PageViews, SavingOverTheOpenViewRenamesItAndClosesItOnOtherPages)
{
    Page* second = open(1);
    openChangedView();
    auto* itsTree = second->findChild<CMVResourceView*>();
    // Takes the first row below the first top-level row and sends the double click as a signal,
    // since the mouse helpers act on the first page.
    emit itsTree->doubleClicked(itsTree->model()->index(0, 0, itsTree->model()->index(0, 0)));
    ASSERT_TRUE(second->IsCurrentViewCustom());

    EXPECT_TRUE(saveFromBalloon("Night").contains("TheViewNameAlreadyExists"));
    // A refused save must leave the other page alone; the view closes there once the rename below
    // has succeeded.
    EXPECT_TRUE(second->IsCurrentViewCustom());

    saveFromBalloon("Dawn");
    EXPECT_TRUE(notices.saw("SavingViewSucceeded"));
    // "Day" is gone from the store, so the save renamed the open view and did not add a third one.
    EXPECT_THAT(stored(), ElementsAre(Key("Dawn"), Key("Night")));
    EXPECT_TRUE(holdsGate("Dawn"));
    EXPECT_EQ(row("Dawn").data(), "Dawn");
    EXPECT_FALSE(second->IsCurrentViewCustom());
}

class PageViewsWithAudio : public PageViews {
protected:
    void SetUp() override
    {
        // The input has to be in the site before the base class sets up the page, so that the page
        // starts with it.
        site.addAudioInput("Yard", "Reception");
        PageViews::SetUp();
    }
};

// A view holds cameras only: saved while a window plays an audio input, it would keep an empty window there.
TEST_F(PageViewsWithAudio, NothingIsSavedWhileAWindowPlaysAnAudioInput)
{
    host::CAudioInput& reception = site.audioInput("Reception");
    // This is the third window. The gate goes into the second, so the audio does not disturb the
    // change that is to be saved.
    OvixPlayWindow::AudioStreamPlayWnd& audio = *window(2)->GetAudioStreamPlayWnd();
    const char* refusal = "Ovix-Zentor_Client.076f2ff44dcc4e669a4dea2f6b0af18c.msg";

    ASSERT_TRUE(audio.StartAudioPreview(&reception));
    EXPECT_TRUE(saveFromBalloon("Dawn").contains(refusal));
    ASSERT_TRUE(audio.StopAudioPreview());

    // The first refusal concerned a new view; from here on the same rule is tried on a stored view
    // with a pending change, by saving and by saving under another name.
    openChangedView();
    ASSERT_TRUE(audio.StartAudioPreview(&reception));
    EXPECT_TRUE(saveFromBalloon("Day").contains(refusal));
    saveAs("Dusk");
    // Neither success message may appear, and the stored names and cameras below must be as they
    // were.
    EXPECT_FALSE(notices.saw("SavingViewSucceeded") || notices.saw("SavedAsSucceeded"));
    EXPECT_THAT(stored(), ElementsAre(Key("Day"), Key("Night")));
    EXPECT_FALSE(holdsGate("Day"));

    ASSERT_TRUE(audio.StopAudioPreview());
    // The same save that was refused above now passes, so the playing audio was the only thing in
    // its way.
    EXPECT_EQ(saveFromBalloon("Day"), "");
    EXPECT_TRUE(holdsGate("Day"));
}

TEST_F(PageViewsWithAudio, ARefusedSaveKeepsTheNameTypedForTheNextTry)
{
    OvixPlayWindow::AudioStreamPlayWnd& audio = *window(2)->GetAudioStreamPlayWnd();
    ASSERT_TRUE(audio.StartAudioPreview(&site.audioInput("Reception")));
    ASSERT_FALSE(saveFromBalloon("Dawn").isEmpty());
    ASSERT_TRUE(audio.StopAudioPreview());

    // Reads the field anew at each call, since its text is compared at different moments.
    const auto typed = [this] { return child<QLineEdit>("m_lineEditViewName").text(); };
    EXPECT_EQ(answering(QDialog::Accepted,
                        [&] {
                            // The balloon is opened again without typing, so "Dawn" can only come
                            // from the refused attempt. The check sits between the two clicks
                            // because saving ends the balloon's turn.
                            click("m_pBtnViewSave");
                            EXPECT_EQ(typed(), "Dawn");
                            click("m_btnSave");
                        }),
              "");
    EXPECT_THAT(stored(), ElementsAre(Key("Dawn")));

    // With a view open the balloon could offer that view's own name, which would hide a leftover
    // of the typed one.
    page->ClearCurrentView();
    click("m_pBtnViewSave");
    EXPECT_EQ(typed(), "") << "a name that was saved is not offered again";
}

TEST_F(PageViews, OpeningAnotherViewOffersToSaveAndLosesNothingWhenThatFails)
{
    openChangedView();
    const auto openNight = [this] { doubleClick("Night"); };
    {
        // The fault lasts for this block, so the first attempt to save fails and the one after it
        // can succeed.
        const test::UnwritableViewStore fault;
        EXPECT_TRUE(answering(QDialog::Accepted, openNight).contains("TheViewHasBeenChangedSaveItOrNot"));
    }
    EXPECT_THAT(notices.shown(), ElementsAre("SavingViewFailed"));
    // After the failed save the switch is called off: "Day" stays open with its change still
    // marked, ready for another try.
    EXPECT_EQ(row("Day").data(), "Day   Editing");
    EXPECT_EQ(currentView(), "Day");

    // Repeats the same double click with a writable store. The change is saved first, and then
    // "Night" opens.
    answering(QDialog::Accepted, openNight);
    EXPECT_TRUE(notices.saw("SavingViewSucceeded"));
    EXPECT_TRUE(holdsGate("Day"));
    EXPECT_EQ(currentView(), "Night");
}

TEST_F(PageViews, DeclinedChangesAreDropped)
{
    openChangedView();
    // Rejecting answers the question about saving, not the switch itself, so "Night" still opens
    // and "Day" goes back to its stored content.
    answering(QDialog::Rejected, [this] { doubleClick("Night"); });
    EXPECT_EQ(currentView(), "Night");
    EXPECT_EQ(row("Day").data(), "Day");
    EXPECT_FALSE(holdsGate("Day"));
}

TEST_F(PageViews, AChangedViewThatGivesWayToAGroupLeavesNothingToSave)
{
    openChangedView();
    // The parent row of the gate is its camera group. Opening it replaces the view on the page.
    doubleClick(row("Gate").parent().data().toString());
    EXPECT_EQ(row("Day").data(), "Day");
    EXPECT_EQ(child<QLabel>("m_pLabelViewSaveTip").text(), "");

    // No question may come up here, because the changed view already left the page when the group
    // opened.
    EXPECT_EQ(answering(QDialog::Accepted, [this] { doubleClick("Night"); }), "");
    EXPECT_EQ(currentView(), "Night");
}

TEST_F(PageViews, ThePageMayGoWhileAViewIsBeingAdded)
{
    // The deletion is queued on the application object, so it runs when an event loop next turns,
    // which may be inside the handling of the signal below. Nothing after that signal may touch
    // the page.
    QMetaObject::invokeMethod(
        qApp, [this] { delete page; }, Qt::QueuedConnection);
    emit tree().SignalMenuNewView({});
    // The view is stored even though the page that asked for it may already be gone.
    EXPECT_THAT(stored(), ElementsAre(Key("NewView1")));
}

TEST_F(PageViews, ViewsOverTheLimitAreAskedForOnceHoweverManyPagesAsk)
{
    Resources::CEnglishTranslator english; // the keys have no place for the number
    QCoreApplication::installTranslator(&english);
    Page* second = open(1);
    // The views are created directly in the manager, which lets the count reach 18, two more than
    // the 16 that remain at the end.
    for (int number = 1; number <= 18; ++number)
        CPluginContext::Instance()->GetViewManager()->CreateView(std::to_string(number), 1, {}, false, {});

    const test::ModalBoxes boxes([&](QDialog& box) {
        auto* table = box.findChild<QTableWidget*>();
        // Boxes without a table are plain questions or messages, and accepting them lets the
        // deletion go on.
        if (!table)
            return box.accept();
        // The second page asks while the first page's dialog is still open. If it got a dialog of
        // its own, that one would come through this handler too.
        if (box.parent() == page)
            second->ShowForceDeleteCustomViewDlg();
        // Two rows are ticked because 18 - 16 = 2 views have to go.
        for (const int tableRow : {0, 1})
            table->item(tableRow, 0)->setCheckState(Qt::Checked);
        box.findChild<QAbstractButton*>("m_pConfirmBtn")->click();
    });
    {
        const test::UnwritableViewStore fault;
        page->ShowForceDeleteCustomViewDlg();
    }
    // One message for two asking pages shows that the deletion was tried once.
    EXPECT_THAT(notices.shown(), ElementsAre("The view could not be deleted."));

    // The failed attempt removed nothing, so the same two-row choice works again now that the
    // store can be written.
    page->ShowForceDeleteCustomViewDlg();
    test::settle();
    EXPECT_EQ(stored().size(), 16u);
    EXPECT_EQ(tree().model()->rowCount(tree().model()->index(0, 0)), 16);
}

TEST_F(PageViews, SaveAsOverwritesANamesakeOrAddsAView)
{
    openChangedView();
    // "Night" exists, so its record takes over the content on screen after the overwrite question
    // is accepted.
    saveAs("Night");
    // The blanks around the name are dropped: " Dusk " is stored as "Dusk".
    saveAs(" Dusk ");
    EXPECT_EQ(notices.count("SavedAsSucceeded"), 2);
    EXPECT_THAT(stored(), ElementsAre(Key("Day"), Key("Dusk"), Key("Night")));
    EXPECT_TRUE(holdsGate("Night") && holdsGate("Dusk"));
    // Saving under another name does not write the pending change into the open view's own record.
    EXPECT_FALSE(holdsGate("Day"));
}

TEST_F(PageViews, TheAddButtonTakesTheFirstFreeNumberUpToTheLimit)
{
    const auto add = [this] { emit tree().SignalMenuNewView({}); };
    // With 1, 2 and 4 taken, the first free number is 3, not one more than the highest.
    for (const char* name : {"NewView1", "NewView2", "NewView4"})
        addView(name, {});
    // Set to a different split beforehand, so that the switch to Split4 by the new view can be
    // seen.
    page->SetSplitType(Split::Split9);
    add();
    EXPECT_EQ(currentView(), "NewView3");
    EXPECT_EQ(page->GetSplitType(), Split::Split4);
    // The new row opens for editing with its generated name. "NewView1" is taken, so the rename is
    // refused and "NewView3" stays.
    EXPECT_EQ(finishEditing("NewView1"), "NewView3");
    EXPECT_TRUE(row("NewView3").isValid());

    // Four views exist by now, and the numbers 5 to 16 add twelve more, which makes 16.
    for (int number = 5; number <= 16; ++number)
        CPluginContext::Instance()->GetViewManager()->CreateView(std::to_string(number), 1, {}, false, {});
    // Drops what the steps before have reported, so the empty list below speaks for the refused
    // add alone.
    notices.clear();
    EXPECT_TRUE(answering(QDialog::Accepted, add).contains("FailedToAddTheNumberCBDsbCBH"));
    EXPECT_EQ(stored().size(), 16u);
    EXPECT_THAT(notices.shown(), ElementsAre());
}

TEST_F(PageViews, RenamingWorksOnPlainNames)
{
    openChangedView();
    // A taken name and a blank one are each refused with their own message, in this order, and
    // neither touches the pending change in "Day".
    renameView("Night", "Day");
    renameView("Day", " ");
    EXPECT_THAT(notices.shown(), ElementsAre("ThisNameAlreadyExists", "TheNameIsRequired"));
    EXPECT_EQ(row("Night").data(), "Night");
    EXPECT_EQ(row("Day").data(), "Day   Editing");

    // The editor offers the bare "Day", without the editing mark that the row displays; otherwise
    // the mark would end up in the name.
    EXPECT_EQ(renameView("Day", "Dawn"), "Day");
    // Renaming stores the name but not the pending change, so the mark stays.
    EXPECT_EQ(row("Dawn").data(), "Dawn   Editing");
    EXPECT_THAT(stored(), ElementsAre(Key("Dawn"), Key("Night")));
}

TEST_F(PageViews, ARefusedNameOfAGroupOrCameraGivesWayToTheStoredOne)
{
    emit tree().signalMenuModifyName(row("Gate"));
    finishEditing(" Door ");
    EXPECT_EQ(row("Door").data(ScreenModelKit::ItemRole::ElementNameRole), "Door");

    // A persistent index keeps pointing at the group while the tree changes under it, whereas a
    // plain one could go stale.
    const QPersistentModelIndex group = row("Door").parent();
    const QVariant groupName = group.data();
    emit tree().signalMenuModifyName(group);
    // Two blanks count as an empty name once trimmed.
    finishEditing("  ");
    EXPECT_EQ(QToolTip::text(), "TheNameIsRequired");
    EXPECT_EQ(group.data(), groupName);

    emit tree().signalMenuModifyName(group);
    // The right is withdrawn after the editor has opened, so the refusal comes when the name is
    // committed and not when editing starts.
    test::deny(ScreenModelKit::Right::ManageGroups);
    answering(QDialog::Accepted, [this] { finishEditing("Park"); });
    EXPECT_EQ(group.data(), groupName);
}

TEST_F(PageViews, DeletingAsksFirstAndClosesTheView)
{
    openChangedView();
    // The GUID is copied when the lambda is made, so the last call can still name a view that no
    // longer exists.
    const auto remove = [this, guid = stored()["Day"].guid] { emit tree().SignalMenuDeleteView(guid); };
    answering(QDialog::Rejected, remove);
    EXPECT_EQ(currentView(), "Day");

    answering(QDialog::Accepted, remove);
    EXPECT_THAT(stored(), ElementsAre(Key("Night")));
    EXPECT_FALSE(row("Day").isValid());
    // The gate stood in the second window; both windows being empty shows that the deleted view
    // was closed.
    EXPECT_THAT(shown(2), ElementsAre("", ""));

    // For a GUID that is not stored there is nothing to confirm, so a message takes the place of
    // the question.
    EXPECT_EQ(answering(QDialog::Accepted, remove), "");
    EXPECT_TRUE(notices.saw("PleaseSelectACustomView"));
}

TEST_F(PageViews, ChangingOrDeletingAViewWhileAViewCycleRunsAsksOnlyToStopTheCycleFirst)
{
    openChangedView();
    Page* second = open(1);
    second->SwitchToCycleTab();
    ASSERT_TRUE(second->StartViewCycle("", 20));
    ASSERT_TRUE(second->IsViewCycling());
    const QString question = "ThisOperationWillStopCustomAuto-switchingAreYouSureToContinue";
    // Spelled out here because saveFromBalloon accepts each warning, and this test has to reject
    // one.
    const auto save = [this] {
        click(page->findChild<QWidget*>("m_pBtnViewSave") ? "m_pBtnViewSave" : "m_pBtnViewSaveEx");
        child<QLineEdit>("m_lineEditViewName").setText("Dawn");
        click("m_btnSave");
    };
    const auto remove = [this, guid = stored()["Night"].guid] { emit tree().SignalMenuDeleteView(guid); };

    EXPECT_TRUE(answering(QDialog::Rejected, save).contains(question));
    // The text is kept because it must hold the question about the cycle and must not hold the
    // usual one about deleting.
    const QString refused = answering(QDialog::Rejected, remove);
    EXPECT_TRUE(refused.contains(question));
    EXPECT_FALSE(refused.contains("AreYouSureToDeleteTheSelectedCustomView"));
    EXPECT_TRUE(second->IsViewCycling());
    EXPECT_THAT(stored(), ElementsAre(Key("Day"), Key("Night")));

    // One agreement covers both steps: the cycle stops and "Night" is deleted with no second
    // question.
    const QString agreed = answering(QDialog::Accepted, remove);
    EXPECT_TRUE(agreed.contains(question));
    EXPECT_FALSE(agreed.contains("AreYouSureToDeleteTheSelectedCustomView"));
    EXPECT_FALSE(second->IsViewCycling());
    EXPECT_THAT(stored(), ElementsAre(Key("Day")));
    // The cycle has stopped, so the save that was held up before passes without asking.
    EXPECT_EQ(saveFromBalloon("Dawn"), "");
    EXPECT_THAT(stored(), ElementsAre(Key("Dawn")));
}

} // namespace
