/*
 * Lists animals for herd-book extracts, reads their lines, optionally sends them electronically
 * and prints them. Each print fills an ExtractRun with a layout, a number of copies and two
 * callbacks, and runExtract takes it through the questions, the reading, the sending and the
 * printing. OrderPrint turns the lines and the layout into a landscape report, so the kinds of
 * extract differ by layout fields and not by separate report code. The first-calvers' list and its
 * prints share a work table through the window's session, which has to be filled before either
 * reads it.
 */
#include "kraveorderwindows.h"
#include "families/cattle/owners/joinedparts.h"
#include "krave/herdbook/kraveextractprofile.h"

#include "families/cattle/extracts/extractlists.h"
#include "families/cattle/extracts/extractoutput.h"
#include "families/cattle/extracts/extractsignatures.h"
#include "families/cattle/extracts/failuretexts.h"
#include "families/cattle/reproduction/cardforms.h"
#include "common/extracts/orders.h"
#include "common/extracts/orderwindows.h"
#include "common/extracts/orderwindowparts.h"
#include "common/extracts/sqltables.h"
#include "krave_dict/tables/AINC.h"
#include "platform/data/statement.h"
#include "krave/herdbook/extract.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "common/frame/copiesdialog.h"
#include "common/frame/workingyear.h"
#include "families/cattle/owners/owneroptions.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/IZVNAL.h"
#include "krave_dict/tables/IZVSTAV.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

namespace ex = common::extracts;
using J = data::View::Join;
using report::Item;

// The red of the rows in BrowseIzvod whose sire has the key 0.
const QColor kCertified(255, 0, 0);
const QString kFailedSend = u"NEUSPELO SLANJE eIZVODA"_s;

// Blanks around the value are dropped, so a setting that holds nothing but blanks counts as empty.
QString setting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

// A message with a single button, which is why the answer is not looked at. The parent may be
// null, as when the first-calvers' table could not be filled.
void inform(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

using OrderWindowsK = ex::OrderWindows<KraveOrders>;
using AnimalList = OrderWindowsK::AnimalList;

AnimalList animalList(const QString &title)
{
    return OrderWindowsK::animalList(title);
}

// ---- the extract of the main herd-book register ----

class BrowseIzvod : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        AnimalList a = animalList(u"IZVOD IZ MATIČNE EVIDENCIJE"_s);
        // d is a reference into a.d: whatever is set through it is handed over by the copy into
        // the declaration at the end, so additions belong before that copy.
        ui::ListOf<GRLA> &d = a.d;
        const auto sire = d.join<BIKOVI>(J::LeftOuter, {{GRLA::F::OTAC, BIKOVI::F::HB}});
        d.order(u"4) Maticni broj"_s, GRLA::Key::Po_MatBr);
        // All five conditions have to hold. A number that is a lone dot is treated like an empty
        // one and keeps the animal off the list.
        d.filter = u"GRL:HB <> '' AND GRL:HB <> '.' AND GRL:JUNICA = 0 AND GRL:STATUS <> 'I' AND GRL:FLAG2 = 0"_s;
        d.queryFamily = u"BrowseGrla"_s;
        // A sire without a central key (or not in the bulls' list) makes the row red.
        d.rowColours = [sire](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, sire.index, BIKOVI::F::KLJUC.index).toInt() == 0)
                c.text = c.selectedBackground = kCertified;
            return c;
        };
        d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        ui::ListTotal &red = d.total(u"UKCRVENIH"_s, ui::ListTotal::Count);
        red.caption = u"Crvenih:"_s;
        red.where = u"BIK:KLJUC = 0"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"extract"_s, .text = u"IZVOD (za OOO)"_s, .procedure = u"IzvodZaOOO"_s});
        d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s, .procedure = u"IspisMLooo_pdf"_s});
        d.action({.name = u"extract300"_s, .text = u"IZVOD 300 (za OOO)"_s, .procedure = u"Izvod300"_s});
        declaration = a.d;
    }
};

// ---- the extract for first-calvers ----

const QString kFirstCalversTable = u"#tmp_izvod1"_s;

// The listed first-calvers (narrowed to the list's query), one extract per owner, sent
// with the supplement mark 9 and the last calving's parity.
void printFirstCalvers(ui::ListWindow &w, const data::FilterExpression &query, const QString &name)
{
    data::Session &s = *w.session();
    const std::optional<int> asked = common::askCopies(w);
    if (!asked)
        return;
    ExtractRun run;
    run.layout = firstCalversLayout(name);
    run.copies = *asked;
    // The query's animals are read first, then the lines. Both write to the same error text, and a
    // text from either stops runExtract before anything is sent or printed.
    run.lines = [&](QString *error) { return firstCalverLines(s, queriedAnimals(s, query, error), error); };
    run.send = [&](const QList<ex::ExtractLine> &lines, const ex::ExtractOrganisation &org, qint32 today, const QDateTime &now) {
        return ex::sendExtract(s, herdbook::extractProfile(), lines, org, today, now, firstCalverSendOptions());
    };
    runExtract(s, run, w.window());
}

