// The notifications of the view manager and of single views, as the models pass them on.
#pragma once

#include <ovixzentor/IViewManager.h>

#include <QEvent>
#include <QMetaType>

namespace ScreenModelKit {

struct CViewManagerEvent : QEvent {
    // The values are not the notification types, which a cast would therefore get wrong: type 2
    // stands for ViewGroupAdded, whose value is 5.
    enum class Change {
        None = 0,
        ViewAdded = 1,
        ViewDeleted = 2,
        ViewGroupAdded = 5,
        ViewGroupModified = 6,
        ViewGroupDeleted = 7,
        CustomCycleAdded = 8,
        CustomCycleModified = 9,
        CustomCycleDeleted = 10,
    };

    // Needed by Q_DECLARE_METATYPE, which requires a default constructor; the change stays None.
    CViewManagerEvent() : QEvent(User) {}
    explicit CViewManagerEvent(const ovixzentor::IViewManagerObserver::Param& param);

    Change change = Change::None;
    std::string viewGuid;
    // Changes of view groups and of custom cycles share these three members, and the change tells
    // which of the two is meant.
    std::string groupGuid;
    std::string groupName;
    std::vector<std::string> viewGuids;
};

struct CViewEvent : QEvent {
    enum class Change { None = 0, NameModified = 1, LayoutModified = 3, CamerasModified = 5 };

    CViewEvent() : QEvent(User) {}
    explicit CViewEvent(const ovixzentor::IViewObserver::Param& param);

    Change change = Change::None;
    std::string viewGuid;
    std::string name;
    int layout = 0;
    std::vector<std::string> cameraGuids;
    ovixzentor::CustomSplitStruct customSplit;
};

} // namespace ScreenModelKit

// Has to stand outside the namespace, with the qualified name, because it specializes a Qt
// template.
Q_DECLARE_METATYPE(ScreenModelKit::CViewManagerEvent)
Q_DECLARE_METATYPE(ScreenModelKit::CViewEvent)
