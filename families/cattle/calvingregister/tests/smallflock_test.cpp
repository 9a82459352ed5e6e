// The cattle programs' calving register over the small flock on each engine
// (common/calvingregister/tests/smallflockregister.h): the e-register's rows
// land in the flock's central table; the register's list of a book shows the
// flock's lambs with their dams, owners and places; the lists of a period
// count the flock's lambs.

#include "families/cattle/calvingregister/calvinglists.h"
#include "families/cattle/calvingregister/eregister.h"
#include "families/cattle/calvingregister/registerlist.h"

#include "common/calvingregister/tests/smallflockregister.h"
#include "smallherd_dict/tables/REG_EREGISTAR.h"
#include "smallherd_dict/tables/REG_KNJIGE.h"
#include "smallherd_dict/tables/REG_ORGANIZACIJE.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

namespace {

using namespace smallherd;
using calvingregistertest::SmallFlockCalvingRegisterTest;

// The flock's e-register row: every numbered lamb of the period.
common::ereports::CentralReport flockERegister()
{
    using C = common::ereports::CentralColumn;
    common::ereports::CentralReport r;
    r.table = &REG_EREGISTAR::def();
    r.source = QStringLiteral("{PJAG} p JOIN {Ovce} g ON g.ACS = p.IDM");
    r.where = QStringLiteral("p.DATUM >= :e_od AND p.DATUM <= :e_do AND p.BROJ_REGISTRA <> 0");
    r.sourceTables = {QStringLiteral("PJAG"), QStringLiteral("Ovce")};
    r.columns = {{QStringLiteral("KOD_OZNAKA"), C::Blank, QString()},
                 {QStringLiteral("NAZIVOOO"), C::OrganisationName, QString()},
                 {QStringLiteral("IDOOO"), C::OrganisationId, QString()},
                 {QStringLiteral("KNJIGA"), C::Source, QStringLiteral("p.KNJIGA")},
                 {QStringLiteral("GODREG"), C::Source, QStringLiteral("p.GODREG")},
                 {QStringLiteral("BROJ"), C::Source, QStringLiteral("p.BROJ_REGISTRA")},
                 {QStringLiteral("ACS"), C::Source, QStringLiteral("p.ACS")},
                 {QStringLiteral("IDM"), C::Source, QStringLiteral("g.ACS")},
                 {QStringLiteral("DATUM"), C::Source, QStringLiteral("p.DATUM")}};
    return r;
}

TEST_P(SmallFlockCalvingRegisterTest, ERegisterSendsTheBooksNumberedLambsUnderItsCode)
{
    const QString table = QStringLiteral("REG_ORGANIZACIJE");
    const QString flag = QStringLiteral("OVCE_REGISTAR");
    EXPECT_FALSE(cattle::eRegisterAllowed(*session, QStringLiteral("0812345"), table, flag));
    ASSERT_TRUE(datatest::insertRow<REG_ORGANIZACIJE>(*session, [](REG_ORGANIZACIJE &o) {
        o.IDOOO = QStringLiteral("0812345");
        o.OVCE_REGISTAR = 1;
    }));
    EXPECT_TRUE(cattle::eRegisterAllowed(*session, QStringLiteral(" 0812345 "), table, flag));

    const cattle::ERegisterOutcome out = cattle::sendERegister(
        *session, flockERegister(), QStringLiteral("p.") + calvingregistertest::flockTables().book, {QStringLiteral("Stado"), QStringLiteral("0812345")},
        {0, calvingregistertest::day(2024, 3, 1), calvingregistertest::day(2024, 3, 31)}, QStringLiteral("2024-04-01-101500"), QStringLiteral("I03"));
    ASSERT_TRUE(out.sent) << out.error.toStdString();
    EXPECT_EQ(out.rows, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD_OZNAKA, NAZIVOOO, IDOOO, KNJIGA, GODREG, BROJ, ACS, IDM, DATUM"
                                  " FROM {REG_EREGISTAR} ORDER BY BROJ")),
              (QStringList{QStringLiteral("2024-04-01-101500|Stado|0812345|I03|2024|1|RS-L2|RS-E1|%1").arg(calvingregistertest::day(2024, 3, 5)),
                           QStringLiteral("2024-04-01-101500|Stado|0812345|I03|2024|2|RS-L1|RS-E1|%1").arg(calvingregistertest::day(2024, 3, 10))}));
}

// A refused send leaves no row and tells that nothing was sent and what to
// do, then the engine's words (the driver's text and the engine's code).
TEST_P(SmallFlockCalvingRegisterTest, AFailedERegisterSendsNothingAndSaysWhatToDo)
{
    common::ereports::CentralReport broken = flockERegister();
    broken.where += QStringLiteral(" AND p.NO_SUCH_COLUMN = 1");
    const cattle::ERegisterOutcome out = cattle::sendERegister(
        *session, broken, QStringLiteral("p.") + calvingregistertest::flockTables().book, {QStringLiteral("Stado"), QStringLiteral("0812345")},
        {0, calvingregistertest::day(2024, 3, 1), calvingregistertest::day(2024, 3, 31)}, QStringLiteral("2024-04-01-101500"), QStringLiteral("I03"));
    ASSERT_FALSE(out.sent);
    ASSERT_FALSE(out.error.isEmpty());
    EXPECT_TRUE(out.error.contains(QStringLiteral(" # "))) << out.error.toStdString();
    EXPECT_FALSE(out.commitLost);
    EXPECT_EQ(cattle::eRegisterFailure(out), common::ereports::SendTexts().nothingSent + QStringLiteral("\n") + out.error);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {REG_EREGISTAR}")), QStringList{QStringLiteral("0")});
    // The connection gone while the send committed: the rows may have arrived.
    cattle::ERegisterOutcome lost = out;
    lost.commitLost = true;
    EXPECT_EQ(cattle::eRegisterFailure(lost), common::ereports::SendTexts().commitUnknown + QStringLiteral("\n") + out.error);
}

