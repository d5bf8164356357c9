#include "Faces.h"

namespace protocol {

std::string SearchFaceByPer::toString() const
{
    return printJSON(JSONTree(toJSON()).get(), JSONLayout::Indented);
}

} // namespace protocol
