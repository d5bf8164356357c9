// Places a page's play windows by division, and knows every division there is.
#pragma once

#include "Divisions.h"

#include <QPointer>
#include <QWidget>

namespace OvixGUIToolkit {

class CWidgetLayoutMgr : public QObject {
    Q_OBJECT

public:
    using SplitType = SplitTypeData::SplitType;

    /// Left and Right walk through the positions and wrap around; Up and Down follow the grid.
    enum Direction : int { Left = 0, Up = 1, Right = 2, Down = 3 };

    explicit CWidgetLayoutMgr(QObject* parent = nullptr);

    /// The files add custom divisions and may rearrange built-in ones; none of them has to exist.
    bool Init(const QStringList& files, QWidget* container, const QList<QWidget*>& widgets, SplitType type);
    /// Lays out another list of windows in the same container; false before Init.
    bool ResetWidgets(const QList<QWidget*>& widgets, SplitType type);

    /// Both end a maximised state. False, with nothing changed, for an unknown or unsound division
    /// or one that needs more windows than there are.
    bool ReDisplay(SplitType type);
    bool ReDisplay(const CLayoutElementConfig& config); // shown as SplitTypeData::ViewCustom
    SplitType GetSplitType() const { return m_type; }

    /// 0, an empty text or null for an unknown division.
    int GetWndCountByType(SplitType type) const;
    int GetVirtualWndCountByType(SplitType type) const; // the cells of its grid
    QString GetLayoutNameByType(SplitType type) const;
    const CLayoutElementConfig* GetLayoutElementConfig(SplitType type) const;
    /// The candidate with the fewest windows from `count` to `maxCount`, else the largest below that.
    SplitType GetSuitableLayoutType(int count, int maxCount, const QVector<SplitType>& candidates) const;

    /// The columns (width) and rows (height) that a window covers; -1 by -1 when it has no place.
    QSize GetWidgetSpan(const QWidget* widget) const;
    QSize GetWidgetSpan(SplitType type, int position) const;
    QWidget* GetWidget(int position) const { return m_widgets.value(position); }
    /// Null when the window has no place in the division.
    QWidget* GetWidget(const QWidget* widget, Direction direction) const;

    void ShowMaximized(QWidget* widget);
    void ShowNormal();
    bool Maximized(const QWidget* widget) const { return widget && widget == m_maximized; }
    bool GetMaxState() const { return !m_maximized.isNull(); }

    /// The divisions that the operator has drawn, in ascending order.
    void GetCustomLayoutType(QVector<SplitType>& types) const;
    void ReLoadCustomLayout(const QString& file);
    bool CustomLayoutConfigSaveAs(SplitType type, SplitType savedAs, const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(SplitType type, const CLayoutElementConfig& config);
    bool display(SplitType type, const CLayoutElementConfig& config);
    int positionOf(const QWidget* widget) const;
    QRect placeOf(int position) const;
    void placeWidgets();

    Divisions m_divisions;
    SplitType m_type = SplitTypeData::NoSplit;
    CLayoutElementConfig m_shown; // a copy, since the operator may delete the division on show
    QPointer<QWidget> m_container;
    QVector<QPointer<QWidget>> m_widgets;
    QPointer<QWidget> m_maximized;
};

} // namespace OvixGUIToolkit
