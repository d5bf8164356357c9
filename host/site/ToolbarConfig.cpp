#include "ToolbarConfig.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace host {
namespace {

using ovixzentor::ToolbarStruct;

constexpr char kOwner[] = "Toolbar";
// The button at each position, and whether it is wanted, as numbers joined by commas.
constexpr char kOrder[] = "order";
constexpr char kShown[] = "shown";

template <class Values> std::string joined(const Values& values)
{
    QStringList texts;
    for (const auto value : values)
        texts << QString::number(int(value));
    return texts.join(',').toStdString();
}

/// Each of the numbers, or none when the text holds another count of them or anything else.
std::optional<std::vector<int>> numbers(const std::string& text)
{
    const QStringList texts = QString::fromStdString(text).split(',');
    if (texts.size() != int(ToolbarStruct::kButtonCount))
        return std::nullopt;
    std::vector<int> values;
    for (const QString& item : texts) {
        bool ok = false;
        values.push_back(item.toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}

// The codes that no toolbar shows, and the first and last position of the playback buttons.
constexpr int32_t kHiddenCodes[] = {ToolbarStruct::kStopButton, ToolbarStruct::kPtzButton, 12, 13, 14};
constexpr int32_t kFirstPlaybackCode = 8;
constexpr int32_t kLastPlaybackCode = 11;
constexpr std::size_t kFirstPlaybackPosition = 8;
constexpr std::size_t kLastPlaybackPosition = 14;

bool isPlaceable(int32_t code)
{
    return code >= 0 && code < int32_t(ToolbarStruct::kButtonCount)
           && std::find(std::begin(kHiddenCodes), std::end(kHiddenCodes), code) == std::end(kHiddenCodes);
}

bool isPlaybackPosition(std::size_t position)
{
    return position >= kFirstPlaybackPosition && position <= kLastPlaybackPosition;
}

} // namespace

bool isPlaybackButton(int32_t code)
{
    return code >= kFirstPlaybackCode && code <= kLastPlaybackCode;
}

std::vector<ToolbarButton> placeableButtons(const ToolbarStruct& toolbar)
{
    std::vector<ToolbarButton> buttons;
    const auto listed = [&buttons](int32_t code) {
        return std::any_of(buttons.begin(), buttons.end(), [code](const ToolbarButton& b) { return b.code == code; });
    };
    for (std::size_t position = 0; position < ToolbarStruct::kButtonCount; ++position) {
        const int32_t code = toolbar.buttonOrder[position];
        // A playback button shows only where the toolbar offers playback buttons; a live one shows anywhere.
        const bool shows = toolbar.buttonShow[position] && (!isPlaybackButton(code) || isPlaybackPosition(position));
        if (isPlaceable(code) && !listed(code))
            buttons.push_back({code, shows});
    }
    for (int32_t code = 0; code < int32_t(ToolbarStruct::kButtonCount); ++code) {
        if (isPlaceable(code) && !listed(code))
            buttons.push_back({code, false});
    }
    return buttons;
}

ToolbarStruct toolbarOf(const std::vector<ToolbarButton>& buttons)
{
    std::vector<ToolbarButton> live;
    std::vector<ToolbarButton> playback;
    for (const ToolbarButton& button : buttons) {
        if (isPlaceable(button.code))
            (isPlaybackButton(button.code) ? playback : live).push_back(button);
    }
    for (const int32_t code : kHiddenCodes)
        (code >= kFirstPlaybackCode && code <= int32_t(kLastPlaybackPosition) ? playback : live)
            .push_back({code, false});

    ToolbarStruct toolbar;
    auto nextLive = live.begin();
    auto nextPlayback = playback.begin();
    for (std::size_t position = 0; position < ToolbarStruct::kButtonCount; ++position) {
        auto& next = isPlaybackPosition(position) ? nextPlayback : nextLive;
        const auto end = isPlaybackPosition(position) ? playback.end() : live.end();
        const ToolbarButton button = next != end ? *next++ : ToolbarButton{int32_t(position), false};
        toolbar.buttonOrder[position] = button.code;
        toolbar.buttonShow[position] = button.wanted;
    }
    return toolbar;
}

CToolbarConfig::CToolbarConfig(std::shared_ptr<CSettingStore> store) : m_store(std::move(store)) {}

ToolbarStruct CToolbarConfig::getToolbarStruct() const
{
    const auto order = numbers(m_store->text(kOwner, kOrder));
    const auto shown = numbers(m_store->text(kOwner, kShown));
    ToolbarStruct toolbar;
    if (!order || !shown)
        return toolbar;
    for (std::size_t position = 0; position < ToolbarStruct::kButtonCount; ++position) {
        toolbar.buttonOrder[position] = (*order)[position];
        toolbar.buttonShow[position] = (*shown)[position] != 0;
    }
    return toolbar;
}

bool CToolbarConfig::setToolbarStruct(const ToolbarStruct& toolbar)
{
    using Observer = ovixzentor::IToolbarConfigObserver;
    if (!m_store->store(kOwner, {{kOrder, joined(toolbar.buttonOrder)}, {kShown, joined(toolbar.buttonShow)}}))
        return false;
    m_observers.ForEach([](Observer& observer) { observer.Update({Observer::PlayWindowToolBarChanged}); });
    return true;
}

} // namespace host
