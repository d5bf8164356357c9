// Playback, PTZ and cycling on the program's own site of simulated cameras, as an operator reaches them: with clicks,
// menus and held buttons, and told apart only by what the screen shows. A simulated camera's picture depends on the
// moment and, for a dome, on where its head looks, so the test films the same scene itself and finds the moment or
// the direction whose picture the window shows most nearly.
#include <program/Page.h>

#include <devices/DemonstrationSite.h>
#include <devices/Scene.h>

#include <gmock/gmock.h>

#include <QRegularExpression>

#include <csignal>
#include <map>

namespace test {
namespace {

constexpr char kStreet[] = "Main Gate"; // in the first window at the first start
constexpr char kDome[] = "Gatehouse Dome";

// The picture of the first window of four, inside its border.
constexpr QRect kFirstPicture{QPoint(291, 24), QPoint(941, 439)};
// What a simulated camera films is compared at the size of its records and its sub stream.
constexpr QSize kFilmed{640, 360};
// Where its clock lies at that size, in the top right corner, and the date in it, which stays while the seconds go.
constexpr QRect kClock{QPoint(384, 40), QPoint(639, 75)};
constexpr QRect kDate{QPoint(400, 40), QPoint(520, 75)};
// How far the clock of a picture that the window scaled from another size may lie from where it is filmed here.
constexpr int kClockShift = 3;
// Whole pictures are compared at half that size, where scaling and compression matter little.
constexpr QSize kReduced{320, 180};
// The most that a window's picture may differ from the scene filmed again, in mean steps of a channel, for the
// pictures to be the same.
constexpr double kLikeness = 12;

devices::ChannelSpec demonstrationCamera(const std::string& name)
{
    for (const devices::DemonstrationGroup& group : devices::demonstrationSite()) {
        for (const devices::ChannelSpec& camera : group.cameras) {
            if (camera.name == name)
                return camera;
        }
    }
    throw std::invalid_argument("no simulated camera is named " + name);
}

QImage scaled(const QImage& picture, QSize size)
{
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// How far apart two pictures of text are, as the mean difference of their grey levels. Graded, not counted above a
// threshold: a window's scaling leaves some strokes faint, and a threshold would then favour the digit with the
// fewer strokes, reading a live "08" minute as "06".
double greyApart(const QImage& a, const QImage& b)
{
    int64_t apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            apart += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return double(apart) / (a.width() * a.height());
}

// The mean difference of the two pictures' channels, from 0 to 255.
double difference(const QImage& a, const QImage& b)
{
    int64_t sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qRed(left[x]) - qRed(right[x])) + std::abs(qGreen(left[x]) - qGreen(right[x]))
                   + std::abs(qBlue(left[x]) - qBlue(right[x]));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

// The share of a strip that one colour must cover for the strip to be a bar's plain background around its buttons.
// A picture under it never is: the scene's shading and its compression leave no two rows of the same colour.
constexpr double kBarBackground = 0.85;

// Whether the strip shows a bar rather than the bottom of a picture, whose road markings and cars read as items too.
bool isBar(const QImage& strip)
{
    std::map<QRgb, int> colours;
    int most = 0;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x)
            most = std::max(most, ++colours[strip.pixel(x, y) | 0xff000000u]);
    }
    return most >= kBarBackground * strip.width() * strip.height();
}

/// What a simulated camera films, as the test films it again. A camera films its main stream at twice the size of
/// its sub stream and its records, and text scaled from either looks a little different, so both are filmed.
class Filming {
public:
    explicit Filming(const std::string& camera)
    {
        const devices::ChannelSpec channel = demonstrationCamera(camera);
        for (const QSize size : {kFilmed, kFilmed * 2})
            m_sources.push_back(std::make_unique<Source>(channel, size));
    }

