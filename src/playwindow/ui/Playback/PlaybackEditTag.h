// The dialog in which the operator reviews the tags of the camera being played back: renames or deletes one, or
// moves the playback to its time.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>
#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QPointer>

#include <ctime>
#include <memory>

namespace Ui {
class CPlaybackEditTagClass;
}

namespace OvixPlayWindow {

class CSearchLabelFileController;

/// The tag search may go while the dialog is open; from then on its actions do nothing.
class CPlaybackEditTag : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CPlaybackEditTag(CSearchLabelFileController* tags, QWidget* parent = nullptr);
    ~CPlaybackEditTag() override;

signals:
    void SignalSetPlaybackTime(std::time_t time);

public slots:
    void OnClickAction(const QModelIndex& index);
    /// The time is not used: the tag is the row of the view's current index.
    void OnModifyName(const QString& time, const QString& name);
    void OnUpdateTitle();

private:
    void tellDone(const char* text);
    void tellFailed(const char* headline);

    std::unique_ptr<Ui::CPlaybackEditTagClass> m_ui;
    QPointer<CSearchLabelFileController> m_tags;
    QString m_cameraName;
};

} // namespace OvixPlayWindow
