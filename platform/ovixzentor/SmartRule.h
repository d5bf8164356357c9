// Whether a camera draws the rules of its smart analysis over the picture.
#pragma once

namespace ovixzentor::SmartRule {

enum State : int { Unset = -1, Off = 0, On = 1 };

} // namespace ovixzentor::SmartRule
