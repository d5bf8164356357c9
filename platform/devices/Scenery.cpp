/*
 * Draws the four settings of simulated channels, each as a backdrop that stands still and as
 * actors that move over it. stageFor() turns a channel's name into a seed and a palette, and the
 * two paint functions look up the setting's pair of methods and run one of them on a new CArtist.
 * Because each run seeds the dice again, every frame repeats the same places, colours and phases,
 * and only the seconds move things. The caller has to scale the painter to a stage 160 wide and 90
 * high, with y growing downwards.
 */
#include "Scenery.h"

#include <QPainter>

#include <cmath>
#include <random>

namespace devices {
namespace {

constexpr Lighting kDaylights[] = {
    {0x4a90d9, 0xcfe8f7, 0xfff6d5, 0x8aa4bd, 0x5c9e57, 0x3b86b5, 0xc5ced6}, // noon
    {0x6f8fc9, 0xffd9b0, 0xfff0c2, 0xa293ad, 0x6f9a5a, 0x5f88b3, 0xd9c9b0}, // morning
    {0x3b3a73, 0xf59d6c, 0xffd38a, 0x5e4b73, 0x48694d, 0x4a5287, 0xb7a8b8}, // sunset
    {0x0d1633, 0x2f4a78, 0xe8eefc, 0x22304f, 0x25463f, 0x1b3358, 0x77869c}, // night
    {0x3fa7b5, 0xe3f4e6, 0xffffff, 0x7fb0ae, 0x7fae4e, 0x2c9aa0, 0xb4cdbf}, // spring
};
constexpr Lighting kThermalLight = {0x14063a, 0x6a1b7a, 0xffe066, 0x3d1166, 0x8a2468, 0x2a0b52, 0x6a1b7a};
constexpr QRgb kPaints[] = {0xe4572e, 0xf3a712, 0x29a0b1, 0xf2f2f2, 0x4c6ef5, 0x76b041, 0xc2457a};
constexpr QRgb kLamplight = 0xffe9a8;
constexpr QRgb kAsphalt = 0x3a3f47;
constexpr QRgb kDark = 0x1f2329;
constexpr QRgb kTimber = 0x6b4f3a;
constexpr QRgb kCardboard = 0xc99a5b;
constexpr QRgb kSkin = 0xe8bf9a;
constexpr QRgb kWhite = 0xf5f5f0;
constexpr double kHorizon = 52;

/// Paints with dice that fall the same way for the same stage.
class CArtist {
public:
    // The order of rolls is part of the drawing: each one moves the dice on, so an added or
    // removed roll changes what is drawn after it. In the actors the number of rolls must not
    // depend on the time, or sizes and colours would flicker from frame to frame.
    CArtist(QPainter& painter, const Stage& stage, double seconds)
        : m_painter(painter), m_light(stage.light), m_dice(stage.seed), m_seconds(seconds)
    {
    }

    void street()
    {
        sky();
        // Starts left of the edge so that no gap shows there. Each front ends at y 60, where the
        // wall begins.
        for (double x = -4; x < kStageWidth;) {
            const double width = roll(14, 24);
            building({QPointF(x, roll(16, 42)), QPointF(x + width, 60)});
            x += width + roll(0, 3);
        }
        band(60, 66, QColor(m_light.wall).darker(130), QColor(m_light.wall).darker(160));
        band(66, kStageHeight, kAsphalt, QColor(kAsphalt).darker(130));
        for (double x = 2; x < kStageWidth; x += 14)
            box({x, 75, 7, 0.7}, kWhite);
        for (double x = roll(5, 25); x < kStageWidth; x += roll(30, 55))
            tree({x, 62}, 4);
    }

    void traffic()
    {
        // Rows with a greater y are nearer and come later, so that they cover those behind. Speeds
        // are stage units per second, and a negative one goes left.
        cross(64, 3, &CArtist::walker);
        cross(73, -16, &CArtist::car, 2);
        cross(82, 22, &CArtist::car);
    }

