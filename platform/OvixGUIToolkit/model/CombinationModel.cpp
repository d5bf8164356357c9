#include "CombinationModel.h"

#include <utility>

namespace OvixGUIToolkit {

CCombination_Model::CCombination_Model(QObject* parent)
    : QAbstractItemModel(parent), m_root(new CStandardItemModel(this)), m_rootBranch(addBranch({m_root, {}, true}))
{
    follow(m_root);
    connect(m_root, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(m_root, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(m_root, &QAbstractItemModel::modelReset, this, [this] {
        dropBranches();
        endResetModel();
    });
}

void CCombination_Model::SetColumnCount(int count)
{
    if (count == m_columns)
        return;
    beginResetModel();
    m_columns = count;
    m_root->setColumnCount(count);
    endResetModel();
}

int CCombination_Model::AddModel(QAbstractItemModel* model)
{
    if (!model || positionOf(model) >= 0)
        return -1;
    m_subModels.push_back({model, addBranch({model, {}, true}), 0});
    follow(model);
    // The reset of one sub-model leaves the rows of the others expanded and selected.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this, model] { hideRows(model); });
    connect(model, &QAbstractItemModel::modelReset, this, [this, model] {
        dropBranches();
        showRows(model);
    });
    connect(model, &QObject::destroyed, this, [this, model] {
        beginResetModel();
        forget(model);
        endResetModel();
    });
    showRows(model);
    return positionOf(model);
}

void CCombination_Model::RemoveModel(QAbstractItemModel* model)
{
    if (positionOf(model) < 0)
        return;
    hideRows(model);
    model->disconnect(this);
    forget(model);
}

void CCombination_Model::RemoveAllModels()
{
    while (!m_subModels.empty())
        RemoveModel(m_subModels.back().model);
}

void CCombination_Model::DeleteModel(QAbstractItemModel* model)
{
    if (positionOf(model) < 0)
        return;
    RemoveModel(model);
    if (model->QObject::parent() == this)
        delete model;
}

void CCombination_Model::DeleteAllModels()
{
    while (!m_subModels.empty())
        DeleteModel(m_subModels.back().model);
}

QList<QAbstractItemModel*> CCombination_Model::GetAllModels() const
{
    QList<QAbstractItemModel*> models;
    for (const SubModel& subModel : m_subModels)
        models.append(subModel.model);
    return models;
}

QAbstractItemModel* CCombination_Model::GetModel(int position) const
{
    return position >= 0 && position < GetModelCount() ? m_subModels[position].model : nullptr;
}

QModelIndex CCombination_Model::MapFromSource(const QModelIndex& source) const
{
    const QAbstractItemModel* model = source.model();
    if (!model || model == this)
        return source;
    if (model == m_root || positionOf(model) >= 0) {
        const QModelIndex sourceParent = source.parent();
        const int row = source.row() + rowOffset(model, !sourceParent.isValid());
        return createIndex(row, source.column(), branchOf(model, sourceParent));
    }
    for (const SubModel& subModel : m_subModels) {
        const auto* nested = qobject_cast<const CCombination_Model*>(subModel.model);
        const QModelIndex inNested = nested ? nested->MapFromSource(source) : QModelIndex();
        if (inNested.isValid())
            return MapFromSource(inNested);
    }
    return {};
}

QModelIndex CCombination_Model::MapToSource(const QModelIndex& index) const
{
    const auto branch = m_branches.constFind(index.internalId());
    if (index.model() != this || branch == m_branches.cend() || !branch->model)
        return {};
    if (!branch->isTopLevel && !branch->parent.isValid())
        return {};
    const int row = index.row() - rowOffset(branch->model, branch->isTopLevel);
    return branch->model->index(row, index.column(), branch->parent);
}

QModelIndex CCombination_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    const QModelIndex sourceParent = MapToSource(parent);
    if (sourceParent == heading() && row >= rowsBefore(0)) {
        int end = rowsBefore(0);
        for (const SubModel& subModel : m_subModels) {
            end += subModel.shownRows;
            if (row < end)
                return createIndex(row, column, subModel.topBranch);
        }
    }
    return createIndex(row, column, branchOf(parent.isValid() ? sourceParent.model() : m_root, sourceParent));
}

QModelIndex CCombination_Model::parent(const QModelIndex& child) const
{
    // A copy, because mapping may add branches.
    const Branch branch = m_branches.value(child.internalId());
    if (!branch.isTopLevel)
        return MapFromSource(branch.parent);
    return mapParent(branch.model, {});
}

int CCombination_Model::rowCount(const QModelIndex& parent) const
{
    const QModelIndex sourceParent = MapToSource(parent);
    if (parent.isValid() && (parent.column() > 0 || !sourceParent.isValid()))
        return 0;
    if (sourceParent == heading())
        return rowsBefore(GetModelCount());
    return parent.isValid() ? sourceParent.model()->rowCount(sourceParent) : m_root->rowCount();
}

int CCombination_Model::columnCount(const QModelIndex&) const
{
    return m_columns;
}

QVariant CCombination_Model::data(const QModelIndex& index, int role) const
{
    return MapToSource(index).data(role);
}

bool CCombination_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex source = MapToSource(index);
    return source.isValid() && m_branches.value(index.internalId()).model->setData(source, value, role);
}

Qt::ItemFlags CCombination_Model::flags(const QModelIndex& index) const
{
    return MapToSource(index).flags();
}

QVariant CCombination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_root->headerData(section, orientation, role);
}

