#pragma once

// Control API of the stand-in host library, for tests and the command-line
// host: switch the factories, set settings, read what the plugin logged and
// reported, and script the checkers.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/HostApi.h"

namespace xarcapi {

struct LogLine {
    int level;
    std::string text;
};

struct ProgressCall {
    int phase;
    std::size_t current;
    std::size_t total;
};

// Back to the start state: every factory on and giving objects, no
// settings, empty records, checkers answering by their own rules.
XARC_HOST_API void resetAll();

// Off: getFactoryFuncById gives null for the id.
XARC_HOST_API void setFactoryEnabled(unsigned int id, bool enabled);
// On: the id's factory is handed out but returns null.
XARC_HOST_API void setFactoryGivesNull(unsigned int id, bool givesNull);
// How often getFactoryFuncById was asked for the id, and how often its
// factory was called.
XARC_HOST_API unsigned int factoryLookups(unsigned int id);
XARC_HOST_API unsigned int factoryCalls(unsigned int id);

XARC_HOST_API void setSettingString(const std::string& key, const std::string& value);
XARC_HOST_API void setSettingInt(const std::string& key, int value);
XARC_HOST_API void setSettingBool(const std::string& key, bool value);
XARC_HOST_API void clearSettings();

XARC_HOST_API std::vector<LogLine> logLines();
XARC_HOST_API void clearLog();
// Hands every log line, as it comes, to the listener; an empty one hands
// on nothing. It runs under the host's lock, one line at a time, so it must
// not call this control API.
using LogListener = std::function<void(int level, const std::string& text)>;
XARC_HOST_API void setLogListener(LogListener listener);
// Also writes every log line to standard error, as "[level] text": a
// listener that does so, or none.
XARC_HOST_API void setLogEcho(bool echo);
// Off: log lines are not kept for logLines (a long run would hold them all).
XARC_HOST_API void setLogKept(bool kept);

XARC_HOST_API std::vector<ProgressCall> progressCalls();
// Progress objects made by the factory and not deleted yet.
XARC_HOST_API int progressObjectsAlive();

// What the certificate checker answers; 0 (valid) by default.
XARC_HOST_API void setCertificateAnswer(int code);
// The byte strings that the certificate checker was asked about.
XARC_HOST_API std::vector<std::string> certificateChecks();

// A fixed answer of IdNrChecker; without one it checks by its rules.
XARC_HOST_API void setIdNrAnswer(std::optional<int> code);

// File-system objects made by the factory and not deleted yet.
XARC_HOST_API int fileSystemObjectsAlive();

}  // namespace xarcapi
