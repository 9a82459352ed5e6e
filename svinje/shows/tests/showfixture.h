#pragma once
// The shows' world on each engine: the show procedures, organisation 5 with
// place 11000 and owners 0001 and 0002 in it, organisation 6 with place
// 12000 and owner 0003; helpers that add pigs, litters, matings and orders,
// and read rows as text.

#include "svinje/owners/tests/codelistfixture.h"
#include "svinje/dictionary/tests/svinjerows.h"

#include "svinje/shows/pigshows.h"
#include "svinje/shows/showprocedures.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "checkedpages.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/pagecheck.h"

#include <QtCore/QRegularExpression>

namespace svinje_shows_test {

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;

inline const qint32 kShowDay = core::dayNumber(2024, 3, 15);

inline qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

class ShowFixture : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { svinje::registerShowsProcedures(r); }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        for (auto [place, office] : {std::pair{"11000", 5}, std::pair{"12000", 6}}) {
            ASSERT_TRUE(datatest::insertRow<svinje::Sluzbe>(s, [&](svinje::Sluzbe &o) {
                o.SH_SLUZBE = qint16(office);
                o.NAZIV1 = u"ROO "_s + QString::number(office);
            }));
            ASSERT_TRUE(datatest::insertRow<svinje::MESTA>(s, [&](svinje::MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.NAZIV = u"Mesto "_s + QString::fromLatin1(place);
                m.SH_SLUZBE = qint16(office);
            }));
        }
        for (auto [code, place] : {std::pair{"0001", "11000"}, std::pair{"0002", "11000"}, std::pair{"0003", "12000"}})
            ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(s, [&](svinje::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = u"Vlasnik "_s + QString::fromLatin1(code);
                r.SH_MESTA = QString::fromLatin1(place);
            }));
        state->setSetting(u"Godina"_s, u"2024"_s);
    }

    void pig(const QString &owner, const QString &tattoo, const QString &sex = u"Ž"_s,
             const std::function<void(svinje::SVINJE &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(*session, [&](svinje::SVINJE &p) {
            p.SH_VLASNIKA = owner;
            p.SH_ODG = owner;
            p.TETOVIR = tattoo;
            p.ID = u"RS"_s + owner + tattoo;
            p.POL = sex;
            p.RASA = u"LANDRAS"_s;
            p.DATUM = core::dayNumber(2022, 1, 1);
            if (more)
                more(p);
        }));
    }

    void litter(const QString &owner, const QString &tattoo, qint32 day,
                const std::function<void(svinje::SPRAS &)> &more = {})
    {
        svinjetest::addLitter(*session, owner, tattoo, day, more);
    }

    void mating(const QString &owner, const QString &sow, qint32 day, const QString &boarOwner, const QString &boar,
                const QString &check = u"D"_s)
    {
        ASSERT_TRUE(datatest::insertRow<svinje::PRIPUST>(*session, [&](svinje::PRIPUST &m) {
            m.SH_V = owner;
            m.TETOVIR_K = sow;
            m.DATUM = day;
            m.SH_O = boarOwner;
            m.TETOVIR_O = boar;
            m.KONTROLA = check;
        }));
    }

    svinje::KZNAL order(const QString &type, const QString &owner = u"0001"_s, int mark = 0)
    {
        svinje::KZNAL o;
        o.GODINA = 2024;
        o.OZNAKA = quint8(mark);
        o.TIP = type;
        o.RASA = u"LANDRAS"_s;
        o.DATUM = kShowDay;
        o.SH_VLASNIKA = owner;
        EXPECT_TRUE(datatest::insertRow<svinje::KZNAL>(*session, [&](svinje::KZNAL &r) { r = o; }));
        return o;
    }

    // The pigs' register refuses every change of a row from now on, as a
    // database that refuses a write would.
    void refusePigChanges()
    {
        refuseStatements(u"SVINJE"_s, u"UPDATE"_s);
    }

    // The rows of `sql`, values joined by "|": numbers with at most two
    // decimals, NULL as nothing.
    QStringList values(const QString &sql) { return svinjetest::rowValues(*session, sql); }
};

// Whether `told` says `what` and then, on the next line, the engine's code
// and words ("<code># <text>"), as the shows tell a failure.
inline bool toldWithEngineWords(const QString &told, const QString &what)
{
    const qsizetype at = told.indexOf(what + u'\n');
    return at >= 0
           && QRegularExpression(u"^-?\\d+# \\S"_s).match(told.mid(at + what.size() + 1)).hasMatch();
}

// The texts on one line that stand closer than 1 mm (a reader takes them for
// one word), as "left | right"; the page check lets touching texts pass.
inline QStringList crowded(const report::Page &page)
{
    QList<QPair<QRectF, QString>> texts;
    for (const report::PlacedItem &item : page.items)
        if (const QRectF ink = report::inkOf(item); !ink.isEmpty())
            texts.append({ink, item.text.trimmed()});
    QStringList out;
    for (const auto &[a, at] : texts)
        for (const auto &[b, bt] : texts)
            if (a.left() < b.left() && a.top() < b.bottom() - 0.5 && b.top() < a.bottom() - 0.5
                && b.left() - a.right() < 1.0)
                out << at + u" | "_s + bt;
    return out;
}

// The page check and the check of crowded texts over a print's pages.
struct SpacedPages : report::testing::CheckedPages
{
    bool addPage(const report::Page &page) override
    {
        faults << crowded(page);
        return CheckedPages::addPage(page);
    }
};

} // namespace svinje_shows_test
