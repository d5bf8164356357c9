/*
 * Tests the dialogs and controls for saving, naming and deleting views on their own, outside a
 * page. The button frame and the save balloon need no plugin and are checked through their widgets
 * and signal alone. The name dialog and the forced deletion work on the started plugin's view
 * manager, so their tests first fill it with views. Each of these two wraps its confirm click in a
 * lambda that also answers the message boxes it raises.
 */
#include "../../PluginTest.h"

#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/ui/Views/ForceDeleteCustomViewDlg.h>
#include <WatchDeckPlugin/ui/Views/ViewEditBaseFrame.h>
#include <WatchDeckPlugin/ui/Views/ViewNameEdit.h>
#include <WatchDeckPlugin/ui/Views/ViewSaveDlg.h>

#include <resources/EnglishTranslator.h>
#include <support/ModalBoxes.h>
#include <viewmodels/MainViewModel.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolTip>

using namespace WatchDeckPlugin;

namespace {

class ViewDialogs : public test::PluginTest {
protected:
    void SetUp() override { start(); }

    static ovixzentor::IViewManager& views() { return *CPluginContext::Instance()->GetViewManager(); }
    static std::string addView(const std::string& name)
    {
        // Two of the four windows are filled, which matches the "2" that the deletion table is
        // expected to show in its column 3.
        return views().CreateView(name, 1, {"gate", "", "dock", ""}, false, {});
    }
};

TEST(ViewEditFrame, SwitchesTheButtonsToSuitTheSelection)
{
    using Selection = CViewEditBaseFrame::Selection;
    using Cycling = CViewEditBaseFrame::Cycling;
    // The flags stand for division, save and save as, in the order of the vector that is built in
    // the loop.
    const std::tuple<Selection, Cycling, std::vector<bool>> cases[] = {
        {Selection::ViewGroup, Cycling::None, {false, false, false}},
        {Selection::None, Cycling::Window, {true, true, true}},
        {Selection::None, Cycling::Group, {false, true, true}},
        {Selection::DefaultView, Cycling::None, {true, false, true}},
        {Selection::DefaultView, Cycling::DefaultView, {false, false, true}},
        {Selection::CustomView, Cycling::Views, {true, true, true}},
    };
    // One frame serves all cases in turn, so a state left over from the case before would show up
    // as a wrong button.
    CViewEditBaseFrame frame;
    QWidget division, save, saveAs;
    frame.SetEditButtons(&division, &save, &saveAs);
    for (const auto& [selection, cycling, enabled] : cases) {
        // The save button's own permission is switched on each time, so its result depends on the
        // selection and the cycling.
        frame.SetSaveBtnEnabled(true);
        frame.UpdateButtonState(selection, cycling);
        EXPECT_EQ(std::vector({division.isEnabled(), save.isEnabled(), saveAs.isEnabled()}), enabled);
    }
}

TEST(SaveBalloon, OffersTheOpenViewsNameAndRefusesABlankOne)
{
    CViewSaveDlg balloon;
    auto* choice = balloon.findChild<QComboBox*>();
    auto* name = balloon.findChild<QLineEdit*>("m_lineEditViewName");
    auto* save = balloon.findChild<QPushButton*>();
    testing::MockFunction<void(CViewSaveDlg::ViewSaveMode, const QString&)> saved;
    QObject::connect(&balloon, &CViewSaveDlg::signalSaveView, saved.AsStdFunction());
    // Exactly one call is allowed, with the blanks still in the name, so the balloon does not trim
    // it. A signal from the blank attempt would fail the test.
    EXPECT_CALL(saved, Call(CViewSaveDlg::NewView, QString(" Night "))).WillOnce([&] {
        // The balloon has to be hidden before the signal goes out, so that whatever the receiver
        // opens does not compete with it.
        EXPECT_FALSE(balloon.isVisible());
    });

    balloon.SetSaveMode(CViewSaveDlg::CurrentView, "Day");
    // The save modes double as positions in the combo box. Switching to a new view clears the
    // name, and switching back brings "Day" again.
    choice->setCurrentIndex(CViewSaveDlg::NewView);
    EXPECT_EQ(name->text(), "");
    choice->setCurrentIndex(CViewSaveDlg::CurrentView);
    EXPECT_EQ(name->text(), "Day");

    // Without an open view there is nothing to choose between, so the box is locked.
    balloon.SetSaveMode(CViewSaveDlg::NewView);
    EXPECT_FALSE(choice->isEnabled());
    balloon.show();
    name->setText("  ");
    save->click();
    EXPECT_EQ(QToolTip::text(), "TheNameIsRequired");
    EXPECT_TRUE(balloon.isVisible());

    name->setText(" Night ");
    save->click();
}

TEST_F(ViewDialogs, SaveAsChecksTheNameAndAsksBeforeOverwriting)
{
    const std::string day = addView("Day");
    ScreenModelKit::StruViewModelParam options;
    // Default and custom views both have to be in the model, because the name is compared with
    // both kinds.
    options.bShowDefaultViewGroup = options.bShowDefaultViews = true;
    options.bShowCustomViewGroup = options.bShowCustomViews = true;
    const CMainViewModel model(options, &views());
    CViewNameEdit dialog(&model);
    // Returns true when the dialog accepted the name and closed. The same dialog is reused for
    // each call, so results of an earlier call must not linger.
    const auto confirm = [&](const QString& name, QDialog::DialogCode answer) {
        dialog.show();
        const test::ModalBoxes boxes(answer);
        dialog.findChild<QLineEdit*>()->setText(name);
        dialog.GetConfirmBtn()->click();
        return !dialog.isVisible();
    };

    EXPECT_FALSE(confirm("  ", QDialog::Accepted));
    EXPECT_EQ(QToolTip::text(), "TheNameIsRequired");
    EXPECT_FALSE(confirm(CMainViewModel::GetViewName(model.GetDefaultViewIndexBySplitType(2)), QDialog::Accepted));
    EXPECT_EQ(QToolTip::text(), "CanNotModifyTheDefaultView");
    // Declining the overwrite keeps the dialog open and leaves no view marked for replacement.
    EXPECT_FALSE(confirm("Day", QDialog::Rejected));
    EXPECT_EQ(dialog.GetCoverGUID(), "");

    // " Day " is trimmed before the comparison, so it meets the stored "Day" and takes over its
    // GUID.
    EXPECT_TRUE(confirm(" Day ", QDialog::Accepted));
    EXPECT_EQ(dialog.GetCoverGUID(), day);
    // Names are compared with regard to case, so "day" is new. It closes the dialog although any
    // question would have been rejected, and the GUID from the call before is cleared.
    EXPECT_TRUE(confirm(" day ", QDialog::Rejected));
    EXPECT_EQ(dialog.GetInputName(), "day");
    EXPECT_EQ(dialog.GetCoverGUID(), "");
}

TEST_F(ViewDialogs, ViewsOverTheLimitHaveToBeDeleted)
{
    Resources::CEnglishTranslator english; // the keys have no place for the number
    QCoreApplication::installTranslator(&english);
    for (int number = 1; number <= 16; ++number)
        addView(std::to_string(number));
    // With 16 views none is over the limit, so exec() has to return by itself; nothing here would
    // close a dialog that waited.
    EXPECT_EQ(CForceDeleteCustomViewDlg().exec(), QDialog::Rejected);

    // Elements in braces are evaluated from left to right, so "17" is created before "18".
    const std::string guids[] = {addView("17"), addView("18")};
    CForceDeleteCustomViewDlg dialog;
    dialog.show();
    const auto* counter = dialog.findChild<QLabel*>("m_pDataLabel2");
    const auto check = [&](const QString& name) {
        auto* table = dialog.findChild<QTableWidget*>();
        // The text may match more than one cell, and the last hit is taken. Its row is what
        // counts, as the check box sits in column 0.
        table->item(table->findItems(name, Qt::MatchExactly).last()->row(), 0)->setCheckState(Qt::Checked);
    };
    const auto confirm = [&](QDialog::DialogCode answer) {
        const test::ModalBoxes boxes(answer);
        dialog.findChild<QPushButton*>("m_pConfirmBtn")->click();
        return boxes.seen().join(' ').toStdString();
    };
    EXPECT_EQ(counter->text(), "0/2");
    EXPECT_EQ(dialog.findChild<QTableWidget*>()->item(0, 3)->text(), "2");

    check("17");
    // One of the two required views is ticked, so the dialog states the minimum and deletes
    // nothing.
    EXPECT_THAT(confirm(QDialog::Accepted), testing::HasSubstr("at least 2"));
    check("18");
    EXPECT_EQ(counter->text(), "2/2");
    // Both are ticked now, but a rejected question still leaves all 18 in place.
    confirm(QDialog::Rejected);
    EXPECT_EQ(views().GetViewCount(), 18);

    confirm(QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // 18 - 2 = 16, and the lookups below make sure that the ticked views are the ones that went.
    EXPECT_EQ(views().GetViewCount(), 16);
    for (const std::string& guid : guids)
        EXPECT_EQ(views().GetViewByGUID(guid), nullptr);
}

} // namespace
