// Goveda's owners on each engine: the register's filter, tabs, colours,
// buttons and the owner and query its buttons hand on; the regional owner
// picker; the culling on deactivation in the save's transaction; notes; the
// inactive owners of a period; the contract merge and the letter templates;
// the farm hand-off file.

#include "windowdriver.h"
#include "platform/ui/tests/support/besidecheck.h"
#include "platform/ui/tests/support/codelistdriver.h"

#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda/finance/balanceletters.h"
#include "goveda/owners/govedaowners.h"
#include "goveda/owners/govedaownercontract.h"
#include "goveda/owners/govedaownerform.h"
#include "goveda/owners/ownerlists.h"
#include "goveda/owners/ownerprints.h"
#include "goveda/owners/ownerprocedures.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PISMA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Ugovori.h"
#include "goveda_dict/tables/VLANAPOM.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHTEVHB.h"

#include "families/cattle/tests/finance/cattleletterrtf.h"
#include "common/codelists/lettertemplateform.h"
#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/owners/farmhandoff.h"
#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/data/tableaccess.h"
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/form/codelist.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#include "reportgolden.h"

namespace {

using namespace goveda;
using ui::RequestCode;
using ui::ResponseCode;
using V = VLASNICI::Field;

// Must stay the date the fixture's clock is fixed at; the expected dates and the "days ago" values
// of the rows are both reckoned from it.
qint32 today()
{
    return core::dayNumber(2024, 6, 1);
}

using cattletest::rtfOf;

// Reads the RTF into a document and returns its bare text, so the checks compare wording and do
// not depend on how the markup is written.
QString plainOf(const QByteArray &rtf)
{
    QTextDocument doc;
    exchange::RtfReader::read(rtf, &doc);
    return doc.toPlainText();
}

// Common ground of the owner tests: rows are inserted through `session`, the record buffers a
// window starts from are set in `windows`, and procedures of other parts are replaced by stubs
// that note their calls in `called`.
class GovedaOwnersTest : public govedatest::WindowTest
{
protected:
    // The clock stands at 1 June 2024 before the managers and windows are made.
    void SetUp() override
    {
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        govedatest::WindowTest::SetUp();
    }

    // These pickers are stubbed unrecorded, so `called` holds nothing a test did not ask for. A
    // test that wants to count a picker's calls stubs the same name again, recorded.
    void prepare() override
    {
        own(&registerOwnerProcedures);
        // The code lists' pickers, closed at once (an empty code stays empty).
        for (const char *picker : {"BrowseMesta", "BrowseAsist", "BrowseUgovori", "BrowseMetode", "BrowseNaciniDrzanja"})
            stub(QString::fromLatin1(picker), ResponseCode::Cancelled, {}, false);
    }

    // The base closes its windows first, while the clock still stands at the fixed date; only then
    // is the override lifted, the reverse of SetUp.
    void TearDown() override
    {
        govedatest::WindowTest::TearDown();
        clockGuard.reset();
    }

    // A procedure of another part, recorded: what it was called on, and the query handed to it.
    void stub(const QString &name, ResponseCode answer = ResponseCode::Completed,
              const std::function<void(data::Session &)> &effect = {}, bool recorded = true)
    {
        // Removing first lets a name be stubbed over a registered procedure or an earlier stub;
        // the latest one counts. The period test relies on this when it turns OdrediPeriod from
        // completed to cancelled.
        ui::ProcedureRegistry::program().remove(name);
        // The stub's arguments are captured by value, because the registry keeps the function long
        // after this call has returned.
        ui::ProcedureRegistry::program().add(name, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                             [this, name, answer, effect, recorded](const ui::ProcedureCall &c) {
                                                 if (!recorded)
                                                     return answer;
                                                 const QString query = c.handed.query;
                                                 // An entry reads "name:owner", with "|query" added
                                                 // only when a query was handed over:
                                                 // "NapomeneVlasnici:0005" without one,
                                                 // "IzborVrsteIzvoda:0005|..." with one. The code is
                                                 // trimmed, so padding in the buffer does not matter
                                                 // to the comparison.
                                                 called << name + u':' + c.session->record<VLASNICI>().SH_VLASNIKA.trimmed() +
                                                               (query.isEmpty() ? QString() : u'|' + query);
                                                 // Runs on the caller's session after the call is
                                                 // noted, so it can leave a picked record in the
                                                 // buffer without changing the owner that was
                                                 // recorded.
                                                 if (effect)
                                                     effect(*c.session);
                                                 return answer;
                                             });
        names << name;
    }

    // `office` is the organisation the place belongs to; an owner has no organisation here except
    // through his place. A failed insert is recorded as a fatal failure, but it ends this helper
    // only, not the test that called it.
    void place(const char *code, const char *name, int office)
    {
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
            m.SH_MESTA = QString::fromLatin1(code);
            m.NAZIV = QString::fromUtf8(name);
            m.SH_SLUZBE = office;
        }));
    }

    // By default an active owner with cattle, last controlled yesterday, so the register lists him
    // in no special colour. `more` runs last and can override any of these values.
    void owner(const QString &code, const QString &name, const char *placeCode,
               const std::function<void(VLASNICI &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.SH_MESTA = QString::fromLatin1(placeCode);
            v.GOVEDA = 1;
            v.POSLEDNJAKONTROLA = today() - 1;
            if (more)
                more(v);
        }));
    }

    // The assistant and the contract type the owner forms' lookups find (a
    // blank or unknown one opens its list, and a closed list keeps the form).
    static constexpr qint16 kAssistant = 7;
    // This code and kAssistant exist as rows only after codeLists() has run; a test that saves an
    // owner form calls it first.
    static QString contractKind() { return u"UG9"_s; }

    void codeLists()
    {
        ASSERT_TRUE(datatest::insertRow<Asist>(*session, [](Asist &a) {
            a.SHASIST = kAssistant;
            a.NAZIV = u"Asistent Sedmi"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<Ugovori>(*session, [](Ugovori &u) {
            u.SH_UGOVORA = contractKind();
            u.NAZIVUGOVORA = u"Kontrola"_s;
        }));
    }

    // Handed to owner() as `more` for owners that are later saved through a form, since pressing
    // OK looks both codes up again.
    static void withCodes(VLASNICI &v)
    {
        v.SHASIST = kAssistant;
        v.SH_UGOVORA = contractKind();
    }

    // The code lists' codes typed into an open owner form, and the place
    // `placeCode` into the full one's (the short form takes its place along).
    static void typeCodes(ui::FormWindow &f, bool full, const char *placeCode = "00001")
    {
        // Sets and commits one field before the next is touched, so every code has been taken over
        // by the time OK is pressed.
        const auto put = [&f](int field, const QVariant &value) {
            f.field(field)->setEditValue(value);
            f.field(field)->commit();
        };
        if (full)
            put(V::SH_MESTA, QString::fromLatin1(placeCode));
        put(V::SHASIST, kAssistant);
        put(V::SH_UGOVORA, contractKind());
    }

    // In these tests status "Ž" stands for a live animal and "I" for a culled one. The owner code
    // is written as given, without looking for the owner.
    void animal(const char *id, const char *ownerCode, const char *status)
    {
        ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = QString::fromLatin1(id);
            g.SH_VLASNIKA = QString::fromLatin1(ownerCode);
            g.STATUS = QString::fromUtf8(status);
        }));
    }

    // The windows' session with owner `code` in its VLASNICI buffer, as a list leaves it.
    void currentOwner(const QString &code) { WindowFixture::currentOwner<VLASNICI>(code); }

    // Returns -1 when the statement fails, so a wrong table or condition cannot pass for a count
    // of zero. The condition is put into the statement as text; the braces around the table let
    // the statement fill in its real name.
    qint64 count(const QString &table, const QString &where = u"1 = 1"_s)
    {
        data::Statement st(*session, u"SELECT COUNT(*) FROM {%1} WHERE %2"_s.arg(table, where));
        return st.exec() && st.next() ? st.value(0).toLongLong() : -1;
    }

    // Makes the database refuse updates of the animals.
    void refuseAnimalUpdates(bool refuse)
    {
        if (refuse)
            refuseStatements(u"GRLA"_s, u"UPDATE"_s);
        else
            allowStatements(u"GRLA"_s);
    }

    QStringList messageTexts() const
    {
        return uitest::messageTexts(*messages);
    }

    // Renders the loaded rows as one line: the second column's text, with its colour after a colon
    // only when the row sets one, as in "Ceca:#ff0000 Dule". Rows not fetched yet are missing, so
    // tests that need the whole list fetch it first.
    static QString shown(const ui::RecordListView &list)
    {
        QStringList out;
        for (int i = 0; i < list.rowCount(); ++i) {
            const QColor c = list.row(i)->colours.text;
            out << list.row(i)->texts.value(1).trimmed() + (c.isValid() ? u':' + c.name() : QString());
        }
        return out.join(u' ');
    }

    // Declared before the guard that refers to it: members are destroyed in reverse, so the clock
    // outlasts the override even if TearDown did not reset it.
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    // Filled by the recorded stubs in call order. Tests with several steps clear it between them
    // or count on from the entries already there.
    QStringList called;
};

// Forty owners: Ana inactive, Bora no cattle, Ceca never controlled, Dule 31 and
// Ema 32 days ago, the rest "Vlasnik nn" over three places of two organisations.
class RegisterTest : public GovedaOwnersTest
{
protected:
    void SetUp() override
    {
        GovedaOwnersTest::SetUp();
        // A skip or a fatal failure in the base set-up does not stop this function by itself, and
        // the rows below need an open session.
        if (IsSkipped() || HasFatalFailure())
            return;
        place("00001", "Čačak", 1);
        place("00002", "Niš", 1);
        place("00003", "Pirot", 2);
        owner(u"0001"_s, u"Ana"_s, "00001", [](VLASNICI &v) { v.NEAKTIVAN = 1; });
        owner(u"0002"_s, u"Bora"_s, "00001", [](VLASNICI &v) { v.GOVEDA = 0; });
        owner(u"0003"_s, u"Ceca"_s, "00002", [](VLASNICI &v) { v.POSLEDNJAKONTROLA = 0; });
        owner(u"0004"_s, u"Dule"_s, "00002", [](VLASNICI &v) { v.POSLEDNJAKONTROLA = today() - 31; });
        // Dule at 31 days and Ema at 32 stand on either side of the limit after which the register
        // shows an owner in red; Ceca, with 0, was never controlled and is red too.
        owner(u"0005"_s, u"Ema"_s, "00003", [](VLASNICI &v) { v.POSLEDNJAKONTROLA = today() - 32; });
        const char *places[] = {"00001", "00002", "00003"};
        // The remainder picks the place: 6 goes to 00001, 7 to 00002, 8 to 00003 and so on. Place
        // 00003 thus gets 8, 11 up to 38, eleven owners besides Ema.
        for (int i = 6; i <= 40; ++i)
            owner(u"%1"_s.arg(i, 4, 10, QLatin1Char('0')), u"Vlasnik %1"_s.arg(i, 2, 10, QLatin1Char('0')), places[i % 3]);
    }
};

