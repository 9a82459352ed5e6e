// The calving windows on each engine: the calving form's save with its
// breed question and follow-ups, and the register lock and the rights in the
// two forms that write a calving; the lists of a cow's calvings.

#include "krave/frame/tests/kravewindowtest.h"
#include "windowdriver.h"

#include "krave/calvings/calvings.h"
#include "krave/calvings/damcalvings.h"
#include "krave/calvings/calvingprocedures.h"
#include "krave/calvings/registercalvingform.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/frame/framerights.h"
#include "common/frame/profile.h"
#include "families/cattle/tests/frame/formrows.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

const qint32 kWindowDay = core::dayNumber(2025, 3, 10);

class CalvingWindowsTest : public kravetest::WindowTest
{
protected:
    void prepare() override
    {
        herd = kravetest::Herd([this]() -> data::Session & { return *session; });
        herd.animalDefaults = [](GRLA &g) { g.STATUS = QStringLiteral("Ž"); };
        common::setProfile(krave::profile());
        ui::setFormAccessCheck(&common::formAccess);
        own(&registerCalvingProcedures);
        datatest::insertRow<Asist>(*session, [](Asist &a) {
            a.SHASIST = 7;
            a.NAZIV = QStringLiteral("Asistent");
        });
        for (const char *breed : {"SIM", "HF", "MEL"})
            datatest::insertRow<Rase>(*session, [&](Rase &r) { r.RASA = QString::fromLatin1(breed); });
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = QStringLiteral("HFBULL");
            b.RASA = QStringLiteral("HF");
            b.G1PR = 100;
            b.KLJUC = 5;
        });
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Ana Anić"), QStringLiteral("00001"),
                   [](VLASNICI &v) { v.SHASIST = 7; });
        herd.animal(QStringLiteral("COW"), QStringLiteral("0001"), [](GRLA &g) {
            g.RASA = QStringLiteral("HF");
            g.GPR1 = 80;
            g.RBR = 1;
        });
        herd.calving(QStringLiteral("COW"), kWindowDay, 1);
        state->setLogin({QStringLiteral("1"), QStringLiteral("Admin"), true, true, false});
        current(QStringLiteral("COW"));
    }
    void finish() override { ui::setFormAccessCheck({}); }

    void current(const QString &id)
    {
        data::Session &s = *windows;
        GRLA &g = s.record<GRLA>();
        g = GRLA();
        g.IDG = id;
        ASSERT_TRUE(s.access<GRLA>().open());
        ASSERT_TRUE(s.access<GRLA>().fetch(GRLA::Key::Po_IDG));
        s.record<Majke>() = Majke();
        VLASNICI &v = s.record<VLASNICI>();
        v = VLASNICI();
        v.SH_VLASNIKA = g.SH_VLASNIKA;
        ASSERT_TRUE(s.access<VLASNICI>().open());
        (void)s.access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika);
        Asist &a = s.record<Asist>();
        a = Asist();
        a.SHASIST = v.SHASIST;
        ASSERT_TRUE(s.access<Asist>().open());
        (void)s.access<Asist>().fetch(Asist::Key::Po_ShAsist);
    }

    // The stored calving of COW into the windows' buffer, as the list leaves it.
    void storedCalving()
    {
        Promene &p = windows->record<Promene>();
        p = Promene();
        p.IDG = QStringLiteral("COW");
        p.DATUM_T = kWindowDay;
        ASSERT_TRUE(windows->access<Promene>().open());
        ASSERT_TRUE(windows->access<Promene>().fetch(Promene::Key::Po_IDG_T));
    }

    // Calls `name` as a list does and acts on its open window of class W.
    template<class W>
    ResponseCode run(const QString &name, RequestCode request, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = windows;
        return uitest::callAndAct<W>(name, act, [&] {
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        });
    }

    void freshMessages(int answer = 1)
    {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
    }

    QString cowRow()
    {
        data::Statement st(*session, QStringLiteral("SELECT GPR1, RBR, DATUM_T FROM {GRLA} WHERE IDG = 'COW'"));
        EXPECT_TRUE(st.exec());
        return st.next() ? QStringLiteral("%1|%2|%3").arg(st.value(0).toDouble()).arg(st.value(1).toInt()).arg(st.value(2).toInt())
                         : QString();
    }

    // With `away` out of reach, the cow's calving form called for `request`
    // tells one message beginning with `told`, the engine's words after it,
    // and does not open.
    void expectToldAndNotOpened(const data::TableDef &away, RequestCode request, const QString &told)
    {
        freshMessages(1);
        bool opened = false;
        {
            datatest::TableAway gone(*windows, away);
            run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), request, [&](UpdateTelenja &) { opened = true; });
        }
        EXPECT_FALSE(opened);
        ASSERT_EQ(messageTexts().size(), 1) << messageTexts().join(u'/').toStdString();
        EXPECT_TRUE(messageTexts().front().startsWith(told)) << messageTexts().front().toStdString();
        EXPECT_GT(messageTexts().front().size(), told.size()) << "the engine's words";
    }

    kravetest::Herd herd;
};

INSTANTIATE_TEST_SUITE_P(Engines, CalvingWindowsTest, KRAVE_ENGINES);

// A new calving by a bull of the cow's breed: 80 and 100 make 90.00, below
// HF's 92.5, so the form asks; "DA" makes the calf a crossbreed; the cow's
// parity and last calving follow in the same save.
TEST_P(CalvingWindowsTest, InsertAsksTheBreedQuestionAndUpdatesTheCow)
{
    freshMessages(1);
    bool saved = false;
    windows->record<Promene>() = Promene();
    run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::Insert, [&](UpdateTelenja &form) {
        enter(form, Promene::F::DATUM_T, core::Picture::cached(QStringLiteral("@d5")).format(kWindowDay + 400));
        enter(form, Promene::F::BIK_OS, QStringLiteral("HFBULL"));
        saved = form.pressOk();
    });
    ASSERT_TRUE(saved) << messageTexts().join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("PROCENAT GENA: 90.00 Promeni rasu u MELEZ?")));
    data::Statement st(*session, QStringLiteral("SELECT RASA, GR1, GPR1, PARITET, NALOG, LENGTH(RECID) FROM {Promene} "
                                                "WHERE IDG = 'COW' AND DATUM_T = :day"));
    st.bind(QStringLiteral("day"), kWindowDay + 400);
    ASSERT_TRUE(st.exec());
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.value(0).toString().trimmed(), QStringLiteral("MEL"));
    EXPECT_EQ(st.value(1).toString().trimmed(), QStringLiteral("HF"));
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 90);
    EXPECT_EQ(st.value(3).toInt(), 2);
    EXPECT_EQ(st.value(4).toString().trimmed(), QStringLiteral("TELE"));
    EXPECT_EQ(st.value(5).toInt(), 15);
    EXPECT_EQ(cowRow(), QStringLiteral("80|2|%1").arg(kWindowDay + 400));
}

