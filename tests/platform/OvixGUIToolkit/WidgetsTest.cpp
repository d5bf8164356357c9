/*
 * Tests the toolkit's dialogs, notices and input widgets in one process, reading the outcome from
 * Qt's own state: window geometry, cache keys, signal spies and the list of top-level widgets.
 * Modal boxes block their caller, so their tests hand a callback to test::ModalBoxes beforehand,
 * and that callback answers the box while the call is still running. The notices of
 * CInformationDlg form one pile shared by the whole process, which is why several tests empty it
 * with CloseAll before they count or after they finish.
 */
#include <OvixGUIToolkit/core/ObjectSingleton.h>
#include <OvixGUIToolkit/core/Wait.h>
#include <OvixGUIToolkit/dialogs/ChaseDialog.h>
#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <OvixGUIToolkit/dialogs/PrintCaptureDialog.h>
#include <OvixGUIToolkit/dialogs/WaitWatcher.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/views/LocationViewWidget.h>
#include <OvixGUIToolkit/views/TableWidget.h>
#include <OvixGUIToolkit/widgets/FullScreenWidget.h>
#include <OvixGUIToolkit/widgets/ShadeFrame.h>
#include <OvixGUIToolkit/widgets/VolumeButton.h>

#include <support/Environment.h>
#include <support/ModalBoxes.h>
#include <support/Printers.h>
#include <support/Wait.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

using namespace OvixGUIToolkit;

namespace {

// It can be built without arguments, so Instance() may create it at the first call, from whichever
// thread that call comes.
struct MadeOnDemand : QObject, CObjectSingleton<MadeOnDemand> {};

// Without a default constructor, Instance() cannot make one: it yields null until CreateInstance
// has been given a parent, and null again once that parent has deleted the object.
struct NeedsAParent : QObject, CObjectSingleton<NeedsAParent> {
    explicit NeedsAParent(QObject* parent) : QObject(parent) {}
};

TEST(BaseDialog, StaysAboveAParentThatHasMovedToAnotherWindow)
{
    // The dialog is shown and hidden once while its parent still belongs to page, so it already
    // has a native window tied to page's window. The second show has to work out the transient
    // parent anew from where cell is now; a value kept from the first show would still name page.
    QWidget page;
    QWidget fullScreen;
    QWidget cell(&page);
    CBaseDialog dialog(&cell);
    page.show();
    fullScreen.show();
    dialog.show();
    dialog.hide();

    cell.setParent(&fullScreen);
    dialog.show();
    EXPECT_EQ(dialog.windowHandle()->transientParent(), fullScreen.windowHandle());
}

// Where a window manager takes a window in, a move just before the window is mapped can leave Qt believing that it
// stands elsewhere; so the dialog's window is made in the place where the dialog is shown.
TEST(BaseDialog, ItsWindowIsMadeCentredOnItsParentEachTimeItIsShown)
{
    QWidget page;
    page.setGeometry(120, 80, 640, 480);
    page.show();
    CBaseDialog dialog(&page);
    dialog.setFixedSize(300, 200);
    // One entry for each native window that the dialog gets, holding the geometry that the dialog
    // had at that moment.
    std::vector<QRect> madeAt;
    struct CreationSpy : QObject {
        using QObject::QObject;
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Qt sends WinIdChange when a widget's native window comes into being, which is before
            // show() has returned, so the position is caught ahead of any later correction.
            if (event->type() == QEvent::WinIdChange)
                seen();
            // The event goes on to the dialog, since the spy only watches.
            return false;
        }
    } spy;
    spy.seen = [&] { madeAt.push_back(dialog.geometry()); };
    dialog.installEventFilter(&spy);