    /// The second, from `from` to `to`, whose time the camera's clock shows in `shown`; none when `shown` is not
    /// the camera's picture. The clock's box lets the setting show through, so a dome's is filmed at its pan.
    QDateTime second(const QImage& shown, const QDateTime& from, const QDateTime& to, int pan = 0)
    {
        // The date stays while the seconds go: it tells the size that the picture was scaled from and where its
        // clock lies.
        const QImage picture = scaled(shown, kFilmed);
        Source* source = nullptr;
        QPoint shift;
        double closest = std::numeric_limits<double>::max();
        for (const std::unique_ptr<Source>& candidate : m_sources) {
            const QImage date = candidate->clockAt(from, shown.size(), pan).copy(kDate.translated(-kClock.topLeft()));
            for (int dy = -kClockShift; dy <= kClockShift; ++dy) {
                for (int dx = -kClockShift; dx <= kClockShift; ++dx) {
                    const double found = difference(picture.copy(kDate.translated(dx, dy)), date);
                    if (found < closest)
                        std::tie(source, shift, closest) = std::make_tuple(candidate.get(), QPoint(dx, dy), found);
                }
            }
        }
        if (closest > kLikeness)
            return {};

        const QImage clock = picture.copy(kClock.translated(shift));
        QDateTime best;
        double least = std::numeric_limits<double>::max();
        // Whole seconds, as the clock shows them.
        const QDateTime first = QDateTime::fromSecsSinceEpoch(from.toSecsSinceEpoch());
        for (QDateTime moment = first; moment <= to; moment = moment.addSecs(1)) {
            const double found = greyApart(clock, source->clockAt(moment, shown.size(), pan));
            if (found < least)
                std::tie(best, least) = std::tie(moment, found);
        }
        return best;
    }

    /// The pan, in whole degrees, at which a dome's head that does not tilt or zoom sees what `shown` shows at
    /// `moment`; none when `shown` is not the camera's picture. A head sees the same every 60 degrees, so the answer
    /// lies below 60.
    std::optional<int> pan(const QImage& shown, const QDateTime& moment)
    {
        constexpr int kRepeatDegrees = 60;
        const QImage picture = scaled(shown, kReduced);
        devices::CScene& scene = m_sources.front()->scene;
        int best = 0;
        double least = std::numeric_limits<double>::max();
        for (int pan = 0; pan < kRepeatDegrees; ++pan) {
            const double found = difference(picture, scaled(scene.film(moment, {double(pan), 0, 1}), kReduced));
            if (found < least)
                std::tie(best, least) = std::tie(pan, found);
        }
        return least <= kLikeness ? std::optional(best) : std::nullopt;
    }

private:
    struct Source {
        Source(const devices::ChannelSpec& channel, QSize filmed) : scene(channel, filmed) {}

        /// The clock at a second, as a window of the size `shown` shows it, brought back to the compared size, over
        /// what a head that looks at `pan` sees.
        const QImage& clockAt(const QDateTime& second, QSize shown, int pan)
        {
            auto [place, isNew] = clocks.try_emplace({second.toSecsSinceEpoch(), pan});
            if (isNew) {
                const QImage& filmed = pan == 0 ? scene.film(second) : scene.film(second, {double(pan), 0, 1});
                place->second = scaled(scaled(filmed, shown), kFilmed).copy(kClock);
            }
            return place->second;
        }

        devices::CScene scene;
        std::map<std::pair<qint64, int>, QImage> clocks;
    };

    std::vector<std::unique_ptr<Source>> m_sources;
};

/// Degrees apart, the short way round a repeat of 60; none when either is unknown.
std::optional<int> degreesApart(std::optional<int> a, std::optional<int> b)
{
    if (!a || !b)
        return std::nullopt;
    const int apart = std::abs(*a - *b) % 60;
    return std::min(apart, 60 - apart);
}

class PlaybackPtzCycle : public testing::Test {
protected:
    // Where the pointer covers no picture: a window shows its title and bar under it.
    static constexpr QPoint kAside{700, 897};

    void TearDown() override { EXPECT_EQ(m_program.complaints(), ""); }

    /// What a window shows, with the pointer away from it.
    QImage shown(const QRect& cell)
    {
        m_desktop.move(kAside);
        m_program.settle();
        return m_desktop.picture(cell);
    }

    /// Chooses an entry of the menu on top, counted from the top, once that is another menu than `under`.
    /// Answers the menu.
    Desktop::Window chooseLine(size_t line, const Desktop::Window& under = {})
    {
        std::optional<Desktop::Window> menu;
        m_program.await("a menu", [&] {
            menu = m_page.front();
            return menu && menu->kind == Desktop::Window::Popup && menu->id != under.id;
        });
        m_program.settle();
        m_page.click(m_page.lines(menu->area, Page::Ink::AlsoFaded).at(line));
        return *menu;
    }