// The lock date refuses a change of a calving dated on it and allows one
// dated the day after, in both forms that change a calving; a user who does
// not serve the cow's owner is refused in both.
TEST_P(CalvingWindowsTest, LockDateAndRightsInTheWritingForms)
{
    const struct Case {
        const char *name;
        qint32 lock;
        bool admin;
        QString refusal;
    } cases[] = {
        {"on the lock date", kWindowDay, true, QStringLiteral("Registar telenja je zaključan do ")},
        {"the day after", kWindowDay - 1, true, QString()},
        {"no lock", 0, true, QString()},
        {"another assistant", 0, false, QStringLiteral("Nemate pravo pristupa podacima!")},
    };
    for (const char *procedure : {"UpdateTelenja", "IzborTelenja"}) {
        for (const Case &c : cases) {
            state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), c.lock);
            state->setLogin({c.admin ? QStringLiteral("1") : QStringLiteral("9"), QStringLiteral("U"), c.admin, true, false});
            freshMessages();
            storedCalving();
            bool opened = false;
            const auto act = [&](ui::FormWindow &) { opened = true; };
            const QString name = QString::fromLatin1(procedure);
            if (name == QStringLiteral("UpdateTelenja"))
                run<UpdateTelenja>(name, RequestCode::Change, act);
            else
                run<IzborTelenja>(name, RequestCode::Change, act);
            EXPECT_EQ(opened, c.refusal.isEmpty()) << procedure << " " << c.name;
            if (!c.refusal.isEmpty()) {
                ASSERT_FALSE(messageTexts().isEmpty()) << procedure << " " << c.name;
                EXPECT_TRUE(messageTexts().first().startsWith(c.refusal)) << procedure << " " << c.name;
            }
        }
    }
}

