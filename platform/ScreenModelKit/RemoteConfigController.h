// Opens a device's own configuration, as far as the device offers one.
#pragma once

#include <OvixGUIToolkit/core/ObjectSingleton.h>
#include <ovixzentor/DeviceKinds.h>
#include <ovixzentor/Guid.h>
#include <ovixzentor/UserID.h>

#include <QObject>

class QWidget;

namespace ScreenModelKit {

// Holds secrets: never log or show it.
struct RemoteConfigInfo {
    ovixzentor::StrGUID deviceGuid;
    ovixzentor::UserID loginHandle = ovixzentor::kInvalidUserID;
    int deviceCategory = -1;
    std::string userName;
    std::string password;
    std::string streamKey;
    bool webConfigFlag = false;
    bool remoteConfigFlag = false;
    std::string webConfigText; // the address of the device's web pages
    int linkKind = ovixzentor::Device::DirectLink;
};

class CRemoteConfigController : public QObject, public OvixGUIToolkit::CObjectSingleton<CRemoteConfigController> {
    Q_OBJECT

public:
    enum class Scope { Ordinary, Advanced };

    // Shows the device's settings in a modal box.
    void ShowRemoteConfig(const RemoteConfigInfo& info, QWidget* parent, Scope scope);
    // Opens the device's web pages in the browser, which asks for the login itself.
    void ShowWebRemoteConfig(const RemoteConfigInfo& info, QWidget* parent);
};

} // namespace ScreenModelKit
