/*
 * Registers the breeding windows and prints under the names by which the rest of the program calls
 * them, and holds the two procedures for a bull's sheet. Those two take the bull's animal, place
 * and owner from the current records of the caller's session, so the calling window must have set
 * them. The other groups of procedures are added by their own registration functions.
 */
#include "breedingprocedures.h"

#include "bullcheck.h"
#include "bullforms.h"
#include "bulllists.h"
#include "bullsheet.h"
#include "inseminations.h"
#include "madeupinseminations.h"
#include "govedareproductionprints.h"
#include "treatments.h"

#include "families/cattle/bullregister/bullwindows.h"
#include "families/cattle/certificates/sheetprocedure.h"
#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/session.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// MlistBik: the current bull's sheet on the printer (with preview) or as its PDF file.
ui::ResponseCode printBullSheet(const ui::ProcedureCall &call)
{
    // Used without a null test, so this procedure must be called with a session.
    data::Session &session = *call.session;
    return printBullSheetChoice(session, session.record<GRLA>(), session.record<MESTA>().NAZIV,
                                session.record<VLASNICI>().IME, call.caller);
}

// MlistBik2pdf: the file without asking; a cancelled sheet answers Cancelled,
// which stops the run that called it.
ui::ResponseCode writeBullSheet(const ui::ProcedureCall &call)
{
    data::Session &session = *call.session;
    // The helper runs the procedure and calls back for the writing itself, passing the stop
    // request, path and error through. The lambda holds references to this function's locals, so
    // it is valid during this call alone.
    return cattle::writeSheetPdfProcedure(
        call, [&](common::StopRequest *stop, QWidget *parent, QString *path, QString *error, bool *unread) {
            return writeBullSheetPdf(session, session.record<GRLA>(), session.record<MESTA>().NAZIV,
                                     session.record<VLASNICI>().IME, stop, parent, path, error, unread);
        });
}

} // namespace

void registerBreedingProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    cattle::registerBullWindows<BIKOVI, ABIKOVI, UpdateBIKOVI, BullCheckWindow, UpdateXXB, CentralBullPicker,
                                        UpdateGBIKOVI>(r, &bullListDeclaration);
    // The ancestors' list opens in a session of its own, unlike the two sheet procedures below,
    // which need the caller's current records.
    r.add(u"BrowseMAJPOR"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, ancestorsDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateMAJPOR>(u"UpdateMAJPOR"_s));
    r.add(u"MlistBik"_s, K::Report, S::CallersSession, printBullSheet);
    r.add(u"MlistBik2pdf"_s, K::Report, S::CallersSession, writeBullSheet);
    // Ties a table's definition to the procedure that picks a row from it, by name; the name must
    // match a registered procedure.
    ui::registerPicker(BIKOVI::def(), u"BrowseBikovi"_s);
    ui::registerPicker(ABIKOVI::def(), u"IzaberiABIKOVI"_s);
    registerInseminationProcedures(r);
    registerTreatmentProcedures(r);
    registerMadeUpInseminations(r);
    registerReproductionPrints(r);
}

} // namespace goveda