// The list shows what a work table holds: declare names that table on the window's session,
// registers the step that fills it for a chosen period, and joins it to the animals. The print
// actions read the same table through the same session, so the list and the paper start from one
// selection.
class IzvodZaPrvotelke : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        AnimalList a = animalList(u"IZVOD IZ GME ZA KVALITETNE PRIPLODNE PRVOTELKE"_s);
        ui::ListOf<GRLA> &d = a.d;
        // An inner join, so an animal without a row in the work table is not listed, whatever the
        // register says about it.
        d.join<AINC>(J::Inner, {{GRLA::F::IDG, AINC::F::REC_ID}});
        const ui::ViewTable<Majke> dam = d.join<Majke>(J::LeftOuter, {{GRLA::F::IDM, Majke::F::IDG}});
        // firstCalverLines uses the same mark, R_SHORT = 1, for the printed lines; the two
        // conditions have to stay alike, or the extract would differ from the list.
        d.filter = u"A:R_SHORT = 1"_s;
        d.form = u"UpdateGRLA"_s;
        declareOrders(d);
        // The shared animal list comes with columns of its own; they are removed first so that the
        // first-calvers' columns replace them and do not follow them.
        d.columns.clear();
        cattle::addFirstCalverColumns<GRLA, Majke, VLASNICI, Sluzbe>(d, a.owner.index, a.office.index, dam.index,
                                                                             u"@s13"_s, u"@s12"_s);
        declareQuery(d);
        d.total(u"UKUPNO"_s, ui::ListTotal::Count).caption = u"Ukupno:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"extract"_s, .text = u"&IZVOD"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      // This action and the next read, lay out and send alike. What differs is the
                      // layout's name, which also names the report and is what the output dialog
                      // is opened with.
                      printFirstCalvers(w, q, u"IspisIzvodaPrvotelki"_s);
                  }});
        d.action({.name = u"extractOOO"_s, .text = u"IZVOD za &OOO"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      printFirstCalvers(w, q, u"IspisIzvodaPrvoOOO"_s);
                  }});
        d.action({.name = u"certificate"_s, .text = u"MATIČNI LIST"_s, .procedure = u"MListPoRasi"_s,
                  .withCurrentRow = true});
        // The book of the tab "&5) Knjiga", chosen from the register books.
        ui::ListAction &book = d.action(u"IZABERI KNJIGU"_s, [this](ui::ListWindow &, const data::FilterExpression &) {
            // The chosen book is taken from the session's record of the books, and only after a
            // completed choice; a cancelled one leaves the former book. Setting the unchanged
            // query again makes the list apply the new book.
            if (callProcedure(u"BrowseKnjige"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
                m_book = session()->record<Knjige>().KNJIGA.trimmed();
                list()->setQuery(list()->query());
            }
        });
        book.name = u"book"_s;
        // The action has to work on an empty tab too, since a book without animals would otherwise
        // leave no way to choose another.
        book.needsRows = false;
        book.inMenu = false;
        // The list is tested first because the condition may be asked while there is none yet.
        book.visible = [this] { return list() && list()->order() == kBookTab; };
        // The name is given to the window's own session, the one the fill below and both prints
        // use.
        session()->setName(data::NameVar{AINC::def().nameVariable}, kFirstCalversTable);
        d.prepare(u"UnosPerioda"_s, [this] {
            const ui::Period p = ui::AppState::instance().period();
            // The query's window while the first-calvers are picked out: the work
            // table made (two steps), then the selection under "Obrada u toku...".
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, QApplication::activeWindow());
            progress.setCancellable(false);
            progress.setRange(2);
            progress.show();
            progress.step(2);
            progress.setText(u"Obrada u toku..."_s);
            progress.keepGoing();
            const data::Result r = fillFirstCalvers(*session(), p.from, p.to);
            // The progress window is closed before the result is looked at, so that an error
            // message does not come up together with it.
            progress.close();
            if (!r)
                inform(ex::orderparts::firstCalversUnread(r, u"# "_s), nullptr, ui::MessageIcon::Error);
            return true;
        }, {&AINC::def()});
        declaration = a.d;
    }

