// Takes a window's snapshots, of a camera or of an analysis task. Naming, mailing and printing one is for the operator,
// so those are announced.
#pragma once

#include <QObject>

namespace OvixPlayWindow {

class CWindowElementPreview;

class CLiveViewSnapshots : public QObject {
    Q_OBJECT

public:
    explicit CLiveViewSnapshots(CWindowElementPreview& preview);

    bool LiveViewCapture();
    /// The picture is registered only when the operator has named it.
    bool CustomCapture();
    void EmailCapture();
    bool PrintCapture();

signals:
    void SignalSnapshotToName(const QString& path);
    void SignalSnapshotToPrint(const QString& path, const QString& cameraName, const QString& created);
    /// The picture is small enough to be attached; `content` is the mail's proposed text.
    void SignalSnapshotToMail(const QString& path, const QString& content);

private:
    bool takePicture();
    QString lastPath() const;
    QString elementName() const;

    CWindowElementPreview& m_preview;
};

} // namespace OvixPlayWindow
