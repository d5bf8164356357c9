/*
 * Tests a time slider by feeding it records, play times, cut spans and mouse or wheel events, then
 * checking its visible range, its signals and the colours it paints. A shared fixture fixes one
 * day and a width of 720 pixels, so that columns and times convert by simple arithmetic. A test
 * typically sets zoom level and middle with show, acts, and reads the outcome through clickAt,
 * markColumns or a grabbed picture. The background test at the end does without the fixture and
 * paints the slider inside a coloured parent.
 */
#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>

#include <resources/SkinColor.h>

#include <support/Wait.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <optional>

#include <gmock/gmock.h>

using namespace OvixGUIToolkit;

namespace {

using Segment = struTimeSliderData::TimeSegmentParam;

const QDate kDay(2026, 6, 10);
// A day gives 120 seconds to a pixel, six hours 30, two hours 10, one hour 5, and one minute a
// twelfth of a second.
constexpr int kWidth = 720;
const QColor kTimed("#2196f3");
const QColor kMotion(248, 71, 126);

// The time is local, so what secondsOf makes of it depends on the time zone in force.
QDateTime at(int hour, int minute = 0, int second = 0)
{
    return QDateTime(kDay, QTime(hour, minute, second));
}

time_t secondsOf(const QDateTime& time)
{
    return time_t(time.toSecsSinceEpoch());
}

Segment record(const QDateTime& start, const QDateTime& end, const QColor& fill = kTimed)
{
    return {start, end, QBrush(fill), 0};
}

// A play window's slider, one day long, whose whole width is scale: one pixel is a known number of seconds.
class TimeSlider : public ::testing::Test {
protected:
    TimeSlider()
    {
        slider.SetTimeRange(kDay, kDay);
        // The mode is set before the height is asked for, since the hint depends on it; in this
        // mode it is 24 pixels.
        slider.SetShowSimplifyMode();
        slider.resize(kWidth, slider.GetHintHeight());
    }

    // Puts the view around middle, except where an end of the range stops it: 00:10 at one hour
    // gives 00:00 to 01:00, not 23:40 to 00:40.
    void show(int level, const QDateTime& middle)
    {
        slider.SetSpanType(level);
        slider.SetCurrentTime(middle);
    }

    // Taken from what the slider reports, so it stays right after a zoom, but it holds only while
    // the time area is kWidth wide.
    double secondsPerPixel() const { return double(slider.GetVisibleBegin().secsTo(slider.GetVisibleEnd())) / kWidth; }

    // Truncates to the column that contains the time: with 11:30 at the left edge and 5 seconds to
    // a pixel, 11:45 is 900 / 5 = 180. Nothing is clipped, so a time out of view can give a column
    // outside the picture.
    int xOf(const QDateTime& time) const
    {
        return int(double(slider.GetVisibleBegin().secsTo(time)) / secondsPerPixel());
    }

    // A point on the tracks, below the heads of the play marks.
    QPoint onTracks(int x) const { return {x, slider.height() - 3}; }

    void press(int x) { QTest::mousePress(&slider, Qt::LeftButton, {}, onTracks(x)); }
    // The left button is given as held, which makes this a step of a drag; the same event without
    // a button is a hover.
    void moveTo(int x)
    {
        QMouseEvent move(QEvent::MouseMove, onTracks(x), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&slider, &move);
    }
    void release(int x) { QTest::mouseRelease(&slider, Qt::LeftButton, {}, onTracks(x)); }
    // Goes by way of the halfway point, so the slider gets two moves that must add up to the full
    // distance.
    void drag(int from, int to)
    {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }

    // Gives the time carried by the click signal, or nothing unless exactly one signal came. A
    // missing or doubled signal therefore fails the comparison with an expected time.
    std::optional<time_t> clickAt(int x)
    {
        QSignalSpy clicks(&slider, &CTimeSlider::SignalMouseClick);
        QTest::mouseClick(&slider, Qt::LeftButton, {}, onTracks(x));
        if (clicks.size() != 1)
            return {};
        return clicks.first().first().value<time_t>();
    }

    // Renders the widget afresh, so it works without a window on the screen, but it cannot reveal
    // pixels that a partial repaint left there.
    QImage picture() { return slider.grab().toImage(); }
    // Widget coordinates index the image directly, which needs one image pixel for each widget
    // pixel.
    QColor colourAt(const QImage& image, int x) const { return image.pixelColor(onTracks(x)); }

    // The columns that show the play mark's own colour.
    std::vector<int> markColumns()
    {
        const QImage image = picture();
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            // The edges of a cut span have this colour too, so the columns are those of the mark
            // alone only while no cut is set.
            if (colourAt(image, x) == SkinColor::kBright)
                columns.push_back(x);
        }
        return columns;
    }

