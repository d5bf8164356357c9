// The host's groups and their elements as a live two-level item model.
#pragma once

#include "AreaModel.h"
#include "ElementEvent.h"
#include "ItemRoles.h"

#include <ovixzentor/IGroupManager.h>

#include <QAbstractItemModel>
#include <QVector>

#include <deque>
#include <memory_resource>
#include <unordered_map>

namespace ScreenModelKit {

// Which elements a logic model holds, and whether they have rows under their groups.
struct LogicNodeParam {
    bool showElements = false;
    bool withCameras = false;
    bool withAudioInputsAndTasks = false;
    /// IP speakers, which only the broadcast's target tree lists.
    bool withSpeakers = false;
};

// The host's changes are applied in order from the GUI thread's event loop. Each insertion or removal is one
// row: a group comes before its elements and goes after them.
class CLogicModel : public QAbstractItemModel, protected ovixzentor::IGroupManagerObserver {
    Q_OBJECT

public:
    CLogicModel(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent, LogicNodeParam param);
    ~CLogicModel() override;

    // Null, or an invalid index, for what the model does not hold. The host owns elements and groups.
    ovixzentor::IElement* FindElementByElementID(const std::string& elementId) const;
    ovixzentor::IElement* FindElementByElementIndex(const QModelIndex& index) const;
    ovixzentor::IGroup* FindAreaByAreaID(const std::string& areaId) const;
    const CAreaModel* FindAreaModelByAreaID(const std::string& areaId) const;
    QModelIndex GetElementIndexByElementID(const std::string& elementId) const;
    QModelIndex GetAreaIndexByAreaID(const std::string& areaId) const;

    // Both in tree order, and without null entries.
    QVector<const CAreaModel*> GetAllAreaModels() const;
    QVector<ovixzentor::IElement*> GetAllElementsByAreaID(const std::string& areaId) const;

    using QObject::parent;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Keeps the value on the row until an invalid one takes it off. An edited name is only shown: CGroupMgrInterface
    // stores it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // Emitted once the model shows an element's new name or online state.
    void SignalElementEvent(const ScreenModelKit::CElementEvent& event);

private:
    struct Place {
        CAreaModel* area;
        int row;
    };

    void Update(const Param& param) override;
    void enqueue(const Param& param);
    void apply(const Param& param);

    void addArea(const std::string& areaId);
    void removeArea(const std::string& areaId);
    void addElement(const std::string& areaId, std::shared_ptr<ovixzentor::IElement> element);
    void removeElement(const std::string& areaId, const std::string& elementId);
    void updateElement(const std::string& elementId, CElementEvent::StateType state);
    void refresh(const QModelIndex& index, int staleRole);

    CAreaModel& storeArea(std::shared_ptr<ovixzentor::IGroup> group);
    void storeElement(CAreaModel& area, std::shared_ptr<ovixzentor::IElement> element);
    bool wants(const ovixzentor::IElement& element) const;
    CAreaModel* findArea(const std::string& areaId) const;
    CAreaModel::OwnValues& ownValues(const QModelIndex& index) const;

    std::shared_ptr<ovixzentor::IGroupManager> m_groupManager;
    LogicNodeParam m_param;
    std::vector<std::unique_ptr<CAreaModel>> m_areas;
    std::unordered_map<std::string, CAreaModel*> m_areasById;
    // Thousands of small blocks from the common heap would cost more than all the rest of building the tree.
    std::pmr::unsynchronized_pool_resource m_placeMemory;
    std::pmr::unordered_map<std::pmr::string, Place> m_placesById{&m_placeMemory};
    std::deque<Param> m_pendingChanges;
};

} // namespace ScreenModelKit
