#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaEntity.h"

namespace sarvekrules_42_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

// A field's meta data. Besides the properties by key it answers
// parameterised questions and converts values between internal and display
// form.
class IMetaFeld : public IMetaEntity {
public:
    // The second text of the field's SbKz entry for the occurrence; "" when
    // there is none.
    virtual const std::string& getSbKzText(const std::vector<int>& indizes,
                                           const std::string& indexWert) const = 0;
    // A parameterised property, such as "WertZuordnung" or "Validierung".
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
    // The SbKz entry of the occurrence; an empty entry when there is none.
    virtual const std::pair<std::string, std::string>& getSbKzEintrag(const std::vector<int>& indizes,
                                                                      const std::string& indexWert) const = 0;
    // `nachAussen` true: internal to display form; false: back. A null
    // `darstellung` stands for the default display. A value that the field
    // does not define throws FormalUngueltigException.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                    bool nachAussen, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace sarvekrules_42_0
