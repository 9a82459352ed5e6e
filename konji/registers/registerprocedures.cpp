#include "registerprocedures.h"

#include "books.h"
#include "closing.h"
#include "foalings.h"
#include "matingprints.h"
#include "matings.h"
#include "rudivregisterprints.h"

#include "rudiv_dict/tables/KONJI.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// A list over the working period: the period first (OdDoDatuma); not completed, no list.
ui::ResponseCode runOverPeriod(const ui::ProcedureCall &call, ui::ListDeclaration d)
{
    d.prepare(u"OdDoDatuma"_s, {});
    return ui::ListWindow::run(call, std::move(d));
}

} // namespace

void registerRegisterProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The matings of the stallion in the caller's KONJI buffer, and their prints.
    registry.add(u"BrowsePripusti"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new BrowsePripusti(call))->execute();
    });
    registry.add(ui::FormWindow::procedure<UpdatePRIPUST>(u"UpdatePRIPUST"_s));
    registry.add(u"IspisPripusta"_s, K::Report, S::CallersSession, &runMatingList);
    registry.add(u"IspisPripusnice"_s, K::Report, S::CallersSession, &runMatingCertificate);

    // The foalings of the mare in the caller's KONJI buffer, of the period, of a book.
    registry.add(u"BrowseZdrebljenja"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new BrowseZdrebljenja(
                    call, foalingListDeclaration(FoalingList::OfMare, call.session->record<KONJI>().MIKROCIP)))
            ->execute();
    });
    registry.add(ui::FormWindow::procedure<UpdateZDREBLJ>(u"UpdateZDREBLJ"_s));
    registry.add(u"ZdrebljenjaSva"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return runOverPeriod(call, foalingListDeclaration(FoalingList::OfPeriod));
    });
    registry.add(u"VidiKnjigu"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return runOverPeriod(call, foalingListDeclaration(FoalingList::OfBook, call.session->record<Knjige>().KNJIGA));
    });

    // The books, and the choice of the book whose register is shown.
    registry.add(u"BrowseKnjige"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, bookListDeclaration(BookList::Books));
    });
    registry.add(bookForm());
    registry.add(u"IzborKnjigeRegistra"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, bookListDeclaration(BookList::RegisterChoice));
    });
    // The book assignment, the closing and the deletion of numbers.
    registerClosingProcedures(registry);
    // The mares' and she-donkeys' extracts and the books' registers.
    registerRegisterPrints(registry);
}

} // namespace rudiv