// The list of book I03 in the period, in register order: the flock's lambs
// with the dam's tattoo, the register text, the owner and his place; the lamb
// numbered before the period and the other book's are not there.
TEST_P(SmallFlockCalvingRegisterTest, TheRegistersListShowsTheBooksLambsOverTheFlocksTables)
{
    ASSERT_TRUE(datatest::insertRow<REG_KNJIGE>(*session, [](REG_KNJIGE &k) {
        k.OZNAKA = QStringLiteral("I03");
        k.NAZIV = QStringLiteral("IDF - Čačak");
    }));
    ASSERT_TRUE(session->access<REG_KNJIGE>().open());
    ASSERT_TRUE(session->access<REG_KNJIGE>().fetch(REG_KNJIGE::Key::PO_OZNACI));
    ui::Period period = ui::AppState::instance().period();
    period.from = calvingregistertest::day(2024, 3, 1);
    period.to = calvingregistertest::day(2024, 3, 31);
    ui::AppState::instance().setPeriod(period);

    cattle::RegisterProgram program;
    program.tables = calvingregistertest::flockTables();
    cattle::RegisterListOptions options;
    using enum common::RegisterViewTable;
    options.columns = {{.field = QStringLiteral("ACS"), .header = QStringLiteral("JAGNJE"), .picture = QStringLiteral("@s12")},
                       {.table = RegDam, .field = QStringLiteral("TETOVIR"), .header = QStringLiteral("MAJKA")},
                       {.field = QStringLiteral("DATUM"), .header = QStringLiteral("DATUM"), .picture = QStringLiteral("@d6.")},
                       {.designation = true},
                       {.table = RegOwner, .field = QStringLiteral("NAZIV"), .header = QStringLiteral("VLASNIK")},
                       {.table = RegPlace, .field = QStringLiteral("NAZIV"), .header = QStringLiteral("MESTO")}};
    int written = 0;
    const ui::ListDeclaration d = cattle::registerList(session.get(), program, options,
                                                       [&](data::Session &, ui::RowWrite, qint32, int) {
                                                           ++written;
                                                           return data::Result();
                                                       });
    ASSERT_EQ(d.primary, &PJAG::def());
    ui::RecordListView list(*session, d);
    ASSERT_TRUE(list.open());
    QStringList shown;
    for (int r = 0; r < list.rowCount(); ++r) {
        QStringList texts;
        for (const QString &t : list.row(r)->texts)
            texts << t.trimmed();
        shown << texts.join(u'|');
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("RS-L2|E1|05.03.2024|I03 2024     1|Đorđe Šćekić|Čačak"),
                                  QStringLiteral("RS-L1|E1|10.03.2024|I03 2024     2|Đorđe Šćekić|Čačak")}));
    EXPECT_EQ(written, 0);
}

// The lists of births of a period count their rows over the flock's own
// columns: every lamb of March, or one owner's; with a query, over the view.
TEST_P(SmallFlockCalvingRegisterTest, TheListsOfAPeriodCountTheFlocksLambs)
{
    datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) { v.SH_VLASNIKA = QStringLiteral("0002"); });
    datatest::insertRow<PJAG>(*session, [&](PJAG &j) {
        j.RECNO = QStringLiteral("R6");
        j.ACS = QStringLiteral("RS-L6");
        j.IDM = QStringLiteral("RS-E1");
        j.DATUM = calvingregistertest::day(2024, 3, 20);
        j.SH_VLASNIKA = QStringLiteral("0002");
    });
    ui::ListDeclaration d;
    d.primary = &PJAG::def();
    d.join(VLASNICI::def(), data::View::Join::LeftOuter, {{PJAG::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    d.column(QStringLiteral("JAGNJE"), PJAG::F::ACS, QStringLiteral("@s12"));
    d.order(QStringLiteral("&1) ID"), PJAG::Key::PO_IDM);
    const cattle::CalvingListPeriod period{[] { return calvingregistertest::day(2024, 3, 1); }, [] { return calvingregistertest::day(2024, 3, 31); },
                                           [] { return QStringLiteral("0001"); }};
    const cattle::CalvingCountColumns flock{QStringLiteral("PJAG"), QStringLiteral("DATUM"), QStringLiteral("SH_VLASNIKA")};
    const struct { cattle::CalvingListKind kind; const char *query; qint64 count; } cases[] = {
        {cattle::CalvingListKind::All, "", 5},      // four lambs of 0001 and one of 0002 in March
        {cattle::CalvingListKind::Owner, "", 4},
        {cattle::CalvingListKind::All, "VLA:SH_VLASNIKA = '0002'", 1},
    };
    for (const auto &c : cases) {
        cattle::CalvingCountRows rows(*session, d, c.kind, period, flock);
        if (*c.query)
            rows.setQuery(data::FilterExpression::parse(QString::fromLatin1(c.query), rows.scope()));
        ASSERT_TRUE(rows.open());
        EXPECT_EQ(rows.count(), c.count) << c.query;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockCalvingRegisterTest, HB_ENGINES);

} // namespace
