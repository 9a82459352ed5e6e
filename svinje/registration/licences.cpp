// The requests for boar-use licences: the list of requests with its form
// (numbered on save, filled at once with the unlicensed boars when asked),
// one request's boars with their form, picker, print and bulk delete. The
// lines only copy what the register holds; nothing here writes a licence
// back into a pig.

#include "licences.h"

#include "registrationprocedures.h"
#include "requests.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/NDOZVOLE.h"
#include "svinje_dict/tables/SDOZVOLE.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;
using HF = NDOZVOLE::F;
using LF = SDOZVOLE::F;

// The boars a fill takes, over the register "s" and its owners "v".
QString licenceCandidates(const QString &pig)
{
    // The parameter is the table's alias, because the fill applies the same test to the boar
    // itself ("s") and to a rival with the same tattoo ("t"). A missing status is turned into an
    // empty text first; otherwise the comparison would be unknown in SQL and the boar would be
    // left out.
    return u"%1.POL = :muski AND COALESCE(%1.STATUS, '') <> :izlucen AND COALESCE(%1.BROJDOZVOLE, '') = ''"_s.arg(pig);
}

// Binds the two names that licenceCandidates puts into a statement. Each statement containing that
// text needs this call before it runs, and one call serves however often the text occurs in it.
void bindCandidates(data::Statement &st)
{
    st.bind(u"muski"_s, u"M"_s);
    st.bind(u"izlucen"_s, u"I"_s);
}


// ---- the requests ----

void licenceRequests(ui::ListWindow &, ui::ListDeclaration &declaration)
{
    ui::ListOf<NDOZVOLE> d;
    d.title = u"Dozvole o korišćenju nerasta"_s;
    d.form = u"UpdateNDOZVOLE"_s;
    d.order(u"&1)BROJU"_s, NDOZVOLE::Key::PO_BROJU, ui::LocatorKind::Step).locatorField = HF::BROJ.index;
    d.column(u"BROJ"_s, HF::BROJ, u"@n07"_s);
    d.column(u"DATUM"_s, HF::DATUM, u"@d5"_s);
    d.column(u"OPIS"_s, HF::OPIS, u"@s20"_s);
    notEditedInPlace(d);
    d.storeSortOrder = true;
    // The lines window takes its request from the session's NDOZVOLE buffer, so the action has to
    // go with the current row.
    d.action({.name = u"lines"_s, .text = u"STAVKE ZAHTEVA"_s, .procedure = u"StavkeZahtevaZaRegistraciju"_s,
              .withCurrentRow = true});
    declaration = d;
}

// The form of one request. A new request gets its date when it is primed and its number only on
// saving, and it can take over the boars in the same step.
class LicenceRequestForm : public ui::FormOf<NDOZVOLE>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form NDOZVOLE"_s);
        addTab(u"&1) General"_s);
        date(u"DATUM:"_s, HF::DATUM);
        entry(u"BROJ:"_s, HF::BROJ, u"@n07"_s);
        entry(u"OPIS:"_s, HF::OPIS, u"@s30"_s);
        // The box is tied to no field of the record. It is only read in save, after a new request
        // has been inserted, and it is hidden for every other kind of request.
        m_fill = new QCheckBox(u"PREUZMI GRLA"_s);
        m_fill->setObjectName(u"PREUZMIGRLA"_s);
        addControl(m_fill);
    }

    void primeRecord() override { record().DATUM = ui::AppState::instance().today(); }

    void onRefresh() override { m_fill->setVisible(formRequest() == ui::RequestCode::Insert); }

    // A typed number another request has stops the save here.
    bool validate() override
    {
        return typedNumberFree(*this, record().BROJ, [this](qint32 n) { return licenceRequestTaken(*session(), n); },
                               u"Zahtev sa tim rednim brojem već  postoji!"_s);
    }

    // A new request is numbered (insertNumbered), then filled when asked.
    bool save() override
    {
        // Only an insert needs a number and a fill; the rest is saved in the ordinary way.
        if (formRequest() != ui::RequestCode::Insert)
            return FormOf::save();
        NDOZVOLE &head = record();
        // The number ends up in head.BROJ, which is passed by reference. This has to succeed
        // before the fill, because the lines carry that number. On failure the form reports that
        // it has not saved, and no lines are attempted.
        if (!insertNumbered(*this, head.BROJ, [this](data::Result *error) {
            return nextLicenceRequestNumber(*session(), error);
        }))
            return false;
        // The request is already stored at this point, so trouble with the lines is only told and
        // save still returns true. Returning false would make the form treat a stored request as
        // unsaved.
        if (m_fill->isChecked()) {
            // Each override cursor needs its own restore. It is restored before the messages, so
            // they do not appear under the wait cursor.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const LicenceFill fill = fillLicenceRequest(*session(), head.BROJ);
            QApplication::restoreOverrideCursor();
            if (!fill.result)
                tell(window(), failureText(u"Zahtev je upisan, ali grla nisu preuzeta: zahtev je ostao bez stavki. "
                                           "Proverite vezu sa bazom, pa stavke dodajte u STAVKE ZAHTEVA ili obrišite "
                                           "zahtev i dodajte ga ponovo sa oznakom PREUZMI GRLA."_s,
                                           fill.result));
            else if (!fill.skipped.isEmpty())
                tell(window(), u"Tetovir je već na zahtevu, grlo nije preuzeto:\n"_s + fill.skipped.join(u"\n"_s),
                     ui::MessageIcon::Exclamation, u"PREUZMI GRLA"_s);
        }
        return true;
    }

