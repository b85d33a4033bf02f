// Xerces-C++ stays initialised for the whole test binary.

#include "utility/xml/XercesGuard.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class XercesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { guard_ = std::make_unique<xarc::util::xml::XercesGuard>(); }
    void TearDown() override { guard_.reset(); }

private:
    std::unique_ptr<xarc::util::xml::XercesGuard> guard_;
};

// GoogleTest takes ownership of the registered environment and deletes it after the run, so
// nothing here frees it. Registration happens during static initialisation, before the tests
// start.
const ::testing::Environment* const kXercesEnvironment =
    ::testing::AddGlobalTestEnvironment(new XercesEnvironment);

}  // namespace
