#include <Bedrock/ErrorPairs.h>
#include <OvixGUIToolkit/dialogs/ChaseDialog.h>
#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <OvixGUIToolkit/views/TableView.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <playwindow/ui/Device/AlarmIOControlWidget.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using OvixPlayWindow::CAlarmIOControlWidget;
using OvixPlayWindow::DeviceInfo;
using Model = OvixPlayWindow::CLiveViewAlarmControlModel;
using testing::ElementsAre;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// A row as the operator reads it: the name, whether it shows on, and the colour of its operation cell.
struct Row {
    QString name;
    bool on;
    QColor colour;
    QString tooltip;

    friend bool operator==(const Row& a, const Row& b)
    {
        return a.name == b.name && a.on == b.on && a.colour == b.colour && a.tooltip == b.tooltip;
    }
    friend void PrintTo(const Row& row, std::ostream* out)
    {
        *out << row.name.toStdString() << (row.on ? " on " : " off ") << row.colour.name().toStdString() << ' '
             << row.tooltip.toStdString();
    }
};

const Row offRow(const QString& name)
{
    return {name, false, kRed, "Close"};
}
const Row onRow(const QString& name)
{
    return {name, true, kGreen, "Enable"};
}

class AlarmOutputPanel : public testing::Test {
protected:
    AlarmOutputPanel()
    {
        // The loading bay's device: a siren, and a strobe that is on.
        device().alarmOutputs().adjust([](devices::AlarmOutputs& outputs) {
            outputs.ports = {{"SIREN", "Siren", 1, false}, {"STROBE", "Strobe", 2, true}};
            outputs.hasAudibleWarning = true;
            outputs.hasLight = true;
        });
    }
    ~AlarmOutputPanel() override { ScreenModelKit::CPermissionManager::Instance()->grantAll(); }

    devices::CDevice& device() const { return site.device("Gate"); }
    std::string deviceGuid() const { return site.camera("Gate").getDeviceGUID(); }

    std::vector<Row> rows() const
    {
        std::vector<Row> shown;
        const QAbstractItemModel* model = panel->View()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, Model::OperationColumn);
            shown.push_back({model->index(row, Model::NameColumn).data().toString(),
                             cell.data(Model::StateRole).toInt() == Model::On,
                             cell.data(Qt::BackgroundRole).value<QBrush>().color(),
                             cell.data(Qt::ToolTipRole).toString()});
        }
        return shown;
    }

    void open(bool audio = false, bool light = false)
    {
        panel->SetDeviceID(deviceGuid());
        panel->UpdateAlarmOutputList(audio, light);
    }

    void openAndAwaitStates()
    {
        open();
        ASSERT_TRUE(test::waitUntil([&] { return rows().size() == 2 && rows()[1].on; }));
    }

    void clickOperation(int row)
    {
        OvixGUIToolkit::CTableView* view = panel->View();
        const QRect cell = view->visualRect(view->model()->index(row, Model::OperationColumn));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        test::settle();
    }

    std::vector<std::string> requestedOutputs() const
    {
        std::vector<std::string> guids;
        for (const devices::AlarmOutputRequest& request : device().alarmOutputs().state().requests)
            guids.push_back(request.outputGuid);
        return guids;
    }

    test::Site site;
    test::Notices notices;
    std::unique_ptr<CAlarmIOControlWidget> panel = std::make_unique<CAlarmIOControlWidget>(nullptr);
};

TEST_F(AlarmOutputPanel, ShowsEveryOutputOffUntilTheDeviceHasToldItsState)
{
    // The device takes its time, so the rows are there before its answer.
    device().alarmOutputs().adjust(
        [](devices::AlarmOutputs& outputs) { outputs.answerDelay = std::chrono::milliseconds(200); });
    open();
    EXPECT_THAT(rows(), ElementsAre(offRow("Siren"), offRow("Strobe")));
    ASSERT_TRUE(test::waitUntil([&] { return rows().size() == 2 && rows()[1].on; }));
    EXPECT_THAT(rows(), ElementsAre(offRow("Siren"), onRow("Strobe")));
    EXPECT_EQ(panel->View()->model()->index(0, Model::AddressColumn).data().toString(), "127.0.0.1");
}

TEST_F(AlarmOutputPanel, AStateAppliesToTheOutputOfTheSameGuidAmongOutputsOfOneName)
{
    device().alarmOutputs().adjust([](devices::AlarmOutputs& outputs) {
        outputs.ports = {{"FIRST", "Horn", 1, false}, {"SECOND", "Horn", 2, true}};
    });
    open();
    ASSERT_TRUE(test::waitUntil([&] { return rows().size() == 2 && rows()[1].on; }));
    EXPECT_THAT(rows(), ElementsAre(offRow("Horn"), onRow("Horn")));
}

