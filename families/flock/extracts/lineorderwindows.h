#pragma once
// The windows of the extract orders whose owner lines carry their own extract code,
// counts and certification (the small ruminants' orders: the line's KOD, BROJ_GRLA,
// UKUPNO_B, UKUPNO_C, OVEREN and DATUM_OVERE): the list of orders IzvodiNalozi, its
// form UpdateIZVNAL (numbering, the closed mark, the owners of a regional office or of
// the organisation added once the order is saved) and the owners of an order
// SpisakVlasnikaIzvod (grey when certified, red under 30 animals, a certified line not
// prepared again, "OBRIŠI SVE" keeping the lines with a code, the order's totals
// written back when it closes).
//
// The program names its tables and hooks in a traits class T:
//   using IZVNAL, IZVSTAV, VLASNICI = <its records>;   // the orders, their lines, the owners
//   static const ExtractProfile &profile();           // the owners' roles, the orders' tables
//   static void lineActions(ui::ListWindow &, ui::ListDeclaration &);
//                                                     // the prints and exports of the lines
//   static constexpr const char16_t *firstLambings;   // the procedure of the first births' button
//   static constexpr const char16_t *firstLambingsText, *firstLambingsTip;
//                                                     // that button's text ("PRVOJAGNJENKE") and tip
//   static constexpr const char16_t *upToTip;         // the tip of "DO DATUMA:" (empty: none)
//   static constexpr const char16_t *workText;        // the list's button of the owner lines ("OBRADA IZVODA")
//   static constexpr bool centredDate;                // the list's "DATUM" centred under its heading
//   static QString organisationId();                  // the registration number of the central rows
//   static constexpr bool certifiedWithItsCopy = true;
//                                                     // optional: the certification and its copy
//                                                     // in one transaction, a failed copy leaving
//                                                     // the line uncertified

#include "common/extracts/orders.h"
#include "families/flock/extracts/flockfailure.h"
#include "common/extracts/orderwindows.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QPushButton>

namespace flock::extracts {

// The order windows' shared steps, which these windows take as they are.
namespace orderparts = ::common::extracts::orderparts;

namespace lineparts {

// Whether T saves a certification and its copy in one transaction.
template<class T>
constexpr bool certifiedWithItsCopy()
{
    if constexpr (requires { T::certifiedWithItsCopy; })
        return T::certifiedWithItsCopy;
    else
        return false;
}

// Grey: a certified line.
QColor grey();
// The preparation of the line: a certified one refused, one with a code asked about.
bool mayPrepare(bool certified, bool coded, QWidget *parent);

} // namespace lineparts

template<class T>
struct LineOrderWindows
{
    using IZVNAL = typename T::IZVNAL;
    using IZVSTAV = typename T::IZVSTAV;
    using VLASNICI = typename T::VLASNICI;
    using J = data::View::Join;

// ---- the list of orders ----

class IzvodiNalozi : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        ui::ListOf<IZVNAL> d;
        common::extracts::declareOrderList(d);
        if constexpr (T::centredDate)
            for (ui::ListColumn &c : d.columns)
                if (c.field == IZVNAL::F::DATUM.index)
                    c.alignment = Qt::AlignCenter;
        d.action({.name = u"work"_s, .text = QString::fromUtf16(T::workText), .procedure = u"SpisakVlasnikaIzvod"_s,
                  .withCurrentRow = true});
        declaration = d;
    }
};

// ---- the order form ----

class UpdateIZVNAL : public ui::FormOf<IZVNAL>
{
public:
    using ui::FormOf<IZVNAL>::FormOf;
    using F = typename IZVNAL::F;

protected:
    void declare() override
    {
        using namespace Qt::StringLiterals;
        this->setTable(u"Form IZVNAL"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"BROJ:"_s, F::BROJ, u"@n05"_s);
        this->date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        this->entry(u"OPIS:"_s, F::OPIS, u"@s49"_s);
        this->optionGroup(F::VRSTA, {{u"Izvod"_s, {}}, {u"Dopuna izvoda"_s, {}}}, u"VRSTA"_s)
            .onAccepted([this](ui::FormField &) {
                onRefresh();
                return true;
            });
        m_scope.add(*this, [this] { onRefresh(); });
        this->date(u"DO DATUMA:"_s, F::DODATUMA, u"@d5b"_s);
        this->checkBox(F::ZAKLJUCAN, u"ZAKLJUČAN"_s);
        m_firstLambings = new QPushButton(QString::fromUtf16(T::firstLambingsText));
        m_firstLambings->setObjectName(QString::fromUtf16(T::firstLambingsText));
        m_firstLambings->setToolTip(QString::fromUtf16(T::firstLambingsTip));
        m_firstLambingsField = &this->addControl(m_firstLambings);
        QObject::connect(m_firstLambings, &QPushButton::clicked, m_firstLambings, [this] {
            this->takeScreen();
            this->callProcedure(QString::fromUtf16(T::firstLambings));
            this->refresh();
        });
    }

