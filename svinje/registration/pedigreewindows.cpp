// The pedigree orders' windows: the list of orders "PEDIGREI" with the head's
// form (numbered on save as the requests are, the breeder's pigs put on a new
// order at once when asked), one order's lines "STAVKE PEDIGREA" with the
// line's form filled from the register, the printed request and the XML file.

#include "svinjepedigreeorders.h"

#include "requests.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/registers/registerxml.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/extracts/pedigreeorders.h"
#include "common/extracts/pedigreeorderwindows.h"

#include "platform/core/clippedtext.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

namespace ex = common::extracts;
using J = data::View::Join;
using PNF = PEDNS::F;
using PSF = PEDSS::F;

// The order's breeder and the breeder's place, read by the order's code.
// A breeder not in the register is an empty one; one that cannot be read
// carries the failure, and nothing is printed, written or filled in from it.
struct OrderBreeder
{
    // Just SH_VLASNIKA, IME, ADRESA and SIFRA are ever filled here; the other fields of the record
    // keep their defaults, so don't read them from this copy.
    VLASNICI owner;
    QString place;
    // Test this before using the other two: a good result with an empty owner means the code is
    // not in the register, a failed one means nothing is known about it.
    data::Result read;
};

// Each stage leaves its result in `read` and the first failure returns at once, with owner and
// place still empty. printRequest, writePedigreeXml and the order form's takeBreeder all rely on
// that.
OrderBreeder breederOf(data::Session &session, const QString &code)
{
    OrderBreeder b;
    if (b.read = data::openTableList(session, {&VLASNICI::def(), &MESTA::def()}); !b.read)
        return b;
    // The outer join keeps a breeder whose place code has no row in MESTA; an inner join would
    // make such a breeder look unregistered. The place then comes back empty.
    data::Statement st(session, u"SELECT v.IME, v.ADRESA, v.SIFRA, m.NAZIV FROM {VLASNICI} v LEFT JOIN {MESTA} m ON "
                                "m.SH_MESTA = v.SH_MESTA WHERE v.SH_VLASNIKA = :vla"_s);
    st.bind(u"vla"_s, core::clipped(code));
    if (b.read = st.exec(); !b.read)
        return b;
    // The code is copied in only when a row came, so an empty owner.SH_VLASNIKA also marks a
    // breeder that was not found.
    if (st.next()) {
        b.owner.SH_VLASNIKA = core::clipped(code);
        b.owner.IME = core::clipped(st.value(0));
        b.owner.ADRESA = core::clipped(st.value(1));
        b.owner.SIFRA = core::clipped(st.value(2));
        b.place = core::clipped(st.value(3));
    }
    // next() gives false both at the end of the rows and on a broken read. Without this line a
    // lost connection would pass for a breeder who is not in the register.
    b.read = st.readResult();
    return b;
}

// `what` is the middle of a sentence: it follows "pa " and a full stop is added after it, so pass
// a lower-case clause without one. "nalog nije odštampan" gives "Odgajivač naloga nije pročitan,
// pa nalog nije odštampan."
QString breederUnread(const data::Result &r, const QString &what)
{
    return failureText(u"Odgajivač naloga nije pročitan, pa "_s + what
                           + u". Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s,
                       r);
}

// ---- PedigreNalozi ----

