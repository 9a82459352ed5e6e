// The flock request's windows over the records a program names
// (flockwindows.h): each window works on the records' declarations and the
// flock request's column names, so that it is compiled once for both programs.
#include "flockwindows.h"

#include "common/frame/numberentry.h"
#include "common/requests/requestwindowcommon.h"
#include "common/requests/windowrow.h"

#include "families/flock/frame/writerefusal.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/tabledef.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace flock::requests::flockwindowclasses {
using namespace ::common;
using namespace ::common::requests;

using Tables = std::shared_ptr<const FlockWindowTables>;
using J = data::View::Join;

using windowparts::Row;

// The windows inherit it privately, so t and the row helpers read as their own members. The list
// actions capture a Context{t} by value instead: copying it copies a shared pointer to the same
// const tables, so the static send, refresh and fetch need no window members. The Row helpers take
// the session at each call and hold nothing between calls.
struct Context
{
    Tables t;

    // The profile is built anew at each call for the dialect of the session given, so none is kept
    // in a window. Just the fill of one owner's animals passes oneOwner as true; the send, the
    // refresh, the fetch and a line typed by hand leave it false.
    RequestProfile profileOf(data::Session &s, FlockRequestKind kind, bool oneOwner = false) const
    {
        return t->profile(s.dialect(), kind, oneOwner);
    }
    RequestProfile profileOf(data::Session &s, const QString &vrsta) const { return profileOf(s, flockKindOf(vrsta)); }
    Row head(data::Session &s) const { return Row(s, *t->head); }
    Row ownerRow(data::Session &s) const { return Row(s, *t->owners); }
    Row line(data::Session &s) const { return Row(s, *t->lines); }
    Row animal(data::Session &s) const { return Row(s, *t->animals); }
    Row owner(data::Session &s) const { return Row(s, *t->ownerCodes); }
};

// The animals the registry lacks, with their count, in one text.
QString missingText(const QStringList &animals)
{
    // Two missing animals A and B give a line for each, a blank line and "Ukupno: 2". An empty
    // list would still give the count line, so the caller tests for that before it asks for the
    // text.
    QStringList lines;
    for (const QString &animal : animals)
        lines << u"Grlo: "_s + animal + u" nije pronadjeno u bazi GOO."_s;
    return lines.join(u'\n') + u"\n\nUkupno: %1"_s.arg(animals.size());
}

// A fill rolled back: what became of the request and what to do, then
// "Transaction Error - " with the failed step's text.
void reportTransaction(const StepResult &r, const QString &whatAndWhatToDo, QWidget *parent)
{
    // A step that succeeded says nothing, so fill can pass its result here without testing it
    // first.
    if (r.ok())
        return;
    QApplication::beep();
    windowparts::reportFailureText(whatAndWhatToDo, u"Transaction Error - "_s + r.message(), parent);
}

// The fill of a request (one owner's animals, or those of an office or of the
// whole organisation); a regular request asks its period first, and a
// cancelled period fills nothing.
void fill(const Context &c, ui::WindowController &w, data::Session &s, int office, const QString &owner)
{
    // The request is read from its row after the form has saved it, so VRSTA and BROJ are the
    // written values, the number included when the form had to give it again on a second attempt.
    const Row head = c.head(s);
    const FlockRequestKind kind = flockKindOf(head.text("VRSTA"));
    // Nothing has been written by the fill at this point, so leaving here keeps the request, or
    // the owner row, just as the form saved it: present, without lines. A special request goes
    // straight on.
    if (kind == FlockRequestKind::Regular
        && w.callProcedure(u"PeriodZaHB"_s) != ui::ResponseCode::Completed)
        return;
    const FillPeriod period = fillPeriod();
    // The question is asked before the progress display starts and before the fill's transaction,
    // so no transaction waits for an answer.
    const bool remove = windowparts::removeFromOthers(c.t->askIcon, w.window());
    // The scope lies in two values. The whole organisation is office -1 with an empty owner, one
    // office is its number with an empty owner (05 gives 5), and one owner is office -1 with his
    // code. The first-birth choice counts for a regular request alone, because a special one was
    // never asked for its period.
    Selection selection{.service = office, .breed = QString(), .withoutLinear = true,
                        .firstCalversOnly = kind == FlockRequestKind::Regular && period.firstBirth,
                        .from = period.from, .to = period.to, .owner = owner};
    const StepResult r = windowparts::underProgress(
        u"Preuzimanje stavki zahteva..."_s, w.window(),
        [&] {
            // The owner's code also decides the profile: with a code the lines look a parent up by
            // its tattoo first, without one by identifier alone. Passing the code in the selection
            // but not here would fill the right animals with differently found parents.
            return fillRequestLines(s, c.profileOf(s, kind, !owner.isEmpty()), QString(), head.number("BROJ"),
                                    selection, remove);
        },
        u"Preuzimanje stavki zahteva..."_s);
    // The form's own row was written before the fill, so a rollback here does not take it away.
    // The text therefore names what is left behind, the request or the owner row, and tells the
    // user to delete that and add it again with the same mark.
    reportTransaction(r,
                      owner.isEmpty()
                          ? u"Zahtev je upisan, ali grla nisu preuzeta na njega. Proverite vezu sa bazom, pa obrišite "
                            "zahtev i dodajte ga ponovo sa oznakom CELA OOO ili CELA ROO."_s
                          : u"Vlasnik je upisan na zahtev, ali njegova grla nisu preuzeta. Proverite vezu sa bazom, pa "
                            "obrišite vlasnika i dodajte ga ponovo sa oznakom PREUZMI GRLA."_s,
                      w.window());
}

// ---- the request list ----

