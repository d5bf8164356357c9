// The common base of a play window's record searches: it carries the playback library's search reports to the GUI
// thread and turns them into signals for the playback controller, the time slider and the file lists.
#pragma once

#include "SearchFileEvent.h"

#include <ReplayCore/PlaybackFile.h>
#include <ReplayCore/SearchObserver.h>
#include <ScreenModelKit/InformationMgr.h>

#include <QObject>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

namespace OvixPlayWindow {

class CAbstractSearchFileController : public QObject, public ReplayCore::CSearchObserver {
    Q_OBJECT

public:
    explicit CAbstractSearchFileController(QObject* parent = nullptr);

    /// From the start of a search until the library reports its end. Any thread may ask.
    bool IsSearching() const { return m_searching; }

    virtual void InterruptSearch() = 0;
    virtual void ClearFiles() = 0;
    /// The record files of the last search; they belong to the searcher.
    virtual bool GetFiles(std::vector<ReplayCore::CPlaybackFile*>& files) = 0;
    virtual void ClearSearch() = 0;
    virtual uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) = 0;
    virtual QString GetSearchFailedString() = 0;

    /// Runs on a thread of the library: it only hands the report on.
    void Update(const Param& param) override;

signals:
    void SignalAboutToClearSearch();
    void SignalClearSearch();
    void SignalSearchFileStart();
    void SignalSearchFileFailed();
    void SignalSearchFileSucc();
    void SignalSearchFileInterrupt();
    void SignalSearchFileComplete();
    void SignalLumoPlay(int kind, int module, int code);
    void SignalSearchFileEvent(const OvixPlayWindow::CSearchFileEvent& event);

public slots:
    void OnSearchFileEvent(const OvixPlayWindow::CSearchFileEvent& event);

protected:
    void setSearching(bool searching) { m_searching = searching; }
    /// The library was told to drop a search, and `running` says whether one ran, whose interruption it then reports.
    void dropped(bool running)
    {
        if (running)
            ++m_interruptionsAwaited;
    }
    /// The library had ended the search dropped before it was told to, and its failure or its records are still on
    /// their way; they come before any report of a later search.
    void droppedEnded() { ++m_endsAwaited; }
    /// The library has taken a new search: the reports still to come are those of searches that it replaces.
    void startedAnew()
    {
        m_replacedAwaited += std::exchange(m_interruptionsAwaited, 0);
        m_replacedEnds += std::exchange(m_endsAwaited, 0);
    }
    /// A start that the library refused, as one whole cycle for the listeners.
    void emitRefusedStart();
    /// The failure notice, on the window that the controller belongs to, headed by GetSearchFailedString() unless
    /// another headline is given.
    void showFailure(const QString& errorText, const ScreenModelKit::NoticeSubject& subject,
                     const QString& headline = {});

private:
    /// Whether the failure or the records reported are those of a search that a later one replaced.
    bool endReplaced();

    // Atomic, since a download polls it from a worker.
    std::atomic_bool m_searching{false};
    // Reports of the library still to come, of searches dropped with no search taken since, and of searches dropped
    // for a later one. The later one's end is all that its listeners hear: the window that asked for it would take
    // the interruption of the one before for the failure of its own.
    int m_interruptionsAwaited = 0;
    int m_replacedAwaited = 0;
    // The same for the failures and the records found of searches that had ended before they were dropped.
    int m_endsAwaited = 0;
    int m_replacedEnds = 0;
};

} // namespace OvixPlayWindow
