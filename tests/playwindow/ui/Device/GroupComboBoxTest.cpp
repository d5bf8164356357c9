/*
 * Checks how a combo box that drops down a two-level tree picks a child and keeps hold of it while
 * the model changes underneath. The fixture fills its model before handing it to the combo box. A
 * choice then comes either as a press on the tree or through SetCurrentModelIndex, and the tests
 * read it back by its text while two signal spies count what was reported.
 */
#include <playwindow/ui/Device/GroupComboBox.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

#include <gmock/gmock.h>

namespace {

// Two areas: "North" with doors N0 to N2, "South" with S0 and S1.
class GroupCombo : public testing::Test {
protected:
    GroupCombo()
    {
        addGroup("North", {"N0", "N1", "N2"});
        addGroup("South", {"S0", "S1"});
        combo.SetLocationModel(&model);
    }

    void addGroup(const QString& name, const QStringList& children)
    {
        auto* group = new QStandardItem(name);
        for (const QString& child : children)
            group->appendRow(new QStandardItem(child));
        model.appendRow(group);
    }

    // As the operator's press on a row of the drop-down.
    void pressRow(const QModelIndex& index) { emit combo.findChild<QTreeView*>()->pressed(index); }

    QModelIndex child(int group, int row) const { return model.index(row, 0, model.index(group, 0)); }
    QString selected() const { return combo.GetCurrentModelIndex().data().toString(); }

    QStandardItemModel model;
    CGroupComboBox combo;
    // Both spies connect before the constructor body runs, so they would also count signals sent
    // while the model is set.
    QSignalSpy pressed{&combo, &CGroupComboBox::SignalPressed};
    QSignalSpy changed{&combo, &CGroupComboBox::SignalCurrentIndexChanged};
};

TEST_F(GroupCombo, APressOnAGroupKeepsTheTreeOpenAndOnAChildSelectsItOnce)
{
    combo.showPopup();
    pressRow(model.index(0, 0));
    EXPECT_TRUE(combo.IsTreePopupShown());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(changed.count(), 0);

    pressRow(child(1, 1));
    EXPECT_FALSE(combo.IsTreePopupShown());
    EXPECT_EQ(combo.currentText(), "S1");
    // The combo box's own list holds just the selected child, not the five of the tree.
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(changed.count(), 1);

    combo.showPopup();
    pressRow(child(1, 1));
    EXPECT_FALSE(combo.IsTreePopupShown());
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(GroupCombo, KeepsItsChildWhileRowsComeAndGoAroundIt)
{
    combo.SetCurrentModelIndex(child(1, 1));
    // S1 moves from row 1 to row 4 here, and South from row 1 to row 2 once West is in front.
    // Removing two rows leaves S1 at row 2, hence child(2) below.
    model.item(1)->insertRows(0, {new QStandardItem("S-a"), new QStandardItem("S-b"), new QStandardItem("S-c")});
    EXPECT_EQ(selected(), "S1");
    model.insertRow(0, new QStandardItem("West"));
    EXPECT_EQ(selected(), "S1");
    model.item(2)->removeRows(0, 2);
    EXPECT_EQ(selected(), "S1");
    model.item(2)->child(2)->setText("S1 renamed");
    EXPECT_EQ(combo.currentText(), "S1 renamed");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(GroupCombo, SelectsTheNeighbourOfARemovedChildAndNothingOnceTheGroupIsEmpty)
{
    combo.SetCurrentModelIndex(child(0, 2));
    // N2 was the last row, so the choice falls back to the row before it.
    model.item(0)->removeRow(2);
    EXPECT_EQ(selected(), "N1");
    model.item(0)->removeRows(0, 2);
    EXPECT_FALSE(combo.GetCurrentModelIndex().isValid());
    EXPECT_EQ(combo.count(), 0);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_FALSE(changed.last().at(0).toModelIndex().isValid());
}

TEST_F(GroupCombo, MovesToTheFirstChildOfTheGroupThatTakesTheRemovedGroupsPlace)
{
    combo.SetCurrentModelIndex(child(0, 1));
    // N1 stood at row 1, yet the choice lands on row 0 of South.
    model.removeRow(0);
    EXPECT_EQ(selected(), "S0");
}

} // namespace
