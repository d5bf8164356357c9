#include <app/DarkLook.h>

#include <OvixGUIToolkit/style/ColorManager.h>

#include <support/Wait.h>

#include <QMenu>

#include <gtest/gtest.h>

namespace {

using namespace OvixGUIToolkit::SkinColor;

QImage menuWith(bool checked)
{
    host::applyDarkLook();
    QMenu menu;
    host::dressMenu(menu);
    QAction* entry = menu.addAction("Events and operations");
    entry->setCheckable(true);
    entry->setChecked(checked);
    menu.popup({0, 0});
    test::settle();
    return menu.grab().toImage();
}

bool holds(const QImage& picture, const std::function<bool(QColor)>& colour)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (colour(picture.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

// An entry that can be switched is drawn as a box in both states, as the skin draws check boxes, and never as a
// solid dark square that reads as neither.
TEST(HostMenu, ShowsASwitchThatIsOffAsAnEmptyBox)
{
    const QImage off = menuWith(false);
    EXPECT_TRUE(holds(off, [](QColor colour) { return colour == kDisabled; })) << "the frame of the box";
    EXPECT_FALSE(holds(off, [](QColor colour) { return colour.lightness() < kSunken.lightness(); }))
        << "nothing darker than the skin";

    const QImage on = menuWith(true);
    EXPECT_TRUE(holds(on, [](QColor colour) { return colour == kAccent; })) << "the filled box";
}

} // namespace
