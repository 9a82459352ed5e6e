// Form MUS 2: the holdings' own licensed boars in natural matings, per
// breed, with the litters they sired in the farrowing period.

#include "boarcounting.h"
#include "musforms.h"
#include "muswindow.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/frame/samekey.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/BILO.h"
#include "svinje_dict/tables/MUS2.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using M2f = MUS2::Field;

// Matings this many days before the period's ends farrow within it.
constexpr int kMatingsFromBefore = 120;
// Both offsets are taken off the farrowing period in mus2Counting, so the span of matings is ten
// days longer than the period itself.
constexpr int kMatingsToBefore = 110;

// The holding's place lies in the organisation (and is the one chosen).
QString holdingIn(const data::Dialect &d, const QString &owner)
{
    // Both joins are inner, so a row whose owner is not in VLASNICI, or whose place is not in
    // MESTA under the chosen office, drops out of the count. The text uses up the aliases o and pl
    // and leaves :office to be bound, which mus2Counting provides for in its values.
    return u"JOIN {VLASNICI} o ON %1 JOIN {MESTA} pl ON pl.SH_MESTA = o.SH_MESTA "
           "AND pl.SH_SLUZBE = :office"_s.arg(sameKey(d, u"o.SH_VLASNIKA"_s, owner));
}

// The form's own breed, kept while the boars' list is open.
QString &chosenBreed()
{
    // A reference is returned, so the NERASTOVI action assigns through it and the boars' list
    // reads the same value back.
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("svinje.mus.chosenBreed"));
}

// Names MUS2 and BILO in the session for form MUS 2.
void nameMus2Tables(data::Session &session)
{
    // Form MUS 1 gives its own result table this same name, and BILO the same name as below,
    // though the columns filled differ. The two forms therefore must not share a session; each is
    // registered with OwnSession.
    session.setName(names::Mus2Name, u"#zzz_mus1"_s);
    session.setName(names::BiloName, u"#zzz_bili"_s);
}

void mus2Form(ui::ListWindow &w, ui::ListDeclaration &d)
{
    static const QString kKinds[3] = {u"Nazimica"_s, u"Krmaca"_s, u"Ukupno"_s};
    d.title = u"MUS 2"_s;
    d.table<MUS2>();
    const auto filled = prepareForm(w, d, nameMus2Tables, &fillMus2, {&MUS2::def(), &BILO::def()});
    d.column(u"GENOTIP"_s, M2f::RASA, u"@s20"_s);
    d.column(u"Broj Nerastova"_s, M2f::BROJNERASTOVA, u"@n-14"_s);
    // Each array runs in the order of kKinds (gilts, sows, total), because the inner loop pairs
    // caption and field by index.
    for (auto [head, fields] : {std::pair{"PRIPUSTENO GRLA", std::array{M2f::PRIPUSTENON, M2f::PRIPUSTENOK, M2f::PRIPUSTENOU}},
                                std::pair{"OPRASENO GRLA", std::array{M2f::OPRASENON, M2f::OPRASENOK, M2f::OPRASENOU}}})
        for (int i = 0; i < 3; ++i)
            d.column(kKinds[i], fields[i], u"@n-14"_s).group = QString::fromLatin1(head);
    for (int i = 0; i < 3; ++i)
        quotientColumn(d, kKinds[i], std::array{M2f::PROCN, M2f::PROCK, M2f::PROCU}[i]).group = u"OPRASENO %"_s;
    notEditedInPlace(d);
    d.order(u"&1) GENOTIP"_s, MUS2::Key::PO_RASI);
    // The farrowed captions "krmača: " and "ukupno: " differ from the mated ones only by the
    // trailing blank; trimming them would leave two pairs of totals with equal captions.
    for (auto [caption, field] : {std::pair{"Nerastova:", "BROJNERASTOVA"}, std::pair{"Pripušteno nazimica:", "PRIPUSTENON"},
                                  std::pair{"krmača:", "PRIPUSTENOK"}, std::pair{"ukupno:", "PRIPUSTENOU"},
                                  std::pair{"Oprašeno nazimica:", "OPRASENON"}, std::pair{"krmača: ", "OPRASENOK"},
                                  std::pair{"ukupno: ", "OPRASENOU"}})
        sumTotal(d, QString::fromUtf8(caption), u"M2:"_s + QString::fromLatin1(field));
    printAction(d, u"&ISPIS"_s, u"IspisMUS2"_s, filled);
    d.action({.name = u"VidiMUS2Nerastove"_s, .text = u"NERASTOVI"_s,
              .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                  if (list.readCurrent() == ui::CurrentRead::Told)
                      return;
                  // The breed must be stored before the call, since the called list filters on it.
                  chosenBreed() = list.session()->record<MUS2>().RASA.trimmed();
                  list.callProcedure(u"VidiMUS2Nerastove"_s);
                  list.list()->refresh();
              }});
}