private:
    // Counted from 0: the book is the fifth order added in declareOrders, hence 4. An order added
    // or removed before it changes this number.
    static constexpr int kBookTab = 4;

    // By identifier and tattoo (filtering as typed), by owner and certificate number, and the
    // animals of the chosen book (before a choice, those without a book) by register year.
    void declareOrders(ui::ListOf<GRLA> &d)
    {
        // The orders of the shared list are dropped, so that the positions counted for the book's
        // tab start from the first one added here.
        d.orders.clear();
        d.order(u"&1) ID"_s, GRLA::Key::Po_IDG, ui::LocatorKind::Contains);
        d.order(u"&2) TETOVIR"_s, GRLA::Key::PO_TG, ui::LocatorKind::Contains);
        d.order(u"&3) Šifra vlasnika"_s, GRLA::Key::Po_Vlasniku);
        d.order(u"4) Matični broj"_s, GRLA::Key::Po_MatBr);
        // Within the book, a typed year finds its first register number.
        ui::ListSortOrder &book = d.order(u"&5) Knjiga"_s, GRLA::Key::Po_BrRegistra);
        book.filter = u"GRL:KNJIGA = IZABRANAKNJIGA"_s;
        book.locatorField = GRLA::F::GODREG;
        // The filter's name is bound to a function and not to a value: it reads m_book when asked,
        // so a later choice takes effect without declaring the list again.
        d.value(u"IZABRANAKNJIGA"_s, [this] { return m_book; });
    }

    static void declareQuery(ui::ListOf<GRLA> &d)
    {
        d.queryFamily = u"BrowseGrla"_s;
        d.queryFields = cattle::extractAnimalQueryFields(true, true);
    }

    // The trimmed code of the chosen book, empty until one is chosen.
    QString m_book;
};

// ---- the print of an order ----

class OrderProcessor : public report::RecordProcessor
{
public:
    using RecordProcessor::RecordProcessor;
};

// The names of a printed line, in the order of its values; every line of a print
// shares them.
const QStringList kLineNames = {
    u"SH_VLASNIKA"_s, u"MATBR"_s, u"IME_GRLA"_s, u"TETOVIR_GR"_s, u"HBRB"_s, u"DEOGME"_s, u"IDG"_s, u"DATUM"_s,
    u"REGISTAR"_s, u"RBNASMOTRI"_s, u"BIK"_s, u"TM"_s, u"HBMAJKE"_s, u"DEOMAJKE"_s, u"IDMAJKE"_s, u"DATUMTT"_s,
    u"DATUMOS"_s, u"RASA"_s, u"PARITET"_s, u"HID"_s, u"HIDADRESA"_s, u"HIDMESTO"_s, u"VLA:IME"_s, u"VLA:ADRESA"_s,
    u"MES:NAZIV"_s, u"VLA:BPG"_s, u"ID4"_s, u"UKGRLA"_s, u"EXTRACT"_s};

std::shared_ptr<const report::Row::Layout> lineLayout()
{
    // Made on the first call and shared by pointer afterwards, so a print of a thousand rows holds
    // the list of names once.
    static const std::shared_ptr<const report::Row::Layout> layout = report::Row::layoutOf(kLineNames);
    return layout;
}

// A line's values in the order of kLineNames: `serial` in the first column, then
// the count and the extract it belongs to.
report::Row rowOf(const ex::ExtractLine &l, const QVariant &serial, int count, const QString &extract)
{
    // Values and names are paired by position alone. The fifth value, number, is read as HBRB, and
    // the 26th, holding, as VLA:BPG. A value added or moved here needs the same change in
    // kLineNames, or the fields after it print under wrong names.
    return report::Row(lineLayout(),
                       QVariantList{l.ownerCode, serial, l.name, l.tattoo, l.number, l.part, l.id, l.born,
                                    l.calfRegister, l.showNumber, l.sire, l.damTattoo, l.damNumber, l.damPart, l.damId,
                                    l.lastCalving, l.lastInsemination, l.breed, l.parity, l.holdingId, l.holdingAddress,
                                    l.holdingPlace, l.owner, l.address, l.place, l.holding, l.shortNumber, count,
                                    extract});
}

// The animals the list shows under its query.
} // namespace

std::optional<QSet<QString>> queriedAnimals(data::Session &s, const data::FilterExpression &query, QString *error)
{
    return OrderWindowsK::queriedAnimals(s, query, error);
}

data::Result fillFirstCalvers(data::Session &s, qint32 from, qint32 to, const QString &table)
{
    return ex::fillPeriodFirstCalvers(s, herdbook::extractProfile(), from, to, table);
}

