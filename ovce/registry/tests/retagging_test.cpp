// A sheep's tattoo and identifier changes on every engine: the identifier
// moves in every reference of the catalogue and the log gets one row, a
// failure at any statement leaves every table as it was and names the
// statement; the repeat of a logged change keeps a numbered lamb's own
// identifier and changes nothing the second time; the tattoo follows a ewe
// into her owner's lambings and production, a ram's also into his owner's
// sheep's sire lines, and a failure undoes it.

#include "sheeprows.h"

#include "ovce/registry/retagging.h"
#include "ovce/registry/sheepprofile.h"

#include "common/registry/animalidchange.h"
#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/tattoochange.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/KMLEKO.h"
#include "ovce_dict/tables/KPROIZ.h"
#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/REMARK.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/UPARENO.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace ovce;

const QString kOld = u"RS1000000001"_s;
const QString kNew = u"RS9000000009"_s;

class OvceRetagging : public ovce_registry_test::SheepRowsTest
{
protected:
    void SetUp() override
    {
        SheepRowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &owner : {u"0001"_s, u"0002"_s})
            ASSERT_TRUE(datatest::addOwner<VLASNICI>(*session, owner));
    }

    void exec(const QString &sql)
    {
        const data::Result r = data::exec(*session, sql);
        ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    }

    // A dozen sheep around the ewe kOld: lambs and grandchildren that name
    // her, her lambings, her own lamb row, a pairing plan, commission lines,
    // production, test days, a lactation and a pairing.
    void addFamily()
    {
        addSheep(kOld, u"E1"_s, u"0001"_s, u"Ž"_s);
        addSheep(u"RS2000000002"_s, u"R1"_s, u"0001"_s, u"M"_s);
        addSheep(u"RS3000000003"_s, u"L1"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.M_ID = kOld; });
        addSheep(u"RS3000000004"_s, u"L2"_s, u"0001"_s, u"M"_s, [](Ovce &o) { o.M_ID = kOld; });
        // One descendant holds her in every ancestor column.
        addSheep(u"RS4000000005"_s, u"A1"_s, u"0002"_s, u"Ž"_s, [](Ovce &o) {
            for (QString *f : {&o.O_ID, &o.OO_ID, &o.OM_ID, &o.MO_ID, &o.MM_ID, &o.OOO_ID, &o.OOM_ID, &o.OMO_ID,
                               &o.OMM_ID, &o.MOO_ID, &o.MOM_ID, &o.MMO_ID, &o.MMM_ID})
                *f = kOld;
        });
        for (int i = 6; i <= 12; ++i)
            addSheep(u"RS500000000%1"_s.arg(i, 2, 10, QLatin1Char('0')).right(12), u"S%1"_s.arg(i), u"0002"_s, u"Ž"_s);
        addLamb([](PJAG &p) { p.IDM = kOld; p.ACS = u"RS3000000003"_s; p.BROJ_REGISTRA = 4; });
        addLamb([](PJAG &p) { p.IDM = kOld; p.ACS = u"RS3000000004"_s; });
        addLamb([](PJAG &p) { p.ACS = kOld; p.BROJ_REGISTRA = 7; });
        addLamb([](PJAG &p) { p.IDO = kOld; });
        ASSERT_TRUE(datatest::insertRow<SPARN>(*session, [](SPARN &s) { s.ID = u"RS2000000002"_s; }));
        ASSERT_TRUE(datatest::insertRow<SPARS>(*session, [](SPARS &s) {
            s.ID = u"RS2000000002"_s;
            s.ID_OVCE = kOld;
        }));
        int row = 0;
        for (auto fill : {+[](KZAPO_NS &k) { k.ID = kOld; }, +[](KZAPO_NS &k) { k.ID_O = kOld; },
                          +[](KZAPO_NS &k) { k.ID_M = kOld; }})
            ASSERT_TRUE(datatest::insertRow<KZAPO_NS>(*session, [&](KZAPO_NS &k) {
                k.TETOVIR = u"K%1"_s.arg(++row);
                fill(k);
            }));
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) { p.ACS = kOld; p.GODINA = 2024; }));
        ASSERT_TRUE(datatest::insertRow<KMLEKO>(*session, [](KMLEKO &k) { k.ID = kOld; k.BCODE = u"B1"_s; }));
        ASSERT_TRUE(datatest::insertRow<KPROIZ>(*session, [](KPROIZ &k) { k.ID = kOld; k.GODINA = 2024; }));
        ASSERT_TRUE(datatest::insertRow<UPARENO>(*session, [](UPARENO &u) { u.IDG = kOld; u.BCODE = u"B2"_s; }));
    }

    // Every reference of the catalogue, the sheep's own row included: how
    // many hold `id`, column by column.
    QStringList references(const QString &id)
    {
        QStringList out;
        auto count = [&](const data::TableDef &t, int field) {
            const QString column = QString::fromLatin1(t.fields[field].column);
            const QVariant n = data::scalar(*session, u"SELECT COUNT(*) FROM {%1} WHERE %2 = :id"_s.arg(
                                                          QString::fromLatin1(t.label), column),
                                            {{u"id"_s, id}});
            out << u"%1.%2=%3"_s.arg(QString::fromLatin1(t.label), column).arg(n.toInt());
        };
        for (const common::AnimalProfile::RenamedColumn &c : sheepIdProfile().renamedColumns)
            count(*c.table, c.field);
        count(Ovce::def(), Ovce::Field::ACS);
        return out;
    }
    int logRows() { return data::scalar(*session, u"SELECT COUNT(*) FROM {REMARK}"_s).toInt(); }
    int total(const QStringList &refs)
    {
        int n = 0;
        for (const QString &r : refs)
            n += r.section(u'=', 1).toInt();
        return n;
    }

    // Every statement of `event` on `table` fails from now on.
    void failOn(const QString &table, const QString &event)
    {
        static int n = 0;
        ++n;
        if (isPostgres()) {
            exec(u"CREATE OR REPLACE FUNCTION pg_temp.ot_fail_now() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'forced'; "
                 "END $$ LANGUAGE plpgsql"_s);
            exec(u"CREATE TRIGGER ot_fail_%1 BEFORE %2 ON {%3} FOR EACH ROW EXECUTE FUNCTION pg_temp.ot_fail_now()"_s.arg(n).arg(
                event, table));
        } else {
            const data::TableDef *t = ovce::dictionary().table(table.toLatin1().constData());
            exec(u"CREATE TRIGGER ot_fail_%1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'forced'); END"_s.arg(n).arg(
                event, QString::fromLatin1(t->sqlName)));
        }
    }

    // The change window of `procedure` over the sheep `acs`: `value` typed, OK pressed; whether it ended.
    bool change(const QString &procedure, const QString &acs, const QStringList &values)
    {
        EXPECT_TRUE(windows->access<Ovce>().open());
        windows->record<Ovce>().ACS = acs;
        const data::Result fetched = windows->access<Ovce>().fetch(Ovce::Key::PO_ACS);
        EXPECT_TRUE(fetched) << fetched.text().toStdString();
        bool ended = false;
        callWindow<ui::WindowController>(procedure, RequestCode::None, [&](ui::WindowController &w) {
            auto *entry = w.window()->findChild<QLineEdit *>(u"new"_s);
            auto *ok = w.window()->findChild<QPushButton *>(u"ok"_s);
            ASSERT_TRUE(entry && ok);
            for (const QString &v : values) {
                entry->setText(v);
                ok->click();
            }
            ended = !w.isOpen();
        });
        return ended;
    }
};

