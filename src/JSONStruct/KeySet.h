// The keys that a struct has found in the documents it read.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace protocol {

/// A flat set of the rows' own literals: a hash set's node for every key costs more than all the rest of reading.
class KeySet {
public:
    using value_type = std::string_view;
    using const_iterator = std::vector<value_type>::const_iterator;

    /// The text is not copied, so it must be a literal.
    void insert(const char* key)
    {
        if (count(key) == 0)
            m_keys.emplace_back(key);
    }
    void reserve(size_t keys) { m_keys.reserve(keys); }

    size_t count(std::string_view key) const { return std::find(begin(), end(), key) != end() ? 1 : 0; }
    size_t size() const { return m_keys.size(); }
    bool empty() const { return m_keys.empty(); }
    const_iterator begin() const { return m_keys.begin(); }
    const_iterator end() const { return m_keys.end(); }

private:
    std::vector<value_type> m_keys;
};

} // namespace protocol