private:
    QCheckBox *m_fill = nullptr;
};

// ---- one request's boars ----

void clearLicenceLines(ui::ListWindow &w)
{
    if (!ui::MessageBox::ask(u"Obriši sve stavke zahteva?"_s, u"OBRIŠI SVE"_s, u"DA|NE"_s, 2, w.window()))
        return;
    // The request is the one in the session's buffer. The lines go in a single DELETE, which is
    // why the message can say that the request is unchanged after a failure.
    if (const data::Result r = clearLicenceRequest(*w.session(), w.session()->record<NDOZVOLE>().BROJ); !r)
        tell(w.window(), failureText(u"Stavke zahteva nisu obrisane, zahtev je ostao kakav je bio. Proverite vezu "
                                     "sa bazom i pokušajte ponovo."_s,
                                     r));
}

// The lines of the request in the buffer; a new line takes its number in the form.
void licenceLines(ui::ListWindow &w, ui::ListDeclaration &declaration)
{
    ui::ListOf<SDOZVOLE> d;
    d.title = u"Stavke zahteva za registraciju"_s;
    d.form = u"UpdateSDOZVOLE"_s;
    d.order(u"&1) BROJ"_s, SDOZVOLE::Key::PO_BROJU, ui::LocatorKind::Step).locatorField = LF::TETOVIR.index;
    d.column(u"ID"_s, LF::ID, u"@s18"_s);
    d.column(u"TETOVIR"_s, LF::TETOVIR, u"@s9"_s);
    d.column(u"DATUM R."_s, LF::DATUMRODJENJA, u"@d5"_s);
    d.column(u"RASA"_s, LF::RASA, u"@s20"_s);
    d.column(u"PRIMEDBA"_s, LF::PRIMEDBA, u"@s30"_s);
    notEditedInPlace(d);
    // The number is copied when the list is declared, so the window stays with that request even
    // if the buffer moves to another one.
    d.value(u"broj"_s, [n = w.session()->record<NDOZVOLE>().BROJ] { return n; });
    d.filter = u"SDO:BROJ = broj"_s;
    d.countRows = true;
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisDozvoleNerasta"_s});
    // Handled in place and not by a procedure of its own, since it needs only this window and its
    // session.
    d.action({.name = u"clearAll"_s, .text = u"OBRIŠI SVE"_s,
              .run = [](ui::ListWindow &w, const data::FilterExpression &) { clearLicenceLines(w); }});
    declaration = d;
}

void licenceLinesBuilt(ui::ListWindow &w)
{
    hideStandardButtons(w);
    countLabel(w, u"count"_s, [&w] { return u"UKUPNO: %1"_s.arg(w.list()->totalRows()); });
}