// A calving opened from the dam's calvings takes the calling animal as its
// calf, with its owner and place, on OK even when nothing else changed;
// Cancel and the view store nothing (the view shows the calf all the same),
// and the form adds no calving.
TEST_P(CalvingWindowsTest, DamCalvingTakesTheCallingAnimalAsItsCalf)
{
    herd.animal(QStringLiteral("CALF"), QStringLiteral("0002"), [](GRLA &g) { g.SH_MESTA = QStringLiteral("00001"); });
    const auto stored = [&] {
        data::Statement st(*session, QStringLiteral("SELECT ID_TELETA, SH_VLASNIKA, SH_MESTA FROM {Promene} WHERE IDG = 'COW'"));
        EXPECT_TRUE(st.exec());
        QStringList rows;
        while (st.next())
            rows << QStringLiteral("%1|%2|%3").arg(st.value(0).toString().trimmed(), st.value(1).toString().trimmed(),
                                                  st.value(2).toString().trimmed());
        return rows;
    };
    const QStringList before = stored();
    ASSERT_EQ(before.size(), 1);
    const struct
    {
        const char *name;
        RequestCode request;
        bool ok;
        ResponseCode response;
        QStringList rows;
        QString message;
    } cases[] = {{"view", RequestCode::View, true, ResponseCode::Completed, before, QString()},
                 {"cancelled", RequestCode::Change, false, ResponseCode::Cancelled, before, QString()},
                 {"insert", RequestCode::Insert, true, ResponseCode::Cancelled, before,
                  QStringLiteral("This form cannot be used to insert a record")},
                 {"changed", RequestCode::Change, true, ResponseCode::Completed, {QStringLiteral("CALF|0002|00001")}, QString()}};
    for (const auto &c : cases) {
        current(QStringLiteral("CALF"));
        storedCalving();
        freshMessages();
        bool opened = false;
        const ResponseCode r = run<IzborTelenja>(QStringLiteral("IzborTelenja"), c.request, [&](IzborTelenja &form) {
            opened = true;
            EXPECT_EQ(form.field(Promene::F::ID_TELETA)->editValue().toString().trimmed(), QStringLiteral("CALF")) << c.name;
            if (c.ok)
                EXPECT_TRUE(form.pressOk()) << c.name;
            else
                form.pressCancel();
        });
        EXPECT_EQ(opened, c.message.isEmpty()) << c.name;
        EXPECT_EQ(r, c.response) << c.name;
        EXPECT_EQ(stored(), c.rows) << c.name;
        EXPECT_EQ(messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    }
}

// The cow's list holds her calvings only: an event row of hers without a
// calving date is not listed; the dam's and the inseminated cow's variants
// read their cow from their own buffers.
TEST_P(CalvingWindowsTest, ListsOfACowsCalvingsHoldCalvingsOnly)
{
    herd.event(QStringLiteral("COW"), [](Promene &p) { p.DATUM_O = kWindowDay - 280; });
    const auto rowsOf = [&](const QString &name) {
        int rows = -1;
        run<ui::ListWindow>(name, RequestCode::Select, [&](ui::ListWindow &list) { rows = list.list()->rowCount(); });
        return rows;
    };
    EXPECT_EQ(rowsOf(QStringLiteral("Telenja")), 1);
    windows->record<Majke>().IDG = QStringLiteral("COW");
    EXPECT_EQ(rowsOf(QStringLiteral("TelenjaMajke")), 1);
    windows->record<Osemen>().IDG = QStringLiteral("NOBODY");
    EXPECT_EQ(rowsOf(QStringLiteral("VidiTelenja")), 0);
    windows->record<Osemen>().IDG = QStringLiteral("COW");
    EXPECT_EQ(rowsOf(QStringLiteral("VidiTelenja")), 1);
}

// A cow's calvings list shows its columns in order, each under its heading
// and group with its picture: the sire with his breed, the mark of a bull of
// no known breed, one gene share, the calf's breed, the calf's book without a
// heading before the register, the status and the owner.
TEST_P(CalvingWindowsTest, CowsCalvingsListShowsItsColumnsUnderTheirHeadings)
{
    herd.animal(QStringLiteral("COLS"), QStringLiteral("0001"));
    current(QStringLiteral("COLS"));
    QStringList shown;
    run<ui::ListWindow>(QStringLiteral("Telenja"), RequestCode::None, [&](ui::ListWindow &list) {
        const ui::ListDeclaration &d = list.declaration();
        for (const ui::ListColumn &c : d.columns) {
            const data::TableDef &table = c.table == 0 ? *d.primary : *d.joins[std::size_t(c.table - 1)].table;
            const QString field = c.field >= 0 ? QString::fromLatin1(table.prefix) + QLatin1Char(':')
                                                     + QString::fromLatin1(table.fields[c.field].name)
                                               : (c.icon ? QStringLiteral("icon") : QStringLiteral("-"));
            shown << QStringList{c.group, c.header, field, c.picture}.join(QLatin1Char('|'));
        }
    });
    const QStringList want{
        u"|Datum|PRO:DATUM_T|@d5"_s,           u"|Datum osem.|PRO:DAT_OS|@d5"_s,
        u"O T A C|BIK HB|PRO:BIK_OS|@s15"_s,   u"O T A C|RASA|BIK:RASA|@s25"_s,
        u"||icon|@s1"_s,                       u"U D E O   G E N A|RASA|PRO:GR1|@s3"_s,
        u"U D E O   G E N A|%|PRO:GPR1|@n6.2b"_s, u"|RBR|PRO:PARITET|@n2"_s,
        u"|TOK|PRO:TOK|@s1"_s,                 u"|POL|PRO:POL|@s1"_s,
        u"|TTT|PRO:TTT|@n2"_s,                 u"|ID Teleta|PRO:ID_TELETA|@s13"_s,
        u"|TBRT|PRO:TBRT|@s5"_s,               u"|RASA|PRO:RASA|@s3"_s,
        u"||PRO:PREKNJIGA|@s3"_s,              u"REGISTAR TELJENJA|KNJIGA|PRO:KNJIGA|@s3"_s,
        u"REGISTAR TELJENJA|GOD.|PRO:GODREG|@n04B"_s, u"REGISTAR TELJENJA|BROJ|PRO:REGBR|@n_5b"_s,
        u"|S|PRO:STATUS_T|@s1"_s,              u"|VLASNIK|PRO:SH_VLASNIKA|@s4"_s};
    EXPECT_EQ(shown, want);
}

// The lists of one cow's calvings show what they are about: the cow's own
// list and the dam's list (from the dam picker, which shows the dam's tattoo
// as the calf records it) name the animal of the GRLA buffer; each shows the
// order the highlighted calving was recorded under, following the highlight.
TEST_P(CalvingWindowsTest, ListsOfACowsCalvingsShowTheAnimalAndTheHighlightedCalvingsOrder)
{
    herd.animal(QStringLiteral("NAMED"), QStringLiteral("0001"), [](GRLA &g) {
        g.TETOVIR_GR = QStringLiteral("T-17");
        g.IME_GRLA = QStringLiteral("Milka");
        g.TM = QStringLiteral("T-3");
    });
    herd.calving(QStringLiteral("NAMED"), kWindowDay - 400, 1, [](Promene &p) { p.NALOG = QStringLiteral("TELE"); });
    herd.calving(QStringLiteral("NAMED"), kWindowDay, 2, [](Promene &p) { p.NALOG = QStringLiteral("PRENOS"); });
    current(QStringLiteral("NAMED"));
    windows->record<Majke>().IDG = QStringLiteral("NAMED");
    windows->record<Osemen>().IDG = QStringLiteral("NAMED");
    const QStringList named{QStringLiteral("NAMED"), QStringLiteral("T-17"), QStringLiteral("Milka")};
    const struct {
        const char *list;
        QStringList animal;
    } cases[] = {{"Telenja", named}, {"TelenjaMajke", named}, {"VidiTelenja", {}}};
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.list);
        bool opened = false;
        run<ui::ListWindow>(name, RequestCode::None, [&](ui::ListWindow &list) {
            opened = true;
            QStringList animal;
            for (const QLabel *l : list.widget()->findChildren<QLabel *>(QStringLiteral("animal")))
                animal << l->text().trimmed();
            EXPECT_EQ(animal, c.animal) << c.list;
            const QLabel *order = list.widget()->findChild<QLabel *>(QStringLiteral("NALOG"));
            ASSERT_TRUE(order) << c.list;
            ASSERT_EQ(list.list()->rowCount(), 2) << c.list;
            for (const auto &[row, text] : {std::pair{0, "TELE"}, {1, "PRENOS"}, {0, "TELE"}}) {
                list.list()->setCurrentIndex(row);
                EXPECT_EQ(order->text().trimmed(), QString::fromLatin1(text)) << c.list << " row " << row;
            }
        });
        EXPECT_TRUE(opened) << c.list;
    }
    QString damTattoo;
    run<ui::ListWindow>(QStringLiteral("VidiMajke"), RequestCode::Select, [&](ui::ListWindow &list) {
        if (const QLabel *l = list.widget()->findChild<QLabel *>(QStringLiteral("TM")))
            damTattoo = l->text().trimmed();
    });
    EXPECT_EQ(damTattoo, QStringLiteral("T-3"));
}

