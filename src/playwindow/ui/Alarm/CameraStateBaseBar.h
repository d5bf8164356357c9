// One state of a camera, painted as a round icon, or as a pill of icon and text where there is room.
#pragma once

#include <QPixmap>
#include <QWidget>

class CCameraStateBaseBar : public QWidget {
    Q_OBJECT

public:
    enum class DisplayMode { Full, IconOnly, SmallIconOnly };

    explicit CCameraStateBaseBar(QWidget* parent);

    void SetStateIcon(const QPixmap& icon, const QString& text);
    void SetDisplayMode(DisplayMode mode);

    /// Whether the state is on; unlike isVisible(), this holds while the strip is taken away.
    bool IsShown() const { return m_bShown; }
    void SetShown(bool shown);

    /// The width with the text, in whatever mode; 0 while the state is off.
    int GetContentWidth() const;
    QSize sizeHint() const override;
    QPainterPath GetOutline() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool showsText() const { return m_mode == DisplayMode::Full && !m_text.isEmpty(); }
    int iconSize() const;
    int iconWidth() const { return m_icon.isNull() ? 0 : iconSize(); }
    int paddedTextWidth() const;
    void refit();

    QPixmap m_icon;
    QString m_text;
    DisplayMode m_mode = DisplayMode::Full;
    bool m_bShown = false;
};
