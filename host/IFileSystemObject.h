#pragma once

#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// One file-system path of the host with the few operations the plugin needs.
class XARC_HOST_API IFileSystemObject {
public:
    enum AccessMode { Exists = 0, Writable = 2 };

    virtual ~IFileSystemObject() = default;
    virtual std::string getPath() const = 0;
    virtual void setPath(const std::string& path) = 0;
    // Creates the file; true when it was created.
    virtual bool create() = 0;
    virtual bool remove(int flags) = 0;
    // True when the whole file was read into text.
    virtual bool readFile(std::string& text) = 0;
    // True when the path satisfies the mode (AccessMode).
    virtual bool access(int mode) = 0;
};

}  // namespace xarc::plugin2::iface
