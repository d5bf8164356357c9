// Weekly schedule templates: days, each with its periods.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct TemplatePeriod : IInboundData {
    JSON_MESSAGE(TemplatePeriod, "templatePeriod");

    int32_t periodType = 0;
    std::string beginTime;
    std::string endTime;

    void describe(Fields& field) override
    {
        field("periodType", periodType);
        field("beginTime", beginTime);
        field("endTime", endTime);
    }
};

struct TemplateDay : IInboundData {
    JSON_MESSAGE(TemplateDay, "templateDay");

    int32_t weekDay = 0;
    std::vector<TemplatePeriod> templatePeriodList;

    void describe(Fields& field) override
    {
        field("weekDay", weekDay);
        field("templatePeriodList", templatePeriodList);
    }
};

struct Template : IInboundData {
    JSON_MESSAGE(Template, "template");

    std::string guid;
    int32_t type = 0;
    std::string strName;
    bool custom = false;
    std::vector<TemplateDay> templateDayList;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("type", type);
        field("name", strName);
        field("custom", custom);
        field("templateDayList", templateDayList);
    }
};

struct ModifyTemplates : IInboundData {
    JSON_MESSAGE(ModifyTemplates, "modifyTemplates");

    std::vector<Template> templateList;

    void describe(Fields& field) override { field("templateList", templateList); }
};

struct TemplateQueryCondition : IInboundData {
    JSON_MESSAGE(TemplateQueryCondition, "templateQueryCondition");

    int32_t type = 0;

    void describe(Fields& field) override { field("type", type); }
};

struct TemplatePeriodRsp : IReturnData {
    JSON_RECORD(TemplatePeriodRsp);

    int32_t periodType = 0;
    std::string beginTime;
    std::string endTime;

    void describe(Fields& field) override
    {
        field("periodType", periodType);
        field("beginTime", beginTime);
        field("endTime", endTime);
    }
};

struct TemplateDayRsp : IReturnData {
    JSON_RECORD(TemplateDayRsp);

    int32_t weekDay = 0;
    std::vector<TemplatePeriodRsp> templatePeriodRspList;

    void describe(Fields& field) override
    {
        field("weekDay", weekDay);
        field("templatePeriodRspList", templatePeriodRspList);
    }
};

struct TemplateInfo : IReturnData {
    JSON_RECORD(TemplateInfo);

    std::string guid;
    int32_t type = 0;
    std::string name;
    bool custom = false;
    std::vector<TemplateDayRsp> templateDayRspList;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("type", type);
        field("name", name);
        field("custom", custom);
        field("templateDayRspList", templateDayRspList);
    }
};

struct TemplateInfoData : IReturnData {
    JSON_RECORD(TemplateInfoData);

    TemplateInfo templateInfo;

    void describe(Fields& field) override { field("templateInfo", templateInfo); }
};

/// A template without its days.
struct TemplateResponse : IReturnData {
    JSON_RECORD(TemplateResponse);

    std::string guid;
    int32_t type = 0;
    std::string name;
    bool custom = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("type", type);
        field("name", name);
        field("custom", custom);
    }
};

struct TemplateResponseListData : IReturnData {
    JSON_RECORD(TemplateResponseListData);

    std::vector<TemplateResponse> templateResponseList;

    void describe(Fields& field) override { field("templateResponseList", templateResponseList); }
};

struct TemplateResult : IReturnData {
    JSON_RECORD(TemplateResult);

    std::string guid;
    std::string name;
    bool custom = false;
    std::string coverGuid;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("custom", custom);
        field("coverGuid", coverGuid);
        field("code", code);
    }
};

struct TemplateResultListData : IReturnData {
    JSON_RECORD(TemplateResultListData);

    std::vector<TemplateResult> templateResultList;

    void describe(Fields& field) override { field("templateResultList", templateResultList); }
};

} // namespace protocol
