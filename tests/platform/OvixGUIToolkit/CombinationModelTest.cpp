#include <OvixGUIToolkit/model/CombinationModel.h>
#include <OvixGUIToolkit/model/SecondarySortFilterModel.h>

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace OvixGUIToolkit;

namespace {

std::string outline(const QAbstractItemModel& model, const QModelIndex& parent = {})
{
    std::string text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        text += index.data().toString().toStdString();
        text += model.hasChildren(index) ? "(" + outline(model, index) + ")" : ",";
    }
    return text;
}

QStandardItem* append(QStandardItem* parent, const QString& text)
{
    auto* item = new CStandardItem(text);
    parent->appendRow(item);
    return item;
}

QStandardItem* append(QStandardItemModel& model, const QString& text)
{
    return append(model.invisibleRootItem(), text);
}

// The shape of the resource tree: a branch with a heading over a list, then filtered groups.
class CombinationModel : public testing::Test {
protected:
    CombinationModel()
    {
        append(*branch.GetRootModel(), "Views");
        branch.SetColumnCount(1);
        append(views, "a");
        append(views, "b");
        branch.AddModel(&views);

        append(append(groups, "Yard"), "Gate");
        filter.setSourceModel(&groups);
        tree.SetColumnCount(1);
        tree.AddModel(&branch);
        tree.AddModel(&filter);
    }

    QModelIndex inTree(const QStandardItem* item) const
    {
        return tree.MapFromSource(item->model() == &groups ? filter.mapFromSource(item->index()) : item->index());
    }

    CStandardItemModel views;
    CStandardItemModel groups;
    CSecondarySortFilterModel filter;
    CCombination_Model branch;
    CCombination_Model tree;
    QAbstractItemModelTester branchTester{&branch, QAbstractItemModelTester::FailureReportingMode::Warning};
    QAbstractItemModelTester treeTester{&tree, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(CombinationModel, MapsReadsAndWritesThroughTwoLevels)
{
    EXPECT_EQ(outline(tree), "Views(a,b,)Yard(Gate,)");
    const QModelIndex b = inTree(views.item(1));
    EXPECT_EQ(b, tree.index(1, 0, tree.index(0, 0)));
    EXPECT_EQ(branch.MapToSource(tree.MapToSource(b)), views.index(1, 0));

    const QSignalSpy changed(&tree, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(tree.setData(b, QColor(Qt::red), ItemIconRole));
    EXPECT_EQ(views.item(1)->data(Qt::DecorationRole), QColor(Qt::red));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), b);

    CStandardItemModel stranger;
    EXPECT_FALSE(tree.MapFromSource(append(stranger, "x")->index()).isValid());
}

TEST_F(CombinationModel, SubModelsFollowTheHeadingAsItComesAndGoes)
{
    append(branch.GetRootModel()->item(0), "own");
    EXPECT_EQ(outline(tree), "Views(own,a,b,)Yard(Gate,)");
    branch.GetRootModel()->removeRow(0);
    EXPECT_EQ(outline(tree), "a,b,Yard(Gate,)");
    append(*tree.GetRootModel(), "All");
    EXPECT_EQ(outline(tree), "All(a,b,Yard(Gate,))");
}

TEST_F(CombinationModel, HeldIndexesSurviveChangesOfOtherRowsAndModels)
{
    append(groups, "Attic");
    const QPersistentModelIndex gate = inTree(groups.item(0)->child(0));
    const QModelIndex stale = inTree(views.item(0));

    filter.sort(0);
    views.clear();
    append(views, "c");
    EXPECT_EQ(outline(tree), "Views(c,)Attic,Yard(Gate,)");
    tree.RemoveModel(&branch);

    EXPECT_EQ(outline(tree), "Attic,Yard(Gate,)");
    EXPECT_EQ(QModelIndex(gate), tree.index(0, 0, tree.index(1, 0)));
    EXPECT_FALSE(stale.data().isValid());
}

TEST_F(CombinationModel, DeletesOnlyItsChildrenAndForgetsAModelThatDies)
{
    const QPointer owned = new CStandardItemModel(&branch);
    auto dying = std::make_unique<CStandardItemModel>();
    append(append(*dying, "x"), "y");
    EXPECT_EQ(branch.AddModel(owned), 1);
    EXPECT_EQ(branch.AddModel(owned), -1);
    branch.AddModel(dying.get());
    EXPECT_EQ(outline(tree), "Views(a,b,x(y,))Yard(Gate,)");

    dying.reset();
    EXPECT_EQ(outline(tree), "Views(a,b,)Yard(Gate,)");
    branch.DeleteAllModels();
    EXPECT_EQ(outline(tree), "Views,Yard(Gate,)");
    EXPECT_TRUE(owned.isNull());
    EXPECT_EQ(views.rowCount(), 2);
}

TEST_F(CombinationModel, MirrorsRandomEdits)
{
    QRandomGenerator random(7);
    for (int step = 0; step < 300; ++step) {
        QStandardItem* parent = (random.bounded(2) ? views : groups).invisibleRootItem();
        while (parent->hasChildren() && random.bounded(2))
            parent = parent->child(random.bounded(parent->rowCount()));
        if (parent->hasChildren() && random.bounded(5) < 2)
            parent->removeRow(random.bounded(parent->rowCount()));
        else
            parent->insertRow(random.bounded(parent->rowCount() + 1), new CStandardItem(QString::number(step)));
        ASSERT_EQ(outline(tree), (views.hasChildren() ? "Views(" + outline(views) + ")" : "Views,") + outline(groups));
    }
}

TEST_F(CombinationModel, TheFilterMatchesWholeValuesOfBothRoles)
{
    constexpr int kKind = Qt::UserRole;
    constexpr int kType = Qt::UserRole + 1;
    QStandardItem* yard = groups.item(0);
    yard->setData(1, kKind);
    for (const auto& [name, kind, type] : {std::tuple{"camera", 2, 1}, {"audio", 2, 256}, {"other", 12, 1}}) {
        QStandardItem* item = append(yard, name);
        item->setData(kind, kKind);
        item->setData(type, kType);
    }
    filter.setFilterRole(kKind);
    filter.setFilterRegExp("1|2");
    EXPECT_EQ(outline(tree), "Views(a,b,)Yard(camera,audio,)");
    filter.SetSecondaryFilter(kType, QRegExp("1"));
    EXPECT_EQ(outline(tree), "Views(a,b,)Yard(camera,)");
}

} // namespace
