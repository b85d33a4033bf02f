#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/check/FeldIndexTemplate.h"
#include "rules/check/FeldIndexTemplateBuilder.h"
#include "rules/functions/RuntimeController.h"
#include "rules/meta/IterationState.h"
#include "rules/meta/RtInternalIdentifier.h"
#include "tests/support/RegelTestDatenart.h"
#include "tests/support/RegelUmgebung.h"

// The rule functions over the rows of /R/Z in the first form /R[1].
class RegelZeilen : public ::testing::Test {
protected:
    // An occurrence present in the block without a value.
    static constexpr const char* LEER = "";
    // An occurrence whose value failed the formal check: absent.
    static constexpr const char* FEHLT = "<fehlt>";

    static sarvekrules_42_0::RtInternalIdentifier zeile(const std::string& feld, int r) {
        return sarvekrules_42_0::RtInternalIdentifier(feld, {1, r, 1}, -2);
    }

    // The rows von to bis of the field in the context's form.
    static sarvekrules_42_0::FeldIndexTemplate zeilen(
        const std::string& feld, int von, int bis,
        const sarvekrules_42_0::KombinationsFilter* filter = nullptr) {
        return sarvekrules_42_0::FeldIndexTemplateBuilder()
            .setFeldname(feld)
            .setArt(-2)
            .addEbene(-1)
            .addEbene(von, bis)
            .addEbene(1)
            .setFilter(filter)
            .build();
    }

    // Row r alone: a template without open layers.
    static sarvekrules_42_0::FeldIndexTemplate einzeln(
        const std::string& feld, int r, const sarvekrules_42_0::KombinationsFilter* filter = nullptr) {
        return zeilen(feld, r, r, filter);
    }

    // Rows 1, 2, ... hold the values in order, LEER and FEHLT as said.
    static void fuelle(testsupport::RegelUmgebung& u, const std::string& feld,
                       const std::vector<std::string>& werte) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const auto id = zeile(feld, static_cast<int>(i) + 1);
            if (werte[i] == FEHLT) {
                u.state.markiereUngueltig(id);
            } else if (werte[i] != LEER) {
                u.setze(id, werte[i]);
            }
        }
    }
    void fuelle(const std::string& feld, const std::vector<std::string>& werte) {
        fuelle(umgebung, feld, werte);
    }

    testsupport::RegelTestDatenart datenart;
    testsupport::RegelUmgebung umgebung{datenart.meta()};
    sarvekrules_42_0::RuntimeController& ctx = umgebung.ctx;
    const sarvekrules_42_0::IterationState kontext{{-2, 1}, ""};
};
