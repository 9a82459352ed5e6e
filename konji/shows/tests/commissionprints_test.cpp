// The commission records of every form code in both kinds, compared whole
// with their renderings, on every engine. One holding's rows of each breed:
// every category of both sexes (two "Kastrat A" and one "Kastrat B" among
// them, one unknown), a row left out of the holding's record, a row shown a
// day after the head, a row of the year's supplement, equal show numbers in
// chip order, zero measures and ordinals; an owner without a farm number.
// The category table is checked on its own; a cancelled copies dialog
// prints nothing.

#include "common/frame/workingyear.h"
#include "konji/registers/tests/registersfixture.h"
#include "konji/shows/commissionprints.h"
#include "konji/shows/showprocedures.h"
#include "konji/shows/rudivshowwindows.h"
#include "konji/shows/table1print.h"
#include "konji/shows/workinglist.h"
#include "konji/shows/tests/linesclearoftexts.h"

#include "rudiv_dict/tables/HIDOVI.h"

#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/OCENE.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/SMOTRAO.h"
#include "rudiv_dict/tables/Sluzbe.h"

#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/SMOTRAS.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/ui/focushighlighter.h"
#include "checkedpages.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using namespace rudivregisterstest;

namespace rudiv_commissionprints_test {
namespace {

using namespace rudiv;

const qint32 kDay = core::dayNumber(2024, 6, 3);

class RudivCommissionPrints : public RegistersFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerShowProcedures(r); }

    // The owner `code` in the windows' buffer, as the owner's horse list leaves him.
    void ownerInBuffer(const QString &code)
    {
        windows->record<VLASNICI>() = VLASNICI();
        windows->record<VLASNICI>().SH_VLASNIKA = code;
        ASSERT_TRUE(windows->access<VLASNICI>().open());
        ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    }