TEST_P(OvceRetagging, IdChangeMovesEveryReferenceAndLogsOneRow)
{
    addFamily();
    const QStringList before = references(kOld);
    ASSERT_EQ(total(before), 28);
    ui::AppState::instance().setLoginName(u"operater"_s);
    const int beeps = ui::MessageBox::beepCount();
    // Eleven characters are refused with a beep and the window stays; twelve are taken.
    EXPECT_TRUE(change(u"MenjajID"_s, kOld, {kNew.left(11), kNew}));
    EXPECT_GT(ui::MessageBox::beepCount(), beeps);
    EXPECT_EQ(shownMessages(), QStringList{u"Promeni ID broj "_s + kOld + u" u "_s + kNew});
    EXPECT_EQ(total(references(kOld)), 0);
    EXPECT_EQ(references(kNew), before);
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(data::scalar(*session, u"SELECT NOVI_ID || '/' || KORISNIK || '/' || SH_VLASNIKA FROM {REMARK}"_s).toString(),
              kNew + u"/operater/0001"_s);
}

TEST_P(OvceRetagging, FailedStatementLeavesEveryTableAndNamesItsStep)
{
    addFamily();
    const QStringList before = references(kOld);
    const struct { const char *table, *event; int step; } cases[] = {
        {"PJAG", "UPDATE", 1},      {"Ovce", "UPDATE", 3},      {"KZAPO_NS", "UPDATE", 20}, {"OPROIZ", "UPDATE", 25},
        {"UPARENO", "UPDATE", 28},  {"REMARK", "INSERT", 23},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        if (isPostgres())
            exec(u"DROP TRIGGER IF EXISTS ot_fail_%1 ON {%2}"_s.arg(QString::number(&c - cases), QString::fromLatin1(c.table)));
        failOn(QString::fromLatin1(c.table), QString::fromLatin1(c.event));
        EXPECT_TRUE(change(u"MenjajID"_s, kOld, {kNew}));
        EXPECT_EQ(references(kOld), before);
        EXPECT_EQ(total(references(kNew)), 0);
        EXPECT_EQ(logRows(), 0);
        ASSERT_FALSE(shownMessages().isEmpty());
        EXPECT_TRUE(shownMessages().last().startsWith(u"Transaction Error - "_s)) << shownMessages().last().toStdString();
        EXPECT_TRUE(shownMessages().last().contains(u" #%1 "_s.arg(c.step, 2, 10, QLatin1Char('0'))))
            << shownMessages().last().toStdString();
        // The next case fails further on: this table takes its statements again.
        if (isPostgres())
            exec(u"DROP FUNCTION pg_temp.ot_fail_now() CASCADE"_s);
        else
            exec(u"DROP TRIGGER ot_fail_%1"_s.arg(&c - cases + 1));
    }
}

