// The extract engines over the small flock (flockextracts.h): sheep keyed on
// ACS, their lambings one row per lamb, their services, the owners, places and
// services of the small ruminants' layout. An owner's extract and an order's extract are made
// and sent, and the rows land in the flock's own central and order tables; a
// role the flock's profile leaves empty is refused by name.

#include "common/extracts/tests/flockextracts.h"

#include "common/birthregister/tests/atonce.h"
#include "platform/data/tests/support/lostanswer.h"
#include "platform/core/tests/qtprint.h"
#include "procedurewindows.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

using extractstest::FlockExtracts;
using extractstest::FlockOrders;
using extractstest::FlockPedigreeOrders;
using extractstest::windowProfile;
using extractstest::ids;
using extractstest::kLambed;
using extractstest::kServed;
using extractstest::kNow;
using extractstest::kOrganisation;
using ex::columnOf;
using ex::labelOf;

TEST_P(FlockExtracts, AnOwnersExtractIsMadeAndSentIntoTheFlocksCentralTable)
{
    data::Result r;
    const QList<ex::ExtractLine> lines =
        ex::extractLines(*session, profile, {.owner = u"101"_s, .bullMatings = true}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // The ewe without a number and the culled one stay off.
    ASSERT_EQ(ids(lines), (QStringList{u"RS01"_s, u"RS09"_s}));
    const ex::ExtractLine &ewe = lines[0];
    EXPECT_EQ(ewe.number, u"HB-10"_s);
    EXPECT_EQ(ewe.calfRegister, u"A 2021    17"_s);
    EXPECT_EQ(ewe.damId, u"RS00"_s);
    EXPECT_EQ(ewe.damTattoo, u"T00"_s);
    EXPECT_EQ(ewe.damNumber, u"HB-5"_s);
    EXPECT_EQ(ewe.damPart, u"B"_s);
    EXPECT_EQ(ewe.sireCode, u"RS09"_s);
    EXPECT_EQ(ewe.sireNumber, u"HB-90"_s);
    EXPECT_EQ(ewe.lastCalving, kLambed);
    EXPECT_EQ(ewe.lastInsemination, kServed);
    EXPECT_EQ(ewe.owner, u"Petrovic Jovan"_s);
    EXPECT_EQ(ewe.place, u"Sombor"_s);
    EXPECT_EQ(ewe.office, u"3"_s);
    EXPECT_EQ(ewe.holding, u"RS123"_s);
    EXPECT_EQ(ewe.sex, u"Ž"_s);
    // The ram's last service stands for his lambing.
    EXPECT_EQ(lines[1].lastCalving, kServed);
    EXPECT_EQ(lines[1].lastInsemination, 0);

    // Every row names the working year: an organisation without one (0) sends nothing.
    ex::ExtractOrganisation yearless = kOrganisation;
    yearless.year = 0;
    const ex::ExtractSendOutcome refused =
        ex::sendExtract(*session, profile, lines, yearless, core::dayNumber(2025, 8, 1), kNow, sendOptions());
    EXPECT_FALSE(refused.sent);
    EXPECT_EQ(refused.mark, u"NEUSPELO SLANJE eIZVODA"_s);
    EXPECT_EQ(refused.error, u"eIzvod se ne šalje bez radne godine."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EXT_EIZVOD}"_s, {}), QStringList{u"0"_s});

    const ex::ExtractSendOutcome sent =
        ex::sendExtract(*session, profile, lines, kOrganisation, core::dayNumber(2025, 8, 1), kNow, sendOptions());
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    EXPECT_EQ(sent.mark, u"2025-08-01-093015"_s);
    EXPECT_EQ(rows(u"SELECT REDBR, ID, HB, MAJKA_ID, OTAC_HB, POL, VLASNIK, IDVLASNIKA FROM {EXT_EIZVOD} "
                   "WHERE OZNAKA = :m ORDER BY REDBR"_s, {{u"m"_s, sent.mark}}),
              (QStringList{u"1|RS01|HB-10|RS00|HB-90|Ž|Petrovic Jovan|RS123"_s,
                           u"2|RS09|HB-90|||M|Petrovic Jovan|RS123"_s}));
    const QList<ex::ExtractLine> back =
        ex::sentLines(*session, profile.central, {profile.sent, kOrganisation.id, sent.mark}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    ASSERT_EQ(ids(back), ids(lines));
    EXPECT_EQ(back[0].lastCalving, kLambed);
    EXPECT_EQ(back[0].lastInsemination, kServed);
    EXPECT_EQ(back[0].born, extractstest::kBorn);
    // A line sent without a sire reads back without a lone comma.
    EXPECT_EQ(lines[1].sire, QString());
    EXPECT_EQ(back[1].sire, QString());
}

// Two workstations sending extracts in the same second, again and again:
// every send keeps a mark of its own with its own lines under it.
TEST_P(FlockExtracts, ExtractsSentAtOnceOnTwoWorkstationsEachTakeAMarkOfTheirOwn)
{
    data::Result r;
    const QList<ex::ExtractLine> lines = ex::extractLines(*session, profile, {.owner = u"101"_s}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    ASSERT_EQ(lines.size(), 2);
    const int sends = 8;
    std::vector<QStringList> marks(2);
    const auto workstation = [&](int station) {
        return [&, station](data::Session &own) -> data::Result {
            for (int i = 0; i < sends; ++i) {
                const ex::ExtractSendOutcome out =
                    ex::sendExtract(own, profile, lines, kOrganisation, core::dayNumber(2025, 8, 1), kNow, sendOptions());
                if (!out.sent)
                    return data::Error(-1, u"refused "_s + out.error);
                marks.at(size_t(station)) << out.mark;
            }
            return {};
        };
    };
    EXPECT_EQ(atonce::runAtOnce([this] { return newSession(); }, {workstation(0), workstation(1)}), QStringList());
    const QStringList all = marks.at(0) + marks.at(1);
    EXPECT_EQ(QSet<QString>(all.cbegin(), all.cend()).size(), 2 * sends) << all.join(u',').toStdString();
    // Each mark holds one send's lines, numbered from 1.
    EXPECT_EQ(rows(u"SELECT COUNT(*), MIN(REDBR), MAX(REDBR) FROM {EXT_EIZVOD} GROUP BY OZNAKA HAVING COUNT(*) <> 2 "
                   "OR MAX(REDBR) <> 2"_s),
              QStringList());
}

TEST_P(FlockExtracts, AnOrdersOwnersAnimalsAndSendLandInTheFlocksOrderTables)
{
    ASSERT_TRUE(datatest::insertRow<smallherd::EXT_NALOZI>(*session, [](smallherd::EXT_NALOZI &n) { n.BROJ = 1; }));
    EXPECT_EQ(ex::nextOrderNumber(*session, profile), 2);
    EXPECT_TRUE(ex::orderNumberTaken(*session, profile, 1));

    data::Result r;
    EXPECT_EQ(ex::fillOrderOwners(*session, profile, 1, {.organisation = true}, &r), 2) << r.text().toStdString();
    ASSERT_TRUE(ex::recountOrder(*session, profile, 1));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {EXT_STAVKE} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"101|2"_s, u"102|1"_s}));

    const QList<ex::ExtractLine> lines = ex::orderLines(*session, profile, {.order = 1}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(ids(lines), (QStringList{u"RS01"_s, u"RS09"_s, u"RS00"_s}));

    const ex::ExtractSendOutcome sent = ex::sendOrderExtract(*session, profile, 1, lines, kOrganisation,
                                                             core::dayNumber(2025, 8, 1), kNow, sendOptions());
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    EXPECT_EQ(rows(u"SELECT POSLEDNJI_KOD, BROJ_GRLA, BROJ_VLASNIKA FROM {EXT_NALOZI} WHERE BROJ = 1"_s),
              QStringList{sent.mark + u"|3|2"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EXT_EIZVOD} WHERE OZNAKA = :m"_s, {{u"m"_s, sent.mark}}), QStringList{u"3"_s});

    // The certified copy is taken once.
    ex::CertifiedCopy copy = ex::copyCertified(*session, profile, sent.mark, kOrganisation.id, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_TRUE(copy.copied);
    EXPECT_EQ(copy.rows, 3);
    copy = ex::copyCertified(*session, profile, sent.mark, kOrganisation.id, &r);
    EXPECT_TRUE(copy.alreadyThere);
    EXPECT_EQ(rows(u"SELECT ID FROM {EXT_OVERENI} ORDER BY ID"_s), (QStringList{u"RS00"_s, u"RS01"_s, u"RS09"_s}));
}

// The owner's sheep taken onto a pedigree order, handed over with their lambings
// into the flock's transfer tables, and culled at the owner.
TEST_P(FlockExtracts, APedigreeOrderIsTakenOverAndHandedOverThroughTheFlocksTables)
{
    using namespace smallherd;
    const qint32 orderDay = core::dayNumber(2025, 8, 1);
    ASSERT_TRUE(datatest::insertRow<EXT_PEDN>(*session, [&](EXT_PEDN &n) {
        n.BROJ = 1;
        n.DATUM = orderDay;
    }));
    EXPECT_EQ(ex::nextPedigreeOrder(*session, profile), 2u);
    int added = 0;
    ASSERT_TRUE(ex::takeOverOwnerAnimals(*session, profile, {1, u"101"_s, u"Ilic Ana"_s, {}, u"Sombor"_s,
                                                            {orderDay, kOrganisation.name}},
                                         &added));
    // Every sheep of the owner but the culled one, by tattoo.
    EXPECT_EQ(added, 3);
    EXPECT_EQ(rows(u"SELECT RB, ID, KATEGORIJA, HB, ID_M, HB_M, IME_HB_O, DATUM_OS, BIK_OS, SH_ODG, NAZIV_O, MESTO_O, "
                   "NAZIV_ROO, NAZIV_V FROM {EXT_PEDS} WHERE BROJ = 1 ORDER BY RB"_s),
              (QStringList{u"1|RS01|OVCA|HB-10|RS00|5|RS09|%1|RS09|101|Petrovic Jovan|Sombor|Sluzba Sombor|Ilic Ana"_s
                               .arg(kServed),
                           u"2|RS02|OVCA|||||0||101|Petrovic Jovan|Sombor|Sluzba Sombor|Ilic Ana"_s,
                           u"3|RS09|OVCA|HB-90||||0||101|Petrovic Jovan|Sombor|Sluzba Sombor|Ilic Ana"_s}));
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {EXT_PEDN} WHERE BROJ = 1"_s), QStringList{u"3"_s});

    ex::PedigreeTransferTables tables;
    tables.head = profile.pedigreeHead;
    tables.items = profile.pedigreeItems;
    tables.copies = {{labelOf(Ovce::def()), labelOf(EXT_XXOVCE::def()), profile.animals.identifier,
                      {{profile.animals.holding, QString()}}},
                     {labelOf(PJAG::def()), labelOf(EXT_XXPJAG::def()), profile.calvings.animal}};
    const ex::PedigreeTransferOutcome out = ex::transferPedigreeOrder(*session, tables, 1, 12, orderDay);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.code, u"012000001"_s);
    EXPECT_EQ(out.rows, (QList<int>{3, 3}));
    EXPECT_EQ(rows(u"SELECT ACS, HB, HID, KOD FROM {EXT_XXOVCE} ORDER BY ACS"_s),
              (QStringList{u"RS01|HB-10||012000001"_s, u"RS02|||012000001"_s, u"RS09|HB-90||012000001"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EXT_XXPJAG} WHERE IDM = 'RS01' AND KOD = '012000001'"_s), QStringList{u"3"_s});
    EXPECT_EQ(rows(u"SELECT KOD, DATUMKODA FROM {EXT_PEDN} WHERE BROJ = 1"_s),
              QStringList{out.issued + u"|"_s + QString::number(orderDay)});

    int culled = 0;
    ASSERT_TRUE(ex::cullAtPreviousOwner(*session, profile, 1, &culled));
    EXPECT_EQ(culled, 3);
    EXPECT_EQ(rows(u"SELECT ACS, STATUS, DATUMIZL FROM {Ovce} WHERE SH_VLASNIKA = '101' ORDER BY ACS"_s),
              (QStringList{u"RS01|I|%1"_s.arg(orderDay), u"RS02|I|%1"_s.arg(orderDay), u"RS03|I|0"_s,
                           u"RS09|I|%1"_s.arg(orderDay)}));
}

// The extracts' animal lists over the flock: the columns its profile names, and the rows a
// list's query keeps read through the owner's joins.
TEST_P(FlockExtracts, TheAnimalListsShowTheFlocksColumnsAndTheirQueryReadsTheFlock)
{
    using namespace smallherd;
    ui::ListOf<Ovce> d;
    ex::addExtractAnimalColumns<Ovce, VLASNICI, Sluzbe, true>(d, profile, 1, 3, u"@s20"_s);
    QStringList shown;
    for (const ui::ListColumn &c : d.columns) {
        const data::TableDef &t = c.table == 1 ? VLASNICI::def() : c.table == 3 ? Sluzbe::def() : Ovce::def();
        shown << c.header + u':' + QLatin1String(t.label) + u'.' + QLatin1String(t.fields[c.field].name);
    }
    EXPECT_EQ(shown, (QStringList{u"ACS:Ovce.ACS"_s, u"TETOVIR:Ovce.TETOVIR"_s, u"VLASNIK:VLASNICI.NAZIV"_s,
                                  u"RASA:Ovce.RASA"_s, u"HB:Ovce.HB"_s, u"POL:Ovce.POL"_s, u"DATUM:Ovce.DATUM"_s,
                                  u"Knjiga:Ovce.KNJIGA"_s, u"GOD.:Ovce.GODREG"_s, u"REG.BR.:Ovce.BROJ_REGISTRA"_s,
                                  u"OTAC:Ovce.O_ID"_s, u"TETOVIR_M:Ovce.TETOVIR_M"_s, u"M_ID:Ovce.M_ID"_s,
                                  u"Sluzba:Sluzbe.SH_SLUZBE"_s}));

    data::FilterScope scope;
    scope.addTable(0, Ovce::def());
    scope.addTable(1, VLASNICI::def());
    const data::FilterExpression query = data::FilterExpression::parse(u"VLA:NAZIV = 'Petrovic Jovan'"_s, scope);
    ASSERT_TRUE(query.isValid()) << query.errorText().toStdString();
    QString error;
    const std::optional<QSet<QString>> ids = ex::OrderWindows<FlockOrders>::queriedAnimals(*session, query, &error);
    ASSERT_TRUE(ids && error.isEmpty()) << error.toStdString();
    EXPECT_EQ(*ids, (QSet<QString>{u"RS01"_s, u"RS02"_s, u"RS03"_s, u"RS09"_s}));
}

TEST_P(FlockExtracts, RolesTheFlockDoesNotKeepAreRefusedByName)
{
    const struct
    {
        const char *what;
        std::function<data::Result(data::Session &, const ex::ExtractProfile &)> run;
        const char *named;
    } cases[] = {
        {"supplement",
         [](data::Session &s, const ex::ExtractProfile &p) {
             data::Result r;
             ex::extractLines(s, p, {.owner = u"101"_s, .supplement = true}, &r);
             return r;
         },
         "supplement mark"},
        {"order of the supplement",
         [](data::Session &s, const ex::ExtractProfile &p) { return ex::recountOrder(s, p, 1, ex::OrderKind::Supplement); },
         "supplement mark"},
        {"left-off marks",
         [](data::Session &s, const ex::ExtractProfile &p) {
             return ex::clearExtractMarks(s, p, ex::ExtractMark::LeftOff);
         },
         "left off"},
        {"first-calvers",
         [](data::Session &s, const ex::ExtractProfile &p) { return ex::fillFirstCalvers(s, p, 1, 2); },
         "work table"},
        {"hand-over without tables",
         [](data::Session &s, const ex::ExtractProfile &) {
             return ex::transferPedigreeOrder(s, ex::PedigreeTransferTables{}, 1, 12, 1).result;
         },
         "pedigree orders' table"},
    };
    for (const auto &c : cases) {
        const data::Result r = c.run(*session, profile);
        ASSERT_FALSE(r) << c.what;
        EXPECT_TRUE(r.text().contains(QString::fromLatin1(c.named))) << c.what << ": " << r.text().toStdString();
    }
    // Without the central table nothing is sent.
    ex::ExtractProfile unsent = profile;
    unsent.sent.clear();
    const ex::ExtractSendOutcome out = ex::sendExtract(*session, unsent, {}, kOrganisation, 1, kNow);
    EXPECT_FALSE(out.sent);
    EXPECT_EQ(out.mark, u"NEUSPELO SLANJE eIZVODA"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, FlockExtracts, HB_ENGINES);

// The order windows opened over the flock on a session of their own, as the programs
// open them.
class FlockOrderWindows : public FlockExtracts
{
protected:
    void SetUp() override
    {
        FlockExtracts::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        procedures = std::make_unique<uitest::ProcedureWindows>(folder.filePath(u"Ovce.INI"_s), [](ui::ProcedureRegistry &r) {
            ex::registerOrderWindows<FlockOrders>(r);
            ex::registerPedigreeOrderWindows<FlockPedigreeOrders>(r);
        });
    }
    void TearDown() override
    {
        procedures.reset();
        windows.reset();
        FlockExtracts::TearDown();
    }

    // The first `columns` texts of every row of the list `name`, joined by '|'.
    QStringList listed(const QString &name, int columns = 1)
    {
        QStringList out;
        EXPECT_TRUE(procedures->call<ui::ListWindow>(name, ui::RequestCode::None, windows, [&](ui::ListWindow &w) {
            for (int i = 0; i < w.list()->rowCount(); ++i) {
                QStringList texts;
                for (int c = 0; c < columns; ++c)
                    texts << w.list()->row(i)->texts.value(c).trimmed();
                out << texts.join(u'|');
            }
        })) << name.toStdString();
        return out;
    }

    // Types `text` into the form's field `field` and leaves it.
    static void type(ui::FormWindow &f, int field, const QString &text)
    {
        ASSERT_TRUE(f.field(field)) << field;
        f.field(field)->typeText(text);
        EXPECT_TRUE(f.field(field)->accept()) << text.toStdString();
    }

    QTemporaryDir folder;
    std::shared_ptr<data::Session> windows;
    std::unique_ptr<uitest::ProcedureWindows> procedures;
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockOrderWindows, HB_ENGINES);

// An order entered in its form over the whole organisation lands in the flock's order
// table with a line for each owner; its owners' list shows their names and holdings by
// the profile's roles, and the order's extract lists the owners' sheep and counts them.
TEST_P(FlockOrderWindows, AnExtractOrderIsEnteredAndItsSheepListedFromTheFlock)
{
    using N = smallherd::X4_NALOZI;
    ex::orderparts::ownerFill() = {.organisation = true};
    windows->record<N>() = N();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVNAL"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, N::F::OPIS.index, u"Jesen"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    ex::orderparts::ownerFill() = {};
    EXPECT_EQ(rows(u"SELECT BROJ, DATUM, OPIS, VRSTA, OVEREN FROM {X4_NALOZI}"_s),
              QStringList{u"1|%1|Jesen|Izvod|0"_s.arg(procedures->state.today())});
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {EXT_STAVKE} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"101|0"_s, u"102|0"_s}));
    EXPECT_EQ(listed(u"IzvodiNalozi"_s), QStringList{u"00001"_s});

    N &order = windows->record<N>();
    order = N();
    order.BROJ = 1;
    order.VRSTA = u"Izvod"_s;
    EXPECT_EQ(listed(u"SpisakVlasnikaIzvod"_s, 3),
              (QStringList{u"101|Petrovic Jovan|RS123"_s, u"102|Ilic Ana|RS456"_s}));
    // The extract's sheep: the culled one and the one without a number stay off.
    EXPECT_EQ(listed(u"IzvodPoNalogu"_s, 3),
              (QStringList{u"RS00|T00|Ilic Ana"_s, u"RS01|T01|Petrovic Jovan"_s, u"RS09|T09|Petrovic Jovan"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {EXT_STAVKE} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"101|2"_s, u"102|1"_s}));

    // A second order without owners takes one owner picked by his code in the line form:
    // his sheep alone are the order's.
    order = N();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVNAL"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) { EXPECT_TRUE(f.pressOk()); }));
    ASSERT_EQ(order.BROJ, 2);
    using L = smallherd::EXT_STAVKE;
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVSTAV"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, L::F::SH_VLASNIKA.index, u"102"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA FROM {EXT_STAVKE} WHERE BROJ = 2"_s), QStringList{u"2|102"_s});
    order = N();
    order.BROJ = 2;
    order.VRSTA = u"Izvod"_s;
    EXPECT_EQ(listed(u"IzvodPoNalogu"_s), QStringList{u"RS00"_s});
    // An owner the flock does not keep is refused by the line form's lookup.
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVSTAV"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     f.field(L::F::SH_VLASNIKA.index)->typeText(u"999"_s);
                                                     EXPECT_FALSE(f.field(L::F::SH_VLASNIKA.index)->accept());
                                                 }));
}

