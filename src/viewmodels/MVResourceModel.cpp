/*
 * Joins the views model and the filtered group model into one single-column tree and translates
 * indexes between that tree and the models behind it. SetModels() must come first; until then the
 * getters find no model. Group indexes pass through two layers, this tree and the filter, in
 * opposite order for each direction. The sub-models are held by guarded pointers, which become
 * null when a model is deleted.
 */
#include "MVResourceModel.h"

#include "MainViewGroupModel.h"
#include "MainViewModel.h"

#include <QDebug>

CMVResourceModel::CMVResourceModel(QObject* parent) : CCombination_Model(parent)
{
    SetColumnCount(1);
}

void CMVResourceModel::SetModels(QAbstractItemModel* viewsModel, QAbstractProxyModel* groupFilterModel)
{
    if (!viewsModel || !groupFilterModel)
        return;

    RemoveAllModels();
    m_pViewsModel = viewsModel;
    m_pGroupFilterModel = groupFilterModel;
    const int viewsId = AddModel(viewsModel);
    qDebug() << "add view model" << viewsId;
    const int groupsId = AddModel(groupFilterModel);
    qDebug() << "add group filter model" << groupsId;
}

// On false, `out` is either untouched or overwritten with an invalid index.
bool CMVResourceModel::MapToSourceIndex(QModelIndex& out, const QModelIndex& index, int which) const
{
    const QModelIndex source = MapToSource(index);
    if (!source.isValid())
        return false;

    if (which == ViewsSource && source.model() == m_pViewsModel)
        out = source;
    else if (which == GroupsSource && source.model() == m_pGroupFilterModel)
        out = m_pGroupFilterModel->mapToSource(source);
    else
        return false;
    return out.isValid();
}

bool CMVResourceModel::MapFromSourceIndex(QModelIndex& out, const QModelIndex& sourceIndex, int which) const
{
    if (!sourceIndex.isValid())
        return false;

    if (which == ViewsSource)
        out = MapFromSource(sourceIndex);
    else if (which == GroupsSource && m_pGroupFilterModel && sourceIndex.model() == m_pGroupFilterModel->sourceModel())
        out = MapFromSource(m_pGroupFilterModel->mapFromSource(sourceIndex));
    else
        return false;
    return out.isValid();
}

CMainViewModel* CMVResourceModel::GetViewsModel() const
{
    return qobject_cast<CMainViewModel*>(m_pViewsModel);
}

CMainViewGroupModel* CMVResourceModel::GetGroupModel() const
{
    return m_pGroupFilterModel ? qobject_cast<CMainViewGroupModel*>(m_pGroupFilterModel->sourceModel()) : nullptr;
}
