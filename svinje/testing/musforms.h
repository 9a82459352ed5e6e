#pragma once
// The production forms of a farrowing period for one regional organisation
// and, when an owner is given, one holding: MUS 1 (the sows per breed, in
// the session's work tables MUS1 and BILO) and MUS 2 (the holdings' own
// licensed boars in natural matings per breed, MUS2 and BILO as the boars'
// list). Each form's tables are temporary tables of its window's session,
// so two forms open at once never see each other's rows.
//
// A quotient whose divisor is 0 is left NULL in its work table: the
// platform's decimal rule makes it invalid, so it shows and prints blank,
// and it counts 0 where a total sums it.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// What the forms' dialog asks: the period (day numbers, both ends
// included), the regional organisation (0 selects the places of code 0) and
// the holding (empty: every owner).
struct MusSelection
{
    qint32 from = 0;
    qint32 to = 0;
    int office = 0;
    QString owner;
};

// The selection the program keeps: the period, the organisation and the
// owner last chosen.
MusSelection musSelection();
void setMusSelection(const MusSelection &selection);

// Fills the session's MUS1 and BILO (named "#zzz_mus1" and "#zzz_bili") for
// `selection`: one row per sow with at least one counted litter, one per
// breed.
data::Result fillMus1(data::Session &session, const MusSelection &selection);

// The MUS 1 form over the session's MUS1: its own layout with the averages
// weighted by the sows, or the breeding programme's with plain averages.
// None when the closing averages cannot be read: `failure` then says so in
// the user's words, the engine's after.
enum class Mus1Layout { Form, BreedingProgramme };
std::unique_ptr<report::ViewReport> mus1Print(data::Session &session, const MusSelection &selection,
                                              Mus1Layout layout, QString *failure = nullptr);

// Fills the session's MUS2 and BILO (named "#zzz_mus1" and "#zzz_bili"):
// the matings from 120 days before the period's start to 110 days before
// its end, natural ones of the holding's own licensed boars, and the
// litters of the period those boars sired at their owners' holdings.
data::Result fillMus2(data::Session &session, const MusSelection &selection);
std::unique_ptr<report::ViewReport> mus2Print(data::Session &session, const MusSelection &selection);

// Fills the session's VOREZ ("#tmp_nerast_vo"): per boar, the
// inseminations ("VO") of other owners' sows in the period and the litters
// he sired from 110 days after its start to 120 days after its end.
data::Result fillBoarResults(data::Session &session, qint32 from, qint32 to);
// The results' print in the order "PO_VO" or "PO_RASI", with the list's query.
std::unique_ptr<report::ViewReport> boarResultsPrint(data::Session &session, qint32 from, qint32 to,
                                                     const QString &order, const QString &query);

// OdrediMUS, OOO_MUS1 and OOO_MUS2 with their prints and the boars' list,
// RezultatiNerastovaVO and its print.
void registerMusForms(ui::ProcedureRegistry &registry);

} // namespace svinje