    CMultiTimeSlider slider;
};

TEST_F(TimeSlider, ShowsTheTimeOfEachZoomLevelAcrossItsWidth)
{
    for (const auto& [level, seconds] : {std::pair<int, int>{TimeSliderOneScale24Hours, 86'400},
                                         {TimeSliderOneScale12Hours, 43'200},
                                         {TimeSliderOneScale6Hours, 21'600},
                                         {TimeSliderOneScale2Hours, 7'200},
                                         {TimeSliderOneScale1Hour, 3'600},
                                         {TimeSliderOneScale30Minutes, 1'800},
                                         {TimeSliderOneScale10Minutes, 600},
                                         {TimeSliderOneScale1Minute, 60},
                                         // A week, or a span type beyond the list, cannot show more than the day.
                                         {TimeSliderOneScale1Week, 86'400},
                                         {0, 86'400},
                                         {99, 60}}) {
        SCOPED_TRACE(level);
        show(level, at(12));
        EXPECT_EQ(slider.GetVisibleBegin().secsTo(slider.GetVisibleEnd()), seconds);
        EXPECT_EQ(clickAt(0), secondsOf(slider.GetVisibleBegin()));
        EXPECT_EQ(clickAt(kWidth / 2), secondsOf(at(12)));
        // Click times are whole seconds, rounded down, hence the ceil: at 30 minutes column 719 is
        // 719 * 2.5 = 1797.5 seconds in, reported as 1797, which is 3 before the end.
        EXPECT_EQ(clickAt(kWidth - 1), secondsOf(slider.GetVisibleEnd()) - time_t(std::ceil(seconds / double(kWidth))));
    }

    // Ten days leave room for the whole week, which shows that the range, not the level, cut it to
    // a day above.
    slider.SetTimeRange(kDay, kDay.addDays(9));
    show(TimeSliderOneScale1Week, at(12));
    EXPECT_EQ(slider.GetVisibleBegin().secsTo(slider.GetVisibleEnd()), 7 * 86'400);
}

TEST_F(TimeSlider, AClickGivesTheTimeUnderThePointer)
{
    struct Case {
        int level;
        QDateTime middle;
        int x;
        QDateTime expected;
    };
    // At one hour, column 361 is one step of 5 seconds past noon. At one minute, twelve columns
    // share a second: 371 / 12 = 30.9 still falls in 12:00:00, while 372 / 12 = 31 starts the
    // next.
    for (const Case& each : {
             Case{TimeSliderOneScale1Hour, at(12), 0, at(11, 30)},
             Case{TimeSliderOneScale1Hour, at(12), 360, at(12)},
             Case{TimeSliderOneScale1Hour, at(12), 361, at(12, 0, 5)},
             Case{TimeSliderOneScale1Hour, at(12), 719, at(12, 29, 55)},
             Case{TimeSliderOneScale24Hours, at(12), 30, at(1)},
             Case{TimeSliderOneScale1Minute, at(12), 371, at(12)},
             Case{TimeSliderOneScale1Minute, at(12), 372, at(12, 0, 1)},
             // The view does not pass the ends of the day.
             Case{TimeSliderOneScale1Hour, at(0, 10), 0, at(0)},
             Case{TimeSliderOneScale1Hour, at(23, 50), 719, at(23, 59, 55)},
         }) {
        SCOPED_TRACE(each.x);
        show(each.level, each.middle);
        EXPECT_EQ(clickAt(each.x), secondsOf(each.expected));
    }
}

TEST_F(TimeSlider, TheZoomButtonsAndOtherButtonsOfTheMouseDoNotSeek)
{
    slider.setZoomBtnVisible(true);
    show(TimeSliderOneScale1Hour, at(12));
    QSignalSpy clicks(&slider, &CTimeSlider::SignalMouseClick);
    for (QToolButton* button : slider.findChildren<QToolButton*>())
        QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(&slider, Qt::RightButton, {}, onTracks(100));
    EXPECT_TRUE(clicks.isEmpty());
    // The time area has to end before the first button, so that no part of the scale lies under
    // the buttons.
    EXPECT_LT(slider.GetTimeRect().right(), slider.findChildren<QToolButton*>().front()->geometry().left());
}

TEST_F(TimeSlider, ADragPansAndSeeksToTheTimeThatComesUnderTheMark)
{
    show(TimeSliderOneScale1Hour, at(12));
    slider.SetPlayTime(0, quint32(secondsOf(at(12))), false);
    QSignalSpy clicks(&slider, &CTimeSlider::SignalMouseClick);

    // The drag is taken apart here so that the mark can be checked while the button is still down.
    press(500);
    moveTo(450);
    moveTo(400);
    // While the records move under it, the mark stays where the operator saw it.
    EXPECT_THAT(markColumns(), testing::ElementsAre(360));
    release(400);

    // 100 pixels to the left at 5 seconds each move the view on by 500 seconds, or 8:20. The
    // mark's column 360 then lies over 12:08:20, and that is the time sought, not the one under
    // the pointer at column 400.
    EXPECT_EQ(slider.GetVisibleBegin(), at(11, 38, 20));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().first().value<time_t>(), secondsOf(at(12, 8, 20)));
    // Until the player reports the new time, the mark shows the time that plays.
    EXPECT_THAT(markColumns(), testing::ElementsAre(xOf(at(12))));
}

TEST_F(TimeSlider, WithoutAMarkInViewADragOnlyPansUpToTheEndOfTheDay)
{
    show(TimeSliderOneScale1Hour, at(23));
    QSignalSpy clicks(&slider, &CTimeSlider::SignalMouseClick);
    // 500 pixels would move the view on by 41:40, but only half an hour is left after 23:30, so it
    // stops with midnight at its right edge. The way back starts from there: 200 pixels are 16:40,
    // from 23:00 to 22:43:20.
    drag(600, 100);
    EXPECT_EQ(slider.GetVisibleEnd(), QDateTime(kDay.addDays(1), QTime(0, 0)));
    drag(100, 300);
    EXPECT_EQ(slider.GetVisibleBegin(), at(22, 43, 20));
    EXPECT_TRUE(clicks.isEmpty());

    // There is a play time now, but 01:00 lies outside the view, so no mark is there to seek by
    // and the drag still only pans.
    slider.SetPlayTime(0, quint32(secondsOf(at(1))), false);
    drag(300, 200);
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(TimeSlider, PaintsRecordsOnlyWithinTheDay)
{
    show(TimeSliderOneScale24Hours, at(12));
    // Only the second and third records touch the day, one across each midnight. The first ends
    // before it and must not be squeezed into column 0.
    slider.AddTime({record(at(0).addSecs(-7'200), at(0).addSecs(-3'600), kMotion), record(at(0).addSecs(-3'600), at(1)),
                    record(at(23), QDateTime(kDay.addDays(1), QTime(1, 0)), kMotion),
                    record(QDateTime(kDay.addDays(1), QTime(2, 0)), QDateTime(kDay.addDays(1), QTime(3, 0)))},
                   0);
    const QImage image = picture();
    // Two minutes to a pixel: the record into the day reaches 01:00, the one out of it starts at 23:00.
    EXPECT_EQ(colourAt(image, 0), kTimed);
    EXPECT_EQ(colourAt(image, 29), kTimed);
    EXPECT_EQ(colourAt(image, 30), SkinColor::kPopup);
    EXPECT_EQ(colourAt(image, 689), SkinColor::kPopup);
    EXPECT_EQ(colourAt(image, 690), kMotion);
    EXPECT_EQ(colourAt(image, 719), kMotion);

    // The next day shows the records that were kept for it.
    slider.SetTimeRange(kDay.addDays(1), kDay.addDays(1));
    const QImage nextDay = picture();
    // The record from 23:00 to 01:00 now fills columns 0 to 29, and the one from 02:00 starts at
    // 120 / 2 = 60, with the colour of an empty track between them.
    EXPECT_EQ(colourAt(nextDay, 0), kMotion);
    EXPECT_EQ(colourAt(nextDay, 30), SkinColor::kPopup);
    EXPECT_EQ(colourAt(nextDay, 60), kTimed);
}

TEST_F(TimeSlider, LeavesOutRecordsThatCoverNothing)
{
    show(TimeSliderOneScale1Hour, at(12));
    // In turn: no length, an end before the start, no start, and no end. Each names a time within
    // the view, so one painted by mistake would show.
    slider.AddTime({record(at(12), at(12)), record(at(12, 10), at(12, 5)), record(QDateTime(), at(12, 20)),
                    record(at(11, 50), QDateTime())},
                   0);
    const QImage image = picture();
    for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(colourAt(image, x), SkinColor::kPopup) << x;
}

TEST_F(TimeSlider, AShortRecordShowsInsideALongOneInWhateverOrderTheyCame)
{
    show(TimeSliderOneScale1Hour, at(10, 30));
    const Segment timed = record(at(10), at(12));
    const Segment motion = record(at(10, 30), at(10, 40), kMotion);
    // The shorter record is painted over the longer one, so 10:35 shows motion and the long record
    // goes on at 10:50.
    slider.AddTime({timed, motion}, 0);
    const QImage inOrder = picture();
    EXPECT_EQ(colourAt(inOrder, xOf(at(10, 20))), kTimed);
    EXPECT_EQ(colourAt(inOrder, xOf(at(10, 35))), kMotion);
    EXPECT_EQ(colourAt(inOrder, xOf(at(10, 50))), kTimed);

    slider.ClearTime(0);
    // AddTime adds to what the track holds. The same records now come in two calls, the short one
    // first, and must give the same picture to the pixel.
    slider.AddTime({motion}, 0);
    slider.AddTime({timed}, 0);
    EXPECT_EQ(picture(), inOrder);

    // Also where the longer one starts later; of two as long, the later one shows.
    slider.ClearTime(0);
    slider.AddTime(
        {record(at(10, 35), at(12)), motion, record(at(10, 50), at(11), kMotion), record(at(10, 55), at(11, 5))}, 0);
    // At 10:38 the ten-minute record shows over one of 85 minutes that starts after it. At 10:57
    // two records of ten minutes overlap, and the one from 10:55 shows over the one from 10:50.
    const QImage overlapping = picture();
    EXPECT_EQ(colourAt(overlapping, xOf(at(10, 38))), kMotion);
    EXPECT_EQ(colourAt(overlapping, xOf(at(10, 52))), kMotion);
    EXPECT_EQ(colourAt(overlapping, xOf(at(10, 57))), kTimed);
}

TEST_F(TimeSlider, RecordsShorterThanAPixelStillShowAndTouchingOnesLeaveNoGap)
{
    show(TimeSliderOneScale24Hours, at(12));
    TimeSegmentList day;
    // 20 seconds are a sixth of a pixel, so 4320 records lie end to end. If each were rounded by
    // itself, some could vanish or leave a column empty.
    for (QDateTime start = at(0); start.date() == kDay; start = start.addSecs(20))
        day.push_back(record(start, start.addSecs(20)));
    // 06:00 is 360 minutes / 2 = column 180. Five seconds must still fill that column, and being
    // shorter than its neighbours the record lies on top of them.
    day.push_back(record(at(6), at(6, 0, 5), kMotion));
    slider.AddTime(day, 0);
    const QImage image = picture();
    for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(colourAt(image, x), x == 180 ? kMotion : kTimed) << x;
}

TEST_F(TimeSlider, TheMarkFollowsThePlayTime)
{
    show(TimeSliderOneScale1Hour, at(12));
    slider.SetPlayTime(0, quint32(secondsOf(at(11, 45))), false);
    slider.OnUpdateTimeSlider();
    // The view begins at 11:30, so 11:45 is 900 / 5 = 180 and 12:15 below is 2700 / 5 = 540.
    EXPECT_THAT(markColumns(), testing::ElementsAre(180));
    slider.SetPlayTime(0, quint32(secondsOf(at(12, 15))), false);
    EXPECT_THAT(markColumns(), testing::ElementsAre(540));

    // Out of view it moves the view only when asked to.
    slider.SetPlayTime(0, quint32(secondsOf(at(15))), false);
    EXPECT_EQ(slider.GetVisibleBegin(), at(11, 30));
    EXPECT_THAT(markColumns(), testing::IsEmpty());
    // The last argument makes the view follow: it is centred on 15:00, which puts the mark in the
    // middle column.
    slider.SetPlayTime(0, quint32(secondsOf(at(15))), true);
    EXPECT_EQ(slider.GetVisibleBegin(), at(14, 30));
    EXPECT_THAT(markColumns(), testing::ElementsAre(360));
}

/// The runs of columns in which the scale's labels show, in a picture without a time tip: [first, last] each.
std::vector<std::pair<int, int>> labelRuns(const QImage& image, int labelRows, const QColor& background)
{
    constexpr int kSpace = 3; // Columns of background that part two labels; less is within one.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < labelRows && !ink; ++y)
            ink = image.pixelColor(x, y) != background;
        // A run goes on across up to two blank columns: after ink at 10, ink at 13 still belongs
        // to it, while ink at 14 starts a new one.
        if (ink && (runs.empty() || x - runs.back().second > kSpace))
            runs.emplace_back(x, x);
        else if (ink)
            runs.back().second = x;
    }
    return runs;
}

TEST_F(TimeSlider, TheTimeTipUnderThePointerHidesTheLabelsThatItWouldOverlap)
{
    // The rows of the scale above its ticks.
    constexpr int kLabelRows = 9;
    show(TimeSliderOneScale1Hour, at(12));
    const QImage plain = picture();
    // This corner must be free of ink, since every search for labels below compares with this one
    // pixel.
    const QColor background = plain.pixelColor(0, 0);
    const std::vector<std::pair<int, int>> labels = labelRuns(plain, kLabelRows, background);
    // The pointer sweeps over the second and third labels; with four, both have a neighbour on
    // either side that the tip may touch as well.
    ASSERT_GE(labels.size(), 4u);

    int cutAcross = 0;
    // Across the first labels, in steps that put the tip's edges on each part of them.
    for (int x = labels[1].first - 40; x <= labels[2].second + 40; x += 3) {
        QMouseEvent hover(QEvent::MouseMove, QPoint(x, slider.height() - 3), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&slider, &hover);
        const QImage tipped = picture();
        // The tip is the one box in the scale drawn with the border colour.
        int tipLeft = -1;
        int tipRight = -1;
        // The top row crosses the tip's border, so its first and last columns in that colour give
        // the tip's extent.
        for (int column = 0; column < tipped.width(); ++column) {
            if (tipped.pixelColor(column, 0) == SkinColor::kPopupBorder) {
                tipLeft = tipLeft < 0 ? column : tipLeft;
                tipRight = column;
            }
        }
        ASSERT_GE(tipLeft, 0) << x;
        for (const auto& [first, last] : labels) {
            if (last < tipLeft || first > tipRight) {
                // A label clear of the tip is either drawn whole or left out whole.
                int shown = 0;
                // Inked pixels are counted and compared with the plain picture, so a label cut in
                // part gives a number between zero and the full count and fails.
                for (int column = first; column <= last; ++column) {
                    for (int y = 0; y < kLabelRows; ++y)
                        shown += tipped.pixelColor(column, y) != background;
                }
                int drawn = 0;
                for (int column = first; column <= last; ++column) {
                    for (int y = 0; y < kLabelRows; ++y)
                        drawn += plain.pixelColor(column, y) != background;
                }
                EXPECT_TRUE(shown == 0 || shown == drawn) << "tip at " << x << ", label " << first;
                continue;
            }
            // A label that reaches under the tip must not show beside it.
            ++cutAcross;
            // Columns under the tip are passed over because they show the tip itself.
            for (int column = first; column <= last; ++column) {
                if (column >= tipLeft && column <= tipRight)
                    continue;
                for (int y = 0; y < kLabelRows; ++y)
                    EXPECT_EQ(tipped.pixelColor(column, y), background)
                        << "tip at " << x << " over the label at " << first << ", column " << column;
            }
        }
    }
    // Without this the test would also pass if the tip had met no label at all.
    EXPECT_GT(cutAcross, 0) << "the tip came over labels";
}

TEST_F(TimeSlider, AMovingMarkLeavesNothingBehindOnTheScreen)
{
    show(TimeSliderOneScale1Hour, at(12));
    slider.AddTime({record(at(11), at(13))}, 0);
    slider.SetPlayTime(0, quint32(secondsOf(at(11, 45))), false);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    // Reads the window as it stands on the screen, since picture paints anew and would never show
    // a leftover.
    const auto onScreen = [this] {
        const QImage screen = slider.screen()->grabWindow(slider.winId()).toImage();
        std::vector<int> columns;
        for (int x = 0; x < screen.width(); ++x) {
            if (colourAt(screen, x) == SkinColor::kBright)
                columns.push_back(x);
        }
        return columns;
    };
    // Painting reaches the screen some time after the call, so the state is polled for. Waiting
    // for column 180 first makes sure that an old mark was there to be wiped away.
    ASSERT_TRUE(test::waitUntil([&] { return onScreen() == std::vector<int>{180}; }));
    slider.SetPlayTime(0, quint32(secondsOf(at(12, 15))), false);
    EXPECT_TRUE(test::waitUntil([&] { return onScreen() == std::vector<int>{540}; }));
    // 11:45 lies within the record, so the record's colour must be back where the mark stood.
    EXPECT_EQ(colourAt(slider.screen()->grabWindow(slider.winId()).toImage(), 180), kTimed);
}

TEST_F(TimeSlider, SynchronisedTracksShareOneMarkUntilTheSynchronisationIsClosed)
{
    // Naming track 2 brings tracks 0 to 2 into being, and while they are synchronised one call
    // sets the time for all three.
    slider.SetPlayTime(2, quint32(secondsOf(at(8))), false);
    EXPECT_EQ(slider.GetTrackCount(), 3);
    EXPECT_EQ(slider.GetPlayTime(0), at(8));
    EXPECT_EQ(slider.GetPlayTime(1), at(8));

    // On closing, each track keeps the time they shared; after that a call changes only the track
    // it names.
    slider.CloseSynTime();
    slider.SetPlayTime(1, quint32(secondsOf(at(9))), false);
    EXPECT_EQ(slider.GetPlayTime(0), at(8));
    EXPECT_EQ(slider.GetPlayTime(1), at(9));
    EXPECT_EQ(slider.GetPlayTime(2), at(8));
}

TEST_F(TimeSlider, ZoomingKeepsTheTimeUnderTheMarkInPlace)
{
    show(TimeSliderOneScale24Hours, at(12));
    slider.SetPlayTime(0, quint32(secondsOf(at(12, 34, 56))), false);
    // 12:34:56 is 45296 seconds into the day, column 377 at 120 seconds each. That is off the
    // middle, so a zoom about the middle would shift the mark and fail.
    const std::vector<int> before = markColumns();
    ASSERT_EQ(before.size(), 1u);
    // The levels are consecutive numbers that grow as the span shrinks, so each step in adds one.
    for (int level = TimeSliderOneScale24Hours; level < TimeSliderOneScale1Minute; ++level) {
        slider.OnSlotZoomIn();
        EXPECT_EQ(slider.GetSpanType(), level + 1);
        EXPECT_EQ(markColumns(), before) << level;
    }
    // At the finest level a further step in leaves the level as it is.
    slider.OnSlotZoomIn();
    EXPECT_EQ(slider.GetSpanType(), TimeSliderOneScale1Minute);
    for (int level = TimeSliderOneScale1Minute; level > TimeSliderOneScale24Hours; --level) {
        slider.OnSlotZoomOut();
        EXPECT_EQ(markColumns(), before) << level;
    }
}

// Where the operator had scrolled the playing time away, or the range end holds the view, it comes back into view.
TEST_F(TimeSlider, ZoomingBringsAPlayTimeOutOfViewBackToTheMiddle)
{
    const struct {
        QDateTime playing, shown;
        int level;
        QDateTime middleAfter;
    } cases[] = {
        {at(12, 34, 56), at(3), TimeSliderOneScale2Hours, at(12, 34, 56)},
        {at(12, 34, 56), at(21), TimeSliderOneScale6Hours, at(12, 34, 56)},
        // The start of the day holds the view, so the mark comes in off the middle, and stays there.
        {at(0, 10), at(12), TimeSliderOneScale6Hours, at(1, 6, 40)},
    };
    for (const auto& c : cases) {
        show(c.level, c.shown);
        slider.SetPlayTime(0, quint32(secondsOf(c.playing)), false);
        // A mark in view would keep its column instead of being brought to the middle, so the case
        // counts only if it starts out of view.
        ASSERT_TRUE(markColumns().empty()) << c.playing.toString().toStdString();
        // The expected middles are those of centring at the old level first, then zooming about
        // the mark. For 00:10 at six hours, the view is held at 00:00 with the mark in column 600
        // / 30 = 20. At two hours that column is 200 seconds in, so the view begins at 00:06:40
        // and its middle is 01:06:40.
        slider.OnSlotZoomIn();
        EXPECT_EQ(slider.GetSpanType(), c.level + 1);
        const QDateTime begin = slider.GetVisibleBegin();
        const QDateTime middle = begin.addSecs(begin.secsTo(slider.GetVisibleEnd()) / 2);
        EXPECT_EQ(middle, c.middleAfter) << c.playing.toString().toStdString();
        EXPECT_EQ(markColumns().size(), 1u) << c.playing.toString().toStdString();
    }
}

TEST_F(TimeSlider, WithoutAMarkTheButtonsZoomAboutTheMiddleAndTheWheelAboutThePointer)
{
    slider.setZoomBtnVisible(true);
    // The buttons take width from the time area; widening the slider by as much brings that area
    // back to 720 pixels, on which the arithmetic rests.
    slider.resize(kWidth + slider.width() - slider.GetTimeRect().width(), slider.height());
    ASSERT_EQ(slider.GetTimeRect().width(), kWidth);
    show(TimeSliderOneScale6Hours, at(12));
    const auto buttons = slider.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // The first button zooms in and the second out, both about 12:00: the view becomes 11:00 to
    // 13:00, then 09:00 to 15:00 again.
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(slider.GetSpanType(), TimeSliderOneScale2Hours);
    EXPECT_EQ(slider.GetVisibleBegin(), at(11));
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(slider.GetSpanType(), TimeSliderOneScale6Hours);
    EXPECT_EQ(slider.GetVisibleBegin(), at(9));

    // Column 144 at 30 seconds each is 72 minutes after 09:00, which is 10:12.
    const std::optional<time_t> underPointer = clickAt(144);
    // An angle of 120 is one notch of a wheel and zooms in by one level.
    QWheelEvent wheel(QPointF(144, 10), QPointF(slider.mapToGlobal(QPoint(144, 10))), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    EXPECT_EQ(slider.GetSpanType(), TimeSliderOneScale2Hours);
    // The tolerance of 30 seconds is one pixel of the level before the zoom.
    EXPECT_NEAR(double(*clickAt(144)), double(*underPointer), 30);
}

TEST_F(TimeSlider, FitsTheBarOfAPlayWindowAndGivesEachTrackARowOtherwise)
{
    EXPECT_EQ(slider.GetHintHeight(), 24);
    slider.AddTime({record(at(1), at(2))}, 2);
    EXPECT_EQ(slider.GetHintHeight(), 24);
    slider.SetShowSimplifyMode(false);
    // The record on track 2 has already made three tracks, so the next one adds a fourth row. In
    // simplified mode the tracks share a fixed height instead.
    const int oneRowTaller = slider.GetHintHeight();
    slider.AddTime({record(at(1), at(2))}, 3);
    EXPECT_GT(slider.GetHintHeight(), oneRowTaller);
}

TEST_F(TimeSlider, ResetKeepsTheRecordsAndTakesAwayMarkAndCut)
{
    show(TimeSliderOneScale1Hour, at(12));
    slider.AddTime({record(at(11), at(13))}, 0);
    slider.SetPlayTime(0, quint32(secondsOf(at(12))), false);
    slider.AddCutTime(at(11, 50), at(12, 10));

    slider.Reset();
    EXPECT_EQ(slider.GetSpanType(), TimeSliderOneScale24Hours);
    EXPECT_EQ(slider.GetVisibleBegin(), at(0));
    EXPECT_EQ(slider.GetPlayTime(0), std::nullopt);
    const QImage image = picture();
    // Mark and cut edges have another colour, so an unbroken stretch of the record's colour also
    // proves that both are gone.
    for (int x = xOf(at(11)); x < xOf(at(13)); ++x)
        ASSERT_EQ(colourAt(image, x), kTimed) << x;

    // ResetSpanMode sets the level to which Reset returns, while ResetByMode changes the current
    // level and leaves that default alone.
    slider.ResetSpanMode(TimeSliderOneScale2Hours);
    slider.ResetByMode(TimeSliderOneScale30Minutes);
    EXPECT_EQ(slider.GetSpanType(), TimeSliderOneScale30Minutes);
    slider.Reset();
    EXPECT_EQ(slider.GetSpanType(), TimeSliderOneScale2Hours);
}

TEST_F(TimeSlider, ClearTimeEmptiesOneTrackAndUnknownTracksAreIgnored)
{
    show(TimeSliderOneScale1Hour, at(12));
    slider.AddTime({record(at(11), at(13))}, 0);
    slider.AddTime({record(at(11), at(13), kMotion)}, 1);
    // None of these may create a track or set a play time. As the tracks are synchronised, a time
    // that got through would show up on track 0.
    for (const int unknown : {-1, 16, 1'000'000}) {
        slider.AddTime({record(at(11), at(13))}, unknown);
        slider.ClearTime(unknown);
        slider.SetPlayTime(unknown, quint32(secondsOf(at(12))), false);
    }
    EXPECT_EQ(slider.GetTrackCount(), 2);
    EXPECT_EQ(slider.GetPlayTime(0), std::nullopt);

    slider.ClearTime(1);
    // The tracks share the band: track 0 above, track 1 below.
    const QImage image = picture();
    // The bar is 24 pixels high: row 15 crosses track 0 and row 21 track 1. The emptied track
    // keeps its share of the band.
    EXPECT_EQ(image.pixelColor(100, 15), kTimed);
    EXPECT_EQ(image.pixelColor(100, slider.height() - 3), SkinColor::kPopup);
}

TEST_F(TimeSlider, DraggingAnEdgeOfTheCutSpanReportsTheNewSpan)
{
    show(TimeSliderOneScale1Hour, at(12));
    QSignalSpy cuts(&slider, &CMultiTimeSlider::SignalCutTimeChanged);
    QSignalSpy clicks(&slider, &CTimeSlider::SignalMouseClick);
    // Setting a span by a call emits no signal, whichever way round its ends are given; the drags
    // below do emit it.
    slider.AddCutTime(at(12, 10), at(11, 50));
    slider.AddCutTime(at(11, 50), at(12, 10));
    EXPECT_TRUE(cuts.isEmpty());
    EXPECT_EQ(colourAt(picture(), xOf(at(11, 50))), SkinColor::kBright);

    // The press is one pixel beside the edge and still takes hold of it. The edge then goes to the
    // time under the pointer; moved by the 121 pixels dragged, it would end at 11:39:55.
    drag(xOf(at(11, 50)) + 1, xOf(at(11, 40)));
    ASSERT_EQ(cuts.size(), 1);
    EXPECT_EQ(cuts.first().at(0).value<time_t>(), secondsOf(at(11, 40)));
    EXPECT_EQ(cuts.first().at(1).value<time_t>(), secondsOf(at(12, 10)));

    // Pulled past the other end, an edge becomes that end.
    drag(xOf(at(12, 10)), xOf(at(11, 30)));
    ASSERT_EQ(cuts.size(), 2);
    EXPECT_EQ(cuts.last().at(0).value<time_t>(), secondsOf(at(11, 30)));
    EXPECT_EQ(cuts.last().at(1).value<time_t>(), secondsOf(at(11, 40)));
    // A drag that holds an edge neither seeks nor pans, so no click came and the view still begins
    // at 11:30.
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(slider.GetVisibleBegin(), at(11, 30));
}

TEST_F(TimeSlider, TheCalendarShowsTheChosenDayAtTheSameTimeOfDay)
{
    slider.SetShowSimplifyMode(false);
    slider.SetTimeRange(kDay, kDay.addDays(2));
    show(TimeSliderOneScale1Hour, at(14));
    // The strip to the left of the time area opens the calendar, so it is looked up only after
    // this click.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, {slider.GetTimeRect().left() / 2, slider.height() / 2});
    auto* calendar = slider.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->maximumDate(), kDay.addDays(2));
    // Emitted by hand in place of a click on a day. 14:00 stays in the middle, so the hour shown
    // begins at 13:30.
    emit calendar->clicked(kDay.addDays(2));
    EXPECT_EQ(slider.GetVisibleBegin(), QDateTime(kDay.addDays(2), QTime(13, 30)));

    slider.SetCalendarHide(true);
    EXPECT_EQ(slider.GetTimeRect().left(), 0);
}

TEST_F(TimeSlider, ADayThatSummerTimeShortensIsShownWhole)
{
    // The zone belongs to the whole process, so its former value, or the lack of one, is kept and
    // put back at the end.
    const bool zoneWasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QDate shortDay(2026, 3, 29);
    slider.SetTimeRange(shortDay, shortDay);
    show(TimeSliderOneScale24Hours, QDateTime(shortDay, QTime(12, 0)));
    // These checks are expectations because a failed assertion would return at once and leave the
    // tests that follow in this zone.
    EXPECT_EQ(slider.GetVisibleBegin().secsTo(slider.GetVisibleEnd()), 23 * 3'600);
    // Half of 23 hours after midnight, one of them skipped.
    EXPECT_EQ(clickAt(kWidth / 2), secondsOf(QDateTime(shortDay, QTime(12, 30))));
    zoneWasSet ? qputenv("TZ", zone) : qunsetenv("TZ");
    tzset();
}

TEST_F(TimeSlider, ATimeRangeThatIsNotValidKeepsTheDay)
{
    slider.SetTimeRange(QDate(), kDay.addDays(3));
    // An end before the begin leaves a single day, that of the begin, 11 June. Although show asks
    // for a week around noon on the 10th, the view is held to that day.
    slider.SetTimeRange(kDay.addDays(1), kDay);
    show(TimeSliderOneScale1Week, at(12));
    EXPECT_EQ(slider.GetVisibleBegin(), QDateTime(kDay.addDays(1), QTime(0, 0)));
    EXPECT_EQ(slider.GetVisibleEnd(), QDateTime(kDay.addDays(2), QTime(0, 0)));
}

TEST(TimeSliderBackground, IsTheBarsOwnOrWhatLiesBehind)
{
    for (const bool own : {true, false}) {
        // Declared before the slider so that it is destroyed after it; a parent that went first
        // would delete a child living on the stack.
        QWidget bar;
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Window, SkinColor::kCell);
        bar.setPalette(palette);
        bar.setAutoFillBackground(true);
        bar.resize(kWidth, 24);
        // Without its own background the slider lets its parent show through, which is why the bar
        // is grabbed below and not the slider.
        CMultiTimeSlider slider(&bar, own);
        slider.resize(bar.size());
        // The top left corner holds no label and no tick at a whole day.
        EXPECT_EQ(bar.grab().toImage().pixelColor(1, 1), own ? SkinColor::kSunken : SkinColor::kCell) << own;
    }
}

} // namespace