void pedigreeOrders(ui::ListWindow &, ui::ListDeclaration &declaration)
{
    ui::ListOf<PEDNS> d;
    d.title = u"PEDIGREI"_s;
    d.form = u"UpdatePEDNS"_s;
    // An outer join, so that an order whose breeder is missing from the register still shows, with
    // an empty name. The returned value tells the NAZIV column below to read from VLASNICI instead
    // of the order.
    const auto owner = d.join<VLASNICI>(J::LeftOuter, {{PNF::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    d.order(u"&1) BROJ"_s, PEDNS::Key::PO_BROJU, ui::LocatorKind::Step).locatorField = PNF::BROJ.index;
    d.column(u"BROJ"_s, PNF::BROJ, u"@n06"_s).alignment = Qt::AlignCenter;
    d.column(u"DATUM"_s, PNF::DATUM, u"@d5."_s);
    d.column(u"SIFRA"_s, PNF::SH_VLASNIKA, u"@s4"_s).group = u"ODGAJIVAČ"_s;
    d.column(owner, u"NAZIV"_s, VLASNICI::F::IME, u"@s25"_s).group = u"ODGAJIVAČ"_s;
    d.column(u"BROJ GRLA"_s, PNF::BROJGRLA, u"@n7"_s);
    d.column(u"NAZIV KUPCA"_s, PNF::NAZIV_V, u"@s30"_s);
    d.column(u"MESTO KUPCA"_s, PNF::MESTO_V, u"@s30"_s);
    d.column(u"DATUM KODA"_s, PNF::DATUM_KODA, u"@d5.b"_s);
    d.column(u"KOD"_s, PNF::KOD, u"@s15"_s);
    notEditedInPlace(d);
    // A finished order is only drawn in red: it stays open to every change.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // The 0 picks the order's own table in the joined row, as GOTOV is a field of PEDNS and
        // not of the joined breeder.
        if (list.view().value(row, 0, PNF::GOTOV.index).toInt() != 0) {
            c.text = ex::orderparts::lockedColour();
            // The selected row gets the colour as its background, so a finished order can be told
            // apart under the selection too.
            c.selectedBackground = ex::orderparts::lockedColour();
        }
        return c;
    };
    d.queryFromColumns();
    d.action(ex::orderparts::rowProcedure(u"print"_s, u"ISPIS"_s, u"IspisPedigrea"_s));
    d.action(ex::orderparts::rowProcedure(u"lines"_s, u"&STAVKE PEDIGREA"_s, u"StavkePedigrea"_s));
    ui::ListAction &send = d.action(ex::orderparts::rowProcedure(u"export"_s, u"IZVOZ"_s, u"PosaljiSvinjeDrugojOOO"_s));
    send.inMenu = false;
    d.action(ex::orderparts::rowProcedure(u"xml"_s, u"&XML"_s, u"Pedigre2XML"_s));
    declaration = d;
}

// ---- UpdatePEDNS ----

class PedigreeOrderForm : public ui::FormOf<PEDNS>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form PEDNS"_s);
        addTab(u"&1) General"_s);
        // Fields that read together share a row, so that the header stands in
        // one column and each captioned group keeps its fields under its caption.
        ui::FormField &number = entry(u"BROJ:"_s, PNF::BROJ, u"@n06"_s);
        date(u"DATUM:"_s, PNF::DATUM, u"@d5."_s).inRowOf(number, ui::RowPrompt::With);
        entry(u"VLASNIK:"_s, PNF::SH_VLASNIKA, u"@s4"_s)
            .lookup({&VLASNICI::def(), VLASNICI::F::SH_VLASNIKA.index}, VLASNICI::Key::Po_ShVlasnika, u"BrowseVlasnici"_s)
            .onAccepted([this](ui::FormField &) {
                // The code is accepted whatever comes of this: takeBreeder tells a failed read
                // itself, and a code missing from the register does not hold the user in the
                // field.
                takeBreeder();
                return true;
            });
        // Bound to no field of the record: the tick lives in the control alone and save() reads it
        // from there.
        m_all = new QCheckBox(u"STAVI NA ZAHTEV SVA GRLA SA GAZDINSTVA"_s);
        m_all->setObjectName(u"SVAGRLA"_s);
        addControl(m_all);
        entry(u"NAZIV:"_s, PNF::NAZIV_PED, u"@s50"_s);
        entry(u"ADRESA:"_s, PNF::ADRESA_PED, u"@s50"_s);
        addControl(new QLabel(u"PEDIGRE FAKTURISATI:"_s));
        entry(u"NAZIV:"_s, PNF::NAZIV_FAK, u"@s50"_s);
        ui::FormField &invoiceAddress = entry(u"ADRESA:"_s, PNF::ADRESA_FAK, u"@s50"_s);
        entry(u"PIB:"_s, PNF::PIB_FAK, u"@s15"_s).inRowOf(invoiceAddress, ui::RowPrompt::With);
        auto *buyer = new QLabel(u"Opcioni podaci (podaci o novom vlasniku pri unosu grla na zahtevu za pedigre)"_s);
        buyer->setWordWrap(true);
        addControl(buyer);
        entry(u"NAZIV:"_s, PNF::NAZIV_V, u"@s30"_s);
        entry(u"ADRESA:"_s, PNF::ADRESA_V, u"@s30"_s);
        ui::FormField &buyersPlace = entry(u"MESTO:"_s, PNF::MESTO_V, u"@s30"_s);
        checkBox(PNF::GOTOV, u"GOTOV"_s).inRowOf(buyersPlace);
    }

    // The pigs can be put on only while the order is new; save() leaves for a change before it
    // looks at the tick, so a visible box would promise something that does not happen.
    void onRefresh() override { m_all->setVisible(formRequest() == ui::RequestCode::Insert); }

    // A code picked from the list arrives here, a typed one through onAccepted; both must lead to
    // takeBreeder or the name and address would stay those of the earlier breeder.
    void onLookupPicked(ui::FormField &) override { takeBreeder(); }

    // A typed number another order has stops the save here.
    bool validate() override
    {
        return typedNumberFree(*this, record().BROJ, [this](qint32 n) {
            return ex::pedigreeOrderExists(*session(), pedigreeOrderProfile(), quint32(n));
        }, u"Pedigre sa tim rednim brojem već postoji!"_s);
    }

    // A new order without a number takes the next one; then, when asked, the
    // breeder's pigs go on it.
    bool save() override
    {
        if (formRequest() != ui::RequestCode::Insert)
            return FormOf::save();
        PEDNS &head = record();
        // The head has to be stored, with its final number, before anything else: the batch below
        // writes lines under head.BROJ. When it can't be stored the save fails here and no pig is
        // added.
        if (!insertNumbered(*this, head.BROJ, [this](data::Result *error) {
            return qint32(ex::nextPedigreeOrder(*session(), pedigreeOrderProfile(), error));
        }))
            return false;
        if (!m_all->isChecked())
            return true;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.setWindowTitle(u"OBRADA U TOKU..."_s);
        // The batch can't be broken off by the user; only a failure ends it early.
        progress.setCancellable(false);
        progress.setText(u"00000"_s);
        progress.show();
        int added = 0;
        // `added` is used after a failure as well, for the message. The callback shows the running
        // count padded with spaces to five places, so 7 replaces the opening "00000" with four
        // spaces and a 7.
        const data::Result batch = addHoldingPigs(*session(), head.BROJ, head.SH_VLASNIKA, &added, [&](int n) {
            progress.setText(u"%1"_s.arg(n, 5));
            progress.keepGoing();
        });
        progress.close();
        // A failed batch does not fail the save, because the head is already stored and a second
        // save would be a second insert. If 12 pigs went on before the failure, the message says
        // 12 and sends the user to the order's lines for the rest.
        if (!batch)
            tell(window(), u"Na nalog je stavljeno %1 grla, ostala grla gazdinstva nisu. Nalog je sačuvan: dodajte "
                           "ostala grla na stavkama naloga.\n"_s.arg(added)
                               + batch.text());
        // Counted from the stored lines and not taken from `added`, so the head agrees with the
        // table after a batch that stopped halfway too.
        head.BROJGRLA = ex::pedigreeItemCount(*session(), pedigreeOrderProfile(), quint32(head.BROJ));
        return true;
    }

private:
    // The breeder's name and "place, address" follow the accepted code.
    void takeBreeder()
    {
        // Clearing the code leaves the name and address as they stand.
        if (record().SH_VLASNIKA.trimmed().isEmpty())
            return;
        const OrderBreeder b = breederOf(*session(), record().SH_VLASNIKA);
        // On a failed read both fields keep their values. A code that is simply not registered
        // passes this test with an empty owner, and the lines below then blank the name and
        // address.
        if (!b.read) {
            tell(window(), breederUnread(b.read, u"njegov naziv i adresa nisu upisani"_s));
            return;
        }
        // Overwrites whatever was typed by hand in these two fields, each time a code is accepted
        // or picked.
        record().NAZIV_PED = b.owner.IME;
        record().ADRESA_PED = core::joinedPresent({b.place.trimmed(), core::clipped(b.owner.ADRESA)}, {u", "_s});
        refresh();
    }

    QCheckBox *m_all = nullptr;
};

