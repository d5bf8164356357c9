// Modal boxes that tell the operator something or ask a question.
#pragma once

#include "BaseDialogWithBottom.h"

#include <QPixmap>

namespace OvixGUIToolkit {

/// The text is plain. A null pixmap stands for the box's usual picture.
class CWarningDlg : public CBaseDialogWithBottom {
    Q_OBJECT

public:
    static constexpr int kConfirmed = QDialog::Accepted;

    static void ShowMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& pixmap = {});
    /// As ShowMessageInfo, with the text of its one button given.
    static void ConfirmMessageInfo(const QString& title, const QString& text, const QString& buttonText,
                                   QWidget* parent, const QPixmap& pixmap = {});
    /// The text may hold links, which open in the desktop's browser.
    static void SkipWebMessageInfo(const QString& title, const QString& text, QWidget* parent);
    /// Facts rather than a warning: the information picture, and each line of the text on a line of its own.
    static void ShowInformation(const QString& title, const QString& text, QWidget* parent);
    /// kConfirmed for yes, else 0.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& pixmap = {});

private:
    CWarningDlg(const QString& title, const QStringList& paragraphs, const QIcon& picture, QWidget* parent);
    int runAndDelete();
};

} // namespace OvixGUIToolkit
