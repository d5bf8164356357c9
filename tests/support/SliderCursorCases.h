// The orders in which an operator's clicks on a playback's time slider can meet a recorder that answers slowly, for
// every playback whose slider mark shows the time of the picture shown. The fixture gives click(time), pastTheEnd(),
// ends() (whether the playback has ended since the case began), shown() (the time of the picture shown), faults (the
// RecorderFaults of its records), and first and last, the span of its records.
#pragma once

#include <support/Wait.h>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <vector>

namespace test {

template <class Fixture> struct CursorCase {
    const char* name;
    std::function<void(Fixture&)> act;
    /// Whether the playback ends on the last picture of the records, or goes on (perhaps paused) anywhere.
    bool atTheEnd;
};

/// The clicks that every such playback must follow, then the cases of its own.
template <class Fixture> std::vector<CursorCase<Fixture>> cursorCases(const std::vector<CursorCase<Fixture>>& own)
{
    std::vector<CursorCase<Fixture>> cases{
        {"APastTheEndWhilePlaying",
         [](Fixture& t) {
             t.click(t.pastTheEnd());
             ASSERT_TRUE(t.ends());
         },
         true},
        {"APastTheEndWhileASeekWaitsForTheRecorder",
         [](Fixture& t) {
             const std::time_t sought = t.first + 600;
             const std::time_t record = sought / 60 * 60;
             t.faults->stallFetchOf(record);
             t.click(sought);
             ASSERT_TRUE(waitUntil([&] { return t.faults->isStalledAt(record); }));
             t.click(t.pastTheEnd());
             t.faults->letGo();
             ASSERT_TRUE(t.ends());
         },
         true},
        {"APastTheEndBeforeTheSeekBeforeItAnswers",
         [](Fixture& t) {
             t.click(t.first + 900);
             t.click(t.pastTheEnd());
             ASSERT_TRUE(t.ends());
         },
         true},
        {"TheEndReachedByPlaying",
         [](Fixture& t) {
             t.click(t.last - 3);
             ASSERT_TRUE(t.ends());
         },
         true},
        {"ABeforeTheFirstRecord",
         [](Fixture& t) {
             t.click(t.first - 600);
             ASSERT_TRUE(waitUntil([&] { return t.shown() >= t.first && t.shown() < t.first + 60; }));
         },
         false},
    };
    cases.insert(cases.end(), own.begin(), own.end());
    return cases;
}

} // namespace test