    void SetUp() override
    {
        RegistersFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"11000"_s;
            m.NAZIV = u"Beograd"_s;
            m.SH_SLUZBE = 1;
        }));
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '11000', ADRESA = 'Salaš 4', BPG = '' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '11000', ADRESA = 'Polje 2', BPG = '712345678901' WHERE SH_VLASNIKA = '0002'"_s);
    }

    // One head of each owner for `breed` and the holding's rows.
    void rowsOf(const QString &breed)
    {
        for (auto [owner, mark] : {std::pair{"0001", 0}, std::pair{"0001", 1}, std::pair{"0002", 0}})
            ASSERT_TRUE(datatest::insertRow<SMOTRAN>(*session, [&](SMOTRAN &n) {
                n.GODINA = 2024;
                n.OZNAKA = qint16(mark);
                n.SH_VLASNIKA = QString::fromLatin1(owner);
                n.RASA = breed;
                n.DATUM = kDay;
                n.CLAN1 = u"Petrović Mile"_s;
                n.CLAN2 = u"Jovanović Ana"_s;
            }));
        const struct
        {
            const char *chip, *owner, *category, *sex;
            int mark, number, ownerNumber, vg, removed, dayAfter;
        } rows[] = {
            {"C01", "0001", "Grlo", "M", 0, 1, 1, 160, 0, 0},
            {"C02", "0001", "Grlo", "Ž", 0, 2, 2, 155, 0, 1},
            {"C03", "0001", "Priplodno grlo", "M", 0, 3, 3, 0, 0, 0},
            {"C04", "0001", "Priplodno grlo", "Ž", 0, 4, 4, 150, 1, 0},
            {"C05", "0001", "Podmladak 1-3 god.", "M", 0, 5, 5, 140, 0, 0},
            {"C06", "0001", "Podmladak 1-3 god.", "", 0, 5, 6, 140, 0, 0},
            {"C07", "0001", "Podmladak od 6 mes.", "M", 0, 7, 0, 0, 0, 0},
            {"C08", "0001", "Podmladak od 6 mes.", "Ž", 0, 8, 8, 0, 0, 0},
            {"C09", "0001", "Kastrat A", "M", 0, 9, 9, 0, 0, 0},
            {"C10", "0001", "Kastrat A", "Ž", 0, 10, 10, 0, 0, 0},
            {"C11", "0001", "Kastrat B", "M", 0, 11, 11, 0, 0, 0},
            {"C12", "0001", "Nepoznato", "M", 0, 0, 12, 0, 0, 0},
            {"C13", "0001", "Grlo", "Ž", 1, 1, 13, 0, 0, 0},      // the supplement
            {"C14", "0002", "Grlo", "M", 0, 12, 1, 0, 0, 0},      // another holding
        };
        for (const auto &r : rows)
            ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
                s.GODINA = 2024;
                s.OZNAKA = qint16(r.mark);
                s.SH_VLASNIKA = QString::fromLatin1(r.owner);
                s.RASA = breed;
                s.SH_SLUZBE = 1;
                s.MIKROCIP = breed.left(3) + QString::fromLatin1(r.chip);
                s.IME_GRLA = u"Ime "_s + QString::fromLatin1(r.chip);
                s.KATEGORIJA = QString::fromUtf8(r.category);
                s.POL = QString::fromUtf8(r.sex);
                s.RED_BR = qint16(r.number);
                s.RED_BR_O = qint16(r.ownerNumber);
                s.VG = qint16(r.vg);
                s.OG = qint16(r.vg ? 180 : 0);
                s.OC = qint16(r.vg ? 21 : 0);
                s.UKLONISAPOJEDINACNOG = quint8(r.removed);
                s.DATUMSMOTRE = kDay + r.dayAfter;
                s.DATUM_R = core::dayNumber(2020, 5, 1);
                s.DATUM_P_PUNJENJA = r.number == 4 ? core::dayNumber(2024, 4, 1) : 0;
                s.BOJA_GRLA = u"Sivac sa belegom na čelu i levoj nozi"_s;
                s.ZIGOVI = u"L:S"_s;
                s.DEO = u"A"_s;
                s.BROJ_GME = u"GME-"_s + QString::fromLatin1(r.chip);
                s.OTAC_IME = u"Pastuv Sava"_s;
                s.OTAC_CIP = u"688000000000888"_s;
                s.MAJKA_IME = u"Kobila Mara"_s;
                s.MAJKA_CIP = u"688000000000777"_s;
                s.KLASA = u"I"_s;
                s.BROJ_BODOVA = 71.25;
                s.HID = u"RS0001"_s;
                s.NAPOMENA = u"bez primedbi"_s;
            }));
    }

    QString render(ShowForm form, RecordScope scope, const QString &breed)
    {
        RecordSelection selection{2024, 0, 1, breed, u"0001"_s};
        auto print = commissionRecordPrint(*windows, form, scope, selection);
        // Every member reads the show rows and says so while it reads.
        EXPECT_EQ(print->controller().progressTitle(), u"Report SMOTRAS"_s);
        rudivprinttest::RulesClearOfTexts text;
        EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    }
};

TEST_P(RudivCommissionPrints, EveryFormCodeInBothKindsMatchesItsRendering)
{
    const struct
    {
        ShowForm form;
        const char *breed;
        const char *file;
    } forms[] = {{ShowForm::FullHalf, "PUNOKRVNI", "punpol"},
                 {ShowForm::NoniusDbk, "NONIUS", "nondbk"},
                 {ShowForm::Lipizzaner, "LIPICANER", "lip"},
                 {ShowForm::Donkey, "BALKANSKI MAGARAC", "bm"},
                 {ShowForm::HeadCount, "LIPICANER TIP", "brsta"}};
    for (const auto &f : forms) {
        const QString breed = QString::fromLatin1(f.breed);
        rowsOf(breed);
        for (RecordScope scope : {RecordScope::Organisation, RecordScope::Holding}) {
            const QString name = QString::fromLatin1(f.file) + (scope == RecordScope::Holding ? u"_holding"_s : u"_organisation"_s);
            report::testing::expectMatchesGolden(render(f.form, scope, breed),
                                                 QStringLiteral(HERDBOOK_TEST_DATA "/") + name + u".txt"_s);
        }
    }
}

