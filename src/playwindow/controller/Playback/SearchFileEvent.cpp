/*
 * Turns a search notification from the library into an event whose state is looked up by the
 * notification's code in a single table, so that receivers can switch on SearchState.
 */
#include "SearchFileEvent.h"

namespace OvixPlayWindow {
namespace {

constexpr StateRow<SearchState> kStates[] = {
    {ReplayCore::SearchStarted, SearchState::Started},
    {ReplayCore::SearchInterrupted, SearchState::Interrupted},
    {ReplayCore::SearchFailed, SearchState::Failed},
    {ReplayCore::SearchSucceeded, SearchState::Succeeded},
    {ReplayCore::LumoSearchFailed, SearchState::LumoFailed},
    {ReplayCore::LumoSearchStarted, SearchState::LumoStarted},
    {ReplayCore::LumoSearchStopped, SearchState::LumoStopped},
};

} // namespace

// An event made without a notification has the state None, which no row of the table yields.
CSearchFileEvent::CSearchFileEvent() : CLibraryEvent(SearchState::None, {}) {}

CSearchFileEvent::CSearchFileEvent(const Param& param) : CLibraryEvent(StateOf(param.code, kStates), param) {}

} // namespace OvixPlayWindow
