// Form MUS 1: the sows' production per breed over a farrowing period.

#include "musforms.h"
#include "muswindow.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/frame/samekey.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/BILO.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/MUS1.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using M = MUS1::Field;
using report::Item;

// A litter's gap to the sow's previous counted litter, less the gestation
// and a few days' service interval, gives her empty days: 14 up to 5, 21
// from 21 on, the days themselves between.
constexpr int kGapAllowance = 143;

// The counted litters of the selection, each with its sow's breed and the
// days from her previous counted litter less the allowance (NULL for her
// first). A litter counts when it is in a book other than "XX", numbered in
// the farrowing register, of the owner chosen (when one is), and its owner,
// sow (under that owner) and place exist with the place in the organisation;
// its sow (VLAS, TET) is written as the register writes her.
QString countedLitters(const data::Dialect &d, const MusSelection &selection)
{
    return u"SELECT v.SH_VLASNIKA AS VLAS, v.TETOVIR AS TET, COALESCE(v.RASA, '') AS RASA, s.DATUM AS DATUM, "
           "COALESCE(s.ZIVIH, 0) AS ZIVIH, COALESCE(s.MRTVIH, 0) AS MRTVIH, "
           "CASE WHEN COALESCE(s.DATUMZ, 0) <> 0 THEN 1 ELSE 0 END AS W, "
           "CASE WHEN COALESCE(s.DATUMZ, 0) <> 0 THEN COALESCE(s.SADANA, 0) ELSE 0 END AS SADANA, "
           "CASE WHEN COALESCE(s.DATUMZ, 0) <> 0 THEN COALESCE(s.KOMZ, 0) ELSE 0 END AS KOMZ, "
           "CASE WHEN COALESCE(s.DATUMZ, 0) <> 0 THEN COALESCE(s.KGZ, 0) ELSE 0 END AS KGZ, "
           "CASE WHEN COALESCE(s.DATUMZ, 0) <> 0 THEN s.DATUMZ - s.DATUM ELSE 0 END AS LAKT, "
           "s.DATUM - LAG(s.DATUM) OVER (PARTITION BY v.SH_VLASNIKA, v.TETOVIR ORDER BY s.DATUM, s.RECNO) - :allowance AS GAP "
           "FROM {SPRAS} s JOIN {VLASNICI} o ON %1 "
           "JOIN {SVINJE} v ON %2 AND %3 "
           "JOIN {MESTA} m ON m.SH_MESTA = o.SH_MESTA "
           "WHERE s.DATUM >= :from AND s.DATUM <= :to AND COALESCE(s.KNJIGA, '') <> 'XX' "
           "AND COALESCE(s.REDBR, 0) <> 0 AND m.SH_SLUZBE = :office"_s
               .arg(sameKey(d, u"o.SH_VLASNIKA"_s, u"s.SH_VLAM"_s), sameKey(d, u"v.SH_VLASNIKA"_s, u"s.SH_VLAM"_s),
                    sameKey(d, u"v.TETOVIR"_s, u"s.TETOVIRM"_s))
           + (selection.owner.isEmpty() ? QString() : u" AND s.SH_VLAM = :owner"_s);
}

void bindSelection(data::Statement &st, const MusSelection &selection)
{
    st.bind({{u"from"_s, selection.from}, {u"to"_s, selection.to}, {u"office"_s, selection.office}});
    if (!selection.owner.isEmpty())
        st.bind(u"owner"_s, selection.owner);
}

// A quotient of two sums, NULL when the divisor is 0.
QString quotientText(const QString &dividend, const QString &divisor)
{
    return u"(%1) * 1.0 / NULLIF(%2, 0)"_s.arg(dividend, divisor);
}

const QString kMus1Table = u"#zzz_mus1"_s;
const QString kBiloTable = u"#zzz_bili"_s;

// Names MUS1 and BILO in the session for form MUS 1.
void nameMus1Tables(data::Session &session)
{
    session.setName(names::Mus1Name, kMus1Table);
    session.setName(names::BiloName, kBiloTable);
}

