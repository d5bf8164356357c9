// The method of a request that the plug-in sends to its host.
#pragma once

namespace ovixzentor {

enum class HTTPMethod { Get = 0, Post = 1 };

} // namespace ovixzentor
