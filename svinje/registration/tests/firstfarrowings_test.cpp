// The first-farrowing sows' file on every engine, byte for byte: a litter 0
// counts as a first one and a second litter does not, a sow with a herd-book
// or register number or left out of the lists stays out, as does another
// office's sow, the period's ends are inside it, an owner narrows the file.

#include <QtCore/QRegularExpression>
#include "svinje/registration/tests/registrationfixture.h"
#include "svinje/registers/tests/registerfiles.h"

#include "svinje/registration/firstfarrowings.h"
#include "svinje/registration/registrationprocedures.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "reportgolden.h"
using namespace Qt::StringLiterals;

namespace svinje_firstfarrowings_test {

using namespace svinje;
using namespace svinje_codelists_test;

// The same helper exists in the extracts' tests; the namespace around each keeps the two
// definitions apart when both are linked into one program.
qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

// Each test runs once per engine on a small register of two offices, three owners and nine sows.
// One part of the tests covers the first-farrowing sows: their file, dialog, list and printed
// request. The rest covers the culled pigs, for which each test first marks some of the same sows
// as culled with its own updates.
class SvinjeFirstFarrowings : public svinje_registration_test::RegistrationFixture
{
protected:
    // A sow reaches her office in steps: sow to owner, owner to place, place to office. All of
    // them have to be filled, or a selection by office would find nobody.
    void fill() override
    {
        // The office's code and its number differ on purpose: office 2 has the number 5, and it is
        // the number that appears in the file's name, prvopraskinje_roo_05.XML.
        for (auto [service, number] : {std::pair{2, 5}, std::pair{3, 7}})
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &s) {
                s.SH_SLUZBE = service;
                s.IDROO = number;
            }));
        for (auto [place, service] : {std::pair{"P2", 2}, std::pair{"P3", 3}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.SH_SLUZBE = service;
            }));
        // Owners 77 and 78 fall under office 2 through place P2, and owner 90 under office 3
        // through P3. The ampersand in the name has to be escaped in the XML.
        for (auto [owner, place] : {std::pair{"77", "P2"}, std::pair{"78", "P2"}, std::pair{"90", "P3"}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(owner);
                v.IME = u"Jovanović & sin "_s + QString::fromLatin1(owner);
                v.SIFRA = u"O"_s + QString::fromLatin1(owner);
                v.SH_MESTA = QString::fromLatin1(place);
            }));
        // Sows 1, 2 and 3 belong in the file of office 2. Each of the others breaks one condition,
        // so a condition lost from the query would let in exactly the sow that tests it.
        const struct
        {
            const char *owner, *tattoo, *hb, *rb;
            int excluded, litter;
            qint32 date;
            // This number becomes both the litter's record number and its number in the book. The
            // first three run 3, 2, 1 against the tattoos, so ordering by one cannot be mistaken
            // for ordering by the other.
            int number;
        } sows[] = {
            {"77", "1", "", "", 0, 1, day(2025, 1, 1), 3},     // the period's first day
            {"77", "2", "", "", 0, 0, day(2025, 6, 30), 2},    // litter 0, the last day
            {"78", "3", "", "", 0, 1, day(2025, 3, 3), 1},
            {"78", "4", "", "", 0, 2, day(2025, 3, 3), 4},     // a second litter
            {"78", "5", "HB7", "", 0, 1, day(2025, 3, 3), 5},
            {"78", "6", "", "RB7", 0, 1, day(2025, 3, 3), 6},
            {"78", "7", "", "", 1, 1, day(2025, 3, 3), 7},     // left out of the lists
            {"77", "8", "", "", 0, 1, day(2024, 12, 31), 8},   // before the period
            {"90", "9", "", "", 0, 1, day(2025, 3, 3), 9},     // another office
        };
        // Each sow gets exactly one litter, under her owner's code and her tattoo. The tests that
        // need a second litter, or none, change that themselves.
        for (const auto &s : sows) {
            ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &p) {
                p.SH_VLASNIKA = QString::fromLatin1(s.owner);
                p.TETOVIR = QString::fromLatin1(s.tattoo);
                p.ID = u"RSA000"_s + QString::fromLatin1(s.tattoo);
                p.RASA = u"VJ"_s;
                p.HB = QString::fromLatin1(s.hb);
                p.RB = QString::fromLatin1(s.rb);
                // This flag leaves a sow out of the lists; the owner's extract has a flag of its
                // own, IZBACI_IZVOD.
                p.IZBACI = s.excluded;
            }));
            ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
                l.SH_VLAM = QString::fromLatin1(s.owner);
                l.TETOVIRM = QString::fromLatin1(s.tattoo);
                l.DATUM = s.date;
                l.RECNO = QString::number(s.number);
                l.LEGLO = s.litter;
                l.KNJIGA = u"0412"_s;
                l.GODINA = 2025;
                l.REDBR = s.number;
            }));
        }
    }
};

