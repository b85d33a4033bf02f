#pragma once

#include <string>

namespace xarc::zuv2 {

// Request texts (tickets, values, parser messages) may hold control
// characters that would break or forge host log lines; this writes them as
// "\n", "\r", "\t" or "\xHH".
std::string escapeForLog(const std::string& text);

// Appends a number in decimal, without a stream.
void appendDecimal(std::string& out, unsigned long long value);

}  // namespace xarc::zuv2
