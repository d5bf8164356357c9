// A live-view controller in a bare window, with the menu and the dialogs that follow it, over simulated cameras.
#pragma once

#include <Bedrock/ErrorPairs.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/LiveView/LiveViewActionStates.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Snapshot/SnapshotDialogs.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

// Base for tests that need the controller with its menu and dialogs attached. It also serves as
// the controller's source of elements, through a private base that tests can't reach.
class LiveViewFixture : public testing::Test, protected LiveViewActionTypes, private CLiveViewControllerPlugin {
protected:
    using Log = ScreenModelKit::OperationLog;

    LiveViewFixture()
    {
        // The logic layer has to know the site's managers before a controller is built on it, and
        // it is released only after the controller is gone.
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        QList<LiveViewActionType> everyAction;
        // Walks the enum by number, so the menu gets every action between the two named ends.
        for (int number = ActionElecLock; number <= ActionSmartRule; ++number)
            everyAction.append(static_cast<LiveViewActionType>(number));
        menu.CreateMenu(everyAction);
        window.resize(320, 180);
        window.show();
        // Converts to the private base here, inside the class, because std::make_unique would have
        // no access to do it.
        CLiveViewControllerPlugin* elementSource = this;
        controller = std::make_unique<CLiveViewController>(&window, &window, elementSource);
        actionStates = std::make_unique<OvixPlayWindow::CLiveViewActionStates>(menu, *controller);
        dialogs = std::make_unique<OvixPlayWindow::CSnapshotDialogs>(window, *controller);
        QObject::connect(controller.get(), &CLiveViewController::SignalUpdateLiveViewState, &window,
                         [this](const OvixPlayWindow::CLiveViewEvent& event) { states.push_back(event.GetState()); });
    }

    ~LiveViewFixture() override
    {
        // The dialogs refer to the controller and therefore go first. The controller still uses
        // the logic layer, so that is shut down last.
        dialogs.reset();
        controller.reset();
        UninitPlayWindowLogical();
    }

    // Counts only what arrives after the call, while the event loop runs. An event that was
    // already handled is not seen, so call this straight after the action that causes it.
    [[nodiscard]] bool hears(LiveCore::NotifyCode state)
    {
        states.clear();
        return test::waitUntil([&] { return std::count(states.begin(), states.end(), state) > 0; });
    }

    void play(const std::string& name = "Gate", int streamType = ovixzentor::Stream::SubStream)
    {
        ASSERT_TRUE(controller->StartLiveView(site.camera(name).getGUID(), streamType));
        ASSERT_TRUE(hears(LiveCore::PlaySucceeded));
    }

    /// Notifies from another thread, as the library does.
    void notify(LiveCore::NotifyCode code, Bedrock::Error::ErrorCode error = Bedrock::Error::kNoError,
                const std::string& text = {})
    {
        const CLiveViewController::Param param{code, gate.getGUID(), text, true, 0, {}, error.module, error.code};
        // Joining means that Update has returned, not that the controller has acted on it; tests
        // still have to wait for the effect.
        std::thread([&] { controller->Update(param); }).join();
    }

    QAction& action(LiveViewActionType type) { return *menu.GetAction(type); }

    test::Site site;
    // Refers into site, so it must stay declared after it.
    host::CCamera& gate = site.camera("Gate");
    test::Notices notices;
    std::vector<int> states;
    QWidget window;
    CLiveViewMenuMgr menu{&window};
    std::unique_ptr<CLiveViewController> controller;
    std::unique_ptr<OvixPlayWindow::CLiveViewActionStates> actionStates;
    std::unique_ptr<OvixPlayWindow::CSnapshotDialogs> dialogs;

private:
    ovixzentor::IElement* GetCameraByID(const std::string& id) const override
    {
        return site.groupManager()->CreateElementCopy(gate.getGroupGUID(), id).get();
    }
};
