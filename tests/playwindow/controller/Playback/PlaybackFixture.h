// A camera playback controller in a bare window with the playback menu, over the simulated recorders of the site.
#pragma once

#include <Bedrock/ErrorPairs.h>
#include <ReplayCore/SearchFile.h>
#include <playwindow/controller/Playback/CameraPlaybackController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <site/AudioInput.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <thread>

/// A window of its own with a controller and a menu that offers every playback action.
struct PlaybackWindow {
    using Action = OvixPlayWindow::PlaybackMenuParam::PlaybackActionType;
    using State = OvixPlayWindow::PlaybackState;

    PlaybackWindow()
    {
        QList<Action> every;
        for (int number = Action::ActionReversePlay; number <= Action::ActionPrivacy; ++number)
            every.append(static_cast<Action>(number));
        menu.InitMenu(every);
        window.resize(320, 180);
        window.show();
        controller = std::make_unique<OvixPlayWindow::CBaseCameraPlaybackController>(&window, false);
        controller->SetPlayWnd(&window);
        controller->SetPlaybackMenu(&menu);
        QObject::connect(
            controller.get(), &OvixPlayWindow::CBaseCameraPlaybackController::SignalPlaybackEvent, &window,
            [this](const OvixPlayWindow::CPlaybackRemoteEvent& event) { states.push_back(event.GetState()); });
    }

    ~PlaybackWindow() { controller.reset(); }

    [[nodiscard]] bool hears(State state)
    {
        return test::waitUntil([&] { return std::count(states.begin(), states.end(), state) > 0; });
    }

    /// The files of the last hour of the camera's records.
    [[nodiscard]] bool search(host::CCamera& camera)
    {
        const std::time_t now = std::time(nullptr);
        searcher.RegisterObserver(&heard);
        const bool searched = searcher.SearchRecordFiles({&camera, now - 3600, now})
                              && test::waitUntil([&] { return !searcher.IsSearching(); }) && searcher.GetFiles(files)
                              && !files.empty();
        searcher.AsyncUnregisterObserver(&heard);
        return searched;
    }

    /// Binds the last hour of the camera's records.
    [[nodiscard]] bool bind(host::CCamera& camera)
    {
        return search(camera) && controller->SetPlaybackParams(&camera, files, false, true);
    }

    /// Binds what the audio input heard in the last hour, as the one span that a window asks for.
    [[nodiscard]] bool bind(host::CAudioInput& input)
    {
        const std::time_t now = std::time(nullptr);
        heardSpan = std::make_unique<ReplayCore::CAudioContinuousFile>(0, std::string(), ReplayCore::DVRContinuousKind,
                                                                       now - 3600, now);
        files = {heardSpan.get()};
        return controller->SetPlaybackParams(&input, files, false, true);
    }

    /// Half an hour back.
    [[nodiscard]] bool playForward(std::time_t from = std::time(nullptr) - 1800)
    {
        states.clear();
        return controller->StartSequencePlayback(from, true) && hears(State::Started);
    }

    bool visible(Action action) { return menu.IsActionVisible(action); }
    bool enabled(Action action) { return menu.IsActionEnabled(action); }

    /// Reports from another thread, as the library does.
    void notify(ReplayCore::PlaybackCode code, Bedrock::Error::ErrorCode error = Bedrock::Error::kNoError,
                const ovixzentor::ElementParam& element = {}, bool prompt = false)
    {
        ReplayCore::CPlaybackObserver::Param param;
        param.code = code;
        param.prompt = prompt;
        param.element = element;
        param.errorModule = error.module;
        param.errorCode = error.code;
        std::thread([&] { controller->Update(param); }).join();
    }

    struct Silent : ReplayCore::CSearchObserver {
        void Update(const Param&) override {}
    };

    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    std::unique_ptr<OvixPlayWindow::CBaseCameraPlaybackController> controller;
    std::vector<State> states;
    ReplayCore::CSearchFileCamera searcher;
    Silent heard;
    std::vector<ReplayCore::CPlaybackFile*> files;
    std::unique_ptr<ReplayCore::CPlaybackFile> heardSpan;
};

class PlaybackFixture : public testing::Test {
protected:
    using Action = PlaybackWindow::Action;
    using State = PlaybackWindow::State;
    using Log = ScreenModelKit::OperationLog;

    PlaybackFixture() { InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get()); }
    explicit PlaybackFixture(const host::SiteDescription& description) : site(description)
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
    }
    ~PlaybackFixture() override
    {
        windows.clear();
        UninitPlayWindowLogical();
    }

    PlaybackWindow& open()
    {
        windows.push_back(std::make_unique<PlaybackWindow>());
        return *windows.back();
    }

    test::Site site;
    host::CCamera& gate = site.camera("Gate");
    test::Notices notices;
    std::vector<std::unique_ptr<PlaybackWindow>> windows;
};