TEST_P(RegisterTest, ActiveCattleOwnersByTabWithTheirColours)
{
    // Answers the place picker with 00003 by writing it into the caller's buffer. This stub is
    // recorded, so its call takes the first slot in `called`.
    stub(u"BrowseMesta"_s, ResponseCode::Completed, [](data::Session &s) { s.record<MESTA>().SH_MESTA = u"00003"_s; });
    bool opened = false;
    run<BrowseVLASNICI>(u"BrowseVLASNICI"_s, RequestCode::None, [&](BrowseVLASNICI &w) {
        opened = true;
        ui::RecordListView &list = *w.list();
        // The list loads its rows in portions, and rowCount() counts the loaded ones. Fetching
        // until nothing more comes makes the counts below mean the whole list.
        while (list.fetchAfter() > 0) {
        }
        // "Aktivna": neither Ana (inactive) nor Bora (no cattle); Ceca and Ema red, Dule not.
        EXPECT_EQ(list.rowCount(), 38);
        EXPECT_TRUE(shown(list).startsWith(u"Ceca:#ff0000 Dule Ema:#ff0000 Vlasnik 06 Vlasnik 07"_s)) << shown(list).toStdString();
        // Lifts the activity filter only: of the 40 owners Ana comes back in grey, while Bora
        // stays out for having no cattle, hence 39. The list starts loading anew and has to be
        // fetched again.
        w.activeBox()->setChecked(false);
        while (list.fetchAfter() > 0) {
        }
        EXPECT_EQ(list.rowCount(), 39);
        EXPECT_TRUE(shown(list).startsWith(u"Ana:#c0c0c0 Ceca:#ff0000"_s)) << shown(list).toStdString();
        w.activeBox()->setChecked(true);

        // Tab 1 narrows to the names that contain the typed text.
        list.locate(u"lasnik 1"_s);
        // The typed text lacks the leading letter, so a match on the start of the name alone would
        // find nothing. "Vlasnik 21" does not contain it, because the digit after the space is 2.
        EXPECT_EQ(shown(list), u"Vlasnik 10 Vlasnik 11 Vlasnik 12 Vlasnik 13 Vlasnik 14 Vlasnik 15 Vlasnik 16 "
                               u"Vlasnik 17 Vlasnik 18 Vlasnik 19"_s);
        // An empty text takes the narrowing off again, so it does not carry over to the steps on
        // the other tabs.
        list.locate(QString());

        // Tab 2 positions on the typed code.
        list.setOrder(1);
        // Unlike the first tab, this one moves the highlight and leaves the other rows in the
        // list, so the check is on the current row.
        list.locate(u"0020"_s);
        ASSERT_TRUE(list.current());
        EXPECT_EQ(list.current()->texts.value(0).trimmed(), u"0020"_s);

        // Tab 3: the owners of the place picked with "IZABERI MESTO".
        w.runAction(u"place"_s);
        // Orders count from 0, so 2 is the third tab. The place has to be picked before, since
        // this tab lists the owners of that place.
        list.setOrder(2);
        while (list.fetchAfter() > 0) {
        }
        EXPECT_EQ(list.rowCount(), 12);   // Ema and eleven of the rest
        EXPECT_TRUE(shown(list).startsWith(u"Ema:#ff0000 Vlasnik 08 Vlasnik 11"_s)) << shown(list).toStdString();

        // A button hands the highlighted owner and the list's query on.
        list.setOrder(0);
        // With the place narrowed to Pirot and the names in order, Ema is the first row; index 0
        // therefore highlights owner 0005.
        ASSERT_TRUE(w.setQuery(u"UPPER(MES:NAZIV) = 'PIROT'"_s));
        list.setCurrentIndex(0);
        stub(u"IzborVrsteIzvoda"_s);
        stub(u"NapomeneVlasnici"_s);
        w.runAction(u"extract"_s);
        w.runAction(u"notes"_s);
        // Three calls: the place picker from the third tab's step, then the extract and the notes.
        ASSERT_EQ(called.size(), 3);
        EXPECT_TRUE(called[1].startsWith(u"IzborVrsteIzvoda:0005|"_s)) << called[1].toStdString();
        EXPECT_TRUE(called[1].contains(u"PIROT"_s));
        // The notes concern one owner, so no query follows his code; the extract above received
        // the list's query as well.
        EXPECT_EQ(called[2], u"NapomeneVlasnici:0005"_s);
        // A handed query is used up by the call it was meant for. If it lingered, the next
        // procedure opened would be narrowed without anyone asking for it.
        EXPECT_TRUE(uitest::handedToNextCall(windows).query.isEmpty());

        // An empty list: the owner's buttons are off, the first tab's print, "UGOVOR" and "VIDI GRLA" stay on.
        ASSERT_TRUE(w.setQuery(u"UPPER(MES:NAZIV) = 'NIGDE'"_s));
        EXPECT_TRUE(list.isEmpty());
        for (const char *off : {"extract", "notes", "invoices", "farmFile", "holdings", "show"})
            EXPECT_FALSE(w.button(QString::fromLatin1(off))->isEnabled()) << off;
        for (const char *on : {"printName", "contract", "animals", "workSheet", "place", "markers"})
            EXPECT_TRUE(w.button(QString::fromLatin1(on))->isEnabled()) << on;
        // The window has to stay within 1366 by 768 with its whole set of buttons; a new button
        // that widens it past this fails here.
        EXPECT_LE(w.window()->width(), 1366);
        EXPECT_LE(w.window()->height(), 768);
    });
    // The checks above run only once the window is up. Without this line a register that failed to
    // open would pass unnoticed.
    EXPECT_TRUE(opened) << messageTexts().join(u'|').toStdString();
}

TEST_P(RegisterTest, RegionalPickerListsOnlyTheActiveOwnersOfTheRequestsOrganisation)
{
    // The procedure reads the organisation from this buffer when it is called, so it has to be set
    // before the picker runs.
    windows->record<ZAHTEVHB>().SH_SLUZBE = 2;
    QStringList listed;
    const ResponseCode r = run<ui::ListWindow>(u"SelectVlasniciROO"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        ui::RecordListView &list = *w.list();
        while (list.fetchAfter() > 0) {
        }
        for (int i = 0; i < list.rowCount(); ++i)
            listed << list.row(i)->texts.value(0).trimmed();
        list.setCurrentIndex(0);
        // Choosing a row ends the window with Completed; the chosen owner then shows in the
        // caller's buffer, because the picker works in the caller's session.
        w.selectCurrent();
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    // Place 00003 (organisation 2): Ema (0005) and every third of the rest.
    QStringList expected{u"0005"_s};
    // Repeats the rule by which SetUp dealt out the places: remainder 2 is place 00003, the one
    // place of organisation 2. That gives 0008, 0011 and so on up to 0038, in code order.
    for (int i = 6; i <= 40; ++i)
        if (i % 3 == 2)
            expected << u"%1"_s.arg(i, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA.trimmed(), u"0005"_s);
}

TEST_P(RegisterTest, OwnerListPrintHasActiveCattleOwnersOnlyAndTheHandedQuery)
{
    // Builds a new print for each query, as a print takes its query when it is made, and renders
    // to text so that the contents can be searched.
    const auto print = [&](const QString &query) {
        OwnerPrint p(*windows, OwnerPrint::Kind::OwnersByName, query);
        report::TextRenderer text;
        p.controller().setFixedOutput(&text);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return text.text();
    };
    const QString all = print(QString());
    EXPECT_TRUE(all.contains(u"EVIDENCIJA VLASNIKA GRLA"_s));
    EXPECT_TRUE(all.contains(u"Ceca"_s));
    // Ana is left out as inactive and Bora for having no cattle, the same rule as the register
    // with its active box ticked.
    EXPECT_FALSE(all.contains(u"Ana"_s));
    EXPECT_FALSE(all.contains(u"Bora"_s));
    const QString pirot = print(u"UPPER(MES:NAZIV) = 'PIROT'"_s);
    EXPECT_TRUE(pirot.contains(u"Ema"_s));
    // Ceca's place is Niš, so her absence shows that the query reached the print; without it she
    // was listed above.
    EXPECT_FALSE(pirot.contains(u"Ceca"_s));

    // Three holdings: the first two are printed.
    for (const char *hid : {"RS111", "RS222", "RS333"})
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = u"0005"_s;
            h.HID = QString::fromLatin1(hid);
        }));
    const QString holdings = print(u"UPPER(MES:NAZIV) = 'PIROT'"_s);
    EXPECT_TRUE(holdings.contains(u"RS111"_s));
    EXPECT_TRUE(holdings.contains(u"RS222"_s));
    // The list has room for two holdings of an owner; the third is dropped without stopping the
    // print.
    EXPECT_FALSE(holdings.contains(u"RS333"_s));
}