class BrowseZahtevHB : public ui::ListWindow, private Context
{
public:
    BrowseZahtevHB(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &h = *t->head;
        const auto f = [&h](const char *name) { return h.fieldIndex(name); };
        ui::ListDeclaration d;
        d.primary = &h;
        d.title = u"ZAHTEVI ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHB"_s;
        // The list runs in the order of the primary key, and typing in it locates by BROJ.
        d.order(u"&1) BROJ"_s, h.primaryKey()).locatorField = f("BROJ");
        d.column(u"BROJ"_s, f("BROJ"), u"@n05"_s).alignment = Qt::AlignHCenter;
        d.column(u"DATUM"_s, f("DATUM"), u"@d5"_s);
        d.column(u"OPIS"_s, f("OPIS"), u"@s30"_s);
        d.column(u"VRSTA"_s, f("VRSTA"), u"@s7"_s);
        d.column(u"BROJ VLASNIKA"_s, f("UKVLASNIKA"), u"@n-14"_s);
        d.column(u"BROJ GRLA"_s, f("UKGRLA"), u"@n-14"_s);
        d.column(u"SLANJE"_s, f("DATUMS"), u"@d5b"_s).group = u"D A T U M"_s;
        d.column(u"PREUZIMANJE"_s, f("DATUMP"), u"@d5b"_s).group = u"D A T U M"_s;
        windowparts::readOnly(d);
        const int taken = f("PREUZET"), processed = f("OBRADJEN");
        d.rowColours = windowparts::takenOrProcessedColours(taken, processed);
        // Reads the value from the list's current row at the moment the button's state is asked
        // for, so the buttons follow the selection. Index 0 is the primary table, and the field
        // numbers are captured because f does not outlive this method.
        auto current = [this](int field) { return windowparts::currentValue(*this, 0, field); };
        // PREUZMI and POŠALJI exclude each other. With PREUZET 0 and OBRADJEN 0 the request can be
        // sent; with PREUZET 0 and OBRADJEN 1 its numbers can be fetched; with PREUZET 1 neither
        // button is shown, whatever OBRADJEN says.
        d.action({.name = u"fetch"_s, .text = u"PREUZMI"_s,
                  .run = [c = Context{t}](ui::ListWindow &w, const data::FilterExpression &) { fetch(c, w); },
                  .withCurrentRow = true,
                  .visible = [current, taken, processed] {
                      return current(taken).toInt() != 1 && current(processed).toInt() == 1;
                  }});
        d.action({.name = u"send"_s, .text = u"POŠALJI"_s,
                  .run = [c = Context{t}](ui::ListWindow &w, const data::FilterExpression &) { send(c, w); },
                  .withCurrentRow = true,
                  .visible = [current, taken, processed] {
                      return current(taken).toInt() != 1 && current(processed).toInt() != 1;
                  }});
        d.action({.name = u"owners"_s, .text = u"OBRADA"_s, .procedure = u"BrowseZahtevHBV"_s, .withCurrentRow = true});
        d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisZahtevaHB"_s, .withCurrentRow = true});
        // This button has no visibility rule, unlike the two above, so it can be pressed on a
        // request already taken; refresh answers that case with a message.
        d.action({.name = u"status"_s, .text = u"↻"_s,
                  .run = [c = Context{t}](ui::ListWindow &w, const data::FilterExpression &) { refresh(c, w); },
                  .withCurrentRow = true, .tooltip = u"Osveži stanje obrade zahteva"_s});
        d.action({.name = u"sent"_s, .text = u"VIDI &POSLATO"_s, .procedure = u"PoslatZahtevHB"_s,
                  .withCurrentRow = true});
        d.action({.name = u"sheets"_s, .text = u"&MATIČNI LISTOVI"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &query) {
                      w.callProcedure(u"IzborOvce4HB"_s, {.query = query.text()});
                  },
                  .withCurrentRow = true});
        declaration = d;
    }

    // The send of the request in the buffer; a failure closes the list unless the program keeps it.
    static void send(const Context &c, ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        // The request is read from the session's row and not from the list's columns, so the
        // number, the kind and the taken mark come from one record.
        const Row head = c.head(s);
        const qint32 number = head.number("BROJ");
        // The same condition that hides the button is tested again here on the record, so a taken
        // request ends without a question or a message.
        if (head.number("PREUZET") == 1)
            return;
        const RequestProfile profile = c.profileOf(s, head.text("VRSTA"));
        // The lines that would not go are worked out before the question, because one kind of
        // program has to show them in it. The result is kept for the other kind, which tells it
        // after the send.
        const QStringList left = linesLeftOut(s, profile, number);
        // The count is the full one, but at most ten animals are named. Twelve left out give
        // "(12): " with the first ten and then ", ...", which keeps the message box to a readable
        // size; ten or fewer are listed whole.
        const QString leftText =
            left.isEmpty() ? QString()
                           : u"Grla bez vlasnika, rase, mesta ili službe u šifarnicima neće biti poslata (%1): %2"_s
                                 .arg(left.size())
                                 .arg(QStringList(left.mid(0, 10)).join(u", "_s)
                                      + (left.size() > 10 ? u", ..."_s : QString()));
        QString question = u"Slanje zahteva za upis u GME?"_s;
        // Without countedReports the animals left out are shown above the question, so the user
        // can still decline. With it the question stands alone and the same text follows once the
        // lines are sent.
        if (!left.isEmpty() && !c.t->countedReports)
            question = leftText + u"\n\n"_s + question;
        if (ui::MessageBox::show(question, u"SLANJE ZAHTEVA U GOO"_s, c.t->askIcon, u"Da|Ne"_s, 2,
                                 false, w.window())
            != 1)
            return;
        ui::AppState &state = ui::AppState::instance();
        const SendOutcome out = windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
            return sendByNumber(s, profile, number, {windowparts::organisationId(), state.today(), 0, {}});
        });
        // Each outcome is told at most once. A processed request is mentioned just where the
        // program asks for it, and the left-out animals follow a send that really happened, so a
        // failed one does not also report them. An outcome that meets none of the conditions ends
        // in silence.
        if (out.status == SendOutcome::Failed) {
            QApplication::beep();
            ui::MessageBox::show(out.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
            if (!c.t->failedSendKeepsList)
                w.finish(ui::ResponseCode::Cancelled);
        } else if (out.status == SendOutcome::Processed && c.t->processedSendTold) {
            ui::MessageBox::show(u"Zahtev nije poslat: GOO ga je već obradio, pa se ne šalje ponovo. Osvežite stanje "
                                 u"zahteva dugmetom za sinhronizaciju, pa preuzmite upisane HB brojeve."_s,
                                 QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
        } else if (out.status == SendOutcome::Sent && !left.isEmpty() && c.t->countedReports) {
            ui::MessageBox::show(leftText, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
        }
    }

    // The processing state of the central status row copied into the request.
    static void refresh(const Context &c, ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const Row head = c.head(s);
        const qint32 number = head.number("BROJ");
        const QString kind = head.text("VRSTA");
        // The numbers of a taken request are already in, so its state is not read again; the user
        // is told why nothing happens.
        if (head.number("PREUZET") == 1) {
            ui::MessageBox::show(u"Zahtev je preuzet, nepotrebna je sinhronizacija!"_s, QString(),
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
            return;
        }
        // Both ways return the steps that failed, and an empty list means success. They are kept
        // apart because they leave different things behind: the first is told as all or nothing,
        // the second as steps of which some may already be written. The text below must follow the
        // same switch.
        const QList<StepResult> failed = windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
            if (c.t->refreshAtOnce)
                return refreshFromRegistryAtOnce(s, c.profileOf(s, kind), flockRegistryProfile(c.t->tables),
                                                 windowparts::organisationId(), number);
            return refreshFromRegistry(s, c.profileOf(s, kind), flockRegistryProfile(c.t->tables),
                                       windowparts::organisationId(), number);
        });
        const QString told =
            c.t->refreshAtOnce
                ? u"Brojevi i stanje zahteva nisu preuzeti iz baze GOO, zahtev je ostao kakav je bio. Proverite vezu "
                  "sa bazom i pokušajte ponovo."_s
                : u"Preuzimanje iz baze GOO nije potpuno, korak naveden ispod nije izvršen. Proverite vezu sa bazom i "
                  "pokušajte ponovo: ponovljeno preuzimanje upisuje sve iznova."_s;
        // One message per failed step, each with the same advice and its own driver text; with no
        // failures the loop does nothing and the refresh ends without a word.
        for (const StepResult &r : failed)
            windowparts::reportFailureText(told, r.message(), w.window());
    }

    // The issued numbers into the central rows and the flock register.
    static void fetch(const Context &c, ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const Row head = c.head(s);
        const qint32 number = head.number("BROJ");
        const QString kind = head.text("VRSTA");
        // Button 1 is "Da", so "Ne" ends the fetch before anything is read or written.
        if (ui::MessageBox::show(u"Preuzimanje upisanih HB brojeve?"_s, c.t->numbersTitle,
                                 ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
            != 1)
            return;
        // Unlike the question before it, this one cannot stop the fetch: "Ne" just leaves the
        // animals off the supplement, and the numbers are fetched all the same.
        const bool supplement = ui::MessageBox::show(u"Upisana grla stavi i na dopunu izvoda"_s, u"DOPUNA IZVODA"_s,
                                                     ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                                == 1;
        const FetchOutcome out = windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
            return fetchNumbers(s, c.profileOf(s, kind), flockRegistryProfile(c.t->tables),
                                windowparts::organisationId(), number, ui::AppState::instance().today(), supplement);
        });
        // The animals not found are told before the result is looked at, so they appear for a
        // failed fetch as well. The counting program gets them in one box with the total, the
        // other one box per animal: three missing animals mean one message or three. The else
        // belongs to the whole condition, and with an empty list its loop shows nothing.
        if (c.t->countedReports && !out.notFound.isEmpty())
            ui::MessageBox::show(missingText(out.notFound), QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                 false, w.window());
        else
            for (const QString &animal : out.notFound)
                ui::MessageBox::show(u"Grlo: "_s + animal + u" nije pronadjeno u bazi GOO."_s, QString(),
                                     ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
        if (!out.result.ok())
            windowparts::reportFailureText(u"HB brojevi nisu preuzeti, grla i zahtev su ostali kakvi su bili. Proverite "
                                           "vezu sa bazom i pokušajte ponovo."_s,
                                           out.result.message(), w.window());
    }
};

// ---- the central rows of a sent request ----

class PoslatZahtevHB : public ui::ListWindow, private Context
{
public:
    PoslatZahtevHB(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &central = *t->central;
        const auto f = [&central](const char *name) { return central.fieldIndex(name); };
        ui::ListDeclaration d;
        d.primary = &central;
        d.title = u"POSLAT ZAHTEV ZA UPIS U GME"_s;
        d.order(u"&1) ID"_s, central.primaryKey()).locatorField = f("ID");
        d.column(u"ID"_s, f("ID"), u"@s20"_s);
        d.column(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
        d.column(u"KLJUC"_s, f("KLJUC"), u"@n-14"_s);
        // The date, sex, office and part centred.
        d.column(u"DATUM"_s, f("DATUMR"), u"@d5"_s).alignment = Qt::AlignHCenter;
        d.column(u"POL"_s, f("POL"), u"@s1"_s).alignment = Qt::AlignHCenter;
        d.column(u"VLASNIK"_s, f("VLASNIK"), u"@s25"_s);
        d.column(u"ROO"_s, f("SH_SLUZBE"), u"@n02"_s).alignment = Qt::AlignHCenter;
        d.column(u"DEO"_s, f("DEO"), u"@s1"_s).alignment = Qt::AlignHCenter;
        d.column(u"HB"_s, f("HB"), u"@s13"_s);
        d.column(u"NAPOMENA"_s, f("NAPOMENA"), u"@s50"_s);
        windowparts::readOnly(d);
        // The request's number and the organisation are taken once, while the window is declared,
        // and captured as copies. The filter below refers to them by the names given here, broj
        // and org, so a renamed value has to be renamed there too.
        d.value(u"broj"_s, [n = head(*session()).number("BROJ")] { return n; });
        d.value(u"org"_s, [org = windowparts::organisationId().trimmed()] { return org; });
        // The number alone does not identify a request in the central table, where rows carry the
        // organisation's identifier as well; both conditions are needed to show just this
        // request's rows.
        d.filter = u"HB:IDOOO = org AND HB:BROJ = broj"_s;
        d.countRows = true;
        d.queryFromColumns(u"PoslatZahtevHB"_s);
        // The two programs read a refusal differently. Take ten rows with ODBIJEN 0: six with a
        // number, one with "0" and three with an empty HB. By the mark that is seven entered and
        // none refused; by the number it is six entered and one refused. The three empty rows
        // count in neither total, so the two need not add up to the row count.
        if (t->refusedByMark) {
            // Entered: not refused and a number ("0" too); refused: the registry's mark.
            d.total(u"UPISANIH"_s, ui::ListTotal::Count).where = u"HB:ODBIJEN = 0 AND HB:HB <> ''"_s;
            d.total(u"ODBIJENIH"_s, ui::ListTotal::Count).where = u"HB:ODBIJEN = 1"_s;
        } else {
            d.total(u"UPISANIH"_s, ui::ListTotal::Count).where = u"HB:ODBIJEN = 0 AND HB:HB <> '0' AND HB:HB <> ''"_s;
            d.total(u"ODBIJENIH"_s, ui::ListTotal::Count).where = u"HB:HB = '0'"_s;
            // Colours the rows that carry a refusal as "0". The value is trimmed before the
            // comparison, so a number padded with blanks still matches. The selection bar takes
            // the same red, which keeps a refused row recognisable while it is selected.
            d.rowColours = [number = f("HB")](const ui::RecordListView &list, const data::ViewRow &row) {
                ui::RowColours c;
                if (list.view().value(row, 0, number).toString().trimmed() == u"0"_s)
                    c.text = c.selectedBackground = windowparts::red();
                return c;
            };
        }
        declaration = d;
    }

    int startup() override
    {
        // A nonzero level is handed back at once, before the heading and the totals are attached
        // to the areas and the list.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const Row request = head(*session());
        // The number is padded with zeros to five digits, as the request list shows it: 42 reads
        // 00042. The description is clipped of its padding.
        topArea()->insertWidget(0, new QLabel(u"ZAHTEV BROJ: %1   %2"_s.arg(request.number("BROJ"), 5, 10, QLatin1Char('0'))
                                                  .arg(windowparts::clipped(request.text("OPIS")))));
        // The text is worked out from the list by a function, not written once. The names it asks
        // for must match those given to d.total in declare, and the row count relies on countRows
        // set there.
        totalsText(bottomArea(), list(), [l = list()] {
            return u"Ukupno: %1\nUpisanih: %2\nOdbijenih: %3"_s.arg(l->totalRows())
                .arg(l->total(u"UPISANIH"_s).toLongLong())
                .arg(l->total(u"ODBIJENIH"_s).toLongLong());
        }, Qt::AlignRight);
        return 0;
    }
};

// ---- the request form ----

class UpdateZAHTEVHB : public ui::FormWindow, private Context
{
public:
    UpdateZAHTEVHB(const ui::ProcedureCall &call, Tables tables) : FormWindow(call), Context{std::move(tables)} {}

protected:
    int f(const char *name) const { return t->head->fieldIndex(name); }
    // A view of the form's own buffer, so a value set through it is what the screen shows after a
    // refresh and what the save writes.
    Row record() const { return Row(*t->head, buffer(*t->head)); }

    void declare() override
    {
        setTable(*t->head, u"Form ZAHTEVHB"_s);
        addTab(u"&1) General"_s);
        entry(u"Broj:"_s, f("BROJ"), u"@n05"_s);
        optionGroup(u"Vrsta:"_s, f("VRSTA"), {{u"Redovan"_s, u"Redovan"_s}, {u"Poseban"_s, u"Poseban"_s}});
        date(u"Datum:"_s, f("DATUM"), u"@d5"_s);
        entry(u"Opis:"_s, f("OPIS"), u"@s30"_s);
        // The three scope controls belong to no column of the request. They are read straight from
        // the widgets when the form is accepted, and the scope is not stored with the request.
        m_whole = new QCheckBox(u"CELA OOO"_s);
        m_whole->setObjectName(u"CELAOOO"_s);
        m_office = new QCheckBox(u"CELA ROO"_s);
        m_office->setObjectName(u"CELAROO"_s);
        m_officeCode = new QLineEdit;
        m_officeCode->setObjectName(u"KOJAROO"_s);
        // Two digits; a letter typed stays, to be refused at OK naming the field.
        m_officeCode->setMaxLength(2);
        m_officeCode->setText(u"00"_s);
        // The form's fields around the controls are kept so that onRefresh can show and hide them.
        m_wholeField = &addControl(m_whole);
        m_officeField = &addControl(m_office);
        m_codeField = &addControl(m_officeCode, u"ROO:"_s);
        checkBox(u"PREUZET"_s, f("PREUZET"));
        // Ticking a box has to change at once which of the other controls are shown, so both boxes
        // run the same rules as a refresh of the form.
        QObject::connect(m_whole, &QCheckBox::toggled, this, [this] { onRefresh(); });
        QObject::connect(m_office, &QCheckBox::toggled, this, [this] { onRefresh(); });
    }

    void primeRecord() override
    {
        const Row r = record();
        r.set("DATUM", ui::AppState::instance().today());
        r.setText("VRSTA", u"Redovan"_s);
        // Zero stands for "no number yet": validate replaces it with the next one, while a number
        // typed over it is kept.
        r.set("BROJ", 0);
    }

    void onRefresh() override
    {
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        // The two scopes exclude each other, so ticking one hides the other, and the office's code
        // shows just while an office is chosen. On a change or a delete all three are hidden,
        // because the fill belongs to a new request.
        m_wholeField->setVisible(inserting && !m_office->isChecked());
        m_officeField->setVisible(inserting && !m_whole->isChecked());
        m_codeField->setVisible(inserting && m_office->isChecked());
        // The taken mark can be seen and changed by hand only once the request is processed.
        field(f("PREUZET"))->setVisible(record().number("OBRADJEN") == 1);
    }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        // The office of a fill for one office is read first: one that does
        // not read is refused, never filled as office 0.
        if (formRequest() == ui::RequestCode::Insert && m_office->isChecked() && !m_whole->isChecked()) {
            // The entry is read as a number from 0 to 99, so "7" and "07" both give office 7,
            // while "A1" stops the save with the field named. The value goes to m_officeNumber
            // because save runs later and should use what was checked here.
            const core::TypedValue office =
                common::readNumberEntry(m_officeCode, u"ROO", core::Picture::cached(u"@n02"_s), {{0, 99}});
            if (!office)
                return false;
            m_officeNumber = int(office.number().toInteger());
        }
        data::Session &s = *session();
        // The number is asked for by the kind of request chosen on the form, so VRSTA has to be in
        // the buffer by now. m_numbered records that the form gave the number, and save relies on
        // it to tell a given number from a typed one.
        return windowparts::numberNewRequest(
            *this,
            [&](data::Result *error) { return nextRequestNumber(s, profileOf(s, record().text("VRSTA")), error); },
            &m_numbered);
    }

    // The request, then (with a scope) its fill in one transaction. A number
    // the form gave that another workstation took meanwhile is given again.
    bool save() override
    {
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        const bool whole = m_whole->isChecked(), office = m_office->isChecked();
        // At most five inserts are tried. With 12 given here and taken meanwhile, the first insert
        // fails with a duplicate key, the next number is set, say 13, and the insert runs again. A
        // typed number is never changed: its duplicate goes to the message below, as do other
        // errors and a fifth collision.
        for (int attempt = 1;; ++attempt) {
            const data::Result r = inserting ? relations().insert() : relations().update();
            if (r)
                break;
            if (inserting && m_numbered && r.error().code() == data::DuplicateKey && attempt < 5) {
                data::Session &s = *session();
                record().set("BROJ", nextRequestNumber(s, profileOf(s, record().text("VRSTA"))));
                continue;
            }
            const auto [caption, text] = flock::writeRefusal(QStringLiteral("Zahtev nije upisan"), r.error());
            showError(caption, text);
            return false;
        }
        // The request is written from here on, and the fill works on it as a separate step. A
        // failed or cancelled fill is told by fill itself, and the form still closes as saved,
        // because the request does exist.
        tellSettledWrite();
        // The whole organisation goes before an office if both were ticked. It is passed as -1,
        // since 0 is an office number that can be typed.
        if (inserting && (whole || office))
            fill(*this, *this, *session(), whole ? -1 : m_officeNumber, QString());
        return true;
    }

private:
    bool m_numbered = false;   // the number was given by the form, not typed
    QCheckBox *m_whole = nullptr;
    QCheckBox *m_office = nullptr;
    QLineEdit *m_officeCode = nullptr;
    int m_officeNumber = 0;   // the office of a fill for one office, as read at OK
    ui::FormField *m_wholeField = nullptr;
    ui::FormField *m_officeField = nullptr;
    ui::FormField *m_codeField = nullptr;
};

// ---- the owners on a request ----

class BrowseZahtevHBV : public ui::ListWindow, private Context
{
public:
    BrowseZahtevHBV(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &o = *t->owners;
        const data::TableDef &owners = *t->ownerCodes;
        const int code = o.fieldIndex("SH_VLASNIKA"), done = o.fieldIndex("GOTOV");
        ui::ListDeclaration d;
        d.primary = &o;
        d.title = u"VLASNICI NA ZAHTEVU"_s;
        d.form = u"UpdateZAHTEVHBV"_s;
        // The left outer joins keep a request's owner row in the list even when its code is not in
        // the owners' table or the owner's place is unknown; the joined columns are then empty. An
        // inner join would hide such a row, and with it the way to correct it.
        const int owner = d.join(owners, J::LeftOuter, {{code, owners.fieldIndex("SH_VLASNIKA")}});
        // The place is looked up from the owner's record and not from the request's row, so the
        // join hangs on the index returned by the one before it. That order of the two calls has
        // to stay.
        d.join(*t->places, J::LeftOuter, {{owners.fieldIndex("SH_MESTA"), t->places->fieldIndex("SH_MESTA")}}, owner);
        d.order(u"&1) ŠIFRA"_s, o.primaryKey()).locatorField = code;
        d.column(u"ŠIFRA"_s, code, u"@s4"_s);
        d.column(u"NAZIV VLASNIKA"_s, owners.fieldIndex("IME"), u"@s49"_s, owner);
        d.column(u"UKUPNO GRLA"_s, o.fieldIndex("UKGRLA"), u"@n-14"_s);
        windowparts::readOnly(d);
        // Narrows the list to the request the session stands on when the window opens, which is
        // why this window shares its caller's session.
        windowparts::ownerRowsOf(d, o, head(*session()).number("BROJ"));
        // The owners by their place and its regional office, Ovce's by the owner's code first.
        QList<ui::QueryField> query{{u"SIFRA MESTA"_s, u"UPPER(VLA:Sh_Mesta)"_s, u"@s5"_s},
                                    {u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s}};
        if (t->ownersQueryByCode)
            query.prepend({u"SIFRA VLASNIKA"_s, u"UPPER(ZHBV:Sh_Vlasnika)"_s, u"@s4"_s});
        d.query(u"BrowseZahtevHBV"_s, query);
        d.rowColours = windowparts::doneColours(done, true);   // a finished owner grey, its selection bar too
        d.action({.name = u"lines"_s, .text = t->ownerLinesText, .procedure = u"BrowseHBS"_s, .withCurrentRow = true});
        d.action({.name = u"ownerSummary"_s, .text = u"S&PECIFIKACIJA"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &query) {
                      w.callProcedure(u"IspisSpecifikacijeHB"_s, {.query = query.text()});
                  },
                  .withCurrentRow = true});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // Set just after the base has started the window. Shutdown tests it, so a window that did
        // not open writes no totals.
        m_opened = true;
        // The request above its owners: its number in five digits, its date and description.
        const Row h = head(*session());
        topArea()->insertWidget(0, new QLabel(u"ZAHTEV BROJ: %1   DATUM: %2   %3"_s
                                                  .arg(h.number("BROJ"), 5, 10, QLatin1Char('0'))
                                                  .arg(core::Picture::cached(u"@d5"_s).format(h.number("DATUM")),
                                                       windowparts::clipped(h.text("OPIS")))));
        totalsText(bottomArea(), list(), [l = list()] { return windowparts::ownersTotals(*l); });
        return 0;
    }

    void shutdown() override
    {
        // The head's totals are written at each closing, whether or not an owner was changed,
        // which also mends totals that an earlier failure left unwritten. It is done before the
        // base shuts the window down, while its session and the parent for a message are in use. A
        // failure is told but does not keep the window open.
        if (m_opened) {
            data::Session &s = *session();
            const Row h = head(s);
            windowparts::reportCoded(setHeadTotals(s, profileOf(s, h.text("VRSTA")), h.number("BROJ")), u" # "_s,
                                     u"Ukupni brojevi vlasnika i grla na zahtevu nisu upisani. Proverite vezu sa bazom, "
                                     "pa otvorite i zatvorite prozor ponovo: brojevi se upisuju pri zatvaranju."_s,
                                     window());
        }
        ListWindow::shutdown();
    }

private:
    bool m_opened = false;
};

