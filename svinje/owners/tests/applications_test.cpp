// The producer's application on every engine: each pig counted by its rule
// into the session's work table, the list with its sums, the form's total
// over the hidden counters, the layout chosen by the registration number,
// and both layouts compared whole with their renderings.

#include "codelistfixture.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/METODE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "svinje_dict/tables/XPRIJVA.h"

#include "svinje/owners/applications.h"
#include "svinje/owners/ownerprocedures.h"

#include "common/owners/ownerregisterwindow.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;
using X = XPRIJVA::Field;

// A pig of the fixture and the counter it lands in (none: not counted).
struct Pig
{
    const char *owner, *tattoo, *breed, *sex, *status, *hb, *rb;
    bool litter;            // a litter of hers under her owner
    const char *counter;
};

const Pig kPigs[] = {
    {"0001", "1", "Landras", "M", "", "HB1", "RB1", false, "NERASTOVIRB"},
    {"0001", "2", "Landras", "M", "", "n12", "", false, "NERASTOVIHB"},
    {"0001", "3", "Landras", "M", "", "-", "", false, "NERASTOVIBEZ"},
    {"0001", "4", "Landras", "Z", "", "HB4", "", false, "NAZIMICE"},
    {"0001", "5", "Landras", "Z", "", "", "", false, "NAZIMICE"},        // her litter is another owner's
    {"0001", "6", "Landras", "Z", "", "HB6", "RB6", true, "KRNACERB"},
    {"0001", "7", "Landras", "Z", "", "N55", "", true, "KRMACEN"},
    {"0001", "8", "Landras", "Z", "", "n7", "", true, "KRMACEN"},
    {"0001", "9", "Landras", "Z", "", "HB9", "", true, "KRMACEHB"},
    {"0001", "10", "Landras", "Z", "", "-", "", true, "KRMACEBEZ"},
    {"0001", "11", "Landras", "Z", "", "", "", true, "KRMACEBEZ"},
    {"0001", "12", "Landras", "Z", "I", "HB12", "", true, nullptr},      // culled
    {"0001", "13", "Durok", "M", "", "", "", false, "NERASTOVIBEZ"},
    {"0002", "1", "Landras", "Z", "", "HB", "", true, nullptr},          // another owner's
};

class SvinjeApplications : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        registerOwnersProcedures(r);
        for (const char *name : {"IspisPrijave", "IspisPrijavePL"}) {
            r.remove(QString::fromLatin1(name));
            r.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  [this, name](const ui::ProcedureCall &) {
                      printed << QString::fromLatin1(name);
                      return ResponseCode::Completed;
                  });
        }
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [](Sluzbe &r) {
            r.SH_SLUZBE = 4;
            r.NAZIV1 = u"PSS Požarevac"_s;
            r.NAZIV2 = u".GOO"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [](MESTA &r) {
            r.SH_MESTA = u"12"_s;
            r.NAZIV = u"Kostolac"_s;
            r.SH_SLUZBE = 4;
        }));
        ASSERT_TRUE(datatest::insertRow<METODE>(s, [](METODE &m) {
            m.SHMETODE = 2;
            m.OPISMETODE = u"Čista rasa"_s;
            m.OPISHF = u"Odgajivački program u populaciji svinja rase landras"_s;
        }));
        for (auto [code, name, company] : {std::tuple{"0001", "Petrović Jovan Marko", ""}, std::tuple{"0002", "Farma Dunav", "08765432"},
                                           std::tuple{"0003", "Ilić", ""}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QString::fromUtf8(name);
                r.MATBROJ = QString::fromLatin1(company);
                r.SH_MESTA = u"12"_s;
                r.ADRESA = u"Šumska 3"_s;
                r.SH_METODE = 2;
                r.DIREKTOR = u"Marko Marić"_s;
                r.PIB = u"100200300"_s;
                r.EMAIL = u"farma@example.rs"_s;
                r.TELEFON1 = u"012/555"_s;
                r.HID = u"RS123"_s;
                r.HIDADRESA = u"Salaš 1"_s;
                r.BPG = u"123456789012"_s;
                r.DATUMUGOVORA = core::dayNumber(2025, 3, 5);
                r.PRETHODNAOOO = u"OOO Morava"_s;
            }));
        int id = 0;
        for (const Pig &p : kPigs) {
            ++id;
            ASSERT_TRUE(datatest::insertRow<SVINJE>(s, [&](SVINJE &r) {
                r.ID = u"RS%1"_s.arg(id);
                r.SH_VLASNIKA = QString::fromLatin1(p.owner);
                r.SH_ODG = r.SH_VLASNIKA;
                r.TETOVIR = QString::fromLatin1(p.tattoo);
                r.RASA = QString::fromLatin1(p.breed);
                r.POL = QString::fromLatin1(p.sex);
                r.STATUS = QString::fromLatin1(p.status);
                r.HB = QString::fromLatin1(p.hb);
                r.RB = QString::fromLatin1(p.rb);
            }));
            if (p.litter) {
                ASSERT_TRUE(datatest::insertRow<SPRAS>(s, [&](SPRAS &l) {
                    l.SH_VLAM = QString::fromLatin1(p.owner);
                    l.TETOVIRM = QString::fromLatin1(p.tattoo);
                    l.DATUM = core::dayNumber(2026, 1, 1) + id;
                }));
            }
        }
        // Gilt 5's only litter stands under another owner's code.
        ASSERT_TRUE(datatest::insertRow<SPRAS>(s, [&](SPRAS &l) {
            l.SH_VLAM = u"0002"_s;
            l.TETOVIRM = u"5"_s;
            l.DATUM = core::dayNumber(2026, 2, 1);
        }));
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Stig"_s);
    }

    // Opens the register on owner `code` and "PRI&JAVA" on him.
    void onApplication(const QString &code, const std::function<void(ui::ListWindow &)> &act)
    {
        bool opened = false;
        callWindow(u"BrowseVlasnici"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = *qobject_cast<common::OwnerRegisterWindow *>(&c);
            w.tabs()->setCurrentIndex(1);
            ASSERT_TRUE(moveTo(w, code, 0));
            actOn(u"BrowsePrijava"_s, [&](ui::WindowController &list) {
                opened = true;
                act(asList(list));
            }, [&] { click(w, u"application"_s); });
        });
        EXPECT_TRUE(opened);
    }

    QStringList printed;
};

