// A speech bubble with an arrow at its bottom that explains a button until it is acknowledged.
#pragma once

#include <QWidget>

class QLabel;

namespace OvixGUIToolkit {

/// A window of its own, so it is placed in screen coordinates.
class CBubbleTip : public QWidget {
    Q_OBJECT

public:
    explicit CBubbleTip(QWidget* parent = nullptr);

    /// Also gives the bubble its size.
    void setTipInfo(const QString& text);

signals:
    void signalKnow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_text;
};

} // namespace OvixGUIToolkit
