// Renames the views, groups and cameras of the resource tree in place. A refused name gives way to the stored one.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QModelIndex>
#include <QObject>

class CMVResourceView;

namespace WatchDeckPlugin {

class CTreeRenamer : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        CMVResourceView* m_pResource;
    };

    CTreeRenamer(const PageContext& context, const Widgets& widgets);

    /// Takes a row of the tree; an invalid one starts nothing.
    void StartEditing(const QModelIndex& row);
    /// Takes an item of the views model. Tells the operator when the name is blank or taken.
    bool RenameCustomView(const QModelIndex& view, const QString& name);

private:
    void onGroupMenuModifyName(const QModelIndex& row);
    void onNameEditingFinished(const QModelIndex& row);
    void onViewGroupNameEditingFinished(const QModelIndex& row);

    bool renameResource(const QModelIndex& row, const QString& oldName) const;
    bool mayManageGroups() const;

    const PageContext& m_context;
    const Widgets m_ui;
};

} // namespace WatchDeckPlugin
