/*
 * Drives the group tree with synthetic mouse, key and drop events and checks the selection, the
 * drags and the signals that result. The fixture builds a small model of groups and cameras, and
 * its helpers turn row names into indexes and viewport positions. Positions are looked up when
 * they are needed, because opening or collapsing a group moves the rows below it. Signals about
 * drops are read as short texts such as "2 in 1", for row 2 in group 1.
 */
#include <ScreenModelKit/ItemRoles.h>
#include <ovixzentor/IElement.h>
#include <viewmodels/GroupTreeView.h>

#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>
#include <support/Printers.h>

using namespace ScreenModelKit;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// A drop knows its source only during a real drag, so the tests report their own drops directly.
struct View : deskframe::CGroupTreeView {
    using CGroupTreeView::ReportOwnDrop;
};

// Groups "A" to "D" with three cameras each ("A0" ...); "A" and "B" are open.
class GroupTreeView : public testing::Test {
protected:
    enum Half { Upper, Lower };

    GroupTreeView()
    {
        for (const QString name : {"A", "B", "C", "D"}) {
            auto* group = new QStandardItem(name);
            group->setData(NodeType::GroupNode, ItemRole::ViewNodeTypeRole);
            for (int row = 0; row < 3; ++row) {
                auto* camera = new QStandardItem(name + QString::number(row));
                camera->setData(NodeType::ElementNode, ItemRole::ViewNodeTypeRole);
                camera->setData(ovixzentor::IElement::Camera, ItemRole::ElementTypeRole);
                group->appendRow(camera);
            }
            model.appendRow(group);
        }
        view.setModel(&model);
        view.SetMultiSelection(true);
        view.SetDragEnabled(true);
        // Only these two need a call, since the view has opened the groups by now.
        view.collapse(item("C"));
        view.collapse(item("D"));
        // Tall enough for the ten visible rows with room below them, where emptySpace lies.
        view.resize(300, 600);
        view.show();
        mimeData.setData("Group/Stream", {});
    }

    // Needs a name that exists, as first() on an empty list is not allowed.
    QModelIndex item(const QString& name) const { return model.findItems(name, Qt::MatchRecursive).first()->index(); }

    QPoint at(const QString& name, Half half = Upper) const
    {
        // One pixel inside the upper or lower edge, so the position is clearly in one half of the
        // row. A row in a collapsed group has an empty rectangle and no useful position.
        const QRect rect = view.visualRect(item(name));
        return {rect.center().x(), half == Upper ? rect.top() + 1 : rect.bottom() - 1};
    }

    void click(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, at(name));
    }

    // The drag that pulling at the row starts, if any.
    const QDrag* pull(const QString& name)
    {
        // Kept for the release, because starting a drag can collapse the groups and move the row
        // away.
        const QPoint start = at(name);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        // Built by hand so that it carries the held left button. The 40 pixels are well beyond the
        // default distance at which Qt starts a drag.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(40, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        return view.findChild<QDrag*>();
    }

    // No drag is running in the application, so the event has no source and the view takes the
    // drop as coming from elsewhere. The enter event goes first, as it would in a real drag.
    void dropFromOutside(const QPoint& position)
    {
        QDragEnterEvent enter(position, Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QDropEvent drop(position, Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &drop);
    }

    QStringList selection() const
    {
        QStringList names;
        for (const QModelIndex& index : view.selectionModel()->selectedRows())
            names << index.data().toString();
        return names;
    }

    static QString positionIn(QSignalSpy& spy)
    {
        if (spy.isEmpty())
            return "nothing";
        // Takes the signal out of the spy, so that each step of a loop sees only its own.
        const QVariantList arguments = spy.takeFirst();
        return arguments[0].toString() + " in " + arguments[1].toString();
    }

    const QPoint emptySpace{100, 590};
    QStandardItemModel model;
    View view;
    QMimeData mimeData;
};

TEST_F(GroupTreeView, ShiftSelectsARangeOfGroupsButNoCamera)
{
    click("B");
    // The range would end at a camera, so the selection stays as it was.
    click("A1", Qt::ShiftModifier);
    EXPECT_THAT(selection(), ElementsAre("B"));
    // The range runs over the groups alone: the cameras of "B" lie between the rows but are left
    // out.
    click("D", Qt::ShiftModifier);
    EXPECT_THAT(selection(), UnorderedElementsAre("B", "C", "D"));
}