// The form for one owner on a request. The shared base handles the owner's code, name and picker;
// this class adds the box that also takes his animals, and reuses the request's fill for that.
class UpdateZAHTEVHBV : public windowparts::OwnerRowForm, private Context
{
public:
    UpdateZAHTEVHBV(const ui::ProcedureCall &call, Tables tables) : OwnerRowForm(call), Context{std::move(tables)} {}

protected:
    void declare() override
    {
        const data::TableDef &owners = *t->ownerCodes;
        // The shared form lays out the owner's fields and calls the function given last to add
        // this program's own control. m_takeField is set in there, so onRefresh relies on declare
        // having run.
        declareOwnerRow(*t->owners,
                        {.owners = &owners, .code = owners.fieldIndex("SH_VLASNIKA"), .key = owners.primaryKey(),
                         .name = owners.fieldIndex("IME"), .picker = u"BrowseVLASNICI"_s},
                        [this] {
                            m_take = new QCheckBox(u"PREUZMI GRLA"_s);
                            m_take->setObjectName(u"PREUZMIHB"_s);
                            m_takeField = &addControl(m_take);
                        });
    }
    void primeRecord() override { primeOwnerRow(*t->owners, *t->head); }
    void onRefresh() override { m_takeField->setVisible(formRequest() == ui::RequestCode::Insert); }

