// What an access controller accepts for face checks and blacklist pictures.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/CredentialRanges.h>

namespace protocol {

CAPABILITY_LEAF(PictureNum, Range, "pictureNum");
CAPABILITY_LEAF(CheckStatus, Options, "checkStatus");
CAPABILITY_LEAF(Sex, Options, "sex");
CAPABILITY_LEAF(PictureValid, Options, "pictureValid");
CAPABILITY_LEAF(PictureLen, Range, "pictureLen");

struct CheckFacePictureAbility : IInboundData {
    JSON_MESSAGE(CheckFacePictureAbility, "CheckFacePicture");

    PictureNum pictureNum;
    CheckStatus checkStatus;

    void describe(Fields& field) override
    {
        field("pictureNum", pictureNum);
        field("checkStatus", checkStatus);
    }
};

struct BlackListPictureCond : IInboundData {
    JSON_MESSAGE(BlackListPictureCond, "BlackListPictureCond");

    PictureNum pictureNum;

    void describe(Fields& field) override { field("pictureNum", pictureNum); }
};

struct BlackListPictureParam : IInboundData {
    JSON_MESSAGE(BlackListPictureParam, "BlackListPictureParam");

    protocol::BlackListPictureCond BlackListPictureCond;
    CardNo cardNo;
    NameRange strName;
    Sex sex;
    PictureValid pictureValid;
    PictureLen pictureLen;

    void describe(Fields& field) override
    {
        field("BlackListPictureCond", BlackListPictureCond);
        field("cardNo", cardNo);
        field("name", strName);
        field("sex", sex);
        field("pictureValid", pictureValid);
        field("pictureLen", pictureLen);
    }
};

} // namespace protocol
