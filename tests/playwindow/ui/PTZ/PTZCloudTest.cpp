/*
 * Drives a PTZ disc widget with synthetic mouse input and checks which sections it reports, what
 * status each section holds and what tooltip it shows. The fixture sends events to the graphics
 * view's viewport and records the disc's two signals in one list, so a test can compare the order
 * of presses and releases as a single string. Hovering and leaving are exercised by calling the
 * disc's handlers directly. Ring sections pair a press with a release, while the centre, section
 * 5, acts as a toggle.
 */
#include <playwindow/ui/PTZ/PTZCloud.h>

#include <QGraphicsView>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

// A point inside each section, in the disc's own coordinates; the centre is (68, 68).
const QPoint kInside[] = {{},       {35, 35},  {68, 20},  {101, 35}, {20, 68},
                          {68, 68}, {116, 68}, {35, 101}, {68, 116}, {101, 101}};
// These points hit no section. Straight up from the centre, section 2's point is 48 pixels out (68
// - 20), this one is 64 and the inner circle's is 22, so they fall on either side of the ring.
const QPoint kOuterRing{68, 4};
const QPoint kInnerCircle{68, 46};
const QPoint kOutsideTheDisc{2, 2};

class Disc : public testing::Test {
protected:
    Disc() { disc.show(); }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { send(QEvent::MouseButtonPress, at, button); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { send(QEvent::MouseButtonRelease, at, button); }

    // What the disc reported, as "p2" for a press on section 2 and "r2" for its release.
    std::string heard() const
    {
        std::string all;
        for (const auto& [kind, section] : reports)
            all += kind + std::to_string(section) + " ";
        return all;
    }

    CPTZCloud disc;
    std::vector<std::pair<std::string, int>> reports;

private:
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        // The view receives mouse input through its viewport, so the event goes there. The point
        // is passed on unconverted, which relies on disc and viewport coordinates matching.
        QWidget* viewport = disc.findChild<QGraphicsView*>()->viewport();
        // The fourth argument is the set of buttons still held after the event: the button itself
        // for a press, none once it is released.
        QMouseEvent event(type, at, button, type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so reports is already filled when press() or release()
        // returns and no event loop has to run.
        QCoreApplication::sendEvent(viewport, &event);
    }

    // This initialiser uses disc, so disc must stay declared above it.
    QMetaObject::Connection pressed =
        QObject::connect(&disc, &CPTZCloud::signalPressSection, [this](QMouseEvent*, int n) {
            reports.push_back({"p", n});
        });
    QMetaObject::Connection released =
        QObject::connect(&disc, &CPTZCloud::signalReleaseSection, [this](QMouseEvent*, int n) {
            reports.push_back({"r", n});
        });
};

TEST_F(Disc, FindsTheSectionUnderEachPointAndNoneOutsideTheRingOrOnTheInnerCircle)
{
    for (int section = 1; section <= 9; ++section)
        EXPECT_EQ(disc.SectionAt(kInside[section]), section)
            << "at " << kInside[section].x() << "," << kInside[section].y();
    for (const QPoint nowhere : {kOuterRing, kInnerCircle, kOutsideTheDisc})
        EXPECT_EQ(disc.SectionAt(nowhere), -1);
}

TEST_F(Disc, ReportsThePressAndTheReleaseOfEachRingSection)
{
    // Section 5 is left out because the centre toggles and does not follow the press and release
    // pattern.
    for (const int section : {1, 2, 3, 4, 6, 7, 8, 9}) {
        reports.clear();
        press(kInside[section]);
        EXPECT_EQ(disc.SectionStatus(section), CPathWithStatus::Pressed);
        release(kInside[section]);
        const std::string number = std::to_string(section);
        EXPECT_EQ(heard(), "p" + number + " r" + number + " ");
        // The pointer is still over the section after the release, so it returns to Hovered and
        // not to Normal.
        EXPECT_EQ(disc.SectionStatus(section), CPathWithStatus::Hovered);
    }
}

// A release must stop what the press started: let go where no ring section is, it is the pressed one's.
TEST_F(Disc, ReportsTheReleaseOfThePressedSectionWhereNoOtherRingSectionIsUnderThePointer)
{
    // kInside[5] belongs here although SectionAt finds a section there: the centre is not part of
    // the ring, so the release still goes to section 2.
    for (const QPoint where : {kOuterRing, kInnerCircle, kInside[5], kOutsideTheDisc}) {
        reports.clear();
        press(kInside[2]);
        release(where);
        EXPECT_EQ(heard(), "p2 r2 ") << "let go at " << where.x() << "," << where.y();
        EXPECT_NE(disc.SectionStatus(2), CPathWithStatus::Pressed);
    }
}

TEST_F(Disc, ReportsTheRingSectionUnderThePointerAsReleasedAndLeavesItHovered)
{
    press(kInside[2]);
    disc.OnMove(kInside[6]);
    EXPECT_EQ(disc.SectionStatus(6), CPathWithStatus::Normal) << "a press holds the disc";
    release(kInside[6]);
    // The release names the section under the pointer, 6, and not the pressed one, 2; no separate
    // release for 2 is expected.
    EXPECT_EQ(heard(), "p2 r6 ");
    EXPECT_EQ(disc.SectionStatus(6), CPathWithStatus::Hovered);
    EXPECT_EQ(disc.SectionStatus(2), CPathWithStatus::Normal);
}

TEST_F(Disc, LeavingTheDiscDuringAPressFreesTheHoverButStillReportsTheRelease)
{
    press(kInside[8]);
    disc.OnLeave();
    EXPECT_EQ(disc.SectionStatus(8), CPathWithStatus::Normal);
    // Unlike a move during a held press, this one does hover, because OnLeave has lifted the hold.
    disc.OnMove(kInside[4]);
    EXPECT_EQ(disc.SectionStatus(4), CPathWithStatus::Hovered);
    // The pressed section is remembered apart from the hover: the release reports 8 even though 4
    // was hovered last.
    release(kOutsideTheDisc);
    EXPECT_EQ(heard(), "p8 r8 ");
}

TEST_F(Disc, StillReportsTheReleaseWhenTheDiscWasDisabledDuringThePress)
{
    press(kInside[8]);
    // Disabling a widget also disables its children, and Qt widgets normally drop mouse input
    // while disabled, yet this release must still come through.
    disc.setEnabled(false);
    release(kInside[8]);
    EXPECT_EQ(heard(), "p8 r8 ");
}

TEST_F(Disc, ToggleTheCentreOnEachPressAndNeverReportsItsRelease)
{
    press(kInside[5]);
    release(kInside[5]);
    EXPECT_EQ(disc.SectionStatus(5), CPathWithStatus::Checked);
    press(kInside[5]);
    release(kInside[5]);
    // Two full clicks give only two reports: the first turns the centre on as "p5", the second
    // turns it off as "r5".
    EXPECT_EQ(heard(), "p5 r5 ");
    EXPECT_NE(disc.SectionStatus(5), CPathWithStatus::Checked);
}

TEST_F(Disc, IgnoresDisabledSectionsOtherButtonsAndPressesOutsideEverySection)
{
    disc.SetSectionsEnabled({1, 3, 7, 9}, false);
    press(kInside[1]);
    release(kInside[1]);
    press(kInside[2], Qt::RightButton);
    release(kInside[2], Qt::RightButton);
    press(kOuterRing);
    release(kOuterRing);
    press(kInnerCircle);
    release(kInnerCircle);
    EXPECT_EQ(heard(), "");

    // With the four corner sections still disabled, section 2 must keep working.
    press(kInside[2]);
    release(kInside[2]);
    EXPECT_EQ(heard(), "p2 r2 ");
    disc.SetSectionsEnabled({1, 3, 7, 9}, true);
    EXPECT_EQ(disc.SectionStatus(1), CPathWithStatus::Normal);
}

TEST_F(Disc, NamesTheSectionUnderThePointerInItsToolTip)
{
    disc.OnMove(kInside[1]);
    EXPECT_EQ(disc.toolTip(), "LeftUp");
    disc.OnMove(kInside[5]);
    EXPECT_EQ(disc.toolTip(), "StartAutoRotation");
    press(kInside[5]);
    // The text changes on the press itself, with no further move.
    EXPECT_EQ(disc.toolTip(), "StopAudoRotation");
    disc.OnMove(kOuterRing);
    EXPECT_EQ(disc.toolTip(), "");
}

} // namespace
