#include <playwindow/ui/WindowParts/PointerTools.h>

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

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
    CPointerRouter router(drag);
    // One event serves all three calls, as Tool looks at none of its contents.
    const QMouseEvent event(QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    const auto gesture = [&] {
        router.Press(event);
        router.Move(event);
        router.Release();
    };

    // The router keeps its state from one step to the next, so the order of the rows matters. The
    // letters are those of that step alone, as the logs are cleared before it. Turning on a tool
    // that is already on, or turning off one that does not have the pointer, is heard by nobody.
    // When ptz goes off at the end the pointer returns to drag, not to zoom, which was turned off
    // before.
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
        // The distance from the start of the array is the row's index, which names the failing
        // step.
        SCOPED_TRACE(&step - steps);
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

// Writes each event that reaches it into the one log that all share, as its name and the kind: p, m, r, w, t.
class Handler : public CPointerHandler {
public:
    // The answers to wheel and touch are fixed here, so that a test can see how one handler's
    // answer affects those after it.
    Handler(std::string& log, char name, WheelOutcome wheel = WheelOutcome::Passed, bool touch = false)
        : m_log(log), m_name(name), m_wheel(wheel), m_touch(touch)
    {
    }

    void OnPointerPress(const QMouseEvent& /*event*/, const PointerInput& input) override { hear('p', input); }
    void OnPointerMove(const QMouseEvent& /*event*/, const PointerInput& input) override { hear('m', input); }
    void OnPointerRelease(const QMouseEvent& /*event*/, const PointerInput& input) override { hear('r', input); }
    WheelOutcome OnPointerWheel(const QWheelEvent& /*event*/, const PointerInput& input) override
    {
        hear('w', input);
        return m_wheel;
    }
    bool OnPointerTouch(QTouchEvent& /*event*/) override
    {
        // A touch comes without a PointerInput, so its entry has no number: "ct " rather than "cm4
        // ".
        m_log += {m_name, 't', ' '};
        return m_touch;
    }

private:
    void hear(char kind, const PointerInput& input)
    {
        m_log += {m_name, kind};
        // The number is the x of the position in the picture, so the first press on a handler
        // named a reads "ap1 " when the count starts at 1.
        m_log += std::to_string(input.inPicture.x()) + ' ';
    }

    // Only a reference, so the string has to outlive the handler; the tests declare it first.
    std::string& m_log;
    const char m_name;
    const WheelOutcome m_wheel;
    const bool m_touch;
};

TEST(PointerHandlers, HandEachKindOfEventOnInItsOwnOrderWithTheInputAsItStandsThen)
{
    std::string log;
    Handler a(log, 'a');
    Handler b(log, 'b', WheelOutcome::Taken, true);
    Handler c(log, 'c');
    // Counts on through all the calls below and is not reset with the log, which is why the wheel
    // entries begin at 9.
    int asked = 0;
    // The position in the picture counts the questions, so that each handler shows that it was asked afresh.
    const CPointerHandlers handlers({{&a, &b, &c}, {&c, &a}, {&b, &a, &c}, {&a, &b, &c}, {&c, &a}},
                                    [&asked](const QPoint&) {
                                        return PointerInput{PictureMode::LiveView, {++asked, 0}, {}};
                                    });
    const QMouseEvent mouse(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                            false);
    QTouchEvent touch(QEvent::TouchBegin);

    handlers.Press(mouse);
    handlers.Move(mouse);
    handlers.Release(mouse);
    // Three presses, two moves and three releases make eight questions. Moves go to c before a and
    // releases to b first, as their lists say.
    EXPECT_EQ(log, "ap1 bp2 cp3 cm4 am5 br6 ar7 cr8 ");
    log.clear();
    // Taken does not end the walk: c still hears the turn after b, and the result stays true
    // although c passes.
    EXPECT_TRUE(handlers.Wheel(wheel)) << "b took it";
    EXPECT_EQ(log, "aw9 bw10 cw11 ");
    log.clear();
    // b would answer true, but it is not in the touch list, so the answers of c and a alone make
    // the result false.
    EXPECT_FALSE(handlers.Touch(touch)) << "b sees no touch";
    EXPECT_EQ(log, "ct at ");
}

TEST(PointerHandlers, AWheelTurnThatAHandlerSwallowsGoesNoFurther)
{
    std::string log;
    Handler a(log, 'a');
    Handler b(log, 'b', WheelOutcome::Swallowed);
    Handler c(log, 'c', WheelOutcome::Taken);
    const auto input = [](const QPoint&) { return PointerInput{}; };
    const QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                            false);

    // Swallowed ends the walk and counts as handled, so c, which would have taken the turn, hears
    // nothing.
    EXPECT_TRUE(CPointerHandlers({{}, {}, {}, {&a, &b, &c}, {}}, input).Wheel(wheel));
    EXPECT_EQ(log, "aw0 bw0 ");
    log.clear();
    EXPECT_FALSE(CPointerHandlers({{}, {}, {}, {&a}, {}}, input).Wheel(wheel)) << "nobody took it";
    EXPECT_EQ(log, "aw0 ");
}

TEST(PointerRouter, AsAHandlerPassesPressesAndMovesOnOnlyOverAPicture)
{
    Tool drag;
    CPointerRouter router(drag);
    const QMouseEvent event(QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    for (const PictureMode mode : {PictureMode::Idle, PictureMode::LiveView, PictureMode::TaskPlayback}) {
        SCOPED_TRACE(static_cast<int>(mode));
        drag.heard.clear();
        const PointerInput input{mode, {}, {}};
        router.OnPointerPress(event, input);
        router.OnPointerMove(event, input);
        router.OnPointerRelease(event, input);
        // The release goes through even when idle, so that a press that began over a picture still
        // ends if the picture goes away before the button comes up.
        EXPECT_EQ(drag.heard, mode == PictureMode::Idle ? "r" : "pmr");
    }
}

} // namespace
