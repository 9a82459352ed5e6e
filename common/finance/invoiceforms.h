#pragma once
// The invoice's form and an invoice line's form (InvoiceForm, InvoiceLineForm)
// over a program's finance traits (see invoicewindows.h):
//
//     r.add(ui::FormWindow::procedure<common::InvoiceForm<GovedaFinance>>(u"UpdateFakture"_s));

#include "invoicewindows.h"

namespace common {

// The owner's invoice form (`UpdateFakture`): a new invoice is the owner's of
// the session's owner buffer; `withOwner` (`UpdateSveFakture`) asks the owner.
template<class R, bool withOwner = false>
class InvoiceForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    using Fakture = typename R::Fakture;
    using VLASNICI = typename R::VLASNICI;

    void declare() override
    {
        setTable<Fakture>(QStringLiteral("Form Fakture"));
        addTab(QStringLiteral("&1) General"));
        ui::FormField &number = entry(QStringLiteral("Broj"), Fakture::Field::BROJ, QStringLiteral("@n07"));
        if (R::profile().typedInvoiceNumbers)
            number.required();
        if constexpr (withOwner)
            entry(QStringLiteral("Sifra vlasnika"), Fakture::Field::SH_VLASNIKA, QStringLiteral("@s4"))
                .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), ownerCodeKey<R>(), QStringLiteral("BrowseVLASNICI"))
                .show(ui::fieldOf(VLASNICI::F::IME), QStringLiteral("@s25"))
                .required();
        // An invoice has a date: one without is refused.
        date(QStringLiteral("Datum"), Fakture::Field::DATUM, QStringLiteral("@d5"))
            .required()
            .onAccepted([this](ui::FormField &) {
                dueOnTheDate();
                return true;
            });
        date(QStringLiteral("Valuta"), Fakture::Field::VALUTA, QStringLiteral("@d5b"));
        entry(QStringLiteral("Opis"), Fakture::Field::OPIS, QStringLiteral("@s20"));
    }

    void primeRecord() override
    {
        if constexpr (!withOwner)
            record<Fakture>().SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA;
    }

    int startup() override
    {
        if (Internal::refusePostedChange(*session(), R::profile(), record<Fakture>().BROJ, formRequest(), true))
            return 1;
        const int level = FormWindow::startup();   // the buyer's name beside his code in bold
        return Internal::buyerInBold(withOwner && level == 0 ? field(Fakture::Field::SH_VLASNIKA) : nullptr, level);
    }

    bool save() override
    {
        if (!dueDateStands())
            return false;
        // A typed number stands or falls by the invoices' unique key.
        if (formRequest() != ui::RequestCode::Insert || R::profile().typedInvoiceNumbers)
            return FormWindow::save();
        if (!Internal::insertNumbered(
                *this, R::profile(), record<Fakture>().BROJ, [this] { return FormWindow::save(); },
                [this] { return relations().insert(); },
                [this](const QString &title, const QString &text) { showError(title, text); }))
            return false;
        tellSettledWrite();   // a numbered insert found stored after a lost connection
        return true;
    }

private:
    // An invoice does not fall due before it is issued: such a due date is a
    // slip, refused naming both dates, with what was typed left in the form.
    bool dueDateStands()
    {
        if (formRequest() != ui::RequestCode::Insert && formRequest() != ui::RequestCode::Change)
            return true;
        const Fakture &invoice = record<Fakture>();
        if (invoice.VALUTA == 0 || invoice.VALUTA >= invoice.DATUM)
            return true;
        ui::FormField *due = field(Fakture::Field::VALUTA);
        ui::FormField *date = field(Fakture::Field::DATUM);
        if (!due || !date)
            return true;
        showError(QString(), QString::fromUtf8(kDueBeforeDate).arg(due->displayText().trimmed(), date->displayText().trimmed()));
        due->setFocus();
        return false;
    }

    // A new invoice falls due on its date when the date is accepted. OK's
    // pass over the fields keeps a due date the user typed: it fills only an
    // empty one, or the one it gave before.
    void dueOnTheDate()
    {
        if (formRequest() != ui::RequestCode::Insert)
            return;
        ui::FormField *due = field(Fakture::Field::VALUTA);
        if (!due)
            return;
        takeScreen();
        // One that does not read is its own check's to refuse, not covered unseen.
        const qint32 typed = record<Fakture>().VALUTA;
        if (isAcceptingAll() && (!due->take(true) || (typed != 0 && typed != m_dueGiven)))
            return;
        m_dueGiven = record<Fakture>().DATUM;
        due->setEditValue(m_dueGiven);
        due->commit();
    }

    qint32 m_dueGiven = 0;   // the due date the form gave from the invoice's date
};