QList<ex::ExtractLine> firstCalverLines(data::Session &s, const std::optional<QSet<QString>> &only, QString *error)
{
    data::Result r;
    // The order by owner comes first because the print starts a new group when the owner's code
    // changes: owners mixed in the list would have their extracts split over several groups.
    QList<ex::ExtractLine> lines = ex::readExtractLines(
        s, herdbook::extractProfile(), u"g.IDG IN (SELECT a.REC_ID FROM {AINC} a WHERE a.R_SHORT = 1)"_s, {}, 0, &r,
        u"g.SH_VLASNIKA, g.CS4, g.IDG"_s);
    if (!r && error)
        *error = r.error().engineWords();
    QList<ex::ExtractLine> out;
    for (ex::ExtractLine &l : lines) {
        // No set means no narrowing, so all the lines stay. A set that is present but empty drops
        // all of them.
        if (only && !only->contains(l.id))
            continue;
        // Sent without the holding and the address.
        l.holdingId.clear();
        l.holdingAddress.clear();
        l.holdingPlace.clear();
        l.address.clear();
        l.shortNumber.clear();
        out << l;
    }
    return out;
}

namespace {

using herdbook::sendsExtracts;

// The document the extracts of an order, of the organisation (and its 300) and of the
// first-calvers name in their PDF files.
constexpr QStringView kExtractDocument = u"Ispis1Izvoda2";

} // namespace

// The one name serves as the subject and as the producer of the PDF file.
report::PdfDocumentInfo extractDocument(const QString &name)
{
    return {.subject = name, .creator = u"Grla"_s, .producer = name};
}

ExtractLayout firstCalversLayout(const QString &name)
{
    ExtractLayout l;
    l.name = name;
    l.title = u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s;
    l.parity = false;
    l.threeSignatures = true;
    l.dayLine = true;
    // The owner is named on each line, so OrderPrint leaves out the owner's block at the upper
    // right and prints owner and place where the holding would stand.
    l.ownerColumn = true;
    // OrderPrint then shows the line's keptCalving in the column of the last calving.
    l.keptCalving = true;
    l.documentName = kExtractDocument.toString();
    return l;
}

QList<ex::ExtractLine> organisationExtractLines(data::Session &s, bool withNumber, data::Result *r)
{
    QList<ex::ExtractLine> lines = ex::organisationLines(s, herdbook::extractProfile(), withNumber, r);
    for (ex::ExtractLine &l : lines) {
        // The sire as the animal names it.
        l.sireNumber = l.sireCode;
        // The combined text of code and name is what reaches the printed column BIK. The code
        // alone stays in sireNumber, which has no column in the printed row.
        l.sire = cattle::sireAndName(l.sireCode, l.sireName);
    }
    return lines;
}

ex::SendOptions organisationSendOptions()
{
    ex::SendOptions o;
    o.supplement = 0;
    o.sireKey = true;
    return o;
}

ex::SendOptions firstCalverSendOptions()
{
    ex::SendOptions o;
    o.supplement = 9;
    // The parity is sent although firstCalversLayout leaves it off the paper; the two settings are
    // independent.
    o.parity = true;
    return o;
}

ExtractLayout organisationLayout(qint32 signatureDay)
{
    ExtractLayout l;
    l.name = u"IzvodZaOOO"_s;
    l.title = u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s;
    // One group for the whole list: the extract's key is empty on each row, and the number of
    // animals in the heading is that of all lines.
    l.perOwner = false;
    // The first column counts 1, 2, 3 through the list, in place of the line's own serial.
    l.runningNumber = true;
    l.parity = false;
    l.threeSignatures = true;
    l.signatureDay = signatureDay;
    l.headingsInBlock = true;
    l.nameHeading = u"Име грла/тетовир број"_s;
    l.registerHeading = u"Бр.рег. телади"_s;
    l.showHeading = u"Ред.бр. смотра"_s;
    l.sireHeading = u"Отац: ХБ,име"_s;
    l.damIdHeading = u"Ид број мајке"_s;
    l.inseminationHeading = u"осемен."_s;
    l.documentName = kExtractDocument.toString();
    return l;
}

