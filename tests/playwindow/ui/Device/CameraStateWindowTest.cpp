#include <Bedrock/ErrorPairs.h>
#include <OvixGUIToolkit/views/TableWidget.h>
#include <devices/Device.h>
#include <playwindow/controller/Device/UpdateStreamStateObj.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Device/CameraStateWindow.h>
#include <playwindow/ui/Device/ShowIPTipWindow.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

using OvixPlayWindow::CCameraStateWindow;
using testing::ElementsAre;

namespace {

class CameraStateWindow : public testing::Test {
protected:
    CameraStateWindow()
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        for (const char* camera : {"Gate", "Dock"})
            setState(camera, [](devices::ChannelWorkState& state) { state = {}; });
        dialog.show();
    }
    ~CameraStateWindow() override { UninitPlayWindowLogical(); }

    void setState(const char* camera, const std::function<void(devices::ChannelWorkState&)>& change)
    {
        const int channel = site.camera(camera).getChannelNo();
        site.device(camera).workState().adjust([&](devices::WorkState& state) { change(state.channels[channel]); });
    }

    OvixGUIToolkit::CTableWidget& table() const
    {
        return *dialog.findChild<OvixGUIToolkit::CTableWidget*>("m_pTableStreamState");
    }
    int rows() const { return table().rowCount(); }
    QString cell(int row, CCameraStateWindow::Column column) const
    {
        const QTableWidgetItem* item = table().item(row, column);
        return item ? item->text() : QString();
    }
    /// The refresh that the timer would bring.
    void tick(int rowsExpected)
    {
        dialog.OnTimerUpdateStreamState();
        ASSERT_TRUE(test::waitUntil([&] { return rows() == rowsExpected; })) << rows() << " rows";
    }
    void show(const char* camera)
    {
        dialog.SetCamera(&site.camera(camera));
        ASSERT_TRUE(dialog.StartUpdate());
    }

    test::Site site;
    test::Notices notices;
    CCameraStateWindow dialog;
};

TEST_F(CameraStateWindow, ShowsTheCameraAtOnceAndKeepsTheNewestTenRows)
{
    setState("Gate", [](devices::ChannelWorkState& state) {
        state.recording = true;
        state.totalBitrate = 4194304;
        state.clients = {{"192.0.2.1", "::"}};
        state.ipChannelConnections = 1;
    });
    show("Gate");
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 1; }));
    EXPECT_TRUE(dialog.IsRefreshing());
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pCameraNameLabel")->text(), "Gate");
    EXPECT_EQ(cell(0, CCameraStateWindow::RecordingColumn), "Record");
    EXPECT_EQ(cell(0, CCameraStateWindow::SignalColumn), "Normal");
    EXPECT_EQ(cell(0, CCameraStateWindow::HardwareColumn), "Normal");
    EXPECT_EQ(cell(0, CCameraStateWindow::ConnectionsColumn), "1");
    EXPECT_EQ(cell(0, CCameraStateWindow::IPChannelConnectionsColumn), "1");
    EXPECT_EQ(cell(0, CCameraStateWindow::BitrateColumn), "4096Kbps");
    EXPECT_EQ(cell(0, CCameraStateWindow::BatteryColumn), "-");
    EXPECT_TRUE(QTime::fromString(cell(0, CCameraStateWindow::TimeColumn), "hh:mm:ss").isValid());

    // Binding the same camera again keeps the table; the first row is always the newest answer.
    show("Gate");
    for (int answer = 2; answer <= 11; ++answer) {
        setState("Gate", [answer](devices::ChannelWorkState& state) { state.batteryPercentage = answer; });
        tick(std::min(answer, CCameraStateWindow::kMaxRows));
        ASSERT_TRUE(
            test::waitUntil([&] { return cell(0, CCameraStateWindow::BatteryColumn) == QString("%1%").arg(answer); }));
    }
    EXPECT_EQ(rows(), CCameraStateWindow::kMaxRows);
    EXPECT_EQ(cell(9, CCameraStateWindow::BatteryColumn), "2%") << "the first answer went with the eleventh";
}

