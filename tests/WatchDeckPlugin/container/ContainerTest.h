// The page fixture, widened to all four screens and to restarts.
#pragma once

#include "../ui/PageTest.h"

#include <WatchDeckPlugin/container/MainViewContainer.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <viewmodels/MainViewModel.h>

namespace test {

class ContainerTest : public PageTest {
protected:
    using Names = std::vector<std::string>;

    static const WatchDeckPlugin::CScreenSet& screens() { return CMainViewContainer::Instance()->GetScreens(); }

    /// Opens the screen when it is closed.
    CStreamPlayWindow& play(const std::string& camera, int place, int screen = 0) const
    {
        Page* target = open(screen);
        CStreamPlayWindow* playWindow = screens().GetPlayWindows(screen).at(place);
        EXPECT_TRUE(target->StartCameraLiveView(&site.camera(camera), playWindow, false));
        settle();
        return *playWindow;
    }

    /// The camera in each window up to the last one that plays, with "" for an idle one.
    static Names playing(int screen = 0)
    {
        Names names;
        for (const CStreamPlayWindow* each : screens().GetPlayWindows(screen))
            names.push_back(each->GetPreviewCamera() ? each->GetPreviewCamera()->getName() : "");
        while (!names.empty() && names.back().empty())
            names.pop_back();
        return names;
    }

    static void openView(const QString& name, int screen = 0)
    {
        settle();
        Page* target = open(screen);
        ASSERT_TRUE(target->OpenView(screens().viewsModel(screen)->FindViewIndexByName(name)));
    }

    static void save() { setMainviewWorkState(false, true, 0); }
    static void restore(int screen = 0) { setMainviewWorkState(true, false, screen); }

    /// Leaves only what is stored, and the primary page open and empty.
    void restart()
    {
        shutDown();
        SetUp();
    }
};

} // namespace test