// A holding's record of an owner with a holding number: the sentence under
// the title keeps clear of the owner's block at the top right, whose last
// line is "BPG:" and the number.
TEST_P(RudivCommissionPrints, TheHoldingsSentenceKeepsClearOfTheOwnersHoldingNumber)
{
    exec(u"UPDATE {VLASNICI} SET BPG = '123456789012' WHERE SH_VLASNIKA = '0001'"_s);
    const struct
    {
        ShowForm form;
        const char *breed;
    } forms[] = {{ShowForm::FullHalf, "PUNOKRVNI"},
                 {ShowForm::NoniusDbk, "NONIUS"},
                 {ShowForm::Lipizzaner, "LIPICANER"},
                 {ShowForm::Donkey, "BALKANSKI MAGARAC"},
                 {ShowForm::HeadCount, "LIPICANER TIP"}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.breed);
        const QString breed = QString::fromLatin1(f.breed);
        rowsOf(breed);
        EXPECT_TRUE(render(f.form, RecordScope::Holding, breed).contains(u"BPG:123456789012"_s));
    }
}

TEST_P(RudivCommissionPrints, TheCategoryTableCountsByCategoryAndSex)
{
    const struct
    {
        ShowForm form;
        RecordScope scope;
        const char *category, *sex, *text, *counter;
    } cases[] = {
        {ShowForm::FullHalf, RecordScope::Holding, "Grlo", "M", "PASTUV", "PASTUV"},
        {ShowForm::FullHalf, RecordScope::Holding, "Grlo  ", "", "KOBILA", "KOBILE"},
        {ShowForm::FullHalf, RecordScope::Holding, "grlo", "M", "", ""},
        {ShowForm::Lipizzaner, RecordScope::Organisation, "Priplodno grlo", "Ž", "PKOBILA", "PKOBILE"},
        {ShowForm::Donkey, RecordScope::Organisation, "Grlo", "M", "MAG. M", "PASTUV"},
        {ShowForm::Donkey, RecordScope::Holding, "Priplodno grlo", "Ž", "P.MAG.Ž", "PKOBILE"},
        {ShowForm::NoniusDbk, RecordScope::Holding, "Podmladak 1-3 god.", "X", "POD 1-3", "ZPOD3"},
        {ShowForm::NoniusDbk, RecordScope::Holding, "Podmladak od 6 mes.", "M", "POD od6", "MPOD6"},
        {ShowForm::FullHalf, RecordScope::Organisation, "Kastrat A", "M", "Kastr.A", ""},
        {ShowForm::Donkey, RecordScope::Holding, "Kastrat B", "M", "", ""},
        {ShowForm::HeadCount, RecordScope::Holding, "Kastrat A", "Ž", "Kastr.A", "KASTRATA"},
        {ShowForm::HeadCount, RecordScope::Organisation, "Kastrat B", "M", "Kastr.B", "KASTRATB"},
    };
    for (const auto &c : cases) {
        const CategoryCount got = categoryCount(c.form, c.scope, QString::fromUtf8(c.category), QString::fromUtf8(c.sex));
        EXPECT_EQ(got.text, QString::fromUtf8(c.text)) << c.category << " " << c.sex;
        EXPECT_EQ(got.counter, QString::fromUtf8(c.counter)) << c.category << " " << c.sex;
    }
}