// The calf's breeds and shares in both calving forms are named: a value one
// of them cannot take is refused with the field's name, the value held stays,
// and no typed field of either form is left without a name to be told by.
TEST_P(CalvingWindowsTest, TheCalfsBreedFieldsAreNamedInTheirRefusals)
{
    const struct Case {
        int field;
        const char *typed;
        const char *message;
    } cases[] = {
        {Promene::F::GR1, "1x2Ab", "Rasa 1: „1x2Ab“ je duže nego što polje prima (najviše 3)."},
        {Promene::F::GPR1, "1x2Ab", "%: „1x2Ab“ nije ispravan broj: znak „x“ polje ne prima."},
        {Promene::F::REGISTAR2, "123456789012345", "Registar: „123456789012345“ je duže nego što polje prima (najviše 14)."},
    };
    const auto check = [&](ui::FormWindow &form, const char *name) {
        for (const ui::FormField *f : form.fields()) {
            const auto *edit = qobject_cast<const QLineEdit *>(f->widget());
            if (edit && !edit->isReadOnly()) {
                EXPECT_FALSE(f->name().isEmpty()) << name << ": field " << f->fieldIndex();
            }
        }
        for (const Case &c : cases) {
            ui::FormField *field = form.field(c.field);
            ASSERT_TRUE(field) << name;
            const QVariant held = field->editValue();
            freshMessages();
            field->typeText(QString::fromUtf8(c.typed));
            EXPECT_FALSE(field->accept()) << name;
            EXPECT_EQ(messageTexts().join(u'/').toStdString(), std::string(c.message)) << name;
            EXPECT_EQ(field->editValue(), held) << name;
        }
    };
    windows->record<Promene>() = Promene();
    bool opened = false;
    run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::Insert, [&](UpdateTelenja &form) {
        opened = true;
        check(form, "UpdateTelenja");
    });
    EXPECT_TRUE(opened);
    opened = false;
    storedCalving();
    run<UpdateSvaTelenja>(QStringLiteral("UpdateSvaTelenja"), RequestCode::Change, [&](UpdateSvaTelenja &form) {
        opened = true;
        check(form, "UpdateSvaTelenja");
        EXPECT_EQ(form.field(Promene::F::GR4)->name(), QStringLiteral("Rasa 4"));
    });
    EXPECT_TRUE(opened);
}

// The fields without a prompt of their own stand beside the field they go
// with: in the cow's calving form the calf's first breed and its share beside
// its breed, in the register's form each breed and its share on a row under
// the breed; in both the second register number beside the number, each
// reached by Tab and Enter in that order. Their names are told in messages
// only.
TEST_P(CalvingWindowsTest, TheFieldsWithoutPromptsStandBesideTheirFields)
{
    using P = Promene::F;
    const auto row = [](ui::FormWindow &form, std::initializer_list<int> fields) {
        std::vector<const QWidget *> widgets;
        for (int f : fields) {
            const ui::FormField *field = form.field(f);
            widgets.push_back(field ? field->widget() : nullptr);
        }
        ASSERT_EQ(widgets.size(), 2u);
        cattletest::expectInOneRow(form.window(), {widgets[0], widgets[1]});
    };
    // Tab and Enter go from `from` through `fields` in their order.
    const auto tabbed = [](ui::FormWindow &form, int from, std::initializer_list<int> fields) {
        QList<const QWidget *> want;
        for (int f : fields)
            want << form.field(f)->widget();
        EXPECT_EQ(cattletest::tabbedAfter(form.window(), form.field(from)->widget(), int(want.size())), want) << from;
    };
    const auto noPrompts = [](ui::FormWindow &form) {
        for (const char *prompt : {"Registar", "Rasa 1", "Rasa 4", "%"})
            EXPECT_FALSE(cattletest::labelShowing(form.window(), QString::fromUtf8(prompt))) << prompt;
    };
    windows->record<Promene>() = Promene();
    bool opened = false;
    run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::Insert, [&](UpdateTelenja &form) {
        opened = true;
        cattletest::expectInOneRow(form.window(), {cattletest::labelShowing(form.window(), QStringLiteral("RASA")),
                                                   form.field(P::RASA)->widget(), form.field(P::GR1)->widget(),
                                                   form.field(P::GPR1)->widget()});
        row(form, {P::REGBR, P::REGISTAR2});
        tabbed(form, P::RASA, {P::GR1, P::GPR1, P::PREKNJIGA});
        tabbed(form, P::REGBR, {P::REGISTAR2});
        noPrompts(form);
    });
    EXPECT_TRUE(opened);
    opened = false;
    storedCalving();
    run<UpdateSvaTelenja>(QStringLiteral("UpdateSvaTelenja"), RequestCode::Change, [&](UpdateSvaTelenja &form) {
        opened = true;
        row(form, {P::REGBR, P::REGISTAR2});
        const int pairs[][2] = {{P::GR1, P::GPR1}, {P::GR2, P::GPR2}, {P::GR3, P::GPR3}, {P::GR4, P::GPR4}};
        int above = cattletest::placeIn(form.window(), form.field(P::RASA)->widget()).bottom();
        for (const auto &[breed, share] : pairs) {
            row(form, {breed, share});
            const QRect here = cattletest::placeIn(form.window(), form.field(breed)->widget());
            EXPECT_GT(here.top(), above) << breed;
            above = here.bottom();
        }
        tabbed(form, P::RASA, {P::GR1, P::GPR1, P::GR2, P::GPR2, P::GR3, P::GPR3, P::GR4, P::GPR4});
        tabbed(form, P::REGBR, {P::REGISTAR2});
        noPrompts(form);
    });
    EXPECT_TRUE(opened);
}