    void primeRecord() override
    {
        using namespace Qt::StringLiterals;
        this->record().DATUM = ui::AppState::instance().today();
        this->record().VRSTA = u"Izvod"_s;
    }

    void afterOpen() override
    {
        using namespace Qt::StringLiterals;
        ui::FormOf<IZVNAL>::afterOpen();
        if (ui::FormField *upTo = this->field(F::DODATUMA))
            upTo->widget()->setToolTip(QString::fromUtf16(T::upToTip));
        m_firstLambings->setEnabled(!this->isViewMode());
    }

    void onRefresh() override
    {
        using namespace Qt::StringLiterals;
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        m_scope.show(inserting, true);
        m_firstLambingsField->setVisible(inserting && orderparts::clipped(this->record().VRSTA) == u"Dopuna izvoda"_s);
    }

    bool validate() override { return orderparts::numberOnSave(*this, T::profile(), this->record().BROJ, m_automatic); }

    // The order first; then, on a new order, its owner lines: a refused line insert is
    // told and the order stays.
    bool save() override
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *this->session();
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        if (!orderparts::saveOrder(*this, T::profile(), this->record().BROJ, inserting && m_automatic,
                                   [] { return data::Result(); }, [](const data::Result &) { return QString(); }))
            return false;
        const common::extracts::OwnerFill &fill = orderparts::ownerFill();
        if (inserting && fill.office != fill.organisation) {
            // The owners' statement runs under the small window that says so.
            data::Result step;
            (void)ui::runProcess(ui::quietProcess(u"UpdateIZVNAL"_s, u"Executing query..."_s, QString()),
                                 [&](ui::ProcessRun &) {
                                     common::extracts::fillOrderOwners(
                                         s, T::profile(), this->record().BROJ, fill, &step,
                                         common::extracts::OwnerLineRule{.knownPlace = true, .ownCodes = true});
                                     return data::Result();
                                 },
                                 this->window());
            if (!step)
                orderparts::inform(flockFailureText(u"Nalog je upisan, ali vlasnici nisu upisani na nalog. Obrišite nalog i "
                                                    u"unesite ga ponovo."_s,
                                                    step),
                                   this->window(), ui::MessageIcon::Error);
        }
        return true;
    }

private:
    bool m_automatic = false;
    orderparts::ScopeControls m_scope;
    QPushButton *m_firstLambings = nullptr;
    ui::FormField *m_firstLambingsField = nullptr;
};

// ---- the owners of an order ----

