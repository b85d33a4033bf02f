/*
 * Stands in for a real logger: tests set expectations on single levels and match the text passed,
 * and nothing is written anywhere.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "rules/interfaces/ILogger.h"

class MockLogger : public sarvekrules_42_0::ILogger {
public:
    MOCK_METHOD(void, debug, (const std::string&), (override));
    MOCK_METHOD(void, info, (const std::string&), (override));
    MOCK_METHOD(void, trace, (const std::string&), (override));
    MOCK_METHOD(void, warn, (const std::string&), (override));
    MOCK_METHOD(void, error, (const std::string&), (override));
    MOCK_METHOD(void, fatal, (const std::string&), (override));
    /* Unless a test sets another answer, gMock returns false here, so code that asks first finds
       the level switched off. */
    MOCK_METHOD(bool, isDebugEnabled, (), (const, override));
    MOCK_METHOD(bool, isInfoEnabled, (), (const, override));
    MOCK_METHOD(bool, isTraceEnabled, (), (const, override));
    MOCK_METHOD(bool, isWarnEnabled, (), (const, override));
    MOCK_METHOD(bool, isErrorEnabled, (), (const, override));
    MOCK_METHOD(bool, isFatalEnabled, (), (const, override));
};