// A table either calving form cannot read is told, in Serbian and with the
// engine's words, and is never taken for a missing row: the inseminations
// on the date fill nothing, and on OK the calf's parents unread store
// nothing, while the form stays open with what was typed. (An unread bull is
// refused by the bull field's own look-up before either form reads it.)
TEST_P(CalvingWindowsTest, TheCalvingFormsTellWhatTheyCannotRead)
{
    using P = Promene::F;
    const qint32 day = kWindowDay + 400;
    datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
        o.IDG = QStringLiteral("COW");
        o.DATUM_O = day - 280;
        o.BIK_OS = QStringLiteral("HFBULL");
        o.NALAZ = QStringLiteral("+");
    });
    enum class Step { Date, Ok };
    const struct Case {
        const char *what;
        const char *form;
        const data::TableDef &away;
        Step step;
        const char *told;
    } cases[] = {
        {"inseminations on the date", "UpdateTelenja", Osemen::def(), Step::Date,
         "Osemenjavanja krave nisu pročitana, pa datum osemenjavanja nije popunjen. Unesite ga sami ili pokušajte "
         "ponovo.\n"},
        {"the calf's shares from the cow on OK", "UpdateSvaTelenja", GRLA::def(), Step::Ok,
         "Rase bika i krave nisu pročitane, pa rase teleta nisu izračunate. Telenje nije sačuvano; pokušajte "
         "ponovo.\n"},
    };
    const auto stored = [this] {
        data::Statement st(*session, QStringLiteral("SELECT COUNT(*), MAX(GR1), MAX(GPR1), MAX(BIK_OS), "
                                                    "(SELECT RBR FROM {GRLA} WHERE IDG = 'COW') "
                                                    "FROM {Promene} WHERE IDG = 'COW'"));
        EXPECT_TRUE(st.exec());
        EXPECT_TRUE(st.next());
        QStringList values;
        for (int i = 0; i < 5; ++i)
            values << st.value(i).toString().trimmed();
        return values.join(u'|');
    };
    const QString before = stored();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.form);
        const bool all = name == QStringLiteral("UpdateSvaTelenja");
        QStringList told;
        bool saved = false;
        const auto act = [&](ui::FormWindow &form) {
            const QString date = core::Picture::cached(QStringLiteral("@d5")).format(all ? kWindowDay : day);
            if (c.step != Step::Date)
                enter(form, P::DATUM_T, date);
            if (c.step == Step::Ok)
                enter(form, P::BIK_OS, QStringLiteral("HFBULL"));
            freshMessages();
            {
                datatest::TableAway away(*windows, c.away);
                if (c.step == Step::Date)
                    EXPECT_TRUE(enter(form, P::DATUM_T, date));
                else
                    saved = form.pressOk();
                told = messageTexts();
            }
            const Promene &p = form.record<Promene>();
            if (c.step == Step::Date) {
                EXPECT_EQ(p.DAT_OS, 0);
                EXPECT_TRUE(p.BIK_OS.trimmed().isEmpty());
                // Read, the same date takes the insemination.
                EXPECT_TRUE(enter(form, P::DATUM_T, date));
                EXPECT_EQ(p.DAT_OS, day - 280);
                EXPECT_EQ(p.BIK_OS.trimmed(), QStringLiteral("HFBULL"));
            } else {
                EXPECT_EQ(p.BIK_OS.trimmed(), QStringLiteral("HFBULL"));
            }
            form.pressCancel();
        };
        if (all) {
            storedCalving();
            run<UpdateSvaTelenja>(name, RequestCode::Change, [&](UpdateSvaTelenja &form) { act(form); });
        } else {
            windows->record<Promene>() = Promene();
            run<UpdateTelenja>(name, RequestCode::Insert, [&](UpdateTelenja &form) { act(form); });
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(told.size(), 1) << told.join(u'/').toStdString();
        if (told.isEmpty())
            continue;
        EXPECT_TRUE(told.front().startsWith(QString::fromUtf8(c.told))) << told.front().toStdString();
        EXPECT_GT(told.front().size(), int(QString::fromUtf8(c.told).size())) << "the engine's words";
    }
}

} // namespace

namespace {

// Leaving the date of a new calving with no insemination nor bull yet takes
// the latest insemination from 315 to 225 days before it whose finding does
// not begin with "-" ("NEG" counts here): its day, bull and check day.
TEST_P(CalvingWindowsTest, TheDateTakesTheLatestInseminationOfTheWindow)
{
    using P = Promene::F;
    const qint32 calving = kWindowDay + 400;
    struct Service
    {
        int daysBefore;
        const char *finding;
    };
    const struct Case
    {
        const char *cow;
        std::vector<Service> services;
        int takenDaysBefore;   // 0: none taken
    } cases[] = {
        {"W225", {{315, "+"}, {225, "+"}}, 225},
        {"W315", {{316, "+"}, {315, "+"}, {224, "+"}}, 315},
        {"OUTSIDE", {{316, "+"}, {224, "+"}}, 0},
        {"DASH", {{310, "+"}, {300, "-"}, {290, "-NEG"}}, 310},
        {"NEG", {{300, "+"}, {250, "NEG"}}, 250},
        {"EMPTY", {{260, ""}}, 260},
    };
    for (const Case &c : cases) {
        const QString cow = QString::fromLatin1(c.cow);
        herd.animal(cow, QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); });
        for (const Service &s : c.services)
            datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
                o.IDG = cow;
                o.DATUM_O = calving - s.daysBefore;
                o.BIK_OS = QStringLiteral("B%1").arg(s.daysBefore);
                o.DATUM_K = calving - s.daysBefore + 40;
                o.NALAZ = QString::fromLatin1(s.finding);
            });
        current(cow);
        windows->record<Promene>() = Promene();
        bool opened = false;
        run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::Insert, [&](UpdateTelenja &form) {
            opened = true;
            EXPECT_TRUE(enter(form, P::DATUM_T, core::Picture::cached(QStringLiteral("@d5")).format(calving))) << c.cow;
            const Promene &p = form.record<Promene>();
            if (c.takenDaysBefore == 0) {
                EXPECT_EQ(p.DAT_OS, 0) << c.cow;
                EXPECT_TRUE(p.BIK_OS.trimmed().isEmpty()) << c.cow;
            } else {
                EXPECT_EQ(p.DAT_OS, calving - c.takenDaysBefore) << c.cow;
                EXPECT_EQ(p.BIK_OS.trimmed(), QStringLiteral("B%1").arg(c.takenDaysBefore)) << c.cow;
                EXPECT_EQ(p.DATUM_K, calving - c.takenDaysBefore + 40) << c.cow;
            }
            form.pressCancel();
        });
        EXPECT_TRUE(opened) << c.cow;
    }
}

} // namespace

namespace {

// Deleting a calving (the platform's confirmation answered "Yes") takes its
// row alone: the cow, her calf's animal record and young-stock row stay.
TEST_P(CalvingWindowsTest, DeletingACalvingWritesNothingBesideItsRow)
{
    herd.animal(QStringLiteral("CALF"), QStringLiteral("0001"));
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {Promene} SET ID_TELETA = 'CALF', BIK_OS = 'HFBULL', "
                                                    "KNJIGA = 'H05', GODREG = 2025, REGBR = 3 WHERE IDG = 'COW'")));
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {GRLA} SET OTAC = 'HFBULL' WHERE IDG = 'COW'")));
    const auto rows = [&] {
        data::Statement st(*session, QStringLiteral("SELECT IDG, RBR, DATUM_T, TELE, KNJIGA, GODREG, REGBR FROM {GRLA} ORDER BY IDG"));
        EXPECT_TRUE(st.exec());
        QStringList out;
        while (st.next()) {
            QStringList values;
            for (int i = 0; i < 7; ++i)
                values << st.value(i).toString().trimmed();
            out << values.join(u'|');
        }
        return out;
    };
    const QStringList before = rows();
    current(QStringLiteral("COW"));
    storedCalving();
    freshMessages(1);
    const ResponseCode r = run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::Delete, {});
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(u'/').toStdString();
    data::Statement st(*session, QStringLiteral("SELECT COUNT(*) FROM {Promene} WHERE IDG = 'COW'"));
    ASSERT_TRUE(st.exec() && st.next());
    EXPECT_EQ(st.value(0).toInt(), 0);
    EXPECT_EQ(rows(), before);
}

} // namespace

