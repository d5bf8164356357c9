// A fisheye camera's preview, dewarped into the views of a fisheye window: straight lines of the room come out
// straight, which they are not in the circle itself.

#include "PreviewFixture.h"

#include <DewarpPane/DewarpPane.h>

#include <cmath>
#include <map>

using namespace ovixzentor::Stream;

namespace {

using Colour = bool (*)(QRgb);

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 150 && qRed(pixel) < 90 && qGreen(pixel) < 120;
}

struct LineFit {
    size_t pixels = 0;
    double length = 0;    // along the line, in pixels
    double deviation = 0; // the largest distance of the line's middle from a straight one, in pixels
};

// Fits a straight line through the pixels of a colour, then measures how far the middle of the stroke strays from it.
LineFit fitLine(const QImage& image, Colour colour)
{
    std::vector<QPointF> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colour(image.pixel(x, y)))
                points.emplace_back(x, y);
        }
    }
    LineFit fit;
    fit.pixels = points.size();
    if (points.size() < 2)
        return fit;

    QPointF mean;
    for (const QPointF& point : points)
        mean += point / static_cast<double>(points.size());
    double xx = 0;
    double xy = 0;
    double yy = 0;
    for (const QPointF& point : points) {
        const QPointF d = point - mean;
        xx += d.x() * d.x();
        xy += d.x() * d.y();
        yy += d.y() * d.y();
    }
    const double angle = std::atan2(2 * xy, xx - yy) / 2;
    const QPointF along(std::cos(angle), std::sin(angle));
    const QPointF across(-along.y(), along.x());

    // The middle of the stroke at each step along it; a straight stroke has them all on one line.
    std::map<long, std::pair<double, int>> middles;
    double least = INFINITY;
    double most = -INFINITY;
    for (const QPointF& point : points) {
        const QPointF d = point - mean;
        const double t = QPointF::dotProduct(d, along);
        auto& [sum, count] = middles[std::lround(t)];
        sum += QPointF::dotProduct(d, across);
        ++count;
        least = std::min(least, t);
        most = std::max(most, t);
    }
    fit.length = most - least;
    double st = 0;
    double ss = 0;
    double tt = 0;
    double n = 0;
    for (const auto& [t, middle] : middles) {
        const double s = middle.first / middle.second;
        st += static_cast<double>(t) * s;
        tt += static_cast<double>(t) * static_cast<double>(t);
        ss += s;
        n += 1;
    }
    const double slope = tt > 0 ? st / tt : 0;
    const double offset = ss / n;
    for (const auto& [t, middle] : middles) {
        const double s = middle.first / middle.second;
        fit.deviation = std::max(fit.deviation, std::abs(s - slope * static_cast<double>(t) - offset));
    }
    return fit;
}

class FisheyeViews : public PreviewFixture {
protected:
    FisheyeViews()
    {
        changeChannel([](devices::ChannelSpec& channel) { channel.ptz = devices::PtzKind::FisheyeView; });
        window.resize(960, 540);
    }

    static constexpr double kLeastLength = 120;

    /// What a view shows once a line of that colour runs a good way across it.
    QImage waitForLine(QWidget& view, Colour colour)
    {
        QImage shown;
        const bool drawn = test::waitUntil([&] {
            shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
            return fitLine(shown, colour).length > kLeastLength;
        });
        EXPECT_TRUE(drawn) << "the line never showed";
        return shown;
    }
};

TEST_F(FisheyeViews, StraightLinesOfTheRoomShowStraightInThePtzViewsAndThePanorama)
{
    play(MainStream);
    dewarppane::DewarpPane pane(preview.GetPlayPort(), &window);
    pane.resize(window.size());
    pane.show();

    // The circle as it is: the red line across the floor bends.
    const LineFit bent = fitLine(waitForLine(*pane.getAllWnd().front(), isRed), isRed);
    EXPECT_GT(bent.deviation, 8) << "the simulated lens does not bend the line";

    // Two PTZ views; the first looks at the wall behind the red line, 40 degrees down.
    pane.setExpandType(7);
    pane.setPTZ({90, 40, 1});
    const LineFit straight = fitLine(waitForLine(*pane.getAllWnd().front(), isRed), isRed);
    EXPECT_LT(straight.deviation, 1.5) << "over " << straight.length << " pixels";

    // The panorama unrolls the room round the lens: the blue pillar on the wall stands upright and straight.
    pane.setExpandType(1);
    const QImage panorama = waitForLine(*pane.getAllWnd().front(), isBlue);
    const LineFit pillar = fitLine(panorama, isBlue);
    EXPECT_LT(pillar.deviation, 1.5) << "over " << pillar.length << " pixels";
}