TEST_P(SvinjeFirstFarrowings, TheFileHoldsTheOfficesFirstLittersOfSowsNotYetInTheBook)
{
    // The last part is the owner; left empty, the whole office is meant.
    FirstFarrowingSelection s{day(2025, 1, 1), day(2025, 6, 30), 2, QString()};
    // The office's number is padded to two digits, so 5 gives "05".
    EXPECT_EQ(firstFarrowingXmlPath(s, 5), u"c:\\tolvenk\\xml\\prvopraskinje_roo_05.XML"_s);
    EXPECT_REGISTER_FILE(firstFarrowingXml(*session, s).bytes, u"prvopraskinje_roo_05.XML"_s);
    // An owner narrows the selection and also takes the office's place in the file's name: the
    // same call, still given the number 5, now ends in "77".
    s.owner = u"77"_s;
    EXPECT_EQ(firstFarrowingXmlPath(s, 5), u"c:\\tolvenk\\xml\\prvopraskinje_77.XML"_s);
    EXPECT_REGISTER_FILE(firstFarrowingXml(*session, s).bytes, u"prvopraskinje_77.XML"_s);
    // An owner of another office: nothing, the root and the comment.
    s.owner = u"90"_s;
    // Owner 90 belongs to office 3 while the selection still asks for office 2. The owner does not
    // override the office; both conditions have to hold.
    EXPECT_REGISTER_FILE(firstFarrowingXml(*session, s).bytes, u"prvopraskinje_90.XML"_s);
}

