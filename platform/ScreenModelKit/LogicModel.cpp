#include "LogicModel.h"

#include <UtilityKit/Handover.h>

#include <QPointer>

namespace ScreenModelKit {

using ovixzentor::IElement;
using ovixzentor::IGroup;

namespace {

// An element's index points at its group; a group's index points at nothing.
CAreaModel* parentArea(const QModelIndex& index)
{
    return static_cast<CAreaModel*>(index.internalPointer());
}

std::pmr::string placeKey(std::string_view elementId)
{
    return std::pmr::string(elementId);
}

int storedRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

ResourceKind::Kind resourceKind(const IElement& element)
{
    switch (element.getElementType()) {
    case IElement::Camera:
        return ResourceKind::Camera;
    case IElement::AudioInput:
        return ResourceKind::AudioInput;
    case IElement::AnalysisTask:
        return ResourceKind::AnalysisTask;
    case IElement::Broadcast:
        break;
    }
    return ResourceKind::Other;
}

QVariant groupData(const IGroup& group, int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case ItemRole::GroupNameRole:
        return QString::fromStdString(group.getName());
    case ItemRole::ViewNodeTypeRole:
        return NodeType::GroupNode;
    case ItemRole::GroupIDRole:
        return QString::fromStdString(group.getGUID());
    case ItemRole::ResourceKindRole:
        return ResourceKind::Group;
    default:
        return {};
    }
}

QVariant elementData(const IElement& element, const std::string& areaId, int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case ItemRole::ElementNameRole:
        return QString::fromStdString(element.getName());
    case ItemRole::ViewNodeTypeRole:
        return NodeType::ElementNode;
    case ItemRole::GroupIDRole:
        return QString::fromStdString(areaId);
    case ItemRole::CameraElementIDRole:
        return QString::fromStdString(element.getGUID());
    case ItemRole::ElementTypeRole:
        return element.getElementType();
    case ItemRole::DeviceIDRole:
        return QString::fromStdString(element.getDeviceGUID());
    case ItemRole::ResourceKindRole:
        return resourceKind(element);
    default:
        return {};
    }
}

} // namespace

CLogicModel::CLogicModel(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent, LogicNodeParam param)
    : QAbstractItemModel(parent), m_groupManager(std::move(groupManager)), m_param(param)
{
    if (!m_groupManager)
        return;

    // Listening first misses no change; one that the tree below already holds is skipped when it arrives.
    m_groupManager->registerObserver(this);
    std::vector<std::vector<std::shared_ptr<IElement>>> elementsByRow;
    size_t elementCount = 0;
    for (std::shared_ptr<IGroup>& group : m_groupManager->getGroups())
        elementCount +=
            elementsByRow.emplace_back(m_groupManager->getElements(storeArea(std::move(group)).m_id)).size();

    // Growing the index step by step would walk it again each time, long after it has left the cache.
    m_placesById.reserve(elementCount);
    for (size_t row = 0; row < elementsByRow.size(); ++row) {
        CAreaModel& area = *m_areas[row];
        std::vector<std::shared_ptr<IElement>>& elements = elementsByRow[row];
        area.m_elements.reserve(elements.size());
        for (std::shared_ptr<IElement>& element : elements) {
            if (wants(*element))
                storeElement(area, std::move(element));
        }
    }
}

CLogicModel::~CLogicModel()
{
    if (m_groupManager)
        m_groupManager->unregisterObserver(this);
}

IElement* CLogicModel::FindElementByElementID(const std::string& elementId) const
{
    const auto found = m_placesById.find(placeKey(elementId));
    return found == m_placesById.end() ? nullptr : found->second.area->m_elements[found->second.row].host.get();
}

IElement* CLogicModel::FindElementByElementIndex(const QModelIndex& index) const
{
    const CAreaModel* area = index.model() == this ? parentArea(index) : nullptr;
    return area && index.row() < area->GetElementCount() ? area->m_elements[index.row()].host.get() : nullptr;
}

IGroup* CLogicModel::FindAreaByAreaID(const std::string& areaId) const
{
    const CAreaModel* area = findArea(areaId);
    return area ? area->m_host.get() : nullptr;
}

