// The controller's work lists "RADNI LIST": per owner (RList, RListDvoj,
// RListDX, RListD) and per place (RListM, RListDM), and the owners' list's
// choice among them by the bilingual setting (RListVlasnikPoJeziku).

#include "milkrecording_p.h"
#include "kravemilkrecordingprofile.h"
#include "milkrecordingprocedures.h"

#include "families/cattle/owners/owneroptions.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using Variant = cattle::WorkListVariant;

// What every variant prints, then each one's own items.
QSet<QString> items(std::initializer_list<const char *> names)
{
    // Seeds every set, so these five items print on all six variants and can't be dropped from a
    // single one. A name repeated in the list is harmless, since a set keeps it once.
    QSet<QString> set{u"DANK"_s, u"MESTOB"_s, u"P"_s, u"DATUMT"_s, u"POL"_s};
    for (const char *n : names)
        set.insert(QString::fromLatin1(n));
    return set;
}

// Shared by the five variants that go through withOwnerHead; RListD does not, so its sheet has no
// balance or owner's telephone.
const char *const kOwnerHead[] = {"SALDO", "VLA:TELEFON1", "VLA:TELEFON2", "VLA:SH_VLASNIKA", "VLA:SHKVIRN"};

// Works on its own copy of the set, so it can wrap the result of items() directly.
QSet<QString> withOwnerHead(QSet<QString> set)
{
    for (const char *n : kOwnerHead)
        set.insert(QString::fromLatin1(n));
    return set;
}

// The table that drives everything below: registration, lookup by name and printing all read these
// entries. A flag an entry doesn't name keeps its default, so a new variant needs only its
// differences spelled out.
QList<Variant> makeVariants()
{
    const common::WorkListRules serbian{.bullWidth = 20, .calfIdWidth = 13};
    QList<Variant> v;
    v.append({.procedure = u"RList"_s,
              .prints = withOwnerHead(items({"DANAS", "DANLAKTACIJE", "BROJKONTROLA", "LITZ", "DATUMZ", "DATUMO", "BIKOS",
                                             "IMEBIKA", "BROJPOTVRDE", "RASABIK", "BCKRAVE", "BCKVIRN", "VLA:IDPO_G",
                                             "TETOVIRT", "DATUMOST", "HBOST", "BIKOST", "IDTELETA", "TOK", "STATUST",
                                             "OZNAKAT", "PRIMEDBAT", "NAPOMENAVLASNIK", "GRL:IME_GRLA", "GRL:CS4",
                                             "GRL:TETOVIR_GR", "GRL:IDG", "GRL:RASA", "GRL:NAPOMRASA", "RNA:NAPOMENA",
                                             "GRL:NEMAPRAVO", "GRL:DATUM"})),
              .rules = serbian});
    // Leaves out DANLAKTACIJE and BROJKONTROLA, so neither the day of lactation nor the number of
    // the test day is printed.
    v.append({.procedure = u"RListM"_s, .perPlace = true,
              .prints = withOwnerHead(items({"DANAS", "DATUMZ", "DATUMO", "BIKOS", "IMEBIKA", "BCKRAVE", "BCKVIRN",
                                             "VLA:IDPO_G", "TETOVIRT", "DATUMOST", "HBOST", "BIKOST", "IDTELETA",
                                             "NAPOMENAVLASNIK", "GRL:IME_GRLA", "GRL:CS4", "GRL:TETOVIR_GR", "GRL:IDG",
                                             "GRL:RASA", "RNA:NAPOMENA"})),
              .rules = {.bullWidth = 20, .calfIdWidth = 12}});
    // With parityWhenClosed a cow whose lactation is closed still shows its number, which the
    // RList rules leave blank. The owner's latest note, NAPOMENAVLASNIK, is not among the items
    // although noteBox is set.
    v.append({.procedure = u"RListDvoj"_s, .bilingual = true,
              .prints = withOwnerHead(items({"NAZIVM", "DANLAKTACIJE", "BROJKONTROLA", "DATUMZAS", "DATUMO", "BIKOS",
                                             "IMEBIKA", "BROJPOTVRDE", "RASABIK", "BCKRAVE", "BCKVIRN", "VLA:IDPO_G",
                                             "IDTELETA", "GRL:IME_GRLA", "GRL:CS4", "GRL:IDG", "GRL:RASA",
                                             "GRL:NAPOMRASA", "RNA:NAPOMENA", "GRL:NEMAPRAVO"})),
              .rules = {.parityWhenClosed = true, .bullWidth = 15, .calfIdWidth = 13},
              .noteBox = true});
    // Omits GRL:CS4 and lists GRL:TETOVIR_GR, in step with tattooForShortNumber; change the two
    // together. The cow's name and BROJPOTVRDE are left out as well.
    v.append({.procedure = u"RListDX"_s, .bilingual = true,
              .prints = withOwnerHead(items({"NAZIVM", "DANLAKTACIJE", "BROJKONTROLA", "DATUMZAS", "DATUMO", "BIKOS",
                                             "IMEBIKA", "RASABIK", "BCKRAVE", "BCKVIRN", "VLA:IDPO_G", "IDTELETA",
                                             "GRL:TETOVIR_GR", "GRL:IDG", "GRL:RASA", "GRL:NAPOMRASA", "RNA:NAPOMENA",
                                             "GRL:NEMAPRAVO"})),
              .rules = {.parityWhenClosed = true, .bullWidth = 15, .calfIdWidth = 12},
              .noteBox = true, .tattooForShortNumber = true});
    // The only entry with bullBreedFromFirstBreed. Unlike the other two bilingual sheets with an
    // owner's head, it prints the owner's note as an item and has no noteBox.
    v.append({.procedure = u"RListDM"_s, .bilingual = true, .perPlace = true,
              .prints = withOwnerHead(items({"NAZIVM", "DATUMZAS", "DATUMO", "BIKOS", "IMEBIKA", "RASABIK", "BCKRAVE",
                                             "BCKVIRN", "VLA:IDPO_G", "IDTELETA", "NAPOMENAVLASNIK", "GRL:IME_GRLA",
                                             "GRL:CS4", "GRL:IDG", "GRL:RASA", "RNA:NAPOMENA"})),
              .rules = {.parityWhenClosed = true, .bullBreedFromFirstBreed = true, .bullWidth = 15, .calfIdWidth = 12}});
    // dryOffWhateverFinding counts from the last insemination even when its finding is "-". For
    // inseminations on 30/04/24 and a failed one on 20/05/24, this sheet gives 20/05/24 + 210 days
    // = 16/12/24, where RListDvoj gives 26/11/24.
    v.append({.procedure = u"RListD"_s, .bilingual = true, .linePerCow = true,
              .prints = items({"NAZIVM", "NAZIVS", "DATUMZAS", "GRL:IME_GRLA", "GRL:CS4"}),
              .rules = {.dryOffWhateverFinding = true, .bullWidth = 15, .calfIdWidth = 13}});
    return v;
}

