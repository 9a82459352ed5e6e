#pragma once
// An animal's identifier and tattoo changes on every engine, the fixture and
// the tests the two small-ruminant programs share, written once over the
// program's register traits P (flockregisterfixture.h) with the tables the
// change touches (KMLEKO, KPROIZ, KZAPO_NS, OPROIZ, REMARK, SPARN, SPARS,
// UPARENO, Owner), its identifier change (idProfile()), the columns whose
// references a test counts (referenceColumns()) and its flock profile
// (profile()). A failure at any statement leaves every table as it was and
// names the statement; the repeat of a logged change keeps a numbered birth
// row's own identifier and changes nothing the second time; the tattoo
// follows a female into her owner's births and production, and a failure
// undoes it.

#include "flockregisterfixture.h"

#include "common/registry/animalidchange.h"
#include "common/registry/animalprofile.h"
#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/tattoochange.h"

#include "platform/data/exec.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QShortcut>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <utility>

namespace flockregistrytest {

inline const QString kOld = QStringLiteral("RS1000000001");
inline const QString kNew = QStringLiteral("RS9000000009");

// A column a test counts the references of: a table and its field.
using ReferenceColumn = std::pair<const data::TableDef *, int>;

// The columns an identifier change renames, in the catalogue's order.
inline QList<ReferenceColumn> renamedColumns(const common::AnimalProfile &profile)
{
    QList<ReferenceColumn> out;
    for (const common::AnimalProfile::RenamedColumn &c : profile.renamedColumns)
        out.append({c.table, c.field});
    return out;
}

// A statement made to fail and the step its failure names.
struct FailingStep
{
    const char *table, *event;
    int step;
};

template<class P>
class RetaggingCases : public RowsFixture<P>
{
protected:
    using Base = RowsFixture<P>;
    using Animal = typename P::Animal;
    using Birth = typename P::Birth;
    using KMLEKO = typename P::KMLEKO;
    using KPROIZ = typename P::KPROIZ;
    using KZAPO_NS = typename P::KZAPO_NS;
    using OPROIZ = typename P::OPROIZ;
    using SPARN = typename P::SPARN;
    using SPARS = typename P::SPARS;
    using UPARENO = typename P::UPARENO;
    using Base::addAnimal;
    using Base::addBirth;
    using Base::exec;
    using Base::failOn;
    using Base::rows;
    using Base::shownMessages;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        for (const QString &owner : {u"0001"_s, u"0002"_s})
            ASSERT_TRUE(datatest::addOwner<typename P::Owner>(*this->session, owner));
    }

