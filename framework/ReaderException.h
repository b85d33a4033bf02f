#pragma once

#include <exception>
#include <string>

namespace xarc::zuv2 {

// A fatal finding of the request reader: the result code and its message.
class ReaderException : public std::exception {
public:
    ReaderException(int code, std::string message) : code_(code), message_(std::move(message)) {}

    int getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int code_;
    std::string message_;
};

}  // namespace xarc::zuv2
