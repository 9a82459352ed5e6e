/*
 * Declares the lists of ZDREBLJ rows and the form that enters one, and finds the mating a foaling
 * goes back to. The form works as a chain: priming copies the mare from the KONJI buffer,
 * accepting the foaling date looks up her mating by that chip, the mating brings the sire's chip,
 * and the chip brings the sire's name and year. The look-ups and the filling before saving act on
 * an insert alone. KONJI holds the mare and KONJIAlias the sire, so both can be current at once.
 */
#include "foalings.h"
#include "konji/frame/failuremessage.h"

#include "matings.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIAlias.h"
#include "rudiv_dict/tables/Knjige.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/RASE.h"

#include "common/owners/queryaction.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using Z = ZDREBLJ::Field;

// The window of the mating look-up, in days before the foaling.
constexpr int earliestMating = 350;
// Both limits count: a foaling on day 80000 takes matings of days 79650 to 79690.
constexpr int latestMating = 310;

// A day of 0 or less is no date and gives year 0, so a missing birth date is not turned into a
// calendar year.
int yearOfDay(qint32 day)
{
    return day > 0 ? core::yearOf(day) : 0;
}

} // namespace

// The statement bounds the days from below only; the upper limit is tested on the first row. As
// the rows come by ascending day, a first row past that limit means that none lies inside the
// window.
std::optional<Mating> matingOfFoaling(data::Session &session, const QString &dam, qint32 foaling, data::Result *failure)
{
    const auto failed = [failure](const data::Result &r) {
        if (failure)
            *failure = r;
        return std::nullopt;
    };
    // Cleared first, because no mating and a failed read both return nothing: only the failed read
    // leaves an error here.
    if (failure)
        *failure = data::Result();
    if (const data::Result r = session.access<PRIPUST>().open(); !r)
        return failed(r);
    // REC_NO settles which of several matings of one day is taken, so that a repeated look-up
    // gives the same stallion.
    data::Statement s(session, u"SELECT DATUM_P, MIKROCIP FROM {PRIPUST} WHERE CIP_KOBILA = :dam AND DATUM_P >= :from "
                               u"ORDER BY DATUM_P, REC_NO"_s);
    s.bind(u"dam"_s, dam.trimmed());
    // An empty foaling date (0) gives -350 here; a real mating day then lies above the upper limit
    // of -310, so nothing is found.
    s.bind(u"from"_s, foaling - earliestMating);
    if (const data::Result r = s.exec(); !r)
        return failed(r);
    if (!s.next()) {
        // next() gives false at the end of the rows and on a failed read alike; readResult tells
        // the two apart.
        if (const data::Result r = s.readResult(); !r)
            return failed(r);
        return std::nullopt;
    }
    const qint32 day = s.value(0).toInt();
    // For a foaling on day 80000 a first row of 79700 is refused: it is only 300 days before, and
    // later rows are nearer still.
    if (day > foaling - latestMating)
        return std::nullopt;
    return Mating{day, s.value(1).toString().trimmed()};
}

QString foalingRowKey(core::Clock &clock)
{
    return newRowKey(clock).left(12);
}