class SpisakVlasnikaIzvod : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

    // The line highlighted now: its code and certification day.
    QString currentCode() const { return currentValue(IZVSTAV::F::KOD.index).toString().trimmed(); }
    qint32 currentCertification() const { return currentValue(IZVSTAV::F::DATUM_OVERE.index).toInt(); }

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename IZVSTAV::F;
        data::Session &s = *session();
        m_order = s.record<IZVNAL>().BROJ;
        ui::ListOf<IZVSTAV> d;
        d.title = u"SPISAK VLASNIKA ZA IZRADU IZVODA"_s;
        d.form = u"UpdateIZVSTAV"_s;
        d.value(u"NALOG"_s, [this] { return m_order; });
        d.filter = common::extracts::filterNameOf(IZVSTAV::def(), u"BROJ"_s) + u" = NALOG"_s;
        d.order(u"&1) BROJ"_s, IZVSTAV::Key::PO_BROJU).locatorField = F::SH_VLASNIKA.index;
        common::extracts::addOrderOwnerColumns<IZVSTAV, VLASNICI>(d, T::profile());
        d.column(u"NAPOMENA"_s, F::NAPOMENA, u"@s49"_s);
        d.column(u"KOD"_s, F::KOD, u"@s20"_s);
        d.column(u"DATUM OVERE"_s, F::DATUM_OVERE, u"@d5b"_s);
        d.column(u"BROJ GRLA"_s, F::BROJ_GRLA, u"@n-7b"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::OVEREN.index).toInt() == 1)
                c.text = c.selectedBackground = lineparts::grey();
            else if (list.view().value(row, 0, F::BROJ_GRLA.index).toInt() < 30)
                c.text = c.selectedBackground = orderparts::red();
            return c;
        };
        d.total(u"BROJVLASNIKA"_s, ui::ListTotal::Count).caption = u"Vlasnika:"_s;
        d.total(u"BROJGRLA"_s, ui::ListTotal::Sum, common::extracts::filterNameOf(IZVSTAV::def(), u"BROJ_GRLA"_s))
            .caption = u"Grla:"_s;
        d.showTotals(u"@n-9"_s, QString(), false);
        d.action({.name = u"prepare"_s, .text = u"IZVOD (priprema)"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      data::Session &s = *w.session();
                      const IZVSTAV &line = s.record<IZVSTAV>();
                      if (!lineparts::mayPrepare(line.OVEREN == 1, !line.KOD.trimmed().isEmpty(), w.window()))
                          return;
                      w.callProcedure(orderparts::clipped(s.record<IZVNAL>().VRSTA) == u"Izvod"_s ? u"IzvodPoNalogu"_s
                                                                                              : u"DopunaPoNalogu"_s);
                  },
                  .withCurrentRow = true});
        d.action({.name = u"deleteAll"_s, .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      m_clearShown = false;
                      if (data::Result r = common::extracts::clearUncodedLines(*w.session(), T::profile(), m_order); !r)
                          orderparts::inform(flockFailureText(u"Vlasnici bez koda nisu obrisani sa naloga. Pokušajte ponovo; "
                                                              u"ako se greška ponovi, javite je podršci."_s,
                                                              r),
                                             w.window(), ui::MessageIcon::Error);
                  },
                  .needsRows = false, .inMenu = false, .visible = [this] { return m_clearShown; }});
        T::lineActions(*this, d);
        declaration = d;
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        session()->template record<IZVSTAV>().BROJ = m_order;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // Ctrl+D shows "OBRIŠI SVE".
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] {
            m_clearShown = true;
            updateButtons();
        });
        connect(list(), &ui::RecordListView::currentChanged, this, [this] { updateButtons(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updateButtons(); });
        updateButtons();
    }

    // The order keeps the totals of the last refill.
    void shutdown() override
    {
        using namespace Qt::StringLiterals;
        if (list()) {
            const int owners = list()->total(u"BROJVLASNIKA"_s).toInt();
            const int animals = list()->total(u"BROJGRLA"_s).toInt();
            IZVNAL &order = session()->template record<IZVNAL>();
            if (order.BROJ == m_order) {
                order.BROJ_VLASNIKA = qint16(owners);
                order.BROJ_GRLA = qint16(animals);
            }
            if (data::Result r = common::extracts::writeOrderTotals(*session(), T::profile(), m_order, owners, animals);
                r.code() == data::RecordNotFound)
                orderparts::inform(u"Nalog %1 više ne postoji (obrisan je u međuvremenu), pa broj vlasnika i grla nije "
                                   u"upisan."_s.arg(m_order),
                                   window(), ui::MessageIcon::Error);
            else if (!r)
                orderparts::inform(flockFailureText(u"Broj vlasnika i grla nije upisan u nalog, nalog zadržava raniji broj. "
                                                    u"Otvorite vlasnike naloga ponovo i zatvorite ih da se broj upiše."_s,
                                                    r),
                                   window(), ui::MessageIcon::Error);
        }
        ListWindow::shutdown();
    }

private:
    QVariant currentValue(int field) const
    {
        const ui::ListRow *row = list() ? list()->current() : nullptr;
        return row ? list()->view().value(row->values(), 0, field) : QVariant();
    }

    qint32 m_order = 0;
    bool m_clearShown = false;
};

class UpdateIZVSTAV : public ui::FormOf<IZVSTAV>
{
public:
    using ui::FormOf<IZVSTAV>::FormOf;
    using F = typename IZVSTAV::F;

protected:
    void declare() override
    {
        using namespace Qt::StringLiterals;
        common::extracts::declareOrderLineForm<IZVSTAV, VLASNICI>(*this, T::profile());
        this->checkBox(F::OVEREN, u"OVEREN"_s).onAccepted([this](ui::FormField &) {
            onRefresh();
            return true;
        });
        this->date(u"DATUM OVERE:"_s, F::DATUM_OVERE, u"@d5b"_s);
        this->entry(QString(), F::KOD, u"@s20"_s).readOnly();
    }

