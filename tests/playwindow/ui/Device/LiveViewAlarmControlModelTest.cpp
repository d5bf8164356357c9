/*
 * Checks the table model that lists the alarm outputs of devices, one row for each output added.
 * The first tests fill rows directly through the model's own methods and look at cell data,
 * matching and removal. The later ones send device news as the host would, from another thread, so
 * the rows follow after a delay and the tests wait or settle before they count. A device's output
 * events take effect only after the model has been told that the device was added and until it is
 * told that it was deleted.
 */
#include <DeskSharedCore/DeviceManagerDelegate.h>
#include <OvixGUIToolkit/model/ItemDataRole.h>
#include <playwindow/ui/Device/LiveViewAlarmControlModel.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QBrush>
#include <QPixmap>

#include <gmock/gmock.h>

#include <thread>

namespace {

using OvixPlayWindow::DeviceInfo;
using Model = OvixPlayWindow::CLiveViewAlarmControlModel;
using ovixzentor::IAbstractDeviceManagerObserver;
using ovixzentor::IAbstractDeviceObserver;
using testing::ElementsAre;

// The defaults put each output on one device at one address, so a test names just the part in
// which its outputs differ.
DeviceInfo output(const char* name, const char* guid, int closed = Model::Off, const char* device = "device",
                  const char* address = "10.0.0.2")
{
    return {DeviceInfo::AlarmOutput, name, address, guid, device, closed};
}

class AlarmControlModel : public testing::Test {
protected:
    // What a row's operation cell holds, by output GUID, in row order.
    std::vector<std::pair<std::string, int>> states() const
    {
        // Reads the GUID and state back from the operation cell, so a comparison covers the order
        // of the rows and their number as well as their states.
        std::vector<std::pair<std::string, int>> shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QStandardItem* cell = model.item(row, Model::OperationColumn);
            shown.emplace_back(cell->data(Model::OutputGuidRole).toString().toStdString(),
                               cell->data(Model::StateRole).toInt());
        }
        return shown;
    }

    // Declared before the model, which receives it on construction.
    std::shared_ptr<desksharedcore::CDeviceManagerDelegate> manager =
        std::make_shared<desksharedcore::CDeviceManagerDelegate>();
    Model model{nullptr, manager};
};

TEST_F(AlarmControlModel, HasThreeColumnsWithTheirHeadings)
{
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "DeviceIO");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "IPAddress");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Operation");
    // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128). The cells of this column use 132,
    // which is Qt::AlignHCenter (4) plus 128.
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
}

TEST_F(AlarmControlModel, ARowShowsItsStateByIconTooltipAndColour)
{
    // The flag runs against the state: closed 1 shows as Off on red, closed 0 as On on green.
    const struct {
        int closed;
        int state;
        const char* icon;
        const char* tooltip;
        QColor colour;
    } cases[] = {
        {1, Model::Off, ":/Tool/Images/VideoC/Tool/off_nor.svg", "Close", QColor(255, 0, 0)},
        {0, Model::On, ":/Tool/Images/VideoC/Tool/on_nor.svg", "Enable", QColor(0, 255, 0)},
    };
    for (const auto& each : cases) {
        // Without this the second case would land in row 1, and the checks on row 0 would read the
        // first case again.
        model.ClearAlarmOutputRows();
        model.AddAlarmOutputRow(output("Siren", "siren", each.closed));
        const QStandardItem* cell = model.item(0, Model::OperationColumn);
        EXPECT_EQ(cell->data(Model::StateRole).toInt(), each.state);
        EXPECT_EQ(cell->data(OvixGUIToolkit::ItemButton1IconRole).value<QPixmap>().toImage(),
                  QPixmap(each.icon).toImage());
        EXPECT_EQ(cell->toolTip(), each.tooltip);
        EXPECT_EQ(cell->background().color(), each.colour);
        EXPECT_EQ(cell->background().style(), Qt::SolidPattern);
        EXPECT_EQ(cell->data(Qt::TextAlignmentRole).toInt(), 132);
        EXPECT_EQ(cell->data(Model::DeviceGuidRole).toString(), "device");
        EXPECT_EQ(cell->data(Model::KindRole).toInt(), DeviceInfo::AlarmOutput);
        EXPECT_FALSE(cell->isEditable());
    }
}

