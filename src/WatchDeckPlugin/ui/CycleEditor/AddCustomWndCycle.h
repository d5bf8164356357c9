// The page on which the operator builds a custom window cycle: a canvas for each step, and the resource tree.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class CMainViewGroupModel;
class CMainViewModel;
class CMVResourceModel;
class CMVResourceView;
class Ui_AddCustomWndCycle;

namespace OvixGUIToolkit {
class QFlowLayout;
}

namespace WatchDeckPlugin {

class CanvasSwitchWidget;

class AddCustomWndCycle : public QWidget {
    Q_OBJECT

public:
    /// A cycle has at most this many steps; one more canvas waits empty at the end.
    static constexpr int kMaxElements = 20;

    explicit AddCustomWndCycle(QWidget* parent = nullptr);
    ~AddCustomWndCycle() override;

    /// Shows the stored cycle: one canvas for each of its views, and the empty one.
    void LoadCustomCycle(const std::string& cycleGuid);
    std::string GetCustomCycleID() const { return m_cycleGuid; }
    /// After a rename.
    void SetCycleName(const QString& name);

    /// The page over which the elements open their custom division editor.
    void SetScreenRect(const QRect& rect);
    void SetPageWidget(QWidget* page);

    CMVResourceView& ResourceView() const;
    /// The canvases in cycle order; the last one is the empty canvas.
    const std::vector<CanvasSwitchWidget*>& Canvases() const { return m_canvases; }

public slots:
    void onCreateANewCanvas();
    void onWindowSelect(int iSign);
    void onSignalCloseCycleElement(int iSign);
    void onSignalMaxCycleElement(int iSign);
    void onSignalExchangeWindow(int iSendIndex, int iToIndex);
    void onSignalDragWndEnter(int iSendIndex, int iToIndex);
    void onHideWindowShade();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Geometry {
        int tileWidth = 0;
        int tileHeight = 0;
        int horizontalMargin = 0;
        int verticalMargin = 0;
    };

    void buildModels();
    void connectCanvas(CanvasSwitchWidget& canvas);
    void onAddElement(const QModelIndex& index);
    void onReplaceElement(const QModelIndex& index);
    void onReplaceViewGroup(const QModelIndex& index);
    void onAddViewGroup(const QModelIndex& index);
    /// The selected canvas, or a notice when there is none.
    CanvasSwitchWidget* selectedOrNotice();

    void CreateCanvas(const std::string& viewGuid);
    CanvasSwitchWidget* freeCanvas();
    CanvasSwitchWidget* canvasNumbered(int number) const;
    void ExchangeCanvases(int first, int second);
    /// False, with nothing written, when the record cannot be read or the store refuses.
    bool SaveCustomCycle();
    /// Stores the order shown, or shows the order from before the change again.
    void storeOrUndo(const std::vector<CanvasSwitchWidget*>& before);
    void UpdateCanvasLayout();
    Geometry ComputeCanvasGeometry(int count = -1) const;
    void RestoreMaximizedCanvas();
    void measureHeader();
    void showName(const QString& name);
    void notify(const char* key);

    const std::unique_ptr<Ui_AddCustomWndCycle> ui;
    CMVResourceModel* m_pResourceModel = nullptr;
    std::unique_ptr<CMainViewGroupModel> m_pGroupModel;
    CMainViewModel* m_pViewModel = nullptr; // a child of the group model
    std::vector<CanvasSwitchWidget*> m_canvases;
    std::vector<QPointer<CanvasSwitchWidget>> m_pool;
    QPointer<CanvasSwitchWidget> m_pSelected;
    QPointer<CanvasSwitchWidget> m_pMaximized;
    std::unique_ptr<QWidget> m_pPlaceholder;
    OvixGUIToolkit::QFlowLayout* m_pFlowLayout = nullptr;
    std::string m_cycleGuid;
    QRect m_screenRect;
    QPointer<QWidget> m_pageWidget;
};

} // namespace WatchDeckPlugin
