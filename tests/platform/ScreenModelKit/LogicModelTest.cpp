/*
 * Changes the simulated site and checks that the tree model follows. Changes go to the host's
 * group manager or the site, test::settle() lets them reach the model, and only then are rows,
 * names and icons read. tree() turns the whole model into one string and looks up each row by its
 * id on the way, so a comparison covers both the layout and the lookup.
 */
#include <ScreenModelKit/EncodeLogicModel.h>
#include <ScreenModelKit/LogicIcon.h>

#include <QAbstractItemModelTester>

#include <gmock/gmock.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <thread>

using namespace ScreenModelKit;
using testing::ElementsAre;

namespace {

class LogicModel : public testing::Test {
protected:
    // "Yard(Gate Dock) Hall(Lobby)"; every row must also be found by its id.
    QString tree() const
    {
        QStringList groups;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex group = model.index(row, 0);
            EXPECT_EQ(model.GetAreaIndexByAreaID(idOf(group, ItemRole::GroupIDRole)), group);
            QStringList cameras;
            for (int child = 0; child < model.rowCount(group); ++child) {
                const QModelIndex camera = model.index(child, 0, group);
                EXPECT_EQ(model.GetElementIndexByElementID(idOf(camera, ItemRole::CameraElementIDRole)), camera);
                cameras << camera.data().toString();
            }
            groups << group.data().toString() + '(' + cameras.join(' ') + ')';
        }
        return groups.join(' ');
    }

    static std::string idOf(const QModelIndex& index, int role) { return index.data(role).toString().toStdString(); }
    // Looks the row up afresh by GUID, since a plain QModelIndex may go stale when rows change.
    QModelIndex item(const std::string& name) const
    {
        return model.GetElementIndexByElementID(site.camera(name).getGUID());
    }

    // Declared before the model, which is built from its group manager and destroyed before it.
    test::Site site;
    CEncodeLogicModel model{site.groupManager(), nullptr, {true, true, true}};
    // Watches the model's signals during every test and logs broken model rules as warnings
    // instead of aborting.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(LogicModel, FollowsTheHostFromAnyThread)
{
    EXPECT_EQ(tree(), "Yard(Gate Dock) Hall(Lobby)");

    // Joined before settling, so all the changes are made before the test's thread handles any.
    // Passing is therefore already gone when the model gets to hear of it.
    std::thread([this] {
        site.groupManager()->addGroup("Roof");
        site.addCamera("Roof", "Mast");
        site.addCamera("Hall", "Stairs");
        site.removeCamera("Lobby");
        site.addCamera("Hall", "Passing");
        site.removeCamera("Passing");
        site.groupManager()->renameGroup(site.group("Hall").getGUID(), "Foyer");
        site.groupManager()->removeGroup(site.group("Yard").getGUID());
    }).join();

    test::settle();
    // Hall gained Stairs, lost Lobby and became Foyer; Roof was appended with Mast; Yard went with
    // its cameras.
    EXPECT_EQ(tree(), "Foyer(Stairs) Roof(Mast)");
}

TEST_F(LogicModel, RemovesOneRowAtATimeEvenWhenAReceiverRunsTheEventLoop)
{
    QStringList removed;
    QObject::connect(&model, &CLogicModel::rowsAboutToBeRemoved, [&](const QModelIndex& parent, int first, int last) {
        EXPECT_EQ(first, last);
        // Lets waiting changes run in the middle of a removal. The name is read afterwards, so the
        // row must still be there and still be the one announced.
        QCoreApplication::processEvents();
        removed << model.index(first, 0, parent).data().toString();
    });

    site.groupManager()->removeGroup(site.group("Yard").getGUID());
    test::settle();

    // The cameras may go in either order, but both before their group.
    EXPECT_THAT(removed, ElementsAre(testing::AnyOf("Gate", "Dock"), testing::AnyOf("Gate", "Dock"), "Yard"));
    EXPECT_EQ(tree(), "Hall(Lobby)");
}

TEST_F(LogicModel, KeepsTheStoredNameBesideAnEditedOneUntilTheHostRenames)
{
    const QModelIndex gate = item("Gate");
    model.setData(gate, " Typed ");
    // The typed name is trimmed and shown for editing, while ElementNameRole keeps what the host
    // has stored.
    EXPECT_EQ(gate.data(Qt::EditRole).toString(), "Typed");
    EXPECT_EQ(gate.data(ItemRole::ElementNameRole).toString(), "Gate");

    site.groupManager()->renameElement(site.group("Yard").getGUID(), site.camera("Gate").getGUID(), "Stored");
    test::settle();
    // The index taken at the start still serves, since a rename moves no rows; the host's name
    // replaces the typed one.
    EXPECT_EQ(gate.data().toString(), "Stored");
}

TEST_F(LogicModel, ACameraThatGoesOfflineLosesTheIconItWasGiven)
{
    // A different icon is set first, so that the switch to the offline icon can be seen.
    model.setData(item("Gate"), CLogicIcon::GetIcon(TreeIcon::kGroup), Qt::DecorationRole);
    site.setOnline("Gate", false);
    test::settle();
    // QIcon has no equality operator; equal cache keys mean the same icon.
    EXPECT_EQ(item("Gate").data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              CLogicIcon::GetIcon(TreeIcon::kCameraOffline).cacheKey());
}

TEST_F(LogicModel, KnowsElementsThatHaveNoRows)
{
    CLogicModel groupsOnly(site.groupManager(), nullptr, {false, true, false});
    const QAbstractItemModelTester groupsOnlyTester(&groupsOnly,
                                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    site.removeCamera("Gate");
    site.addCamera("Yard", "Fence");
    test::settle();

    // The group shows no camera rows, yet its element list must follow the removal and the
    // addition made after the model was built.
    EXPECT_EQ(groupsOnly.rowCount(groupsOnly.index(0, 0)), 0);
    EXPECT_THAT(groupsOnly.GetAllElementsByAreaID(site.group("Yard").getGUID()),
                ElementsAre(&site.camera("Dock"), &site.camera("Fence")));
}

} // namespace
