#include "GoodsInfoOverlay.h"

#include <QFont>
#include <QPainter>
#include <QTextCodec>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

constexpr QRgb kColours[] = {
    qRgb(139, 87, 42),   qRgb(182, 63, 109), qRgb(250, 50, 57),  qRgb(3, 47, 94),    qRgb(87, 77, 77),
    qRgb(158, 191, 102), qRgb(81, 99, 114),  qRgb(206, 185, 84), qRgb(24, 178, 181), qRgb(250, 96, 50),
    qRgb(250, 172, 50),  qRgb(250, 202, 50), qRgb(234, 202, 50), qRgb(250, 132, 50), qRgb(50, 115, 250),
    qRgb(50, 157, 250),  qRgb(50, 62, 250),  qRgb(189, 250, 50), qRgb(238, 250, 50), qRgb(69, 186, 103),
};

constexpr int kMaxCharacters = 64;
constexpr int kCharacterWidth = 15;
constexpr int kTagMargin = 4;
constexpr int kTagHeight = 18;
/// A first tag keeps below the top of the picture, where the window's title lies.
constexpr int kFirstTagBelow = 25;
constexpr int kTagsBelow = 24;

struct Lettering {
    int fontHeight;
    int pitch;
};

Lettering letteringFor(int pictureHeight)
{
    if (pictureHeight > 1080 && pictureHeight < 2160)
        return {36, 48};
    if (pictureHeight > 500 && pictureHeight < 1080)
        return {24, 32};
    return {18, 24};
}

QString textOf(const LiveCore::INTEL_ITEM_EX& item)
{
    const int length = std::min<int>(item.textLength, LiveCore::INTEL_ITEM_EX::kMaxTextBytes);
    static QTextCodec* const oem = QTextCodec::codecForName("IBM 850");
    const QByteArray bytes(item.text, length);
    return (oem ? oem->toUnicode(bytes) : QString::fromLatin1(bytes)).left(kMaxCharacters);
}

bool overlaps(const QRect& a, const QRect& b)
{
    return 2 * std::abs(a.x() - b.x()) < a.width() + b.width() && 2 * std::abs(a.y() - b.y()) < a.height() + b.height();
}

/// Moves the tag down until it is clear of the top and of the tags before it.
void place(QRect& tag, const std::vector<QRect>& placed, int pitch)
{
    if (placed.empty()) {
        if (tag.y() < kFirstTagBelow)
            tag.moveTop(tag.y() + kFirstTagBelow);
        return;
    }
    const int step = std::max(pitch, 1);
    while (tag.y() < kTagsBelow
           || std::any_of(placed.begin(), placed.end(), [&](const QRect& other) { return overlaps(tag, other); }))
        tag.moveTop(tag.y() + step);
}

} // namespace

void CGoodsInfoOverlay::GoodsInfoDataCallback(long /*port*/, QPainter* painter, const LiveCore::FRAME_INFO* frame,
                                              const LiveCore::INTEL_INFO_EX* info, void* user)
{
    if (user)
        static_cast<CGoodsInfoOverlay*>(user)->Draw(painter, frame, info);
}

void CGoodsInfoOverlay::Draw(QPainter* painter, const LiveCore::FRAME_INFO* frame, const LiveCore::INTEL_INFO_EX* info)
{
    if (!painter || !frame || !info || !info->items)
        return;
    painter->save();
    std::vector<QRect> tags;
    for (uint32_t i = 0; i < info->count; ++i) {
        const LiveCore::INTEL_ITEM_EX& item = info->items[i];
        const int cx = static_cast<int>((item.left + item.width / 2) * static_cast<float>(m_iWidth));
        const int cy = static_cast<int>((item.top + item.height / 2) * static_cast<float>(m_iHeight));
        const QColor colour = item.colourIndex < std::size(kColours) ? QColor(kColours[item.colourIndex])
                                                                     : QColor(item.red, item.green, item.blue);
        const QString text = textOf(item);

        // The tag is placed by the pitch that the previous one left, also in the pass before.
        QRect tag(cx, 0, kCharacterWidth * static_cast<int>(text.size()) + kTagMargin, kTagHeight);
        place(tag, tags, m_iPitch);
        tags.push_back(tag);
        const Lettering lettering = letteringFor(m_iHeight);
        m_iPitch = lettering.pitch;

        QFont font = painter->font();
        font.setPixelSize(lettering.fontHeight);
        font.setWeight(QFont::DemiBold); // 600 of 1000
        painter->setFont(font);
        painter->fillRect(tag, colour);
        painter->setPen(Qt::white);
        painter->drawText(QRect(cx + 1, tag.y(), tag.width(), tag.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->setPen(QPen(colour, 3));
        painter->drawEllipse(QRect(QPoint(cx - 2, cy - 2), QPoint(cx + 2, cy + 2)));
        painter->setPen(QPen(colour, 2));
        painter->drawLine(cx, cy, cx, tag.y());
    }
    painter->restore();
}
