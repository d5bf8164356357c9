// Splitting texts and converting between texts and numbers, for option lists, codes and stored values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Replaces the list with the pieces between the separators, leaving out the empty ones.
void SplitString(std::vector<std::string>& pieces, const std::string& text, char separator);

/// The integer at the start of the text, after any white space and held within the range; else 0.
int32_t StringToNumber(const std::string& text);

std::string NumberToString(int32_t number);
