// The four screens that can show a live-view page, and the names by which the host asks for them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace WatchDeckPlugin {

inline constexpr int kPrimaryScreen = 0;
inline constexpr int kScreenCount = 4;

inline constexpr std::array<std::string_view, kScreenCount> kHostScreenNames = {"MainView", "SecondLiveView",
                                                                                "ThirdLiveView", "FourthLiveView"};

/// The names that the pages themselves, and the saved work, go by.
inline constexpr std::array<std::string_view, kScreenCount> kPageNames = {"PrimaryLiveView", "SecondLiveView",
                                                                          "ThirdLiveView", "FourthLiveView"};

constexpr std::optional<int> ScreenOfHostName(std::string_view name)
{
    for (int screen = 0; screen < kScreenCount; ++screen) {
        if (kHostScreenNames[screen] == name)
            return screen;
    }
    return std::nullopt;
}

} // namespace WatchDeckPlugin