    // A dozen animals around the female kOld: offspring and grandchildren
    // that name her, her births, her own birth row, a pairing plan,
    // commission lines, production, test days, a lactation and a pairing.
    void addFamily()
    {
        using namespace Qt::StringLiterals;
        addAnimal(kOld, u"E1"_s, u"0001"_s, u"Ž"_s);
        addAnimal(u"RS2000000002"_s, u"R1"_s, u"0001"_s, u"M"_s);
        addAnimal(u"RS3000000003"_s, u"L1"_s, u"0001"_s, u"Ž"_s, [](Animal &o) { o.M_ID = kOld; });
        addAnimal(u"RS3000000004"_s, u"L2"_s, u"0001"_s, u"M"_s, [](Animal &o) { o.M_ID = kOld; });
        // One descendant holds her in every ancestor column.
        addAnimal(u"RS4000000005"_s, u"A1"_s, u"0002"_s, u"Ž"_s, [](Animal &o) {
            for (QString *f : {&o.O_ID, &o.OO_ID, &o.OM_ID, &o.MO_ID, &o.MM_ID, &o.OOO_ID, &o.OOM_ID, &o.OMO_ID,
                               &o.OMM_ID, &o.MOO_ID, &o.MOM_ID, &o.MMO_ID, &o.MMM_ID})
                *f = kOld;
        });
        for (int i = 6; i <= 12; ++i)
            addAnimal(u"RS500000000%1"_s.arg(i, 2, 10, QLatin1Char('0')).right(12), u"S%1"_s.arg(i), u"0002"_s, u"Ž"_s);
        addBirth([](Birth &p) { p.IDM = kOld; p.ACS = u"RS3000000003"_s; p.BROJ_REGISTRA = 4; });
        addBirth([](Birth &p) { p.IDM = kOld; p.ACS = u"RS3000000004"_s; });
        addBirth([](Birth &p) { p.ACS = kOld; p.BROJ_REGISTRA = 7; });
        addBirth([](Birth &p) { p.IDO = kOld; });
        data::Session &s = *this->session;
        ASSERT_TRUE(datatest::insertRow<SPARN>(s, [](SPARN &r) { r.ID = u"RS2000000002"_s; }));
        ASSERT_TRUE(datatest::insertRow<SPARS>(s, [](SPARS &r) {
            r.ID = u"RS2000000002"_s;
            r.ID_OVCE = kOld;
        }));
        int row = 0;
        for (auto fill : {+[](KZAPO_NS &k) { k.ID = kOld; }, +[](KZAPO_NS &k) { k.ID_O = kOld; },
                          +[](KZAPO_NS &k) { k.ID_M = kOld; }})
            ASSERT_TRUE(datatest::insertRow<KZAPO_NS>(s, [&](KZAPO_NS &k) {
                k.TETOVIR = u"K%1"_s.arg(++row);
                fill(k);
            }));
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(s, [](OPROIZ &p) { p.ACS = kOld; p.GODINA = 2024; }));
        ASSERT_TRUE(datatest::insertRow<KMLEKO>(s, [](KMLEKO &k) { k.ID = kOld; k.BCODE = u"B1"_s; }));
        ASSERT_TRUE(datatest::insertRow<KPROIZ>(s, [](KPROIZ &k) { k.ID = kOld; k.GODINA = 2024; }));
        ASSERT_TRUE(datatest::insertRow<UPARENO>(s, [](UPARENO &u) { u.IDG = kOld; u.BCODE = u"B2"_s; }));
    }

    // Every reference the program counts, the animal's own row included: how
    // many hold `id`, column by column.
    QStringList references(const QString &id)
    {
        using namespace Qt::StringLiterals;
        QStringList out;
        for (const auto &[table, field] : P::referenceColumns()) {
            const QString column = QString::fromLatin1(table->fields[field].column);
            const QVariant n = data::scalar(*this->session, u"SELECT COUNT(*) FROM {%1} WHERE %2 = :id"_s.arg(
                                                                QString::fromLatin1(table->label), column),
                                            {{u"id"_s, id}});
            out << u"%1.%2=%3"_s.arg(QString::fromLatin1(table->label), column).arg(n.toInt());
        }
        return out;
    }
    int logRows() { return data::scalar(*this->session, QStringLiteral("SELECT COUNT(*) FROM {REMARK}")).toInt(); }
    static int total(const QStringList &refs)
    {
        int n = 0;
        for (const QString &r : refs)
            n += r.section(u'=', 1).toInt();
        return n;
    }

    // The change window of `procedure` over the animal `acs`: each of `values` typed and OK pressed; whether it ended.
    bool change(const QString &procedure, const QString &acs, const QStringList &values)
    {
        using namespace Qt::StringLiterals;
        EXPECT_TRUE(this->windows->template access<Animal>().open());
        this->windows->template record<Animal>().ACS = acs;
        const data::Result fetched = this->windows->template access<Animal>().fetch(Animal::Key::PO_ACS);
        EXPECT_TRUE(fetched) << fetched.text().toStdString();
        bool ended = false;
        this->template callWindow<ui::WindowController>(procedure, ui::RequestCode::None, [&](ui::WindowController &w) {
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

public:
    // The identifier change with a statement of `steps` failing at a time:
    // every table as it was, nothing logged, the failing step named. The
    // test has laid out the family first.
    void failedStatementLeavesEveryTableAndNamesItsStep(std::span<const FailingStep> steps)
    {
        using namespace Qt::StringLiterals;
        const QStringList before = references(kOld);
        for (const FailingStep &c : steps) {
            SCOPED_TRACE(c.table);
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
            this->allowStatements(QString::fromLatin1(c.table));
        }
    }

    // The repeat of a logged change moves the rows written under the old
    // identifier since, but the `numberedKept` numbered birth rows of its
    // own; a second repeat changes nothing and nothing more is logged.
    void repeatKeepsTheNumberedBirthsOwnIdAndRunsTwiceToNoEffect(int numberedKept)
    {
        using namespace Qt::StringLiterals;
        addFamily();
        ASSERT_EQ(common::AnimalIdChange::rename(*this->session, P::idProfile(), kOld, kNew, 80000).outcome,
                  common::AnimalIdChange::Outcome::Renamed);
        // Rows written under the old identifier after the change.
        addBirth([](Birth &p) { p.ACS = kOld; p.BROJ_REGISTRA = 5; });
        addBirth([](Birth &p) { p.ACS = kOld; });
        addBirth([](Birth &p) { p.IDM = kOld; p.BROJ_REGISTRA = 9; });
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(*this->session, [](OPROIZ &p) { p.ACS = kOld; p.GODINA = 2025; }));
        const int logged = logRows();
        ASSERT_EQ(logged, 1);

        this->template callWindow<ui::ListWindow>(u"BrowseRemark"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            QPushButton *repeat = w.button(u"repeat"_s);
            ASSERT_TRUE(repeat);
            EXPECT_TRUE(repeat->isHidden());
            auto *key = w.window()->findChild<QShortcut *>(u"repeatKey"_s);
            ASSERT_TRUE(key);
            emit key->activated();
            EXPECT_FALSE(repeat->isHidden());
            w.runAction(u"repeat"_s);
            const QStringList once = references(kOld);
            EXPECT_EQ(total(once), numberedKept) << once.join(u' ').toStdString();   // the numbered rows' own
            EXPECT_EQ(datatest::countRows<Birth>(*this->session, {Birth::Field::ACS, Birth::Field::BROJ_REGISTRA}, {kOld, 5}), 1);
            const QStringList after = references(kNew);
            w.runAction(u"repeat"_s);
            EXPECT_EQ(references(kOld), once);
            EXPECT_EQ(references(kNew), after);
        });
        EXPECT_EQ(shownMessages(), QStringList(2, u"Ponovi promenu ID broja "_s + kOld + u" u "_s + kNew));
        EXPECT_EQ(logRows(), logged);
        EXPECT_EQ(datatest::countRows<Animal>(*this->session, {Animal::Field::ACS}, {kNew}), 1);
    }

    // A repeat whose third statement (the births' sire, after their dam and
    // their own unnumbered identifier) fails takes the first two back and
    // names the failing statement "02".
    void aRepeatFailingOnItsThirdStatementTakesTheFirstTwoBack()
    {
        using namespace Qt::StringLiterals;
        addFamily();
        ASSERT_EQ(common::AnimalIdChange::rename(*this->session, P::idProfile(), kOld, kNew, 80000).outcome,
                  common::AnimalIdChange::Outcome::Renamed);
        addBirth([](Birth &p) { p.IDM = kOld; });
        addBirth([](Birth &p) { p.ACS = kOld; });
        addBirth([](Birth &p) { p.IDO = kOld; });
        const QStringList before = references(kOld);
        failOn(u"PJAG"_s, u"UPDATE OF IDO"_s);
        this->template callWindow<ui::ListWindow>(u"BrowseRemark"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            emit w.window()->findChild<QShortcut *>(u"repeatKey"_s)->activated();
            w.runAction(u"repeat"_s);
        });
        EXPECT_EQ(references(kOld), before);
        ASSERT_FALSE(shownMessages().isEmpty());
        EXPECT_TRUE(shownMessages().last().startsWith(u"Transaction Error - "_s)) << shownMessages().last().toStdString();
        EXPECT_TRUE(shownMessages().last().contains(u" #02 "_s)) << shownMessages().last().toStdString();
        this->allowStatements(u"PJAG"_s);
    }

    // An empty log gives the repeat no change to run: revealed and pressed,
    // it asks nothing (no change of a blank identifier into a blank one).
    void anEmptyLogsRepeatAsksNothing()
    {
        using namespace Qt::StringLiterals;
        ASSERT_EQ(logRows(), 0);
        this->template callWindow<ui::ListWindow>(u"BrowseRemark"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            ASSERT_EQ(w.list()->rowCount(), 0);
            auto *key = w.window()->findChild<QShortcut *>(u"repeatKey"_s);
            ASSERT_TRUE(key);
            emit key->activated();
            w.runAction(u"repeat"_s);
        });
        EXPECT_EQ(shownMessages(), QStringList());
    }

    // The log's list shows a change's day and time centred under their
    // headings, the identifiers, the user and the workstation at the left.
    void logListCentresTheDayAndTime()
    {
        using namespace Qt::StringLiterals;
        addFamily();
        ASSERT_EQ(common::AnimalIdChange::rename(*this->session, P::idProfile(), kOld, kNew, 80000).outcome,
                  common::AnimalIdChange::Outcome::Renamed);
        this->template callWindow<ui::ListWindow>(u"BrowseRemark"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            QAbstractItemModel *model = w.list()->table()->model();
            ASSERT_EQ(model->rowCount(), 1);
            QHash<QString, Qt::Alignment> horizontal;
            for (int c = 0; c < model->columnCount(); ++c)
                horizontal.insert(model->headerData(c, Qt::Horizontal).toString(),
                                  Qt::Alignment(model->data(model->index(0, c), Qt::TextAlignmentRole).toInt())
                                      & Qt::AlignHorizontal_Mask);
            for (const QString &centred : {u"DATUM"_s, u"VREME"_s})
                EXPECT_EQ(horizontal.value(centred), Qt::AlignHCenter) << centred.toStdString();
            for (const QString &left : {u"STARI ID"_s, u"NOVI ID"_s, u"KORISNIK"_s, u"IME RACUNARA"_s})
                EXPECT_EQ(horizontal.value(left), Qt::AlignLeft) << left.toStdString();
        });
    }
};