// The form of one boar on a request. The identifier leads: accepting it or picking a boar from the
// lookup copies his values into the line, while the two show fields are only displayed from the
// register.
class LicenceLineForm : public ui::FormOf<SDOZVOLE>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form SDOZVOLE"_s);
        addTab(u"&1) General"_s);
        date(u"DATUM R:"_s, LF::DATUMRODJENJA);
        entry(u"PRIMEDBA:"_s, LF::PRIMEDBA, u"@s30"_s);
        // takeOver runs when the identifier is accepted, and its result decides whether the field
        // is accepted. A pick from the lookup comes through onLookupPicked and copies the same
        // values.
        entry(u"ID GRLA:"_s, LF::ID, u"@s18"_s)
            .lookup({&SVINJE::def(), SVINJE::F::ID.index}, SVINJE::Key::PO_ID, u"IzaberiNerastaZaDozvolu"_s)
            .onAccepted([this](ui::FormField &) { return takeOver(); });
        entry(u"TETOVIR:"_s, LF::TETOVIR, u"@s9"_s);
        // These two show the SVINJE buffer and not the line, so they are right only after readBoar
        // has filled or emptied that buffer.
        display(u"REDNI BROJ NA SMOTRI:"_s, ui::fieldOf<SVINJE>(SVINJE::F::SMOTRAREDBR.index), u"@n-14b"_s);
        display(u"DATUM SMOTRE:"_s, ui::fieldOf<SVINJE>(SVINJE::F::DATUMSMOTRE.index), u"@d6b"_s);
    }

    // Ties a new line to the request in the session's buffer. The form must therefore run in the
    // session of the lines window.
    void primeRecord() override { record().BROJ = record<NDOZVOLE>().BROJ; }

    // The boar of the line's identifier shows its last show.
    void onRefresh() override { (void)readBoar(); }

    // The result is dropped here because there is no field to hold back; takeOver has already told
    // of a failure.
    void onLookupPicked(ui::FormField &) override { (void)takeOver(); }

private:
    // The boar of the line's identifier into the SVINJE buffer (emptied when
    // the register holds no such boar, `found` then false) and his owner into
    // the VLASNICI buffer (emptied when there is no such owner). A failed read
    // of either is returned; a boar or owner not there is no failure.
    data::Result readBoar(bool *found = nullptr)
    {
        // The records are references to the session's shared buffers, so what is read here is also
        // what the display fields and takeOver see.
        data::Session &s = *session();
        SVINJE &pig = s.record<SVINJE>();
        VLASNICI &owner = s.record<VLASNICI>();
        // The whole buffer is emptied before the key is set, so nothing of the previous boar can
        // remain beside the new identifier.
        pig = SVINJE();
        pig.ID = record().ID;
        if (found)
            *found = false;
        // Without an identifier there is nothing to look for: the buffer is left empty, and this
        // counts as success with no boar found.
        if (record().ID.trimmed().isEmpty()) {
            pig = SVINJE();
            return {};
        }
        data::Result r = s.access<SVINJE>().open();
        // The fetch uses the identifier just placed in the buffer and runs only if the table
        // opened, so r holds the first failure.
        if (r)
            r = s.access<SVINJE>().fetch(SVINJE::Key::PO_ID);
        if (!r) {
            // The buffer still holds the identifier as a search key and would otherwise pass for a
            // boar.
            pig = SVINJE();
            return r.code() == data::RecordNotFound ? data::Result() : r;
        }
        // The boar must be read first, because his record supplies the owner's key.
        owner.SH_VLASNIKA = pig.SH_VLASNIKA;
        r = s.access<VLASNICI>().open();
        if (r)
            r = s.access<VLASNICI>().fetch(VLASNICI::def().primaryKey());
        // A missing owner empties the buffer but still counts the boar as found, so takeOver then
        // copies a blank owner's name. Only a real read failure returns here, with `found` still
        // false.
        if (!r) {
            owner = VLASNICI();
            if (r.code() != data::RecordNotFound)
                return r;
        }
        if (found)
            *found = true;
        return {};
    }

    // The line takes the boar's values over; a line without a boar takes
    // nothing. A boar or owner that cannot be read is told and nothing is
    // taken: false keeps the cursor in the identifier and OK from saving.
    bool takeOver()
    {
        // Nothing is copied until both reads have ended without failure, so the line never mixes
        // old and new values.
        bool found = false;
        if (const data::Result r = readBoar(&found); !r) {
            tell(window(), failureText(u"Podaci nerasta nisu preuzeti u stavku: nerast ili njegov vlasnik nije "
                                       "pročitan. Proverite vezu sa bazom i pokušajte ponovo."_s,
                                       r));
            return false;
        }
        // An unknown or empty identifier is accepted, and the line keeps what has been typed.
        if (!found)
            return true;
        const SVINJE &pig = record<SVINJE>();
        SDOZVOLE &line = record();
        line.ID = pig.ID;
        line.TETOVIR = pig.TETOVIR;
        line.RASA = pig.RASA;
        line.DATUMRODJENJA = pig.DATUM;
        line.SI = pig.SI;
        line.DATUMSELEKCIJSKESMOTRE = pig.DATUMSMOTRE;
        line.HB = pig.HB;
        line.RB = pig.RB;
        // This is the name from the buffer that readBoar has just filled for this boar, so the
        // copy must come after that call.
        line.VLASNIKGRLA = record<VLASNICI>().IME;
        // A boar chosen by hand may already have a licence, so its number and expiry are copied.
        // The fill writes blanks instead, since it takes only boars without a licence number.
        line.BROJDOZVOLE = pig.BROJDOZVOLE;
        line.DATUMVAZENJAD = pig.DATUMVAZENJAD;
        // The assignments change only the record; this brings the new values onto the form.
        refresh();
        return true;
    }
};

} // namespace

