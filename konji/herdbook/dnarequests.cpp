/*
 * Lists and edits DNA requests and, below each, the horses it names. The session's ZAHTEVDNK
 * record links the two levels: the windows of the lines take the request's number and owner from
 * it, so it must hold the right request before they open. The count of lines travels back the same
 * way, into the request's row and then into that record.
 */
#include "dnarequests.h"

#include "requestparts.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZAHTEVDNK.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {
using J = data::View::Join;
}

void BrowseZahtevDNK::declare(ui::ListDeclaration &declaration)
{
    using F = ZAHTEVDNK::F;
    ui::ListOf<ZAHTEVDNK> d;
    d.title = u"ZAHTEVI ZA DNK"_s;
    d.form = u"UpdateZAHTEVDNK"_s;
    // The outer join keeps a request in the list when its owner has no row in VLASNICI.
    const auto owner = d.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    d.order(u"&1) BROJ"_s, ZAHTEVDNK::Key::PO_BROJU, ui::LocatorKind::Step);
    d.column(u"BROJ"_s, F::BROJ, u"@n05"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(u"OPIS"_s, F::OPIS, u"@s50"_s).width = 30;
    d.column(u"ŠIFRA"_s, F::SH_VLASNIKA, u"@s4"_s).group = u"VLASNIK"_s;
    d.column(owner, u"IME"_s, VLASNICI::F::IME, u"@s49"_s).group = u"VLASNIK"_s;
    d.columns.last().width = 30;
    d.column(u"UKUPNO GRLA"_s, F::UKUPNO_GRLA, u"@n-7"_s);
    // Runs after the last column is added, since a column declared later would miss it.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisZahtevaDNK"_s, .withCurrentRow = true});
    d.action({.name = u"lines"_s, .text = u"STAVKE ZAHTEVA"_s, .procedure = u"StavkeZahtevaDNK"_s, .withCurrentRow = true});
    declaration = d;
}

void UpdateZAHTEVDNK::declare()
{
    using F = ZAHTEVDNK::F;
    setTable<ZAHTEVDNK>(u"Form ZAHTEVDNK"_s);
    addTab(u"&1) General"_s);
    entry(u"BROJ:"_s, F::BROJ.index, u"@n05"_s);
    entry(u"ŠIFRA VLASNIKA:"_s, F::SH_VLASNIKA.index, u"@s4"_s)
        .required()
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::PO_SHVLASNIKA, u"BrowseVlasnici"_s)
        .show(ui::fieldOf(VLASNICI::F::IME), u"@s49"_s);
    date(u"DATUM:"_s, F::DATUM.index, u"@d5"_s);
    entry(u"OPIS:"_s, F::OPIS.index, u"@s50"_s);
    entry(u"FAKTURISATI:"_s, F::FAKTURISATI.index, u"@s50"_s);
}

void UpdateZAHTEVDNK::primeRecord() { record<ZAHTEVDNK>().DATUM = ui::AppState::instance().today(); }

bool UpdateZAHTEVDNK::validate()
{
    // Only a new request is given a number; a changed one keeps its own, which its lines refer to
    // through BROJ.
    if (formRequest() != ui::RequestCode::Insert)
        return true;
    return numberNewHeader(*this, u"ZAHTEVDNK"_s, record<ZAHTEVDNK>().BROJ);
}

void StavkeZahtevaDNK::declare(ui::ListDeclaration &declaration)
{
    using F = ZAHTEVDNKS::F;
    ui::ListOf<ZAHTEVDNKS> d;
    d.title = u"ZAHTEV ZA DNK"_s;
    d.form = u"UpdateZAHTEVDNKS"_s;
    d.order(u"&1) IME"_s, ZAHTEVDNKS::Key::PO_IMENU, ui::LocatorKind::Contains).locatorField = F::IME_GRLA.index;
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s100"_s).width = 50;
    // The chip of the owner's horse of the line's name, one row a line.
    ui::ListColumn chip;
    chip.header = u"MIKROČIP"_s;
    chip.picture = u"@s20"_s;
    // Searches by the owner number stored in the line, not by the one the request holds now.
    chip.value = [this](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        return chipOfOwnersHorse(*session(), list.view().value(row, 0, F::SH_VLASNIKA.index).toString(),
                                 list.view().value(row, 0, F::IME_GRLA.index).toString());
    };
    d.columns << chip;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // The number is copied while the list is declared, so the filter stays on this request even if
    // the session's record later moves; counting() reads that record afresh at every call.
    d.value(u"broj"_s, [n = session()->record<ZAHTEVDNK>().BROJ] { return n; });
    d.filter = u"ZDS:BROJ = broj"_s;
    declaration = d;
}

