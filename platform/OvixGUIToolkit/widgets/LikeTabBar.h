// A row of equally wide tabs that has no pages of its own.
#pragma once

#include <QButtonGroup>
#include <QFrame>

namespace OvixGUIToolkit {

class CLikeTabBar : public QFrame {
    Q_OBJECT

public:
    explicit CLikeTabBar(QWidget* parent = nullptr);

    /// Returns the tab's index.
    int AddTab(const QString& text);
    void SetTabVisible(int index, bool visible);
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_tabs.checkedId(); }

signals:
    void signalButtonToggled(int index, bool toggled);

private:
    QButtonGroup m_tabs;
};

} // namespace OvixGUIToolkit
