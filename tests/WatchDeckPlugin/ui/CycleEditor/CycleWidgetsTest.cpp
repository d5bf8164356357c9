/*
 * Checks two widgets of the cycle editor on their own, with no plug-in or cameras behind them: the
 * tile that shows one camera's picture and the guide bubble that walks the operator through its
 * pages. Tiles are brought into a state with their setters and then get a mouse event or picture
 * data, while the bubble is turned with its button slots and painted after each turn. What the
 * widgets report is caught through their signals.
 */
#include <OvixGUIToolkit/widgets/Label.h>
#include <WatchDeckPlugin/ui/CycleEditor/BubbleTip.h>
#include <WatchDeckPlugin/ui/CycleEditor/CyclePictureWid.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gmock/gmock.h>

using namespace WatchDeckPlugin;

namespace {

// The mark needs all conditions at once: closing allowed and not suppressed, a camera in the tile,
// and enough width and height. Each row after the first breaks one of them. A side of 39 is too
// small and 100 is enough.
TEST(CycleTile, ShowsItsCloseMarkOnlyForACameraItMayCloseAndThatIsBigEnough)
{
    struct Case {
        const char* what;
        bool closeAllowed;
        bool closeSuppressed;
        std::string camera;
        QSize size;
        bool shown;
    };
    const Case cases[] = {
        {"a camera that may be closed", true, false, "camera", {100, 100}, true},
        {"too narrow", true, false, "camera", {39, 200}, false},
        {"too low", true, false, "camera", {200, 39}, false},
        {"empty", true, false, "", {100, 100}, false},
        {"closing suppressed", true, true, "camera", {100, 100}, false},
        {"closing not allowed", false, false, "camera", {100, 100}, false},
    };
    for (const Case& one : cases) {
        CCylePictureWid tile;
        tile.setFixedSize(one.size);
        tile.show();
        tile.SetElementID(one.camera);
        tile.SetCloseAllowed(one.closeAllowed);
        tile.SetCloseSuppressed(one.closeSuppressed);
        // The tile decides about the mark when the mouse enters, so its state is set up before
        // this event.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&tile, &enter);
        EXPECT_EQ(tile.IsCloseLabelVisible(), one.shown) << one.what;

        // Leaving hides the mark in each row, whether or not it was shown before.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&tile, &leave);
        EXPECT_FALSE(tile.IsCloseLabelVisible()) << one.what;
    }
}

// A snapshot is asked for at this size, often before the tile was painted at its new one.
TEST(CycleTile, GivesThePictureSizeOfItsPlaceBeforeItIsPainted)
{
    QWidget element;
    // Owned by element, which deletes it at the end of the test.
    auto* tile = new CCylePictureWid(&element);
    element.show();
    // No event loop runs between this and the check, so the tile has not been painted at 400 by
    // 300. A size remembered from the last painting would ask for a snapshot of the old size.
    tile->setGeometry(0, 0, 400, 300);
    EXPECT_EQ(QSize(tile->GetPictureWidth(), tile->GetPictureHeight()), QSize(400, 300));
}

TEST(CycleTile, IsEmptyByTheTimeItsCloseReachesTheElement)
{
    CCylePictureWid tile;
    tile.resize(100, 100);
    tile.show();
    tile.SetIndex(3);
    tile.SetElementID("camera");
    tile.SetPictureKey("device,element");
    tile.SetCloseAllowed(true);
    // Brings up the close mark, which has to be visible to be found and clicked below.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&tile, &enter);

    std::vector<std::pair<int, std::string>> closed;
    // Reads the tile while the signal is being delivered. The joined text is empty only if both
    // the camera and the picture key were cleared before the signal went out.
    QObject::connect(&tile, &CCylePictureWid::SginalCloseWnd, [&](int index) {
        closed.emplace_back(index, tile.GetElementID() + tile.GetPictureKey().toStdString());
    });
    OvixGUIToolkit::CLabel* mark = nullptr;
    for (auto* label : tile.findChildren<OvixGUIToolkit::CLabel*>()) {
        // The close mark carries no object name, so it is told apart as the visible label without
        // one.
        if (label->isVisible() && label->objectName().isEmpty())
            mark = label;
    }
    ASSERT_TRUE(mark);
    QTest::mouseClick(mark, Qt::LeftButton);
    // Exactly one signal, still with the tile's index 3 although its contents are gone.
    EXPECT_THAT(closed, testing::ElementsAre(std::pair{3, std::string()}));
}

// Bytes that are no picture make SetPicture() return false and emit one request with the tile's
// camera, so that a name can be shown in place of the snapshot.
TEST(CycleTile, APictureThatDoesNotDecodeAsksForTheCamerasName)
{
    CCylePictureWid tile;
    tile.SetElementID("camera");
    std::vector<std::string> asked;
    QObject::connect(&tile, &CCylePictureWid::SignalSetElementName,
                     [&](const std::string& camera) { asked.push_back(camera); });
    EXPECT_FALSE(tile.SetPicture("not a picture"));
    EXPECT_THAT(asked, testing::ElementsAre("camera"));
    EXPECT_FALSE(tile.HasPicture());
}

// Holds a bubble without a parent, shown and painted once, so each test starts on the first page
// at step 0.
class GuideBubble : public testing::Test {
protected:
    GuideBubble()
    {
        bubble.setFixedSize(360, 456);
        bubble.show();
        paint();
    }

