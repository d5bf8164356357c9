// The identifier by which the host knows its groups, elements, devices and views.
#pragma once

#include <string>

namespace ovixzentor {

using StrGUID = std::string;

} // namespace ovixzentor
