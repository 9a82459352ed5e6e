#include "bycode.h"

#include "common/certificates/pdfrunwindow.h"
#include "common/certificates/runrows.h"
#include "families/cattle/certificates/sheetprocedure.h"
#include "goveda_dict/tables/EIIZVODKRAVE.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/IZVNAL.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <any>
#include <memory>

using namespace Qt::StringLiterals;

namespace goveda::extracts {

common::PdfRunMember codeSheetsMember()
{
    common::PdfRunMember m;
    m.procedure = u"IspisMLpoKodu"_s;
    m.title = u"ISPIS MATIČNIH LISTOVA U PDF FORMATU..."_s;
    m.folderText = u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI."_s;
    m.fields = common::PdfRunMember::Fields::Id4Range;
    m.animalName = u"GRL:IDG"_s;
    // The sheets to come and those done so far; one run a window, closed when it is over.
    m.counters = true;
    m.closesAfterRun = true;
    return m;
}

common::PdfRunWindow::Work codeSheetsWork(common::PdfRunWindow &window, data::Session &session, const QString &code,
                                          const CodeSheetWriter &writer)
{
    using Visit = common::PdfRun::Visit;
    data::Session *s = &session;
    common::PdfRunWindow *w = &window;
    common::PdfRunWindow::Work work;
    // The rows of the code in the central key's order.
    work.walk = [s, code](const Visit &visit, QString *error) {
        return common::walkRunRows<EIIZVODKRAVE>(
            *s, u"SELECT * FROM {EIIZVODKRAVE} WHERE IDOOO = :org AND OZNAKA = :code "
                "ORDER BY IDOOO, IDVLASNIKA, GODINA, DOPUNA, OZNAKA, ID"_s,
            {{u"org"_s, ui::AppState::instance().setting(u"MATICNIBROJ"_s).trimmed()}, {u"code"_s, code}},
            [&](const EIIZVODKRAVE &k) { return visit(k.ID.trimmed()); }, error);
    };
    // An animal the register still holds, its short number in the range (as text).
    // One that cannot be read, or whose owner or place cannot, gets no file, and
    // the run names it: not read is not missing.
    const auto unread = std::make_shared<QString>();
    work.prepare = [s, w, unread](const QVariant &row) {
        unread->clear();
        if (!s->access<GRLA>().open())
            return false;
        data::Result failed;
        if (!common::makeRunRowCurrent<GRLA>(*s, u"SELECT * FROM {GRLA} WHERE IDG = :id"_s, {{u"id"_s, row}},
                                             &failed)) {
            if (!failed)
                *unread = common::unreadRunRowText(row.toString(), u"o grlu"_s, failed);
            return !failed;
        }
        const GRLA &g = s->record<GRLA>();
        const QString number = g.CS4.trimmed();
        if (number < w->from() || number > w->to())
            return false;
        *unread = common::readRunOwnerAndPlace<GRLA, VLASNICI, MESTA>(*s);
        w->showAnimal(g.IDG);
        return true;
    };
    work.write = [writer, unread](const QVariant &row, common::StopRequest &stop, QString *path, QString *error) {
        if (!unread->isEmpty()) {
            *path = row.toString().trimmed();
            *error = *unread;
            return false;
        }
        return writer(stop, path, error);
    };
    return work;
}

void registerCodeSheets(ui::ProcedureRegistry &registry)
{
    registry.add(u"IspisMLpoKodu"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     data::Session &s = *call.session;
                     common::PdfRunWindow window(codeSheetsMember(), call.caller);
                     ui::ProcedureRegistry &procedures = ui::ProcedureRegistry::forCall(call);
                     // Each sheet by the animal's sex. One the sheet answers it did not
                     // write is named in the summary and the run goes on; a cancelled
                     // one is the run's stop request; neither counts as written.
                     const CodeSheetWriter writer = [&](common::StopRequest &stop, QString *path, QString *error) {
                         ui::ProcedureHandover handed;
                         handed.answer = std::make_shared<std::any>();
                         if (procedures.call(u"MlistPoPolu2pdf"_s, ui::RequestCode::None, call, &window, handed)
                             == ui::ResponseCode::Completed)
                             return true;
                         if (const auto *failed = std::any_cast<cattle::SheetNotWritten>(handed.answer.get())) {
                             *path = failed->path;
                             *error = failed->error;
                             return false;
                         }
                         stop.raise();
                         return false;
                     };
                     window.setWork(codeSheetsWork(window, s, s.record<IZVNAL>().POSLEDNJI_KOD.trimmed(), writer));
                     return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
                 });
}

} // namespace goveda::extracts
