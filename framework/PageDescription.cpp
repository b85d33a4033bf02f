#include <memory>
#include <string>

#include <zlib.h>

#include "framework/HostLog.h"
#include "framework/LogText.h"
#include "framework/PrintUtils.h"
#include "framework/RegulaereDatei.h"
#include "framework/SettingsKey.h"
#include "host/FactoryFunctions.h"

namespace xarc::zuv2::PrintUtils {

namespace {

using namespace plugin2::iface;

bool beginntMitSpitzeKlammer(const std::string& text) {
    const std::size_t erstes = text.find_first_not_of(" \t\r\n");
    return erstes != std::string::npos && text[erstes] == '<';
}

// A setting without "<?xml" names the template file. One that names no
// regular file and is no XML text either is a mistake: out is emptied, so
// the built-in template is used rather than the mistyped text.
void liesVorlagendatei(IHostObject* hostObjekt, std::string& out, HostLog& log) {
    auto factory = factoryAs<FileSystemFactory>(getFactoryFuncById(FileSystemFactoryId));
    std::unique_ptr<IFileSystemObject> datei(factory != nullptr ? factory(hostObjekt) : nullptr);
    if (datei == nullptr) {
        log.line(LogLevel::Error,
                 "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
    } else if (istRegulaereDatei(util::Path(out))) {
        log.line(
            LogLevel::Info,
            "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie "
            "als Dateipfad.");
        datei->setPath(out);
        std::string inhalt;
        if (datei->readFile(inhalt)) {
            out = std::move(inhalt);
        } else {
            log.line(LogLevel::Error, "Die Druckvorlage \"", escapeForLog(out),
                     "\" konnte nicht gelesen werden");
            out.clear();
        }
        return;
    }
    if (!beginntMitSpitzeKlammer(out)) {
        log.line(
            LogLevel::Error,
            "Die in den Einstellungen uebergebene Druckvorlage ist weder XML noch der Pfad einer lesbaren Datei");
        out.clear();
    }
}

}  // namespace

bool getPageDescription(IHostObject* hostObjekt, const char* vorlage, std::size_t vorlageLaenge,
                        std::size_t entpackteLaenge, std::string& out) {
    HostLog log;
    out.clear();
    auto factory = factoryAs<SettingsFactory>(getFactoryFuncById(SettingsFactoryId));
    if (factory == nullptr) {
        log.line(LogLevel::Error, "Factory fuer Xarc-Einstellungen koennen nicht instanziiert werden");
    }
    ISettingsObject* settings = factory != nullptr ? factory(hostObjekt) : nullptr;
    if (settings != nullptr) {
        if (settings->getString(SettingsKey::Druckvorlage, out) != 0) {
            log.line(LogLevel::Error,
                     "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
            // What a failed query left behind is no template.
            out.clear();
        }
        if (!out.empty() && out.find("<?xml") == std::string::npos) {
            liesVorlagendatei(hostObjekt, out, log);
        }
    } else {
        log.line(LogLevel::Error, "Kann Objekt fuer Xarc-Einstellungen nicht instanziieren");
    }
    if (!out.empty()) {
        log.line(LogLevel::Info, "xarc::zuv2::PrintUtils::getPageDescription",
                 "  Externe Druckvorlage verwendet");
        return true;
    }
    if (vorlage == nullptr) {
        return false;
    }
    out.resize(entpackteLaenge);
    uLongf laenge = static_cast<uLongf>(entpackteLaenge);
    const int ergebnis =
        ::uncompress(reinterpret_cast<Bytef*>(out.data()), &laenge, reinterpret_cast<const Bytef*>(vorlage),
                     static_cast<uLong>(vorlageLaenge));
    if (ergebnis != Z_OK) {
        out.clear();
        return false;
    }
    out.resize(laenge);
    return true;
}

}  // namespace xarc::zuv2::PrintUtils
