#include "Page.h"

#include <support/Wait.h>
#include <video/Clip.h>

#include <resources/SkinColor.h>

#include <algorithm>
#include <cstdlib>

namespace test {
namespace {

constexpr QPoint kClientMenu{24, 10};
constexpr QPoint kNeutralPlace{200, 10};
constexpr QRect kSearchBox{QPoint(12, 80), QPoint(240, 100)};
constexpr QPoint kCloseSettings{1580, 42};
constexpr int kRowButtonsWidth = 80;
constexpr int kLineHeight = 16;
constexpr int kPopupBorder = 4;
constexpr std::chrono::seconds kMenuPatience{5};
constexpr size_t kDivisionsPerRow = 6;
const QRgb kSelectedRow = OvixGUIToolkit::SkinColor::kSelection.rgb();

// Text and icons are brighter than this, and so are the pictures of the clips; the surfaces of the skin are darker.
constexpr int kInkBrightness = 0x90;
// Faded, disabled icons and entries reach about here at their brightest; borders and separators stay below.
constexpr int kFadedInkBrightness = 0x60;
constexpr int kPictureBrightness = 0x40;
constexpr int kLeastLineGap = 4;
constexpr int kLeastItemGap = 8;
constexpr QSize kPatch{12, 12};

// The middle of each stretch of rows (or columns) that have ink in them.
std::vector<int> inkStretches(const QImage& picture, Qt::Orientation along, int leastGap, Page::Ink ink)
{
    const int brightness = ink == Page::Ink::AlsoFaded ? kFadedInkBrightness : kInkBrightness;
    const QSize size = along == Qt::Vertical ? picture.size() : picture.size().transposed();
    std::vector<std::pair<int, int>> stretches;
    for (int position = 0; position < size.height(); ++position) {
        bool hasInk = false;
        for (int across = 0; across < size.width() && !hasInk; ++across) {
            const QPoint pixel(across, position);
            hasInk = picture.pixelColor(along == Qt::Vertical ? pixel : pixel.transposed()).value() >= brightness;
        }
        if (hasInk && (stretches.empty() || position - stretches.back().second > leastGap))
            stretches.emplace_back(position, position);
        else if (hasInk)
            stretches.back().second = position;
    }

    std::vector<int> middles;
    for (const auto& [first, last] : stretches)
        middles.push_back((first + last) / 2);
    return middles;
}

QRect lineAt(int y, int left, int right)
{
    return {QPoint(left, y - kLineHeight / 2), QPoint(right, y + kLineHeight / 2)};
}

} // namespace

bool Page::isPicture(const QColor& colour)
{
    return colour.value() >= kPictureBrightness;
}

QRect Page::cell(int columns, int place)
{
    const QSize size(kGrid.width() / columns, kGrid.height() / columns);
    return {kGrid.topLeft() + QPoint(place % columns * size.width(), place / columns * size.height()), size};
}

std::vector<QColor> Page::wall(int columns) const
{
    std::vector<QColor> colours;
    for (int place = 0; place < columns * columns; ++place) {
        const QRect area = cell(columns, place);
        const QRect patch(area.topLeft() + QPoint(kPatch.width(), area.height() / 3), kPatch);
        const QImage mean = m_desktop.picture(patch).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        colours.push_back(mean.pixelColor(0, 0));
    }
    return colours;
}

void Page::awaitWall(int columns, const std::vector<QColor>& colours)
{
    QStringList names;
    for (const QColor& colour : colours)
        names << colour.name();
    m_program.await(QStringLiteral("%1 columns with [%2]").arg(columns).arg(names.join(' ')).toStdString(), [&] {
        const std::vector<QColor> found = wall(columns);
        return std::equal(colours.begin(), colours.end(), found.begin(), isNear)
               && std::none_of(found.begin() + ptrdiff_t(colours.size()), found.end(), isPicture);
    });
}

void Page::awaitFullWall(int columns)
{
    m_program.await("a picture in every cell", [&] {
        const std::vector<QColor> found = wall(columns);
        return std::all_of(found.begin(), found.end(), isPicture);
    });
}

void Page::click(const QPoint& place, Qt::MouseButton button)
{
    m_desktop.click(place, button);
    m_program.settle();
}

void Page::doubleClick(const QPoint& place)
{
    m_desktop.click(place, Qt::LeftButton, 2);
    m_program.settle();
}

void Page::drag(const QPoint& from, const QPoint& to)
{
    m_desktop.move(from);
    m_desktop.setButtonDown(true);
    dragAlong(from, to);
    m_desktop.setButtonDown(false);
    m_program.settle();
}

void Page::drag(const QPoint& from, const QPoint& by, const std::function<bool()>& holdUntil, const QPoint& to)
{
    m_desktop.move(from);
    m_desktop.setButtonDown(true);
    dragAlong(from, by);
    m_program.await("the drag to go on", holdUntil);
    dragAlong(by, to);
    m_desktop.setButtonDown(false);
    m_program.settle();
}

void Page::dragAlong(const QPoint& from, const QPoint& to)
{
    // Qt merges moves that it has not read yet, but a drag needs one to begin and another to find its target.
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        m_desktop.move(from + (to - from) * step * step / (kSteps * kSteps));
        m_program.settle();
    }
}

void Page::press(const QString& key)
{
    m_desktop.press(key);
    m_program.settle();
}

