#pragma once

#include <string>

#include "rules/interfaces/ILogger.h"

namespace sarvekrules_42_0 {

// The silent logger, for runs that were handed none: writes nothing and
// reports every level as off.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace sarvekrules_42_0