namespace {

// A calving the database does not take is told in Serbian (not saved, the
// typed values kept in the form, what to do), then the engine's words; the
// form stays open with what was typed, and saves it once the table is back.
TEST_P(CalvingWindowsTest, AFailedWriteIsToldAndTheTypedValuesStay)
{
    using P = Promene::F;
    const QString told = QStringLiteral("Telenje nije sačuvano: baza podataka nije prihvatila upis. Ono što ste uneli "
                                        "ostalo je u formi. Proverite vezu sa bazom i pokušajte ponovo.\n");
    for (const char *name : {"UpdateTelenja", "UpdateSvaTelenja", "IzborTelenja"}) {
        current(QStringLiteral("COW"));
        storedCalving();
        bool saved = false;
        run<ui::FormWindow>(QString::fromLatin1(name), RequestCode::Change, [&](ui::FormWindow &form) {
            EXPECT_TRUE(enter(form, P::TTT, QStringLiteral("33"))) << name;
            freshMessages(2);   // "NE" to a breed question
            {
                datatest::TableAway away(*windows, Promene::def());
                EXPECT_FALSE(form.pressOk()) << name;
            }
            const QStringList texts = messageTexts();
            ASSERT_FALSE(texts.isEmpty()) << name;
            EXPECT_TRUE(texts.last().startsWith(told)) << name << ": " << texts.last().toStdString();
            EXPECT_GT(texts.last().size(), told.size()) << name << ": the engine's words";
            EXPECT_TRUE(form.isOpen()) << name;
            EXPECT_EQ(form.record<Promene>().TTT, 33) << name;
            saved = form.pressOk();
        });
        EXPECT_TRUE(saved) << name << " " << messageTexts().join(u'/').toStdString();
        data::Statement st(*session, QStringLiteral("SELECT TTT FROM {Promene} WHERE IDG = 'COW'"));
        ASSERT_TRUE(st.exec() && st.next());
        EXPECT_EQ(st.value(0).toInt(), 33) << name;
        ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {Promene} SET TTT = 0 WHERE IDG = 'COW'")));
    }
}

} // namespace

namespace {

// The bull is compared with the sire of the cow's own dam, whatever the
// calling list left in the dam's buffer: a list that leaves another animal
// there marks no inbreeding by that animal's sire, and one that leaves none
// still has the cow's dam's sire warned of and marked. A dam that cannot be
// read is told, and the form does not open.
TEST_P(CalvingWindowsTest, TheBullIsComparedWithTheSireOfTheCowsOwnDam)
{
    herd.animal(QStringLiteral("DAM"), QStringLiteral("0001"), [](GRLA &g) { g.OTAC = QStringLiteral("HFBULL"); });
    herd.animal(QStringLiteral("OTHER"), QStringLiteral("0001"), [](GRLA &g) { g.OTAC = QStringLiteral("HFBULL"); });
    herd.animal(QStringLiteral("STRANGER"), QStringLiteral("0001"), [](GRLA &g) { g.OTAC = QStringLiteral("XBULL"); });
    herd.animal(QStringLiteral("SON"), QStringLiteral("0001"), [](GRLA &g) {
        g.RASA = QStringLiteral("HF");
        g.GPR1 = 100;
        g.IDM = QStringLiteral("NOBODY");   // a dam not in the register
    });
    herd.animal(QStringLiteral("GRAND"), QStringLiteral("0001"), [](GRLA &g) {
        g.RASA = QStringLiteral("HF");
        g.GPR1 = 100;
        g.IDM = QStringLiteral("DAM");
    });
    const QString warning = QStringLiteral("Bik je isti kao kod babe !");
    const struct Case
    {
        const char *cow;
        const char *buffered;   // what the calling list left in Majke ("": nothing)
        bool warned;
    } cases[] = {{"SON", "OTHER", false}, {"GRAND", "", true}, {"GRAND", "STRANGER", true}};
    qint32 day = kWindowDay + 400;
    for (const Case &c : cases) {
        const QString cow = QString::fromLatin1(c.cow);
        ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {GRLA} SET TELE = 0")));
        current(cow);
        Majke &buffered = windows->record<Majke>();
        buffered = Majke();
        if (*c.buffered) {
            buffered.IDG = QString::fromLatin1(c.buffered);
            ASSERT_TRUE(windows->access<Majke>().open());
            ASSERT_TRUE(windows->access<Majke>().fetch(Majke::Key::Po_IDG));
        }
        windows->record<Promene>() = Promene();
        freshMessages(1);
        bool saved = false;
        run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::Insert, [&](UpdateTelenja &form) {
            enter(form, Promene::F::DATUM_T, core::Picture::cached(QStringLiteral("@d5")).format(day));
            enter(form, Promene::F::BIK_OS, QStringLiteral("HFBULL"));
            saved = form.pressOk();
        });
        ASSERT_TRUE(saved) << c.cow << " " << messageTexts().join(u'/').toStdString();
        EXPECT_EQ(messageTexts().contains(warning), c.warned) << c.cow << "/" << c.buffered;
        data::Statement st(*session, QStringLiteral("SELECT TELE FROM {GRLA} WHERE IDG = :cow"));
        st.bind(QStringLiteral("cow"), cow);
        ASSERT_TRUE(st.exec() && st.next());
        EXPECT_EQ(st.value(0).toInt(), c.warned ? 1 : 0) << c.cow << "/" << c.buffered;
        day += 400;
    }
    // A dam that cannot be read is told, never taken for none: the form does not open.
    current(QStringLiteral("GRAND"));
    windows->record<Promene>() = Promene();
    expectToldAndNotOpened(GRLA::def(), RequestCode::Insert,
                           QStringLiteral("Majka krave nije pročitana, pa bik ne može da se uporedi sa ocem njene majke; "
                                          "telenje nije otvoreno. Pokušajte ponovo.\n"));
}

} // namespace