// The tattoo changes over a female 100 and a male 200 of owner 0001, the
// male's offspring under his owner and under another with the same tattoos,
// four birth rows and the female's production.
template<class P>
class TattooChangeCases : public RetaggingCases<P>
{
protected:
    using Base = RetaggingCases<P>;
    using typename Base::Animal;
    using typename Base::Birth;
    using typename Base::OPROIZ;
    using Base::addAnimal;
    using Base::addBirth;
    using Base::change;
    using Base::failOn;
    using Base::rows;
    using Base::shownMessages;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        addAnimal(u"RS0000000100"_s, u"100"_s, u"0001"_s, u"Ž"_s);
        addAnimal(u"RS0000000200"_s, u"200"_s, u"0001"_s, u"M"_s);
        // The male's offspring under his owner and under another owner, with the same tattoos.
        for (const QString &owner : {u"0001"_s, u"0002"_s})
            addAnimal(u"RS00000003"_s + owner.right(2), u"3"_s + owner.right(2), owner, u"Ž"_s, [](Animal &o) {
                o.TETOVIR_M = u"100"_s;
                o.TETOVIR_O = u"200"_s;
                o.O = u"200"_s;
                o.OO = u"200"_s;
                o.MO = u"200"_s;
                o.MMO = u"200"_s;
                o.M = u"100"_s;
            });
        addBirth([](Birth &p) { p.TETOVIR_M = u"100"_s; p.IDM = u"RS0000000100"_s; });
        addBirth([](Birth &p) { p.TETOVIR_M = u"100"_s; p.IDM = u"RS0000000999"_s; });
        addBirth([](Birth &p) { p.TETOVIR_O = u"200"_s; p.IDO = u"RS0000000200"_s; });
        addBirth([](Birth &p) { p.TETOVIR_O = u"200"_s; p.IDO = u"RS0000000200"_s; p.SH_VLASNIKA = u"0002"_s; });
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(*this->session, [](OPROIZ &p) {
            p.ACS = u"RS0000000100"_s;
            p.TETOVIR = u"100"_s;
            p.SH_VLASNIKA = u"0001"_s;
        }));
    }
    // The first row of `sql`.
    QString rowsOf(const QString &sql) { return rows(sql).value(0); }
    QString tattoos()
    {
        return rowsOf(QStringLiteral("SELECT (SELECT TETOVIR FROM {Ovce} WHERE ACS = 'RS0000000100'), "
                                     "(SELECT TETOVIR FROM {Ovce} WHERE ACS = 'RS0000000200'), "
                                     "(SELECT TETOVIR FROM {OPROIZ} WHERE ACS = 'RS0000000100')"));
    }
    QString births()
    {
        QStringList out;
        for (int recno = 1; recno <= 4; ++recno)
            out << rowsOf(QStringLiteral("SELECT TETOVIR_M, TETOVIR_O FROM {PJAG} WHERE RECNO = '%1'").arg(recno));
        return out.join(u' ');
    }
    QString pedigree(const QString &acs)
    {
        return rowsOf(QStringLiteral("SELECT TETOVIR_M, M, TETOVIR_O, O, OO, MO, MMO FROM {Ovce} WHERE ACS = '%1'").arg(acs));
    }

