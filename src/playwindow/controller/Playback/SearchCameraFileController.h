// The record search of a camera, or of an audio input, with a cache of the local days already asked for, so that a
// time line that moves into further days asks only for those.
#pragma once

#include "AbstractSearchFileController.h"

#include <ReplayCore/SearchFile.h>

#include <QDate>
#include <QList>

#include <memory>
#include <string>

namespace ovixzentor {
class IElement;
}

namespace OvixPlayWindow {

/// For the GUI thread. The files handed out are the searchers' own: they stay valid until the next clear of their
/// searcher, and the caller does not free them.
class CSearchCameraFileController : public CAbstractSearchFileController {
    Q_OBJECT

public:
    explicit CSearchCameraFileController(QObject* parent = nullptr);
    ~CSearchCameraFileController() override;

    /// Asks for the days from `begin`'s to `end`'s. Not incremental, the days replace those cached and [begin, end]
    /// is searched afresh; incremental, only the first run of days that the cache lacks is searched, and nothing
    /// when it has them all (false, without a signal).
    bool SearchRecordFilesByDay(const ovixzentor::IElement* element, std::time_t begin, std::time_t end,
                                bool incremental);
    bool SearchAudioRecordFilesByDay(const ovixzentor::IElement* element, std::time_t begin, std::time_t end,
                                     bool incremental);
    /// Clears everything and searches [begin, end].
    bool SearchRecordFiles(const ovixzentor::IElement* element, std::time_t begin, std::time_t end);
    /// The search of an ATM camera by card and trade.
    bool SearchRecordFiles(const ovixzentor::IElement* element, std::time_t begin, std::time_t end, int fileType,
                           int atmType, const QString& cardNumber, int tradeType, unsigned int extra);
    bool SearchAudioRecordFiles(const ovixzentor::IElement* element, std::time_t begin, std::time_t end);
    bool SearchLumoRecordFiles(const ovixzentor::IElement* element, std::time_t begin, std::time_t end);
    /// Returns when the search has ended: not for the GUI thread.
    bool SearchLumoRecordFilesSync(const ovixzentor::IElement* element, std::time_t begin, std::time_t end);

    std::string GetLumoSession() const { return m_lumoSession; }
    std::string GetSyncLumoSession() const { return m_syncLumoSession; }
    void FreeLumoSession();
    void FreeSyncLumoSession();

    void ClearFilesByTime(std::time_t begin, std::time_t end);
    void SetClearFilesAll();

    const ovixzentor::IElement* GetElement() const { return m_element; }
    std::string GetElementName() const { return m_elementName; }
    std::string GetElementGUID() const { return m_elementGuid; }
    std::time_t GetSearchBeginTime() const { return m_begin; }
    std::time_t GetSearchEndTime() const { return m_end; }
    int GetStreamType() const { return m_streamType; }

    /// `complete` is false when part of the range has files whose size is not known yet.
    uint64_t CalculateTotalSizeByTime(bool& complete, std::time_t begin, std::time_t end);
    /// Whether a file of GetFiles() overlaps [begin, end], both ends included.
    bool HasFileInTimeRange(std::time_t begin, std::time_t end);

    void InterruptSearch() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<ReplayCore::CPlaybackFile*>& files) override;
    void ClearSearch() override;
    uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) override;
    QString GetSearchFailedString() override;

    virtual bool GetAudioFiles(std::vector<ReplayCore::CPlaybackFile*>& files);

    /// The local days that the cache holds, in the order asked for.
    const QList<QDate>& CachedDays() const { return m_days; }

private:
    struct DayRange {
        std::time_t begin = 0;
        std::time_t end = 0;
    };

    using LumoSearch = bool (ReplayCore::CSearchFileCamera::*)(const ReplayCore::SearchCameraRecordFilesParam&);

    /// Fills the cache with the days and says which range to search; false when nothing is to be searched.
    bool planDays(std::time_t begin, std::time_t end, bool incremental, DayRange& range);
    /// planDays for a search by day, which then tells the searcher the span of days kept.
    bool planSearchByDay(const ovixzentor::IElement* element, std::time_t begin, std::time_t end, bool incremental,
                         ReplayCore::CBaseSearchFile& searcher, DayRange& range);
    /// Forgets the search and the files of both searchers.
    void clearAll();
    void remember(const ovixzentor::IElement* element, std::time_t begin, std::time_t end, bool withStreamType);
    ReplayCore::SearchCameraRecordFilesParam videoParam() const;
    /// Searches the camera's records of [begin, end]; a refusal is reported without a notice.
    bool searchVideo(const ovixzentor::IElement* element, std::time_t begin, std::time_t end);
    /// Whether the search has started; a refusal is reported with a notice.
    bool settle(bool started);
    /// A search on the searcher of the cloud session, which is made on the first one.
    bool searchLumo(const ovixzentor::IElement* element, std::time_t begin, std::time_t end, LumoSearch search);
    void refused(bool notice);

    std::unique_ptr<ReplayCore::CSearchFileCamera> m_cameraSearchFile;
    std::unique_ptr<ReplayCore::CSearchAduioRecord> m_audioSearchFile;
    QList<QDate> m_days;
    const ovixzentor::IElement* m_element = nullptr;
    std::string m_elementName;
    std::string m_elementGuid;
    std::time_t m_begin = -1;
    std::time_t m_end = -1;
    std::string m_lumoSession;
    std::unique_ptr<ReplayCore::CSearchFileCamera> m_syncLumoSearchFile;
    std::string m_syncLumoSession;
    int m_streamType = 0;
};

} // namespace OvixPlayWindow