TEST_P(OvceRetagging, RepeatKeepsANumberedLambsOwnIdAndRunsTwiceToNoEffect)
{
    addFamily();
    ASSERT_EQ(common::AnimalIdChange::rename(*session, sheepIdProfile(), kOld, kNew, 80000).outcome,
              common::AnimalIdChange::Outcome::Renamed);
    // Rows written under the old identifier after the change.
    addLamb([](PJAG &p) { p.ACS = kOld; p.BROJ_REGISTRA = 5; });
    addLamb([](PJAG &p) { p.ACS = kOld; });
    addLamb([](PJAG &p) { p.IDM = kOld; p.BROJ_REGISTRA = 9; });
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) { p.ACS = kOld; p.GODINA = 2025; }));
    const int logged = logRows();
    ASSERT_EQ(logged, 1);

    callWindow<ui::ListWindow>(u"BrowseRemark"_s, RequestCode::None, [&](ui::ListWindow &w) {
        QPushButton *repeat = w.button(u"repeat"_s);
        ASSERT_TRUE(repeat);
        EXPECT_TRUE(repeat->isHidden());
        auto *key = w.window()->findChild<QShortcut *>(u"repeatKey"_s);
        ASSERT_TRUE(key);
        emit key->activated();
        EXPECT_FALSE(repeat->isHidden());
        w.runAction(u"repeat"_s);
        const QStringList once = references(kOld);
        EXPECT_EQ(total(once), 1) << once.join(u' ').toStdString();   // the numbered lamb's own row
        EXPECT_EQ(datatest::countRows<PJAG>(*session, {PJAG::Field::ACS, PJAG::Field::BROJ_REGISTRA}, {kOld, 5}), 1);
        const QStringList after = references(kNew);
        w.runAction(u"repeat"_s);
        EXPECT_EQ(references(kOld), once);
        EXPECT_EQ(references(kNew), after);
    });
    EXPECT_EQ(shownMessages(), QStringList(2, u"Ponovi promenu ID broja "_s + kOld + u" u "_s + kNew));
    EXPECT_EQ(logRows(), logged);
    EXPECT_EQ(datatest::countRows<Ovce>(*session, {Ovce::Field::ACS}, {kNew}), 1);
}

