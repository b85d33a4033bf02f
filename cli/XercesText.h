#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>

namespace xarc::check {

// UTF-8 of a Xerces text; empty for null.
std::string utf8(const XMLCh* text);
std::string utf8(const XMLCh* text, std::size_t length);

}  // namespace xarc::check
