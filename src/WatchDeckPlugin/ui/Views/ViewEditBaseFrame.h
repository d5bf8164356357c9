// The toolbar frame that switches the division, save and save-as buttons on and off to suit the open view.
#pragma once

#include <QFrame>

class CViewEditBaseFrame : public QFrame {
    Q_OBJECT

public:
    enum class Selection { ViewGroup = 0, None = 1, DefaultView = 2, CustomView = 3 };
    enum class Cycling { None = 0, Window = 1, Group = 2, DefaultView = 3, Views = 4 };

    explicit CViewEditBaseFrame(QWidget* parent = nullptr);

    void SetEditButtons(QWidget* division, QWidget* save, QWidget* saveAs);
    /// Never switches the save button on: that takes something to save. A cycle that sets the division itself
    /// takes the division button away.
    void UpdateButtonState(Selection selection, Cycling cycling);
    void SetSaveBtnEnabled(bool enable);

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* m_pDivisionBtn = nullptr;
    QWidget* m_pSaveBtn = nullptr;
    QWidget* m_pSaveAsBtn = nullptr;
};