    // A new line is the current order's (the form clears what its list primed).
    void primeRecord() override { this->record().BROJ = this->template record<IZVNAL>().BROJ; }

    // Only a line with a code is certified; its day shows while it is.
    void onRefresh() override
    {
        const bool coded = !this->record().KOD.trimmed().isEmpty();
        this->field(F::OVEREN)->setVisible(coded && this->formRequest() != ui::RequestCode::Insert);
        this->field(F::DATUM_OVERE)->setVisible(this->record().OVEREN == 1);
    }

    void beforeSave() override
    {
        if (this->record().OVEREN == 0)
            this->record().DATUM_OVERE = 0;
    }

    // The line, then the certified copy of its code (once): a failed copy is told; the
    // line stays certified and the next completion tries again, or, where the program
    // certifies with the copy in one transaction, nothing is written and the form stays.
    bool save() override
    {
        using namespace Qt::StringLiterals;
        const bool certifying = this->record().OVEREN == 1 && !this->record().KOD.trimmed().isEmpty();
        if (!certifying)
            return ui::FormOf<IZVSTAV>::save();
        data::Result r;
        common::extracts::CertifiedCopy copy;
        if constexpr (lineparts::certifiedWithItsCopy<T>()) {
            bool saved = false;
            const QVariantList before = this->access().currentRow();
            const data::Result t = data::Transaction::run(*this->session(), [&]() -> data::Result {
                if (!(saved = ui::FormOf<IZVSTAV>::save()))
                    return data::Error(data::BackEndError, QString());
                copy = common::extracts::copyCertified(*this->session(), T::profile(), this->record().KOD,
                                                       T::organisationId(), &r);
                return r;
            });
            if (!saved)
                return false;
            // The answer lost with the server's connection: the line, read by
            // its key on the connection made again, tells whether it and its
            // copy were stored (together or not at all).
            const data::Result settled = this->access().settleLostWrite(
                t, this->formRequest() == ui::RequestCode::Insert ? data::TableAccess::Write::Insert
                                                                  : data::TableAccess::Write::Update,
                before);
            if (!settled) {
                if (r)
                    r = settled;
                orderparts::inform(flockFailureText(u"Izvod sa kodom nije kopiran u vašu bazu podataka, overa nije upisana. "
                                                    u"Pokušajte ponovo da sačuvate overu; ako se greška ponovi, javite je "
                                                    u"podršci."_s,
                                                    r),
                                   this->window(), ui::MessageIcon::Error);
                return false;
            }
            this->tellSettledWrite();
        } else {
            if (!ui::FormOf<IZVSTAV>::save())
                return false;
            copy = common::extracts::copyCertified(*this->session(), T::profile(), this->record().KOD,
                                                   T::organisationId(), &r);
        }
        if (!r)
            orderparts::inform(flockFailureText(u"Vlasnik je overen, ali izvod sa kodom nije kopiran u vašu bazu podataka. "
                                                u"Otvorite overu ponovo i sačuvajte je da se izvod kopira."_s,
                                                r),
                               this->window(), ui::MessageIcon::Error);
        else if (copy.copied)
            orderparts::inform(u"Uspesno je kopiran izvod sa kodom iz GOO u vasu bazu podataka. "_s + this->record().KOD.trimmed(),
                               this->window());
        return true;
    }
};

    static void registerAll(ui::ProcedureRegistry &registry)
    {
        using namespace Qt::StringLiterals;
        using ui::ProcedureKind;
        using ui::SessionUse;
        registry.add(u"IzvodiNalozi"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                     &ui::ListWindow::run<IzvodiNalozi>);
        registry.add(ui::FormWindow::procedure<UpdateIZVNAL>(u"UpdateIZVNAL"_s));
        registry.add(u"SpisakVlasnikaIzvod"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<SpisakVlasnikaIzvod>);
        registry.add(ui::FormWindow::procedure<UpdateIZVSTAV>(u"UpdateIZVSTAV"_s));
    }
};

// Registers the order windows of the program's traits T.
template<class T>
void registerLineOrderWindows(ui::ProcedureRegistry &registry)
{
    LineOrderWindows<T>::registerAll(registry);
}

} // namespace flock::extracts
