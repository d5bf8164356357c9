#include "WidgetWithLocationBox.h"

#include <OvixGUIToolkit/views/LocationViewWidget.h>

#include <QBoxLayout>

namespace WatchDeckPlugin {

CWidgetWithLocationBox::CWidgetWithLocationBox(QWidget* parent, QWidget* sideWidget)
    : QWidget(parent), m_pLocationBox(new OvixGUIToolkit::CLocationViewWidget(this))
{
    auto* searchRow = new QHBoxLayout;
    if (sideWidget)
        searchRow->addWidget(sideWidget);
    searchRow->addWidget(m_pLocationBox);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addLayout(searchRow);
}

void CWidgetWithLocationBox::SetView(QWidget* tree)
{
    if (!tree)
        return;
    layout()->addWidget(tree);
    m_pLocationBox->SetView(qobject_cast<QAbstractItemView*>(tree));
}

} // namespace WatchDeckPlugin
