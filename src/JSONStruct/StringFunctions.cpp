#include "StringFunctions.h"

#include <locale>
#include <sstream>

void SplitString(std::vector<std::string>& pieces, const std::string& text, char separator)
{
    std::istringstream stream(text);
    pieces.clear();
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
}

int32_t StringToNumber(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic()); // a user's locale would read "1,200" as one number
    int32_t number = 0;
    stream >> number;
    return number;
}

std::string NumberToString(int32_t number)
{
    return std::to_string(number);
}
