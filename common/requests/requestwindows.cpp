// The request windows over the tables a program names (requestwindows.h):
// each window works on the records' declarations and the request's own column
// names, so that it is compiled once for every program.
#include "requestwindows.h"

#include "requestwindowcommon.h"
#include "windowrow.h"

#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace common::requests::requestwindowclasses {

using Tables = std::shared_ptr<const RequestWindowTables>;
using J = data::View::Join;
using windowparts::clipped;
using windowparts::currentValue;
using windowparts::organisationId;
using windowparts::reportFailure;
using windowparts::underProgress;

using windowparts::Row;

// An empty name gives -1 without asking the table, so a program that leaves a key unnamed passes
// "no key" on to its lookups and fetches. Otherwise the name goes over as Latin-1 text; the
// temporary byte array lives until the call has returned, which is as long as its pointer is
// needed.
int keyNamed(const data::TableDef &table, const QString &name)
{
    return name.isEmpty() ? -1 : table.keyIndex(name.toLatin1().constData());
}

// What the windows below share: one pointer to the program's tables and the small helpers that
// read through it. Each window inherits it privately next to its ui base. The ui base is
// constructed first, so t is not yet set while that base's constructor runs. Copying a Context
// copies one shared pointer, which is how the static handlers of the request list get theirs.
struct Context
{
    Tables t;

    // The profile depends on the SQL dialect of the session, so it is asked for with the session
    // at hand at each use and not kept.
    RequestProfile profileOf(data::Session &session) const { return t->profile(session.dialect()); }
    const RequestWindowFields &windowFields() const { return t->fields; }
    const RequestWindowFields::Codes &codes() const { return t->fields.codes; }
    // These finders turn the program's own column name into a field index. The windows treat a
    // negative index as "this program has no such column" and leave out what depends on it, so
    // test the result before using it on a record.
    int ownerField(const QString &name) const { return windowparts::fieldNamed(*t->ownerCodes, name); }
    int placeField(const QString &name) const { return windowparts::fieldNamed(*t->places, name); }
    int officeField(const QString &name) const { return windowparts::fieldNamed(*t->offices, name); }
    int breedField(const QString &name) const { return windowparts::fieldNamed(*t->breeds, name); }
    // The line's field named by a role.
    int lineField(const QString &name) const { return windowparts::fieldNamed(*t->lines, name); }
    QString lineFilterName(const QString &name) const { return windowparts::filterName(*t->lines, name); }
    // Reads the request the session currently holds. The windows opened from the list run on the
    // caller's session and find their request and owner this way; no number is handed over in the
    // call.
    Row head(data::Session &s) const { return Row(s, *t->head); }
    Row ownerRow(data::Session &s) const { return Row(s, *t->owners); }
    QLabel *requestCaption(data::Session &s) const
    {
        const Row h = head(s);
        return windowparts::requestCaption(h.number("BROJ"), h.number("DATUM"), h.text("OPIS"),
                                           t->fields.captionNumberPicture, t->fields.captionDatePicture);
    }
    void print(data::Session &s, RequestPrint kind, const data::FilterExpression &q, QWidget *caller) const
    {
        t->print(s, kind, q, caller);
    }
};

// ---- the request list ----

