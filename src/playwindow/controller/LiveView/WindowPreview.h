// The preview of one play window, with the checks and notices that all operations on it share.
#pragma once

#include <Bedrock/Error.h>
#include <LiveCore/PreviewICamera.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/PermissionManager.h>

namespace OvixPlayWindow {

class CWindowPreview {
public:
    explicit CWindowPreview(QWidget* window) : m_pWindow(window) {}

    LiveCore::CPreviewICamera& library() { return m_library; }
    const LiveCore::CPreviewICamera& library() const { return m_library; }
    /// Null unless previewing.
    ovixzentor::ICamera* camera() const { return m_library.IsPreview() ? m_library.GetPreviewCamera() : nullptr; }

    /// Null once the window is being destroyed; failures are no longer shown then.
    QWidget* window() const { return m_pWindow; }
    void forgetWindow() { m_pWindow = nullptr; }

    /// Whether a camera plays and the operator has this right over it. A refusal is shown.
    bool permits(ScreenModelKit::ResourceRight right) const;
    void showError(Bedrock::Error::ErrorCode error, const ScreenModelKit::NoticeSubject& camera,
                   const QString& headline) const;
    /// Shows why the last command on the bound camera failed, and answers false.
    bool fail(const QString& headline) const;

private:
    QWidget* m_pWindow;
    LiveCore::CPreviewICamera m_library;
};

} // namespace OvixPlayWindow
