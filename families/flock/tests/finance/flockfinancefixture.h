#pragma once
// A small-ruminant program's finance on each engine: the finance procedures
// registered over the program's registry with stand-ins for the windows of
// other parts (the period dialog, the owners' and places' pickers), a small
// organisation (two owners in Novi Sad, one service at 120 with 20 % VAT) and
// the windows' own session. P names the program's engine test (Engine), its
// name, its finance procedures (registerFinance), its finance traits
// (Finance, whose tables the fixture opens), its animals' and letters'
// records (Animal, Letters) and its services' table (services).

#include "tools/testmain/qstringprinter.h"
#include "common/finance/tests/financewindowsfixture.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>


namespace flockfinancetest {

template<class P>
class FinanceFixture : public financetest::FinanceWindowsFixture<typename P::Engine>
{
protected:
    using Engine = typename P::Engine;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->openFinanceWindows(P::name, &P::registerFinance,
                                 {u"OdDoDatuma"_s, u"BrowseVLASNICI"_s, u"SelectMESTA"_s});
        if (this->HasFatalFailure())
            return;
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        // The places' picker stands in below, where the program's finance has its own.
        program.remove(u"SelectMESTA"_s);
        const auto standIn = [this](const QString &name, const std::function<ui::ResponseCode()> &answer) {
            ui::ProcedureRegistry::program().add(name, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                                                 [this, name, answer](const ui::ProcedureCall &) {
                                                     called << name;
                                                     return answer();
                                                 });
        };
        standIn(u"OdDoDatuma"_s, [this] { return periodAnswer; });
        standIn(u"BrowseVLASNICI"_s, [this] { return ownerPickerAnswer; });
        standIn(u"SelectMESTA"_s, [this] {
            this->windows->template record<typename P::Finance::MESTA>().SH_MESTA = u"11000"_s;
            return ui::ResponseCode::Completed;
        });
        for (const data::TableDef *t : tables())
            ASSERT_TRUE(this->session->access(*t).open().ok()) << t->label;
        this->exec(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, PTT) VALUES ('21000', 'Novi Sad', '21000'), ('11000', 'Beograd', '11000')"_s);
        this->exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, JMBG, BPG, PIB, BROJUGOVORA, NEAKTIVAN) VALUES "
                   u"('0017', 'Petrović Petar', '21000', 'Glavna 1', '0101970800012', '123456789012', '', 'U-12', 0), "
                   u"('0018', 'Jovanović Jovan', '11000', 'Knez Mihailova 2', '12345678', '', '101234567', '', 0)"_s);
        this->exec(u"INSERT INTO {%1} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Kontrola', 'kom', 120, 20)"_s.arg(P::services));
    }

    // The tables the fixture opens: the finance's, the letters' and the animals'.
    static QList<const data::TableDef *> tables()
    {
        using F = typename P::Finance;
        return {&F::Fakture::def(), &F::StavkeF::def(), &F::FPromene::def(), &F::FNalog::def(), &F::Usluge::def(),
                &F::VLASNICI::def(), &F::MESTA::def(), &P::Letters::def(), &F::NUPLAT::def(), &F::STUPLAT::def(),
                &P::Animal::def()};
    }

    void TearDown() override
    {
        this->closeFinanceWindows();
        Engine::TearDown();
    }

    // The stand-ins' calls, in order, and what the owners' picker answers.
    QStringList called;
    ui::ResponseCode periodAnswer = ui::ResponseCode::Completed;
    ui::ResponseCode ownerPickerAnswer = ui::ResponseCode::Cancelled;
};

} // namespace flockfinancetest