    void park()
    {
        sky();
        hills(m_light.distance, 18);
        hills(QColor(m_light.foliage).darker(125), 8);
        band(kHorizon, kStageHeight, m_light.foliage, QColor(m_light.foliage).darker(140));
        for (double x = roll(2, 14); x < kStageWidth; x += roll(12, 32))
            tree({x, roll(55, 66)}, roll(4, 8));
        band(71, 79, m_light.wall, QColor(m_light.wall).darker(120));
    }

    void strollers()
    {
        cross(74, -4, &CArtist::walker);
        cross(76, 5, &CArtist::walker);
        cross(78, -7, &CArtist::walker);
    }

    void harbour()
    {
        sky();
        hills(m_light.distance, 12);
        band(kHorizon, kStageHeight, QColor(m_light.water).lighter(135), QColor(m_light.water).darker(130));
        for (int ripple = 0; ripple < 40; ++ripple)
            box({roll(0, kStageWidth), roll(kHorizon + 2, kStageHeight), roll(3, 9), 0.3}, QColor(255, 255, 255, 50));
        lighthouse({roll(15, 145), kHorizon + 2});
    }

    void shipping()
    {
        cross(62, -2, &CArtist::boat);
        cross(70, 3, &CArtist::boat);
        cross(78, -5, &CArtist::boat);
    }

    void hall()
    {
        band(0, 60, QColor(m_light.wall).lighter(110), QColor(m_light.wall).darker(125));
        for (double x = 8; x < kStageWidth; x += 30)
            box({x, 6, 24, 12}, m_light.horizon);
        for (double x = roll(2, 12); x < kStageWidth; x += roll(34, 50))
            rack({x, 60});
        band(60, kStageHeight, m_light.distance, QColor(m_light.distance).darker(160));
        box({0, 76, kStageWidth, 3}, kDark);
        for (double x = 3; x < kStageWidth; x += 6)
            disc({x, 77.5}, 0.9, m_light.wall);
    }

    void work()
    {
        cross(66, -5, &CArtist::walker);
        // At y 76 the parcels stand on the upper edge of the belt that hall() draws. Five share a
        // lap of 184, so they follow each other 36.8 apart.
        cross(76, 9, &CArtist::parcel, 5);
    }

private:
    double roll(double low, double high) { return std::uniform_real_distribution(low, high)(m_dice); }
    QColor paint() { return kPaints[m_dice() % std::size(kPaints)]; }

    // Sets just the brush, as disc() and shape() do; whether there is an outline depends on the
    // pen that the caller left in the painter.
    void box(const QRectF& rect, const QColor& colour, double rounding = 0)
    {
        m_painter.setBrush(colour);
        m_painter.drawRoundedRect(rect, rounding, rounding);
    }

    void disc(QPointF centre, double radius, const QColor& colour)
    {
        m_painter.setBrush(colour);
        m_painter.drawEllipse(centre, radius, radius);
    }

    void shape(const QVector<QPointF>& corners, const QColor& colour)
    {
        m_painter.setBrush(colour);
        m_painter.drawPolygon(corners);
    }

    void band(double top, double bottom, const QColor& upper, const QColor& lower)
    {
        QLinearGradient gradient(0, top, 0, bottom);
        gradient.setStops({{0, upper}, {1, lower}});
        m_painter.fillRect(QRectF(0, top, kStageWidth, bottom - top), gradient);
    }

    void sky()
    {
        band(0, 60, m_light.zenith, m_light.horizon);
        disc({roll(15, 145), roll(10, 22)}, 5, m_light.sun);
        for (int cloud = 0; cloud < 4; ++cloud)
            box({roll(0, 140), roll(5, 28), roll(16, 32), 4}, QColor(255, 255, 255, 60), 2);
    }