    // Centres are whole pixels and may be rounded either way, hence the tolerance of 2 in each
    // direction.
    const auto expectCentred = [&](const char* when) {
        const QPoint offset = dialog.geometry().center() - page.geometry().center();
        EXPECT_LE(std::max(std::abs(offset.x()), std::abs(offset.y())), 2) << when;
    };
    dialog.show();
    // A single creation whose geometry equals the final one means that the dialog was placed first
    // and then made, not made and then moved.
    ASSERT_EQ(madeAt.size(), 1U);
    EXPECT_EQ(madeAt.front(), dialog.geometry());
    expectCentred("first");

    dialog.hide();
    // The second show must follow the parent. With the page at (200, 150) and 640 x 480 in size, a
    // dialog of 300 x 200 belongs at about (370, 290), as 200 + (640 - 300) / 2 = 370 and 150 +
    // (480 - 200) / 2 = 290.
    page.move(200, 150);
    dialog.show();
    expectCentred("again");
}

// Qt keeps a drawing of each icon in its pixmap cache: a cross of each dialog's or notice's own would pile up there.
TEST(BaseDialog, SharesItsCloseButtonsCrossWithEveryDialogAndNotice)
{
    CInformationDlg::CloseAll();
    CBaseDialog first;
    CBaseDialog second;
    CInformationDlg::ShowInformationAtScreenRightBottom("A notice");
    // The two dialogs are never shown, so they are listed by hand; the notice is reachable only
    // through the top-level widgets, where the visibility test leaves out notices that are closed
    // but not yet deleted.
    std::vector<QWidget*> windows = {&first, &second};
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && dynamic_cast<CInformationDlg*>(window))
            windows.push_back(window);
    }
    ASSERT_EQ(windows.size(), 3U);
    std::set<qint64> crosses;
    for (QWidget* window : windows) {
        // An unshown widget has not had its style applied yet, and the icon and its size may come
        // from there.
        window->ensurePolished();
        const auto* button = window->findChild<QToolButton*>("m_pCloseBtn");
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->iconSize(), QSize(14, 14));
        // Copies of one QIcon share a cache key while icons drawn separately have different ones,
        // so a set with a single key means one shared cross.
        crosses.insert(button->icon().cacheKey());
    }
    EXPECT_EQ(crosses.size(), 1U);
    CInformationDlg::CloseAll();
}

TEST(ObjectSingleton, BelongsToTheGuiThreadAndIsForgottenWithItsParent)
{
    // join() blocks the GUI thread, so Instance() has to finish without the help of that thread's
    // event loop and still leave the object belonging to the GUI thread. An object left on the
    // worker would have no running thread to deliver its events.
    std::thread(&MadeOnDemand::Instance).join();
    EXPECT_EQ(MadeOnDemand::ExistingInstance()->thread(), qApp->thread());
    MadeOnDemand::DestroyInstance();
    EXPECT_EQ(MadeOnDemand::ExistingInstance(), nullptr);
    {
        // The inner scope ends the parent's life, and with it the singleton's. A second
        // CreateInstance in between returns the existing object instead of a new one.
        QObject parent;
        const NeedsAParent* first = NeedsAParent::CreateInstance(&parent);
        EXPECT_EQ(NeedsAParent::CreateInstance(&parent), first);
        EXPECT_EQ(NeedsAParent::Instance(), first);
    }
    EXPECT_EQ(NeedsAParent::Instance(), nullptr);
}

// Qt warns about a rule or a picture that it cannot use when it first paints the widget.
TEST(Skin, DressesTheCommonWidgetsWithoutAWarning)
{
    QDialog window;
    ApplySkin(&window);
    auto* column = new QVBoxLayout(&window);
    for (QWidget* widget :
         QWidgetList{new CLocationViewWidget, new CTableWidget, new CVolumeButton, new QCheckBox, new QComboBox,
                     new QMenu, new QPushButton, new QSlider, new QSpinBox, new QTreeView}) {
        // Adding the widget to the layout makes window its parent, which brings it under the skin
        // and hands over ownership. It has to come before grab(), which paints the widget without
        // showing it and so makes Qt apply the rules.
        column->addWidget(widget);
        widget->grab();
    }
    // Lightness runs from 0 to 255, so a value below 64 means a dark corner: the skin reaches the
    // window's own background and not just the widgets in it.
    EXPECT_LT(window.grab().toImage().pixelColor(0, 0).lightness(), 64);
}

