// The check by which a component makes sure that its local databases can be used.
#pragma once

#include <string>

namespace ScreenModelKit {

/// Every other result is the database's error code.
inline constexpr int kDBSuccess = 0;

class CBaseDBCheckImpl {
public:
    virtual ~CBaseDBCheckImpl() = default;

    virtual int Check() = 0;
    virtual std::string GetErrorMsg() const = 0;
};

class CDBCheckImplHelper {
protected:
    /// Creates the named database and its tables where they are missing.
    static int CheckSingleDBExisted(std::string& errorMessage, const std::string& name);
};

class CDBBaseOperation {
public:
    virtual ~CDBBaseOperation() = default;

    virtual int Exec() = 0;
};

class CDBCheckOperation : public CDBBaseOperation {
public:
    explicit CDBCheckOperation(CBaseDBCheckImpl& check) : m_check(check) {}

    int Exec() override { return m_check.Check(); }

private:
    CBaseDBCheckImpl& m_check;
};

} // namespace ScreenModelKit
