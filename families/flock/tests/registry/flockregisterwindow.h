#pragma once
// The register's list window (flock::FlockRegister, "BrowseOvce") and
// one owner's flock (flock::OwnerFlock, "OvceVlasnika") in a
// small-ruminant program's tests, the helpers written once over the program's
// register traits P (flockregisterfixture.h): the window opened and acted on,
// a row found by its tattoo, the tattoos listed, a button's visibility and
// the database's own counts of the animals a condition takes; the animal's
// form (flock::FlockForm) run over an animal, typed into and read
// back from the register.

#include "flockregisterfixture.h"

#include "families/flock/registry/flockform.h"
#include "families/flock/registry/flockregister.h"
#include "families/flock/registry/ownerflock.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtGui/QColor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace flockregistrytest {

template<class P>
class RegisterWindowFixture : public RegisterFixture<P>
{
protected:
    using Register = flock::FlockRegister;

    // Opens the register and acts on it; the test fails when it does not open.
    void withRegister(const std::function<void(Register &)> &act)
    {
        bool opened = false;
        this->template callWindow<Register>(QStringLiteral("BrowseOvce"), ui::RequestCode::None, [&](Register &w) {
            opened = true;
            act(w);
        });
        EXPECT_TRUE(opened);
    }

    // Moves the register's current row to the animal with `tattoo`, paging on as the user does.
    static bool moveTo(Register &w, const QString &tattoo)
    {
        ui::RecordListView &list = *w.list();
        list.first();
        for (int guard = 0; guard < 100; ++guard) {
            if (list.current() && list.current()->texts.value(0).trimmed() == tattoo)
                return true;
            const ui::ListRow *before = list.current();
            list.nextRecord();
            QApplication::processEvents();
            if (list.current() == before)
                break;
        }
        return false;
    }

    static QStringList tattoos(const Register &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0).trimmed();
        return out;
    }

    static bool shown(Register &w, const QString &button)
    {
        QPushButton *b = w.button(button);
        EXPECT_TRUE(b) << button.toStdString();
        return b && b->isVisibleTo(w.widget());
    }

    // A query that finds nothing empties the register and disables each of
    // `needRows`; `opened` prepares the register before the query, `emptied`
    // checks what the program's register shows once it is empty.
    void anEmptyListDisablesTheButtonsThatNeedARow(const QStringList &needRows,
                                                   const std::function<void(Register &)> &opened,
                                                   const std::function<void(Register &)> &emptied)
    {
        using namespace Qt::StringLiterals;
        withRegister([&](Register &w) {
            opened(w);
            ASSERT_TRUE(w.setQuery(u"OVC:TETOVIR = 'NONE'"_s));
            QApplication::processEvents();
            EXPECT_EQ(w.list()->rowCount(), 0);
            for (const QString &b : needRows)
                EXPECT_FALSE(w.button(b)->isEnabled()) << b.toStdString();
            emptied(w);
        });
    }

    // The database's own counts, in the counters' order, of the animals that match `where`.
    QList<qint64> counted(const QString &where, const QVariantMap &values = {})
    {
        const QString sql = QStringLiteral("SELECT COUNT(*), "
                                           "SUM(CASE WHEN SILJEZE = 1 THEN 1 ELSE 0 END), "
                                           "SUM(CASE WHEN POL <> 'M' AND SILJEZE = 0 THEN 1 ELSE 0 END), "
                                           "SUM(CASE WHEN POL = 'M' AND SILJEZE = 0 THEN 1 ELSE 0 END) "
                                           "FROM {Ovce} WHERE ")
                            + where;
        QList<qint64> out;
        for (const QString &v : this->rows(sql, values).value(0).split(u'|'))
            out << v.toLongLong();
        return out;
    }
};

// One owner's flock: P names besides its owners' table (VLASNICI) and what
// it puts in the owner's buffer before the flock opens (flockOwner).
template<class P>
class OwnerFlockWindowFixture : public RegisterFixture<P>
{
protected:
    using OwnerFlock = flock::OwnerFlock;
    using VLASNICI = typename P::VLASNICI;