    // As the screen would, whether or not the platform shows the window.
    void paint() { bubble.grab(); }

    // Turns the page as the button would and paints it, so that a test sees the bubble as it is
    // after drawing.
    void next()
    {
        bubble.onClickedNextBtn();
        paint();
    }

    CBubbleTip bubble{nullptr};
};

// Steps count from 0 to 3. The walk goes to 3, back to 2 and again to 3, and one more press ends
// it with a single cancel, a hidden bubble and step 0. No translator is installed, so the button
// shows the bare keys.
TEST_F(GuideBubble, WalksFourPagesAndEndsOnTheFirstOneWithOneCancel)
{
    QSignalSpy cancelled(&bubble, &CBubbleTip::signalCancel);
    bubble.onClickedPreBtn();
    EXPECT_EQ(bubble.GetCurrentStep(), 0) << "no page before the first";

    next();
    next();
    EXPECT_EQ(bubble.NextButtonText(), "NextStep");
    next();
    EXPECT_EQ(bubble.GetCurrentStep(), 3);
    EXPECT_EQ(bubble.NextButtonText(), "Completed");
    bubble.onClickedPreBtn();
    paint();
    EXPECT_EQ(bubble.NextButtonText(), "NextStep");

    next();
    next();
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(bubble.isHidden());
    EXPECT_EQ(bubble.GetCurrentStep(), 0);
}

// The third page is step 2. The annotation layer exists only there and is gone again on the pages
// before and after it.
TEST_F(GuideBubble, LabelsTheSampleStepOnlyOnTheThirdPage)
{
    next();
    EXPECT_FALSE(bubble.AnnotationLayer());
    next();
    ASSERT_TRUE(bubble.AnnotationLayer());
    EXPECT_TRUE(bubble.AnnotationLayer()->isVisible());
    next();
    EXPECT_FALSE(bubble.AnnotationLayer());

    QSignalSpy cancelled(&bubble, &CBubbleTip::signalCancel);
    // Cancelling on the last page also returns to step 0, so the next showing begins at the start.
    bubble.onCancelBtn();
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(bubble.GetCurrentStep(), 0);
}

// The bubble's texts and the captions of its sample step are looked up under the names of their own classes.
TEST_F(GuideBubble, TranslatesItsTextsAndCaptionsInTheirOwnContexts)
{
    // Answers each lookup with its context and key joined by a bar, so a text tells under which
    // class name it was looked up.
    class Translator : public QTranslator {
    public:
        QString translate(const char* context, const char* key, const char*, int) const override
        {
            return QString("%1|%2").arg(context, key);
        }
        // An untouched QTranslator counts as empty, and Qt does not install an empty one.
        bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    next();
    next();
    ASSERT_TRUE(bubble.AnnotationLayer());
    QStringList captions;
    for (const QLabel* caption : bubble.AnnotationLayer()->findChildren<QLabel*>())
        captions << caption->text();
    next();
    const QString completed = bubble.NextButtonText();
    // Removed before the checks, as other tests expect the bare keys. If the assertion above ends
    // the test early, the destructor of QTranslator takes it out.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_TRUE(captions.contains("WatchDeckPlugin::CCyclePaintWidget|Index")) << captions.join(", ").toStdString();
    EXPECT_EQ(completed, "WatchDeckPlugin::CBubbleTip|Completed");
}

} // namespace