TEST_P(RudivCommissionPrints, ACancelledCopiesDialogPrintsNothing)
{
    stubOut(u"IzborBrojaKopija"_s);
    ui::ProcedureCall caller;
    caller.session = windows;
    caller.frame = frame.get();
    EXPECT_EQ(runCommissionRecord(caller, ShowForm::Lipizzaner, RecordScope::Holding, {2024, 0, 1, u"LIPICANER"_s, u"0001"_s}),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(started, QStringList{u"IzborBrojaKopija"_s});
}

// The show order of the head's owner: his heads of the show in the
// organisation chosen, the place and address together, the totals.
TEST_P(RudivCommissionPrints, TheShowOrderMatchesItsRendering)
{
    rowsOf(u"LIPICANER"_s);
    rowsOf(u"NONIUS"_s);
    exec(u"UPDATE {SMOTRAN} SET UKGRLA = 7"_s);
    exec(u"UPDATE {VLASNICI} SET TELEFON1 = '011123456' WHERE SH_VLASNIKA = '0001'"_s);
    windows->record<SMOTRAO>().GODINA = 2024;
    windows->record<SMOTRAO>().OZNAKA = 0;
    windows->record<SMOTRAN>().SH_VLASNIKA = u"0001"_s;
    windows->record<Sluzbe>().SH_SLUZBE = 1;
    windows->record<Sluzbe>().NAZIV1 = u"ROO Beograd"_s;
    auto print = showOrderPrint(*windows);
    report::testing::CheckedPages text;
    EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/showorder.txt"));
}

// The working list of an owner: his living horses by name, a mare's mating
// before her last foaling left out and one after it shown, a stallion's last
// mating (a foaling under his chip does not count), the last year's measures
// and scores, one telephone alone; a query narrows one run.
TEST_P(RudivCommissionPrints, TheWorkingListMatchesItsRendering)
{
    const auto mating = [&](const char *key, const QString &stallion, const QString &mare, qint32 day) {
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.REC_NO = QString::fromLatin1(key);
            p.MIKROCIP = stallion;
            p.CIP_KOBILA = mare;
            p.DATUM_P = day;
        }));
    };
    const auto foaling = [&](const char *key, const QString &dam, qint32 day) {
        ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [&](ZDREBLJ &z) {
            z.RECNO = QString::fromLatin1(key);
            z.MAJKA_CIP = dam;
            z.DATUM_R = day;
        }));
    };
    const qint32 foaled = core::dayNumber(2024, 4, 10);
    foaling("f1", horse(2).chip, foaled);
    mating("m1", horse(3).chip, horse(2).chip, foaled - 20);
    foaling("f2", horse(4).chip, foaled);
    mating("m2", horse(3).chip, horse(4).chip, foaled + 20);
    foaling("f3", horse(3).chip, foaled + 5);
    for (auto [year, vg] : {std::pair{2023, 150}, std::pair{2024, 158}})
        ASSERT_TRUE(datatest::insertRow<MERE>(*session, [&](MERE &m) {
            m.MIKROCIP = horse(2).chip;
            m.GODINA = qint16(year);
            m.VG = qint16(vg);
            m.VK = 12;
        }));
    ASSERT_TRUE(datatest::insertRow<OCENE>(*session, [&](OCENE &o) {
        o.MIKROCIP = horse(4).chip;
        o.GODINA = 2024;
        o.RASNI_TIP = 7.5;
        o.GLAVA = 8;
        o.IZDASNOST = 6.5;
    }));
    exec(u"UPDATE {VLASNICI} SET TELEFON1 = '', TELEFON2 = '064555' WHERE SH_VLASNIKA = '0001'"_s);
    ownerInBuffer(u"0001"_s);
    if (HasFatalFailure())
        return;
    windows->record<MESTA>().NAZIV = u"Beograd"_s;
    const auto render = [&](const QString &query) {
        auto print = workingListPrint(*windows, query);
        rudivprinttest::LinesClearOfTexts text;
        EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    };
    const QString all = render(QString());
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/workinglist.txt"));
    EXPECT_FALSE(all.contains(horse(10).name + u" |"_s));   // culled
    const QString stallions = render(u"KON:POL = 'M'"_s);
    EXPECT_TRUE(stallions.contains(horse(3).name));
    EXPECT_FALSE(stallions.contains(horse(2).name));
    EXPECT_EQ(ownerPhones(u"011 "_s, u"064"_s), u"011, 064"_s);
    EXPECT_EQ(ownerPhones(u""_s, u""_s), QString());
}

// A working list whose horses' measures cannot be read is not printed with
// blank measures: it fails, saying what was not read and what to do.
TEST_P(RudivCommissionPrints, AWorkingListWhoseMeasuresCannotBeReadIsNotPrinted)
{
    ASSERT_TRUE(datatest::insertRow<MERE>(*session, [&](MERE &m) {
        m.MIKROCIP = horse(2).chip;
        m.GODINA = 2024;
        m.VG = 150;
    }));
    exec(u"ALTER TABLE {MERE} RENAME COLUMN VK TO VK_GONE"_s);
    ownerInBuffer(u"0001"_s);
    if (HasFatalFailure())
        return;
    auto print = workingListPrint(*windows, QString());
    report::testing::CheckedPages text;
    EXPECT_EQ(print->runTo(text), report::ReportOutcome::Failed);
    const QString why = print->controller().errorString();
    EXPECT_TRUE(why.contains(u"nisu pročitani: radna smotra nije odštampana"_s)) << why.toStdString();
    EXPECT_TRUE(why.contains(u"javite je administratoru."_s)) << why.toStdString();
}

