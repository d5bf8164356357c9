// A tree that starts out open as far as it stays short, with a menu that opens or closes all of it.
#pragma once

#include <OvixGUIToolkit/views/TreeView.h>

namespace ScreenModelKit {

class CExpandTreeView : public OvixGUIToolkit::CTreeView {
    Q_OBJECT

public:
    using CTreeView::CTreeView;

    void CloseDefaultContextMenu(bool close) { m_menuClosed = close; }

    void reset() override;

protected:
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void expandWhileShort(int first, int last);

    bool m_menuClosed = false;
};

} // namespace ScreenModelKit
