// A shown task window over the demonstration site, whose cameras and analysis tasks are found by the window as a
// page would find them.
#pragma once

#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Task/StreamPlayWindowWithTask.h>
#include <support/Notices.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <memory>

// The constructor leaves one visible 402 by 300 window on page, so a test can act on it at once.
// The fixture is itself the element source of its windows: they ask it for cameras through
// GetCameraByID, and the private base keeps that lookup out of the tests' own reach.
class TaskPlayWindowFixture : public testing::Test, private CLiveViewControllerPlugin {
protected:
    using Menu = CLiveViewMenuMgr;

    TaskPlayWindowFixture()
    {
        // The managers come from site, which as a member is already built here. They are handed
        // over before the first window is made.
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        window = make(true);
        page.resize(800, 600);
        window->setGeometry(100, 100, 402, 300);
        page.show();
        test::settle();
    }

    ~TaskPlayWindowFixture() override
    {
        // The window goes while the logical layer is still up. A derived fixture that holds
        // pointers to the window must drop them in its own destructor, which runs before this one.
        window.reset();
        UninitPlayWindowLogical();
    }

    /// Another window of the page; the fixture's own has instant playback.
    std::unique_ptr<CStreamPlayWindowWithTask> make(bool withInstantPlayback, CLiveViewPlaybackPlugin* plugin = nullptr)
    {
        // The base is private, so the conversion has to happen here; std::make_unique would have
        // no access to it.
        CLiveViewControllerPlugin* elements = this;
        auto made = std::make_unique<CStreamPlayWindowWithTask>(liveViewActions, playbackActions, elements, plugin,
                                                                &page, withInstantPlayback, 1, true);
        // States of every window made here land in the one list, in the order in which they are
        // signalled.
        QObject::connect(made.get(), &CStreamPlayWindowWithTask::SignalUpdateLiveViewState,
                         [this](const OvixPlayWindow::CLiveViewEvent& event) { states << event.GetState(); });
        return made;
    }

    const host::CTask& task(const std::string& name = "Gate Intrusion") const { return site.task(name); }
    std::string cameraGuid(const std::string& name = "Main Gate") const { return site.camera(name).getGUID(); }

    /// The task's live view, up to its first picture.
    void playTask(const std::string& name = "Gate Intrusion")
    {
        // The spy is there before the start, so a result signalled during the call is counted too.
        // A failed ASSERT leaves just this helper, and the test goes on after it.
        QSignalSpy played(window.get(), &CStreamPlayWindowWithTask::signalPlayResult);
        ASSERT_TRUE(window->StartTaskLiveView(task(name).getGUID()));
        ASSERT_TRUE(test::waitUntil([&] { return !played.isEmpty(); }));
        ASSERT_EQ(played.value(0), QVariantList{true});
        ASSERT_EQ(window->GetPreviewTask(), &task(name));
    }

    // Delivery is synchronous, so a temporary event lives long enough and its effect can be
    // checked on the next line.
    void send(QEvent&& event) { QApplication::sendEvent(window.get(), &event); }
    template <class Widget = QWidget> Widget* child(const char* name) { return window->findChild<Widget*>(name); }
    bool shows(const char* name) { return child(name) && child(name)->isVisible(); }
    QString tip() { return shows("m_pLabel_Info") ? child<QLabel>("m_pLabel_Info")->text() : QString(); }

    // Members are destroyed in reverse order, so site outlasts page and the window.
    test::Site site{host::demonstrationSite()};
    test::Notices notices;
    QList<int> states;
    QWidget page;
    QList<Menu::LiveViewActionType> liveViewActions{Menu::ActionStopLiveView, Menu::ActionCapture,
                                                    Menu::ActionRecord,       Menu::ActionSound,
                                                    Menu::ActionStreamType,   Menu::ActionPtzControl};
    QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
    std::unique_ptr<CStreamPlayWindowWithTask> window;

private:
    ovixzentor::IElement* GetCameraByID(const std::string& id) const override { return site.element(id); }
};
