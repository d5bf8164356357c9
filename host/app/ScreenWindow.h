// The top-level window of one screen, around the plug-in's live-view page.
#pragma once

#include "Plugin.h"

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QVector>

#include <optional>

namespace host {

/// The client area of a window that was at `window`, moved and shrunk as little as it takes to lie, with its frame,
/// inside `available`: a place saved on a larger screen would leave it partly off this one. It is never made smaller
/// than `minimum`.
QRect placeInside(const QRect& window, const QRect& available, const QMargins& frame, const QSize& minimum);

/// The client area in which the window of an auxiliary screen first opens, of size `preferred` where there is room.
/// `open` holds the client areas of the windows open now, the main window's first; `displays` the available areas
/// of the computer's displays. The window takes the first display after the main window's that none of them covers,
/// and fills it as the main window fills its own. Where every display shows one, it goes onto the display after the
/// main window's that shows the fewest, beside the windows there: into the widest room on their left or right, at
/// least half the display wide, and moved over them no more than it takes to stay on the display.
QRect placeAmong(const QVector<QRect>& open, const QVector<QRect>& displays, const QMargins& frame,
                 const QSize& preferred, const QSize& minimum);

/// Where a window opens again whose client area was `saved`, among the available areas of the displays that are
/// there now: where it was when it lies there whole, with its frame, also across two displays; else moved into the
/// display that shows the most of it (placeInside). Nothing when it lies on none of them, as when its display is gone.
std::optional<QRect> placeAgain(const QRect& saved, const QVector<QRect>& displays, const QMargins& frame,
                                const QSize& minimum);

/// The client area `normal` to which a window returns from maximised or full screen, on the display of `filled`, the
/// area that it filled: a window manager moves a maximised window onto another display without telling Qt where it
/// would now return to. Moved by as much as the displays' corners lie apart, and then into that display (placeInside).
QRect onTheDisplayFilled(const QRect& normal, const QRect& filled, const QVector<QRect>& displays,
                         const QMargins& frame, const QSize& minimum);

/// What saveGeometry() keeps of a window, read without applying it: restoreGeometry() would first move the place
/// into the display that had the saved display's number, which may be another one now, or the primary one.
struct SavedPlace {
    QRect area; // the client area to return to, also from a maximised window
    Qt::WindowStates state;
    QRect shown; // the client area that it had, maximised or not
};
std::optional<SavedPlace> readSavedPlace(const QByteArray& saved);

/// How a window opens again from its saved place, on the available areas of the displays that are there: its client
/// area (placeAgain, from where it returns to on the display that it filled, onTheDisplayFilled), nothing where it
/// keeps the place that it has, and its state, maximised or full screen also then, on the display where it opens.
struct Reopening {
    std::optional<QRect> area;
    Qt::WindowStates state;
};
Reopening reopen(const SavedPlace& saved, const QVector<QRect>& displays, const QMargins& frame, const QSize& minimum);

class CScreenWindow : public QMainWindow {
    Q_OBJECT

public:
    /// Embeds the page of `screen`, which the plug-in opens when it is asked for it.
    CScreenWindow(const CPlugin& plugin, int screen);
    /// Closes the page and gives it back: it belongs to the plug-in.
    ~CScreenWindow() override;

    /// Takes the place that saveGeometry() gave, on the displays that are there (reopen); false when it cannot be
    /// read or lies on none of them, and the window keeps its place, though maximised or full screen as it was.
    bool restorePlace(const QByteArray& saved);
    /// Takes the first place of an auxiliary screen beside the windows open now, the main window first (placeAmong).
    void placeAmong(const QVector<const QWidget*>& open);

signals:
    /// The window stays open; its owner decides.
    void closeRequested();
    /// It moved, changed its size, or was maximised, restored or put in full screen.
    void placeChanged();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* findPage() const;

    const CPlugin& m_plugin;
    const int m_screen;
    const std::string m_screenName;
    QPointer<QWidget> m_pPage;
};

} // namespace host