    // The owner line, then (asked for) the owner's animals in one transaction.
    bool save() override
    {
        // The box counts for a new row alone. On a change it is hidden and its state is ignored,
        // so the animals are not filled a second time.
        const bool take = formRequest() == ui::RequestCode::Insert && m_take->isChecked();
        if (!FormWindow::save())
            return false;
        // The owner row must be saved first, since the fill belongs to an owner already on the
        // request. Office -1 sets no limit by office, and the code, read back from the row just
        // written, limits the fill to this owner. A failed fill leaves the row in place, and the
        // form still reports success.
        if (take)
            fill(*this, *this, *session(), -1, ownerRow(*session()).text("SH_VLASNIKA"));
        return true;
    }

private:
    QCheckBox *m_take = nullptr;
    ui::FormField *m_takeField = nullptr;
};

// The herd-book part of every animal that has a number and no part.
ui::ResponseCode fillPartsProcedure(const Context &c, const ui::ProcedureCall &call)
{
    // Declining is a normal end of the procedure, so it returns Completed just as the finished run
    // does.
    if (ui::MessageBox::show(u"Upisi deo uz broj u GME?"_s, u"UPIS DELA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 1,
                             false, call.caller)
        != 1)
        return ui::ResponseCode::Completed;
    // The register's table is passed by its label and the two columns by name, so the step itself
    // is not tied to one program's register.
    const StepResult r = flock::requests::fillParts(*call.session, c.t->tables.animals, u"HB"_s, u"DEO"_s);
    windowparts::reportCoded(r, u" #A "_s,
                             u"Delovi uz broj GME nisu upisani, grla su ostala kakva su bila. Proverite vezu sa bazom i "
                             "pokušajte ponovo."_s,
                             call.caller);
    // Counted, the parts written are told only when they were; else the text follows whatever happened.
    if (r.ok() || !c.t->countedReports) {
        // Only the counting program adds the number of rows written; 14 parts filled in read
        // "Ukupno: 14".
        QString done = u"Upisani su delovi uz broj GME gde nisu bili uneti."_s;
        if (c.t->countedReports)
            done += u"\n\nUkupno: %1"_s.arg(r.rows);
        ui::MessageBox::show(done, QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    }
    return ui::ResponseCode::Completed;
}

// One owner's lines on a request. It takes the owner row from the caller's session, passes its
// query on to the print and the sheets, and on closing writes the owner's count back to that row.
class BrowseHBS : public ui::ListWindow, private Context
{
public:
    BrowseHBS(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &lines = *t->lines;
        const auto f = [&lines](const char *name) { return lines.fieldIndex(name); };
        ui::ListDeclaration d;
        d.primary = &lines;
        d.title = u"ZAHTEV ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHBS"_s;
        d.order(u"&1) ID"_s, t->linesByOwner).locatorField = f("ID");
        d.column(u"ID"_s, f("ID"), u"@s20"_s);
        d.column(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
        d.column(u"DATUM"_s, f("DATUMR"), u"@d5"_s);
        d.column(u"POL"_s, f("POL"), u"@s1"_s);
        d.column(u"RASA"_s, f("RASA"), u"@s25"_s);
        d.column(u"REGISTAR"_s, f("REGISTAR"), u"@s20"_s);
        d.column(u"O TETOVIR"_s, f("O_TETOVIR"), u"@s12"_s);
        d.column(u"M TETOVIR"_s, f("M_TETOVIR"), u"@s12"_s);
        d.column(u"RB SMOTRA"_s, f("RB_SMOTRA"), u"@n-14"_s);
        windowparts::readOnly(d);
        // The list is limited by the owner row current at opening: both the request's number and
        // the owner's code, since the same owner can stand on several requests.
        windowparts::ownerLinesOf(d, lines, u"SH_VLASNIKA"_s, ownerRow(*session()));
        d.countRows = true;
        d.queryFromColumns(u"BrowseHBS"_s);
        // The print and the sheets take the list's query.
        const auto withQuery = [](const QString &procedure) {
            return [procedure](ui::ListWindow &w, const data::FilterExpression &query) {
                w.callProcedure(procedure, {.query = query.text()});
            };
        };
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = withQuery(u"IspisZahtevaHBV"_s)});
        // The button stays out of the menu and hidden until Ctrl+D has set m_clearShown. It needs
        // no rows, so it can also be pressed on an empty list, where there is nothing to delete.
        d.action({.name = u"clearAll"_s, .text = u"OBRISI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { clearAll(w); },
                  .needsRows = false, .inMenu = false, .visible = [this] { return m_clearShown; }});
        d.action({.name = u"sheets"_s, .text = u"MATIČNI LISTOVI"_s, .run = withQuery(u"IzborOvce4HB_V"_s)});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        m_opened = true;
        // The owner's name under the count, or above the list where the program says so.
        const QString name = windowparts::clipped(owner(*session()).text("IME")).left(25);
        if (t->ownerAboveLines) {
            auto *label = new QLabel(name);
            label->setObjectName(u"owner"_s);
            topArea()->insertWidget(0, label);
        }
        QLabel *count = totalsText(bottomArea(), list(), [l = list(), name, above = t->ownerAboveLines] {
            const QString text = u"UKUPNO GRLA: %1"_s.arg(l->totalRows());
            return above ? text : text + u"   "_s + name;
        });
        count->setObjectName(u"count"_s);
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        windowparts::hiddenToolKey(window(), this, QKeySequence(Qt::CTRL | Qt::Key_D), u"clearKey"_s, [this] {
            // On a taken request the key does nothing, so the deletion is not offered once the
            // issued numbers have been fetched. The buttons have to be updated here because a
            // changed flag alone does not show the hidden one.
            if (head(*session()).number("PREUZET") != 1) {
                m_clearShown = true;
                updateButtons();
            }
        });
    }

    // The owner row takes the number of lines the list shows; a failure is
    // told (what to do, then the driver's code, " # ", its text) and the
    // window closes.
    void shutdown() override
    {
        if (m_opened) {
            data::Session &s = *session();
            const Row owner = ownerRow(s);
            // The lines are counted in the table by request and owner, so a query that narrows the
            // list does not lower the figure: with 40 lines and 5 of them shown, UKGRLA becomes
            // 40. An owner whose lines were all deleted gets 0. The outer condition must name both
            // keys too, or the count would go to other owner rows.
            data::Statement u(s, u"UPDATE {ZAHTEVHBV} SET UKGRLA = (SELECT COUNT(*) FROM {ZAHTEVHBS} l WHERE l.BROJ = :b "
                                 "AND l.SH_VLASNIKA = :v) WHERE BROJ = :b AND SH_VLASNIKA = :v"_s);
            u.bind({{u"b"_s, owner.number("BROJ")}, {u"v"_s, owner.text("SH_VLASNIKA")}});
            windowparts::reportCoded({u.execInTransaction(), QString()}, u" # "_s,
                                     u"Broj grla vlasnika na zahtevu nije upisan. Proverite vezu sa bazom, pa otvorite "
                                     "i zatvorite stavke vlasnika ponovo: broj se upisuje pri zatvaranju."_s,
                                     window());
        }
        ListWindow::shutdown();
    }

private:
    // Every line of the owner, without a question; a failure is told (nothing was
    // deleted, what to do, then the driver's code, " # ", its text).
    void clearAll(ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const Row owner = ownerRow(s);
        // The regular profile is used whatever the request's kind. The request's number and the
        // owner's code together limit what is deleted, so the other owners on the request keep
        // their lines.
        const StepResult r = clearOwnerLines(s, profileOf(s, FlockRequestKind::Regular), owner.number("BROJ"),
                                             owner.text("SH_VLASNIKA"));
        // The button goes back to hidden after one use, whether the deletion succeeded or not;
        // Ctrl+D has to be pressed again for another try.
        m_clearShown = false;
        windowparts::reportCoded(r, u" # "_s,
                                 u"Stavke vlasnika nisu obrisane, zahtev je ostao kakav je bio. Proverite vezu sa bazom i "
                                 "pokušajte ponovo."_s,
                                 w.window());
    }

    bool m_opened = false;
    bool m_clearShown = false;
};