// Asks first, then reads, sends, prints and reports. Sending comes before printing because the
// mark it returns stands in the footer of the printed pages. The outcome is told in messages, as
// the function returns nothing.
void runExtract(data::Session &s, const ExtractRun &run, QWidget *parent)
{
    ui::AppState &state = ui::AppState::instance();
    // The question is asked only where this register sends extracts at all. The answer is the
    // button's number from 1, so 1 is "Da" and any other result means no sending.
    bool send = sendsExtracts(s)
                && ui::MessageBox::show(u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s, u"eIzvod"_s,
                                        ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent)
                       == 1;
    // The extract is sent under the working year: without one it is printed unsent.
    const std::optional<int> year = send ? common::workingYear(parent) : std::nullopt;
    // This also guards the use of *year further down, which is reached only while send is still
    // true.
    send = send && year;
    reportui::OutputTargetDialog target(&state.printer(), parent);
    const std::optional<report::OutputChoice> choice = target.chooseOutput(run.layout.name);
    // Giving up the output dialog cancels the sending as well. The lines are still read, so a read
    // failure is reported even then.
    if (!choice)
        send = false;
    QString error;
    const QList<ex::ExtractLine> lines = run.lines(&error);
    // Checked before the sending and the printing, so that a list broken off by an error reaches
    // neither the recipient nor the paper.
    if (!error.isEmpty()) {
        inform(cattle::extracts::extractUnread(run.what, error), parent, ui::MessageIcon::Error);
        return;
    }
    // An extract without animals is not sent: the order keeps its code.
    const bool sends = send && !lines.isEmpty();
    // Stays as constructed when nothing is sent, and both the footer's mark and the closing
    // message are then taken from that empty outcome.
    ex::ExtractSendOutcome sent;
    if (sends)
        sent = run.send(lines, {setting(u"MaticniBrojOOO"_s), setting(u"NAZIVFIRME"_s), *year},
                        state.today(), state.clock().now());
    if (choice) {
        // The object owns the rows, the definition and the controller, so it has to live until the
        // printing below is over. The day in the heading is the period's report date, or today's
        // when that is 0.
        OrderPrint print(lines, send ? sent.mark : QString(),
                         state.period().reportDate ? state.period().reportDate : state.today(), run.layout);
        report::ReportRequest request;
        (void)cattle::printOnChosenOutput(*print.controller, request, *choice, run.layout.name, run.copies,
                                                  parent);
    }
    // The error icon is for an extract that was meant to go out and did not. An extract that was
    // not to be sent closes with the ordinary one.
    inform(herdbook::supplementClosingMessage(sends, sent), parent,
           sends && !sent.sent ? ui::MessageIcon::Error : ui::MessageIcon::Information);
}

namespace {

// An order's extracts, or its supplements (sent with the supplement mark 9 in the number of
// copies last chosen).
} // namespace

QString KraveOrders::organisationId()
{
    return setting(u"MaticniBrojOOO"_s);
}

const ex::ExtractProfile &KraveOrders::profile()
{
    return herdbook::extractProfile();
}

ExtractLayout orderLayout(ex::OrderKind kind)
{
    // A full extract keeps the layout's default name and gets the document name; the two
    // supplements get a name each.
    ExtractLayout l;
    if (kind != ex::OrderKind::Extract)
        l.name = kind == ex::OrderKind::FirstCalvers ? u"IspisDopunePoNaloguPrvoT"_s : u"IspisDopunePoNalogu"_s;
    else
        l.documentName = kExtractDocument.toString();   // the supplements name none
    return l;
}

void KraveOrders::printOrder(ui::ListWindow &w, const data::FilterExpression &query, ex::OrderKind kind)
{
    data::Session &s = *w.session();
    // A copy of the order, not a reference to the session's record: the number and the date used
    // by both callbacks stay those of the order the print began with, even if the record changes
    // while the animals are read.
    const IZVNAL order = s.record<IZVNAL>();
    const bool supplement = kind != ex::OrderKind::Extract;
    ExtractRun run;
    run.layout = orderLayout(kind);
    if (supplement)
        run.copies = ui::AppState::instance().numberOfCopies();
    run.lines = [&](QString *error) {
        data::Result r;
        // The query's animals are read while the arguments are put together, and a failure there
        // is written to the error text at once. A failure of the lines themselves then replaces
        // that text.
        QList<ex::ExtractLine> lines =
            ex::orderLines(s, herdbook::extractProfile(), {order.BROJ, order.DODATUMA, queriedAnimals(s, query, error), kind}, &r);
        if (!r)
            *error = r.error().engineWords();
        return lines;
    };
    run.send = [&](const QList<ex::ExtractLine> &lines, const ex::ExtractOrganisation &org, qint32 today, const QDateTime &now) {
        // The order's number goes along with the lines here, unlike in the organisation's and the
        // first-calvers' extracts, which belong to no order.
        return ex::sendOrderExtract(s, herdbook::extractProfile(), order.BROJ, lines, org, today, now, supplement ? 9 : 0);
    };
    runExtract(s, run, w.window());
}

