// What a day of records costs the GUI thread on the playback time slider: adding them and painting them at each zoom
// level, against painting as many plain rectangles with QPainter in the same run.

#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>

#include <support/Environment.h>
#include <support/Statistics.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace OvixGUIToolkit;

namespace {

constexpr int kRecords = 5'000;
constexpr int kRounds = 15;
constexpr QSize kSliderSize{1280, 24};
constexpr double kMostMilliseconds = 50;
constexpr double kMostPaintRatio = 1;
const QDate kDay(2026, 6, 10);
const int kLevels[] = {TimeSliderOneScale24Hours,   TimeSliderOneScale12Hours, TimeSliderOneScale6Hours,
                       TimeSliderOneScale2Hours,    TimeSliderOneScale1Hour,   TimeSliderOneScale30Minutes,
                       TimeSliderOneScale10Minutes, TimeSliderOneScale1Minute};

// Wall time, which is what the GUI thread is held for.
double millisecondsOf(const std::function<void()>& work)
{
    // A steady clock, so that an adjustment of the system time cannot distort a measurement.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Records of seconds since the epoch, as a search hands them over: back to back over the day, of varied length, most
// of them continuous and some motion and manual ones.
std::vector<std::pair<uint, uint>> searchedDay()
{
    // The fixed seed makes each run use the same records, since the standard defines the sequence
    // of this generator.
    std::mt19937 random(5);
    const uint dayStart = uint(QDateTime(kDay, QTime(0, 0)).toSecsSinceEpoch());
    // Integer division: 86,400 / 5,000 gives 17 s.
    const uint average = 86'400 / kRecords;
    std::vector<std::pair<uint, uint>> records;
    uint start = dayStart;
    for (int record = 0; record < kRecords; ++record) {
        // With an average of 17 this is 8 plus 0 to 16, so 8 to 24 s and 16 s in the mean. The
        // 5,000 records then cover about 80,000 s, some 22 of the day's 24 hours.
        const uint length = average / 2 + random() % average;
        records.emplace_back(start, start + length);
        start += length;
    }
    return records;
}

// Local times, as QDateTime::fromTime_t makes them, cost a time zone conversion each way; UTC ones do not.
TimeSegmentList segmentsOf(const std::vector<std::pair<uint, uint>>& records, Qt::TimeSpec zone)
{
    const QBrush fills[] = {QBrush(QColor(0x21, 0x96, 0xf3)), QBrush(QColor(248, 71, 126)),
                            QBrush(QColor(247, 199, 5))};
    TimeSegmentList segments;
    segments.reserve(int(records.size()));
    for (std::size_t index = 0; index < records.size(); ++index) {
        // Out of every ten records the first seven are of kind 0, the next two of kind 1 and the
        // last of kind 2, which makes 3,500, 1,000 and 500 of them. The kind also picks the brush.
        const int kind = index % 10 < 7 ? 0 : index % 10 < 9 ? 1 : 2;
        segments.push_back({QDateTime::fromSecsSinceEpoch(records[index].first, zone),
                            QDateTime::fromSecsSinceEpoch(records[index].second, zone), fills[kind], kind});
    }
    return segments;
}

// One rectangle for each record, the way a slider that knows no better would paint the whole day.
double plainRectangles(const std::vector<std::pair<uint, uint>>& records, QImage& image)
{
    const QBrush fills[] = {QBrush(QColor(0x21, 0x96, 0xf3)), QBrush(QColor(248, 71, 126)),
                            QBrush(QColor(247, 199, 5))};
    // Needs at least one record, as front and back are read unchecked. Being a double, it also
    // turns the subtractions below into floating point ones.
    const double first = records.front().first;
    // Pixels for each second. At 1,280 pixels over about 80,000 s that is 0.016, so a record of 16
    // s is about a quarter of a pixel wide and many rectangles share one pixel column.
    const double scale = image.width() / double(records.back().second - first);
    return millisecondsOf([&] {
        // The painter lives inside the timed work, so starting and ending it are part of the
        // yardstick.
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::black);
        for (std::size_t index = 0; index < records.size(); ++index) {
            const double left = (records[index].first - first) * scale;
            const double right = (records[index].second - first) * scale;
            painter.fillRect(QRectF(left, 13, right - left, 10), fills[index % 3]);
        }
    });
}

// All figures are milliseconds. They are plain members of one type so that main can pick any of
// them through a pointer to member.
struct Round {
    double makeLocal = 0;
    double addLocal = 0;
    double make = 0;
    double add = 0;
    double paint = 0;
    double paintEmpty = 0;
    double plain = 0;
};

double worstPaint(CMultiTimeSlider& slider, QImage& image)
{
    // Only the rendering is timed; changing the level and moving to noon happen outside the clock.
    // The result is the slowest of the eight levels, so two calls may report different levels.
    double worst = 0;
    for (const int level : kLevels) {
        slider.SetSpanType(level);
        slider.SetCurrentTime(QDateTime(kDay, QTime(12, 0)));
        worst = std::max(worst, millisecondsOf([&] { slider.render(&image); }));
    }
    return worst;
}

Round measure(const std::vector<std::pair<uint, uint>>& records, QImage& image)
{
    // The order matters. The empty slider has to be painted before any record is added, and the
    // plain rectangles come in the same round so that both sides meet the same state of the
    // machine.
    Round round;
    TimeSegmentList local;
    round.makeLocal = millisecondsOf([&] { local = segmentsOf(records, Qt::LocalTime); });
    TimeSegmentList segments;
    round.make = millisecondsOf([&] { segments = segmentsOf(records, Qt::UTC); });

    // A new slider for each round, so nothing that an earlier round left in it can make this one
    // cheaper. It is rendered into the image without ever being shown.
    CMultiTimeSlider slider(nullptr, true);
    slider.SetShowSimplifyMode();
    slider.SetTimeRange(kDay, kDay);
    slider.setZoomBtnVisible(true);
    slider.resize(kSliderSize);
    slider.SetPlayTime(0, uint(QDateTime(kDay, QTime(12, 34)).toSecsSinceEpoch()), false);
    round.paintEmpty = worstPaint(slider, image);
    round.addLocal = millisecondsOf([&] { slider.AddTime(local, 0); });
    // Without this the UTC segments would join the local ones, and both the second adding and the
    // paint would handle 10,000 records.
    slider.ClearTime(0);
    round.add = millisecondsOf([&] { slider.AddTime(segments, 0); });
    // Paints the UTC segments, the ones still in the slider.
    round.paint = worstPaint(slider, image);
    round.plain = plainRectangles(records, image);
    return round;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const std::vector<std::pair<uint, uint>> records = searchedDay();
    QImage image(kSliderSize, QImage::Format_ARGB32_Premultiplied);
    measure(records, image); // Loads the fonts and warms the caches.

    std::vector<Round> rounds;
    for (int round = 0; round < kRounds; ++round)
        rounds.push_back(measure(records, image));
    // The largest value of one figure over the rounds; used for the time limit, where a single
    // long hold counts.
    const auto worst = [&](double Round::*figure) {
        double most = 0;
        for (const Round& round : rounds)
            most = std::max(most, round.*figure);
        return most;
    };
    // Takes a function instead of a member, so that a ratio can be formed within each round before
    // the median is taken.
    const auto medianOf = [&](const std::function<double(const Round&)>& figure) {
        std::vector<double> values;
        for (const Round& round : rounds)
            values.push_back(figure(round));
        return test::median(values);
    };
    // The three maxima may come from different rounds, so the sum is at least as large as that of
    // any single round. Worst values of 10, 15 and 20 ms give 45 ms, which keeps within the limit
    // of 50.
    const double held = worst(&Round::make) + worst(&Round::add) + worst(&Round::paint);
    const double ratio = medianOf([](const Round& round) { return round.paint / round.plain; });
    // Takes the slider's own painting off, leaving what the records add. A paint of 3 ms, 1 ms
    // without records and 4 ms of plain rectangles give 0.5.
    const double recordsRatio =
        medianOf([](const Round& round) { return (round.paint - round.paintEmpty) / round.plain; });

    std::printf("%d records of a day, worst of %d rounds, in ms (median):\n", kRecords, kRounds);
    const auto line = [&](const char* what, double Round::*figure) {
        std::printf("  %-44s %6.2f (%5.2f)\n", what, worst(figure),
                    medianOf([figure](const Round& round) { return round.*figure; }));
    };
    line("segments made from the file times, in UTC", &Round::make);
    line("  in local time", &Round::makeLocal);
    line("added to the slider, in UTC", &Round::add);
    line("  in local time", &Round::addLocal);
    line("one paint, the worst of the zoom levels", &Round::paint);
    line("  without records", &Round::paintEmpty);
    line("plain rectangles, one for each record", &Round::plain);
    std::printf(
        "A paint against the plain rectangles of the same round: %.2f, the records' part of it %.2f (at most %.0f)\n",
        ratio, recordsRatio, kMostPaintRatio);
    std::printf("Made in UTC, added and painted once, each at its worst: %.2f ms (at most %.0f)\n", held,
                kMostMilliseconds);
    // Decided by the records' part and the time held; the ratio of the whole paint and the local
    // time figures are only printed.
    return recordsRatio <= kMostPaintRatio && held <= kMostMilliseconds ? 0 : 1;
}
