// A dialog in the skin's look: a title bar with a close button above the subclass's form.
#pragma once

#include <QDialog>

class QToolButton;

namespace OvixGUIToolkit {

class CBaseDialog : public QDialog {
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);

    /// The title bar shows the window title, however that is set.
    void SetTitle(const QString& title) { setWindowTitle(title); }
    /// It is visible at first.
    void SetCloseBtnVisible(bool visible);
    /// The widget on which a subclass builds its form; it has no layout.
    QWidget* GetSetUpUiWidget() const { return m_content; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QToolButton* m_closeButton;
    QWidget* m_content;
};

} // namespace OvixGUIToolkit
