// The built-in window divisions, and the files that keep the custom ones.
#pragma once

#include "LayoutElementConfig.h"
#include "SplitType.h"

#include <map>

namespace OvixGUIToolkit {

using Divisions = std::map<SplitTypeData::SplitType, CLayoutElementConfig>;

const Divisions& BuiltInDivisions();

/// A missing file holds nothing, one that is not XML is set aside, and unsound entries are skipped.
Divisions ReadDivisions(const QString& file);

/// Both change one entry and replace the file in one step; false when it cannot be read or written.
bool StoreDivision(const QString& file, SplitTypeData::SplitType type, const CLayoutElementConfig& config);
bool RemoveDivision(const QString& file, SplitTypeData::SplitType type);

} // namespace OvixGUIToolkit
