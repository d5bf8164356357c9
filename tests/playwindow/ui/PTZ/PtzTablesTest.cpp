/*
 * Drives the pattern and patrol lists of the PTZ panel from two sides: what the models answer for
 * a row, and which signals the views emit when a button in that row is clicked. Small builders
 * make the records the models are filled from, and ShownList joins a model to a shown view so that
 * clicks go through real screen geometry. Between clicks the tests set the recording, playing or
 * running state through the model's setters, then check that the same button asks for the
 * opposite. Rows count from 0, while pattern and patrol numbers are the device's own.
 */
#include <playwindow/controller/PTZ/PTZRecords.h>
#include <playwindow/ui/PTZ/PatrolTable.h>
#include <playwindow/ui/PTZ/PatternTable.h>
#include <playwindow/ui/PTZ/PtzTableRoles.h>

#include <OvixGUIToolkit/views/RightToLeftPixmapDelegate.h>

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

using namespace OvixPlayWindow;
using OvixGUIToolkit::CItemDataRole;
using OvixGUIToolkit::CTreeViewWithRightPixmapDelegate;

namespace {

// Both ends are inclusive, so 1 and 4 describe four patterns. The range counts only while bValid
// is set.
FeatureMatrix::Pattern patterns(unsigned first, unsigned last)
{
    FeatureMatrix::Pattern capability;
    capability.bValid = true;
    capability.uFirstPatternNo = first;
    capability.uLastPatternNo = last;
    return capability;
}

// The points stay default-constructed, since the tests depend only on whether there are any. A
// negative count must not be passed: the cast would turn it into a huge size.
CruisePathStruct patrol(int number, int points)
{
    CruisePathStruct path;
    path.iCruiseNo = number;
    path.vecPoints.resize(std::size_t(points));
    return path;
}

// A role without data yields a null pixmap, so a button the model doesn't offer and one with an
// empty icon both read as absent.
bool hasButton(const QModelIndex& cell, CItemDataRole button)
{
    return !cell.data(button).value<QPixmap>().isNull();
}

// Without a brush from the model this gives the default brush's colour, black, so comparisons work
// for rows with no special colour too.
QColor textColour(const QAbstractItemModel& model, int row)
{
    return model.index(row, NameColumn).data(Qt::ForegroundRole).value<QBrush>().color();
}

/// A list on the screen, clicked as the operator clicks its buttons.
template <class View, class Model> struct ShownList {
    // The view has to be laid out and visible before click() can ask it where a cell lies.
    ShownList()
    {
        view.resize(300, 400);
        view.setModel(&model);
        view.show();
    }

    void click(int row, CItemDataRole button)
    {
        // visualRect() answers in viewport coordinates, which is why the click is sent to the
        // viewport and not to the view itself.
        const QModelIndex cell = model.index(row, OperationColumn);
        const QRect rect = CTreeViewWithRightPixmapDelegate::ButtonRect(view.visualRect(cell), cell, button);
        // A fatal assertion leaves only this helper. The calling test runs on, and its signal
        // counts are then checked without the click.
        ASSERT_FALSE(rect.isEmpty()) << "no such button in row " << row;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Declared before the view so that it is destroyed after it; the view never holds a dead
    // model.
    Model model;
    View view;
};

using PatternList = ShownList<CPatternTableView, CPatternTableModel>;
using PatrolList = ShownList<CPatrolTableView, CPatrolTableModel>;

TEST(PatternTable, ListsEveryNumberOfTheCapabilityAndNothingWithoutSupport)
{
    CPatternTableModel model;
    model.ResetPatterns(patterns(1, 4));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(0, IndexColumn).data().toString(), "01");
    EXPECT_EQ(model.index(3, NameColumn).data().toString(), "Pattern4");
    // The role carries the pattern number, not the row: row 2 holds pattern 3.
    EXPECT_EQ(model.index(2, OperationColumn).data(PatternNoRole).toUInt(), 3u);

    // Same range as before, so only the cleared flag can empty the list, and the rows already
    // there must go too.
    FeatureMatrix::Pattern unsupported = patterns(1, 4);
    unsupported.bValid = false;
    model.ResetPatterns(unsupported);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(PatternTable, ListsTheDevicesRangeFromItsFirstToItsLastNumber)
{
    struct Case {
        unsigned first, last;
        std::vector<unsigned> numbers;
    };
    // The last two cases guard unsigned arithmetic. A reversed range must give no rows, and a
    // range ending at the largest unsigned value must still end: a loop running while number <=
    // last would wrap to 0 and never stop.
    const Case cases[] = {
        {3, 5, {3, 4, 5}},
        {7, 7, {7}},
        {5, 4, {}},
        {0xFFFFFFFEu, 0xFFFFFFFFu, {0xFFFFFFFEu, 0xFFFFFFFFu}},
    };
    for (const Case& each : cases) {
        CPatternTableModel model;
        model.ResetPatterns(patterns(each.first, each.last));
        std::vector<unsigned> numbers;
        for (int row = 0; row < model.rowCount(); ++row)
            numbers.push_back(model.index(row, OperationColumn).data(PatternNoRole).toUInt());
        // Comparing whole vectors checks the count, the order and the values at once.
        EXPECT_EQ(numbers, each.numbers) << each.first << ".." << each.last;
    }
    CPatternTableModel model;
    model.ResetPatterns(patterns(3, 5));
    // With a range starting at 3, labels made from the row would read 01 here and Pattern3 below.
    EXPECT_EQ(model.index(0, IndexColumn).data().toString(), "03");
    EXPECT_EQ(model.index(2, NameColumn).data().toString(), "Pattern5");
}

TEST(PatternTable, ARecordingRowRefusesPlayAndClearButStopsItsRecording)
{
    PatternList list;
    list.model.ResetPatterns(patterns(1, 3));
    QSignalSpy played(&list.view, &CPatternTableView::signalPlayControl);
    QSignalSpy recorded(&list.view, &CPatternTableView::signalRecordControl);
    QSignalSpy deleted(&list.view, &CPatternTableView::signalDeleteControl);

    list.click(1, OvixGUIToolkit::ItemButton2IconRole);
    ASSERT_EQ(recorded.size(), 1);
    // Argument 1 is true for a start request. takeFirst() also empties the spy, so the later count
    // of one belongs to the second click alone.
    EXPECT_TRUE(recorded.takeFirst().at(1).toBool());

    list.model.SetPatternRecording(list.model.index(1, OperationColumn), true);
    EXPECT_EQ(list.model.RecordingRow(), 1);
    // Play and clear are tried before record, while the row is still marked as recording. Their
    // button areas still exist, or click() would fail; only the signals are held back.
    list.click(1, OvixGUIToolkit::ItemButton3IconRole);
    list.click(1, OvixGUIToolkit::ItemButton1IconRole);
    list.click(1, OvixGUIToolkit::ItemButton2IconRole);
    EXPECT_EQ(played.size(), 0);
    EXPECT_EQ(deleted.size(), 0);
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_FALSE(recorded.front().at(1).toBool()) << "the record button stops the recording";

    // Another row is not held up by the recording one.
    list.click(2, OvixGUIToolkit::ItemButton3IconRole);
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played.front().at(0).toModelIndex().row(), 2);
    EXPECT_TRUE(played.front().at(1).toBool());
}

TEST(PatternTable, PlayingMarksOneRowRedAndAskedAgainStopsIt)
{
    PatternList list;
    list.model.ResetPatterns(patterns(1, 3));
    // Recording and playing sit on different rows at the same time, so the model has to track them
    // separately.
    list.model.SetPatternRecording(list.model.index(0, OperationColumn), true);
    list.model.SetPatternRunning(list.model.index(2, OperationColumn), true);

    EXPECT_EQ(list.model.PlayingRow(), 2);
    EXPECT_EQ(textColour(list.model, 2), QColor(245, 37, 44));
    // Row 1 is neither recording nor playing and serves as the plain row to compare with.
    EXPECT_NE(textColour(list.model, 1), QColor(245, 37, 44));
    EXPECT_EQ(list.model.index(2, OperationColumn).data(OvixGUIToolkit::ItemButton3ToolTipRole).toString(),
              "StopCallingPattern");
    EXPECT_EQ(list.model.index(0, OperationColumn).data(OvixGUIToolkit::ItemButton3ToolTipRole).toString(),
              "CallPattern");

    QSignalSpy played(&list.view, &CPatternTableView::signalPlayControl);
    list.click(2, OvixGUIToolkit::ItemButton3IconRole);
    ASSERT_EQ(played.size(), 1);
    EXPECT_FALSE(played.front().at(1).toBool());

    // Even an identical range forgets both states: the row getters return to -1, and the per-row
    // recording flag is cleared as well.
    list.model.ResetPatterns(patterns(1, 3));
    EXPECT_EQ(list.model.PlayingRow(), -1);
    EXPECT_EQ(list.model.RecordingRow(), -1);
    EXPECT_FALSE(list.model.index(0, OperationColumn).data(RecordingRole).toBool());
}

TEST(PatrolTable, APatrolWithoutPointsCanOnlyBeEdited)
{
    PatrolList list;
    list.model.ResetPatrols(4);
    // Patrol numbers start at 1, so patrol 1 fills row 0 and patrol 2, without points, row 1.
    // Patrol 9 lies beyond the four rows and has nowhere to appear.
    list.model.UpdatePatrolsConfigured({patrol(1, 2), patrol(2, 0), patrol(9, 3)}, 4);

    const QModelIndex configured = list.model.index(0, OperationColumn);
    const QModelIndex empty = list.model.index(1, OperationColumn);
    EXPECT_TRUE(hasButton(configured, OvixGUIToolkit::ItemButton3IconRole));
    EXPECT_TRUE(hasButton(configured, OvixGUIToolkit::ItemButton1IconRole));
    EXPECT_FALSE(hasButton(empty, OvixGUIToolkit::ItemButton3IconRole));
    EXPECT_FALSE(hasButton(empty, OvixGUIToolkit::ItemButton1IconRole));
    // Editing stays available, as it is the way to give an empty patrol its points.
    EXPECT_TRUE(hasButton(empty, OvixGUIToolkit::ItemButton2IconRole));
    EXPECT_NE(textColour(list.model, 0), textColour(list.model, 1)) << "an empty patrol is grey";

    QSignalSpy edited(&list.view, &CPatrolTableView::signalPatrolEdit);
    list.click(1, OvixGUIToolkit::ItemButton2IconRole);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.front().at(0).toModelIndex().row(), 1);
}

