#include "xarcapi/HostState.h"
#include "xarcapi/StandInObjects.h"

namespace xarcapi {

bool IdNrChecker::hasValidCheckDigit(const std::string& idNr) {
    if (idNr.size() != 11 || idNr[0] == '0') {
        return false;
    }
    for (char c : idNr) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    // ISO 7064 MOD 11,10 over the first ten digits.
    int product = 10;
    for (std::size_t i = 0; i < 10; ++i) {
        int sum = (idNr[i] - '0' + product) % 10;
        if (sum == 0) {
            sum = 10;
        }
        product = (sum * 2) % 11;
    }
    int check = 11 - product;
    if (check == 10) {
        check = 0;
    }
    return check == idNr[10] - '0';
}

int IdNrChecker::checkIdNr(const std::string& idNr, int flag) {
    requests_.emplace_back(idNr, flag);
    std::optional<int> scripted;
    {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        scripted = hostState().idNrAnswer;
    }
    if (scripted) {
        return *scripted;
    }
    return hasValidCheckDigit(idNr) ? 0 : 1;
}

}  // namespace xarcapi