bool CCombination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    return m_root->setHeaderData(section, orientation, value, role);
}

void CCombination_Model::follow(QAbstractItemModel* model)
{
    followRows(model);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                if (first.isValid() && last.isValid() && first.column() < m_columns) {
                    const QModelIndex lastShown = last.siblingAtColumn(qMin(last.column(), m_columns - 1));
                    emit dataChanged(MapFromSource(first), MapFromSource(lastShown), roles);
                }
            });
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &CCombination_Model::beginLayoutChange);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, &CCombination_Model::beginLayoutChange);
    connect(model, &QAbstractItemModel::layoutChanged, this, [this, model] { endLayoutChange(model); });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this, model] { endLayoutChange(model); });
}

void CCombination_Model::followRows(QAbstractItemModel* model)
{
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this, model](const QModelIndex& parent, int first, int last) {
                beforeRowChange(model, parent, first);
                const int offset = rowOffset(model, !parent.isValid());
                beginInsertRows(mapParent(model, parent), offset + first, offset + last);
            });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this, model](const QModelIndex& parent, int first) {
        countRows(model);
        endInsertRows();
        afterRowChange(model, parent, first);
    });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, model](const QModelIndex& parent, int first, int last) {
                beforeRowChange(model, parent, first);
                const int offset = rowOffset(model, !parent.isValid());
                beginRemoveRows(mapParent(model, parent), offset + first, offset + last);
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, model](const QModelIndex& parent, int first) {
        countRows(model);
        endRemoveRows();
        dropBranches();
        afterRowChange(model, parent, first);
    });
}

void CCombination_Model::showRows(QAbstractItemModel* model)
{
    const int rows = model->rowCount();
    if (rows == 0)
        return;
    const int first = rowOffset(model, true);
    beginInsertRows(mapParent(model, {}), first, first + rows - 1);
    countRows(model);
    endInsertRows();
}

void CCombination_Model::hideRows(QAbstractItemModel* model)
{
    const int rows = m_subModels[positionOf(model)].shownRows;
    if (rows == 0)
        return;
    const int first = rowOffset(model, true);
    beginRemoveRows(mapParent(model, {}), first, first + rows - 1);
    m_subModels[positionOf(model)].shownRows = 0;
    endRemoveRows();
}

