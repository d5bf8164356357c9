// The persons of a consumption terminal, with their cards and faces.
#pragma once

#include <JSONStruct/Catalogue/AccessControl/Persons.h>

namespace protocol {

struct ConsumeCardInfo : IInboundData {
    JSON_MESSAGE(ConsumeCardInfo, "CardInfo");

    std::string cardNo;
    std::string cardType;

    void describe(Fields& field) override
    {
        field("cardNo", cardNo);
        field("cardType", cardType);
    }
};

struct ConsumeFaceInfo : IInboundData {
    JSON_MESSAGE(ConsumeFaceInfo, "FaceInfo");

    int32_t FDID = 0;
    int32_t faceID = 0;
    std::string modelData;
    std::string faceName;
    std::string facePicURL;
    std::string faceData;
    int32_t facePicSize = 0;

    void describe(Fields& field) override
    {
        field("FDID", FDID);
        field("faceID", faceID);
        field("modelData", modelData);
        field("faceName", faceName);
        field("facePicURL", facePicURL);
        field("faceData", faceData);
        field("facePicSize", facePicSize);
    }
};

struct CardInfoList : IInboundData {
    JSON_MESSAGE(CardInfoList, "CardInfoList");

    std::vector<ConsumeCardInfo> CardInfo;

    void describe(Fields& field) override { field("CardInfo", CardInfo); }
};

struct FaceInfoList : IInboundData {
    JSON_MESSAGE(FaceInfoList, "FaceInfoList");

    std::vector<ConsumeFaceInfo> FaceInfo;

    void describe(Fields& field) override { field("FaceInfo", FaceInfo); }
};

struct UserInfoConsumeCfg : IInboundData {
    JSON_MESSAGE(UserInfoConsumeCfg, "UserInfoConsumeCfg");

    std::string employeeNo;
    std::string strName;
    std::string userType;
    ValidRange Valid;
    std::string password;
    std::string doorRight;
    std::vector<Right> RightPlan;
    bool localUIRight = false;
    std::string userVerifyMode;
    protocol::CardInfoList CardInfoList;
    protocol::FaceInfoList FaceInfoList;

    void describe(Fields& field) override
    {
        field("employeeNo", employeeNo);
        field("name", strName);
        field("userType", userType);
        field("Valid", Valid);
        field("password", password);
        field("doorRight", doorRight);
        field("RightPlan", RightPlan);
        field("localUIRight", localUIRight);
        field("userVerifyMode", userVerifyMode);
        field("CardInfoList", CardInfoList);
        field("FaceInfoList", FaceInfoList);
    }
};

struct UserInfoConsumeSearch : IInboundData {
    JSON_MESSAGE(UserInfoConsumeSearch, "UserInfoConsumeSearch");

    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<UserInfoConsumeCfg> UserInfo;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("responseStatusStrg", responseStatusStrg);
        field("numOfMatches", numOfMatches);
        field("totalMatches", totalMatches);
        field("UserInfo", UserInfo);
    }
};

} // namespace protocol
