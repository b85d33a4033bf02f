/*
 * Generates a Datenart of number fields in memory and shares one instance of it among its callers.
 * The constructor works in a fixed order: names and paths first, then the field descriptors made
 * from them, then the MetaDatenartVZApp that is handed the descriptors. Callers use the view from
 * meta(), or feldUeberParameter() for the same model's generic parameter call, and take their keys
 * from namen and pfade, where equal positions belong to the same field.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "tests/support/KleineDatenartSaetze.h"

// The generated Datenart of the benchmarks: ANZAHL number fields, every
// second one in the group /V/G; /V repeats 10 times with MaxUSB 3, /V/G 20
// times. Printable ASCII is allowed in values.
namespace benchsupport {

constexpr std::size_t ANZAHL = 1000;

class GenerierteDatenart {
public:
    GenerierteDatenart() {
        using namespace sarvekrules_42_0;
        for (std::size_t i = 0; i < ANZAHL; ++i) {
            namen.push_back("Feld" + std::to_string(i));
            pfade.push_back((i % 2 == 0 ? "/V/" : "/V/G/") + namen.back());
        }
        // A second loop, because push_back may move short strings and so invalidate earlier
        // c_str() pointers.
        for (std::size_t i = 0; i < ANZAHL; ++i) {
            felder.push_back(
                testsupport::zahlFeld(static_cast<int32_t>(i), namen[i].c_str(), pfade[i].c_str()));
        }
        // Must come before felder.data() is taken below, as growth may move the array.
        felder.push_back(testsupport::FELD_ENDE);
        const FeldDeskriptor* const gruppen[] = {felder.data(), nullptr};
        const RegelDeskriptor* const regelGruppen[] = {&testsupport::REGEL_ENDE, nullptr};
        modell = std::make_unique<MetaDatenartVZApp>(&datenart, gruppen, regelGruppen, container, nullptr);
        modell->getMetaDataValidierung()->setErlaubteZeichen(testsupport::druckbaresAscii());
    }

    const sarvekrules_42_0::IMetaDataValidierung& meta() const { return *modell->getMetaDataValidierung(); }
    const sarvekrules_42_0::IMetaFeld* feldUeberParameter(const std::string& name) const {
        return boost::any_cast<const sarvekrules_42_0::IMetaFeld*>(
            modell->getWertParams("MetaFeld", {boost::any(name)}));
    }

    std::vector<std::string> namen;
    std::vector<std::string> pfade;

private:
    sarvekrules_42_0::DatenartDeskriptor datenart = testsupport::kleinerDatenartSatz();
    sarvekrules_42_0::ContainerDeskriptor container[3] = {
        {"/V", 10, nullptr, 3, ""}, {"/V/G", 20, nullptr, -1, nullptr}, {nullptr, 0, nullptr, 0, nullptr}};
    std::vector<sarvekrules_42_0::FeldDeskriptor> felder;
    // Declared last, so it is destroyed before the descriptors and strings it was built from.
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> modell;
};

inline const GenerierteDatenart& datenart() {
    static const GenerierteDatenart generiert;
    return generiert;
}

}  // namespace benchsupport