TEST_F(AlarmOutputPanel, AClickSwitchesTheOutputOnUnderAWaitAndTurnsItGreen)
{
    openAndAwaitStates();
    device().alarmOutputs().adjust(
        [](devices::AlarmOutputs& outputs) { outputs.answerDelay = std::chrono::milliseconds(300); });

    // The GUI goes on while the device takes its time, and the operator sees the wait.
    bool waited = false;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<OvixGUIToolkit::CChaseDialog*>(widget); dialog && dialog->isVisible())
                waited = true;
        }
    });
    ticker.start(20);
    clickOperation(0);
    ticker.stop();

    EXPECT_GT(ticks, 1) << "the event loop went on during the wait";
    EXPECT_TRUE(waited);
    EXPECT_THAT(requestedOutputs(), ElementsAre("SIREN"));
    EXPECT_EQ(device().alarmOutputs().state().requests[0].body, R"({"enable":true,"alarmOutPort":0})");
    EXPECT_TRUE(device().alarmOutputs().state().ports[0].on);
    EXPECT_THAT(rows(), ElementsAre(onRow("Siren"), onRow("Strobe")));

    clickOperation(1);
    EXPECT_FALSE(device().alarmOutputs().state().ports[1].on);
    EXPECT_THAT(rows(), ElementsAre(onRow("Siren"), offRow("Strobe")));
}

TEST_F(AlarmOutputPanel, ARefusalShowsTheDevicesErrorAndLeavesTheRow)
{
    openAndAwaitStates();
    device().alarmOutputs().failWith(Bedrock::Error::kNotSupported);
    clickOperation(0);
    EXPECT_TRUE(test::waitUntil([&] {
        return notices.saw(
            ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(Bedrock::Error::kNotSupported));
    }));
    EXPECT_THAT(rows(), ElementsAre(offRow("Siren"), onRow("Strobe")));
}

// The toolbar of a window at the bottom right of the screen opens the panel where the notices pile up.
TEST_F(AlarmOutputPanel, ARefusalToldWhileThePanelLiesInTheNoticesCornerLeavesItUncovered)
{
    openAndAwaitStates();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    panel->move(screen.bottomRight() - QPoint(panel->width(), panel->height()) + QPoint(1, 1));
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    device().alarmOutputs().failWith(Bedrock::Error::kNotSupported);
    clickOperation(0);
    ASSERT_TRUE(test::waitUntil([&] {
        return notices.saw(
            ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(Bedrock::Error::kNotSupported));
    }));
    int shown = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !dynamic_cast<const OvixGUIToolkit::CInformationDlg*>(window))
            continue;
        ++shown;
        EXPECT_FALSE(window->geometry().intersects(panel->geometry()));
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(AlarmOutputPanel, SendsNothingWithoutTheRights)
{
    openAndAwaitStates();
    for (const ScreenModelKit::ResourceRight right :
         {ScreenModelKit::Right::AlarmOutputControl, ScreenModelKit::Right::RemoteConfiguration}) {
        ScreenModelKit::CPermissionManager::Instance()->grantAll();
        test::deny(right, deviceGuid());
        clickOperation(0);
        EXPECT_TRUE(requestedOutputs().empty());
        EXPECT_THAT(rows(), ElementsAre(offRow("Siren"), onRow("Strobe")));
        EXPECT_TRUE(notices.saw("UserHasNoPermission"));
        notices.clear();
    }
}

TEST_F(AlarmOutputPanel, AClickOutsideTheOperationCellDoesNothing)
{
    openAndAwaitStates();
    for (const int column : {Model::NameColumn, Model::AddressColumn}) {
        for (const OvixGUIToolkit::CItemDataRole role :
             {OvixGUIToolkit::ItemBodyRole, OvixGUIToolkit::ItemButton1IconRole})
            panel->OnClickAction(panel->View()->model()->index(0, column), role);
    }
    test::settle();
    EXPECT_TRUE(requestedOutputs().empty());
}

TEST_F(AlarmOutputPanel, TheAudibleWarningSoundsFiveRoundsAndStaysOnForTheSameDevice)
{
    QSignalSpy opened(panel.get(), &CAlarmIOControlWidget::signalOpenAudio);
    open(true, true);
    ASSERT_THAT(rows(), ElementsAre(offRow("Siren"), offRow("Strobe"), offRow("AudibleWarning"),
                                    offRow("Ovix-Zentor_Client.792bab7e3cf644ddb72e7041ec6ce569.msg")));
    clickOperation(2);
    const devices::AlarmSignal warning = device().alarmOutputs().state().audibleWarning;
    EXPECT_TRUE(warning.on);
    EXPECT_EQ(warning.lastAction, "start");
    EXPECT_EQ(warning.lastValue, 5);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(opened[0][0].toBool());
    EXPECT_TRUE(rows()[2].on);

    // Reopened for the same device it still shows on; after another device, off.
    open(true, true);
    EXPECT_TRUE(rows()[2].on);
    panel->SetDeviceID(site.camera("Dock").getDeviceGUID());
    panel->SetDeviceID(deviceGuid());
    panel->UpdateAlarmOutputList(true, true);
    EXPECT_FALSE(rows()[2].on);
}

TEST_F(AlarmOutputPanel, HidingTheSignsShowsThemOffAgain)
{
    open(true, true);
    clickOperation(2);
    clickOperation(3);
    ASSERT_TRUE(device().alarmOutputs().state().light.on);
    ASSERT_TRUE(rows()[2].on && rows()[3].on);
    panel->onHideAudio();
    EXPECT_FALSE(rows()[2].on);
    EXPECT_TRUE(rows()[3].on);
    panel->onHideLight();
    EXPECT_FALSE(rows()[3].on);
}