TEST(WarningBox, OnlyTheConfirmButtonMeansYesAndTheParentMayGoMeanwhile)
{
    auto* parent = new QWidget;
    // The box blocks inside CheckMessageInfo, so the answer must be in place before the call;
    // boxes lives until the call has returned.
    const auto ask = [&](std::function<void(QDialog&)> answer) {
        const test::ModalBoxes boxes(std::move(answer));
        return CWarningDlg::CheckMessageInfo("Hint", "Sure?", parent);
    };
    const auto click = [](const char* name) {
        return [name](QDialog& box) { box.findChild<QAbstractButton*>(name)->click(); };
    };
    EXPECT_EQ(ask(click("m_pConfirmBtn")), 1);
    EXPECT_EQ(ask(click("m_pCancelBtn")), 0);
    EXPECT_EQ(ask(click("m_pCloseBtn")), 0);
    // The parent is deleted from the event loop, after the answer callback has returned and while
    // the box is still open. The call must then come back with 0, as for a refusal. This case
    // stands last because parent is gone afterwards.
    EXPECT_EQ(ask([&](QDialog&) { QTimer::singleShot(0, qApp, [parent] { delete parent; }); }), 0);
}

TEST(WaitWatcher, ShadesTheWindowAndCannotBeDismissedUntilTheJobEnds)
{
    QWidget window;
    window.show();
    // Both flags are shared between the job's thread and the GUI thread, hence atomic. The job
    // cannot end before released is set, so each attempt to dismiss the dialog is made while the
    // job is certainly running.
    std::atomic_bool released = false;
    std::atomic_bool finished = false;
    const test::ModalBoxes boxes([&](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        // Neither Escape nor close() may have hidden the dialog, since the job still uses what the
        // caller's frame holds.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(window.findChild<CShadeFrame*>()->isVisible());
        // This comes last in the callback: set any earlier, it would let the job end and the
        // dialog close before the checks above.
        released = true;
    });
    const auto job = [&] {
        while (!released)
            qWait(1);
        finished = true;
    };
    CWaitWatcher::Instance()->Wait(job, &window, "Processing");
    // Wait may return only after the job's last statement. The window started without children, so
    // an empty list also shows that the shade and the dialog have been deleted, not merely hidden.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(window.children().isEmpty());
}

// The job writes on another thread into what the caller reads as soon as the wait returns, round after round, as
// the PTZ panel's capabilities are read; under the thread checker this fails unless the hand-over is one it sees.
TEST(WaitWatcher, TheCallerReadsWhatTheJobWroteOnceTheWaitReturns)
{
    QWidget window;
    window.show();
    // Ten rounds, each with its own letter, so a value left over from an earlier round cannot pass
    // for the current one. Strings of 40 characters are too long for the usual in-object buffers,
    // so the hand-over covers heap memory as well.
    for (char round = 'a'; round <= 'j'; ++round) {
        std::vector<std::string> written;
        CWaitWatcher::Instance()->Wait([&written, round] { written.assign(3, std::string(40, round)); }, &window,
                                       "Processing");
        ASSERT_EQ(written.size(), 3U);
        EXPECT_EQ(written.back(), std::string(40, round));
    }
    EXPECT_TRUE(window.children().isEmpty());
}

