/*
 * Drives the cycle panel's tree and its multi-window cycle dialog against a running plugin,
 * checking both what the widgets show and what the view manager has stored. The fixture writes
 * views, view groups and custom cycles through the manager, and the model hears of them later by
 * notification, so tests wait for a row before they use it. Clicks go straight into the tree's
 * OnItemClicked, and whatever the panel then asks of its surroundings is recorded from its
 * signals. Store refusals are staged with a scoped object, and message boxes and notices are
 * caught by helpers that must exist before the action that raises them. Expected texts are
 * untranslated keys.
 */
#include "../../PluginTest.h"

#include <Bedrock/GuidUtil.h>
#include <Bedrock/MessageLoop.h>
#include <Bedrock/Task.h>
#include <JSONStruct/Views/ViewGroupMessages.h>
#include <OvixGUIToolkit/model/ItemDataRole.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ScreenModelKit/LogicIcon.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/ui/Cycle/AddMultiWndCycle.h>
#include <WatchDeckPlugin/ui/Cycle/CycleModels.h>
#include <WatchDeckPlugin/ui/Cycle/CycleRscWidget.h>
#include <WatchDeckPlugin/ui/Cycle/MainViewCycleTree.h>

#include <ovixzentor/IViewManager.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>
#include <support/Printers.h>
#include <support/ViewStoreFaults.h>
#include <support/Wait.h>
#include <viewmodels/MainViewModel.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <future>

using namespace WatchDeckPlugin;
using OvixGUIToolkit::CItemDataRole;
using testing::ElementsAre;
namespace NodeType = ScreenModelKit::NodeType;
namespace Role = ScreenModelKit::ItemRole;

namespace {

// The three buttons are told apart by their icon role, and a row without a button gives an invalid
// value for that role. On the heading of the custom cycles, kPlay adds a cycle instead of starting
// one.
constexpr CItemDataRole kPlay = OvixGUIToolkit::ItemButton1IconRole;
constexpr CItemDataRole kModify = OvixGUIToolkit::ItemButton2IconRole;
constexpr CItemDataRole kDelete = OvixGUIToolkit::ItemButton3IconRole;
// Serves both as the text of the first branch's heading and as the stem of default cycle names, to
// which a number is appended: stem + "1" for the first cycle.
constexpr char kCyclePrefix[] = "Ovix-Zentor_Client.NewCustomCycle.name";

// What the panel asked for, by the GUIDs of the cycles.
struct PanelRequests {
    // The connections use the context member as receiver, so Qt drops them when this object is
    // destroyed and no lambda is called with a dangling this. The panel must exist when this is
    // constructed.
    explicit PanelRequests(CCyleRscWidget& panel)
    {
        QObject::connect(&panel, &CCyleRscWidget::signalSwitchPage, &context, [this](int page, std::string guid) {
            EXPECT_EQ(page, CCyleRscWidget::kEditorPage);
            opened.push_back(std::move(guid));
        });
        QObject::connect(&panel, &CCyleRscWidget::signalStartCustomCycle, &context,
                         [this](std::string guid) { started.push_back(std::move(guid)); });
        QObject::connect(&panel, &CCyleRscWidget::signalDelateCustomCycle, &context,
                         [this](std::string guid) { deleted.push_back(std::move(guid)); });
        // Keeps only the new name. A refused rename must leave this list empty, which is how tests
        // see that no one was told.
        QObject::connect(&panel, &CCyleRscWidget::signalNameChange, &context,
                         [this](const std::string&, const QString& name) { renamed.push_back(name); });
        QObject::connect(&panel, &CCyleRscWidget::signalShowGuide, &context, [this] { ++guides; });
    }

    QObject context;
    std::vector<std::string> opened;
    std::vector<std::string> started;
    std::vector<std::string> deleted;
    QStringList renamed;
    int guides = 0;
};

// Gives each test a started plugin with a shown panel, helpers that write to the store, and
// helpers that read the tree. Writing helpers go round the panel, so a test can tell the tree's
// reaction to a change from the panel's own actions.
class CycleTree : public test::PluginTest {
protected:
    // The plugin is started first because the panel is built on top of it. The recorder comes
    // last, so it counts only what a test provokes and nothing from the panel's setup.
    void SetUp() override
    {
        start();
        panel = std::make_unique<CCyleRscWidget>();
        panel->InitModel();
        panel->show();
        requests = std::make_unique<PanelRequests>(*panel);
    }

