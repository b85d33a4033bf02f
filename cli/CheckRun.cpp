/*
 * Plays the host for one request, from the command line to the exit status. runCommandLine parses
 * the arguments and calls runCheck, which sets up Xerces, the log and the certificate answer
 * before runLoaded does the work. That loads the plugin, lets it register, picks the services for
 * the Datenart, validates if asked, and calls readData, then processData. Results gather in one
 * CheckOutcome passed by reference, so an early return or exception keeps what was reached.
 * Host-side failures give status 3, exceptions from the two processing calls status 4.
 */
#include "cli/CheckRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <list>
#include <memory>
#include <ostream>
#include <utility>

#include "cli/PluginLibrary.h"
#include "cli/RegisteredServices.h"
#include "cli/RequestDatenart.h"
#include "cli/SchemaValidation.h"
#include "host/IPluginRegistrar.h"
#include "host/PluginSignatures.h"
#include "utility/xml/XercesGuard.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace xarc::check {

namespace {

using namespace plugin2::iface;

constexpr int PLUGIN_TYPE = 2;
constexpr int CHECK_ERRORS_RECORDED = 610001002;
constexpr int CONTINUABLE_WEAK = 610001003;
constexpr int LOG_LEVEL_ERROR = 4;

// A failure of the host's own side: bad files, a plugin that cannot serve.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Closes a descriptor on every way out.
class OpenFile {
public:
    // Takes ownership of fd. A negative value, as open gives on failure, is allowed and is not
    // closed.
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The whole of a regular file, in one read of its size.
std::string readFile(const std::string& path, const char* what) {
    const std::string failed = std::string(what) + " kann nicht gelesen werden: " + path;
    // O_NONBLOCK: a FIFO given as the file must not make the run wait.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0) {
        throw HostError(failed);
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw HostError(failed + " ist keine regulaere Datei");
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    // read may deliver less than asked for, so done moves on until the size from fstat is reached.
    // An empty file skips the loop and gives an empty string; whether that is allowed is up to the
    // caller.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::read(file.fd(), text.data() + done, text.size() - done);
        // A signal interrupted the call before any byte arrived; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero before the expected size means the file has shrunk since fstat. This counts as a
        // failure, so a truncated document is not passed on.
        if (n <= 0) {
            throw HostError(failed + " wurde nicht vollstaendig gelesen");
        }
        done += static_cast<std::size_t>(n);
    }
    return text;
}

// Looks up the factory by its export name and takes ownership of the service it returns. Factory
// must match the signature of that export. The service's code lies in the plugin, so the plugin
// must outlive the returned pointer.
template <class Service, class Factory>
std::unique_ptr<Service> createService(const PluginLibrary& plugin, const std::string& exportName) {
    std::unique_ptr<Service> service(plugin.function<Factory>(exportName)(new xarcapi::HostObjekt()));
    if (service == nullptr) {
        throw HostError("Das Plugin liefert keinen Dienst: " + exportName);
    }
    return service;
}

void printRegistration(const xarcapi::PluginRegistrar& registrar, std::ostream& out) {
    for (const auto& version : registrar.versionInfos()) {
        out << "Produktversion: " << version.productVersion << "\n"
            << "Dateiversion: " << version.fileVersion << "\n"
            << "Schnittstellenversion: " << version.interfaceVersion << "\n";
    }
    for (const auto& service : registrar.services()) {
        out << service.kind << " " << service.exportName << " " << service.datenarten << "\n";
    }
}

// Gives an empty string when the service does not report the key, so a missing validateXmlFull
// counts as not "true".
std::string property(IProcessingInfoService& info, const std::string& key) {
    std::string value;
    return info.getProperty(key, value) ? value : std::string();
}

void setUpControlData(xarcapi::ControlData& control, const CheckOptions& options,
                      const std::string& datenart) {
    control.datenart = datenart;
    control.fingerprintVerboten = options.fingerprintVerboten;
    // The presence of the option asks for printing, not its content: --print with an empty pattern
    // still sets the flag.
    control.druckAngefordert = options.printPattern.has_value();
    control.pdfDateiname = options.printPattern.value_or(std::string());
    control.idNrPruefFlag = options.idNrFlag;
    control.fehlerAusgabe = options.fehlerAusgabe;
    control.hinweisAusgabe = options.hinweisAusgabe;
}

// Everything from loading the plugin to the last code. Declaration order
// is tear-down order in reverse: the request goes first (its block list
// holds plugin objects), then the services, then the plugin itself.
void runLoaded(const CheckOptions& options, CheckOutcome& outcome, std::ostream& out, std::ostream& err) {
    // With --list no request is read, even if one was named.
    std::string xml = options.listOnly ? std::string() : readFile(options.request, "Anfrage");
    if (!options.listOnly && xml.empty()) {
        throw HostError("Die Anfrage " + options.request + " ist leer");
    }
    // Read before the plugin is loaded, so an unreadable file ends the run early. Without a file
    // the result document starts empty.
    outcome.resultXml =
        options.resultFile.empty() ? std::string() : readFile(options.resultFile, "Ergebnisdokument");

    PluginLibrary plugin(options.plugin.empty() ? PluginLibrary::defaultPath() : options.plugin);
    std::list<int> types;
    plugin.function<GetTypesFunc>("xarc_plugin_get_types")(types);
    if (std::find(types.begin(), types.end(), PLUGIN_TYPE) == types.end()) {
        throw HostError("Das Plugin bietet den Plugin-Typ 2 nicht an");
    }
    xarcapi::PluginRegistrar registrar;
    plugin.function<InitializeFunc>("xarc_plugin2_initialize")(&registrar);
    if (options.listOnly) {
        printRegistration(registrar, out);
        return;
    }

    // An explicit --datenart wins, and the request is then not searched for one. A failed search
    // is rethrown as a HostError that names the cause.
    std::string datenart = options.datenart;
    if (datenart.empty()) {
        try {
            datenart = readRequestDatenart(xml);
        } catch (const std::exception& e) {
            throw HostError(std::string("Die Datenart der Anfrage kann nicht gelesen werden: ") + e.what());
        }
    }
    const auto& services = registrar.services();
    const std::string infoExport = findService(services, ProcessingInformation, datenart);
    const std::string processingExport = findService(services, DataProcessing, datenart);
    const std::string resolverExport = findService(services, SchemaResolver, datenart);
    // Both of these services are required. A missing resolver is tolerated here and matters only
    // if validation is going to run.
    if (infoExport.empty() || processingExport.empty()) {
        throw HostError("Keine Verarbeitung fuer die Datenart registriert: " + datenart);
    }

    auto info = createService<IProcessingInfoService, ProcessingInfoFactory>(plugin, infoExport);
    auto service =
        createService<ISarvekDataProcessingService, DataProcessingFactory>(plugin, processingExport);
    std::unique_ptr<ISchemaResolverService> resolver;
    if (!resolverExport.empty()) {
        resolver = createService<ISchemaResolverService, SchemaResolverFactory>(plugin, resolverExport);
    }

    // Validation needs both the caller's consent and the plugin's property. It must come before
    // xml is moved into the request below. A finding ends the run with status 2 while both codes
    // stay unset.
    if (options.validate && property(*info, "validateXmlFull") == "true") {
        if (resolver == nullptr) {
            throw HostError("Kein Schema fuer die Datenart registriert: " + datenart);
        }
        if (auto fehler = validateRequest(xml, *resolver)) {
            out << "validateXml: " << (fehler->dokument.empty() ? "" : fehler->dokument + ", ") << "Zeile "
                << fehler->zeile << ", Spalte " << fehler->spalte << ": " << fehler->meldung << "\n";
            outcome.exitStatus = ExitStatus::OtherCode;
            return;
        }
    }

    xarcapi::IdNrChecker idNrChecker;
    xarcapi::Fehlertexte fehlertexte;
    // The request holds the one copy of the document from here on.
    auto vorgang = std::make_unique<xarcapi::Vorgang>(std::move(xml));
    setUpControlData(vorgang->controlData(), options, property(*info, "datenArt"));

    // The inner handlers cover just the two processing calls, which separates status 4 from the
    // host's own failures. If readData throws, readCode stays empty; if processData throws,
    // readCode is 0 and processCode empty.
    try {
        outcome.readCode = service->readData(vorgang.get());
        out << "readData: " << *outcome.readCode << "\n";
        // Any code but 0 ends the run here: processData is not called and the result document is
        // not printed.
        if (*outcome.readCode != 0) {
            outcome.exitStatus = exitStatusFor(*outcome.readCode);
            return;
        }
        // processData receives resultXml by reference and may change it, so the comparison below
        // needs a copy of the earlier text.
        const std::string before = outcome.resultXml;
        std::string text;
        outcome.processCode =
            service->processData(vorgang.get(), &idNrChecker, &fehlertexte, outcome.resultXml, text);
        outcome.resultRewritten = outcome.resultXml != before;
    } catch (const std::exception& e) {
        err << "Ausnahme aus dem Plugin: " << e.what() << "\n";
        outcome.exitStatus = ExitStatus::PluginException;
        return;
    } catch (...) {
        err << "Ausnahme aus dem Plugin\n";
        outcome.exitStatus = ExitStatus::PluginException;
        return;
    }
    out << "processData: " << *outcome.processCode << "\n";
    out << outcome.resultXml;
    // Ends the output with a line break without changing the document kept in the outcome.
    if (!outcome.resultXml.empty() && outcome.resultXml.back() != '\n') {
        out << "\n";
    }
    outcome.exitStatus = exitStatusFor(*outcome.processCode);
}

// For one run: every host log line to standard error with --log, else the
// errors, which say why a request was refused, each as it comes.
class HostLogRoute {
public:
    HostLogRoute(bool everyLine, std::ostream& err) {
        if (everyLine) {
            xarcapi::setLogEcho(true);
            return;
        }
        // The listener holds err by reference, so it must be removed before err goes away; the
        // destructor does that on every way out of the run.
        xarcapi::setLogListener([&err](int level, const std::string& text) {
            if (level >= LOG_LEVEL_ERROR) {
                err << "xarc-check: " << text << '\n' << std::flush;
            }
        });
    }
    ~HostLogRoute() { xarcapi::setLogListener(nullptr); }
    HostLogRoute(const HostLogRoute&) = delete;
    HostLogRoute& operator=(const HostLogRoute&) = delete;
};

}  // namespace