// Hidden before the screen has shown it, the modal dialog would later ask the X server for the focus of a window that
// is no longer viewable.
TEST(WaitWatcher, AJobThatEndsAtOnceClosesTheDialogOnlyOnceTheScreenShowsIt)
{
    QWidget window;
    window.show();
    CChaseDialog dialog(&window, "Processing");
    dialog.show();
    // No events have been processed since show(), so the window is not on the screen yet. This is
    // the state that the test needs; were it exposed already, the next call could close it at
    // once.
    ASSERT_FALSE(dialog.windowHandle()->isExposed());

    // The request to stop must be remembered: the dialog stays visible now and closes with
    // Accepted once the event loop has brought the exposure.
    dialog.OnImmediatelyStopChase();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(test::waitUntil([&] { return !dialog.isVisible(); }, std::chrono::seconds(1)));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(NoticePile, ShowsEqualTextsOnceAndSumsUpTheOldestWithoutOverlap)
{
    for (const char* text : {"1", "2", "2", "3", "4", "5", "6"})
        CInformationDlg::ShowInformationAtScreenRightBottom(text);
    // The second "2" adds nothing, which leaves six texts for five lines. The newest four keep
    // their own lines, and the summary takes the place of "1" and "2", hence the 2 at its end.
    EXPECT_EQ(CInformationDlg::ShownTexts(), QStringList({"AndMoreNotices2", "3", "4", "5", "6"}));
    QRegion covered;
    for (const QWidget* notice : QApplication::topLevelWidgets()) {
        if (notice->isVisible()) {
            // Each notice is compared with the area of all those before it, so every pair is
            // covered in one pass.
            EXPECT_FALSE(covered.intersects(notice->geometry()));
            covered += notice->geometry();
        }
    }
}

// While a menu is left open, the summary line may stand for thousands of texts; it stops remembering the oldest ones
// but still counts them.
TEST(NoticePile, CountsAllThatItSumsUp)
{
    CInformationDlg::CloseAll();
    for (int number = 1; number <= 1000; ++number)
        CInformationDlg::ShowInformationAtScreenRightBottom(QString("Clip %1 was written.").arg(number));
    // The four newest, 997 to 1000, have lines of their own, and 1000 - 4 = 996 are summed up.
    EXPECT_EQ(CInformationDlg::ShownTexts().front(), "AndMoreNotices996");
    CInformationDlg::CloseAll();
}

TEST(NoticePile, ShowsANameInItsTextAsTyped)
{
    CInformationDlg::CloseAll();
    // The tags must appear as characters and not turn the name bold, while U+202E, which would
    // reverse the direction of the text after it, is taken out.
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("<b>Gate</b>\u202e: The stream was lost."));
    QStringList texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && dynamic_cast<const CInformationDlg*>(window)) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                // Labels without text, such as one that holds a picture, are passed over. A label
                // that left its text format to Qt's guess would be missing from the list, and the
                // comparison would fail.
                if (!label->text().isEmpty() && label->textFormat() == Qt::PlainText)
                    texts.append(label->text());
            }
        }
    }
    EXPECT_EQ(texts, QStringList("<b>Gate</b>: The stream was lost."));
}

// A notice that drew its symbol afresh would leave one more copy in Qt's pixmap cache each time.
TEST(NoticePile, SharesOneDrawingOfItsSymbol)
{
    for (const char* text : {"first", "second", "third"})
        CInformationDlg::ShowInformationAtScreenRightBottom(text);
    std::set<qint64> symbols;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !dynamic_cast<const CInformationDlg*>(window))
            continue;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // The pixmap is null for a label that shows text. Copies of a pixmap keep its cache
            // key, so three notices sharing one drawing add a single entry.
            if (const QPixmap picture = label->pixmap(Qt::ReturnByValue); !picture.isNull())
                symbols.insert(picture.cacheKey());
        }
    }
    EXPECT_EQ(symbols.size(), 1U);
}

