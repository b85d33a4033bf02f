#include "xarcapi/HostObjects.h"
#include "xarcapi/HostState.h"

namespace xarcapi {

namespace {

// Answers what the control API scripted and records what it was asked.
class CertificateChecker : public xarc::plugin2::iface::ICertificateChecker {
public:
    int checkPublicKey(const std::string& bytes) override {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        hostState().certificateChecks.push_back(bytes);
        return hostState().certificateAnswer;
    }
};

}  // namespace

xarc::plugin2::iface::ICertificateChecker* newCertificateChecker() {
    return new CertificateChecker();
}

}  // namespace xarcapi