// A cycle may move the window on to another device while the panel still waits for the first one's answer.
TEST_F(AlarmOutputPanel, ASignalAnsweredAfterTheWindowMovedOnIsNotShownForTheNextDevice)
{
    const QString light = "Ovix-Zentor_Client.792bab7e3cf644ddb72e7041ec6ce569.msg";
    struct Case {
        const char* name;
        int row;
        devices::AlarmSignal devices::AlarmOutputs::*signal;
    };
    for (const Case& each : {Case{"audible warning", 2, &devices::AlarmOutputs::audibleWarning},
                             Case{"light", 3, &devices::AlarmOutputs::light}}) {
        SCOPED_TRACE(each.name);
        panel = std::make_unique<CAlarmIOControlWidget>(nullptr);
        QSignalSpy opened(panel.get(), &CAlarmIOControlWidget::signalOpenAudio);
        QSignalSpy lit(panel.get(), &CAlarmIOControlWidget::signalOpenLight);
        open(true, true);
        device().alarmOutputs().adjust([](devices::AlarmOutputs& outputs) {
            outputs.audibleWarning = {};
            outputs.light = {};
            // Long enough for the window to move on before the answer, also on a busy machine.
            outputs.answerDelay = std::chrono::seconds(1);
        });

        // Once the panel waits for the device, the window stops the camera and starts one of another device.
        bool movedOn = false;
        bool answerPending = false;
        QTimer mover;
        QObject::connect(&mover, &QTimer::timeout, [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            if (std::none_of(windows.begin(), windows.end(), [](QWidget* widget) {
                    return qobject_cast<OvixGUIToolkit::CChaseDialog*>(widget) && widget->isVisible();
                }))
                return;
            mover.stop();
            answerPending = (device().alarmOutputs().state().*each.signal).requestCount == 0;
            panel->onHideAudio();
            panel->onHideLight();
            panel->SetDeviceID(site.camera("Dock").getDeviceGUID());
            panel->UpdateAlarmOutputList(true, true);
            movedOn = true;
        });
        mover.start(1);
        clickOperation(each.row);
        mover.stop();
        ASSERT_TRUE(movedOn && answerPending) << "the window moved on only after the device had answered";

        // The device that was asked did what was asked.
        const devices::AlarmSignal asked = device().alarmOutputs().state().*each.signal;
        EXPECT_TRUE(asked.on);
        EXPECT_EQ(asked.lastAction, "start");

        // The next device's rows, and the window that now shows it, show nothing on; so does the next opening.
        const auto signalRows = [&] {
            const std::vector<Row> shown = rows();
            return std::vector<Row>(shown.size() > 2 ? shown.end() - 2 : shown.begin(), shown.end());
        };
        EXPECT_THAT(signalRows(), ElementsAre(offRow("AudibleWarning"), offRow(light)));
        EXPECT_EQ(opened.count() + lit.count(), 0);
        panel->UpdateAlarmOutputList(true, true);
        EXPECT_THAT(signalRows(), ElementsAre(offRow("AudibleWarning"), offRow(light)));
        device().alarmOutputs().adjust(
            [](devices::AlarmOutputs& outputs) { outputs.answerDelay = std::chrono::milliseconds(0); });
    }
}

TEST_F(AlarmOutputPanel, AFailedSignalShowsItsNoticeAndEmitsNothing)
{
    QSignalSpy opened(panel.get(), &CAlarmIOControlWidget::signalOpenAudio);
    QSignalSpy lit(panel.get(), &CAlarmIOControlWidget::signalOpenLight);
    open(true, true);
    device().alarmOutputs().failWith(Bedrock::Error::kDeviceOffline);
    clickOperation(2);
    clickOperation(3);
    EXPECT_TRUE(notices.saw("Ovix-Zentor_Client.d30356f5e80d41b09e21b072f68988d0.msg"));
    EXPECT_TRUE(notices.saw("Ovix-Zentor_Client.9a218f69c45a418cb9eb0518e78cc342.msg"));
    EXPECT_EQ(opened.count() + lit.count(), 0);
    EXPECT_FALSE(rows()[2].on);
    EXPECT_FALSE(rows()[3].on);
}

TEST_F(AlarmOutputPanel, AnUnknownDeviceListsOnlyItsSignals)
{
    panel->SetDeviceID("no such device");
    panel->UpdateAlarmOutputList(true, true);
    EXPECT_EQ(rows().size(), 2U);
    panel->UpdateAlarmOutputList(false, false);
    EXPECT_TRUE(rows().empty());
}

TEST_F(AlarmOutputPanel, AnAnswerThatComesAfterThePanelHasGoneIsDropped)
{
    device().alarmOutputs().adjust(
        [](devices::AlarmOutputs& outputs) { outputs.answerDelay = std::chrono::milliseconds(200); });
    open();
    open();
    panel.reset();
    ASSERT_TRUE(test::waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
    test::settle();
}

} // namespace