class BrowseZahtevHB : public ui::ListWindow, private Context
{
public:
    BrowseZahtevHB(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    // Positions of the tables within a list row: the primary table is 0, the same 0 that the other
    // windows write out when they read a row's value. The numbers go with the order of the joins
    // in declare().
    enum { Head = 0, Office = 1, Breed = 2 };

    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &h = *t->head;
        // Takes the table by reference and serves inside declare() alone. What a closure needs
        // later is first resolved to a plain int, as with the three flag and code fields further
        // down.
        const auto f = [&h](const char *name) { return h.fieldIndex(name); };
        ui::ListDeclaration d;
        d.primary = &h;
        d.title = u"ZAHTEVI ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHB"_s;
        // Left outer, so a request whose office code has no match still appears, with the office's
        // name blank. The returned position tells the name column which joined table to read from.
        const int office = d.join(*t->offices, J::LeftOuter, {{f("SH_SLUZBE"), officeField(codes().officeCode)}});
        d.join(*t->breeds, J::LeftOuter, {{f("RASA"), breedField(codes().breedCode)}});
        d.order(u"&1) BROJ"_s, h.primaryKey());   // by number
        d.column(u"BROJ"_s, f("BROJ"), u"@n05"_s);
        d.column(u"DATUM"_s, f("DATUM"), u"@d5"_s);
        d.column(u"ROO"_s, f("SH_SLUZBE"), u"@n02"_s);
        if (const int name = officeField(codes().officeName); name >= 0)
            d.column(u"NAZIV ROO"_s, name, u"@s30"_s, office);
        const RequestWindowFields &w = t->fields;
        // The two opposite tests on headBreedBeforeText add the breed column exactly once, either
        // before or after the description, as the program wants it.
        if (w.headBreedBeforeText)
            d.column(u"RASA"_s, f("RASA"), w.headBreedPicture);
        d.column(u"OPIS"_s, f("OPIS"), u"@s30"_s);
        if (!w.headBreedBeforeText)
            d.column(u"RASA"_s, f("RASA"), w.headBreedPicture);
        d.column(u"VLASNIKA"_s, f("UKVLASNIKA"), w.countPicture).group = u"U K U P N O"_s;
        d.column(u"GRLA"_s, f("UKGRLA"), w.countPicture).group = u"U K U P N O"_s;
        d.column(u"SLANJE"_s, f("DATUMS"), u"@d5b"_s).group = u"D A T U M"_s;
        d.column(u"PREUZIMANJE"_s, f("DATUMP"), u"@d5b"_s).group = u"D A T U M"_s;
        d.column(u"KOD"_s, f("KOD"), u"@s30"_s);
        windowparts::readOnly(d);
        const int processedField = f("OBRADJEN"), takenField = f("PREUZET"), codeField = f("KOD");
        d.rowColours = windowparts::takenOrProcessedColours(takenField, processedField);
        // Reads from the row the list stands on, not from the session's buffer. It holds this
        // window, and the visibility tests below carry copies of it, so they must not outlive the
        // window.
        auto current = [this](int field) { return currentValue(*this, Head, field); };
        // Offered only when the current request has a code; a KOD of blanks is trimmed to nothing
        // and hides the button as well. The print gets an empty filter, because it concerns the
        // one current request and not the rows the list happens to show.
        d.action({.name = u"print"_s, .text = u"&ZAHTEV GME (sa kodom)"_s,
                  .run = [t = t](ui::ListWindow &w, const data::FilterExpression &) {
                      t->print(*w.session(), RequestPrint::Request, {}, w.window());
                  },
                  .withCurrentRow = true,
                  .visible = [current, codeField] { return !current(codeField).toString().trimmed().isEmpty(); }});
        d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s, .procedure = u"IspisMLHBkod_pdf"_s,
                  .withCurrentRow = true});
        d.action({.name = u"owners"_s, .text = u"OBRADA"_s, .procedure = u"BrowseZahtevHBV"_s, .withCurrentRow = true});
        d.action({.name = u"sent"_s, .text = u"VIDI POSLATO"_s, .procedure = u"VidiZahtevHBGOO"_s, .withCurrentRow = true});
        // The button looks at OBRADJEN alone, while send() tests PREUZET too before it asks
        // anything. The closure keeps its own Context because send() is static and has no window
        // members to reach.
        d.action({.name = u"send"_s, .text = u"POŠALJI"_s,
                  .run = [c = Context{t}](ui::ListWindow &w, const data::FilterExpression &) { send(c, w); },
                  .withCurrentRow = true,
                  .visible = [current, processedField] { return current(processedField).toInt() != 1; }});
        d.action({.name = u"status"_s, .text = u"↻"_s,
                  .run = [c = Context{t}](ui::ListWindow &w, const data::FilterExpression &) {
                      data::Session &s = *w.session();
                      // Found or not, the check says nothing; a read or write that fails is told.
                      if (const data::Result r = checkStatus(s, c.profileOf(s), organisationId(), c.head(s).number("BROJ"));
                          !r)
                          windowparts::reportFailureText(
                              u"Status zahteva nije proveren, zahtev je ostao kakav je bio. Proverite vezu sa bazom "
                              "GOO i pokušajte ponovo."_s,
                              r.error().engineWords(), w.window());
                  },
                  .withCurrentRow = true,
                  .tooltip = u"PROVERA STATUSA ZAHTEVA"_s});
        // Together with the send button this follows the request's state: OBRADJEN 0 offers
        // POŠALJI, OBRADJEN 1 with PREUZET 0 offers PREUZMI, and with both at 1 neither is shown.
        d.action({.name = u"takeOver"_s, .text = u"PREUZMI"_s,
                  .run = [c = Context{t}](ui::ListWindow &w, const data::FilterExpression &) { takeOver(c, w); },
                  .withCurrentRow = true,
                  .visible = [current, processedField, takenField] {
                      return current(processedField).toInt() == 1 && current(takenField).toInt() == 0;
                  }});
        // Sorting by a click on the header is the program's choice, taken over unchanged by every
        // list here that sets it.
        d.headerSorting = windowFields().headerSorting;
        declaration = d;
    }

    // A level other than 0 from the base means the window does not go on opening, so it is passed
    // up before anything is added. The same test opens the other startup() overrides.
    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *legend = new QLabel(u"* obradjen/spreman za preuzimanje"_s);
        // palette() hands out a copy; the green shows only once the changed copy is set back on
        // the label. Adding the label to the bottom layout then gives it its parent, which deletes
        // it with the window.
        QPalette p = legend->palette();
        p.setColor(QPalette::WindowText, windowparts::green());
        legend->setPalette(p);
        bottomArea()->addWidget(legend);
        return 0;
    }

    // The send of the request in the buffer.
    static void send(const Context &c, ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const Row head = c.head(s);
        // The fields are copied into locals before any message box or database work, so the
        // checks, the question and the send all speak of the request that was current when the
        // button was pressed.
        const QString breed = head.text("RASA");
        const int taken = head.number("PREUZET"), processed = head.number("OBRADJEN"), number = head.number("BROJ");
        if (!breedKnown(c, s, breed))
            ui::MessageBox::show(u"U Tabeli rasa nije unet ID rase, slanje nece biti moguce!"_s, QString(),
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, w.window());
        // Either flag ends the send without a message. The breed warning above comes before this
        // test and does not stop anything itself: a user with an incomplete breed may still go on
        // to the question.
        if (taken == 1 || processed == 1)
            return;
        // Buttons count from 1 in the order of the text, so 1 is DA. Every other answer leaves
        // with nothing sent.
        if (ui::MessageBox::show(u"Konacna verzija zahteva. Slanje u GOO sa kodom na proveru?"_s, u"SLANJE U GOO"_s,
                                 c.t->questionIcon, u"DA|NE"_s, 2, false, w.window())
            != 1)
            return;
        ui::AppState &state = ui::AppState::instance();
        // The closure may capture by reference because its result is returned by this very
        // statement, so the locals are still there when it runs. Day and time are read inside it,
        // that is after the question was answered, and not when the button was pressed.
        const SendOutcome out = underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
            return sendRequest(s, c.profileOf(s), number, {organisationId(), state.today(), state.clock().clockNow(), {}});
        });
        // A failure stops the send only: the list stays for the user to try again.
        if (out.status == SendOutcome::Failed)
            ui::MessageBox::show(out.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true, w.window());
    }

    // Whether the breed has its central number (a send without it is refused centrally).
    static bool breedKnown(const Context &c, data::Session &s, const QString &breedCode)
    {
        // Works through the session's shared breed buffer: the code is written into it and the
        // fetch fills the rest. Whatever breed stood there before the call is gone afterwards.
        const data::TableDef &breeds = *c.t->breeds;
        void *breed = s.buffer(breeds);
        const int code = c.breedField(c.codes().breedCode);
        const int number = c.breedField(c.codes().breedNumber);
        // When the question cannot be decided, because a column is not named or the table does not
        // open, the answer is "known" and no warning appears. Only a lookup that was really tried
        // can answer false.
        if (code < 0 || number < 0 || !s.access(breeds).open())
            return true;
        (void)data::setFieldValue(breeds, breed, code, breedCode);
        // The code must already be in the buffer, since the fetch searches by the key fields it
        // finds there. The number is read only after a successful fetch; a breed that is not found
        // and a breed whose number is 0 both count as not known.
        return s.access(breeds).fetch(keyNamed(breeds, c.codes().breedKey))
               && data::fieldValue(breeds, breed, number).toInt() != 0;
    }

    static void takeOver(const Context &c, ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const Row head = c.head(s);
        // Number and code are taken before the question, so the answer applies to the request the
        // user was asked about.
        const int number = head.number("BROJ");
        const QString code = head.text("KOD");
        const int answer = ui::MessageBox::show(u"Preuzmi upisane HB brojeve?"_s, u"PREUZIMANJE HB BROJEVA IZ GOO"_s,
                                                c.t->questionIcon,
                                                u"PREUZMI|PREUZMI I STAVI NA DOPUNU IZVODA|ODUSTANI"_s, 3, false,
                                                w.window());
        // Answers 1 and 2 both take the numbers over, and 2 also passes true as the last argument
        // for the extra marking. Answer 3 is ODUSTANI; it and anything else leave without touching
        // the data.
        if (answer != 1 && answer != 2)
            return;
        const StepResult r = takeOverNumbers(s, c.profileOf(s), organisationId(), number, code, answer == 2);
        if (r.ok())
            ui::MessageBox::show(u"Uspesno su preuzeti HB brojevi."_s, QString(), ui::MessageIcon::Information,
                                 u"&OK"_s, 1, false, w.window());
        else
            reportFailure(r,
                          u"HB brojevi nisu preuzeti, podaci o grlima su ostali kakvi su bili. Proverite vezu sa bazom i "
                          "pokušajte ponovo."_s,
                          w.window());
    }
};

// ---- the request form ----

class UpdateZAHTEVHB : public ui::FormWindow, private Context
{
public:
    UpdateZAHTEVHB(const ui::ProcedureCall &call, Tables tables) : FormWindow(call), Context{std::move(tables)} {}

protected:
    int f(const char *name) const { return t->head->fieldIndex(name); }
    // The form's own record, taken from the form's buffer. A set() on it changes what the user
    // sees and what the save will write.
    Row record() const { return Row(*t->head, buffer(*t->head)); }
    // The head's fields of the fill's choices, by the window's fields.
    QByteArray withoutLinear() const { return windowFields().headWithoutLinear.toLatin1(); }
    // Both helpers return a fresh byte array. Calling constData() on the result is good only
    // within the same expression; for longer use the array has to be kept in a variable, as
    // onRefresh() does.
    QByteArray firstCalversOnly() const { return windowFields().headFirstCalversOnly.toLatin1(); }

