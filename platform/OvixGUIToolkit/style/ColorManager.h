// The skin's colours, for what is painted by code instead of by the style sheets.
#pragma once

#include <QColor>

namespace OvixGUIToolkit {

namespace SkinColor {

inline constexpr QColor kCell{54, 57, 62};
inline constexpr QColor kPopup{43, 46, 51};
inline constexpr QColor kPopupBorder{75, 77, 82};
inline constexpr QColor kText{230, 230, 230};
inline constexpr QColor kIcon{200, 204, 212};
inline constexpr QColor kDisabled{107, 112, 122};
inline constexpr QColor kAccent{76, 154, 255};
inline constexpr QColor kSelection{44, 76, 117};
inline constexpr QColor kShade{0, 0, 0, 140};

} // namespace SkinColor

/// There is one skin, so the colours do not depend on the configured one.
class CColorManager {
public:
    static QColor getCalHeadBgColor() { return SkinColor::kPopup; }
    static QColor getVideoPopupBorder() { return SkinColor::kPopupBorder; }
};

} // namespace OvixGUIToolkit
