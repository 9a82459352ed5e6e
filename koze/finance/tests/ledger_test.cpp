// Koze's ledger on each engine, written once with the other small-ruminant
// program's (families/flock/tests/finance/flockfinancecases.h): a line charged by
// heads, the invoice payments of an order's range, the ledger card (its owner
// looked up, the order "ZZ" made once) and the owners' list that opens it, the
// balances with their debtors and letters merged with the markers in their
// own letter case, the letters' help, and the opening balance.

#include "financecases.h"

#include "platform/ui/procedureregistry.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using ui::RequestCode;

class KozeLedgerTest : public flockfinancetest::FinanceCases<kozetest::FinanceCasesTraits>
{
};

FLOCK_LEDGER_CASES(KozeLedgerTest)

// The letters' help names the markers as the case-sensitive merge takes them.
TEST_P(KozeLedgerTest, TheLettersHelpSpellsTheMarkersAsTheMergeTakesThem)
{
    QStringList shown;
    QTimer reader;
    reader.setInterval(5);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != u"ObjasniPismo1"_s)
            return;
        for (const QLabel *l : dialog->findChildren<QLabel *>())
            shown << l->text();
        dialog->findChild<QPushButton *>(u"ok"_s)->click();
    });
    reader.start();
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"ObjasniPismo1"_s, RequestCode::None, caller, nullptr),
              ui::ResponseCode::Completed);
    EXPECT_EQ(shown, (QStringList{u"RASPOLOŽIVE VARIJABLE ZA ZAMENU U TEKSTU:"_s, u"Prezime i ime ---- P:IME"_s,
                                  u"JMBG --- P:JMBG"_s, u"PIB --- P:PIB"_s, u"Broj gazdinstva --- P:BPG"_s,
                                  u"Adresa --- P:Adresa"_s, u"Mesto --- P:MESTO"_s, u"Duguje --- P:Duguje"_s,
                                  u"Potražuje --- P:Potrazuje"_s, u"Saldo --- P:Saldo"_s, u"Datum --- P:DATUM"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeLedgerTest, HB_ENGINES);

} // namespace