// Each pig by the first rule that holds, the ten classes over both breeds;
// the culled and the other owner's pigs nowhere.
TEST_P(SvinjeApplications, EachPigCountsUnderItsClass)
{
    windows->setName(names::XprijvaName, u"#zzz_sprijava"_s);
    ASSERT_TRUE(fillApplication(*windows, u"0001"_s));
    const QStringList columns = {u"NAZIMICE"_s, u"KRMACEHB"_s, u"KRNACERB"_s, u"KRMACEN"_s, u"KRMACEBEZ"_s,
                                 u"NERASTOVIHB"_s, u"NERASTOVIRB"_s, u"NERASTOVIBEZ"_s};
    QMap<QString, QList<int>> expected;
    for (const Pig &p : kPigs) {
        if (!p.counter || QByteArray(p.owner) != "0001")
            continue;
        QList<int> &counts = expected[QString::fromLatin1(p.breed)];
        counts.resize(columns.size());
        ++counts[columns.indexOf(QString::fromLatin1(p.counter))];
    }
    QStringList want;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QStringList cells{it.key()};
        int total = 0;
        for (int n : it.value()) {
            cells << QString::number(n);
            total += n;
        }
        cells << u"0"_s << u"0"_s << QString::number(total);
        want << cells.join(u'|');
    }
    // Run on the windows' session: the work table is that session's own.
    data::Statement read(*windows, u"SELECT RASA, NAZIMICE, KRMACEHB, KRNACERB, KRMACEN, KRMACEBEZ, NERASTOVIHB, "
                                   u"NERASTOVIRB, NERASTOVIBEZ, TESTM, TESTZ, UKUPNO FROM {XPRIJVA} ORDER BY RASA"_s);
    ASSERT_TRUE(read.exec());
    QStringList got;
    while (read.next()) {
        QStringList cells;
        for (int i = 0; i < 12; ++i)
            cells << read.value(i).toString().trimmed();
        got << cells.join(u'|');
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(want, (QStringList{u"Durok|0|0|0|0|0|0|0|1|0|0|1"_s, u"Landras|2|1|1|2|2|1|1|1|0|0|11"_s}));
}

// The list shows the owner and his breeds with the sums under them; the form
// recomputes "Ukupno" over the counters it hides, adds a breed for the owner
// and refuses one he has; "ISPIS" picks the layout by
// the registration number, and is off for an owner without pigs; the work
// table goes with the window.
TEST_P(SvinjeApplications, TheListCorrectsAndPrintsByTheOwnersKind)
{
    onApplication(u"0001"_s, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.window()->windowTitle(), u"PRIJAVA PROIZVOĐAČA"_s);
        ASSERT_TRUE(list.window()->findChild<QLabel *>(u"owner"_s));
        EXPECT_EQ(list.window()->findChild<QLabel *>(u"owner"_s)->text(), u"Petrović Jovan Marko"_s);
        EXPECT_EQ(column(list, 0), (QStringList{u"Durok"_s, u"Landras"_s}));
        EXPECT_EQ(list.list()->total(u"Ukupno:"_s).toLongLong(), 12);
        ASSERT_TRUE(moveTo(list, u"Landras"_s, 0));
        withForm(list, u"change"_s, u"UpdateXPRIJVA"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.field(X::NERASTOVIRB), nullptr);
            enter(form, X::NAZIMICE, u"5"_s);
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(list.list()->current()->texts.value(11).trimmed(), u"14"_s);
        EXPECT_EQ(list.list()->total(u"Nazimice:"_s).toLongLong(), 5);
        // A new breed is the owner's; a breed he has already is refused.
        withForm(list, u"insert"_s, u"UpdateXPRIJVA"_s, [&](ui::FormWindow &form) {
            enter(form, X::RASA, u"Pietren"_s);
            enter(form, X::KRMACEHB, u"3"_s);
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(column(list, 0), (QStringList{u"Durok"_s, u"Landras"_s, u"Pietren"_s}));
        EXPECT_EQ(list.list()->total(u"Ukupno:"_s).toLongLong(), 18);
        withForm(list, u"insert"_s, u"UpdateXPRIJVA"_s, [&](ui::FormWindow &form) {
            enter(form, X::RASA, u"Durok"_s);
            EXPECT_FALSE(form.pressOk());
        });
        EXPECT_EQ(column(list, 0).size(), 3);
        click(list, u"print"_s);
    });
    onApplication(u"0003"_s, [&](ui::ListWindow &list) {
        EXPECT_TRUE(list.list()->isEmpty());
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
    });
    onApplication(u"0002"_s, [&](ui::ListWindow &list) { click(list, u"print"_s); });
    EXPECT_EQ(printed, (QStringList{u"IspisPrijave"_s, u"IspisPrijavePL"_s}));
    windows->setName(names::XprijvaName, u"#zzz_sprijava"_s);
    data::Statement gone(*windows, u"SELECT COUNT(*) FROM {XPRIJVA}"_s);
    EXPECT_FALSE(gone.exec());
}

