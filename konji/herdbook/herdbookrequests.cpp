/*
 * Lists and edits the herd-book requests on three nested levels: the requests, the owners on one
 * request, and one owner's horses. Each deeper list takes its parent rows from the session's
 * record buffers, ZAHTEVHB and then ZAHTEVHBV, so the parent must be current there before the
 * child opens. Counts travel the other way: the horses list updates its owner row, and the owners
 * list then sums those rows into the request, both in the table and in the buffer. A horse line is
 * filled from the KONJI buffer, with the owner's name and an office number read when the form
 * refreshes.
 */
#include "herdbookrequests.h"

#include "requestparts.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZAHTEVHB.h"
#include "rudiv_dict/tables/ZAHTEVHBV.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using J = data::View::Join;

QColor grey() { return QColor::fromRgb(128, 128, 128); }

// An unmarked row gets a default RowColours with nothing chosen here; a marked one has its text
// and the background of its selection in the same grey.
ui::RowColours greyWhen(bool grey_)
{
    ui::RowColours c;
    if (grey_)
        c.text = c.selectedBackground = grey();
    return c;
}

// Before the list exists, or with no current row, the answer is an invalid QVariant, which toInt()
// turns into 0. A flag tested this way therefore counts as not set on an empty list.
QVariant currentValue(const ui::ListWindow &w, int field)
{
    const ui::ListRow *row = w.list() ? w.list()->current() : nullptr;
    return row ? w.list()->view().value(row->values(), 0, field) : QVariant();
}

} // namespace

// ---- the requests ----

void BrowseZahtevHB::declare(ui::ListDeclaration &declaration)
{
    using F = ZAHTEVHB::F;
    ui::ListOf<ZAHTEVHB> d;
    d.title = u"ZAHTEVI ZA UPIS U GME"_s;
    d.form = u"UpdateZAHTEVHB"_s;
    d.order(u"&1) BROJ"_s, ZAHTEVHB::Key::PO_BROJU);
    d.column(u"BROJ"_s, F::BROJ, u"@n05"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(u"OPIS"_s, F::OPIS, u"@s30"_s);
    d.column(u"VRSTA"_s, F::VRSTA, u"@s7"_s);
    d.column(u"BROJ VLASNIKA"_s, F::UKVLASNIKA, u"@n-14"_s);
    d.column(u"BROJ GRLA"_s, F::UKGRLA, u"@n-14"_s);
    d.column(u"SLANJE"_s, F::DATUMS, u"@d5B"_s).group = u"D A T U M"_s;
    d.column(u"PREUZIMANJE"_s, F::DATUMP, u"@d5B"_s).group = u"D A T U M"_s;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // Looks at the row passed in, not at the current one, since each row has its own PREUZET.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        return greyWhen(list.view().value(row, 0, F::PREUZET.index).toInt() == 1);
    };
    // Nothing is exchanged: the two buttons only read the row, and a request
    // taken over does not show them.
    const auto notTakenOver = [this] { return currentValue(*this, F::PREUZET.index).toInt() != 1; };
    // PREUZET 1 hides the button; 0, or no current row at all, leaves it shown.
    d.action({.name = u"take"_s, .text = u"PREUZMI"_s, .run = [](ui::ListWindow &, const data::FilterExpression &) {},
              .withCurrentRow = true, .visible = notTakenOver});
    d.action({.name = u"send"_s, .text = u"POŠALJI"_s, .run = [](ui::ListWindow &, const data::FilterExpression &) {},
              .withCurrentRow = true, .visible = notTakenOver});
    // The owners list and the print both find their request by the BROJ in the ZAHTEVHB buffer, so
    // these two actions depend on the current row.
    d.action({.name = u"owners"_s, .text = u"OBRADA"_s, .procedure = u"BrowseZahtevHBV"_s, .withCurrentRow = true});
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisZahtevaHB"_s, .withCurrentRow = true});
    // The local declaration is copied out here; a column or action added to it after this line
    // would not reach the window.
    declaration = d;
}

