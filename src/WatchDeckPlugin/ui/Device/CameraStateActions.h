// Shows the camera state dialog for a camera of the tree or of a play window, once its device has logged in.
#pragma once

#include <Bedrock/Error.h>
#include <WatchDeckPlugin/ui/PageContext.h>
#include <playwindow/logical/ErrorCodeMetaType.h>
#include <playwindow/ui/Device/CameraStateWindow.h>

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class CMVResourceView;
class CStreamPlayWindow;

namespace WatchDeckPlugin {

/// The dialog is the container's, shared by all pages; the page only binds it, places it and shows it.
class CCameraStateActions : public QObject {
    Q_OBJECT

public:
    struct Widgets {
        CMVResourceView* m_pResource;
    };
    /// Where the dialog goes over the page, in global coordinates.
    using Placement = std::function<QPoint(const QWidget& page)>;

    CCameraStateActions(const PageContext& context, const Widgets& widgets);

    void AttachPlayWindow(CStreamPlayWindow& window);
    /// Null drops it.
    void SetCameraStateWnd(OvixPlayWindow::CCameraStateWindow* window, Placement placement);
    /// Closes the dialog when it shows this camera, which is leaving the tree.
    void ForgetCamera(const ovixzentor::ICamera* camera);

    void OnGroupMenuShowState(const std::string& idCamera);
    void onCameraStatusGetUserIDFinished(const std::string& strCameraID, int iUserID, int iRequester,
                                         Bedrock::Error::ErrorCode error);

private:
    void ShowCameraStateWindow(ovixzentor::ICamera* camera);

    const PageContext& m_context;
    QPointer<OvixPlayWindow::CCameraStateWindow> m_pCameraStateWindow;
    Placement m_placement;
};

} // namespace WatchDeckPlugin
