/*
 * Builds what a drag carries from the kind of row and then runs it. Of tries a custom view first,
 * then a group, then an element, and Run hangs the collected values on the mime data as dynamic
 * properties. They are not mime formats, so a drop target has to read them by property name.
 */
#include "ResourceDrag.h"

#include "MVResourceView.h"

#include <OvixGUIToolkit/core/Drag.h>
#include <ScreenModelKit/LogicIcon.h>
#include <ovixzentor/IElement.h>
#include <playwindow/logical/DragProperties.h>

#include <QDrag>
#include <QMimeData>

using namespace DragProperty;
using namespace ScreenModelKit;
using ovixzentor::IElement;

namespace WatchDeckPlugin {
namespace {

ResourceDrag viewDrag(const QModelIndex& row)
{
    return {{{kViewID, row.data(ItemRole::ViewGUIDRole).toString()}},
            ":/OvixZentor/Tree/Images/Public/Control/Tree/CustomView.svg"};
}

// Without members the drag names just the group. With them it also lists the id of each child
// element, the device and the group's name. A row that has no group id cannot be dragged.
std::optional<ResourceDrag> groupDrag(const CMVResourceView& view, const QModelIndex& row, bool withMembers)
{
    const QVariant groupGuid = row.data(ItemRole::GroupIDRole);
    if (!groupGuid.isValid())
        return std::nullopt;
    ResourceDrag drag{{{kGroupGUID, groupGuid.toString()}, {kCameraGUID, QString("")}}, TreeIcon::kGroup};
    if (!withMembers)
        return drag;

    QStringList members;
    QString deviceGuid = row.data(ItemRole::DeviceIDRole).toString();
    for (int child = 0; child < row.model()->rowCount(row); ++child) {
        const IElement* element = view.GetElementByIndex(row.model()->index(child, 0, row));
        // One child that does not resolve to an element cancels the whole drag, so a target never
        // gets a partial list.
        if (!element)
            return std::nullopt;
        members.append(QString::fromStdString(element->getElementGUID()));
        // The last child's device replaces the group's own, which remains only for a group without
        // children. With children on devices A and B, in that order, the drag carries B.
        deviceGuid = QString::fromStdString(element->getDeviceGUID());
    }
    drag.properties.insert(kCameraGUIDList, members);
    drag.properties.insert(kDeviceGUID, deviceGuid);
    drag.properties.insert(kAreaName, row.data(ItemRole::GroupNameRole).toString());
    return drag;
}

ResourceDrag elementDrag(const IElement& element)
{
    // All ids come from the element, not the row. The picture tells audio inputs from everything
    // else, which gets the camera icon.
    return {{{kGroupGUID, QString::fromStdString(element.getGroupGUID())},
             {kElementGUID, QString::fromStdString(element.getElementGUID())},
             {kCameraGUID, QString::fromStdString(element.getGUID())},
             {kDeviceGUID, QString::fromStdString(element.getDeviceGUID())},
             {kElementName, QString::fromStdString(element.getName())}},
            element.getElementType() == IElement::AudioInput ? TreeIcon::kAudioInputOnline : TreeIcon::kCamera};
}

} // namespace

std::optional<ResourceDrag> ResourceDrag::Of(const CMVResourceView& view, const QModelIndex& row, bool withMembers)
{
    if (nodeTypeOf(row) == NodeType::CustomViewNode)
        return viewDrag(row);
    if (nodeTypeOf(row) == NodeType::GroupNode)
        return groupDrag(view, row, withMembers);
    if (const IElement* element = view.GetElementByIndex(row))
        return elementDrag(*element);
    return std::nullopt;
}

void ResourceDrag::Run(QWidget& source) const
{
    // The drag takes ownership of the data in setMimeData.
    auto* data = new QMimeData;
    for (auto property = properties.begin(); property != properties.end(); ++property)
        data->setProperty(qPrintable(property.key()), property.value());

    auto* drag = new QDrag(&source);
    drag->setMimeData(data);
    drag->setPixmap(CLogicIcon::GetPixmap(picture));
    OvixGUIToolkit::RunDrag(*drag, Qt::MoveAction);
}

} // namespace WatchDeckPlugin
