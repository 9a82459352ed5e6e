/*
 * Prints the extracts and certificates of animals sent under one code, either from a list window
 * of that code or through three procedures registered by name. Both ways fill a CodePrint and hand
 * it to printByCode, which has codeExtract read and narrow the rows, writes a text file of
 * identifiers when the print is for one owner, and then runs the report. The list takes its code
 * from its own window, while the named procedures take theirs from the order and owner records
 * current in the session, so those buffers must be filled before a call. The order choice and the
 * number of copies are asked before any rows are read.
 */
#include "bycode.h"

#include "kraveorderwindows.h"

#include "common/extracts/orderwindows.h"
#include "families/cattle/extracts/failuretexts.h"
#include "kravesummaries.h"

#include "common/frame/copiesdialog.h"
#include "krave/certificates/pdfruns.h"
#include "krave_dict/tables/AINC.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/IZVSTAV.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/IZVNAL.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/safefilename.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

namespace ex = common::extracts;

// Part of the selection in both the list and the named procedures, so the two read the rows of the
// same organisation. The setting is trimmed because the value is used as a key, where stray blanks
// would count.
QString organisationId()
{
    return ui::AppState::instance().setting(u"MaticniBrojOOO"_s).trimmed();
}

void say(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

// "Select the Order": the prints by code read their rows by owner, short number
// and identifier, the one order offered; a cancel ends the print before anything.
bool chooseCodeOrder(QWidget *parent)
{
    // With a single order on offer the answer itself carries nothing; only whether one was given
    // matters, so the choice is reduced to true or false.
    return reportui::chooseOrder({u"PO VLASNIKU ID4"_s}, parent).has_value();
}

// The certificates of the animals sent under the code.
void runCodeCertificates(data::Session &s, const QString &code, QWidget *parent)
{
    CertificatePdfRunWindow window(CertificatePdfRunWindow::Kind::Code, s, QString(), parent);
    // The code has to be set before exec(), which returns only once the window is closed.
    window.setCode(code);
    window.exec();
}

// ---- IzvodPoKodu ----

class IzvodPoKodu : public ex::OrderWindows<KraveOrders>::CodeRows
{
public:
    using CodeRows::CodeRows;

protected:
    void declareRows(ui::ListOf<EIIZVODKRAVE> &d) override
    {
        using F = EIIZVODKRAVE::F;
        d.column(u"ID"_s, F::ID, u"@s13"_s);
        d.column(u"ID 4"_s, F::ID4, u"@s4"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s13"_s);
        d.column(u"VLASNIK"_s, F::VLASNIK, u"@s49"_s);
        d.column(u"DEO"_s, F::DEO, u"@s1"_s).alignment = Qt::AlignCenter;
        d.column(u"HBRB"_s, F::HB, u"@s10"_s);
        d.column(u"OTAC HB"_s, F::OTAC_HB, u"@s15"_s).group = u"O T A C"_s;
        d.column(u"KLJUC BIKA"_s, F::KLJUC_BIKA, u"@n-14b"_s).group = u"O T A C"_s;
        // A row turns red when its bull key is 0; a value that does not convert to a number also
        // gives 0 here. Red is set both as the text colour and as the background of a selected
        // row, so the mark stays visible when the row is picked.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::KLJUC_BIKA.index).toInt() == 0)
                c.text = c.selectedBackground = QColor(255, 0, 0);
            return c;
        };
        // The animals' count shows 0 for an empty list, the red ones' stays blank.
        ui::ListTotal &all = d.total(u"UKGRLA"_s, ui::ListTotal::Count);
        all.caption = u"Grla:"_s;
        all.picture = u"@n-14"_s;
        ui::ListTotal &red = d.total(u"UKGRLAC"_s, ui::ListTotal::Count);
        red.caption = u"Crvenih:"_s;
        // The same test as in rowColours above, written as a filter. The two must change together,
        // or the count of red animals would no longer match the rows shown in red.
        red.where = u"IK:KLJUC_BIKA = 0"_s;
        d.showTotals(u"@n-14b"_s, QString(), false);
        // Prints what the list shows: the identifiers that answer the current query become `only`.
        // No owner is set in the selection, so this way writes no text file. A cancel at either
        // question returns before the rows are queried.
        d.action({.name = u"extract"_s, .text = u"&IZVOD"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &q) {
                      if (!chooseCodeOrder(w.window()))
                          return;
                      const std::optional<int> asked = common::askCopies(w);
                      if (!asked)
                          return;
                      QString error;
                      CodePrint p;
                      p.selection = {u"EIIZVODKRAVE"_s, organisationId(), code()};
                      // Left in `error` is the reason the identifiers could not be read; it is
                      // tested before printing, since a set from a failed read would print an
                      // extract with animals left out.
                      p.only = ex::OrderWindows<KraveOrders>::queriedSentRows(*w.session(), q, &error);
                      p.orderDay = orderDay();
                      if (!error.isEmpty())
                          say(cattle::extracts::extractUnread(u"Izvod"_s, error), w.window(), ui::MessageIcon::Error);
                      else
                          printByCode(*w.session(), p, *asked, w.window());
                  }});
        // The summaries and the certificates of the code shown.
        const auto ofCode = [](const QString &name, const QString &text, std::function<void(ui::ListWindow &)> run) {
            // The list's query is dropped here, so these actions work on the code alone and a
            // filter typed into the list does not narrow them, unlike the extract above. `run` is
            // captured by copy because the action outlives this function.
            return ui::ListAction{.name = name, .text = text,
                                  .run = [run](ui::ListWindow &w, const data::FilterExpression &) { run(w); },
                                  .withCurrentRow = true};
        };
        const auto summary = [this](SummaryKind kind) {
            // `kind` is copied into the inner function, while code() is asked only when the button
            // is pressed, so the summary follows the code the window has at that moment.
            return [this, kind](ui::ListWindow &w) { printSummary(*w.session(), kind, code(), w.window()); };
        };
        d.action(ofCode(u"summary"_s, u"SPECIFIKACIJA &GOO"_s, summary(SummaryKind::Central)));
        d.action(ofCode(u"certificates"_s, u"&MATIČNI LISTOVI"_s,
                        [this](ui::ListWindow &w) { runCodeCertificates(*w.session(), code(), w.window()); }));
        d.action(ofCode(u"summaryAP"_s, u"SPECIFIKACIJA &A.P."_s, summary(SummaryKind::Subsidy)));
        d.action(ofCode(u"summaryROO"_s, u"SPECIFIKACIJA &ROO"_s, summary(SummaryKind::Regional)));
    }

    int startup() override
    {
        // A level other than 0 from the base goes straight back to the caller, before the buttons
        // are touched.
        if (const int level = CodeRows::startup(); level != 0)
            return level;
        // The certificates button shows that it writes files.
        if (QPushButton *certificates = button(u"certificates"_s))
            certificates->setIcon(certificates->style()->standardIcon(QStyle::SP_FileIcon));
        return 0;
    }
};

