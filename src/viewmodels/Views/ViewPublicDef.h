// What the view trees and their users share: the conversions between layout codes and split types, and the icons.
#pragma once

#include <OvixGUIToolkit/layout/SplitType.h>
#include <ovixzentor/ViewStruct.h>

#include <QIcon>
#include <QStringList>

namespace ScreenModelKit {

class CViewPublicDef {
public:
    // Both turn an unknown value into the four-window division.
    static int SplitTypeToViewLayout(int splitType);
    static OvixGUIToolkit::SplitTypeData::SplitType ViewLayoutToSplitType(int layout);

    // Null for the divisions that no default view has.
    static QIcon GetDefaultViewIcon(int splitType);
    static QIcon GetCustomViewIcon();
};

// Camera GUIDs in the form in which a view item carries them.
QStringList toCameraList(const std::vector<std::string>& cameraGuids);

} // namespace ScreenModelKit

Q_DECLARE_METATYPE(ovixzentor::CustomSplitStruct)
