// The handle of a login to a device.
#pragma once

namespace ovixzentor {

using UserID = int;
constexpr UserID kInvalidUserID = -1;

} // namespace ovixzentor
