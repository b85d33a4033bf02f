#pragma once

#include <cstdint>
#include <string>

namespace sarvekrules_42_0 {

class IDaten;
class IIdentifier;
class ILogger;

// Wraps an ILogger (not owned) for the checks: forwards the six levels and
// adds the rule trace and time measurements, which are written only while
// the wrapped logger has trace enabled.
class ValidationLogger {
public:
    // Nanoseconds of a monotonic clock.
    using Zeitpunkt = int64_t;

    explicit ValidationLogger(ILogger* logger);
    virtual ~ValidationLogger() = default;

    // "Regel <regel> wird nicht ausgewertet. <grund>" at info level.
    virtual void regelNichtAusgewertet(const std::string& regel, const std::string& grund) const;
    // "Regel '<regel>' feuert fuer '<path of feld>'" at info level.
    virtual void regelFeuert(const std::string& regel, const IIdentifier* feld, const IDaten* daten) const;
    // "Regel '<regel>' wird geprueft." at trace level.
    virtual void regelWirdGeprueft(const std::string& regel) const;

    virtual void info(const std::string& text) const;
    virtual void trace(const std::string& text) const;
    virtual void debug(const std::string& text) const;
    virtual void error(const std::string& text) const;
    virtual void fatal(const std::string& text) const;
    virtual void warn(const std::string& text) const;
    virtual bool isDebugEnabled() const;
    virtual bool isTraceEnabled() const;
    virtual bool isInfoEnabled() const;
    virtual bool isWarnEnabled() const;
    virtual bool isErrorEnabled() const;
    virtual bool isFatalEnabled() const;

    // The current time, or 0 while trace is off.
    virtual Zeitpunkt startZeitmessung() const;
    // "<text>: <elapsed> microsec" at trace level.
    virtual void logDauer(const std::string& text, const Zeitpunkt& start) const;
    // As above with "(<anzahl>)" after the text unless anzahl is 1.
    virtual void logDauer(const std::string& text, int anzahl, const Zeitpunkt& start) const;

    ILogger* getLogger() const { return logger; }

private:
    ILogger* logger;
};

}  // namespace sarvekrules_42_0
