// The analysis-task window is to be the camera core plus a task side. The window here is such a one, with a task side
// that is no more than an entry in the camera's menu which lets the pointer draw a rule over the picture.
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Device/WindowDoors.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/LiveView/PanoramicView.h>
#include <playwindow/ui/LiveView/WindowThermometry.h>
#include <playwindow/ui/PTZ/WindowPtz.h>
#include <playwindow/ui/Window/CameraWindowCore.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>
#include <playwindow/ui/WindowParts/PointerTools.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

using Menu = CLiveViewMenuMgr;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the points of the rule that a press and the moves after it draw.
class RuleTool : public CPointerTool {
public:
    // Earlier points are kept, so strokes add up over the life of the tool and a test can tell
    // that a later stroke drew nothing.
    void OnPress(const QMouseEvent& event) override
    {
        drawing = true;
        points.push_back(event.pos());
    }
    void OnMove(const QMouseEvent& event) override
    {
        // Moves count only between a press and its release; a pointer that merely passes over the
        // picture leaves no point.
        if (drawing)
            points.push_back(event.pos());
    }
    void OnRelease() override { drawing = false; }

    std::vector<QPoint> points;
    bool drawing = false;
};

// Hosts the camera core in a plain frame. The core sees each event before the frame does, and the
// checkable entry added to its menu switches the rule tool on and off for the pointer.
class TaskWindow : public QFrame {
public:
    TaskWindow(QList<Menu::LiveViewActionType>& actions, CLiveViewControllerPlugin* elementSource, QWidget* parent)
        : QFrame(parent)
    {
        // The core is made in the body, when rule and drawRule already exist, because the lines
        // below hand both of them to it.
        core = std::make_unique<CCameraWindowCore>(*this, actions, elementSource, 0);
        // With this policy a right click emits customContextMenuRequested, the signal that the
        // tests emit themselves to open the menu.
        setContextMenuPolicy(Qt::CustomContextMenu);
        drawRule.setCheckable(true);
        QObject::connect(&drawRule, &QAction::toggled, &drawRule,
                         [this](bool on) { core->Pointer().SetToolOn(rule, on); });
        core->Menu().SetExtraAction(&drawRule);
    }

    // Members are destroyed in reverse order, so rule and drawRule would go before the core that
    // holds pointers to them. Resetting the core first avoids that.
    ~TaskWindow() override { core.reset(); }

    // Events can arrive while there is no core: during its construction, when it adds children to
    // the frame, and after the destructor has reset it. The frame then handles them alone.
    // Otherwise an event that the core answers with true does not reach QFrame.
    bool event(QEvent* event) override { return (core && core->HandleEvent(event)) || QFrame::event(event); }

    std::unique_ptr<CCameraWindowCore> core;
    RuleTool rule;
    QAction drawRule{"DrawRule"};
};

