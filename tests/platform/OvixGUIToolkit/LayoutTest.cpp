#include <OvixGUIToolkit/layout/AddCustomLayoutWidget.h>
#include <OvixGUIToolkit/layout/DivisionCanvas.h>
#include <OvixGUIToolkit/layout/SelectCutNum.h>
#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>

#include <Bedrock/FileUtil.h>
#include <support/Environment.h>
#include <support/ModalBoxes.h>
#include <support/Printers.h>

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

using namespace OvixGUIToolkit;
using Split = SplitTypeData;
using Editor = CAddCustomLayoutWidget;
using testing::ElementsAre;

namespace {

Split::SplitType typeOf(int number)
{
    return static_cast<Split::SplitType>(number);
}

class WindowDivisions : public testing::Test {
protected:
    WindowDivisions()
    {
        for (int i = 0; i < CLayoutElementConfig::kMaxWindows; ++i)
            windows.append(new QWidget);
        area.resize(1003, 701);
        area.show();
        manager.Init({file}, &area, windows, Split::Split4);
    }

    int shownCount() const
    {
        return static_cast<int>(std::count_if(windows.begin(), windows.end(), std::mem_fn(&QWidget::isVisible)));
    }

    QVector<Split::SplitType> customTypes()
    {
        manager.ReLoadCustomLayout(file);
        QVector<Split::SplitType> types;
        manager.GetCustomLayoutType(types);
        return types;
    }

    const QString file = test::dataFolder() + "CustomWidgetLayout.xml";
    QWidget area;
    QList<QWidget*> windows;
    CWidgetLayoutMgr manager;
};

TEST_F(WindowDivisions, EveryBuiltInDivisionTilesTheAreaWithItsNumberOfWindows)
{
    const std::map<int, int> windowCounts{{1, 1},    {2, 4},   {3, 6},    {4, 9},    {5, 8},    {7, 13},  {8, 16},
                                          {15, 25},  {16, 32}, {17, 64},  {18, 36},  {100, 4},  {101, 6}, {102, 9},
                                          {103, 12}, {104, 7}, {105, 16}, {106, 24}, {107, 36}, {108, 48}};
    EXPECT_EQ(CSelectCutNum::GetSupportSplitType().size(), windowCounts.size());
    for (const auto& [number, count] : windowCounts) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(manager.ReDisplay(typeOf(number)));
        EXPECT_EQ(shownCount(), count);
        QRegion covered;
        for (const QWidget* window : windows.mid(0, count)) {
            const QRect withHalfAGap = window->geometry().adjusted(-1, -1, 1, 1);
            EXPECT_FALSE(covered.intersects(withHalfAGap));
            covered += withHalfAGap;
        }
        EXPECT_EQ(covered, QRegion(area.rect().adjusted(1, 1, -1, -1)));
    }
}

TEST_F(WindowDivisions, AMaximisedWindowFollowsTheAreaUntilTheDivisionChanges)
{
    manager.ShowMaximized(windows[7]);
    EXPECT_FALSE(manager.GetMaxState());
    manager.ShowMaximized(windows[2]);
    area.resize(404, 304);
    EXPECT_TRUE(manager.Maximized(windows[2]));
    EXPECT_EQ(shownCount(), 1);
    EXPECT_EQ(windows[2]->size(), QSize(400, 300));

    manager.ReDisplay(Split::Split6);
    EXPECT_FALSE(manager.GetMaxState());
    EXPECT_EQ(shownCount(), 6);
    EXPECT_EQ(manager.GetWidgetSpan(windows[0]), QSize(2, 2));
    EXPECT_EQ(manager.GetWidgetSpan(windows[6]), QSize(-1, -1));
    EXPECT_EQ(manager.GetVirtualWndCountByType(Split::Split6), 9);
}

TEST_F(WindowDivisions, FindsNeighboursAroundLargeWindows)
{
    using Mgr = CWidgetLayoutMgr;
    manager.ReDisplay(Split::Split6); // 0 0 1 / 0 0 2 / 3 4 5
    for (const auto& [from, direction, to] : {std::tuple{0, Mgr::Left, 5},
                                              {5, Mgr::Right, 0},
                                              {2, Mgr::Right, 3},
                                              {0, Mgr::Down, 3},
                                              {4, Mgr::Up, 0},
                                              {1, Mgr::Up, 5},
                                              {1, Mgr::Down, 2},
                                              {6, Mgr::Left, -1}})
        EXPECT_EQ(windows.indexOf(manager.GetWidget(windows[from], direction)), to) << from << " " << direction;
}

TEST_F(WindowDivisions, PicksTheSmallestDivisionThatIsLargeEnough)
{
    for (const auto& [count, limit, type] : {std::tuple{0, 64, Split::Split1},
                                             {3, 64, Split::Split4},
                                             {9, 64, Split::Split9},
                                             {10, 64, Split::Wide12},
                                             {70, 64, Split::Split64},
                                             {17, 20, Split::Split16}})
        EXPECT_EQ(manager.GetSuitableLayoutType(count, limit, CSelectCutNum::GetSupportSplitType()), type) << count;
}

