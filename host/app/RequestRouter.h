// Receives the requests that the plug-in sends through its callback.
#pragma once

#include <ScreenModelKit/EmailOutbox.h>
#include <WatchDeckPlugin/HostRequests.h>

#include <QObject>

namespace host {

/// The callback is a plain function, so there is one router at a time. It must outlive UninitPreview.
class CRequestRouter : public QObject {
    Q_OBJECT

public:
    CRequestRouter();
    ~CRequestRouter() override;

    static WatchDeckPlugin::NotifyCallback callback() { return &receive; }

signals:
    void treeItemSelected(const std::string& guid);
    void emailRequested(const ScreenModelKit::EmailMessage& message);
    /// A page is about to show the settings panel, which must leave any other page.
    void settingsPanelClaimed();
    /// The receiver gives the plug-in the panel's window id before it returns.
    void settingsPanelIdWanted();

private:
    static void receive(const std::string& scheme, const std::string& path, const ovixzentor::HTTPMethod& method,
                        const std::string& extra, void* request, void* response);
};

} // namespace host