// Maps 0 to status 0, the codes 610001002 and 610001003 to 1, and any other code to 2.
int exitStatusFor(int code) {
    if (code == 0) {
        return ExitStatus::Ok;
    }
    if (code == CHECK_ERRORS_RECORDED || code == CONTINUABLE_WEAK) {
        return ExitStatus::CheckErrors;
    }
    return ExitStatus::OtherCode;
}

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CheckOptions options;
    try {
        options = parseOptions(args);
    } catch (const UsageError& e) {
        err << "xarc-check: " << e.what() << "\n" << USAGE;
        return ExitStatus::UsageOrFile;
    }
    if (options.help) {
        out << USAGE;
        return ExitStatus::Ok;
    }
    return runCheck(options, out, err).exitStatus;
}

CheckOutcome runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err) {
    // Outlives the plugin: Xerces is terminated after dlclose.
    const util::xml::XercesGuard xerces;
    // Comes before the log route, the kept log and the certificate answer are set, so that these
    // settings are made after the reset.
    xarcapi::resetAll();
    const HostLogRoute logRoute(options.log, err);
    xarcapi::setLogKept(options.keepLog);
    xarcapi::setCertificateAnswer(options.certificateCode);

    // Declared outside the try block, so codes and result text recorded before an exception still
    // reach the caller.
    CheckOutcome outcome;
    try {
        runLoaded(options, outcome, out, err);
    } catch (const std::exception& e) {
        // Files, the plugin's exports, the schema parser: the host's own side.
        err << "xarc-check: " << e.what() << "\n";
        outcome.exitStatus = ExitStatus::UsageOrFile;
    }
    return outcome;
}

}  // namespace xarc::check