public:
    // The female's tattoo through the window, then the male's: each followed
    // under its owner only; `afterMale` checks what the program follows the
    // male's tattoo into besides.
    void femaleAndMaleFollowedUnderTheirOwnerOnly(const std::function<void()> &afterMale)
    {
        using namespace Qt::StringLiterals;
        EXPECT_TRUE(change(u"MenjajTetovir"_s, u"RS0000000100"_s, {u"101"_s}));
        EXPECT_EQ(shownMessages(), QStringList{u"Promeni tetovir 100 u 101"_s});
        EXPECT_EQ(tattoos(), u"101/200/101"_s);
        EXPECT_EQ(births(), u"101/ 100/ /200 /200"_s);
        // A female's tattoo is not followed into her offspring's pedigree.
        EXPECT_EQ(pedigree(u"RS0000000301"_s), u"100/100/200/200/200/200/200"_s);

        const flock::TattooChangeResult male =
            flock::changeTattoo(*this->session, P::profile(), u"RS0000000200"_s, u"201"_s);
        ASSERT_TRUE(male.result) << male.result.text().toStdString();
        EXPECT_EQ(male.rows, 1);
        EXPECT_EQ(tattoos(), u"101/201/101"_s);
        afterMale();
        // Another owner's offspring keep the tattoo they were entered with.
        EXPECT_EQ(pedigree(u"RS0000000302"_s), u"100/100/200/200/200/200/200"_s);
    }

    void failureUndoesTheWholeChange()
    {
        using namespace Qt::StringLiterals;
        const QString before = tattoos() + births() + pedigree(u"RS0000000301"_s);
        failOn(u"Ovce"_s, u"UPDATE"_s);
        const flock::TattooChangeResult r =
            flock::changeTattoo(*this->session, P::profile(), u"RS0000000200"_s, u"201"_s);
        EXPECT_FALSE(r.result);
        EXPECT_EQ(tattoos() + births() + pedigree(u"RS0000000301"_s), before);
        // Through the window the user hears that nothing changed, then the engine's words.
        EXPECT_TRUE(change(u"MenjajTetovir"_s, u"RS0000000200"_s, {u"201"_s}));
        EXPECT_EQ(tattoos() + births() + pedigree(u"RS0000000301"_s), before);
        ASSERT_EQ(shownMessages().size(), 2);
        EXPECT_TRUE(shownMessages().last().startsWith(u"Tetovir nije promenjen: nijedan zapis nije izmenjen."_s))
            << shownMessages().last().toStdString();
        EXPECT_TRUE(shownMessages().last().contains(u"forced"_s)) << shownMessages().last().toStdString();
        this->allowStatements(u"Ovce"_s);
        this->answerMessages();
        // An animal without a tattoo is not changed.
        addAnimal(u"RS0000000400"_s, QString(), u"0001"_s, u"Ž"_s);
        EXPECT_TRUE(change(u"MenjajTetovir"_s, u"RS0000000400"_s, {u"400"_s}));
        EXPECT_EQ(shownMessages(), QStringList{u"Ne mogu se remarkirati neobelezena grla!"_s});
    }
};

} // namespace flockregistrytest

// The identifier change's suite `Suite` of the program whose traits are
// `Traits`, on every engine; the program writes its tests into it.
#define FLOCK_RETAGGING_SUITE(Suite, Traits)                                                                          \
    class Suite : public flockregistrytest::RetaggingCases<Traits>                                                    \
    {                                                                                                                 \
    };                                                                                                                \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES)

// The tattoo change's tests of the program whose traits are `Traits`, as the
// suite `Suite`, on every engine; the program adds its own to the suite after it.
#define FLOCK_TATTOO_CHANGE_TESTS(Suite, Traits)                                                                      \
    class Suite : public flockregistrytest::TattooChangeCases<Traits>                                                 \
    {                                                                                                                 \
    };                                                                                                                \
    TEST_P(Suite, FailureUndoesTheWholeChange) { failureUndoesTheWholeChange(); }                                     \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES)
