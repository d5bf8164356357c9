// Pictures of window divisions, drawn sharp at any size.
#pragma once

#include "LayoutElementConfig.h"
#include "SplitType.h"

#include <QIcon>

namespace OvixGUIToolkit {

QIcon GetDivisionIcon(const CLayoutElementConfig& config);

/// The operator's own divisions share one picture; any other type that is not built in has none.
QIcon GetSplitTypeIcon(SplitTypeData::SplitType type);

} // namespace OvixGUIToolkit
