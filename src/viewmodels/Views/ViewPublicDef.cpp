#include "ViewPublicDef.h"

#include "ViewLayouts.h"

#include <ScreenModelKit/LogicIcon.h>

namespace ScreenModelKit {
namespace {

using OvixGUIToolkit::SplitTypeData;

constexpr int kFourWindowLayout = 1;

constexpr char kCustomViewIcon[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/CustomView.svg";

constexpr std::pair<int, const char*> kDefaultViewIcons[] = {
    {SplitTypeData::Split1, ":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView1.svg"},
    {SplitTypeData::Split4, ":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView4.svg"},
    {SplitTypeData::Split9, ":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView9.svg"},
    {SplitTypeData::Split16, ":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView16.svg"},
};

} // namespace

int CViewPublicDef::SplitTypeToViewLayout(int splitType)
{
    if (OvixGUIToolkit::IsCustomSplitType(splitType))
        return ovixzentor::kCustomViewLayout;
    for (const ViewLayout& layout : kViewLayouts) {
        if (layout.splitType == splitType)
            return layout.code;
    }
    return kFourWindowLayout;
}

SplitTypeData::SplitType CViewPublicDef::ViewLayoutToSplitType(int layout)
{
    const ViewLayout* known = findViewLayout(layout);
    return known ? known->splitType : SplitTypeData::Split4;
}

QIcon CViewPublicDef::GetDefaultViewIcon(int splitType)
{
    for (const auto& [type, path] : kDefaultViewIcons) {
        if (type == splitType)
            return CLogicIcon::GetIcon(path);
    }
    return {};
}

QIcon CViewPublicDef::GetCustomViewIcon()
{
    return CLogicIcon::GetIcon(kCustomViewIcon);
}

QStringList toCameraList(const std::vector<std::string>& cameraGuids)
{
    QStringList cameras;
    for (const std::string& guid : cameraGuids)
        cameras.append(QString::fromStdString(guid));
    return cameras;
}

} // namespace ScreenModelKit
