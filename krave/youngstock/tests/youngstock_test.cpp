// Young stock on each engine: the transfer of a calf into the animal
// register, the form's variants with their pickers, refusals and computed
// fields, the lists' ranges and the prints as text.

#include "windowdriver.h"

#include "krave/frame/kraveprofile.h"
#include "krave/frame/tests/kravewindowtest.h"
#include "krave/youngstock/kraveyoungstockprocedures.h"
#include "krave/youngstock/kraveyoungstockprints.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Podmlad.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/frame/profile.h"
#include "families/cattle/tests/youngstock/cattlecalfbuffer.h"
#include "families/cattle/youngstock/youngstockfills.h"
#include "families/cattle/tests/youngstock/cattleyoungstockcases.h"
#include "common/youngstock/animalfrombirth.h"
#include "families/cattle/youngstock/youngstockform.h"
#include "families/cattle/youngstock/youngstocklist.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "tableaway.h"
#include "platform/report/textrenderer.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/ui/list/listdeclaration.h"
#include "reportgolden.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

using namespace krave;
using cattle::birthTables;
using cattle::youngStockTables;
using ui::RequestCode;
using ui::ResponseCode;

// 15 June 2025 is the day the tests count from, so kToday - 30 is 16 May 2025. Dates are kept as
// day numbers, which lets a test add or subtract days directly and compare them with integer
// columns.
const qint32 kToday = core::dayNumber(2025, 6, 15);

// Fixture for the young-stock tests. prepare() stores one breeding cow, DAM, with the codes its
// calves refer to. A test then adds calves with calf(), puts one into the windows' buffer with
// current(), and runs a transfer, form, list or print on that buffer. Results are read back from
// the database with animalRow() and count(), so the checks see what was stored and not just what a
// window showed.
class YoungStockTest : public kravetest::WindowTest
{
protected:
    // Order matters here: the clock is fixed and the profile set before the procedures are
    // registered, and the office, place and owner rows are stored before DAM, which names office 3
    // and owner 0001.
    void prepare() override
    {
        clockGuard = std::make_unique<core::ClockOverride>(clock);
        // The lambda dereferences session whenever the herd asks for it, so building the herd does
        // not tie it to one session object.
        herd = kravetest::Herd([this]() -> data::Session & { return *session; });
        herd.animalDefaults = [](GRLA &g) { g.STATUS = QStringLiteral("Ž"); };
        common::setProfile(krave::profile());
        const QStringList pickers = {QStringLiteral("BrowseRase"), QStringLiteral("BrowseKnjige"),
                                     QStringLiteral("VidiMajke"), QStringLiteral("BrowseVLASNICI"),
                                     QStringLiteral("OdrediPeriod")};
        own(&registerYoungStockProcedures, pickers);
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        for (const QString &p : pickers)
            program.add(p, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                        [this, p](const ui::ProcedureCall &) {
                            picked << p;
                            // OdrediPeriod answers Completed, so a list that asks for the period
                            // first goes on to open with the period the test has set. The pickers
                            // answer Cancelled, so a field that opens one gets no code back and
                            // its entry counts as not accepted.
                            return p == QStringLiteral("OdrediPeriod") ? ResponseCode::Completed : ResponseCode::Cancelled;
                        });
        // The known breeds. A code outside these three, such as the "XX" typed in the picker test,
        // has no row and makes the form look for a picker.
        for (const char *breed : {"HF", "SIM", "MEL"})
            datatest::insertRow<Rase>(*session, [&](Rase &r) { r.RASA = QString::fromLatin1(breed); });
        // H05 is the one book with a row. "ZZZ" is therefore an unknown book in the form tests.
        datatest::insertRow<Knjige>(*session, [](Knjige &k) {
            k.KNJIGA = QStringLiteral("H05");
            k.NAZIV1 = QStringLiteral("Knjiga H05");
        });
        herd.office(3, QStringLiteral("Služba 3"));
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        // Both owners live in place 00001, which is the place the form is expected to write into a
        // calf's row on OK.
        herd.owner(QStringLiteral("0001"), QStringLiteral("Ana Anić"), QStringLiteral("00001"));
        herd.owner(QStringLiteral("0002"), QStringLiteral("Bora Borić"), QStringLiteral("00001"));
        // The dam's breed is HF while calf() stores MEL. The difference is deliberate test data:
        // an animal built with HF can have taken its breed from the dam but not from the calf.
        herd.animal(QStringLiteral("DAM"), QStringLiteral("0001"), [](GRLA &g) {
            g.RASA = QStringLiteral("HF");
            g.HB = QStringLiteral("HB-DAM");
            g.SH_SLUZBE = 3;
            g.TETOVIR_GR = QStringLiteral("T-DAM");
        });
    }

    // Stores a calf born 30 days before kToday in book H05, with no sire. `number` is its number
    // in the book and must differ between the calves of a test, since the form refuses a repeated
    // book, year and number. `more` changes the row for the case at hand; without it the calf has
    // owner 0001 and dam DAM, as the tests' expected rows show.
    void calf(const QString &tattoo, const QString &id, int number, const kravetest::Herd::More<Podmlad> &more = {})
    {
        cattletest::insertCalf<Podmlad>(*session, {.born = kToday - 30, .book = QStringLiteral("H05"),
                                                   .breed = QStringLiteral("MEL"), .sire = QString()},
                                        tattoo, id, number, more);
    }

    // The calf of `tattoo` into the windows' young-stock buffer, as a list leaves it.
    void current(const QString &tattoo) { cattletest::currentCalf<Podmlad>(*windows, tattoo); }

    // Reads an animal as one line of text, so a whole row can be compared at once. A missing
    // animal gives an empty string. A stored one gives at least the 15 separators even if its
    // columns are blank, so the two cannot be confused.
    QString animalRow(const QString &id)
    {
        data::Statement st(*session, QStringLiteral("SELECT SH_VLASNIKA, TETOVIR_GR, CS4, RASA, OTAC, TM, IDM, HBMAJKE,"
                                                    " SH_SLUZBE, JUNICA, KNJIGA, GODREG, REGBR, DATUMUNOSA, STATUS, MATBR"
                                                    " FROM {GRLA} WHERE IDG = :id"));
        st.bind(QStringLiteral("id"), id);
        EXPECT_TRUE(st.exec());
        if (!st.next())
            return QString();
        QStringList out;
        // The bound is the number of columns in the SELECT, and TransferCases picks fields out of
        // the result by position: 3 is RASA, 7 is HBMAJKE, 8 is SH_SLUZBE and 14 is STATUS. A
        // column added or moved above changes this bound and those positions.
        for (int i = 0; i < 16; ++i)
            out << st.value(i).toString().trimmed();
        // Values are trimmed before they are joined, so trailing blanks from a fixed-width column
        // do not affect the comparison on any engine.
        return out.join(QLatin1Char('|'));
    }