void UpdateZAHTEVHB::declare()
{
    using F = ZAHTEVHB::F;
    setTable<ZAHTEVHB>(u"Form ZAHTEVHB"_s);
    addTab(u"&1) General"_s);
    entry(u"Broj:"_s, F::BROJ.index, u"@n05"_s);
    entry(u"Opis:"_s, F::OPIS.index, u"@s30"_s);
    date(u"Datum:"_s, F::DATUM.index, u"@d5"_s);
    // The option stores the word itself, not a code. Both words have seven letters, which the
    // list's @s7 column shows whole.
    optionGroup(u"Vrsta:"_s, F::VRSTA.index, {{u"Redovan"_s, u"Redovan"_s}, {u"Poseban"_s, u"Poseban"_s}});
}

void UpdateZAHTEVHB::primeRecord()
{
    ZAHTEVHB &h = record<ZAHTEVHB>();
    h.DATUM = ui::AppState::instance().today();
    // Has to be one of the words stored by the group "Vrsta:", or the new request would match
    // neither option.
    h.VRSTA = u"Redovan"_s;
}

// A new request gets its number at the check before saving, not when the form opens. Under any
// other request code the number is left alone, because the owner and horse rows find their request
// by BROJ.
bool UpdateZAHTEVHB::validate()
{
    if (formRequest() != ui::RequestCode::Insert)
        return true;
    return numberNewHeader(*this, u"ZAHTEVHB"_s, record<ZAHTEVHB>().BROJ);
}

// ---- the owners on a request ----

void BrowseZahtevHBV::declare(ui::ListDeclaration &declaration)
{
    using F = ZAHTEVHBV::F;
    ui::ListOf<ZAHTEVHBV> d;
    d.title = u"VLASNICI NA ZAHTEVU"_s;
    d.form = u"UpdateZAHTEVHBV"_s;
    // The outer join keeps an owner row whose code is not in VLASNICI; only its name is then
    // empty.
    const auto owner = d.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    d.order(u"&1) ŠIFRA"_s, ZAHTEVHBV::Key::Po_broju).locatorField = F::SH_VLASNIKA.index;
    d.column(u"ŠIFRA"_s, F::SH_VLASNIKA, u"@s4"_s);
    d.column(owner, u"NAZIV VLASNIKA"_s, VLASNICI::F::IME, u"@s49"_s).width = 40;
    d.column(u"UKUPNO GRLA"_s, F::UKGRLA, u"@n-14"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // The number is copied when the list is declared, so the filter stays on this request even if
    // the ZAHTEVHB buffer changes later.
    const qint32 number = session()->record<ZAHTEVHB>().BROJ;
    d.value(u"broj"_s, [number] { return number; });
    d.filter = u"ZHBV:BROJ = broj"_s;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        return greyWhen(list.view().value(row, 0, F::GOTOV.index).toInt() == 1);
    };
    d.action({.name = u"lines"_s, .text = u"STAVKE ZAHTEVA"_s, .procedure = u"BrowseHBS"_s, .withCurrentRow = true});
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisZahtevaHBV"_s, .withCurrentRow = true});
    declaration = d;
}

// Over every owner row of the request: their number and the sum of their horses.
CountedList::Counting BrowseZahtevHBV::counting() const
{
    // Sums the counts stored in the owner rows, not the horse lines themselves, so it relies on
    // BrowseHBS having written each owner's count. Owners with 3 and 5 horses give n0 = 2 and n1 =
    // 8. With no owner left SUM is NULL, which COALESCE turns into 0, so the request's old totals
    // are cleared.
    return {.read = u"SELECT COUNT(*), COALESCE(SUM(UKGRLA), 0) FROM {ZAHTEVHBV} WHERE BROJ = :broj"_s,
            .write = u"UPDATE {ZAHTEVHB} SET UKVLASNIKA = :n0, UKGRLA = :n1 WHERE BROJ = :broj"_s,
            .values = {{u"broj"_s, session()->record<ZAHTEVHB>().BROJ}},
            .text = u"UKUPNO VLASNIKA: %1   UKUPNO GRLA: %2"_s,
            .blankZero = true};
}

// Brings the buffer in line with the row just updated, or it would go on holding the old totals.
// value() gives 0 for a count missing from the list.
void BrowseZahtevHBV::written(const QList<qint64> &counts)
{
    ZAHTEVHB &h = session()->record<ZAHTEVHB>();
    h.UKVLASNIKA = qint32(counts.value(0));
    h.UKGRLA = qint32(counts.value(1));
}

