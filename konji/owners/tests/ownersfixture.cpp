/*
 * Builds the shared database content for the owner tests and gives them helpers to read lists and
 * check prints. SetUp fills offices, places, owners and breeds in the session's tables, taking
 * each numbered owner's values from FixtureOwner. The same rules answer owners(), so a test can
 * compute the codes it expects and compare them with what column() reads from a window. Prints go
 * through rendered(), which expectPrint() compares with a stored text.
 */
#include "ownersfixture.h"

#include "konji/codelists/codelistprocedures.h"
#include "konji/owners/ownerprocedures.h"
#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/report/tests/support/checkedpages.h"
#include "reportgolden.h"

#include <gtest/gtest.h>
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;

namespace rudiv_owners_test {

QString FixtureOwner::name() const
{
    // Some names with "č" or "Č" for the name tab's filter.
    if (i == 3)
        return u"Čolić Milan"_s;
    if (i == 7)
        return u"Petrović Marko Jovan"_s;
    if (i == 11)
        return u"Ačić Ana"_s;
    // Ends in "ć", not "č", and has no first name.
    if (i == 13)
        return u"Stojanović"_s;
    return u"Vlasnik %1"_s.arg(code());
}

// The window must be a list window: for another type the cast gives null, which is dereferenced
// here.
ui::ListWindow &asList(ui::WindowController &c) { return *qobject_cast<ui::ListWindow *>(&c); }
ui::FormWindow &asForm(ui::WindowController &c) { return *qobject_cast<ui::FormWindow *>(&c); }

QString rendered(report::ViewReport &print)
{
    report::testing::CheckedPages text;
    // EXPECT rather than ASSERT, since ASSERT cannot return from a function with a result; the
    // text comes back even after a failure.
    EXPECT_EQ(print.runTo(text, print.request()), report::ReportOutcome::Completed)
        << print.controller().errorString().toStdString();
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    return text.text();
}

void expectPrint(report::ViewReport &print, const QString &golden)
{
    report::testing::expectMatchesGolden(rendered(print), QStringLiteral(HERDBOOK_TEST_DATA "/") + golden);
}

void OwnersFixture::SetUp()
{
    EngineTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that call, so it is checked
    // again before going on.
    if (IsSkipped() || HasFatalFailure())
        return;
    openManagers();
    if (HasFatalFailure())
        return;
    state->setSetting(u"CENTRALNA"_s, u"1"_s);
    rudiv::registerCodeListProcedures(registry);
    rudiv::registerOwnerProcedures(registry);
    openFrame(1366, 768);

    using namespace rudiv;
    data::Session &s = *session;
    for (auto [code, name, central] : {std::tuple{1, "RO Požarevac", 11}, std::tuple{2, "RO Sombor", 0}})
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) {
            r.SH_SLUZBE = qint16(code);
            r.NAZIV1 = QString::fromUtf8(name);
            r.IDROO_O = central;
        }));
    for (auto [code, name, office] : {std::tuple{"12", "Požarevac", 1}, std::tuple{"20", "Kostolac", 1},
                                      std::tuple{"30", "Sombor", 2}})
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
            r.SH_MESTA = QString::fromLatin1(code);
            r.NAZIV = QString::fromUtf8(name);
            r.SH_SLUZBE = qint16(office);
            r.OPSTINA = office == 1 ? u"Požarevac"_s : QString();
        }));
    // Owner 20 shows the rules meeting: code "0020", place "30" (20 % 3 = 2), not own, inactive
    // and central ID 0. The bound 40 is repeated in owners() and must change with it.
    for (int i = 1; i <= 40; ++i) {
        const FixtureOwner o{i};
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
            r.SH_VLASNIKA = o.code();
            r.IME = o.name();
            r.SH_MESTA = o.place();
            r.OVCEKOZE = o.own() ? 1 : 0;
            r.NEAKTIVAN = o.inactive() ? 1 : 0;
            r.IDPO_O = o.centralId();
        }));
    }
    // Stands outside the numbered owners, so owners() never returns "999".
    ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [](VLASNICI &r) {
        r.SH_VLASNIKA = u"999"_s;
        r.IME = u"Ostali vlasnici"_s;
        r.SH_MESTA = u"12"_s;
        r.OVCEKOZE = 1;
    }));
    for (auto [breed, form] : {std::pair{"LIPICANER", "LIP"}, std::pair{"NONIUS", "NON,DBK"}})
        ASSERT_TRUE(datatest::insertRow<RASE>(s, [&](RASE &r) {
            r.RASA = QString::fromLatin1(breed);
            r.IZBORSMOTRE = QString::fromLatin1(form);
        }));
    answerMessages();
}

QStringList OwnersFixture::column(const ui::ListWindow &list, int column)
{
    QStringList out;
    for (int i = 0; i < list.list()->rowCount(); ++i)
        out << list.list()->row(i)->texts.value(column).trimmed();
    return out;
}

// Takes the first row whose trimmed text equals the code exactly; without a match the current row
// stays as it was.
bool OwnersFixture::moveTo(ui::ListWindow &list, const QString &code, int column)
{
    for (int i = 0; i < list.list()->rowCount(); ++i)
        if (list.list()->row(i)->texts.value(column).trimmed() == code) {
            list.list()->setCurrentIndex(i);
            return true;
        }
    return false;
}

// Four-digit padding makes number order the text order too: keeping the inactive gives "0004",
// "0008" up to "0040".
QStringList OwnersFixture::owners(const std::function<bool(const FixtureOwner &)> &keep)
{
    QStringList out;
    for (int i = 1; i <= 40; ++i)
        if (keep(FixtureOwner{i}))
            out << FixtureOwner{i}.code();
    return out;
}

} // namespace rudiv_owners_test