    void declare() override
    {
        setTable(*t->head, u"Form ZAHTEVHB"_s);
        addTab(u"&1) General"_s);
        entry(u"BROJ:"_s, f("BROJ"), u"@n05"_s);
        date(u"DATUM:"_s, f("DATUM"), windowFields().headDatePicture);
        entry(u"OPIS:"_s, f("OPIS"), u"@s30"_s);
        const RequestWindowFields::Codes &c = codes();
        const data::TableDef &offices = *t->offices;
        const data::TableDef &breeds = *t->breeds;
        // The code typed here is looked up in the offices by the key the program names,
        // BrowseSluzbe is the list to choose from, and the office's name is shown beside it. The
        // breed below follows the same pattern, with a check of its own added.
        entry(u"ROO:"_s, f("SH_SLUZBE"), u"@n02"_s)
            .lookup({&offices, officeField(c.officeCode)}, keyNamed(offices, c.officeKey), u"BrowseSluzbe"_s)
            .show({&offices, officeField(c.officeName)});
        // Resolved once here and captured as a number. The closure runs long after declare() has
        // returned, so it takes the index and the table pointer by value and none of the locals by
        // reference.
        const int breedNumber = breedField(c.breedNumber);
        entry(u"RASA:"_s, f("RASA"), t->breedPicture)
            .lookup({&breeds, breedField(c.breedCode)}, keyNamed(breeds, c.breedKey), u"BrowseRase"_s)
            .onAccepted([this, breedNumber, breeds = t->breeds](ui::FormField &) {
                // The breed's number is not fetched here but read from the form's breed buffer, so
                // the check relies on the lookup having put the accepted breed there. An empty
                // breed, or a program without that column, gives no warning.
                if (!record().text("RASA").trimmed().isEmpty() && breedNumber >= 0
                    && data::fieldValue(*breeds, buffer(*breeds), breedNumber).toInt() == 0)
                    ui::MessageBox::show(u"U tabeli rasa nije unet ID rase, slanje nece biti moguce!"_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
                // True in every case: the warning informs, and the breed stays accepted.
                return true;
            });
        entry(u"KOD:"_s, f("KOD"), u"@s30"_s);
        checkBox(u"PREUZMI GRLA"_s, f("PREUZMIROO"));
        checkBox(u"BEZ LINEARNE OCENE"_s, f(withoutLinear().constData()));
        checkBox(u"SAMO PRVOTELKE"_s, f(firstCalversOnly().constData()));
        date(u"TELENJA OD"_s, f("ODDATUMA"), windowFields().headPeriodPicture);
        date(u"DO"_s, f("DODATUMA"), windowFields().headPeriodPicture);
        checkBox(u"PREUZETO"_s, f("PREUZET"));
    }

    void primeRecord() override
    {
        // A new request starts with today's date. The "without linear" box is set to 1 only where
        // the program asks for it; otherwise it is not touched here.
        record().set("DATUM", ui::AppState::instance().today());
        if (windowFields().withoutLinearOnNew)
            record().set(withoutLinear().constData(), 1);
    }

    void onRefresh() override
    {
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        // The taken-over box has a meaning only on a request that has been processed, so it is
        // hidden on a new one and on one with OBRADJEN other than 1.
        field(f("PREUZET"))->setVisible(record().number("OBRADJEN") == 1 && !inserting);
        // The calving period belongs to the first-calvers box: with the box at 1 both dates are
        // shown, otherwise both are hidden. Hiding does not clear them, so dates typed earlier
        // stay in the record.
        const bool period = record().number(firstCalversOnly().constData()) == 1;
        field(f("ODDATUMA"))->setVisible(period);
        field(f("DODATUMA"))->setVisible(period);
        // These fields steer the automatic fill, which save() runs only for a new request.
        // Changing them later would leave a head that no longer matches how its lines were chosen,
        // so they are locked on a change.
        if (formRequest() == ui::RequestCode::Change) {
            // The two arrays need names because the loop below walks over raw pointers into them.
            // Written as temporaries inside the list of the loop, they would be destroyed before
            // the first pass and the pointers would dangle.
            const QByteArray without = withoutLinear(), first = firstCalversOnly();
            for (const char *name : {"DATUM", "SH_SLUZBE", without.constData(), "PREUZMIROO", first.constData(), "ODDATUMA",
                                     "DODATUMA"})
                field(f(name))->setEnabled(false);
        }
    }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        // Only the rule for the next number is supplied here, bound to this session and its
        // profile. A failure while finding the number travels back through the error pointer.
        data::Session &s = *session();
        return windowparts::numberNewRequest(
            *this, [&](data::Result *error) { return nextRequestNumber(s, profileOf(s), error); });
    }

    // The head, then (asked first) the automatic fill in one transaction.
    bool save() override
    {
        // Noted before the base save, so that the decision about the fill does not depend on the
        // state the form is in afterwards.
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        if (!FormWindow::save())
            return false;
        const Row head = record();
        // The head is stored from here on. A changed request, or a new one whose PREUZMIROO box is
        // not 1, is finished at this point.
        if (!inserting || head.number("PREUZMIROO") != 1)
            return true;
        // Read after the base save, so this is the number the request was really stored under and
        // not the 0 a new record may have begun with.
        const qint32 number = head.number("BROJ"), day = head.number("DATUM");
        // The boxes count as set only at exactly 1. The two dates are handed over whatever the
        // first-calvers box says, also when onRefresh() has hidden them; the box itself travels
        // beside them for the fill to judge by.
        const Selection selection{head.number("SH_SLUZBE"), head.text("RASA"),
                                  head.number(withoutLinear().constData()) == 1,
                                  head.number(firstCalversOnly().constData()) == 1, head.number("ODDATUMA"),
                                  head.number("DODATUMA")};
        // Asked before the fill starts, because waiting for the user inside it would hold its
        // transaction open for as long as the box stays on the screen.
        const bool remove = windowparts::removeFromOthers(t->questionIcon, window());
        data::Session &s = *session();
        const StepResult filled = underProgress(u"UpdateZAHTEVHB"_s, window(), [&] {
            return fillRequest(s, profileOf(s), organisationId(), number, day, selection, remove);
        });
        reportFailure(filled,
                      u"Zahtev je upisan, ali grla nisu preuzeta na njega. Proverite vezu sa bazom, pa obrišite zahtev "
                      "i dodajte ga ponovo sa oznakom PREUZMI GRLA."_s,
                      window());
        // A request left without a line says why none was taken.
        if (filled.ok() && requestLineCount(s, profileOf(s), number) == 0)
            ui::MessageBox::show(emptyFillText(selection, filled.rows), u"PREUZIMANJE GRLA"_s, ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, window());
        // A fill that failed or found nothing has been told by now, but the head is in the table,
        // so the save as a whole still counts as done. Returning false would claim that the
        // request was not stored.
        return true;
    }
};

// ---- owners on a request ----

