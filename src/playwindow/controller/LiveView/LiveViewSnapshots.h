// Takes a window's snapshots, and opens the dialogs that name, mail and print them.
#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace OvixGUIToolkit {
class CPrintCaptureDialog;
}
namespace ScreenModelKit {
class CSendEmailDlg;
}

namespace OvixPlayWindow {

class CCustomCaptureDialog;
class CWindowPreview;

class CLiveViewSnapshots {
    Q_DECLARE_TR_FUNCTIONS(CLiveViewSnapshots)

public:
    explicit CLiveViewSnapshots(CWindowPreview& preview);
    ~CLiveViewSnapshots();

    bool LiveViewCapture();
    /// The picture is registered only when the operator has named it.
    bool CustomCapture();
    void EmailCapture();
    bool PrintCapture();

private:
    bool takePicture();
    QString lastPath() const;
    QString cameraName() const;

    CWindowPreview& m_preview;
    QPointer<OvixGUIToolkit::CPrintCaptureDialog> m_pPrintCaptureDlg;
    QPointer<CCustomCaptureDialog> m_pCustomCaptureDlg;
    QPointer<ScreenModelKit::CSendEmailDlg> m_pSendEmailDlg;
};

} // namespace OvixPlayWindow
