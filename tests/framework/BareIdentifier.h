#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/interfaces/IIdentifier.h"

// An identifier of the rules runtime may come without indices, which a
// ZUVIdentifier never does.
class BareIdentifier : public sarvekrules_42_0::IIdentifier {
public:
    explicit BareIdentifier(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndexListe() const override { return indices_; }
    int getArt() const override { return -2; }
    sarvekrules_42_0::IIdentifier* clone() const override { return new BareIdentifier(name_); }

private:
    std::string name_;
    std::vector<int> indices_;
};
