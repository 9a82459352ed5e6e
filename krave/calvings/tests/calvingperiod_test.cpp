// The calvings of a period on each engine: the list of every calving with the
// register's calving form (the cow of the current row, the insemination fill,
// the calf's composition, the stored place kept, the lock date and rights),
// the list of one owner's calvings, and the prints as text.

#include "krave/frame/tests/kravewindowtest.h"
#include "windowdriver.h"

#include "families/cattle/tests/calvings/cattlecalvingreads.h"

#include "krave/calvings/calvinglistprint.h"
#include "krave/calvings/calvingprocedures.h"
#include "krave/calvings/registercalvingform.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/frame/framerights.h"
#include "common/frame/profile.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

// Days are plain integers, so the tests reckon by adding to these two: kFrom + 100 is 11 April
// 2025, and kTo + 1 is the first day outside the period.
const qint32 kFrom = core::dayNumber(2025, 1, 1);
const qint32 kTo = core::dayNumber(2025, 12, 31);

// Used both to type a date into a form and to build the expected headings, so the two agree on the
// date's form.
QString shown(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d5")).format(day);
}

// Each test starts from the rows prepare() stores and opens windows through the registry. Rows are
// written and read back through `session`, while the lists take the caller's buffers from
// `windows`. The members `from` and `to` decide which period the next list opened will show.
class CalvingPeriodTest : public kravetest::WindowTest
{
protected:
    // The expected values of the tests rest on these rows: one cow of owner 0001 with three
    // calvings and one event, two bulls of which one has a composition, and two owners of whom one
    // has an assistant. Change a value here only after looking for it in the tests and in the
    // golden files.
    void prepare() override
    {
        // A callable and not a reference, so the session is looked up at each use and not bound
        // when the herd is built.
        herd = kravetest::Herd([this]() -> data::Session & { return *session; });
        // None of the animals the tests add sets STATUS itself, so they all rely on this default.
        herd.animalDefaults = [](GRLA &g) { g.STATUS = QStringLiteral("Ž"); };
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Čačak"));
        state->setProgramName(QStringLiteral("Krave"));
        // The two trailing spaces are deliberate: the print is expected to show "Ulica 1, Čačak,
        // 032/111", which holds only if the address is trimmed before it is joined.
        state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Ulica 1  "));
        state->setSetting(QStringLiteral("MESTO"), QStringLiteral("Čačak"));
        state->setSetting(QStringLiteral("TELEFONI"), QStringLiteral("032/111"));
        common::setProfile(krave::profile());
        // The check is set for the whole program, not for this object, so finish() has to clear it
        // again.
        ui::setFormAccessCheck(&common::formAccess);
        own(&registerCalvingProcedures, {QStringLiteral("UnosPerioda"), QStringLiteral("OdrediPeriod")});
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        // The period dialogs answer with the test's period.
        for (const char *dialog : {"UnosPerioda", "OdrediPeriod"})
            program.add(QString::fromLatin1(dialog), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                        [this](const ui::ProcedureCall &) {
                            // The stored period is copied first, so only its two ends change.
                            // `from` and `to` are read when the dialog is called, not when it is
                            // registered; a test can therefore assign them between two lists and
                            // the second list opens on the new period.
                            ui::Period p = state->period();
                            p.from = from;
                            p.to = to;
                            state->setPeriod(p);
                            // Answers as if the user had accepted the dialog, which lets the list
                            // that asked for the period go on and open.
                            return ResponseCode::Completed;
                        });
        // The number 7 ties three things together: this row, SHASIST of owner 0001, and the user
        // "7" who logs in as the owner's assistant in the rights test.
        datatest::insertRow<Asist>(*session, [](Asist &a) { a.SHASIST = 7; });
        for (const char *breed : {"HF", "SIM"})
            datatest::insertRow<Rase>(*session, [&](Rase &r) { r.RASA = QString::fromLatin1(breed); });
        // Has a breed but no GR1 or G1PR, so this bull adds nothing to a calf's composition and
        // only the cow's half is left.
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = QStringLiteral("OLDSIRE");
            b.RASA = QStringLiteral("SIM");
            b.KLJUC = 6;
        });
        // Wholly HF, against a cow wholly SIM: a calf of the two must come out as HF 50 and SIM
        // 50.
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = QStringLiteral("HFBULL");
            b.RASA = QStringLiteral("HF");
            b.GR1 = QStringLiteral("HF");
            b.G1PR = 100;
            b.KLJUC = 5;
        });
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        herd.place(QStringLiteral("00002"), QStringLiteral("Kraljevo"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Ana Anić"), QStringLiteral("00001"),
                   [](VLASNICI &v) { v.SHASIST = 7; v.ADRESA = QStringLiteral("Selo 5"); v.TELEFON1 = QStringLiteral("064"); });
        // No assistant is given for this owner, unlike owner 0001.
        herd.owner(QStringLiteral("0002"), QStringLiteral("Đorđe Đokić"), QStringLiteral("00002"));
        // Her sire is what makes OLDSIRE the cow's dam's sire: COW names GRANDDAM in IDM, and
        // bullAccepted() compares the typed bull with that dam's OTAC. COW has no OTAC set here,
        // so the warning can come only by way of the dam.
        herd.animal(QStringLiteral("GRANDDAM"), QStringLiteral("0001"), [](GRLA &g) { g.OTAC = QStringLiteral("OLDSIRE"); });
        herd.animal(QStringLiteral("COW"), QStringLiteral("0001"), [](GRLA &g) {
            g.RASA = QStringLiteral("SIM");
            g.GR1 = QStringLiteral("SIM");
            g.GPR1 = 100;
            // Parity 2 and the heifer mark are the state before an insert; saving a new calving
            // must turn them into 3 and 0.
            g.RBR = 2;
            g.JUNICA = 1;
            g.IDM = QStringLiteral("GRANDDAM");
            g.SH_MESTA = QStringLiteral("00001");
            g.HB = QStringLiteral("HB1");
        });
        herd.animal(QStringLiteral("CALF"), QStringLiteral("0001"));
        // In the period: on its first and last day (a stillbirth by an unknown
        // bull, under the second owner); outside it: the day after; an event row.
        herd.calving(QStringLiteral("COW"), kFrom, 1, [](Promene &p) {
            p.SH_VLASNIKA = QStringLiteral("0001");
            // Differs from the cow's own place 00001, and no place row has this code. A change
            // that copied the cow's place over the stored one would therefore show at once.
            p.SH_MESTA = QStringLiteral("00009");
            p.BIK_OS = QStringLiteral("HFBULL");
            p.ID_TELETA = QStringLiteral("CALF1");
            p.POL = QStringLiteral("Ž");
            p.STATUS_T = QStringLiteral("Ž");
            p.TBRT = QStringLiteral("T1");
            p.KNJIGA = QStringLiteral("H05");
            p.GODREG = 2025;
            p.REGBR = 37;
        });
        herd.calving(QStringLiteral("COW"), kTo, 2, [](Promene &p) {
            // The cow belongs to owner 0001 but this calving is recorded under 0002, which tells a
            // selection by the calving's owner from one by the cow's.
            p.SH_VLASNIKA = QStringLiteral("0002");
            p.BIK_OS = QStringLiteral("NOBULL");
            // "M" here marks a dead calf, while "M" in POL marks a male one. This calf is dead and
            // female, so mixing up the two fields changes the results.
            p.STATUS_T = QStringLiteral("M");
            p.POL = QStringLiteral("Ž");
            p.ID_TELETA = QStringLiteral("DEAD1");
        });
        herd.calving(QStringLiteral("COW"), kTo + 1, 3, [](Promene &p) {
            p.SH_VLASNIKA = QStringLiteral("0001");
            p.ID_TELETA = QStringLiteral("LATE1");
        });
        // DATUM_O falls inside the period but no calving date is given, so a list that picked rows
        // by the wrong date would take this one in.
        herd.event(QStringLiteral("COW"), [](Promene &p) {
            p.SH_VLASNIKA = QStringLiteral("0001");
            p.DATUM_O = kFrom + 5;
        });
        // The third argument is the administrator flag, the place where the rights test passes its
        // `admin` value. An administrator is not held back by who serves the owner.
        state->setLogin({QStringLiteral("1"), QStringLiteral("Admin"), true, true, false});
    }
    // An empty check takes the place of the one prepare() set, so it does not stay in force for
    // tests that run later in the same process.
    void finish() override { ui::setFormAccessCheck({}); }

    // Acts on the list of every calving, then on the calving form it opens.
    void onForm(RequestCode request, const std::function<void(ui::ListWindow &)> &position,
                const std::function<void(UpdateSvaTelenja &)> &act)
    {
        // The form works on the buffers of the list's current row, so `position` has to move the
        // row before callUpdate. With nullptr the list stays on the row it opens on, the calving
        // of kFrom, and the change tests count on that.
        run<ui::ListWindow>(QStringLiteral("SvaTelenja"), RequestCode::None, [&](ui::ListWindow &list) {
            if (position)
                position(list);
            uitest::callAndAct<UpdateSvaTelenja>(QStringLiteral("UpdateSvaTelenja"), act,
                                                  [&] { return list.callUpdate(request); });
        });
    }

    // `answer` is what the recorder gives to each message box. A call here also drops the texts
    // gathered so far, so a later check sees only what came after it.
    void freshMessages(int answer = 1)
    {
        // The old recorder must be gone before the new one is built. Assigning make_unique alone
        // would build the new one first and destroy the old one after it.
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
    }

    // Values come back as text, which is why the expected rows are lists of strings, numbers and
    // days included.
    QStringList row(const QString &sql, int columns) { return cattletest::firstRow(*session, sql, columns); }

    // The owner buffer is filled for the All scope too, and the period is set directly because no
    // dialog is called here. Checks are EXPECT and not ASSERT, since a function that returns a
    // value cannot use the fatal form.
    QString print(CalvingListPrint::Kind kind, CalvingScope scope, const QString &query = QString())
    {
        VLASNICI &v = session->record<VLASNICI>();
        v = VLASNICI();
        v.SH_VLASNIKA = QStringLiteral("0001");
        EXPECT_TRUE(session->access<VLASNICI>().open());
        // The buffer is cleared, given the key alone and then fetched, so the name, address and
        // telephone printed come from the stored owner row.
        EXPECT_TRUE(session->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
        // Set in the buffer by hand, without a fetch: the print is given the place's name as if a
        // window had already read it.
        session->record<MESTA>().NAZIV = QStringLiteral("Čačak");
        ui::Period p = state->period();
        p.from = kFrom;
        p.to = kTo;
        state->setPeriod(p);
        CalvingListPrint printed(*session, kind, scope, query);
        // Only this combination is checked for its document data; the other prints skip the block.
        if (kind == CalvingListPrint::Kind::Calvings && scope == CalvingScope::All) {
            // A PDF of every calving of the period names the print and the program.
            const std::optional<report::PdfDocumentInfo> info = printed.controller().documentInfo();
            EXPECT_TRUE(info && info->subject == QStringLiteral("IspisSvaTelenja")
                        && info->author == QStringLiteral("Krave"));
        }
        // The renderer lives on this stack frame and is handed over by address, so the run must
        // finish before the function returns. Its text is read only after the run.
        report::TextRenderer text;
        printed.controller().setFixedOutput(&text);
        EXPECT_EQ(printed.controller().run(printed.request()), report::ReportOutcome::Completed);
        return text.text();
    }

    kravetest::Herd herd;
    qint32 from = kFrom;
    qint32 to = kTo;
};