// The procedures by name: the code of the order in the buffer.
CodePrint orderCodePrint(data::Session &s, const QString &name, bool certified, bool oneOwner)
{
    // Takes the order from the session's buffer without reading the table, so the caller must have
    // made the wanted order current; for one owner the same holds for the owner's record.
    const IZVNAL &order = s.record<IZVNAL>();
    CodePrint p;
    p.name = name;
    // Certified copies come from their own table; the organisation and the code are chosen the
    // same way for both.
    p.selection = {certified ? u"IZVODI_OVERENI"_s : u"EIIZVODKRAVE"_s, organisationId(), order.POSLEDNJI_KOD.trimmed()};
    p.orderDay = order.DATUM;
    if (oneOwner) {
        // Setting the owner does two things: it narrows the selection to that owner's number, and
        // it makes printByCode write the text file, for which the name is kept as well.
        p.selection.owner = s.record<VLASNICI>().BPG.trimmed();
        p.ownerName = s.record<VLASNICI>().IME.trimmed();
    }
    return p;
}

} // namespace

QString codeFilePath(const QString &owner, const QString &code)
{
    // Only the file name goes through safeFileName, not the folder. The name is built from owner
    // and code alone, so printing the same pair again aims at the same file: owner "Ana " and code
    // "123" give Ana_123_IZVOD_KRAVE.txt.
    return core::DataRoot::resolve(u"C:\\Tolvenk\\"_s)
           + u"/"_s + report::safeFileName(owner.trimmed() + u"_"_s + code.trimmed() + u"_IZVOD_KRAVE.txt"_s);
}

data::Result writeCodeFile(const QString &path, const QString &owner, const QString &code,
                           const QList<ex::ExtractLine> &lines)
{
    exchange::DelimitedWriter out(exchange::DelimitedFormat::rawLines());
    if (!out.open(path))
        return data::Error(data::FileCreationError, out.errorString());
    // The heading line comes first, such as "Ana-123". An empty list still gives a file, holding
    // this line alone.
    bool ok = out.writeLine(owner.trimmed() + u"-"_s + code.trimmed());
    // Once a write fails, `ok` stays false and the short circuit skips the remaining writes.
    for (const ex::ExtractLine &l : lines)
        ok = ok && out.writeLine(l.id);
    // close() stands first in the test so that it runs even after a failed write, and a failure
    // that shows only on closing is reported too.
    if (!out.close() || !ok)
        return data::Error(data::AccessDenied, out.errorString());
    return {};
}

// Meant for a failed result only, since it reads its error. The path is filled in before the
// system's words are appended, so a percent sign in those words is not taken for a placeholder.
QString codeFileNotWritten(const QString &path, const data::Result &failed)
{
    return u"Datoteka %1 sa ID brojevima grla nije kreirana; ranija datoteka tog imena, ako postoji, ostala je "
           u"nepromenjena. Proverite da li folder postoji i da li je u njega dozvoljeno pisanje, pa odštampajte izvod "
           u"ponovo.\n"_s.arg(QDir::toNativeSeparators(path))
           + failed.error().engineWords();
}