// ---- StavkePedigrea ----

class PedigreeLines : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        // The order is noted once, as the window opens, since the PEDNS buffer belongs to the
        // session and may hold another order by the time shutdown() recounts.
        m_order = session()->record<PEDNS>().BROJ;
        ui::ListOf<PEDSS> d;
        d.title = u"STAVKE PEDIGREA"_s;
        d.form = u"UpdatePEDSS"_s;
        d.order(u"&1) TETOVIR"_s, PEDSS::Key::PO_TETOVIRU, ui::LocatorKind::Step).locatorField = PSF::TETOVIR.index;
        d.column(u"TETOVIR"_s, PSF::TETOVIR, u"@s9"_s);
        d.column(u"ID"_s, PSF::ID, u"@s18"_s);
        d.column(u"RASA"_s, PSF::RASA, u"@s20"_s);
        d.column(u"HBRB"_s, PSF::HBRB, u"@s19"_s);
        d.column(u"DATUM R"_s, PSF::DATUMR, u"@d5."_s);
        d.column(u"KATEGORIJA"_s, PSF::KATEGORIJA, u"@s19"_s);
        d.column(u"TETOVIR O"_s, PSF::TETOVIR_O, u"@s19"_s);
        d.column(u"TETOVIR M"_s, PSF::TETOVIR_M, u"@s19"_s);
        d.column(u"DATUM PRI"_s, PSF::DATUM_PRI, u"@d5.b"_s);
        d.column(u"TETOVIR NER"_s, PSF::TETOVIR_NER, u"@s19"_s);
        notEditedInPlace(d);
        // The value's name has to match the word "broj" in the filter below; the number is
        // captured by copy and does not follow the buffer.
        d.value(u"broj"_s, [n = m_order] { return n; });
        d.filter = u"PSS:BROJ = broj"_s;
        // startup() asks for this total by the same name to write the count label, so rename them
        // together.
        d.total(u"UKUPNOGRLA"_s, ui::ListTotal::Count);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPedigrea"_s});
        declaration = d;
    }

    int startup() override
    {
        // A level other than 0 means the base window did not start; it is passed on and no count
        // label is made.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        countLabel(*this, u"UKUPNOGRLA"_s,
                   [this] { return u"Ukupno grla: %1"_s.arg(list()->total(u"UKUPNOGRLA"_s).toLongLong()); });
        return 0;
    }

    // The order's head takes the count of its lines.
    void shutdown() override
    {
        // The recount always goes to the order these lines belong to, but the buffer is touched
        // only if it still holds that order. With lines opened for order 12 and the buffer now on
        // 15, order 15 keeps its own BROJGRLA.
        if (ex::recountPedigreeOrder(*session(), pedigreeOrderProfile(), quint32(m_order))
            && session()->record<PEDNS>().BROJ == m_order)
            session()->record<PEDNS>().BROJGRLA = ex::pedigreeItemCount(*session(), pedigreeOrderProfile(), quint32(m_order));
        ListWindow::shutdown();
    }

