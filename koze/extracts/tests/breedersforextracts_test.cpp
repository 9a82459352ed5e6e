// The breeders for the extracts: active owners with at least 10 goats on the extracts,
// by owner code, the code printed as a number; a query handed over by the list decides
// alone which owners print, for that print only.

#include "koze/dictionary/tests/kozeenginetest.h"
#include "families/flock/tests/extracts/flockstatefixture.h"
#include "koze/extracts/breedersforextracts.h"
#include "koze/dictionary/kozetables.h"


#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/tests/support/windowdriver.h"

using namespace Qt::StringLiterals;

namespace {

using namespace koze;

class KozeBreedersForExtracts : public flockextracttest::StateFixture<kozetest::EngineTest>
{
protected:
    KozeBreedersForExtracts() : StateFixture(u"Koze"_s, QDateTime(QDate(2025, 8, 20), QTime(10, 30))) {}

    void addRows(data::Session &s) override
    {
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Sombor"_s);
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Sombor"_s; m.SH_SLUZBE = 7; });
        const struct { const char16_t *code, *name; int inactive, withHb, withRb, onExtracts; } owners[] = {
            {u"0001", u"Petrović Petar", 0, 8, 2, 10},   // just enough
            {u"0002", u"Jović Jovan", 0, 7, 2, 9},       // one short
            {u"0003", u"Antić Ana", 1, 15, 5, 20},       // inactive
            {u"0007", u"Marković Marko", 0, 10, 2, 12}};
        for (const auto &o : owners) {
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromUtf16(o.code);
                v.IME = QString::fromUtf16(o.name);
                v.SH_MESTA = u"P1"_s;
                v.NEAKTIVAN = quint8(o.inactive);
            });
            ASSERT_TRUE(datatest::insertRow<QSpisak>(s, [&](QSpisak &q) {
                q.SH_VLASNIKA = QString::fromUtf16(o.code);
                q.KSAHB = 1;
                q.JSAHB = qint16(o.withHb - 2);
                q.SSAHB = 1;
                q.SARB = qint16(o.withRb);
                q.UKIZVOD = qint16(o.onExtracts);
            }));
        }
    }

    QString print(const QString &query)
    {
        auto p = extracts::breedersForExtractsPrint(*session, query);
        report::TextRenderer text;
        p->controller().setFixedOutput(&text);
        EXPECT_EQ(p->controller().run(p->request()), report::ReportOutcome::Completed);
        return text.text();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, KozeBreedersForExtracts, HB_ENGINES);

TEST_P(KozeBreedersForExtracts, ActiveOwnersOfTenAndMoreOrThoseTheListsQueryNames)
{
    report::testing::expectMatchesGolden(print(QString()), QStringLiteral(HERDBOOK_TEST_DATA "/IspisSpiskaZaIzvod.txt"));
    // The list's query alone: the inactive owner and the one short print, once.
    const QString queried = print(u"QSP:UKIZVOD < 10 OR VLA:NEAKTIVAN = 1"_s);
    report::testing::expectMatchesGolden(queried, QStringLiteral(HERDBOOK_TEST_DATA "/IspisSpiskaZaIzvodUpit.txt"));
    EXPECT_TRUE(uitest::handedToNextCall(*session).query.isEmpty());
}
