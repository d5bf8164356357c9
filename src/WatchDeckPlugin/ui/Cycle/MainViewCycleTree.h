// The tree of the cycle tab. It turns a click on a row's button into the request that the row stands for, once it
// has seen that there is something to cycle.
#pragma once

#include <ScreenModelKit/ExpandTreeView.h>

namespace WatchDeckPlugin {

class CCyleModel;

class CMainViewCycleTree : public ScreenModelKit::CExpandTreeView {
    Q_OBJECT

public:
    explicit CMainViewCycleTree(QWidget* parent = nullptr);

    void OnItemClicked(const QModelIndex& miIndex, OvixGUIToolkit::CItemDataRole enumTypeRole);
    /// Marks the row of the view that the running cycle shows. The index is one of the cycle tab's views model.
    void SetItemUsing(const QModelIndex& index, bool bUsing);

    CCyleModel* cycleModel() const;

signals:
    void SignalGroupItemCycleClick(const QModelIndex& miIndex);
    /// The index is one of the views model that the multi-window branch shows.
    void SignalViewItemCycleClick(const QModelIndex& miIndex);
    void signalViewAllCamerasCycleClick(const QModelIndex& miIndex);
    void signalAddViewGroupClick(const QModelIndex& miIndex);
    void signalModifyViewGroup(const QModelIndex& miIndex);
    void signalDeleteViewGroup(const QModelIndex& miIndex);
    void signalAddCustomWndCycle(const QModelIndex& miIndex);
    void signalModifyCustomWndCycle(const QModelIndex& miIndex);
    void signalDeleteCustomWndCycle(const QModelIndex& miIndex);
    void SignalCustomCycleGroupClick(const QModelIndex& miIndex);

private:
    QModelIndex viewsModelIndex(const QModelIndex& treeIndex) const;
    void warn(const char* text);
};

} // namespace WatchDeckPlugin
