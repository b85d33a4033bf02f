#include "rules/meta/PamoLoggerImpl.h"

using sarvekrules_42_0::ILogger;

PamoLoggerImpl::PamoLoggerImpl(sarvekrules_42_0::ILogger* delegate, std::ostream& ausgabe)
    : ausgabe(ausgabe),
      debugAn(delegate != nullptr && delegate->isDebugEnabled()),
      infoAn(delegate != nullptr && delegate->isInfoEnabled()),
      traceAn(delegate != nullptr && delegate->isTraceEnabled()),
      warnAn(delegate == nullptr || delegate->isWarnEnabled()),
      errorAn(delegate == nullptr || delegate->isErrorEnabled()),
      fatalAn(delegate == nullptr || delegate->isFatalEnabled()),
      delegate(delegate) {}

void PamoLoggerImpl::debug(const std::string& text) {
    leite(&ILogger::debug, &ILogger::isDebugEnabled, "DEBUG::", text);
}

void PamoLoggerImpl::info(const std::string& text) {
    leite(&ILogger::info, &ILogger::isInfoEnabled, "INFO::", text);
}

void PamoLoggerImpl::trace(const std::string& text) {
    leite(&ILogger::trace, &ILogger::isTraceEnabled, "TRACE::", text);
}

void PamoLoggerImpl::warn(const std::string& text) {
    leite(&ILogger::warn, &ILogger::isWarnEnabled, "WARN::", text);
}

void PamoLoggerImpl::error(const std::string& text) {
    leite(&ILogger::error, &ILogger::isErrorEnabled, "ERROR::", text);
}

void PamoLoggerImpl::fatal(const std::string& text) {
    leite(&ILogger::fatal, &ILogger::isFatalEnabled, "FATAL::", text);
}

void PamoLoggerImpl::leite(Schreiben schreiben, Abfrage an, const char* praefix, const std::string& text) {
    if (delegate != nullptr) {
        (delegate->*schreiben)(text);
    } else if ((this->*an)()) {
        ausgabe << praefix << text << std::endl;
    }
}
