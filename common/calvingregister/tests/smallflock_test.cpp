// The calving register's export and e-register over the small flock on each
// engine: the lambing register PJAG (one row per lamb, the dam IDM) joined
// with the dams in Ovce and the owners, under the flock's own columns and
// layout; the e-register's rows land in the flock's central table; the
// register's windows read the flock's books; the register's list of a book
// shows the flock's lambs with their dams, owners and places; the lists of a
// period count the flock's lambs.

#include "common/calvingregister/calvinglists.h"
#include "common/calvingregister/eregister.h"
#include "common/calvingregister/registerdialog.h"
#include "common/calvingregister/registerexport.h"
#include "common/calvingregister/registerlist.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/tests/support/enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/REG_EREGISTAR.h"
#include "smallherd_dict/tables/REG_KNJIGE.h"
#include "smallherd_dict/tables/REG_ORGANIZACIJE.h"
#include "smallherd_dict/tables/VLASNICI.h"
#include "smallherd_dict/tables/MESTA.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QFile>

namespace {

using namespace smallherd;

qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// The flock's register as a sheep program fills it: the dam in the sheep
// register by her identifier, a short export of its own.
common::RegisterTables flockTables()
{
    common::RegisterTables t;
    t.calvings = QStringLiteral("PJAG");
    t.animals = QStringLiteral("Ovce");
    t.owners = QStringLiteral("VLASNICI");
    t.rowId = QStringLiteral("RECNO");
    t.dam = QStringLiteral("IDM");
    t.owner = QStringLiteral("SH_VLASNIKA");
    t.birthDay = QStringLiteral("DATUM");
    t.book = QStringLiteral("KNJIGA");
    t.registerYear = QStringLiteral("GODREG");
    t.registerNumber = QStringLiteral("BROJ_REGISTRA");
    t.animalIdentifier = QStringLiteral("ACS");
    t.ownerCode = QStringLiteral("SH_VLASNIKA");
    // The list's roles: places with their services, the books, the register order.
    t.places = QStringLiteral("MESTA");
    t.services = QStringLiteral("Sluzbe");
    t.books = QStringLiteral("REG_KNJIGE");
    t.registerKey = QStringLiteral("PO_REGISTRU");
    t.ownerPlace = QStringLiteral("SH_MESTA");
    t.placeCode = QStringLiteral("SH_MESTA");
    t.placeService = QStringLiteral("SH_SLUZBE");
    t.serviceNumber = QStringLiteral("SH_SLUZBE");
    t.bookCode = QStringLiteral("OZNAKA");
    t.bookName = QStringLiteral("NAZIV");
    t.exportHeader = QStringLiteral("JAGNJE\tMAJKA\tDATUM\tKNJIGA\tBROJ\tVLASNIK");
    t.exportColumns = {{common::RegCalving, QStringLiteral("ACS")},
                       {common::RegDam, QStringLiteral("TETOVIR")},
                       {common::RegCalving, QStringLiteral("DATUM"), QStringLiteral("@d6.")},
                       {common::RegCalving, QStringLiteral("KNJIGA")},
                       {common::RegCalving, QStringLiteral("BROJ_REGISTRA"), QStringLiteral("@n_5")},
                       {common::RegOwner, QStringLiteral("NAZIV")}};
    return t;
}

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

class SmallFlockCalvingRegisterTest : public datatest::DatabaseTest
{
protected:
    SmallFlockCalvingRegisterTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("0001");
            v.NAZIV = QStringLiteral("Đorđe Šćekić");
            v.SH_MESTA = QStringLiteral("32000");
        });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = QStringLiteral("32000");
            m.NAZIV = QStringLiteral("Čačak");
            m.SH_SLUZBE = 3;
        });
        datatest::insertRow<Ovce>(*session, [](Ovce &o) {
            o.ACS = QStringLiteral("RS-E1");
            o.TETOVIR = QStringLiteral("E1");
            o.SH_VLASNIKA = QStringLiteral("0001");
        });
        // Two numbered lambs of book I03, one of V03, one outside the register,
        // one numbered before the period.
        lamb(QStringLiteral("R1"), QStringLiteral("RS-L1"), day(2024, 3, 10), QStringLiteral("I03"), 2);
        lamb(QStringLiteral("R2"), QStringLiteral("RS-L2"), day(2024, 3, 5), QStringLiteral("I03"), 1);
        lamb(QStringLiteral("R3"), QStringLiteral("RS-L3"), day(2024, 3, 7), QStringLiteral("V03"), 1);
        lamb(QStringLiteral("R4"), QStringLiteral("RS-L4"), day(2024, 3, 8), QString(), 0);
        lamb(QStringLiteral("R5"), QStringLiteral("RS-L5"), day(2024, 2, 1), QStringLiteral("I03"), 9);
    }

    void lamb(const QString &row, const QString &acs, qint32 on, const QString &book, qint32 number)
    {
        datatest::insertRow<PJAG>(*session, [&](PJAG &j) {
            j.RECNO = row;
            j.ACS = acs;
            j.IDM = QStringLiteral("RS-E1");
            j.DATUM = on;
            j.KNJIGA = book;
            j.GODREG = number ? 2024 : 0;
            j.BROJ_REGISTRA = number;
            j.SH_VLASNIKA = QStringLiteral("0001");
        });
    }
};