void mus1Form(ui::ListWindow &w, ui::ListDeclaration &d)
{
    d.title = u"MUS 1"_s;
    d.table<MUS1>();
    const auto filled = prepareForm(w, d, nameMus1Tables, &fillMus1, {&MUS1::def(), &BILO::def()});
    d.column(u"GENOTIP"_s, M::RASA, u"@s20"_s);
    d.column(u"Broj krmaca"_s, M::BROJKRMACA, u"@n-14"_s);
    d.column(u"Broj legala"_s, M::BROJLEGALA, u"@n-14"_s);
    quotientColumn(d, u"Zivo"_s, M::ZIVO).group = u"OPRASENO PO LEGLU"_s;
    quotientColumn(d, u"Mrtvo"_s, M::MRTVO).group = u"OPRASENO PO LEGLU"_s;
    quotientColumn(d, u"Ukupno"_s, M::UKUPNO).group = u"OPRASENO PO LEGLU"_s;
    d.column(u"Broj zalucenih"_s, M::BROJZALUCENIH, u"@n-14"_s);
    quotientColumn(d, u"Zaluceno (dana)"_s, M::ZALUCENODANA);
    quotientColumn(d, u"Oprasenom"_s, M::ZALUCENOO).group = u"ZALUCENO PO LEGLU"_s;
    quotientColumn(d, u"Zalucenom"_s, M::ZALUCENOZ).group = u"ZALUCENO PO LEGLU"_s;
    quotientColumn(d, u"Legla"_s, M::MASAL).group = u"MASA PRI ZALUCENJU"_s;
    quotientColumn(d, u"Prasadi"_s, M::MASAP).group = u"MASA PRI ZALUCENJU"_s;
    notEditedInPlace(d);
    d.order(u"&1) GENOTIP"_s, MUS1::Key::PO_RASI);
    sumTotal(d, u"Krmača:"_s, u"M1:BROJKRMACA"_s);
    sumTotal(d, u"Legala:"_s, u"M1:BROJLEGALA"_s);
    sumTotal(d, u"Zalučenih:"_s, u"M1:BROJZALUCENIH"_s);
    printAction(d, u"&ISPIS"_s, u"IspisMUS1"_s, filled);
    printAction(d, u"ODGAJIVAČKI PROGRAM"_s, u"IspisMUS1odg"_s, filled);
}

// The columns of the two layouts: x, width, title, field, whether a quotient.
const QList<MusPrintColumn> kFormColumns = {
    {0, 10, u"RED.\nBROJ"_s, u"RB"_s, false},
    {10, 36, u"GENOTIP"_s, u"M1:RASA"_s, false},
    {46, 20, u"Broj krmača\nu kontroli"_s, u"M1:BROJKRMACA"_s, false},
    {66, 18, u"Broj\noprašenih\nlegala"_s, u"M1:BROJLEGALA"_s, false},
    {84, 16, u"živo"_s, u"M1:ZIVO"_s, true},
    {100, 16, u"mrtvo"_s, u"M1:MRTVO"_s, true},
    {116, 16, u"ukupno"_s, u"M1:UKUPNO"_s, true},
    {132, 18, u"Broj\nzalučenih\nlegala"_s, u"M1:BROJZALUCENIH"_s, false},
    {150, 18, u"Zalučeno\nsa\ndana"_s, u"M1:ZALUCENODANA"_s, true},
    {168, 20, u"oprašenom"_s, u"M1:ZALUCENOO"_s, true},
    {188, 20, u"zalučenom"_s, u"M1:ZALUCENOZ"_s, true},
    {208, 20, u"legla"_s, u"M1:MASAL"_s, true},
    {228, 20, u"prasadi"_s, u"M1:MASAP"_s, true},
};