    // The owners 0001, 0002 and 0003, each as the owners' list leaves it in its buffer.
    void SetUp() override
    {
        RegisterFixture<P>::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        for (const char *code : {"0001", "0002", "0003"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*this->session, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                P::flockOwner(r);
            }));
    }

    // Opens the flock of `owner` as the owners' list does, and acts on it;
    // the test fails when it does not open.
    void withFlock(const QString &owner, const std::function<void(OwnerFlock &)> &act)
    {
        VLASNICI &buffer = this->windows->template record<VLASNICI>();
        buffer = VLASNICI();
        buffer.SH_VLASNIKA = owner;
        P::flockOwner(buffer);
        bool opened = false;
        this->template callWindow<OwnerFlock>(QStringLiteral("OvceVlasnika"), ui::RequestCode::None, [&](OwnerFlock &w) {
            opened = true;
            act(w);
        });
        EXPECT_TRUE(opened);
    }

    static QStringList tattoos(const OwnerFlock &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0).trimmed();
        return out;
    }

    static bool moveTo(OwnerFlock &w, const QString &tattoo)
    {
        ui::RecordListView &list = *w.list();
        list.first();
        for (int guard = 0; guard < 20; ++guard) {
            if (list.current() && list.current()->texts.value(0).trimmed() == tattoo) {
                QApplication::processEvents();
                return true;
            }
            list.nextRecord();
        }
        return false;
    }

    static bool shown(OwnerFlock &w, const QString &button)
    {
        QPushButton *b = w.button(button);
        EXPECT_TRUE(b) << button.toStdString();
        return b && b->isVisibleTo(w.widget());
    }

    // An animal of a test's flock: its identifier, tattoo, owner, sex (UTF-8),
    // whether it is a yearling, its culling day and its breed (none: left empty).
    struct FlockAnimal
    {
        const char *acs = nullptr;
        const char *tattoo = nullptr;
        const char *owner = "0001";
        const char *sex = nullptr;
        int yearling = 0;
        int culled = 0;
        const char *breed = nullptr;
    };

    // The test's flock, each animal's last birth a stale 5 the flock refreshes;
    // then owner 0001's births, numbered on from 1 and their tattoos
    // `birthPrefix` and the number, of the dams and days `births`.
    void addFlock(std::initializer_list<FlockAnimal> animals, const QString &birthPrefix,
                  std::initializer_list<std::pair<const char *, qint32>> births)
    {
        using namespace Qt::StringLiterals;
        using Animal = typename P::Animal;
        using Birth = typename P::Birth;
        data::Session &s = *this->session;
        for (const FlockAnimal &a : animals)
            ASSERT_TRUE(datatest::insertRow<Animal>(s, [&](Animal &o) {
                o.ACS = QString::fromLatin1(a.acs);
                o.TETOVIR = QString::fromLatin1(a.tattoo);
                o.SH_VLASNIKA = QString::fromLatin1(a.owner);
                if (a.breed)
                    o.RASA = QString::fromLatin1(a.breed);
                o.POL = QString::fromUtf8(a.sex);
                o.SILJEZE = quint8(a.yearling);
                o.DATUMIZL = a.culled;
                o.JAG_DATUM = 5;
            }));
        int n = 0;
        for (const auto &[dam, day] : births)
            ASSERT_TRUE(datatest::insertRow<Birth>(s, [&](Birth &p) {
                p.RECNO = QString::number(++n);
                p.SH_VLASNIKA = u"0001"_s;
                p.TETOVIR = birthPrefix + QString::number(n);
                p.IDM = QString::fromLatin1(dam);
                p.DATUM = day;
            }));
    }

    // An owner without animals: the flock is empty, with the culled ones too,
    // and each of the program's `buttons` that need an animal is disabled.
    void anOwnerWithoutAnimalsDisablesTheButtons(const QStringList &buttons)
    {
        using namespace Qt::StringLiterals;
        withFlock(u"0003"_s, [&](OwnerFlock &w) {
            EXPECT_EQ(w.list()->rowCount(), 0);
            for (const QString &b : buttons)
                EXPECT_FALSE(w.button(b)->isEnabled()) << b.toStdString();
            w.activeBox()->setChecked(false);
            QApplication::processEvents();
            EXPECT_EQ(w.list()->rowCount(), 0);
        });
    }

    // What a program's flock of owner 0001 shows: the living animals'
    // tattoos, the program's own checks as the flock opens (opened) and once
    // its counters are shown (counted), the last births written to the
    // owner's animals and the day another owner's animal keeps.
    struct LivingFlock
    {
        QStringList tattoos{};
        std::function<void(OwnerFlock &)> opened{};
        std::function<void(OwnerFlock &)> counted{};
        QStringList lastBirths{};
        QString otherOwnersAnimal{};
    };

    // The flock opens on the living animals; their counters, "Ukupno:", the
    // females, the males and "Šilježad:", count a yearling male as a
    // yearling; with the culled ones shown a culled animal is blue (culling
    // wins over the yearling) and a yearling green. The flock's last birth
    // is written to each of the owner's animals, none to another owner's.
    void showsTheOwnersLivingAnimalsWithTheirLastBirth(const LivingFlock &c)
    {
        using namespace Qt::StringLiterals;
        withFlock(u"0001"_s, [&](OwnerFlock &w) {
            c.opened(w);
            EXPECT_TRUE(w.activeBox()->isChecked());
            EXPECT_EQ(tattoos(w), c.tattoos);
            w.totalsBar()->box()->setChecked(true);
            QApplication::processEvents();
            EXPECT_EQ(w.counters(), (QList<qint64>{4, 1, 2, 1}));
            c.counted(w);
            w.activeBox()->setChecked(false);
            QApplication::processEvents();
            ASSERT_TRUE(moveTo(w, u"C1"_s));
            EXPECT_EQ(w.list()->current()->colours.text, QColor(0, 0, 255));
            ASSERT_TRUE(moveTo(w, u"Y1"_s));
            EXPECT_EQ(w.list()->current()->colours.text, QColor(0, 128, 0));
        });
        EXPECT_EQ(this->rows(u"SELECT ACS, JAG_DATUM FROM {Ovce} WHERE SH_VLASNIKA = '0001' ORDER BY ACS"_s),
                  c.lastBirths);
        EXPECT_EQ(this->rows(u"SELECT JAG_DATUM FROM {Ovce} WHERE ACS = '%1'"_s.arg(c.otherOwnersAnimal)),
                  QStringList{u"5"_s});
    }
};