    // Gives the first column of the first row as a number. Besides COUNT(*) it reads single fields
    // such as PRENETO and BRDANA. No row gives -1, so a calf that has vanished is not taken for
    // one whose field is 0.
    qint64 count(const QString &sql)
    {
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec());
        return st.next() ? st.value(0).toLongLong() : -1;
    }

    // Nine in the morning of kToday. Code that asks the overridden clock for the date gets the
    // same day the tests calculate with, whatever day they run on.
    core::FixedClock clock{QDateTime(core::dateOf(kToday), QTime(9, 0))};
    // Declared after the clock, so it is destroyed before it: the override ends while the clock it
    // was made with still exists.
    std::unique_ptr<core::ClockOverride> clockGuard;
    kravetest::Herd herd;
    QStringList picked;
};

// Each TEST_P of this fixture runs once for every engine in KRAVE_ENGINES. The YoungStockDays test
// is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, YoungStockTest, KRAVE_ENGINES);

// ---- the transfer ----

TEST_P(YoungStockTest, TransferBuildsTheAnimalFromTheCalfAndItsDam)
{
    // The identifier has two trailing blanks, and the expected short code is 6789. Taking the last
    // four characters without trimming first would give "89" and two blanks.
    calf(QStringLiteral("T1"), QStringLiteral("RS0000006789  "), 1, [](Podmlad &p) {
        // The sire's code has 19 characters. The animal's row is expected to hold the first 15,
        // HF1234567890123.
        p.OTAC = QStringLiteral("HF12345678901234567");
        p.IME_GRLA = QStringLiteral("Mica");
        p.SH_MESTA = QStringLiteral("00001");
    });
    current(QStringLiteral("T1"));
    // The animal buffer holds another animal: it is neither used nor lost.
    windows->record<GRLA>().IDG = QStringLiteral("KEPT");
    // SIM is neither the dam's breed nor the calf's, so it would stand out if the transfer built
    // the new animal on top of this buffer.
    windows->record<GRLA>().RASA = QStringLiteral("SIM");
    const common::TransferResult r = common::transferCalf(*windows, ownerTransferRules(), kToday, birthTables());
    EXPECT_EQ(r.outcome, common::TransferOutcome::Transferred) << r.result.text().toStdString();
    EXPECT_EQ(r.message, common::kTransferredMessage);
    // Read in the order of animalRow(): owner, tattoo and register reference come from the calf;
    // breed HF, dam's tattoo T-DAM, herd-book number HB-DAM and office 3 come from DAM. %1 is the
    // day passed to transferCalf(), which becomes DATUMUNOSA, and "Ž" is the status from the
    // owner's rules.
    EXPECT_EQ(animalRow(QStringLiteral("RS0000006789")),
              QStringLiteral("0001|T1|6789|HF|HF1234567890123|T-DAM|DAM|HB-DAM|3|1|H05|2025|1|%1|Ž|0").arg(kToday));
    // The transfer works through the windows' buffers, so it has to put the caller's animal back
    // when it is done. A list showing another animal would otherwise carry on with the calf's.
    EXPECT_EQ(windows->record<GRLA>().IDG, QStringLiteral("KEPT"));
    EXPECT_EQ(windows->record<GRLA>().RASA, QStringLiteral("SIM"));
    // The young-stock row is left as it was: still listed until its next save.
    EXPECT_EQ(count(QStringLiteral("SELECT PRENETO FROM {Podmlad} WHERE TETOVIR_GR = 'T1'")), 0);
    // A second transfer finds the animal and says nothing.
    const common::TransferResult again = common::transferCalf(*windows, ownerTransferRules(), kToday, birthTables());
    // AlreadyThere is an outcome of its own with an empty message, so a caller can tell it from
    // both a success and a failure.
    EXPECT_EQ(again.outcome, common::TransferOutcome::AlreadyThere);
    EXPECT_TRUE(again.message.isEmpty());
    // DAM and the one transferred calf: the second call added no row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {GRLA}")), 2);
}

// The rules and the cases that write nothing.
TEST_P(YoungStockTest, TransferCases)
{
    // These rules start from the owner's and add a status for culled calves, so the two sets
    // differ for a culled calf and agree for a live one.
    const common::AnimalFromBirthRules ofCow = damTransferRules();
    // CULLED and CULLEDV are the same kind of calf under different rules: the dam's rules give
    // "I", the owner's give "Ž". NODAM shows that an unknown dam does not stop the transfer; breed
    // and herd-book number stay blank and the office is 0, and the calf's own breed MEL is not
    // used instead. SHORT has an identifier of fewer than four characters. NOID has none, so
    // nothing is stored.
    const struct Case {
        const char *tattoo;
        const char *id;
        const char *dam;
        bool culled;
        bool cowRules;
        common::TransferOutcome outcome;
        const char *row;   // breed|herd-book of the dam|office|status; empty: no animal
    } cases[] = {
        {"NOID", "", "DAM", false, false, common::TransferOutcome::NoIdentifier, ""},
        {"CULLED", "RSCULL", "DAM", true, true, common::TransferOutcome::Transferred, "HF|HB-DAM|3|I"},
        {"CULLEDV", "RSCULLV", "DAM", true, false, common::TransferOutcome::Transferred, "HF|HB-DAM|3|Ž"},
        {"NODAM", "RSNODAM", "MISSING", false, false, common::TransferOutcome::Transferred, "||0|Ž"},
        {"SHORT", "AB", "DAM", false, false, common::TransferOutcome::Transferred, "HF|HB-DAM|3|Ž"},
    };
    // Counted up for each case, so the calves get different numbers in book H05.
    int number = 10;
    for (const Case &c : cases) {
        calf(QString::fromLatin1(c.tattoo), QString::fromLatin1(c.id), number++, [&](Podmlad &p) {
            // Replaces the dam that calf() gives by default. "MISSING" names no animal.
            p.IDM = QString::fromLatin1(c.dam);
            p.IZLUCEN = c.culled ? 1 : 0;
        });
        current(QString::fromLatin1(c.tattoo));
        windows->record<GRLA>().RASA = QStringLiteral("SIM");   // a stale buffer never leaks in
        const common::TransferResult r = common::transferCalf(*windows, c.cowRules ? ofCow : ownerTransferRules(), kToday, birthTables());
        EXPECT_EQ(r.outcome, c.outcome) << c.tattoo;
        const QString row = animalRow(QString::fromLatin1(c.id));
        const QStringList f = row.split(QLatin1Char('|'));
        // Keeps breed, herd-book number, office and status, in the order of the table's last
        // column. For NODAM the parts "", "", "0" and "Ž" join to "||0|Ž". A missing animal stays
        // an empty string, which is what NOID expects.
        const QString shown = row.isEmpty() ? QString() : (QStringList() << f.value(3) << f.value(7) << f.value(8) << f.value(14)).join(QLatin1Char('|'));
        // The expected text is decoded as UTF-8 because it contains "Ž". The tattoos and
        // identifiers are plain ASCII, so Latin-1 is enough for them.
        EXPECT_EQ(shown, QString::fromUtf8(c.row)) << c.tattoo;
    }
    // A code shorter than four characters is returned whole, without padding.
    EXPECT_EQ(common::shortCode(QStringLiteral("AB")), QStringLiteral("AB"));
    // transferCalf() reports through its result and raises no message box itself. Telling the user
    // is left to the window that called it.
    EXPECT_TRUE(messageTexts().isEmpty());
}

