#pragma once

#include <iostream>
#include <string>

#include "rules/interfaces/ILogger.h"

// The logger of the PaMo checks, outside the runtime's namespace. With a
// delegate (not owned) it forwards every line and answers the delegate's
// levels as they were at construction. Without one it writes warnings,
// errors and fatal messages as "WARN::<text>" and so on to `ausgabe`, the
// standard error stream unless a test hands in another.
class PamoLoggerImpl : public sarvekrules_42_0::ILogger {
public:
    explicit PamoLoggerImpl(sarvekrules_42_0::ILogger* delegate, std::ostream& ausgabe = std::cerr);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return warnAn; }
    bool isErrorEnabled() const override { return errorAn; }
    bool isFatalEnabled() const override { return fatalAn; }

private:
    using Schreiben = void (sarvekrules_42_0::ILogger::*)(const std::string&);
    using Abfrage = bool (sarvekrules_42_0::ILogger::*)() const;

    // To the delegate's operation; else, when the level is on (asked through
    // the virtual table), the prefix, the text and a line end to `ausgabe`.
    void leite(Schreiben schreiben, Abfrage an, const char* praefix, const std::string& text);

    std::ostream& ausgabe;
    bool debugAn;
    bool infoAn;
    bool traceAn;
    bool warnAn;
    bool errorAn;
    bool fatalAn;
    sarvekrules_42_0::ILogger* delegate;
};