// Uses the shared numbering of requests and tells it only the head table; the rest of the profile
// keeps its defaults. A failure comes back through `error`.
qint32 nextLicenceRequestNumber(data::Session &session, data::Result *error)
{
    common::requests::RequestProfile requests;
    requests.head = u"NDOZVOLE"_s;
    return common::requests::nextRequestNumber(session, requests, error);
}

bool licenceRequestTaken(data::Session &session, qint32 number)
{
    return data::scalar(session, u"SELECT COUNT(*) FROM {NDOZVOLE} WHERE BROJ = :broj"_s, {{u"broj"_s, number}}).toInt()
           > 0;
}

// Copies the unlicensed boars into the request in one transaction, at most one for each tattoo. If
// boars A1 and A2 share tattoo 15 and the request lacks it, A1 is inserted and A2 is reported as
// skipped. If the request already has 15, both are skipped.
LicenceFill fillLicenceRequest(data::Session &session, qint32 number)
{
    LicenceFill out;
    // The && stops at the first failure and leaves it in out.result. A return here needs no
    // rollback, because no transaction has begun.
    if (!(out.result = session.access<SDOZVOLE>().open()) || !(out.result = session.begin()))
        return out;
    // In the condition below, a rival with a lower ID counts only if he is a candidate himself and
    // has an existing owner. Without that, a boar who cannot be inserted could keep out another
    // who can. Both tattoos are folded by the dialect before they are compared.
    const data::Dialect &d = session.dialect();
    // The first boar by ID of each tattoo the request does not have yet.
    const QString fresh =
        u"NOT EXISTS (SELECT 1 FROM {SDOZVOLE} l WHERE l.BROJ = :broj AND %1 = %2) AND NOT EXISTS (SELECT 1 FROM "
        "{SVINJE} t JOIN {VLASNICI} w ON w.SH_VLASNIKA = t.SH_VLASNIKA WHERE %3 AND %4 = %2 AND t.ID < s.ID)"_s
            .arg(d.fold(u"l.TETOVIR"_s), d.fold(u"s.TETOVIR"_s), licenceCandidates(u"t"_s), d.fold(u"t.TETOVIR"_s));
    // Both statements share this text, so a candidate is either inserted or listed as skipped. The
    // inner join leaves out boars whose owner does not exist, and these appear in neither.
    const QString from = u" FROM {SVINJE} s JOIN {VLASNICI} v ON v.SH_VLASNIKA = s.SH_VLASNIKA WHERE "_s + licenceCandidates(u"s"_s);
    // This must run before the insert. Afterwards the request would hold every tattoo just added,
    // and the inserted boars would be listed as skipped too.
    data::Statement skipped(session, u"SELECT s.TETOVIR, s.ID"_s + from + u" AND NOT ("_s + fresh + u") ORDER BY s.TETOVIR, s.ID"_s);
    bindCandidates(skipped);
    skipped.bind(u"broj"_s, number);
    if ((out.result = skipped.exec()))
        while (skipped.next())
            out.skipped << u"%1 (%2)"_s.arg(skipped.value(0).toString().trimmed(), skipped.value(1).toString().trimmed());
    // Separates the end of the rows from a broken read; without it the insert would go on with an
    // incomplete list of skipped boars.
    if (out.result)
        out.result = skipped.readResult();
    // One INSERT from a SELECT copies all the boars at once. The remark and licence number start
    // empty and the expiry date at 0.
    if (out.result) {
        data::Statement insert(session,
                               u"INSERT INTO {SDOZVOLE} (BROJ, TETOVIR, RASA, ID, DATUMRODJENJA, SI, DATUMSELEKCIJSKESMOTRE, "
                               "HB, RB, PRIMEDBA, VLASNIKGRLA, BROJDOZVOLE, DATUMVAZENJAD) SELECT :broj, s.TETOVIR, s.RASA, "
                               "s.ID, s.DATUM, s.SI, s.DATUMSMOTRE, s.HB, s.RB, '', v.IME, '', 0"_s
                                   + from + u" AND "_s + fresh);
        bindCandidates(insert);
        insert.bind(u"broj"_s, number);
        if ((out.result = insert.exec()))
            out.lines = insert.rowsAffected();
    }
    // A failed commit ends here as well. The rollback's own result is ignored so that out.result
    // keeps the first cause, and the count and the skipped list are reset because nothing has been
    // stored.
    if (!out.result || !(out.result = session.commit())) {
        (void)session.rollback();
        out.lines = 0;
        out.skipped.clear();
    }
    return out;
}

