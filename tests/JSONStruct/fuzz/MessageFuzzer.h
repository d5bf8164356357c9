// The fuzz target. An input is two bytes that choose a message struct, followed by the text to feed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace test {

std::string fuzzInput(size_t messageIndex, const std::string& text);

} // namespace test