TEST_F(GroupTreeView, ACameraSelectionStaysWithinItsGroup)
{
    click("A0");
    // With "A0" selected, neither Ctrl, Shift nor Shift+End may bring in a row of another group.
    click("B0", Qt::ControlModifier);
    click("B0", Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_THAT(selection(), ElementsAre("A0"));

    click("A2", Qt::ControlModifier);
    EXPECT_THAT(selection(), UnorderedElementsAre("A0", "A2"));
    click("A0", Qt::ControlModifier);
    // Ctrl has just taken "A0" out again, and a click below the rows does not clear what is left.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, emptySpace);
    EXPECT_THAT(selection(), ElementsAre("A2"));
}

// With nothing current an invalid index, which has no parent either, counts as a group row: Ctrl leaves the press
// to the tree, and Shift, with no row to extend from, selects nothing, where the tree would select every row from
// the top of the first group down to the one clicked.
TEST_F(GroupTreeView, WithNothingCurrentCtrlSelectsTheRowClickedAndShiftNothing)
{
    for (const QString row : {"B1", "C"}) {
        SCOPED_TRACE(row.toStdString());
        // Both are cleared in each round, because the Ctrl click of the round before leaves a
        // current row and a selection.
        view.setCurrentIndex({});
        view.selectionModel()->clear();
        click(row, Qt::ShiftModifier);
        EXPECT_THAT(selection(), IsEmpty());
        EXPECT_FALSE(view.currentIndex().isValid());

        click(row, Qt::ControlModifier);
        EXPECT_THAT(selection(), ElementsAre(row));
    }
}

TEST_F(GroupTreeView, ReportsDoubleAndRightClicksWithoutActingOnThem)
{
    QSignalSpy doubleClicks(&view, &View::SignalItemDoubleClicked);
    QSignalSpy rightClicks(&view, &View::SignalItemRightClicked);
    // The empty space must add no signal, so each spy ends up with the one entry for "C".
    for (const QPoint& position : {at("C"), emptySpace}) {
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, position);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, position);
        QApplication::sendEvent(view.viewport(), &menu);
    }
    EXPECT_THAT(doubleClicks, ElementsAre(QVariantList{item("C")}));
    EXPECT_THAT(rightClicks, ElementsAre(QVariantList{item("C")}));
    EXPECT_FALSE(view.isExpanded(item("C")));
}

TEST_F(GroupTreeView, DragsAGroupOnlyWhenAllowedAndKeepsItThroughTheCollapse)
{
    view.SetGroupDragEnabled(false);
    EXPECT_EQ(pull("B"), nullptr);
    // A refused drag must not collapse the groups either.
    EXPECT_TRUE(view.isExpanded(item("A")));

    view.SetGroupDragEnabled(true);
    const QDrag* drag = pull("B");
    ASSERT_NE(drag, nullptr);
    EXPECT_THAT(drag->mimeData()->formats(), ElementsAre("Group/Stream"));
    EXPECT_FALSE(view.isExpanded(item("A")));

    // No row is left at the place of the press.
    QSignalSpy drops(&view, &View::SignalDrop);
    // The groups are collapsed now, so the position is that of the last of four rows. Its lower
    // half means behind it: row 4 at the top level, where the parent is -1.
    view.ReportOwnDrop(at("D", Lower));
    EXPECT_EQ(positionIn(drops), "4 in -1");
}

TEST_F(GroupTreeView, ReportsWhereADroppedCameraBelongs)
{
    // Over a camera, the half decides between the place before and after it. The upper half of a
    // group row sends a foreign camera to the end of the group above, so "B" gives "3 in 0" and
    // "A" nothing, while an own camera goes to the top of the group itself. The lower half means
    // the top of an open group but the end of a closed one, as "D" shows with "3 in 3".
    const struct {
        QPoint position;
        const char* ownCamera;
        const char* foreignCamera;
    } cases[] = {
        {at("B1", Upper), "1 in 1", "1 in 1"}, {at("B1", Lower), "2 in 1", "2 in 1"},
        {at("A", Upper), "0 in 0", "nothing"}, {at("B", Upper), "0 in 1", "3 in 0"},
        {at("B", Lower), "0 in 1", "0 in 1"},  {at("D", Lower), "3 in 3", "3 in 3"},
        {emptySpace, "nothing", "nothing"},
    };
    QSignalSpy ownDrops(&view, &View::SignalDrop);
    QSignalSpy foreignDrops(&view, &View::SignalDragDropFromOther);
    view.setAcceptDrops(true);
    // The own drops below belong to this drag of a camera. After a drag of a group they would be
    // placed among the groups.
    ASSERT_NE(pull("A0"), nullptr);
    for (const auto& drop : cases) {
        SCOPED_TRACE(drop.position.y());
        view.ReportOwnDrop(drop.position);
        dropFromOutside(drop.position);
        EXPECT_EQ(positionIn(ownDrops), drop.ownCamera);
        EXPECT_EQ(positionIn(foreignDrops), drop.foreignCamera);
    }

    // The data still has the old format, so the same drop that was reported above must now be
    // ignored.
    view.SetMimeType("Other/Format");
    dropFromOutside(at("B1"));
    EXPECT_THAT(foreignDrops, IsEmpty());
}

} // namespace
