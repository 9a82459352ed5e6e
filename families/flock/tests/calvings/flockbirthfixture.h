#pragma once
// The birth register's windows of a small-ruminant program on each engine:
// the program's tables, a small flock (two owners, two females with their
// pedigrees, three males of both owners, one culled), the clock standing at
// the program's hour of 1 March 2025, the register's procedures on the
// windows' own session and every message answered and recorded.
//
// P names the program's engine test (Engine), its record types (Animal,
// Births, Owners, Breeds), its name, the clock's hour, the procedures it
// registers (registerProcedures), the breed of its flock, the flock's animals
// (flock(), a span of FlockAnimal) and the first female's tattoo (damTattoo),
// which every birth row of the fixture carries.

#include "families/flock/tests/flockday.h"
#include "families/flock/tests/frame/flockwindowsfixture.h"
#include "platform/ui/tests/support/windowdriver.h"

#include "families/flock/calvings/flockbirthrules.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>

namespace flockbirthtest {

// A birth row of a period's duplicate identifiers: its row key, its dam, the
// young one's identifier, and whether it lies in the period (10 January 2025)
// or a year before.
struct DuplicateRow
{
    const char *recno, *dam, *acs;
    bool inside;
};

using flocktest::day;

// One animal of the fixture's flock: its identifier, tattoo, owner, sex,
// birth day, key, culling day and pedigree (sire's and dam's tattoos, the
// grandparents' identifiers).
struct FlockAnimal
{
    const char *acs, *tattoo, *owner, *sex;
    qint32 born;
    int key = 0;
    qint32 culled = 0;
    const char *sire = "", *dam = "", *oo = "", *mo = "", *mm = "";
};

// The record types a program's struct names, in one line:
//
//   struct LambingTraits : flockbirthtest::BirthTables<ovcetest::EngineTest, ovce::Ovce, ovce::PJAG, ovce::VLASNICI,
//                                                      ovce::Rase> { ... };
template<class EngineT, class AnimalT, class BirthsT, class OwnersT, class BreedsT>
struct BirthTables
{
    using Engine = EngineT;
    using Animal = AnimalT;
    using Births = BirthsT;
    using Owners = OwnersT;
    using Breeds = BreedsT;
};

template<class P>
class BirthFixture : public flockframetest::WindowsFixture<P>
{
protected:
    using Windows = flockframetest::WindowsFixture<P>;
    using Windows::frame;
    using Windows::messages;
    using Windows::registry;
    using Windows::state;
    using Windows::windows;
    using Engine = typename P::Engine;
    using Animal = typename P::Animal;
    using Births = typename P::Births;

