/*
 * Prints the extracts already sent under a code, either from the list window IzvodPoKodu or
 * through report procedures called by name. Both ways fill a CodePrintRequest and pass it to
 * runCodePrint, which asks its questions first and only then has codePrint read the rows and lay
 * out the pages. A one-owner print also writes a text file of the printed identifiers. The by-name
 * procedures, and those the list calls, take their code from the order in the caller's session
 * buffer, so that buffer must hold the right code when they start.
 */
#include "bycode.h"
#include "failuretexts.h"
#include "govedaorders.h"

#include "common/extracts/orderwindows.h"
#include "families/cattle/extracts/centrallayouts.h"
#include "goveda_dict/tables/AINC.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/IZVSTAV.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"

#include "common/frame/copiesdialog.h"
#include "goveda_dict/tables/EIIZVODKRAVE.h"
#include "goveda_dict/tables/IZVNAL.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/core/dataroot.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportservices.h"
#include "platform/report/safefilename.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;

// The organisation's own number from the settings; codePrint puts it into the selection beside the
// code.
QString registrationNumber()
{
    return ui::AppState::instance().setting(u"MATICNIBROJ"_s).trimmed();
}

void note(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

// "Select the Order" (its one order, by owner, short number and identifier), the copies,
// the output; then the rows read, the file of a one-owner member written, the pages printed.
// A cancel at any of the three prints nothing and writes no file.
ui::ResponseCode runCodePrint(data::Session &s, const CodePrintRequest &request,
                              const std::function<std::optional<int>()> &askCopies, QWidget *parent)
{
    // With a single order to offer, the dialog's answer only decides whether the print goes on.
    if (!reportui::chooseOrder({u"PO VLASNIKU ID4"_s}, parent))
        return ui::ResponseCode::Cancelled;
    const std::optional<int> copies = askCopies();
    if (!copies)
        return ui::ResponseCode::Cancelled;
    const std::optional<report::OutputChoice> choice = chooseExtractOutput(request.member->procedure, parent);
    if (!choice)
        return ui::ResponseCode::Cancelled;
    CodePrint print = codePrint(s, request);
    // On an error `pages` is still null, so this return has to come before it is dereferenced
    // below.
    if (!print.error.isEmpty()) {
        note(print.error, parent, ui::MessageIcon::Error);
        return ui::ResponseCode::Cancelled;
    }
    IdentifierFileOutcome file;
    // Other families leave `file` as made, with `written` false, and so give no message about a
    // file. A file that fails is told at once, but the pages are still printed and the procedure
    // still answers Completed.
    if (request.member->family == PrintFamily::ByCodeOwner) {
        file = writeOwnersIdentifierFile(request.ownerName, request.code, print.lines);
        if (!file.written)
            note(file.message, parent, ui::MessageIcon::Error);
    }
    showExtractPages(*print.pages, *choice, *copies, parent);
    if (file.written)
        note(file.message, parent);
    return ui::ResponseCode::Completed;
}

// ---- IzvodPoKodu ----

class IzvodPoKodu : public ex::OrderWindows<GovedaOrders>::CodeRows
{
public:
    using CodeRows::CodeRows;

protected:
    void declareRows(ui::ListOf<EIIZVODKRAVE> &d) override
    {
        using F = EIIZVODKRAVE::F;
        // Taken from the order in the buffer when the list is declared, and kept for the extract
        // action, which runs later.
        m_herdKind = session()->record<IZVNAL>().VRSTAGRLA.trimmed();
        d.column(u"ID"_s, F::ID, u"@s14"_s);
        d.column(u"ID 4"_s, F::ID4, u"@s4"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s13"_s);
        d.column(u"VLASNIK"_s, F::VLASNIK, u"@s49"_s);
        d.column(u"HBRB"_s, F::HB, u"@s10"_s);
        d.column(u"DEO"_s, F::DEO, u"@s1"_s).alignment = Qt::AlignCenter;
        d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"extract"_s, .text = u"&IZVOD"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &q) {
                      // The herd kind's member; another herd kind prints nothing.
                      const ExtractMember *m = extractMember(PrintFamily::ByCode, m_herdKind);
                      if (!m)
                          return;
                      QString error;
                      CodePrintRequest r{.member = m, .code = code(), .orderDay = orderDay()};
                      // The identifiers of the rows the list's query lets through. A query that
                      // cannot be read stops the print here; going on without it could print rows
                      // the user had filtered out.
                      r.only = ex::OrderWindows<GovedaOrders>::queriedSentRows(*w.session(), q, &error);
                      if (!error.isEmpty()) {
                          note(queryUnread(error), w.window(), ui::MessageIcon::Error);
                          return;
                      }
                      runCodePrint(*w.session(), r, [&w] { return common::askCopies(w); }, w.window());
                  },
                  .withCurrentRow = true});
        // The summaries and the record sheets of the code shown.
        const struct { const char16_t *name, *text, *procedure; } ofCode[] = {
            {u"summary", u"SPECIFIKACIJA &GOO", u"IspisSpecifikacijeIzvoda"},
            {u"certificates", u"&MATIČNI LISTOVI", u"IspisMLpoKodu"},
            {u"summaryAP", u"SPECIFIKACIJA &A.P.", u"IspisSpecifikacijeIzvodaAP"},
            {u"summaryROO", u"SPECIFIKACIJA &ROO", u"IspisSpecifikacijeIzvodaROO"},
        };
        for (const auto &a : ofCode) {
            const QString procedure = QString::fromUtf16(a.procedure);
            // `procedure` is captured by value because the action runs long after this loop has
            // ended.
            d.action({.name = QString::fromUtf16(a.name), .text = QString::fromUtf16(a.text),
                      .run = [this, procedure](ui::ListWindow &w, const data::FilterExpression &) {
                          // The procedures by code read the order's code: the one shown here.
                          IZVNAL &buffer = w.session()->record<IZVNAL>();
                          // A copy, not a reference: the next line overwrites the field. The
                          // called procedure, IspisMLpoKodu for one, reads the code from this same
                          // buffer, and afterwards the order gets its own code back.
                          const QString kept = buffer.POSLEDNJI_KOD;
                          buffer.POSLEDNJI_KOD = code();
                          w.callProcedure(procedure);
                          buffer.POSLEDNJI_KOD = kept;
                      },
                      .withCurrentRow = true});
        }
    }

