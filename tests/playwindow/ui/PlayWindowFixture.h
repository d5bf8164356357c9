// A shown play window over a site of simulated cameras.
#pragma once

#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <support/Notices.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gmock/gmock.h>

#include <memory>

// The fixture is itself the camera lookup its windows use. The base is private, so only code
// inside the class can turn a fixture into a CLiveViewControllerPlugin pointer.
class PlayWindowFixture : public testing::Test, private CLiveViewControllerPlugin {
protected:
    using Menu = CLiveViewMenuMgr;

    PlayWindowFixture() { prepare(); }
    /// Over a site of the test's own.
    explicit PlayWindowFixture(const host::SiteDescription& description) : site(description) { prepare(); }
    // Runs before any member is destroyed, so the site's managers, handed over as raw pointers in
    // prepare(), still exist at this point.
    ~PlayWindowFixture() override { UninitPlayWindowLogical(); }

    void prepare()
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        // The window already exists here, because members are built before the constructor body
        // calls prepare().
        QObject::connect(&window, &CStreamPlayWindow::SignalUpdateLiveViewState,
                         [this](const OvixPlayWindow::CLiveViewEvent& event) { states << event.GetState(); });
        page.resize(800, 600);
        window.setGeometry(100, 100, 402, 300);
        page.show();
        test::settle();
    }

    std::string guid(const std::string& name = "Gate") const { return site.camera(name).getGUID(); }

    void await(LiveCore::NotifyCode state)
    {
        // On success the whole list is dropped, not just the awaited state. If two states have
        // arrived together, awaiting the first discards the second, and a later wait for it fails
        // unless it is reported again.
        ASSERT_TRUE(test::waitUntil([&] { return states.contains(state); })) << "no state " << state;
        states.clear();
    }

    void play(const std::string& name = "Gate") { playOn(window, guid(name)); }
    void playOn(CStreamPlayWindow& on, const std::string& cameraGuid)
    {
        // Without this, a PlaySucceeded left from an earlier start would satisfy the wait at once.
        states.clear();
        ASSERT_TRUE(on.StartLiveView(cameraGuid, ovixzentor::Stream::SubStream, false));
        await(LiveCore::PlaySucceeded);
    }

    // For what the simulated cameras never report by themselves.
    void report(LiveCore::NotifyCode code, Bedrock::Error::ErrorCode error = Bedrock::Error::kNoError)
    {
        reportOn(window, guid(), code, error);
    }
    // Hands the notification straight to the window's controller, then settles so that follow-up
    // work is done before the test looks at the result.
    void reportOn(CStreamPlayWindow& on, const std::string& cameraGuid, LiveCore::NotifyCode code,
                  Bedrock::Error::ErrorCode error = Bedrock::Error::kNoError)
    {
        LiveCore::CPreviewObserver::Param param;
        param.code = code;
        param.cameraId = cameraGuid;
        param.errorModule = error.module;
        param.errorCode = error.code;
        on.GetLiveViewController()->Update(param);
        test::settle();
    }

    /// Another window on the same page, whose cameras are found as the fixture's own window finds them.
    std::unique_ptr<CStreamPlayWindow> neighbour()
    {
        // The conversion to the private base must happen here; make_unique, being outside the
        // class, couldn't do it from a plain this.
        CLiveViewControllerPlugin* cameras = this;
        auto other =
            std::make_unique<CStreamPlayWindow>(liveViewActions, noPlaybackActions, cameras, nullptr, &page, true, 1);
        // Feeds the same list as the fixture's window, so await() can't tell which window
        // reported. The handler captures the fixture, so the returned window must not outlive it.
        QObject::connect(other.get(), &CStreamPlayWindow::SignalUpdateLiveViewState,
                         [this](const OvixPlayWindow::CLiveViewEvent& event) { states << event.GetState(); });
        other->setGeometry(100, 400, 200, 150);
        other->show();
        return other;
    }

    /// A window of the same page with a menu of its own.
    std::unique_ptr<CStreamPlayWindow> windowWith(QList<Menu::LiveViewActionType> actions)
    {
        // Converted here for the same access reason as in neighbour().
        CLiveViewControllerPlugin* cameras = this;
        auto other = std::make_unique<CStreamPlayWindow>(actions, noPlaybackActions, cameras, nullptr, &page, true, 1);
        QObject::connect(other.get(), &CStreamPlayWindow::SignalUpdateLiveViewState,
                         [this](const OvixPlayWindow::CLiveViewEvent& event) { states << event.GetState(); });
        other->setGeometry(100, 100, 640, 360);
        other->show();
        return other;
    }

    /// Where the fixture's windows find their cameras.
    CLiveViewControllerPlugin* cameraSource() { return this; }

    // Delivery is synchronous, so a temporary event is enough: it lives until the handlers have
    // returned.
    void send(QEvent&& event) { QApplication::sendEvent(&window, &event); }
    QAction* action(Menu::LiveViewActionType type) { return window.GetLiveViewMenuMgr()->GetAction(type); }

    template <class Widget = QWidget> Widget* child(const char* name) { return window.findChild<Widget*>(name); }
    // isVisible() also needs every parent to be visible, so a label inside a hidden panel counts
    // as not shown.
    bool shows(const char* name) { return child(name) && child(name)->isVisible(); }
    // An empty result means the label is missing, hidden or has no text.
    QString tip() { return shows("m_pLabel_Info") ? child<QLabel>("m_pLabel_Info")->text() : QString(); }

    // Order matters from here on: members are destroyed in reverse, so the site outlasts the page
    // and the window.
    test::Site site;
    test::Notices notices;
    QList<int> states;
    QWidget page;
    QList<Menu::LiveViewActionType> liveViewActions{
        Menu::ActionStopLiveView,    Menu::ActionCapture,   Menu::ActionRecord,      Menu::ActionPtzControl,
        Menu::ActionStreamType,      Menu::ActionSound,     Menu::ActionTimeSync,    Menu::ActionShieldedArea,
        Menu::ActionExhaustGasInfo,  Menu::ActionSmartRule, Menu::ActionTwoWayAudio, Menu::ActionIpTwoWayAudio,
        Menu::ActionChannelVoiceTalk};
    QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType> noPlaybackActions;
    // Last, because its initialiser uses the action lists and the page above, and because its
    // handler writes to states, which must still exist while the window is being destroyed.
    CStreamPlayWindow window{liveViewActions, noPlaybackActions, this, nullptr, &page, true, 0};

private:
    // Every lookup goes to the site, so a window finds just the cameras the site's description
    // provides.
    ovixzentor::IElement* GetCameraByID(const std::string& id) const override { return site.element(id); }
};