void UpdateZAHTEVHBV::declare()
{
    using F = ZAHTEVHBV::F;
    setTable<ZAHTEVHBV>(u"Form ZAHTEVHBV"_s);
    addTab(u"&1) General"_s);
    entry(u"ŠIFRA VLASNIKA:"_s, F::SH_VLASNIKA.index, u"@s4"_s)
        .required()
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::PO_SHVLASNIKA, u"BrowseVlasnici"_s)
        .show(ui::fieldOf(VLASNICI::F::IME), u"@s49"_s);
    // The flag by which the owners list greys a row.
    checkBox(u"GOTOV"_s, F::GOTOV.index);
}

// The form has no field for BROJ, so it must be set here; without it the new row would fall
// outside the list's filter and the request's totals.
void UpdateZAHTEVHBV::primeRecord() { record<ZAHTEVHBV>().BROJ = session()->record<ZAHTEVHB>().BROJ; }

// ---- one owner's horses ----

void BrowseHBS::declare(ui::ListDeclaration &declaration)
{
    using F = ZAHTEVHBS::F;
    ui::ListOf<ZAHTEVHBS> d;
    d.title = u"ZAHTEV ZA UPIS U GME"_s;
    d.form = u"UpdateZAHTEVHBS"_s;
    d.order(u"&1) IME"_s, ZAHTEVHBS::Key::PO_IMENU, ui::LocatorKind::Contains).locatorField = F::IME.index;
    d.column(u"IME GRLA"_s, F::IME, u"@s100"_s).width = 30;
    d.column(u"MIKROČIP"_s, F::MIKROCIP, u"@s20"_s);
    d.column(u"DATUM ROĐENJA"_s, F::DATUMR, u"@d6"_s);
    d.column(u"POL"_s, F::POL, u"@s1"_s);
    d.column(u"OTAC ČIP"_s, F::O_CIP, u"@s20"_s);
    d.column(u"MAJKA ČIP"_s, F::M_CIP, u"@s20"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // The filter needs both values: the number alone would show the horses of every owner on the
    // request, the owner alone his horses on other requests.
    const ZAHTEVHBV owner = session()->record<ZAHTEVHBV>();
    d.value(u"broj"_s, [n = owner.BROJ] { return n; });
    d.value(u"vlasnik"_s, [o = owner.SH_VLASNIKA] { return o; });
    d.filter = u"ZHBS:BROJ = broj AND ZHBS:SH_VLASNIKA = vlasnik"_s;
    // Prints the owner's whole part, not the current horse: the report takes the request and the
    // owner from the buffers above this list.
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisZahtevaHBV"_s, .withCurrentRow = true});
    declaration = d;
}

CountedList::Counting BrowseHBS::counting() const
{
    const ZAHTEVHBV &o = session()->record<ZAHTEVHBV>();
    // Number and owner's code together pick the owner's row; with the number alone the update
    // would put this count on every owner of the request.
    return {.read = u"SELECT COUNT(*) FROM {ZAHTEVHBS} WHERE BROJ = :broj AND SH_VLASNIKA = :vlasnik"_s,
            .write = u"UPDATE {ZAHTEVHBV} SET UKGRLA = :n0 WHERE BROJ = :broj AND SH_VLASNIKA = :vlasnik"_s,
            .values = {{u"broj"_s, o.BROJ}, {u"vlasnik"_s, o.SH_VLASNIKA.trimmed()}},
            .text = u"UKUPNO GRLA: %1"_s};
}

void BrowseHBS::written(const QList<qint64> &counts) { session()->record<ZAHTEVHBV>().UKGRLA = qint32(counts.value(0)); }

// The parents' chips, the breed, the office and the owner's name have no field here; on this form
// only copyHorse fills them.
void UpdateZAHTEVHBS::declare()
{
    setTable(u"Form ZAHTEVHBS"_s);
    addTab(u"&1) General"_s);
    entry(u"Br smotre:"_s, F::BR_SMOTRE, u"@n-14"_s);
    entry(u"IME GRLA:"_s, F::IME, u"@s100"_s).onAccepted([this](ui::FormField &) { return nameAccepted(); });
    entry(u"MIKROČIP:"_s, F::MIKROCIP, u"@s20"_s);
    date(u"DATUM ROĐENJA:"_s, F::DATUMR, u"@d6"_s);
    entry(u"POL:"_s, F::POL, u"@s1"_s);
    entry(u"REGISTAR:"_s, F::REGISTAR, u"@s20"_s);
    entry(u"OTAC IME:"_s, F::O_IME, u"@s100"_s);
    entry(u"MAJKA IME:"_s, F::M_IME, u"@s100"_s);
    QToolButton *button = formButton(u"pickHorse"_s, u"IZBOR GRLA..."_s);
    connect(button, &QToolButton::clicked, this, [this] { pickHorse(); });
    addControl(button);
}

void UpdateZAHTEVHBS::primeRecord()
{
    const ZAHTEVHBV &o = session()->record<ZAHTEVHBV>();
    // Neither key has a field on the form, and the list's filter and count both look for them.
    record().BROJ = o.BROJ;
    record().SH_VLASNIKA = o.SH_VLASNIKA;
}

// The line's owner and the regional office of his place, for the picker and the copy.
void UpdateZAHTEVHBS::onRefresh()
{
    data::Session &s = *session();
    ownerInBuffer(s, record().SH_VLASNIKA);
    const VLASNICI &owner = s.record<VLASNICI>();
    MESTA &place = s.record<MESTA>();
    // Emptied before the key is set, so that nothing of an earlier place remains if the fetch
    // fails.
    place = MESTA();
    place.SH_MESTA = owner.SH_MESTA;
    // Zero stands when the table does not open or the place is not found, so the line cannot get
    // the office of the owner before.
    m_service = 0;
    if (s.access<MESTA>().open() && s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI))
        m_service = place.SH_SLUZBE;
}

