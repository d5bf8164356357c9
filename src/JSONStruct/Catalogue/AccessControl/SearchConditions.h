// The conditions of a paged search for persons or cards.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct EmployeeNo : IInboundData {
    JSON_MESSAGE(EmployeeNo, "EmployeeNo");

    std::string employeeNo;

    void describe(Fields& field) override { field("employeeNo", employeeNo); }
};

/// The same as EmployeeNo, as the card search holds it.
struct EmployeeNoInfo : IInboundData {
    JSON_MESSAGE(EmployeeNoInfo, "EmployeeNo");

    std::string employeeNo;

    void describe(Fields& field) override { field("employeeNo", employeeNo); }
};

struct CardNoInfo : IInboundData {
    JSON_MESSAGE(CardNoInfo, "CardNo");

    std::string cardNo;

    void describe(Fields& field) override { field("cardNo", cardNo); }
};

struct UserInfoSearchCond : IInboundData {
    JSON_MESSAGE(UserInfoSearchCond, "UserInfoSearchCond");

    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::vector<EmployeeNo> EmployeeNoList;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("searchResultPosition", searchResultPosition);
        field("maxResults", maxResults);
        field("EmployeeNoList", EmployeeNoList);
    }
};

struct CardInfoSearchCond : IInboundData {
    JSON_MESSAGE(CardInfoSearchCond, "CardInfoSearchCond");

    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::vector<EmployeeNoInfo> EmployeeNoList;
    std::vector<CardNoInfo> CardNoList;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("searchResultPosition", searchResultPosition);
        field("maxResults", maxResults);
        field("EmployeeNoList", EmployeeNoList);
        field("CardNoList", CardNoList);
    }
};

} // namespace protocol
