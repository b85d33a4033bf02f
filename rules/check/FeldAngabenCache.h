#pragma once

#include <string>

#include "rules/meta/AngabenNachName.h"
#include "rules/meta/FeldAngaben.h"
#include "rules/meta/FeldPruefAngaben.h"

namespace sarvekrules_42_0 {

class IMetaDataValidierung;
class MetaDataValidierungIntern;

// The records of the names a check meets. The model's own view keeps them
// for every check of its Datenart, since a block often names each field
// once; for another view they are gathered here, once per name.
class FeldAngabenCache {
public:
    explicit FeldAngabenCache(const IMetaDataValidierung* meta);

    // The view's exception for a name it does not know passes through.
    const FeldAngaben& fuer(const std::string& name) const;
    const std::string& pfad(const std::string& name) const { return *fuer(name).pfad; }
    // For the name of a block entry; without uniqueName for no field.
    const FeldPruefAngaben& pruefAngabenFuer(const std::string& name) const;

private:
    const IMetaDataValidierung* meta;
    const MetaDataValidierungIntern* geteilt;
    AngabenNachName<FeldAngaben> angaben;
    AngabenNachName<FeldPruefAngaben> pruefAngaben;
};

}  // namespace sarvekrules_42_0
