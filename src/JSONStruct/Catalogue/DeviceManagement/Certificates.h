// Certificate verification and the certification standard.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct CertVerificationReq : IInboundData {
    JSON_MESSAGE(CertVerificationReq, "certVerificationReq");

    bool deviceCert = false;

    void describe(Fields& field) override { field("deviceCert", deviceCert); }
};

struct CertVerificationResult : IReturnData {
    JSON_RECORD(CertVerificationResult);

    bool deviceCert = false;

    void describe(Fields& field) override { field("deviceCert", deviceCert); }
};

struct CertVerificationResultData : IReturnData {
    JSON_RECORD(CertVerificationResultData);

    CertVerificationResult certVerificationResult;

    void describe(Fields& field) override { field("certVerificationResult", certVerificationResult); }
};

struct CertificationStandard : IInboundData {
    JSON_MESSAGE(CertificationStandard, "certificationStandard");

    std::string standard;

    void describe(Fields& field) override { field("standard", standard); }
};

struct CertificationStandardData : IReturnData {
    JSON_RECORD(CertificationStandardData);

    CertificationStandard certificationStandard;

    void describe(Fields& field) override { field("certificationStandard", certificationStandard); }
};

} // namespace protocol
