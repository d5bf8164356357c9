// A page without its tree and toolbar: real play windows under the three controllers. The plug-in must be running.
#pragma once

#include <OvixGUIToolkit/layout/SelectCutNum.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewLiveViewPlugin.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

namespace test {

using Split = OvixGUIToolkit::SplitTypeData;

// Switches on both kinds, custom and default, for the groups as well as for the views; options not
// named here keep what their constructor gives them.
inline ScreenModelKit::StruViewModelParam withDefaultViews()
{
    ScreenModelKit::StruViewModelParam options;
    options.bShowCustomViewGroup = options.bShowCustomViews = true;
    options.bShowDefaultViewGroup = options.bShowDefaultViews = true;
    return options;
}

struct Grid {
    /// Those of the second screen, so that an index is never mistaken for a position.
    static constexpr int kFirstWindowIndex = 64;

    // The connected lambda keeps `this`, so a grid has to stay where it was built; the fixture
    // therefore makes it in place with `emplace`.
    explicit Grid(int windowCount)
    {
        QList<CLiveViewMenuMgr::LiveViewActionType> liveViewActions;
        QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
        for (int position = 0; position < windowCount; ++position) {
            windows.append(
                new CStreamPlayWindow(liveViewActions, playbackActions, &elementSource, nullptr, &page, true, 0));
            // Position 0 gets index 64 and position 3 gets 67, so a test that passes a position
            // where an index is wanted finds no window.
            windows.last()->SetWndIndex(kFirstWindowIndex + position);
        }
        area.SetName("SecondLiveView");
        area.SetPlayWindowList(faces(windows));
        controller.SetModels(&groups, &views);
        // Links the area to the controller as a page would: the signal carries a window index,
        // which is turned back into a window before its stream is switched.
        QObject::connect(
            &area, &WatchDeckPlugin::CMWController::SignalUpdatePlayWindowStreamType, &controller,
            [this](int index, bool hidden) { controller.SwitchStreamType(area.GetPlayWindowByIndex(index), hidden); });
        page.resize(800, 600);
        // A child widget counts as visible only while its parents are shown, so `visibleCount`
        // depends on this call.
        page.show();
    }

    static WatchDeckPlugin::CMWController::PlayWindows faces(const QList<CStreamPlayWindow*>& list)
    {
        return {list.begin(), list.end()};
    }

    /// The camera's name for each window of the division; an empty text for an empty window.
    std::vector<std::string> playing() const
    {
        std::vector<std::string> names;
        for (const OvixPlayWindow::IPlayWindow* window : area.GetPlayWindowsForSplit(area.GetSplitType()))
            names.push_back(window->IsPreviewing() ? window->GetPreviewCamera()->getName() : "");
        return names;
    }

    // Counts over every window of the grid, not just those of the division, so a window that
    // should have been hidden shows up in the number.
    int visibleCount() const
    {
        return int(std::count_if(windows.begin(), windows.end(), std::mem_fn(&QWidget::isVisible)));
    }
    // Gives a position, not a window index, and -1 when the selected window is not in the list.
    int selected() const { return windows.indexOf(StreamPlayWindowOf(area.GetSelectedPlayWindow())); }
    int streamType(int position) const
    {
        return windows[position]->GetLiveViewController()->GetLastStreamTypeOfRealStream();
    }
    bool start(ovixzentor::ICamera& camera, int position)
    {
        return controller.StartCameraLiveView(&camera, windows[position], false);
    }

    // Members are built from top to bottom and destroyed in reverse: `elementSource` needs
    // `groups`, `area` needs `page` and `layout`, and `controller` needs `area`. Keep this order.
    CMainViewGroupModel groups{WatchDeckPlugin::CPluginContext::Instance()->GetGroupManager(), nullptr, true, true};
    CMainViewModel views{withDefaultViews(), WatchDeckPlugin::CPluginContext::Instance()->GetViewManager()};
    CMainViewLiveViewPlugin elementSource{&groups};
    QWidget page;
    OvixGUIToolkit::CWidgetLayoutMgr layout;
    WatchDeckPlugin::CMWController area{&page, &page, &layout, OvixGUIToolkit::CSelectCutNum::GetSupportSplitType()};
    WatchDeckPlugin::CMainViewController controller{&area, &page};
    // Plain pointers: destroying the list deletes no window.
    QList<CStreamPlayWindow*> windows;
};

} // namespace test