// The boars counted for the breed chosen in the form, with their breeders.
void mus2Boars(ui::ListWindow &, ui::ListDeclaration &d)
{
    d.title = u"NERASTOVI (MUS-2)"_s;
    d.table<BILO>();
    // The outer join keeps a boar in the list even when his breeder has no row in VLASNICI.
    const int breeder = d.join(VLASNICI::def(), data::View::Join::LeftOuter,
                               {{BILO::Field::VLAS, VLASNICI::Field::SH_VLASNIKA}});
    // The filter below refers to this value by name, so the two spellings must stay the same.
    d.value(u"IZABRANARASA"_s, [] { return chosenBreed(); });
    d.filter = u"B:RASA = IZABRANARASA"_s;
    d.column(u"SIFRA"_s, BILO::Field::VLAS, u"@s4"_s);
    d.column(u"ODGAJIVAC"_s, VLASNICI::Field::IME, u"@s25"_s, breeder);
    d.column(u"TETOVIR"_s, BILO::Field::TET, u"@s9"_s);
    notEditedInPlace(d);
    d.order(u"&1) SIFRA"_s, BILO::Key::PO_TET);
    d.total(u"Nerastova:"_s, ui::ListTotal::Count, QString(), QString());
    d.showTotals(u"@n7"_s, QString(), false);
}

BoarCounting mus2Counting(const data::Dialect &d, const MusSelection &selection)
{
    BoarCounting c;
    // For a period from day 1000 to day 1090 the matings run from day 880 to day 980, while the
    // litters keep the period itself.
    c.matingsFrom = selection.from - kMatingsFromBefore;
    c.matingsTo = selection.to - kMatingsToBefore;
    c.littersFrom = selection.from;
    c.littersTo = selection.to;
    // Without a chosen owner the condition vanishes, and :owner with it. The value is inserted
    // further down under the same test, so text and values stay in step.
    const auto owner = [&](const QString &column) {
        return selection.owner.isEmpty() ? QString() : u" AND %1 = :owner"_s.arg(column);
    };
    c.matingJoins = holdingIn(d, u"p.SH_V"_s);
    // COALESCE keeps rows with NULL in VOPP or KONTROLA, which a bare <> would drop. The boar must
    // be male, have IZBACI empty or 0 and a BROJDOZVOLE filled in, and belong to the holding where
    // the mating took place.
    c.matingCondition = u"COALESCE(p.VOPP, '') <> 'VO' AND COALESCE(p.KONTROLA, '') <> '-' AND b.POL = 'M' "
                        "AND COALESCE(b.IZBACI, 0) = 0 AND %1 "
                        "AND COALESCE(b.BROJDOZVOLE, '') <> ''"_s.arg(sameKey(d, u"b.SH_VLASNIKA"_s, u"p.SH_V"_s))
                        + owner(u"p.SH_V"_s);
    c.litterJoins = holdingIn(d, u"s.SH_VLAM"_s);
    // A litter counts only when its sire belongs to the same owner as the sow.
    c.litterCondition = sameKey(d, u"b.SH_VLASNIKA"_s, u"s.SH_VLAM"_s) + owner(u"s.SH_VLAM"_s);
    c.values.insert(u"office"_s, selection.office);
    if (!selection.owner.isEmpty())
        c.values.insert(u"owner"_s, selection.owner);
    return c;
}

} // namespace

