// The condition of the query for all device information.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct DeviceQueryCondition : IInboundData {
    JSON_MESSAGE(DeviceQueryCondition, "deviceQueryCondition");

    int32_t queryType = 0;
    std::vector<int32_t> deviceCategoryFilterList;
    std::vector<std::string> deviceFieldFilterList;
    std::vector<std::string> resourceFieldFilterList;

    void describe(Fields& field) override
    {
        field("queryType", queryType);
        field("deviceCategoryFilterList", deviceCategoryFilterList);
        field("deviceFieldFilterList", deviceFieldFilterList);
        field("resourceFieldFilterList", resourceFieldFilterList);
    }
};

} // namespace protocol
