#include "AlarmKinds.h"

#include <unordered_map>

using ovixzentor::Alarm::AlarmType;

namespace OvixPlayWindow {
namespace {

struct Types {
    Types(AlarmType only) : first(only), last(only) {}

    AlarmType first;
    AlarmType last;
};

Types through(AlarmType first, AlarmType last)
{
    Types types(first);
    types.last = last;
    return types;
}

using KindTable = std::initializer_list<std::initializer_list<Types>>;

// In the order of their replay; a window has room for one alarm, so the last active one stays.
const KindTable kReplayedKinds = {
    {3},                               // motion detection
    {2},                               // video loss
    {6},                               // video tampering
    {0},                               // sensor alarm
    {801},                             // PIR alarm
    {802},                             // wireless alarm
    {803},                             // emergency alarm
    {1201},                            // audio input exception
    {1202},                            // sudden increase of sound intensity
    {1203},                            // sudden decrease of sound intensity
    {1101},                            // defocus detection
    {1001},                            // face detection
    {901},                             // line crossing
    {904},                             // intrusion
    {1102},                            // scene change
    {100002, 209501},                  // region entrance
    {100003, 209502},                  // region exiting
    {100005, 209504},                  // loitering
    {100006},                          // object removal or unattended baggage
    {100007},                          // parking
    {100008, 209508},                  // abnormal speed
    {100009, 209509},                  // people gathering
    {100010},                          // violent motion
    {100011},                          // climbing
    {100012},                          // getting up
    {100013, 209505},                  // unattended baggage
    {100014, 209506},                  // object removal
    {100015, 209507},                  // off-duty detection
    {100016},                          // tailing
    {100017},                          // key person getting up
    {100018},                          // people standing up
    {100020, 209511},                  // falling down
    {100021},                          // audio mutation
    {100022},                          // climbing
    {100023},                          // toilet overtime
    {100024},                          // yard tarry
    {100025},                          // virtual line
    {100029},                          // human entrance
    {100030},                          // operation timeout
    {100031},                          // sticking scrip
    {100032},                          // installing scanner
    {100033},                          // class began
    {100034},                          // class over
    {100035},                          // answering question started
    {100036},                          // answering question stopped
    {100037, 100191, 209510},          // number of people exception
    {100038},                          // distance exception
    {100201},                          // ATM in operation
    {100202},                          // ATM not in operation
    {100301},                          // abnormal face
    {100302},                          // normal face
    {100303},                          // multiple faces
    {100401},                          // congestion
    {100402},                          // parking
    {100403},                          // opposite direction
    {100404},                          // pedestrian
    {100405},                          // object left
    {100406},                          // smoke
    {100407},                          // on the line
    {100409},                          // overspeed
    {100410},                          // lane changing
    {100411},                          // U-turn
    {100001, 209500},                  // line crossing
    {100004, 209503},                  // intrusion
    {100101},                          // face capture
    {100102},                          // face detection
    {100104},                          // target capture
    {100103},                          // face match
    {through(209000, 209031), 209038}, // behaviour detection
    {100529},                          // vehicle or target event
    {100550},                          // vehicle or target event
};

const KindTable kLiveOnlyKinds = {
    {1103},                                                     // region entrance
    {1104},                                                     // region exiting
    {1105},                                                     // loitering
    {1106},                                                     // abnormal speed
    {1107},                                                     // parking
    {1108},                                                     // people gathering
    {1109},                                                     // unattended baggage
    {1110},                                                     // object removal
    {100039},                                                   // combined alarm
    {100041},                                                   // overstay
    {100042},                                                   // running
    {100043},                                                   // sleep detection
    {100044},                                                   // traffic warning
    {100045},                                                   // playing a mobile phone
    {100047},                                                   // white card detection
    {100106},                                                   // person density
    {100107},                                                   // student standing
    {100108},                                                   // regional people queuing up
    {100115},                                                   // student walking
    {100116},                                                   // reverse entry of passenger flow
    {100501},                                                   // vehicle detection
    {100502},                                                   // mixed-traffic detection
    {100903},                                                   // smoke alarm
    {101001, 101002, through(101004, 101009)},                  // temperature, fire and tampering
    {through(101051, 101057), 101059, through(101062, 101064)}, // fire safety
    {18},                                                       // VQD alarm
    {100040},                                                   // behaviour event
    {100188, 209514},                                           // smoke detection
    {100503},                                                   // vehicle blacklist
    {100504},                                                   // vehicle white list
    {100505},                                                   // blacklist
    {100506},                                                   // stranger detection
    {100700},                                                   // light on or off
    {100801},                                                   // fire detection
    {100802},                                                   // smoke detection
    {100803},                                                   // smoke and fire detection
    {100901},                                                   // vandal-proof alarm
    {100902},                                                   // memory card defective
};

std::unordered_map<AlarmType, AlarmKind> indexKinds()
{
    std::unordered_map<AlarmType, AlarmKind> index;
    int position = 0;
    const auto add = [&](KindTable table, bool replayed) {
        for (const auto& row : table) {
            const AlarmKind kind{++position, replayed};
            for (const auto& [first, last] : row) {
                for (AlarmType type = first; type <= last; ++type)
                    index.emplace(type, kind);
            }
        }
    };
    add(kReplayedKinds, true);
    add(kLiveOnlyKinds, false);
    return index;
}

} // namespace

std::optional<AlarmKind> alarmKindOf(AlarmType type)
{
    static const auto index = indexKinds();
    const auto found = index.find(type);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

} // namespace OvixPlayWindow