// Each TEST_P runs once for every engine in KRAVE_ENGINES, so the expected orders, counts and
// number texts must hold on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, CalvingPeriodTest, KRAVE_ENGINES);

// Both ends of the period are in, the day after and event rows are not; the
// count is the database's; a stillbirth is maroon, an unknown bull flagged;
// no delete; no insert on an empty list; only the export in the pop-up menu.
TEST_P(CalvingPeriodTest, ListOfEveryCalvingOfThePeriod)
{
    // The starting values are the opposite of what is expected (rows -1, deleteShown true,
    // insertEnabled false), so a list that never opens fails the checks instead of passing them by
    // default.
    struct Seen {
        int rows = -1;
        QString count, period;
        QStringList calves;
        QColor deadColour;
        bool unknownBullFlagged = false, knownBullFlagged = true, deleteShown = true, insertEnabled = false;
        QStringList menu;
    } seen;
    run<ui::ListWindow>(QStringLiteral("SvaTelenja"), RequestCode::None, [&](ui::ListWindow &list) {
        ui::RecordListView &rows = *list.list();
        seen.rows = rows.rowCount();
        seen.count = list.widget()->findChild<QLabel *>(QStringLiteral("count"))->text();
        // This label is found by how its text begins, unlike the count, which is found by object
        // name.
        for (QLabel *l : list.widget()->findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("PERIOD:")))
                seen.period = l->text();
        // Positions in the table's model. They agree with the headings checked in
        // ListOfAnOwnersCalvings, where 16 is "ID Teleta" and 8 is the column without a heading
        // beside the sire. A column added before them shifts both.
        const int calfColumn = 16, iconColumn = 8;
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QModelIndex calf = rows.table()->model()->index(i, calfColumn);
            const QString id = calf.data().toString().trimmed();
            seen.calves << id;
            // A null icon means the bull is not flagged.
            const bool flagged = !rows.table()->model()->index(i, iconColumn).data(Qt::DecorationRole).value<QIcon>().isNull();
            if (id == QStringLiteral("DEAD1")) {
                seen.deadColour = calf.data(Qt::ForegroundRole).value<QColor>();
                seen.unknownBullFlagged = flagged;
            } else {
                // Takes any row but DEAD1. With the two rows expected that is CALF1, whose HFBULL
                // has a row in BIKOVI, while DEAD1's NOBULL has none.
                seen.knownBullFlagged = flagged;
            }
        }
        // isVisibleTo asks whether the button would show if the window did, so the answer does not
        // depend on the window being on the screen.
        seen.deleteShown = list.button(QStringLiteral("delete"))->isVisibleTo(list.widget());
        seen.insertEnabled = list.button(QStringLiteral("insert"))->isEnabled();
        // The export is in the pop-up menu too; the print is a button only.
        for (const int i : list.menuActions())
            seen.menu << list.declaration().actions[i].text;
        // A query over a joined table narrows the rows and the count.
        EXPECT_TRUE(list.setQuery(QStringLiteral("VLA:SH_VLASNIKA = '0002'")));
        // Only DEAD1 is recorded under owner 0002, so the two rows become one and the count label
        // must follow.
        EXPECT_EQ(list.list()->rowCount(), 1);
        EXPECT_EQ(list.widget()->findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("Ukupno telenja: 1"));
        // A text typed in small letters finds what is stored in capitals.
        const ui::QueryByExample &q = *list.queryByExample();
        // Each query must replace the one before it, not add to it: CALF1 is recorded under 0001,
        // so it could not be found while the owner 0002 query was still in force.
        for (const auto &[title, typed] : {std::pair{"BIK", "hfbull"}, std::pair{"SIFRA KNJIGE", "h05"}}) {
            SCOPED_TRACE(title);
            int field = -1;
            for (qsizetype i = 0; i < q.fields().size() && field < 0; ++i)
                if (q.fields()[i].title == QLatin1String(title))
                    field = int(i);
            // A title not found leaves -1, which must not reach textOf as a field number. ASSERT
            // returns from this lambda only, so the checks on `seen` further down still run.
            ASSERT_GE(field, 0);
            EXPECT_TRUE(list.setQuery(q.textOf({{field, ui::QueryByExample::Operator::Equal, QLatin1String(typed)}})));
            ASSERT_EQ(list.list()->rowCount(), 1);
            EXPECT_EQ(list.list()->row(0)->texts.value(calfColumn).trimmed(), QStringLiteral("CALF1"));
        }
    });
    // Of the four rows stored for COW two are left: kFrom and kTo are in, while kTo + 1 and the
    // event are out.
    EXPECT_EQ(seen.rows, 2);
    EXPECT_EQ(seen.calves, (QStringList{QStringLiteral("CALF1"), QStringLiteral("DEAD1")}));
    EXPECT_EQ(seen.count, QStringLiteral("Ukupno telenja: 2"));
    EXPECT_EQ(seen.period, QStringLiteral("PERIOD: %1 - %2").arg(shown(kFrom), shown(kTo)));
    EXPECT_EQ(seen.deadColour, QColor(128, 0, 0));
    EXPECT_TRUE(seen.unknownBullFlagged);
    EXPECT_FALSE(seen.knownBullFlagged);
    EXPECT_FALSE(seen.deleteShown);
    EXPECT_TRUE(seen.insertEnabled);
    EXPECT_EQ(seen.menu, QStringList{QStringLiteral("EXPORT -> Export.txt")});

    // A period without calvings: nothing to insert for.
    from = kTo + 10;
    // The period is now 10 to 20 January 2026, beyond LATE1 on 1 January, so no calving falls in
    // it.
    to = kTo + 20;
    bool insertEnabled = true;
    QString count;
    run<ui::ListWindow>(QStringLiteral("SvaTelenja"), RequestCode::None, [&](ui::ListWindow &list) {
        insertEnabled = list.button(QStringLiteral("insert"))->isEnabled();
        count = list.widget()->findChild<QLabel *>(QStringLiteral("count"))->text();
        // The request is made directly, past the disabled button, so the refusal must hold without
        // the button's help. With no row there is no cow to take the calving for.
        EXPECT_EQ(list.callUpdate(RequestCode::Insert), ResponseCode::Cancelled);
    });
    EXPECT_FALSE(insertEnabled);
    EXPECT_EQ(count, QStringLiteral("Ukupno telenja: 0"));
}

