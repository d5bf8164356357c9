// What a recorder keeps of a channel: its records, their types and tags, and what a search asks for.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace devices {

/// Why a record was made. The numbers are those that searches and the time slider know records by.
enum class RecordType {
    Timed = 0,
    Motion = 1,
    Alarm = 2,
    AlarmOrMotion = 3,
    AlarmAndMotion = 4,
    Command = 5,
    Manual = 6,
    Intelligent = 9,
    PassiveInfrared = 10,
    Wireless = 11,
    Emergency = 12,
    Behaviour = 15,
};

/// What an analysis found in a record, for a search by target.
enum Target : unsigned { NoTarget = 0, Person = 1U << 0, Vehicle = 1U << 1 };

/// A named moment of a record.
struct RecordTag {
    std::time_t time = 0;
    std::string name;

    bool operator==(const RecordTag& other) const { return time == other.time && name == other.name; }
};

struct Record {
    /// Wall time, in seconds; the file's first picture shows `begin`.
    std::time_t begin = 0;
    std::time_t end = 0;
    RecordType type = RecordType::Timed;
    std::vector<RecordTag> tags;
    unsigned targets = NoTarget;
    /// A Matroska file. For a simulated recorder it is made on request, by `CRecordStore::fetchMedia`.
    std::string path;
    /// Kept on the network storage of the recorder, and read from there.
    bool networkStorage = false;
    /// A thermal camera's record holds, beside each picture, the temperatures that its device's rules measured
    /// then (`deviceRules`, `measure`) and the temperature of each place of the scene (`sceneCelsius`).
    bool temperatures = false;
};

struct RecordQuery {
    RecordQuery(std::time_t from, std::time_t to, std::vector<RecordType> onlyTypes = {}, std::string withTag = {},
                unsigned withTargets = NoTarget)
        : begin(from), end(to), types(std::move(onlyTypes)), tagText(std::move(withTag)), targets(withTargets)
    {
    }

    /// Records that overlap [begin, end], both included.
    std::time_t begin = 0;
    std::time_t end = 0;
    /// Empty for all.
    std::vector<RecordType> types;
    /// When not empty, only records with a tag whose name contains it, ignoring case.
    std::string tagText;
    /// When not `NoTarget`, only records in which one of these appears.
    unsigned targets = NoTarget;
};

} // namespace devices
