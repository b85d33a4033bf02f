#pragma once

// Host objects of the stand-in host that a caller creates itself: the host
// object, the registrar, a request with its control data, the error texts
// and the identification-number checker.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/HostApi.h"
#include "host/IControlData.h"
#include "host/IFehlertexte.h"
#include "host/IHostObject.h"
#include "host/IIdNrChecker.h"
#include "host/IPluginRegistrar.h"
#include "host/IPrinter.h"
#include "host/IVorgang.h"

namespace xarcapi {

// Counts its instances, so that tests see that it is deleted exactly once.
class XARC_HOST_API HostObjekt : public xarc::plugin2::iface::IHostObject {
public:
    HostObjekt();
    ~HostObjekt() override;

    HostObjekt(const HostObjekt&) = delete;
    HostObjekt& operator=(const HostObjekt&) = delete;

    static int alive();
    static int destroyed();
};

// Records what the plugin registers.
class XARC_HOST_API PluginRegistrar : public xarc::plugin2::iface::IPluginRegistrar {
public:
    struct VersionInfo {
        std::string productVersion;
        std::string fileVersion;
        std::string interfaceVersion;
    };
    struct Service {
        int kind;
        std::string exportName;
        std::string datenarten;
        std::map<std::string, std::string> properties;
    };

    bool setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                        const std::string& interfaceVersion) override;
    bool registerService(int kind, const std::string& exportName, const std::string& datenarten,
                         const std::map<std::string, std::string>& properties) override;

    const std::vector<VersionInfo>& versionInfos() const { return versionInfos_; }
    const std::vector<Service>& services() const { return services_; }

private:
    std::vector<VersionInfo> versionInfos_;
    std::vector<Service> services_;
};

// Control data whose answers the caller sets; records the enrichments.
class XARC_HOST_API ControlData : public xarc::plugin2::iface::IControlData {
public:
    std::string datenart;
    bool fingerprintVerboten = false;
    bool fehlerAusgabe = true;
    bool druckAngefordert = false;
    bool erfolgMitDatenA = false;
    bool erfolgMitDatenB = false;
    bool hinweisAusgabe = true;
    std::string pdfDateiname;
    int idNrPruefFlag = 0;
    // Keys handed to anreichernA and anreichernB, in call order.
    std::vector<std::string> anreicherungenA;
    std::vector<std::string> anreicherungenB;

    std::string getDatenart() const override { return datenart; }
    bool isFingerprintVerboten() const override { return fingerprintVerboten; }
    bool anreichernA(const std::string& key) override;
    bool anreichernB(const std::string& key) override;
    bool isFehlerAusgabe() const override { return fehlerAusgabe; }
    bool isDruckAngefordert() const override { return druckAngefordert; }
    bool isErfolgMitDatenA() const override { return erfolgMitDatenA; }
    bool isErfolgMitDatenB() const override { return erfolgMitDatenB; }
    bool isHinweisAusgabe() const override { return hinweisAusgabe; }
    std::string getPdfDateiname() const override { return pdfDateiname; }
    int getIdNrPruefFlag() const override { return idNrPruefFlag; }
};

// A request over a document text. Owns the data-block list set last and
// deletes it with itself; replacing a list does not delete the old one.
class XARC_HOST_API Vorgang : public xarc::plugin2::iface::IVorgang {
public:
    explicit Vorgang(std::string xml);
    ~Vorgang() override;

    Vorgang(const Vorgang&) = delete;
    Vorgang& operator=(const Vorgang&) = delete;

    const std::string& getXml() const override { return xml_; }
    xarc::plugin2::iface::IControlData* getControlData() override { return &controlData_; }
    xarc::plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_; }
    void setNutzdaten(xarc::plugin2::iface::INutzdaten* nutzdaten) override;
    void setXmlAusschnitt(const xarc::plugin2::iface::XmlAusschnitt& ausschnitt) override;

    ControlData& controlData() { return controlData_; }
    bool hasAusschnitt() const { return hasAusschnitt_; }
    const xarc::plugin2::iface::XmlAusschnitt& ausschnitt() const { return ausschnitt_; }
    // The excerpt as text; empty when it does not lie inside the document.
    std::string ausschnittText() const;

private:
    std::string xml_;
    ControlData controlData_;
    xarc::plugin2::iface::INutzdaten* nutzdaten_ = nullptr;
    xarc::plugin2::iface::XmlAusschnitt ausschnitt_;
    bool hasAusschnitt_ = false;
};

// German texts for the plugin's error ids; other ids get a generic text.
class XARC_HOST_API Fehlertexte : public xarc::plugin2::iface::IFehlertexte {
public:
    Fehlertexte();

    std::string getFehlertext(int fehlerId) override;
    void setText(int fehlerId, const std::string& text);
    // The ids asked for, in call order.
    const std::vector<int>& requests() const { return requests_; }

private:
    std::map<int, std::string> texte_;
    std::vector<int> requests_;
};

// Accepts 11 digits whose last digit is the ISO 7064 MOD 11,10 check
// digit of the first ten and whose first digit is not 0; answers 1 for
// anything else. setIdNrAnswer overrides the answer.
class XARC_HOST_API IdNrChecker : public xarc::plugin2::iface::IIdNrChecker {
public:
    int checkIdNr(const std::string& idNr, int flag) override;
    const std::vector<std::pair<std::string, int>>& requests() const { return requests_; }

    // The check digit rules alone.
    static bool hasValidCheckDigit(const std::string& idNr);

private:
    std::vector<std::pair<std::string, int>> requests_;
};

// A print component that walks each block through every print-data
// operation (each field, then the block-wide ones, then the code texts again
// after setOhneSbKz(true)) and records arguments and answers as text lines.
// Answers the scripted code of the block (0 when none) or throws
// std::runtime_error at the block wirftBeiBlock.
class XARC_HOST_API Drucker : public xarc::plugin2::iface::IPrinter {
public:
    std::vector<int> codes;
    int wirftBeiBlock = -1;
    std::vector<std::string> protokoll;

    int druckeBlock(xarc::plugin2::iface::IVorgang* vorgang, xarc::plugin2::iface::IPrintDaten* daten,
                    std::int64_t a, std::int64_t c, bool mehrereBloecke, int reserviert,
                    bool option) override;

private:
    int aufrufe_ = 0;
};

}  // namespace xarcapi
