// A stallion's matings driven as a user drives them, on every engine: the
// list of one stallion with register and typed mares and its query over the
// mare as the list shows her, the form hiding the
// typed mare while a chip is set and refusing a chip the register lacks, a
// new row's key of 15 digits, and both prints against their renderings (the
// period's ends in, the lines counted; the certificate's ordinal blank at 0
// and a mare outside the register).

#include "registersfixture.h"

#include "konji/registers/matingprints.h"
#include "konji/registers/matings.h"

#include "rudiv_dict/tables/KONJIAlias.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/PRIPUST.h"

#include "platform/core/daynumber.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/report/tests/support/checkedpages.h"
#include "reportgolden.h"
#include "konji/shows/tests/linesclearoftexts.h"
#include "common/birthregister/tests/atonce.h"

#include <QtCore/QSet>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using namespace rudivregisterstest;
using ui::RequestCode;
using ui::ResponseCode;

namespace rudiv_matings_test {
namespace {

using namespace rudiv;
using F = PRIPUST::Field;

// The fixture's horses: a stallion with matings, one without, two mares.
const QString stallion = horse(3).chip;
const QString idleStallion = horse(6).chip;
const QString mare = horse(1).chip;      // owner 0001
const QString otherMare = horse(2).chip; // owner 0001

class RudivMatings : public RegistersFixture
{
protected:
    void SetUp() override
    {
        RegistersFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"11"_s;
            m.NAZIV = u"Kostolac"_s;
        }));
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '11', ADRESA = 'Selo 7' WHERE SH_VLASNIKA IN ('0001', '0002')"_s);
        exec(u"UPDATE {KONJI} SET BROJ_PEDIGREA = 'P-33', DATUM = :born, DOZVOLA = 'D-5', ODGAJIVAC = 'Ergela', "
             u"ZIGOVI = 'L3', RASA = 'LIPICANER' WHERE MIKROCIP = :chip"_s,
             {{u"born"_s, core::dayNumber(2015, 4, 2)}, {u"chip"_s, stallion}});
        exec(u"UPDATE {KONJI} SET DATUM = :born, ZIGOVI = 'Z1' WHERE MIKROCIP = :chip"_s,
             {{u"born"_s, core::dayNumber(2016, 5, 9)}, {u"chip"_s, mare}});
        // The period's first and last day, one day before it, a typed mare, another stallion's.
        mating(u"r1"_s, stallion, core::dayNumber(2024, 3, 1), mare, 7);
        mating(u"r2"_s, stallion, core::dayNumber(2024, 3, 31), QString(), 0);
        mating(u"r3"_s, stallion, core::dayNumber(2024, 2, 29), otherMare, 0);
        mating(u"r4"_s, horse(9).chip, core::dayNumber(2024, 3, 10), mare, 0);
    }
    void mating(const QString &key, const QString &male, qint32 day, const QString &female, int ordinal)
    {
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.REC_NO = key;
            p.MIKROCIP = male;
            p.DATUM_P = day;
            p.CIP_KOBILA = female;
            p.REDBR = ordinal;
            p.NAPOMENA = u"Napomena %1"_s.arg(key);
            if (female.isEmpty()) {
                p.CIP_KOBILA1 = u"977000000000042"_s;
                p.IME_KOBILA1 = u"Zora"_s;
                p.VLA_KOB1 = u"Petrović Mika"_s;
                p.MESTO_KOB1 = u"Ram"_s;
                p.RASA_KOB1 = u"NONIUS"_s;
                p.DATUMR_KOB1 = core::dayNumber(2012, 1, 20);
                p.DATUM_R = core::dayNumber(2025, 2, 14);
                p.POL = u"Ž"_s;
                p.MASA = 48;
                p.IME_POD = u"Zvezda"_s;
                p.CIP_POD = u"977000000000099"_s;
            }
        }));
    }

    static bool typedMareShown(ui::FormWindow &f)
    {
        for (int field : {F::CIP_KOBILA1, F::IME_KOBILA1, F::DATUMR_KOB1, F::RASA_KOB1, F::VLA_KOB1, F::MESTO_KOB1})
            if (f.field(field)->row()->isHidden())
                return false;
        return true;
    }
    static bool typedMareHidden(ui::FormWindow &f)
    {
        for (int field : {F::CIP_KOBILA1, F::IME_KOBILA1, F::DATUMR_KOB1, F::RASA_KOB1, F::VLA_KOB1, F::MESTO_KOB1})
            if (!f.field(field)->row()->isHidden())
                return false;
        return true;
    }

    QString render(report::ViewReport &print)
    {
        // Every page as a reader finds it: no text off the sheet or over another.
        report::testing::CheckedPages text;
        EXPECT_EQ(print.runTo(text), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    }
};

