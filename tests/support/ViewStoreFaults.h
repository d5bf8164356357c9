// Makes the store of views fail for as long as one of these lives.
#pragma once

#include <string>
#include <vector>

namespace test {

/// Reads go on working. Every statement that changes a row of one of the tables fails.
class UnwritableViewStore {
public:
    explicit UnwritableViewStore(const std::vector<std::string>& tables = {"Views", "ViewGroups"});
    ~UnwritableViewStore();

private:
    std::vector<std::string> m_triggers;
};

class UnreadableViewStore {
public:
    UnreadableViewStore();
    ~UnreadableViewStore();
};

/// Reading the view groups fails, while changing them still works: what a caller writes after a failed read
/// reaches the store.
class UnreadableViewGroups {
public:
    UnreadableViewGroups();
    ~UnreadableViewGroups();
};

} // namespace test
