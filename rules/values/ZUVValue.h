#pragma once

namespace sarvekrules_42_0 {

// A rule value: content plus the states that three-valued rule logic needs.
class ZUVValue {
public:
    virtual ~ZUVValue() = default;
    // The value is invalid, so a comparison with it fails.
    virtual bool isUngueltig() const = 0;
    // The value is missing or incomplete, so a rule over it cannot be decided yet.
    virtual bool isUnvollstaendig() const = 0;
    virtual bool hasWert() const = 0;

protected:
    ZUVValue() = default;
    ZUVValue(const ZUVValue&) = default;
    ZUVValue& operator=(const ZUVValue&) = default;
};

}  // namespace sarvekrules_42_0
