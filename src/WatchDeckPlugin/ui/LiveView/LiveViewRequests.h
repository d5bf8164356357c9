// Turns double clicks in the resource tree, drops on a window and changed stream settings into live view.
#pragma once

#include <ScreenModelKit/ItemRoles.h>
#include <WatchDeckPlugin/ui/PageContext.h>
#include <ovixzentor/Guid.h>

#include <QObject>

class CMVResourceView;

namespace ovixzentor {
class IGroup;
}

namespace WatchDeckPlugin {

class CLiveViewRequests : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        CMVResourceView* m_pResource;
    };

    CLiveViewRequests(const PageContext& context, const Widgets& widgets);

    /// Restarts the windows that show the camera, or a camera of the group.
    void onStreamChangedLiveview(const ovixzentor::StrGUID& strGUID, ScreenModelKit::CItemType enumItemType);

signals:
    /// An index of the resource tree.
    void viewRequested(const QModelIndex& view);
    /// A group of the tree, double-clicked or dropped on a window; null when it is gone.
    void groupRequested(ovixzentor::IGroup* group);

private:
    void onDoubleClicked(const QModelIndex& miResIndex);
    void toggleCameraInSelectedWindow(const std::string& idCamera);
    void SelectNextIdleWindow();

    void OnStartGroupLiveView(const std::string& idGroup);
    void OnStartCameraLiveView(const std::string& idCamera, int iPlayWindowIndex);
    void onStartViewLiveView(const std::string& idView);
    void OnExangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void OnUpdatePlayWindowStreamType(int iPlayWindowIndex, bool bHide);

    const PageContext& m_context;
    const Widgets m_ui;
};

} // namespace WatchDeckPlugin
