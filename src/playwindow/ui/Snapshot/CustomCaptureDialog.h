// Lets the operator name a snapshot that has just been taken, or discard it.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>

#include <memory>

namespace LiveCore {
class CBasePreview;
}
namespace ReplayCore {
class CBasePlayback;
}
namespace Ui {
class CCustomCaptureDialog;
}

namespace OvixPlayWindow {

class CCustomCaptureDialog : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    explicit CCustomCaptureDialog(QWidget* parent);
    ~CCustomCaptureDialog() override;

    /// The preview or the playback that took the snapshot; it is told the new path.
    void SetPlayObject(LiveCore::CBasePreview* preview) { m_pPreview = preview; }
    void SetPlayObject(ReplayCore::CBasePlayback* playback) { m_pPlayback = playback; }
    /// The name to propose.
    void SetFileName(const QString& name);
    void SetCaptureParam(const QString& filePath, const FileOrigin& origin);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnOKBtnClicked();
    void OnCancelBtnClicked();
    /// Answers why the file could not be given that name; empty when it has it.
    QString renameTo(const QString& name, const QString& extension);

    std::unique_ptr<Ui::CCustomCaptureDialog> m_ui;
    QString m_filePath;
    FileOrigin m_origin;
    LiveCore::CBasePreview* m_pPreview = nullptr;
    ReplayCore::CBasePlayback* m_pPlayback = nullptr;
};

} // namespace OvixPlayWindow