// The form for one line. On a new line a typed tattoo or a pick finds the animal, and its values
// then fill the other fields. m_animal and m_animalTattoo remember that animal between the field's
// acceptance and the save, which repeats the fill. A changed line is edited as it stands.
class UpdateZAHTEVHBS : public ui::FormWindow, private Context
{
public:
    UpdateZAHTEVHBS(const ui::ProcedureCall &call, Tables tables) : FormWindow(call), Context{std::move(tables)} {}

protected:
    int f(const char *name) const { return t->lines->fieldIndex(name); }
    Row record() const { return Row(*t->lines, buffer(*t->lines)); }
    // The register's record in this form's session is the meeting point of the search and the
    // pick: tattooAccepted searches through it, the picker leaves its choice in it, and
    // fillFromAnimal reads the identifier from it.
    Row animalRecord() const { return Row(*t->animals, buffer(*t->animals)); }

    void declare() override
    {
        setTable(*t->lines, u"Form ZAHTEVHBS"_s);
        addTab(u"&1) General"_s);
        auto *pick = new QPushButton(u"..."_s);
        pick->setObjectName(u"TETOVIRLookup"_s);
        pick->setAutoDefault(false);
        // The screen is taken into the buffer first, so the picker starts from the tattoo typed so
        // far and what was entered in other fields is not lost when the refresh writes the buffer
        // back to the screen.
        QObject::connect(pick, &QPushButton::clicked, this, [this] {
            takeScreen();
            if (choose())
                fillFromAnimal();
            refresh();
        });
        // Accepting the field runs the search. When that answers false, because the pick was
        // cancelled, the tattoo is not accepted.
        entry(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s)
            .onAccepted([this](ui::FormField &) { return tattooAccepted(); })
            .beside(pick);
        entry(u"ID"_s, f("ID"), u"@s20"_s);
        entry(u"KLJUC:"_s, f("KLJUC"), u"@n-14"_s);
        date(u"DATUM"_s, f("DATUMR"), u"@d5"_s);
        optionGroup(u"POL:"_s, f("POL"), {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}});
        entry(u"RASA:"_s, f("RASA"), u"@s25"_s);
        entry(u"REGISTAR:"_s, f("REGISTAR"), u"@s20"_s);
        entry(u"O TETOVIR:"_s, f("O_TETOVIR"), u"@s12"_s);
        entry(u"M TETOVIR:"_s, f("M_TETOVIR"), u"@s12"_s);
        entry(u"RB SMOTRA:"_s, f("RB_SMOTRA"), u"@n-14"_s);
    }

    // The fill again after the screen was taken, so that a new line is saved as the animal gives it.
    void beforeSave() override
    {
        // With an animal known, its values win over what was typed by hand into the same fields of
        // a new line. Without one the typed values are saved as they are.
        if (!m_animal.isEmpty())
            fillFromAnimal();
    }

    void primeRecord() override
    {
        // The new line takes its two keys from the owner row it is opened under. Neither has a
        // field on this form, so without this the line would belong to no request and no owner.
        const Row owner = Row(*t->owners, buffer(*t->owners));
        record().set("BROJ", owner.number("BROJ"));
        record().setText("SH_VLASNIKA", owner.text("SH_VLASNIKA"));
    }