TEST_F(AlarmControlModel, FiltersByAllTheAddressAndTheDevice)
{
    model.AddAlarmOutputRow(output("Siren", "siren"));
    model.AddAlarmOutputRow({DeviceInfo::AudibleWarning, "AudibleWarning", {}, {}, "device", Model::Off});
    // The parts are joined by bars, and an empty address keeps its place: the second row gives
    // "All||device" with two bars in a row.
    EXPECT_EQ(model.item(0, Model::AddressColumn)->data(Model::FilterRole).toString(), "All|10.0.0.2|device");
    EXPECT_EQ(model.item(1, Model::AddressColumn)->data(Model::FilterRole).toString(), "All||device");
}

TEST_F(AlarmControlModel, AStateReachesTheRowOfItsOwnOutput)
{
    // Two outputs of one name on one device; only the GUID tells them apart.
    model.AddAlarmOutputRow(output("Horn", "first"));
    model.AddAlarmOutputRow(output("Horn", "second"));
    model.UpdateAlarmOutputState(output("Horn", "second", Model::On));
    EXPECT_THAT(states(), ElementsAre(std::pair{"first", Model::Off}, std::pair{"second", Model::On}));

    // An output that no row holds yet takes the first row of its name.
    model.UpdateAlarmOutputState(output("Horn", "third", Model::On));
    // The row takes over the GUID along with the state, so "first" has become "third".
    EXPECT_THAT(states(), ElementsAre(std::pair{"third", Model::On}, std::pair{"second", Model::On}));

    // Another name, address or device matches nothing.
    for (const DeviceInfo& other : {output("Bell", "second"), output("Horn", "second", Model::Off, "other"),
                                    output("Horn", "second", Model::Off, "device", "10.0.0.3")})
        model.UpdateAlarmOutputState(other);
    EXPECT_THAT(states(), ElementsAre(std::pair{"third", Model::On}, std::pair{"second", Model::On}));
}

TEST_F(AlarmControlModel, RemovesOneRowByNameOrEveryRowOfTheDevice)
{
    for (const char* guid : {"a", "b", "c"})
        model.AddAlarmOutputRow(output("Horn", guid));
    model.AddAlarmOutputRow(output("Horn", "d", Model::Off, "other"));
    // Added twice: the model does not look.
    EXPECT_EQ(model.rowCount(), 4);
    // No row holds the GUID "any"; name, address and device are enough for a row to count as
    // existing.
    EXPECT_TRUE(model.IsAlarmOutputRowExist(output("Horn", "any")));

    // With a name given, just the first match goes: "a" is removed while "b" and "c" stay, though
    // they share its name.
    model.RemoveAlarmOutputRows("device", "10.0.0.2", "Horn");
    EXPECT_THAT(states(),
                ElementsAre(std::pair{"b", Model::Off}, std::pair{"c", Model::Off}, std::pair{"d", Model::Off}));
    // An empty name matches every row of the device at that address. "d" stays because it belongs
    // to another device.
    model.RemoveAlarmOutputRows("device", "10.0.0.2", {});
    EXPECT_THAT(states(), ElementsAre(std::pair{"d", Model::Off}));
}

