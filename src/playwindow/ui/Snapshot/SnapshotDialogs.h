// The dialogs in which the operator names, prints or mails a snapshot that a window's live view has just taken.
#pragma once

#include <QObject>
#include <QPointer>

class CLiveViewController;
class QWidget;

namespace OvixGUIToolkit {
class CPrintCaptureDialog;
}
namespace ScreenModelKit {
class CSendEmailDlg;
}

namespace OvixPlayWindow {

class CCustomCaptureDialog;

/// Each dialog is made on first use and kept for the next snapshot, as a child of the window.
class CSnapshotDialogs : public QObject {
    Q_OBJECT

public:
    CSnapshotDialogs(QWidget& window, CLiveViewController& controller);
    ~CSnapshotDialogs() override;

private:
    void name(const QString& path);
    void print(const QString& path, const QString& cameraName, const QString& created);
    void mail(const QString& path, const QString& content);

    QWidget& m_window;
    CLiveViewController& m_controller;
    QPointer<OvixGUIToolkit::CPrintCaptureDialog> m_pPrintCaptureDlg;
    QPointer<CCustomCaptureDialog> m_pCustomCaptureDlg;
    QPointer<ScreenModelKit::CSendEmailDlg> m_pSendEmailDlg;
};

} // namespace OvixPlayWindow
