#include "invoicewindows.h"

#include "kravefinance.h"

#include "common/finance/financeengine.h"

#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/StavkeF.h"
#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/data/exec.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

// Attempts at the next free number when another workstation takes it first.
constexpr int kNumberingAttempts = 5;

// The line's identity: today's day number, the time of day in hundredths and a
// random part, so the lines of an invoice stand in the order they were entered.
QString newLineIdentity()
{
    core::Clock &clock = core::Clock::current();
    const qint32 day = clock.today();
    const int hundredths = clock.now().time().msecsSinceStartOfDay() / 10;
    const int random = clock.random(1, 999);
    return QString::number(day).rightJustified(5, u'0') + QString::number(hundredths).rightJustified(7, u'0')
           + QString::number(random).rightJustified(3, u'0');
}

} // namespace

void UpdateUsluge::declare()
{
    setTable<Usluge>(u"Form Usluge"_s);
    addTab(u"&1) General"_s);
    entry(u"Sifra"_s, Usluge::Field::ARTIKAL, u"@s5"_s).required();
    entry(u"NAZIV"_s, Usluge::Field::NAZIV, u"@s30"_s);
    entry(u"JM"_s, Usluge::Field::JM, u"@s3"_s);
    entry(u"CENA"_s, Usluge::Field::CENA, u"@n-12.2"_s);
    entry(u"Stopa"_s, Usluge::Field::STOPA, u"@n2"_s);
}

void UpdateFakture::declare()
{
    setTable<Fakture>(u"Form Fakture"_s);
    addTab(u"&1) General"_s);
    entry(u"Broj"_s, Fakture::Field::BROJ, u"@n07"_s);
    declareOwner();
    date(u"Datum"_s, Fakture::Field::DATUM, u"@d5"_s).onAccepted([this](ui::FormField &) {
        // A new invoice falls due on its date unless the user says otherwise afterwards.
        if (formRequest() == ui::RequestCode::Insert) {
            if (ui::FormField *due = field(Fakture::Field::VALUTA)) {
                takeScreen();
                due->setEditValue(record<Fakture>().DATUM);
            }
        }
        return true;
    });
    date(u"Valuta"_s, Fakture::Field::VALUTA, u"@d5b"_s);
    entry(u"Opis"_s, Fakture::Field::OPIS, u"@s20"_s);
}

void UpdateSveFakture::declareOwner()
{
    entry(u"Sifra vlasnika"_s, Fakture::Field::SH_VLASNIKA, u"@s4"_s)
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, u"BrowseVLASNICI"_s)
        .show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s)
        .required();
}

// A new invoice of the owners' list is the list's owner's.
void UpdateFakture::primeRecord()
{
    record<Fakture>().SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA;
}

