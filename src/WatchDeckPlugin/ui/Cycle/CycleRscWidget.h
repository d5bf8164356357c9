// The cycle tab's panel: a search box over the cycle tree. It relays the starts of cycles to the page, and adds,
// renames, deletes and opens custom window cycles and view groups itself.
#pragma once

#include <QModelIndex>
#include <QWidget>

#include <string>

namespace OvixGUIToolkit {
class CLocationViewWidget;
}

namespace WatchDeckPlugin {

class CAddMultiWndCycle;
class CCyleModel;
class CMainViewCycleTree;

class CCyleRscWidget : public QWidget {
    Q_OBJECT

public:
    /// The editor is the second page of the page's cycle side.
    static constexpr int kEditorPage = 1;
    static constexpr int kMaxCustomCycles = 10;

    explicit CCyleRscWidget(QWidget* parent = nullptr);
    ~CCyleRscWidget() override;

    /// Builds the tree's model, once.
    void InitModel();
    bool IsModelInited() const { return m_bInitModel; }
    CMainViewCycleTree* GetCycleTree() const { return m_pCycleTreeView; }
    /// Null before InitModel.
    CCyleModel* GetCycleModel() const { return m_pCycleModel; }
    /// Made on first use, once the views that it lists are there.
    CAddMultiWndCycle* GetMultiWndCycleDialog();

    /// Deletes the cycle from the store; the tree follows the store's notice.
    void deleteCustomCycle(const std::string& strCycleGroupGuid);

signals:
    void SignalGroupItemCycleClick(const QModelIndex& miIndex);
    void SignalViewItemCycleClick(const QModelIndex& miIndex);
    void signalViewAllCamerasCycleClick(const QModelIndex& miIndex);
    // Declared for those who listen to the panel; the panel runs these itself.
    void signalAddViewGroupClick(const QModelIndex& miIndex);
    void signalModifyViewGroup(const QModelIndex& miIndex);
    void signalDeleteViewGroup(const QModelIndex& miIndex);
    /// Page 1 is the custom-cycle editor, opened for that cycle.
    void signalSwitchPage(int iPage, std::string strCycleGroupGuid);
    void signalStartCustomCycle(std::string strCycleGroupGuid);
    /// The operator confirmed the deletion; the page decides whether it may happen.
    void signalDelateCustomCycle(std::string strCycleGroupGuid);
    /// The new name is stored.
    void signalNameChange(std::string strCycleGroupGuid, QString strName);
    /// The first custom cycle is being made.
    void signalShowGuide();

private:
    void onAddViewGroup(const QModelIndex& index);
    void onModifyViewGroup(const QModelIndex& index);
    void onRemoveViewGroup(const QModelIndex& index);
    void onAddCustomCycle(const QModelIndex& index);
    void onModifyCustomCycleName(const QModelIndex& index);
    void onDeleteCustomCycle(const QModelIndex& index);
    void onStartCustomCycleGroup(const QModelIndex& index);
    void onModifyCustomCycle(const QModelIndex& index);
    void OnSignalEditingFinished(const QModelIndex& index);

    void editCustomCycle(const std::string& cycleGuid);
    void startEditing(const QModelIndex& index);
    void notify(const QString& text);

    OvixGUIToolkit::CLocationViewWidget* m_cycleSearchEdit;
    CMainViewCycleTree* m_pCycleTreeView;
    CCyleModel* m_pCycleModel = nullptr;
    CAddMultiWndCycle* m_pAddMultiWndCycle = nullptr;
    bool m_bInitModel = false;
    // What the item showed before the operator began to type, for a rename that cannot be stored.
    QString m_strNameBeforeEdit;
    // The GUID of a new cycle whose rename waits for the tree to list it; empty when none waits.
    std::string m_strRenameWhenListed;
};

} // namespace WatchDeckPlugin