namespace {

// The right to open a cow's calving is her owner's assistant's (in the
// register's form the owner recorded with the calving), whatever the calling
// list left in the assistant's buffer (another owner's, or none): the
// assistant who serves the owner opens it, another does not, in each form
// that changes a calving. An owner who cannot be read is told, and the form
// does not open.
TEST_P(CalvingWindowsTest, TheRightIsTheCowsOwnersAssistantsWhateverTheBufferHolds)
{
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {Promene} SET SH_VLASNIKA = '0001' WHERE IDG = 'COW'")));
    const struct Case
    {
        const char *user;
        int buffered;   // the assistant the calling list left (0: none)
        bool opens;
    } cases[] = {{"7", 0, true}, {"7", 9, true}, {"9", 9, false}, {"9", 0, false}};
    for (const char *name : {"UpdateTelenja", "UpdateSvaTelenja", "IzborTelenja"}) {
        for (const Case &c : cases) {
            state->setLogin({QString::fromLatin1(c.user), QStringLiteral("U"), false, true, false});
            current(QStringLiteral("COW"));
            windows->record<Asist>() = Asist();
            windows->record<Asist>().SHASIST = c.buffered;
            storedCalving();
            freshMessages();
            bool opened = false;
            run<ui::FormWindow>(QString::fromLatin1(name), RequestCode::Change, [&](ui::FormWindow &form) {
                opened = true;
                form.pressCancel();
            });
            EXPECT_EQ(opened, c.opens) << name << " " << c.user << "/" << c.buffered;
            EXPECT_EQ(messageTexts(), c.opens ? QStringList() : QStringList{QStringLiteral("Nemate pravo pristupa podacima!")})
                << name << " " << c.user << "/" << c.buffered;
        }
        // An owner who cannot be read is told, never taken for none: the form does not open.
        const QString told = QStringLiteral("Vlasnik krave nije pročitan, pa se ne zna ko sme da menja njena telenja; "
                                            "telenje nije otvoreno. Pokušajte ponovo.\n");
        current(QStringLiteral("COW"));
        storedCalving();
        freshMessages(1);
        bool opened = false;
        {
            datatest::TableAway gone(*windows, VLASNICI::def());
            run<ui::FormWindow>(QString::fromLatin1(name), RequestCode::Change, [&](ui::FormWindow &form) {
                opened = true;
                form.pressCancel();
            });
        }
        EXPECT_FALSE(opened) << name;
        ASSERT_EQ(messageTexts().size(), 1) << name << ": " << messageTexts().join(u'/').toStdString();
        EXPECT_TRUE(messageTexts().front().startsWith(told)) << name << ": " << messageTexts().front().toStdString();
        EXPECT_GT(messageTexts().front().size(), told.size()) << name << ": the engine's words";
    }
}

} // namespace

// The register book of the cow's calving form and of the form of every
// calving is picked from the books' list: by its button, and when a book the
// list does not hold is typed.
TEST_P(CalvingWindowsTest, TheRegisterBookIsPickedFromTheBooksList)
{
    QStringList picked;
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(QStringLiteral("BrowseKnjige"));
    program.add(QStringLiteral("BrowseKnjige"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                [&picked](const ui::ProcedureCall &) {
                    picked << QStringLiteral("BrowseKnjige");
                    return ResponseCode::Cancelled;
                });
    for (const char *procedure : {"UpdateTelenja", "UpdateSvaTelenja"}) {
        picked.clear();
        storedCalving();
        bool opened = false;
        const auto act = [&](ui::FormWindow &form) {
            opened = true;
            ui::FormField *book = form.field(Promene::F::PREKNJIGA);
            ASSERT_TRUE(book) << procedure;
            ASSERT_TRUE(book->lookupButton()) << procedure;
            EXPECT_FALSE(book->lookupButton()->isHidden()) << procedure;
            book->typeText(QStringLiteral("ZZZ"));
            EXPECT_FALSE(book->accept()) << procedure;
            EXPECT_EQ(picked, QStringList{QStringLiteral("BrowseKnjige")}) << procedure;
        };
        const QString name = QString::fromLatin1(procedure);
        if (name == QStringLiteral("UpdateTelenja"))
            run<UpdateTelenja>(name, RequestCode::Change, act);
        else
            run<UpdateSvaTelenja>(name, RequestCode::Change, act);
        EXPECT_TRUE(opened) << procedure;
    }
}

// The calf's breed and the owner in the register of the cow's calving form
// are looked up in their lists: one the list does not hold opens it and,
// cancelled, keeps the form on the field; neither field has a button.
TEST_P(CalvingWindowsTest, ABreedOrOwnerTheirListLacksOpensIt)
{
    const struct Case {
        int field;
        const char *picker;
    } cases[] = {{Promene::F::RASA, "BrowseRase"}, {Promene::F::SH_VLASNIKA, "IzborVlasnika2"}};
    for (const Case &c : cases) {
        const QString picker = QString::fromLatin1(c.picker);
        QStringList picked;
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.remove(picker);
        program.add(picker, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                    [&picked, picker](const ui::ProcedureCall &) {
                        picked << picker;
                        return ResponseCode::Cancelled;
                    });
        storedCalving();
        bool opened = false;
        run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::Change, [&](UpdateTelenja &form) {
            opened = true;
            ui::FormField *f = form.field(c.field);
            ASSERT_TRUE(f) << c.picker;
            EXPECT_TRUE(!f->lookupButton() || f->lookupButton()->isHidden()) << c.picker;
            f->typeText(QStringLiteral("ZZZ"));
            EXPECT_FALSE(f->accept()) << c.picker;
            EXPECT_EQ(picked, QStringList{picker}) << c.picker;
        });
        EXPECT_TRUE(opened) << c.picker;
    }
}

// A bull picked by the button of the cow's calving form is compared with the
// cow's sire as a typed one is; the key test is left to the typed number.
TEST_P(CalvingWindowsTest, ABullPickedByTheButtonIsComparedWithTheCowsSire)
{
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {GRLA} SET OTAC = 'HFBULL' WHERE IDG = 'COW'")));
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {BIKOVI} SET KLJUC = 0 WHERE HB = 'HFBULL'")));
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(QStringLiteral("BrowseBikovi"));
    program.add(QStringLiteral("BrowseBikovi"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                [](const ui::ProcedureCall &call) {
                    call.session->record<BIKOVI>().HB = QStringLiteral("HFBULL");
                    return ResponseCode::Completed;
                });
    current(QStringLiteral("COW"));
    storedCalving();
    freshMessages(1);
    bool opened = false;
    run<UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::Change, [&](UpdateTelenja &form) {
        opened = true;
        ui::FormField *bull = form.field(Promene::F::BIK_OS);
        ASSERT_TRUE(bull && bull->lookupButton());
        bull->lookupButton()->click();
        EXPECT_EQ(form.record<Promene>().BIK_OS.trimmed(), QStringLiteral("HFBULL"));
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("Bik je isti kao kod majke !")))
        << messageTexts().join(u'/').toStdString();
    EXPECT_FALSE(messageTexts().contains(QStringLiteral("Bik nije povezan sa GOO, nije mu dodeljen kljuc!")));
}

