// The preview of one play window, with the checks and notices that all operations on it share, for a camera and for
// an analysis task.
#pragma once

#include <Bedrock/Error.h>
#include <LiveCore/PreviewICamera.h>
#include <LiveCore/PreviewITask.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>

namespace OvixPlayWindow {

/// What the recorder, the snapshots and the sound of a window ask of its preview, whatever it shows.
class CWindowElementPreview {
public:
    explicit CWindowElementPreview(QWidget* window) : m_pWindow(window) {}
    virtual ~CWindowElementPreview() = default;
    CWindowElementPreview(const CWindowElementPreview&) = delete;
    CWindowElementPreview& operator=(const CWindowElementPreview&) = delete;

    virtual LiveCore::CBasePreview& preview() = 0;
    virtual const LiveCore::CBasePreview& preview() const = 0;
    /// Null unless previewing.
    virtual const ovixzentor::IElement* element() const = 0;
    /// Whose files the preview writes, and how notices name it; for a previewed element only.
    virtual FileOrigin origin() const = 0;
    virtual ScreenModelKit::NoticeSubject subject() const = 0;
    /// What the element's recordings are opened with; empty when they are not encrypted. Secret.
    virtual std::string streamKey() const = 0;

    /// Null once the window is being destroyed; failures are no longer shown then.
    QWidget* window() const { return m_pWindow; }
    void forgetWindow() { m_pWindow = nullptr; }

    /// Whether an element plays and the operator has this right over it. A refusal is shown.
    bool permits(ScreenModelKit::ResourceRight right) const;
    void showError(Bedrock::Error::ErrorCode error, const ScreenModelKit::NoticeSubject& element,
                   const QString& headline) const;
    /// Shows why the last command on the previewed element failed, and answers false.
    bool fail(const QString& headline) const;
    /// Opens the sound of what plays, once the operator's right allows it; a failure is shown under the headline.
    bool openSound(const QString& failureHeadline);

private:
    QWidget* m_pWindow;
};

class CWindowPreview final : public CWindowElementPreview {
public:
    using CWindowElementPreview::CWindowElementPreview;

    LiveCore::CPreviewICamera& library() { return m_library; }
    const LiveCore::CPreviewICamera& library() const { return m_library; }
    /// Null unless previewing.
    ovixzentor::ICamera* camera() const { return m_library.IsPreview() ? m_library.GetPreviewCamera() : nullptr; }

    LiveCore::CBasePreview& preview() override { return m_library; }
    const LiveCore::CBasePreview& preview() const override { return m_library; }
    const ovixzentor::IElement* element() const override { return camera(); }
    FileOrigin origin() const override { return FileOrigin::ofCamera(*camera()); }
    ScreenModelKit::NoticeSubject subject() const override;
    std::string streamKey() const override;

private:
    LiveCore::CPreviewICamera m_library;
};

class CWindowTaskPreview final : public CWindowElementPreview {
public:
    using CWindowElementPreview::CWindowElementPreview;

    LiveCore::CPreviewITask& library() { return m_library; }
    const LiveCore::CPreviewITask& library() const { return m_library; }
    /// Null unless previewing.
    ovixzentor::ITask* task() const { return m_library.IsPreview() ? m_library.GetPreviewTask() : nullptr; }

    LiveCore::CBasePreview& preview() override { return m_library; }
    const LiveCore::CBasePreview& preview() const override { return m_library; }
    const ovixzentor::IElement* element() const override { return task(); }
    FileOrigin origin() const override { return FileOrigin::ofTask(*task()); }
    ScreenModelKit::NoticeSubject subject() const override;
    std::string streamKey() const override { return {}; }

private:
    LiveCore::CPreviewITask m_library;
};

} // namespace OvixPlayWindow
