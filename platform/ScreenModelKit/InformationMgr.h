// Tells the operator what happened: passing notices, message boxes and the client's list of events.
#pragma once

#include <OvixGUIToolkit/core/UiSingleton.h>

#include <QDateTime>
#include <QObject>

#include <deque>
#include <utility>

class QWidget;

namespace OvixGUIToolkit {
struct Notice;
}

namespace ovixzentor {
class ICamera;
}

namespace ScreenModelKit {

struct ClientEvent {
    QDateTime time;
    QString text;
};

/// Whom a notice is about. The name is what the operator reads; the identity, such as a camera's GUID, decides which
/// older notice a newer one takes the place of, since cameras on different devices often share a name. A subject
/// without an identity replaces nothing.
struct NoticeSubject {
    NoticeSubject() = default;
    // Implicit, so that a caller that only knows a name may still pass it.
    NoticeSubject(QString name, QString id = {}) : name(std::move(name)), id(std::move(id)) {}
    NoticeSubject(const char* name) : name(QString::fromUtf8(name)) {}
    static NoticeSubject ofCamera(const ovixzentor::ICamera& camera);

    QString name;
    QString id;
};

// For the GUI thread only. A notice appears on its parent's screen; the parent may be null and may go first.
class CInformationMgr : public QObject, public OvixGUIToolkit::CUiSingleton<CInformationMgr> {
    Q_OBJECT

public:
    static constexpr std::size_t kKeptEvents = 1000;

    CInformationMgr();
    ~CInformationMgr() override;

    /// A notice about a subject takes the place of an older one with the same identity.
    void ShowInformationAtScreenRightBottom(const QString& text, const QWidget* parent,
                                            const NoticeSubject& subject = {});
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, const QWidget* parent,
                                          const NoticeSubject& subject = {});
    /// The object is the notice's subject, and its name leads the text.
    void ShowLastErrorInfo(const QString& errorText, const NoticeSubject& object, const QString& headline,
                           const QWidget* parent);
    // Both name a file that has just been written and offer to open its folder.
    void ShowExportInfoAtScreenRightBottom(const QString& path, const QWidget* parent);
    void ShowSnapshotAtScreenRightBottom(const QString& path, const QWidget* parent);

    // Returns when the operator has closed the box.
    void ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // Likewise, for facts rather than a warning: a line of the text for each.
    void ShowInformationBox(const QString& title, const QString& text, QWidget* parent);

    /// Notices pile up above the widget while it is visible, such as a page's toolbar.
    void KeepNoticesClearOf(const QWidget* widget);

    // Only adds to the event list. Equal events that arrive together are listed once.
    void ShowEventInformation(const QString& text);
    // The latest events, oldest first.
    const std::deque<ClientEvent>& events() const { return m_events; }
    // Empties the list as at start-up.
    void forgetEvents() { m_events.clear(); }

signals:
    // A notice is merged when an equal one is still on that screen. When too many are on show, the oldest are summed
    // up in one line, and the event list takes those that it does not hold yet.
    void SignalNotice(const QString& text, bool merged);
    void SignalEventAdded(const ScreenModelKit::ClientEvent& event);

private:
    void show(const OvixGUIToolkit::Notice& notice, const QWidget* parent);

    std::deque<ClientEvent> m_events;
};

} // namespace ScreenModelKit

Q_DECLARE_METATYPE(ScreenModelKit::ClientEvent)