TEST_P(SmallFlockCalvingRegisterTest, ExportWritesTheFlocksLayoutByDateOrByBook)
{
    const QString path = folder.filePath(QStringLiteral("register.txt"));
    const auto exported = [&](const common::RegisterExportRequest &request) {
        EXPECT_TRUE(common::RegisterExport::write(*session, flockTables(), path, request));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return core::decodeText(file.readAll(), core::CodePage::Cp1250);
    };
    common::RegisterExportRequest request{QStringLiteral("Stado"), QStringLiteral("IDF - Čačak"), day(2024, 3, 1),
                                          day(2024, 3, 31), QString()};
    const QString head = QStringLiteral("Stado\tIDF - Čačak\t01.03.2024-31.03.2024\r\n"
                                        "JAGNJE\tMAJKA\tDATUM\tKNJIGA\tBROJ\tVLASNIK\r\n");
    EXPECT_EQ(exported(request), head + QStringLiteral("RS-L2\tE1\t05.03.2024\tI03\t    1\tĐorđe Šćekić\r\n"
                                                       "RS-L3\tE1\t07.03.2024\tV03\t    1\tĐorđe Šćekić\r\n"
                                                       "RS-L4\tE1\t08.03.2024\t\t    0\tĐorđe Šćekić\r\n"
                                                       "RS-L1\tE1\t10.03.2024\tI03\t    2\tĐorđe Šćekić\r\n"));
    request.book = QStringLiteral("I03");
    request.registerOrder = true;
    EXPECT_EQ(exported(request), head + QStringLiteral("RS-L2\tE1\t05.03.2024\tI03\t    1\tĐorđe Šćekić\r\n"
                                                       "RS-L1\tE1\t10.03.2024\tI03\t    2\tĐorđe Šćekić\r\n"));
}

TEST_P(SmallFlockCalvingRegisterTest, ERegisterSendsTheBooksNumberedLambsUnderItsCode)
{
    const QString table = QStringLiteral("REG_ORGANIZACIJE");
    const QString flag = QStringLiteral("OVCE_REGISTAR");
    EXPECT_FALSE(common::eRegisterAllowed(*session, QStringLiteral("0812345"), table, flag));
    ASSERT_TRUE(datatest::insertRow<REG_ORGANIZACIJE>(*session, [](REG_ORGANIZACIJE &o) {
        o.IDOOO = QStringLiteral("0812345");
        o.OVCE_REGISTAR = 1;
    }));
    EXPECT_TRUE(common::eRegisterAllowed(*session, QStringLiteral(" 0812345 "), table, flag));

    const common::ERegisterOutcome out = common::sendERegister(
        *session, flockERegister(), QStringLiteral("p.") + flockTables().book, {QStringLiteral("Stado"), QStringLiteral("0812345")},
        {0, day(2024, 3, 1), day(2024, 3, 31)}, QStringLiteral("2024-04-01-101500"), QStringLiteral("I03"));
    ASSERT_TRUE(out.sent) << out.error.toStdString();
    EXPECT_EQ(out.rows, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD_OZNAKA, NAZIVOOO, IDOOO, KNJIGA, GODREG, BROJ, ACS, IDM, DATUM"
                                  " FROM {REG_EREGISTAR} ORDER BY BROJ")),
              (QStringList{QStringLiteral("2024-04-01-101500|Stado|0812345|I03|2024|1|RS-L2|RS-E1|%1").arg(day(2024, 3, 5)),
                           QStringLiteral("2024-04-01-101500|Stado|0812345|I03|2024|2|RS-L1|RS-E1|%1").arg(day(2024, 3, 10))}));
}