TEST_F(WindowDivisions, RefusesWhatItCannotShowAndChangesNothing)
{
    manager.Init({}, &area, windows.mid(0, 4), Split::Split4);
    EXPECT_FALSE(manager.ReDisplay(Split::Split9));
    EXPECT_FALSE(manager.ReDisplay(Split::FirstCustom));
    for (const CLayoutElementConfig& unsound : {CLayoutElementConfig{},
                                                {{}, 0, 0, {{0, 0, 1, 1}}},
                                                {{}, 2, 2, {{1, 1, 1, INT_MAX}}},
                                                {{}, 2, 2, {{0, 0, 2, 2}, {1, 1, 1, 1}}}})
        EXPECT_FALSE(manager.ReDisplay(unsound));
    EXPECT_EQ(manager.GetSplitType(), Split::Split4);
    EXPECT_EQ(shownCount(), 4);
}

TEST_F(WindowDivisions, APagesDivisionSurvivesARestartAndAnotherPagesView)
{
    ASSERT_TRUE(manager.ReDisplay(CLayoutElementConfig::Grid(1, 3)));
    ASSERT_TRUE(manager.CustomLayoutConfigSaveAs(Split::ViewCustom, Split::FirstPageCustom, file));
    StoreDivision(file, Split::ViewCustom, CLayoutElementConfig::Grid(5, 1));
    manager.ReLoadCustomLayout(file);
    EXPECT_EQ(manager.GetWndCountByType(Split::ViewCustom), 3);

    CWidgetLayoutMgr restarted;
    EXPECT_TRUE(restarted.Init({file}, &area, windows, Split::FirstPageCustom));
    EXPECT_EQ(*restarted.GetLayoutElementConfig(Split::FirstPageCustom), CLayoutElementConfig::Grid(1, 3));
}

TEST_F(WindowDivisions, ADamagedFileIsSetAsideAndAnUnsoundEntrySkipped)
{
    Bedrock::FileUtil::WriteAtomically(file.toStdString(), "<WidgetLayouts><Layout");
    EXPECT_THAT(customTypes(), testing::IsEmpty());
    EXPECT_EQ(QDir(test::dataFolder()).entryList({"CustomWidgetLayout*"}).size(), 1);
    EXPECT_FALSE(QFile::exists(file));

    Bedrock::FileUtil::WriteAtomically(file.toStdString(), R"(<WidgetLayouts>
        <Layout type="201" rows="0" columns="1"><Window row="0" column="0" rowSpan="1" columnSpan="1"/></Layout>
        <Layout type="202" rows="1" columns="1"><Window row="0" column="0" rowSpan="1" columnSpan="1"/></Layout>
        <Layout type="2" rows="1" columns="1"><Window row="0" column="0" rowSpan="1" columnSpan="1"/></Layout>
        </WidgetLayouts>)");
    manager.Init({file}, &area, windows, Split::Split4);
    EXPECT_EQ(shownCount(), 4);
    EXPECT_THAT(customTypes(), ElementsAre(202));
}

TEST_F(WindowDivisions, AStartRemovesWhatAKilledReplacementLeftBeside)
{
    StoreDivision(file, Split::FirstCustom, CLayoutElementConfig::Grid(1, 3));
    ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically((file + ".k1LLed").toStdString(), "<WidgetLayouts>"));
    CWidgetLayoutMgr restarted;
    EXPECT_TRUE(restarted.Init({file}, &area, windows, Split::FirstCustom));
    EXPECT_THAT(QDir(test::dataFolder()).entryList({"CustomWidgetLayout*"}), ElementsAre("CustomWidgetLayout.xml"));
}

TEST_F(WindowDivisions, ThePickerOffersWhatFitsAndMarksWhatThePageShows)
{
    CSelectCutNum picker(&manager, &area);
    const QSignalSpy picked(&picker, &CSelectCutNum::SignalClickedBtn);
    StoreDivision(file, Split::FirstCustom, CLayoutElementConfig::Grid(1, 3));
    StoreDivision(file, Split::ViewCustom, CLayoutElementConfig::Grid(1, 2));
    picker.UpdatetCustomLayoutBtns(file);
    picker.SetMaxWndNum(16);
    picker.onSetCheckedBtn(Split::Split4);
    EXPECT_TRUE(picker.GetButton(Split::Split16)->isEnabled());
    EXPECT_FALSE(picker.GetButton(Split::Split25)->isEnabled());
    EXPECT_EQ(picker.GetButton(Split::ViewCustom), nullptr);

    picker.show();
    picker.GetButton(Split::FirstCustom)->click();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].toInt(), Split::FirstCustom);
    EXPECT_TRUE(picker.isHidden());
    EXPECT_TRUE(picker.GetButton(Split::Split4)->isChecked());
    EXPECT_FALSE(picker.GetButton(Split::FirstCustom)->isChecked());

    RemoveDivision(file, Split::FirstCustom);
    picker.UpdatetCustomLayoutBtns(file);
    EXPECT_EQ(picker.GetButton(Split::FirstCustom), nullptr);
}

