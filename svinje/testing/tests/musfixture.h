#pragma once
// The MUS forms' world on each engine: the testing procedures with the
// forms' dialog answering OK, organisation 5 "ROO Braničevo" with places
// 11000 (in it) and 12000 (in organisation 6), owners 0001 and 0002 in
// 11000 and 0003 in 12000, and helpers that add sows, boars, litters and
// matings.

#include "svinje/owners/tests/codelistfixture.h"
#include "svinje/dictionary/tests/svinjerows.h"

#include "svinje/testing/musforms.h"
#include "svinje/testing/testingprocedures.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

namespace svinje_testing_test {

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;

inline const qint32 kFrom = core::dayNumber(2023, 10, 1);
inline const qint32 kTo = core::dayNumber(2024, 9, 30);

class MusFixture : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        svinje::registerTestingProcedures(r);
        r.remove(u"OdrediMUS"_s);
        r.add(u"OdrediMUS"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
              [this](const ui::ProcedureCall &) {
                  ++asked;
                  return ui::ResponseCode::Completed;
              });
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<svinje::Sluzbe>(s, [](svinje::Sluzbe &o) {
            o.SH_SLUZBE = 5;
            o.NAZIV1 = u"ROO Braničevo"_s;
        }));
        for (auto [place, office] : {std::pair{"11000", 5}, std::pair{"12000", 6}})
            ASSERT_TRUE(datatest::insertRow<svinje::MESTA>(s, [&](svinje::MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.NAZIV = u"Mesto "_s + QString::fromLatin1(place);
                m.SH_SLUZBE = qint16(office);
            }));
        for (auto [code, place] : {std::pair{"0001", "11000"}, std::pair{"0002", "11000"}, std::pair{"0003", "12000"},
                                   std::pair{"0004", "99999"}})
            ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(s, [&](svinje::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = u"Vlasnik "_s + QString::fromLatin1(code);
                r.SH_MESTA = QString::fromLatin1(place);
            }));
        state->setSetting(u"Godina"_s, u"2024"_s);
        state->setSetting(u"Mesto"_s, u"Požarevac"_s);
        svinje::setMusSelection({kFrom, kTo, 5, QString()});
    }

    void TearDown() override
    {
        svinje::setMusSelection({});
        CodeListFixture::TearDown();
    }

    void pig(const QString &owner, const QString &tattoo, const QString &breed, const QString &sex = u"Ž"_s,
             const std::function<void(svinje::SVINJE &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(*session, [&](svinje::SVINJE &p) {
            p.SH_VLASNIKA = owner;
            p.SH_ODG = owner;
            p.TETOVIR = tattoo;
            p.ID = u"RS"_s + owner + tattoo;
            p.POL = sex;
            p.RASA = breed;
            if (more)
                more(p);
        }));
    }

    // A litter of sow `tattoo` of `owner`; `more` sets what a case needs.
    void litter(const QString &owner, const QString &tattoo, qint32 day,
                const std::function<void(svinje::SPRAS &)> &more = {})
    {
        svinjetest::addLitter(*session, owner, tattoo, day, more);
    }

    // Makes the rows of `table` that `where` selects unreadable: their
    // whole-number `column` holds a number past what its field takes (the
    // server's column is widened for it first).
    void unreadable(const QString &table, const QString &column, const QString &where)
    {
        if (isPostgres())
            exec(u"ALTER TABLE {%1} ALTER COLUMN %2 TYPE integer"_s.arg(table, column));
        exec(u"UPDATE {%1} SET %2 = 99999 WHERE %3"_s.arg(table, column, where));
    }

    // The rows of `sql`, values joined by "|": numbers with at most two
    // decimals, NULL as nothing.
    QStringList values(const QString &sql) { return svinjetest::rowValues(*session, sql); }

    int asked = 0;
};

} // namespace svinje_testing_test
