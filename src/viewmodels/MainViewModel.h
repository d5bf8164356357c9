// The views tree of a live-view page and of window cycling, with row buttons, look-ups and the creation of views.
#pragma once

#include "Views/ViewManagerModel.h"

#include <memory>

class CMainViewModel : public ScreenModelKit::CViewManagerModel {
    Q_OBJECT

public:
    // The tree that shows the model, which decides the buttons on its rows.
    enum class ModelType : unsigned { ResourcePanel = 0, CycleTree = 1, CycleEditor = 2, CustomCycleList = 3 };

    // Shows the custom views below their heading.
    explicit CMainViewModel(ovixzentor::IViewManager* manager, QObject* parent = nullptr);
    CMainViewModel(const ScreenModelKit::StruViewModelParam& options, ovixzentor::IViewManager* manager,
                   QObject* parent = nullptr);
    ~CMainViewModel() override;

    void SetModelType(ModelType type) { m_modelType = type; }
    ModelType GetModelType() const { return m_modelType; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Both keep a modal wait over `waitParent` until the new view's item is in the tree. They fail when the
    // view or this model is deleted before that.
    bool AddView(int splitType, const QString& name, const std::vector<std::string>& cameraGuids, QWidget* waitParent);
    bool AddCustomView(int splitType, const ovixzentor::CustomSplitStruct& split, const QString& name,
                       const std::vector<std::string>& cameraGuids, QWidget* waitParent);

    using CViewManagerModel::DeleteView;
    bool DeleteView(const QModelIndex& index) { return DeleteView(GetViewGUID(index)); }
    bool RenameView(const QModelIndex& index, const QString& name) { return ModifyViewName(GetViewGUID(index), name); }
    bool ModifyViewCameras(const QModelIndex& index, const std::vector<std::string>& cameraGuids);
    // Marks a view as having unsaved changes, or takes the mark off.
    bool SetEditing(const QModelIndex& index, bool editing);

    // Looks inside view groups too.
    QModelIndex FindIndexByGUID(const std::string& viewGuid, const QModelIndex& parent = {}) const;
    // The "new view" item.
    QModelIndex FindChildOfType105(const QModelIndex& parent = {}) const;
    QModelIndex GetCustomViewRootIndex() const;
    // A view group's item; an empty GUID stands for the group of all custom views.
    QModelIndex FindItemOfType107(const QString& groupGuid) const;
    // The items below one heading or view group, or below all of them.
    QModelIndexList GetViewListIndex(const QModelIndex& parent = {}) const;
    QModelIndex GetDefaultViewIndexBySplitType(int splitType) const;
    // Compares the texts shown, among them one that an editor has just written.
    bool CheckViewNameExists(const QString& name, int minimumCount) const;
    // Compares the stored names.
    QModelIndex FindViewIndexByName(const QString& name) const;
    // The smallest number that does not follow "NewView" in any name.
    int GetNextNewViewNumber() const;
    // The number of custom views for an item that shows none of them.
    int GetCustomViewPosition(const QModelIndex& index) const;
    static ScreenModelKit::NodeType::Type GetNodeType(const QModelIndex& index);

signals:
    // The item still exists while this is emitted.
    void SignalCustomViewRemoved(const QModelIndex& miCamera);

private:
    struct Creation;

    QVariant resourcePanelData(const QModelIndex& index, int role) const;
    QVariant buttonData(const QModelIndex& index, int role) const;
    QModelIndexList childrenOf(const QModelIndex& parent) const;

    bool awaitItem(const std::string& viewGuid, QWidget* waitParent);
    void onEventDuringCreation(const ScreenModelKit::CViewManagerEvent& event);
    void OnCreateWait(const QModelIndex& miParent, int iStart);
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart);

    std::unique_ptr<Creation> m_pCreation;
    ModelType m_modelType = ModelType::ResourcePanel;
};
