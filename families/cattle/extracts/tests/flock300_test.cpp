// The 300 extract over the small flock (common/extracts/tests/flockextracts.h):
// the work table filled and read back, the subsidy list's rows and the list's
// columns, and the roles the flock's profile leaves empty refused by name.

#include "families/cattle/extracts/extract300.h"

#include "common/extracts/tests/flockextracts.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

using extractstest::FlockExtracts;
using extractstest::ids;
using extractstest::kLambed;
using extractstest::kServed;

// The 300 extract over the flock: the youngest (the ram by his last service) up to the
// limit, then the ewes lambed in the period, into the flock's work table; its lines,
// the subsidy list's rows and the list's columns come from that table.
TEST_P(FlockExtracts, The300ExtractFillsTheFlocksWorkTableAndReadsItBack)
{
    // The twins' second row is the last lambing of its day.
    for (const auto &[row, lamb] : {std::pair{"2", "RS12"}, {"3", "RS11"}}) {
        data::Statement s(*session, u"UPDATE {PJAG} SET ACS = :lamb WHERE RECNO = :row"_s);
        s.bind(u"lamb"_s, QString::fromLatin1(lamb));
        s.bind(u"row"_s, QString::fromLatin1(row));
        ASSERT_TRUE(s.exec());
    }
    cattle::extracts::Extract300Rules rules;
    rules.maleCalves = false;
    const cattle::extracts::Extract300Period period{kLambed - 30, kLambed + 30, 1};
    int count = 0;
    const data::Result r = cattle::extracts::fill300Table(*session, profile, period, rules, &count);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(rows(u"SELECT RBR, ACS, HB, POL, DATUMJ, ACS_JAG, O_ID, M_ID, SH_VLASNIKA, VLASNIK FROM {X3_IZVOD} "
                   "ORDER BY RBR"_s),
              (QStringList{u"1|RS09|HB-90|M|%1||||101|Petrovic Jovan"_s.arg(kServed),
                           u"301|RS01|HB:HB-10|Ž|%1|RS11|RS09|RS00|101|Petrovic Jovan"_s.arg(kLambed)}));

    data::Result read;
    const QList<ex::ExtractLine> lines = cattle::extracts::extract300Lines(*session, profile, &read);
    ASSERT_TRUE(read) << read.text().toStdString();
    ASSERT_EQ(ids(lines), QStringList{u"RS09"_s});
    EXPECT_EQ(lines[0].lastCalving, kServed);
    EXPECT_EQ(lines[0].sex, u"M"_s);
    EXPECT_EQ(lines[0].ownerCode, u"101"_s);
    EXPECT_EQ(lines[0].holding, u"RS123"_s);   // the owner's, the table keeps none
    EXPECT_EQ(lines[0].office, u"3"_s);

    report::MemoryRowSource subsidy;
    ASSERT_TRUE(cattle::extracts::subsidyRows(*session, profile, subsidy));
    QString error;
    ASSERT_TRUE(subsidy.open(&error));
    QStringList listed;
    for (report::Row row; subsidy.next(row);)
        listed << QStringList{row.value(u"RBR"_s).toString(), row.value(u"ACS"_s).toString(),
                              row.value(u"DATUMJ"_s).toString(), row.value(u"ACS_JAG"_s).toString()}
                      .join(u'|');
    EXPECT_EQ(listed, QStringList{u"1|RS01|%1|RS11"_s.arg(kLambed)});

    // The first pass read into rows: the ewe lambed lately; the ram has no lambing.
    const QList<cattle::extracts::Extract300Row> built = cattle::extracts::build300(*session, profile, {kLambed - 30, kLambed + 30}, &read);
    ASSERT_TRUE(read) << read.text().toStdString();
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built[0].id, u"RS01"_s);
    EXPECT_EQ(built[0].calf, u"RS11"_s);
    EXPECT_EQ(built[0].lastInsemination, kServed);
    EXPECT_EQ(built[0].damHerdBook, u"HB-5"_s);

    // The list shows the columns the flock's table has, in its two orders.
    ui::ListOf<smallherd::X3_IZVOD> list;
    cattle::extracts::declare300List(list, profile, {u"PO_ACS"_s, u"PO_DATUMU"_s, u"ACS"_s, u"@s20"_s});
    QStringList shown;
    for (const ui::ListColumn &c : list.columns)
        shown << c.header + u':' + QString::fromLatin1(smallherd::X3_IZVOD::def().fields[c.field].name);
    EXPECT_EQ(shown, (QStringList{u"ACS:ACS"_s, u"TETOVIR:TETOVIR"_s, u"HB:HB"_s, u"DATUM:DATUM"_s, u"OTAC:O_ID"_s,
                                  u"ID MAJKE:M_ID"_s, u"VLASNIK:VLASNIK"_s}));
    ASSERT_EQ(list.orders.size(), 2);
    EXPECT_EQ(list.orders[0].key, int(smallherd::X3_IZVOD::Key::PO_ACS));
    EXPECT_EQ(list.orders[1].key, int(smallherd::X3_IZVOD::Key::PO_DATUMU));
}

TEST_P(FlockExtracts, The300ExtractsRolesTheFlockDoesNotKeepAreRefusedByName)
{
    const struct
    {
        const char *what;
        std::function<data::Result(data::Session &, const ex::ExtractProfile &)> run;
        const char *named;
    } cases[] = {
        {"300 extract without its work table",
         [](data::Session &s, const ex::ExtractProfile &p) {
             ex::ExtractProfile without = p;
             without.work300 = {};
             return cattle::extracts::fill300Table(s, without, {}, {});
         },
         "300 extract's work table"},
        {"300 extract's matings without the sex",
         [](data::Session &s, const ex::ExtractProfile &p) {
             ex::ExtractProfile without = p;
             without.animals.sex.clear();
             return cattle::extracts::fill300Table(s, without, {}, {});
         },
         "animal's sex"},
    };
    for (const auto &c : cases) {
        const data::Result r = c.run(*session, profile);
        ASSERT_FALSE(r) << c.what;
        EXPECT_TRUE(r.text().contains(QString::fromLatin1(c.named))) << c.what << ": " << r.text().toStdString();
    }
}

// FlockExtracts runs on every engine: its instantiation is in flockoriginfile_test.cpp.

} // namespace
