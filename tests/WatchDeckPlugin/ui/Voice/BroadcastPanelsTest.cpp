/*
 * Plays broadcasts to the speakers of a test site and checks the tree for choosing them, the full
 * panel with one tile per speaker, and the small bar. A broadcast goes from ticking speakers in
 * the tree to the manager, a single object that all pages share, and from there to sessions on the
 * device. Tests change the device's state and wait until the widgets follow, because the news does
 * not arrive at once. A test that leaves a broadcast running has to stop it, or it would reach
 * into the next one. The last part checks how many speakers can be ticked.
 */
#include "../PageTest.h"

#include <TalkbackKit/Capture.h>
#include <WatchDeckPlugin/logical/Voice/IPSpeakerManager.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerBroadcastModel.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerBroadcastTreeView.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerBroadcastTreeWidget.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerElementWidget.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerVTFullWidget.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerVTSimplifyWidget.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/controller/Voice/VoiceTalkComm.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>

namespace test {
namespace {

TalkbackKit::SourceChoice source(TalkbackKit::SourceKind kind)
{
    TalkbackKit::SourceChoice choice;
    choice.kind = kind;
    return choice;
}

using namespace WatchDeckPlugin;
using State = OvixPlayWindow::IVoiceTalkCommMgrObserver::State;

devices::ChannelSpec speaker(const std::string& name, int number, const std::string& id)
{
    devices::ChannelSpec channel;
    channel.name = name;
    channel.number = number;
    channel.speakerId = id;
    return channel;
}

class BroadcastPanels : public PageTest {
protected:
    void SetUp() override
    {
        // A generated tone stands in for a microphone, so the tests need no recording hardware.
        // The choice is global and is withdrawn in TearDown.
        TalkbackKit::chooseSource(source(TalkbackKit::SourceKind::Tone));
        // Short poll times let the widgets follow a device within the waits of the tests. They are
        // static and would outlast the fixture, so TearDown sets longer ones again.
        OvixPlayWindow::CVoiceTalkComm::setPollTimes(std::chrono::milliseconds(50), std::chrono::milliseconds(50));
        const std::string yard = site.group("Yard").getGUID();
        // The device joins the site before the base class sets up the page, so the tree lists it
        // from the start.
        site.groupManager()->addSpeakerDevice(yard,
                                              {"Gate Speakers", {speaker("North", 1, "1"), speaker("South", 2, "2")}});
        PageTest::SetUp();
        click("m_pBtnIPSpeaker");
        ASSERT_NE(tree(), nullptr);
    }

    void TearDown() override
    {
        OvixPlayWindow::CVoiceTalkComm::setPollTimes(std::chrono::milliseconds(1000), std::chrono::milliseconds(3000));
        TalkbackKit::chooseSource(std::nullopt);
    }

    // These are looked up at each call, since a widget may not exist yet; the result is null until
    // the page has made it.
    CIPSpeakerBroadcastTreeWidget* tree() const { return page->findChild<CIPSpeakerBroadcastTreeWidget*>(); }
    CIPSpeakerVTFullWidget* panel() const { return page->findChild<CIPSpeakerVTFullWidget*>(); }
    CIPSpeakerVTSimplifyWidget* bar() const { return page->findChild<CIPSpeakerVTSimplifyWidget*>(); }
    CIPSpeakerManager& manager() const { return *CIPSpeakerManager::GetInstance(); }

    QModelIndex speakerRow(const QString& name) const
    {
        const QAbstractItemModel* model = tree()->model();
        return model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    }

    void check(const QString& name) const
    {
        // Ticks through the model, without the mouse handling of the view and the limit that is
        // tested at the end.
        tree()->model()->setData(speakerRow(name), Qt::Checked, Qt::CheckStateRole);
    }

    devices::CDevice& gateDevice() const
    {
        // The first speaker in the list belongs to the device added in SetUp. Tests that add
        // another device reach it through back().
        return *devices::CDeviceRegistry::Instance()->find(site.groupManager()->speakers().front()->getDeviceGUID());
    }

    // Changes the state on the device's side only. The tiles take it over later, so callers wait
    // for the new texts.
    void setStatus(const std::string& id, const char* status) const
    {
        gateDevice().speakers().adjust([&](devices::IPSpeakers& state) {
            for (devices::SpeakerChannel& channel : state.channels) {
                if (channel.id == id)
                    channel.status = status;
            }
        });
    }

    QStringList tileStates() const
    {
        QStringList states;
        // The labels' names share a beginning but need not be equal, hence the pattern; the first
        // match is read.
        for (const CIPSpeakerElementWidget* tile : panel()->tiles())
            states << tile->findChildren<QLabel*>(QRegularExpression("^m_pLabelStatus")).value(0)->text();
        return states;
    }

