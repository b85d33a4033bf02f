/*
 * Passes log calls through to a wrapped logger and adds the German trace lines for rules and the
 * timing lines. The three rule methods and logDauer first ask the wrapped logger whether trace is
 * on, so with trace off they build no text. A measurement takes two calls: startZeitmessung
 * supplies the start value, and logDauer subtracts it from the clock's current reading. The object
 * calls its logger without checking the pointer, so that pointer must stay valid as long as the
 * object is used.
 */
#include "rules/base/ValidationLogger.h"

#include <chrono>
#include <locale>
#include <sstream>

#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/ILogger.h"

namespace sarvekrules_42_0 {

namespace {

ValidationLogger::Zeitpunkt jetzt() {
    // The steady clock is not affected by changes to the system time, so a later reading is never
    // smaller than an earlier one.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

ValidationLogger::ValidationLogger(ILogger* logger) : logger(logger) {}

void ValidationLogger::regelNichtAusgewertet(const std::string& regel, const std::string& grund) const {
    if (isTraceEnabled()) {
        logger->info("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
    }
}

void ValidationLogger::regelFeuert(const std::string& regel, const IIdentifier* feld,
                                   const IDaten* daten) const {
    if (isTraceEnabled()) {
        // Without data no path can be asked for, and the line then ends in empty quotes.
        const std::string pfad = daten != nullptr ? daten->getFeldPfad(feld) : std::string();
        logger->info("Regel '" + regel + "' feuert fuer '" + pfad + "'");
    }
}

void ValidationLogger::regelWirdGeprueft(const std::string& regel) const {
    if (isTraceEnabled()) {
        logger->trace("Regel '" + regel + "' wird geprueft.");
    }
}

void ValidationLogger::info(const std::string& text) const {
    logger->info(text);
}
void ValidationLogger::trace(const std::string& text) const {
    logger->trace(text);
}
void ValidationLogger::debug(const std::string& text) const {
    logger->debug(text);
}
void ValidationLogger::error(const std::string& text) const {
    logger->error(text);
}
void ValidationLogger::fatal(const std::string& text) const {
    logger->fatal(text);
}
void ValidationLogger::warn(const std::string& text) const {
    logger->warn(text);
}
bool ValidationLogger::isDebugEnabled() const {
    return logger->isDebugEnabled();
}
bool ValidationLogger::isTraceEnabled() const {
    return logger->isTraceEnabled();
}
bool ValidationLogger::isInfoEnabled() const {
    return logger->isInfoEnabled();
}
bool ValidationLogger::isWarnEnabled() const {
    return logger->isWarnEnabled();
}
bool ValidationLogger::isErrorEnabled() const {
    return logger->isErrorEnabled();
}
bool ValidationLogger::isFatalEnabled() const {
    return logger->isFatalEnabled();
}

ValidationLogger::Zeitpunkt ValidationLogger::startZeitmessung() const {
    // The 0 goes unread as long as trace is still off when logDauer runs, because that returns
    // first.
    return isTraceEnabled() ? jetzt() : 0;
}

void ValidationLogger::logDauer(const std::string& text, const Zeitpunkt& start) const {
    logDauer(text, 1, start);
}

void ValidationLogger::logDauer(const std::string& text, int anzahl, const Zeitpunkt& start) const {
    if (!isTraceEnabled()) {
        return;
    }
    std::ostringstream zeile;
    // The classic locale keeps digit grouping out of the numbers, whatever the global locale is.
    zeile.imbue(std::locale::classic());
    zeile << text;
    if (anzahl != 1) {
        zeile << '(' << anzahl << ')';
    }
    // Integer division drops the fraction: 2999 ns are written as 2 microsec.
    zeile << ": " << (jetzt() - start) / 1000 << " microsec";
    logger->trace(zeile.str());
}

}  // namespace sarvekrules_42_0
