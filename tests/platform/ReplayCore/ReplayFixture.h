// A simulated camera of the site, its recorder, and everything that a search or a playback of it has reported.
#pragma once

#include <ReplayCore/PlaybackCamera.h>
#include <ReplayCore/SearchFile.h>
#include <devices/Device.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <mutex>
#include <optional>

/// Keeps what it hears, in order, and waits for a code.
template <class Observer> class Heard : public Observer {
public:
    using Param = typename Observer::Param;

    void Update(const Param& param) override
    {
        const std::lock_guard lock(m_mutex);
        m_heard.push_back(param);
    }

    /// The next report with this code, passing over the others.
    Param next(int code)
    {
        std::optional<Param> found;
        const auto arrived = [&] {
            const std::lock_guard lock(m_mutex);
            for (; !found && m_read < m_heard.size(); ++m_read) {
                if (m_heard[m_read].code == code)
                    found = m_heard[m_read];
            }
            return found.has_value();
        };
        EXPECT_TRUE(test::waitUntil(arrived)) << "no report " << code;
        return found.value_or(Param());
    }

    /// Every report with this code, read or not.
    std::vector<Param> all(int code) const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Param> found;
        std::copy_if(m_heard.begin(), m_heard.end(), std::back_inserter(found),
                     [code](const Param& param) { return param.code == code; });
        return found;
    }

    size_t count() const
    {
        const std::lock_guard lock(m_mutex);
        return m_heard.size();
    }

    size_t count(int code) const { return all(code).size(); }

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_heard;
    size_t m_read = 0;
};

class ReplayFixture : public testing::Test {
protected:
    ReplayFixture()
    {
        window.resize(320, 180);
        window.show();
        searcher.RegisterObserver(&searchHeard);
    }

    ~ReplayFixture() override { searcher.AsyncUnregisterObserver(&searchHeard); }

    host::CCamera& camera() const { return site.camera("Gate"); }
    devices::CRecordStore& recorder() const { return site.device("Gate").features(camera().getChannelNo())->records; }

    std::vector<devices::Record> recorded(const devices::RecordQuery& query) const
    {
        std::vector<devices::Record> found;
        EXPECT_EQ(recorder().search(query, found), devices::Refusal());
        return found;
    }

    /// Searches and waits for the end; the files found, or none when the search failed.
    std::vector<ReplayCore::CPlaybackFile*> search(std::time_t begin, std::time_t end,
                                                   int type = ReplayCore::kAnyFileType)
    {
        EXPECT_TRUE(searcher.SearchRecordFiles({&camera(), begin, end, 0, type}));
        searchHeard.next(ReplayCore::SearchStarted);
        EXPECT_TRUE(test::waitUntil([&] { return !searcher.IsSearching(); }));
        std::vector<ReplayCore::CPlaybackFile*> files;
        EXPECT_TRUE(searcher.GetFiles(files));
        return files;
    }

    static std::time_t now() { return std::time(nullptr); }

    /// "Gate" in "Yard", with sound, and "Store", whose recorder keeps its records on network storage.
    static host::SiteDescription yard()
    {
        devices::ChannelSpec gate;
        gate.name = "Gate";
        gate.hasSound = true;
        devices::ChannelSpec store;
        store.name = "Store";
        store.networkStorage = true;
        host::SiteDescription site;
        site.groups.push_back({"Yard", {gate, store}});
        return site;
    }

    test::Site site{yard()};
    QWidget window;
    ReplayCore::CSearchFileCamera searcher;
    Heard<ReplayCore::CSearchObserver> searchHeard;
};
