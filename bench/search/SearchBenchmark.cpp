// What a search of a day of 5,000 records costs the GUI thread, from the start of the search through the record
// search controller against a recorder until the records are drawn on the play window's time slider: a timer that
// should fire every millisecond measures how late the GUI thread lets it fire.

#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <devices/Device.h>
#include <playwindow/controller/Playback/SearchCameraFileController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Playback/RecordSegments.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>

#include <support/Environment.h>
#include <support/Site.h>
#include <support/Statistics.h>
#include <support/Wait.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace OvixPlayWindow;

namespace {

constexpr int kRecords = 5'000;
constexpr int kRounds = 20;
constexpr double kMostLateness = 50;
constexpr int kTickMilliseconds = 1;
constexpr int kTicksAfter = 20; // ms
const QDate kDay(2026, 6, 10);

/// A day of records back to back, of varied length, as a busy recorder holds them: most of them continuous, some
/// motion and manual ones.
class BusyDay : public devices::CRecordSource {
public:
    BusyDay()
    {
        std::mt19937 random(5);
        const std::time_t average = 86'400 / kRecords;
        std::time_t start = QDateTime(kDay, QTime(0, 0)).toSecsSinceEpoch();
        for (int index = 0; index < kRecords; ++index) {
            const std::time_t length = average / 2 + std::time_t(random() % average);
            devices::Record record;
            record.begin = start;
            record.end = start + length;
            record.type = index % 10 < 7   ? devices::RecordType::Timed
                          : index % 10 < 9 ? devices::RecordType::Motion
                                           : devices::RecordType::Manual;
            record.path = "/nonexistent/" + std::to_string(start) + ".mkv";
            m_records.push_back(record);
            start += length;
        }
    }

    std::vector<devices::Record> records(std::time_t begin, std::time_t end) const override
    {
        std::vector<devices::Record> found;
        for (const devices::Record& record : m_records) {
            if (record.end >= begin && record.begin <= end)
                found.push_back(record);
        }
        return found;
    }

    std::error_code prepare(const devices::Record&) const override { return {}; }

private:
    std::vector<devices::Record> m_records;
};

/// How late each tick of a millisecond timer comes, while it runs.
class Lateness {
public:
    Lateness()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTickMilliseconds);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = double(m_clock.nsecsElapsed()) / 1e6;
            m_late.push_back(std::max(0.0, now - m_last - kTickMilliseconds));
            m_last = now;
        });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    const std::vector<double>& samples() const { return m_late; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    std::vector<double> m_late;
};

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

struct Round {
    double searched = 0; // from the start to the files in hand, ms
    double drawn = 0;    // from the start to the slider painted, ms
    double held = 0;     // the longest the GUI thread was held in one go, ms
};

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    test::Site site{{"Yard", {"Gate"}}};
    host::CCamera& camera = site.camera("Gate");
    site.device("Gate").features(camera.getChannelNo())->records.keep(std::make_shared<BusyDay>());
    InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());

    QWidget window;
    window.resize(1280, 720);
    CStreamPlayStateBarSupportTimeSlider bar(nullptr, nullptr, nullptr, &window);
    bar.setGeometry(0, 672, 1280, 48);
    bar.SetPlayType(1, false, false);
    window.show();
    CSearchCameraFileController search(&window);

    const std::time_t dayBegin = QDateTime(kDay, QTime(0, 0)).toSecsSinceEpoch();
    const std::time_t dayEnd = QDateTime(kDay, QTime(23, 59, 59)).toSecsSinceEpoch();
    std::vector<double> lateness;
    std::vector<Round> rounds;
    for (int round = 0; round <= kRounds; ++round) {
        Lateness late;
        QElapsedTimer clock;
        Round figures;
        // The GUI thread's own event loop, as in the program: waiting in a loop of sleeps would make it late itself.
        QEventLoop loop;
        // What the playback does with a search that succeeds: the files become segments of the time slider.
        const QMetaObject::Connection onFound =
            QObject::connect(&search, &CSearchCameraFileController::SignalSearchFileSucc, &window, [&] {
                figures.searched = double(clock.nsecsElapsed()) / 1e6;
                std::vector<ReplayCore::CPlaybackFile*> files;
                search.GetFiles(files);
                bar.SetTimeRange(kDay, kDay);
                bar.TimeSlider()->AddTime(RecordSegmentsOf(files), 0);
                bar.TimeSlider()->repaint();
                figures.drawn = double(clock.nsecsElapsed()) / 1e6;
                // A few more ticks, so that the delay of what follows the paint is counted too.
                QTimer::singleShot(kTicksAfter, &loop, &QEventLoop::quit);
            });
        QTimer::singleShot(std::chrono::milliseconds(test::kPatience), &loop, [&loop] { loop.exit(1); });

        late.start();
        clock.start();
        if (!search.SearchRecordFilesByDay(&camera, dayBegin, dayEnd, false) || loop.exec() != 0) {
            std::printf("The search failed\n");
            return 1;
        }
        late.stop();
        QObject::disconnect(onFound);
        if (round == 0)
            continue; // Loads the fonts and warms the caches.
        figures.held = *std::max_element(late.samples().begin(), late.samples().end());
        lateness.insert(lateness.end(), late.samples().begin(), late.samples().end());
        rounds.push_back(figures);
    }

    const auto medianOf = [&](double Round::*figure) {
        std::vector<double> values;
        for (const Round& round : rounds)
            values.push_back(round.*figure);
        return test::median(values);
    };
    const auto worstOf = [&](double Round::*figure) {
        double worst = 0;
        for (const Round& round : rounds)
            worst = std::max(worst, round.*figure);
        return worst;
    };
    const double p99 = percentile(lateness, 0.99);
    std::printf("A day of %d records searched and drawn on the time slider, %d rounds, in ms (median, worst):\n",
                kRecords, kRounds);
    std::printf("  %-44s %7.2f %7.2f\n", "search started to files in hand", medianOf(&Round::searched),
                worstOf(&Round::searched));
    std::printf("  %-44s %7.2f %7.2f\n", "search started to slider painted", medianOf(&Round::drawn),
                worstOf(&Round::drawn));
    std::printf("  %-44s %7.2f %7.2f\n", "longest hold of the GUI thread", medianOf(&Round::held),
                worstOf(&Round::held));
    std::printf("Lateness of a 1 ms timer on the GUI thread over %zu ticks: median %.2f, 99th percentile %.2f ms "
                "(at most %.0f)\n",
                lateness.size(), percentile(lateness, 0.5), p99, kMostLateness);
    UninitPlayWindowLogical();
    return p99 <= kMostLateness ? 0 : 1;
}
