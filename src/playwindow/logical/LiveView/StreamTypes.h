// The stream types as every menu, title and dialog lists and names them.
#pragma once

#include <ovixzentor/StreamKinds.h>

#include <QtGlobal>

#include <iterator>

namespace OvixPlayWindow {

struct StreamTypeRow {
    int type;
    const char* name;
};

/// In menu order. A menu index counts from 1.
inline constexpr StreamTypeRow kStreamTypes[] = {
    {ovixzentor::Stream::MainStream, QT_TR_NOOP("MainStream")},
    {ovixzentor::Stream::SubStream, QT_TR_NOOP("Sub-stream")},
    {ovixzentor::Stream::ThirdStream, QT_TR_NOOP("ThirdStream")},
    {ovixzentor::Stream::VirtualStream, QT_TR_NOOP("VirtualStream")},
    {ovixzentor::Stream::FifthStream, QT_TR_NOOP("FifthStream")},
    {ovixzentor::Stream::SixthStream, QT_TR_NOOP("SixthStream")},
    {ovixzentor::Stream::SeventhStream, QT_TR_NOOP("SeventhStream")},
    {ovixzentor::Stream::EighthStream, QT_TR_NOOP("EighthStream")},
    {ovixzentor::Stream::NinthStream, QT_TR_NOOP("NinthStream")},
    {ovixzentor::Stream::TenthStream, QT_TR_NOOP("TenthStream")},
};
inline constexpr int kStreamTypeCount = std::size(kStreamTypes);

/// The entry that follows the stream types.
inline constexpr int kAutoChangeMenuIndex = kStreamTypeCount + 1;
inline constexpr char kAutoChangeName[] = QT_TR_NOOP("Auto-changeStreamType");

constexpr bool IsStreamTypeMenuIndex(int menuIndex)
{
    return menuIndex >= 1 && menuIndex <= kStreamTypeCount;
}

/// The main stream's index for a type that no menu lists.
constexpr int StreamTypeToMenuIndex(int type)
{
    for (int row = 0; row < kStreamTypeCount; ++row) {
        if (kStreamTypes[row].type == type)
            return row + 1;
    }
    return 1;
}

/// The main stream for an index that names no type.
constexpr int MenuIndexToStreamType(int menuIndex)
{
    return IsStreamTypeMenuIndex(menuIndex) ? kStreamTypes[menuIndex - 1].type : ovixzentor::Stream::MainStream;
}

/// The bit by which a camera's display mask offers the entry.
constexpr int DisplayBit(int menuIndex)
{
    return 1 << (menuIndex - 1);
}

} // namespace OvixPlayWindow