    void hills(const QColor& colour, double height)
    {
        const double phase = roll(0, 100);
        const double breadth = roll(12, 24);
        // The polygon runs along the bottom from right to left and comes back along the ridge. The
        // sine keeps the ridge between 0.2 and 1 times the height: with 18 it lies between y 48.4
        // and 34. The bottom is one unit below the horizon, so that the ground painted next
        // overlaps it without a seam.
        QVector<QPointF> ridge{{kStageWidth, kHorizon + 1}, {0, kHorizon + 1}};
        for (double x = 0; x <= kStageWidth; ++x)
            ridge.append({x, kHorizon - height * (0.6 + 0.4 * std::sin(phase + x / breadth))});
        shape(ridge, colour);
    }

    void building(const QRectF& front)
    {
        const QColor wall = QColor(m_light.distance).darker(static_cast<int>(roll(95, 150)));
        box(front, wall);
        // Windows keep clear of the edges: a front from y 30 to 60 gets rows at 33, 38, 43, 48 and
        // 53, since 58 is not below 55. Each window takes a roll, so a building's size also
        // decides how the dice go on.
        for (double y = front.top() + 3; y < front.bottom() - 5; y += 5) {
            for (double x = front.left() + 2; x < front.right() - 3; x += 4)
                box({x, y, 2, 2.6}, roll(0, 1) < 0.3 ? kLamplight : wall.lighter(135));
        }
    }

    void tree(QPointF foot, double radius)
    {
        const QColor leaves = QColor(m_light.foliage).darker(static_cast<int>(roll(125, 170)));
        // The trunk reaches up to the middle of the crown, which is painted over it: with radius 4
        // and the foot at y 62, both meet at y 54.
        box({foot.x() - radius / 7, foot.y() - 2 * radius, radius / 3.5, 2 * radius}, kTimber);
        disc(foot - QPointF(0, 2 * radius), radius, leaves);
        disc(foot - QPointF(radius / 4, 2.2 * radius), radius / 1.7, leaves.lighter(115));
    }

    void lighthouse(QPointF foot)
    {
        const double x = foot.x();
        const double y = foot.y();
        shape({{x - 3, y}, {x - 2, y - 20}, {x + 2, y - 20}, {x + 3, y}}, kWhite);
        box({x - 2.5, y - 12, 5, 3}, kPaints[0]);
        box({x - 1.5, y - 23, 3, 3}, kLamplight);
        shape({{x - 2.6, y - 23}, {x, y - 26}, {x + 2.6, y - 23}}, kPaints[0]);
        // Comes last, so that it covers the foot of the tower.
        box({x - 9, y - 1, 18, 3}, kAsphalt, 1.5);
    }

    void rack(QPointF foot)
    {
        const QColor steel = paint().darker(140);
        // From a foot at y 60 the shelves lie at 58, 47 and 36. Boxes are at most 8 high and so
        // fit under the next shelf; they are 6 wide and begin at least 7 apart, so they never
        // overlap, and the limit of 22 keeps the last one on the shelf of 28.
        for (double y = foot.y() - 2; y > 30; y -= 11) {
            box({foot.x(), y, 28, 1}, steel);
            for (double x = foot.x() + 2; x < foot.x() + 22; x += roll(7, 11)) {
                const double height = roll(4, 8);
                box({x, y - height, 6, height}, QColor(kCardboard).darker(static_cast<int>(roll(95, 135))));
            }
        }
        for (const double x : {foot.x(), foot.x() + 27})
            box({x, 26, 1, foot.y() - 26}, steel);
    }

    /// Sends actors across the stage, again and again. An actor stands on the origin and faces right.
    void cross(double y, double speed, void (CArtist::*actor)(), int count = 1)
    {
        // Room beyond each edge, where an actor turns up and vanishes unseen. It must exceed an
        // actor's reach from its origin, which is 9 for the car.
        constexpr double kWings = 12;
        constexpr double kLap = kStageWidth + 2 * kWings;
        const double leader = roll(0, kLap) + m_seconds * std::abs(speed);

        for (int place = 0; place < count; ++place) {
            // Spreads the actors evenly over the lap: with a leader at 190 and two actors, the
            // first is at 190 - 184 - 12 = -6 and the second at 282 - 184 - 12 = 86. An actor that
            // starts a new lap keeps its place number, and with it its rolls. The seconds must not
            // be negative, because fmod() keeps the sign.
            const double way = std::fmod(leader + place * kLap / count, kLap) - kWings;
            m_painter.save();
            // To go left, both the way and the drawing are mirrored, so the actor enters at 172
            // and faces where it goes.
            m_painter.translate(speed > 0 ? way : kStageWidth - way, y);
            m_painter.scale(speed > 0 ? 1 : -1, 1);
            (this->*actor)();
            m_painter.restore();
        }
    }