// Table 1 of an owner with seven holdings: the first three printed in
// identifier order, his living horses listed with the show's categories,
// the form's totals (which name cattle) at 0.
TEST_P(RudivCommissionPrints, AnOwnersTable1MatchesItsRendering)
{
    for (const char *hid : {"RS0007", "RS0003", "RS0006", "RS0002", "RS0005", "RS0004"})
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = QString::fromLatin1(hid);
        }));
    exec(u"UPDATE {KONJI} SET DATUM = :born, BROJ_GME = 'G-7', RB_SMOTRA = 4 WHERE MIKROCIP = :chip"_s,
         {{u"born"_s, core::dayNumber(2023, 6, 3)}, {u"chip"_s, horse(7).chip}});
    exec(u"UPDATE {KONJI} SET DATUM = :born WHERE MIKROCIP <> :chip"_s,
         {{u"born"_s, core::dayNumber(2015, 1, 1)}, {u"chip"_s, horse(7).chip}});
    ownerInBuffer(u"0001"_s);
    if (HasFatalFailure())
        return;
    windows->record<MESTA>().NAZIV = u"Beograd"_s;
    QStringList holdings;
    const common::shows::Table1 table = ownerTable1(*windows, u"0001"_s, core::dayNumber(2024, 6, 3), &holdings);
    EXPECT_EQ(holdings, (QStringList{u"RS0001"_s, u"RS0002"_s, u"RS0003"_s, u"RS0004"_s, u"RS0005"_s}));
    EXPECT_EQ(table.lines.size(), 18);
    report::testing::CheckedPages text;
    ASSERT_TRUE(renderOwnerTable1(*windows, text));
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/table1_owner.txt"));
    // An owner without an address: his place alone, no lone comma.
    windows->record<VLASNICI>().ADRESA.clear();
    report::testing::CheckedPages bare;
    ASSERT_TRUE(renderOwnerTable1(*windows, bare));
    EXPECT_TRUE(bare.text().contains(u"| Адреса: | Beograd\n"_s)) << bare.text().toStdString();
}

