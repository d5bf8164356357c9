// The plain records of a view and of a custom window division.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ovixzentor {

struct SplitCell {
    int32_t startRow = 0;
    int32_t startColumn = 0;
    int32_t rowSpan = 0;
    int32_t columnSpan = 0;
};

struct CustomSplitStruct {
    std::string splitGuid;
    int32_t gridCount = 0;
    int32_t rowStretch = 0;
    int32_t columnStretch = 0;
    std::vector<SplitCell> cells;
};

inline bool operator==(const SplitCell& a, const SplitCell& b)
{
    return a.startRow == b.startRow && a.startColumn == b.startColumn && a.rowSpan == b.rowSpan
           && a.columnSpan == b.columnSpan;
}

// Two divisions are equal when they look alike; their GUIDs take no part.
inline bool operator==(const CustomSplitStruct& a, const CustomSplitStruct& b)
{
    return a.gridCount == b.gridCount && a.rowStretch == b.rowStretch && a.columnStretch == b.columnStretch
           && a.cells == b.cells;
}

inline bool operator!=(const CustomSplitStruct& a, const CustomSplitStruct& b)
{
    return !(a == b);
}

enum class ViewKind : uint32_t { Default = 0, Stored = 1 };

// From this layout code on, a view's windows are those of its custom division.
constexpr uint32_t kCustomViewLayout = 200;

struct ViewStruct {
    std::string guid;
    std::string name;
    ViewKind kind = ViewKind::Stored;
    uint32_t layout = 0;
    std::vector<std::string> cameraGuids; // in window order, empty for an empty window; may outnumber the windows
    CustomSplitStruct customSplit;
    bool cycleElement = false;
    std::string ownerGUID; // the custom window cycle that the view belongs to
};

} // namespace ovixzentor
