#pragma once

// The few operating-system services the utility library needs, in one place, so that the
// rest of the library is written against plain standard types.

#include <ctime>
#include <string>

namespace xarc::util::platform {

// Time ---------------------------------------------------------------------------------------

// One reading of the real-time clock (seconds and nanoseconds since 1970-01-01 UTC).
std::timespec systemTime();
// seconds since 1970 broken down in local time; false when the conversion fails.
bool localTime(std::time_t seconds, std::tm& out);
// A local broken-down time as seconds since 1970 (fields are normalised); -1 on failure.
std::time_t makeLocalTime(std::tm& local);

struct TimeZone {
    long minutesWest;  // of UTC, standard time
    int daylight;      // non-zero when the zone has daylight-saving rules
};
TimeZone localTimeZone();

// Directories, modules, files ----------------------------------------------------------------
// Paths here are platform paths ("/" separated). On failure the functions return false and
// leave the errno value in error.

bool currentDirectory(std::string& out, int& error);
// TMPDIR when it is absolute, else "/tmp"; always with a trailing "/".
std::string tempDirectory();
// The absolute form of path by text alone: the current directory is put in front of a relative
// path, "." and ".." are collapsed, symbolic links are not resolved. A trailing "/" stays.
bool fullPath(const std::string& path, std::string& out, int& error);
bool executablePath(std::string& out, int& error);
// File of the loaded object (executable or shared library) that contains address.
bool modulePath(const void* address, std::string& out);

// stat of path: false when it fails; isDirectory tells a directory from any other entry.
bool fileStatus(const std::string& path, bool& isDirectory, int& error);
// errno values that mean "there is no such entry" (also a path that cannot name one).
bool isNotFoundError(int error);

// Text ---------------------------------------------------------------------------------------

// Strict UTF-8 to UTF-16; false for a malformed sequence (out is then unspecified).
bool utf8ToUtf16(const std::string& in, std::u16string& out);
// Zero-terminated UTF-16 to UTF-8; false for an unpaired surrogate, which has no UTF-8 form.
bool utf16ToUtf8(const char16_t* in, std::string& out);

}  // namespace xarc::util::platform