// Table 1 as a PDF file names itself, its program and its procedure; an
// owner whose horses cannot be read gets no empty table that would pass for
// an owner without horses: it is told in Serbian with what to do, then the
// engine's words, and nothing prints.
TEST_P(RudivCommissionPrints, Table1NamesItsPdfAndTellsAReadThatFailed)
{
    ownerInBuffer(u"0001"_s);
    if (HasFatalFailure())
        return;
    {
        OwnerTable1Print print(*windows);
        ASSERT_TRUE(print.failure());
        const std::optional<report::PdfDocumentInfo> info = print.controller().documentInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(QStringList({info->title, info->author, info->subject, info->creator, info->producer}),
                  QStringList({u"TABELA 1"_s, u"Rudiv"_s, u"IspisTabele1"_s, u"Rudiv"_s, u"IspisTabele1"_s}));
    }
    exec(u"ALTER TABLE {KONJI} RENAME COLUMN BROJ_GME TO BROJ_GME_GONE"_s);
    OwnerTable1Print unread(*windows);
    ASSERT_FALSE(unread.failure());
    const QString words = unread.failure().error().engineWords();
    ASSERT_FALSE(words.isEmpty());
    answerMessages();
    EXPECT_EQ(callWindow(u"IspisTabela1K"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    ASSERT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    const QString told = shown().constFirst();
    EXPECT_TRUE(told.startsWith(u"TABELA 1: Tabela 1 nije odštampana: grla i gazdinstva vlasnika nisu pročitani"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"javite je administratoru."_s)) << told.toStdString();
    EXPECT_TRUE(told.endsWith(u"\n\n"_s + words)) << told.toStdString();
}

// The donkeys' table 1 is not written: it says so and answers cancelled.
TEST_P(RudivCommissionPrints, TheDonkeysTable1SaysItIsNotDefined)
{
    answerMessages();
    EXPECT_EQ(callWindow(u"IspisTabela1M"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_EQ(shown(), QStringList{u"Procedure not defined: The Procedure IspisTabela1M has not been defined."_s});
}

// The organisation's dialog opens on the working year (0 without one) and
// starts the print of the breed's form; a breed without one, or unknown, is told.
TEST_P(RudivCommissionPrints, TheOrganisationsDialogStartsTheBreedsForm)
{
    stubOut(u"IzborBrojaKopija"_s);
    const struct
    {
        const char *year, *breed, *told;
        int shownYear;
        bool printed;
    } cases[] = {{"2023", "LIPICANER", "", 2023, true},
                 {"", "NONIUS", "Za izabranu rasu nije definisan obrazac komisijskog zapisnika!", 0, false},
                 {"2024", "ARAPSKI", "Izabrana rasa nije definisana!", 2024, false}};
    for (const auto &c : cases) {
        state->setSetting(u"GODINA"_s, QString::fromLatin1(c.year));
        started.clear();
        answerMessages();
        int year = -1;
        EXPECT_EQ(callWindow(u"SetKomisijskiZapisnikROO"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
                      year = w.window()->findChild<QSpinBox *>(u"GODINASMOTRE"_s)->value();
                      // The report date with its year in four digits.
                      EXPECT_EQ(w.window()->findChild<QLineEdit *>(u"DATUMIZVESTAJA"_s)->text(),
                                core::Picture::cached(u"@d6"_s).format(ui::AppState::instance().today()).trimmed());
                      auto *breed = w.window()->findChild<QLineEdit *>(u"RASA"_s);
                      breed->setText(QString::fromLatin1(c.breed));
                      w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                  }),
                  ui::ResponseCode::Completed);
        EXPECT_EQ(year, c.shownYear) << c.breed;
        EXPECT_EQ(started.contains(u"IzborBrojaKopija"_s), c.printed) << c.breed;
        EXPECT_EQ(shown().join(u','), *c.told ? u": "_s + QString::fromUtf8(c.told) : QString()) << c.breed;
    }
}

// The working year the organisation-wide prints take: a print started by
// name in a working year that is no year is told with where to set it, and
// prints nothing; in the dialog, a year of 0 (the settings holding none) is
// refused and the dialog stays on the year, keeping what was chosen, until a
// year is typed.
TEST_P(RudivCommissionPrints, AWorkingYearThatIsNoYearPrintsNothing)
{
    stubOut(u"IzborBrojaKopija"_s);
    for (const char *setting : {"", "2O25", " 2024 "}) {
        state->setSetting(u"GODINA"_s, QString::fromUtf8(setting));
        started.clear();
        answerMessages();
        EXPECT_EQ(callWindow(u"Ispis_KZ_LIP"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
        const bool year = *setting == ' ';
        EXPECT_EQ(started.contains(u"IzborBrojaKopija"_s), year) << setting;
        EXPECT_EQ(shown(), year ? QStringList{} : QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromUtf8(setting))})
            << setting;
    }

    state->setSetting(u"GODINA"_s, u"2O25"_s);
    started.clear();
    answerMessages();
    EXPECT_EQ(callWindow(u"SetKomisijskiZapisnikROO"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
                  auto *year = w.window()->findChild<QSpinBox *>(u"GODINASMOTRE"_s);
                  EXPECT_EQ(year->value(), 0);
                  w.window()->findChild<QLineEdit *>(u"RASA"_s)->setText(u"LIPICANER"_s);
                  w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                  EXPECT_TRUE(started.isEmpty());
                  EXPECT_EQ(shown(), QStringList{u": Godina smotre nije upisana. Upišite godinu sa četiri cifre u „GODINA SMOTRE:“.\n"_s
                                                 + common::workingYearRefusal(u"2O25"_s)});
                  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == year; }, 120000));
                  year->setValue(2024);
                  w.window()->findChild<QPushButton *>(u"ok"_s)->click();
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(started, QStringList{u"IzborBrojaKopija"_s});
}

// The organisation's dialog as a user sees it: every prompt whole, with the
// focus mark's room between it and its field, each "..." right after its
// entry, and the organisation's code in its two digits, as last left.
TEST_P(RudivCommissionPrints, TheOrganisationsDialogShowsItsPromptsWholeAndItsButtonsBesideTheirEntries)
{
    const auto layoutOf = [](QWidget *window) {
        const int room = ui::FocusHighlighter::markerRoom(window->font());
        for (const auto &[prompt, entryName] : {std::pair{"DATUM IZVEŠTAJA:", "DATUMIZVESTAJA"}, std::pair{"GODINA SMOTRE:", "GODINASMOTRE"},
                                                std::pair{"RASA:", "RASA"}, std::pair{"ŠIFRA ROO:", "SIFRAROO"}}) {
            SCOPED_TRACE(prompt);
            QLabel *label = nullptr;
            for (QLabel *l : window->findChildren<QLabel *>())
                if (l->text() == QString::fromUtf8(prompt))
                    label = l;
            auto *entry = window->findChild<QWidget *>(QLatin1String(entryName));
            ASSERT_TRUE(label && entry);
            EXPECT_GE(label->width(), label->sizeHint().width());
            const int gap = entry->mapTo(window, QPoint(0, 0)).x() - label->mapTo(window, QPoint(label->width(), 0)).x();
            EXPECT_GE(gap, room) << "the prompt ends " << gap << " before its field";
        }
        for (const auto &[entryName, buttonName] : {std::pair{"RASA", "RASALookup"}, std::pair{"SIFRAROO", "SIFRAROOLookup"}}) {
            auto *entry = window->findChild<QWidget *>(QLatin1String(entryName));
            auto *button = window->findChild<QWidget *>(QLatin1String(buttonName));
            ASSERT_TRUE(entry && button);
            const int gap = button->mapTo(window, QPoint(0, 0)).x() - entry->mapTo(window, QPoint(entry->width(), 0)).x();
            EXPECT_TRUE(gap >= 0 && gap < 20) << buttonName << " stands " << gap << " after its entry";
        }
    };
    answerMessages();
    for (const char *office : {"5", ""}) {
        EXPECT_EQ(callWindow(u"SetKomisijskiZapisnikROO"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
                      QWidget *window = w.window();
                      // Laid out on the next turns of the event loop: a loaded machine only takes longer.
                      EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChild<QLineEdit *>(u"RASA"_s)->width() > 0; }, 120000));
                      layoutOf(window);
                      auto *code = window->findChild<QLineEdit *>(u"SIFRAROO"_s);
                      if (*office) {
                          EXPECT_EQ(code->text(), u"00"_s);
                          code->setText(QString::fromLatin1(office));
                          window->findChild<QLineEdit *>(u"RASA"_s)->setText(u"ARAPSKI"_s);
                          window->findChild<QPushButton *>(u"ok"_s)->click();
                      } else {
                          EXPECT_EQ(code->text(), u"05"_s);
                          window->findChild<QPushButton *>(u"cancel"_s)->click();
                      }
                  }),
                  *office ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled);
    }
}