// The fixture is itself the element source of the window, which is why it inherits the plugin
// interface and passes itself to the window.
class TaskWindowCore : public testing::Test, private CLiveViewControllerPlugin {
protected:
    TaskWindowCore()
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        // The presenter's states are collected from the start; play() and the tests wait on this
        // list.
        QObject::connect(&window.core->LiveView(), &CLiveViewPresenter::SignalUpdateLiveViewState, &window,
                         [this](const OvixPlayWindow::CLiveViewEvent& event) { states << event.GetState(); });
        page.resize(800, 600);
        window.setGeometry(100, 100, 402, 300);
        page.show();
        test::settle();
    }
    ~TaskWindowCore() override { UninitPlayWindowLogical(); }

    void play()
    {
        // Old states are dropped first, or the PlaySucceeded of an earlier play would end the wait
        // at once. A failed assertion leaves this helper but not the test that called it.
        states.clear();
        ASSERT_TRUE(window.core->StartLiveView(site.camera("Gate").getGUID(), ovixzentor::Stream::SubStream, false));
        ASSERT_TRUE(test::waitUntil([this] { return states.contains(LiveCore::PlaySucceeded); }));
    }

    void send(QEvent&& event) { QApplication::sendEvent(&window, &event); }

    // The entries of the menu that a right click opens, which is closed again at once; empty when none opens.
    QList<QAction*> rightClickMenu()
    {
        QList<QAction*> entries;
        QObject scope;
        // Queued before the menu opens, as the emit below does not return until the popup is
        // closed. If no popup opens, scope is destroyed before the timer fires, and the list stays
        // empty.
        QTimer::singleShot(0, &scope, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                entries = menu->actions();
                menu->close();
            }
        });
        emit window.customContextMenuRequested({10, 10});
        return entries;
    }

    // Presses, moves past the distance that starts a drag, and releases. Answers whether a drag started; one that
    // does is cancelled at once.
    bool strokeDrags()
    {
        // The answer stays false unless the queued check finds a QDrag under the window. The check
        // runs in the drag's event loop or, without a drag, in settle() below, so it has always
        // finished before the locals go.
        bool dragged = false;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            if (window.findChild<QDrag*>()) {
                dragged = true;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&window, &escape);
            }
        });
        const QPoint from(50, 50);
        // A sideways move of exactly startDragDistance() is the shortest that can start a drag.
        const QPoint to = from + QPoint(QApplication::startDragDistance(), 0);
        send(QMouseEvent(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        send(QMouseEvent(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
        send(QMouseEvent(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        test::settle();
        return dragged;
    }

    test::Site site;
    test::Notices notices;
    QList<int> states;
    QWidget page;
    QList<Menu::LiveViewActionType> actions{Menu::ActionStopLiveView, Menu::ActionCapture};
    // Declared last, and so destroyed first: before its parent page, which would otherwise delete
    // it, and before the actions and the site that it was built on.
    TaskWindow window{actions, this, &page};

private:
    ovixzentor::IElement* GetCameraByID(const std::string& id) const override
    {
        const host::CCamera& gate = site.camera("Gate");
        return site.groupManager()->CreateElementCopy(gate.getGroupGUID(), id).get();
    }
};

TEST_F(TaskWindowCore, ShowsALiveViewWithTheCameraSideAloneAndClosesIt)
{
    QSignalSpy closed(window.core.get(), &CCameraWindowCore::SignalClosedByButton);
    EXPECT_EQ(window.core->Mode(), PictureMode::Idle);
    EXPECT_THAT(rightClickMenu(), IsEmpty());

    play();
    EXPECT_EQ(window.core->Mode(), PictureMode::LiveView);
    EXPECT_NE(window.findChild<QWidget*>("m_pLiveViewWindow")->internalWinId(), 0u);
    const QList<QAction*> entries = rightClickMenu();
    EXPECT_TRUE(entries.contains(window.core->Menu().GetAction(Menu::ActionStopLiveView)));
    // The entry of the task side is added behind those of the camera, hence the last place in the
    // menu.
    EXPECT_EQ(entries.back(), &window.drawRule);

    send(QEvent(QEvent::Enter));
    EXPECT_EQ(window.findChild<QLabel*>("m_pWndLabel")->text(), "Gate");
    window.findChild<QPushButton*>("m_pCloseBtn")->click();
    EXPECT_TRUE(test::waitUntil([this] { return states.contains(LiveCore::PreviewStopped); }));
    EXPECT_EQ(window.core->Mode(), PictureMode::Idle);
    EXPECT_TRUE(window.core->IsSelected());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(TaskWindowCore, TheTaskToolHasThePointerOverThePictureWhileItsEntryIsOn)
{
    window.drawRule.trigger();
    // The entry is already on, but without a picture the stroke neither draws nor drags.
    EXPECT_FALSE(strokeDrags());
    EXPECT_THAT(window.rule.points, IsEmpty()) << "there is no picture to draw on";

    play();
    EXPECT_FALSE(strokeDrags());
    const QPoint to(50 + QApplication::startDragDistance(), 50);
    // While the tool is on, the stroke goes to it and no drag starts. The press gives (50, 50) and
    // the one move gives the second point; the release adds none.
    EXPECT_THAT(window.rule.points, ElementsAre(QPoint(50, 50), to));
    EXPECT_FALSE(window.rule.drawing);

    window.drawRule.trigger();
    EXPECT_TRUE(strokeDrags());
    // With the tool off the same stroke drags the window again, and the count is still the two
    // points from before.
    EXPECT_EQ(window.rule.points.size(), 2u);
}

// The features see each kind of event in the order in which they always have; what one does depends on what those
// before it made of the event, e.g. a press over the panoramic view ends the drag that the router began.
TEST_F(TaskWindowCore, TheFeaturesSeeThePointerInTheirOrder)
{
    const CCameraWindowCore& core = *window.core;
    const CPointerHandlers::Order& order = core.PointerHandlers().order();
    // The features are converted to their common base first, so that they compare as the same type
    // of pointer as the entries of the order lists.
    CPointerHandler* const doors = &core.Doors();
    CPointerHandler* const thermometry = &core.Thermometry();
    CPointerHandler* const router = &core.Pointer();
    CPointerHandler* const panoramic = &core.Panoramic();
    CPointerHandler* const ptz = &core.Ptz();

    // Between the doors and the thermometry the press selects the window.
    ASSERT_EQ(order.press.size(), 5u);
    // The second handler has no accessor to compare with, so it is matched with itself here, and
    // the next line makes sure that it is none of the known features.
    EXPECT_THAT(order.press, ElementsAre(doors, order.press[1], thermometry, router, panoramic));
    EXPECT_THAT(order.press[1], testing::Not(testing::AnyOf(doors, thermometry, router, panoramic, ptz)));
    EXPECT_THAT(order.move, ElementsAre(router, panoramic));
    // The release does not mirror the press: PTZ comes first here although it takes no part in the
    // press, and the router goes ahead of the thermometry.
    EXPECT_THAT(order.release, ElementsAre(ptz, router, thermometry, panoramic));
    EXPECT_THAT(order.wheel, ElementsAre(ptz, panoramic));
    EXPECT_THAT(order.touch, ElementsAre(panoramic));
}

TEST_F(TaskWindowCore, APressSelectsTheWindowAndADoubleClickTellsWhereItWasInThePicture)
{
    QSignalSpy selected(window.core.get(), &CCameraWindowCore::SignalSelected);
    QSignalSpy doubleClicked(window.core.get(), &CCameraWindowCore::SignalDoubleClicked);
    const QPoint at(30, 40);
    send(QMouseEvent(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    send(QMouseEvent(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    EXPECT_EQ(selected.count(), 1);
    send(QMouseEvent(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    EXPECT_EQ(selected.count(), 2) << "a double click is a press as well";
    ASSERT_EQ(doubleClicked.count(), 1);
    // The signal counts from the corner of the video widget, not of the window. If the video
    // begins at (1, 0), a double click at (30, 40) is told as (29, 40).
    const QPoint picture = window.core->Surface().VideoWidget()->geometry().topLeft();
    EXPECT_EQ(doubleClicked[0][0].toInt(), at.x() - picture.x());
    EXPECT_EQ(doubleClicked[0][1].toInt(), at.y() - picture.y());
}

} // namespace
