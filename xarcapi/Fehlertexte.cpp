#include "xarcapi/StandInObjects.h"

namespace xarcapi {

Fehlertexte::Fehlertexte()
    : texte_{
          {10450, "Die Identifikationsnummer ist nicht gueltig."},
          {10451, "Das Veranlagungsjahr ist nicht gueltig."},
          {10481, "Das Datum 'Von' ist nicht gueltig oder liegt in der Zukunft."},
          {10482, "Das Datum 'Bis' ist nicht gueltig oder liegt in der Zukunft."},
          {10483, "Das Datum 'Von' liegt nach dem Datum 'Bis'."},
          {10484, "Der Fingerprint fehlt."},
          {10485, "Ein Fingerprint ist bei dieser Uebermittlung nicht erlaubt."},
          {10488, "Die Anzahl der Nutzdatenbloecke ist zu gross."},
          {10489, "Der Uebertragungsweg darf nicht angegeben werden."},
      } {}

std::string Fehlertexte::getFehlertext(int fehlerId) {
    requests_.push_back(fehlerId);
    auto it = texte_.find(fehlerId);
    return it != texte_.end() ? it->second : "Fehler " + std::to_string(fehlerId);
}

void Fehlertexte::setText(int fehlerId, const std::string& text) {
    texte_[fehlerId] = text;
}

}  // namespace xarcapi