class BrowseZahtevHBV : public ui::ListWindow, private Context
{
public:
    BrowseZahtevHBV(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &o = *t->owners;
        const int ownerCode = o.fieldIndex("SH_VLASNIKA"), done = o.fieldIndex("GOTOV");
        ui::ListDeclaration d;
        d.primary = &o;
        d.title = u"VLASNICI NA ZAHTEVU"_s;
        d.form = u"UpdateZAHTEVHBV"_s;
        const RequestWindowFields::Codes &c = codes();
        const int owner = d.join(*t->ownerCodes, J::LeftOuter, {{ownerCode, ownerField(c.ownerCode)}});
        // The place code stands in the owner's record, not in the request's row, so this join
        // hangs on the owner join through its last argument and must come after it. Both are left
        // outer: an owner row without a match stays in the list with blank columns.
        const int place = d.join(*t->places, J::LeftOuter, {{ownerField(c.ownerPlace), placeField(c.placeCode)}}, owner);
        d.order(u"&1) ŠIFRA"_s, o.primaryKey()).locatorField = ownerCode;
        d.column(u"ŠIFRA"_s, ownerCode, u"@s4"_s);
        windowparts::addColumns(d, *t->ownerCodes, {{u"BPG"_s, c.ownerHolding, u"@s12"_s},
                                                    {u"NAZIV VLASNIKA"_s, c.ownerName, u"@s25"_s}}, owner);
        windowparts::addColumns(d, *t->places, {{u"MESTO"_s, c.placeName, u"@s25"_s}}, place);
        d.column(u"UKUPNO GRLA"_s, o.fieldIndex("UKGRLA"), t->fields.countPicture);
        windowparts::readOnly(d);
        // Limits the list to the owners of one request. The number is read from the session's head
        // once, while the list is being declared.
        windowparts::ownerRowsOf(d, o, head(*session()).number("BROJ"));
        d.queryFromColumns(u"BrowseZahtevHBV"_s);
        d.rowColours = windowparts::doneColours(done, true);
        // Passes on the list's present query, so a narrowed list prints narrowed. The form of the
        // whole request further down gets an empty filter instead.
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [t = t](ui::ListWindow &w, const data::FilterExpression &q) {
                      t->print(*w.session(), RequestPrint::ByOwner, q, w.window());
                  }});
        // Needs a current row because BrowseHBSV learns its owner from the owner row the session
        // holds. The list of all lines needs only the request and can therefore be opened without
        // one.
        d.action({.name = u"ownerLines"_s, .text = u"&STAVKE ZAHTEVA (vlasnik)"_s, .procedure = u"BrowseHBSV"_s,
                  .withCurrentRow = true});
        d.action({.name = u"allLines"_s, .text = u"STAVKE ZAHTEVA (sve stavke)"_s, .procedure = u"BrowseHBS"_s});
        // The form of the whole request: the owners' query names no column of its lines.
        d.action({.name = u"request"_s, .text = u"&ZAHTEV GME"_s,
                  .run = [t = t](ui::ListWindow &w, const data::FilterExpression &) {
                      t->print(*w.session(), RequestPrint::AllLines, {}, w.window());
                  }});
        d.action({.name = u"clearAll"_s, .text = u"OBRISI SVE"_s, 
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { clearAll(w); },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_clearShown; }});
        // One button for two different jobs. The text is chosen here by the same ownersTool test
        // that refreshLines() makes when it is pressed, so a new kind of tool has to be added in
        // both places.
        d.action({.name = u"refreshLines"_s,
                  .text = t->ownersTool == OwnersTool::FillHoldings ? u"UPIS &HIDova"_s : u"UPIS PODATAKA"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { refreshLines(w); },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_refreshShown; }});
        d.headerSorting = windowFields().headerSorting;
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // Position 0 puts the caption of the request in front of whatever the top area already
        // holds.
        topArea()->insertWidget(0, requestCaption(*session()));
        // The label must exist before the signal is connected and before the first showTotals(),
        // which uses it without a test. The direct call fills it for the totals already there; the
        // signal takes care of later changes.
        m_totals = new QLabel;
        bottomArea()->addWidget(m_totals);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showTotals(); });
        showTotals();
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // The hidden tools show only while the request is neither processed nor taken over.
        auto reveal = [this](const QKeySequence &keys, const QString &name, bool *shown) {
            // The state of the request is read at each key press and not when the window opens.
            // With OBRADJEN 1, for instance, the key does nothing. The closure gets the address of
            // one of this window's flags, so each key reveals its own button.
            windowparts::hiddenToolKey(window(), this, keys, name, [this, shown] {
                const Row h = head(*session());
                if (h.number("PREUZET") == 0 && h.number("OBRADJEN") == 0) {
                    *shown = true;
                    // The buttons ask their visibility tests when they are updated, so the flag
                    // has to be set first; without this call the revealed button would wait for
                    // some other update.
                    updateButtons();
                }
            });
        };
        reveal(QKeySequence(Qt::CTRL | Qt::Key_D), u"clearKey"_s, &m_clearShown);
        reveal(QKeySequence(Qt::CTRL | Qt::Key_H), u"refreshKey"_s, &m_refreshShown);
    }

private:
    void showTotals()
    {
        m_totals->setText(windowparts::ownersTotals(*list()));
    }

    void clearAll(ui::ListWindow &w)
    {
        // NE leaves before the flag is reset, so the button stays in view and can be pressed
        // again.
        if (ui::MessageBox::show(u"Brisanje svih vlasnika i grla sa Zahteva?"_s, u"BRISANJE SVIH STAVKI"_s,
                                 t->questionIcon, u"DA|NE"_s, 2, false, w.window())
            != 1)
            return;
        data::Session &s = *w.session();
        reportFailure(clearRequest(s, profileOf(s), head(s).number("BROJ")),
                      u"Vlasnici i grla nisu obrisani sa zahteva, zahtev je ostao kakav je bio. Proverite vezu sa bazom "
                      "i pokušajte ponovo."_s,
                      w.window());
        // Reached after DA, whether the clearing went well or not: another attempt takes the
        // hidden key again, and with it the check of the request's state.
        m_clearShown = false;
    }

    void refreshLines(ui::ListWindow &w)
    {
        // The holdings variant asks its own question and resets the flag itself, so it must return
        // here and not run into the rewriting of the lines below.
        if (t->ownersTool == OwnersTool::FillHoldings) {
            fillHoldings(w);
            return;
        }
        if (ui::MessageBox::show(u"Ponovo upisi podatke o grlu na zahtev za GME?"_s, u"UPIS PODATAKA"_s,
                                 t->questionIcon, u"Da|Ne"_s, 2, false, w.window())
            == 1) {
            data::Session &s = *w.session();
            // The request's number is read from the session after the answer, and the whole
            // rewriting is one call whose result decides between the two messages.
            const StepResult r = refreshRequest(s, profileOf(s), head(s).number("BROJ"));
            if (r.ok())
                ui::MessageBox::show(u"Uspesno upisani podaci."_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                     false, w.window());
            else
                windowparts::reportCoded(r, u"#"_s,
                                         u"Podaci o grlima nisu ponovo upisani, zahtev je ostao kakav je bio. Proverite "
                                         "vezu sa bazom i pokušajte ponovo."_s,
                                         w.window());
        }
        // Both answers come through here, so the button goes away after Ne as well. That differs
        // from clearAll(), where NE keeps it.
        m_refreshShown = false;
    }

    // Hides itself after its question, whatever the answer.
    void fillHoldings(ui::ListWindow &w)
    {
        // Reset before the question, because the early return after Ne would otherwise skip it.
        m_refreshShown = false;
        if (ui::MessageBox::show(u"Upis hidova na zahtev za grla kojima nije unet hid?"_s, u"UPIS HID BROJEVA"_s,
                                 t->questionIcon, u"Da|Ne"_s, 2, false, w.window())
            != 1)
            return;
        data::Session &s = *w.session();
        const StepResult r = fillMissingHoldings(s, profileOf(s), head(s).number("BROJ"), t->holdings);
        if (r.ok())
            ui::MessageBox::show(u"Uspesno su dopisani hid brojevi."_s, QString(), ui::MessageIcon::Information,
                                 u"&OK"_s, 1, false, w.window());
        else
            windowparts::reportCoded(r, u"#"_s,
                                     u"HID brojevi nisu dopisani, stavke zahteva su ostale kakve su bile. Proverite vezu "
                                     "sa bazom i pokušajte ponovo."_s,
                                     w.window());
    }

    // Null until startup() has created the label, and then owned by the window through the bottom
    // layout.
    QLabel *m_totals = nullptr;
    // Both flags begin false each time the window is opened, so a tool revealed once has to be
    // revealed again in the next window.
    bool m_clearShown = false;
    bool m_refreshShown = false;
};

