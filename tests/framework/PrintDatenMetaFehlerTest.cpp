/*
 * Feeds the constructor of PrintDaten a hand-made meta model with three null containers and checks
 * that each is logged while the valid container /K is still renumbered. The meta objects answer
 * from maps that the test fills, so a property that was not set comes back as an empty boost::any.
 * The model is reached through Quelle, and the effect is read from the log and from the changed
 * block.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "framework/PrintDaten.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "tests/framework/HostFixture.h"
#include "xarcapi/StandInObjects.h"

using namespace sarvekrules_42_0;

namespace {

// Meta objects that answer from a property map: the real model holds no
// null containers, so these show how the renumbering meets them.
template <class Schnittstelle>
class Eigenschaften : public Schnittstelle {
public:
    std::map<std::string, boost::any> werte;
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override {
        auto it = werte.find(key);
        // The result is a reference, so the answer for an unknown key has to be a member and not a
        // temporary.
        return it != werte.end() ? it->second : leer;
    }

private:
    std::set<std::string> schluessel;
    std::string name;
    boost::any leer;
};

// Only the entries in werte carry data here. The code texts stay empty and konvertiere returns the
// value unchanged, whatever the other arguments are.
class IndexFeld : public Eigenschaften<IMetaFeld> {
public:
    const std::string& getSbKzText(const std::vector<int>&, const std::string&) const override {
        return text;
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::pair<std::string, std::string>& getSbKzEintrag(const std::vector<int>&,
                                                              const std::string&) const override {
        return eintrag;
    }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::string text;
    std::pair<std::string, std::string> eintrag;
};

class Datenart : public Eigenschaften<IMetaDatenartVZApp> {
public:
    // Containers by path. A path that is listed in ContainerListe but not entered here is how a
    // test stages a failed lookup.
    std::map<std::string, const IMetaContainer*> container;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        if (key != "MetaContainer") {
            return {};
        }
        // The first parameter must hold exactly a std::string: any_cast throws for another type,
        // and at throws when there is no parameter.
        auto it = container.find(boost::any_cast<std::string>(params.at(0)));
        // An unknown path gives an empty any, not an any that holds a null pointer.
        return it != container.end() ? boost::any(it->second) : boost::any();
    }
};

class Quelle : public xarc::zuv2::IMetaModellQuelle {
public:
    explicit Quelle(const IMetaDatenartVZApp& meta) : meta(meta) {}
    const IMetaDatenartVZApp* getMetaDatenart() const override { return &meta; }
    const DarstellungsInformation* getDruckDarstellung() const override { return nullptr; }

private:
    // Only a reference, so the model has to outlive this object.
    const IMetaDatenartVZApp& meta;
};

class PrintDatenMetaFehlerTest : public HostFixture {};

TEST_F(PrintDatenMetaFehlerTest, NullContainersAreLoggedAndSkipped) {
    IndexFeld nr;
    nr.werte["PfadName"] = MetaFeldTypen::PfadName("/K/N");
    nr.werte["Feldtyp"] = MetaFeldTypen::Feldtyp("Zahl");
    // The property gets the address of this vector, so it must live as long as the renumbering
    // reads the model.
    const std::vector<const IMetaFeld*> indexFelder{&nr};
    Eigenschaften<IMetaContainer> k;
    k.werte["PfadName"] = MetaContainerTypen::PfadName("/K");
    k.werte["IndexFields"] = MetaContainerTypen::IndexFields(&indexFelder);
    // The null sits one level deeper here, in the list of /K itself, and must not stop the
    // renumbering of /K.
    k.werte["ContainerListe"] = MetaContainerTypen::ContainerListe{nullptr};
    // /L is listed but its path names no container.
    Eigenschaften<IMetaContainer> l;
    l.werte["PfadName"] = MetaContainerTypen::PfadName("/L");
    Datenart datenart;
    datenart.werte["ContainerListe"] = MetaDatenartVZAppTypen::ContainerListe{nullptr, &k, &l};
    datenart.container["/K"] = &k;

    xarc::zuv2::ZUVDaten block;
    // Occurrence 1 has the key 5 and occurrence 2 the key 3, so the order by key is the reverse of
    // the order by index.
    for (auto [o, wert] : {std::pair<int, const char*>{1, "5"}, {2, "3"}}) {
        const xarc::zuv2::ZUVIdentifier id("/K/N", std::vector<int>{o, 1});
        block.setWert(&id, wert);
    }
    const Quelle quelle(datenart);
    xarcapi::ControlData steuerdaten;
    // The constructor does the renumbering and the logging; the object is not used afterwards.
    xarc::zuv2::PrintDaten daten(&block, 0, 1, &quelle, &steuerdaten, 0, "a.pdf");
    // One line for each null in turn: the first entry of the model's own list, the entry inside
    // /K, and the lookup of /L.
    EXPECT_EQ(linesAt(4), (std::vector<std::string>{
                              "Unerwarteter Fehler: MetaContainer[0] ist NULL.",
                              "Unerwarteter Fehler: MetaContainer in Kontext /K ist NULL.",
                              "Unerwarteter Fehler: MetaContainer f\xC3\xBCr Kontext /L ist NULL."}));
    const xarc::zuv2::ZUVIdentifier erste("/K/N", std::vector<int>{1, 1});
    // Key 3 sorts before 5, so the former occurrence 2 now stands at index 1.
    EXPECT_EQ(block.getWert(&erste), "3");
}

}  // namespace