// One stallion's rows by date: a register mare shows the register's name,
// birth date and owner, a typed one her typed fields; another stallion's row
// is not there. A stallion without matings: both prints disabled.
TEST_P(RudivMatings, TheListShowsOneStallionsMatingsWithRegisterOrTypedMares)
{
    horseInBuffer(stallion);
    callWindow(u"BrowsePripusti"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"stallionChip"_s)->text(), stallion);
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"stallionName"_s)->text(), horse(3).name);
        EXPECT_EQ(uitest::column(w, 0), (QStringList{u"29/02/2024"_s, u"01/03/2024"_s, u"31/03/2024"_s}));
        EXPECT_EQ(uitest::column(w, 1), (QStringList{otherMare, mare, u"977000000000042"_s}));
        EXPECT_EQ(uitest::column(w, 2), (QStringList{horse(2).name, horse(1).name, u"Zora"_s}));
        EXPECT_EQ(uitest::column(w, 3), (QStringList{QString(), u"09/05/2016"_s, u"20/01/2012"_s}));
        EXPECT_EQ(uitest::column(w, 4), (QStringList{u"Ilić Jovan"_s, u"Ilić Jovan"_s, u"Petrović Mika"_s}));
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        EXPECT_TRUE(w.button(u"certificate"_s)->isEnabled());
    });
    horseInBuffer(idleStallion);
    callWindow(u"BrowsePripusti"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        EXPECT_TRUE(uitest::column(w, 0).isEmpty());
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"certificate"_s)->isEnabled());
    });
}

// The query asks the date and the four mare values as the list shows them:
// a register mare's from the register, a typed one's as typed, decided by
// the row's chip alone (typed values left on a row with a chip are not hers).
TEST_P(RudivMatings, TheQueryAsksTheMareAsTheListShowsHer)
{
    exec(u"UPDATE {PRIPUST} SET CIP_KOBILA1 = '977000000000077', IME_KOBILA1 = 'Stara', VLA_KOB1 = 'Stari vlasnik', "
         u"DATUMR_KOB1 = :born WHERE REC_NO = 'r3'"_s,
         {{u"born"_s, core::dayNumber(2011, 1, 1)}});
    const QString typed = u"977000000000042"_s;
    answerMessages();
    horseInBuffer(stallion);
    callWindow(u"BrowsePripusti"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        QStringList titles;
        QHash<QString, QString> asked;
        for (const ui::QueryField &q : w.declaration().queryFields) {
            titles << q.title;
            asked.insert(q.title, q.field);
        }
        EXPECT_EQ(titles, (QStringList{u"DATUM"_s, u"MIKROCIP PLOTKINJE"_s, u"IME PLOTKINJE"_s, u"DATUM R."_s, u"VLASNIK"_s}));
        const struct
        {
            const char *item;
            QString value;
            QStringList chips;
        } cases[] = {
            {"MIKROCIP PLOTKINJE", u"'%1'"_s.arg(typed), {typed}},
            {"MIKROCIP PLOTKINJE", u"'%1'"_s.arg(mare), {mare}},
            {"MIKROCIP PLOTKINJE", u"'977000000000077'"_s, {}},
            {"IME PLOTKINJE", u"'Zora'"_s, {typed}},
            {"IME PLOTKINJE", u"'%1'"_s.arg(horse(2).name), {otherMare}},
            {"IME PLOTKINJE", u"'Stara'"_s, {}},
            {"DATUM R.", QString::number(core::dayNumber(2016, 5, 9)), {mare}},
            {"DATUM R.", QString::number(core::dayNumber(2012, 1, 20)), {typed}},
            {"DATUM R.", QString::number(core::dayNumber(2011, 1, 1)), {}},
            {"VLASNIK", u"'Petrović Mika'"_s, {typed}},
            {"VLASNIK", u"'Ilić Jovan'"_s, {otherMare, mare}},
            {"VLASNIK", u"'Stari vlasnik'"_s, {}},
        };
        for (const auto &k : cases) {
            SCOPED_TRACE(std::string(k.item) + " = " + k.value.toStdString());
            const QString item = QString::fromLatin1(k.item);
            ASSERT_TRUE(asked.contains(item));
            ASSERT_TRUE(w.setQuery(asked.value(item) + u" = "_s + k.value)) << shown().join(u"\n"_s).toStdString();
            EXPECT_EQ(uitest::column(w, 1), k.chips);
        }
        // As the query form makes them: a part of the name, a date as typed.
        ui::QueryByExample *form = w.queryByExample();
        ASSERT_NE(form, nullptr);
        using Op = ui::QueryByExample::Operator;
        const struct
        {
            int item;
            Op op;
            QString typed;
            QStringList chips;
        } entries[] = {{2, Op::Contains, u"zor"_s, {typed}},          {2, Op::Contains, horse(2).name, {otherMare}},
                       {2, Op::Contains, u"Sta"_s, {}},               {3, Op::Equal, u"20/01/2012"_s, {typed}},
                       {4, Op::BeginsWith, u"Ilić"_s, {otherMare, mare}}, {1, Op::BeginsWith, u"97700"_s, {typed}}};
        for (const auto &e : entries) {
            SCOPED_TRACE(e.typed.toStdString());
            QString error;
            const QString text = form->textOf({{e.item, e.op, e.typed}}, &error);
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
            ASSERT_TRUE(w.setQuery(text)) << text.toStdString() << shown().join(u"\n"_s).toStdString();
            EXPECT_EQ(uitest::column(w, 1), e.chips) << text.toStdString();
        }
    });
}