// The dialog keeps the period, the office and the owner; the file follows them.
TEST_P(SvinjeFirstFarrowings, TheDialogsSelectionNamesAndFillsTheFile)
{
    // The dates are typed as a user would type them, with two digits for the year; "01/01/25" has
    // to come out as 1 January 2025.
    EXPECT_EQ(callWindow(u"OdrediPeriodOR"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
                  QWidget *w = c.widget();
                  w->findChild<QLineEdit *>(u"OdDatuma"_s)->setText(u"01/01/25"_s);
                  w->findChild<QLineEdit *>(u"DoDatuma"_s)->setText(u"30/06/25"_s);
                  w->findChild<QLineEdit *>(u"ShSluzbe"_s)->setText(u"2"_s);
                  // The owner's field is emptied explicitly, so the file of the whole office is
                  // made whatever the dialog offered.
                  w->findChild<QLineEdit *>(u"StariVlasnik"_s)->setText(QString());
                  w->findChild<QPushButton *>(u"ok"_s)->click();
              }),
              ui::ResponseCode::Completed);
    // The dialog leaves its answers in two places: the office in the first-farrowing selection and
    // the days in the application's period. The export below gets no arguments and depends on
    // both.
    EXPECT_EQ(firstFarrowingSelection().service, 2);
    EXPECT_EQ(state->period().from, day(2025, 1, 1));
    // The watcher has to exist before the call, because the progress window is gone again by the
    // time the procedure returns.
    uitest::ProgressWindows progress;
    EXPECT_EQ(callWindow(u"Prvopraskinje2XML"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(progress.shownTitles(), QStringList{u"IZVOZ u XML"_s});   // while the file is made
    EXPECT_EQ(shown().last(), u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\prvopraskinje_roo_05.XML"_s)));
    QFile written(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\prvopraskinje_roo_05.XML"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The stored file is the one used for the direct call of the writer, so both ways must give
    // the same bytes.
    EXPECT_REGISTER_FILE(written.readAll(), u"prvopraskinje_roo_05.XML"_s);
}

// The dialog's office shows its name; one that no office has opens their
// list, and without a choice the dialog stays and keeps nothing. Each day has
// its calendar.
TEST_P(SvinjeFirstFarrowings, TheDialogsOfficeIsLookedUpAndOneNotThereIsNotKept)
{
    // Office 3 alone gets this name, so seeing it in the dialog shows that the typed code was
    // looked up.
    exec(u"UPDATE {Sluzbe} SET NAZIV1 = 'RO Srem' WHERE SH_SLUZBE = 3"_s);
    // The selection starts at office 2, so the 3 found at the end must have been put there by the
    // dialog.
    setFirstFarrowingSelection(2, QString());
    QList<int> offered;
    // With 0 the replaced list is cancelled; any other value is the office it chooses. The list
    // captures this variable by reference, so changing it between two clicks changes the answer.
    int pick = 0;
    registry.add(u"BrowseSluzbe"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     // The code typed in the dialog arrives through the shared Sluzbe record, and
                     // the choice goes back through the same record.
                     offered << call.session->record<Sluzbe>().SH_SLUZBE;
                     if (pick == 0)
                         return ui::ResponseCode::Cancelled;
                     call.session->record<Sluzbe>().SH_SLUZBE = pick;
                     return ui::ResponseCode::Completed;
                 });
    EXPECT_EQ(callWindow(u"OdrediPeriodOR"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
                  QWidget *w = c.widget();
                  for (const char *calendar : {"OdDatumaCalendar", "DoDatumaCalendar"})
                      EXPECT_NE(w->findChild<QToolButton *>(QString::fromLatin1(calendar)), nullptr) << calendar;
                  auto *office = w->findChild<QLineEdit *>(u"ShSluzbe"_s);
                  office->setText(u"3"_s);
                  // Setting the text from code does not emit editingFinished, so the signal that
                  // leaving the field would give has to be sent by hand.
                  emit office->editingFinished();
                  const QLabel *name = w->findChild<QLabel *>(u"NazivSluzbe"_s);
                  ASSERT_NE(name, nullptr);
                  EXPECT_EQ(name->text().trimmed(), u"RO Srem"_s);
                  // This time no signal is sent: pressing OK must check the office by itself.
                  office->setText(u"9"_s);
                  w->findChild<QPushButton *>(u"ok"_s)->click();
                  // The list was cancelled, so the dialog may not close with an office that does
                  // not exist.
                  EXPECT_TRUE(c.isOpen());
                  EXPECT_EQ(offered, QList<int>{9});
                  pick = 3;
                  w->findChild<QPushButton *>(u"ok"_s)->click();
              }),
              ui::ResponseCode::Completed);
    // The unknown 9 was offered both times: the cancelled choice left the typed code as it was.
    EXPECT_EQ(offered, (QList<int>{9, 9}));
    // What is kept is the office chosen in the list, not the 9 that was typed.
    EXPECT_EQ(firstFarrowingSelection().service, 3);
}

// Litters that cannot be read make no file and the writer says so.
TEST_P(SvinjeFirstFarrowings, AFailedReadMakesNoFileAndSaysSo)
{
    // The selection and the period are set directly, without the dialog, since the export reads
    // them from there.
    setFirstFarrowingSelection(2, QString());
    // The period is copied, changed and set back, so anything else it carries stays as it was.
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 6, 30);
    state->setPeriod(period);
    const QString path = core::DataRoot::resolve(u"c:\\tolvenk\\xml\\prvopraskinje_roo_05.XML"_s);
    // Without this, a file written earlier under the same name would make the last check fail for
    // the wrong reason.
    QFile::remove(path);
    // With the column renamed the table still exists, but a query that names LEGLO fails on every
    // engine.
    exec(u"ALTER TABLE {SPRAS} RENAME COLUMN LEGLO TO LEGLO_X"_s);
    // A failed read ends as Cancelled, so a caller can tell it from an export that was made.
    EXPECT_EQ(callWindow(u"Prvopraskinje2XML"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().contains(u"nisu pročitani, pa datoteka nije kreirana"_s)) << shown().last().toStdString();
    EXPECT_FALSE(QFile::exists(path));
    // The column gets its name back, so the table is whole again for whatever uses it next.
    exec(u"ALTER TABLE {SPRAS} RENAME COLUMN LEGLO_X TO LEGLO"_s);
}

// The list shows every first litter of the office in the period, a sow with a
// number too, and the piglets' tattoos of a litter of males only; an owner
// narrows it.
TEST_P(SvinjeFirstFarrowings, TheListShowsTheOfficesFirstLittersOfThePeriod)
{
    // The litter of sow 1 gets males' tattoos and no females', which is the case of a litter with
    // males only. She comes first in both lists below, so her row is the one checked.
    data::Statement males(*session, u"UPDATE {SPRAS} SET MTETOD = 101, MTETDO = 105 WHERE TETOVIRM = '1'"_s);
    ASSERT_TRUE(males.exec());
    exec(u"UPDATE {Sluzbe} SET NAZIV1 = 'RO Srem' WHERE SH_SLUZBE = 2"_s);
    // The office's order follows the farrowing date: sow 1 on 1 January, then 3, 5 and 6 on 3
    // March, then 2 on 30 June. Sows 5 and 6 have numbers and are shown here although the file
    // leaves them out. Sows 4, 7, 8 and 9 are missing for their second litter, exclusion, date and
    // office.
    for (auto [owner, tattoos] : {std::pair{"", "1,3,5,6,2"}, std::pair{"77", "1,2"}}) {
        QStringList shownTattoos, first, count, fields, columns, menu, buttons;
        QString farrowed, period;
        // The last lambda makes the call, and the one before it looks at the list while that is
        // open. What is to be compared is copied into locals, because the window is gone once the
        // call returns.
        uitest::callAndAct<ui::WindowController>(
            u"SpisakPrvopraskinje"_s,
            [&](ui::WindowController &c) {
                ui::ListWindow &w = svinje_codelists_test::asList(c);
                // The rows are read before the query fields are tried further down, since each
                // query changes what the list shows.
                shownTattoos = column(w, 1);
                // Columns 14 and 15 are the first and last tattoo, the two under the heading
                // TETOVIRI.
                first << column(w, 14).value(0) << column(w, 15).value(0);
                count << w.widget()->window()->findChild<QLabel *>(u"count"_s)->text();
                farrowed = column(w, 8).value(0);
                columns.clear();
                for (const ui::ListColumn &col : w.declaration().columns)
                    columns << col.group + u'|' + col.header + u'|' + col.picture;
                // The breeder of the litter's boar stands under no heading.
                EXPECT_EQ(w.list()->table()->model()->headerData(9, Qt::Horizontal).toString(), QString());
                menu.clear();
                for (int i : w.menuActions())
                    menu << w.declaration().actions[i].text;
                buttons.clear();
                for (const char *b : {"print", "commission", "xml"})
                    buttons << w.button(QString::fromLatin1(b))->text();
                const auto *head = w.widget()->window()->findChild<QLabel *>(u"period"_s);
                // A missing label gives an empty text, so the comparison below fails with a
                // message where a null pointer would crash.
                period = head ? head->text() : QString();
                fields.clear();
                for (const ui::QueryField &f : w.declaration().queryFields) {
                    fields << f.title + u'|' + f.field + u'|' + f.picture;
                    // Each field is asked with a harmless "not equal to #", which shows that every
                    // engine accepts its expression. That includes UPPER() around dates and
                    // numbers, where engines may be stricter than with text.
                    EXPECT_TRUE(w.setQuery(f.field + u" <> '#'"_s)) << f.field.toStdString();
                }
            },
            [&] {
                ui::ResponseCode r = ui::ResponseCode::Cancelled;
                // The list first asks for its period, so the call is made inside actOn(): the
                // period dialog is filled in while registry.call() is waiting for it.
                actOn(u"OdrediPeriodOR"_s,
                      [&](ui::WindowController &c) {
                          QWidget *w = c.widget();
                          w->findChild<QLineEdit *>(u"OdDatuma"_s)->setText(u"01/01/25"_s);
                          w->findChild<QLineEdit *>(u"DoDatuma"_s)->setText(u"30/06/25"_s);
                          w->findChild<QLineEdit *>(u"ShSluzbe"_s)->setText(u"2"_s);
                          w->findChild<QLineEdit *>(u"StariVlasnik"_s)->setText(QString::fromLatin1(owner));
                          w->findChild<QPushButton *>(u"ok"_s)->click();
                      },
                      [&] {
                          // The call needs the session and the frame that a menu would pass along.
                          ui::ProcedureCall caller;
                          caller.session = windows;
                          caller.frame = frame.get();
                          r = registry.call(u"SpisakPrvopraskinje"_s, ui::RequestCode::None, caller, frame.get());
                      });
                return r;
            });
        EXPECT_EQ(shownTattoos.join(u","_s), QString::fromLatin1(tattoos)) << owner;
        EXPECT_EQ(first, (QStringList{u"101"_s, u"105"_s})) << owner;
        // The count follows the rows shown, 5 for the office and 2 for owner 77, not the number of
        // sows in the table.
        EXPECT_EQ(count, QStringList{u"Ukupno prvopraskinja: %1"_s.arg(shownTattoos.size())}) << owner;
        // The heading writes the days with dots and four-digit years, though they were typed with
        // slashes and two digits, and adds the office's name set above.
        EXPECT_EQ(period, u"od 01.01.2025 do 30.06.2025   RO Srem"_s) << owner;
        EXPECT_TRUE(QRegularExpression(u"^\\d\\d/\\d\\d/\\d\\d$"_s).match(farrowed).hasMatch()) << farrowed.toStdString();
        // Each entry is group, heading and picture, in the order of the columns. The column
        // numbers used above depend on this order, so a column put in between shifts them too.
        EXPECT_EQ(columns, (QStringList{u"|LEG.|@n2"_s, u"PRVOPRASKINJA|TETOVIR|@s9"_s, u"PRVOPRASKINJA|RASA|@s20"_s,
                                        u"PRVOPRASKINJA|DATUM|@d5"_s, u"POREKLO|ODG|@s4"_s, u"POREKLO|MAJKA|@s9"_s,
                                        u"POREKLO|ODG|@s4"_s, u"POREKLO|OTAC|@s9"_s, u"|DATUM|@d5"_s, u"||@s4"_s,
                                        u"|NERAST|@s9"_s, u"BROJ REGISTRA|KNJIGA|@s5"_s, u"BROJ REGISTRA|RED.BR.|@n7"_s,
                                        u"BROJ REGISTRA|GOD.|@n04"_s, u"TETOVIRI|OD|@s6"_s, u"TETOVIRI|DO|@s6"_s,
                                        u"|VLASNIK|@s25"_s, u"|MESTO|@s25"_s, u"|PRIMEDBA|@s10"_s}));
        EXPECT_EQ(buttons, (QStringList{u"&ISPIS"_s, u"&KOMISIJSKI ZAPISNIK"_s, u"XML"_s}));
        // The menu holds the same three actions as the buttons but in another order: XML comes
        // second here and last there.
        EXPECT_EQ(menu, (QStringList{u"&ISPIS"_s, u"XML"_s, u"&KOMISIJSKI ZAPISNIK"_s}));
        EXPECT_EQ(fields, (QStringList{u"KRMACA|UPPER(SPR:TETOVIRM)|@s9"_s, u"NERAST|UPPER(SPR:TETOVIRO)|@s9"_s,
                                       u"DATUM PRASENJA|UPPER(SPR:DATUM)|@d5"_s,
                                       u"DATUM PRIPUSTA|UPPER(SPR:DATUMP)|@d5b"_s, u"LEGLO|UPPER(SPR:LEGLO)|@n2"_s,
                                       u"ZIVIH|UPPER(SPR:ZIVIH)|@n2"_s, u"MRTVIH|UPPER(SPR:MRTVIH)|@n2"_s,
                                       u"KNJIGA|UPPER(SPR:KNJIGA)|@s5"_s, u"RED. BR.|UPPER(SPR:REDBR)|@n6"_s,
                                       u"GODINA|UPPER(SPR:GODINA)|@n04"_s, u"VLASNIK|UPPER(VLA:Ime)|@s25"_s,
                                       u"MESTO|UPPER(MES:NAZIV)|@s25"_s, u"SIFRA SLUZBE|UPPER(MES:Sh_Sluzbe)|@n02"_s,
                                       u"PRIMEDBA|UPPER(SPR:PRIMEDBA)|@s10"_s, u"NERAST ODG.|UPPER(SPR:SH_VLAO)|@s4"_s,
                                       u"SIFRA VLASNIKA|UPPER(VLA:Sh_Vlasnika)|@s4"_s, u"RASA|UPPER(SVI:RASA)|@s20"_s}));
    }
}

// The culled pigs of the period's office on the same holdings: the first
// and the last day included, whatever the status; an empty period counts 0
// and cannot print.
TEST_P(SvinjeFirstFarrowings, TheCulledListShowsThePeriodsCulledPigsOfTheOffice)
{
    // Pigs 1 and 9 are culled on the same day, the period's first. Pig 9 belongs to office 3, so
    // only the office keeps it off the list.
    exec(u"UPDATE {SVINJE} SET DATUM_I = :d, STATUS = 'I' WHERE TETOVIR IN ('1', '9')"_s, {{u"d"_s, day(2025, 1, 1)}});
    // The last day comes with another status than the first, so a list that asked for status 'I'
    // would lose this pig.
    exec(u"UPDATE {SVINJE} SET DATUM_I = :d, STATUS = 'Ž' WHERE TETOVIR = '2'"_s, {{u"d"_s, day(2025, 6, 30)}});
    // Pigs 3 and 8 lie one day outside the period, one at each end, and so test both limits from
    // the other side.
    exec(u"UPDATE {SVINJE} SET DATUM_I = :d WHERE TETOVIR = '3'"_s, {{u"d"_s, day(2025, 7, 1)}});
    exec(u"UPDATE {SVINJE} SET DATUM_I = :d WHERE TETOVIR = '8'"_s, {{u"d"_s, day(2024, 12, 31)}});
    // The second end date is before the first day, 01/01/25, so no day can fall between them and
    // the list has to be empty.
    for (auto [to, tattoos] : {std::pair{"30/06/25", "1,2"}, std::pair{"01/01/20", ""}}) {
        QStringList shownTattoos, count, fields;
        QString query;
        bool printable = true;
        uitest::callAndAct<ui::WindowController>(
            u"SpisakIzlucenihSvinja"_s,
            [&](ui::WindowController &c) {
                ui::ListWindow &w = svinje_codelists_test::asList(c);
                shownTattoos = column(w, 2);
                count << w.widget()->window()->findChild<QLabel *>(u"count"_s)->text();
                printable = w.button(u"print"_s)->isEnabled();
                // Only an existing button is asked for its text; if it were missing, the text
                // would stay empty and the comparison would fail.
                query = w.button(u"query"_s) ? w.button(u"query"_s)->text() : QString();
                fields.clear();
                for (const ui::QueryField &f : w.declaration().queryFields) {
                    fields << f.title + u'|' + f.field + u'|' + f.picture;
                    EXPECT_TRUE(w.setQuery(f.field + u" <> '#'"_s)) << f.field.toStdString();
                }
                if (!shownTattoos.isEmpty()) {   // the owner's place and its office among what is asked
                    // The two conditions lie in different tables, the pig's own and its owner's
                    // place. Pigs 1 and 2 are both of office 2, so the tattoo is what leaves pig 2
                    // alone.
                    EXPECT_TRUE(w.setQuery(u"UPPER(SVI:TETOVIR) = '2' AND UPPER(MES:Sh_Sluzbe) = 2"_s));
                    EXPECT_EQ(column(w, 2), QStringList{u"2"_s});
                }
            },
            [&] {
                ui::ResponseCode r = ui::ResponseCode::Cancelled;
                actOn(u"OdrediPeriodOR"_s,
                      [&](ui::WindowController &c) {
                          QWidget *w = c.widget();
                          w->findChild<QLineEdit *>(u"OdDatuma"_s)->setText(u"01/01/25"_s);
                          w->findChild<QLineEdit *>(u"DoDatuma"_s)->setText(QString::fromLatin1(to));
                          w->findChild<QLineEdit *>(u"ShSluzbe"_s)->setText(u"2"_s);
                          w->findChild<QPushButton *>(u"ok"_s)->click();
                      },
                      [&] {
                          ui::ProcedureCall caller;
                          caller.session = windows;
                          caller.frame = frame.get();
                          r = registry.call(u"SpisakIzlucenihSvinja"_s, ui::RequestCode::None, caller, frame.get());
                      });
                return r;
            });
        EXPECT_EQ(shownTattoos.join(u","_s), QString::fromLatin1(tattoos)) << to;
        EXPECT_EQ(count, QStringList{u"Ukupno izlučeno: %1"_s.arg(shownTattoos.size())}) << to;
        // Printing is allowed exactly when there is something to print: true in the first round,
        // false for the empty period.
        EXPECT_EQ(printable, !shownTattoos.isEmpty()) << to;
        EXPECT_EQ(query, u"&UPIT"_s);
        EXPECT_EQ(fields, (QStringList{u"SIFRA VLASNIKA|UPPER(SVI:SH_VLASNIKA)|@s4"_s,
                                       u"SIFRA MESTA|UPPER(VLA:Sh_Mesta)|@s5"_s,
                                       u"SIFRA ROO|UPPER(MES:Sh_Sluzbe)|@n02"_s,
                                       u"SIFRA RAZLOGA|UPPER(SVI:SH_RAZLOGAI)|@n3"_s,
                                       u"NAPOMENA|UPPER(SVI:RAZLOG)|@s29"_s,
                                       u"SIFRA ODGAJIVACA|UPPER(SVI:SH_ODG)|@s4"_s,
                                       u"TETOVIR|UPPER(SVI:TETOVIR)|@s9"_s,
                                       u"POL|UPPER(SVI:POL)|@s1"_s,
                                       u"RASA|UPPER(SVI:RASA)|@s20"_s}));
    }
}

// The print of the culled pigs, by date and by tattoo, with the list's query.
TEST_P(SvinjeFirstFarrowings, TheCulledPrintInBothOrdersAndUnderAQuery)
{
    exec(u"INSERT INTO {RIZL} (SH_RAZLOGAI, RAZLOG) VALUES (4, 'Noge')"_s);
    exec(u"UPDATE {Sluzbe} SET NAZIV1 = 'RO Srem' WHERE SH_SLUZBE = 2"_s);
    exec(u"UPDATE {SVINJE} SET DATUM_I = :d, SH_RAZLOGAI = 4, RAZLOG = 'slabe noge' WHERE TETOVIR IN ('1', '9')"_s,
         {{u"d"_s, day(2025, 6, 30)}});
    // Pig 2 becomes the one male and is culled on the first day, pig 1 on the last. By date pig 2
    // therefore comes before pig 1, and by tattoo after it, so the two orders cannot give the same
    // print.
    exec(u"UPDATE {SVINJE} SET DATUM_I = :d, POL = 'M', OTAC = '15', MAJKA = '16' WHERE TETOVIR = '2'"_s,
         {{u"d"_s, day(2025, 1, 1)}});
    // One day after the period's end, so pig 8 must be in none of the prints.
    exec(u"UPDATE {SVINJE} SET DATUM_I = :d WHERE TETOVIR = '8'"_s, {{u"d"_s, day(2025, 7, 1)}});
    core::FixedClock clock(QDateTime(QDate(2026, 2, 2), QTime(8, 15)));
    // The clock is handed over by address and is a local object, so it is taken back at the end of
    // the test, before it is destroyed.
    core::Clock::setCurrent(&clock);
    // The third print combines an order with a query: of the office's culled pigs only number 2 is
    // a male.
    for (auto [order, query, file] : {std::tuple{"PO DATUMU", "", "izlucena_datum.txt"},
                                      std::tuple{"PO TETOVIRU", "", "izlucena_tetovir.txt"},
                                      std::tuple{"PO TETOVIRU", "SVI:POL = 'M'", "izlucena_upit.txt"}}) {
        const auto print = culledPigsPrint(*session, 2, day(2025, 1, 1), day(2025, 6, 30), QString::fromLatin1(order),
                                           QString::fromLatin1(query));
        report::TextRenderer text;
        // The outcome is checked before the text, so a failed print shows its own error and not a
        // long difference from the stored file.
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(file));
    }
    core::Clock::setCurrent(nullptr);
}

