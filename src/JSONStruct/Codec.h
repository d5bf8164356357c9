// How one kind of member is read from an item and written to a new one.
#pragma once

#include <JSONStruct/JSONItem.h>

#include <vector>

namespace protocol {

class IJSONStruct;

void readValue(const cJSON& item, std::string& value);
void readValue(const cJSON& item, int32_t& value);
void readValue(const cJSON& item, uint32_t& value);
void readValue(const cJSON& item, int64_t& value);
void readValue(const cJSON& item, float& value);
void readValue(const cJSON& item, double& value);
void readValue(const cJSON& item, bool& value);
void readValue(const cJSON& item, IJSONStruct& value);
void readValue(const cJSON& item, std::vector<bool>& list);

cJSON* writeValue(const std::string& value);
cJSON* writeValue(const int32_t& value);
cJSON* writeValue(const uint32_t& value);
cJSON* writeValue(const int64_t& value);
cJSON* writeValue(const float& value);
cJSON* writeValue(const double& value);
cJSON* writeValue(const bool& value);
cJSON* writeValue(const IJSONStruct& value);

/// Takes over the item, also when it cannot be appended.
void appendItem(cJSON* array, cJSON* item);

/// Appends one element for each child: the members of an object count like those of an array.
template <class T> void readValue(const cJSON& item, std::vector<T>& list)
{
    for (const cJSON* child = item.child; child; child = child->next)
        readValue(*child, list.emplace_back());
}

template <class T> cJSON* writeValue(const std::vector<T>& list)
{
    cJSON* array = cJSON_CreateArray();
    for (const T& element : list)
        appendItem(array, writeValue(element));
    return array;
}

/// The face of a Conversion that has lost the member's type, so that one loop can walk all rows.
class Codec {
public:
    /// Empties a list or a map; leaves any other member alone.
    virtual void clear(void* member) const = 0;
    virtual void read(const cJSON& item, void* member) const = 0;
    virtual cJSON* write(const void* member) const = 0;

protected:
    ~Codec() = default;
};

template <class T> class Conversion final : public Codec {
public:
    using Reader = void (*)(const cJSON&, T&);
    using Writer = cJSON* (*)(const T&);
    using Clearer = void (*)(T&);

    constexpr explicit Conversion(Reader reader = readValue, Writer writer = writeValue, Clearer clearer = nullptr)
        : m_reader(reader), m_writer(writer), m_clearer(clearer)
    {
    }

    void clear(void* member) const override
    {
        if (m_clearer)
            m_clearer(*static_cast<T*>(member));
    }
    void read(const cJSON& item, void* member) const override { m_reader(item, *static_cast<T*>(member)); }
    cJSON* write(const void* member) const override { return m_writer(*static_cast<const T*>(member)); }

private:
    Reader m_reader;
    Writer m_writer;
    Clearer m_clearer;
};

template <class Container> void clearValue(Container& container)
{
    container.clear();
}

/// What a row uses unless it names a conversion.
template <class T> inline constexpr Conversion<T> kPlain{};
template <class T> inline constexpr Conversion<std::vector<T>> kPlainList{readValue, writeValue, clearValue};

} // namespace protocol
