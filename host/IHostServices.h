#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "host/HostApi.h"
#include "host/IFehlertexte.h"
#include "host/IHostObject.h"
#include "host/IIdNrChecker.h"
#include "host/IVorgang.h"

namespace xarc::plugin2::iface {

// The services that the host asks the plugin for. Each hands back the host
// object it was made with through its last two operations.

class XARC_HOST_API ISarvekDataProcessingService {
public:
    virtual ~ISarvekDataProcessingService() = default;
    virtual int readData(IVorgang* vorgang) = 0;
    virtual int notSupportedSlot2() = 0;
    virtual int notSupportedSlot3() = 0;
    // resultXml: the host's current result document on entry, the new one
    // on return; text: the result's return text.
    virtual int processData(IVorgang* vorgang, IIdNrChecker* idNrChecker, IFehlertexte* fehlertexte,
                            std::string& resultXml, std::string& text) = 0;
    virtual int notSupportedSlot5() = 0;
    virtual const IHostObject* getHostObjekt() const = 0;
    virtual IHostObject* getHostObjekt() = 0;
};

class XARC_HOST_API IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;
    virtual bool getProperty(const std::string& key, std::string& value) = 0;
    virtual void setProperty(const std::string& key, const std::string& value) = 0;
    virtual const IHostObject* getHostObjekt() const = 0;
    virtual IHostObject* getHostObjekt() = 0;
};

class XARC_HOST_API ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;
    virtual bool getEntrySchemaName(std::string& out) = 0;
    virtual bool getSecondSchemaName(std::string& out) = 0;
    // Hands out the still compressed (zlib) schema bytes.
    virtual bool resolveSchema(std::string name, const void** data, std::size_t* uncompressedSize,
                               std::size_t* compressedSize) = 0;
    virtual std::string getSchemaVersion() = 0;
    virtual std::string emptyTextSlot5() = 0;
    virtual const IHostObject* getHostObjekt() const = 0;
    virtual IHostObject* getHostObjekt() = 0;
};

class XARC_HOST_API ISelectListService {
public:
    using Eintraege = std::vector<std::pair<std::string, std::string>>;

    virtual ~ISelectListService() = default;
    virtual int getSelectList(const std::string& listName, Eintraege& eintraege) = 0;
    virtual const IHostObject* getHostObjekt() const = 0;
    virtual IHostObject* getHostObjekt() = 0;
};

}  // namespace xarc::plugin2::iface
