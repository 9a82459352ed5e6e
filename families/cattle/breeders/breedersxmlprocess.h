#pragma once
// ExportOdgajivaciXML as a process over a program's profile: the breeders of
// the caller's work table written to the file, with the period's dates and the
// organisation's name; the message names the file only once it is written.

#include "families/cattle/breeders/breedersxml.h"

#include "platform/ui/procedureregistry.h"

namespace cattle::breeders {

ui::ResponseCode runBreedersXmlExport(const ui::ProcedureCall &call, const cattle::breeders::BreedersXmlProfile &profile,
                                      const QString &path);

} // namespace cattle::breeders
