// The bases of every message struct, which reads and writes itself as JSON from a table of its fields.
//
// A message is its base, its name, its members with their defaults and one row for each key:
//
//     struct Tile : IInboundData {                         // an illustration, not a message of ours
//         JSON_MESSAGE(Tile, "tile");                      // without a name: JSON_RECORD(Tile);
//
//         std::string cameraGuid;
//         int32_t slot = 0;
//         std::string ownerGuid;                           // no row: it travels outside the JSON
//
//         void describe(Fields& field) override
//         {
//             field("cameraGuid", cameraGuid);
//             field("slot", slot, kIntFromText).writtenIf(slot != 0);
//         }
//     };
//
// - Fields.h has the options of a row, Conversions.h the unusual ways to read a member,
//   CapabilityLeaves.h the one-line ranges and option lists, Validators.h the rules for validate().
// - One header holds one family, in a folder named for its subject. The families that the module only
//   carries go under Catalogue/<Subject>/, which no user-interface code includes.
// - Nothing has to be registered: the build finds each JSON_RECORD, JSON_MESSAGE and CAPABILITY_LEAF in
//   those folders and hands the struct to the tests and the fuzz target.
// - A member bears the name of its key, except that "name" is strName in a struct that has a name().
//   A member spelt like its type needs the type qualified: `protocol::Door Door;`.
// - Several messages hold passwords and keys, so their JSON is never logged.
#pragma once

#include <JSONStruct/Conversions.h>
#include <JSONStruct/Fields.h>

#include <cstdint>
#include <string>
#include <vector>

/// The two constructors of a message struct: with its defaults, and reading an object over them.
#define JSON_RECORD(Type)                                                                                              \
    explicit Type(const cJSON* json)                                                                                   \
    {                                                                                                                  \
        fromJSON(json);                                                                                                \
    }                                                                                                                  \
    Type() = default

/// The constructors, and the document or host method name that name() returns.
#define JSON_MESSAGE(Type, messageName)                                                                                \
    const char* name() const override                                                                                  \
    {                                                                                                                  \
        return messageName;                                                                                            \
    }                                                                                                                  \
    JSON_RECORD(Type)

namespace protocol {

/// Whatever can be read from a cJSON item and written to a new one.
class IJSONStruct {
public:
    /// Never fails: an absent key keeps a value and empties a list, a wrong type reads as empty or zero.
    virtual void fromJSON(const cJSON* json) = 0;
    /// The caller owns the result; see JSONTree.
    [[nodiscard]] virtual cJSON* toJSON() const = 0;

    /// Every key that any fromJSON() has found, spelt as the struct spells it.
    KeySet presentKeys;

protected:
    IJSONStruct() = default;
    IJSONStruct(const IJSONStruct&) = default;
    IJSONStruct(IJSONStruct&&) = default;
    IJSONStruct& operator=(const IJSONStruct&) = default;
    IJSONStruct& operator=(IJSONStruct&&) = default;
    ~IJSONStruct() = default;
};

/// Decides which of its own keys a struct writes. Nested structs and list elements have their own.
class SerializationIgnoreItemFeatures {
public:
    static constexpr int32_t kOmitListed = 0;
    static constexpr int32_t kWriteOnlyListed = 1;

    bool isItemIgnored(const char* key) const;

    void addBoolItem(cJSON* object, const char* key, bool value) const;
    void addNumberItem(cJSON* object, const char* key, double value) const;
    void addStringItem(cJSON* object, const char* key, const char* text) const;
    /// Takes over the item, also when the key is left out.
    void addItem(cJSON* object, const char* key, cJSON* item) const;

    int32_t ignoreMode = kOmitListed; // any value but the two above leaves nothing out
    std::vector<std::string> ignoreItems;
};

/// What every message struct holds beside its members: its filter and the keys that it has found.
class MessageStruct : public SerializationIgnoreItemFeatures, public IJSONStruct {
protected:
    /// Out of line, so that a thousand structs do not each compile the containers' code.
    MessageStruct();
    MessageStruct(const MessageStruct&);
    MessageStruct(MessageStruct&&) noexcept;
    MessageStruct& operator=(const MessageStruct&);
    MessageStruct& operator=(MessageStruct&&) noexcept;
    ~MessageStruct();
};

// Each of the three bases reads and writes, once for all its structs, over the rows that describe() lists.
// Peers call the operations by their place in the table of virtual functions, so the order of their
// declarations is fixed; describe() is only ours and comes last.

/// A request document.
class IInboundData : public MessageStruct {
public:
    void fromJSON(const cJSON* json) override;
    [[nodiscard]] cJSON* toJSON() const override;
    virtual const char* name() const = 0;
    virtual ~IInboundData();
    /// False, with the message of the first rule that fails, when the request is not acceptable.
    virtual bool validate(std::string& error) const;
    /// Lists the rows in reading order. It runs before every read and write and must change nothing.
    virtual void describe(Fields& field) = 0;

protected:
    IInboundData() = default;
    IInboundData(const IInboundData&) = default;
    IInboundData(IInboundData&&) noexcept = default;
    IInboundData& operator=(const IInboundData&) = default;
    IInboundData& operator=(IInboundData&&) noexcept = default;
};

/// A response, a record or a list element.
class IReturnData : public MessageStruct {
public:
    void fromJSON(const cJSON* json) override;
    [[nodiscard]] cJSON* toJSON() const override;
    virtual ~IReturnData();
    virtual void describe(Fields& field) = 0;

protected:
    IReturnData() = default;
    IReturnData(const IReturnData&) = default;
    IReturnData(IReturnData&&) noexcept = default;
    IReturnData& operator=(const IReturnData&) = default;
    IReturnData& operator=(IReturnData&&) noexcept = default;
};

/// A local message between the components of the host.
class ILPCData : public MessageStruct {
public:
    void fromJSON(const cJSON* json) override;
    [[nodiscard]] cJSON* toJSON() const override;
    /// The host method; null for a struct that only stands inside messages.
    virtual const char* name() const;
    virtual ~ILPCData();
    virtual void describe(Fields& field) = 0;

protected:
    ILPCData() = default;
    ILPCData(const ILPCData&) = default;
    ILPCData(ILPCData&&) noexcept = default;
    ILPCData& operator=(const ILPCData&) = default;
    ILPCData& operator=(ILPCData&&) noexcept = default;
};

} // namespace protocol