namespace {

// Each calving form refuses a calving not after the birth of the calving's
// cow, when the date is left and again at OK, naming both dates and what to
// do, with the typed date left in its field; a cow whose birth is not known
// compares nothing. The dam's calvings form has the calf in the animal's
// buffer: it compares the dam's birth.
TEST_P(CalvingWindowsTest, TheCalvingFormsRefuseACalvingNotAfterTheCowsBirth)
{
    herd.animal(QStringLiteral("CALF"), QStringLiteral("0001"));
    const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    const qint32 birth = kWindowDay - 100;
    const struct Case {
        const char *name;
        qint32 birth, day;
        bool saved;
    } cases[] = {
        {"before the birth", birth, kWindowDay - 200, false},
        {"on the birth day", birth, birth, false},
        {"birth not known", 0, kWindowDay - 200, true},
        {"after the birth", birth, kWindowDay + 30, true},
    };
    for (const char *procedure : {"UpdateTelenja", "UpdateSvaTelenja", "IzborTelenja"}) {
        const QString name = QString::fromLatin1(procedure);
        const bool insert = name == QStringLiteral("UpdateTelenja");
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(procedure) + " " + c.name);
            data::Statement born(*session, QStringLiteral("UPDATE {GRLA} SET DATUM = :d WHERE IDG = 'COW'"));
            born.bind(QStringLiteral("d"), c.birth);
            ASSERT_TRUE(born.exec());
            current(name == QStringLiteral("IzborTelenja") ? QStringLiteral("CALF") : QStringLiteral("COW"));
            if (insert)
                windows->record<Promene>() = Promene();
            else
                storedCalving();
            freshMessages(2);   // "NE" to a breed question
            bool left = !c.saved, saved = !c.saved;
            QString typed;
            const auto act = [&](ui::FormWindow &form) {
                left = enter(form, Promene::F::DATUM_T, d5.format(c.day));
                saved = form.pressOk();
                typed = form.field(Promene::F::DATUM_T)->displayText();
                if (!saved)
                    form.pressCancel();
            };
            const RequestCode request = insert ? RequestCode::Insert : RequestCode::Change;
            if (insert)
                run<UpdateTelenja>(name, request, act);
            else if (name == QStringLiteral("UpdateSvaTelenja"))
                run<UpdateSvaTelenja>(name, request, act);
            else
                run<IzborTelenja>(name, request, act);
            EXPECT_EQ(left, c.saved);
            EXPECT_EQ(saved, c.saved) << messageTexts().join(u'/').toStdString();
            EXPECT_EQ(typed, d5.format(c.day));
            const QString told = QStringLiteral("DATUM: telenje %1 nije posle rođenja krave (%2). Upišite datum "
                                                "telenja posle datuma rođenja krave ili ispravite datum rođenja u "
                                                "evidenciji grla.")
                                     .arg(d5.format(c.day), d5.format(c.birth));
            // Told when the date is left and again in OK's pass.
            EXPECT_EQ(messageTexts().count(told), c.saved ? 0 : 2) << messageTexts().join(u'/').toStdString();
            data::Statement st(*session, QStringLiteral("SELECT COUNT(*) FROM {Promene} WHERE IDG = 'COW' AND DATUM_T = :d"));
            st.bind(QStringLiteral("d"), c.day);
            ASSERT_TRUE(st.exec() && st.next());
            EXPECT_EQ(st.value(0).toInt(), c.saved ? 1 : 0);
            // The stored calving back on its day for the next case.
            data::Statement back(*session, insert ? QStringLiteral("DELETE FROM {Promene} WHERE IDG = 'COW' AND DATUM_T = :d")
                                                  : QStringLiteral("UPDATE {Promene} SET DATUM_T = :w WHERE IDG = 'COW' AND DATUM_T = :d"));
            back.bind(QStringLiteral("d"), c.day);
            if (!insert)
                back.bind(QStringLiteral("w"), kWindowDay);
            ASSERT_TRUE(back.exec());
        }
    }
}

// The forms that read the cow's birth (the register's and the dam's calvings
// forms) tell one that cannot be read as not checked when the date is left,
// in Serbian and with the engine's words; the date is not refused.
TEST_P(CalvingWindowsTest, TheCalvingFormsTellACowsBirthTheyCannotRead)
{
    herd.animal(QStringLiteral("CALF"), QStringLiteral("0001"));
    const QString told = QStringLiteral("Datum rođenja krave nije pročitan, pa nije provereno da li je telenje posle "
                                        "njenog rođenja; telenje se ipak prihvata. Proverite datum telenja kasnije.\n");
    for (const char *procedure : {"UpdateSvaTelenja", "IzborTelenja"}) {
        SCOPED_TRACE(procedure);
        const QString name = QString::fromLatin1(procedure);
        current(name == QStringLiteral("IzborTelenja") ? QStringLiteral("CALF") : QStringLiteral("COW"));
        storedCalving();
        bool opened = false;
        const auto act = [&](ui::FormWindow &form) {
            opened = true;
            freshMessages();
            {
                datatest::TableAway away(*windows, GRLA::def());
                EXPECT_TRUE(enter(form, Promene::F::DATUM_T,
                                  core::Picture::cached(QStringLiteral("@d5")).format(kWindowDay - 200)));
            }
            ASSERT_EQ(messageTexts().size(), 1) << messageTexts().join(u'/').toStdString();
            EXPECT_TRUE(messageTexts().front().startsWith(told)) << messageTexts().front().toStdString();
            EXPECT_GT(messageTexts().front().size(), told.size()) << "the engine's words";
            form.pressCancel();
        };
        if (name == QStringLiteral("UpdateSvaTelenja"))
            run<UpdateSvaTelenja>(name, RequestCode::Change, act);
        else
            run<IzborTelenja>(name, RequestCode::Change, act);
        EXPECT_TRUE(opened);
    }
}

} // namespace