TEST_P(RegisterTest, OwnerListsByCodeAndByPlaceAndTheOwnersDataSheet)
{
    const auto print = [&](OwnerPrint::Kind kind, const QString &query, const QString &code = QString()) {
        OwnerPrint p(*windows, kind, query, code);
        report::TextRenderer text;
        p.controller().setFixedOutput(&text);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return text.text();
    };
    // Active, with cattle and in Pirot like Ema, so nothing but the code 999 can keep this owner
    // out of the lists.
    owner(u"999"_s, u"Pseudo"_s, "00003");
    // Inserted out of order on purpose: RS333 goes in first, so finding RS111 and RS222 shows that
    // the holdings are sorted before the first ones are taken.
    for (const char *hid : {"RS333", "RS111", "RS222", "RS444"})
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = u"0005"_s;
            h.HID = QString::fromLatin1(hid);
        }));

    // By code: every active cattle owner but 999, in code order, with the count.
    const QString byCode = print(OwnerPrint::Kind::OwnersByCode, QString());
    // The text rendering carries the report's name, which tells this list apart from the ones by
    // name and of a place under the same title.
    EXPECT_TRUE(byCode.contains(u"report IspisVlasnikaSifra"_s)) << byCode.left(200).toStdString();
    EXPECT_LT(byCode.indexOf(u"Ceca"_s), byCode.indexOf(u"Dule"_s));
    EXPECT_LT(byCode.indexOf(u"Ema"_s), byCode.indexOf(u"Vlasnik 06"_s));
    for (const char *left : {"Ana", "Bora", "Pseudo"})
        EXPECT_FALSE(byCode.contains(QString::fromLatin1(left))) << left;
    // Two holdings fit a list's row, so RS333 is cut here, whereas the data sheet further down has
    // room for it as the third.
    EXPECT_TRUE(byCode.contains(u"RS111"_s) && byCode.contains(u"RS222"_s) && !byCode.contains(u"RS333"_s));
    EXPECT_TRUE(byCode.contains(u"Ukupno:"_s));
    const QString queried = print(OwnerPrint::Kind::OwnersByCode, u"UPPER(MES:NAZIV) = 'PIROT'"_s);
    EXPECT_TRUE(queried.contains(u"Ema"_s));
    EXPECT_FALSE(queried.contains(u"Ceca"_s));
    // The query matches his place, yet he stays out: the query is added to the list's own
    // conditions and does not replace them.
    EXPECT_FALSE(queried.contains(u"Pseudo"_s));

    // By place: only that place's owners, its name in the header; the query narrows further.
    const QString pirot = print(OwnerPrint::Kind::OwnersOfPlace, QString(), u"00003"_s);
    EXPECT_TRUE(pirot.contains(u"report IspisVlasnikaMesto"_s));
    EXPECT_TRUE(pirot.contains(u"Pirot"_s));
    EXPECT_TRUE(pirot.contains(u"Ema"_s));
    EXPECT_TRUE(pirot.contains(u"Vlasnik 08"_s));
    // Owner 06 has remainder 0 and so belongs to place 00001; Ceca belongs to 00002.
    EXPECT_FALSE(pirot.contains(u"Vlasnik 06"_s));
    EXPECT_FALSE(pirot.contains(u"Ceca"_s));
    EXPECT_FALSE(pirot.contains(u"Pseudo"_s));
    // Both conditions hold at once: owner 0005 is in the place and fits the query, while owner 08
    // is in the place but does not fit.
    const QString narrowed = print(OwnerPrint::Kind::OwnersOfPlace, u"VLA:SH_VLASNIKA = '0005'"_s, u"00003"_s);
    EXPECT_TRUE(narrowed.contains(u"Ema"_s));
    EXPECT_FALSE(narrowed.contains(u"Vlasnik 08"_s));

    // The data sheet: one owner, the first three holdings in order, the contract type.
    ASSERT_TRUE(datatest::insertRow<Ugovori>(*session, [](Ugovori &u) {
        u.SH_UGOVORA = u"U1"_s;
        u.NAZIVUGOVORA = u"Kontrola tovnih"_s;
    }));
    // The statement turns {VLASNICI} into the table's real name, and what follows " FROM " is cut
    // out of its text to be used in the UPDATE.
    exec(u"UPDATE %1 SET SH_UGOVORA = 'U1', IMEOCA = 'Petar', PIB = '123456789' WHERE SH_VLASNIKA = '0005'"_s.arg(
        data::Statement(*session, u"SELECT 1 FROM {VLASNICI}"_s).sql().section(u" FROM "_s, 1)));
    const QString sheet = print(OwnerPrint::Kind::OwnerData, QString(), u"0005"_s);
    EXPECT_TRUE(sheet.contains(u"PODACI O VLASNIKU - ODGAJIVAČU"_s));
    for (const char *value : {"Ema", "Petar", "123456789", "Pirot", "Kontrola tovnih", "RS111", "RS222", "RS333"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(value))) << value << sheet.toStdString();
    // The fourth holding in order; the sheet ends after the third.
    EXPECT_FALSE(sheet.contains(u"RS444"_s));
    // The search minds the case, so the sheet's title in capitals does not match; a hit would mean
    // that another of the "Vlasnik nn" owners had got onto the sheet.
    EXPECT_FALSE(sheet.contains(u"Vlasnik"_s));
    report::testing::expectMatchesGolden(sheet, QStringLiteral(HERDBOOK_TEST_DATA "/owner_data_sheet.txt"));
}

TEST_P(RegisterTest, WorkSheetsByTheBilingualSetting)
{
    stub(u"RListDM"_s);
    stub(u"RListM"_s);
    currentOwner(u"0005"_s);
    // The first value has text after "da" and is in small letters: it must still open the
    // bilingual sheet. The second opens the plain one.
    for (const char *setting : {"da, oba jezika", "NE"}) {
        state->setSetting(u"DVOJEZICNO"_s, QString::fromLatin1(setting));
        // The call is made as from the place register, on the session whose buffer holds owner
        // 0005.
        ui::ProcedureCall caller;
        caller.name = u"BrowseMesta"_s;
        caller.session = windows;
        ui::ProcedureRegistry::program().call(u"RListPoIzboru"_s, RequestCode::None, caller, nullptr);
    }
    // Both stubs saw owner 0005, so the dispatcher passed the caller's session on to the sheet it
    // chose.
    EXPECT_EQ(called, (QStringList{u"RListDM:0005"_s, u"RListM:0005"_s}));
}

// Runs each of the register's tests once for every engine in HB_ENGINES, each time on rows set up
// anew.
INSTANTIATE_TEST_SUITE_P(Engines, RegisterTest, HB_ENGINES);

// The question about the animals has two answers and the write can fail; in each case the owner
// and his animals must end up changed together or as the answer says, with the other owner's
// animal untouched.
TEST_P(GovedaOwnersTest, DeactivationCullsExactlyTheLiveAnimalsInTheSavesTransaction)
{
    place("00001", "Čačak", 1);
    codeLists();
    owner(u"0001"_s, u"Ana"_s, "00001", &withCodes);
    owner(u"0002"_s, u"Bora"_s, "00001");
    // A1 and A3 are the live ones to be culled. A2 is culled already and B1 is another owner's, so
    // both must come through unchanged.
    animal("A1", "0001", "Ž");
    animal("A2", "0001", "I");
    animal("A3", "0001", "Ž");
    animal("B1", "0002", "Ž");
    // Opens the named form on owner 0001, marks him inactive and presses OK. The answer is given
    // beforehand, since the question comes up during the save: 1 is "Da", 2 is "Ne".
    const auto deactivate = [&](const char *form, int answer) {
        messages->setAnswer(answer);
        // Loads the owner afresh each time, as the previous step has changed his row in the
        // database.
        currentOwner(u"0001"_s);
        return run<UpdateVLASNICI>(QString::fromLatin1(form), RequestCode::Change, [&](UpdateVLASNICI &f) {
            f.field(V::NEAKTIVAN)->setEditValue(1);
            f.field(V::NEAKTIVAN)->commit();
            f.pressOk();
        });
    };
    // Asks for the reason as well as the status, so A2, culled before without a reason, is not
    // counted as culled by the save.
    const QString culled = u"STATUS = 'I' AND NACINIZLUCENJA = 'Prekid kontrole'"_s;

    // "Ne": the owner is saved inactive, no animal changes; then active again.
    EXPECT_EQ(deactivate("UpdateVLASNICI", 2), ResponseCode::Completed);
    EXPECT_TRUE(messageTexts().contains(u"Želite li da izlučite sva grla vlasnika?"_s));
    EXPECT_EQ(count(u"VLASNICI"_s, u"NEAKTIVAN = 1"_s), 1);
    EXPECT_EQ(count(u"GRLA"_s, culled), 0);
    // Puts the mark back, because the next step needs the change from active to inactive again for
    // the question to come up.
    exec(u"UPDATE %1 SET NEAKTIVAN = 0"_s.arg(data::Statement(*session, u"SELECT 1 FROM {VLASNICI}"_s).sql().section(u" FROM "_s, 1)));

    // A refused write of the animals: neither the owner nor any animal changes.
    refuseAnimalUpdates(true);
    // The refused update of the animals has to take the owner's own change back with it; the form
    // does not count as completed.
    EXPECT_EQ(deactivate("UpdateVLASNICI_M", 1), ResponseCode::Cancelled);
    // The short form asks the same question in words of its own.
    EXPECT_TRUE(messageTexts().contains(u"Izlucenje-Prekid kontrole za sva grla na gazdinstvu?"_s));
    EXPECT_EQ(count(u"VLASNICI"_s, u"NEAKTIVAN = 1"_s), 0);
    // The one culled animal is A2, which was so from the start.
    EXPECT_EQ(count(u"GRLA"_s, u"STATUS = 'I'"_s), 1);
    // Lifted before the last step, whose save must be able to write the animals.
    refuseAnimalUpdates(false);

    // "Da": exactly the owner's live animals, with today's date.
    EXPECT_EQ(deactivate("UpdateVLASNICI", 1), ResponseCode::Completed) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(count(u"VLASNICI"_s, u"NEAKTIVAN = 1 AND SH_VLASNIKA = '0001'"_s), 1);
    // The columns are joined with "|" and the rows with a space. COALESCE turns a missing reason
    // into an empty text and a missing date into 0, so A2 reads "A2|I||0": untouched by the
    // culling.
    EXPECT_EQ(rows(u"SELECT IDG, STATUS, COALESCE(NACINIZLUCENJA, ''), COALESCE(DATIM_IZLUCENJA, 0) FROM %1 ORDER BY IDG"_s
                       .arg(data::Statement(*session, u"SELECT 1 FROM {GRLA}"_s).sql().section(u" FROM "_s, 1)))
                  .join(u' '),
              u"A1|I|Prekid kontrole|%1 A2|I||0 A3|I|Prekid kontrole|%1 B1|Ž||0"_s.arg(today()));

    // Clearing the mark asks nothing and changes no animal.
    const qsizetype asked = messages->messages().size();
    currentOwner(u"0001"_s);
    run<UpdateVLASNICI>(u"UpdateVLASNICI"_s, RequestCode::Change, [](UpdateVLASNICI &f) {
        f.field(V::NEAKTIVAN)->setEditValue(0);
        f.field(V::NEAKTIVAN)->commit();
        f.pressOk();
    });
    // The number of messages is compared rather than their texts, so a question in whatever
    // wording would be noticed.
    EXPECT_EQ(messages->messages().size(), asked);
    // Only B1 is live: making the owner active again does not bring A1 and A3 back.
    EXPECT_EQ(count(u"GRLA"_s, u"STATUS = 'Ž'"_s), 1);
}