namespace {

// The organisation's extract: herd-book cows (or with a register number, as the
// owners' list says) in the order of identifiers, under one heading.
ui::ResponseCode extractForOrganisation(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    const std::optional<int> asked = common::askCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    const cattle::OwnerOptions options = cattle::ownerOptions();
    ui::AppState &state = ui::AppState::instance();
    ExtractRun run;
    // The report date of the period is preferred, then today's date; 0 is passed when the owners'
    // options have withDate off.
    run.layout = organisationLayout(options.withDate ? (state.period().reportDate ? state.period().reportDate : state.today()) : 0);
    run.copies = *asked;
    run.lines = [&](QString *error) {
        data::Result r;
        QList<ex::ExtractLine> lines = organisationExtractLines(s, options.withNumber, &r);
        if (!r)
            *error = r.error().engineWords();
        return lines;
    };
    run.send = [&](const QList<ex::ExtractLine> &lines, const ex::ExtractOrganisation &org, qint32 today, const QDateTime &now) {
        return ex::sendExtract(s, herdbook::extractProfile(), lines, org, today, now, organisationSendOptions());
    };
    runExtract(s, run, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

// Builds the whole report before it is run: the rows, the bands, then the processor over the rows
// and the controller over both. The later objects are given references to the earlier ones, which
// is why all of them are kept as members. The layout is needed during construction only.
OrderPrint::OrderPrint(const QList<ex::ExtractLine> &lines, const QString &mark, qint32 reportDay,
                       const ExtractLayout &layout)
{
    rows = std::make_unique<report::MemoryRowSource>();
    // Counts supplied with the layout take precedence, and the lines are counted when there are
    // none. An owner missing from supplied counts gets 0.
    QHash<QString, int> perOwner = layout.ownerCounts;
    if (perOwner.isEmpty())
        for (const ex::ExtractLine &l : lines)
            ++perOwner[l.ownerCode];
    int number = 0;
    // Each line is copied, so putting keptCalving in place of the last calving touches the print
    // and not the caller's list.
    for (ex::ExtractLine l : lines) {
        if (layout.keptCalving)
            l.lastCalving = l.keptCalving;
        // With four lines of one owner and three of another, a print per owner gives the counts 4
        // and 3 under two keys. Otherwise all seven rows carry the count 7 and an empty key, which
        // keeps them in one group.
        rows->append(rowOf(l, layout.runningNumber ? ++number : l.serial,
                           layout.perOwner ? perOwner.value(l.ownerCode) : int(lines.size()),
                           layout.perOwner ? l.ownerCode : QString()));
    }
    definition = std::make_unique<report::ReportDefinition>(layout.name);
    definition->title = u"GRLA Report"_s;
    report::ReportDefinition &def = *definition;
    def.page.orientation = QPageLayout::Landscape;
    // The rules and frames end at the right margin, where the printer still prints.
    const double width = def.page.contentMm().width();
    // The rows are grouped by EXTRACT, so a change of that key closes one extract with its
    // signatures and begins the next on a new page.
    def.addGroup({.name = u"owner"_s, .fields = {u"EXTRACT"_s}, .pageBreakAfter = true});
    // The column headings, `y` mm down the band.
    const auto addHeadings = [&layout, width](report::Band &band, double y) {
        // Up to three lines per column, 3.5 mm apart, at y + 1, y + 4.5 and y + 8; empty ones are
        // skipped. The gaps in the middle of the columns at 12 and 80 are filled below by the
        // headings of the animal's and the dam's numbers.
        const struct { double x; QString lines[3]; } headings[] = {
            {0, {u"Редни"_s, u"број"_s, QString()}},
            {12, {layout.nameHeading, QString(), u"ИД број"_s}},
            {52, {u"Датум рођења"_s, layout.registerHeading, layout.showHeading}},
            {80, {layout.sireHeading, QString(), layout.damIdHeading}},
            {138, {u"Датум"_s, u"последњег"_s, u"телења"_s}},
            {154, {u"Датум"_s, u"последњег"_s, layout.inseminationHeading}},
            {170, {u"Раса"_s, QString(), QString()}},
        };
        for (const auto &h : headings)
            for (int i = 0; i < 3; ++i)
                if (!h.lines[i].isEmpty())
                    band.add(Item::text(h.x, y + 1 + i * 3.5, h.lines[i]).points(6));
        // The detail band makes the same choice at the same 208 mm; the two have to change
        // together, or the values would stand under the wrong heading.
        if (layout.ownerColumn) {
            band.add(Item::text(208, y + 1, u"Одгајивач-Власник"_s).points(6));
            band.add(Item::text(208, y + 4.5, u"Место"_s).points(6));
        } else {
            band.add(Item::text(208, y + 1, u"ХИД (ИД број газдинства)"_s).points(6));
            band.add(Item::text(208, y + 4.5, u"Адреса (улица и број)"_s).points(6));
            band.add(Item::text(208, y + 8, u"Место"_s).points(6));
        }
        band.add(Item::text(12, y + 4.5, layout.animalHeading).points(6));
        band.add(Item::text(80, y + 4.5, layout.damHeading).points(6));
        if (layout.parity)
            band.add(Item::text(196, y + 1, u"Паритет"_s).points(6));
        if (layout.framed)
            band.add(Item::box(-1, y, width + 1, 11.5));
        else
            band.add(Item::line(0, y + 11.5, width, y + 11.5));
    };
    report::Band &page = def.addBand(report::Band::pageHeader(12));
    addHeadings(page, 0);
    // The first page has them in the heading block, under the title.
    if (layout.headingsInBlock)
        page.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };
    // With the headings inside, the block is 40 mm high: they begin at 27 and their lower rule is
    // at 27 + 11.5 = 38.5. Without them the last text, the date, stands at 17 and 26 mm are
    // enough.
    report::Band &head = def.addBand(report::Band::groupHeader(u"owner"_s, layout.headingsInBlock ? 40 : 26));
    head.add(Item::text(0, 0, setting(u"NAZIVFIRME"_s).left(45)).bold());
    head.add(Item::text(0, 5, setting(u"Adresa"_s).left(64)));
    head.add(Item::text(0, 9, setting(u"Mesto"_s).left(64)));
    head.add(Item::text(0, 13, setting(u"Telefoni"_s).left(64)));
    // The letterhead's emblem beside the organisation's lines, before the title.
    head.add(cattle::cards::logo(72, 0).size(16, 13));
    head.add(report::titleText(90, 2, layout.title));
    head.add(Item::text(105, 10, u"ЗА"_s));
    // The count is repeated on each row of the extract, so the heading gets the same number from
    // whichever row it reads.
    head.add(Item::field(112, 10, u"UKGRLA"_s, u"@n6b"_s));
    head.add(Item::text(128, 10, u"ГРЛА ГОВЕДА"_s));
    // The owner at the right, unless each line names him.
    const auto picture = [&layout](const QString &field, const QString &shared) {
        // A picture set in the layout for a field wins over the shared one passed by the caller.
        // This holds for the owner's block here and for the table of detail fields.
        return layout.pictures.value(field, shared);
    };
    if (!layout.ownerColumn) {
        head.add(Item::field(210, 0, u"VLA:IME"_s, picture(u"VLA:IME"_s, u"@s25"_s)));
        head.add(Item::field(210, 4, u"VLA:ADRESA"_s, picture(u"VLA:ADRESA"_s, u"@s25"_s)));
        head.add(Item::field(210, 8, u"MES:NAZIV"_s, picture(u"MES:NAZIV"_s, u"@s25"_s)));
        head.add(Item::field(210, 12, u"VLA:BPG"_s, picture(u"VLA:BPG"_s, u"@s12"_s)));
    }
    head.add(Item::text(210, 17, u"ДАТУМ: "_s + core::Picture::cached(u"@d5"_s).format(reportDay)));
    if (layout.headingsInBlock)
        addHeadings(head, 27);
    // Four lines of 7 points, 3.5 mm apart: the identifier on the last ends under the
    // next animal's name unless the block is 14 mm high.
    report::Band &detail = def.addBand(report::Band::detail(14));
    // A field without a picture is a date. The places in millimetres answer to the headings above,
    // so a column is moved in both tables.
    const struct { double x, y; const char16_t *field, *picture; } fields[] = {
        {0, 3.5, u"MATBR", u"@n5"}, {12, 0, u"IME_GRLA", u"@s20"}, {12, 3.5, u"TETOVIR_GR", u"@s13"},
        {12, 7, u"HBRB", u"@s13"}, {40, 7, u"DEOGME", u"@s1"}, {12, 10.5, u"IDG", u"@s13"},
        {52, 0, u"DATUM", nullptr}, {52, 3.5, u"REGISTAR", u"@s14"}, {52, 7, u"RBNASMOTRI", u"@n6B"},
        {80, 0, u"BIK", u"@s35"}, {80, 3.5, u"TM", u"@s13"}, {100, 3.5, u"HBMAJKE", u"@s20"}, {132, 3.5, u"DEOMAJKE", u"@s1"},
        {80, 7, u"IDMAJKE", u"@s13"}, {138, 3.5, u"DATUMTT", nullptr}, {154, 3.5, u"DATUMOS", nullptr},
        {170, 3.5, u"RASA", u"@s25"},
    };
    for (const auto &f : fields) {
        const QString field = QString::fromUtf16(f.field);
        // Of the fields without a picture, DATUM takes the layout's picture for birth dates, and
        // DATUMTT and DATUMOS take the one for events.
        const QString shared = f.picture ? QString::fromUtf16(f.picture)
                               : field == u"DATUM"_s ? layout.bornPicture
                                                     : layout.eventPicture;
        detail.add(Item::field(f.x, f.y, field, picture(field, shared)).points(7));
    }
    // The short number shares the last line with the identifier, which begins at 12.
    if (layout.shortNumber)
        detail.add(Item::field(34, 10.5, u"ID4"_s, u"@s4"_s).points(7));
    if (layout.ownerColumn) {
        detail.add(Item::field(208, 0, u"VLA:IME"_s, u"@s25"_s).points(7));
        detail.add(Item::field(208, 7, u"MES:NAZIV"_s, u"@s25"_s).points(7));
    } else {
        detail.add(Item::field(208, 0, u"HID"_s, u"@s12"_s).points(7));
        detail.add(Item::field(208, 3.5, u"HIDADRESA"_s, u"@s50"_s).points(7));
        detail.add(Item::field(208, 7, u"HIDMESTO"_s, u"@s50"_s).points(7));
    }
    // Tested by the same flag as its heading, so that the column at 196 appears with both parts or
    // with neither.
    if (layout.parity)
        detail.add(Item::field(196, 3.5, u"PARITET"_s, u"@n2b"_s).points(7));
    if (layout.framed) {
        // Starting at -1 with a width of width + 1, the frame ends exactly at the right margin,
        // like that of the headings.
        detail.add(Item::box(-1, -0.5, width + 1, 14.5));
        detail.add(Item::line(37, 8.8, 39.5, 8.8));     // before the animal's part
        detail.add(Item::line(129, 5.3, 131.5, 5.3));   // before the dam's part
    }
    report::Band &close = def.addBand(report::Band::groupFooter(u"owner"_s, 24));
    // One flag of the layout answers both of the questions about further signatures. A
    // signatureDay of 0 comes from the layouts made without a date.
    cattle::extracts::addExtractSignatures(close, {.dayLine = layout.dayLine}, setting(u"NAZIVFIRME"_s).left(45), layout.threeSignatures, layout.threeSignatures,
                             setting(u"NazivGOO"_s), setting(u"MestoGOO"_s), layout.signatureDay);
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    // The mark given by the sending, cut to 30 characters; an unsent extract has an empty text
    // here.
    foot.add(Item::text(0, 1, mark.left(30)).bold());
    foot.add(Item::text(250, 1, u"Strana"_s));
    foot.add(Item::pageNumber(262, 1));
    // The frames start a millimetre left of the columns: the left margin is a
    // millimetre narrower and everything a millimetre further in, the same
    // place on the sheet, so that the frames start at the margin.
    if (layout.framed) {
        // This has to follow the last added item, since it moves what the bands hold at this
        // moment. A frame from -1 to width then runs from 0 to width + 1, and the narrower margin
        // makes the content a millimetre wider, so the right end still meets the right margin.
        def.page.margins.setLeft(def.page.margins.left() - 1);
        for (report::Band &band : def.bands) {
            for (Item &item : band.items) {
                item.rect.translate(1, 0);
                // Rectangle and line are both moved, whichever of them the item is drawn from, so
                // texts, boxes and rules keep their places towards each other.
                item.line_.translate(1, 0);
            }
        }
    }
    processor = std::make_unique<OrderProcessor>(*rows);
    controller = std::make_unique<report::ReportController>(def, *processor);
    controller->setProgressTitle(u"Report GRLA"_s);
    // Without a document name, as in the supplements of an order, the controller gets no document
    // details.
    if (!layout.documentName.isEmpty())
        controller->setDocumentInfo(extractDocument(layout.documentName));
}

// Defined where the report classes are fully known, which the owning pointers need in order to
// delete their objects.
OrderPrint::~OrderPrint() = default;

void registerOrderWindows(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    ex::registerOrderWindows<KraveOrders>(registry);
    registry.add(u"BrowseIzvod"_s, ProcedureKind::ListWindow, SessionUse::OwnSession, &ui::ListWindow::run<BrowseIzvod>);
    registry.add(u"IzvodZaOOO"_s, ProcedureKind::Report, SessionUse::CallersSession, &extractForOrganisation);
    // The window gets a session of its own, so the work table's name set in declare, the fill and
    // the prints started from the list all stay on that session. The organisation's extract above
    // needs no such table and runs on its caller's.
    registry.add(u"IzvodZaPrvotelke"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<IzvodZaPrvotelke>);
}

} // namespace krave::extracts
