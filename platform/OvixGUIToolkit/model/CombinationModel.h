// One tree made of several live item models.
#pragma once

#include "StandardItemModel.h"

#include <QHash>
#include <QPointer>

#include <vector>

namespace OvixGUIToolkit {

/// The rows of the root model are the top level, and the first of them is the heading: the rows of
/// the sub-models follow its own children. Without a heading they are the top level themselves.
class CCombination_Model : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit CCombination_Model(QObject* parent = nullptr);

    CStandardItemModel* GetRootModel() const { return m_root; }
    /// A new combination has no columns.
    void SetColumnCount(int count);

    /// Appends the model's rows and returns its position; -1 for null or a model already here.
    int AddModel(QAbstractItemModel* model);
    /// These take the rows out and leave the models alive.
    void RemoveModel(QAbstractItemModel* model);
    void RemoveAllModels();
    /// These also delete the models that are children of the combination.
    void DeleteModel(QAbstractItemModel* model);
    void DeleteAllModels();

    QList<QAbstractItemModel*> GetAllModels() const;
    QAbstractItemModel* GetModel(int position) const;
    int GetModelCount() const { return static_cast<int>(m_subModels.size()); }

    /// Takes an index of the root model, of a sub-model, or of a model nested in one at any depth.
    QModelIndex MapFromSource(const QModelIndex& source) const;
    /// Gives an index of the root model or of a direct sub-model.
    QModelIndex MapToSource(const QModelIndex& index) const;

    using QObject::parent;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    /// The children of one source parent. An index carries the id of its branch, not a pointer,
    /// so an index that was held for too long reads as empty instead of crashing.
    struct Branch {
        QPointer<QAbstractItemModel> model;
        QPersistentModelIndex parent;
        bool isTopLevel = false;
    };

    struct SubModel {
        QAbstractItemModel* model = nullptr;
        quintptr topBranch = 0;
        int shownRows = 0;
    };

    void follow(QAbstractItemModel* model);
    void followRows(QAbstractItemModel* model);
    void showRows(QAbstractItemModel* model);
    void hideRows(QAbstractItemModel* model);
    void beforeRowChange(const QAbstractItemModel* model, const QModelIndex& parent, int first);
    void afterRowChange(const QAbstractItemModel* model, const QModelIndex& parent, int first);
    void countRows(const QAbstractItemModel* model);
    void beginLayoutChange();
    void endLayoutChange(const QAbstractItemModel* model);
    void forget(const QAbstractItemModel* model);

    int positionOf(const QAbstractItemModel* model) const;
    QModelIndex heading() const;
    QModelIndex mapParent(const QAbstractItemModel* model, const QModelIndex& sourceParent) const;
    int rowOffset(const QAbstractItemModel* model, bool isTopLevel) const;
    int rowsBefore(int position) const;
    quintptr addBranch(const Branch& branch) const;
    quintptr branchOf(const QAbstractItemModel* model, const QModelIndex& sourceParent) const;
    void dropBranches(const QAbstractItemModel* removedModel = nullptr);

    CStandardItemModel* m_root;
    std::vector<SubModel> m_subModels;
    int m_columns = 0;

    mutable QHash<quintptr, Branch> m_branches;
    mutable QHash<QPersistentModelIndex, quintptr> m_branchOfParent;
    mutable quintptr m_lastBranch = 0;
    quintptr m_rootBranch;

    QModelIndexList m_indexesBeforeLayout;
    QList<QPersistentModelIndex> m_sourcesBeforeLayout;
};

} // namespace OvixGUIToolkit