    Desktop m_desktop;
    Program m_program{m_desktop};
    Page m_page{m_program};
};

TEST_F(PlaybackPtzCycle, InstantPlaybackShowsTheRecordsOfTheTimeAskedAndGoesBackToLive)
{
    // A simulated camera's live menu: its instant playback entry, and in the menu beside it "3 min", so that the
    // time asked lies in a minute that has been recorded whole.
    constexpr size_t kInstantPlaybackEntry = 6, kThreeMinutes = 2;
    constexpr qint64 kAskedSeconds = 180;
    // The slack of a live picture behind the clock, and of the start of a playback behind the time asked.
    constexpr qint64 kSlackSeconds = 5;

    m_program.start();
    Filming filming(kStreet);
    const QRect window = kFirstPicture;
    const auto showsLive = [&] {
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime second =
            filming.second(shown(window), now.addSecs(-kAskedSeconds - kSlackSeconds), now.addSecs(kSlackSeconds));
        return second.isValid() && second >= now.addSecs(-kSlackSeconds);
    };
    m_program.await("the live picture", showsLive);

    m_page.click(window.center(), Qt::RightButton);
    const Desktop::Window menu = chooseLine(kInstantPlaybackEntry);
    const QDateTime asked = QDateTime::currentDateTime().addSecs(-kAskedSeconds);
    chooseLine(kThreeMinutes, menu);

    // Until the records play, the window goes on showing the live picture. A picture caught while the window
    // changes over may read as any time, so two readings in a row must agree. The seconds compared reach beyond
    // the present: a live picture whose own second were left out would read as the nearest that looks alike, one
    // digit off and minutes back.
    QDateTime recorded;
    m_program.await("the recorded picture", [&] {
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime previous = std::exchange(
            recorded, filming.second(shown(window), asked.addSecs(-kAskedSeconds / 2), now.addSecs(kSlackSeconds)));
        const qint64 apart = previous.isValid() && recorded.isValid() ? previous.secsTo(recorded) : -1;
        return apart >= 0 && apart <= kSlackSeconds && recorded < now.addSecs(-kAskedSeconds / 2);
    });
    const qint64 played = QDateTime::currentDateTime().toSecsSinceEpoch() - asked.toSecsSinceEpoch() - kAskedSeconds;
    const qint64 fromAsked = asked.secsTo(recorded);
    const auto times = [&] {
        return (asked.toString(Qt::ISODate) + " asked, " + recorded.toString(Qt::ISODate) + " shown in ").toStdString()
               + m_program.keepScreen();
    };
    const auto playbackLines = [&] {
        QStringList lines = m_program.log().split('\n');
        lines = lines.filter(QRegularExpression("playback|record|Playback|Record|seek|Seek"));
        return lines.join('\n').toStdString();
    };
    EXPECT_GE(fromAsked, -kSlackSeconds) << times() << '\n' << playbackLines();
    EXPECT_LE(fromAsked, played + kSlackSeconds) << times() << '\n' << playbackLines();

    // The last button of the bar of a playing window goes back to live view.
    m_desktop.move(window.center());
    m_program.settle();
    const QRect bar(window.bottomLeft() - QPoint(0, 16), window.bottomRight());
    std::vector<QPoint> buttons;
    m_program.await("the playback bar",
                    [&] { return isBar(m_desktop.picture(bar)) && !(buttons = m_page.items(bar)).empty(); });
    m_page.click(buttons.back());
    m_program.await("the live picture again", showsLive);
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

// The panel's header lies at the foot of the tree's column, and each click on its arrow opens it further: first below
// the tree, then over the whole column, where the presets are listed.
TEST_F(PlaybackPtzCycle, ADomeSteeredFromThePanelTurnsAndComesBackToAPreset)
{
    constexpr QPoint kOpenPanel{264, 880}, kOpenPanelFurther{264, 415};
    // On the open panel: the direction disc's arrows, and the first preset's row, whose last button saves the
    // preset while it has none and calls it once it has.
    constexpr QPoint kRight{187, 137}, kLeft{99, 137}, kFirstPresetButton{247, 438};
    // The least turn that counts as one, in degrees, well above what a compressed picture may be misread by.
    constexpr int kTurn = 5, kMisreading = 1;
    // The oldest picture that the window may show, in seconds behind the present, and the most seconds that the clocks
    // of two pictures may lie apart for their pans to be compared: the head turns 6 degrees a second at the slowest.
    constexpr qint64 kPictureAge = 10, kLongestApart = 8;
    // The left end of the speed's slider, where each click goes one speed slower, and the speeds above the slowest.
    constexpr QPoint kSlower{70, 226};
    constexpr int kFasterSpeeds = 6;

    m_program.start();
    const QRect window = kFirstPicture;
    m_page.click(window.center());
    m_page.doubleClick(m_page.findRow(kDome));
    Filming filming(kDome);
    const auto pan = [&] { return filming.pan(shown(window), QDateTime::currentDateTime()); };
    const auto near = [](std::optional<int> apart) { return apart && *apart <= kMisreading; };
    // On a busy machine the window may show a picture filmed most of a second ago, and show it to two readings in a
    // row. So the head counts as resting once two pictures read the same whose clocks lie at least two seconds
    // apart, and so were filmed more than a second apart: at the slowest speed a head that turns has moved further
    // meanwhile than a picture may be misread by, and less than the 60 degrees after which it sees the same again.
    const auto restingPan = [&] {
        std::optional<int> resting;
        QDateTime since;
        m_program.await("the dome to rest", [&] {
            const QDateTime now = QDateTime::currentDateTime();
            const QImage picture = shown(window);
            const std::optional<int> read = filming.pan(picture, now);
            if (!read)
                return false;
            const QDateTime second = filming.second(picture, now.addSecs(-kPictureAge), now.addSecs(1), *read);
            if (!second.isValid())
                return false;
            const qint64 apart = since.secsTo(second);
            if (!near(degreesApart(resting, read)) || apart < 0 || apart > kLongestApart) {
                resting = read;
                since = second;
                return false;
            }
            return apart >= 2;
        });
        return *resting;
    };
    // The head of a new dome looks at pan 0.
    m_program.await("the dome's picture", [&] { return near(degreesApart(pan(), 0)); });

    m_page.click(kOpenPanel);
    m_page.click(kOpenPanelFurther);
    for (int speed = 0; speed < kFasterSpeeds; ++speed)
        m_page.click(kSlower);
    const auto turnWhileHeld = [&](const QPoint& arrow, int from) {
        m_desktop.move(arrow);
        m_program.settle();
        m_desktop.setButtonDown(true);
        m_program.await("the dome to turn", [&] {
            const std::optional<int> turned =
                degreesApart(filming.pan(m_desktop.picture(window), QDateTime::currentDateTime()), from);
            return turned && *turned >= kTurn;
        });
        m_desktop.setButtonDown(false);
        m_program.settle();
    };
    // Wherever the picture is read, the pointer goes away from the window, and so from the arrow.
    turnWhileHeld(kRight, 0);
    const int preset = restingPan();
    EXPECT_GE(degreesApart(preset, 0).value_or(0), kTurn);
    m_page.click(kFirstPresetButton);

    turnWhileHeld(kLeft, preset);
    EXPECT_GE(degreesApart(restingPan(), preset).value_or(0), kTurn);
    m_desktop.move(kFirstPresetButton);
    m_program.settle();
    m_page.click(kFirstPresetButton);
    m_program.await("the dome at its preset", [&] { return near(degreesApart(pan(), preset)); });
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

// Two views that differ in which windows play, and the cycle through all views of the Cycle tab. The selected window
// is the second, which one view fills and the other leaves empty.
TEST_F(PlaybackPtzCycle, ACycleOfTwoViewsStepsFromOneToTheOther)
{
    constexpr QPoint kCycleTab{211, 38};
    using Wall = std::vector<bool>;
    const Wall four{true, true, true, true}, three{true, true, true, false}, one{true, false, false, false};
    // Which windows of four play. An empty window is nearly black; the darkest place of a picture is brighter.
    const auto wall = [&] {
        constexpr int kEmpty = 0x28;
        Wall playing;
        for (const QColor& colour : m_page.wall(2))
            playing.push_back(colour.value() > kEmpty);
        return playing;
    };
    const QRect second = Page::cell(2, 1), last = Page::cell(2, 3);

    m_program.start();
    m_program.await("the four pictures of the first start", [&] { return wall() == four; });
    m_page.choose(Page::WindowEntry::Stop, last);
    m_program.await("three pictures", [&] { return wall() == three; });
    m_page.saveView("Three");
    m_page.findRow("Three");
    m_page.use(Page::Tool::StopAll);
    m_page.click(kFirstPicture.center());
    m_page.doubleClick(m_page.findRow(kStreet));
    m_program.await("one picture", [&] { return wall() == one; });
    m_page.click(second.center());
    m_page.saveView("One");
    m_page.findRow("One");

    m_page.click(kCycleTab);
    const std::vector<QPoint> buttons = m_page.rowButtons(m_page.findRow("Cycle all views"));
    ASSERT_FALSE(buttons.empty()) << m_program.keepScreen();
    m_page.click(buttons.front());
    // Each wall that the cycle shows, in turn.
    std::vector<Wall> shown{one};
    m_program.await("the cycle to step twice", [&] {
        const Wall now = wall();
        if (now != shown.back() && (now == three || now == one))
            shown.push_back(now);
        return shown.size() >= 3;
    });
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

} // namespace
} // namespace test