// A pedigree order entered in its form lands in the flock's table; an item takes the
// sheep typed into it whole from the flock's register, and the order counts it.
TEST_P(FlockOrderWindows, APedigreeOrderAndAnItemWithASheepLandInTheFlocksTables)
{
    using P = smallherd::X4_PEDN;
    using S = smallherd::EXT_PEDS;
    windows->record<P>() = P();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdatePEDN"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, P::F::NAZIV_V.index, u"Ilic Ana"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    EXPECT_EQ(rows(u"SELECT BROJ, NS_BG, NAZIV_V, BROJGRLA FROM {X4_PEDN}"_s), QStringList{u"1|NS|Ilic Ana|0"_s});
    EXPECT_EQ(listed(u"PedigreNalozi"_s), QStringList{u"000001"_s});

    P &order = windows->record<P>();
    order.BROJ = 1;
    ASSERT_TRUE(windows->access<P>().open());
    ASSERT_TRUE(windows->access<P>().fetch(P::Key::PO_BROJU));
    EXPECT_EQ(listed(u"PedigreStavke"_s), QStringList{});
    windows->record<S>() = S();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdatePEDS"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, S::F::ID.index, u"RS01"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    EXPECT_EQ(rows(u"SELECT BROJ, RB, ID, HB, KATEGORIJA, ID_M, SH_ODG, NAZIV_O, NAZIV_V FROM {EXT_PEDS}"_s),
              QStringList{u"1|1|RS01|HB-10|OVCA|RS00|101|Petrovic Jovan|Ilic Ana"_s});
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {X4_PEDN} WHERE BROJ = 1"_s), QStringList{u"1"_s});
    EXPECT_EQ(listed(u"PedigreStavke"_s, 3), QStringList{u"1|RS01|T01"_s});
}