// Prints the variant for the owner or place the calling list left in the session.
ui::ResponseCode printWorkList(const ui::ProcedureCall &call, const Variant &variant)
{
    // Must come before the dereference below; the owner and the place are both read from the
    // session's records.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    const ui::AppState &state = ui::AppState::instance();
    const cattle::OwnerOptions options = cattle::ownerOptions();
    const qint32 danas = state.period().reportDate;
    // Owner and place are both filled in whichever kind of variant runs. The report date goes in
    // twice: date becomes 0 when the option is off, so the day of lactation counts to today, while
    // reportDate keeps it regardless.
    cattle::WorkListRequest request{.firm = Internal::recordingFirm(),
                                    .owner = s.record<VLASNICI>().SH_VLASNIKA,
                                    .place = s.record<MESTA>().SH_MESTA,
                                    .date = options.withDate ? danas : 0,
                                    .today = state.today(),
                                    .withBalance = options.withBalance,
                                    .financeDate = state.lockDate(QString::fromLatin1(settings::kFinanceDate)),
                                    .reportDate = danas};
    cattle::WorkListReport print(s, variant, request, milkRecordingProfile());
    // Has to succeed before the controller is run.
    if (data::Result r = print.prepare(); !r) {
        // Nothing is printed from rows read only in part.
        ui::MessageBox::show(u"Radni list nije napravljen: podaci grla nisu pročitani. Pokušajte ponovo; ako se "
                             "greška ponovi, javite je podršci.\n"_s
                                 + r.error().engineWords(),
                             variant.procedure, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

// The owners' list's work list: Serbian, or one of the bilingual ones.
QString ownerWorkList(const QString &owner)
{
    // The order of the tests matters: owner VESK gets RListDX even when the firm starts with XXX.
    // The per-place variants are never chosen here.
    const ui::AppState &state = ui::AppState::instance();
    // Case and surrounding blanks are ignored; an empty setting counts as not bilingual.
    if (state.setting(u"Dvojezicno"_s).trimmed().toUpper() != u"DA"_s)
        return u"RList"_s;
    if (owner.trimmed() == u"VESK"_s)
        return u"RListDX"_s;
    if (Internal::recordingFirm().left(3).toUpper() == u"XXX"_s)
        return u"RListD"_s;
    return u"RListDvoj"_s;
}

} // namespace

const QList<cattle::WorkListVariant> &workListVariants()
{
    // Built once, on the first call, and never changed afterwards, so pointers to its elements
    // stay valid for the handlers that keep them.
    static const QList<Variant> variants = makeVariants();
    return variants;
}

// The match is exact, including case. An unknown name gives null, so check the result unless the
// name is known to be in the table.
const cattle::WorkListVariant *workListVariant(const QString &procedure)
{
    for (const Variant &v : workListVariants())
        if (v.procedure == procedure)
            return &v;
    return nullptr;
}

namespace Internal {

void registerWorkLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    for (const Variant &v : workListVariants()) {
        // The handler keeps this pointer into the static list, not a copy of the variant.
        const Variant *variant = &v;
        registry.add(v.procedure, K::Report, S::CallersSession,
                     [variant](const ui::ProcedureCall &call) { return printWorkList(call, *variant); });
    }
    // Holds the registry by reference, so the registry must outlive both entries made from it.
    const auto dispatch = [&registry](const ui::ProcedureCall &call) {
        // Without a session the owner is empty and the choice falls to the settings; printWorkList
        // then cancels.
        const QString owner = call.session ? call.session->record<VLASNICI>().SH_VLASNIKA : QString();
        // The chosen variant is looked up by name at the time of the call, so whatever handler is
        // registered under that name then is the one that runs. It gets the same session and
        // caller.
        return registry.call(ownerWorkList(owner), ui::RequestCode::None, call, call.caller, call.handed);
    };
    registry.add(u"RListVlasnikPoJeziku"_s, K::Process, S::CallersSession, dispatch);
    // The owners' list calls the same choice by this name.
    registry.add(u"RListPoJeziku"_s, K::Process, S::CallersSession, dispatch);
}

} // namespace Internal

} // namespace krave