// A new calving from the list belongs to the current row's cow and takes her
// owner and place; the date fills the insemination (300 and 250 days before:
// the date of the later, check and bull of the earlier); the composition
// comes from both parents; the cow's parity follows.
TEST_P(CalvingPeriodTest, InsertTakesTheCurrentRowsCowAndFillsTheInsemination)
{
    // No stored calving has this day, so the new row can be found again by DATUM_T alone.
    const qint32 day = kFrom + 100;
    // The four days used for the two inseminations (300, 260, 250 and 200 before) are all
    // different, and so are the bulls. Each value in the saved row therefore shows which
    // insemination it was taken from.
    herd.insemination(QStringLiteral("COW"), day - 300, [&](Osemen &o) {
        o.BIK_OS = QStringLiteral("HFBULL");
        o.DATUM_K = day - 260;
    });
    herd.insemination(QStringLiteral("COW"), day - 250, [&](Osemen &o) {
        o.BIK_OS = QStringLiteral("LATERBULL");
        o.DATUM_K = day - 200;
    });
    bool saved = false;
    QString cowShown;
    onForm(RequestCode::Insert, nullptr, [&](UpdateSvaTelenja &form) {
        cowShown = form.field(Promene::F::IDG)->editValue().toString().trimmed();
        // Only the date is typed. The cow is already shown when the form opens, and the
        // insemination's fields are filled from the date.
        enter(form, Promene::F::DATUM_T, shown(day));
        saved = form.pressOk();
    });
    ASSERT_TRUE(saved) << messageTexts().join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(cowShown, QStringLiteral("COW"));
    const QStringList p = row(QStringLiteral("SELECT IDG, SH_VLASNIKA, SH_MESTA, DAT_OS, DATUM_O, DATUM_K, BIK_OS, GR1, GPR1, "
                                             "GR2, GPR2, PARITET, NALOG FROM {Promene} WHERE DATUM_T = %1").arg(day),
                              13);
    // The place is the cow's 00001, not the 00009 of the calving the list stood on. HF and SIM are
    // half of each parent's 100, and the parity is the cow's 2 plus 1.
    EXPECT_EQ(p, (QStringList{QStringLiteral("COW"), QStringLiteral("0001"), QStringLiteral("00001"),
                              QString::number(day - 250), QString::number(day - 250), QString::number(day - 260),
                              QStringLiteral("HFBULL"), QStringLiteral("HF"), QStringLiteral("50"), QStringLiteral("SIM"),
                              QStringLiteral("50"), QStringLiteral("3"), QStringLiteral("TELE")}));
    // Saving writes the cow's row as well: parity from 2 to 3, the new calving day, and the heifer
    // mark cleared.
    EXPECT_EQ(row(QStringLiteral("SELECT RBR, DATUM_T, JUNICA FROM {GRLA} WHERE IDG = 'COW'"), 3),
              (QStringList{QStringLiteral("3"), QString::number(day), QStringLiteral("0")}));
}

