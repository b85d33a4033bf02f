#pragma once

#include <exception>
#include <string>

namespace xarc::exception {

// The utility library's exception: a host result code beside the message, so that the host
// boundary can turn it into a result code.
class XarcException : public std::exception {
public:
    static constexpr int kDefaultCode = 610001001;

    XarcException(int code, const std::string& message);
    // A null message stores the empty text.
    XarcException(int code, const char* message);
    explicit XarcException(const std::string& message);
    explicit XarcException(const char* message);

    const char* what() const noexcept override;
    int getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

private:
    int code_;
    std::string message_;
};

}  // namespace xarc::exception