private:
    // Trimmed, since it is looked up as text among the members' kinds, such as "Tovne" or
    // "Dojilje".
    QString m_herdKind;
};

} // namespace

// Owner " ABC " and code "K1" give the name "ABC_K1_IZVOD_GOVEDA.txt". Only the name goes through
// safeFileName; the folder is joined on afterwards, so its separators are left alone.
QString identifierFilePath(const QString &owner, const QString &code)
{
    return core::DataRoot::resolve(u"C:\\Tolvenk\\"_s) + u"/"_s
           + report::safeFileName(owner.trimmed() + u"_"_s + code.trimmed() + u"_IZVOD_GOVEDA.txt"_s);
}

// Builds the whole text in memory and writes it in one call. Two lines for owner "ABC" and code
// "K1" make three rows: "ABC-K1", then the two identifiers. With no lines the file holds the first
// row alone.
data::Result writeIdentifierFile(const QString &path, const QString &owner, const QString &code,
                                 const QList<ex::ExtractLine> &lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString text = owner.trimmed() + u"-"_s + code.trimmed() + u"\r\n"_s;
    for (const ex::ExtractLine &l : lines)
        text += l.id + u"\r\n"_s;
    // The system's message travels in the error, and writeOwnersIdentifierFile appends it to its
    // advice.
    if (QString message; !core::writeWholeFile(path, core::encodeText(text, core::CodePage::Cp1250), &message))
        return data::Error(data::FileCreationError, message);
    return {};
}

