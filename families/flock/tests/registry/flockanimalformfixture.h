#pragma once
// The animal's form (flock::FlockForm) in a small-ruminant program's tests,
// over the program's register traits P (flockregisterfixture.h): run over an
// animal, typed into and read back from the register.

#include "flockregisterfixture.h"

#include "families/flock/registry/flockform.h"

#include "platform/ui/form/formfield.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

namespace flockregistrytest {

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
