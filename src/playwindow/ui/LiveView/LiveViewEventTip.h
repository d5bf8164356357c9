// The error icon and message that cover a play window while it has no picture to show.
#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class LiveViewEventTip;
}

class CLiveViewEventTip : public QFrame {
    Q_OBJECT

public:
    explicit CLiveViewEventTip(QWidget* parent);
    ~CLiveViewEventTip() override;

    // Takes the text and stays hidden: the window decides when the tip shows.
    void ShowTip(const QString& text);
    void ClearTip();
    // Follows the parent's size.
    void AdjustTip();
    QString GetText() const;

protected:
    bool event(QEvent* event) override;

private:
    void placeLabels();

    const std::unique_ptr<Ui::LiveViewEventTip> m_pForm;
    QString m_strText;
};