class UpdateZAHTEVHBV : public windowparts::OwnerRowForm, private Context
{
public:
    UpdateZAHTEVHBV(const ui::ProcedureCall &call, Tables tables) : OwnerRowForm(call), Context{std::move(tables)} {}

protected:
    void declare() override
    {
        // An owner row to be deleted is shown first; OK deletes it.
        setDeleteShowsForm(true);
        // The picker is given by its registered name. registerRequestWindows() adds its own window
        // under that name only when the program has none, so this may open the program's picker.
        declareOwnerRow(*t->owners, {.owners = t->ownerCodes, .code = ownerField(codes().ownerCode),
                                     .key = keyNamed(*t->ownerCodes, codes().ownerKey),
                                     .name = ownerField(codes().ownerName), .picker = u"SelectVlasniciROO"_s});
    }
    void primeRecord() override { primeOwnerRow(*t->owners, *t->head); }
};

// The active owners of the request's regional organisation.
class SelectVlasniciROO : public ui::ListWindow, private Context
{
public:
    SelectVlasniciROO(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const RequestWindowFields::Codes &c = codes();
        const data::TableDef &owners = *t->ownerCodes;
        ui::ListDeclaration d;
        d.primary = &owners;
        d.title = u"IZABERI VLASNIKA"_s;
        // The join serves more than the column with the place's name: the filter below compares
        // the office of the place. An owner's organisation is reached only through the owner's
        // place, so the join must stay even if that column goes.
        const int place = d.join(*t->places, J::LeftOuter, {{ownerField(c.ownerPlace), placeField(c.placeCode)}});
        windowparts::addOrders(d, owners, {{u"&1) VLASNIK"_s, c.ownerNameKey}, {u"&2) SIFRA"_s, c.ownerKey}});
        windowparts::addColumns(d, owners, {{u"SIFRA"_s, c.ownerCode, u"@s4"_s},
                                            {u"VLASNIK"_s, c.ownerName, u"@s25"_s},
                                            {u"BPG"_s, c.ownerHolding, u"@s12"_s},
                                            {u"ADRESA"_s, c.ownerAddress, u"@s25"_s}});
        windowparts::addColumns(d, *t->places, {{u"MESTO"_s, c.placeName, u"@s25"_s}}, place);
        windowparts::readOnly(d);
        // Taken once from the current request and bound to the name sluzba, which the filter text
        // uses in place of the number. With SH_SLUZBE 7, the owners whose place belongs to office
        // 7 are listed.
        const int office = head(*session()).number("SH_SLUZBE");
        d.value(u"sluzba"_s, [office] { return office; });
        // The office condition is always there; the one on inactive owners is put in front of it
        // when the program names such a column. The result then reads "inactive = 0 AND office =
        // sluzba", with the program's own column names.
        d.filter = windowparts::filterName(*t->places, c.placeOffice) + u" = sluzba"_s;
        if (!c.ownerInactive.isEmpty())
            d.filter = windowparts::filterName(owners, c.ownerInactive) + u" = 0 AND "_s + d.filter;
        declaration = d;
    }
};

// ---- lines of a request ----

// The lines' columns; a line whose sire the central list does not know is red.
void lineColumns(const Context &c, ui::ListDeclaration &d)
{
    // Shared by the list of one owner's lines and the list of all lines, so a change here shows in
    // both. Which columns there are is the program's choice.
    windowparts::addColumns(d, *c.t->lines, c.windowFields().lineColumns);
    d.countRows = true;
    // A program without this column gets no colouring at all. The index is captured by value,
    // since the closure is called for the rows long after this function has returned.
    if (const int unmatched = c.lineField(c.windowFields().lineUnmatched); unmatched >= 0)
        d.rowColours = [unmatched](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours colours;
            // Red is set for the text and for the background of a selected row, so the mark can
            // still be seen when the cursor stands on the line. The 0 before the field is the
            // primary table.
            if (list.view().value(row, 0, unmatched).toInt() == 0)
                colours.text = colours.selectedBackground = windowparts::red();
            return colours;
        };
}

class BrowseHBSV : public windowparts::LinesWindow, private Context
{
public:
    BrowseHBSV(const ui::ProcedureCall &call, Tables tables) : LinesWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListDeclaration d;
        d.primary = t->lines;
        d.title = u"ZAHTEV ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHBS"_s;
        windowparts::addOrders(d, *t->lines, windowFields().ownerLineOrders);
        lineColumns(*this, d);
        // Restricts the lines to the request and the owner of the session's current owner row. The
        // name of the owner column comes from the profile, so it follows the session's dialect
        // like the calls that write the lines.
        windowparts::ownerLinesOf(d, *t->lines, profileOf(*session()).lineOwner, ownerRow(*session()));
        d.queryFromColumns(u"BrowseHBSV"_s);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [t = t](ui::ListWindow &w, const data::FilterExpression &q) {
                      t->print(*w.session(), RequestPrint::OneOwner, q, w.window());
                  }});
        // Needs no rows, but stays hidden until the key set up in afterOpen() raises the flag.
        d.action({.name = u"clearAll"_s, .text = u"OBRIŠI SVE"_s, 
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { clearOwner(w); },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_clearShown; }});
        d.headerSorting = windowFields().headerSorting;
        declaration = d;
    }

    QLabel *caption() override
    {
        // The owner row carries only the owner's code, so the name is fetched from the owners'
        // table through the session's buffer for it, which this overwrites. If a column is missing
        // or the owner is not found, the caption is an empty label and the list opens all the
        // same.
        data::Session &s = *session();
        const data::TableDef &owners = *t->ownerCodes;
        void *owner = s.buffer(owners);
        const int code = ownerField(codes().ownerCode);
        const int name = ownerField(codes().ownerName);
        if (code < 0 || name < 0)
            return new QLabel;
        (void)data::setFieldValue(owners, owner, code, ownerRow(s).text("SH_VLASNIKA"));
        // The code has to be in the buffer before the fetch, and the table open before it. If the
        // opening fails, the fetch is not tried.
        if (!s.access(owners).open() || !s.access(owners).fetch(keyNamed(owners, codes().ownerKey)))
            return new QLabel;
        return new QLabel(clipped(data::fieldValue(owners, owner, name).toString()));
    }

    void primeRecord() override
    {
        // The base prepares the record first, then the request's number and the owner are written
        // over it. Without these two values a new line would fall outside the condition that
        // limits this list.
        ListWindow::primeRecord();
        data::Session &s = *session();
        const Row line(s, *t->lines);
        const Row owner = ownerRow(s);
        line.set("BROJ", owner.number("BROJ"));
        // The owner's column has a different name from program to program, so it goes through the
        // field index and is skipped when there is none; BROJ is written by its fixed name.
        if (const int field = lineField(profileOf(s).lineOwner); field >= 0)
            (void)data::setFieldValue(*t->lines, s.buffer(*t->lines), field, owner.text("SH_VLASNIKA"));
    }

    void afterOpen() override
    {
        LinesWindow::afterOpen();
        // The key must be set up after the base has finished opening. The flag is raised before
        // updateButtons(), because the button's visibility test reads it during that call.
        windowparts::hiddenToolKey(window(), this, QKeySequence(Qt::CTRL | Qt::Key_D), u"clearKey"_s, [this] {
            m_clearShown = true;
            updateButtons();
        });
    }