private:
    // The owner's animal of the typed tattoo, or the one picked; a cancelled pick stays in the field.
    // A new line's animal, once found or picked under this tattoo, stays: OK's pass over the fields
    // must not trade a picked animal for another of the owner's with the same tattoo.
    bool tattooAccepted()
    {
        // Trailing blanks are not kept in the register; leading ones are part of the tattoo.
        const QString tattoo = core::clipped(record().text("TETOVIR"));
        // An empty tattoo is accepted without a search, so the user can leave the field and use
        // the button, or fill in the line by hand.
        if (tattoo.isEmpty())
            return true;
        if (formRequest() == ui::RequestCode::Insert && !m_animal.isEmpty() && tattoo == m_animalTattoo)
            return true;
        data::Session &s = *session();
        const Row animal = animalRecord();
        // The owner and the tattoo are the two leading parts of the key searched below. The owner
        // has to be set from the line, or the search would run among another owner's animals with
        // the same tattoo.
        animal.setText("SH_VLASNIKA", record().text("SH_VLASNIKA"));
        animal.setText("TETOVIR", tattoo);
        // The first of the owner's animals under the tattoo, whatever identifier the buffer held.
        if (!s.access(*t->animals).open() || !s.access(*t->animals).first(t->animalsByTattoo, 2)) {
            // Reached both when the register cannot be opened and when the owner has no animal
            // under this tattoo; either way the user picks from the list instead.
            if (!choose())
                return false;
        }
        fillFromAnimal();
        refresh();
        return true;
    }

    bool choose()
    {
        // The picker filters its list by the owners' record of the shared session, so the line's
        // owner is put there before the call. The tattoo goes into the register's record for the
        // same reason: to give the list a place to start.
        Row(*t->ownerCodes, buffer(*t->ownerCodes)).setText("SH_VLASNIKA", record().text("SH_VLASNIKA"));
        animalRecord().setText("TETOVIR", record().text("TETOVIR"));
        if (callProcedure(u"IzaberiOvcuVT"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        // The picked animal's tattoo replaces the typed one, so line and animal agree, which
        // fillFromAnimal tests. After a cancelled pick the line keeps what was typed.
        record().setText("TETOVIR", animalRecord().text("TETOVIR"));
        return true;
    }

    // A new line takes the animal's values as the fill gives them; a changed line is not refilled.
    void fillFromAnimal()
    {
        if (formRequest() != ui::RequestCode::Insert)
            return;
        data::Session &s = *session();
        // The animal is remembered the first time, and later just when the register's record
        // carries the line's tattoo. If that record has meanwhile moved to an animal with another
        // tattoo, the remembered one stays, and the line is filled from it.
        if (m_animal.isEmpty() || core::clipped(record().text("TETOVIR")) == core::clipped(animalRecord().text("TETOVIR"))) {
            m_animal = animalRecord().text("ACS");
            m_animalTattoo = core::clipped(record().text("TETOVIR"));
        }
        // The values come from the same rules as a fill, so a line added by hand matches the
        // filled ones. The regular profile serves both kinds here, and with oneOwner left false
        // the parents are looked up by identifier alone.
        const QVariantMap line = animalLineValues(s, profileOf(s, FlockRequestKind::Regular), QString(),
                                                  record().number("BROJ"), m_animal);
        const data::TableDef &lines = *t->lines;
        for (auto it = line.begin(); it != line.end(); ++it) {
            // Values are matched to the line's columns by name. A name the table lacks gives a
            // negative index and is skipped, and BROJ is left as primeRecord set it, so the line
            // stays on its request.
            const int field = lines.fieldIndex(it.key().toLatin1().constData());
            if (field >= 0 && it.key() != u"BROJ"_s)
                (void)data::setFieldValue(lines, buffer(lines), field, it.value());
        }
    }

    QString m_animal;         // the animal of a new line, once found or picked
    QString m_animalTattoo;   // the tattoo it was found or picked under
};

// The owner's animals, culled ones in grey, yearlings in green.
class IzaberiOvcuVT : public ui::ListWindow, private Context
{
public:
    IzaberiOvcuVT(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &animals = *t->animals;
        const auto f = [&animals](const char *name) { return animals.fieldIndex(name); };
        ui::ListDeclaration d;
        d.primary = &animals;
        d.title = u"IZABERI GRLO"_s;
        // The first order uses the same key as the search in the line's form, so the list opens
        // with the tattoos sorted; the second lets the user look for an identifier instead.
        d.order(u"&1) TETOVIR"_s, t->animalsByTattoo).locatorField = f("TETOVIR");
        d.order(u"2) ID"_s, t->animalsById).locatorField = f("ACS");
        d.column(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
        d.column(u"ID"_s, f("ACS"), u"@s20"_s);
        d.column(u"HB"_s, f("HB"), u"@s13"_s);
        d.column(u"DATUM"_s, f("DATUM"), u"@d5"_s);
        d.column(u"POL"_s, f("POL"), u"@s1"_s);
        d.column(u"RASA"_s, f("RASA"), u"@s25"_s);
        windowparts::readOnly(d);
        // The owner's code is the one choose has just put into the shared session. It is captured
        // as a copy, so the filter keeps to that owner while the list is open.
        d.value(u"vlasnik"_s, [o = owner(*session()).text("SH_VLASNIKA")] { return o; });
        d.filter = u"OVC:SH_VLASNIKA = vlasnik"_s;
        // The yearling mark is tested first, so an animal that is both a yearling and culled shows
        // green, not grey. A culling date of 0 means the animal is still in the flock.
        d.rowColours = [yearling = f("SILJEZE"), culled = f("DATUMIZL")](const ui::RecordListView &list,
                                                                         const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, yearling).toInt() != 0)
                c.text = windowparts::green();
            else if (list.view().value(row, 0, culled).toInt() != 0)
                c.text = windowparts::grey();
            return c;
        };
        declaration = d;
    }
};


} // namespace flock::requests::flockwindowclasses