// The platform's answer says nothing of the battery, the clients or the total bitrate, and a battery that cannot be
// read says nothing either: none of that may come from the camera shown before.
TEST_F(CameraStateWindow, EveryQueryStartsAfresh)
{
    setState("Gate", [](devices::ChannelWorkState& state) {
        state.totalBitrate = 8192000;
        state.batteryPercentage = 55;
        state.signalLost = true;
        state.clients = {{"192.0.2.1", "::"}, {"192.0.2.2", "::"}};
        state.ipChannelConnections = 2;
    });
    show("Gate");
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 1; }));
    ASSERT_EQ(cell(0, CCameraStateWindow::BatteryColumn), "55%");

    struct Case {
        const char* name;
        std::function<void(host::CameraRecords&)> records;
        QStringList row;
    };
    const Case cases[] = {
        {"battery unreadable",
         [](host::CameraRecords& r) { r.channel.sdkChannel = 99; },
         {"NotRecording", "Normal", "Normal", "0", "0", "1000Kbps", "-"}},
        {"over the platform",
         [](host::CameraRecords& r) { r.device.linkKind = ovixzentor::Device::PlatformLink; },
         {"NotRecording", "Normal", "Normal", "0", "1", "500Kbps", "-"}},
    };
    setState("Dock", [](devices::ChannelWorkState& state) {
        state.channelBitrate = 512000;
        state.totalBitrate = 1024000;
        state.batteryPercentage = 77;
    });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        site.camera("Dock").amendRecords(row.records);
        show("Gate");
        show("Dock");
        ASSERT_TRUE(test::waitUntil([&] { return rows() == 1; }));
        QStringList shown;
        for (int column = CCameraStateWindow::RecordingColumn; column < CCameraStateWindow::ColumnCount; ++column)
            shown << cell(0, CCameraStateWindow::Column(column));
        EXPECT_EQ(shown, row.row);
        site.camera("Dock").amendRecords([](host::CameraRecords& r) {
            r.channel.sdkChannel = 1;
            r.device.linkKind = ovixzentor::Device::DirectLink;
            r.device.registerProtocol = ovixzentor::Device::DirectProtocol;
        });
    }
}

TEST_F(CameraStateWindow, AFailedQueryTellsWhyAndAddsNoRow)
{
    site.device("Gate").workState().failWith(Bedrock::Error::kNotSupported);
    show("Gate");
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("FailedToGetTheStatusOfTheCamera"); }));
    test::settle();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(notices.shown().last().contains("Gate"));

    // An offline camera is passed over at each tick, and its rows stay.
    site.device("Gate").workState().failWith({});
    tick(1);
    site.device("Gate").setOnline(false);
    dialog.OnTimerUpdateStreamState();
    test::settle();
    EXPECT_EQ(rows(), 1);
}

TEST_F(CameraStateWindow, ListsTheConnectedComputersUnderItsButton)
{
    setState("Gate", [](devices::ChannelWorkState& state) {
        state.clients = {{"192.0.2.1", "::"}, {"0.0.0.0", "2001:db8::2"}, {"0.0.0.0", "::"}, {"192.0.2.4", "::"}};
    });
    auto* button = dialog.findChild<QAbstractButton*>("m_pBtnShowIP");
    EXPECT_FALSE(button->isVisibleTo(&dialog));
    show("Gate");
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 1; }));
    EXPECT_EQ(dialog.AddressTip().TipText(), "192.0.2.1\n2001:db8::2\n192.0.2.4");
    ASSERT_TRUE(button->isVisible());

    button->click();
    EXPECT_TRUE(dialog.AddressTip().isVisible());
    button->click();
    EXPECT_FALSE(dialog.AddressTip().isVisible());

    // The next camera's device does not answer, and the list of the one before must not stand for it.
    site.device("Dock").workState().failWith(Bedrock::Error::kNotSupported);
    show("Dock");
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("FailedToGetTheStatusOfTheCamera"); }));
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(dialog.AddressTip().TipText(), "");
}

TEST_F(CameraStateWindow, ClosingUnbindsTheCamera)
{
    show("Gate");
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 1; }));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetCamera(), nullptr);
    EXPECT_FALSE(dialog.IsRefreshing());
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(dialog.StartUpdate());

    // Return accepts the dialog, which takes it away as well; a hidden dialog asks nothing.
    dialog.show();
    show("Gate");
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 1; }));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsRefreshing());

    site.camera("Dock").amendRecords(
        [](host::CameraRecords& r) { r.channel.channelKind = ovixzentor::Channel::ZeroChannel; });
    dialog.SetCamera(&site.camera("Dock"));
    EXPECT_FALSE(dialog.StartUpdate()) << "a zero channel has no state of its own";
}

TEST(LinkedAddresses, TakeTheIPv4AddressOrElseTheIPv6One)
{
    QDEV_CHANNEL_WORK_STATE state{};
    const auto client = [&state](int i, const char* ipv4, const char* ipv6) {
        std::strcpy(state.clients[i].ipv4, ipv4);
        std::strcpy(state.clients[i].ipv6, ipv6);
    };
    client(0, "192.0.2.1", "::");
    client(1, "0.0.0.0", "2001:db8::2");
    client(2, "192.0.2.3", "2001:db8::3");
    state.linkCount = 3;
    EXPECT_EQ(OvixPlayWindow::linkedAddresses(state), "192.0.2.1#2001:db8::2#192.0.2.3");

    // More connections than the record has room for: the first six are listed.
    state.linkCount = 8;
    for (int i = 3; i < QDEV_MAX_LINKED_CLIENTS; ++i)
        client(i, "192.0.2.9", "::");
    EXPECT_EQ(OvixPlayWindow::linkedAddresses(state).split('#', Qt::SkipEmptyParts).size(), QDEV_MAX_LINKED_CLIENTS);
}

} // namespace
