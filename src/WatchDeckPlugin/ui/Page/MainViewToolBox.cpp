#include "MainViewToolBox.h"

#include "WidgetWithLocationBox.h"

namespace WatchDeckPlugin {

CMainViewToolBox::CMainViewToolBox(QWidget* parent) : QToolBox(parent) {}

int CMainViewToolBox::AddItem(QWidget* widget, const QString& title, bool withLocationBox, QWidget* sideWidget)
{
    if (!widget)
        return 0;
    if (!withLocationBox)
        return addItem(widget, title);

    auto* searchable = new CWidgetWithLocationBox(this, sideWidget);
    searchable->SetView(widget);
    return addItem(searchable, title);
}

void CMainViewToolBox::AddCameraItem(QWidget* tree)
{
    AddItem(tree, tr("Camera"), true);
}

void CMainViewToolBox::AddPTZControlItem(QWidget* ptzPanel)
{
    AddItem(ptzPanel, tr("PTZControl"), false);
}

} // namespace WatchDeckPlugin