private:
    qint32 m_order = 0;
};

// ---- UpdatePEDSS ----

class PedigreeLineForm : public ui::FormOf<PEDSS>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form PEDSS"_s);
        addTab(u"&1) General"_s);
        // The tattoo is sought with the owner's code that stands in the SVINJE buffer, which is
        // why afterOpen() and fill() both put the breeder there.
        entry(u"TETOVIR:"_s, PSF::TETOVIR, u"@s9"_s)
            .lookup({&SVINJE::def(), SVINJE::F::TETOVIR.index}, SVINJE::Key::PO_V_TET, u"SvinjeVlasnika"_s)
            .onAccepted([this](ui::FormField &) {
                // The tattoo is accepted even when no pig is found, so the remaining fields can be
                // typed by hand.
                fill();
                return true;
            });
        entry(u"ID:"_s, PSF::ID, u"@s18"_s);
        entry(u"BROJGOO:"_s, PSF::BROJGOO, u"@s19"_s);
        entry(u"RASA:"_s, PSF::RASA, u"@s20"_s);
        entry(u"HBRB:"_s, PSF::HBRB, u"@s19"_s);
        date(u"DATUMR:"_s, PSF::DATUMR, u"@d5."_s);
        entry(u"KATEGORIJA:"_s, PSF::KATEGORIJA, u"@s19"_s);
        entry(u"TETOVIR O:"_s, PSF::TETOVIR_O, u"@s19"_s);
        entry(u"HBRB O:"_s, PSF::HBRB_O, u"@s19"_s);
        entry(u"TETOVIR M:"_s, PSF::TETOVIR_M, u"@s19"_s);
        entry(u"HBRB M:"_s, PSF::HBRB_M, u"@s19"_s);
        date(u"DATUM PRI:"_s, PSF::DATUM_PRI, u"@d5.b"_s);
        entry(u"TETOVIR NER:"_s, PSF::TETOVIR_NER, u"@s19"_s);
        entry(u"RASA NER:"_s, PSF::RASA_NER, u"@s20"_s);
        entry(u"HBRB NER:"_s, PSF::HBRB_NER, u"@s19"_s);
    }

    // This number ties the line to its order; PedigreeLines filters on it, so a line without it
    // would not appear in the order's list.
    void primeRecord() override { record().BROJ = record<PEDNS>().BROJ; }

    // The tattoo is looked up among the order's breeder's pigs, whom the
    // picker lists.
    void afterOpen() override
    {
        const QString breeder = core::clipped(record<PEDNS>().SH_VLASNIKA);
        // Set before the base afterOpen() runs, so that lookups made from there on already have
        // the breeder.
        record<SVINJE>().SH_VLASNIKA = breeder;
        VLASNICI &owner = record<VLASNICI>();
        owner.SH_VLASNIKA = breeder;
        // The fetch goes by the code just put in the buffer. If it fails the whole buffer is
        // emptied, so that no earlier owner's details stay behind, and the code alone is put back
        // after it.
        if (!session()->access<VLASNICI>().open() || !session()->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika))
            owner = VLASNICI();
        owner.SH_VLASNIKA = breeder;
        FormOf::afterOpen();
        // The tattoo a line opens with counts as already filled, so that accepting it unchanged
        // does not fetch the pig again. On an empty new line this is empty.
        m_filled = core::clipped(record().TETOVIR);
    }

    void onLookupPicked(ui::FormField &) override { fill(); }