data::Result clearLicenceRequest(data::Session &session, qint32 number)
{
    if (data::Result r = session.access<SDOZVOLE>().open(); !r)
        return r;
    return data::exec(session, u"DELETE FROM {SDOZVOLE} WHERE BROJ = :broj"_s, {{u"broj"_s, number}});
}

// Prints the request that the session's NDOZVOLE buffer holds at the time of the call; that record
// must be set beforehand.
std::unique_ptr<report::ViewReport> licenceRequestPrint(data::Session &session)
{
    using A = report::Align;
    const ui::AppState &state = ui::AppState::instance();
    const core::Clock &clock = core::Clock::current();
    QList<Item> header{report::titleText(130, 1, u"ZAHTEV"_s), Item::text(126, 8, u"za izdavanje"_s),
                       report::titleText(82, 13, u"DOZVOLE O KORIŠĆENJU NERASTA U PRIPLODU"_s)};
    // The three settings stand at heights 24, 29 and 34, each cut to 64 characters.
    for (int i = 0; i < 3; ++i)
        header << Item::text(0, 24 + 5 * i, state.setting(QStringList{u"NAZIVFIRME"_s, u"ADRESA"_s, u"MESTO"_s}[i]).left(64));
    QList<Item> closing{Item::text(120, 14, u"(M.P.)"_s), Item::line(180, 18, 270, 18),
                        Item::text(200, 19, u"Podnosilac zahteva"_s),
                        Item::text(180, 24, state.setting(u"NAZIVFIRME"_s).left(64))};
    const char *notes[] = {"NAPOMENA", "Potrebna dokumentacija", "1) Fotokopija zapisnika o održanoj selekcijskoj smotri",
                           "(osim za mlade nerastove koji se prvi put uvode u priplod u periodu između dve smotre)",
                           "2) Fotokopija originalnog pedigrea"};
    // The notes stand 6 apart, from 36 to 60, with only the first in bold. The closing height of
    // 70 has to leave room for the last one, so further notes need more height.
    for (int i = 0; i < 5; ++i)
        closing << Item::text(0, 36 + 6 * i, QString::fromUtf8(notes[i])).bold(i == 0);
    // REDBR and HBRB are not fields of the line table; the record handler below sets them. The
    // last column starts at 229 and is 52 wide, so it ends at 281, the width of the rules.
    const report::ColumnReport layout{
        .name = u"IspisDozvoleNerasta"_s,
        .orientation = QPageLayout::Landscape,
        .margins = QMarginsF(8, 8, 8, 8),
        .headerHeight = 52,
        .header = header,
        .titleY = 46,
        .columns = {{.title = u"Red.br"_s, .field = u"REDBR"_s, .picture = u"@n4"_s, .x = 0, .width = 11, .titleAlign = A::Right},
                    {.title = u"Tetovir"_s, .field = u"TETOVIR"_s, .picture = u"@s9"_s, .x = 13, .width = 18},
                    {.title = u"Rasa"_s, .field = u"RASA"_s, .picture = u"@s20"_s, .x = 32, .width = 32},
                    {.title = u"ID broj"_s, .field = u"ID"_s, .picture = u"@s18"_s, .x = 65, .width = 32},
                    {.title = u"Datum r."_s, .field = u"DATUMRODJENJA"_s, .picture = u"@d5"_s, .x = 98, .width = 17},
                    {.title = u"SI"_s, .field = u"SI"_s, .picture = u"@n7.2b"_s, .x = 116, .width = 13, .titleAlign = A::Right},
                    {.title = u"Datum s."_s, .field = u"DATUMSELEKCIJSKESMOTRE"_s, .picture = u"@d5b"_s, .x = 131, .width = 17},
                    {.title = u"hb/rb"_s, .field = u"HBRB"_s, .picture = u"@s25"_s, .x = 149, .width = 38},
                    {.title = u"Primedba"_s, .field = u"PRIMEDBA"_s, .picture = u"@s30"_s, .x = 188, .width = 40},
                    {.title = u"Vlasnik grla"_s, .field = u"VLASNIKGRLA"_s, .picture = u"@s50"_s, .x = 229, .width = 52}},
        .rules = {.width = 281, .headerLines = {45, 51}},
        .closingHeight = 70,
        .closing = closing,
        .footerHeight = 6,
        .footer = report::shortDateTimeFooter(clock.today(), clock.now().time(), 271) << Item::text(259, 2, u"Page"_s)};
    auto print = std::make_unique<report::ViewReport>(session, SDOZVOLE::def(), layout.definition());
    print->view().orderByKey(SDOZVOLE::Key::PO_BROJU);
    print->setBaseFilter(
        data::Condition::compare(0, LF::BROJ.index, data::Condition::Op::Equal, session.record<NDOZVOLE>().BROJ));
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        // The engine keeps the value between records, so each line adds 1 to the number of the
        // line before.
        e.setValue(u"REDBR"_s, e.value(u"REDBR"_s).toInt() + 1);
        const QString hb = row.value(u"HB"_s).toString().trimmed(), rb = row.value(u"RB"_s).toString().trimmed();
        // The herd-book number wins over the register number, and the text is cut to the 25
        // characters of the column's picture. HB "123" with RB "45" gives "HB: 123", RB "45" alone
        // gives "RB: 45", and neither gives an empty text.
        e.setValue(u"HBRB"_s, (!hb.isEmpty() ? u"HB: "_s + hb : !rb.isEmpty() ? u"RB: "_s + rb : QString()).left(25));
    });
    return print;
}

void registerLicenceProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"ZahteviNerast"_s, K::ListWindow, S::OwnSession, declaredList(&licenceRequests, buttonsHidden()));
    registry.add(ui::FormWindow::procedure<LicenceRequestForm>(u"UpdateNDOZVOLE"_s));
    // The lines window runs in its caller's session because it finds the request's number in that
    // session's NDOZVOLE buffer; a session of its own would not have the record.
    registry.add(u"StavkeZahtevaZaRegistraciju"_s, K::ListWindow, S::CallersSession,
                 declaredList(&licenceLines, &licenceLinesBuilt));
    registry.add(ui::FormWindow::procedure<LicenceLineForm>(u"UpdateSDOZVOLE"_s));
    // Every owner's boars, located by the owner's code.
    registry.add(u"IzaberiNerastaZaDozvolu"_s, K::ListWindow, S::CallersSession,
                 declaredList([](ui::ListWindow &, ui::ListDeclaration &d) {
                     pigPicker(d, u"IZABERI NERASTA"_s, true, SVINJE::F::SH_VLASNIKA.index, u"@d5"_s, std::nullopt);
                 }));
    addPrint(registry, u"IspisDozvoleNerasta"_s, [](data::Session &s, const ui::ProcedureCall &) {
        return licenceRequestPrint(s);
    });
}

} // namespace svinje
