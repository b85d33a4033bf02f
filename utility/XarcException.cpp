/*
 * Stores a result code and an owned copy of the message, with kDefaultCode where the caller gives
 * no code.
 */
#include "utility/XarcException.h"

namespace xarc::exception {

XarcException::XarcException(int code, const std::string& message) : code_(code), message_(message) {}

XarcException::XarcException(int code, const char* message)
    : code_(code), message_(message == nullptr ? "" : message) {}

XarcException::XarcException(const std::string& message) : XarcException(kDefaultCode, message) {}

XarcException::XarcException(const char* message) : XarcException(kDefaultCode, message) {}

// The pointer refers to message_ and is valid only while this exception exists.
const char* XarcException::what() const noexcept {
    return message_.c_str();
}

}  // namespace xarc::exception
