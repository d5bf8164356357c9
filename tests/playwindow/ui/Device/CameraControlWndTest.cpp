#include <Bedrock/ErrorPairs.h>
#include <devices/Device.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/ui/Device/CameraControlWnd.h>
#include <resources/EnglishTranslator.h>
#include <support/ModalBoxes.h>

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using devices::IoTSensor;
using OvixGUIToolkit::ItemButton1IconRole;
using OvixGUIToolkit::ItemButton2IconRole;

// A gateway with an online sensor "s1", an unnamed one and an offline one, and the window showing them as the
// page does when the gateway's camera is selected.
class SensorWindow : public testing::Test {
protected:
    SensorWindow()
    {
        QApplication::installTranslator(&english);
        devices::ChannelSpec channel;
        channel.guid = "camera";
        channel.isIoTGateway = true;
        gateway = devices::CDeviceRegistry::Instance()->add({"gateway", "Gateway", 0, {channel}});
        gateway->iotSensors().adjust([](devices::IoTSensors& state) {
            state.sensors = {{"s1", "Barrier", 0, false}, {"s2", "", 1, false}, {"s3", "Gate", 0, true}};
        });
        window.resize(300, 400);
        window.show();
        select();
    }
    ~SensorWindow() override { devices::CDeviceRegistry::Instance()->remove("gateway"); }

    void select()
    {
        window.ClearSensorInfo();
        FeatureMatrix::SensorDetailsInfoRes sensors{std::string()};
        ASSERT_TRUE(window.getSensorDetailInfo("gateway", sensors));
        window.UpdateSensorInfo(CCameraControlWnd::RowsOf(sensors));
    }

    QString cell(int row, int column) const { return window.Model().index(row, column).data().toString(); }

    std::vector<std::string> requests() const { return gateway->iotSensors().state().requestLines; }

    // Clicks the middle of one of the two buttons of a row, as the operator does.
    void click(int row, OvixGUIToolkit::CItemDataRole button)
    {
        auto* view = window.findChild<QTableView*>("treeView");
        const QRect rect = view->visualRect(window.Model().index(row, CCameraModel::OperationColumn));
        const int offset = button == ItemButton1IconRole ? -16 : 16; // 24-pixel icons 8 pixels apart
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(offset, 0));
    }

    Resources::CEnglishTranslator english;
    std::shared_ptr<devices::CDevice> gateway;
    CCameraControlWnd window;
};

TEST_F(SensorWindow, ShowsEachSensorsNameAndState)
{
    ASSERT_EQ(window.Model().rowCount(), 3);
    EXPECT_EQ(cell(0, 0), "Barrier");
    EXPECT_EQ(cell(0, 1), "Pushed in");
    EXPECT_EQ(cell(1, 0), "Sensor2");
    EXPECT_EQ(cell(1, 1), "Pulled out");
    EXPECT_EQ(cell(2, 1), "Offline");
}

TEST_F(SensorWindow, APullReachesTheSensorAndItsNewStateShowsAtTheNextPoll)
{
    EXPECT_TRUE(window.PollTimer().isActive());
    EXPECT_EQ(window.PollTimer().interval(), 5000);

    click(0, ItemButton2IconRole);
    ASSERT_THAT(requests(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(requests().back(), testing::EndsWith("childDevID=s1"));
    EXPECT_EQ(gateway->iotSensors().state().sensors[0].status, 1U);
    EXPECT_EQ(cell(0, 1), "Pushed in");

    window.OnTimeOut();
    EXPECT_EQ(cell(0, 1), "Pulled out");

    click(0, ItemButton1IconRole);
    window.OnTimeOut();
    EXPECT_EQ(cell(0, 1), "Pushed in");
}

TEST_F(SensorWindow, TheButtonsOfAnOfflineSensorSendNothing)
{
    const size_t before = requests().size();
    click(2, ItemButton1IconRole);
    click(2, ItemButton2IconRole);
    EXPECT_EQ(requests().size(), before);
}

TEST_F(SensorWindow, AFailedCommandIsShownAndLeavesTheTableAlone)
{
    gateway->iotSensors().failWith(Bedrock::Error::kNotSupported);
    const test::ModalBoxes boxes(QDialog::Accepted);
    click(0, ItemButton2IconRole);
    EXPECT_TRUE(boxes.saw("The operation failed. Close the window and try again."));
    EXPECT_EQ(cell(0, 1), "Pushed in");
}

TEST_F(SensorWindow, APollRefillsATableThatWasClearedMeanwhile)
{
    window.OnTimeOut();
    window.ClearSensorInfo();
    window.OnTimeOut();
    EXPECT_EQ(window.Model().rowCount(), 3);

    // Rows added by the page count as shown as well, so a poll that finds the same sensors adds none.
    select();
    window.OnTimeOut();
    EXPECT_EQ(window.Model().rowCount(), 3);
}

TEST_F(SensorWindow, AHiddenWindowDoesNotPoll)
{
    const size_t before = requests().size();
    window.hide();
    window.OnTimeOut();
    EXPECT_EQ(requests().size(), before);
}

TEST(SensorWindowRequest, EncodesWhatWouldChangeTheRequestLineAndNothingElse)
{
    const std::pair<std::string, std::string> cases[] = {
        {"s1", "s1"},
        {"a b", "a%20b"},
        {"s1&childDevID=s2", "s1%26childDevID=s2"},
        {"s1#x", "s1%23x"},
        {"s1\r\nPUT /x", "s1%0D%0APUT%20/x"},
        {std::string("a\0b", 3), "a%00b"},
        {"a\x7f", "a%7F"},
        {"caf\xc3\xa9/%41?=", "caf\xc3\xa9/%41?="},
    };
    for (const auto& [id, encoded] : cases)
        EXPECT_EQ(CCameraControlWnd::EncodedChildDevID(id), encoded) << id;
}

} // namespace