// A change keeps the place stored with the calving; a cow whose breed note
// begins with "." keeps the calf's shares as typed; the bull of her dam's
// sire is told and kept.
TEST_P(CalvingPeriodTest, ChangeKeepsTheStoredPlaceAndTheBreedNoteKeepsTheShares)
{
    // Both cases type the same values, so the cow's note alone decides whether the typed shares
    // are replaced or kept.
    const struct Case {
        const char *name, *note;
        QString gr1, gpr1;
    } cases[] = {
        {"composition computed", "", QStringLiteral("SIM"), QStringLiteral("50")},
        {"breed note '.'", ".K", QStringLiteral("XX"), QStringLiteral("12.5")},
    };
    // Both rounds change the same stored calving, and the second starts from what the first one
    // saved. That is why the shares and the bull are typed anew each time.
    for (const Case &c : cases) {
        // Written to the table before the list opens, so that the form finds the note in the cow's
        // row it works on.
        data::Statement note(*session, QStringLiteral("UPDATE {GRLA} SET NAPOMRASA = :note WHERE IDG = 'COW'"));
        note.bind(QStringLiteral("note"), QString::fromLatin1(c.note));
        ASSERT_TRUE(note.exec());
        freshMessages();
        bool saved = false;
        onForm(RequestCode::Change, nullptr, [&](UpdateSvaTelenja &form) {
            // Neither parent has XX, so finding it in the saved row proves the typed share was
            // kept, and finding SIM proves it was computed again.
            enter(form, Promene::F::GR1, QStringLiteral("XX"));
            enter(form, Promene::F::GPR1, QStringLiteral("12.50"));
            enter(form, Promene::F::BIK_OS, QStringLiteral("OLDSIRE"));
            saved = form.pressOk();
        });
        ASSERT_TRUE(saved) << c.name << messageTexts().join(QLatin1Char('/')).toStdString();
        // The warning is expected together with a successful save: bullAccepted() tells the user
        // and still accepts the bull.
        EXPECT_TRUE(messageTexts().contains(QStringLiteral("Bik je isti kao kod majke !"))) << c.name;
        // OLDSIRE has no composition: the dam's SIM at 100 gives the calf SIM 50.
        const QStringList p = row(QStringLiteral("SELECT SH_MESTA, BIK_OS, GR1, GPR1 FROM {Promene} WHERE DATUM_T = %1").arg(kFrom), 4);
        // validate() takes the cow's place for an insert only, so the stored 00009 must still be
        // there although the cow has 00001.
        EXPECT_EQ(p.value(0), QStringLiteral("00009")) << c.name;
        EXPECT_EQ(p.value(1), QStringLiteral("OLDSIRE")) << c.name;
        EXPECT_EQ(p.value(2), c.gr1) << c.name;
        EXPECT_EQ(p.value(3), c.gpr1) << c.name;
    }
}

