/*
 * Runs a CPointerRouter through a fixed series of tool switches and gestures and checks which tool
 * hears which call. Three recording tools stand in for real ones, one of them as the fallback. The
 * router keeps its state from step to step, so the order of the table matters.
 */
#include <playwindow/ui/Window/PointerTools.h>

#include <QMouseEvent>

#include <gmock/gmock.h>

namespace {

// Writes what it is given as one letter each: p(ress), m(ove), r(elease).
class Tool : public CPointerTool {
public:
    void OnPress(const QMouseEvent& /*event*/) override { heard += 'p'; }
    void OnMove(const QMouseEvent& /*event*/) override { heard += 'm'; }
    void OnRelease() override { heard += 'r'; }

    std::string heard;
};

TEST(PointerRouter, GivesThePointerToTheToolThatIsOnAndOtherwiseToTheFallback)
{
    Tool drag;
    Tool zoom;
    Tool ptz;
    // The tools are declared before the router, which works on them by reference, and so outlive
    // it.
    CPointerRouter router(drag);
    const QMouseEvent event(QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    const auto gesture = [&] {
        router.Press(event);
        router.Move(event);
        router.Release();
    };

    // Only a real change of tool is heard. Turning on zoom again, or turning off ptz while zoom is
    // on, leaves all three strings empty.
    const struct {
        std::function<void()> step;
        std::string drag, zoom, ptz;
    } steps[] = {
        {gesture, "pmr", "", ""},
        // The tool that loses the pointer is released, so that a press that it has seen ends.
        {[&] { router.SetToolOn(zoom, true); }, "r", "", ""},
        {gesture, "", "pmr", ""},
        {[&] { router.SetToolOn(zoom, true); }, "", "", ""},
        {[&] { router.SetToolOn(ptz, false); }, "", "", ""},
        {[&] { router.SetToolOn(ptz, true); }, "", "r", ""},
        {gesture, "", "", "pmr"},
        {[&] { router.SetToolOn(zoom, false); }, "", "", ""},
        {[&] { router.SetToolOn(ptz, false); }, "", "", "r"},
        {gesture, "pmr", "", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        // Cleared before each step, so the strings hold that step's calls alone.
        drag.heard.clear();
        zoom.heard.clear();
        ptz.heard.clear();
        step.step();
        EXPECT_EQ(drag.heard, step.drag);
        EXPECT_EQ(zoom.heard, step.zoom);
        EXPECT_EQ(ptz.heard, step.ptz);
    }
    EXPECT_EQ(&router.ActiveTool(), &drag);
}

} // namespace
