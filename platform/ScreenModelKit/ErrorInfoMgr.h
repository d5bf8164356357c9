// Turns an error pair into a sentence for the operator.
#pragma once

#include <Bedrock/Error.h>
#include <Bedrock/Singleton.h>

#include <QCoreApplication>

namespace ScreenModelKit {

// A text ends with its pair, for whoever has to look into the fault. Any thread may ask.
class CErrorInfoMgr : public Bedrock::CSingleton<CErrorInfoMgr> {
    Q_DECLARE_TR_FUNCTIONS(CErrorInfoMgr)

public:
    // Both are about the calling thread's last error.
    QString GetErrorInfo() const;
    void GetErrorCode(int& module, int& code) const;

    QString GetErrorInfoByCode(int module, int code) const;
    QString GetErrorInfoByCode(Bedrock::Error::ErrorCode error) const;
};

} // namespace ScreenModelKit
