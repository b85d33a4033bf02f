#pragma once

// Questions about paths that the platform answers. Failures are thrown as
// xarc::exception::XarcException with the result codes 610001001 (conversion),
// 610001014 (directory unavailable, no representation) and 610001053 (canonical form, attributes).

#include "utility/Path.h"

#include <string>
#include <vector>

namespace xarc::util {

enum class FileType { NotFound = 0, RegularFile = 2, Directory = 3 };

// The absolute form by text ("." and ".." collapsed, links not followed); an empty path gives
// the current directory.
Path canonicalPath(const Path& path);
// The canonical path with the long-path prefix, as zero-terminated UTF-16.
std::vector<char16_t> toWidePath(const Path& path);
// A zero-terminated UTF-16 path as UTF-8; null gives the empty text.
std::string toMultibytePath(const char16_t* text);

Path getCurrentDirectory();
// With its final separator.
Path getTempDirectory();
// Empty when the platform does not tell.
Path getExecutablePath();
// File of the loaded module that contains address (null: this library); empty when unknown.
Path getModulePath(const char* address = nullptr);
Path getModuleDirectory(const char* address = nullptr);

FileType getFileType(const Path& path);
bool exists(const Path& path);

// The error number in decimal, for messages.
std::string systemErrorText(unsigned long error);

}  // namespace xarc::util
