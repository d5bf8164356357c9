// The skin's colours, for what is painted by code instead of by the style sheets.
#pragma once

// OvixGUIToolkit::SkinColor, made from the skin's palette (resources/skin/palette.tsv) with the style sheets.
#include <resources/SkinColor.h>

namespace OvixGUIToolkit {

/// There is one skin, so the colours do not depend on the configured one.
class CColorManager {
public:
    static QColor getCalHeadBgColor() { return SkinColor::kPopup; }
    static QColor getVideoPopupBorder() { return SkinColor::kPopupBorder; }
    /// Behind the heads of popups and panels, and behind a popup form.
    static QColor getHeadBgColor() { return SkinColor::kPopup; }
    /// Behind a bubble that pops up over a window.
    static QColor getPopupBgColor() { return SkinColor::kPopup; }
    static QColor getTitleTextColor() { return SkinColor::kText; }
    /// The text of a list row whose thing is there and usable, such as a preset that is set.
    static QColor getModelOnlineColor() { return SkinColor::kText; }
    /// The text of a list row whose thing is missing, such as a patrol without points.
    static QColor getModelOfflineColor() { return SkinColor::kDisabled; }
};

} // namespace OvixGUIToolkit
