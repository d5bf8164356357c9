// The exception by which every failure of the database reaches its caller.
#pragma once

#include <stdexcept>
#include <string>

namespace TableStore {

class CSQlite3Error : public std::runtime_error {
public:
    CSQlite3Error(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    /// One of SQLite's primary result codes.
    int GetErrorCode() const { return m_code; }

private:
    int m_code;
};

} // namespace TableStore