const CAreaModel* CLogicModel::FindAreaModelByAreaID(const std::string& areaId) const
{
    return findArea(areaId);
}

QModelIndex CLogicModel::GetElementIndexByElementID(const std::string& elementId) const
{
    const auto found = m_placesById.find(placeKey(elementId));
    if (found == m_placesById.end() || !m_param.showElements)
        return {};
    return createIndex(found->second.row, 0, found->second.area);
}

QModelIndex CLogicModel::GetAreaIndexByAreaID(const std::string& areaId) const
{
    const CAreaModel* area = findArea(areaId);
    return area ? createIndex(area->m_row, 0) : QModelIndex();
}

QVector<const CAreaModel*> CLogicModel::GetAllAreaModels() const
{
    QVector<const CAreaModel*> areas;
    for (const std::unique_ptr<CAreaModel>& area : m_areas)
        areas.append(area.get());
    return areas;
}

QVector<IElement*> CLogicModel::GetAllElementsByAreaID(const std::string& areaId) const
{
    QVector<IElement*> elements;
    if (const CAreaModel* area = findArea(areaId)) {
        for (const CAreaModel::Element& element : area->m_elements)
            elements.append(element.host.get());
    }
    return elements;
}

QModelIndex CLogicModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, parent.isValid() ? m_areas[parent.row()].get() : nullptr);
}

QModelIndex CLogicModel::parent(const QModelIndex& child) const
{
    const CAreaModel* area = parentArea(child);
    return area ? createIndex(area->m_row, 0) : QModelIndex();
}

int CLogicModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_areas.size());
    return m_param.showElements && !parentArea(parent) ? m_areas[parent.row()]->GetElementCount() : 0;
}

int CLogicModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

Qt::ItemFlags CLogicModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags common = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    return parentArea(index) ? common | Qt::ItemNeverHasChildren : common;
}

QVariant CLogicModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    role = storedRole(role);
    if (QVariant own = ownValues(index).value(role); own.isValid())
        return own;
    if (const CAreaModel* area = parentArea(index))
        return elementData(*area->m_elements[index.row()].host, area->m_id, role);
    return groupData(*m_areas[index.row()]->m_host, role);
}

bool CLogicModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.model() != this)
        return false;
    role = storedRole(role);
    if (!value.isValid())
        ownValues(index).remove(role);
    else
        ownValues(index).insert(role, role == Qt::DisplayRole ? value.toString().trimmed() : value);
    emit dataChanged(index, index, {role});
    return true;
}

// On the thread that changed the tree; the change crosses through the hand-over, whose lock the thread checker sees.
void CLogicModel::Update(const Param& param)
{
    utilkitlib::PostToGuiThread([self = QPointer<CLogicModel>(this), param] {
        if (self)
            self->enqueue(param);
    });
}

// A receiver of a row signal may run an event loop; the next change then waits until this one is complete.
void CLogicModel::enqueue(const Param& param)
{
    m_pendingChanges.push_back(param);
    if (m_pendingChanges.size() > 1)
        return;
    for (; !m_pendingChanges.empty(); m_pendingChanges.pop_front())
        apply(m_pendingChanges.front());
}

void CLogicModel::apply(const Param& param)
{
    switch (param.change) {
    case Change::GroupAdded:
        return addArea(param.groupGUID);
    case Change::GroupRemoved:
        return removeArea(param.groupGUID);
    case Change::GroupRenamed:
        return refresh(GetAreaIndexByAreaID(param.groupGUID), Qt::DisplayRole);
    case Change::ElementAdded:
        return addElement(param.groupGUID, m_groupManager->CreateElementCopy(param.groupGUID, param.elementGUID));
    case Change::ElementRemoved:
        return removeElement(param.groupGUID, param.elementGUID);
    case Change::ElementRenamed:
        return updateElement(param.elementGUID, CElementEvent::StateType::Renamed);
    case Change::ElementOnline:
        return updateElement(param.elementGUID, CElementEvent::StateType::Online);
    case Change::ElementOffline:
        return updateElement(param.elementGUID, CElementEvent::StateType::Offline);
    }
}