// A failing insert writes nothing and says so.
TEST_P(YoungStockTest, FailedInsertWritesNothing)
{
    // Set after prepare() has already stored DAM, and limited to inserts into GRLA. The calf goes
    // into Podmlad and is still stored, so the transfer's own insert is the statement that fails.
    refuseStatements(QStringLiteral("GRLA"), QStringLiteral("INSERT"));
    calf(QStringLiteral("T1"), QStringLiteral("RSFAIL"), 1);
    current(QStringLiteral("T1"));
    const common::TransferResult r = common::transferCalf(*windows, ownerTransferRules(), kToday, birthTables());
    EXPECT_EQ(r.outcome, common::TransferOutcome::Failed);
    // The failure text comes back in the result, just as the success text does, so the caller can
    // show either one the same way.
    EXPECT_EQ(r.message, common::kTransferFailedMessage);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {GRLA} WHERE IDG = 'RSFAIL'")), 0);
}

// ---- the form ----

TEST(YoungStockDays, DaysCarried)
{
    // Takes no session or windows, which is why this test needs neither the fixture nor an engine.
    cattletest::expectDaysCarried();
}

// OK computes the days carried, the owner's place and the transfer mark
// (a tick by hand is replaced); clearing the identifier sets it back to 0.
TEST_P(YoungStockTest, FormComputesOnOk)
{
    // An animal with the calf's identifier already exists, while the calf itself is not marked as
    // transferred. On OK the form has to find RSIN in the register and set the mark from that.
    herd.animal(QStringLiteral("RSIN"), QStringLiteral("0001"));
    calf(QStringLiteral("T1"), QStringLiteral("RSIN"), 1, [](Podmlad &p) {
        // 80000 - 79720 = 280, the days carried that the form must store.
        p.DATUM = 80000;
        p.DAT_OS = 79720;
    });
    current(QStringLiteral("T1"));
    bool saved = false;
    run<cattle::YoungStockForm>(QStringLiteral("UpdatePodmladV"), RequestCode::Change, [&](cattle::YoungStockForm &form) {
        saved = form.pressOk();
    });
    // Later checks read the stored row and mean nothing if the save was refused, so the test stops
    // here and prints the messages the form raised.
    ASSERT_TRUE(saved) << messageTexts().join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT BRDANA FROM {Podmlad} WHERE TETOVIR_GR = 'T1'")), 280);
    EXPECT_EQ(count(QStringLiteral("SELECT PRENETO FROM {Podmlad} WHERE TETOVIR_GR = 'T1'")), 1);
    {
        // The place is a text code with leading zeros. count() would turn it into the number 1, so
        // it is read with a statement of its own.
        data::Statement place(*session, QStringLiteral("SELECT SH_MESTA FROM {Podmlad} WHERE TETOVIR_GR = 'T1'"));
        ASSERT_TRUE(place.exec() && place.next());
        EXPECT_EQ(place.value(0).toString().trimmed(), QStringLiteral("00001"));
    }

    // Loads the row as the first save left it, with PRENETO 1 and BRDANA 280. The second pass then
    // has to change both values back and does not merely find them at 0.
    current(QStringLiteral("T1"));
    saved = false;
    // Shows whether the form opened at all. If the save check below fails, this flag and the
    // response code tell a form that never ran from one that refused OK.
    bool acted = false;
    const ResponseCode second = run<cattle::YoungStockForm>(QStringLiteral("UpdatePodmladV"), RequestCode::Change, [&](cattle::YoungStockForm &form) {
        acted = true;
        enter(form, Podmlad::F::IDG, QString());
        // Fields take text, so the day number is formatted with @d5, the picture of this field.
        // Day 80010 lies after the birth on 80000.
        enter(form, Podmlad::F::DAT_OS, core::Picture::cached(QStringLiteral("@d5")).format(80010));
        saved = form.pressOk();
    });
    ASSERT_TRUE(saved) << acted << int(second) << messageTexts().join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT PRENETO FROM {Podmlad} WHERE TETOVIR_GR = 'T1'")), 0);
    // 80000 - 80010 = -10. A negative difference is stored as 0.
    EXPECT_EQ(count(QStringLiteral("SELECT BRDANA FROM {Podmlad} WHERE TETOVIR_GR = 'T1'")), 0);
}

// The dam's and the calf's identifiers are as long as an animal's (13
// characters; the calving form writes the calf's whole): the form keeps one it
// opens with and one typed whole.
TEST_P(YoungStockTest, ThirteenCharacterIdentifiersAreKeptWhole)
{
    // Both are "RS" and 11 digits, the full 13 characters. Their last characters differ, so a
    // shortened value would not match the expected one.
    const QString kept = QStringLiteral("RS12345678901");
    const QString typed = QStringLiteral("RS98765432109");
    // Both must exist as animals, or the dam's field would treat them as unknown and open its
    // picker.
    for (const QString &dam : {kept, typed})
        herd.animal(dam, QStringLiteral("0001"));
    // An empty `entered` means the form is opened and saved without typing, which tests that
    // loading and storing alone keep the value. Otherwise the text is typed into the field first.
    const struct
    {
        const char *what;
        int field;
        const char *column;
        QString entered;
        QString stored;
    } cases[] = {{"dam opened", Podmlad::F::IDM, "IDM", QString(), kept},
                 {"dam typed", Podmlad::F::IDM, "IDM", typed, typed},
                 {"calf opened", Podmlad::F::IDG, "IDG", QString(), kept},
                 {"calf typed", Podmlad::F::IDG, "IDG", QStringLiteral("RS55555555555"), QStringLiteral("RS55555555555")}};
    int number = 13;
    for (const auto &c : cases) {
        // Tattoo and register number come from the same counter and run from 13 to 16, so the
        // cases' calves do not collide although they share one database.
        const QString tattoo = QStringLiteral("T%1").arg(number);
        calf(tattoo, c.field == Podmlad::F::IDG ? kept : QStringLiteral("RS13"), number++, [&](Podmlad &p) { p.IDM = kept; });
        current(tattoo);
        bool saved = false;
        run<cattle::YoungStockForm>(QStringLiteral("UpdatePodmladV"), RequestCode::Change, [&](cattle::YoungStockForm &form) {
            if (!c.entered.isEmpty()) {
                EXPECT_TRUE(enter(form, c.field, c.entered)) << c.what;
            }
            // Optional picture of the form, written when HERDBOOK_SHOTS names a folder. The cases
            // write to the same file name, so the last one remains. It has no part in the checks.
            if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
                form.window()->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS") + QStringLiteral("/updatepodmladv.png"));
            saved = form.pressOk();
        });
        ASSERT_TRUE(saved) << c.what << messageTexts().join(QLatin1Char('/')).toStdString();
        // A column name cannot be bound as a parameter, so it is put into the text from the fixed
        // table above. The tattoo is a value and is bound.
        data::Statement st(*session, QStringLiteral("SELECT %1 FROM {Podmlad} WHERE TETOVIR_GR = :t").arg(QLatin1String(c.column)));
        st.bind(QStringLiteral("t"), tattoo);
        ASSERT_TRUE(st.exec() && st.next());
        EXPECT_EQ(st.value(0).toString().trimmed(), c.stored) << c.what;
    }
}