// Both `lines` and `r` must point to real objects: they are written and read without a test. On
// success `lines` holds exactly the rows handed to the print, which is what the text file is then
// made from.
std::unique_ptr<OrderPrint> codeExtract(data::Session &s, const CodePrint &p, QList<ex::ExtractLine> *lines,
                                        data::Result *r)
{
    *lines = cattle::extracts::sentLines(s, p.selection, r);
    if (!*r)
        return nullptr;
    // The title's count is the owner's whole count under the code, whatever narrows the print.
    ExtractLayout layout;
    // No set at all means no narrowing, while an empty set keeps nothing; the two must not be
    // confused.
    if (p.only) {
        QList<ex::ExtractLine> kept;
        for (const ex::ExtractLine &l : std::as_const(*lines)) {
            // Counted before the filter. An owner with 5 animals under the code, 2 of them in the
            // query, gets 2 printed lines and a count of 5.
            ++layout.ownerCounts[l.ownerCode];
            if (p.only->contains(l.id))
                kept << l;
        }
        *lines = kept;
    }
    layout.name = p.name;
    layout.runningNumber = false;
    layout.bornPicture = u"@d6."_s;
    layout.eventPicture = u"@d6.b"_s;
    layout.shortNumber = true;
    // The extracts by code print the central rows in their own widths: the owner's name and
    // place as sent, and the serial and show numbers also when they are 0.
    layout.pictures = {{u"VLA:IME"_s, u"@s49"_s},    {u"MES:NAZIV"_s, u"@s49"_s}, {u"VLA:BPG"_s, u"@s19"_s},
                       {u"MATBR"_s, u"@n-7"_s},      {u"HBRB"_s, u"@s10"_s},      {u"REGISTAR"_s, u"@s19"_s},
                       {u"RBNASMOTRI"_s, u"@n-7"_s}, {u"HBMAJKE"_s, u"@s10"_s},   {u"RASA"_s, u"@s19"_s}};
    layout.framed = true;
    return std::make_unique<OrderPrint>(*lines, u"KOD "_s + p.selection.code, p.orderDay, layout);
}

void printByCode(data::Session &s, const CodePrint &p, int copies, QWidget *parent)
{
    data::Result r;
    // Declared before `print`, so the lines are destroyed after it.
    QList<ex::ExtractLine> lines;
    const std::unique_ptr<OrderPrint> print = codeExtract(s, p, &lines, &r);
    if (!print) {
        say(cattle::extracts::extractUnread(u"Izvod"_s, r), parent, ui::MessageIcon::Error);
        return;
    }
    // The file is written before the report runs, and a failure is only told: the extract prints
    // either way.
    if (p.selection.owner) {
        const QString path = codeFilePath(p.ownerName, p.selection.code);
        if (const data::Result w = writeCodeFile(path, p.ownerName, p.selection.code, lines); !w)
            say(codeFileNotWritten(path, w), parent, ui::MessageIcon::Error);
        else
            say(u"Kreirana je datoteka "_s + QDir::toNativeSeparators(path) + u" sa ID brojevima grla."_s, parent);
    }
    report::ReportRequest request;
    // At least one copy is requested: an answer of 0 becomes 1, while 3 stays 3.
    request.copies = qMax(1, copies);
    reportui::runReport(*print->controller, request, parent);
}

void registerByCode(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"IzvodPoKodu"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<IzvodPoKodu>);
    // The three prints differ only in these two flags: which table is read, and whether the
    // owner's record narrows the print.
    const struct { const char16_t *name; bool certified, oneOwner; } prints[] = {
        {.name = u"IspisIzvodaPoKodu", .certified = false, .oneOwner = false},
        {.name = u"IspisIzvodaPoKodu1", .certified = false, .oneOwner = true},
        {.name = u"IzvodPoKoduKopija", .certified = true, .oneOwner = false}};
    for (const auto &p : prints) {
        const QString name = QString::fromUtf16(p.name);
        // Copied out of the local array because the function registered below is called after this
        // one has returned and the array is gone.
        const bool certified = p.certified, oneOwner = p.oneOwner;
        registry.add(name, ProcedureKind::Report, SessionUse::CallersSession,
                     [name, certified, oneOwner](const ui::ProcedureCall &call) {
                         if (!chooseCodeOrder(call.caller))
                             return ui::ResponseCode::Cancelled;
                         const std::optional<int> asked = common::askCopies(call);
                         if (!asked)
                             return ui::ResponseCode::Cancelled;
                         // The order and owner are read from the buffers at this point, at the
                         // call and after both questions, not at registration. A failed read is
                         // told by printByCode itself, which returns nothing, so Completed follows
                         // in that case as well.
                         printByCode(*call.session, orderCodePrint(*call.session, name, certified, oneOwner), *asked,
                                     call.caller);
                         return ui::ResponseCode::Completed;
                     });
    }
}

} // namespace krave::extracts
