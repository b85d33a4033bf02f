#pragma once

namespace xarc::zuv2 {

// The 9-digit result codes that the plugin returns to the host.
namespace ResultCode {
constexpr int NoError = 0;
constexpr int GeneralError = 610001001;
// Check errors were recorded in the result; the run goes on.
constexpr int CheckErrorsRecorded = 610001002;
// Continuable like CheckErrorsRecorded, but weaker when combined.
constexpr int ContinuableWeak = 610001003;
constexpr int SelectListNotAvailable = 610001008;
// The request's data-block list is missing or of a foreign type.
constexpr int NutzdatenInconsistent = 610001017;
constexpr int InternalError = 610001032;
constexpr int StatusabfrageMismatch = 610001044;
constexpr int CertificateNotBase64 = 610001048;
constexpr int NotSupported = 610001863;
constexpr int DuplicateNutzdatenTicket = 610001865;
constexpr int ReadFailed = 610301006;
constexpr int TooManyNutzdaten = 610301109;
constexpr int SammeldatenNotAllowed = 610301110;
constexpr int PdfNotWritable = 610501004;
}  // namespace ResultCode

// True for the codes after which processing goes on.
bool isContinuable(int code);

// The code of a run after one more step: a weaker continuable code yields
// to a stronger one, and a code that ends the run stays.
int combineResultCodes(int codeSoFar, int next);

}  // namespace xarc::zuv2
