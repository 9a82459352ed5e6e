/*
 * Supplies the parts of the shared flock layouts that need no template: it sets column fonts to
 * seven points, builds the export path for an owner, and bundles tables, layouts and export
 * wording into the one structure that registerFlockPrints takes.
 */
#include "flockprintlayouts.h"

#include "platform/core/dataroot.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

void inSevenPoints(QList<report::Column> &columns)
{
    for (report::Column &c : columns)
        c.font.points = 7;
}

QString sharedFlockXmlPath(const QString &owner)
{
    // The path is built when the export asks for it, since registration passes on this function
    // and not its result; the folder is therefore the data root's at that moment.
    return QDir(core::DataRoot::xml()).filePath(flockXmlFileName(u"spisak_ovce_"_s, owner, u".XML"_s));
}

void registerSharedFlockPrints(ui::ProcedureRegistry &registry, const FlockPrintTables &tables,
                               const FlockRegisterPrintLayout &registerPrint, const FlockOwnerPrintLayout &ownerPrint,
                               const FlockXmlLayout &xml)
{
    registerFlockPrints(registry, {.tables = tables,
                                   .registerPrint = registerPrint,
                                   .ownerPrint = ownerPrint,
                                   .xml = xml,
                                   .xmlRun = {.procedure = u"ExportOvceXML"_s,
                                              .title = u"IZVOZ PODATAKA U XML..."_s,
                                              .doneText = u"Kreirana je datoteka: "_s,
                                              .failedText = u"Datoteka %1 nije kreirana:"_s},
                                   .xmlPath = sharedFlockXmlPath});
}

} // namespace flock