IdentifierFileOutcome writeOwnersIdentifierFile(const QString &owner, const QString &code, const QList<ex::ExtractLine> &lines)
{
    const QString path = identifierFilePath(owner, code);
    const QString shown = QDir::toNativeSeparators(path);
    // The path is filled in before the system's words are appended, so a "%1" within those words
    // is not taken for a placeholder.
    if (const data::Result r = writeIdentifierFile(path, owner, code, lines); !r)
        return {false, u"Datoteka %1 sa ID brojevima grla nije kreirana; ranija datoteka tog imena, ako je bilo, ostaje "
                       "kakva je bila. Proverite da li na disku ima mesta i da li se u fasciklu može pisati, pa "
                       "odštampajte izvod ponovo.\n"_s.arg(shown)
                           + r.error().engineWords()};
    return {true, u"Kreirana je datoteka "_s + shown + u" sa ID brojevima grla za "_s + owner.trimmed() + u"."_s};
}

// Reads the lines, counts them by owner, narrows them to `only` and builds the pages, in that
// order. A failed read returns the error with no pages.
CodePrint codePrint(data::Session &s, const CodePrintRequest &request)
{
    CodePrint out;
    const PrintFamily family = request.member->family;
    ex::SentSelection selection;
    selection.table = family == PrintFamily::Copy ? u"IZVODI_OVERENI"_s : u"EIIZVODKRAVE"_s;
    selection.organisation = registrationNumber();
    selection.code = request.code;
    // The family decides, not whether ownerId is filled: the procedures called by name pass the
    // buffer's owner for every family, and a print for all owners must not be narrowed by it.
    if (family == PrintFamily::ByCodeOwner)
        selection.owner = request.ownerId;
    data::Result r;
    out.lines = cattle::extracts::sentLines(s, selection, &r);
    if (!r) {
        out.error = extractUnread(u"Izvod"_s, r);
        return out;
    }
    // Counted before the rows are narrowed. An owner with 5 rows of which the query keeps 2 has 2
    // lines printed under a title that says 5.
    QHash<QString, int> counts;
    for (const ex::ExtractLine &l : std::as_const(out.lines))
        ++counts[l.ownerCode];
    // No set keeps every line, while an empty set removes them all; the two must not be confused.
    if (request.only)
        out.lines.removeIf([&](const ex::ExtractLine &l) { return !request.only->contains(l.id); });
    out.pages = std::make_unique<ExtractPages>(out.lines, *request.member,
                                               ExtractPageValues{u"KOD: "_s + request.code, request.orderDay, counts});
    return out;
}

void registerByCode(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"IzvodPoKodu"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<IzvodPoKodu>);
    // Registers IspisMLpoKodu, which the list's action calls by that name.
    registerCodeSheets(registry);
    // By name: the order's code and day, the owner in the buffer for a one-owner member.
    for (PrintFamily family : {PrintFamily::ByCode, PrintFamily::ByCodeOwner, PrintFamily::Copy}) {
        for (const QString &kind : {u"Tovne"_s, u"Autohtone"_s, u"Dojilje"_s}) {
            // Three families by three kinds make nine procedures. extractMember has to know each
            // pair, because the result is used here without the null test the list makes; the
            // pointer is also kept in the handler, so the member must live as long as the
            // registry.
            const ExtractMember *m = extractMember(family, kind);
            registry.add(m->procedure, ProcedureKind::Report, SessionUse::CallersSession, [m](const ui::ProcedureCall &call) {
                data::Session &s = *call.session;
                const IZVNAL &order = s.record<IZVNAL>();
                const VLASNICI &owner = s.record<VLASNICI>();
                // Code, owner and day are copied out of the buffers before the first dialog opens,
                // so the print does not depend on what the records hold later.
                CodePrintRequest r{.member = m, .code = order.POSLEDNJI_KOD.trimmed(), .ownerId = owner.BPG.trimmed(),
                                   .ownerName = owner.IME.trimmed(), .orderDay = order.DATUM};
                return runCodePrint(s, r, [&] { return common::askCopies(call); }, call.caller);
            });
        }
    }
}

} // namespace goveda::extracts