    void SetUp() override
    {
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 3, 1), P::clockTime), 11);
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        flock::setFlockStartupShift(5);
        this->openWindows(
            [this](ui::ProcedureRegistry &r) {
                P::registerProcedures(r);
                r.add(QStringLiteral("OdDoDatuma"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                      [this](const ui::ProcedureCall &) { return periodAnswer; });
            },
            1366, 768);
        if (this->HasFatalFailure())
            return;
        flock();
    }

    void TearDown() override
    {
        this->closeWindows();
        clockGuard.reset();
        Engine::TearDown();
    }

    void flock()
    {
        using Owners = typename P::Owners;
        using Breeds = typename P::Breeds;
        data::Session &s = *this->session;
        for (const char *code : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<Owners>(s, [&](Owners &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(code);
            }));
        ASSERT_TRUE(datatest::insertRow<Breeds>(s, [](Breeds &r) { r.RASA = P::breed; }));
        for (const FlockAnimal &x : P::flock())
            ASSERT_TRUE(datatest::insertRow<Animal>(s, [&](Animal &o) {
                o.ACS = QString::fromLatin1(x.acs);
                o.TETOVIR = QString::fromLatin1(x.tattoo);
                o.SH_VLASNIKA = QString::fromLatin1(x.owner);
                o.POL = QString::fromUtf8(x.sex);
                o.DATUM = x.born;
                o.RASA = P::breed;
                o.KLJUC = x.key;
                o.DATUMIZL = x.culled;
                o.SILJEZE = 1;
                o.TETOVIR_O = QString::fromLatin1(x.sire);
                o.TETOVIR_M = QString::fromLatin1(x.dam);
                o.OO = QString::fromLatin1(x.oo);
                o.MO = QString::fromLatin1(x.mo);
                o.MM = QString::fromLatin1(x.mm);
                o.HB = QStringLiteral("HB-") + QString::fromLatin1(x.tattoo);
            }));
    }

    // A birth row as the register holds it.
    bool birth(const QString &recno, const QString &dam, qint32 on, const QString &type,
                 const std::function<void(Births &)> &more = {})
    {
        return datatest::insertRow<Births>(*this->session, [&](Births &p) {
            p.RECNO = recno;
            p.SH_VLASNIKA = QStringLiteral("0001");
            p.IDM = dam;
            p.TETOVIR_M = P::damTattoo;
            p.DATUM = on;
            p.TIP = type;
            if (more)
                more(p);
        });
    }

    // The rows `rows` in place of every birth of the register.
    void duplicateRows(std::span<const DuplicateRow> rows)
    {
        data::Statement clear(*this->session, QStringLiteral("DELETE FROM {PJAG}"));
        ASSERT_TRUE(clear.exec());
        for (const DuplicateRow &r : rows)
            ASSERT_TRUE(birth(QString::fromLatin1(r.recno), QString::fromLatin1(r.dam),
                              r.inside ? day(2025, 1, 10) : day(2024, 1, 10), QStringLiteral("J"),
                              [&](Births &p) { p.ACS = QString::fromLatin1(r.acs); }));
    }

    // A birth of the flock's first female in the breed's register of 2024
    // (register owner 0001), `more` writing the rest of the row.
    void registered(const QString &recno, qint32 on, const std::function<void(Births &)> &more)
    {
        ASSERT_TRUE(birth(recno, QString::fromLatin1(P::flock()[0].acs), on, QStringLiteral("J"), [&](Births &p) {
            p.RASA = P::breed;
            p.REGVLASNIK = QStringLiteral("0001");
            p.GODREG = 2024;
            more(p);
        }));
    }

    ui::ProcedureCall caller()
    {
        ui::ProcedureCall c;
        c.name = QStringLiteral("Frame");
        c.session = windows;
        c.frame = frame.get();
        c.caller = frame.get();
        return c;
    }

    template<class W>
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        const ui::ProcedureCall c = caller();
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, request, c, frame.get()); });
    }

    // The animal the caller stands on (the form of one dam finds her there),
    // in the session's buffer.
    void currentAnimal(const QString &acs)
    {
        data::TableAccess &t = windows->template access<Animal>();
        ASSERT_TRUE(t.open());
        windows->template record<Animal>().ACS = acs;
        ASSERT_TRUE(t.fetch(Animal::Key::PO_ACS));
    }

    QStringList column(const QString &sql)
    {
        QStringList out;
        data::Statement st(*this->session, sql);
        EXPECT_TRUE(st.exec());
        while (st.next()) {
            QStringList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString().trimmed();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    // The texts of a list's column, row by row.
    static QStringList texts(const ui::ListWindow &w, int column)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(column).trimmed();
        return out;
    }

    // The register form's owner: its "..." opens the owners' list, and so
    // does a code no owner carries; the owner picked is the row's.
    void expectOwnerPickedFromTheOwnersList(int ownerField)
    {
        using Owners = typename P::Owners;
        int opened = 0;
        registry.add(QStringLiteral("BrowseVLASNICI"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [&](const ui::ProcedureCall &) {
                         ++opened;
                         windows->template record<Owners>().SH_VLASNIKA = QStringLiteral("0002");
                         return ui::ResponseCode::Completed;
                     });
        this->template callWindow<ui::FormWindow>(QStringLiteral("UpdateJagnjenja"), ui::RequestCode::Insert,
                                                  [&](ui::FormWindow &form) {
            ui::FormField *owner = form.field(ownerField);
            ASSERT_TRUE(owner);
            auto *entry = qobject_cast<QLineEdit *>(owner->widget());
            ASSERT_TRUE(entry && owner->lookupButton());
            EXPECT_TRUE(owner->lookupButton()->isVisibleTo(form.window()));
            owner->lookupButton()->click();
            EXPECT_EQ(opened, 1);
            EXPECT_EQ(entry->text().trimmed(), QStringLiteral("0002"));
            owner->typeText(QStringLiteral("9999"));
            EXPECT_TRUE(owner->accept());
            EXPECT_EQ(opened, 2);
            EXPECT_EQ(entry->text().trimmed(), QStringLiteral("0002"));
        });
    }

    // The register form's sire, typed by his tattoo and the field left as a
    // user leaves it (the cursor already in the next field): the owner's male
    // of that tattoo gives his identifier; a tattoo the owner has no male of
    // opens the males' list, and the list closed without a choice clears the
    // identifier typed before and says so.
    void expectSireFoundByHisTattoo(int ownerField, int tattooField, int idField)
    {
        const FlockAnimal &male = P::flock()[2];
        int opened = 0;
        registry.remove(QStringLiteral("SelektOvanTet"));
        registry.add(QStringLiteral("SelektOvanTet"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [&](const ui::ProcedureCall &) {
                         ++opened;
                         return ui::ResponseCode::Cancelled;
                     });
        this->template callWindow<ui::FormWindow>(QStringLiteral("UpdateJagnjenja"), ui::RequestCode::Insert,
                                                  [&](ui::FormWindow &form) {
            type(form, ownerField, QString::fromLatin1(male.owner));
            ui::FormField *tattoo = form.field(tattooField);
            ui::FormField *id = form.field(idField);
            ASSERT_TRUE(tattoo && id);
            tattoo->typeText(QString::fromLatin1(male.tattoo));
            EXPECT_TRUE(tattoo->accept());
            EXPECT_EQ(opened, 0);
            EXPECT_EQ(qobject_cast<QLineEdit *>(id->widget())->text().trimmed(), QString::fromLatin1(male.acs));

            tattoo->typeText(QStringLiteral("NEMA"));
            EXPECT_FALSE(tattoo->accept());
            EXPECT_EQ(opened, 1);
            EXPECT_TRUE(qobject_cast<QLineEdit *>(id->widget())->text().trimmed().isEmpty());
            EXPECT_TRUE(this->shownMessages().contains(QStringLiteral("Obratite paznju na ID ovna.")))
                << this->shownMessages().join(QStringLiteral(" / ")).toStdString();
            form.pressCancel();
        });
    }

    // The register form opened at its own size shows every value beside the
    // owner whole: the owner's name and the register's owner after it stand
    // inside the first column, not cut by the column beside it.
    void expectTheOwnersRowWhole()
    {
        this->template callWindow<ui::FormWindow>(QStringLiteral("UpdateJagnjenja"), ui::RequestCode::Insert,
                                                  [&](ui::FormWindow &form) {
            // As a 1366x768 screen holds it: as wide as it asks, its whole height.
            QWidget *window = form.window();
            window->resize(window->sizeHint().width(), qMax(window->sizeHint().height(), 700));
            window->show();
            QList<QLabel *> labels;
            for (const char *name : {"VLA:IME", "PJA:REGVLASNIK"}) {
                auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
                ASSERT_TRUE(label) << name;
                labels << label;
            }
            // Laid out on the next turns of the event loop: a loaded machine only takes longer.
            const auto whole = [&] {
                for (const QLabel *l : labels)
                    if (l->width() < l->sizeHint().width())
                        return false;
                return true;
            };
            EXPECT_TRUE(QTest::qWaitFor(whole, 120000))
                << labels[0]->width() << "/" << labels[0]->sizeHint().width() << ", " << labels[1]->width() << "/"
                << labels[1]->sizeHint().width();
            form.pressCancel();
        });
    }

    // Types `text` into the form's field as a user does and leaves it.
    static void type(ui::FormWindow &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        ASSERT_TRUE(f) << field;
        f->typeText(text);
        f->take();
        f->commit();
    }

    ui::ResponseCode periodAnswer = ui::ResponseCode::Completed;   // what the period dialog answers
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
};

} // namespace flockbirthtest