void CLogicModel::addArea(const std::string& areaId)
{
    std::shared_ptr<IGroup> group = m_groupManager->CreateGroupCopy(areaId);
    if (!group || findArea(areaId))
        return;

    const int row = rowCount();
    beginInsertRows({}, row, row);
    storeArea(std::move(group));
    endInsertRows();
    for (std::shared_ptr<IElement>& element : m_groupManager->getElements(areaId))
        addElement(areaId, std::move(element));
}

void CLogicModel::removeArea(const std::string& areaId)
{
    CAreaModel* area = findArea(areaId);
    if (!area)
        return;
    while (!area->m_elements.empty())
        removeElement(areaId, area->m_elements.back().host->getGUID());

    const int row = area->m_row;
    beginRemoveRows({}, row, row);
    m_areasById.erase(areaId);
    for (auto later = m_areas.erase(m_areas.begin() + row); later != m_areas.end(); ++later)
        --(*later)->m_row;
    endRemoveRows();
}

void CLogicModel::addElement(const std::string& areaId, std::shared_ptr<IElement> element)
{
    CAreaModel* area = findArea(areaId);
    if (!area || !element || !wants(*element) || FindElementByElementID(element->getGUID()))
        return;

    if (m_param.showElements)
        beginInsertRows(createIndex(area->m_row, 0), area->GetElementCount(), area->GetElementCount());
    storeElement(*area, std::move(element));
    if (m_param.showElements)
        endInsertRows();
}

void CLogicModel::removeElement(const std::string& areaId, const std::string& elementId)
{
    const auto found = m_placesById.find(placeKey(elementId));
    if (found == m_placesById.end() || found->second.area->m_id != areaId)
        return;

    const auto [area, row] = found->second;
    if (m_param.showElements)
        beginRemoveRows(createIndex(area->m_row, 0), row, row);
    m_placesById.erase(found);
    std::vector<CAreaModel::Element>& elements = area->m_elements;
    for (auto later = elements.erase(elements.begin() + row); later != elements.end(); ++later)
        --m_placesById.at(placeKey(later->host->getGUID())).row;
    if (m_param.showElements)
        endRemoveRows();
}

void CLogicModel::updateElement(const std::string& elementId, CElementEvent::StateType state)
{
    if (!FindElementByElementID(elementId))
        return;
    const bool renamed = state == CElementEvent::StateType::Renamed;
    refresh(GetElementIndexByElementID(elementId), renamed ? Qt::DisplayRole : Qt::DecorationRole);
    emit SignalElementEvent({state, elementId});
}

// What was written over the row under that role described the state before the change.
void CLogicModel::refresh(const QModelIndex& index, int staleRole)
{
    if (!index.isValid())
        return;
    ownValues(index).remove(staleRole);
    emit dataChanged(index, index);
}

CAreaModel& CLogicModel::storeArea(std::shared_ptr<IGroup> group)
{
    CAreaModel& area = *m_areas.emplace_back(std::make_unique<CAreaModel>());
    area.m_id = group->getGUID();
    area.m_host = std::move(group);
    area.m_row = static_cast<int>(m_areas.size()) - 1;
    m_areasById.emplace(area.m_id, &area);
    return area;
}

void CLogicModel::storeElement(CAreaModel& area, std::shared_ptr<IElement> element)
{
    if (m_placesById.emplace(element->getGUID(), Place{&area, area.GetElementCount()}).second)
        area.m_elements.push_back({std::move(element), {}});
}

bool CLogicModel::wants(const IElement& element) const
{
    switch (element.getElementType()) {
    case IElement::Camera:
        return m_param.withCameras;
    case IElement::Broadcast:
        return m_param.withSpeakers;
    default:
        return m_param.withAudioInputsAndTasks;
    }
}

CAreaModel* CLogicModel::findArea(const std::string& areaId) const
{
    const auto found = m_areasById.find(areaId);
    return found == m_areasById.end() ? nullptr : found->second;
}

CAreaModel::OwnValues& CLogicModel::ownValues(const QModelIndex& index) const
{
    CAreaModel* area = parentArea(index);
    return area ? area->m_elements[index.row()].values : m_areas[index.row()]->m_values;
}

} // namespace ScreenModelKit