TEST_P(SmallFlockCalvingRegisterTest, TheWindowsReadTheBooksThroughTheBookRoles)
{
    ASSERT_TRUE(datatest::insertRow<REG_KNJIGE>(*session, [](REG_KNJIGE &k) {
        k.OZNAKA = QStringLiteral("I03");
        k.NAZIV = QStringLiteral("IDF - Čačak");
    }));
    const common::RegisterBooks books = common::registerBooks(
        {.table = QStringLiteral("REG_KNJIGE"), .key = QStringLiteral("PO_OZNACI"), .code = QStringLiteral("OZNAKA"),
         .name = QStringLiteral("NAZIV")});
    QString name;
    EXPECT_TRUE(books.fetch(*session, QStringLiteral("I03"), &name));
    EXPECT_EQ(name, QStringLiteral("IDF - Čačak"));
    EXPECT_EQ(books.chosen(*session), QStringLiteral("I03"));
    EXPECT_FALSE(books.fetch(*session, QStringLiteral("X99"), &name));
    EXPECT_TRUE(name.isEmpty());
    books.position(*session, QStringLiteral("V03"));
    EXPECT_EQ(session->record<REG_KNJIGE>().OZNAKA, QStringLiteral("V03"));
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
    period.from = day(2024, 3, 1);
    period.to = day(2024, 3, 31);
    ui::AppState::instance().setPeriod(period);

    common::RegisterProgram program;
    program.tables = flockTables();
    common::RegisterListOptions options;
    using enum common::RegisterViewTable;
    options.columns = {{.field = QStringLiteral("ACS"), .header = QStringLiteral("JAGNJE"), .picture = QStringLiteral("@s12")},
                       {.table = RegDam, .field = QStringLiteral("TETOVIR"), .header = QStringLiteral("MAJKA")},
                       {.field = QStringLiteral("DATUM"), .header = QStringLiteral("DATUM"), .picture = QStringLiteral("@d6.")},
                       {.designation = true},
                       {.table = RegOwner, .field = QStringLiteral("NAZIV"), .header = QStringLiteral("VLASNIK")},
                       {.table = RegPlace, .field = QStringLiteral("NAZIV"), .header = QStringLiteral("MESTO")}};
    int written = 0;
    const ui::ListDeclaration d = common::registerList(session.get(), program, options,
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
        j.DATUM = day(2024, 3, 20);
        j.SH_VLASNIKA = QStringLiteral("0002");
    });
    ui::ListDeclaration d;
    d.primary = &PJAG::def();
    d.join(VLASNICI::def(), data::View::Join::LeftOuter, {{PJAG::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    d.column(QStringLiteral("JAGNJE"), PJAG::F::ACS, QStringLiteral("@s12"));
    d.order(QStringLiteral("&1) ID"), PJAG::Key::PO_IDM);
    const common::CalvingListPeriod period{[] { return day(2024, 3, 1); }, [] { return day(2024, 3, 31); },
                                           [] { return QStringLiteral("0001"); }};
    const common::CalvingCountColumns flock{QStringLiteral("PJAG"), QStringLiteral("DATUM"), QStringLiteral("SH_VLASNIKA")};
    const struct { common::CalvingListKind kind; const char *query; qint64 count; } cases[] = {
        {common::CalvingListKind::All, "", 5},      // four lambs of 0001 and one of 0002 in March
        {common::CalvingListKind::Owner, "", 4},
        {common::CalvingListKind::All, "VLA:SH_VLASNIKA = '0002'", 1},
    };
    for (const auto &c : cases) {
        common::CalvingCountRows rows(*session, d, c.kind, period, flock);
        if (*c.query)
            rows.setQuery(data::FilterExpression::parse(QString::fromLatin1(c.query), rows.scope()));
        ASSERT_TRUE(rows.open());
        EXPECT_EQ(rows.count(), c.count) << c.query;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockCalvingRegisterTest, HB_ENGINES);

} // namespace
