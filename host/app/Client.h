// The running client: the plug-in started over the site, its screens, and the host's menu and panels around them.
#pragma once

#include "DownloadCentre.h"
#include "Plugin.h"
#include "RequestRouter.h"

#include <site/Site.h>

#include <QPointer>

namespace host {

class CSettingsPanel;
class CWorkplace;

class CClient : public QObject {
    Q_OBJECT

public:
    /// Shows the windows and restores the work. Throws std::runtime_error when the plug-in cannot be loaded.
    CClient(const CSite& site, const QString& pluginPath);
    /// Stops the downloads, saves the work and ends the plug-in's threads.
    ~CClient() override;

private:
    void applyCaptureFormat();
    void startPlugin();
    void furnishMainWindow();
    void offerSettingsPanel();
    bool takeEmail(const ScreenModelKit::EmailMessage& message);
    void postTestAlarm();
    const CCamera* cameraForTestAlarm() const;

    const CSite& m_site;
    const CPlugin m_plugin;
    CRequestRouter m_requests;
    // Downloads live on when the window that started them closes, until the program ends.
    CDownloadCentre m_downloads;
    std::unique_ptr<CWorkplace> m_pWorkplace;
    // A page makes itself the parent while it shows the panel.
    QPointer<CSettingsPanel> m_pSettingsPanel;
    std::string m_selectedTreeItem;
};

} // namespace host
