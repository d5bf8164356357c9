// Draws the labels of goods information over the picture, inside the player's drawing: for each object a coloured
// tag with its text near the top, a dot at its centre and a line from the dot up to the tag.
#pragma once

#include <LiveCore/GoodsInfo.h>

class QPainter;

/// Only the player's drawing uses it; the tags of one pass are kept for that pass only.
class CGoodsInfoOverlay {
public:
    /// The size of the video widget, in whose pixels the labels are drawn.
    void SetSize(int width, int height)
    {
        m_iWidth = width;
        m_iHeight = height;
    }
    void Draw(QPainter* painter, const LiveCore::FRAME_INFO* frame, const LiveCore::INTEL_INFO_EX* info);
    /// What the preview calls as it paints the picture; it draws with the `CGoodsInfoOverlay` that is `user`.
    static void GoodsInfoDataCallback(long port, QPainter* painter, const LiveCore::FRAME_INFO* frame,
                                      const LiveCore::INTEL_INFO_EX* info, void* user);
    /// How far apart the tags are stacked, as the last one drawn left it.
    int Pitch() const { return m_iPitch; }

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPitch = 0;
};