private:
    void clearOwner(ui::ListWindow &w)
    {
        if (ui::MessageBox::show(u"Brisanje svih grla sa Zahteva?"_s, u"BRISANJE SVIH STAVKI"_s,
                                 t->questionIcon, u"DA|NE"_s, 2, false, w.window())
            != 1)
            return;
        data::Session &s = *w.session();
        // The number and the owner's code from this row together say which lines go; the lines of
        // other owners on the same request are not named in the call.
        const Row owner = ownerRow(s);
        reportFailure(clearOwnerLines(s, profileOf(s), owner.number("BROJ"), owner.text("SH_VLASNIKA")),
                      u"Grla vlasnika nisu obrisana sa zahteva, zahtev je ostao kakav je bio. Proverite vezu sa bazom i "
                      "pokušajte ponovo."_s,
                      w.window());
        // As in the owners' list, NE has already returned above, so only a confirmed clearing
        // hides the button, whatever its outcome.
        m_clearShown = false;
    }

    bool m_clearShown = false;
};

class BrowseHBS : public windowparts::LinesWindow, private Context
{
public:
    BrowseHBS(const ui::ProcedureCall &call, Tables tables) : LinesWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListDeclaration d;
        d.primary = t->lines;
        d.title = u"ZAHTEV ZA UPIS U GME (sve stavke)"_s;
        // Joined only where the profile names an owner column in the lines; with an index of -1
        // there would be nothing to join on.
        if (const int owner = lineField(profileOf(*session()).lineOwner); owner >= 0)
            d.join(*t->ownerCodes, J::LeftOuter, {{owner, ownerField(codes().ownerCode)}});
        windowparts::addOrders(d, *t->lines, windowFields().allLineOrders);
        lineColumns(*this, d);
        // The owner's name shown here is a column of the line itself, not of the joined owners'
        // table, and so needs no table position. It is closed for editing in the list.
        if (const int name = lineField(windowFields().lineOwnerName); name >= 0)
            d.column(u"VLASNIK"_s, name, u"@s50"_s).editable = false;
        const qint32 number = head(*session()).number("BROJ");
        // The filter text holds the name broj and the closure supplies the number read at
        // declaration. For request 12 the list keeps the lines whose BROJ is 12, for all its
        // owners.
        d.value(u"broj"_s, [number] { return number; });
        d.filter = lineFilterName(u"BROJ"_s) + u" = broj"_s;
        d.queryFromColumns(u"BrowseHBS"_s);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [t = t](ui::ListWindow &w, const data::FilterExpression &q) {
                      t->print(*w.session(), RequestPrint::AllLines, q, w.window());
                  },
                  .rereadAfter = false});
        d.headerSorting = windowFields().headerSorting;
        declaration = d;
    }
    QLabel *caption() override { return requestCaption(*session()); }
};