// A save the server stored while the lost connection took its answer (the
// order forms write in a transaction of their own): found by its key on the
// connection made again, it is told at once in the form that saved it, the
// form closes and the row is stored once; a second OK cannot make it twice.
TEST_P(FlockOrderWindows, AnOrderSaveFoundStoredAfterALostAnswerIsToldAtOnce)
{
    if (!isPostgres())
        GTEST_SKIP() << "a lost server connection is PostgreSQL's";
    if (!lostanswertest::hasDblink(*session))
        GTEST_SKIP() << "the server has no dblink: the lost answer's test skipped";
    using N = smallherd::X4_NALOZI;
    using P = smallherd::X4_PEDN;
    using S = smallherd::EXT_PEDS;
    struct Case
    {
        const char *procedure;
        const char *table;
        std::function<void()> before;   // the records the form starts from
        std::function<void(ui::FormWindow &)> typeIn;
    };
    const Case cases[] = {
        {"UpdateIZVNAL", "X4_NALOZI", [&] { windows->record<N>() = N(); },
         [&](ui::FormWindow &f) { type(f, N::F::OPIS.index, u"Jesen"_s); }},
        {"UpdatePEDN", "X4_PEDN", [&] { windows->record<P>() = P(); },
         [&](ui::FormWindow &f) { type(f, P::F::NAZIV_V.index, u"Ilic Ana"_s); }},
        // An item of the order the case before stored.
        {"UpdatePEDS", "EXT_PEDS",
         [&] {
             windows->record<P>() = P();
             windows->record<P>().BROJ = 1;
             ASSERT_TRUE(windows->access<P>().open());
             ASSERT_TRUE(windows->access<P>().fetch(P::Key::PO_BROJU));
             windows->record<S>() = S();
         },
         [&](ui::FormWindow &f) { type(f, S::F::ID.index, u"RS01"_s); }},
    };
    const QString told = lostanswertest::foundStored(*windows);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.procedure);
        const QString count = u"SELECT COUNT(*) FROM {%1}"_s.arg(QString::fromLatin1(c.table));
        ASSERT_EQ(rows(count), QStringList{u"0"_s});
        c.before();
        QString table;
        bool reached = false;
        EXPECT_TRUE(procedures->call<ui::FormWindow>(QString::fromLatin1(c.procedure), ui::RequestCode::Insert, windows,
                                                     [&](ui::FormWindow &f) {
                                                         reached = true;
                                                         c.typeIn(f);
                                                         table = f.access().sqlName();
                                                         ASSERT_TRUE(lostanswertest::storeThenCutOff(*session, table));
                                                         const qsizetype shown = procedures->texts().size();
                                                         EXPECT_TRUE(f.pressOk());
                                                         EXPECT_TRUE(lostanswertest::allowAgain(*session, table));
                                                         EXPECT_EQ(procedures->texts().mid(shown), QStringList{told});
                                                     }));
        EXPECT_TRUE(reached);
        if (!table.isEmpty()) {
            EXPECT_TRUE(lostanswertest::allowAgain(*session, table));
        }
        EXPECT_EQ(rows(count), QStringList{u"1"_s}) << "stored once";
    }
}

