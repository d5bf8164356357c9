#include "ViewItems.h"

#include <ScreenModelKit/ItemRoles.h>

namespace ScreenModelKit {

CBaseViewItem::CBaseViewItem()
{
    connect(this, &CBaseViewItem::SignalViewEvent, this, &CBaseViewItem::OnViewEvent);
}

CViewItem::CViewItem(ovixzentor::OwnedView view) : m_pView(std::move(view))
{
    m_subscription.emplace(*m_pView, static_cast<CBaseViewItem*>(this), &CBaseViewItem::SignalViewEvent);
}

void CViewItem::DetachView()
{
    m_subscription.reset();
    m_pView.reset();
}

CViewNickNameItem::CViewNickNameItem(ovixzentor::OwnedView view) : CViewItem(std::move(view))
{
    const ovixzentor::IView& shown = *GetView();
    std::vector<std::string> cameraGuids;
    shown.GetCameraGUIDList(cameraGuids);

    setIcon(GetCustomViewIcon());
    setData(QString::fromStdString(shown.GetGUID()), ItemRole::ViewGUIDRole);
    setData(shown.IsDefaultView() ? NodeType::DefaultViewNode : NodeType::CustomViewNode, ItemRole::ViewNodeTypeRole);
    setName(shown.GetName());
    setDivision(static_cast<int>(shown.GetLayout()), shown.GetCustomSplit());
    setCameras(cameraGuids);
}

QString CViewNickNameItem::EditingText(const QString& name)
{
    return name + QLatin1String("   ") + QObject::tr("Editing");
}

void CViewNickNameItem::HandleViewEvent(const CViewEvent& event)
{
    switch (event.change) {
    case CViewEvent::Change::NameModified:
        setName(event.name);
        break;
    case CViewEvent::Change::LayoutModified:
        setDivision(event.layout, event.customSplit);
        setCameras(event.cameraGuids);
        break;
    case CViewEvent::Change::CamerasModified:
        setCameras(event.cameraGuids);
        break;
    case CViewEvent::Change::None:
        break;
    }
}

void CViewNickNameItem::setName(const std::string& name)
{
    const QString plainName = QString::fromStdString(name);
    setData(plainName, ItemRole::ViewNameRole);
    setText(data(ItemRole::ViewEditingRole).toBool() ? EditingText(plainName) : plainName);
}

void CViewNickNameItem::setDivision(int layout, const ovixzentor::CustomSplitStruct& split)
{
    setData(static_cast<int>(ViewLayoutToSplitType(layout)), ItemRole::ViewSplitTypeRole);
    setData(QVariant::fromValue(split), ItemRole::ViewCustomSplitRole);
}

void CViewNickNameItem::setCameras(const std::vector<std::string>& cameraGuids)
{
    setData(toCameraList(cameraGuids), ItemRole::ViewCameraListRole);
}

} // namespace ScreenModelKit
