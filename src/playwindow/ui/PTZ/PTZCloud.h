// The round direction control of the PTZ panel: eight ring sectors for the pan and tilt directions around a centre
// button for automatic rotation, numbered like a keypad (5 in the centre).
#pragma once

#include <QColor>
#include <QFrame>
#include <QGraphicsView>
#include <QPainterPath>
#include <QPoint>

#include <map>
#include <memory>
#include <vector>

class QGraphicsScene;

/// One shape of the disc with its state. It is never shown: it exists so that the style sheet can give each shape
/// its colours by object name.
class CPathWithStatus : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorNormal MEMBER m_colorNormal DESIGNABLE true)
    Q_PROPERTY(QColor m_colorHover MEMBER m_colorHover DESIGNABLE true)
    Q_PROPERTY(QColor m_colorPress MEMBER m_colorPress DESIGNABLE true)
    Q_PROPERTY(QColor m_colorCheck MEMBER m_colorCheck DESIGNABLE true)
    Q_PROPERTY(QColor m_colorDisable MEMBER m_colorDisable DESIGNABLE true)
    Q_PROPERTY(QColor m_colorForePress MEMBER m_colorForePress DESIGNABLE true)

public:
    enum Status { Normal = 0, Hovered = 1, Pressed = 2, Checked = 3, Disabled = 4 };

    explicit CPathWithStatus(QWidget* parent = nullptr);

    /// An invalid colour for a status outside the five.
    QColor StatusColor(int status) const;
    QColor StatusColor() const { return StatusColor(m_status); }
    QColor ForePressColor() const { return m_colorForePress; }

    int m_status = Normal;
    QPainterPath m_area;
    /// The outer arc of a ring sector, drawn as a highlight; empty for the other shapes.
    QPainterPath m_outline;

private:
    QColor m_colorNormal;
    QColor m_colorHover;
    QColor m_colorPress;
    QColor m_colorCheck;
    QColor m_colorDisable;
    QColor m_colorForePress;
};

/// The disc itself: geometry, painting and the mouse.
class CPTZCloud : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorCircle2InnerShadow MEMBER m_colorCircle2InnerShadow DESIGNABLE true)
    Q_PROPERTY(QColor m_colorCircle2OuterShadow MEMBER m_colorCircle2OuterShadow DESIGNABLE true)
    Q_PROPERTY(QColor m_colorCircle3InnerShadow MEMBER m_colorCircle3InnerShadow DESIGNABLE true)
    Q_PROPERTY(QColor m_colorCircle3OuterShadow MEMBER m_colorCircle3OuterShadow DESIGNABLE true)
    Q_PROPERTY(QColor m_colorCuttingLine MEMBER m_colorCuttingLine DESIGNABLE true)

public:
    static constexpr int kCentreSection = 5;
    static constexpr int kSide = 136;

    explicit CPTZCloud(QWidget* parent = nullptr);
    ~CPTZCloud() override;

    /// Checked or normal; any number but a section's does nothing. It does not repaint.
    void SetSectionChecked(int section, bool checked);
    /// Normal or disabled, then repaints.
    void SetSectionsEnabled(const std::vector<int>& sections, bool enabled);
    /// -1 when none; for tests and for the tool tip.
    int SectionStatus(int section) const;
    /// The section whose area holds the point, in the disc's own coordinates; -1 for none.
    int SectionAt(const QPoint& pos) const;

    // What the graphics view laid over the disc hands on from its viewport.
    void OnEnter(const QPoint& pos);
    void OnMove(const QPoint& pos);
    void OnLeave();
    void OnPress(QMouseEvent* event);
    void OnRelease(QMouseEvent* event);
    /// Forgets a press whose release will not come, such as one that a box or a popup took, and shows the disc
    /// unpressed; nothing is reported.
    void CancelPress();

signals:
    void signalPressSection(QMouseEvent* event, int section);
    void signalReleaseSection(QMouseEvent* event, int section);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Section = std::shared_ptr<CPathWithStatus>;

    void buildPaths();
    void buildShadows();
    // The first section under the point for which the filter holds, in the order of the table.
    Section hit(const QPoint& pos) const;
    int numberOf(const CPathWithStatus* section) const;
    void updateToolTip(int hitSection);
    void resetLoose();
    bool anyPressed() const;
    int hoverAt(const QPoint& pos);
    static QPoint relative(const QPoint& pos);

    QColor m_colorCircle2InnerShadow;
    QColor m_colorCircle2OuterShadow;
    QColor m_colorCircle3InnerShadow;
    QColor m_colorCircle3OuterShadow;
    QColor m_colorCuttingLine;

    // Ordered by number, which is also the order in which sections are scanned.
    std::map<int, Section> m_sections;
    CPathWithStatus* m_xorPath;
    CPathWithStatus m_directionRing;
    CPathWithStatus* m_circle3Path;
    CPathWithStatus* m_circle4Path;
    std::vector<QPainterPath> m_cuttingLines;
    QGraphicsScene* m_scene;
    QGraphicsView* m_view;
    int m_currentSection = -1;
    // The ring sector that the left press went down on, whose release is reported where no other one is.
    int m_pressedSection = -1;
};

/// A view laid over the disc that shows blurred shadow rings and hands the mouse of its viewport to the disc.
class CPTZGraphicsView : public QGraphicsView {
    Q_OBJECT

public:
    CPTZGraphicsView(QGraphicsScene* scene, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