TEST_P(GovedaOwnersTest, NewOwnerKeepsCattleAndACancelledDocumentDialogEmptiesThePath)
{
    place("00001", "Čačak", 1);
    codeLists();
    // An empty path is what the dialog returns when the user cancels it.
    ui::FileDialogs::setAnswerer([](ui::FileDialogs::Kind, const QString &, const QString &) { return QString(); });
    const ResponseCode r = run<UpdateVLASNICI>(u"UpdateVLASNICI"_s, RequestCode::Insert, [&](UpdateVLASNICI &f) {
        f.field(V::SH_VLASNIKA)->setEditValue(u"0009"_s);
        f.field(V::SH_VLASNIKA)->commit();
        typeCodes(f, true);
        // Gives the field a path first, so that the empty value found in the row at the end can
        // only come from the cancelled dialog.
        f.field(V::JMBGFILE)->setEditValue(u"lk/stari.pdf"_s);
        f.field(V::JMBGFILE)->commit();
        f.widget()->findChild<QPushButton *>(u"file_lk"_s)->click();
        f.pressOk();
    });
    // The answerer is set for the whole program, not for this fixture, and would otherwise answer
    // the dialogs of later tests.
    ui::FileDialogs::setAnswerer({});
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(u'|').toStdString();
    // The test never fills GOVEDA, so the 1 comes from the form: a new owner counts as a cattle
    // owner and will appear in the register.
    EXPECT_EQ(count(u"VLASNICI"_s, u"SH_VLASNIKA = '0009' AND GOVEDA = 1 AND COALESCE(JMBGFILE, '') = ''"_s), 1);
}

// Each document's "..." stands right beside its path, in the full and the
// short form, however wide the window; the account's document is the short
// form's only.
TEST_P(GovedaOwnersTest, EachDocumentsFileButtonStandsBesideItsPath)
{
    // The last two columns say in which form the button exists; only the account's document
    // differs between the two.
    const struct { const char *button; int field; bool full, shortForm; } cases[] = {
        {"file_lk", V::JMBGFILE, true, true}, {"file_bpg", V::BPGFILE, true, true},
        {"file_racun", V::RACUNFILE, false, true}};
    auto check = [&](ui::FormWindow &f, bool full) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.button);
            auto *button = f.widget()->findChild<QPushButton *>(QString::fromLatin1(c.button));
            // A form that lacks the document must lack the button too; found by its name, it would
            // otherwise be an ellipsis with no path beside it.
            if (!(full ? c.full : c.shortForm)) {
                EXPECT_EQ(button, nullptr);
                continue;
            }
            ui::FormField *path = f.field(c.field);
            ASSERT_TRUE(button && path);
            EXPECT_TRUE(button->isEnabled());
            uitest::expectStandsBeside(path, button, f.window());
        }
        // Leaves without saving: this test looks at the layout only and inserts no code lists.
        f.pressCancel();
    };
    SCOPED_TRACE("full");
    run<UpdateVLASNICI>(u"UpdateVLASNICI"_s, RequestCode::Insert, [&](UpdateVLASNICI &f) { check(f, true); });
    SCOPED_TRACE("short");
    run<UpdateVLASNICI_M>(u"UpdateVLASNICI_M"_s, RequestCode::Insert, [&](UpdateVLASNICI_M &f) { check(f, false); });
}

// One prompt to a row, as the forms list them: the personal number and the
// farm number with their documents beside them, the short form's account
// with its document, and both telephones under "Telefoni"; an owner without
// a farm or personal number keeps none.
TEST_P(GovedaOwnersTest, SecondFieldsStandInTheirPromptsRowAndEmptyNumbersStayEmpty)
{
    // Each pair is a field and the one whose row it must share; the last two columns tell in which
    // form the field exists.
    const struct { int field, host; bool full, shortForm; } rows[] = {
        {V::JMBGFILE, V::JMBG, true, true}, {V::BPGFILE, V::BPG, true, true},
        {V::RACUNFILE, V::RACUN, false, true}, {V::TELEFON2, V::TELEFON1, true, true}};
    auto check = [&](ui::FormWindow &f, bool full) {
        for (const auto &r : rows) {
            SCOPED_TRACE(r.field);
            ui::FormField *field = f.field(r.field);
            if (!(full ? r.full : r.shortForm)) {
                EXPECT_EQ(field, nullptr);
                continue;
            }
            ASSERT_TRUE(field);
            // Compares with the field that leads the row, so a second field given a row of its own
            // fails even if it happens to stand close by.
            EXPECT_EQ(field->rowHost(), f.field(r.host));
        }
        QStringList prompts;
        // Hidden labels are passed over, since a second field may well have a label as long as the
        // user does not see it as a separate prompt.
        for (const QLabel *label : f.widget()->findChildren<QLabel *>())
            if (label->isVisibleTo(f.window()))
                prompts << label->text();
        for (const char *second : {"Telefon 2", "Dokument LK", "Dokument BPG", "Dokument računa"})
            EXPECT_FALSE(prompts.contains(QString::fromUtf8(second))) << second;
        EXPECT_EQ(f.fieldByPrompt(u"Telefoni"_s), f.field(V::TELEFON1));
        // A code of its own for each form, so both saves go through and the count at the end can
        // find the two owners.
        f.field(V::SH_VLASNIKA)->setEditValue(full ? u"0011"_s : u"0012"_s);
        f.field(V::SH_VLASNIKA)->commit();
        typeCodes(f, full);
        EXPECT_TRUE(f.pressOk()) << messageTexts().join(u'|').toStdString();
    };
    place("00001", "Čačak", 1);
    codeLists();
    run<UpdateVLASNICI>(u"UpdateVLASNICI"_s, RequestCode::Insert, [&](UpdateVLASNICI &f) { check(f, true); });
    run<UpdateVLASNICI_M>(u"UpdateVLASNICI_M"_s, RequestCode::Insert, [&](UpdateVLASNICI_M &f) { check(f, false); });
    // The saved number may be null or an empty text; COALESCE accepts both. Anything else would
    // mean that the form wrote a number nobody had typed.
    EXPECT_EQ(count(u"VLASNICI"_s, u"SH_VLASNIKA IN ('0011', '0012') AND COALESCE(BPG, '') = '' AND COALESCE(JMBG, '') = ''"_s), 2);
}