// Enter walks the organisation's dialog field by field to its OK: past the
// "..." beside the breed and the organisation, which it never presses (their
// lists open only by the mouse, or when what was typed is not found).
TEST_P(RudivCommissionPrints, EnterWalksTheOrganisationsDialogPastItsLookupButtons)
{
    answerMessages();
    started.clear();
    QStringList visited;
    callWindow(u"SetKomisijskiZapisnikROO"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        QWidget *day = w.window()->findChild<QWidget *>(u"DATUMIZVESTAJA"_s);
        ASSERT_TRUE(day);
        day->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == day; }, 120000));
        for (int i = 0; i < 5; ++i) {
            QWidget *from = QApplication::focusWidget();
            ASSERT_TRUE(from);
            visited << from->objectName();
            QTest::keyClick(from, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != from; }, 120000)) << visited.join(u',').toStdString();
        }
        visited << QApplication::focusWidget()->objectName();
    });
    EXPECT_EQ(visited, (QStringList{u"DATUMIZVESTAJA"_s, u"GODINASMOTRE"_s, u"GLOOZNAKA"_s, u"RASA"_s, u"SIFRAROO"_s, u"ok"_s}));
    EXPECT_TRUE(started.isEmpty()) << started.join(u',').toStdString();
    EXPECT_TRUE(shown().isEmpty());
}

