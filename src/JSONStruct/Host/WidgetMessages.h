// Asking for the permission code of a request, showing a menu and operating a widget.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct PermissionCodeRequestData : ILPCData {
    JSON_MESSAGE(PermissionCodeRequestData, "getPermCode");

    std::string url;
    int32_t method = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("url", url);
        field("method", method);
    }
};

struct PermissionCodeResponseData : ILPCData {
    JSON_MESSAGE(PermissionCodeResponseData, "getPermCode");

    std::string pcode;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("pcode", pcode);
    }
};

struct ShowMenuWndRequestData : ILPCData {
    JSON_MESSAGE(ShowMenuWndRequestData, "showMenuWnd");

    std::string id;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("id", id);
    }
};

struct WidgetOperationRequestData : ILPCData {
    JSON_MESSAGE(WidgetOperationRequestData, "widgetOperation");

    int32_t type = 0;
    int32_t command = 0;
    std::string id;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("type", type);
        field("command", command);
        field("id", id);
    }
};

struct WidgetOperateParamRequestData : ILPCData {
    JSON_MESSAGE(WidgetOperateParamRequestData, "widgetOperateParam");

    int32_t type = 0;
    std::string id;
    std::string param;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("type", type);
        field("id", id);
        field("param", param);
    }
};

} // namespace protocol