// The culled pigs' file: the period's first and last day, the category by
// sex and litters, "RB:" where there is no herd-book number, numbers cut to 10.
TEST_P(SvinjeFirstFarrowings, TheCulledFileByteForByte)
{
    // No office is given to this file, just the period. Pigs 1 and 3 have neither herd-book nor
    // register number, and pig 5 below has a herd-book number.
    exec(u"UPDATE {SVINJE} SET STATUS = 'I', DATUM_I = :d, SH_RAZLOGAI = 4 WHERE TETOVIR IN ('1', '3')"_s,
         {{u"d"_s, day(2025, 1, 1)}});
    exec(u"UPDATE {SVINJE} SET STATUS = 'I', DATUM_I = :d, POL = 'M', HB = 'HB1234567' WHERE TETOVIR = '5'"_s,
         {{u"d"_s, day(2025, 6, 30)}});
    // Pig 8 is culled a day after the period and pig 9 a day before it; both have the right
    // status, so their dates alone keep them out.
    exec(u"UPDATE {SVINJE} SET STATUS = 'I', DATUM_I = :d WHERE TETOVIR = '8'"_s, {{u"d"_s, day(2025, 7, 1)}});
    exec(u"UPDATE {SVINJE} SET STATUS = 'I', DATUM_I = :d WHERE TETOVIR = '9'"_s, {{u"d"_s, day(2024, 12, 31)}});
    // Sow 3 loses her only litter while sow 1 keeps hers, so two females that are otherwise alike
    // fall into different categories.
    exec(u"DELETE FROM {SPRAS} WHERE TETOVIRM = '3'"_s);
    QFile expected(QStringLiteral(HERDBOOK_TEST_DATA "/izlucena_grla.XML"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(culledPigsXml(*session, day(2025, 1, 1), day(2025, 6, 30)).bytes, expected.readAll());
}

// From the menu the culled pigs' file asks the period first: a cancel writes
// nothing; once answered, the period's file is written and its name told.
TEST_P(SvinjeFirstFarrowings, TheCulledFileFromTheMenuAsksThePeriodAndTellsItsName)
{
    // These are the same changes as for the direct call of the writer, so that the same stored
    // file can be used for the comparison.
    exec(u"UPDATE {SVINJE} SET STATUS = 'I', DATUM_I = :d, SH_RAZLOGAI = 4 WHERE TETOVIR IN ('1', '3')"_s,
         {{u"d"_s, day(2025, 1, 1)}});
    exec(u"UPDATE {SVINJE} SET STATUS = 'I', DATUM_I = :d, POL = 'M', HB = 'HB1234567' WHERE TETOVIR = '5'"_s,
         {{u"d"_s, day(2025, 6, 30)}});
    exec(u"UPDATE {SVINJE} SET STATUS = 'I', DATUM_I = :d WHERE TETOVIR = '8'"_s, {{u"d"_s, day(2025, 7, 1)}});
    exec(u"UPDATE {SVINJE} SET STATUS = 'I', DATUM_I = :d WHERE TETOVIR = '9'"_s, {{u"d"_s, day(2024, 12, 31)}});
    exec(u"DELETE FROM {SPRAS} WHERE TETOVIRM = '3'"_s);
    // The replaced dialog returns this variable, captured by reference: first a cancel, then, once
    // it is changed, a completed answer.
    ui::ResponseCode answer = ui::ResponseCode::Cancelled;
    registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     // The period is set even when the dialog is cancelled. The first call
                     // therefore has a usable period, and only the answer can stop it from
                     // writing.
                     state->setPeriod({day(2025, 1, 1), day(2025, 6, 30)});
                     return answer;
                 });
    const QString path = core::DataRoot::resolve(u"c:\\tolvenk\\xml\\izlucena_grla.XML"_s);
    EXPECT_EQ(callWindow(u"XMLIzlucenaGrla"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_FALSE(QFile::exists(path));
    // A cancel is the user's own decision and is not commented on by a message.
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u" | "_s).toStdString();
    answer = ui::ResponseCode::Completed;
    EXPECT_EQ(callWindow(u"XMLIzlucenaGrla"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    // The whole list of messages is compared, so nothing else may have been told in either of the
    // two calls.
    EXPECT_EQ(shown(), QStringList{u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(path)});
    QFile written(path), expected(QStringLiteral(HERDBOOK_TEST_DATA "/izlucena_grla.XML"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
}

// The request prints by owner the sows the file holds, the parents' numbers
// recorded on the sow or read from the parent, the last litter in the period.
TEST_P(SvinjeFirstFarrowings, TheRequestPrintsEachOwnersSowsWithTheirParents)
{
    state->setSetting(u"NAZIVFIRME"_s, u"PSS Požarevac"_s);
    // Boar 500 is the father of sow 1 and has both numbers on his own row, for the case where they
    // are read from the parent.
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [](SVINJE &p) {
        p.SH_VLASNIKA = u"77"_s;
        p.TETOVIR = u"500"_s;
        p.ID = u"RSA500"_s;
        p.POL = u"M"_s;
        p.HB = u"HB500"_s;
        p.RB = u"RB500"_s;
    }));
    // Sow 3 is in the print through her first litter of 3 March. This second one, of 5 May, is her
    // last in the period and so the one to be shown.
    ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [](SPRAS &l) {
        l.SH_VLAM = u"78"_s;
        l.TETOVIRM = u"3"_s;
        l.DATUM = day(2025, 5, 5);
        l.RECNO = u"20"_s;
        l.LEGLO = 2;
    }));
    // Sow 1 names her father by tattoo alone and carries her mother's herd-book number herself; no
    // row is added for mother 501. Sow 3's mother is tattoo 500 of breeder X, the same tattoo as
    // the boar of owner 77, so the two have to be told apart.
    for (const char *sql : {"UPDATE {SVINJE} SET OTAC = '500', HBMAJKE = 'HBM-9', MAJKA = '501', DATUM = 81000 "
                            "WHERE TETOVIR = '1'",
                            "UPDATE {SVINJE} SET ODG_MAJKA = 'X', MAJKA = '500' WHERE TETOVIR = '3'"}) {
        data::Statement st(*session, QString::fromLatin1(sql));
        ASSERT_TRUE(st.exec());
    }
    const FirstFarrowingSelection s{day(2025, 1, 1), day(2025, 6, 30), 2, QString()};
    // The query names the litter's table, SPR, and leaves sow 3 alone.
    for (auto [query, file] : {std::pair{"", "prvopraskinje.txt"}, std::pair{"SPR:TETOVIRM = '3'", "prvopraskinje_upit.txt"}}) {
        const auto print = firstFarrowingPrint(*session, s, QString::fromLatin1(query));
        // Its PDF file is the program's, under the print's name.
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        // The information is optional, so it has to be there before its fields are read.
        ASSERT_TRUE(info.has_value());
        // The title stays empty; the print is named by the subject and the keywords, and the
        // program by the author.
        EXPECT_EQ(info->title, QString());
        EXPECT_EQ(info->author, u"Svinje"_s);
        EXPECT_EQ(info->subject, u"IspisPrvopraskinja"_s);
        EXPECT_EQ(info->keywords, u"IspisPrvopraskinja"_s);
        report::TextRenderer text;
        print->runTo(text, print->request());
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

// Without this line the tests above would have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeFirstFarrowings, HB_ENGINES);

} // namespace svinje_firstfarrowings_test