// A new row takes the stallion; the typed mare's fields show while the chip
// is empty; a chip the register lacks is refused when its picker is
// cancelled; saved, the row's key is today, the clock and a random number.
TEST_P(RudivMatings, TheFormHidesTheTypedMareWhileAChipIsSetAndRefusesAnUnknownChip)
{
    stubOut(u"IzaberiKobilu"_s);
    horseInBuffer(idleStallion);
    EXPECT_EQ(callWindow(u"UpdatePRIPUST"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  EXPECT_TRUE(typedMareShown(f));
                  EXPECT_TRUE(uitest::enter(f, F::CIP_KOBILA, mare));
                  EXPECT_TRUE(typedMareHidden(f));
                  EXPECT_TRUE(started.isEmpty());
                  EXPECT_TRUE(uitest::enter(f, F::CIP_KOBILA, QString()));
                  EXPECT_TRUE(typedMareShown(f));
                  EXPECT_FALSE(uitest::enter(f, F::CIP_KOBILA, u"999000000000001"_s));
                  EXPECT_EQ(started, QStringList{u"IzaberiKobilu"_s});
                  EXPECT_FALSE(f.pressOk());
                  EXPECT_TRUE(uitest::enter(f, F::CIP_KOBILA, otherMare));
                  EXPECT_TRUE(uitest::enter(f, F::DATUM_P, u"05.06.2024"_s));
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    const QStringList keys = rows(u"SELECT REC_NO, CIP_KOBILA, DATUM_P FROM {PRIPUST} WHERE MIKROCIP = :chip"_s,
                                  {{u"chip"_s, idleStallion}});
    ASSERT_EQ(keys.size(), 1);
    const QStringList parts = keys.first().split(u'|');
    const QString key = parts.value(0);
    EXPECT_EQ(key.size(), 15);
    EXPECT_TRUE(key.startsWith(u"%1%2"_s.arg(clock->today(), 5, 10, QLatin1Char('0'))
                                   .arg(clock->clockNow(), 7, 10, QLatin1Char('0'))));
    EXPECT_GE(key.right(3).toInt(), 1);
    EXPECT_EQ(parts.value(1), otherMare);
    EXPECT_EQ(parts.value(2).toInt(), core::dayNumber(2024, 6, 5));
}

// A register horse's chip is taken as the mare's without the picker, a
// stallion's too; the look-up button's pick takes the chip and hides the
// typed mare. Viewed, the list offers View alone and the form, read-only
// with its look-up button off, saves nothing.
TEST_P(RudivMatings, ARegisterChipNeedsNoPickerAndAViewChangesNothing)
{
    stub = [&](const QString &name, const ui::ProcedureCall &call) {
        if (name != "IzaberiKobilu"_L1)
            return ResponseCode::Cancelled;
        call.session->record<KONJIAlias>().MIKROCIP = otherMare;
        return ResponseCode::Completed;
    };
    stubOut(u"IzaberiKobilu"_s);
    horseInBuffer(idleStallion);
    callWindow(u"UpdatePRIPUST"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        EXPECT_TRUE(uitest::enter(f, F::CIP_KOBILA, horse(9).chip));
        EXPECT_TRUE(started.isEmpty());
        EXPECT_TRUE(uitest::enter(f, F::CIP_KOBILA, QString()));
        EXPECT_TRUE(typedMareShown(f));
        ASSERT_TRUE(f.field(F::CIP_KOBILA)->lookupButton());
        f.field(F::CIP_KOBILA)->lookupButton()->click();
        EXPECT_EQ(started, QStringList{u"IzaberiKobilu"_s});
        EXPECT_EQ(f.field(F::CIP_KOBILA)->editValue().toString().trimmed(), otherMare);
        EXPECT_TRUE(typedMareHidden(f));
        f.pressCancel();
    });

    horseInBuffer(stallion);
    callWindow(u"BrowsePripusti"_s, RequestCode::View, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        for (const char *name : {"insert", "change", "delete"}) {
            const QPushButton *b = w.button(QString::fromLatin1(name));
            EXPECT_TRUE(!b || !b->isVisible() || !b->isEnabled()) << name;
        }
        const QPushButton *view = w.button(u"view"_s);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isEnabled());
    });
    PRIPUST &p = windows->record<PRIPUST>();
    p = PRIPUST();
    p.MIKROCIP = stallion;
    p.DATUM_P = core::dayNumber(2024, 3, 1);
    p.REC_NO = u"r1"_s;
    ASSERT_TRUE(windows->access<PRIPUST>().open());
    ASSERT_TRUE(windows->access<PRIPUST>().fetch(PRIPUST::Key::PO_CIP_DATUM));
    callWindow(u"UpdatePRIPUST"_s, RequestCode::View, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        EXPECT_EQ(f.window()->windowTitle(), u"View Record"_s);
        for (ui::FormField *field : f.fields())
            EXPECT_TRUE(field->isReadOnly()) << field->fieldIndex();
        EXPECT_FALSE(f.field(F::CIP_KOBILA)->lookupButton()->isEnabled());
        f.field(F::NAPOMENA)->setEditValue(u"Drugo"_s);
        f.pressOk();
    });
    EXPECT_EQ(rows(u"SELECT NAPOMENA FROM {PRIPUST} WHERE REC_NO = 'r1'"_s), QStringList{u"Napomena r1"_s});
}

