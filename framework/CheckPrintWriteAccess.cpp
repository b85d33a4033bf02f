/*
 * Tests before any printing whether the PDF file of each data block can be written. The step
 * derives one file name per block from the control data's pattern and the block's ticket, then
 * probes it through a single file system object that is pointed at one path after another. The
 * first name or file that fails ends the step with its code.
 */
#include "framework/CheckPrintWriteAccess.h"

#include <memory>

#include "framework/HostLogger.h"
#include "framework/LogText.h"
#include "framework/PdfFileNames.h"
#include "framework/RequestNutzdaten.h"
#include "framework/ResultCode.h"
#include "framework/WriteProbe.h"
#include "host/FactoryFunctions.h"

namespace xarc::zuv2 {

namespace {

using plugin2::iface::IFileSystemObject;

// An existing file is only opened, never created or removed, so the user's earlier PDF stays in
// place. A missing file is tested by creating it.
int checkFile(IFileSystemObject& datei) {
    if (datei.access(IFileSystemObject::Exists)) {
        // The attribute is asked first and the real attempt to open comes second, since a file can
        // be marked writable and still refuse to open.
        if (!datei.access(IFileSystemObject::Writable) || !opensForWriting(util::Path(datei.getPath()))) {
            logHost(LogLevel::Error,
                    "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", escapeForLog(datei.getPath()));
            return ResultCode::PdfNotWritable;
        }
        return ResultCode::NoError;
    }
    // Only the file that this probe created is removed again.
    if (!datei.create()) {
        logHost(LogLevel::Error,
                "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", escapeForLog(datei.getPath()));
        return ResultCode::PdfNotWritable;
    }
    // Reached only after a successful create(), so this cannot delete a file that was there
    // before.
    datei.remove(0);
    return ResultCode::NoError;
}

}  // namespace

int CheckPrintWriteAccess::execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                                   VerarbeitungsErgebnis*) {
    plugin2::iface::IControlData* controlData = vorgang->getControlData();
    // Missing control data count as no print request, so the step passes without looking at the
    // data blocks.
    if (controlData == nullptr || !controlData->isDruckAngefordert()) {
        return ResultCode::NoError;
    }
    ZUVNutzdatenListe* liste = requireNutzdatenListe(vorgang);
    if (liste == nullptr) {
        return ResultCode::NutzdatenInconsistent;
    }
    auto factory = plugin2::iface::factoryAs<plugin2::iface::FileSystemFactory>(
        plugin2::iface::getFactoryFuncById(plugin2::iface::FileSystemFactoryId));
    if (factory == nullptr) {
        logHost(LogLevel::Error, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return ResultCode::InternalError;
    }
    // The factory hands over ownership, and the unique_ptr releases the object on every return
    // below. Without a context the factory gets a null host object.
    const std::unique_ptr<IFileSystemObject> datei(
        factory(context != nullptr ? context->getHostObjekt() : nullptr));
    if (datei == nullptr) {
        logHost(LogLevel::Error, "Dateisystemobjekt kann nicht instanziiert werden");
        return ResultCode::InternalError;
    }
    const std::string muster = controlData->getPdfDateiname();
    const std::size_t n = liste->size();
    for (std::size_t i = 0; i < n; ++i) {
        std::string dateiname;
        // The last argument tells the name builder whether the request has several blocks: false
        // for one block, true from two on.
        PrintUtils::buildPdfDateiname(dateiname, context != nullptr ? context->getHostObjekt() : nullptr,
                                      muster, liste->at(i)->getNutzdatenTicket(), n > 1);
        // An empty name is how a failed build shows here; it must not reach setPath, where the
        // probe would test a meaningless path.
        if (dateiname.empty()) {
            logHost(LogLevel::Error, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return ResultCode::InternalError;
        }
        datei->setPath(dateiname);
        const int code = checkFile(*datei);
        if (code != ResultCode::NoError) {
            return code;
        }
    }
    return ResultCode::NoError;
}

unsigned CheckPrintWriteAccess::countStepsOfType(const std::string& typeName) {
    return countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::zuv2