ui::ListDeclaration foalingListDeclaration(FoalingList use, const QString &range)
{
    ui::ListDeclaration d;
    d.table<ZDREBLJ>();
    d.headerSorting = true;
    const bool ofMare = use == FoalingList::OfMare;
    if (ofMare) {
        d.title = u"ŽDREBLJENJA"_s;
        d.form = u"UpdateZDREBLJ"_s;
        // The mare stays in the KONJI buffer, which the window's startup and the form's priming
        // read, so the sire is joined through the alias.
        d.join(KONJIAlias::def(), data::View::Join::LeftOuter, {{Z::OTAC_CIP, KONJIAlias::Field::MIKROCIP}});
    } else {
        d.title = use == FoalingList::OfBook ? u"REGISTAR ŽDREBLJENJA"_s : u"ŽDREBLJENJA"_s;
        d.join(KONJI::def(), data::View::Join::LeftOuter, {{Z::MAJKA_CIP, KONJI::Field::MIKROCIP}});
        // Given as functions, the two ends are read from the working period when they are asked
        // for, not fixed when the list is declared.
        d.value(u"OdDatuma"_s, [] { return ui::AppState::instance().period().from; });
        d.value(u"DoDatuma"_s, [] { return ui::AppState::instance().period().to; });
        d.filter = u"(Z:DATUM_R >= OdDatuma AND Z:DATUM_R <= DoDatuma)"_s;
    }
    d.column(u"DATUM"_s, Z::DATUM_R, u"@d6"_s);
    d.column(u"DATUM O"_s, Z::DATUM_O, u"@d6b"_s);
    d.column(u"ZDREBE CIP"_s, Z::ZDREBE_CIP, u"@s20"_s);
    if (ofMare)
        d.column(u"ZDREBE IME"_s, Z::ZDREBE_IME, u"@s100"_s).width = 24;
    d.column(u"POL"_s, Z::POL, u"@s1"_s);
    d.column(u"KNJIGA"_s, Z::KNJIGA, u"@s5"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"GODINA"_s, Z::GODINA, u"@n04b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"BROJ"_s, Z::REGBR, u"@n7b"_s).group = u"BROJ REGISTRA"_s;
    if (!ofMare)
        d.column(u"MAJKA IME"_s, Z::MAJKA_IME, u"@s100"_s).width = 24;
    d.column(u"OTAC IME"_s, Z::OTAC_IME, u"@s100"_s).width = 24;
    // Must follow the last column: the loop reaches only those already declared.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    switch (use) {
    case FoalingList::OfMare:
        // The code is captured by copy, since the reference parameter is gone by the time the list
        // asks for the value.
        d.value(u"KOBILA"_s, [range] { return range; });
        d.filter = u"Z:MAJKA_CIP = KOBILA"_s;
        d.order(u"&1) DATUM"_s, ZDREBLJ::Key::PO_MAJCI).locatorField = Z::DATUM_R;
        break;
    case FoalingList::OfPeriod: {
        d.order(u"&1) DATUM"_s, ZDREBLJ::Key::PO_DATUMU);
        d.queryFromColumns(u"ZdrebljenjaSva"_s);
        // No print is bound to the print button: it hands the list's query to none.
        ui::ListAction &print = d.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
            if (list.readCurrent() != ui::CurrentRead::Told)
                list.list()->refresh();
        });
        print.name = u"print"_s;
        break;
    }
    case FoalingList::OfBook: {
        d.value(u"KNJIGA"_s, [range] { return range; });
        // Added to the period's condition set above, so a book shows its rows of the working
        // period only. Z:KNJIGA is the row's column, the bare KNJIGA the value declared just
        // before.
        d.filter += u" AND Z:KNJIGA = KNJIGA"_s;
        d.order(u"&1) BROJ"_s, ZDREBLJ::Key::PO_REGBR).locatorField = Z::GODINA;
        d.queryFromColumns(u"ZdrebljenjaSva"_s);
        ui::ListAction &print = d.action(u"&ISPIS REGISTRA"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
            if (list.readCurrent() == ui::CurrentRead::Told)
                return;
            // The list does not join Knjige, so the book must already be in the session's buffer.
            // Upper case makes the test blind to case: "Magarci" picks IspisRegistraM.
            const bool donkeys = list.session()->record<Knjige>().NAZIV.toUpper().contains(u"MAGAR"_s);
            list.callProcedure(donkeys ? u"IspisRegistraM"_s : u"IspisRegistra"_s);
        });
        print.name = u"print"_s;
        print.rereadAfter = false;
        break;
    }
    }
    return d;
}

int BrowseZdrebljenja::startup()
{
    // A level other than 0 goes back unchanged, and the mare's line is not put up.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    showHorseAbove(*this, session()->record<KONJI>(), u"mare"_s);
    return 0;
}

// ---- UpdateZDREBLJ ----

void UpdateZDREBLJ::declare()
{
    setTable(u"Form ZDREBLJ"_s);
    addTab(u"&1) General"_s);
    entry(u"ŠIFRA VLASNIKA:"_s, F::SH_VLASNIKA, u"@s5"_s);
    entry(u"REG. VLASNIK:"_s, F::REGVLASNIK, u"@s5"_s);
    entry(u"Knjiga"_s, F::KNJIGA, u"@s5"_s);
    entry(u"GODINA:"_s, F::GODINA, u"@n04b"_s);
    entry(u"REGBR:"_s, F::REGBR, u"@n7b"_s);
    checkBox(F::IZBACI, u"IZBACI IZ REGISTRA"_s);
    // The order of the entries carries the chain at OK: the foaling date stands before the mating
    // date and the sire's chip it writes, and the chip before the sire's name.
    date(u"DATUM R:"_s, F::DATUM_R, u"@d6"_s).onAccepted([this](ui::FormField &) {
        takeMating();
        return true;
    });
    date(u"DATUM PRIPUSTA:"_s, F::DATUM_O, u"@d6"_s);
    entry(u"OTAC ČIP:"_s, F::OTAC_CIP, u"@s20"_s)
        .lookup(ui::fieldOf<KONJIAlias>(KONJIAlias::Field::MIKROCIP), KONJIAlias::Key::PK_MIKROCIP,
                u"IzaberiPastuva"_s)
        .onAccepted([this](ui::FormField &) {
            takeSire();
            return true;
        });
    entry(u"OTAC IME:"_s, F::OTAC_IME, u"@s100"_s);
    entry(u"PRIPUSNICA:"_s, F::MAJKA_PRIPUSNICA, u"@s19"_s);
    entry(u"PARITET:"_s, F::MAJKA_PARITET, u"@n2"_s);
    entry(u"ZDREBE IME:"_s, F::ZDREBE_IME, u"@s100"_s);
    entry(u"ZDREBE CIP:"_s, F::ZDREBE_CIP, u"@s20"_s);
    entry(u"RASA:"_s, F::RASA, u"@s30"_s).lookup(ui::fieldOf<RASE>(RASE::Field::RASA), RASE::Key::PO_RASI, u"BrowseRase"_s);
    optionGroup(F::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}, u"POL:"_s);
    entry(u"ZIG L:"_s, F::ZIG_L, u"@s8"_s);
    entry(u"ZIG D:"_s, F::ZIG_D, u"@s8"_s);
    entry(u"BOJE OZNAKE:"_s, F::BOJE_OZNAKE, u"@s30"_s);
    entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s30"_s);
    entry(u"REG OOO:"_s, F::REG_OOO, u"@s50"_s);
}