// The line form (`UpdateStavkeF`): a new line takes the prices of the service
// it names when its code is left or picked, once per service chosen (a price
// typed afterwards stays); OK's pass over the fields prices nothing. The
// line's amounts come from its price with VAT and the service's rate as it
// stands when the line is saved.
template<class R>
class InvoiceLineForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    using Fakture = typename R::Fakture;
    using StavkeF = typename R::StavkeF;
    using Usluge = typename R::Usluge;

    void declare() override
    {
        setTable<StavkeF>(QStringLiteral("Form StavkeF"));
        addTab(QStringLiteral("&1) General"));
        ui::FieldLookup service;
        service.code = ui::fieldOf(Usluge::F::ARTIKAL);
        service.key = Usluge::Key::Po_Artiklu;
        service.picker = QStringLiteral("BrowseUsluge");
        entry(QStringLiteral("Artikal"), StavkeF::Field::ARTIKAL, QStringLiteral("@s5"))
            .lookup(service)
            .show(ui::fieldOf(Usluge::F::NAZIV), QStringLiteral("@s30"))
            .required()
            .onAccepted([this](ui::FormField &) {
                priceFromService();
                return true;
            });
        entry(QStringLiteral("Kolicina"), StavkeF::Field::KOLICINA, QStringLiteral("@n-12.2"))
            .show(ui::fieldOf(Usluge::F::JM), QStringLiteral("@s3"));
        entry(QStringLiteral("Cena"), StavkeF::Field::CENA, QStringLiteral("@n-12.2"));
        entry(QStringLiteral("Cena sa PDV-om"), StavkeF::Field::CENAPDV, QStringLiteral("@n-12.2"));
    }

    void primeRecord() override { record<StavkeF>().BROJ = record<Fakture>().BROJ; }

    int startup() override
    {
        const qint32 number = formRequest() == ui::RequestCode::Insert ? record<Fakture>().BROJ : record<StavkeF>().BROJ;
        if (Internal::refusePostedChange(*session(), R::profile(), number, formRequest()))
            return 1;
        return FormWindow::startup();
    }

    // A service chosen with the lookup button prices the line as a typed one
    // does, the service it names already too: a price typed meanwhile gives way.
    void onLookupPicked(ui::FormField &field) override
    {
        if (field.fieldIndex() != StavkeF::Field::ARTIKAL)
            return;
        m_pricedFor.clear();
        priceFromService();
    }

    // Where the profile says so, the list closed without a choice prices the
    // line too, from the service the code names (a price typed gives way);
    // a code no service has prices nothing.
    void onLookupPickCancelled(ui::FormField &field) override
    {
        if (field.fieldIndex() != StavkeF::Field::ARTIKAL || !R::profile().linePricedAfterEveryLookup
            || formRequest() != ui::RequestCode::Insert)
            return;
        takeScreen();
        Usluge &service = record<Usluge>();
        service.ARTIKAL = record<StavkeF>().ARTIKAL;
        data::TableAccess &services = session()->template access<Usluge>();
        if (service.ARTIKAL.trimmed().isEmpty() || !services.open() || !services.fetch(Usluge::Key::Po_Artiklu))
            return;
        m_pricedFor.clear();
        priceFromService();
    }

    void beforeSave() override
    {
        StavkeF &line = record<StavkeF>();
        const Fakture &invoice = record<Fakture>();
        Usluge &service = record<Usluge>();
        data::TableAccess &services = session()->template access<Usluge>();
        if (services.open()) {
            service.ARTIKAL = line.ARTIKAL;
            (void)services.fetch(Usluge::Key::Po_Artiklu);
        }
        const core::Decimal rate = money(service.STOPA, 2);
        const LineAmounts a = lineAmounts(money(line.CENAPDV, 4), rate, money(line.KOLICINA, 4));
        line.CENA = a.netPrice.toDouble();
        line.IZNOS = a.net.toDouble();
        line.IZNOSSAPDV = a.gross.toDouble();
        line.IZNOSPDV = a.vat.toDouble();
        line.STOPA = rate.toDouble();
        line.SH_VLASNIKA = invoice.SH_VLASNIKA;
        line.DATUM = invoice.DATUM;
        if (formRequest() == ui::RequestCode::Insert)
            line.RECNO = invoiceLineIdentity();
    }

    // The line and its invoice's totals change together.
    bool save() override
    {
        if (!priceBelongsToTheService())
            return false;
        // A line of no quantity charges nothing: a slip of the finger, refused with a word.
        if (R::profile().zeroQuantityLinesRefused && money(record<StavkeF>().KOLICINA, 4).isZero()) {
            showError(QString(), QString::fromUtf8(kZeroQuantityLine));
            if (ui::FormField *f = field(StavkeF::Field::KOLICINA))
                f->widget()->setFocus();
            return false;
        }
        if (!Internal::saveLine(*this, R::profile(), record<StavkeF>().BROJ,
                                [this](const QString &title, const QString &text) { showError(title, text); }))
            return false;
        tellSettledWrite();
        return true;
    }