// Typing in the list finds a breed: the list is the owner's alone, so its
// locator works on the breed, the key's second part.
TEST_P(SvinjeApplications, TypingInTheListFindsABreed)
{
    onApplication(u"0001"_s, [&](ui::ListWindow &list) {
        ASSERT_EQ(column(list, 0), (QStringList{u"Durok"_s, u"Landras"_s}));
        ASSERT_TRUE(moveTo(list, u"Durok"_s, 0));
        EXPECT_TRUE(list.list()->locate(u"L"_s));
        ASSERT_TRUE(list.list()->current());
        EXPECT_EQ(list.list()->current()->texts.value(0).trimmed(), u"Landras"_s);
        EXPECT_TRUE(list.list()->locate(u"d"_s));
        EXPECT_EQ(list.list()->current()->texts.value(0).trimmed(), u"Durok"_s);
    });
}

// Both layouts whole: the natural person's name split at its last blank, the
// implementing organisation the main one (the office's second name begins
// with "."), the legal entity's numbers and director.
TEST_P(SvinjeApplications, BothLayoutsPrintTheOwnerAndTheCounts)
{
    windows->setName(names::XprijvaName, u"#zzz_sprijava"_s);
    for (const auto &[owner, legal, file] : {std::tuple{"0001", false, "application_person.txt"},
                                             std::tuple{"0002", true, "application_legal.txt"}}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fillApplication(*windows, QString::fromLatin1(owner)));
        const auto print = applicationReport(*windows, QString::fromLatin1(owner), legal);
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->title, QString());
        EXPECT_EQ(info->author, u"Svinje"_s);
        EXPECT_EQ(info->subject, u"IspisPrijave"_s);
        EXPECT_EQ(info->keywords, u"IspisPrijave"_s);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(),
                                             QStringLiteral(HERDBOOK_TEST_DATA "/%1").arg(QString::fromLatin1(file)));
    }
}

// An owner without a place or an address prints the part he has, no lone comma.
TEST_P(SvinjeApplications, AMissingPlaceOrAddressLeavesNoLoneComma)
{
    windows->setName(names::XprijvaName, u"#zzz_sprijava"_s);
    const struct { const char *place, *address, *line; } cases[] = {
        {"", "Šumska 3", "| Адреса: | Šumska 3\n"}, {"12", "", "| Адреса: | Kostolac\n"}, {"", "", "| Адреса:\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = :p, ADRESA = :a WHERE SH_VLASNIKA = '0001'"_s,
             {{u"p"_s, QString::fromLatin1(c.place)}, {u"a"_s, QString::fromUtf8(c.address)}});
        ASSERT_TRUE(fillApplication(*windows, u"0001"_s));
        const auto print = applicationReport(*windows, u"0001"_s, false);
        ASSERT_TRUE(print);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.text().contains(QString::fromUtf8(c.line))) << text.text().toStdString();
    }
}

// An owner whose row cannot be read (the methods' table stands without its
// columns) gets no application with blank captions: none is made, and why is
// said in Serbian before the engine's words.
TEST_P(SvinjeApplications, AnOwnerThatCannotBeReadGetsNoApplication)
{
    windows->setName(names::XprijvaName, u"#zzz_sprijava"_s);
    ASSERT_TRUE(fillApplication(*windows, u"0001"_s));
    for (const QString &sql : {u"DROP TABLE {METODE}"_s, u"CREATE TABLE {METODE} (X INTEGER)"_s}) {
        data::Statement st(*windows, sql);
        ASSERT_TRUE(st.exec()) << sql.toStdString();
    }
    QString failure;
    EXPECT_EQ(applicationReport(*windows, u"0001"_s, false, &failure), nullptr);
    EXPECT_TRUE(failure.startsWith(u"Podaci vlasnika nisu pročitani, prijava se ne štampa."_s)) << failure.toStdString();
    EXPECT_GT(failure.indexOf(u'\n'), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeApplications, HB_ENGINES);

} // namespace