// Each variant shows the register reference on one row under "REG. BR.":
// the book, the year, the number and the book's name; a "..." stands only
// beside the codes it has a picker for.
TEST_P(YoungStockTest, RegisterReferenceOnOneRowAndPickerButtons)
{
    calf(QStringLiteral("T1"), QStringLiteral("RS1"), 1);
    // The helper goes through the variants and passes each one's checks as `check`. This lambda
    // supplies what it cannot know: which calf to load and how to open the form.
    cattletest::expectEachVariantsRowAndPickers<Podmlad>([&](const QString &variant, const std::function<void(ui::FormWindow &)> &check) {
        // Loaded again for each variant, so each one starts from the stored calf and not from what
        // the form before it left in the buffer.
        current(QStringLiteral("T1"));
        run<cattle::YoungStockForm>(variant, RequestCode::Change, [&](cattle::YoungStockForm &form) { check(form); });
    });
}

// The owner's young-stock form: each field's prompt and picture, in the
// window's order (the book stands without a prompt in the row of "REG. BR.").
TEST_P(YoungStockTest, TheFormsFieldsTheirPromptsAndPictures)
{
    calf(QStringLiteral("T1"), QStringLiteral("RS1"), 1);
    current(QStringLiteral("T1"));
    QStringList shown;
    run<cattle::YoungStockForm>(QStringLiteral("UpdatePodmladV"), RequestCode::Change, [&](cattle::YoungStockForm &form) {
        // Prompt and picture are joined with "|" into one string per field, so a failed comparison
        // shows both together.
        for (const ui::FormField *f : static_cast<ui::FormWindow &>(form).fields())
            shown << f->prompt() + QLatin1Char('|') + f->picture().text();
    });
    // Compared as an ordered list: a field added, removed, moved or renamed, or given another
    // picture, fails here. The year of the register reference carries the prompt "REG. BR.", and
    // the number after it "Broj".
    EXPECT_EQ(shown, (QStringList{"Šifra vlasnika|@s4", "PRENETO U BAZU GRLA|@n3", "IDG|@s13", "TETOVIR|@s13",
                                  "IME GRLA|@s20", "Rasa|@s25", "Datum|@d5", "Datum os.|@d5", "Broj dana|@n4",
                                  "Paritet|@n2", "OTAC:|@s15", "TM|@s13", "IDM:|@s13", "Knjiga|@s3", "REG. BR.|@n04b",
                                  "Broj|@n_5b", "STATUS T|@s1", "TOK|@s1", "POL|@s1", "Ocena|@s10", "Anomalije|@s2",
                                  "Ostalo|@s5", "Datum smotre|@d5b", "TG:|@n3.1b", "TTT:|@n2", "TTT120|@n3",
                                  "IZLUČENO|@n3", "TTT KL|@n3b", "Datum isporuke|@d5b"}));
}

// IZLUČENO shows its two fields.
TEST_P(YoungStockTest, CulledShowsItsFields)
{
    calf(QStringLiteral("T1"), QStringLiteral("RS1"), 1);
    current(QStringLiteral("T1"));
    run<cattle::YoungStockForm>(QStringLiteral("UpdatePodmladV"), RequestCode::Change, [&](cattle::YoungStockForm &form) {
        ui::FormField *weight = static_cast<ui::FormWindow &>(form).field(Podmlad::F::TTT_KL);
        ui::FormField *delivered = static_cast<ui::FormWindow &>(form).field(Podmlad::F::DATUM_ISPORUKE);
        // The assertion returns from the lambda before a missing field is dereferenced below. It
        // does not end the test function itself.
        ASSERT_TRUE(weight && delivered);
        // The calf is stored without the culled mark, so the fields must already be hidden when
        // the form opens, before the box has been touched.
        EXPECT_TRUE(weight->row()->isHidden());
        EXPECT_TRUE(delivered->row()->isHidden());
        // The cast gives null if the field is ever shown by something other than a button, and the
        // next line reports that instead of crashing.
        auto *box = qobject_cast<QAbstractButton *>(static_cast<ui::FormWindow &>(form).field(Podmlad::F::IZLUCEN)->widget());
        ASSERT_TRUE(box);
        // setChecked() emits toggled() but not clicked(), so the form has to follow the state of
        // the box and not just the mouse.
        box->setChecked(true);
        EXPECT_FALSE(weight->row()->isHidden());
        EXPECT_FALSE(delivered->row()->isHidden());
        box->setChecked(false);
        EXPECT_TRUE(weight->row()->isHidden());
    });
}

// Each variant's pickers: the field with a picker opens it for an unknown
// code (and a blank one), the field without one refuses an unknown code with
// the table's message and takes a blank one.
TEST_P(YoungStockTest, VariantsPickersAndRefusals)
{
    // Each row is one entry into one field. The variants differ in which fields have a picker: an
    // unknown owner is refused with a message in UpdatePodmladV but opens BrowseVLASNICI in
    // UpdatePodmladK, and for the book it is the other way round.
    const struct Case {
        const char *form;
        int field;
        const char *typed;
        const char *picker;   // opened; empty: none
        bool accepted;
        const char *message;  // part of the refusal
    } cases[] = {
        {"UpdatePodmladV", Podmlad::F::SH_VLASNIKA, "9999", "", false, "POD:Sh_Vlasnika must be found in the VLASNICI file"},
        {"UpdatePodmladV", Podmlad::F::SH_VLASNIKA, "", "", true, ""},
        {"UpdatePodmladV", Podmlad::F::SH_VLASNIKA, "0002", "", true, ""},
        {"UpdatePodmladV", Podmlad::F::KNJIGA, "ZZZ", "BrowseKnjige", false, ""},
        {"UpdatePodmladV", Podmlad::F::RASA, "", "BrowseRase", false, ""},
        {"UpdatePodmladV", Podmlad::F::IDM, "NOBODY", "VidiMajke", false, ""},
        {"UpdatePodmladK", Podmlad::F::SH_VLASNIKA, "9999", "BrowseVLASNICI", false, ""},
        {"UpdatePodmladK", Podmlad::F::KNJIGA, "ZZZ", "", false, "POD:Knjiga must be found in the Knjige file"},
        {"UpdatePodmladK", Podmlad::F::KNJIGA, "", "", true, ""},
        {"UpdatePodmladG", Podmlad::F::IDM, "NOBODY", "", false, "POD:IDM must be found in the Majke file"},
        {"UpdatePodmladG", Podmlad::F::KNJIGA, "ZZZ", "BrowseKnjige", false, ""},
        {"UpdatePodmladG", Podmlad::F::RASA, "XX", "BrowseRase", false, ""},
        {"UpdatePodmladG", Podmlad::F::RASA, "HF", "", true, ""},
    };
    calf(QStringLiteral("T1"), QStringLiteral("RS1"), 1);
    for (const Case &c : cases) {
        current(QStringLiteral("T1"));
        picked.clear();
        // The old recorder is destroyed before the new one is built. A plain assignment from
        // make_unique would build the new one first and destroy the old one after it, so the two
        // would overlap.
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        bool accepted = false;
        run<cattle::YoungStockForm>(QString::fromLatin1(c.form), RequestCode::Change, [&](cattle::YoungStockForm &form) {
            accepted = enter(form, c.field, QString::fromLatin1(c.typed));
        });
        // Names form, field and typed text. The cases share one loop, and a failure would
        // otherwise not show which of them it belongs to.
        const QString where = QStringLiteral("%1 %2 '%3'").arg(QLatin1String(c.form)).arg(c.field).arg(QLatin1String(c.typed));
        EXPECT_EQ(accepted, c.accepted) << where.toStdString();
        // Joining the names also checks the number of calls: a picker opened twice gives
        // "BrowseKnjige,BrowseKnjige" and fails, and an empty expectation means that none was
        // opened.
        EXPECT_EQ(picked.join(QLatin1Char(',')), QString::fromLatin1(c.picker)) << where.toStdString();
        if (*c.message) {
            EXPECT_TRUE(messageTexts().join(QLatin1Char('/')).contains(QString::fromLatin1(c.message)))
                << where.toStdString() << messageTexts().join(QLatin1Char('/')).toStdString();
        }
    }
}

