/*
 * Answers three signals of the live-view controller by filling the matching dialog with the new
 * file and showing it. Each slot creates its dialog if the pointer is null, sets the new
 * snapshot's data and only then calls present. The pointers are of type QPointer and turn null if
 * the window deletes its child dialogs first, so a later use or delete does not touch a dead one.
 */
#include "SnapshotDialogs.h"

#include "CustomCaptureDialog.h"

#include <OvixGUIToolkit/dialogs/PrintCaptureDialog.h>
#include <ScreenModelKit/SendEmailDlg.h>
#include <playwindow/controller/LiveView/LiveViewController.h>

#include <QFileInfo>

namespace OvixPlayWindow {
namespace {

void present(QWidget& dialog)
{
    dialog.show();
    // For a dialog still open from the last snapshot show() changes nothing, so raise() has to
    // bring it to the front.
    dialog.raise();
}

} // namespace

CSnapshotDialogs::CSnapshotDialogs(QWidget& window, CLiveViewController& controller)
    : m_window(window), m_controller(controller)
{
    connect(&controller, &CLiveViewController::SignalSnapshotToName, this, &CSnapshotDialogs::name);
    connect(&controller, &CLiveViewController::SignalSnapshotToPrint, this, &CSnapshotDialogs::print);
    connect(&controller, &CLiveViewController::SignalSnapshotToMail, this, &CSnapshotDialogs::mail);
}

// The naming dialog points to the controller's preview, so it goes before the controller does.
CSnapshotDialogs::~CSnapshotDialogs()
{
    delete m_pCustomCaptureDlg;
}

void CSnapshotDialogs::name(const QString& path)
{
    if (!m_pCustomCaptureDlg)
        m_pCustomCaptureDlg = new CCustomCaptureDialog(&m_window);
    // The preview and the camera are read anew at each request, as the dialog outlives a single
    // snapshot. The controller must have a preview camera at this time, because its pointer is
    // dereferenced below.
    m_pCustomCaptureDlg->SetPlayObject(&m_controller.GetPreview());
    m_pCustomCaptureDlg->SetTitle(tr("CustomImageName"));
    m_pCustomCaptureDlg->SetFileName(QFileInfo(path).fileName());
    m_pCustomCaptureDlg->SetCaptureParam(path, FileOrigin::ofCamera(*m_controller.GetPreviewCamera()));
    present(*m_pCustomCaptureDlg);
}

void CSnapshotDialogs::print(const QString& path, const QString& cameraName, const QString& created)
{
    if (!m_pPrintCaptureDlg)
        m_pPrintCaptureDlg = new OvixGUIToolkit::CPrintCaptureDialog(&m_window);
    m_pPrintCaptureDlg->SetName(cameraName);
    m_pPrintCaptureDlg->SetPixmapPath(path);
    m_pPrintCaptureDlg->SetTime(created);
    m_pPrintCaptureDlg->LoadPrint();
    present(*m_pPrintCaptureDlg);
}

void CSnapshotDialogs::mail(const QString& path, const QString& content)
{
    if (!m_pSendEmailDlg)
        m_pSendEmailDlg = new ScreenModelKit::CSendEmailDlg(&m_window, tr("SendCaptureFileEmail"));
    m_pSendEmailDlg->SetListPicture({path});
    m_pSendEmailDlg->SetDefultContent(content);
    m_pSendEmailDlg->SetPicPath(path);
    present(*m_pSendEmailDlg);
}

} // namespace OvixPlayWindow
