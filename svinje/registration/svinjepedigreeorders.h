#pragma once
// The pedigree orders: the breeding organisation's request to the main one
// to issue certificates of origin for pigs of one breeder. A head (number,
// date, breeder, whom to invoice, the buyer) and one line per pig, each a
// copy of the pig's identity, parents with their herd-book designations and,
// for a female, her last mating and its boar, as they stood when the line
// was made. The order goes out printed in Cyrillic and as an XML file.

#include "svinje_dict/tables/PEDNS.h"
#include "svinje_dict/tables/PEDSS.h"

#include "svinje/registers/registerxml.h"

#include "common/extracts/extractprofile.h"

#include "platform/data/error.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The orders' head and lines as common/extracts' pedigree-order engine
// numbers and counts them.
const common::extracts::ExtractProfile &pedigreeOrderProfile();

// "HB:123" from a herd-book number, "RB:77" from a register number when the
// herd-book one is empty or a register text itself; a number already
// carrying its prefix is kept; cut to 19 characters.
QString herdBookDesignation(const QString &herdBook, const QString &registerNumber);

// The line `line` takes the pig of breeder `breeder` and tattoo `tattoo`:
// identity, category (NERAST, KRMAČA with a litter, else NAZIMICA), both
// parents, and for a female her last mating with its boar (the boar's breed
// and designation only when he is in the register). Fields the pig does not
// give keep their values. `found` false: no such pig, nothing changed.
data::Result fillPedigreeLine(data::Session &session, const QString &breeder, const QString &tattoo, PEDSS &line,
                              bool *found);

// Every pig of the breeder that is not culled, in tattoo order, as a line of
// order `order` (a tattoo the order has already is passed over); the order's
// count follows, also when a line is refused (the lines before it stay).
// `progress` gets the lines added so far.
data::Result addHoldingPigs(data::Session &session, qint32 order, const QString &breeder, int *added,
                            const std::function<void(int)> &progress = {});

// "c:\tolvenk\xml\pedigre_000012_ABCD.XML": the number in six digits and the
// breeder's code in the producers' register.
QString pedigreeXmlPath(qint32 order, const QString &producerCode);
// The order's lines in tattoo order under the order's head and the breeder's
// code; a failed read gives no bytes and the engine's words. `lineTaken`, when
// given, is called once for each line put into the file.
FileBytes pedigreeOrderXml(data::Session &session, const PEDNS &order, const QString &producerCode,
                           const std::function<void()> &lineTaken = {});

// "ЗАХТЕВ ЗА ИЗДАВАЊЕ ПОТВРДЕ О ПОРЕКЛУ" of the order: its lines in tattoo
// order, two rows each, under the breeder's name and place.
std::unique_ptr<report::ViewReport> pedigreeRequestPrint(data::Session &session, const PEDNS &order,
                                                         const QString &breederName, const QString &breederPlace);

// PedigreNalozi, UpdatePEDNS, StavkePedigrea, UpdatePEDSS, IspisPedigrea,
// Pedigre2XML and the placeholders OOO_MUS4 to OOO_MUS6.
void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