QPoint Page::findRow(const QString& text)
{
    click(kSearchBox.center());
    press("ctrl+a");
    m_desktop.type(text);
    m_program.settle();

    std::vector<int> selected;
    m_program.await("the row " + text.toStdString(), [&] {
        const QImage edge = m_desktop.picture({kTree.topLeft(), kTree.bottomLeft()});
        for (int y = 0; y < edge.height(); ++y) {
            if (edge.pixelColor(0, y) == kSelectedRow)
                selected.push_back(y);
        }
        return !selected.empty();
    });
    return {kTree.center().x(), kTree.top() + selected[selected.size() / 2]};
}

std::vector<QPoint> Page::rowButtons(const QPoint& row)
{
    m_desktop.move(row);
    m_program.settle();
    return items(lineAt(row.y(), kTree.right() - kRowButtonsWidth, kTree.right()));
}

void Page::use(Tool tool)
{
    m_desktop.move(kNeutralPlace);
    m_program.await("the notices to leave the toolbar", [this] {
        const std::vector<Desktop::Window> windows = m_desktop.windows();
        return std::none_of(windows.begin(), windows.end(), [](const Desktop::Window& window) {
            return window.kind == Desktop::Window::Passive && window.area.intersects(kToolbar);
        });
    });
    m_program.settle();

    // A disabled button keeps its place.
    const std::vector<QPoint> buttons = items(kToolbar, Ink::AlsoFaded);
    const int index = static_cast<int>(tool);
    click(buttons.at(index < 0 ? buttons.size() + index : index));
}

void Page::choose(Division division)
{
    use(Tool::Division);
    const QRect picker = awaitPopup();
    const auto index = static_cast<size_t>(division);
    // Below the heading, each row of buttons is a line of icons and a line of numbers.
    const size_t iconLine = 1 + 2 * (index / kDivisionsPerRow);
    const size_t button = index % kDivisionsPerRow;
    std::vector<QPoint> buttons;
    m_program.await("the division buttons", [&] {
        const std::vector<QPoint> found = lines(picker);
        if (found.size() > iconLine)
            buttons = items(lineAt(found[iconLine].y(), picker.left(), picker.right()));
        return buttons.size() > button;
    });
    click(buttons[button]);
}

// A window offers some of its entries only once its picture has come: a menu opened before that shows them faded,
// and one that is reconnecting has no menu. Like an operator, the page closes the menu and tries again until the
// entry can be used.
void Page::choose(WindowEntry entry, const QRect& cell)
{
    const auto isPopup = [this] { return frontIsPopup(); };
    QPoint wanted;
    m_program.await("the window's entry to be offered", [&] {
        click(cell.center(), Qt::RightButton);
        if (!waitUntil(isPopup, kMenuPatience))
            return false;
        const QRect menu = awaitPopup();
        wanted = lines(menu, Ink::AlsoFaded).at(static_cast<size_t>(entry));
        const std::vector<QPoint> usable = lines(menu);
        if (std::any_of(usable.begin(), usable.end(),
                        [&](const QPoint& line) { return std::abs(line.y() - wanted.y()) <= kLineHeight / 2; }))
            return true;
        press("Escape");
        m_program.await("the menu to close", [&] { return !isPopup(); });
        return false;
    });
    click(wanted);
}

void Page::choose(ClientEntry entry)
{
    click(kClientMenu);
    chooseLine(static_cast<size_t>(entry));
}

void Page::saveView(const QString& name)
{
    use(Tool::SaveView);
    // Under heavy load a click on the lit save button has been seen to open no dialog, for a reason not found yet;
    // one more click keeps a long run on what it is there to measure.
    const auto popupShows = [this] { return frontIsPopup(); };
    if (!waitUntil(popupShows, std::chrono::seconds(10)))
        use(Tool::SaveView);
    awaitPopup();
    m_desktop.type(name);
    press("Return");
}

// A shade dims the page while they are open.
void Page::openAndCloseSettings()
{
    use(Tool::Settings);
    m_program.await("the settings to open", [this] { return items(kSearchBox).empty(); });
    m_program.await("the settings to close", [this] {
        click(kCloseSettings); // which misses while they slide in
        return !items(kSearchBox).empty();
    });
}

// Read once: a menu may close between two readings.
bool Page::frontIsPopup() const
{
    const std::optional<Desktop::Window> window = front();
    return window && window->kind == Desktop::Window::Popup;
}

std::optional<Desktop::Window> Page::front() const
{
    std::optional<Desktop::Window> found;
    for (const Desktop::Window& window : m_desktop.windows()) {
        if (window.kind != Desktop::Window::Passive && window.id != m_program.window().id)
            found = window;
    }
    return found;
}

std::vector<QPoint> Page::lines(const QRect& area, Ink ink) const
{
    const QRect visible = area & Desktop::kScreen;
    std::vector<QPoint> found;
    for (const int y : inkStretches(m_desktop.picture(visible), Qt::Vertical, kLeastLineGap, ink))
        found.emplace_back(visible.center().x(), visible.top() + y);
    return found;
}

std::vector<QPoint> Page::items(const QRect& line, Ink ink) const
{
    const QRect visible = line & Desktop::kScreen;
    std::vector<QPoint> found;
    for (const int x : inkStretches(m_desktop.picture(visible), Qt::Horizontal, kLeastItemGap, ink))
        found.emplace_back(visible.left() + x, visible.center().y());
    return found;
}

QRect Page::awaitPopup()
{
    std::optional<Desktop::Window> popup;
    m_program.await("a popup", [&] { return (popup = front()) && popup->kind == Desktop::Window::Popup; });
    m_program.settle(); // it has been painted
    return popup->area.adjusted(kPopupBorder, kPopupBorder, -kPopupBorder, -kPopupBorder);
}

void Page::chooseLine(size_t line)
{
    click(lines(awaitPopup(), Ink::AlsoFaded).at(line));
}

} // namespace test
