/*
 * Turns the arguments of xarc-check into a CheckOptions value, or throws a UsageError whose text
 * is meant for the user. parseOptions walks the list once, starting from the defaults in the
 * struct, and checks the number of requests at the end. Numeric options go through toNumber; paths
 * and other texts are taken over unchecked.
 */
#include "cli/CheckOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace xarc::check {

const char* const USAGE =
    "Aufruf: xarc-check [Optionen] ANFRAGE.xml\n"
    "  --plugin PFAD              das zu ladende Plugin (Standard: neben dem Programm,\n"
    "                             installiert im Bibliotheksordner)\n"
    "  --datenart TEXT            die registrierte Datenart (Standard: TransferHeader/DatenArt)\n"
    "  --result DATEI             das bisherige Ergebnisdokument (Standard: leer)\n"
    "  --no-validate              keine Schemapruefung vor readData\n"
    "  --fingerprint-forbidden    Fingerprints sind verboten\n"
    "  --print MUSTER             Druck angefordert, mit diesem PDF-Dateimuster\n"
    "  --idnr-flag N              Pruef-Flag fuer die Identifikationsnummer\n"
    "  --no-error-output          keine Fehlerausgabe\n"
    "  --no-hint-output           keine Hinweisausgabe\n"
    "  --certificate-code N       Antwort der Zertifikatspruefung (Standard 0)\n"
    "  --log                      alle Protokollzeilen des Hosts auf stderr\n"
    "                             (ohne --log nur die Fehlerzeilen, mit \"xarc-check: \" davor)\n"
    "  --list                     nur laden, registrieren und die Registrierung ausgeben\n"
    "  -h, --help                 diese Hilfe\n";

namespace {

// Accepts a decimal number that fills the whole text and fits an int: "12" gives 12, while "12x"
// fails because end stops at the x. Empty text needs its own test, since strtol then returns 0
// with end on the terminator.
int toNumber(const std::string& option, const std::string& text) {
    // strtol sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < INT_MIN || value > INT_MAX) {
        throw UsageError(option + " erwartet eine ganze Zahl: " + text);
    }
    return static_cast<int>(value);
}

}  // namespace

CheckOptions parseOptions(const std::vector<std::string>& args) {
    CheckOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value, whatever it looks like: "--idnr-flag -5" works,
        // and "--plugin --log" makes "--log" the plugin path. Advancing i makes the loop skip the
        // value, while arg stays bound to the option for the error texts.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw UsageError(arg + " erwartet einen Wert");
            }
            return args[++i];
        };
        // Returns before the count of requests is checked, so help works without a request.
        // Options already read are kept, and an error in an earlier argument still throws first.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--plugin") {
            options.plugin = value();
        } else if (arg == "--datenart") {
            options.datenart = value();
        } else if (arg == "--result") {
            options.resultFile = value();
        } else if (arg == "--no-validate") {
            options.validate = false;
        } else if (arg == "--fingerprint-forbidden") {
            options.fingerprintVerboten = true;
        } else if (arg == "--print") {
            options.printPattern = value();
        } else if (arg == "--idnr-flag") {
            options.idNrFlag = toNumber(arg, value());
        } else if (arg == "--no-error-output") {
            options.fehlerAusgabe = false;
        } else if (arg == "--no-hint-output") {
            options.hinweisAusgabe = false;
        } else if (arg == "--certificate-code") {
            options.certificateCode = toNumber(arg, value());
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--list") {
            options.listOnly = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("Unbekannte Option: " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    // With --list the request may be missing, but two are too many; otherwise exactly one is
    // needed. The first message can therefore appear only without --list.
    if (options.listOnly ? positional.size() > 1 : positional.size() != 1) {
        throw UsageError(positional.empty() ? "Keine Anfrage angegeben" : "Nur eine Anfrage erlaubt");
    }
    if (!positional.empty()) {
        options.request = positional.front();
    }
    return options;
}

}  // namespace xarc::check