private:
    // A new line takes a newly named pig's values; a change takes nothing.
    void fill()
    {
        // Done ahead of the early return, so the breeder is back in the buffer on a change or an
        // empty tattoo as well.
        record<SVINJE>().SH_VLASNIKA = core::clipped(record<PEDNS>().SH_VLASNIKA);
        const QString tattoo = core::clipped(record().TETOVIR);
        // Comparing with the last filled tattoo protects corrections made by hand: after a fill
        // for 123, accepting 123 again does nothing, while 124 fetches anew.
        if (formRequest() != ui::RequestCode::Insert || tattoo.isEmpty() || tattoo == m_filled)
            return;
        bool found = false;
        // The result and `found` answer different questions: the first whether the register could
        // be read, the second whether it has the pig. On a failure m_filled is left alone, so
        // typing the same tattoo again tries once more, as the message asks.
        if (const data::Result r = fillPedigreeLine(*session(), record<PEDNS>().SH_VLASNIKA, tattoo, record(), &found); !r) {
            tell(window(), failureText(u"Podaci grla nisu pročitani iz registra, pa stavka nije popunjena. Proverite "
                                       "vezu sa bazom i upišite tetovir ponovo."_s,
                                       r));
            return;
        }
        // A tattoo that was not found is not remembered, so accepting it again searches again.
        if (found)
            m_filled = tattoo;
        refresh();
    }

    QString m_filled;
};

