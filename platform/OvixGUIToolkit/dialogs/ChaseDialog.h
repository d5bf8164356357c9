// A modal dialog with a spinning ring that the operator cannot close; its owner ends it.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QVariantAnimation>

namespace OvixGUIToolkit {

class CChaseDialog : public QDialog {
    Q_OBJECT

public:
    CChaseDialog(QWidget* parent, const QString& text);

public slots:
    /// Closes the dialog once it has reached the screen.
    void OnImmediatelyStopChase();
    void reject() override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation m_angle;
    QElapsedTimer m_sinceShown;
};

} // namespace OvixGUIToolkit