// The key is zero-filled in each of its three parts.
TEST(RudivMatingKey, IsFifteenDigitsZeroFilled)
{
    core::FixedClock early(QDateTime(QDate(1801, 1, 2), QTime(0, 0, 0, 10)));
    const QString key = newRowKey(early);
    EXPECT_EQ(key.size(), 15);
    EXPECT_TRUE(key.startsWith(u"00005"_s + u"0000002"_s)) << key.toStdString();
}

// Two workstations saving matings at once, their saves running on across
// midnight into 1 October (a new livestock year): every mating is kept, each
// under a key of its own.
TEST_P(RudivMatings, MatingsSavedAtOnceOnTwoWorkstationsAcrossOctoberAreAllKept)
{
    const int saves = 20;
    const auto workstation = [&](quint32 seed) {
        return [&, seed](data::Session &own) -> data::Result {
            core::FixedClock clock(QDateTime(QDate(2024, 9, 30), QTime(23, 59, 50)), seed);
            data::TableAccess &matings = own.access<PRIPUST>();
            if (data::Result r = matings.open(); !r)
                return r;
            for (int i = 0; i < saves; ++i) {
                clock.setNow(clock.now().addSecs(1));
                PRIPUST &p = own.record<PRIPUST>();
                p = PRIPUST();
                p.REC_NO = newRowKey(clock);
                p.MIKROCIP = stallion;
                p.DATUM_P = clock.today();
                p.CIP_KOBILA = seed == 1 ? mare : otherMare;
                if (data::Result r = matings.insert(); !r)
                    return r;
            }
            return {};
        };
    };
    EXPECT_EQ(atonce::runAtOnce([this] { return newSession(); }, {workstation(1), workstation(2)}), QStringList());
    const QStringList kept = rows(u"SELECT REC_NO, CIP_KOBILA FROM {PRIPUST} WHERE DATUM_P >= :d"_s,
                                  {{u"d"_s, core::dayNumber(2024, 9, 30)}});
    EXPECT_EQ(kept.size(), 2 * saves);
    EXPECT_EQ(rows(u"SELECT REC_NO FROM {PRIPUST} WHERE DATUM_P = :d"_s, {{u"d"_s, core::dayNumber(2024, 10, 1)}}).size(),
              2 * (saves - 9));
    const QSet<QString> distinct(kept.cbegin(), kept.cend());
    EXPECT_EQ(distinct.size(), kept.size());
}