// The lock date refuses a change of a calving dated on it, allows one dated
// the day after; a user who does not serve the calving's owner is refused;
// a year without a number keeps the form open.
TEST_P(CalvingPeriodTest, LockDateRightsAndRegisterYearInTheRegistersForm)
{
    // The calving changed is that of kFrom. A lock on kFrom refuses it, a lock one day earlier
    // lets it through, and the two rights cases use 0 so that the lock plays no part. An empty
    // refusal means the form must open.
    const struct Case {
        const char *name;
        qint32 lock;
        bool admin;
        QString refusal;
    } cases[] = {
        {"on the lock date", kFrom, true, QStringLiteral("Registar telenja je zaključan do ")},
        {"the day after", kFrom - 1, true, QString()},
        {"another assistant", 0, false, QStringLiteral("Nemate pravo pristupa podacima!")},
        {"the owner's assistant", 0, false, QString()},
    };
    for (const Case &c : cases) {
        state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), c.lock);
        // The case is recognised by its name, so renaming it in the table without changing this
        // text would log in user 9 and not 7.
        const bool served = QString::fromLatin1(c.name) == QStringLiteral("the owner's assistant");
        // User 7 is the assistant of owner 0001, under whom the calving is recorded. User 9 serves
        // neither owner, and 1 is used with administrator rights.
        state->setLogin({c.admin ? QStringLiteral("1") : served ? QStringLiteral("7") : QStringLiteral("9"),
                         QStringLiteral("U"), c.admin, true, false});
        freshMessages();
        bool opened = false;
        // A refused request ends in the form's startup(), before the window opens, so the callback
        // is not run and `opened` stays false.
        onForm(RequestCode::Change, nullptr, [&](UpdateSvaTelenja &) { opened = true; });
        EXPECT_EQ(opened, c.refusal.isEmpty()) << c.name;
        if (!c.refusal.isEmpty()) {
            ASSERT_FALSE(messageTexts().isEmpty()) << c.name;
            // Only the beginning is compared, because the lock message goes on after these words.
            EXPECT_TRUE(messageTexts().first().startsWith(c.refusal)) << c.name;
        }
    }
    state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), 0);
    // The loop leaves user 7 logged in. The administrator is put back so that the register check
    // below does not depend on rights.
    state->setLogin({QStringLiteral("1"), QStringLiteral("Admin"), true, true, false});
    freshMessages();
    // Starts as true, so a form that fails to open is not taken for one that refused to close.
    bool closed = true;
    onForm(RequestCode::Change, nullptr, [&](UpdateSvaTelenja &form) {
        // The stored calving has year 2025 and number 37. Clearing the number alone leaves a year
        // without one, which validate() must refuse.
        enter(form, Promene::F::REGBR, QStringLiteral("0"));
        closed = form.pressOk();
    });
    EXPECT_FALSE(closed);
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("Niste uneli broj registra, a uneli ste godinu !")));
}

