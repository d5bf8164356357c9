// Every message struct of JSONStruct, for the tests and the fuzz target that treat them all alike.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace test {

using Message = std::unique_ptr<protocol::DescribedStruct>;

struct MessageType {
    const char* name;
    Message (*make)(const cJSON* json);
};

const std::vector<MessageType>& allMessages();

bool registerMessages(std::initializer_list<MessageType> types);

template <class T> Message makeMessage(const cJSON* json)
{
    return Message(new T(json)); // make_unique would instantiate a smart pointer for each of the structs
}

} // namespace test