    // Runs in the reverse order of SetUp: the recorder lets go of the panel's signals before the
    // panel is destroyed.
    void TearDown() override
    {
        requests.reset();
        panel.reset();
    }

    static ovixzentor::IViewManager& manager() { return *CPluginContext::Instance()->GetViewManager(); }
    QAbstractItemModel& model() const { return *panel->GetCycleModel(); }
    CMainViewCycleTree& tree() const { return *panel->GetCycleTree(); }

    static std::string addView(const std::string& name)
    {
        // The false makes an ordinary view that the lists show. Tests that need an element of a
        // custom cycle call CreateView themselves with true, and such a view stays out of the
        // lists and the view count.
        const std::string guid = manager().CreateView(name, 4, {}, false, {});
        EXPECT_FALSE(guid.empty());
        return guid;
    }

    // Creates a group holding the views in the order given, which is also the order the tree
    // shows. The GUID is taken from the store's response; an empty list of views is accepted.
    static std::string addViewGroup(const std::string& name, const std::vector<std::string>& views)
    {
        protocol::ViewgroupAdd request;
        request.strName = name;
        for (const std::string& view : views) {
            protocol::ViewGuid entry;
            entry.viewGuid = view;
            request.viewGuidList.push_back(entry);
        }
        protocol::ViewgroupAddRspData response;
        EXPECT_TRUE(manager().AddViewGroup(response, request));
        return response.viewgroupAddRsp.guid;
    }

    // Works in two steps: the cycle is added under a GUID made here, then a modification gives it
    // its views and dwell time. Unlike a view group, whose GUID comes from the response, a cycle's
    // GUID is chosen by the caller.
    static std::string addCycle(const std::string& name, int seconds = protocol::kDefaultCycleSeconds,
                                const std::vector<std::string>& views = {})
    {
        protocol::ViewgroupAdd request;
        request.strName = name;
        request.cycleGuid = Bedrock::GuidUtil::CreateGuid();
        protocol::ViewgroupAddRspData response;
        EXPECT_TRUE(manager().AddCustomCycle(response, request));
        protocol::ViewgroupModify change;
        change.strName = name;
        change.viewGuidList = views;
        change.cycleTime = seconds;
        EXPECT_TRUE(manager().ModifyCustomCycle(change, request.cycleGuid));
        return request.cycleGuid;
    }

    // Reads from the store and not from the tree, so a test can show that a name was really kept
    // or really refused. If the lookup fails, the test is marked as failed and a group without
    // data is returned.
    static protocol::Viewgroup stored(const std::string& guid)
    {
        protocol::Viewgroup group;
        EXPECT_TRUE(CViewManager::Instance()->GetViewGroupByGUID(group, guid));
        return group;
    }

    static std::vector<std::string> storedCycleNames()
    {
        protocol::ViewgroupListData cycles;
        EXPECT_TRUE(manager().GetAllCustomCycles(cycles));
        std::vector<std::string> names;
        for (const protocol::Viewgroup& cycle : cycles.viewgroupList)
            names.push_back(cycle.name);
        return names;
    }

