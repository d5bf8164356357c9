// Darkens its parent and keeps the mouse from it while something else asks for attention.
#pragma once

#include <QFrame>

namespace OvixGUIToolkit {

class CShadeFrame : public QFrame {
    Q_OBJECT

public:
    explicit CShadeFrame(QWidget* parent);

    /// Leaves the stacking order alone, so a panel that was raised before stays above the shade.
    void showShade();
    void hideShade() { hide(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace OvixGUIToolkit
