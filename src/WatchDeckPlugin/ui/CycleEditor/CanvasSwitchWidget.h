// One slot of the cycle editor: an empty drop page, or the page of one cycle element, which can be dragged elsewhere.
#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <string>

class CMVResourceModel;
class QDropEvent;
class Ui_CanvasSwitchWidget;

namespace WatchDeckPlugin {

class CCyleElement;

class CanvasSwitchWidget : public QWidget {
    Q_OBJECT

public:
    enum Type : int { EmptyPage = 0, ElementPage = 1 };

    explicit CanvasSwitchWidget(QWidget* parent = nullptr);
    ~CanvasSwitchWidget() override;

    /// The 1-based place in the editor's order, shown by the element; 0 until it has one.
    void SetIndex(int index);
    int GetIndex() const { return m_index; }
    /// 1 shows the element page and announces it; 0 the empty page; other values are only kept.
    void SetWidgetType(int type);
    int GetWidgetType() const { return m_type; }
    /// Turns to the element page without announcing it, and has the element show the view.
    void LoadView(const std::string& viewGuid);
    void SetSelected(bool selected, bool fromSelection);
    void SetMaximized(bool maximized);
    bool IsMaximized() const { return m_bMaximized; }
    void SetCycleID(const std::string& cycleGuid);
    void SetViewGUID(const std::string& viewGuid);
    std::string GetViewGUID() const;
    void SetResourceModel(CMVResourceModel* model);
    void SetScreenRect(const QRect& rect);
    void SetPageWidget(QWidget* page);

    void AddCycleElement(const QModelIndex& index) { emit signalAddCycleElement(index, false); }
    void AddCycleGroup(const QModelIndex& index) { emit signalAddCycleGroup(index, false); }
    void ReplaceCycleElement(const QModelIndex& index) { emit signalReplaceCycleElement(index); }
    void ReplaceCycleGroup(const QModelIndex& index) { emit signalReplaceCycleGroup(index); }

    CCyleElement& Element() const;
    /// The page names that the style sheet matches, for the look of the canvas.
    QString DefaultPageName() const;
    QString ConfigPageName() const;

signals:
    void signalWidgetTypeChanged();
    void signalWidgetSelect(int iSign);
    void signalAddCycleElement(QModelIndex miIndex, bool bView);
    void signalReplaceCycleElement(QModelIndex miIndex);
    void signalReplaceCycleGroup(QModelIndex miIndex);
    void signalAddCycleGroup(QModelIndex miIndex, bool bView);
    void SignalFirstDragEvent(QDropEvent* pEvent);
    void signalCloseCycleElement(int iSign);
    void signalExchangeWindow(int iSendIndex, int iToIndex);
    void signalDragWndEnter(int iSendIndex, int iToIndex);
    void signalMaxCycleElement(int iSign);

public slots:
    void OnsignalCloseCycleElement();
    void onSignalMaxCycleElement();
    void onDropReceive();
    void setMaxBtnOrMinBtn(bool bMax);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setLookNormal();
    void renamePages(const QString& defaultName, const QString& configName);
    void startElementDrag();
    void showHiddenElement();

    const std::unique_ptr<Ui_CanvasSwitchWidget> ui;
    int m_type = EmptyPage;
    int m_index = 0;
    QPoint m_pressPoint;
    bool m_bMaximized = false;
};

} // namespace WatchDeckPlugin
