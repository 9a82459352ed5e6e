#pragma once
// The re-tagged pigs: the list "SPISAK REMARKIRANIH GRLA" (BrowseRemark),
// the form UpdateREMARK that gives a pig its new identifier and records the
// pair in one transaction (the pig's show grades follow it, no other table
// does), the print IspisRemark and the export RemarkiranaGrla2XML of a
// period's re-tags into remarkirana_grla.XML.

#include "svinje/registers/registerxml.h"

#include "common/registry/animalprofile.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; class ProcessWindow; struct Period; }

namespace svinje {

// The pigs as the registry engines see them: the identifier, the re-tag
// table, and the show grades as the only rows that follow a new identifier.
const common::AnimalProfile &pigProfile();

// "SPISAK REMARKIRANIH GRLA" of the period, by the order named ("PO STAROM
// ID" or "PO NOVOM ID"), narrowed by a list's query when one is given.
std::unique_ptr<report::ViewReport> retaggedPrint(data::Session &session, const QString &order, const ui::Period &period,
                                                  const QString &query);

// The export file's bytes (code page 1250, CR LF) of the re-tags of the
// period; a failed read gives none and the engine's words. `progress`, when
// given, counts every re-tag read.
FileBytes retaggedXml(data::Session &session, const ui::Period &period, ui::ProcessWindow *progress = nullptr);

inline const QString kRetaggedXmlPath = QStringLiteral("c:\\tolvenk\\xml\\remarkirana_grla.XML");

void registerRetags(ui::ProcedureRegistry &registry);

} // namespace svinje