    void startBroadcast()
    {
        check("North");
        check("South");
        child<QPushButton>("m_pBtnRealTime").click();
        // The click merely sets the start going, so the helper returns once the manager reports
        // the talk as running.
        ASSERT_TRUE(waitUntil([&] { return manager().IsVoiceTalking(); }));
    }

    QPushButton& panelButton(const char* name) const { return *panel()->findChild<QPushButton*>(name); }
};

TEST_F(BroadcastPanels, StartingWithNothingCheckedOnlyTellsTheOperator)
{
    Notices notices;
    // The spy has to exist before the click, or a start sent during it would be missed.
    QSignalSpy starts(&manager(), &CIPSpeakerManager::signalVoiceTalkStart);
    child<QPushButton>("m_pBtnRealTime").click();
    EXPECT_TRUE(notices.saw("Ovix-Zentor_Client.ebc90655dec34d509a8a17415a3ac4bb.name"));
    EXPECT_EQ(starts.count(), 0);
    EXPECT_TRUE(tree()->isVisible());
}

TEST_F(BroadcastPanels, AStartShowsTheBarAndATileForEachSpeakerThatFollowsItsDevice)
{
    startBroadcast();
    EXPECT_FALSE(tree()->isVisible());
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(bar()->isVisible());
    // The seconds below are counted by hand, not by the clock.
    manager().GetTalkTimer()->stop();

    // The slot is called directly, which swaps the bar for the panel without relying on the mouse.
    bar()->onBtnClickedExpand();
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(tileStates(), QStringList({"Succeeded", "Succeeded"}));

    // Both speakers leave the connected state, because one that still plays would be enough to
    // keep the panel's time running.
    setStatus("1", devices::kSpeakerConnecting);
    setStatus("2", devices::kSpeakerConnecting);
    ASSERT_TRUE(waitUntil([&] { return tileStates() == QStringList({"Connecting", "Connecting"}); }));
    // While nothing plays the panel's time stands; the bar counts on.
    panel()->onSetVoiceTalkTime();
    bar()->onSetVoiceTalkTime();
    EXPECT_EQ(panel()->findChild<QLabel*>("m_pLabelTime")->text(), "00:00");
    EXPECT_EQ(bar()->talkTime(), "00:01");

    // One connected speaker out of two starts the panel's time again. It goes from 00:00 to 00:01,
    // without the second that the bar counted meanwhile.
    setStatus("1", devices::kSpeakerConnected);
    ASSERT_TRUE(waitUntil([&] { return tileStates() == QStringList({"Succeeded", "Connecting"}); }));
    panel()->onSetVoiceTalkTime();
    EXPECT_EQ(panel()->findChild<QLabel*>("m_pLabelTime")->text(), "00:01");

    // Once no speaker is left that could play, the stop button gives way to one that leads back to
    // the tree.
    setStatus("1", devices::kSpeakerFailed);
    setStatus("2", devices::kSpeakerFailed);
    ASSERT_TRUE(waitUntil([&] { return tileStates() == QStringList({"Failed", "Failed"}); }));
    EXPECT_TRUE(panelButton("m_btnBack").isVisible());
    EXPECT_FALSE(panelButton("m_btnStop").isVisible());

    panelButton("m_btnBack").click();
    EXPECT_TRUE(tree()->isVisible());
    // Going back to the tree does not stand for a stop, so the shared manager is told to end the
    // talk here.
    manager().StopVoiceTalk();
}

TEST_F(BroadcastPanels, StoppingFromThePanelEndsTheTalkAndResetsTheTime)
{
    startBroadcast();
    bar()->onBtnClickedExpand();
    // Puts the bar at 00:01, so the 00:00 expected after the stop is a real reset and not the
    // starting value.
    bar()->onSetVoiceTalkTime();
    panelButton("m_btnStop").click();
    ASSERT_TRUE(waitUntil([&] { return !manager().IsVoiceTalking(); }));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(bar()->talkTime(), "00:00");
    // The sessions are read from the device itself, which shows that the stop reached it and did
    // not just hide the widgets.
    for (const devices::VoiceSession& talk : gateDevice().voiceTalk().state().sessions)
        EXPECT_FALSE(talk.open);
}

TEST_F(BroadcastPanels, RemovingTheOnlyDeviceTakesItsTilesAndEndsTheBroadcast)
{
    startBroadcast();
    bar()->onBtnClickedExpand();
    // Fetched before the removal, because the list of speakers will not lead to it afterwards, and
    // its sessions are still read at the end.
    const auto device =
        devices::CDeviceRegistry::Instance()->find(site.groupManager()->speakers().front()->getDeviceGUID());
    site.groupManager()->removeDevice(device->spec().guid);

    // The tiles and the talk are waited for one after the other, as they need not end in the same
    // moment.
    ASSERT_TRUE(waitUntil([&] { return panel()->tiles().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !manager().IsVoiceTalking(); }));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    for (const devices::VoiceSession& talk : device->voiceTalk().state().sessions)
        EXPECT_FALSE(talk.open);
}

TEST_F(BroadcastPanels, APanelWithoutTilesOfTheRemovedDeviceLeavesTheBroadcastAlone)
{
    startBroadcast();
    // Another page's panel, which has never shown this broadcast.
    CIPSpeakerVTFullWidget other(nullptr);
    const std::string yard = site.group("Yard").getGUID();
    // This device takes no part in the broadcast, so its coming and going must change nothing.
    site.groupManager()->addSpeakerDevice(yard, {"Bell", {speaker("Bell", 1, "")}});
    const std::string bell = site.groupManager()->speakers().back()->getDeviceGUID();
    site.groupManager()->removeDevice(bell);
    // No change is expected, so there is no condition to wait for. The pauses give a wrongful stop
    // the time to show itself.
    settle();
    settle();
    EXPECT_TRUE(manager().IsVoiceTalking());
    EXPECT_EQ(panel()->tiles().size(), 2);
    manager().StopVoiceTalk();
}

// The broadcast is shared by the pages; a page that did not start it keeps no tiles of its own earlier one.
TEST_F(BroadcastPanels, APagesEarlierSpeakersDoNotTakePartInAnotherPagesBroadcast)
{
    const std::string yard = site.group("Yard").getGUID();
    site.groupManager()->addSpeakerDevice(yard, {"Bell", {speaker("Bell", 1, "")}});
    Page* second = open(1);
    ASSERT_NE(second, nullptr);
    // The second page runs a short broadcast of its own first, to "Bell" alone, so that its panel
    // has had a tile to forget.
    second->findChild<QToolButton*>("m_pBtnIPSpeaker")->click();
    auto* itsTree = second->findChild<CIPSpeakerBroadcastTreeWidget*>();
    const QAbstractItemModel* itsModel = itsTree->model();
    const QModelIndex bell =
        itsModel->match(itsModel->index(0, 0), Qt::DisplayRole, "Bell", 1, Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    itsTree->model()->setData(bell, Qt::Checked, Qt::CheckStateRole);
    itsTree->findChild<QPushButton*>("m_pBtnRealTime")->click();
    ASSERT_TRUE(waitUntil([&] { return manager().IsVoiceTalking(); }));
    // Ends the second page's talk before the first page starts, since both go through the same
    // manager.
    manager().StopVoiceTalk();
    settle();

    startBroadcast();
    EXPECT_TRUE(second->findChild<CIPSpeakerVTFullWidget*>()->tiles().isEmpty());
    // "Bell" was added last, so back() is its device. A leftover tile for it on the second page
    // could end the first page's broadcast here.
    site.groupManager()->removeDevice(site.groupManager()->speakers().back()->getDeviceGUID());
    settle();
    settle();
    EXPECT_TRUE(manager().IsVoiceTalking());
    EXPECT_EQ(panel()->tiles().size(), 2);
    manager().StopVoiceTalk();
}

TEST_F(BroadcastPanels, TheBarExpandsOnAClickButNotAfterADrag)
{
    // Away from the screen's corner, where the bar's and the screen's coordinates would agree.
    page->move(200, 100);
    startBroadcast();
    CIPSpeakerVTSimplifyWidget& simplify = *bar();
    QSignalSpy expands(&simplify, &CIPSpeakerVTSimplifyWidget::signalClickedExpand);
    const QPoint inside(10, 10);
    // Press and release at the same point make a click, which asks for the larger panel once.
    QTest::mousePress(&simplify, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(&simplify, Qt::LeftButton, {}, inside);
    EXPECT_EQ(expands.count(), 1);

    const QPoint before = simplify.pos();
    QTest::mousePress(&simplify, Qt::LeftButton, {}, inside);
    // Built by hand so that it carries both the screen position and the held left button, which
    // mark it as a drag.
    QMouseEvent move(QEvent::MouseMove, inside + QPoint(30, 0), simplify.mapToGlobal(inside + QPoint(30, 0)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&simplify, &move);
    // The release point is relative to the bar, which has moved along. After a move by 30 it is 10
    // + 30 - 30 = 10, the spot where the press was, so position within the bar alone cannot tell a
    // drag from a click.
    QTest::mouseRelease(&simplify, Qt::LeftButton, {}, inside + QPoint(30, 0) - (simplify.pos() - before));
    EXPECT_EQ(simplify.pos(), before + QPoint(30, 0));
    EXPECT_EQ(expands.count(), 1) << "a drag is no click";
    manager().StopVoiceTalk();
}

TEST_F(BroadcastPanels, AskingDuringABroadcastStopsItOnlyOnYes)
{
    startBroadcast();
    {
        // Each answer has its own block, so the rejecting handler is gone before the accepting one
        // is installed.
        ModalBoxes no(QDialog::Rejected);
        click("m_pBtnIPSpeaker");
        EXPECT_TRUE(no.saw("TheDeviceIsBroadcastingStopBroadcastingNow"));
    }
    // Rejecting the question leaves the talk running and the bar in place.
    EXPECT_TRUE(manager().IsVoiceTalking());
    EXPECT_TRUE(bar()->isVisible());
    {
        ModalBoxes yes(QDialog::Accepted);
        click("m_pBtnIPSpeaker");
    }
    ASSERT_TRUE(waitUntil([&] { return !manager().IsVoiceTalking(); }));
    EXPECT_FALSE(bar()->isVisible());
}

// The limit is counted over the speakers of the whole tree.
class BroadcastLimit : public PageTest {
protected:
    // The numbers are chosen around a limit of 200: "Yard" gets 199 speakers and "Hall" five, 204
    // in all. Both devices are added before the page is set up.
    void SetUp() override
    {
        const std::string yard = site.group("Yard").getGUID();
        const std::string hall = site.group("Hall").getGUID();
        host::SpeakerDeviceDescription many{"Mall", {}};
        for (int i = 1; i <= 199; ++i)
            many.speakers.push_back(speaker("Mall " + std::to_string(i), i, std::to_string(i)));
        site.groupManager()->addSpeakerDevice(yard, many);
        host::SpeakerDeviceDescription five{"Lobby", {}};
        for (int i = 1; i <= 5; ++i)
            five.speakers.push_back(speaker("Lobby " + std::to_string(i), i, std::to_string(i)));
        site.groupManager()->addSpeakerDevice(hall, five);
        PageTest::SetUp();
        click("m_pBtnIPSpeaker");
    }

    CIPSpeakerBroadcastTreeWidget& widget() const { return *page->findChild<CIPSpeakerBroadcastTreeWidget*>(); }
    CIPSpeakerBroadcastTreeView& view() const { return *widget().treeView(); }

    QModelIndex group(const QString& name) const
    {
        const QAbstractItemModel* model = view().model();
        // Searches the top level only, so a speaker or device with the same text cannot be taken
        // for the group.
        return model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
    }

    void clickCheckBox(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(&view());
        option.index = index;
        // Without this feature the style reserves no room for a check box, and the rectangle asked
        // for below would not point at one.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.rect = view().visualRect(index);
        const QRect box = view().style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view());
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, box.center());
    }

    int checkedIn(const QModelIndex& group) const
    {
        int checked = 0;
        // Counts the direct children that are fully checked; a partly checked row does not count.
        for (int row = 0; row < view().model()->rowCount(group); ++row)
            checked += view().model()->index(row, 0, group).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return checked;
    }
};

TEST_F(BroadcastLimit, AGroupCheckedAtTheLimitGetsOnlyItsFirstSpeaker)
{
    QApplication::setActiveWindow(&widget());
    // Rows below a collapsed parent have no rectangle, and the clicks further down need one.
    view().expandAll();
    clickCheckBox(group("Yard"));
    ASSERT_EQ(checkedIn(group("Yard")), 199);

    // 199 are checked, so there is room for one more: of the five speakers in "Hall" the first is
    // taken and four stay unchecked.
    clickCheckBox(group("Hall"));
    EXPECT_EQ(checkedIn(group("Hall")), 1);
    EXPECT_EQ(view().model()->index(0, 0, group("Hall")).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(group("Hall").data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked)) << "the group row keeps its state";
    EXPECT_EQ(widget().model()->GetCheckedElements().size(), 200u);

    // At the limit a click on an unchecked speaker leaves it, and one on a checked speaker unchecks it.
    const QModelIndex second = view().model()->index(1, 0, group("Hall"));
    // The click goes to the middle of the row and not to its check box. With 200 checked it must
    // not add a 201st.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, view().visualRect(second).center());
    EXPECT_EQ(second.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    const QModelIndex first = view().model()->index(0, 0, group("Hall"));
    // Unchecking has to stay possible at the limit, or the operator could not make room for
    // another speaker.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, view().visualRect(first).center());
    EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

} // namespace
} // namespace test
