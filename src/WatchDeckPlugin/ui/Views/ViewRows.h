// Between the rows of a page's resource tree and the items of its views model; invalid where there is no counterpart.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>
#include <viewmodels/MVResourceModel.h>

namespace WatchDeckPlugin {

inline QModelIndex RowOfView(const PageContext& context, const QModelIndex& view)
{
    QModelIndex row;
    context.resources.MapFromSourceIndex(row, view, CMVResourceModel::ViewsSource);
    return row;
}

inline QModelIndex ViewOfRow(const PageContext& context, const QModelIndex& row)
{
    QModelIndex view;
    context.resources.MapToSourceIndex(view, row, CMVResourceModel::ViewsSource);
    return view;
}

} // namespace WatchDeckPlugin
