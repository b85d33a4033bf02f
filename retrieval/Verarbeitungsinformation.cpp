#include "retrieval/Verarbeitungsinformation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/ProcessingInfoService.h"
#include "retrieval/DatenabholungKonstanten.h"

namespace xarc::datenabholung {

namespace {

const std::string EXPORT_PREFIX = "xarc_plugin_get_processinginformation_service_";

const char* text(bool value) {
    return value ? "true" : "false";
}

// One row; an unset optional is a key the service does not hold.
struct Zeile {
    const char* exportSuffix;
    const std::string& registriertAls;
    const std::string& datenArt;
    std::optional<bool> nonAuthenticated;
    std::optional<bool> authenticated;
    bool abrufcode = false;
    bool organisationCertificate = false;
    bool organisationCertificateWithStickOrCard = false;
};

Verarbeitungsinformation build(const Zeile& zeile) {
    Verarbeitungsinformation info{EXPORT_PREFIX + zeile.exportSuffix, zeile.registriertAls, {}};
    auto& p = info.eigenschaften;
    p.emplace_back("verfahren", "SarvekDatenabholung");
    p.emplace_back("datenArt", zeile.datenArt);
    p.emplace_back("allowPrinting", text(false));
    if (zeile.nonAuthenticated) {
        p.emplace_back("allowNonAuthenticatedTransmission", text(*zeile.nonAuthenticated));
    }
    if (zeile.authenticated) {
        p.emplace_back("allowAuthenticatedTransmission", text(*zeile.authenticated));
    }
    p.emplace_back("requireTransferHandle", text(true));
    if (zeile.abrufcode) {
        p.emplace_back("allowAbrufcode", text(true));
    }
    p.emplace_back("validateXmlFull", text(true));
    if (zeile.organisationCertificate) {
        p.emplace_back("requireOrganisationCertificate", text(true));
    }
    if (zeile.organisationCertificateWithStickOrCard) {
        p.emplace_back("allowOrganisationCertificateWithStickOrCard", text(true));
    }
    return info;
}

std::vector<Verarbeitungsinformation> buildAll() {
    const std::optional<bool> absent;
    const Zeile zeilen[] = {
        {"datenabholung_erklaerung", DATENART_ERKLAERUNG, DATENART_ERKLAERUNG, absent, absent},
        {"datenabholung_hx", DATENART_HX, DATENART_HX, true, false},
        {"datenabholung_qnt", DATENART_QNT, DATENART_QNT, absent, absent, false, true},
        {"datenabholung_lohn", DATENART_LOHN, DATENART_LOHN, false, absent},
        {"datenabholung_lohn2", DATENART_LOHN2, DATENART_LOHN2, false, absent},
        {"datenabholung_pamo", DATENART_PAMO, DATENART_PAMO, false, absent, true, false, true},
        {"datenabholung_rola", DATENART_ROLA, DATENART_ROLA, false, absent},
        {"datenabholung_sarvekvollmachtdaten", DATENART_VOLLMACHT, DATENART_VOLLMACHT, false, absent},
        {"datenabholung_sarvekvbbescheiddaten", DATENART_VB_BESCHEID, DATENART_VB_BESCHEID, false, absent},
        {"datenabholung_sarvekvbmitteilungdaten", DATENART_VB_MITTEILUNG, DATENART_VB_MITTEILUNG, false,
         absent},
        {"datenabholung_kortbescheidabholung", KENNUNG_KORT_BESCHEID, DATENART_KORT_BESCHEID, false, absent},
        {"datenabholung_kortmitteilungabholung", KENNUNG_KORT_MITTEILUNG, DATENART_KORT_MITTEILUNG, false,
         absent},
        {"statusabfrage", DATENART_STATUSABFRAGE, DATENART_STATUSABFRAGE, false, absent},
        // Registered for the version-16 Datenart, it reports the plain one.
        {"statusabfrage_16", DATENART_STATUSABFRAGE_16, DATENART_STATUSABFRAGE, false, absent},
        {"datenabholung_mitteilungabholung", DATENART_MITTEILUNG_ABHOLUNG, DATENART_MITTEILUNG_ABHOLUNG,
         false, absent},
    };
    std::vector<Verarbeitungsinformation> all;
    for (const Zeile& zeile : zeilen) {
        all.push_back(build(zeile));
    }
    return all;
}

}  // namespace

const std::vector<Verarbeitungsinformation>& verarbeitungsinformationen() {
    static const std::vector<Verarbeitungsinformation> all = buildAll();
    return all;
}

plugin2::iface::IProcessingInfoService* createProcessingInfoService(const std::string& exportSuffix,
                                                                    plugin2::iface::IHostObject* hostObjekt) {
    const std::string exportName = EXPORT_PREFIX + exportSuffix;
    const auto& all = verarbeitungsinformationen();
    const auto row = std::find_if(all.begin(), all.end(), [&](const Verarbeitungsinformation& info) {
        return info.exportName == exportName;
    });
    if (row == all.end()) {
        throw std::out_of_range("no processing information for " + exportName);
    }
    auto* service = new zuv2::ProcessingInfoService(hostObjekt);
    for (const auto& [key, value] : row->eigenschaften) {
        service->setProperty(key, value);
    }
    return service;
}

}  // namespace xarc::datenabholung
