#include "../PlayWindowFixture.h"

#include <devices/Thermal.h>
#include <playwindow/controller/Thermometry/LiveManualThermometryData.h>
#include <playwindow/ui/LiveView/WindowThermometry.h>
#include <playwindow/ui/PTZ/OnScreenPtzController.h>

#include <QTest>
#include <QToolTip>

namespace {

using Controller = COnScreenPtzController;

host::SiteDescription thermalSite()
{
    host::CameraDescription thermal;
    thermal.name = "Gate";
    thermal.isThermal = true;
    host::CameraDescription plain;
    plain.name = "Dock";
    return {{{"Yard", {thermal, plain}}}, {}, std::chrono::hours(24)};
}

TEST(ThermometryRuleHit, APointIsASquareALineABandAlongItAndAnAreaItsOutline)
{
    const QPolygon point(QVector<QPoint>{{50, 50}});
    const QPolygon level(QVector<QPoint>{{10, 100}, {110, 100}});
    const QPolygon slanting(QVector<QPoint>{{0, 0}, {100, 100}});
    const QPolygon upright(QVector<QPoint>{{40, 0}, {40, 200}});
    const QPolygon area(QVector<QPoint>{{0, 0}, {60, 0}, {60, 40}, {0, 40}});
    const struct {
        const QPolygon& rule;
        QPoint at;
        bool hit;
    } cases[] = {
        {point, {54, 46}, true},
        {point, {57, 50}, false},
        // The middle of a line is as wide as its ends.
        {level, {60, 104}, true},
        {level, {60, 96}, true},
        {level, {60, 107}, false},
        {level, {12, 103}, true},
        {level, {115, 100}, false},
        {slanting, {50, 50}, true},
        {slanting, {53, 47}, true},
        {slanting, {56, 44}, false},
        {upright, {43, 100}, true},
        {upright, {36, 100}, true},
        {upright, {47, 100}, false},
        {area, {30, 20}, true},
        {area, {30, 45}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWindowThermometry::RuleHit(c.rule, c.at), c.hit) << c.at.x() << "," << c.at.y();
}

// A thermal camera live in a window that offers both thermometry entries.
class WindowThermometry : public PlayWindowFixture {
protected:
    WindowThermometry() : PlayWindowFixture(thermalSite())
    {
        liveViewActions << Menu::ActionManualThermometry << Menu::ActionTemperatureInfo;
        thermal = neighbour();
        thermal->setGeometry(100, 100, 402, 300);
        playOn(*thermal, guid());
        QObject::connect(
            thermal->GetLiveManualThermometryData(), &CLiveManualThermometryData::SignalManualThermometryData, &heard,
            [this](const std::vector<QKIT_MANUAL_THERMOMETRY>& records) {
                heardRules.clear();
                for (const QKIT_MANUAL_THERMOMETRY& record : records)
                    heardRules.push_back(record.byRuleID);
            },
            Qt::QueuedConnection);
    }

    QWidget* video() { return thermal->findChild<QWidget*>("m_pLiveViewWindow"); }
    QAction* entry(Menu::LiveViewActionType type) { return thermal->GetLiveViewMenuMgr()->GetAction(type); }
    Controller& onScreen() { return *thermal->GetOnScreenPtzController(); }
    devices::ThermalRules rules() { return site.device("Gate").features(1)->thermometry.state(); }

    /// Where a place of the picture, in its fractions, lies in the window.
    QPoint at(QPointF place)
    {
        return video()->mapTo(thermal.get(), QPoint(static_cast<int>(place.x() * video()->width()),
                                                    static_cast<int>(place.y() * video()->height())));
    }
    void press(QPointF place) { QTest::mousePress(thermal.get(), Qt::LeftButton, {}, at(place)); }
    void release(QPointF place) { QTest::mouseRelease(thermal.get(), Qt::LeftButton, {}, at(place)); }
    void click(QPointF place)
    {
        press(place);
        release(place);
    }

    /// The readout that a click there shows, once the device's rules have come.
    QString readoutAt(QPointF place)
    {
        const auto shown = [] { return QToolTip::isVisible() ? QToolTip::text() : QString(); };
        EXPECT_TRUE(test::waitUntil([&] {
            click(place);
            return test::waitUntil([&] { return !shown().isEmpty(); }, std::chrono::milliseconds(300));
        }));
        return shown();
    }

    /// Waits until the window has the device's manual rules as the device has them now: the device sends them
    /// every second, and the window hears of each batch in queued calls that the test's own call follows.
    void awaitRules()
    {
        std::vector<int> wanted;
        for (const devices::ManualRule& rule : rules().manual)
            wanted.push_back(rule.id);
        heardRules = {kNoBatch};
        ASSERT_TRUE(test::waitUntil([&] { return heardRules == wanted; }));
    }

    std::unique_ptr<CStreamPlayWindow> thermal;
    static constexpr int kNoBatch = -1;
    QObject heard;
    /// The ids of the last batch of rules heard since the test last asked.
    std::vector<int> heardRules;
};

TEST_F(WindowThermometry, TemperatureInformationReadsThePlaceOrTheRuleUnderAClick)
{
    entry(Menu::ActionTemperatureInfo)->trigger();
    EXPECT_EQ(entry(Menu::ActionTemperatureInfo)->text(), "HideTemperatureInformation");
    const QString point = readoutAt(devices::hottestPlace());
    EXPECT_TRUE(point.startsWith("CurrentTemperature8")) << point.toStdString();
    EXPECT_TRUE(point.endsWith("DegreeC"));

    // Without a temperature for each pixel the device's rule there answers: the area round the hot spot.
    site.device("Gate").features(1)->thermometry.adjust([](devices::ThermalRules& r) { r.pixelTemperatures = false; });
    QToolTip::hideText();
    const QStringList area = readoutAt(devices::hottestPlace()).split('\n');
    ASSERT_EQ(area.size(), 4);
    EXPECT_TRUE(area[0].startsWith("AverageTemperature"));
    EXPECT_TRUE(area[1].startsWith("MaxTemperature8")) << area[1].toStdString();
    EXPECT_TRUE(area[3].startsWith("TemperatureDifference"));

    entry(Menu::ActionTemperatureInfo)->trigger();
    EXPECT_EQ(entry(Menu::ActionTemperatureInfo)->text(), "ShowTemperatureInformation");
    QToolTip::hideText();
    click(devices::hottestPlace());
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(WindowThermometry, AFailedStreamTakesTheRegionsAwayUntilTheyAreAskedForAgain)
{
    QAction* information = entry(Menu::ActionTemperatureInfo);
    information->trigger();
    reportOn(*thermal, guid(), LiveCore::StreamException, Bedrock::Error::kStreamLost);
    EXPECT_EQ(information->text(), "ShowTemperatureInformation");
    QToolTip::hideText();
    click(devices::hottestPlace());
    EXPECT_FALSE(QToolTip::isVisible()) << "no readout without the regions";

    information->trigger();
    EXPECT_EQ(information->text(), "HideTemperatureInformation") << "the next choice shows them again";
    EXPECT_TRUE(readoutAt(devices::hottestPlace()).startsWith("CurrentTemperature"));
}

TEST_F(WindowThermometry, ManualThermometryKeepsTheRegionsThatTemperatureInformationShowed)
{
    QAction* manual = entry(Menu::ActionManualThermometry);
    QAction* information = entry(Menu::ActionTemperatureInfo);
    manual->trigger();
    EXPECT_EQ(onScreen().GetMode(), Controller::ManualThermometry);
    EXPECT_EQ(onScreen().GetThermometryDrawType(), Controller::PointRuleDraw);
    EXPECT_EQ(information->text(), "HideTemperatureInformation") << "manual thermometry shows the regions too";
    manual->trigger();
    EXPECT_EQ(onScreen().GetMode(), Controller::NoMode);
    EXPECT_EQ(onScreen().GetThermometryDrawType(), Controller::NoThermometryDraw);
    EXPECT_EQ(information->text(), "ShowTemperatureInformation");

    information->trigger();
    manual->trigger();
    manual->trigger();
    EXPECT_EQ(information->text(), "HideTemperatureInformation");
    manual->trigger();
    information->trigger();
    EXPECT_EQ(information->text(), "ShowTemperatureInformation");
    EXPECT_EQ(manual->text(), "EnableManualTemperatureDisplay");
    EXPECT_EQ(onScreen().GetMode(), Controller::NoMode);
}

TEST_F(WindowThermometry, AClickSetsAPointRuleThatMeasuresItsPlace)
{
    entry(Menu::ActionManualThermometry)->trigger();
    click(devices::hottestPlace());
    ASSERT_THAT(rules().manual, testing::SizeIs(1));
    const devices::ManualRule rule = rules().manual.front();
    EXPECT_NEAR(rule.outline.front().x(), devices::hottestPlace().x(), 0.01);
    EXPECT_NEAR(rule.outline.front().y(), devices::hottestPlace().y(), 0.01);
    awaitRules();
    EXPECT_TRUE(onScreen().FormatRuleLabel(rule.id).startsWith("8")) << onScreen().FormatRuleLabel(1).toStdString();

    click(devices::coldestPlace());
    awaitRules();
    EXPECT_TRUE(onScreen().FormatRuleLabel(2).startsWith("-")) << onScreen().FormatRuleLabel(2).toStdString();
}

// A press on a rule deletes it. The window forgets it at once, so that the next press where it lay does not take
// the rule that the device has given its id meanwhile.
TEST_F(WindowThermometry, APressWhereADeletedRuleLayTakesNoOtherRule)
{
    const QPointF first(0.2, 0.3);
    const QPointF second(0.7, 0.3);
    entry(Menu::ActionManualThermometry)->trigger();
    click(first);
    awaitRules();

    press(first);
    release(second);
    ASSERT_THAT(rules().manual, testing::SizeIs(1));
    EXPECT_NEAR(rules().manual.front().outline.front().x(), second.x(), 0.01) << "rule 1 lies elsewhere now";
    click(first);

    std::vector<double> places;
    for (const devices::ManualRule& rule : rules().manual)
        places.push_back(rule.outline.front().x());
    EXPECT_THAT(places, testing::UnorderedElementsAre(testing::DoubleNear(first.x(), 0.01),
                                                      testing::DoubleNear(second.x(), 0.01)));
}

// Rules that the window knew of before its stream connected again, or before it stopped, are gone from the
// device meanwhile; a press where they lay asks the device for nothing but the new rule.
TEST_F(WindowThermometry, ThePressesOfAnEarlierStreamDeleteNothing)
{
    const QPointF place(0.3, 0.3);
    const auto forgetOnDevice = [&] {
        site.device("Gate").features(1)->thermometry.adjust([](devices::ThermalRules& r) { r.manual.clear(); });
    };
    const std::function<void()> restarts[] = {
        [&] { reportOn(*thermal, guid(), LiveCore::StreamConnected); },
        [&] {
            thermal->StopLiveView();
            playOn(*thermal, guid());
            entry(Menu::ActionManualThermometry)->trigger();
        },
    };
    entry(Menu::ActionManualThermometry)->trigger();
    for (const auto& restart : restarts) {
        click(place);
        awaitRules();
        forgetOnDevice();
        restart();
        const unsigned before = rules().requests;
        click(place);
        EXPECT_EQ(rules().requests, before + 1) << "only the new rule";
        EXPECT_FALSE(notices.saw("DeletingRuleFailed"));
        forgetOnDevice();
    }
}

// A frame drawn over the picture reaches the camera as an area of its four corners, which it then measures.
TEST_F(WindowThermometry, AFrameRuleIsSetAsAnAreaOfItsCorners)
{
    entry(Menu::ActionManualThermometry)->trigger();
    const QSize size = video()->size();
    emit onScreen().SignalManualTherData(0.25F * size.width(), 0.5F * size.height(), 0.75F * size.width(),
                                         0.75F * size.height(), 3);
    ASSERT_THAT(rules().manual, testing::SizeIs(1));
    const devices::ManualRule rule = rules().manual.front();
    EXPECT_EQ(rule.kind, devices::ManualRule::Region);
    ASSERT_THAT(rule.outline, testing::SizeIs(4));
    const QPointF corners[] = {{0.25, 0.5}, {0.75, 0.5}, {0.75, 0.75}, {0.25, 0.75}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(rule.outline[i].x(), corners[i].x(), 1e-3) << i;
        EXPECT_NEAR(rule.outline[i].y(), corners[i].y(), 1e-3) << i;
    }
    awaitRules();
    EXPECT_FALSE(onScreen().FormatRuleLabel(rule.id).isEmpty()) << "the window reads the area's temperature";

    site.device("Gate").features(1)->thermometry.adjust([](devices::ThermalRules& r) {
        for (uint8_t id = 2; id <= devices::ThermalRules::kMaxManualRules; ++id)
            r.manual.push_back({id, devices::ManualRule::Point, {{0.9, 0.9}}, true});
    });
    emit onScreen().SignalManualTherData(10, 10, 60, 60, 3);
    EXPECT_TRUE(notices.saw("NoMoreRulesAllowed"));
    EXPECT_EQ(rules().manual.front().outline, rule.outline) << "a full camera keeps the rules it has";
}

TEST_F(WindowThermometry, TellsWhyARuleWasNotSet)
{
    entry(Menu::ActionManualThermometry)->trigger();
    site.device("Gate").features(1)->thermometry.adjust([](devices::ThermalRules& r) {
        for (uint8_t id = 1; id <= devices::ThermalRules::kMaxManualRules; ++id)
            r.manual.push_back({id, devices::ManualRule::Point, {{0.9, 0.9}}, true});
    });
    click({0.5, 0.5});
    EXPECT_TRUE(notices.saw("NoMoreRulesAllowed"));

    site.device("Gate").features(1)->thermometry.failWith(Bedrock::Error::kInvalidParameter);
    click({0.5, 0.5});
    EXPECT_TRUE(notices.saw("SettingRuleFailed"));
    EXPECT_EQ(rules().manual.size(), devices::ThermalRules::kMaxManualRules);
}

} // namespace