    void car()
    {
        const QColor body = paint();
        box({-6, -8, 10, 5}, body, 2);
        box({-4.8, -7.2, 7.6, 2.2}, m_light.horizon, 0.8);
        box({-9, -5, 18, 4}, body, 1.5);
        box({7.6, -4.2, 1.4, 1}, kLamplight);
        for (const double x : {-5, 5})
            disc({x, -1}, 1.7, kDark);
    }

    void walker()
    {
        // The rolled phase keeps walkers out of step with each other; the two legs swing in
        // opposite directions.
        const double stride = 1.4 * std::sin(m_seconds * 6 + roll(0, 6));
        for (const double foot : {stride, -stride})
            shape({{-0.7, -4.5}, {0.7, -4.5}, {foot + 0.5, 0}, {foot - 0.5, 0}}, kDark);
        box({-1.2, -8.5, 2.4, 4.6}, paint(), 1);
        disc({0, -9.8}, 1.2, kSkin);
    }

    void boat()
    {
        // Rocks by up to 3 degrees about the waterline. The rotation stays in the painter until
        // cross() restores it.
        m_painter.rotate(3 * std::sin(m_seconds * 1.5 + roll(0, 6)));
        shape({{0.4, -16}, {0.4, -3.6}, {7, -3.6}}, kWhite);
        shape({{-0.4, -14}, {-0.4, -3.6}, {-6, -3.6}}, paint());
        shape({{-8, -3}, {9, -3}, {6, 0}, {-6, 0}}, kTimber);
    }

    void parcel()
    {
        const double side = roll(5, 8);
        box({-side / 2, -side, side, side}, kCardboard, 0.4);
        box({-0.6, -side, 1.2, side / 2}, paint());
    }

    QPainter& m_painter;
    const Lighting m_light;
    std::minstd_rand m_dice;
    const double m_seconds;
};

struct SceneryRow {
    void (CArtist::*backdrop)();
    void (CArtist::*actors)();
};

// In the order of `Scenery`.
constexpr SceneryRow kSceneries[] = {
    {&CArtist::street, &CArtist::traffic},
    {&CArtist::park, &CArtist::strollers},
    {&CArtist::harbour, &CArtist::shipping},
    {&CArtist::hall, &CArtist::work},
};

const SceneryRow& rowOf(const Stage& stage)
{
    // The enumerator's value is the index and is not checked, so a new setting needs its row at
    // the same position.
    return kSceneries[static_cast<size_t>(stage.scenery)];
}

} // namespace

Stage stageFor(const ChannelSpec& channel)
{
    // The standard promises equal hashes for equal names only within one run of the program.
    const auto seed = static_cast<unsigned>(std::hash<std::string>()(channel.name));
    // The seed also picks the daylight: 12 gives 12 % 5 = 2, the sunset. A thermal channel keeps
    // its seed, so its layout is still its own.
    return {channel.scenery, channel.isThermal ? kThermalLight : kDaylights[seed % std::size(kDaylights)], seed};
}

void paintBackdrop(QPainter& painter, const Stage& stage)
{
    std::invoke(rowOf(stage).backdrop, CArtist(painter, stage, 0));
}

void paintActors(QPainter& painter, const Stage& stage, double seconds)
{
    std::invoke(rowOf(stage).actors, CArtist(painter, stage, seconds));
}

} // namespace devices