const QList<MusPrintColumn> kProgrammeColumns = {
    {0, 40, u"Rasa/\nkombinacija rasa*"_s, u"M1:RASA"_s, false},
    {40, 24, u"Broj krmača\nu kontroli"_s, u"M1:BROJKRMACA"_s, false},
    {64, 26, u"Živorođena\nprasad po leglu"_s, u"M1:ZIVO"_s, true},
    {90, 26, u"Mrtvorođena\nprasad po leglu"_s, u"M1:MRTVO"_s, true},
    {116, 26, u"Živorođena\nprasad po krmači"_s, u"M1:ZIVOK"_s, true},
    {142, 26, u"Mrtvorođena\nprasad po krmači"_s, u"M1:MRTVOK"_s, true},
    {168, 26, u"Prosečno trajanje\nlaktacije"_s, u"M1:DANALAKTACIJE"_s, true},
    {194, 26, u"Prosek praznih\ndana po krmači"_s, u"M1:PRAZNIDANI"_s, true},
    {220, 26, u"Indeks prašenja"_s, u"M1:INDEKSPRASENJA"_s, true},
};

} // namespace

data::Result fillMus1(data::Session &session, const MusSelection &selection)
{
    nameMus1Tables(session);
    if (data::Result r = emptyWorkTables({&session.access<MUS1>(), &session.access<BILO>()}); !r)
        return r;
    // Each sow: her first and latest counted litters, their number, her
    // farrowing index (1 for one litter) and her empty days summed over her
    // intervals.
    data::Statement sows(session, u"INSERT INTO {BILO} (VLAS, TET, RASA, PRVIDATUM, POSLEDNJIDATUM, BROJLEGALA, "
                                  "INDEKSPRASENJA, PRAZNIDANI, DANALAKTACIJE) "
                                  "SELECT VLAS, TET, MIN(RASA), MIN(DATUM), MAX(DATUM), COUNT(*), "
                                  "CASE WHEN COUNT(*) = 1 THEN 1.0 ELSE COUNT(*) * 365.0 / "
                                  "(MAX(DATUM) - MIN(DATUM) + COUNT(*) * 15) END, "
                                  "COALESCE(SUM(CASE WHEN GAP <= 5 THEN 14 WHEN GAP >= 21 THEN 21 ELSE GAP END), 0), 0 "
                                  "FROM ("_s
                                      + countedLitters(session.dialect(), selection) + u") c GROUP BY VLAS, TET"_s);
    sows.bind(u"allowance"_s, kGapAllowance);
    bindSelection(sows, selection);
    if (data::Result r = sows.execInTransaction(); !r)
        return r;
    // Each breed: the litters' sums over their count, the weaning sums over
    // the weaned litters, the sows' empty days (15 for one litter) and
    // indices over the sows.
    const QString litters = u"SELECT RASA, COUNT(*) AS N, SUM(ZIVIH) AS ZIV, SUM(MRTVIH) AS MRT, SUM(W) AS W, "
                            "SUM(SADANA) AS SADANA, SUM(KOMZ) AS KOMZ, SUM(KGZ) AS KGZ, SUM(LAKT) AS LAKT FROM ("_s
                            + countedLitters(session.dialect(), selection) + u") c GROUP BY RASA"_s;
    const QString perSow = u"SELECT RASA, COUNT(*) AS SOWS, "
                           "SUM(CASE WHEN BROJLEGALA >= 2 THEN PRAZNIDANI * 1.0 / (BROJLEGALA - 1) ELSE 15.0 END) AS EMPTY, "
                           "SUM(INDEKSPRASENJA) AS IDX FROM {BILO} GROUP BY RASA"_s;
    const QString index = quotientText(u"b.IDX"_s, u"b.SOWS"_s);
    data::Statement breeds(
        session,
        u"INSERT INTO {MUS1} (REDBR, RASA, BROJKRMACA, BROJLEGALA, ZIVO, MRTVO, UKUPNO, BROJZALUCENIH, "
        "ZALUCENODANA, ZALUCENOO, ZALUCENOZ, MASAL, MASAP, ZIVOK, MRTVOK, PRAZNIDANI, INDEKSPRASENJA, "
        "JEDNOPRASENJE, DANALAKTACIJE) SELECT 0, l.RASA, b.SOWS, l.N, %1, %2, %3, l.W, %4, %5, %6, %7, %8, "
        "%1 * %9, %2 * %9, %10, %9, 0, %11 FROM (%12) l JOIN (%13) b ON b.RASA = l.RASA"_s
            .arg(quotientText(u"l.ZIV"_s, u"l.N"_s), quotientText(u"l.MRT"_s, u"l.N"_s),
                 quotientText(u"l.ZIV + l.MRT"_s, u"l.N"_s), quotientText(u"l.SADANA"_s, u"l.W"_s),
                 quotientText(u"l.KOMZ"_s, u"l.N"_s), quotientText(u"l.KOMZ"_s, u"l.W"_s), quotientText(u"l.KGZ"_s, u"l.W"_s),
                 quotientText(u"l.KGZ"_s, u"l.KOMZ"_s), index)
            .arg(quotientText(u"b.EMPTY"_s, u"b.SOWS"_s), quotientText(u"l.LAKT"_s, u"l.W"_s), litters, perSow));
    breeds.bind(u"allowance"_s, kGapAllowance);
    bindSelection(breeds, selection);
    return breeds.execInTransaction();
}