private:
    // A new line whose code was changed and not left keeps the price the form
    // gave from the service named before: saved so, it would bill one service
    // at another's price. Refused, the code's field to be left; a price typed
    // over it, or one the named service has too, stands.
    bool priceBelongsToTheService()
    {
        if (formRequest() != ui::RequestCode::Insert || m_pricedFor.isEmpty())
            return true;
        const StavkeF &line = record<StavkeF>();
        const QString code = line.ARTIKAL.trimmed();
        if (code.compare(m_pricedFor, Qt::CaseInsensitive) == 0 || line.CENAPDV != m_priceGiven)
            return true;
        const Usluge &service = record<Usluge>();
        if (service.ARTIKAL.trimmed().compare(code, Qt::CaseInsensitive) == 0 && money(service.CENA, 4).toDouble() == m_priceGiven)
            return true;
        showError(QString(), QString::fromUtf8(kLinePricedByAnotherService).arg(m_pricedFor, code));
        if (ui::FormField *f = field(StavkeF::Field::ARTIKAL))
            f->setFocus();
        return false;
    }

    // A new line takes its service's prices when its code is left or picked,
    // never in OK's pass over the fields: a code typed and not left prices nothing.
    void priceFromService()
    {
        if (formRequest() != ui::RequestCode::Insert || isAcceptingAll())
            return;
        takeScreen();
        const QString code = record<StavkeF>().ARTIKAL.trimmed();
        if (code.isEmpty() || code == m_pricedFor)
            return;
        const Usluge &service = record<Usluge>();
        if (service.ARTIKAL.trimmed().compare(code, Qt::CaseInsensitive) != 0)
            return;
        m_pricedFor = code;
        m_priceGiven = money(service.CENA, 4).toDouble();
        const LineAmounts a = lineAmounts(money(service.CENA, 4), money(service.STOPA, 2), core::Decimal(0));
        // Into the record too: the refresh after the field is left shows the record.
        if (ui::FormField *f = field(StavkeF::Field::CENAPDV)) {
            f->setEditValue(money(service.CENA, 4).toDouble());
            f->commit();
        }
        if (ui::FormField *f = field(StavkeF::Field::CENA)) {
            f->setEditValue(a.netPrice.toDouble());
            f->commit();
        }
    }

    QString m_pricedFor;       // the service whose prices the line took last
    double m_priceGiven = 0;   // the price with VAT the form gave from it
};

} // namespace common