namespace flock::requests {
using namespace ::common;
using namespace ::common::requests;

void registerFlockWindows(ui::ProcedureRegistry &registry, FlockWindowTables tables)
{
    using namespace flockwindowclasses;
    using ui::ProcedureKind;
    using ui::SessionUse;
    // The tables are moved into one const object that the registered entries share, so it lives as
    // long as one of them does. After this line the parameter is empty, and the code below has to
    // read through t.
    const Tables t = std::make_shared<const FlockWindowTables>(std::move(tables));
    // The request list opens a session of its own. The windows reached from it use their caller's,
    // because they find the current request, owner row or animal in that session's records; with a
    // session of their own they would find no current record there.
    registry.add(u"BrowseZahtevHB"_s, ProcedureKind::ListWindow, SessionUse::OwnSession, windowparts::entryOf<BrowseZahtevHB>(t));
    registry.add({u"UpdateZAHTEVHB"_s, ProcedureKind::Form, SessionUse::CallersSession, windowparts::entryOf<UpdateZAHTEVHB>(t)});
    registry.add(u"BrowseZahtevHBV"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 windowparts::entryOf<BrowseZahtevHBV>(t));
    registry.add({u"UpdateZAHTEVHBV"_s, ProcedureKind::Form, SessionUse::CallersSession, windowparts::entryOf<UpdateZAHTEVHBV>(t)});
    registry.add(u"PoslatZahtevHB"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 windowparts::entryOf<PoslatZahtevHB>(t));
    registry.add(u"BrowseHBS"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, windowparts::entryOf<BrowseHBS>(t));
    registry.add({u"UpdateZAHTEVHBS"_s, ProcedureKind::Form, SessionUse::CallersSession, windowparts::entryOf<UpdateZAHTEVHBS>(t)});
    registry.add(u"IzaberiOvcuVT"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, windowparts::entryOf<IzaberiOvcuVT>(t));
    // The filling of the parts has no window class and depends on no current record, so it is
    // registered as a plain process with its own session and a Context captured by value.
    registry.add(u"UpisDela"_s, ProcedureKind::Process, SessionUse::OwnSession,
                 [c = Context{t}](const ui::ProcedureCall &call) { return fillPartsProcedure(c, call); });
    registerFlockPeriod(registry, t->periodSwitch);
}

} // namespace flock::requests
