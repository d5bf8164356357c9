// Keeps the resource tree's selection in step with the selected window and, on the primary page, with the host.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

class CMVResourceView;

namespace WatchDeckPlugin {

class CTreeSelection : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        CMVResourceView* m_pResource;
    };

    CTreeSelection(const PageContext& context, const Widgets& widgets);

    /// To be called once the tree has its model.
    void Watch();
    void SelectFirstRow();
    /// The host has selected a group or a camera in its own tree.
    void OnSynchronousSelectStatus(const QString& idSelectItem, uint uiSelItemType, bool bExpand);

signals:
    void SignalSynCameraTreeSelection(const QString& idSelectItem, uint uiSelItemType, bool bExpand);

private:
    void OnSynCameraTreeSelection();
    void OnUpdateGroupTreeSelectedCamera(const std::string& idCamera);
    QModelIndex findRow(const std::string& id, uint nodeType) const;

    const PageContext& m_context;
    const Widgets m_ui;
    bool m_followingHost = false;
};

} // namespace WatchDeckPlugin