int StavkeZahtevaDNK::startup()
{
    if (const int level = CountedList::startup(); level != 0)
        return level;
    // Padded with zeros to five digits: request 42 reads "ZAHTEV BROJ: 00042".
    auto *number = new QLabel(u"ZAHTEV BROJ: %1"_s.arg(session()->record<ZAHTEVDNK>().BROJ, 5, 10, QLatin1Char('0')));
    number->setObjectName(u"number"_s);
    topArea()->insertWidget(0, number);
    return 0;
}

CountedList::Counting StavkeZahtevaDNK::counting() const
{
    // The single count becomes :n0, so a request with 12 lines gets UKUPNO_GRLA = 12. The same
    // :broj picks the lines to count and the request to update.
    return {.read = u"SELECT COUNT(*) FROM {ZAHTEVDNKS} WHERE BROJ = :broj"_s,
            .write = u"UPDATE {ZAHTEVDNK} SET UKUPNO_GRLA = :n0 WHERE BROJ = :broj"_s,
            .values = {{u"broj"_s, session()->record<ZAHTEVDNK>().BROJ}},
            .text = u"UKUPNO GRLA: %1"_s};
}

void StavkeZahtevaDNK::written(const QList<qint64> &counts)
{
    // Without this the record in memory would still hold the total from before the lines were
    // changed.
    session()->record<ZAHTEVDNK>().UKUPNO_GRLA = qint16(counts.value(0));
}

void UpdateZAHTEVDNKS::declare()
{
    setTable(u"Form ZAHTEVDNKS"_s);
    addTab(u"&1) General"_s);
    // An empty name passes without a search. Otherwise the horse is sought among those of the
    // request's owner, and a failed search refuses the entry. The line then takes the name as
    // KONJI spells it; both sides are trimmed before comparing, so a difference in outer spaces
    // alone does not reload the field.
    entry(u"IME GRLA:"_s, F::IME_GRLA, u"@s100"_s).onAccepted([this](ui::FormField &f) {
        const QString name = f.editValue().toString().trimmed();
        if (name.isEmpty())
            return true;
        // The request's owner's horse: the horse last read stands only when it is his.
        if (!identifyHorse(*this, name, KONJI::Key::PO_VLASNIK_IME, u"IzborKonjaVdnk"_s,
                           session()->record<ZAHTEVDNK>().SH_VLASNIKA))
            return false;
        if (record().IME_GRLA.trimmed() != session()->record<KONJI>().IME_GRLA.trimmed()) {
            record().IME_GRLA = session()->record<KONJI>().IME_GRLA;
            f.load();
        }
        return true;
    });
    QToolButton *button = formButton(u"pickHorse"_s, u"IZBOR GRLA..."_s);
    connect(button, &QToolButton::clicked, this, [this] { pickHorse(); });
    addControl(button);
}

void UpdateZAHTEVDNKS::primeRecord()
{
    const ZAHTEVDNK &h = session()->record<ZAHTEVDNK>();
    // BROJ is what the list's filter and the count match, so a line without it would belong to no
    // request.
    record().BROJ = h.BROJ;
    record().SH_VLASNIKA = h.SH_VLASNIKA;
}

// The request's owner, whose horses the picker offers.
void UpdateZAHTEVDNKS::onRefresh() { ownerInBuffer(*session(), session()->record<ZAHTEVDNK>().SH_VLASNIKA); }

// Set again at each save, so a line edited after the request changed hands follows the new owner.
void UpdateZAHTEVDNKS::beforeSave() { record().SH_VLASNIKA = session()->record<ZAHTEVDNK>().SH_VLASNIKA; }

void UpdateZAHTEVDNKS::pickHorse()
{
    if (isViewMode())
        return;
    takeScreen();
    KONJI &horse = session()->record<KONJI>();
    // The picker shares this record with the form: it finds the line's present name in it, and the
    // chosen name is read back from it. The name is overwritten before the call, so it changes
    // even when nothing is picked; the line itself changes only on Completed.
    horse.IME_GRLA = record().IME_GRLA;
    if (callProcedure(u"IzborKonjaVdnk"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
        record().IME_GRLA = horse.IME_GRLA;
    refresh();
}

} // namespace rudiv
