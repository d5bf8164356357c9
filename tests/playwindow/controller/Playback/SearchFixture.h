// A simulated camera whose recorder holds records of chosen days, and a log of what a record search signals.
#pragma once

#include <Bedrock/ErrorPairs.h>
#include <devices/Device.h>
#include <playwindow/controller/Playback/AbstractSearchFileController.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QDateTime>
#include <QTimeZone>

#include <gmock/gmock.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace test {

/// Records of a fixed length, one after another over a span, whatever the time now. While held, a search waits
/// until it is let go, so that a test can look at a search that runs.
class FixedRecords : public devices::CRecordSource {
public:
    FixedRecords(std::time_t first, std::time_t last, std::time_t length)
        : m_first(first), m_last(last), m_length(length)
    {
    }

    std::vector<devices::Record> records(std::time_t begin, std::time_t end) const override
    {
        std::unique_lock lock(m_mutex);
        ++m_asked;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_held; });
        std::vector<devices::Record> found;
        for (std::time_t at = m_first; at <= m_last; at += m_length) {
            devices::Record record;
            record.begin = at;
            record.end = at + m_length - 1;
            record.type = typeAt(at);
            record.targets = targetsAt(at);
            record.path = pathOf(at);
            for (const devices::RecordTag& tag : m_tags) {
                if (tag.time >= record.begin && tag.time <= record.end)
                    record.tags.push_back(tag);
            }
            if (record.end >= begin && record.begin <= end)
                found.push_back(record);
        }
        return found;
    }

    std::error_code prepare(const devices::Record&) const override { return {}; }

    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_held = false;
        m_changed.notify_all();
    }
    /// Until a search has reached the source.
    [[nodiscard]] bool waitForSearches(int count) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] { return m_asked >= count; });
    }

    /// Timed and motion records take turns.
    devices::RecordType typeAt(std::time_t begin) const
    {
        return ((begin - m_first) / m_length) % 2 == 0 ? devices::RecordType::Timed : devices::RecordType::Motion;
    }
    /// People are seen in every third record, vehicles in every fourth, counting from the first.
    unsigned targetsAt(std::time_t begin) const
    {
        const std::time_t n = (begin - m_first) / m_length;
        return (n % 3 == 0 ? devices::Person : devices::NoTarget) | (n % 4 == 0 ? devices::Vehicle : devices::NoTarget);
    }
    /// The recorder's own tags, each in the record that holds its time.
    void setTags(std::vector<devices::RecordTag> tags)
    {
        const std::lock_guard lock(m_mutex);
        m_tags = std::move(tags);
    }
    /// A record whose file a test writes has media of a known size; the others have none yet.
    void setFolder(const std::string& folder) { m_folder = folder; }
    std::string pathOf(std::time_t begin) const { return m_folder + "/" + std::to_string(begin) + ".mkv"; }

private:
    const std::time_t m_first;
    const std::time_t m_last;
    const std::time_t m_length;
    std::string m_folder = "/nonexistent";
    std::vector<devices::RecordTag> m_tags;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable int m_asked = 0;
    bool m_held = false;
};

/// Every signal of a search, in the order heard, with whether the search still ran at that moment.
class SearchSignals {
public:
    explicit SearchSignals(OvixPlayWindow::CAbstractSearchFileController& search) : m_search(search)
    {
        using S = OvixPlayWindow::CAbstractSearchFileController;
        const std::pair<void (S::*)(), const char*> rows[] = {
            {&S::SignalAboutToClearSearch, "aboutToClear"}, {&S::SignalClearSearch, "clear"},
            {&S::SignalSearchFileStart, "start"},           {&S::SignalSearchFileFailed, "failed"},
            {&S::SignalSearchFileSucc, "succeeded"},        {&S::SignalSearchFileInterrupt, "interrupted"},
            {&S::SignalSearchFileComplete, "complete"},
        };
        for (const auto& [signal, name] : rows) {
            QObject::connect(&search, signal, &m_context, [this, name = QString(name)] {
                heard.append(name);
                searchingWhenHeard.append(m_search.IsSearching());
            });
        }
        QObject::connect(&search, &S::SignalLumoPlay, &m_context, [this](int kind, int module, int code) {
            heard.append(QString("lumo %1 %2 %3").arg(kind).arg(module).arg(code));
            searchingWhenHeard.append(m_search.IsSearching());
        });
    }

    /// Until the search has signalled its end.
    [[nodiscard]] bool waitForComplete(int count = 1) const
    {
        return waitUntil([&] { return heard.count("complete") >= count; });
    }

    void clear()
    {
        heard.clear();
        searchingWhenHeard.clear();
    }

    QStringList heard;
    QList<bool> searchingWhenHeard;

private:
    OvixPlayWindow::CAbstractSearchFileController& m_search;
    QObject m_context;
};

/// A time zone far from UTC and off the whole hour, so that a day taken in UTC in place of local time shows.
inline void useFarTimeZone()
{
    setenv("TZ", "Asia/Kolkata", 1);
    tzset();
}

/// Local wall time, as the operator reads it.
inline std::time_t localTime(const QDate& day, const QTime& time)
{
    return QDateTime(day, time, Qt::LocalTime).toSecsSinceEpoch();
}

} // namespace test