// The line form: the animal from the register, the line completed in one transaction.
class UpdateZAHTEVHBS : public ui::FormWindow, private Context
{
public:
    UpdateZAHTEVHBS(const ui::ProcedureCall &call, Tables tables) : FormWindow(call), Context{std::move(tables)} {}

protected:
    void declare() override
    {
        setTable(*t->lines, u"Form ZAHTEVHBS"_s);
        // A line to be deleted is shown first, under "Record Will Be Deleted".
        setDeleteShowsForm(true);
        addTab(u"&1) General"_s);
        const RequestWindowFields &w = windowFields();
        data::Session &s = *session();
        const RequestProfile profile = profileOf(s);
        // The register of animals is found by the name in the profile and may be missing from the
        // session's dictionary. The identifier can then still be typed, but without lookup, picker
        // or copied fields.
        const data::TableDef *animals = s.dictionary().table(profile.animals.toLatin1().constData());
        // Both indexes are kept as members because the check on the identifier and save() need
        // them after declare() has ended.
        m_animal = lineField(profile.lineAnimal);
        m_breed = lineField(w.lineBreed);
        // Without an identifier column there is nothing to enter, so the form is left with no
        // fields.
        if (m_animal < 0)
            return;
        ui::FormField &animal = entry(w.identifierPrompt, m_animal, w.identifierPicture);
        if (animals) {
            // Pairs a field of the animal with the field of the line it fills. Either side may be
            // -1 when the program does not name the column, and the loop below drops such a pair.
            const auto copied = [&](const QString &from, const QString &to) {
                return QPair<int, int>(windowparts::fieldNamed(*animals, from), lineField(to));
            };
            // Choosing an animal also brings its tattoo, birth date and breed to the line. The
            // copied breed is what the check below compares with the breed of the request, so the
            // two belong together.
            ui::FieldLookup lookup{.code = {animals, windowparts::fieldNamed(*animals, profile.animalIdentifier)},
                                   .key = animals->keyIndex(w.animalKey.toLatin1().constData()),
                                   .picker = u"SelectGrlaVlasnik"_s, .alsoCopy = {}};
            for (const QPair<int, int> &c : {copied(w.animalTattoo, w.lineTattoo), copied(w.animalBirth, w.lineBirth),
                                             copied(w.animalBreed, w.lineBreed)})
                if (c.first >= 0 && c.second >= 0)
                    lookup.alsoCopy.append(c);
            animal.lookup(lookup);
        }
        animal.onAccepted([this](ui::FormField &field) {
                // A warning that keeps the animal, once per animal chosen (OK's
                // pass over the fields does not repeat it); the cursor goes
                // back to the identifier, to be mended or left.
                const QString breed = clipped(Row(*t->head, buffer(*t->head)).text("RASA"));
                const QString animal = lineValue(m_animal).trimmed();
                // The breeds are compared without regard to case: "HF" on the request and "hf" on
                // the line agree. A line with no breed counts as different and warns, while a
                // request with no breed accepts every animal quietly.
                if (!animal.isEmpty() && animal != m_warnedFor && !breed.isEmpty()
                    && clipped(lineValue(m_breed)).compare(breed, Qt::CaseInsensitive) != 0) {
                    // Remembered before the box opens, so that if the field is accepted again
                    // meanwhile, the same animal is found already warned about.
                    m_warnedFor = animal;
                    ui::MessageBox::show(u"Na ovom zahtevu mogu biti samo grla rase "_s + breed + u"!"_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
                    field.setFocus();
                }
                return true;
            });
        if (const int tattoo = lineField(w.lineTattoo); tattoo >= 0)
            entry(u"TETOVIR"_s, tattoo, u"@s13"_s);
        if (const int birth = lineField(w.lineBirth); birth >= 0)
            date(u"DATUM R:"_s, birth, w.lineBirthPicture);
        if (m_breed >= 0)
            entry(u"RASA:"_s, m_breed, u"@s25"_s);
    }

    // A new line belongs to the request and the owner row the list shows, so
    // that the complete line written after it replaces the form's own row.
    void primeRecord() override
    {
        data::Session &s = *session();
        // The line is written through the form's own buffer, and the number is read from the
        // form's buffer of the head, so the new line carries its request before the user enters
        // anything.
        const Row line(*t->lines, buffer(*t->lines));
        line.set("BROJ", Row(*t->head, buffer(*t->head)).number("BROJ"));
        if (const int owner = lineField(profileOf(s).lineOwner); owner >= 0)
            (void)data::setFieldValue(*t->lines, buffer(*t->lines), owner, ownerRow(s).text("SH_VLASNIKA"));
    }

    // A line deleted (on OK of the form shown for the delete): the owner rows follow.
    void rowDeleted() override
    {
        // The line is already gone when this runs, so a failure cannot bring it back; it is
        // reported, and the counts of the owners wait for the next rebuild.
        data::Session &s = *session();
        reportFailure(rebuildOwnerRows(s, profileOf(s), head(s).number("BROJ")),
                      u"Grlo je obrisano sa zahteva, ali vlasnici na zahtevu nisu ponovo prebrojani. Proverite vezu "
                      "sa bazom: vlasnici se prebrojavaju pri sledećem upisu ili brisanju grla."_s,
                      window());
    }

    bool save() override
    {
        // Kept before the base save for the same reason as in the request form: what follows
        // depends on what the form was opened for.
        const ui::RequestCode request = formRequest();
        if (!FormWindow::save())
            return false;
        data::Session &s = *session();
        const Row h = head(s);
        // Only a new line is completed from the register. A changed line is stored with what the
        // fields of the form hold and nothing is fetched again.
        if (request == ui::RequestCode::Insert) {
            const StepResult r = replaceAnimalLine(s, profileOf(s), organisationId(), h.number("BROJ"),
                                                   h.number("DATUM"), lineValue(m_animal));
            // The form's own row stays, with only what the form holds.
            if (!r.ok())
                ui::MessageBox::show(windowFields().lineNotFilled
                                         + u"Grlo je na zahtevu samo sa podacima iz obrasca: proverite vezu sa bazom, pa "
                                           "ga obrišite i dodajte ponovo.\n"_s
                                         + r.result.error().engineWords(),
                                     QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
        }
        // True also when the completing failed, because the base save has stored the form's row;
        // the message has told the user what to do with it.
        return true;
    }

private:
    QString lineValue(int field)
    {
        // A field that the program does not have reads as an empty text, so the callers need no
        // test of the index.
        return field < 0 ? QString() : data::fieldValue(*t->lines, buffer(*t->lines), field).toString();
    }

    // -1 stands for "no such column" until declare() has looked the names up, and remains so for a
    // program without them.
    int m_animal = -1;
    int m_breed = -1;
    // Holds just the last animal warned about. After a warning for A and then one for B, choosing
    // A again warns again; if B was of the right breed and gave no warning, A still counts as
    // told.
    QString m_warnedFor;
};

// The living animals of the owner whose request row is current.
class SelectGrlaVlasnik : public ui::ListWindow, private Context
{
public:
    SelectGrlaVlasnik(const ui::ProcedureCall &call, Tables tables) : ListWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const RequestWindowFields &w = windowFields();
        const data::TableDef *animals = session()->dictionary().table(profileOf(*session()).animals.toLatin1().constData());
        ui::ListDeclaration d;
        d.title = u"IZABERI GRLO"_s;
        d.primary = animals;
        // Without the register table the list gets only its title; orders, columns and filter all
        // need the table's definition.
        if (animals) {
            windowparts::addOrders(d, *animals, w.pickerOrders);
            windowparts::addColumns(d, *animals, w.pickerColumns);
            windowparts::readOnly(d);
            // Read once from the current owner row and held by value, so the list keeps to this
            // owner for as long as it is open.
            const QString owner = ownerRow(*session()).text("SH_VLASNIKA");
            d.value(u"vlasnik"_s, [owner] { return owner; });
            d.value(u"izlucen"_s, [culled = w.culledStatus] { return culled; });
            // With a status column the condition becomes "owner = vlasnik AND status <> izlucen",
            // in the program's own names. A program that names no status column gets all the
            // animals of the owner.
            d.filter = windowparts::filterName(*animals, w.animalOwner) + u" = vlasnik"_s;
            if (!w.animalStatus.isEmpty())
                d.filter += u" AND "_s + windowparts::filterName(*animals, w.animalStatus) + u" <> izlucen"_s;
        }
        declaration = d;
    }
};

// The central rows of the request and its code, as the main organisation holds them.
class VidiZahtevHBGOO : public windowparts::LinesWindow, private Context
{
public:
    VidiZahtevHBGOO(const ui::ProcedureCall &call, Tables tables) : LinesWindow(call), Context{std::move(tables)} {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const RequestWindowFields &w = windowFields();
        const data::TableDef &central = *t->central;
        // Holds the table by reference, so it is used to build texts inside declare() and is not
        // captured by any closure that stays behind.
        const auto name = [&central](const QString &field) { return windowparts::filterName(central, field); };
        ui::ListDeclaration d;
        d.primary = &central;
        d.title = u"ZAHTEV ZA UPIS U GME - GOO"_s;
        windowparts::addOrders(d, central, w.centralOrders);
        windowparts::addColumns(d, central, w.centralColumns);
        windowparts::readOnly(d);
        const Row request = head(*session());
        // The organisation is asked for each time the value is needed, while number and code are
        // fixed to the request that was current at the declaration.
        d.value(u"org"_s, [] { return clipped(organisationId()); });
        d.value(u"broj"_s, [n = request.number("BROJ")] { return n; });
        d.value(u"kod"_s, [k = clipped(request.text("KOD"))] { return k; });
        d.value(u"odbijen"_s, [p = w.refusedPart] { return p; });
        // All three parts are needed to name one sending: the number alone may occur for several
        // organisations, and the code ties the rows to the request as it was sent.
        d.filter = name(u"IDOOO"_s) + u" = org AND "_s + name(u"BROJ"_s) + u" = broj AND "_s + name(u"KOD"_s)
                   + u" = kod"_s;
        d.countRows = true;
        const int refused = windowparts::fieldNamed(central, w.centralRefused);
        const int part = windowparts::fieldNamed(central, w.centralPart);
        // A program may mark a refusal by a flag, by a text in the part column, or by both. With
        // both the count uses "flag = 1 OR part = odbijen", with one just that condition, and with
        // neither no count is declared.
        QStringList refusal;
        if (refused >= 0)
            refusal.append(name(w.centralRefused) + u" = 1"_s);
        if (part >= 0)
            refusal.append(name(w.centralPart) + u" = odbijen"_s);
        if (!refusal.isEmpty())
            d.total(u"ODBIJENIH"_s, ui::ListTotal::Count).where = refusal.join(u" OR "_s);
        d.queryFromColumns(u"VidiZahtevHBGOO"_s);
        // The same rule as the count of refusals above, worked out again for each row in memory.
        // The two must be changed together, or the number of red rows and the count would
        // disagree.
        d.rowColours = [refused, part, refusedPart = w.refusedPart](const ui::RecordListView &list,
                                                                     const data::ViewRow &row) {
            ui::RowColours c;
            if ((refused >= 0 && list.view().value(row, 0, refused).toInt() == 1)
                || (part >= 0 && list.view().value(row, 0, part).toString().trimmed() == refusedPart))
                c.text = c.selectedBackground = windowparts::red();
            return c;
        };
        d.action({.name = u"print"_s, .text = u"&ZAHTEV GME (sa kodom)"_s,
                  .run = [t = t](ui::ListWindow &w, const data::FilterExpression &q) {
                      t->print(*w.session(), RequestPrint::Central, q, w.window());
                  }});
        d.action({.name = u"certificates"_s, .text = u"&MATIČNI LISTOVI"_s, .procedure = u"IspisMLHBkod_pdf"_s});
        declaration = d;
    }
    int startup() override
    {
        if (const int level = LinesWindow::startup(); level != 0)
            return level;
        // "&UPIT" stands between the print and the certificates.
        QPushButton *query = button(u"query"_s);
        QPushButton *certificates = button(u"certificates"_s);
        // The layout that holds both buttons is not known by name, so all the box layouts of the
        // window are searched. A missing button, or a layout with only one of the two, is passed
        // over and the order stays as it was.
        for (QBoxLayout *row : widget()->findChildren<QBoxLayout *>()) {
            if (!query || !certificates || row->indexOf(query) < 0 || row->indexOf(certificates) < 0)
                continue;
            row->removeWidget(query);
            // The place of the certificates is asked for after the removal, because removing a
            // button shifts those behind it. From print, certificates, query the removal leaves
            // certificates at 1, and inserting there gives print, query, certificates.
            row->insertWidget(row->indexOf(certificates), query);
            // Moving a widget in its layout does not change the order of the Tab key, so the chain
            // is set anew to match what is seen.
            QWidget::setTabOrder(button(u"print"_s), query);
            QWidget::setTabOrder(query, certificates);
            break;
        }
        return 0;
    }
    QLabel *caption() override
    {
        QLabel *label = requestCaption(*session());
        // font() gives a copy, so the bold version has to be set back on the label.
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        return label;
    }
    void showCount() override
    {
        // No refusals show as a blank and not as 0: with 12 rows and none refused the text reads
        // "ODBIJENIH:" with nothing after it, then "BROJ GRLA: 12".
        const qint64 rejected = list()->total(u"ODBIJENIH"_s).toLongLong();
        const int note = windowparts::fieldNamed(*t->central, windowFields().centralNote);
        // The note comes from the current row and is put in last, so a percent sign with a digit
        // inside its text is not taken for a place to fill.
        m_count->setText(u"ODBIJENIH: %1   BROJ GRLA: %2   %3"_s
                             .arg(rejected ? QString::number(rejected) : QString())
                             .arg(list()->totalRows())
                             .arg(note >= 0 ? clipped(currentValue(*this, 0, note).toString()) : QString()));
    }
};


} // namespace common::requests::requestwindowclasses