    // Rows of the top level: 0 holds the custom cycles, 1 the multi-window cycles, 2 the camera
    // groups.
    QModelIndex top(int row) const { return model().index(row, 0); }
    // Row 0 is the cycle of all cameras, row 1 the cycle of all views, and stored view groups
    // follow from row 2.
    QModelIndex multiWindow(int row) const { return model().index(row, 0, top(1)); }
    QStringList texts(const QModelIndex& parent) const
    {
        QStringList shown;
        for (int row = 0; row < model().rowCount(parent); ++row)
            shown << model().index(row, 0, parent).data().toString();
        return shown;
    }
    // Searches from the first top-level row through all levels, with an exact match, and stops at
    // the first hit. With no hit, value(0) on the empty list yields an invalid index, so callers
    // can test isValid().
    QModelIndex find(const QString& text) const
    {
        return model().match(top(0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    // Needed after each write to the store that a test wants to see in the tree, since the row
    // appears only once the notification has been handled. On a timeout the test is marked as
    // failed but goes on with an invalid index.
    QModelIndex await(const QString& text) const
    {
        QModelIndex found;
        EXPECT_TRUE(test::waitUntil([&] { return (found = find(text)).isValid(); })) << text.toStdString();
        return found;
    }

    // Clicks a row's button and gives the texts of the warnings that it raised.
    QString click(const QModelIndex& index, CItemDataRole button) const
    {
        // Must be in place before the click, because a modal box would otherwise hold up
        // OnItemClicked. Every box is accepted; if none appeared, the result is an empty string.
        test::ModalBoxes boxes([](QDialog& box) { box.done(QDialog::Accepted); });
        tree().OnItemClicked(index, button);
        return boxes.seen().join('\n');
    }

    // A closed editor is hidden and deleted only later by Qt, so it can still be found as a child
    // of the viewport. The visibility check keeps such a leftover from passing as an open editor.
    QLineEdit* editor() const
    {
        auto* open = tree().viewport()->findChild<QLineEdit*>();
        return open && open->isVisible() ? open : nullptr;
    }

    // Types a new name into the row's editor, which the rename button opens.
    void rename(const QModelIndex& index, const QString& name) const
    {
        tree().OnItemClicked(index, kModify);
        QLineEdit* field = editor();
        // Ends only this helper, not the calling test, which carries on with its own checks.
        ASSERT_NE(field, nullptr);
        field->setText(name);
        // Return commits the text as a user would; the settling afterwards lets the commit and its
        // consequences finish before the caller looks at the store.
        QTest::keyClick(field, Qt::Key_Return);
        test::settle();
    }

    std::unique_ptr<CCyleRscWidget> panel;
    std::unique_ptr<PanelRequests> requests;
};

TEST_F(CycleTree, ShowsTheThreeBranchesInOrderAndOnlyTheirButtons)
{
    addView("A");
    addView("B");
    addViewGroup("Night", {});
    await("Night");

    EXPECT_EQ(texts({}), QStringList({kCyclePrefix, "Multi-screenAuto-switch", "Single-screenAuto-switch"}));
    EXPECT_EQ(texts(top(1)), QStringList({"CycleAllCameras", "CycleAllViews", "Night"}));
    EXPECT_EQ(texts(top(2)), QStringList({"Yard", "Hall"}));

    struct Case {
        QModelIndex item;
        NodeType::Type type;
        bool buttons[3];
    };
    // The three flags stand for play, modify and delete, in the order of the roles array below.
    // Only the stored group "Night" can be deleted here, while the fixed row for all views has a
    // node type of its own and can only be played.
    const Case cases[] = {
        {top(0), NodeType::CustomWndCycleNode, {true, false, false}},
        {top(1), NodeType::MultiWndCycleNode, {false, false, false}},
        {top(2), NodeType::NoNode, {false, false, false}},
        {multiWindow(0), NodeType::AllAreasCycleNode, {true, false, false}},
        {multiWindow(1), NodeType::CustomViewGroupNode, {true, false, false}},
        {multiWindow(2), NodeType::ViewGroupNode, {true, false, true}},
        {model().index(0, 0, top(2)), NodeType::GroupNode, {true, false, false}},
    };
    for (const Case& c : cases) {
        const std::string name = c.item.data().toString().toStdString();
        EXPECT_EQ(ScreenModelKit::nodeTypeOf(c.item), c.type) << name;
        const CItemDataRole roles[] = {kPlay, kModify, kDelete};
        for (int button = 0; button < 3; ++button)
            EXPECT_EQ(c.item.data(roles[button]).isValid(), c.buttons[button]) << name << " button " << button;
        // The editable flag is set even on rows without a modify button, so it alone does not show
        // that a row can be renamed.
        EXPECT_TRUE(model().flags(c.item) & Qt::ItemIsEditable) << name;
    }
    EXPECT_EQ(multiWindow(0).data(OvixGUIToolkit::ItemButton1ToolTipRole), "ClickToStartCycleAllCameras");
    EXPECT_EQ(multiWindow(2).data(OvixGUIToolkit::ItemButton3ToolTipRole), "DeleteViewGroup");
}

TEST_F(CycleTree, AStoredViewGroupShowsItsViewsInOrderAndFollowsItsChanges)
{
    const std::string a = addView("A");
    const std::string b = addView("B");
    // The views are given against their order of creation, so B before A proves that the tree
    // follows the group's own list.
    const std::string guid = addViewGroup("Rounds", {b, a});
    ASSERT_FALSE(guid.empty());
    const QModelIndex group = await("Rounds");
    EXPECT_EQ(texts(group), QStringList({"B", "A"}));

    protocol::ViewgroupModify change;
    change.strName = "Evening";
    change.viewGuidList = {b, a};
    ASSERT_TRUE(manager().ModifyViewGroup(change, guid));
    const QModelIndex renamed = await("Evening");

    // For a view group, confirming is enough: the tree has it removed from the store. A custom
    // cycle differs, as there the tree only passes on a request.
    test::ModalBoxes confirm([](QDialog& box) { box.done(QDialog::Accepted); });
    tree().OnItemClicked(renamed, kDelete);
    ASSERT_TRUE(test::waitUntil([&] { return !find("Evening").isValid(); }));
    protocol::ViewgroupListData groups;
    ASSERT_TRUE(manager().GetAllViewGroups(groups));
    EXPECT_TRUE(groups.viewgroupList.empty());
}

TEST_F(CycleTree, KeepsTheViewsOfCustomCyclesOutOfTheViewLists)
{
    addView("A");
    const std::string cycle = addCycle("Tour");
    // Creates an element that belongs to the cycle. Two views then exist, but the count stays at
    // 1, the row for all views lists only "A", and the cycle's own row shows no children.
    const std::string element = manager().CreateView({}, 4, {}, true, cycle);
    ASSERT_FALSE(element.empty());
    protocol::ViewgroupModify change;
    change.strName = "Tour";
    change.viewGuidList = {element};
    ASSERT_TRUE(manager().ModifyCustomCycle(change, cycle));
    const QModelIndex tour = await("Tour");

    EXPECT_EQ(manager().GetViewCount(), 1);
    EXPECT_EQ(model().rowCount(tour), 0);
    EXPECT_EQ(texts(multiWindow(1)), QStringList({"A"}));
}

// A view cycle needs at least two views. "Single" with one raises a warning and sends no signal;
// "Pair" with two starts.
TEST_F(CycleTree, StartsOnlyWhatHasEnoughToCycle)
{
    const std::string a = addView("A");
    const std::string b = addView("B");
    addViewGroup("Single", {a});
    addViewGroup("Pair", {a, b});
    const QModelIndex single = await("Single");
    const QModelIndex pair = await("Pair");
    ASSERT_TRUE(test::waitUntil([&] { return model().rowCount(multiWindow(1)) == 2; }));

    QSignalSpy views(&tree(), &CMainViewCycleTree::SignalViewItemCycleClick);
    EXPECT_TRUE(click(single, kPlay).contains("PlayFailedLessThan2Views"));
    EXPECT_TRUE(views.isEmpty());

    click(pair, kPlay);
    ASSERT_EQ(views.size(), 1);
    // The signal carries an index of the inner views model, not of the tree's model, so it cannot
    // be compared with the tree's index directly.
    const auto mapped = views.at(0).at(0).value<QModelIndex>();
    const CMainViewModel* viewsModel =
        panel->GetCycleModel()->GetMultiWndCycleModel()->GetAllViewsModel()->GetViewModel();
    EXPECT_EQ(mapped.model(), viewsModel);
    // The tree has the row for all cameras in front, which the views model lacks, so rows there
    // are one lower: row 3 in the tree is row 2 here.
    EXPECT_EQ(mapped.row(), pair.row() - 1);
    EXPECT_EQ(mapped.data(Role::ViewGroupGUIDRole), pair.data(Role::ViewGroupGUIDRole));

    click(multiWindow(1), kPlay);
    ASSERT_EQ(views.size(), 2);
    EXPECT_EQ(ScreenModelKit::nodeTypeOf(views.at(1).at(0).value<QModelIndex>()), NodeType::CustomViewGroupNode);
}

TEST_F(CycleTree, RefusesToCycleAnEmptyCameraGroup)
{
    // "Lobby" is the only camera in the second group, so removing it leaves that group empty but
    // still listed. The first group keeps its cameras and serves as the counter-check.
    site.removeCamera("Lobby");
    ASSERT_TRUE(test::waitUntil([&] { return model().rowCount(model().index(1, 0, top(2))) == 0; }));
    QSignalSpy groups(&tree(), &CMainViewCycleTree::SignalGroupItemCycleClick);

    EXPECT_TRUE(click(model().index(1, 0, top(2)), kPlay).contains("PlayFailedNoCycleCamera"));
    EXPECT_TRUE(groups.isEmpty());
    EXPECT_EQ(click(model().index(0, 0, top(2)), kPlay), "");
    EXPECT_EQ(groups.size(), 1);
}

// The guide is shown because no custom cycle existed before. The store has the cycle at once,
// whereas the editor opens only later, hence the wait; the current row must then be the new
// cycle's.
TEST_F(CycleTree, AddsTheFirstCustomCycleWithTheGuideAndStartsRenamingIt)
{
    tree().OnItemClicked(top(0), kPlay);

    EXPECT_EQ(requests->guides, 1);
    ASSERT_EQ(requests->opened.size(), 1u);
    const std::string guid = requests->opened.front();
    EXPECT_EQ(stored(guid).name, std::string(kCyclePrefix) + "1");
    EXPECT_EQ(stored(guid).cycleTime, 30);
    ASSERT_TRUE(test::waitUntil([&] { return editor() != nullptr; }));
    EXPECT_EQ(tree().currentIndex().data(Role::ViewGroupGUIDRole).toString().toStdString(), guid);
}

// The rename is due half a second after the add. On a busy machine the store's word of the new cycle may come later:
// the rename then waits for it.
TEST_F(CycleTree, RenamesANewCycleThatTheTreeListsOnlyAfterTheRenameWasDue)
{
    // Blocks the notification loop with a task that waits on the promise, so word of the new cycle
    // queues up behind it. The destructor releases the loop, also when an ASSERT leaves the test
    // early.
    struct HeldNotifications {
        HeldNotifications()
        {
            Bedrock::CMessageLoopForNotify::Instance()->PostTask(
                Bedrock::MakeTask([this] { release.get_future().wait(); }));
        }
        ~HeldNotifications() { release.set_value(); }
        std::promise<void> release;
    };
    auto held = std::make_unique<HeldNotifications>();
    tree().OnItemClicked(top(0), kPlay);
    ASSERT_EQ(requests->opened.size(), 1u);
    // 700 ms lies beyond the half second after which the rename is due, so by then the rename has
    // come up without finding a row.
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    ASSERT_TRUE(test::waitUntil([&] { return std::chrono::steady_clock::now() >= due; }));
    // Checks the premise: had an editor opened already, the notification was not held back and the
    // rest would prove nothing.
    ASSERT_EQ(editor(), nullptr) << "the tree heard of the cycle before the rename was due";

    held.reset();
    ASSERT_TRUE(test::waitUntil([&] { return editor() != nullptr; }));
    EXPECT_EQ(tree().currentIndex().data(Role::ViewGroupGUIDRole).toString().toStdString(), requests->opened.front());
}

// With 2 and 3 taken, counting down finds 1 as the first free number. No guide appears, since this
// is not the first cycle.
TEST_F(CycleTree, NamesANewCycleWithTheHighestFreeNumberAtOrBelowTheCount)
{
    addCycle(std::string(kCyclePrefix) + "2");
    addCycle(std::string(kCyclePrefix) + "3");
    await(QString(kCyclePrefix) + "3");
    tree().OnItemClicked(top(0), kPlay);
    EXPECT_EQ(requests->guides, 0);
    EXPECT_THAT(storedCycleNames(), testing::Contains(std::string(kCyclePrefix) + "1"));
}

TEST_F(CycleTree, StoresNoEleventhCustomCycle)
{
    for (int number = 1; number <= CCyleRscWidget::kMaxCustomCycles; ++number)
        addCycle("Tour " + std::to_string(number));
    const test::Notices notices;
    tree().OnItemClicked(top(0), kPlay);
    EXPECT_TRUE(notices.saw(QString(kCyclePrefix) + "MaximumSupport10C0BWM2GN"));
    // The literal 10 also pins the value of kMaxCustomCycles: changing the constant makes this
    // test fail.
    EXPECT_EQ(storedCycleNames().size(), 10u);
    EXPECT_TRUE(requests->opened.empty());
}

TEST_F(CycleTree, OpensNoEditorForACycleThatTheStoreRefused)
{
    {
        // The store refuses writes only while this object lives, so the checks after the block run
        // against a store that works again.
        const test::UnwritableViewStore refusing;
        tree().OnItemClicked(top(0), kPlay);
    }
    EXPECT_TRUE(requests->opened.empty());
    EXPECT_TRUE(storedCycleNames().empty());
}

TEST_F(CycleTree, RefusesARenameThatIsEmptyOrTakenAndShowsTheOldName)
{
    const std::string first = addCycle("Day", 45);
    addCycle("Night");
    const QModelIndex day = await("Day");
    await("Night");
    struct Case {
        QString typed;
        QString notice;
    };
    for (const Case& c : {Case{"Night", "ThisNameAlreadyExists"}, Case{"", "TheNameIsRequired"}}) {
        // Made anew for each case, so that the notice of the first cannot satisfy the check of the
        // second.
        const test::Notices notices;
        rename(day, c.typed);
        EXPECT_TRUE(notices.saw(c.notice)) << c.typed.toStdString();
        EXPECT_EQ(day.data().toString(), "Day");
        EXPECT_EQ(stored(first).name, "Day");
    }
    EXPECT_TRUE(requests->renamed.isEmpty());
}

// A rename is stored as a modification that also carries views and dwell time, so both could get
// lost. The 45 seconds differ from the 30 of a new cycle, which would reveal a reset. Changing
// only the case is allowed, because "Day" and "day" count as different names.
TEST_F(CycleTree, RenamesACycleWithoutTouchingItsElementsOrDwellTime)
{
    const std::string view = manager().CreateView({}, 4, {}, true, {});
    const std::string guid = addCycle("Day", 45, {view});
    const QModelIndex day = await("Day");

    rename(day, "day");
    EXPECT_EQ(stored(guid).name, "day");
    EXPECT_EQ(stored(guid).cycleTime, 45);
    ASSERT_EQ(stored(guid).viewList.size(), 1u);
    EXPECT_EQ(stored(guid).viewList.front().guid, view);
    EXPECT_EQ(requests->renamed, QStringList({"day"}));
}

TEST_F(CycleTree, ARenameThatTheStoreRefusesShowsTheOldNameAndTellsNoOne)
{
    const std::string guid = addCycle("Day");
    const QModelIndex day = await("Day");
    {
        const test::UnwritableViewStore refusing;
        // The typed text must not remain in the row: once the store has refused, the tree shows
        // the stored name again and no rename signal is sent.
        rename(day, "Dusk");
    }
    EXPECT_EQ(day.data().toString(), "Day");
    EXPECT_EQ(stored(guid).name, "Day");
    EXPECT_TRUE(requests->renamed.isEmpty());
}

TEST_F(CycleTree, DeletesACustomCycleOnlyWhenConfirmedAndAskedTo)
{
    const std::string guid = addCycle("Day");
    const QModelIndex day = await("Day");
    {
        test::ModalBoxes cancel(QDialog::Rejected);
        tree().OnItemClicked(day, kDelete);
    }
    EXPECT_TRUE(requests->deleted.empty());
    {
        test::ModalBoxes confirm(QDialog::Accepted);
        tree().OnItemClicked(day, kDelete);
    }
    EXPECT_THAT(requests->deleted, ElementsAre(guid));
    // After confirmation the cycle is still stored. The tree has only signalled the wish, and it
    // is deleteCustomCycle below that removes it.
    EXPECT_EQ(storedCycleNames().size(), 1u);
    panel->deleteCustomCycle(guid);
    EXPECT_TRUE(storedCycleNames().empty());
    EXPECT_TRUE(test::waitUntil([&] { return model().rowCount(top(0)) == 0; }));
}

TEST_F(CycleTree, StartsAndOpensACustomCycleByItsGuid)
{
    const std::string guid = addCycle("Day");
    const QModelIndex day = await("Day");
    tree().OnItemClicked(day, kPlay);
    emit tree().SignalDoubleClicked(day);
    // A double click on a row that is no custom cycle must open nothing; the exact match on one
    // GUID below would fail otherwise.
    emit tree().SignalDoubleClicked(multiWindow(0));
    EXPECT_THAT(requests->started, ElementsAre(guid));
    EXPECT_THAT(requests->opened, ElementsAre(guid));
}

TEST_F(CycleTree, MarksTheViewThatTheCycleShowsBelowTheMultiWindowBranch)
{
    addView("A");
    addView("B");
    addCycle("Day");
    await("Day");
    ASSERT_TRUE(test::waitUntil([&] { return model().rowCount(multiWindow(1)) == 2; }));
    const CMainViewModel& views = *panel->GetCycleModel()->GetMultiWndCycleModel()->GetAllViewsModel()->GetViewModel();
    // In the views model, row 0 is the heading for all views and the views are its children, so
    // "B" is child row 1.
    const QModelIndex b = views.index(1, 0, views.index(0, 0));
    ASSERT_EQ(b.data().toString(), "B");
    const QModelIndex item = model().index(1, 0, multiWindow(1));
    // Reads the icon afresh on each call and turns it into an image, because QImage can be
    // compared by content.
    const auto icon = [&] { return item.data(OvixGUIToolkit::ItemIconRole).value<QPixmap>().toImage(); };
    const QImage using_ =
        ScreenModelKit::CLogicIcon::GetPixmap(":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView1Using.svg")
            .toImage();

    // Takes the index of the views model; the tree has to find its own row for it, which is the
    // one whose icon is checked.
    tree().SetItemUsing(b, true);
    EXPECT_EQ(icon(), using_);
    tree().SetItemUsing(b, false);
    EXPECT_NE(icon(), using_);
}

TEST_F(CycleTree, FindsACameraBelowTheAllCamerasHeading)
{
    const QModelIndex gate = panel->GetCycleModel()->FindCameraIndex(site.camera("Gate").getGUID());
    ASSERT_TRUE(gate.isValid());
    EXPECT_EQ(gate.data().toString(), "Gate");
    // A camera sits two levels below the row for all cameras, with its group in between.
    EXPECT_EQ(gate.parent().parent(), multiWindow(0));
    EXPECT_FALSE(panel->GetCycleModel()->FindCameraIndex("unknown").isValid());
}

// The second argument is the number of equal names from which a name counts as existing. "Day" is
// stored twice and reaches 2; "Dusk" reaches 1 but not 2; "day" matches nothing, since case
// matters. The store itself accepts equal names.
TEST_F(CycleTree, ComparesCustomCycleNamesExactlyAndCountsThem)
{
    addCycle("Day");
    addCycle("Day");
    addCycle("Dusk");
    ASSERT_TRUE(test::waitUntil([&] { return model().rowCount(top(0)) == 3; }));
    const CCyleModel& cycles = *panel->GetCycleModel();
    EXPECT_TRUE(cycles.CheckCustomCycleNameExists("Day", 2));
    EXPECT_FALSE(cycles.CheckCustomCycleNameExists("Dusk", 2));
    EXPECT_TRUE(cycles.CheckCustomCycleNameExists("Dusk", 1));
    EXPECT_FALSE(cycles.CheckCustomCycleNameExists("day", 1));
}

class MultiWindowCycleDialog : public CycleTree {
protected:
    CAddMultiWndCycle& dialog() const { return *panel->GetMultiWndCycleDialog(); }
    // Finds the field by its object name and uses it without a null check, so renaming that object
    // in the dialog breaks these tests.
    void type(const QString& name) const { dialog().findChild<QLineEdit*>("m_pLineEditName")->setText(name); }

    void SetUp() override
    {
        CycleTree::SetUp();
        dialog();
    }
};

TEST_F(MultiWindowCycleDialog, OffersTheLowestFreeDefaultNumber)
{
    struct Case {
        std::vector<std::string> names;
        int next;
    };
    // A number is taken only by a name that is exactly the stem and that number. Taken 1, 2 and 4
    // leave 3; 1 and 2 also lead to 3. "NewCycle-2" does not take 2, so beside "NewCycle1" the
    // answer is 2.
    const Case cases[] = {
        {{}, 1},
        {{"NewCycle1", "NewCycle2", "NewCycle4"}, 3},
        {{"NewCycle1", "NewCycle2"}, 3},
        {{"NewCycle 5", "NewCycle5a", "NewCycle", "MyNewCycle7", "NewCycle05"}, 1},
        {{"NewCycle-2", "NewCycle1"}, 2},
    };
    for (const Case& c : cases) {
        protocol::ViewgroupListData groups;
        ASSERT_TRUE(manager().GetAllViewGroups(groups));
        protocol::ViewgroupDelete all;
        for (const protocol::Viewgroup& group : groups.viewgroupList)
            all.viewgroupGuidList.push_back(group.guid);
        // Clears the groups of the previous case, so that its names take no numbers in this one.
        // The first case has nothing to delete, and the request is skipped.
        if (!all.viewgroupGuidList.empty())
            ASSERT_TRUE(manager().DeleteViewGroup(all));
        for (const std::string& name : c.names)
            addViewGroup(name, {});
        EXPECT_EQ(dialog().GetNextCycleNumber(), c.next) << testing::PrintToString(c.names);
    }
}

TEST_F(MultiWindowCycleDialog, StaysOpenWithTheReasonWhenTheStoreRefuses)
{
    dialog().ClearInput();
    dialog().SetMode(CAddMultiWndCycle::Add);
    dialog().show();
    type("Rounds");
    const test::Notices notices;
    {
        const test::UnwritableViewStore refusing;
        dialog().GetConfirmBtn()->click();
    }
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(notices.shown().size(), 1);

    // The name is not typed again: the refused attempt must have kept the input, so that a second
    // click with a working store saves "Rounds" and closes the dialog.
    dialog().GetConfirmBtn()->click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    await("Rounds");
}

TEST_F(MultiWindowCycleDialog, RequiresANameAndWritesTheTickedViews)
{
    const std::string a = addView("A");
    const std::string b = addView("B");
    const std::string guid = addViewGroup("Rounds", {a});
    test::settle();
    dialog().SetViewGroupID(guid);
    // Ticks B as well as A, although the stored group has only A so far. The order passed here
    // does not decide the result: the dialog writes A before B.
    dialog().SetViewGroupInfo("Rounds", {b, a});
    dialog().SetMode(CAddMultiWndCycle::Modify);
    dialog().show();

    // Blanks alone count as no name. The reason appears as a tooltip and the dialog stays open; in
    // the next step the blanks around "Late" are cut off before it is stored.
    type("   ");
    dialog().GetConfirmBtn()->click();
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(QToolTip::text(), "TheNameIsRequired");

    type(" Late ");
    dialog().GetConfirmBtn()->click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(stored(guid).name, "Late");
    // Stops the test if the number of views is wrong, as the next lines access both entries by
    // position.
    ASSERT_EQ(stored(guid).viewList.size(), 2u);
    EXPECT_EQ(stored(guid).viewList[0].guid, a);
    EXPECT_EQ(stored(guid).viewList[1].guid, b);
}

} // namespace