// March 2024: the first and the last day in, the day before out, the lines
// counted from 1 whatever the ordinal; the register mare's owner and place,
// the typed mare as typed.
TEST_P(RudivMatings, TheMatingListOfAPeriodMatchesItsRendering)
{
    const auto print = matingListPrint(*windows, stallion, core::dayNumber(2024, 3, 1), core::dayNumber(2024, 3, 31));
    report::testing::expectMatchesGolden(render(*print), QStringLiteral(HERDBOOK_TEST_DATA "/matinglist.txt"));
}

// Two words of one line of the mating list never run together: a caption
// and its value, and the column heads side by side, stand at least 1 mm apart.
TEST_P(RudivMatings, TheMatingListsWordsStandApart)
{
    rudivprinttest::KeptPages sheet;
    exec(u"UPDATE {VLASNICI} SET IME = :n"_s, {{u"n"_s, u"Petrović Šćepan"_s}});
    const auto print = matingListPrint(*windows, stallion, core::dayNumber(2024, 3, 1), core::dayNumber(2024, 3, 31));
    ASSERT_EQ(print->runTo(sheet), report::ReportOutcome::Completed);
    ASSERT_FALSE(sheet.pages.isEmpty());
    const QStringList together = rudivprinttest::wordsRunTogether(sheet.pages.first());
    EXPECT_TRUE(together.isEmpty()) << together.join(u'\n').toStdString();
}

// A register mare with her brands and her owner's address and place, the
// ordinal 7 in its four places; a typed mare with no brands and the ordinal
// 0 left blank.
TEST_P(RudivMatings, TheCertificatesMatchTheirRenderings)
{
    for (const auto &[key, file] : {std::pair{"r1", "certificate_register.txt"}, std::pair{"r2", "certificate_typed.txt"}}) {
        PRIPUST &p = windows->record<PRIPUST>();
        p = PRIPUST();
        p.MIKROCIP = stallion;
        ASSERT_TRUE(windows->access<PRIPUST>().open());
        const QStringList found = rows(u"SELECT DATUM_P FROM {PRIPUST} WHERE REC_NO = :key"_s,
                                       {{u"key"_s, QString::fromLatin1(key)}});
        ASSERT_EQ(found.size(), 1);
        p.DATUM_P = found.first().toInt();
        p.REC_NO = QString::fromLatin1(key);
        ASSERT_TRUE(windows->access<PRIPUST>().fetch(PRIPUST::Key::PO_CIP_DATUM));
        const auto print = matingCertificatePrint(*windows, p);
        report::testing::expectMatchesGolden(render(*print), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(file));
        // No caption of the certificate runs into its value or the next caption.
        rudivprinttest::KeptPages sheet;
        ASSERT_EQ(matingCertificatePrint(*windows, p)->runTo(sheet), report::ReportOutcome::Completed);
        ASSERT_FALSE(sheet.pages.isEmpty());
        const QStringList together = rudivprinttest::wordsRunTogether(sheet.pages.first());
        EXPECT_TRUE(together.isEmpty()) << file << ": " << together.join(u'\n').toStdString();
    }
    // The register mare's owner without an address: the place alone, no lone comma.
    exec(u"UPDATE {VLASNICI} SET ADRESA = ''"_s);
    PRIPUST &p = windows->record<PRIPUST>();
    p = PRIPUST();
    p.MIKROCIP = stallion;
    p.DATUM_P = rows(u"SELECT DATUM_P FROM {PRIPUST} WHERE REC_NO = 'r1'"_s).value(0).toInt();
    p.REC_NO = u"r1"_s;
    ASSERT_TRUE(windows->access<PRIPUST>().fetch(PRIPUST::Key::PO_CIP_DATUM));
    const QString bare = render(*matingCertificatePrint(*windows, p));
    EXPECT_TRUE(bare.contains(u"| IZ | Kostolac | IZ | Kostolac\n"_s)) << bare.toStdString();
}