// The short form changes what it shows and keeps the fields only the full form has.
TEST_P(GovedaOwnersTest, ShortFormKeepsTheFieldsItDoesNotShow)
{
    place("00001", "Čačak", 1);
    codeLists();
    // Fills the fields the short form leaves out with values that can be recognised afterwards. No
    // method 3 and no housing row are inserted, so the save also shows that the short form does
    // not look these two up.
    owner(u"0001"_s, u"Ana"_s, "00001", [](VLASNICI &v) {
        withCodes(v);
        v.MATBROJ = u"1234567"_s;
        v.EMAIL = u"ana@example.rs"_s;
        v.DIREKTOR = u"Direktor"_s;
        v.SHMETODE = 3;
        v.NACINDRZANJA = u"VEZANO"_s;
        v.SISTEMMUZE = u"Mlekovod"_s;
    });
    currentOwner(u"0001"_s);
    const ResponseCode r = run<UpdateVLASNICI_M>(u"UpdateVLASNICI_M"_s, RequestCode::Change, [&](UpdateVLASNICI_M &f) {
        // Makes sure that the fields are really missing from the form; if one were shown, the row
        // would prove nothing about keeping it.
        for (int hidden : {V::MATBROJ, V::EMAIL, V::DIREKTOR, V::POSLEDNJAKONTROLA, V::SHMETODE, V::NACINDRZANJA, V::SISTEMMUZE})
            EXPECT_EQ(f.field(hidden), nullptr) << hidden;
        f.field(V::IME)->setEditValue(u"Ana Anić"_s);
        f.field(V::IME)->commit();
        f.pressOk();
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(u'|').toStdString();
    // The last control date is the one owner() wrote, the day before the fixed date. The changed
    // name in the same condition shows that the save did take place.
    EXPECT_EQ(count(u"VLASNICI"_s, u"SH_VLASNIKA = '0001' AND IME = 'Ana Anić' AND MATBROJ = '1234567' AND "
                                   "EMAIL = 'ana@example.rs' AND DIREKTOR = 'Direktor' AND SHMETODE = 3 AND "
                                   "NACINDRZANJA = 'VEZANO' AND SISTEMMUZE = 'Mlekovod' AND POSLEDNJAKONTROLA = %1"_s
                                    .arg(today() - 1)),
              1);
}

// A method of 0 and an empty housing method are taken as none without a
// lookup; a method or housing method the lists lack opens its list, and a
// closed list leaves the form open on the field.
TEST_P(GovedaOwnersTest, NoMethodAndNoHousingNeedNoLookupAndUnknownOnesOpenTheirList)
{
    place("00001", "Čačak", 1);
    codeLists();
    // Stubbed again, recorded this time, to replace the silent ones from prepare(): the test
    // counts how often each list opens.
    stub(u"BrowseMetode"_s, ResponseCode::Cancelled);
    stub(u"BrowseNaciniDrzanja"_s, ResponseCode::Cancelled);
    const struct { int field; const char *typed, *picker; } unknown[] = {
        {V::SHMETODE, "7", "BrowseMetode"}, {V::NACINDRZANJA, "NEPOZNATO", "BrowseNaciniDrzanja"}};
    const ResponseCode r = run<UpdateVLASNICI>(u"UpdateVLASNICI"_s, RequestCode::Insert, [&](UpdateVLASNICI &f) {
        // Typing and accept() follow the way of a user who leaves the field; accept() answers
        // whether the field lets him go.
        f.field(V::SH_VLASNIKA)->typeText(u"0021"_s);
        EXPECT_TRUE(f.field(V::SH_VLASNIKA)->accept());
        typeCodes(f, true);
        EXPECT_TRUE(f.field(V::SHMETODE)->accept());
        EXPECT_TRUE(f.field(V::NACINDRZANJA)->accept());
        // Both fields were left at their blank values, and neither opened a list on the way.
        EXPECT_TRUE(called.isEmpty()) << called.join(u'|').toStdString();
        for (const auto &u : unknown) {
            SCOPED_TRACE(u.picker);
            called.clear();
            f.field(u.field)->typeText(QString::fromLatin1(u.typed));
            // The list opens and is closed without a choice, so the field keeps the user in it.
            EXPECT_FALSE(f.field(u.field)->accept());
            EXPECT_EQ(called.size(), 1);
            EXPECT_TRUE(called.value(0).startsWith(QString::fromLatin1(u.picker))) << called.join(u'|').toStdString();
            // Back to no value, so that the second case and the final OK are not stopped by the
            // code tried here.
            f.field(u.field)->setEditValue(QVariant());
            f.field(u.field)->commit();
        }
        called.clear();
        EXPECT_TRUE(f.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    EXPECT_TRUE(called.isEmpty()) << called.join(u'|').toStdString();
    // Blank may be stored as null, 0 or an empty text; COALESCE takes these for the same.
    EXPECT_EQ(count(u"VLASNICI"_s, u"SH_VLASNIKA = '0021' AND COALESCE(SHMETODE, 0) = 0 AND COALESCE(NACINDRZANJA, '') = ''"_s), 1);
}

// A blank or unknown place, assistant or contract type opens its list when
// OK is pressed (no row has such a code); the list closed without a choice
// keeps the form open on the field, says why naming it, and saves nothing.
// The short form only checks its place: a blank one passes there.
TEST_P(GovedaOwnersTest, BlankOrUnknownPlaceAssistantAndContractOpenTheirListsAndSaveNothing)
{
    place("00001", "Čačak", 1);
    codeLists();
    // Recorded here, unlike in prepare(), because the test checks which list was opened and for
    // which owner.
    for (const char *picker : {"BrowseMesta", "BrowseAsist", "BrowseUgovori"})
        stub(QString::fromLatin1(picker), ResponseCode::Cancelled);
    // `told` is a piece of the message expected. The assistant's number is shown with three
    // digits, so 0 is told as „000“ and 9 as „009“. The last case has no picker: the short form
    // refuses an unknown place with a message and opens no list.
    const struct { bool full; int field; QVariant typed; const char *picker, *told; } cases[] = {
        {true, V::SH_MESTA, QString(), "BrowseMesta", "Šifra mesta: „“"},
        {true, V::SH_MESTA, u"00009"_s, "BrowseMesta", "Šifra mesta: „00009“"},
        {true, V::SHASIST, 0, "BrowseAsist", "Asistent: „000“"},
        {true, V::SHASIST, 9, "BrowseAsist", "Asistent: „009“"},
        {true, V::SH_UGOVORA, QString(), "BrowseUgovori", "Vrsta ugovora: „“"},
        {true, V::SH_UGOVORA, u"XX"_s, "BrowseUgovori", "Vrsta ugovora: „XX“"},
        {false, V::SHASIST, 0, "BrowseAsist", "Asistent: „000“"},
        {false, V::SH_UGOVORA, QString(), "BrowseUgovori", "Vrsta ugovora: „“"},
        {false, V::SH_MESTA, u"00009"_s, nullptr, "must be found in the MESTA file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.full ? "full " : "short ") + c.told);
        called.clear();
        // Messages pile up over the cases; only those after this point belong to the current one.
        const qsizetype before = messageTexts().size();
        const auto act = [&](ui::FormWindow &f) {
            f.field(V::SH_VLASNIKA)->setEditValue(u"0031"_s);
            f.field(V::SH_VLASNIKA)->commit();
            // Fills in the codes that exist first and then spoils a single field, so the refusal
            // can be laid to that field alone.
            typeCodes(f, c.full);
            f.field(c.field)->setEditValue(c.typed);
            f.field(c.field)->commit();
            EXPECT_FALSE(f.pressOk());
            // A refused OK leaves the window open with what was typed. It is then cancelled, which
            // is why the result below is Cancelled.
            EXPECT_TRUE(f.window()->isVisible());
            f.pressCancel();
        };
        const ResponseCode r = c.full ? run<UpdateVLASNICI>(u"UpdateVLASNICI"_s, RequestCode::Insert, act)
                                      : run<UpdateVLASNICI_M>(u"UpdateVLASNICI_M"_s, RequestCode::Insert, act);
        EXPECT_EQ(r, ResponseCode::Cancelled);
        // Exactly one call, with the typed owner code already in the buffer. The comparison of the
        // whole list also catches a second picker opened for a code that was fine.
        EXPECT_EQ(called, c.picker ? QStringList{QString::fromLatin1(c.picker) + u":0031"_s} : QStringList());
        const QString told = messageTexts().mid(before).join(u'|');
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
        // No owner is inserted directly in this test, so the table must be empty after every case.
        EXPECT_EQ(count(u"VLASNICI"_s), 0);
    }

    // With the codes found, both forms save; the short one with no place.
    called.clear();
    // The short form's place is cleared on purpose: the same blank that stops the full form must
    // pass here.
    const auto save = [&](ui::FormWindow &f, const QString &code, bool full) {
        f.field(V::SH_VLASNIKA)->setEditValue(code);
        f.field(V::SH_VLASNIKA)->commit();
        typeCodes(f, full);
        if (!full) {
            f.field(V::SH_MESTA)->setEditValue(QString());
            f.field(V::SH_MESTA)->commit();
        }
        EXPECT_TRUE(f.pressOk()) << messageTexts().join(u'|').toStdString();
    };
    run<UpdateVLASNICI>(u"UpdateVLASNICI"_s, RequestCode::Insert, [&](UpdateVLASNICI &f) { save(f, u"0032"_s, true); });
    run<UpdateVLASNICI_M>(u"UpdateVLASNICI_M"_s, RequestCode::Insert, [&](UpdateVLASNICI_M &f) { save(f, u"0033"_s, false); });
    EXPECT_TRUE(called.isEmpty()) << called.join(u'|').toStdString();
    EXPECT_EQ(count(u"VLASNICI"_s, u"SH_VLASNIKA = '0032' AND SH_MESTA = '00001' AND SHASIST = 7 AND SH_UGOVORA = 'UG9'"_s), 1);
    // The assistant was typed and must be stored; the place may be null or empty.
    EXPECT_EQ(count(u"VLASNICI"_s, u"SH_VLASNIKA = '0033' AND COALESCE(SH_MESTA, '') = '' AND SHASIST = 7"_s), 1);
}

TEST_P(GovedaOwnersTest, OwnersOfAPlaceWithoutTheOwner999InactiveOnesGrey)
{
    place("00001", "Čačak", 1);
    place("00002", "Niš", 1);
    owner(u"0001"_s, u"Ana"_s, "00001", [](VLASNICI &v) { v.NEAKTIVAN = 1; });
    owner(u"999"_s, u"Razni"_s, "00001");
    owner(u"0002"_s, u"Bora"_s, "00001", [](VLASNICI &v) { v.GOVEDA = 0; });
    owner(u"0003"_s, u"Ceca"_s, "00002");
    codeLists();
    // The list works in the caller's session and takes its place from this buffer, as the place
    // register would have left it.
    windows->record<MESTA>().SH_MESTA = u"00001"_s;
    windows->record<MESTA>().NAZIV = u"Čačak"_s;
    QString listed;
    run<OwnersByPlace>(u"BrowseVLASNICIByVLA:Po_ShMesta"_s, RequestCode::None, [&](OwnersByPlace &w) {
        listed = shown(*w.list());
        // A new owner here is the place's.
        uitest::callAndAct<UpdateVLASNICI_M>(u"UpdateVLASNICI_M"_s, [](UpdateVLASNICI_M &f) {
            f.field(V::SH_VLASNIKA)->setEditValue(u"0004"_s);
            f.field(V::SH_VLASNIKA)->commit();
            typeCodes(f, false);
            // The form is saved without a place having been typed; the count at the end shows that
            // the new owner got the one the list stands on.
            f.pressOk();
        }, [&] { return w.callProcedure(u"UpdateVLASNICI_M"_s, RequestCode::Insert); });
    });
    // Bora is listed though he has no cattle and Ana though she is inactive: this list drops only
    // owner 999 and the owners of other places. Its grey is also darker than the register's.
    EXPECT_EQ(listed, u"Ana:#808080 Bora"_s);
    EXPECT_EQ(count(u"VLASNICI"_s, u"SH_VLASNIKA = '0004' AND SH_MESTA = '00001'"_s), 1) << messageTexts().join(u'|').toStdString();
}

TEST_P(GovedaOwnersTest, SecondNoteOfOneDateIsRefused)
{
    place("00001", "Čačak", 1);
    owner(u"0001"_s, u"Ana"_s, "00001");
    currentOwner(u"0001"_s);
    // Nothing is typed, so both notes get the date the form proposes, which is the fixed day; the
    // second therefore meets the first one's date.
    const auto addNote = [&] {
        return run<UpdateVLANAPOM>(u"UpdateVLANAPOM"_s, RequestCode::Insert, [](UpdateVLANAPOM &f) { f.pressOk(); });
    };
    EXPECT_EQ(addNote(), ResponseCode::Completed);
    // The refused save does not close the form as completed, and the count below shows that the
    // first note is still there, once.
    EXPECT_EQ(addNote(), ResponseCode::Cancelled);
    EXPECT_EQ(count(u"VLANAPOM"_s, u"SH_VLASNIKA = '0001' AND DATUM = %1"_s.arg(today())), 1);
}

// "NAPOMENE" lists the notes of the owner the register highlighted, his name
// above them; an owner without notes gets an empty list under his name.
TEST_P(GovedaOwnersTest, NotesListHoldsTheOwnersNotesHisNameAboveThem)
{
    place("00001", "Čačak", 1);
    owner(u"0001"_s, u"Ana"_s, "00001");
    owner(u"0002"_s, u"Bora"_s, "00001");
    // A note for each of two owners: the one of 0002 must not turn up in the list of 0001.
    for (const auto &[code, text] : {std::pair{"0001", "poziv"}, std::pair{"0002", "tuđa"}})
        ASSERT_TRUE(datatest::insertRow<VLANAPOM>(*session, [&](VLANAPOM &n) {
            n.SH_VLASNIKA = QString::fromLatin1(code);
            n.DATUM = today();
            n.NAPOMENA = QString::fromUtf8(text);
        }));
    const struct { const char *owner, *name; QStringList notes; } cases[] = {
        {"0001", "Ana", {u"poziv"_s}},
        {"0003", "Ceca", {}},
    };
    // Has no notes, so the second case opens an empty list and the heading is all there is to show
    // whose it is.
    owner(u"0003"_s, u"Ceca"_s, "00001");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.owner);
        currentOwner(QString::fromLatin1(c.owner));
        bool opened = false;
        run<OwnerNotes>(u"NapomeneVlasnici"_s, RequestCode::None, [&](OwnerNotes &w) {
            // Guards against a window that never opened, in which case none of the checks inside
            // would have run.
            opened = true;
            QStringList notes;
            for (int i = 0; i < w.list()->rowCount(); ++i)
                notes << w.list()->row(i)->texts.value(1).trimmed();
            EXPECT_EQ(notes, c.notes);
            ASSERT_TRUE(w.heading());
            EXPECT_EQ(w.heading()->text(), QString::fromLatin1(c.name));
            // Above the list, not under it.
            EXPECT_GE(w.topArea()->indexOf(w.heading()), 0);
            // indexOf() gives a negative number for a widget that is not in the area, so this says
            // that the name is absent from the bottom.
            EXPECT_LT(w.bottomArea()->indexOf(w.heading()), 0);
        });
        EXPECT_TRUE(opened);
    }
}

TEST_P(GovedaOwnersTest, InactiveOwnersAreThoseWhoseContractEndedInThePeriod)
{
    place("00001", "Čačak", 1);
    place("00002", "Niš", 2);
    ui::Period period;
    // Both ends belong to the period: the owners who left on 1 January and on 31 March are listed,
    // the one who left on 1 April is not.
    period.from = core::dayNumber(2024, 1, 1);
    period.to = core::dayNumber(2024, 3, 31);
    period.reportDate = today();
    state->setPeriod(period);
    owner(u"0001"_s, u"Prvi dan"_s, "00001", [&](VLASNICI &v) { v.DATUMRASKIDA = period.from; });
    owner(u"0002"_s, u"Poslednji dan"_s, "00002", [&](VLASNICI &v) { v.DATUMRASKIDA = period.to; });
    owner(u"0003"_s, u"Kasnije"_s, "00001", [&](VLASNICI &v) { v.DATUMRASKIDA = period.to + 1; });
    // Marked inactive but without an end of contract. The list goes by the date and not by the
    // mark, so he stays out, while the two listed owners do not even bear the mark.
    owner(u"0004"_s, u"Samo oznaka"_s, "00001", [](VLASNICI &v) { v.NEAKTIVAN = 1; });
    // The window asks for the period first. The stub completes without touching it, so the period
    // set above stays in force.
    stub(u"OdrediPeriod"_s);
    QString counted;
    run<InactiveOwners>(u"BrowseNeaktivnihO"_s, RequestCode::None, [&](InactiveOwners &w) {
        QStringList listed;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            listed << w.list()->row(i)->texts.value(0).trimmed();
        // In order of name: "Poslednji" comes before "Prvi", although the codes run the other way.
        EXPECT_EQ(listed, (QStringList{u"Poslednji dan"_s, u"Prvi dan"_s}));
        counted = w.countLabel()->text();
    });
    EXPECT_EQ(counted, u"2"_s);

    // Niš is the place of owner 0002 alone, so the query removes "Prvi dan", who is inside the
    // period.
    OwnerPrint p(*windows, OwnerPrint::Kind::InactiveOwners, u"UPPER(MES:NAZIV) = 'NIŠ'"_s);
    report::TextRenderer text;
    p.controller().setFixedOutput(&text);
    ASSERT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().contains(u"SPISAK NEAKTIVNIH ODGAJIVAČA"_s));
    EXPECT_TRUE(text.text().contains(u"Poslednji dan"_s));
    EXPECT_FALSE(text.text().contains(u"Prvi dan"_s));
    EXPECT_FALSE(text.text().contains(u"Samo oznaka"_s));
    EXPECT_TRUE(text.text().contains(u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s));
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/inactive_owners.txt"));

    // A cancelled period opens no list.
    stub(u"OdrediPeriod"_s, ResponseCode::Cancelled);
    bool opened = false;
    // The same procedure as before, now with the period refused: the action passed here must not
    // run.
    run<InactiveOwners>(u"BrowseNeaktivnihO"_s, RequestCode::None, [&](InactiveOwners &) { opened = true; });
    EXPECT_FALSE(opened);
}

// Follows the contract from its markers to the print: what each marker is filled with, what
// happens without a text, and what is said when the contract type cannot be read.
TEST_P(GovedaOwnersTest, ContractFillsEveryMarkerOnceByGovedasRule)
{
    // The settings fill the markers that begin with U.OOO; the service's name, address, town and
    // director come from the Sluzbe row of the owner's place.
    state->setSetting(u"NAZIVFIRME"_s, u"OOO Morava"_s);
    state->setSetting(u"MESTO"_s, u"Kraljevo"_s);
    state->setSetting(u"ADRESA"_s, u"Glavna 1"_s);
    state->setSetting(u"KADAR1"_s, u"Petar Perić"_s);
    ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
        s.SH_SLUZBE = 3;
        s.NAZIV1 = u"PSS Čačak"_s;
        s.ADRESA = u"Cara Dušana 5"_s;
        s.MESTO = u"Čačak"_s;
        s.OLICE = u"Jovan Jović"_s;
    }));
    place("00001", "Mrčajevci", 3);
    // The last three entries try the rule itself: small letters are not a marker, a marker inside
    // a longer word is one, and a marker that occurs again is filled again.
    const QString all = u"U.IME|U.ADRESA|U.MESTO|U.BPG|U.PIB|U.RACUN|U.SLUZBA|U.SADRESA|U.DIREKTOR|U.SMESTO|U.DATUM|"
                        u"U.BROJ|U.JMBG|U.OOOMESTO|U.OOOADR|U.OOOZAST|U.OOO|u.ime|xU.IMEx|U.IME"_s;
    ASSERT_TRUE(datatest::insertRow<Ugovori>(*session, [&](Ugovori &u) {
        u.SH_UGOVORA = u"K1"_s;
        u.TEKSTUGOVORA = rtfOf(all);
    }));
    ASSERT_TRUE(datatest::insertRow<Ugovori>(*session, [&](Ugovori &u) {
        u.SH_UGOVORA = u"K2"_s;
        u.TEKSTUGOVORA = "x";
    }));
    // The name contains the text of a marker. It must come out as "Marko U.BPG", which shows that
    // filled-in text is not searched for markers again.
    owner(u"0001"_s, u"Marko U.BPG"_s, "00001", [](VLASNICI &v) {
        // The trailing spaces must be gone in the merged text.
        v.ADRESA = u"Selo 7   "_s;
        v.BPG = u"123456789012"_s;
        v.PIB = u"100200300"_s;
        v.RACUN = u"160-1-11"_s;
        v.DATUMUGOVORA = core::dayNumber(2024, 3, 5);
        v.BROJUGOVORA = u"17/24"_s;
        // Nine digits; the contract shows the number with zeros in front to thirteen, as
        // 0000101990710.
        v.JMBG = u"101990710"_s;
        v.SH_UGOVORA = u"K1"_s;
    });
    currentOwner(u"0001"_s);
    // A reference to the record in the buffer: changing it below gives the next merge another
    // contract type without a write to the database.
    VLASNICI &v = windows->record<VLASNICI>();
    EXPECT_EQ(plainOf(mergeOwnerContract(*windows)),
              u"Marko U.BPG|Selo 7|Mrčajevci|123456789012|100200300|160-1-11|PSS Čačak|Cara Dušana 5|Jovan Jović|"
              u"Čačak|05.03.2024|17/24|0000101990710|Kraljevo|Glavna 1|Petar Perić|OOO Morava|u.ime|xMarko U.BPGx|"
              u"Marko U.BPG"_s);
    // A template of one byte, and no contract type at all: an empty document.
    v.SH_UGOVORA = u"K2"_s;
    EXPECT_TRUE(plainOf(mergeOwnerContract(*windows)).isEmpty());
    v.SH_UGOVORA = QString();
    // The blank contract type finds no template, and the result is an empty document, not the one
    // merged before.
    EXPECT_TRUE(plainOf(mergeOwnerContract(*windows)).isEmpty());

    // "UGOVOR": the print finds the one contract in the list's queue, which is empty again afterwards.
    v.SH_UGOVORA = u"K1"_s;
    QStringList printed;
    // Replaced by hand and not with stub(), because the queue has to be read while the print is
    // being called; afterwards the list empties it.
    ui::ProcedureRegistry::program().remove(u"IspisUgovora"_s);
    ui::ProcedureRegistry::program().add(u"IspisUgovora"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                                         [&](const ui::ProcedureCall &c) {
                                             // The first part up to "|" is the owner's name,
                                             // enough to tell which contract was printed.
                                             for (const common::LetterDocument &d : c.session->attachment<common::LetterQueue>().documents())
                                                 printed << plainOf(d.rtf).section(u'|', 0, 0);
                                             return ResponseCode::Completed;
                                         });
    stub(u"BrowseMesta"_s);
    run<BrowseVLASNICI>(u"BrowseVLASNICI"_s, RequestCode::None, [&](BrowseVLASNICI &w) {
        w.list()->setCurrentIndex(0);
        w.runAction(u"contract"_s);
        // Pressed twice: if the first contract had stayed in the queue, the second print would
        // find two, and `printed` would end with three names instead of two.
        w.runAction(u"contract"_s);
        EXPECT_TRUE(w.call().session->attachment<common::LetterQueue>().isEmpty());
        // A contract type without a text: said, nothing printed.
        exec(u"UPDATE {VLASNICI} SET SH_UGOVORA = 'K2' WHERE SH_VLASNIKA = '0001'"_s);
        // The row was changed behind the list's back, so the list is read again before the button
        // is tried.
        w.list()->refresh();
        w.list()->setCurrentIndex(0);
        w.runAction(u"contract"_s);
        EXPECT_EQ(messageTexts().value(messageTexts().size() - 1), u"Vlasnik nema tip ugovora sa unetim tekstom ugovora."_s);
        // The contract types become a view whose template the engine fails to compute: a read that
        // failed is told (what was not read, what to do, the engine's words), never printed as an
        // empty contract nor told as a type without a text.
        exec(u"UPDATE {VLASNICI} SET SH_UGOVORA = 'K1' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"DROP TABLE {Ugovori}"_s);
        // On PostgreSQL the divisor is a difference that is always zero but depends on
        // current_user, so it is worked out when the view is read. For the other engine, abs() of
        // the smallest 64-bit number has no result that fits and fails in the same way.
        exec(isPostgres() ? u"CREATE VIEW {Ugovori} AS SELECT CAST('K1' AS varchar(6)) AS SH_UGOVORA, "
                            "CAST(1 / (length(current_user) - length(current_user)) AS text) AS TEKSTUGOVORA"_s
                          : u"CREATE VIEW {Ugovori} AS SELECT 'K1' AS SH_UGOVORA, "
                            "abs(-9223372036854775807 - 1) AS TEKSTUGOVORA"_s);
        w.list()->refresh();
        w.list()->setCurrentIndex(0);
        w.runAction(u"contract"_s);
        // A failed read leaves nothing queued, so the next print does not begin with a leftover.
        EXPECT_TRUE(w.call().session->attachment<common::LetterQueue>().isEmpty());
        const QString told = messageTexts().value(messageTexts().size() - 1);
        const QString said = u"Vrsta ugovora vlasnika nije pročitana, pa ugovor nije odštampan. Proverite vezu sa bazom i "
                             "pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s;
        EXPECT_TRUE(told.startsWith(said)) << told.toStdString();
        EXPECT_GT(told.size(), said.size()) << "the engine's words follow";
    });
    // Two names from the two good prints. The type without a text and the failed read added none.
    EXPECT_EQ(printed, (QStringList{u"Marko U.BPG"_s, u"Marko U.BPG"_s}));
}

TEST(GovedaContractPrint, HundredThousandCharactersPrintWhole)
{
    QString text;
    // Each line has 73 characters with its line break, so 1370 lines are needed to reach 100000,
    // numbered 00000 to 01369. The numbers let the check find the first and the last one.
    for (int i = 0; text.size() < 100000; ++i)
        text += u"Clan %1 ugovora vazi u celosti i bez izuzetka za obe ugovorne strane.\n"_s.arg(i, 5, 10, QLatin1Char('0'));
    // Merged with no markers to fill, so the text goes through the same merge as a real contract
    // and should come out unchanged.
    const QByteArray merged = goveda::letterMerge().mergeRtf(rtfOf(text), {});
    common::LetterPrint print(u"IspisUgovora"_s, {{1, merged}});
    report::TextRenderer rendered;
    print.controller().setFixedOutput(&rendered);
    ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    const int lines = int(text.count(u'\n'));
    EXPECT_TRUE(rendered.text().contains(u"Clan 00000 ugovora"_s));
    // The last numbered line being there shows that the text was not cut off at the end; the page
    // count shows that it really ran over many pages.
    EXPECT_TRUE(rendered.text().contains(u"Clan %1 ugovora"_s.arg(lines - 1, 5, 10, QLatin1Char('0'))));
    EXPECT_GT(rendered.pageCount(), 10);
}

TEST_P(GovedaOwnersTest, FarmHandOffReadsBackAsTheFarmProgramReadsItAndRefusesALongCode)
{
    place("00001", "Čačak", 1);
    owner(u"0007"_s, u"Farma Zlatibor"_s, "00001");
    // A code of five characters, as an older program could leave one (the form keeps four; the
    // server's column holds no more than four, the embedded file's does).
    const bool longCode = !isPostgres();
    if (longCode) {
        // Written with a statement of its own, because the row stands for one that did not come
        // through the form.
        data::Statement st(*session, u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, GOVEDA, NEAKTIVAN, "
                                     u"POSLEDNJAKONTROLA) VALUES (:code, :name, :place, 1, 0, 0)"_s);
        st.bind(u"code"_s, u"12345"_s);
        st.bind(u"name"_s, u"Predugačka šifra"_s);
        st.bind(u"place"_s, u"00001"_s);
        ASSERT_TRUE(st.exec());
    }
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    // Points the data root at the test's own folder, so the copy is written there. The old value
    // is put back at the end.
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    // Resolved after the root was changed, otherwise the path would lead to the former root.
    const QString copy = core::DataRoot::resolve(QString::fromLatin1(kFarmCopy));
    stub(u"BrowseMesta"_s);
    run<BrowseVLASNICI>(u"BrowseVLASNICI"_s, RequestCode::None, [&](BrowseVLASNICI &w) {
        // By code, 0007 comes before 12345, so row 0 is the good owner and row 1 the one with the
        // long code.
        w.list()->setOrder(1);
        w.list()->setCurrentIndex(0);
        // The button shows the network drive's icon, its words as its tip.
        const QPushButton *farm = w.button(u"farmFile"_s);
        ASSERT_NE(farm, nullptr);
        EXPECT_EQ(farm->text(), QString());
        EXPECT_EQ(farm->toolTip(), u"KREIRAJ REGISTRACIONI FAJL ZA FARMU"_s);
        EXPECT_FALSE(farm->icon().isNull());
        w.runAction(u"farmFile"_s);
        const std::optional<common::FarmHandOff> read = common::readFarmHandOff(copy);
        ASSERT_TRUE(read.has_value()) << messageTexts().join(u'|').toStdString();
        // The organisation is expected as 0, although the owner's place belongs to organisation 1.
        EXPECT_EQ(*read, (common::FarmHandOff{0, u"0007"_s, u"Farma Zlatibor"_s, u"Goveda"_s}));
        // The message names the file where it was written.
        EXPECT_EQ(messageTexts().value(messageTexts().size() - 1),
                  u"Kreiran je registracioni fajl %1.  Korisnik treba da ga kopira u folder podataka programa za farmu."_s.arg(
                      QDir::toNativeSeparators(copy)));
        QFile before(copy);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        // Kept to show later that a failed write leaves the copy byte for byte as it was.
        QByteArray bytes = before.readAll();
        before.close();

        // A write or a copy that fails is told as the other registers tell it: what became of the file and
        // its copy and what to do, then the engine's words; a failed write leaves the copy as it was.
        const QString local = w.session()->localFilePath(QString::fromLatin1(kFarmFile));
        const auto native = [](const QString &p) { return QDir::toNativeSeparators(p); };
        const struct
        {
            const char *name;
            QString blocked;   // made a folder, so that this step fails
            QString told;
        } failures[] = {
            {"write", local,
             u"Registracioni fajl %1 nije upisan, raniji je ostao kakav je bio, a kopija nije napravljena. Proverite "
             "da li se u folder %2 sme pisati, da li na disku ima mesta i da li je fajl otvoren u drugom programu, pa "
             "pokušajte ponovo."_s.arg(native(local), native(QFileInfo(local).absolutePath()))},
            {"copy", copy,
             u"Registracioni fajl je upisan u %1, ali nije kopiran u %2; ranija kopija, ako postoji, ostala je kakva "
             "je bila. Proverite da li folder %3 postoji i da li se u njega sme pisati, pa pokušajte ponovo."_s
                 .arg(native(local), native(copy), native(QFileInfo(copy).absolutePath()))},
        };
        for (const auto &f : failures) {
            SCOPED_TRACE(f.name);
            ASSERT_TRUE(QFile::remove(f.blocked));
            // A folder now stands where the file should go, and with a subfolder in it, so it
            // cannot be replaced as an empty one might be. The step fails on either system without
            // touching access rights.
            ASSERT_TRUE(QDir().mkpath(f.blocked + u"/taken"_s));
            const qsizetype shown = messageTexts().size();
            w.runAction(u"farmFile"_s);
            // One message for one failure; a write that fails must not be followed by a second one
            // about the copy.
            ASSERT_EQ(messageTexts().size(), shown + 1);
            const QStringList lines = messageTexts().last().split(u'\n');
            // The heading, the explanation and at least one line from the engine.
            ASSERT_GE(lines.size(), 3) << messageTexts().last().toStdString();
            EXPECT_EQ(lines.at(0), u"Greska prilikom kreiranja registracionog fajla!"_s);
            EXPECT_EQ(lines.at(1), f.told);
            EXPECT_FALSE(lines.mid(2).join(u'\n').trimmed().isEmpty()) << "the engine's words close the message";
            // Only the write case can be checked this way: in the copy case the copy's own path is
            // the blocked one.
            if (f.blocked == local) {
                QFile kept(copy);
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                EXPECT_EQ(kept.readAll(), bytes);
            }
            // With the folder gone the button works again, which also restores both files for the
            // next case, whose first step removes one of them.
            ASSERT_TRUE(QDir(f.blocked).removeRecursively());
            w.runAction(u"farmFile"_s);
            ASSERT_TRUE(common::readFarmHandOff(copy).has_value()) << messageTexts().last().toStdString();
        }
        // Read again, since the file was written anew after the failures; the comparison for the
        // long code needs its latest contents.
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        bytes = before.readAll();
        before.close();
        // Leaves only the function run on the window; the data root is still put back after it.
        if (!longCode)
            return;
        // A code of five characters: refused with a message, the file as it was.
        w.list()->setCurrentIndex(1);
        w.runAction(u"farmFile"_s);
        EXPECT_TRUE(messageTexts().last().startsWith(u"Greska prilikom kreiranja registracionog fajla!"_s));
        QFile after(copy);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        // The refusal must come before the file is opened for writing, or the good owner's
        // hand-off would be lost.
        EXPECT_EQ(after.readAll(), bytes);
    });
    // The variable belongs to the whole process and would otherwise lead later tests into this
    // test's folder.
    qputenv("HERDBOOK_DATA_ROOT", root);
}

TEST(GovedaFarmHandOff, MissingNameIsWrittenEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"regfarmG"_s);
    ASSERT_TRUE(common::writeFarmHandOff(path, {.organisation = 3, .owner = QString(), .name = QString(), .program = u"Goveda"_s}));
    // A null and an empty QString compare as equal, so this holds whichever of the two the reader
    // returns. The other fields show that the empty ones did not shift them.
    EXPECT_EQ(common::readFarmHandOff(path), (common::FarmHandOff{3, QString(), QString(), u"Goveda"_s}));
}

