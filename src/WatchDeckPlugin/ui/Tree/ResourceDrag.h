// What a drag from the resource tree carries, and the picture that it shows.
#pragma once

#include <QVariantMap>

#include <optional>

class CMVResourceView;
class QModelIndex;

namespace WatchDeckPlugin {

struct ResourceDrag {
    /// By the names of DragProperty.
    QVariantMap properties;
    const char* picture;

    /// Empty for a row that cannot be dragged. The cycle editor wants a group's members with the group.
    static std::optional<ResourceDrag> Of(const CMVResourceView& view, const QModelIndex& row, bool withMembers);

    /// Returns when the drag has ended.
    void Run(QWidget& source) const;
};

} // namespace WatchDeckPlugin
