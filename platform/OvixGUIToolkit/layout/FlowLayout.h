// Lays its widgets out left to right, and starts a new line where the next one would not fit.
#pragma once

#include <QLayout>
#include <QList>

namespace OvixGUIToolkit {

class QFlowLayout : public QLayout {
public:
    /// A spacing of -1 takes the parent's.
    explicit QFlowLayout(QWidget* parent, int margin = -1, int horizontalSpacing = -1, int verticalSpacing = -1);
    ~QFlowLayout() override;

    /// The same margin left and right, and another one at the top and the bottom.
    void setMargin(int horizontal, int vertical);
    void setHorizontalSpacing(int spacing) { m_horizontalSpacing = spacing; }
    void setVerticalSpacing(int spacing) { m_verticalSpacing = spacing; }
    int horizontalSpacing() const;
    int verticalSpacing() const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return m_items.size(); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool place) const;
    int spacingOf(int own, QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};

} // namespace OvixGUIToolkit