// The animal's form, in either variant.
template<class P>
class AnimalFormFixture : public RegisterFixture<P>
{
protected:
    using Form = flock::FlockForm;
    using Animal = typename P::Animal;

    // Runs the form `name` with `request` and acts on it; with `acs`, over
    // that animal of the register (the buffer cleared first).
    ui::ResponseCode runForm(const QString &name, ui::RequestCode request, const std::function<void(Form &)> &act,
                             const QString &acs = {})
    {
        if (!acs.isEmpty()) {
            this->windows->template record<Animal>() = Animal();
            this->windows->template record<Animal>().ACS = acs;
        }
        return this->template callWindow<Form>(name, request, act);
    }

    // Types `text` into the form's entry of `field` and leaves it, which takes it.
    static void type(Form &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        ASSERT_TRUE(f) << field;
        f->typeText(text);
        EXPECT_TRUE(f->accept()) << field;
    }

    // The register's `column` of the animal `acs`, as text.
    QString value(const QString &acs, const QString &column)
    {
        return this->rows(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM {Ovce} WHERE ACS = :a"),
                          {{QStringLiteral("a"), acs}})
            .value(0);
    }

    // A new animal of owner 0001 saved through UpdateOvce: `tattoo` and `acs`
    // typed, its parents' tattoos TO and TM and identifiers `sire` and `dam`,
    // then the entries `more` (field, text).
    void addWithParents(const QString &tattoo, const QString &acs, const QString &sire, const QString &dam,
                        std::initializer_list<std::pair<int, const char *>> more = {})
    {
        using F = typename Animal::Field;
        EXPECT_EQ(runForm(QStringLiteral("UpdateOvce"), ui::RequestCode::Insert, [&](Form &f) {
                      for (auto [field, text] : {std::pair{int(F::TETOVIR), tattoo}, {int(F::ACS), acs},
                                                 {int(F::SH_VLASNIKA), QStringLiteral("0001")},
                                                 {int(F::TETOVIR_O), QStringLiteral("TO")},
                                                 {int(F::TETOVIR_M), QStringLiteral("TM")}, {int(F::O_ID), sire},
                                                 {int(F::M_ID), dam}})
                          type(f, field, text);
                      for (auto [field, text] : more)
                          type(f, field, QString::fromLatin1(text));
                      EXPECT_TRUE(f.pressOk());
                  }),
                  ui::ResponseCode::Completed)
            << acs.toStdString();
    }

    // A production row of `year` for each of the animals `acs` of owner 0001.
    void addProduction(std::initializer_list<const char *> acs, int year)
    {
        using Production = typename P::OPROIZ;
        for (const char *a : acs)
            ASSERT_TRUE(datatest::insertRow<Production>(*this->session, [&](Production &p) {
                p.ACS = QString::fromLatin1(a);
                p.SH_VLASNIKA = QStringLiteral("0001");
                p.GODINA = year;
            }));
    }

