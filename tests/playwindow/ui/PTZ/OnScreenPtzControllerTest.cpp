#include <playwindow/ui/PTZ/OnScreenPtzController.h>
#include <resources/EnglishTranslator.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

namespace {

using Controller = COnScreenPtzController;
using testing::ElementsAre;

// A controller over a picture of the given size that fills the window, as the play window lays it out.
class OnScreenPtz : public testing::Test {
protected:
    void layOut(int width, int height)
    {
        controller.SetPictureRect(QRect(0, 0, width, height));
        controller.SetRenderRect(QRect(0, 0, width, height));
        controller.SetVideoSize(width, height);
    }

    void drag(const QPoint& from, const QPoint& to)
    {
        controller.OnMousePress(from, &cursor);
        controller.OnMouseMove(to, &cursor, true);
        controller.OnMouseRelease(to);
    }

    QWidget window;
    Controller controller{&window, nullptr};
    QCursor cursor;
};

template <class... Args, size_t... I>
std::tuple<Args...> argumentsOf(const QList<QVariant>& call, std::index_sequence<I...> /*positions*/)
{
    return {call.at(static_cast<int>(I)).value<Args>()...};
}

// The arguments of each emission, as the signal's types.
template <class... Args> std::vector<std::tuple<Args...>> calls(const QSignalSpy& spy)
{
    std::vector<std::tuple<Args...>> result;
    for (const QList<QVariant>& call : spy)
        result.push_back(argumentsOf<Args...>(call, std::index_sequence_for<Args...>()));
    return result;
}

TEST_F(OnScreenPtz, BoxModesReportTheDraggedBoxInTheirUnits)
{
    layOut(400, 300);
    const struct {
        int mode;
        void (Controller::*signal)(int, int, int, int);
        std::tuple<int, int, int, int> box;
    } cases[] = {
        {Controller::Position3D, &Controller::Signal3DPosition, {6, 17, 70, 102}},
        {Controller::RegionalExposure, &Controller::SignalRegionalExposurePosition, {25, 66, 275, 400}},
        {Controller::RegionalFocus, &Controller::SignalRegionalFocusPosition, {25, 66, 275, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        controller.SetMode(c.mode, true, false);
        QSignalSpy box(&controller, c.signal);
        QSignalSpy shapes(&controller, &Controller::SignalDrawDigitalZoom);
        drag({10, 20}, {110, 120});
        EXPECT_THAT((calls<int, int, int, int>(box)), ElementsAre(c.box));
        // The box shows while it is dragged and goes with the release.
        ASSERT_EQ(shapes.size(), 2);
        EXPECT_EQ(shapes.at(0).at(0).value<QVector<AvBridge::Sharp>>().size(), 1);
        EXPECT_TRUE(shapes.at(1).at(0).value<QVector<AvBridge::Sharp>>().isEmpty());
    }
}

TEST_F(OnScreenPtz, ManualPersonTrackingEndsItsDragAndCountsFromTheBottom)
{
    layOut(300, 300);
    controller.SetMode(Controller::ManualPersonTrack, true, false);
    QSignalSpy track(&controller, &Controller::signalManualPersonTrack);
    QSignalSpy shapes(&controller, &Controller::SignalDrawDigitalZoom);
    drag({30, 30}, {150, 240});
    ASSERT_EQ(track.size(), 1);
    EXPECT_FLOAT_EQ(track.at(0).at(0).toFloat(), 0.1F);
    EXPECT_FLOAT_EQ(track.at(0).at(1).toFloat(), 0.9F);
    EXPECT_FLOAT_EQ(track.at(0).at(3).toFloat(), 0.2F);
    EXPECT_TRUE(shapes.last().at(0).value<QVector<AvBridge::Sharp>>().isEmpty());

    // No box is left to paint, and a picture that is gone is never divided by.
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    controller.DrawOverlay(painter);
    painter.end();
    EXPECT_EQ(image.pixel(30, 100), qRgb(0, 0, 0));
    layOut(0, 0);
    controller.OnMousePress({0, 0}, &cursor);
    EXPECT_FALSE(controller.OnMouseRelease({0, 0}));
    EXPECT_EQ(track.size(), 1);
}

TEST_F(OnScreenPtz, LeavingAModeUndoesWhatEnteringDid)
{
    layOut(400, 300);
    QSignalSpy restored(&controller, &Controller::SignalRestoreMouseCursor);
    QSignalSpy zoom(&controller, &Controller::SignalEZoomCtrl);

    controller.SetMode(Controller::DigitalZoom, true, false);
    controller.SetMode(Controller::DigitalZoom, true, false);
    EXPECT_EQ(restored.size(), 0);
    controller.SetMode(Controller::NoMode, true, false);
    EXPECT_EQ(controller.GetMode(), Controller::NoMode);
    EXPECT_EQ(restored.size(), 1);
    EXPECT_THAT((calls<float, float, float, float>(zoom)), ElementsAre(std::tuple{1.F, 1.F, 0.F, 0.F}));

    // Manual person tracking leaves like the other box modes, the pointer too.
    controller.SetMode(Controller::ManualPersonTrack, true, false);
    controller.SetMode(0, false, false);
    EXPECT_EQ(controller.GetMode(), Controller::NoMode);
    EXPECT_EQ(restored.size(), 2);
}

TEST_F(OnScreenPtz, PanelButtonsSwitchTheirModeAndAreRememberedForTheNextStart)
{
    controller.On3DPositionChange(true);
    EXPECT_EQ(controller.GetMode(), Controller::Position3D);
    EXPECT_EQ(controller.GetSavedMode(), Controller::Position3D);
    EXPECT_TRUE(Controller::IsRectangleMode(controller.GetSavedMode()));

    // Another mode's button going off leaves this one.
    controller.OnRegionalFocusChange(false);
    EXPECT_EQ(controller.GetMode(), Controller::Position3D);
    controller.On3DPositionChange(false);
    EXPECT_EQ(controller.GetMode(), Controller::NoMode);
    EXPECT_EQ(controller.GetSavedMode(), Controller::NoMode);
}

TEST_F(OnScreenPtz, PtzByMouseSteersByThirdsOfThePicture)
{
    layOut(300, 300);
    controller.SetMode(Controller::PtzByMouse, true, false);
    QSignalSpy ptz(&controller, &Controller::SignalOnScreenPtzCtrl);
    const auto pressed = [&](int x, int y) {
        ptz.clear();
        controller.OnMousePress({x, y}, &cursor);
        controller.OnMouseRelease({x, y});
        return ptz.at(0).at(0).toInt();
    };
    EXPECT_EQ(pressed(99, 150), 16);
    EXPECT_EQ(pressed(100, 150), 9);
    EXPECT_EQ(pressed(200, 150), 9);
    EXPECT_EQ(pressed(201, 150), 12);
    EXPECT_EQ(pressed(150, 99), 10);
    EXPECT_EQ(pressed(150, 201), 14);
    // An automatic pan started in the middle keeps running.
    pressed(150, 150);
    EXPECT_EQ(ptz.size(), 1);

    ptz.clear();
    controller.OnMousePress({10, 10}, &cursor);
    controller.OnMouseMove({150, 10}, &cursor, true);
    controller.OnMouseRelease({150, 10});
    EXPECT_THAT((calls<int, bool, bool>(ptz)),
                ElementsAre(std::tuple{17, false, false}, std::tuple{10, false, false}, std::tuple{10, true, false}));

    // Leaving the mode stops what runs.
    ptz.clear();
    controller.SetMode(0, false, true);
    EXPECT_THAT((calls<int, bool, bool>(ptz)), ElementsAre(std::tuple{10, true, false}));
}

// The window may move under a pointer that stays while the button is held, so a release can land in another zone than
// the press without a move between them. Only a release in the centre after an automatic pan started there sends no
// stop.
TEST_F(OnScreenPtz, PtzByMouseStopsOnAReleaseOutsideTheCentreOrAfterATurn)
{
    layOut(300, 300);
    controller.SetMode(Controller::PtzByMouse, true, false);
    QSignalSpy ptz(&controller, &Controller::SignalOnScreenPtzCtrl);
    const struct {
        QPoint press;
        QPoint release;
        bool stops;
    } cases[] = {
        {{10, 10}, {150, 150}, true},
        {{150, 150}, {10, 10}, true},
        {{150, 150}, {150, 150}, false},
        {{10, 10}, {290, 290}, true},
    };
    for (const auto& [press, release, stops] : cases) {
        SCOPED_TRACE(testing::Message() << press.x() << "," << press.y() << " to " << release.x() << ","
                                        << release.y());
        controller.OnMousePress(press, &cursor);
        ptz.clear();
        controller.OnMouseRelease(release);
        if (stops)
            EXPECT_THAT((calls<int, bool, bool>(ptz)), ElementsAre(std::tuple{10, true, false}));
        else
            EXPECT_EQ(ptz.size(), 0);
    }
}

// A modal box that opens while the button is held stops the turn, as the window gets no release while it is blocked;
// a box that closes again before the button is let go hands the window the release after all, which sends no second
// stop.
TEST_F(OnScreenPtz, PtzByMouseStopsOnceWhenABoxTookTheReleaseForAWhile)
{
    layOut(300, 300);
    controller.SetMode(Controller::PtzByMouse, true, false);
    QSignalSpy ptz(&controller, &Controller::SignalOnScreenPtzCtrl);
    const auto send = [this](QEvent::Type type) {
        if (type == QEvent::MouseButtonPress) {
            QMouseEvent press(type, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &press);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(&window, &event);
        }
    };
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        ptz.clear();
        send(QEvent::MouseButtonPress);
        controller.OnMousePress({10, 10}, &cursor);
        send(QEvent::WindowBlocked);
        send(QEvent::WindowUnblocked);
        controller.OnMouseRelease({10, 10});
        EXPECT_THAT((calls<int, bool, bool>(ptz)),
                    ElementsAre(std::tuple{17, false, false}, std::tuple{10, true, false}));
    }
    // The next press that keeps its release stops on it as ever.
    ptz.clear();
    send(QEvent::MouseButtonPress);
    controller.OnMousePress({10, 10}, &cursor);
    controller.OnMouseRelease({10, 10});
    EXPECT_THAT((calls<int, bool, bool>(ptz)), ElementsAre(std::tuple{17, false, false}, std::tuple{10, true, false}));
}

TEST_F(OnScreenPtz, DigitalZoomStepsAroundThePointerAndAClickShowsAllAgain)
{
    layOut(1000, 500);
    controller.SetMode(Controller::DigitalZoom, true, false);
    QSignalSpy zoom(&controller, &Controller::SignalEZoomCtrl);

    controller.ZoomInAtPoint({500, 250});
    controller.UpdateDigitalZoom();
    const QRectF step = controller.GetZoomRect();
    EXPECT_NEAR(step.left(), 0.01, 1e-6);
    EXPECT_NEAR(step.top(), 0.01, 1e-6);
    EXPECT_NEAR(step.right(), 0.99, 1e-6);
    EXPECT_NEAR(step.bottom(), 0.99, 1e-6);
    EXPECT_EQ(controller.GetDisplayRect(), QRect(10, 5, 980, 490));
    ASSERT_EQ(zoom.size(), 1);

    // At the left edge zooming out keeps that edge and widens to the right.
    controller.SetZoomRect(0, 0.2F, 0.5F, 0.7F);
    controller.ZoomOutAtPoint({900, 250});
    EXPECT_FLOAT_EQ(static_cast<float>(controller.GetZoomRect().left()), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(controller.GetZoomRect().right()), 0.51F);

    // Never narrower than four pixels.
    controller.SetZoomRect(0.5F, 0.5F, 0.504F, 0.51F);
    controller.ZoomInAtPoint({500, 250});
    EXPECT_FLOAT_EQ(static_cast<float>(controller.GetZoomRect().right()), 0.504F);

    zoom.clear();
    drag({300, 200}, {300, 200});
    EXPECT_THAT((calls<float, float, float, float>(zoom)), ElementsAre(std::tuple{1.F, 1.F, 0.F, 0.F}));
    EXPECT_EQ(controller.GetZoomRect(), QRectF(0, 0, 1, 1));
}

// A window that is maximised or laid out anew while its picture is zoomed goes on showing the same part, and a drag
// chooses a part of that part.
TEST_F(OnScreenPtz, ADragOverAZoomedPictureThatChangedItsSizeChoosesAPartOfThePartShown)
{
    const auto near = [](const QRectF& region, const QRectF& expected) {
        constexpr double kPixel = 0.01;
        return std::abs(region.left() - expected.left()) < kPixel && std::abs(region.top() - expected.top()) < kPixel
               && std::abs(region.right() - expected.right()) < kPixel
               && std::abs(region.bottom() - expected.bottom()) < kPixel;
    };
    layOut(400, 300);
    controller.SetMode(Controller::DigitalZoom, true, false);
    drag({200, 0}, {400, 300});
    ASSERT_TRUE(near(controller.GetZoomRect(), QRectF(QPointF(0.5, 0), QPointF(1, 1))));

    layOut(800, 600);
    QSignalSpy zoom(&controller, &Controller::SignalEZoomCtrl);
    drag({0, 0}, {400, 600});
    ASSERT_EQ(zoom.size(), 1);
    const auto [left, top, right, bottom] = calls<float, float, float, float>(zoom).front();
    const QRectF region(QPointF(left, top), QPointF(right, bottom));
    EXPECT_TRUE(near(region, QRectF(QPointF(0.5, 0), QPointF(0.75, 1))))
        << region.left() << ' ' << region.top() << ' ' << region.right() << ' ' << region.bottom();
}

TEST_F(OnScreenPtz, AFrameRuleNeedsADragAndIsAtLeastTenPixelsWide)
{
    layOut(400, 300);
    controller.SetThermometryDrawType(Controller::FrameRuleDraw);
    controller.SetMode(Controller::ManualThermometry, true, false);
    QSignalSpy rule(&controller, &Controller::SignalManualTherData);

    drag({50, 50}, {50, 50});
    EXPECT_EQ(rule.size(), 0);
    drag({50, 50}, {55, 100});
    EXPECT_THAT((calls<float, float, float, float, int>(rule)), ElementsAre(std::tuple{50.F, 50.F, 60.F, 60.F, 3}));

    rule.clear();
    controller.SetThermometryDrawType(Controller::PointRuleDraw);
    drag({70, 80}, {70, 80});
    EXPECT_THAT((calls<float, float, float, float, int>(rule)), ElementsAre(std::tuple{70.F, 80.F, 70.F, 80.F, 2}));
}

QKIT_MANUAL_THERMOMETRY rule(int id, uint8_t type, std::vector<QKIT_POINT> points, float temperature = 20,
                             uint8_t unit = QKIT_MANUAL_THERMOMETRY::Celsius)
{
    QKIT_MANUAL_THERMOMETRY record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    record.byRuleID = static_cast<uint8_t>(id);
    record.byRuleType = type;
    record.byThermometryUnit = unit;
    record.fPointTemperature = record.fRegionTemperature = temperature;
    if (type == QKIT_MANUAL_THERMOMETRY::PointRule) {
        record.struPoint = points.at(0);
    } else {
        record.dwPointNum = static_cast<uint32_t>(points.size());
        std::copy_n(points.begin(), std::min<size_t>(points.size(), QKIT_MANUAL_THERMOMETRY::kMaxPoints),
                    record.struPoints);
    }
    return record;
}

class ThermometryRules : public OnScreenPtz {
protected:
    ThermometryRules()
    {
        QApplication::installTranslator(&english);
        layOut(640, 480);
        controller.SetDrawByPlayer(true);
    }

    QVector<AvBridge::Sharp> shapesFor(const std::vector<QKIT_MANUAL_THERMOMETRY>& records)
    {
        controller.SetManualThermometryData(records);
        QSignalSpy shapes(&controller, &Controller::SignalDrawDigitalZoom);
        controller.UpdateThermometryShapes();
        return shapes.at(0).at(0).value<QVector<AvBridge::Sharp>>();
    }

    Resources::CEnglishTranslator english;
};

TEST_F(ThermometryRules, EachPointAndRegionRuleIsAMarkAndALabel)
{
    const QVector<AvBridge::Sharp> shapes = shapesFor(
        {rule(1, QKIT_MANUAL_THERMOMETRY::PointRule, {{0.5F, 0.5F}}, 21.5F, QKIT_MANUAL_THERMOMETRY::Kelvin),
         rule(2, QKIT_MANUAL_THERMOMETRY::RegionRule, {{0.1F, 0.1F}, {0.2F, 0.1F}, {0.2F, 0.2F}, {0.1F, 0.2F}}, 30,
              QKIT_MANUAL_THERMOMETRY::Fahrenheit),
         // Neither a mark nor a box: no shape, and no label in another rule's box.
         rule(3, QKIT_MANUAL_THERMOMETRY::LineRule, {{0.3F, 0.3F}, {0.4F, 0.4F}}),
         // Nothing at the origin, and nothing of kinds that are no rule.
         rule(4, QKIT_MANUAL_THERMOMETRY::PointRule, {{0, 0}}), rule(5, 7, {{0.5F, 0.5F}})});
    ASSERT_EQ(shapes.size(), 4);
    EXPECT_EQ(shapes[0].kind, AvBridge::Sharp::PointMark);
    EXPECT_EQ(shapes[1].kind, AvBridge::Sharp::Text);
    EXPECT_EQ(shapes[1].text, "21.5K");
    EXPECT_EQ(shapes[2].kind, AvBridge::Sharp::Rectangle);
    EXPECT_EQ(shapes[3].text, "30.0\xc2\xb0"
                              "F");
}

TEST_F(ThermometryRules, AreReadOnlyAsFarAsTheRecordHoldsThem)
{
    // The device claims far more vertices than the record has room for; the ones after the box are unset.
    QKIT_MANUAL_THERMOMETRY record =
        rule(1, QKIT_MANUAL_THERMOMETRY::RegionRule, {{0.1F, 0.1F}, {0.2F, 0.1F}, {0.2F, 0.2F}, {0.1F, 0.2F}});
    record.dwPointNum = 100000;
    const QVector<AvBridge::Sharp> shapes = shapesFor({record});
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_EQ(shapes[0].kind, AvBridge::Sharp::Rectangle);
}

TEST_F(ThermometryRules, AreGoneWhenTheDisplayIsOffOrTheListEmpty)
{
    const auto point = rule(1, QKIT_MANUAL_THERMOMETRY::PointRule, {{0.5F, 0.5F}});
    controller.SetManualThermometryOn(false);
    EXPECT_TRUE(shapesFor({point}).isEmpty());
    controller.SetManualThermometryOn(true);
    EXPECT_TRUE(shapesFor({}).isEmpty());
    // The label of a rule that has no record reads zero degrees.
    EXPECT_EQ(controller.FormatRuleLabel(9), "0.0\xc2\xb0"
                                             "C");
}

bool hasColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

TEST_F(ThermometryRules, ArePaintedWithTheirLabelsWhileManualThermometryIsOn)
{
    controller.SetDrawByPlayer(false);
    controller.SetMode(Controller::ManualThermometry, true, false);
    const auto paint = [&](const std::vector<QKIT_MANUAL_THERMOMETRY>& records) {
        controller.SetManualThermometryData(records);
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        controller.DrawOverlay(painter);
        return image;
    };
    EXPECT_TRUE(hasColour(paint({rule(1, QKIT_MANUAL_THERMOMETRY::PointRule, {{0.95F, 0.5F}})}), qRgb(0, 255, 0)));
    EXPECT_FALSE(
        hasColour(paint({rule(1, QKIT_MANUAL_THERMOMETRY::LineRule, {{0.1F, 0.1F}, {0.5F, 0.5F}})}), qRgb(0, 255, 0)));
}

// How far across the picture the label's green reaches.
int greenWidth(const QImage& image)
{
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(0, 255, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

TEST_F(ThermometryRules, LabelsAreTenPixelsACharacterWhateverThePaintersFont)
{
    controller.SetDrawByPlayer(false);
    controller.SetMode(Controller::ManualThermometry, true, false);
    // "-88.8°C": seven characters, all of one width in a fixed-pitch family.
    controller.SetManualThermometryData({rule(1, QKIT_MANUAL_THERMOMETRY::PointRule, {{0.2F, 0.5F}}, -88.8F)});
    const auto labelWidth = [&](int stretch) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QFont font("DejaVu Sans Mono");
        font.setStretch(stretch);
        painter.setFont(font);
        controller.DrawOverlay(painter);
        painter.end();
        return greenWidth(image);
    };
    const int plain = labelWidth(QFont::Unstretched);
    // Seventy pixels of advance, less the bearings of the outer two characters; the family alone would give 84.
    EXPECT_GE(plain, 55);
    EXPECT_LE(plain, 71);
    EXPECT_NEAR(labelWidth(QFont::UltraExpanded), plain, 2);
    EXPECT_NEAR(labelWidth(QFont::Condensed), plain, 2);
}

// The player paints on a thread of its own while the operator works on the GUI thread.
TEST_F(OnScreenPtz, PaintsFromAnotherThreadWhileTheModeAndTheRulesChange)
{
    layOut(320, 240);
    std::atomic_bool done = false;
    std::thread painter([&] {
        QImage image(320, 240, QImage::Format_RGB32);
        while (!done) {
            QPainter painter(&image);
            controller.DrawOverlay(painter);
        }
    });
    // Lines have no label, so the painter needs no font, which only the GUI thread may use here.
    const auto record = rule(1, QKIT_MANUAL_THERMOMETRY::LineRule, {{0.1F, 0.1F}, {0.3F, 0.3F}});
    for (int i = 0; i < 300; ++i) {
        const int mode = 1 + i % 9;
        controller.SetThermometryDrawType(i % 2 ? Controller::PointRuleDraw : Controller::FrameRuleDraw);
        controller.SetMode(mode, true, false);
        controller.SetManualThermometryData(i % 3 ? std::vector{record} : std::vector<QKIT_MANUAL_THERMOMETRY>{});
        controller.OnMousePress({i % 320, i % 240}, &cursor);
        controller.OnMouseMove({(i * 7) % 320, (i * 3) % 240}, &cursor, true);
        controller.OnMouseRelease({(i * 7) % 320, (i * 3) % 240});
        controller.SetVideoSize(320 - i % 10, 240);
        controller.SetMode(mode, false, true);
    }
    done = true;
    painter.join();
}

} // namespace