// The mare's chip must be in the record before the foaling date is accepted, as takeMating
// searches by it.
void UpdateZDREBLJ::primeRecord()
{
    const KONJI &dam = record<KONJI>();
    ZDREBLJ &z = record();
    z.MAJKA_CIP = dam.MIKROCIP;
    z.MAJKA_IME = dam.IME_GRLA;
    z.POL = u"M"_s;
    z.RASA = dam.RASA;
}

// A new foaling's mating, at its date and again at OK: what was typed gives way.
void UpdateZDREBLJ::takeMating()
{
    if (formRequest() != ui::RequestCode::Insert)
        return;
    ZDREBLJ &z = record();
    data::Result read;
    // Three outcomes: a mating found overwrites both fields, none found leaves them as typed, and
    // a failed read leaves them and is told.
    if (const std::optional<Mating> m = matingOfFoaling(*session(), z.MAJKA_CIP, z.DATUM_R, &read)) {
        z.DATUM_O = m->day;
        z.OTAC_CIP = m->stallion;
        showTaken({Z::DATUM_O, Z::OTAC_CIP});
    } else if (!read) {
        tellUnreadMating(read);
    }
}

void UpdateZDREBLJ::tellUnreadMating(const data::Result &read)
{
    tellFailure(u"Pripusti kobile nisu pročitani: datum pripusta i pastuv ostaju kako su uneti, proverite ih."_s, read,
                QString(), window());
}

// A new foaling's sire's name and year follow his chip (none: both cleared).
void UpdateZDREBLJ::takeSire()
{
    if (formRequest() != ui::RequestCode::Insert)
        return;
    KONJIAlias &sire = record<KONJIAlias>();
    ZDREBLJ &z = record();
    // The buffer is emptied before the chip is set as the key to fetch by, so nothing of the sire
    // read before can remain.
    sire = KONJIAlias();
    sire.MIKROCIP = z.OTAC_CIP.trimmed();
    data::Result read;
    // An empty chip skips the read and leaves the result good, which leads to the clearing below
    // and not to the failure message.
    if (!sire.MIKROCIP.isEmpty()) {
        read = session()->access<KONJIAlias>().open();
        if (read)
            read = session()->access<KONJIAlias>().fetch(KONJIAlias::Key::PK_MIKROCIP);
    }
    // A sire who could not be read is not one who is missing: his name and year stay as typed.
    if (!read && read.code() != data::RecordNotFound) {
        tellFailure(u"Pastuv nije pročitan iz registra: ime i godina oca ostaju kako su uneti, proverite ih."_s, read,
                    QString(), window());
        return;
    }
    // After a search that found nothing the buffer still holds the chip asked for, so it is
    // emptied again; the name then becomes blank and the year 0.
    if (sire.MIKROCIP.isEmpty() || !read)
        sire = KONJIAlias();
    z.OTAC_IME = sire.IME_GRLA;
    z.OTAC_GODINA = qint16(yearOfDay(sire.DATUM));
    showTaken({Z::OTAC_IME});
}

// A stallion picked by the button beside his chip is named as one typed.
void UpdateZDREBLJ::onLookupPicked(ui::FormField &field)
{
    // The breed has a look-up too, and picking a breed must not touch the sire's name.
    if (field.fieldIndex() == Z::OTAC_CIP)
        takeSire();
}

// What a field's acceptance wrote into the record is shown; in OK's pass over
// every field the fields after it are taken from the screen again, so they
// show it too: the mating's sire is then checked as one typed (an unknown
// stallion opens the picker) and the sire's name is not lost.
void UpdateZDREBLJ::showTaken(std::initializer_list<int> written)
{
    if (!isAcceptingAll()) {
        refresh();
        return;
    }
    for (int f : written)
        if (ui::FormField *shown = FormWindow::field(f))
            shown->reload();
}

void UpdateZDREBLJ::beforeSave()
{
    if (formRequest() != ui::RequestCode::Insert)
        return;
    // OK's pass took the mating again at the foaling date, and the sire
    // found was checked and named as one typed.
    const KONJI &dam = record<KONJI>();
    ZDREBLJ &z = record();
    // On an insert the mare's owner replaces whatever stands in both owner entries.
    z.SH_VLASNIKA = z.REGVLASNIK = dam.SH_VLASNIKA;
    z.MAJKA_GODINA = qint16(yearOfDay(dam.DATUM));
    // The key is made at saving and not at priming, so it carries the time of the save, however
    // long the form was open.
    z.RECNO = foalingRowKey(core::Clock::current());
    // Cut to the 50 characters the form's own entry for this field takes.
    z.REG_OOO = ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed().left(50);
}

} // namespace rudiv