// Each variant refuses a male as the calf's dam, at the dam's field and at
// OK, naming the animal and what to do; the animals keep no sex, so a male is
// the one born male in a recorded calving or kept male in the young stock.
// The typed dam stays; a cow, born female or with no birth recorded, saves.
TEST_P(YoungStockTest, TheFormsRefuseAMaleAsTheCalfsDam)
{
    // All the dams in this test exist as animals, so the check that the code is known passes and
    // the sex alone decides.
    herd.animal(QStringLiteral("BULL1"), QStringLiteral("0001"));
    herd.animal(QStringLiteral("BULL2"), QStringLiteral("0001"));
    herd.animal(QStringLiteral("COW2"), QStringLiteral("0001"));
    // Records a calving of DAM 900 days ago whose calf is the given animal. ID_TELETA ties the
    // animal to its birth and POL gives the sex; these are the columns named when the procedures
    // are registered.
    const auto born = [this](const QString &calf, const QString &sex) {
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = QStringLiteral("R-") + calf;
            p.IDG = QStringLiteral("DAM");
            p.DATUM_T = kToday - 900;
            p.ID_TELETA = calf;
            p.POL = sex;
        }));
    };
    born(QStringLiteral("BULL1"), QStringLiteral("M"));
    born(QStringLiteral("COW2"), QStringLiteral("Ž"));
    // T1 is the calf edited throughout. T2 is BULL2's own young-stock row, and its POL "M" is the
    // sole record of that animal's sex. BULL1 and COW2 are known from a calving, and DAM has no
    // birth recorded.
    calf(QStringLiteral("T1"), QStringLiteral("RS1"), 1);
    calf(QStringLiteral("T2"), QStringLiteral("BULL2"), 2, [](Podmlad &p) { p.POL = QStringLiteral("M"); });
    const struct Case {
        const char *dam;
        bool male;
    } cases[] = {{"BULL1", true}, {"BULL2", true}, {"COW2", false}, {"DAM", false}};
    for (const char *variant : {"UpdatePodmladV", "UpdatePodmladK", "UpdatePodmladG"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(variant) + " " + c.dam);
            const QString dam = QString::fromLatin1(c.dam);
            current(QStringLiteral("T1"));
            messages.reset();
            messages = std::make_unique<ui::MessageRecorder>(1);
            // Both start with the opposite of the expected answer, so a form that never opens
            // fails the checks below.
            bool accepted = c.male, saved = c.male;
            QString typed;
            run<cattle::YoungStockForm>(QString::fromLatin1(variant), RequestCode::Change, [&](cattle::YoungStockForm &form) {
                // The dam is typed first and OK pressed after it even if the entry was refused,
                // because OK has to stop the male on its own as well.
                accepted = enter(form, Podmlad::F::IDM, dam);
                saved = form.pressOk();
                // Read after OK and before Cancel, while the refused text is still in the field.
                typed = form.field(Podmlad::F::IDM)->displayText().trimmed();
                // A successful OK finishes the form. After a refusal it is still open and has to
                // be cancelled so that run() can return.
                if (!saved)
                    form.pressCancel();
            });
            EXPECT_EQ(accepted, !c.male);
            EXPECT_EQ(saved, !c.male) << messageTexts().join(QLatin1Char('/')).toStdString();
            EXPECT_EQ(typed, dam);
            const QString told = QStringLiteral("IDM: grlo %1 je muško i ne može biti majka teleta. Upišite ID majke ili "
                                                "je izaberite iz spiska (dugme pored polja).")
                                     .arg(dam);
            // Told at the field and again in OK's pass.
            EXPECT_EQ(messageTexts().count(told), c.male ? 2 : 0) << messageTexts().join(QLatin1Char('/')).toStdString();
            data::Statement st(*session, QStringLiteral("SELECT IDM FROM {Podmlad} WHERE TETOVIR_GR = 'T1'"));
            ASSERT_TRUE(st.exec() && st.next());
            // After a refusal the row still has its old dam, DAM. After a save it has the one that
            // was typed.
            EXPECT_EQ(st.value(0).toString().trimmed(), c.male ? QStringLiteral("DAM") : dam);
            // Puts the first dam back, so the "DAM" expected after a refusal does not depend on
            // which case ran before it.
            ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {Podmlad} SET IDM = 'DAM' WHERE TETOVIR_GR = 'T1'")).exec());
        }
    }
}

// A dam whose birth records cannot be read is told and refused: the calf is
// not stored with a dam whose sex was not checked.
TEST_P(YoungStockTest, TheFormRefusesADamWhoseSexCannotBeRead)
{
    // COW2 has no birth recorded and would normally be accepted. Any refusal here therefore comes
    // from the table that cannot be read.
    herd.animal(QStringLiteral("COW2"), QStringLiteral("0001"));
    calf(QStringLiteral("T1"), QStringLiteral("RS1"), 1);
    current(QStringLiteral("T1"));
    const QString told = QStringLiteral("IDM: nije pročitano da li je grlo COW2 muško, pa ne može da se upiše kao majka "
                                        "teleta. Pokušajte ponovo.\n");
    // Starts as true so that the test fails if the form never runs.
    bool accepted = true;
    QStringList texts;
    run<cattle::YoungStockForm>(QStringLiteral("UpdatePodmladV"), RequestCode::Change, [&](cattle::YoungStockForm &form) {
        // Replaced once the form is open, so messages raised while opening it are not counted with
        // those of the entry.
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        {
            // Promene holds the calvings that tell a dam's sex. It is away until the end of this
            // block, and the second entry below then runs with the table back.
            datatest::TableAway away(*windows, Promene::def());
            accepted = enter(form, Podmlad::F::IDM, QStringLiteral("COW2"));
            // Copied before the second entry, so the texts belong to the failed reading alone.
            texts = messageTexts();
        }
        // Read again, the same dam is taken.
        EXPECT_TRUE(enter(form, Podmlad::F::IDM, QStringLiteral("COW2")));
        form.pressCancel();
    });
    EXPECT_FALSE(accepted);
    // One message, not two: OK is not pressed in this test, so the dam is checked at the field and
    // not again in OK's pass.
    ASSERT_EQ(texts.size(), 1) << texts.join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(texts.front().startsWith(told)) << texts.front().toStdString();
    // The fixed text ends with a line break, and the engine's error has to follow it. Equal
    // lengths would mean that the cause was left out.
    EXPECT_GT(texts.front().size(), told.size()) << "the engine's words";
}