// ---- IspisPedigrea, Pedigre2XML ----

std::unique_ptr<report::ViewReport> printRequest(data::Session &s, const ui::ProcedureCall &call)
{
    // A copy, so the order being printed stays the same whatever the reads that follow do to the
    // session's buffer.
    const PEDNS order = s.record<PEDNS>();
    const OrderBreeder b = breederOf(s, order.SH_VLASNIKA);
    if (!b.read) {
        tell(call.caller, breederUnread(b.read, u"nalog nije odštampan"_s));
        // No report is returned for an unread breeder, as the request would otherwise go out
        // without a name and place, just like that of an unregistered one.
        return nullptr;
    }
    return pedigreeRequestPrint(s, order, b.owner.IME, b.place);
}

ui::ResponseCode writePedigreeXml(data::Session &s, const ui::ProcedureCall &call)
{
    const PEDNS order = s.record<PEDNS>();
    const OrderBreeder breeder = breederOf(s, order.SH_VLASNIKA);
    if (!breeder.read) {
        tell(call.caller, breederUnread(breeder.read, u"datoteka nije kreirana"_s));
        return ui::ResponseCode::Cancelled;
    }
    // Goes into both the file's path and its content; it is empty when the breeder is not in the
    // register.
    const QString code = breeder.owner.SIFRA;
    const QString path = pedigreeXmlPath(order.BROJ, code);
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
    progress.setWindowTitle(u"IZVOZ u XML"_s);
    progress.setCancellable(false);
    // A negative count is held to 0, so the bar never gets a range below zero.
    progress.setRange(qMax(0, ex::pedigreeItemCount(s, pedigreeOrderProfile(), quint32(order.BROJ))));
    progress.show();
    // The bar moves on by each line put into the file.
    const QString failure = writeFile(path, pedigreeOrderXml(s, order, code, [&progress] { progress.step(); }));
    // Closed first, so the message about the written file does not come up with the progress
    // window still open.
    progress.close();
    return toldWritten(call.caller, path, failure);
}

} // namespace

void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The list has a session of its own, while the lines window and the XML export run in their
    // caller's: they read the order from its PEDNS buffer and would not find it there in a fresh
    // session.
    registry.add(u"PedigreNalozi"_s, K::ListWindow, S::OwnSession, declaredList(&pedigreeOrders));
    registry.add(ui::FormWindow::procedure<PedigreeOrderForm>(u"UpdatePEDNS"_s));
    registry.add(u"StavkePedigrea"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<PedigreeLines>);
    registry.add(ui::FormWindow::procedure<PedigreeLineForm>(u"UpdatePEDSS"_s));
    addPrint(registry, u"IspisPedigrea"_s, &printRequest);
    registry.add(u"Pedigre2XML"_s, K::Process, S::CallersSession, onSession(&writePedigreeXml));
    // The menu's "MUS 4" to "MUS 6" have no forms yet.
    for (const QString &name : {u"OOO_MUS4"_s, u"OOO_MUS5"_s, u"OOO_MUS6"_s})
        registry.add(name, K::PlainWindow, S::OwnSession,
                     [name](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(name); });
}

} // namespace svinje
