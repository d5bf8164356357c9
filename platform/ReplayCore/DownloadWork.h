// What the downloaders share: the threads on which downloads run, and the names that running downloads have taken.
#pragma once

#include <Bedrock/Singleton.h>
#include <media/PlayerTypes.h>

#include <QCoreApplication>
#include <QThreadPool>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace ReplayCore {

// Sixteen downloads run at once, and each waits for its recorder as long as it takes: Qt's own pool is for searches.
// The pool goes with the application, so that its threads, which use Qt, end before it.
class DownloadThreads : public Bedrock::CSingleton<DownloadThreads> {
public:
    void start(std::function<void()> work)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_pool) {
            m_pool = std::make_unique<QThreadPool>();
            m_pool->setMaxThreadCount(kThreads);
            qAddPostRoutine(&DownloadThreads::end);
        }
        m_pool->start(std::move(work));
    }

private:
    static constexpr int kThreads = 32;

    static void end()
    {
        DownloadThreads& threads = *Instance();
        std::unique_ptr<QThreadPool> pool;
        {
            const std::lock_guard lock(threads.m_mutex);
            pool = std::move(threads.m_pool);
        }
        pool.reset(); // waits for the downloads, which a stop has cut short
    }

    std::mutex m_mutex;
    std::unique_ptr<QThreadPool> m_pool;
};

/// Two downloads of one name at the same time must not pick the same free file name.
class ReservedNames : public Bedrock::CSingleton<ReservedNames> {
public:
    /// `<folder><name><extension>`, or with "-1", "-2" and so on before the extension when that is taken.
    std::string reserve(const std::string& folder, const std::string& name, const std::string& extension)
    {
        const std::lock_guard lock(m_mutex);
        for (int counter = 0;; ++counter) {
            const std::string base = folder + name + (counter ? '-' + std::to_string(counter) : std::string());
            if (!isTaken(base, extension)) {
                m_reserved.insert(base);
                return base + extension;
            }
        }
    }
    /// The path of a file that `reserve` gave, with its extension.
    void release(const std::string& path) { releaseBase(std::filesystem::path(path).replace_extension().string()); }
    /// What `reserve` gave for an empty extension, such as a folder.
    void releaseBase(const std::string& base)
    {
        const std::lock_guard lock(m_mutex);
        m_reserved.erase(base);
    }

private:
    bool isTaken(const std::string& base, const std::string& extension) const
    {
        std::error_code error;
        return m_reserved.count(base) || std::filesystem::exists(base + extension, error)
               || std::filesystem::exists(base + media::kRecordingExtension, error);
    }

    std::mutex m_mutex;
    std::set<std::string> m_reserved;
};

} // namespace ReplayCore