TEST_P(GovedaOwnersTest, LetterTemplateSavedListedPrintedAndAnOverlongOneRefused)
{
    // Fills in and saves one letter template in a form opened as from the template list, and
    // returns how the form ended.
    const auto insert = [&](const QString &name, const QString &text) {
        return uitest::callAndAct<ui::FormWindow>(u"UpdatePisma"_s, [&](ui::FormWindow &f) {
            f.field(PISMA::Field::NAZIVPISMA)->setEditValue(name);
            f.field(PISMA::Field::NAZIVPISMA)->commit();
            // The editor is not one of the numbered fields, so it is reached through the form's
            // own type; the cast relies on UpdatePisma opening that form.
            auto *editor = static_cast<common::LetterTemplateForm<PISMA> &>(f).editor();
            editor->textEdit()->setPlainText(text);
            f.pressOk();
        }, [&] {
            ui::ProcedureCall caller;
            caller.name = u"BrowsePisma"_s;
            caller.session = windows;
            return ui::ProcedureRegistry::program().call(u"UpdatePisma"_s, RequestCode::Insert, caller, nullptr);
        });
    };
    EXPECT_EQ(insert(u"Opomena"_s, u"Poštovani P:IME, dugujete P:DUGUJE."_s), ResponseCode::Completed)
        << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(insert(u"Dugo"_s, QString(9000, u'x')), ResponseCode::Cancelled);
    EXPECT_TRUE(messageTexts().last().startsWith(u"Tekst pisma je predugačak"_s));
    // Only "Opomena" is there: the text of 9000 characters was refused as a whole and not stored
    // shortened.
    EXPECT_EQ(count(u"PISMA"_s), 1);

    QStringList listed;
    run<ui::ListWindow>(u"BrowsePisma"_s, RequestCode::None, [&](ui::ListWindow &w) {
        for (int i = 0; i < w.list()->rowCount(); ++i)
            listed << w.list()->row(i)->texts.value(0).trimmed();
    });
    EXPECT_EQ(listed, QStringList{u"Opomena"_s});

    // Merged by the balances' rule and printed from the queue: the help's capitals are filled too.
    data::Statement st(*session, u"SELECT TEKST FROM {PISMA} WHERE NAZIVPISMA = 'Opomena'"_s);
    // Takes the template as it was stored, so the merge below also tests what the form wrote.
    ASSERT_TRUE(st.exec() && st.next());
    const QByteArray merged = goveda::letterMerge().mergeRtf(st.value(0).toString().toLatin1(),
                                                            {{u"P:IME"_s, u"Ana"_s}, {u"P:DUGUJE"_s, u"12.50"_s}});
    common::LetterPrint print(u"IspisPisma"_s, {{1, merged}});
    report::TextRenderer text;
    print.controller().setFixedOutput(&text);
    ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    // The markers are replaced without harming the punctuation beside them, and the letter "š" has
    // survived saving, merging and printing.
    EXPECT_TRUE(text.text().contains(u"Poštovani Ana, dugujete 12.50."_s)) << text.text().toStdString();
}

