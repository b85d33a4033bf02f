#pragma once

#include <charconv>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

#include "host/FactoryFunctions.h"
#include "host/ILoggerObject.h"

namespace xarc::zuv2 {

// Levels of the host log.
namespace LogLevel {
constexpr int Trace = 0;
constexpr int Debug = 1;
constexpr int Info = 2;
constexpr int Warning = 3;
constexpr int Error = 4;
}  // namespace LogLevel

// The host logger. The host's logger factory is looked up once per process;
// without a factory, or when it gives no logger, a silent logger answers,
// so the result is never null.
plugin2::iface::ILoggerObject* getHostLogger();

// The logger that a factory gives, or the silent logger when there is
// none. getHostLogger calls it with the cached factory.
plugin2::iface::ILoggerObject* hostLoggerFrom(plugin2::iface::LoggerFactory factory);

namespace detail {
inline void appendLogPart(std::string& out, const std::string& part) {
    out += part;
}
inline void appendLogPart(std::string& out, const char* part) {
    out += part != nullptr ? part : "";
}
inline void appendLogPart(std::string& out, char part) {
    out += part;
}
// Integers other than characters and bool: the digits a stream in the
// classic locale writes, without the stream.
template <class Part>
constexpr bool isLogInteger =
    std::is_integral_v<Part> && !std::is_same_v<Part, bool> && !std::is_same_v<Part, char> &&
    !std::is_same_v<Part, signed char> && !std::is_same_v<Part, unsigned char> &&
    !std::is_same_v<Part, wchar_t> && !std::is_same_v<Part, char16_t> && !std::is_same_v<Part, char32_t>;
template <class Part, std::enable_if_t<isLogInteger<Part>, int> = 0>
void appendLogPart(std::string& out, const Part& part) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, part).ptr;
    // With a length: the iterator form of append builds a temporary string.
    out.append(digits, static_cast<std::size_t>(end - digits));
}
// Everything else goes through a stream in the classic locale: numbers
// without grouping and with "." as decimal point.
template <class Part, std::enable_if_t<!isLogInteger<Part>, int> = 0>
void appendLogPart(std::string& out, const Part& part) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.exceptions(std::ios::badbit | std::ios::failbit);
    stream << part;
    out += stream.str();
}
}  // namespace detail

// Joins the parts of one log line.
template <class... Parts>
std::string composeLogText(const Parts&... parts) {
    std::string text;
    (detail::appendLogPart(text, parts), ...);
    return text;
}

// Writes one line to the host log.
template <class... Parts>
void logHost(int level, const Parts&... parts) {
    getHostLogger()->log(level, composeLogText(parts...));
}

}  // namespace xarc::zuv2
