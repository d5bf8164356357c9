/*
 * Translates between Qt signals and the host's records. A signal that a page raises reaches a
 * private handler of this same object, which packs the arguments into a record and sends it
 * through the callback. In the other direction, the host's calls are re-emitted as signals for the
 * pages.
 */
#include "MainViewSystemConfigManager.h"

namespace WatchDeckPlugin {

CMainViewSystemConfigManager::CMainViewSystemConfigManager(ovixzentor::IVideoSystemConfig* config,
                                                           ovixzentor::IToolbarConfig* toolbarConfig, QObject* parent)
    : CSystemConfigObject(config, toolbarConfig, parent)
{
    using Self = CMainViewSystemConfigManager;
    // Raised on this object's own thread, these signals run their handler directly, so the request
    // has been sent by the time the emit returns.
    connect(this, &Self::signalControlWindowIndexChanged, this, &Self::onSignalControlWindowIndexChanged);
    connect(this, &Self::signalMainViewPCEvent, this, &Self::onSignalMainViewPCEvent);
    connect(this, &Self::SignalEmail, this, &Self::OnSignalEmail);
    connect(this, &Self::signalPreviewTreeClickMsg, this, &Self::onSendTreeClickMsgtoPlay);
}

void CMainViewSystemConfigManager::ReceiveHostMessage(const std::string& name, void* data)
{
    // The name is all that vouches for the type behind the pointer, so it must match before the
    // cast.
    if (name != HostRequests::kTreeClicked.path || !data)
        return;
    const auto* click = static_cast<const TreeClickRecord*>(data);
    // A click from the host leaves by a different signal than the one that is forwarded to the
    // host, so it is not echoed back.
    emit signalPlayTreeClickMsg(QString::fromStdString(click->itemGuid), click->itemType, click->expand);
}

void CMainViewSystemConfigManager::HideShadeWindow()
{
    emit signalHideShadeWindow();
}

void CMainViewSystemConfigManager::NotifyCustomLayoutChanged(void* message)
{
    // Only the pointer is passed on, so a queued receiver would get it after this call has
    // returned.
    emit signalCustomLayoutChanged(message);
}

void CMainViewSystemConfigManager::OnSignalEmail(const std::string& subject, const std::string& content,
                                                 const std::vector<std::string>& attachments)
{
    // The record lives on this stack frame, as in the handlers below, so its address is good only
    // until send returns.
    EmailRecord record{subject, content, attachments};
    HostRequests::kEmail.send(m_callback, &record);
}

void CMainViewSystemConfigManager::onSignalControlWindowIndexChanged(int windowType, int windowIndex)
{
    WindowIndexRecord record{windowType, windowIndex};
    HostRequests::kWindowIndex.send(m_callback, &record);
}

void CMainViewSystemConfigManager::onSignalMainViewPCEvent(int event, bool autoRepeat, int keyEvent)
{
    KeyboardEventRecord record{event, autoRepeat, keyEvent};
    HostRequests::kKeyboardEvent.send(m_callback, &record);
}

void CMainViewSystemConfigManager::onSendTreeClickMsgtoPlay(const QString& itemGuid, uint itemType, bool expand)
{
    TreeClickRecord record{itemGuid.toStdString(), itemType, expand};
    HostRequests::kTreeClicked.send(m_callback, &record);
}

} // namespace WatchDeckPlugin