// One owner's calvings: those recorded under him, not those of his cow
// recorded under another owner; the count; the print stays on an empty list.
TEST_P(CalvingPeriodTest, ListOfAnOwnersCalvings)
{
    // Opens the list for one owner and returns what it shows in a fixed order: the calf IDs, the
    // count, the print button's state, then one "KNJ" text for each row. One calving gives four
    // entries and an empty list gives two.
    const auto open = [&](const QString &owner) {
        // The list takes its owner from this buffer of the windows' session, so the row must be
        // fetched before the list is called. `v` refers to the buffer itself, and the name is
        // compared through it while the list is open.
        VLASNICI &v = windows->record<VLASNICI>();
        v = VLASNICI();
        v.SH_VLASNIKA = owner;
        EXPECT_TRUE(windows->access<VLASNICI>().open());
        EXPECT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
        QStringList out;
        run<ui::ListWindow>(QStringLiteral("TelenjaPoVlasnicima"), RequestCode::None, [&](ui::ListWindow &list) {
            for (int i = 0; i < list.list()->rowCount(); ++i)
                out << list.list()->table()->model()->index(i, 16).data().toString().trimmed();
            out << list.widget()->findChild<QLabel *>(QStringLiteral("count"))->text();
            // Recorded as text so that the button's state is compared along with the rows, on the
            // empty list too.
            out << (list.button(QStringLiteral("print"))->isEnabled() ? QStringLiteral("print") : QStringLiteral("-"));
            EXPECT_FALSE(list.button(QStringLiteral("insert"))->isVisibleTo(list.widget()));
            // The title, the owner and the period above the rows; the columns in
            // their order, "KNJ" the book the calving is assigned to.
            EXPECT_EQ(list.declaration().title, QStringLiteral("SPISAK TELENJA"));
            EXPECT_EQ(list.widget()->findChild<QLabel *>(QStringLiteral("owner"))->text(), v.IME.trimmed());
            EXPECT_EQ(list.widget()->findChild<QLabel *>(QStringLiteral("period"))->text(),
                      QStringLiteral("PERIOD: %1 - %2").arg(shown(from), shown(to)));
            QAbstractItemModel *m = list.list()->table()->model();
            QStringList headers;
            for (int c = 0; c < m->columnCount(); ++c)
                headers << m->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(headers, (QStringList{"ID BROJ", "HB BROJ", "DATUM", "OTAC", "ID MAJKE", "DATUM", "P", "OTAC", "",
                                            "RASA", "%", "RASA", "%", "KNJ", "Registar", "TBRT", "ID Teleta", "P", "TTT",
                                            "OT", "OTT", "RASA"}));
            for (int i = 0; i < list.list()->rowCount(); ++i)
                out << QStringLiteral("KNJ ") + m->index(i, 13).data().toString().trimmed();
        });
        return out;
    };
    // CALF1's own KNJIGA is H05, so P07 in column 13 shows that the column reads PREKNJIGA.
    exec(QStringLiteral("UPDATE {Promene} SET PREKNJIGA = 'P07' WHERE ID_TELETA = 'CALF1'"));
    EXPECT_EQ(open(QStringLiteral("0001")),
              (QStringList{QStringLiteral("CALF1"), QStringLiteral("Ukupno telenja: 1"), QStringLiteral("print"),
                           QStringLiteral("KNJ P07")}));
    // DEAD1 is listed here though its cow belongs to owner 0001. It has no PREKNJIGA, so its "KNJ"
    // text ends empty.
    EXPECT_EQ(open(QStringLiteral("0002")),
              (QStringList{QStringLiteral("DEAD1"), QStringLiteral("Ukupno telenja: 1"), QStringLiteral("print"),
                           QStringLiteral("KNJ ")}));
    // `open` holds the members by reference through the fixture, so the next call shows this later
    // period.
    from = kTo + 10;
    to = kTo + 20;
    EXPECT_EQ(open(QStringLiteral("0001")), (QStringList{QStringLiteral("Ukupno telenja: 0"), QStringLiteral("print")}));
}