std::unique_ptr<report::ViewReport> mus1Print(data::Session &session, const MusSelection &selection,
                                              Mus1Layout layout, QString *failure)
{
    const bool form = layout == Mus1Layout::Form;
    const QList<MusPrintColumn> &columns = form ? kFormColumns : kProgrammeColumns;
    MusPrintLayout print;
    print.formName = u"OBRAZAC MUS-1"_s;
    print.title = u"KONTROLA PRODUKTIVNOSTI UMATIČENIH KRMAČA"_s;
    if (form)
        print.groups = {{84, 48, u"OPRAŠENO PO LEGLU"_s}, {168, 40, u"ZALUČENO PO LEGLU"_s},
                        {208, 40, u"MASA PRI ZALUČENJU (kg)"_s}};
    print.columns = columns;
    print.numbered = form;
    // The closing line: the sums of the counts and the averages of the
    // quotients, weighted by the sows on the form, plain on the programme's.
    QStringList averaged;
    for (const MusPrintColumn &c : columns)
        if (c.quotient && (!form || c.x < 132 || (c.x >= 168 && c.x < 208)))
            averaged.append(c.field.mid(3));
    print.sums = form ? QStringList{u"BROJKRMACA"_s, u"BROJLEGALA"_s, u"BROJZALUCENIH"_s} : QStringList{u"BROJKRMACA"_s};
    if (data::Result r = closingAverages(session, MUS1::def(), averaged, form ? u"BROJKRMACA"_s : QString(),
                                         &print.averages);
        !r) {
        if (failure)
            *failure = u"Prosečne vrednosti obrasca nisu pročitane, pa obrazac nije odštampan. Pokušajte ponovo; "
                       "ako se greška ponovi, otvorite obrazac ponovo ili javite grešku podršci.\n\n"_s
                       + r.text();
        return nullptr;
    }
    auto report = musPrint(session, MUS1::def(), print, selection);
    report->view().orderByKey(MUS1::Key::PO_RASI);
    return report;
}

void registerMus1(ui::ProcedureRegistry &registry)
{
    registry.add(u"OOO_MUS1"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 declaredList(&mus1Form, &showOffice));
    for (auto [name, layout] : {std::pair{"IspisMUS1", Mus1Layout::Form},
                                std::pair{"IspisMUS1odg", Mus1Layout::BreedingProgramme}})
        addPrint(registry, QString::fromLatin1(name), [layout](data::Session &s, const ui::ProcedureCall &call) {
            QString failure;
            auto print = mus1Print(s, handedSelection(call), layout, &failure);
            if (!print)
                ui::MessageBox::show(failure, u"Report MUS1"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true,
                                     call.caller);
            return print;
        });
}

void registerMusForms(ui::ProcedureRegistry &registry)
{
    registerMusDialog(registry);
    registerMus1(registry);
    registerMus2(registry);
    registerBoarResults(registry);
}

} // namespace svinje
