// The tree of the resource panel: the views on top, the filtered camera groups below.
#pragma once

#include <OvixGUIToolkit/model/CombinationModel.h>

#include <QAbstractProxyModel>

class CMainViewGroupModel;
class CMainViewModel;

class CMVResourceModel : public OvixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    enum Source : int { ViewsSource = 1, GroupsSource = 2 };

    explicit CMVResourceModel(QObject* parent = nullptr);

    // Replaces both sub-models, which stay their owners'. Does nothing when either is null.
    void SetModels(QAbstractItemModel* viewsModel, QAbstractProxyModel* groupFilterModel);

    // Between this tree and the views model or the camera-group model behind the filter; true when `out` is valid.
    bool MapToSourceIndex(QModelIndex& out, const QModelIndex& index, int which) const;
    bool MapFromSourceIndex(QModelIndex& out, const QModelIndex& sourceIndex, int which) const;

    // Null when there is none, or one of another class.
    CMainViewModel* GetViewsModel() const;
    CMainViewGroupModel* GetGroupModel() const;
    QAbstractProxyModel* GetGroupFilterModel() const { return m_pGroupFilterModel; }

private:
    QPointer<QAbstractItemModel> m_pViewsModel;
    QPointer<QAbstractProxyModel> m_pGroupFilterModel;
};
