#include "utility/xml/XercesGuard.h"

#include <gtest/gtest.h>

// Xerces stays initialised for the whole run, as the host keeps it.
int main(int argc, char** argv) {
    xarc::util::xml::XercesGuard xerces;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