TEST(PatrolTable, TheRunningPatrolIsRedAndItsButtonStopsIt)
{
    PatrolList list;
    list.model.ResetPatrols(3);
    list.model.UpdatePatrolsConfigured({patrol(1, 1), patrol(2, 1)}, 3);
    QSignalSpy played(&list.view, &CPatrolTableView::signalPlayControl);
    QSignalSpy deleted(&list.view, &CPatrolTableView::signalPatrolDelete);

    list.click(1, OvixGUIToolkit::ItemButton3IconRole);
    ASSERT_EQ(played.size(), 1);
    // Taken out of the spy so that the stop request further down is again the only entry.
    EXPECT_TRUE(played.takeFirst().at(1).toBool());

    list.model.SetRunningPatrol(list.model.index(1, OperationColumn), true);
    EXPECT_EQ(list.model.RunningRow(), 1);
    EXPECT_EQ(textColour(list.model, 1), QColor(245, 37, 44));
    list.click(1, OvixGUIToolkit::ItemButton3IconRole);
    ASSERT_EQ(played.size(), 1);
    EXPECT_FALSE(played.front().at(1).toBool());

    // Stopping must bring back the colour of a configured patrol, not that of an empty one; rows 0
    // and 2 provide the two references.
    list.model.SetRunningPatrol(list.model.index(1, OperationColumn), false);
    EXPECT_EQ(list.model.RunningRow(), -1);
    EXPECT_EQ(textColour(list.model, 1), textColour(list.model, 0));
    EXPECT_NE(textColour(list.model, 1), textColour(list.model, 2)) << "patrol 3 has no points";

    list.click(0, OvixGUIToolkit::ItemButton1IconRole);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.front().at(0).toModelIndex().row(), 0);
}

TEST(PtzLists, GiveTheFixedWidthToTheirOwnColumns)
{
    PatternList patternList;
    patternList.model.ResetPatterns(patterns(1, 2));
    PatrolList patrolList;
    patrolList.model.ResetPatrols(2);
    patternList.view.resize(344, 300);
    patrolList.view.resize(344, 300);
    // Lets pending resize and layout events run, so the widths read below belong to the new size.
    QCoreApplication::processEvents();

    // The two lists swap the widths: 84 for names and 200 for buttons in one, the reverse in the
    // other. Either way 284 of the 344 pixels are taken.
    EXPECT_EQ(patternList.view.columnWidth(NameColumn), 84);
    EXPECT_EQ(patternList.view.columnWidth(OperationColumn), 200);
    EXPECT_EQ(patrolList.view.columnWidth(NameColumn), 200);
    EXPECT_EQ(patrolList.view.columnWidth(OperationColumn), 84);
}

} // namespace
