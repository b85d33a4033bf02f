#include "framework/ResultCode.h"

namespace xarc::zuv2 {

bool isContinuable(int code) {
    return code == ResultCode::NoError || code == ResultCode::CheckErrorsRecorded ||
           code == ResultCode::ContinuableWeak;
}

int combineResultCodes(int codeSoFar, int next) {
    switch (codeSoFar) {
        case ResultCode::NoError:
            return next;
        case ResultCode::ContinuableWeak:
            return next != ResultCode::NoError ? next : codeSoFar;
        case ResultCode::CheckErrorsRecorded:
            return next != ResultCode::NoError && next != ResultCode::ContinuableWeak ? next : codeSoFar;
        default:
            return codeSoFar;
    }
}

}  // namespace xarc::zuv2