namespace common::requests {

void registerRequestWindows(ui::ProcedureRegistry &registry, RequestWindowTables tables)
{
    using namespace requestwindowclasses;
    using ui::ProcedureKind;
    using ui::SessionUse;
    // The tables are moved into one constant object. Each entry registered below keeps its own
    // share of it, so it lives as long as any entry or open window still uses it.
    const Tables t = std::make_shared<const RequestWindowTables>(std::move(tables));

    // The names are the ones the declarations above use for their forms, procedures and pickers,
    // so a renamed entry must be renamed there too. This list opens a session of its own; the
    // others run on the caller's, because they read the current request and owner from it.
    registry.add(u"BrowseZahtevHB"_s, ProcedureKind::ListWindow, SessionUse::OwnSession, windowparts::entryOf<BrowseZahtevHB>(t));
    registry.add({u"UpdateZAHTEVHB"_s, ProcedureKind::Form, SessionUse::CallersSession, windowparts::entryOf<UpdateZAHTEVHB>(t)});
    registry.add(u"BrowseZahtevHBV"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 windowparts::entryOf<BrowseZahtevHBV>(t));
    registry.add({u"UpdateZAHTEVHBV"_s, ProcedureKind::Form, SessionUse::CallersSession, windowparts::entryOf<UpdateZAHTEVHBV>(t)});
    // The test sees only what is registered already, so a program with its own picker has to add
    // it before calling this function.
    if (!registry.contains(u"SelectVlasniciROO"_s))   // the program's own picker stays
        registry.add(u"SelectVlasniciROO"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     windowparts::entryOf<SelectVlasniciROO>(t));
    registry.add(u"BrowseHBSV"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, windowparts::entryOf<BrowseHBSV>(t));
    registry.add(u"BrowseHBS"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, windowparts::entryOf<BrowseHBS>(t));
    registry.add({u"UpdateZAHTEVHBS"_s, ProcedureKind::Form, SessionUse::CallersSession, windowparts::entryOf<UpdateZAHTEVHBS>(t)});
    registry.add(u"VidiZahtevHBGOO"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 windowparts::entryOf<VidiZahtevHBGOO>(t));
    // Pairs the name of each report with the kind of print it stands for. The loop registers them
    // all with the same handler.
    struct Print { const char16_t *name; RequestPrint kind; };
    for (const Print p : {Print{u"IspisZahtevaHB", RequestPrint::Request}, Print{u"IspisZahtevaHBS", RequestPrint::AllLines},
                          Print{u"IspisZahtevaHBV", RequestPrint::OneOwner}, Print{u"IspisZahtevaHBVrek", RequestPrint::ByOwner},
                          Print{u"IspisZahtevaHBGOO", RequestPrint::Central}}) {
        // The kind is copied into the closure, since p ends with its pass of the loop. Called by
        // name, a report gets an empty filter, unlike the print buttons of the lists that pass
        // their query, and it answers Completed once print() has returned.
        registry.add(QString::fromUtf16(p.name), ProcedureKind::Report, SessionUse::CallersSession,
                     [t, kind = p.kind](const ui::ProcedureCall &call) {
                         t->print(*call.session, kind, data::FilterExpression(), call.caller);
                         return ui::ResponseCode::Completed;
                     });
    }
    if (!registry.contains(u"SelectGrlaVlasnik"_s))   // the program's own picker stays
        registry.add(u"SelectGrlaVlasnik"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     windowparts::entryOf<SelectGrlaVlasnik>(t));
}

} // namespace common::requests
