#pragma once

#include <string>

#include "host/IHostObject.h"
#include "host/ISettingsObject.h"
#include "rules/interfaces/ILogger.h"

namespace xarc::zuv2 {

// The rules runtime's logger over the host log. Debug and trace output is
// on only when the host's debug-output setting says so.
class ZuvLoggerAdapter : public sarvekrules_42_0::ILogger {
public:
    explicit ZuvLoggerAdapter(plugin2::iface::IHostObject* hostObjekt);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override;
    bool isTraceEnabled() const override;
    bool isWarnEnabled() const override;
    bool isErrorEnabled() const override;
    bool isFatalEnabled() const override;

private:
    // The host's; not owned.
    plugin2::iface::ISettingsObject* settings_;
};

}  // namespace xarc::zuv2