// A breed or an organisation typed into the organisation-wide dialog whose
// list cannot be read is told as such, with the engine's words, and opens no
// list to pick from: the typed value stays in its entry.
TEST_P(RudivCommissionPrints, TheOrganisationsDialogTellsAListThatCannotBeRead)
{
    stubOut(u"BrowseRase"_s);
    stubOut(u"BrowseSluzbe"_s);
    ASSERT_TRUE(windows->access<RASE>().open());
    ASSERT_TRUE(windows->access<Sluzbe>().open());
    exec(u"ALTER TABLE {RASE} RENAME COLUMN IZBORSMOTRE TO IZBORSMOTRE_GONE"_s);
    exec(u"ALTER TABLE {SLUZBE} RENAME COLUMN NAZIV1 TO NAZIV1_GONE"_s);
    const struct
    {
        const char *entry, *typed, *told;
    } cases[] = {{"RASA", "LIPICANER", ": Rasa nije pročitana iz šifarnika rasa, pa nije provereno da li postoji"},
                 {"SIFRAROO", "01", ": Regionalna organizacija nije pročitana iz šifarnika, pa nije provereno da li postoji"}};
    for (const auto &c : cases) {
        started.clear();
        answerMessages();
        callWindow(u"SetKomisijskiZapisnikROO"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
            auto *entry = w.window()->findChild<QLineEdit *>(QString::fromLatin1(c.entry));
            ASSERT_TRUE(entry);
            entry->setText(QString::fromLatin1(c.typed));
            emit entry->editingFinished();
            EXPECT_EQ(entry->text(), QString::fromLatin1(c.typed));
        });
        EXPECT_TRUE(started.isEmpty()) << started.join(u',').toStdString();
        ASSERT_EQ(shown().size(), 1) << c.entry;
        EXPECT_TRUE(shown().first().startsWith(QString::fromUtf8(c.told))) << qPrintable(shown().first());
        EXPECT_GT(shown().first().count(u'\n'), 1) << "the engine's words follow";
    }
}

// The show's mark and the organisation's code typed from the keyboard stay as
// typed: what is no number of their pictures is refused at OK naming the field,
// the dialog kept open on the entry and nothing printed; a blank reads as 0.
TEST_P(RudivCommissionPrints, TheOrganisationsDialogRefusesAMarkOrACodeThatDoesNotRead)
{
    stubOut(u"IzborBrojaKopija"_s);
    state->setSetting(u"GODINA"_s, u"2023"_s);
    const struct
    {
        const char *entry, *typed, *told;
    } cases[] = {
        {"GLOOZNAKA", "1x", "OZNAKA SMOTRE: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"GLOOZNAKA", "x", "OZNAKA SMOTRE: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"GLOOZNAKA", "-5", "OZNAKA SMOTRE: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"GLOOZNAKA", "12", "OZNAKA SMOTRE: „12“ je van opsega polja: polje prima brojeve od 0 do 9."},
        {"GLOOZNAKA", "", nullptr},
        {"SIFRAROO", "1x", "ŠIFRA ROO: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"SIFRAROO", "-5", "ŠIFRA ROO: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"SIFRAROO", "123", "ŠIFRA ROO: „123“ je van opsega polja: polje prima brojeve od 0 do 99."},
        {"SIFRAROO", "", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.typed);
        started.clear();
        answerMessages();
        QString kept;
        EXPECT_EQ(callWindow(u"SetKomisijskiZapisnikROO"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
                      QWidget *window = w.window();
                      window->findChild<QLineEdit *>(u"RASA"_s)->setText(u"LIPICANER"_s);
                      auto *entry = window->findChild<QLineEdit *>(QString::fromLatin1(c.entry));
                      entry->clear();
                      QTest::keyClicks(entry, QString::fromUtf8(c.typed));
                      window->findChild<QPushButton *>(u"ok"_s)->click();
                      if (!c.told)
                          return;
                      kept = entry->text();
                      if (window->isVisible())
                          window->findChild<QPushButton *>(u"cancel"_s)->click();
                  }),
                  c.told ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed);
        if (c.told)
            EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(), c.told ? QStringList{u": "_s + QString::fromUtf8(c.told)} : QStringList{});
        EXPECT_EQ(started.contains(u"IzborBrojaKopija"_s), !c.told);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivCommissionPrints, HB_ENGINES);

} // namespace
} // namespace rudiv_commissionprints_test
