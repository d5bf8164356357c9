// The QR code that stands for some devices.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct DeviceFailure : IReturnData {
    JSON_RECORD(DeviceFailure);

    std::string alias;
    std::string guid;
    std::string code;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("guid", guid);
        field("code", code);
    }
};

struct QrCodesRsp : IReturnData {
    JSON_RECORD(QrCodesRsp);

    std::string imageData;
    std::vector<DeviceFailure> deviceFailureList;

    void describe(Fields& field) override
    {
        field("imageData", imageData);
        field("deviceFailureList", deviceFailureList);
    }
};

struct QrCodesRspData : IReturnData {
    JSON_RECORD(QrCodesRspData);

    QrCodesRsp qrCodesRsp;

    void describe(Fields& field) override { field("qrCodesRsp", qrCodesRsp); }
};

} // namespace protocol
