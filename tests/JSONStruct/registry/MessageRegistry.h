// Every message struct of JSONStruct, for the tests and the fuzz target that treat them all alike.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace test {

// The structs have no common base that can delete them, so each type brings its own deleter.
struct MessageDeleter {
    void (*destroy)(protocol::IJSONStruct* message);
    void operator()(protocol::IJSONStruct* message) const { destroy(message); }
};
using Message = std::unique_ptr<protocol::IJSONStruct, MessageDeleter>;

struct MessageType {
    const char* name;
    /// The folder of its header under JSONStruct, such as "Host" or "Catalogue/Client".
    const char* folder;
    Message (*make)(const cJSON* json);
};

const std::vector<MessageType>& allMessages();

bool registerMessages(std::initializer_list<MessageType> types);

template <class T> void destroyMessage(protocol::IJSONStruct* message)
{
    delete static_cast<T*>(message);
}

template <class T> Message makeMessage(const cJSON* json)
{
    return Message(new T(json), {destroyMessage<T>}); // make_unique would instantiate a smart pointer for each
}

} // namespace test