// The longest values of the mare's line stay in their places on both halves:
// a register mare's brands of twenty characters, as the horse form keeps
// them ("L: (...)D: (...)"), do not run into "MIKROČIP:", and a typed mare's
// microchip of twenty characters does not run across the line that parts the
// counterfoil from the certificate. Each value is printed whole.
TEST_P(RudivMatings, TheCertificatesLongestBrandsAndChipKeepToTheirPlaces)
{
    const QString brands = u"L: (ABCD12)D: (EF34)"_s;
    const QString typedChip = u"94100000000000012345"_s;
    ASSERT_EQ(brands.size(), 20);
    ASSERT_EQ(typedChip.size(), 20);
    exec(u"UPDATE {KONJI} SET ZIGOVI = :z WHERE MIKROCIP = :chip"_s, {{u"z"_s, brands}, {u"chip"_s, mare}});
    exec(u"UPDATE {PRIPUST} SET CIP_KOBILA1 = :c WHERE REC_NO = 'r2'"_s, {{u"c"_s, typedChip}});
    for (const auto &[key, whole] : {std::pair{"r1", brands}, std::pair{"r2", typedChip}}) {
        PRIPUST &p = windows->record<PRIPUST>();
        p = PRIPUST();
        p.MIKROCIP = stallion;
        ASSERT_TRUE(windows->access<PRIPUST>().open());
        p.DATUM_P = rows(u"SELECT DATUM_P FROM {PRIPUST} WHERE REC_NO = :key"_s, {{u"key"_s, QString::fromLatin1(key)}})
                        .value(0)
                        .toInt();
        p.REC_NO = QString::fromLatin1(key);
        ASSERT_TRUE(windows->access<PRIPUST>().fetch(PRIPUST::Key::PO_CIP_DATUM));
        rudivprinttest::KeptPages sheet;
        ASSERT_EQ(matingCertificatePrint(*windows, p)->runTo(sheet), report::ReportOutcome::Completed);
        ASSERT_FALSE(sheet.pages.isEmpty());
        const report::Page &page = sheet.pages.first();
        const QStringList together = rudivprinttest::wordsRunTogether(page);
        EXPECT_TRUE(together.isEmpty()) << key << ": " << together.join(u'\n').toStdString();
        const QStringList crossed = report::testing::textsAcrossUprightRules(page);
        EXPECT_TRUE(crossed.isEmpty()) << key << ": " << crossed.join(u'\n').toStdString();
        EXPECT_TRUE(sheet.faults.isEmpty()) << key << ": " << sheet.faults.join(u'\n').toStdString();
        int printed = 0;
        for (const report::PlacedItem &item : page.items)
            printed += item.text.contains(whole) ? 1 : 0;
        EXPECT_EQ(printed, 2) << key << ": the value whole on the counterfoil and on the certificate";
    }
}

// On the paper every prompt keeps a space before its value, and the
// counterfoil's texts end before the line that parts it from the
// certificate: a fifteen-digit microchip does not run into it.
TEST_P(RudivMatings, TheCertificatesTextsKeepApartAndOffTheDividingLine)
{
    PRIPUST &p = windows->record<PRIPUST>();
    p = PRIPUST();
    p.MIKROCIP = stallion;
    ASSERT_TRUE(windows->access<PRIPUST>().open());
    const QStringList found = rows(u"SELECT DATUM_P FROM {PRIPUST} WHERE REC_NO = 'r1'"_s);
    ASSERT_EQ(found.size(), 1);
    p.DATUM_P = found.first().toInt();
    p.REC_NO = u"r1"_s;
    ASSERT_TRUE(windows->access<PRIPUST>().fetch(PRIPUST::Key::PO_CIP_DATUM));
    const auto print = matingCertificatePrint(*windows, p);
    report::PageCollector pages;
    ASSERT_EQ(print->runTo(pages), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    const report::Page &page = pages.pages.first();
    QLineF divider;
    for (const report::PlacedItem &item : page.items)
        if (item.kind == report::PlacedItem::Kind::Line && item.line.dx() == 0 && item.line.dy() > 100)
            divider = item.line;
    ASSERT_GT(divider.x1(), 0);
    QList<std::pair<QRectF, QString>> texts;
    for (const report::PlacedItem &item : page.items)
        if (const QRectF ink = report::inkOf(item); !ink.isEmpty())
            texts.append({ink, item.text});
    ASSERT_FALSE(texts.isEmpty());
    for (const auto &[ink, text] : texts) {
        if (ink.left() < divider.x1() && ink.top() < divider.y2())
            EXPECT_LT(ink.right(), divider.x1() - 0.8) << text.toStdString();
        for (const auto &[other, next] : texts) {
            const bool sameLine = std::abs(other.center().y() - ink.center().y()) < 1.0;
            if (sameLine && other.left() > ink.left())
                EXPECT_GE(other.left() - ink.right(), 0.8) << text.toStdString() << " | " << next.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivMatings, HB_ENGINES);

} // namespace
} // namespace rudiv_matings_test