// Beside PTZ views or a panorama the circle's area is no longer the picture's shape; stretched, it would be an ellipse.
TEST_F(FisheyeViews, TheCircleKeepsThePicturesProportionsInEveryLayout)
{
    play(MainStream);
    unsigned width = 0;
    unsigned height = 0;
    ASSERT_TRUE(test::waitUntil([&] { return preview.GetPictureSize(width, height) && width > 0 && height > 0; }));
    const double proportion = double(width) / height;

    dewarppane::DewarpPane pane(preview.GetPlayPort(), &window);
    pane.resize(window.size());
    pane.show();
    for (const int mode : {0, 3, 9, 10}) {
        pane.setExpandType(mode);
        const QWidget& circle = *pane.getAllWnd().front();
        const QRect area = pane.rect();
        EXPECT_NEAR(double(circle.width()) / circle.height(), proportion, 0.02) << "mode " << mode;
        EXPECT_TRUE(area.contains(circle.geometry())) << "mode " << mode;
        EXPECT_TRUE(circle.width() == area.width() / 2 || circle.width() == area.width()
                    || circle.height() == area.height() || circle.height() == area.height() / 2)
            << "as large as its place allows, mode " << mode;
    }
}

TEST_F(FisheyeViews, ThePtzViewsFollowThePanelAndStopWithThePreview)
{
    play(MainStream);
    dewarppane::DewarpPane pane(preview.GetPlayPort(), &window);
    pane.resize(window.size());
    pane.setExpandType(8);
    pane.show();

    pane.setPTZ({90, 40, 1});
    const dewarppane::WndCtrlParam before = pane.getPTZ();
    for (int step = 0; step < 10; ++step)
        pane.PTZControl(dewarppane::PTZCtrlCmd::Right, 2);
    pane.PTZControl(dewarppane::PTZCtrlCmd::ZoomIn, 4);
    const dewarppane::WndCtrlParam after = pane.getPTZ();
    EXPECT_GT(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_GT(after.z, before.z);
    EXPECT_FALSE(pane.startCurise({})) << "a patrol needs points";

    EXPECT_TRUE(dewarppane::DewarpPane::enableFishEye(preview.GetPlayPort()));
    const int port = preview.GetPlayPort();
    preview.StopPreview();
    EXPECT_FALSE(dewarppane::DewarpPane::enableFishEye(port)) << "the port outlived its preview";
}

// The pane lies over one window of a grid: it and its views draw into windows of their own, which Qt would give the
// neighbours of that window as well, and such a window of the rim around the selected one would lie over the grid.
TEST(FisheyePane, GivesNoneOfTheWindowsBesideItsOwnANativeWindow)
{
    QWidget page;
    page.resize(640, 360);
    QWidget grid(&page);
    grid.resize(page.size());
    QWidget cell(&grid);
    QWidget neighbour(&grid);
    QWidget rim(&grid);
    QWidget overlay(&cell);
    cell.setGeometry(0, 0, 320, 360);
    neighbour.setGeometry(320, 0, 320, 360);
    rim.setGeometry(0, 0, 322, 360);
    page.show();

    dewarppane::DewarpPane pane(-1, &cell);
    pane.resize(cell.size());
    pane.show();
    for (const QWidget* view : pane.getAllWnd())
        EXPECT_NE(view->internalWinId(), 0U);
    EXPECT_NE(cell.internalWinId(), 0U);
    EXPECT_NE(overlay.internalWinId(), 0U) << "what lies over the picture may still lie over the pane";
    EXPECT_EQ(neighbour.internalWinId(), 0U);
    EXPECT_EQ(rim.internalWinId(), 0U);
}

} // namespace