// The host tells of devices and their outputs on threads of its own.
TEST_F(AlarmControlModel, FollowsTheDevicesAndOutputsThatTheHostReports)
{
    test::Site site;
    devices::CDevice& device = site.device("Gate");
    device.alarmOutputs().adjust([](devices::AlarmOutputs& outputs) {
        outputs.ports = {{"SIREN", "Siren", 1, false}, {"STROBE", "Strobe", 2, true}};
    });
    const std::string deviceGuid = site.camera("Gate").getDeviceGUID();
    // The join means that the call into the model has returned, but the rows may still be on their
    // way, hence the waits after it.
    const auto onHostThread = [](auto report) { std::thread(report).join(); };

    onHostThread([&] {
        model.Update(IAbstractDeviceManagerObserver::Param{IAbstractDeviceManagerObserver::DeviceAdded, deviceGuid});
    });
    ASSERT_TRUE(test::waitUntil([&] { return model.rowCount() == 2; }));
    // Both rows start as Off, although the last field of the two ports differs.
    EXPECT_THAT(states(), ElementsAre(std::pair{"SIREN", Model::Off}, std::pair{"STROBE", Model::Off}));
    EXPECT_EQ(model.item(0, Model::AddressColumn)->text(), "127.0.0.1");

    // The model now watches the device: a new output gets its row, a gone one loses it.
    device.alarmOutputs().adjust([](devices::AlarmOutputs& outputs) {
        outputs.ports.push_back({"BELL", "Bell", 3, false});
    });
    // Settles after each report, so the checks below can also show that nothing changed, which no
    // wait for a condition could do.
    const auto report = [&](int event, const char* output) {
        onHostThread([&] {
            desksharedcore::CDeviceManagerDelegate::notifyDevice(
                {deviceGuid, event, desksharedcore::CDeviceManagerDelegate::kAlarmOutputType, output});
        });
        test::settle();
    };
    report(IAbstractDeviceObserver::AlarmOutputAdded, "BELL");
    EXPECT_EQ(model.rowCount(), 3);
    // A repeated event adds no second row, unlike a repeated call of AddAlarmOutputRow.
    report(IAbstractDeviceObserver::AlarmOutputAdded, "BELL");
    EXPECT_EQ(model.rowCount(), 3);
    // The event names the output by its GUID "SIREN"; the name in the row is "Siren".
    report(IAbstractDeviceObserver::AlarmOutputRemoved, "SIREN");
    EXPECT_THAT(states(), ElementsAre(std::pair{"STROBE", Model::Off}, std::pair{"BELL", Model::Off}));

    std::vector<std::string> online;
    QObject::connect(&model, &Model::signalDeviceOnline, [&](const std::string& guid) { online.push_back(guid); });
    report(IAbstractDeviceObserver::DeviceOnline, "");
    EXPECT_THAT(online, ElementsAre(deviceGuid));
    // Coming online is passed on as a signal and leaves the two rows as they are.
    EXPECT_EQ(model.rowCount(), 2);

    onHostThread([&] {
        model.Update(IAbstractDeviceManagerObserver::Param{IAbstractDeviceManagerObserver::DeviceDeleted, deviceGuid});
    });
    ASSERT_TRUE(test::waitUntil([&] { return model.rowCount() == 0; }));
    // No longer watched, the device's news changes nothing.
    report(IAbstractDeviceObserver::AlarmOutputAdded, "BELL");
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(AlarmControlModel, IgnoresNewsOfDevicesThatItDoesNotWatch)
{
    model.AddAlarmOutputRow(output("Horn", "a"));
    // The row was added by hand, so the model never began to watch "device". Both the event for
    // output "a" and the deletion of the device must leave the row alone.
    model.onSignalDeviceEvent({"device", IAbstractDeviceObserver::AlarmOutputRemoved, "alarmOutput", "a"});
    model.Update(IAbstractDeviceManagerObserver::Param{IAbstractDeviceManagerObserver::DeviceDeleted, "device"});
    model.Update(IAbstractDeviceManagerObserver::Param{IAbstractDeviceManagerObserver::DeviceAdded, "no such device"});
    test::settle();
    EXPECT_EQ(model.rowCount(), 1);
}

} // namespace
