/*
 * Previews a picture under a line with its name and time, and sends the same drawing to a printer.
 * The setters only store their values; LoadPrint then reads the file and refreshes the preview, so
 * it has to follow them. Preview and paper both go through Print on the one QPrinter held here,
 * which keeps them alike. Confirming opens a print dialog, and this dialog accepts once Print has
 * succeeded.
 */
#include "PrintCaptureDialog.h"

#include "WarningDlg.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace OvixGUIToolkit {
namespace {

constexpr QSize kDialogSize(720, 600);
constexpr QMarginsF kPageMarginsInMillimetres(15, 15, 15, 15);
constexpr int kCaptionPointSize = 12;

} // namespace

CPrintCaptureDialog::CPrintCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    SetTitle(tr("PrintSnapshot"));
    SetConfirmBtnText(tr("Print"));
    ReConnect(this, &CPrintCaptureDialog::choosePrinterAndPrint);
    resize(kDialogSize);

    m_printer->setPageOrientation(QPageLayout::Landscape);
    m_printer->setPageMargins(kPageMarginsInMillimetres, QPageLayout::Millimeter);
    // The preview keeps a plain pointer to the printer. It is declared after m_printer and so is
    // destroyed before it.
    m_preview = std::make_unique<QPrintPreviewWidget>(m_printer.get());
    connect(m_preview.get(), &QPrintPreviewWidget::paintRequested, this, &CPrintCaptureDialog::Print);
    (new QVBoxLayout(GetSetUpUiWidget()))->addWidget(m_preview.get());
    // The dialog stays for the next snapshot, with the printer chosen, but not with this picture.
    connect(this, &QDialog::finished, this, [this] {
        m_picture = QImage();
        m_preview->updatePreview();
    });
}

// Defined here, where QPrinter and QPrintPreviewWidget are complete types, as their unique_ptr
// members need for deletion.
CPrintCaptureDialog::~CPrintCaptureDialog() = default;

bool CPrintCaptureDialog::LoadPrint()
{
    m_picture = QImage(m_path);
    GetConfirmBtn()->setEnabled(!m_picture.isNull());
    m_preview->updatePreview();
    return !m_picture.isNull();
}

bool CPrintCaptureDialog::Print(QPrinter* printer) const
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(QFont(font().family(), kCaptionPointSize));
    const QRect page = painter.viewport();
    const int captionHeight = 2 * painter.fontMetrics().height();
    painter.drawText(page, Qt::AlignLeft | Qt::AlignTop, m_name);
    painter.drawText(page, Qt::AlignRight | Qt::AlignTop, m_time);

    const QRect room = page.adjusted(0, captionHeight, 0, 0);
    if (m_picture.isNull()) {
        painter.drawText(room, Qt::AlignCenter, tr("ThePictureCannotBeRead"));
    } else {
        // A 1600 by 800 picture in a room of 1200 by 500 becomes 1000 by 500 and starts 100 from
        // the left, directly below the caption.
        const QSize size = m_picture.size().scaled(room.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(room.topLeft() + QPoint((room.width() - size.width()) / 2, 0), size), m_picture);
    }
    return painter.end();
}

void CPrintCaptureDialog::choosePrinterAndPrint()
{
    // open() returns at once, so the printing happens in the finished handler, and the choice
    // deletes itself later.
    auto* choice = new QPrintDialog(m_printer.get(), this);
    connect(choice, &QDialog::finished, choice, &QObject::deleteLater);
    connect(choice, &QDialog::finished, this, [this](int result) {
        if (result != Accepted)
            return;
        if (Print(m_printer.get()))
            accept();
        else
            CWarningDlg::ShowMessageInfo(windowTitle(), tr("PrintingFailed"), this);
    });
    choice->open();
}

} // namespace OvixGUIToolkit