// The horse last read stands when its name is typed again on a line of its
// owner; another name, or another owner's line, opens the picker. A horse left with Tab or Enter on a new line is copied into it.
bool UpdateZAHTEVHBS::nameAccepted()
{
    const QString name = field(F::IME)->editValue().toString().trimmed();
    if (name.isEmpty())
        return true;
    // On false the name is not accepted. On true the KONJI buffer is taken to hold the chosen
    // horse, which the steps below copy from.
    if (!identifyHorse(*this, name, KONJI::Key::PO_VLASNIK_IME, u"IzborKonjaV"_s, record().SH_VLASNIKA))
        return false;
    // The horse chosen in the picker may have another name than the one typed; the record and the
    // field then take its name.
    if (record().IME.trimmed() != session()->record<KONJI>().IME_GRLA.trimmed()) {
        record().IME = session()->record<KONJI>().IME_GRLA;
        field(F::IME)->load();
    }
    // Skipped while all fields are being accepted, where a copy would write over values the user
    // has corrected since. On an existing line only the name changes here.
    if (formRequest() == ui::RequestCode::Insert && !isAcceptingAll()) {
        // The screen goes into the record before the copy; the other way round, old screen values
        // would replace the copied ones.
        takeScreen();
        copyHorse();
        refresh();
    }
    return true;
}

// The lookup button: a picked horse is copied whether the line is new or not.
void UpdateZAHTEVHBS::pickHorse()
{
    if (isViewMode())
        return;
    takeScreen();
    // A reference into the buffer, so after the call it shows the picked horse. Without a
    // completed choice nothing is copied into the line.
    KONJI &horse = session()->record<KONJI>();
    horse.IME_GRLA = record().IME;
    if (callProcedure(u"IzborKonjaV"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
        record().IME = horse.IME_GRLA;
        copyHorse();
    }
    refresh();
}

// Needs the horse in KONJI, and the owner in VLASNICI and m_service as onRefresh left them. The
// horse's name is not set here; both callers see to it first.
void UpdateZAHTEVHBS::copyHorse()
{
    data::Session &s = *session();
    const KONJI &k = s.record<KONJI>();
    ZAHTEVHBS &l = record();
    l.MIKROCIP = k.MIKROCIP;
    l.DATUMR = k.DATUM;
    l.POL = k.POL;
    // Cut to the 20 characters the form's field takes; a longer register number loses its end.
    l.REGISTAR = k.BROJ_REGISTRA.left(20);
    l.O_IME = k.OTAC_IME;
    l.O_CIP = k.OTAC_CIP;
    l.M_IME = k.MAJKA_IME;
    l.M_CIP = k.MAJKA_CIP;
    l.BR_SMOTRE = k.RB_SMOTRA;
    l.RASA = k.RASA;
    l.SH_SLUZBE = m_service;
    l.VLASNIK = s.record<VLASNICI>().IME;
}

} // namespace rudiv
