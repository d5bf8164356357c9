#include "InformationMgr.h"

#include "ModalDialogRAII.h"

#include <Bedrock/FileUtil.h>

#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/ICamera.h>

#include <QPointer>

#include <algorithm>
#include <cstdlib>

namespace ScreenModelKit {

using OvixGUIToolkit::Notice;

namespace {

constexpr qint64 kTogetherMilliseconds = 1000;

bool repeatsARecentEvent(const std::deque<ClientEvent>& events, const ClientEvent& event)
{
    const auto firstOlder = std::find_if(events.rbegin(), events.rend(), [&event](const ClientEvent& earlier) {
        return std::abs(earlier.time.msecsTo(event.time)) > kTogetherMilliseconds;
    });
    return std::any_of(events.rbegin(), firstOlder,
                       [&event](const ClientEvent& earlier) { return earlier.text == event.text; });
}

} // namespace

NoticeSubject NoticeSubject::ofCamera(const ovixzentor::ICamera& camera)
{
    return {QString::fromStdString(camera.getName()), QString::fromStdString(camera.getGUID())};
}

CInformationMgr::CInformationMgr()
{
    // A damaged store or settings file is replaced by an empty one; without a word the operator would only see
    // that the views or settings are gone.
    Bedrock::FileUtil::ListenForSetAsideFiles([this](const std::string& path, const std::string& newPath) {
        const QString text =
            tr("TheDamagedFile%1WasSetAsideAs%2").arg(QString::fromStdString(path), QString::fromStdString(newPath));
        // From whichever thread set the file aside, through the hand-over, whose lock the thread checker sees.
        utilkitlib::PostToGuiThread([self = QPointer<CInformationMgr>(this), text] {
            if (self)
                self->ShowInfoAtRightBottomANDAddEvent(text, nullptr);
        });
    });
}

CInformationMgr::~CInformationMgr()
{
    Bedrock::FileUtil::ListenForSetAsideFiles({});
}

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& text, const QWidget* parent,
                                                         const NoticeSubject& subject)
{
    show({Notice::Kind::Information, {}, text, subject.id}, parent);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, const QWidget* parent,
                                                       const NoticeSubject& subject)
{
    show({Notice::Kind::Information, {}, text, subject.id, true}, parent);
    ShowEventInformation(text);
}

void CInformationMgr::ShowLastErrorInfo(const QString& errorText, const NoticeSubject& object, const QString& headline,
                                        const QWidget* parent)
{
    const QString text = object.name.isEmpty() ? errorText : object.name + QLatin1String(": ") + errorText;
    show({Notice::Kind::Error, headline, text, object.id}, parent);
}

void CInformationMgr::ShowExportInfoAtScreenRightBottom(const QString& path, const QWidget* parent)
{
    show({Notice::Kind::File, tr("FileSaved"), path}, parent);
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& path, const QWidget* parent)
{
    show({Notice::Kind::Picture, tr("SnapshotSaved"), path}, parent);
}

void CInformationMgr::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    const CModalDialogRAII modal;
    OvixGUIToolkit::CWarningDlg::ShowMessageInfo(title, text, parent);
}

void CInformationMgr::KeepNoticesClearOf(const QWidget* widget)
{
    OvixGUIToolkit::CInformationDlg::KeepClearOf(widget);
}

void CInformationMgr::ShowInformationBox(const QString& title, const QString& text, QWidget* parent)
{
    const CModalDialogRAII modal;
    OvixGUIToolkit::CWarningDlg::ShowInformation(title, text, parent);
}

void CInformationMgr::ShowEventInformation(const QString& text)
{
    const ClientEvent event{QDateTime::currentDateTime(), text};
    if (repeatsARecentEvent(m_events, event))
        return;
    m_events.push_back(event);
    if (m_events.size() > kKeptEvents)
        m_events.pop_front();
    emit SignalEventAdded(event);
}

void CInformationMgr::show(const Notice& notice, const QWidget* parent)
{
    const OvixGUIToolkit::CInformationDlg::Outcome outcome = OvixGUIToolkit::CInformationDlg::Show(notice, parent);
    emit SignalNotice(notice.fullText(), !outcome.isNew);
    for (const Notice& folded : outcome.folded) {
        if (!folded.listed)
            ShowEventInformation(folded.fullText().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
}

} // namespace ScreenModelKit
