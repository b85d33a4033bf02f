#pragma once

#include <string>

namespace xarc::check {

// The text of the request's /Sarvek/TransferHeader/DatenArt, trimmed; empty
// when the element is missing. Throws std::runtime_error for a document
// that is not well-formed; the read ends at the depth limit.
std::string readRequestDatenart(const std::string& xml);

}  // namespace xarc::check
