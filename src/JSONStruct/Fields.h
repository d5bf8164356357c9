// The table that a struct's describe() fills: one row for each key, and the loops that walk the rows.
#pragma once

#include <JSONStruct/Codec.h>
#include <JSONStruct/KeySet.h>

#include <functional>
#include <memory_resource>
#include <type_traits>

namespace protocol {

class SerializationIgnoreItemFeatures;

/// One row. Without options its key is looked up, recorded as present, and written in table order.
class Field {
public:
    Field(const char* key, void* member, const Codec& codec);

    /// Looked up when the row's own key is absent. The row's own key is still recorded and written.
    Field& orElse(const char* fallbackKey);
    /// The list keeps its elements, so that every read appends.
    Field& appending();
    /// The list is read from the children of the document itself, not from a key; nothing is recorded.
    Field& readFromRoot();
    /// Read, but not entered in presentKeys.
    Field& unrecorded();
    /// Runs when the key was found and the member has been read.
    Field& afterRead(std::function<void()> action);

    /// Written, and known to the filter, under another key than it is read and recorded under.
    Field& writtenAs(const char* key);
    /// Written just ahead of the row with that key, in place of its own position.
    Field& writtenBefore(const char* key);
    Field& writtenIf(bool condition);
    Field& neverWritten();
    /// The member is the whole written document: a bare array.
    Field& writtenAsRoot();

private:
    friend class Fields;

    const cJSON* find(const cJSON& json) const;

    const char* m_key;
    const char* m_writtenKey;
    const char* m_fallbackKey = nullptr;
    const char* m_successorKey = nullptr;
    void* m_member;
    const Codec* m_codec;
    std::function<void()> m_afterRead;
    bool m_appending = false;
    bool m_readFromRoot = false;
    bool m_recorded = true;
    bool m_written = true;
    bool m_writtenAsRoot = false;
};

class Fields {
public:
    Fields();
    ~Fields();
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    /// Each adds a row, which stays valid for its options until the next one is added.
    template <class T, class = std::enable_if_t<!std::is_base_of_v<IJSONStruct, T>>>
    Field& operator()(const char* key, T& value)
    {
        return add(key, &value, kPlain<T>);
    }
    template <class T> Field& operator()(const char* key, std::vector<T>& list)
    {
        return add(key, &list, kPlainList<T>);
    }
    template <class T> Field& operator()(const char* key, T& value, const Conversion<T>& conversion)
    {
        return add(key, &value, conversion);
    }
    Field& operator()(const char* key, IJSONStruct& nested);

    /// No row of this struct enters its key in presentKeys.
    void recordNoKeys();

    void read(const cJSON& json, KeySet& presentKeys) const;
    [[nodiscard]] cJSON* write(const SerializationIgnoreItemFeatures& filter) const;

private:
    Field& add(const char* key, void* member, const Codec& codec);
    std::pmr::vector<const Field*> writeOrder() const;

    // A table is built for every struct that is read or written, so all but the longest stay off the heap.
    static constexpr size_t kInlineRows = 96;
    alignas(Field) std::byte m_storage[kInlineRows * (sizeof(Field) + sizeof(Field*))];
    std::pmr::monotonic_buffer_resource m_memory{m_storage, sizeof m_storage};
    std::pmr::vector<Field> m_rows{&m_memory};
    bool m_recordsKeys = true;
};

} // namespace protocol
