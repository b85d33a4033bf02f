/*
 * Checks an optional certificate in stages, and each stage can end the step: trim the field, get a
 * checker from the host, decode the Base64 text, let the checker judge the decoded bytes. A
 * certificate that is not given, or a host without a checker, ends in NoError.
 */
#include "retrieval/CheckAbholzertifikat.h"

#include <exception>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "framework/HostLogger.h"
#include "framework/ResultCode.h"
#include "host/FactoryFunctions.h"
#include "retrieval/DatenabholungKonstanten.h"
#include "retrieval/Feldfehler.h"
#include "utility/Base64.h"
#include "utility/StringUtil.h"

namespace xarc::datenabholung {

namespace {
const std::string FELD_ABHOLZERTIFIKAT = "/Datenabholung/Abholzertifikat";
}

int CheckAbholzertifikat::execute(plugin2::iface::IControlData*, zuv2::ZUVDaten* block,
                                  zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis*) {
    using namespace plugin2::iface;
    // Trimming comes before the empty test, so a field of nothing but whitespace counts as not
    // given.
    const std::string_view zertifikat =
        util::trimAsciiView(feldWert(*block, FELD_ABHOLZERTIFIKAT), WHITESPACE_ZEICHEN);
    if (zertifikat.empty()) {
        return zuv2::ResultCode::NoError;
    }
    auto factory = factoryAs<CertificateCheckerFactory>(getFactoryFuncById(CertificateCheckerFactoryId));
    // A missing factory and a factory that returns null both leave the pointer empty, so one test
    // covers both.
    std::unique_ptr<ICertificateChecker> checker(factory != nullptr ? factory(context->getHostObjekt())
                                                                    : nullptr);
    // This test precedes the decoding: without a checker, even text that is not Base64 gives only
    // a warning.
    if (checker == nullptr) {
        zuv2::logHost(zuv2::LogLevel::Warning,
                      "Das Element <Abholzertifikat> kann mit der vorliegenden Version des Xarc-Kerns nicht "
                      "geprueft werden");
        return zuv2::ResultCode::NoError;
    }
    std::string bytes;
    try {
        bytes = util::base64Decode(std::string(zertifikat));
    } catch (const std::exception& e) {
        zuv2::logHost(
            zuv2::LogLevel::Error,
            "Die Daten im Element <Abholzertifikat> liegen nicht in einer gueltigen Base64-Kodierung "
            "vor: ",
            e.what());
        return zuv2::ResultCode::CertificateNotBase64;
    }
    const int code = checker->checkPublicKey(bytes);
    if (code != 0) {
        zuv2::logHost(zuv2::LogLevel::Error,
                      "Das Element <Abholzertifikat> enthaelt keinen gueltigen oeffentlichen Schluessel");
        // The checker's own code is passed on unchanged, so it need not be one of the ResultCode
        // values.
        return code;
    }
    return zuv2::ResultCode::NoError;
}

unsigned CheckAbholzertifikat::countStepsOfType(const std::string& typeName) {
    return zuv2::countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::datenabholung
