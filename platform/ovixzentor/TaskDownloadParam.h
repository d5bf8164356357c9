// The resource record of an analysis task. Texts are UTF-8.
#pragma once

#include <ovixzentor/Guid.h>

#include <string>

namespace ovixzentor {

struct TaskDownloadParam {
    StrGUID strGroupGUID;
    std::string strLocalName;
    StrGUID strGUID;
    std::string strName;
};

} // namespace ovixzentor
