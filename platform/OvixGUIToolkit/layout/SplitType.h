// The numbers of the window divisions. They are stored with the saved work and must not change.
#pragma once

#include <QMetaType>

namespace OvixGUIToolkit {

struct SplitTypeData {
    enum SplitType : int {
        NoSplit = 0,
        Split1 = 1,
        Split4 = 2,
        Split6 = 3,
        Split9 = 4,
        Split8 = 5,
        Split13 = 7,
        Split16 = 8,
        Split25 = 15,
        Split32 = 16,
        Split64 = 17,
        Split36 = 18,

        Wide4 = 100,
        Wide6 = 101,
        Wide9 = 102,
        Wide12 = 103,
        Wide7 = 104,
        Wide16 = 105,
        Wide24 = 106,
        Wide36 = 107,
        Wide48 = 108,

        /// The divisions that the operator draws in the editor.
        FirstCustom = 201,
        LastCustom = 205,
        /// The custom division that each of the four pages showed last.
        FirstPageCustom = 300,
        LastPageCustom = 303,
        /// The division that came with a stored view.
        ViewCustom = 400,
    };
};

constexpr bool IsConfigurableCustomSplitType(int type)
{
    return type >= SplitTypeData::FirstCustom && type <= SplitTypeData::LastCustom;
}

constexpr bool IsCustomSplitType(int type)
{
    return IsConfigurableCustomSplitType(type) || type == SplitTypeData::ViewCustom
           || (type >= SplitTypeData::FirstPageCustom && type <= SplitTypeData::LastPageCustom);
}

} // namespace OvixGUIToolkit

Q_DECLARE_METATYPE(OvixGUIToolkit::SplitTypeData::SplitType)
