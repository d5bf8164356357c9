/*
 * Tests a tree view whose rows carry buttons, an editable name and a tip. The fixture shows a
 * single row and collects the role that each click signal reports; the tests send mouse, key and
 * help events and compare those roles, the stored name or the painted row. Points to click come
 * from the view's own geometry.
 */
#include <OvixGUIToolkit/model/StandardItemModel.h>
#include <OvixGUIToolkit/views/TreeView.h>
#include <OvixGUIToolkit/views/TreeViewWithRightPixmapDelegate.h>

#include <support/Wait.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gmock/gmock.h>

using namespace OvixGUIToolkit;
using testing::ElementsAre;

namespace {

class TreeView : public testing::Test {
protected:
    TreeView()
    {
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        item->setData(picture, ItemButton1IconRole);
        // An empty pixmap means that the button is absent: its rectangle is empty, so it takes no
        // clicks.
        item->setData(QPixmap(), ItemButton2IconRole);
        item->setData(picture, ItemButton3IconRole);
        item->setData(NameEditor, EditorKindRole);
        item->setData(5, EditorMaxLengthRole);
        model.appendRow(item);
        view.setModel(&model);
        // setItemDelegate does not take ownership; the parent passed here deletes the delegate.
        view.setItemDelegate(new CTreeViewWithRightPixmapDelegate(&view));
        // Double-click is left out of the triggers, so it opens the row without starting a rename.
        view.setEditTriggers(QAbstractItemView::EditKeyPressed);
        view.show();
        QObject::connect(&view, &CTreeView::SignalClicked,
                         [this](const QModelIndex&, CItemDataRole role) { clicks.push_back(role); });
    }

    QPoint centreOf(CItemDataRole button) const { return view.ButtonRect(item->index(), button).center(); }
    QPoint body() const { return view.visualRect(item->index()).topLeft() + QPoint(5, 5); }

    // Qt removes a closed editor by deferred deletion, so settling first keeps findChild from
    // returning that of an earlier call.
    QLineEdit* startEditing()
    {
        test::settle();
        view.edit(item->index());
        return view.findChild<QLineEdit*>();
    }

    // Declared before the view so that it outlives it. It owns the item from appendRow on.
    CStandardItemModel model;
    QStandardItem* item = new CStandardItem("Gate");
    CTreeView view;
    std::vector<CItemDataRole> clicks;
};

TEST_F(TreeView, ReportsTheButtonThatWasPressedAndReleased)
{
    EXPECT_TRUE(view.ButtonRect(item->index(), ItemButton2IconRole).isEmpty());
    EXPECT_LT(centreOf(ItemButton1IconRole).x(), centreOf(ItemButton3IconRole).x());
    for (const QPoint& point : {centreOf(ItemButton1IconRole), centreOf(ItemButton3IconRole), body()})
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    // Neither a right click nor a press on one button with the release on another may add a role.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, centreOf(ItemButton1IconRole));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centreOf(ItemButton1IconRole));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centreOf(ItemButton3IconRole));
    EXPECT_THAT(clicks, ElementsAre(ItemButton1IconRole, ItemButton3IconRole, ItemBodyRole));
}

TEST_F(TreeView, ADoubleClickOnAButtonWorksItOnceAndDoesNotOpenTheRow)
{
    const QSignalSpy opened(&view, &CTreeView::SignalDoubleClicked);
    // Sent to the window, so that Qt routes the presses itself as for real input; the point is
    // therefore in the view's coordinates.
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {},
                       view.viewport()->mapTo(&view, centreOf(ItemButton1IconRole)));
    EXPECT_THAT(clicks, ElementsAre(ItemButton1IconRole));
    EXPECT_EQ(opened.size(), 0);
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {}, view.viewport()->mapTo(&view, body()));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(TreeView, ARenameKeepsTheTypedTextAndIsReportedUnlessCancelled)
{
    const QSignalSpy finished(&view, &CTreeView::SignalEditingFinished);
    QLineEdit* editor = startEditing();
    QTest::keyClicks(editor, "Lost");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(finished.size(), 0);

    editor = startEditing();
    QTest::keyClicks(editor, "Porch door");
    // This changes the row's data under the open editor, at which a stock Qt view reloads the
    // editor from the model and loses the typed text.
    item->setToolTip("the camera's state changed meanwhile");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return finished.size() == 1; }));
    // The limit of 5 cuts the typed text after "Porch", which replaces "Gate" instead of following
    // it.
    EXPECT_EQ(finished[0][0].toModelIndex().data().toString(), "Porch");
}

} // namespace

// Names come from operators and devices: what they type is what the tree shows, in the order typed.
TEST_F(TreeView, ShowsNamesAsTypedInRowsAndTips)
{
    item->setData("View: <b>Bold</b>\nDouble-click to open", Qt::ToolTipRole);
    QHelpEvent help(QEvent::ToolTip, body(), view.viewport()->mapToGlobal(body()));
    QApplication::sendEvent(view.viewport(), &help);
    // Reading the tip back as a document gives what the user sees: unescaped markup would lose its
    // tags here.
    QTextDocument tip;
    tip.setHtml(QToolTip::text());
    EXPECT_EQ(tip.toPlainText(), "View: <b>Bold</b>\nDouble-click to open");
    QToolTip::hideText();

    const auto rowAs = [this](const QString& name) {
        item->setText(name);
        test::settle();
        return view.viewport()->grab(view.visualRect(item->index())).toImage();
    };
    const QImage typed = rowAs("Gate north");
    // U+202E forces the text after it to run right to left and U+2067 opens a right-to-left
    // passage; the row must look as it does without them.
    EXPECT_EQ(rowAs(QString("Gate ") + QChar(0x202e) + "north"), typed);
    EXPECT_EQ(rowAs(QString(QChar(0x2067)) + "Gate north"), typed);
}
