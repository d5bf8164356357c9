/*
 * Exercises the table model behind the patrol editor and the view that shows it. A model is first
 * given the presets a point may go to, then a patrol is loaded or points are added, and
 * GetPatrolPoints() turns the rows back into a CruisePathStruct. The presets have to come first,
 * because loading and adding both depend on them. The remaining tests drive a cell editor by hand
 * and follow the view's signal about the place of the current row.
 */
#include <playwindow/controller/PTZ/PTZRecords.h>
#include <playwindow/ui/PTZ/PatrolPointModel.h>

#include <OvixGUIToolkit/views/TableDelegate.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

using namespace OvixPlayWindow;
using Model = CPatrolTableEditModel;

namespace {

PresetStruct preset(int number, const char* name = "")
{
    PresetStruct record;
    record.iPresetNo = number;
    record.strName = name;
    return record;
}

CruisePathStruct path(int number, std::vector<std::array<int, 3>> points)
{
    CruisePathStruct patrol;
    patrol.iCruiseNo = number;
    for (const auto& [presetNo, speed, dwell] : points) {
        CruisePointStruct point;
        point.struPreset.iPresetNo = presetNo;
        point.iSpeed = speed;
        point.iDwell = dwell;
        patrol.vecPoints.push_back(point);
    }
    return patrol;
}

// Reads the displayed text of one column from top to bottom, so that a test can compare the order
// of the rows in one step.
QStringList column(const Model& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

// Sets bDwellRangeGiven along with the limits; a default Patrol stands for a camera that reports
// no range.
FeatureMatrix::Patrol dwellRange(int minimum, int maximum)
{
    FeatureMatrix::Patrol capability;
    capability.bDwellRangeGiven = true;
    capability.iMinDwell = minimum;
    capability.iMaxDwell = maximum;
    return capability;
}

TEST(PatrolPointModel, OffersTheCamerasRangesOrTheUsualOnes)
{
    struct Case {
        const char* what;
        FeatureMatrix::Patrol capability;
        bool fishEye;
        QString firstDwell, lastDwell, newPointDwell;
    };
    // A minimum of 0 is raised to 1. A new point gets 15 seconds, or the minimum if that is
    // higher: the range 20 to 60 gives 20. The fisheye view without a range starts at 1 and gives
    // a new point 2.
    const Case cases[] = {
        {"no range", {}, false, "15", "30", "15"},
        {"no range, fisheye view", {}, true, "1", "30", "2"},
        {"a range from 0", dwellRange(0, 60), false, "1", "60", "15"},
        {"a range from 20", dwellRange(20, 60), false, "20", "60", "20"},
    };
    for (const Case& c : cases) {
        Model model;
        model.SetPresets({preset(1)});
        // Both ranges are set before the point is added, since the new row takes its speed and
        // dwell from them.
        model.SetDwellRange(c.capability, c.fishEye);
        model.SetSpeedRange(c.capability);
        model.AddPointRow(c.fishEye);
        EXPECT_EQ(model.DwellOptions().first(), c.firstDwell) << c.what;
        EXPECT_EQ(model.DwellOptions().last(), c.lastDwell) << c.what;
        EXPECT_EQ(model.index(0, Model::DwellColumn).data().toString(), c.newPointDwell) << c.what;
        EXPECT_EQ(model.SpeedOptions().first(), "1") << c.what;
        EXPECT_EQ(model.SpeedOptions().last(), "40") << c.what;
        EXPECT_EQ(model.index(0, Model::SpeedColumn).data().toString(), "30") << c.what;
    }
}

TEST(PatrolPointModel, NamesAPresetWithoutNameByItsNumber)
{
    Model model;
    model.SetPresets({preset(3, "Gate"), preset(7)});
    ASSERT_EQ(model.PresetOptions().size(), 2);
    EXPECT_EQ(model.PresetOptions()[0].GetData(0).toString(), "Gate");
    EXPECT_EQ(model.PresetOptions()[1].GetData(0).toString(), "Preset 7");
    EXPECT_EQ(model.PresetOptions()[1].GetData(Model::kPresetNoKey).toUInt(), 7u);

    // SetPresets() is not called here, so AddPointRow() has nothing to point the row at and adds
    // none.
    Model none;
    none.AddPointRow(false);
    EXPECT_EQ(none.rowCount(), 0) << "no point without a preset to go to";
}

TEST(PatrolPointModel, LoadsOnlyThePointsOfOfferedPresetsAndWritesThemBackInOrder)
{
    Model model;
    model.SetPresets({preset(1, "Door"), preset(2, "Yard")});
    // Preset 9 is not among the offered ones, so its point is dropped and the other two keep their
    // order: 2, then 1.
    model.LoadPatrol(path(5, {{2, 10, 20}, {9, 11, 21}, {1, 12, 22}}));
    EXPECT_EQ(column(model, Model::PresetColumn), QStringList({"Yard", "Door"}));
    EXPECT_EQ(model.PatrolNo(), 5);

    CruisePathStruct written;
    model.GetPatrolPoints(false, written);
    EXPECT_EQ(written.iCruiseNo, 5);
    ASSERT_EQ(written.vecPoints.size(), 2u);
    EXPECT_EQ(written.vecPoints[0].struPreset.iPresetNo, 2);
    EXPECT_EQ(written.vecPoints[0].iSpeed, 10);
    EXPECT_EQ(written.vecPoints[0].iDwell, 20);
    EXPECT_EQ(written.vecPoints[0].struPreset.iType, -1);
    EXPECT_EQ(written.vecPoints[1].struPreset.iPresetNo, 1);

    // The same rows are written a second time with the fisheye flag. The loaded speeds 10 and 12
    // both become 30, while the rows themselves are not reloaded.
    CruisePathStruct fishEye;
    model.GetPatrolPoints(true, fishEye);
    EXPECT_EQ(fishEye.vecPoints[0].iSpeed, 30) << "a fisheye view patrols at one speed";
    EXPECT_EQ(fishEye.vecPoints[1].iSpeed, 30);

    // Without presets even a patrol that names preset 1 leaves the table empty.
    Model empty;
    empty.LoadPatrol(path(1, {{1, 1, 1}}));
    EXPECT_EQ(empty.rowCount(), 0);
}

TEST(PatrolPointModel, MovesAPointPastItsNeighbourButNotOverTheEnds)
{
    Model model;
    model.SetPresets({preset(1, "A"), preset(2, "B"), preset(3, "C")});
    model.LoadPatrol(path(1, {{1, 30, 15}, {2, 30, 15}, {3, 30, 15}}));

    // The returned index follows the moved point and keeps the column of the index passed in, so a
    // caller can make it current again. At either end the same index comes back and the order
    // stays.
    EXPECT_EQ(model.MovePointDown(model.index(0, 1)), model.index(1, 1));
    EXPECT_EQ(column(model, Model::PresetColumn), QStringList({"B", "A", "C"}));
    EXPECT_EQ(model.MovePointUp(model.index(2, 0)), model.index(1, 0));
    EXPECT_EQ(column(model, Model::PresetColumn), QStringList({"B", "C", "A"}));

    EXPECT_EQ(model.MovePointDown(model.index(2, 0)), model.index(2, 0));
    EXPECT_EQ(model.MovePointUp(model.index(0, 0)), model.index(0, 0));
    EXPECT_EQ(column(model, Model::PresetColumn), QStringList({"B", "C", "A"}));
    EXPECT_FALSE(model.MovePointUp({}).isValid());
}

TEST(PatrolPointModel, AChoiceInTheEditorChangesThePresetThatIsWritten)
{
    Model model;
    model.SetPresets({preset(1, "Door"), preset(2, "Yard")});
    // The new row starts with the first offered preset, "Door".
    model.AddPointRow(false);
    OvixGUIToolkit::CTableDelegate delegate;
    const QModelIndex cell = model.index(0, Model::PresetColumn);
    // The editor is created without a parent widget, so the test has to own it.
    std::unique_ptr<QWidget> editor(delegate.createEditor(nullptr, {}, cell));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    delegate.setEditorData(combo, cell);
    EXPECT_EQ(combo->currentText(), "Door");
    combo->setCurrentIndex(1);
    // No view is involved that would commit the choice, so the test calls setModelData() itself.
    // The written preset number must change together with the displayed name.
    delegate.setModelData(combo, &model, cell);

    CruisePathStruct written;
    model.GetPatrolPoints(false, written);
    ASSERT_EQ(written.vecPoints.size(), 1u);
    EXPECT_EQ(written.vecPoints[0].struPreset.iPresetNo, 2);
    EXPECT_EQ(cell.data().toString(), "Yard");
}

TEST(PatrolPointView, TellsWhereTheCurrentPointStands)
{
    Model model;
    model.SetPresets({preset(1)});
    CPatrolTableEditView view;
    view.setModel(&model);
    QSignalSpy places(&view, &CPatrolTableEditView::signalPresetControlIconStatus);
    // Reads the newest emission only. places.last() needs at least one recorded signal, so this
    // may be called only after the view has reported something.
    const auto lastPlace = [&] { return places.last().at(0).value<CPatrolTableEditView::IndexPlace>(); };

    model.AddPointRow(false);
    view.setCurrentIndex(model.index(0, 0));
    EXPECT_EQ(lastPlace(), CPatrolTableEditView::Only);
    // The current row does not move here. Adding a row below it is enough to turn Only into First,
    // so the view has to report on inserted rows as well as on a new current index.
    model.AddPointRow(false);
    EXPECT_EQ(lastPlace(), CPatrolTableEditView::First);
    model.AddPointRow(false);
    view.setCurrentIndex(model.index(1, 0));
    EXPECT_EQ(lastPlace(), CPatrolTableEditView::Middle);
    view.setCurrentIndex(model.index(2, 0));
    EXPECT_EQ(lastPlace(), CPatrolTableEditView::Last);
    view.setCurrentIndex({});
    EXPECT_EQ(lastPlace(), CPatrolTableEditView::Invalid);
}

} // namespace