// A change the server stored while the lost connection took its answer is
// told at once, and its notice names the order by its number, so that a list
// following the change by key finds the row. (The change is stored first, as
// the server would have; the lost answer is then a connection that ends at
// the form's UPDATE.)
TEST_P(FlockOrderWindows, AChangeFoundStoredAfterALostAnswerNamesTheOrderInItsNotice)
{
    if (!isPostgres())
        GTEST_SKIP() << "a lost server connection is PostgreSQL's";
    using N = smallherd::X4_NALOZI;
    windows->record<N>() = N();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVNAL"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, N::F::OPIS.index, u"Jesen"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    ASSERT_EQ(rows(u"SELECT BROJ, OPIS FROM {X4_NALOZI}"_s), QStringList{u"1|Jesen"_s});
    windows->record<N>() = N();
    windows->record<N>().BROJ = 1;
    ASSERT_TRUE(windows->access<N>().open());
    ASSERT_TRUE(windows->access<N>().fetch(N::Key::PO_BROJU));

    QList<data::Change> heard;
    windows->setChangeListener([&](const data::Change &c) { heard << c; });
    const QString told = lostanswertest::foundStored(*windows);
    QString table;
    bool reached = false;
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVNAL"_s, ui::RequestCode::Change, windows, [&](ui::FormWindow &f) {
        reached = true;
        type(f, N::F::OPIS.index, u"Prolece"_s);
        table = f.access().sqlName();
        exec(u"UPDATE {X4_NALOZI} SET OPIS = 'Prolece' WHERE BROJ = 1"_s);
        ASSERT_TRUE(lostanswertest::cutOffAtUpdate(*session, table));
        const qsizetype shown = procedures->texts().size();
        EXPECT_TRUE(f.pressOk());
        EXPECT_TRUE(lostanswertest::updatesAgain(*session, table));
        EXPECT_EQ(procedures->texts().mid(shown), QStringList{told});
    }));
    EXPECT_TRUE(reached);
    if (!table.isEmpty()) {
        EXPECT_TRUE(lostanswertest::updatesAgain(*session, table));
    }
    windows->setChangeListener({});
    EXPECT_EQ(rows(u"SELECT BROJ, OPIS FROM {X4_NALOZI}"_s), QStringList{u"1|Prolece"_s});
    bool named = false;
    for (const data::Change &c : heard)
        if (c.table == &N::def() && c.kind == data::Change::Changed)
            named = c.key.size() == 1 && c.key.first().toInt() == 1;
    EXPECT_TRUE(named) << "the order's change is heard by its number";
}

} // namespace