// A change of the root model's first row is a change of the heading, so the sub-models move house.
void CCombination_Model::beforeRowChange(const QAbstractItemModel* model, const QModelIndex& parent, int first)
{
    if (model == m_root && !parent.isValid() && first == 0) {
        for (QAbstractItemModel* subModel : GetAllModels())
            hideRows(subModel);
    }
}

void CCombination_Model::afterRowChange(const QAbstractItemModel* model, const QModelIndex& parent, int first)
{
    if (model == m_root && !parent.isValid() && first == 0) {
        for (QAbstractItemModel* subModel : GetAllModels())
            showRows(subModel);
    }
}

void CCombination_Model::countRows(const QAbstractItemModel* model)
{
    if (const int position = positionOf(model); position >= 0)
        m_subModels[position].shownRows = model->rowCount();
}

void CCombination_Model::beginLayoutChange()
{
    emit layoutAboutToBeChanged();
    m_indexesBeforeLayout = persistentIndexList();
    m_sourcesBeforeLayout.clear();
    for (const QModelIndex& index : qAsConst(m_indexesBeforeLayout))
        m_sourcesBeforeLayout.append(MapToSource(index));
}

void CCombination_Model::endLayoutChange(const QAbstractItemModel* model)
{
    countRows(model);
    QModelIndexList indexesNow;
    for (const QPersistentModelIndex& source : std::exchange(m_sourcesBeforeLayout, {}))
        indexesNow.append(MapFromSource(source));
    changePersistentIndexList(std::exchange(m_indexesBeforeLayout, {}), indexesNow);
    dropBranches();
    emit layoutChanged();
}

void CCombination_Model::forget(const QAbstractItemModel* model)
{
    const auto subModel = m_subModels.begin() + positionOf(model);
    m_branches.remove(subModel->topBranch);
    m_subModels.erase(subModel);
    dropBranches(model);
}

int CCombination_Model::positionOf(const QAbstractItemModel* model) const
{
    for (int position = 0; position < GetModelCount(); ++position) {
        if (m_subModels[position].model == model)
            return position;
    }
    return -1;
}

QModelIndex CCombination_Model::heading() const
{
    return m_root->index(0, 0);
}

QModelIndex CCombination_Model::mapParent(const QAbstractItemModel* model, const QModelIndex& sourceParent) const
{
    return MapFromSource(sourceParent.isValid() || model == m_root ? sourceParent : heading());
}

int CCombination_Model::rowOffset(const QAbstractItemModel* model, bool isTopLevel) const
{
    return isTopLevel && model != m_root ? rowsBefore(positionOf(model)) : 0;
}

int CCombination_Model::rowsBefore(int position) const
{
    int rows = m_root->rowCount(heading());
    for (int before = 0; before < position; ++before)
        rows += m_subModels[before].shownRows;
    return rows;
}

quintptr CCombination_Model::addBranch(const Branch& branch) const
{
    m_branches.insert(++m_lastBranch, branch);
    return m_lastBranch;
}

quintptr CCombination_Model::branchOf(const QAbstractItemModel* model, const QModelIndex& sourceParent) const
{
    const int position = positionOf(model);
    if (!sourceParent.isValid())
        return position < 0 ? m_rootBranch : m_subModels[position].topBranch;
    // A persistent index hashes by identity, so it stays a valid key while its row moves.
    const QPersistentModelIndex key(sourceParent);
    quintptr& id = m_branchOfParent[key];
    if (id == 0)
        id = addBranch({position < 0 ? m_root : m_subModels[position].model, key, false});
    return id;
}

void CCombination_Model::dropBranches(const QAbstractItemModel* removedModel)
{
    for (auto entry = m_branchOfParent.begin(); entry != m_branchOfParent.end();) {
        if (entry.key().isValid() && entry.key().model() != removedModel) {
            ++entry;
        } else {
            m_branches.remove(entry.value());
            entry = m_branchOfParent.erase(entry);
        }
    }
}

} // namespace OvixGUIToolkit