// A custom division is listed by its name: "Big" with 13 windows must not read as the standard 13.
TEST_F(WindowDivisions, ThePickerNamesCustomDivisionsAndCountsTheStandardOnes)
{
    const auto named = [](const QString& name, int rows, int columns) {
        CLayoutElementConfig config = CLayoutElementConfig::Grid(rows, columns);
        config.name = name;
        return config;
    };
    StoreDivision(file, Split::FirstCustom, named("Big", 1, 3));
    StoreDivision(file, Split::SplitType(Split::FirstCustom + 1), named("A & B", 2, 2));
    StoreDivision(file, Split::SplitType(Split::FirstCustom + 2), named("The whole north side of the yard", 1, 2));
    CSelectCutNum picker(&manager, &area);
    picker.UpdatetCustomLayoutBtns(file);

    EXPECT_EQ(picker.GetButton(Split::Split13)->text(), "13");
    EXPECT_EQ(picker.GetButton(Split::FirstCustom)->text(), "Big");
    EXPECT_EQ(picker.GetButton(Split::SplitType(Split::FirstCustom + 1))->text(), "A && B");
    const QToolButton& longName = *picker.GetButton(Split::SplitType(Split::FirstCustom + 2));
    EXPECT_TRUE(longName.text().startsWith("The")) << longName.text().toStdString();
    EXPECT_TRUE(longName.text().endsWith(QChar(0x2026))) << longName.text().toStdString();
    EXPECT_LE(longName.fontMetrics().horizontalAdvance(longName.text()), longName.width());
    EXPECT_TRUE(longName.toolTip().contains("The whole north side of the yard"));
}

class DivisionEditor : public WindowDivisions {
protected:
    DivisionEditor()
    {
        editor.show();
        QObject::connect(&editor, &Editor::SignalConfigChanged,
                         [this](int change, int type) { changes.emplace_back(change, type); });
    }

    void click(const char* name) { editor.findChild<QPushButton*>(name)->click(); }
    QString error() const { return editor.findChild<QLabel*>("errorLabel")->text(); }

    void add(const QString& name)
    {
        editor.setWidgetMode(Editor::AddMode);
        editor.findChild<QLineEdit*>("nameEdit")->setText(name);
        click("saveButton");
    }

    // The corners are cells of the four by four grid that the editor starts with.
    void select(const QPoint& from, const QPoint& to)
    {
        auto* canvas = editor.findChild<CDivisionCanvas*>();
        const auto centre = [&](const QPoint& cell) {
            return QPoint((2 * cell.x() + 1) * canvas->width() / 8, (2 * cell.y() + 1) * canvas->height() / 8);
        };
        QTest::mousePress(canvas, Qt::LeftButton, {}, centre(from));
        QMouseEvent move(QEvent::MouseMove, centre(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre(to));
    }

    Editor editor{file, nullptr};
    std::vector<std::pair<int, int>> changes;
};

TEST_F(DivisionEditor, MergesSplitsAndDeletes)
{
    const auto storedWindows = [this] { return ReadDivisions(file).at(Split::FirstCustom).GetWndCount(); };
    add("<Lobby & \"Yard\">");
    editor.setWidgetMode(Editor::EditMode);
    select({1, 1}, {0, 0});
    click("mergeButton");
    select({1, 1}, {2, 1}); // grows to hold the merged window whole
    click("mergeButton");
    click("saveButton");
    EXPECT_EQ(storedWindows(), 11);
    EXPECT_THAT(customTypes(), ElementsAre(201));
    EXPECT_EQ(manager.GetLayoutNameByType(Split::FirstCustom), "<Lobby & \"Yard\">");
    EXPECT_EQ(manager.GetWidgetSpan(Split::FirstCustom, 0), QSize(3, 2));

    editor.setWidgetMode(Editor::EditMode);
    select({0, 0}, {0, 0});
    click("splitButton");
    click("saveButton");
    EXPECT_EQ(storedWindows(), 16);

    const test::ModalBoxes yes(QDialog::Accepted);
    click("deleteButton");
    EXPECT_THAT(customTypes(), testing::IsEmpty());
    EXPECT_THAT(changes, ElementsAre(std::pair(0, 201), std::pair(1, 201), std::pair(1, 201), std::pair(2, 201)));
}

TEST_F(DivisionEditor, SaysWhyItDoesNotSave)
{
    add("  ");
    EXPECT_EQ(error(), "TheNameIsRequired");
    add("a");
    add("a");
    EXPECT_EQ(error(), "ThisNameAlreadyExists");
    for (const char* name : {"b", "c", "d", "e", "f"})
        add(name);
    EXPECT_EQ(error(), "NoMoreCustomWindowDivisions");

    QFile::remove(file);
    QDir().mkpath(file);
    add("g");
    EXPECT_EQ(error(), "SavingTheWindowDivisionFailed");
    EXPECT_EQ(changes.size(), 5u);
}

} // namespace
