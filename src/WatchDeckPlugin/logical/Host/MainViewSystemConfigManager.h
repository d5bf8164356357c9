// The pages' line to the host: their signals become requests, and the host's notices become signals.
#pragma once

#include "SystemConfigObject.h"

#include <OvixGUIToolkit/core/ObjectSingleton.h>
#include <WatchDeckPlugin/HostRequests.h>

namespace WatchDeckPlugin {

/// Exists from InitPreview to UninitPreview; Instance() is null outside that time.
class CMainViewSystemConfigManager : public CSystemConfigObject,
                                     public OvixGUIToolkit::CObjectSingleton<CMainViewSystemConfigManager> {
    Q_OBJECT

public:
    CMainViewSystemConfigManager(ovixzentor::IVideoSystemConfig* config, ovixzentor::IToolbarConfig* toolbarConfig,
                                 QObject* parent);

    NotifyCallback GetNotifyCallback() const { return m_callback; }
    void SetNotifyCallback(NotifyCallback callback) { m_callback = callback; }

    /// Knows one message, "TreeClickedMsg", whose data is a TreeClickRecord.
    void ReceiveHostMessage(const std::string& name, void* data);
    void HideShadeWindow();
    void NotifyCustomLayoutChanged(void* message);

signals:
    /// Those that the pages forward their own signals to are sent to the host: all but the host's notices to the
    /// pages, which are signalPlayTreeClickMsg, signalHideShadeWindow and signalCustomLayoutChanged.
    void SignalEmail(const std::string& strSubject, const std::string& strContent,
                     const std::vector<std::string>& vecAttachments);
    void signalControlWindowIndexChanged(int ienumWndType, int iwindowIndex);
    void signalMainViewPCEvent(int iqEvent, bool bAutoRepeat, int ikeyEvent);
    void signalPlayTreeClickMsg(const QString& strSelectItemGuid, uint uiSelItemType, bool bExpand);
    void signalPreviewTreeClickMsg(const QString& strSelectItemGuid, uint uiSelItemType, bool bExpand);
    void signalHideShadeWindow();
    void signalCustomLayoutChanged(void* msg);

private:
    void OnSignalEmail(const std::string& subject, const std::string& content,
                       const std::vector<std::string>& attachments);
    void onSignalControlWindowIndexChanged(int windowType, int windowIndex);
    void onSignalMainViewPCEvent(int event, bool autoRepeat, int keyEvent);
    void onSendTreeClickMsgtoPlay(const QString& itemGuid, uint itemType, bool expand);

    NotifyCallback m_callback = nullptr;
};

} // namespace WatchDeckPlugin