// Qt reads a skin afresh for each widget that carries one, and keeps what it read while that widget lives.
TEST(NoticePile, ReadsTheSkinOnceForAllItsNotices)
{
    CInformationDlg::CloseAll();
    for (const char* headline : {"First", "Second"})
        CInformationDlg::Show({Notice::Kind::Error, headline, "The stream was lost."}, nullptr);
    std::set<const QWidget*> carriers;
    int bold = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !dynamic_cast<const CInformationDlg*>(window))
            continue;
        // A style sheet also applies to a widget's descendants, so the search climbs from the
        // notice through its parents. One carrier for two notices means that the sheet sits on a
        // common ancestor.
        for (const QWidget* widget = window; widget; widget = widget->parentWidget()) {
            if (!widget->styleSheet().isEmpty())
                carriers.insert(widget);
        }
        const auto* headline = window->findChild<QLabel*>("noticeHeadline");
        ASSERT_NE(headline, nullptr);
        // The font takes on the skin's rules only when the label is polished. Both headlines being
        // bold shows that the shared sheet does reach each notice.
        headline->ensurePolished();
        bold += headline->font().bold();
    }
    EXPECT_EQ(carriers.size(), 1U);
    EXPECT_EQ(bold, 2);
    CInformationDlg::CloseAll();
}

TEST(PrintCaptureDialog, PrintsOnlyAReadablePicture)
{
    const QString path = test::dataFolder() + "Gate.png";
    CPrintCaptureDialog dialog;
    dialog.SetPixmapPath(path);
    // No picture has been written to the path yet. The same dialog is used again below, so a
    // failed load must not prevent a later one.
    EXPECT_FALSE(dialog.LoadPrint());
    EXPECT_FALSE(dialog.GetConfirmBtn()->isEnabled());

    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path);
    ASSERT_TRUE(dialog.LoadPrint());
    QPrinter printer;
    // The .pdf suffix makes QPrinter write a PDF file instead of looking for a real printer.
    printer.setOutputFileName(test::dataFolder() + "Gate.pdf");
    ASSERT_TRUE(dialog.Print(&printer));
    QFile printed(printer.outputFileName());
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A PDF states the pixel width of each embedded image in plain text, so this finds the 64 x 36
    // picture at its own resolution.
    EXPECT_TRUE(printed.readAll().contains("/Width 64"));
}

TEST(LinkedButton, TriggersItsActionAndFollowsIt)
{
    QWidget toolbar;
    auto* button = new QToolButton(&toolbar);
    CAction action("Record");
    const QSignalSpy triggered(&action, &QAction::triggered);
    action.SetLinkButton(button);
    // Linking the same button again must not add a second connection, or the one click below would
    // trigger the action twice.
    action.SetLinkButton(button);
    button->click();
    EXPECT_EQ(triggered.size(), 1);
    action.setText("Stop");
    action.setEnabled(false);
    EXPECT_EQ(button->toolTip(), "Stop");
    EXPECT_FALSE(button->isEnabled());
}

TEST(VolumeButton, SignalsOnlyWhatTheOperatorDoes)
{
    CVolumeButton button;
    const QSignalSpy opened(&button, &CVolumeButton::SignalSoundOpened);
    const QSignalSpy changed(&button, &CVolumeButton::SignalVolumeValueChanged);
    // These three calls come from the program and must stay silent, even the last, which forces
    // the volume from 50 down to the new maximum of 10.
    button.OpenSound();
    button.SetVolumeValue(50);
    button.SetVolumnRange(0, 10);
    button.click();
    QTest::keyClick(button.findChild<QSlider*>(), Qt::Key_Down);
    // Only the operator's steps are reported: the click turns the opened sound off, hence false,
    // and the Down key takes the volume from 10 to 9.
    EXPECT_EQ(opened, QList<QVariantList>({{false}}));
    EXPECT_EQ(changed, QList<QVariantList>({{9}}));
}

