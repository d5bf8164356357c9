// Lays widgets out left to right, and starts a new row where the next one would not fit.
#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

namespace OvixGUIToolkit {

class QFlowLayout : public QLayout {
    Q_OBJECT

public:
    /// A negative margin or spacing takes the style's.
    QFlowLayout(QWidget* parent, int margin = -1, int horizontalSpacing = -1, int verticalSpacing = -1);
    ~QFlowLayout() override;

    /// At the end for a position outside the list.
    void insertWidget(int index, QWidget* widget);
    /// Above and below the rows, and left and right of them.
    void setMargin(int vertical, int horizontal);
    void setHorizontalSpacing(int spacing) { m_horizontalSpacing = spacing; }
    void setVerticalSpacing(int spacing) { m_verticalSpacing = spacing; }
    int horizontalSpacing() const;
    int verticalSpacing() const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool place) const;
    int spacingOf(QStyle::PixelMetric metric, int chosen) const;

    QList<QLayoutItem*> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};

} // namespace OvixGUIToolkit
