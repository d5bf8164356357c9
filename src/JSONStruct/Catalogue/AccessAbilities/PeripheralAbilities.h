// The screen, pictures and external devices of an access controller.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(FontSize, Range, "FontSize");
CAPABILITY_LEAF(RowSpacing, Range, "rowSpacing");
CAPABILITY_LEAF(ColumnSpacing, Range, "columnSpacing");
CAPABILITY_LEAF(FirstRowPosition, Options, "firstRowPosition");
CAPABILITY_LEAF(Degree, Options, "degree");
CAPABILITY_LEAF(ScreenType, Options, "screenType");
CAPABILITY_LEAF(IDCardUpMode, Options, "IDCardUpMode");
CAPABILITY_LEAF(CardVerifyMode, Options, "cardVerifyMode");
CAPABILITY_LEAF(ACSDevType, Options, "ACSDevType");
CAPABILITY_LEAF(DoorMode, Options, "doorMode");
CAPABILITY_LEAF(IDCardReaderType, Options, "IDCardReaderType");
CAPABILITY_LEAF(EnableUp, Options, "enableUp");
CAPABILITY_LEAF(EnableDel, Options, "enableDel");
CAPABILITY_LEAF(UseType, Range, "useType");
CAPABILITY_LEAF(Sequence, Range, "sequence");
CAPABILITY_LEAF(SourWidth, Range, "sourWidth");
CAPABILITY_LEAF(SourHeight, Range, "sourHeight");

struct ScreenDisplayCfg : IInboundData {
    JSON_MESSAGE(ScreenDisplayCfg, "ScreenDisplayCfg");

    protocol::FontSize FontSize;
    RowSpacing rowSpacing;
    ColumnSpacing columnSpacing;
    FirstRowPosition firstRowPosition;
    Degree degree;
    ScreenType screenType;

    void describe(Fields& field) override
    {
        field("FontSize", FontSize);
        field("rowSpacing", rowSpacing);
        field("columnSpacing", columnSpacing);
        field("firstRowPosition", firstRowPosition);
        field("degree", degree);
        field("screenType", screenType);
    }
};

struct DevDetailType : IInboundData {
    JSON_MESSAGE(DevDetailType, "DevDetailType");

    protocol::IDCardReaderType IDCardReaderType;
    ScreenType screenType;

    void describe(Fields& field) override
    {
        field("IDCardReaderType", IDCardReaderType);
        field("screenType", screenType);
    }
};

struct ExternalDevCfg : IInboundData {
    JSON_MESSAGE(ExternalDevCfg, "ExternalDevCfg");

    protocol::IDCardUpMode IDCardUpMode;
    CardVerifyMode cardVerifyMode;
    protocol::ACSDevType ACSDevType;
    DoorMode doorMode;
    protocol::DevDetailType DevDetailType;

    void describe(Fields& field) override
    {
        field("IDCardUpMode", IDCardUpMode);
        field("cardVerifyMode", cardVerifyMode);
        field("ACSDevType", ACSDevType);
        field("doorMode", doorMode);
        field("DevDetailType", DevDetailType);
    }
};

struct BasemapCfg : IInboundData {
    JSON_MESSAGE(BasemapCfg, "BasemapCfg");

    SourWidth sourWidth;
    SourHeight sourHeight;

    void describe(Fields& field) override
    {
        field("sourWidth", sourWidth);
        field("sourHeight", sourHeight);
    }
};

struct PictureCfg : IInboundData {
    JSON_MESSAGE(PictureCfg, "PictureCfg");

    EnableUp enableUp;
    EnableDel enableDel;
    UseType useType;
    Sequence sequence;
    protocol::BasemapCfg BasemapCfg;

    void describe(Fields& field) override
    {
        field("enableUp", enableUp);
        field("enableDel", enableDel);
        field("useType", useType);
        field("sequence", sequence);
        field("BasemapCfg", BasemapCfg);
    }
};

} // namespace protocol