// No text of the print of every calving and of an owner's runs into another
// one or off the sheet, also for calvings whose every field is as long as the
// print shows it (IDs of 12 and 13 characters, a sire's herd-book number of
// 15, a name and a place of 25 capitals), the register text computed or
// typed.
TEST_P(CalvingPeriodTest, PrintsLayNoTextOverAnother)
{
    herd.place(QStringLiteral("00003"), QStringLiteral("BAČKA PALANKA - NOVO SELO"));
    herd.owner(QStringLiteral("0003"), QStringLiteral("STANKOVIĆ-PETROVIĆ MILICA"), QStringLiteral("00003"));
    herd.animal(QStringLiteral("RS4000000001"), QStringLiteral("0003"), [](GRLA &g) {
        g.HB = QStringLiteral("HB12345678");
        g.TETOVIR_GR = QStringLiteral("123456789012");
        g.DATUM = core::dayNumber(2020, 12, 31);
        g.OTAC = QStringLiteral("HB1234567890123");
        g.TM = QStringLiteral("987654321098");
        g.SH_MESTA = QStringLiteral("00003");
    });
    // Fills what the two calvings have in common. The calf's ID and the register text are left to
    // each, because one has its register text computed and the other typed.
    const auto full = [](Promene &p) {
        p.SH_VLASNIKA = QStringLiteral("0003");
        p.SH_MESTA = QStringLiteral("00003");
        p.BIK_OS = QStringLiteral("HB1234567890123");
        p.TBRT = QStringLiteral("12345");
        p.POL = QStringLiteral("Ž");
        p.STATUS_T = QStringLiteral("Ž");
        p.TTT = 99;
        p.OT = 9;
        p.OTT = 9;
        p.OZNAKA = QStringLiteral("X");
    };
    herd.calving(QStringLiteral("RS4000000001"), kFrom + 10, 1, [&](Promene &p) {
        full(p);
        p.ID_TELETA = QStringLiteral("RS40000000013");
        p.KNJIGA = QStringLiteral("H05");
        p.GODREG = 2025;
        // Five digits fill the number's place in the register text, giving "H05 2025 12345"
        // without padding.
        p.REGBR = 12345;
    });
    herd.calving(QStringLiteral("RS4000000001"), kFrom + 11, 2, [&](Promene &p) {
        full(p);
        p.ID_TELETA = QStringLiteral("RS40000000014");
        // No book, year or number is set with it, so this typed text is what the print has to show
        // as the register.
        p.REGISTAR2 = QStringLiteral("UPISANO RUČNO1");
    });
    VLASNICI &v = session->record<VLASNICI>();
    v = VLASNICI();
    v.SH_VLASNIKA = QStringLiteral("0003");
    ASSERT_TRUE(session->access<VLASNICI>().open());
    ASSERT_TRUE(session->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
    // As long as the owner's name, 25 characters, so the header of the owner's print is tried at
    // full width too.
    session->record<MESTA>().NAZIV = QStringLiteral("BAČKA PALANKA - NOVO SELO");
    ui::Period period = state->period();
    period.from = kFrom;
    period.to = kTo;
    state->setPeriod(period);
    // In the one scope the owner stands in the columns, in the other in the header, so the same
    // long values are laid out in two ways.
    for (CalvingScope scope : {CalvingScope::All, CalvingScope::Owner}) {
        CalvingListPrint print(*session, CalvingListPrint::Kind::Calvings, scope);
        // Gathers layout faults besides the text, so one run answers both whether texts collide
        // and whether they are whole.
        report::testing::CheckedPages pages;
        print.controller().setFixedOutput(&pages);
        EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << int(scope) << ": " << pages.faults.join(QLatin1Char('\n')).toStdString();
        // The long rows are printed, whole.
        const QString text = pages.text();
        // A layout could keep its texts apart by cutting them, so each long value must also be
        // found whole. fromUtf8 is needed because some of the literals hold letters outside ASCII.
        for (const char *value : {"RS4000000001", "HB1234567890123", "987654321098", "RS40000000013", "H05 2025 12345",
                                  "UPISANO RUČNO1", "STANKOVIĆ-PETROVIĆ MILICA",
                                  "BAČKA PALANKA - NOVO SELO"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << int(scope) << ": " << value;
    }
}

// The one print of calvings: the owner's in the header or in the columns,
// running numbers, the register designation, the list's query; the tattooing
// list leaves out dead and male calves.
TEST_P(CalvingPeriodTest, PrintsAsText)
{
    const QString all = print(CalvingListPrint::Kind::Calvings, CalvingScope::All);
    EXPECT_TRUE(all.contains(QStringLiteral("SPISAK TELENJA"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Ulica 1, Čačak, 032/111")));
    EXPECT_TRUE(all.contains(shown(kFrom) + QStringLiteral(" do ") + shown(kTo)));
    // The number is padded to five places: 37 gets three spaces before it, besides the one that
    // parts it from the year.
    EXPECT_TRUE(all.contains(QStringLiteral("H05 2025    37")));
    EXPECT_TRUE(all.contains(QStringLiteral("Đorđe Đokić")));
    EXPECT_TRUE(all.contains(QStringLiteral("DEAD1")));
    EXPECT_FALSE(all.contains(QStringLiteral("LATE1")));
    EXPECT_TRUE(all.contains(QStringLiteral("UKUPNO TELENJA:")));
    EXPECT_TRUE(all.contains(QStringLiteral("Strana")));
    const QStringList lines = all.split(QLatin1Char('\n'));
    // Gives the first printed line that holds the calf's ID, or an empty text if there is none, in
    // which case the checks below fail.
    const auto lineOf = [&](const QString &calf) {
        for (const QString &l : lines)
            if (l.contains(calf))
                return l.trimmed();
        return QString();
    };
    // The running number follows the order of the calving days, so CALF1 on kFrom is 1 and DEAD1
    // on kTo is 2.
    EXPECT_TRUE(lineOf(QStringLiteral("CALF1")).contains(QStringLiteral(" | 1 | COW | HB1 | "))) << lineOf(QStringLiteral("CALF1")).toStdString();
    EXPECT_TRUE(lineOf(QStringLiteral("DEAD1")).contains(QStringLiteral(" | 2 | COW | HB1 | "))) << lineOf(QStringLiteral("DEAD1")).toStdString();
    // The golden file holds the whole text, so any change to the fixture's rows or to the layout
    // shows here. The checks before it say which part is wrong.
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/all_calvings.txt"));

    // The same condition as in the list's test, handed to the print as the list's current query.
    const QString queried = print(CalvingListPrint::Kind::Calvings, CalvingScope::All, QStringLiteral("VLA:SH_VLASNIKA = '0002'"));
    EXPECT_TRUE(queried.contains(QStringLiteral("DEAD1")));
    EXPECT_FALSE(queried.contains(QStringLiteral("CALF1")));

    const QString owner = print(CalvingListPrint::Kind::Calvings, CalvingScope::Owner);
    EXPECT_TRUE(owner.contains(QStringLiteral("Ana Anić"))) << owner.toStdString();
    EXPECT_TRUE(owner.contains(QStringLiteral("CALF1")));
    EXPECT_FALSE(owner.contains(QStringLiteral("DEAD1")));   // recorded under the other owner
    EXPECT_FALSE(owner.contains(QStringLiteral("UKUPNO TELENJA:")));
    report::testing::expectMatchesGolden(owner, QStringLiteral(HERDBOOK_TEST_DATA "/owner_calvings.txt"));

    // Tattooing: a dead calf and a male calf never appear.
    herd.calving(QStringLiteral("COW"), kFrom + 30, 4, [](Promene &p) {
        // These three calvings are added only now because they fall in the period and would change
        // the two golden prints above.
        p.SH_VLASNIKA = QStringLiteral("0001");
        p.ID_TELETA = QStringLiteral("BULLCALF");
        p.POL = QStringLiteral("M");
    });
    herd.calving(QStringLiteral("COW"), kFrom + 40, 5, [](Promene &p) {
        p.SH_VLASNIKA = QStringLiteral("0001");
        p.ID_TELETA = QStringLiteral("STILL1");
        // Only the status sets this calf apart from NOREG below, besides its day and ID, so its
        // absence shows that dead calves are left out.
        p.STATUS_T = QStringLiteral("M");
    });
    herd.calving(QStringLiteral("COW"), kFrom + 50, 6, [](Promene &p) {
        p.SH_VLASNIKA = QStringLiteral("0001");
        // Has no register data and no tattoo, and must be listed all the same.
        p.ID_TELETA = QStringLiteral("NOREG");
    });
    const QString tattoo = print(CalvingListPrint::Kind::Tattooing, CalvingScope::Owner);
    EXPECT_TRUE(tattoo.contains(QStringLiteral("SPISAK TELADI ZA TETOVIRANJE"))) << tattoo.toStdString();
    // The telephone comes from the owner row that print() fetches.
    EXPECT_TRUE(tattoo.contains(QStringLiteral("Telefon: 064")));
    EXPECT_TRUE(tattoo.contains(QStringLiteral("CALF1")));
    EXPECT_TRUE(tattoo.contains(QStringLiteral("T1")));
    EXPECT_TRUE(tattoo.contains(QStringLiteral("NOREG")));
    EXPECT_FALSE(tattoo.contains(QStringLiteral("BULLCALF")));
    EXPECT_FALSE(tattoo.contains(QStringLiteral("STILL1")));
    // Left out on two counts, being dead and recorded under owner 0002; STILL1 is the one that
    // tests the status alone.
    EXPECT_FALSE(tattoo.contains(QStringLiteral("DEAD1")));
    report::testing::expectMatchesGolden(tattoo, QStringLiteral(HERDBOOK_TEST_DATA "/tattooing.txt"));
}

} // namespace
