// Shows a snapshot as it will look on paper, with the camera's name and the time, and prints it.
#pragma once

#include "BaseDialogWithBottom.h"

#include <QImage>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;

namespace OvixGUIToolkit {

class CPrintCaptureDialog : public CBaseDialogWithBottom {
    Q_OBJECT

public:
    explicit CPrintCaptureDialog(QWidget* parent = nullptr);
    ~CPrintCaptureDialog() override;

    void SetName(const QString& name) { m_name = name; }
    void SetPixmapPath(const QString& path) { m_path = path; }
    void SetTime(const QString& time) { m_time = time; }
    /// Reads the picture and renews the preview. False, and nothing to print, when it is unreadable.
    bool LoadPrint();
    /// False when the printer or its file cannot be opened.
    bool Print(QPrinter* printer) const;

private:
    void choosePrinterAndPrint();

    QString m_name;
    QString m_path;
    QString m_time;
    QImage m_picture;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPrintPreviewWidget> m_preview;
};

} // namespace OvixGUIToolkit
