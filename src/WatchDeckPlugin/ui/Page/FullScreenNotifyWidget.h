// A translucent panel that names the shortcuts of full-screen mode and goes by itself after a second.
#pragma once

#include <QDialog>

class QTimer;

namespace WatchDeckPlugin {

class CFullScreenNotifyWidget : public QDialog {
    Q_OBJECT

public:
    explicit CFullScreenNotifyWidget(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* const m_pHideTimer;
};

} // namespace WatchDeckPlugin