class OvceTattooChange : public OvceRetagging
{
protected:
    void SetUp() override
    {
        OvceRetagging::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheep(u"RS0000000100"_s, u"100"_s, u"0001"_s, u"Ž"_s);
        addSheep(u"RS0000000200"_s, u"200"_s, u"0001"_s, u"M"_s);
        // The ram's offspring under his owner and under another owner, with the same tattoos.
        for (const QString &owner : {u"0001"_s, u"0002"_s})
            addSheep(u"RS00000003"_s + owner.right(2), u"3"_s + owner.right(2), owner, u"Ž"_s, [](Ovce &o) {
                o.TETOVIR_M = u"100"_s;
                o.TETOVIR_O = u"200"_s;
                o.O = u"200"_s;
                o.OO = u"200"_s;
                o.MO = u"200"_s;
                o.MMO = u"200"_s;
                o.M = u"100"_s;
            });
        addLamb([](PJAG &p) { p.TETOVIR_M = u"100"_s; p.IDM = u"RS0000000100"_s; });
        addLamb([](PJAG &p) { p.TETOVIR_M = u"100"_s; p.IDM = u"RS0000000999"_s; });
        addLamb([](PJAG &p) { p.TETOVIR_O = u"200"_s; p.IDO = u"RS0000000200"_s; });
        addLamb([](PJAG &p) { p.TETOVIR_O = u"200"_s; p.IDO = u"RS0000000200"_s; p.SH_VLASNIKA = u"0002"_s; });
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) {
            p.ACS = u"RS0000000100"_s;
            p.TETOVIR = u"100"_s;
            p.SH_VLASNIKA = u"0001"_s;
        }));
    }
    // The first row of `sql`.
    QString rowsOf(const QString &sql) { return rows(sql).value(0); }
    QString tattoos()
    {
        return rowsOf(u"SELECT (SELECT TETOVIR FROM {Ovce} WHERE ACS = 'RS0000000100'), "
                      "(SELECT TETOVIR FROM {Ovce} WHERE ACS = 'RS0000000200'), "
                      "(SELECT TETOVIR FROM {OPROIZ} WHERE ACS = 'RS0000000100')"_s);
    }
    QString lambs()
    {
        QStringList out;
        for (int recno = 1; recno <= 4; ++recno)
            out << rowsOf(u"SELECT TETOVIR_M, TETOVIR_O FROM {PJAG} WHERE RECNO = '%1'"_s.arg(recno));
        return out.join(u' ');
    }
    QString pedigree(const QString &acs)
    {
        return rowsOf(u"SELECT TETOVIR_M, M, TETOVIR_O, O, OO, MO, MMO FROM {Ovce} WHERE ACS = '%1'"_s.arg(acs));
    }
};

TEST_P(OvceTattooChange, EweAndRamFollowedUnderTheirOwnerOnly)
{
    EXPECT_TRUE(change(u"MenjajTetovir"_s, u"RS0000000100"_s, {u"101"_s}));
    EXPECT_EQ(shownMessages(), QStringList{u"Promeni tetovir 100 u 101"_s});
    EXPECT_EQ(tattoos(), u"101/200/101"_s);
    EXPECT_EQ(lambs(), u"101/ 100/ /200 /200"_s);
    // A ewe's tattoo is not followed into her offspring's pedigree.
    EXPECT_EQ(pedigree(u"RS0000000301"_s), u"100/100/200/200/200/200/200"_s);

    const common::flock::TattooChangeResult ram =
        common::flock::changeTattoo(*session, sheepProfile(), u"RS0000000200"_s, u"201"_s);
    ASSERT_TRUE(ram.result) << ram.result.text().toStdString();
    EXPECT_EQ(ram.rows, 1);
    EXPECT_EQ(tattoos(), u"101/201/101"_s);
    EXPECT_EQ(pedigree(u"RS0000000301"_s), u"100/100/201/201/201/201/201"_s);
    EXPECT_EQ(pedigree(u"RS0000000302"_s), u"100/100/200/200/200/200/200"_s);
}

TEST_P(OvceTattooChange, FailureUndoesTheWholeChange)
{
    const QString before = tattoos() + lambs() + pedigree(u"RS0000000301"_s);
    failOn(u"Ovce"_s, u"UPDATE"_s);
    const common::flock::TattooChangeResult r =
        common::flock::changeTattoo(*session, sheepProfile(), u"RS0000000200"_s, u"201"_s);
    EXPECT_FALSE(r.result);
    EXPECT_EQ(tattoos() + lambs() + pedigree(u"RS0000000301"_s), before);
    // A sheep without a tattoo is not changed.
    addSheep(u"RS0000000400"_s, QString(), u"0001"_s, u"Ž"_s);
    EXPECT_TRUE(change(u"MenjajTetovir"_s, u"RS0000000400"_s, {u"400"_s}));
    EXPECT_EQ(shownMessages(), QStringList{u"Ne mogu se remarkirati neobelezena grla!"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRetagging, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, OvceTattooChange, HB_ENGINES);

} // namespace
