// The rim around the selected play window: a slightly larger frame that lies behind it and follows it.
#pragma once

#include <QFrame>
#include <QPointer>

namespace OvixPlayWindow {

class CSelectBoderWnd : public QFrame {
    Q_OBJECT

public:
    /// `parent` is also the parent of the play windows.
    explicit CSelectBoderWnd(QWidget* parent);

    /// Null changes nothing.
    void SetSelectedWnd(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QPointer<QWidget> m_pSelected;
};

} // namespace OvixPlayWindow
