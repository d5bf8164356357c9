// Fingerprints: their records, capture and search, the progress of work on them, and clearing credentials.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct FingerCfg : IInboundData {
    JSON_MESSAGE(FingerCfg, "FingerCfg");

    std::string cardNo;
    int32_t fingerPrintId = 0;
    int32_t fingerType = 0;
    std::string fingerData;
    std::string employeeNo;
    std::string leaderFP;
    std::string enableCardReader;
    bool readerRecognition = false;

    void describe(Fields& field) override
    {
        field("cardNo", cardNo);
        field("fingerPrintId", fingerPrintId);
        field("fingerType", fingerType);
        field("fingerData", fingerData);
        field("employeeNo", employeeNo);
        field("leaderFP", leaderFP);
        field("enableCardReader", enableCardReader);
        field("readerRecognition", readerRecognition);
    }
};

struct FingerPrintConfig : IInboundData {
    JSON_MESSAGE(FingerPrintConfig, "FingerPrintCfg");

    protocol::FingerCfg FingerCfg;

    void describe(Fields& field) override { field("FingerCfg", FingerCfg); }
};

struct FingerPrintSearch : IInboundData {
    JSON_MESSAGE(FingerPrintSearch, "FingerPrintInfo");

    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<FingerCfg> FingerPrintList;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("responseStatusStrg", responseStatusStrg);
        field("numOfMatches", numOfMatches);
        field("totalMatches", totalMatches);
        field("FingerPrintList", FingerPrintList).unrecorded();
    }
};

struct RemoteCaptureFingerDataCond : IInboundData {
    JSON_MESSAGE(RemoteCaptureFingerDataCond, "CaptureFingerDataCond");

    int32_t fingerNo = 0;
    int32_t readerID = 0;

    void describe(Fields& field) override
    {
        field("fingerNo", fingerNo);
        field("readerID", readerID);
    }
};

struct ClearCredInfo : IInboundData {
    JSON_MESSAGE(ClearCredInfo, "ClearCredInfo");

    std::string cardReaderNo;

    void describe(Fields& field) override { field("cardReaderNo", cardReaderNo); }
};

struct FingerStatus : IInboundData {
    JSON_MESSAGE(FingerStatus, "Status");

    int32_t id = 0;
    int32_t cardReaderRecvStatus = 0;
    std::string errorMsg;

    void describe(Fields& field) override
    {
        field("id", id);
        field("cardReaderRecvStatus", cardReaderRecvStatus);
        field("errorMsg", errorMsg);
    }
};

struct FingerPrintProgress : IInboundData {
    JSON_MESSAGE(FingerPrintProgress, "FingerPrintStatus");

    std::vector<FingerStatus> StatusList;
    int32_t totalStatus = 0;

    void describe(Fields& field) override
    {
        field("StatusList", StatusList);
        field("totalStatus", totalStatus);
    }
};

struct FingerPrintDeleteProcess : IInboundData {
    JSON_MESSAGE(FingerPrintDeleteProcess, "FingerPrintDeleteProcess");

    std::string status;

    void describe(Fields& field) override { field("status", status); }
};

} // namespace protocol