// One BoarCounting serves both inserts, so the boars listed in BILO and the breed rows in MUS2
// rest on the same selection. The inserts run separately: if the second fails, the error is
// returned with BILO already filled.
data::Result fillMus2(data::Session &session, const MusSelection &selection)
{
    nameMus2Tables(session);
    if (data::Result r = emptyWorkTables({&session.access<MUS2>(), &session.access<BILO>()}); !r)
        return r;
    const BoarCounting counting = mus2Counting(session.dialect(), selection);
    // For boars only the owner, tattoo and breed matter here; the remaining BILO columns, which
    // form MUS 1 fills for sows, get 0.
    data::Statement boars(session, u"INSERT INTO {BILO} (VLAS, TET, RASA, PRVIDATUM, POSLEDNJIDATUM, BROJLEGALA, "
                                   "INDEKSPRASENJA, PRAZNIDANI, DANALAKTACIJE) "
                                   "SELECT ODG, TET, RASA, 0, 0, 0, 0, 0, 0 FROM ("_s
                                       + boarMatings(session.dialect(), counting) + u") c"_s);
    bindBoarCounting(boars, counting);
    if (data::Result r = boars.execInTransaction(); !r)
        return r;
    // A percentage stays 0 while the breed has no litter; without matings of
    // its kind it has no divisor.
    const auto rate = [](const QString &farrowed, const QString &mated) {
        // The rate comes from the breed's sums, not from an average of the boars' rates: boars
        // with 1 of 2 and 9 of 10 give 10 * 100.0 / 12, about 83.3, not 70. The factor 100.0 also
        // keeps the division from being done in whole numbers.
        return u"CASE WHEN SUM(UK_OPR) = 0 THEN 0 ELSE SUM(%1) * 100.0 / NULLIF(SUM(%2), 0) END"_s.arg(farrowed, mated);
    };
    const auto perLitter = [](const QString &piglets) {
        // Unlike the percentages, this is NULL for a breed without litters. With 95 piglets in 10
        // litters it gives 9.5.
        return u"SUM(%1) * 1.0 / NULLIF(SUM(UK_OPR), 0)"_s.arg(piglets);
    };
    // Gilts mated are the total less the sows: 50 and 40 leave 10. The placeholders are filled
    // before the text of boarCounts is appended, so a percent sign in that text is left alone.
    data::Statement breeds(
        session, u"INSERT INTO {MUS2} (REDBR, RASA, BROJNERASTOVA, PRIPUSTENON, PRIPUSTENOK, PRIPUSTENOU, OPRASENON, "
                 "OPRASENOK, OPRASENOU, PROCN, PROCK, PROCU, ZIVO, MRTVO, UKUPNO) "
                 "SELECT 0, RASA, COUNT(*), SUM(UK_OSEM - K_OSEM), SUM(K_OSEM), SUM(UK_OSEM), SUM(N_OPR), SUM(K_OPR), "
                 "SUM(UK_OPR), %1, %2, %3, %4, %5, %6 FROM ("_s
                     .arg(rate(u"N_OPR"_s, u"UK_OSEM - K_OSEM"_s), rate(u"K_OPR"_s, u"K_OSEM"_s),
                          rate(u"UK_OPR"_s, u"UK_OSEM"_s), perLitter(u"N_Z + K_Z"_s), perLitter(u"N_M + K_M"_s),
                          perLitter(u"N_Z + K_Z + N_M + K_M"_s))
                 + boarCounts(session.dialect(), counting) + u") c GROUP BY RASA"_s);
    bindBoarCounting(breeds, counting);
    return breeds.execInTransaction();
}

std::unique_ptr<report::ViewReport> mus2Print(data::Session &session, const MusSelection &selection)
{
    MusPrintLayout print;
    print.formName = u"OBRAZAC MUS-2"_s;
    print.title = u"KONTROLA PRODUKTIVNOSTI UMATIČENIH NERASTOVA"_s;
    print.groups = {{74, 48, u"PRIPUŠTENO GRLA"_s}, {122, 48, u"OPRAŠENO GRLA"_s}, {170, 48, u"OPRAŠENO %"_s},
                    {218, 48, u"OPRAŠENO PO LEGLU"_s}};
    print.numbered = true;
    print.columns = {{0, 10, u"RED.\nBROJ"_s, u"RB"_s, false},
                     {10, 44, u"GENOTIP"_s, u"M2:RASA"_s, false},
                     {54, 20, u"Broj\nnerastova\nu kontroli"_s, u"M2:BROJNERASTOVA"_s, false}};
    const QStringList kinds = {u"nazimica"_s, u"krmača"_s, u"ukupno"_s};
    const QStringList fields = {u"PRIPUSTENON"_s, u"PRIPUSTENOK"_s, u"PRIPUSTENOU"_s, u"OPRASENON"_s, u"OPRASENOK"_s,
                                u"OPRASENOU"_s, u"PROCN"_s, u"PROCK"_s, u"PROCU"_s, u"ZIVO"_s, u"MRTVO"_s, u"UKUPNO"_s};
    // Columns are 16 wide from 74, so every third one starts a group above: index 3 at 122, 6 at
    // 170, 9 at 218. Index 7 is PROCK, titled "krmača", at 186. From index 6 on the fields are
    // quotients. Reordering the fields means adjusting these limits and the groups.
    for (int i = 0; i < fields.size(); ++i) {
        const QString title = i < 9 ? kinds.at(i % 3) : QStringList{u"živo"_s, u"mrtvo"_s, u"ukupno"_s}.at(i - 9);
        print.columns.append({74.0 + 16 * i, 16, title, u"M2:"_s + fields.at(i), i >= 6});
    }
    print.sums = {u"BROJNERASTOVA"_s};
    // Only the first six fields are counts that can be added up; percentages and per-litter
    // figures stay out of the sums.
    print.sums += fields.mid(0, 6);
    auto report = musPrint(session, MUS2::def(), print, selection);
    report->view().orderByKey(MUS2::Key::PO_RASI);
    return report;
}

void registerMus2(ui::ProcedureRegistry &registry)
{
    registry.add(u"OOO_MUS2"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 declaredList(&mus2Form, &showOffice));
    // The boars' list runs in the form's session because it reads the BILO that fillMus2 filled
    // there.
    registry.add(u"VidiMUS2Nerastove"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 declaredList(&mus2Boars));
    addPrint(registry, u"IspisMUS2"_s,
             [](data::Session &s, const ui::ProcedureCall &call) { return mus2Print(s, handedSelection(call)); });
    // "MUS 3" has no form yet.
    registry.add(u"OOO_MUS3"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"OOO_MUS3"_s); });
}

} // namespace svinje