bool UpdateFakture::save()
{
    if (formRequest() != ui::RequestCode::Insert)
        return FormWindow::save();
    Fakture &invoice = record<Fakture>();
    const common::FinanceEngine engine(*session(), financeProfile());
    if (invoice.BROJ != 0) {
        // A typed number is kept as typed, unless another invoice has it.
        data::Result found;
        const QVariant other = data::scalar(*session(), u"SELECT COUNT(*) FROM {Fakture} WHERE BROJ = :broj"_s,
                                            {{u"broj"_s, invoice.BROJ}}, &found);
        if (found && other.toInt() > 0) {
            ui::MessageBox::show(u"Faktura sa tim rednim brojem već postoji!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, true, window());
            cancelButton()->setFocus();
            return false;
        }
        return FormWindow::save();
    }
    for (int attempt = 0; attempt < kNumberingAttempts; ++attempt) {
        qint32 number = 0;
        if (data::Result r = engine.nextInvoiceNumber(&number); !r) {
            showError(r.error().message().title, r.error().message().text);
            return false;
        }
        invoice.BROJ = number;
        const data::Result r = relations().insert();
        if (r)
            return true;
        if (r.code() != data::DuplicateKey) {
            invoice.BROJ = 0;
            showError(r.error().message().title, r.error().message().text);
            return false;
        }
        // Another workstation saved this number a moment ago: take the next one.
    }
    invoice.BROJ = 0;
    showError(QString(), u"Broj fakture nije dodeljen: pokušajte ponovo."_s);
    return false;
}

void UpdateStavkeF::declare()
{
    setTable<StavkeF>(u"Form StavkeF"_s);
    addTab(u"&1) General"_s);
    ui::FieldLookup service;
    service.code = ui::fieldOf(Usluge::F::ARTIKAL);
    service.key = Usluge::Key::Po_Artiklu;
    service.picker = u"BrowseUsluge"_s;
    entry(u"Artikal"_s, StavkeF::Field::ARTIKAL, u"@s5"_s)
        .lookup(service)
        .show(ui::fieldOf(Usluge::F::NAZIV), u"@s30"_s)
        .required()
        .onAccepted([this](ui::FormField &) {
            priceFromService();
            return true;
        });
    entry(u"Kolicina"_s, StavkeF::Field::KOLICINA, u"@n-12.2"_s).show(ui::fieldOf(Usluge::F::JM), u"@s3"_s);
    entry(u"Cena"_s, StavkeF::Field::CENA, u"@n-12.2"_s);
    entry(u"Cena sa PDV-om"_s, StavkeF::Field::CENAPDV, u"@n-12.2"_s);
}

void UpdateStavkeF::primeRecord()
{
    record<StavkeF>().BROJ = record<Fakture>().BROJ;
}

// A new line takes the prices of the service it names, once per service
// chosen: the final check on OK does not undo a price the user typed.
void UpdateStavkeF::priceFromService()
{
    if (formRequest() != ui::RequestCode::Insert)
        return;
    takeScreen();
    StavkeF &line = record<StavkeF>();
    const QString code = line.ARTIKAL.trimmed();
    if (code.isEmpty() || code == m_pricedFor)
        return;
    const Usluge &service = record<Usluge>();
    if (service.ARTIKAL.trimmed().compare(code, Qt::CaseInsensitive) != 0)
        return;
    m_pricedFor = code;
    const common::LineAmounts a =
        common::lineAmounts(common::money(service.CENA, 4), common::money(service.STOPA, 2), core::Decimal(0));
    if (ui::FormField *f = field(StavkeF::Field::CENAPDV))
        f->setEditValue(common::money(service.CENA, 4).toDouble());
    if (ui::FormField *f = field(StavkeF::Field::CENA))
        f->setEditValue(a.netPrice.toDouble());
}

void UpdateStavkeF::beforeSave()
{
    StavkeF &line = record<StavkeF>();
    const Fakture &invoice = record<Fakture>();
    Usluge &service = record<Usluge>();
    // The service as it stands now: its VAT rate reaches the line each time it is saved.
    data::TableAccess &services = session()->access<Usluge>();
    if (services.open()) {
        service.ARTIKAL = line.ARTIKAL;
        (void)services.fetch(Usluge::Key::Po_Artiklu);
    }
    const core::Decimal rate = common::money(service.STOPA, 2);
    const common::LineAmounts a =
        common::lineAmounts(common::money(line.CENAPDV, 4), rate, common::money(line.KOLICINA, 4));
    line.CENA = a.netPrice.toDouble();
    line.IZNOS = a.net.toDouble();
    line.IZNOSSAPDV = a.gross.toDouble();
    line.IZNOSPDV = a.vat.toDouble();
    line.STOPA = rate.toDouble();
    line.SH_VLASNIKA = invoice.SH_VLASNIKA;
    line.DATUM = invoice.DATUM;
    if (formRequest() == ui::RequestCode::Insert)
        line.RECNO = newLineIdentity();
}

// The line and its invoice's totals change together.
bool UpdateStavkeF::save()
{
    const qint32 number = record<StavkeF>().BROJ;
    const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
        data::Result saved = formRequest() == ui::RequestCode::Insert ? relations().insert() : relations().update();
        if (!saved)
            return saved;
        return common::FinanceEngine(*session(), financeProfile()).storeInvoiceTotals(number);
    });
    if (!r) {
        showError(r.error().message().title, r.error().message().text);
        return false;
    }
    return true;
}

} // namespace krave
