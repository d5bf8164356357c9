// Shows a division and lets the operator select a block of its windows with the mouse.
#pragma once

#include "LayoutElementConfig.h"

#include <QWidget>

namespace OvixGUIToolkit {

class CDivisionCanvas : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void SetDivision(const CLayoutElementConfig& config);
    const CLayoutElementConfig& GetDivision() const { return m_config; }

    bool CanMerge() const { return selectedWindowCount() > 1; }
    bool CanSplit() const { return selectedWindowCount() < m_selection.width() * m_selection.height(); }
    void MergeSelection();
    void SplitSelection();

signals:
    /// The division or the selection has changed.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect cellAt(const QPoint& point) const;
    int selectedWindowCount() const;
    void select(const QRect& cells);

    CLayoutElementConfig m_config = CLayoutElementConfig::Grid(1, 1);
    QRect m_anchor;
    QRect m_selection;
};

} // namespace OvixGUIToolkit
