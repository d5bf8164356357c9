// The operator's choice of play-window toolbar buttons, and the observer that hears of its changes.
#pragma once

#include <ovixzentor/IBaseObserver.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace ovixzentor {

// The button at each position from left to right, and whether it is wanted.
struct ToolbarStruct {
    static constexpr std::size_t kButtonCount = 26;
    static constexpr int32_t kStopButton = 0;
    static constexpr int32_t kPtzButton = 3;

    std::array<int32_t, kButtonCount> buttonOrder{};
    std::array<bool, kButtonCount> buttonShow{};

    constexpr ToolbarStruct()
    {
        for (std::size_t position = 0; position < kButtonCount; ++position) {
            const auto button = static_cast<int32_t>(position);
            buttonOrder[position] = button;
            buttonShow[position] = button != kStopButton && button != kPtzButton;
        }
    }
};

class IToolbarConfigObserver : public virtual IBaseObserver {
public:
    enum ChangeType : int { PlayWindowToolBarChanged = 0 };

    struct Param {
        int changeType = PlayWindowToolBarChanged;
    };

    virtual void Update(const Param& param) = 0;
};

// May be used from any thread.
class IToolbarConfig {
public:
    virtual ~IToolbarConfig() = default;

    virtual ToolbarStruct getToolbarStruct() const = 0;

    virtual void registerObserver(IToolbarConfigObserver* observer) = 0;
    virtual void unregisterObserver(IToolbarConfigObserver* observer) = 0;
};

} // namespace ovixzentor