    // The animal `acs` given `owner` in UpdateOvce, its identifier read only
    // there, the form's question answered `answer`: saved.
    void changeOwner(const QString &acs, int answer, const QString &owner = QStringLiteral("0002"))
    {
        this->messages->setAnswer(answer);
        EXPECT_EQ(runForm(QStringLiteral("UpdateOvce"), ui::RequestCode::Change, [&](Form &f) {
                      EXPECT_TRUE(f.field(Animal::Field::ACS)->isReadOnly());
                      type(f, Animal::Field::SH_VLASNIKA, owner);
                      EXPECT_TRUE(f.pressOk());
                  }, acs),
                  ui::ResponseCode::Completed)
            << acs.toStdString();
    }

    // A new animal `acs` in the form `name`: a female "U RASI" at first, of
    // the register year of its birth, the next year's when born from October
    // on (`september` typed, then `october`, the first of the year `year`);
    // saved whatever its parents' identifiers, the form warning of them or
    // not (`warns`).
    void expectRegisterYearFromBirthDate(const QString &name, const QString &acs, const QString &september,
                                         const QString &october, int year, bool warns)
    {
        using namespace Qt::StringLiterals;
        const qsizetype shownBefore = this->messages->messages().size();
        EXPECT_EQ(runForm(name, ui::RequestCode::Insert, [&](Form &f) {
                      EXPECT_EQ(f.record<Animal>().POL, u"Ž"_s);
                      EXPECT_EQ(f.record<Animal>().OZNAKE, u"U RASI"_s);
                      type(f, Animal::Field::TETOVIR, u"N1"_s);
                      type(f, Animal::Field::ACS, acs);
                      type(f, Animal::Field::DATUM, september);
                      EXPECT_EQ(f.record<Animal>().GODREG, year);
                      type(f, Animal::Field::DATUM, october);
                      EXPECT_EQ(f.record<Animal>().GODREG, year + 1);
                      EXPECT_TRUE(f.pressOk());
                  }),
                  ui::ResponseCode::Completed)
            << name.toStdString();
        EXPECT_EQ(value(acs, u"GODREG"_s), QString::number(year + 1)) << name.toStdString();
        EXPECT_EQ(this->shownMessages().mid(shownBefore).contains(u"ID brojevi roditelja nisu uneti!"_s), warns)
            << name.toStdString();
    }

    // A refused owner change: the animal `acs` of owner 0001, whose births
    // stand and to whom a production row of `year` is added, its class first
    // set to `classBefore` (empty: left), given owner 0002 in UpdateOvce while
    // another workstation changes its class to "X" first. The births' and the
    // production rows' counts and the animal's columns `animal` read `before`
    // the change and `after` it.
    struct RefusedOwnerChange
    {
        const char *acs;
        int year;
        QString animal;
        QString classBefore;
        QStringList before;
        QStringList after;
    };

    void expectRefusedOwnerChange(const RefusedOwnerChange &c)
    {
        using namespace Qt::StringLiterals;
        addProduction({c.acs}, c.year);
        const QString all = u"SELECT (SELECT COUNT(*) FROM {PJAG} WHERE SH_VLASNIKA = '0001'), "
                            "(SELECT COUNT(*) FROM {OPROIZ} WHERE SH_VLASNIKA = '0001'), "
                            "(SELECT %1 FROM {Ovce} WHERE ACS = '%2')"_s.arg(c.animal, QString::fromLatin1(c.acs));
        if (!c.classBefore.isEmpty())
            this->exec(u"UPDATE {Ovce} SET KLASA = '%1' WHERE ACS = '%2'"_s.arg(c.classBefore, QString::fromLatin1(c.acs)));
        ASSERT_EQ(this->rows(all), c.before);
        this->messages->setAnswer(1);
        runForm(u"UpdateOvce"_s, ui::RequestCode::Change, [&](Form &f) {
            type(f, Animal::Field::SH_VLASNIKA, u"0002"_s);
            // Another workstation changes the animal first: this write is refused.
            this->exec(u"UPDATE {Ovce} SET KLASA = 'X' WHERE ACS = '%1'"_s.arg(QString::fromLatin1(c.acs)));
            EXPECT_FALSE(f.pressOk());
            f.pressCancel();
        }, QString::fromLatin1(c.acs));
        EXPECT_EQ(this->rows(all), c.after);
    }
};

} // namespace flockregistrytest