TEST(FullScreenWidget, ReturnsToItsPlaceAlsoWhenItsWindowIsClosed)
{
    QWidget page;
    auto* area = new CFullScreenWidget;
    (new QVBoxLayout(&page))->addWidget(area);
    page.resize(300, 200);
    page.show();
    // Read after show(), when the layout has given the area its place.
    const QRect place = area->geometry();

    area->EnterFullScreen();
    EXPECT_TRUE(area->isVisible() && area->window()->isFullScreen());
    EXPECT_FALSE(area->isWindow()) << "a window manager might not give it back";
    // While in full screen, the area is a child of another window, and that one is closed here
    // rather than the area itself. Closing it must send the area back instead of taking it along.
    area->window()->close();
    // The layout sets the geometry from the event loop, so the place may be right only some time
    // after the area has its old parent again.
    ASSERT_TRUE(test::waitUntil([&] { return !area->IsFullScreen() && area->geometry() == place; }));
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->window(), &page);
}

TEST(SearchBox, WalksThroughTheMatchesAndUnfoldsThem)
{
    QStandardItemModel model;
    for (const char* camera : {"North gate", "Porch", "Gate"}) {
        auto* group = new QStandardItem("Group");
        group->appendRow(new QStandardItem(camera));
        model.appendRow(group);
    }
    QTreeView tree;
    tree.setModel(&model);
    CLocationViewWidget box;
    box.SetView(&tree);

    box.setText("GATE");
    // The search ignores case and passes over "Porch". Return moves on to the next match and,
    // after the last, back to the first; each match lies in a group that has to be expanded to be
    // seen.
    for (const char* expected : {"North gate", "Gate", "North gate"}) {
        EXPECT_EQ(tree.currentIndex().data().toString(), expected);
        EXPECT_TRUE(tree.isExpanded(tree.currentIndex().parent()));
        QTest::keyClick(&box, Qt::Key_Return);
    }
    box.setText("cellar");
    EXPECT_TRUE(box.property("nothingFound").toBool());
}

TEST(LocationBox, ForgetsItsEditsOnceTheOperatorHasGoneOnElsewhere)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* box = new CLocationViewWidget;
    auto* elsewhere = new QLineEdit;
    column->addWidget(box);
    column->addWidget(elsewhere);
    window.show();
    // Focus events reach widgets of the active window only, so the window must be active before
    // the focus is moved about.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QSignalSpy changes(box, &QLineEdit::textChanged);

    // Opening a popup or switching windows takes the focus away for a while, and the edits can
    // still be undone afterwards. A mouse click elsewhere ends the editing, and then the undo
    // history goes.
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason}) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, "gate");
        elsewhere->setFocus(reason);
        EXPECT_EQ(box->isUndoAvailable(), reason != Qt::MouseFocusReason) << reason;
    }
    EXPECT_EQ(box->text(), "gategategate");
    // Three times four typed letters make 12 changes. Dropping the history must neither alter the
    // text nor emit textChanged, or there would be more.
    EXPECT_EQ(changes.size(), 12);
}

TEST(CheckTable, TheHeaderBoxSetsAndFollowsTheRows)
{
    CTableWidget table;
    table.setColumnCount(2);
    table.setRowCount(2);
    table.SetHeaderCheckable(0);
    for (int row : {0, 1}) {
        table.setItem(row, 0, new QTableWidgetItem);
        table.item(row, 0)->setCheckState(Qt::Unchecked);
    }
    table.show();
    const QSignalSpy reported(&table, &CTableWidget::SignalClicked);

    // The point (8, 8) lies in the first section of the header, on its check box. One click sets
    // both rows but is reported once, not once per row.
    QTest::mouseClick(table.horizontalHeader()->viewport(), Qt::LeftButton, {}, {8, 8});
    EXPECT_EQ(table.item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(reported.size(), 1);
    table.item(0, 0)->setCheckState(Qt::Unchecked);
    // One unchecked row is enough to clear the header box, although the other row stays checked.
    // That change is reported too, which makes two.
    EXPECT_EQ(table.horizontalHeaderItem(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(reported.size(), 2);
}

} // namespace