// A print whose owners' holdings (or, of a place's owners, the place's name)
// cannot be read stops and says so: no list with the HID column left blank.
TEST_P(GovedaOwnersTest, OwnerPrintsStopWhenTheHoldingsOrThePlaceCannotBeRead)
{
    place("00001", "Čačak", 1);
    owner(u"0001"_s, u"Ana"_s, "00001");
    currentOwner(u"0001"_s);
    // HIDOVI is taken away for all four kinds, as each prints holdings; MESTA only for the owners
    // of a place, whose title needs the place's name.
    const struct { OwnerPrint::Kind kind; const data::TableDef &away; const char *told; } cases[] = {
        {OwnerPrint::Kind::OwnersByName, HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {OwnerPrint::Kind::OwnersByCode, HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {OwnerPrint::Kind::OwnersOfPlace, HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {OwnerPrint::Kind::OwnerData, HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {OwnerPrint::Kind::OwnersOfPlace, MESTA::def(), "Naziv mesta nije pročitan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        // Holds for one pass of the loop: the table is away while the print runs and is back for
        // the next case.
        datatest::TableAway away(*windows, c.away);
        OwnerPrint p(*windows, c.kind, QString(), c.kind == OwnerPrint::Kind::OwnersOfPlace ? u"00001"_s : u"0001"_s);
        report::TextRenderer text;
        p.controller().setFixedOutput(&text);
        // Failing is the point: a list with blank holdings would look complete, and the reader
        // could not tell it from owners who have none.
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Failed);
        const QString told = p.controller().errorString();
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.told) + u", pa ništa nije odštampano. Pokušajte ponovo"_s))
            << told.toStdString();
        EXPECT_GE(told.count(u'\n'), 1) << "the engine's words follow";
    }
}

// "UGOVOR", "RADNI LIST" and "VIDI GRLA" stay enabled over an empty list, yet
// each works on the highlighted owner read afresh: over an empty list (the
// buffer still holding the owner highlighted before), for an owner another
// workstation deleted meanwhile or one that cannot be read it says so and
// starts nothing. The instructions and the first tab's print need no owner.
TEST_P(GovedaOwnersTest, OwnerButtonsOnAnEmptyListWorkOnTheHighlightedOwnerOrNone)
{
    place("00001", "Čačak", 1);
    ASSERT_TRUE(datatest::insertRow<Ugovori>(*session, [&](Ugovori &u) {
        u.SH_UGOVORA = u"K1"_s;
        u.TEKSTUGOVORA = rtfOf(u"U.IME"_s);
    }));
    // Owner 0002 is kept to the end. 0003, 0004 and 0005 are each deleted for one button, so no
    // button has to find an owner that an earlier one removed.
    for (int i = 1; i <= 5; ++i)
        owner(u"000%1"_s.arg(i), u"Vlasnik %1"_s.arg(i), "00001", [](VLASNICI &v) { v.SH_UGOVORA = u"K1"_s; });
    const struct { const char *action, *text, *procedure, *notDone, *gone; } buttons[] = {
        {"contract", "UGOVOR", "IspisUgovora", "ugovor nije odštampan", "0003"},
        {"workSheet", "RADNI LIST", "RadniListVlasnik", "radni list nije odštampan", "0004"},
        {"animals", "VIDI GRLA", "BrowseGRLAByGRL:Po_Vlasniku", "grla nisu prikazana", "0005"},
    };
    // Stubs also take the place of the real prints, so the test sees that a procedure was started
    // and for whom, and nothing is printed.
    for (const auto &b : buttons)
        stub(QString::fromLatin1(b.procedure));
    stub(u"ObjasniPismo"_s);
    stub(u"IspisVlasnikaIme"_s);
    run<BrowseVLASNICI>(u"BrowseVLASNICI"_s, RequestCode::None, [&](BrowseVLASNICI &w) {
        ui::RecordListView &list = *w.list();
        const auto highlight = [&](const QString &code) { return uitest::moveTo(w, code, 0); };
        for (const auto &b : buttons) {
            SCOPED_TRACE(b.action);
            const QString action = QString::fromLatin1(b.action), procedure = QString::fromLatin1(b.procedure);
            const QString notDone = QString::fromUtf8(b.notDone);
            called.clear();
            // The steps below expect one more message each, counted from here.
            const qsizetype told = messageTexts().size();
            ASSERT_TRUE(w.setQuery(QString()));
            ASSERT_TRUE(highlight(u"0002"_s));
            w.runAction(action);
            // The ordinary case first: one call with the highlighted owner and no message. It also
            // leaves 0002 in the buffer, the stale owner that the empty list must not fall back
            // on.
            EXPECT_EQ(called, QStringList{procedure + u":0002"_s});
            EXPECT_EQ(messageTexts().size(), told) << messageTexts().join(u'|').toStdString();

            // A query that leaves no owner.
            ASSERT_TRUE(w.setQuery(u"UPPER(VLA:IME) = 'NIKO'"_s));
            ASSERT_TRUE(list.isEmpty());
            EXPECT_TRUE(w.button(action)->isEnabled());
            w.runAction(action);
            // Still the one call from the ordinary case; the button was pressed but started
            // nothing.
            EXPECT_EQ(called.size(), 1);
            ASSERT_EQ(messageTexts().size(), told + 1);
            EXPECT_EQ(messageTexts().last(), u"Nije izabran vlasnik: spisak je prazan, pa %1. Izaberite vlasnika u "
                                             "spisku, pa pritisnite \"%2\" ponovo."_s.arg(notDone, QString::fromUtf8(b.text)));

            // The highlighted owner deleted by another workstation meanwhile.
            ASSERT_TRUE(w.setQuery(QString()));
            ASSERT_TRUE(highlight(QString::fromLatin1(b.gone)));
            // Deleted directly in the database, so the list goes on showing the row until the
            // button reads the owner again.
            exec(u"DELETE FROM {VLASNICI} WHERE SH_VLASNIKA = :c"_s, {{u"c"_s, QString::fromLatin1(b.gone)}});
            w.runAction(action);
            EXPECT_EQ(called.size(), 1);
            ASSERT_EQ(messageTexts().size(), told + 2);
            EXPECT_EQ(messageTexts().last(), u"Izabrani vlasnik više ne postoji (u međuvremenu ga je obrisao drugi "
                                             "korisnik), pa %1. Izaberite vlasnika u osveženom spisku."_s.arg(notDone));
        }

        // The contract markers' button beside "UGOVOR" bears no text: the exclamation icon alone, its tip kept.
        ASSERT_TRUE(w.button(u"markers"_s));
        {
            QStringList order;
            for (const ui::ListAction &a : w.declaration().actions)
                order << a.name;
            // Only the order matters here: the supplement, then the contract, then its markers,
            // one right after the other.
            EXPECT_EQ(order.indexOf(u"contract"_s) + 1, order.indexOf(u"markers"_s)) << order.join(u' ').toStdString();
            EXPECT_EQ(order.indexOf(u"supplement"_s) + 1, order.indexOf(u"contract"_s)) << order.join(u' ').toStdString();
        }
        EXPECT_TRUE(w.button(u"markers"_s)->text().isEmpty()) << w.button(u"markers"_s)->text().toStdString();
        EXPECT_FALSE(w.button(u"markers"_s)->icon().isNull());
        EXPECT_EQ(w.button(u"markers"_s)->toolTip(), u"UPUTSTVO ZA ISPIS UGOVORA"_s);

        // What needs no owner works over an empty list.
        called.clear();
        ASSERT_TRUE(w.setQuery(u"UPPER(VLA:IME) = 'NIKO'"_s));
        ASSERT_TRUE(list.isEmpty());
        w.runAction(u"markers"_s);
        w.runAction(u"printName"_s);
        ASSERT_EQ(called.size(), 2);
        EXPECT_TRUE(called[0].startsWith(u"ObjasniPismo:"_s)) << called[0].toStdString();
        // The print over an empty list still gets the query, so it prints what the list shows and
        // not every owner.
        EXPECT_TRUE(called[1].startsWith(u"IspisVlasnikaIme:"_s) && called[1].contains(u"NIKO"_s))
            << called[1].toStdString();

        // An owner that cannot be read: told with the engine's words.
        called.clear();
        ASSERT_TRUE(w.setQuery(QString()));
        ASSERT_TRUE(highlight(u"0002"_s));
        // With the column renamed, reading the owner's row fails while the list already on the
        // screen stays as it is.
        exec(u"ALTER TABLE {VLASNICI} RENAME COLUMN BPG TO BPG_X"_s);
        const qsizetype told = messageTexts().size();
        w.runAction(u"workSheet"_s);
        // Put back at once, before the checks, so a failed check cannot leave the table without
        // its column.
        exec(u"ALTER TABLE {VLASNICI} RENAME COLUMN BPG_X TO BPG"_s);
        EXPECT_TRUE(called.isEmpty()) << called.join(u'|').toStdString();
        ASSERT_GT(messageTexts().size(), told);
        // The first message after the button was pressed, in case others followed it.
        const QString said = messageTexts().value(told);
        const QString lead = u"Izabrani vlasnik nije pročitan, pa radni list nije odštampan. Pokušajte ponovo; ako se "
                             "greška ponovi, javite je administratoru.\n\n"_s;
        EXPECT_TRUE(said.startsWith(lead)) << said.toStdString();
        EXPECT_GT(said.size(), lead.size()) << "the engine's words follow";
    });
}

// Runs the remaining owner tests on every engine in HB_ENGINES; the two written with plain TEST
// need no database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaOwnersTest, HB_ENGINES);

} // namespace
