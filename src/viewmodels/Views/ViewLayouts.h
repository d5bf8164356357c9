// The layout codes under which views store their window division.
#pragma once

#include <OvixGUIToolkit/layout/SplitType.h>
#include <ovixzentor/ViewStruct.h>

namespace ScreenModelKit {

struct ViewLayout {
    using Split = OvixGUIToolkit::SplitTypeData;

    int code;
    Split::SplitType splitType;
    int windowCount;
};

// Both kinds of number are stored formats, and some of them map crosswise.
inline constexpr ViewLayout kViewLayouts[] = {
    {0, ViewLayout::Split::Split1, 1},
    {1, ViewLayout::Split::Split4, 4},
    {2, ViewLayout::Split::Split6, 6},
    {3, ViewLayout::Split::Split8, 8},
    {4, ViewLayout::Split::Split9, 9},
    {5, ViewLayout::Split::Split13, 13},
    {6, ViewLayout::Split::Split16, 16},
    {7, ViewLayout::Split::Split25, 25},
    {8, ViewLayout::Split::Split32, 32},
    {9, ViewLayout::Split::Split36, 36},
    {10, ViewLayout::Split::Split64, 64},
    {100, ViewLayout::Split::Wide4, 4},
    {101, ViewLayout::Split::Wide6, 6},
    {102, ViewLayout::Split::Wide7, 7},
    {103, ViewLayout::Split::Wide9, 9},
    {104, ViewLayout::Split::Wide12, 12},
    {105, ViewLayout::Split::Wide16, 16},
    {106, ViewLayout::Split::Wide24, 24},
    {107, ViewLayout::Split::Wide36, 36},
    {108, ViewLayout::Split::Wide48, 48},
    {ovixzentor::kCustomViewLayout, ViewLayout::Split::ViewCustom, 0}, // the view's own division has the count
};

// Null for an unknown code.
constexpr const ViewLayout* findViewLayout(int code)
{
    for (const ViewLayout& layout : kViewLayouts) {
        if (layout.code == code)
            return &layout;
    }
    return nullptr;
}

} // namespace ScreenModelKit