// A second calf with the same book, year and number is refused; the form stays open.
TEST_P(YoungStockTest, DuplicateRegisterNumberRefused)
{
    // Both calves are in book H05 and the same year, with numbers 1 and 2. Typing 1 into the
    // second makes all three parts of the reference equal.
    calf(QStringLiteral("T1"), QStringLiteral("RS1"), 1);
    calf(QStringLiteral("T2"), QStringLiteral("RS2"), 2);
    current(QStringLiteral("T2"));
    bool saved = true;
    bool stillOpen = false;
    run<cattle::YoungStockForm>(QStringLiteral("UpdatePodmladV"), RequestCode::Change, [&](cattle::YoungStockForm &form) {
        // The result of the entry is not checked, because a repeated reference is judged from
        // book, year and number together when OK is pressed.
        enter(form, Podmlad::F::REGBR, QStringLiteral("1"));
        saved = form.pressOk();
        stillOpen = form.isOpen();
    });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(messageTexts().isEmpty());
    // Number 1 still belongs to the first calf alone, so the refused change did not reach the
    // table.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {Podmlad} WHERE REGBR = 1")), 1);
}

// ---- the lists ----

// The owner's list leaves out the transferred, culled and dead-born calves;
// the breeder's shows the dead-born in maroon; "Ukupno:" counts the rows.
TEST_P(YoungStockTest, ListsByRange)
{
    // One calf for each reason to be listed or left out: A is an ordinary calf, B dead-born, C
    // transferred, D culled, and E belongs to another owner.
    calf(QStringLiteral("A"), QStringLiteral("RSA"), 1);
    calf(QStringLiteral("B"), QStringLiteral("RSB"), 2, [](Podmlad &p) { p.STATUS_T = QStringLiteral("M"); });
    calf(QStringLiteral("C"), QStringLiteral("RSC"), 3, [](Podmlad &p) { p.PRENETO = 1; });
    calf(QStringLiteral("D"), QStringLiteral("RSD"), 4, [](Podmlad &p) { p.IZLUCEN = 1; });
    calf(QStringLiteral("E"), QStringLiteral("RSE"), 5, [](Podmlad &p) { p.SH_VLASNIKA = QStringLiteral("0002"); });
    // The list takes its owner from this buffer, as if an owner's row had been chosen before.
    // Assigning an empty record first clears what an earlier step may have left in the other
    // fields.
    VLASNICI &owner = windows->record<VLASNICI>();
    owner = VLASNICI();
    owner.SH_VLASNIKA = QStringLiteral("0001");
    owner.IME = QStringLiteral("Ana Anić");
    const auto rows = [](cattle::YoungStockList &w) { return cattletest::firstColumn(w); };
    run<cattle::YoungStockList>(QStringLiteral("BrowsePodmladV"), RequestCode::None, [&](cattle::YoungStockList &w) {
        EXPECT_EQ(rows(w), QStringList{QStringLiteral("A")});
        using namespace Qt::StringLiterals;
        // The owner's list shows its columns in this order, under these headings and pictures.
        QStringList columns;
        // A column inside a group is written as "group: heading picture", which makes the three
        // parts of the register number distinguishable from single columns.
        for (const ui::ListColumn &c : w.list()->declaration().columns)
            columns << (c.group.isEmpty() ? c.header : c.group + u": "_s + c.header) + u" "_s + c.picture;
        EXPECT_EQ(columns, (QStringList{u"TETOVIR broj @s13"_s, u"ID @s12"_s, u"SH VL. @s4"_s, u"IME GRLA @s20"_s,
                                        u"Datum @d5"_s, u"POL @s1"_s, u"OTAC @s15"_s, u"TM @s13"_s, u"IDM @s12"_s,
                                        u"TOK @s1"_s, u"T @n2"_s, u"T120 @n3B"_s, u"REGISTARSKI BROJ: Knjiga @s3"_s,
                                        u"REGISTARSKI BROJ: God. @n04b"_s, u"REGISTARSKI BROJ: Br. @n_5b"_s,
                                        u"An. @s2"_s, u"RASA @s25"_s}));
        // The count is padded on the left to seven characters, so the blanks are part of the
        // expected text.
        EXPECT_EQ(w.widget()->findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("      1"));
        EXPECT_TRUE(w.widget()->findChild<QLabel *>(QStringLiteral("owner"))->text().startsWith(QStringLiteral("Ana Anić")));
    });
    run<cattle::YoungStockList>(QStringLiteral("VidiJunicePodmladak"), RequestCode::None, [&](cattle::YoungStockList &w) {
        // B is listed here but not in the owner's list. C, D and E stay out of both.
        EXPECT_EQ(rows(w), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(w.list()->row(1)->colours.text, QColor(128, 0, 0));
        // An invalid colour means that the row sets none of its own, so the maroon belongs to the
        // dead-born calf and not to the whole list.
        EXPECT_FALSE(w.list()->row(0)->colours.text.isValid());
        // Holds both when the list has no insert button and when it has one that is hidden.
        EXPECT_FALSE(w.button(QStringLiteral("insert")) && w.button(QStringLiteral("insert"))->isVisible());
    });
    // An owner without young stock: nothing to print or transfer.
    owner.SH_VLASNIKA = QStringLiteral("0009");
    run<cattle::YoungStockList>(QStringLiteral("BrowsePodmladV"), RequestCode::None, [&](cattle::YoungStockList &w) {
        // With no row there is nothing for the two buttons to act on, so they must be disabled and
        // not merely do nothing when pressed.
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_FALSE(w.button(QStringLiteral("print"))->isEnabled());
        EXPECT_FALSE(w.button(QStringLiteral("transfer"))->isEnabled());
        EXPECT_EQ(w.widget()->findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("      0"));
    });
}

// A reload whose count cannot be read is told and leaves "Ukupno:" at the
// count read before it, not at 0; the next good reload counts again.
TEST_P(YoungStockTest, OwnersCountThatCannotBeReadKeepsTheCountBefore)
{
    calf(QStringLiteral("A"), QStringLiteral("RSA"), 1);
    calf(QStringLiteral("B"), QStringLiteral("RSB"), 2);
    VLASNICI &owner = windows->record<VLASNICI>();
    owner = VLASNICI();
    owner.SH_VLASNIKA = QStringLiteral("0001");
    run<cattle::YoungStockList>(QStringLiteral("BrowsePodmladV"), RequestCode::None, [&](cattle::YoungStockList &w) {
        // The label is looked up once and read after each reload, so a reload has to change its
        // text and keep the same label.
        const QLabel *count = w.widget()->findChild<QLabel *>(QStringLiteral("count"));
        ASSERT_EQ(count->text(), QStringLiteral("      2"));
        // Messages are counted from here, so one raised while the list opened cannot pass for the
        // one about the failed reload.
        const qsizetype told = messageTexts().size();
        {
            // Podmlad is away during this one refresh and back at the end of the block, before the
            // next calf is inserted.
            datatest::TableAway away(*windows, Podmlad::def());
            w.list()->refresh();
        }
        EXPECT_GT(messageTexts().size(), told);
        EXPECT_EQ(count->text(), QStringLiteral("      2"));
        // A third calf makes the good reload visible: 3 cannot be mistaken for the 2 that was kept
        // from before.
        calf(QStringLiteral("C"), QStringLiteral("RSC"), 3);
        w.list()->refresh();
        EXPECT_EQ(count->text(), QStringLiteral("      3"));
    });
}

// The book's calves of the period, both ends included, dead-born in maroon;
// the cow's calves; the transfer from the cow's list closes it.
TEST_P(YoungStockTest, BookPeriodAndDamLists)
{
    // FIRST is born on the period's first day and LAST on its last; OUT is born one day later.
    // LAST is also dead-born and already transferred, and neither keeps it out of the book's list.
    calf(QStringLiteral("FIRST"), QStringLiteral("RSF"), 1, [](Podmlad &p) { p.DATUM = kToday - 10; });
    calf(QStringLiteral("LAST"), QStringLiteral("RSL"), 2, [](Podmlad &p) {
        p.DATUM = kToday;
        p.STATUS_T = QStringLiteral("M");
        p.PRENETO = 1;
    });
    calf(QStringLiteral("OUT"), QStringLiteral("RSO"), 3, [](Podmlad &p) { p.DATUM = kToday + 1; });
    ui::Period p = state->period();
    p.from = kToday - 10;
    p.to = kToday;
    state->setPeriod(p);
    Knjige &book = windows->record<Knjige>();
    book = Knjige();
    book.KNJIGA = QStringLiteral("H05");
    book.NAZIV1 = QStringLiteral("Knjiga H05");
    run<cattle::YoungStockList>(QStringLiteral("BrowseProizvodnja"), RequestCode::None, [&](cattle::YoungStockList &w) {
        ASSERT_EQ(w.list()->rowCount(), 2);
        EXPECT_EQ(w.list()->row(0)->texts.value(0).trimmed(), QStringLiteral("FIRST"));
        // Row 1 is LAST, so this also shows that the rows stand in order of birth or number with
        // FIRST before it.
        EXPECT_EQ(w.list()->row(1)->colours.text, QColor(128, 0, 0));
        EXPECT_TRUE(w.widget()->findChild<QLabel *>(QStringLiteral("heading"))->text().startsWith(QStringLiteral("Knjiga H05")));
        EXPECT_TRUE(w.button(QStringLiteral("institute"))->isEnabled());
        // "ISPIS" has no print of its own: it says so and the list stays.
        w.runAction(QStringLiteral("print"));
        EXPECT_TRUE(w.isOpen());
    });
    // The book's list asked for its period before it showed any rows.
    EXPECT_TRUE(picked.contains(QStringLiteral("OdrediPeriod")));
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("The Procedure IspisProizvodnje has not been defined.")))
        << messageTexts().join(QLatin1Char('/')).toStdString();

    // The dam's list takes its cow from this buffer. Clearing it first leaves the identifier as
    // the one value set.
    GRLA &cow = windows->record<GRLA>();
    cow = GRLA();
    cow.IDG = QStringLiteral("DAM");
    bool closed = false;
    run<cattle::YoungStockList>(QStringLiteral("BrowsePodmladG"), RequestCode::None, [&](cattle::YoungStockList &w) {
        // All three calves, OUT and the transferred LAST included: this list goes by the dam and
        // not by the period or the transfer mark.
        EXPECT_EQ(w.list()->rowCount(), 3);
        w.list()->setCurrentIndex(0);
        // Closing may delete the list while this code still runs. The QPointer then turns null,
        // where the plain reference would dangle.
        QPointer<cattle::YoungStockList> guard(&w);
        w.runAction(QStringLiteral("transfer"));
        QApplication::processEvents();
        // A deleted list counts as closed. The events are processed first, because the closing may
        // be queued and not done at once.
        closed = !guard || !guard->isOpen();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(messageTexts().contains(common::kTransferredMessage));
    // Identifier RSF shows that the selected row, FIRST, is the calf that was transferred.
    EXPECT_FALSE(animalRow(QStringLiteral("RSF")).isEmpty());
}

// The cow's young stock asked by a query: a text typed in small letters
// finds what is stored in capitals (sex, sire, book, breed, owner), as every
// item of the query compares in capitals.
TEST_P(YoungStockTest, TheCowsYoungStockQueryComparesInCapitals)
{
    // The two calves differ in sex and sire and share dam, book, breed and owner, so some queries
    // find one calf and the others find both.
    calf(QStringLiteral("A"), QStringLiteral("RSA"), 1, [](Podmlad &p) {
        p.POL = QStringLiteral("M");
        p.OTAC = QStringLiteral("BIKX");
    });
    calf(QStringLiteral("B"), QStringLiteral("RSB"), 2, [](Podmlad &p) { p.POL = QStringLiteral("Ž"); });
    GRLA &cow = windows->record<GRLA>();
    cow = GRLA();
    cow.IDG = QStringLiteral("DAM");
    run<cattle::YoungStockList>(QStringLiteral("BrowsePodmladG"), RequestCode::None, [&](cattle::YoungStockList &w) {
        ASSERT_EQ(w.list()->rowCount(), 2);
        const ui::QueryByExample &q = *w.queryByExample();
        // Each text is typed in small letters where it has letters, while the stored values are
        // capitals. "0001" has none and shows that codes of digits go through the same comparison
        // unchanged.
        const struct { const char *title, *typed; QStringList rows; } cases[] = {
            {"POL", "m", {QStringLiteral("A")}},
            {"OTAC", "bikx", {QStringLiteral("A")}},
            {"Knjiga", "h05", {QStringLiteral("A"), QStringLiteral("B")}},
            {"RASA", "mel", {QStringLiteral("A"), QStringLiteral("B")}},
            {"SIFRA VLASNIKA", "0001", {QStringLiteral("A"), QStringLiteral("B")}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.title);
            int field = -1;
            // The item is found by its title, so the test does not depend on the order of the
            // query's items. The loop stops at the first match.
            for (qsizetype i = 0; i < q.fields().size() && field < 0; ++i)
                if (q.fields()[i].title == QLatin1String(c.title))
                    field = int(i);
            ASSERT_GE(field, 0);
            // A new query replaces the one before it. If they added up, "h05" would still be
            // narrowed by the sex "m" and give A alone.
            ASSERT_TRUE(w.setQuery(q.textOf({{field, ui::QueryByExample::Operator::Equal, QLatin1String(c.typed)}})));
            EXPECT_EQ(cattletest::firstColumn(w), c.rows);
        }
    });
}

// ---- the prints ----

// The owner's young stock: every calf, transferred, culled and dead-born too.
TEST_P(YoungStockTest, OwnerPrintAsText)
{
    calf(QStringLiteral("A"), QStringLiteral("RSA"), 1, [](Podmlad &p) { p.IME_GRLA = QStringLiteral("Mica"); });
    calf(QStringLiteral("B"), QStringLiteral("RSB"), 2, [](Podmlad &p) { p.STATUS_T = QStringLiteral("M"); });
    calf(QStringLiteral("C"), QStringLiteral("RSC"), 3, [](Podmlad &p) { p.PRENETO = 1; });
    // E belongs to owner 0002 and is the one calf that must be missing from the print.
    calf(QStringLiteral("E"), QStringLiteral("RSE"), 5, [](Podmlad &p) { p.SH_VLASNIKA = QStringLiteral("0002"); });
    VLASNICI &owner = windows->record<VLASNICI>();
    owner = VLASNICI();
    owner.SH_VLASNIKA = QStringLiteral("0001");
    owner.IME = QStringLiteral("Ana Anić");
    // The print takes the owner from the buffer filled above, so the buffer has to be set before
    // the print is run.
    auto print = ownerYoungStockPrint(*windows, youngStockTables());
    report::TextRenderer text;
    // Rendered as text and without a printer, so the content can be searched. If the run fails,
    // the report's own error is shown.
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    const QString t = text.text();
    EXPECT_TRUE(t.contains(QStringLiteral("Ana Anić")));
    EXPECT_TRUE(t.contains(QStringLiteral("BROJ REGISTRA")));
    for (const char *id : {"RSA", "RSB", "RSC"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(id))) << id;
    EXPECT_FALSE(t.contains(QStringLiteral("RSE")));
    EXPECT_TRUE(t.contains(QStringLiteral("H05")));
    EXPECT_TRUE(t.contains(QStringLiteral("Strana   1"))) << t.toStdString();
    EXPECT_LT(t.indexOf(QStringLiteral("RSA")), t.indexOf(QStringLiteral("RSB")));
    // The searches above say which part is wrong. This compares the whole text with the stored
    // file, so an intended change of the layout also needs a new file.
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/owner_young_stock.txt"));
    // The list's query narrows it.
    auto queried = ownerYoungStockPrint(*windows, youngStockTables());
    report::ReportRequest request;
    // Applied on top of the owner's range. PRENETO = 0 drops C, the second condition drops the
    // dead-born B, and A remains.
    request.pendingFilter = QStringLiteral("POD:PRENETO = 0 AND POD:STATUS_T <> 'M'");
    report::TextRenderer narrowed;
    ASSERT_EQ(queried->runTo(narrowed, request), report::ReportOutcome::Completed);
    EXPECT_TRUE(narrowed.text().contains(QStringLiteral("RSA")));
    EXPECT_FALSE(narrowed.text().contains(QStringLiteral("RSB")));
    EXPECT_FALSE(narrowed.text().contains(QStringLiteral("RSC")));
}

// The institute's review: two lines per calf in register order within the
// book and period (both ends in, the day after out), the dam's tattoo, the
// letterhead's four lines, the page footer's breed; the whole page as checked in.
TEST_P(YoungStockTest, InstitutePrintAsText)
{
    // Stored before T1 although its number is higher, so a print in order of insertion would fail.
    // Its birth 30 days ago is exactly the first day of the period.
    calf(QStringLiteral("T2"), QStringLiteral("RS2"), 2, [](Podmlad &p) {
        p.IME_GRLA = QStringLiteral("Druga");
        p.RASA = QStringLiteral("SIM");
    });
    calf(QStringLiteral("T1"), QStringLiteral("RS1"), 1, [](Podmlad &p) {
        p.IME_GRLA = QStringLiteral("Prva");
        p.OCENA = QStringLiteral("Dobro");
    });
    calf(QStringLiteral("T3"), QStringLiteral("RS3"), 3, [](Podmlad &p) { p.DATUM = kToday + 1; });
    // Fills the fields that the other calves leave blank, so the stored page also shows where
    // their values are printed. It is born on the last day of the period.
    calf(QStringLiteral("T4"), QStringLiteral("RS4"), 4, [](Podmlad &p) {
        p.DATUM = kToday;
        p.RASA = QStringLiteral("SIM");
        p.POL = QStringLiteral("M");
        p.TOK = QStringLiteral("N");
        p.TTT = 41;
        p.TTT120 = 152;
        p.BRDANA = 281;
        p.ANOMALIJE = QStringLiteral("A3");
        p.OSTALO = QStringLiteral("rep");
        p.DATUM_ISPORUKE = kToday;
        p.TTT_KL = 160;
    });
    // Born within the period but entered in book H06, so the book alone keeps it out.
    calf(QStringLiteral("X1"), QStringLiteral("RSX"), 5, [](Podmlad &p) { p.KNJIGA = QStringLiteral("H06"); });
    // The firm's name, address and place are read from the program's settings, while the
    // institute's four lines are passed to the print below.
    state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Čačak"));
    state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Ulica 1"));
    state->setSetting(QStringLiteral("MESTO"), QStringLiteral("Čačak"));
    // 16 May to 15 June 2025. T3, born on 16 June, is the first day outside.
    ui::Period p = state->period();
    p.from = kToday - 30;
    p.to = kToday;
    p.reportDate = kToday;
    state->setPeriod(p);
    windows->record<Knjige>().KNJIGA = QStringLiteral("H05");
    auto print = institutePrint(*windows,
                                {QStringLiteral("Institut za stočarstvo"), QStringLiteral("Odeljenje za selekciju"),
                                 QStringLiteral("Autoput 16"), QStringLiteral("Zemun")},
                                youngStockTables());
    // Collects faults of the page layout as well as the text, so a page can fail even if its words
    // are all there.
    report::testing::CheckedPages text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    const QString t = text.text();
    EXPECT_TRUE(t.contains(QStringLiteral("P R E G L E D")));
    EXPECT_TRUE(t.contains(QStringLiteral("Institut za stočarstvo")));
    EXPECT_LT(t.indexOf(QStringLiteral("Prva")), t.indexOf(QStringLiteral("Druga")));
    // The name stands on a calf's first line and the identifier on the second, so "Prva" has to
    // come before "RS1".
    EXPECT_LT(t.indexOf(QStringLiteral("Prva")), t.indexOf(QStringLiteral("RS1")));   // the second line under the first
    EXPECT_TRUE(t.contains(QStringLiteral("T-DAM")));
    EXPECT_TRUE(t.contains(QStringLiteral("Dobro")));
    EXPECT_FALSE(t.contains(QStringLiteral("RS3")));
    EXPECT_TRUE(t.contains(QStringLiteral("Rasa:"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("SIM")));   // the breed of the page's last calf
    EXPECT_TRUE(t.contains(QStringLiteral("RS4")));     // born on the period's last day
    EXPECT_FALSE(t.contains(QStringLiteral("RSX")));    // another book
    // Covers what the searches leave out, such as the column positions and the values of T4.
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/institute_review.txt"));
}

} // namespace
