#pragma once
// What the finance cases of the two small-ruminant programs stand on, written
// once over a program's traits: those of its fixture (flockfinancefixture.h:
// its finance, its animals' and letters' records, the services' table's name),
// the organisation's name and the letter merged for the balances' debtors. The
// cases themselves stand by subject beside it (flockledgercases.h,
// flockinvoicecases.h, flockslipcases.h) and are declared for a program's
// suite through flockfinancecases.h.

#include "flockfinancefixture.h"

#include "common/finance/accounts.h"
#include "common/finance/balancesprint.h"
#include "common/finance/balanceswindows.h"
#include "common/finance/financeengine.h"
#include "common/finance/invoiceprint.h"
#include "common/finance/ledgercardowners.h"
#include "common/finance/postingprints.h"
#include "common/finance/slipprint.h"
#include "common/finance/slips.h"
#include "common/finance/slipwindows.h"
#include "common/letters/letterqueue.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/exchange/rtfreader.h"
#include "platform/report/page.h"
#include "platform/report/textrenderer.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>

namespace flockfinancetest {

using namespace Qt::StringLiterals;
using ui::RequestCode;

// The fixture's record types, sessions and helpers named again so that the
// cases' member templates read as in a program's own test, with what more than
// one subject's cases use: a posting stored and a print rendered as text.
template<class T>
class FinanceCaseBase : public FinanceFixture<T>
{
protected:
    using Base = FinanceFixture<T>;
    using Finance = typename T::Finance;
    using FAKTURE = typename Finance::Fakture;
    using FNALOG = typename Finance::FNalog;
    using FPROMENE = typename Finance::FPromene;
    using FSTANJA = typename Finance::FStanja;
    using NUPLAT = typename Finance::NUPLAT;
    using STAVKEF = typename Finance::StavkeF;
    using STUPLAT = typename Finance::STUPLAT;
    using VLASNICI = typename Finance::VLASNICI;
    using Animal = typename T::Animal;
    using Balances = common::BalancesList<Finance>;
    using Base::called;
    using Base::clock;
    using Base::exec;
    using Base::messageTexts;
    using Base::newSession;
    using Base::periodAnswer;
    using Base::rows;
    using Base::setPeriod;
    using Base::state;

    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        return Base::template run<W>(name, request, act);
    }

    std::shared_ptr<data::Session> &windows = Base::windows;
    std::unique_ptr<data::Session> &session = Base::session;

    void posting(const char *order, qint32 day, const char *owner, double debit, double credit, const char *recno, int comp = 0)
    {
        exec(u"INSERT INTO {FPROMENE} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES (:n, :d, 'stavka', :v, :du, :po, :c, :r)"_s,
             {{u"n"_s, QString::fromLatin1(order)}, {u"d"_s, day}, {u"v"_s, QString::fromLatin1(owner)}, {u"du"_s, debit},
              {u"po"_s, credit}, {u"c"_s, comp}, {u"r"_s, QString::fromLatin1(recno)}});
    }

    QString render(report::ViewReport &print)
    {
        report::TextRenderer text;
        report::ReportRequest request;
        EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
        return text.text();
    }
};

} // namespace flockfinancetest

// The names of FinanceCaseBase a subject's cases use, declared again in each
// class template over it (a member of a base that depends on the program is
// not found by its plain name; the sessions are named again as references so
// that their member templates are called as in a program's own test).
#define FLOCK_FINANCE_CASE_NAMES(BaseClass) \
    using Base = BaseClass;                 \
    using typename Base::Finance;           \
    using typename Base::FAKTURE;           \
    using typename Base::FNALOG;            \
    using typename Base::FPROMENE;          \
    using typename Base::FSTANJA;           \
    using typename Base::NUPLAT;            \
    using typename Base::STAVKEF;           \
    using typename Base::STUPLAT;           \
    using typename Base::VLASNICI;          \
    using typename Base::Animal;            \
    using typename Base::Balances;          \
    using Base::called;                     \
    using Base::clock;                      \
    using Base::exec;                       \
    using Base::messageTexts;               \
    using Base::newSession;                 \
    using Base::periodAnswer;               \
    using Base::rows;                       \
    using Base::setPeriod;                  \
    using Base::state;                      \
    template<class W>                       \
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act) \
    {                                       \
        return Base::template run<W>(name, request, act); \
    }                                       \
    std::shared_ptr<data::Session> &windows = Base::windows; \
    std::unique_ptr<data::Session> &session = Base::session; \
    using Base::posting;                    \
    using Base::render
