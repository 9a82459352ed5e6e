#pragma once
// A show's order list and order form (OrderList, OrderForm) of showwindows.h.
// Included by showwindows.h where it stands.

namespace common::shows {

// BrowseSmotreN: the orders of the show in the SMOTRAO buffer for the regional
// organisation chosen in the drop-down, finished ones grey, with the totals;
// "KREIRAJ REDNE BROJEVE" only while every order is finished and the
// organisation's record is open for the show's year.
template<class T>
class OrderList : public windowparts::OrderListParts
{
public:
    explicit OrderList(const ui::ProcedureCall &call) : OrderListParts(call) {}

protected:
    using SMOTRAO = typename T::SMOTRAO;
    using SMOTRAN = typename T::SMOTRAN;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;

    void declare(ui::ListDeclaration &declaration) override
    {
        using F = typename SMOTRAN::F;
        using J = data::View::Join;
        const SMOTRAO show = session()->template record<SMOTRAO>();
        ui::ListOf<SMOTRAN> d;
        d.title = QStringLiteral("OBRADA SMOTRE");
        d.form = QStringLiteral("UpdateSMOTRAN");
        const auto owner = d.template join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto place = d.template join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.order(QStringLiteral("&1) GODINA"), SMOTRAN::Key::PO_OZNACI).locatorField = F::SH_VLASNIKA.index;
        d.column(QStringLiteral("SIFRA"), F::SH_VLASNIKA, QStringLiteral("@s4"));
        d.column(owner, QStringLiteral("IME VLASNIKA"), VLASNICI::F::IME, QStringLiteral("@s25"));
        d.column(owner, QStringLiteral("ADRESA"), VLASNICI::F::ADRESA, QStringLiteral("@s25"));
        d.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25"));
        d.column(owner, QStringLiteral("TELEFON"), VLASNICI::F::TELEFON1, QStringLiteral("@s10"));
        d.column(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@D5"));
        d.column(QStringLiteral("BROJ GRLA"), F::UKGRLA, QStringLiteral("@n-14"));
        filterAndTotals(d, show.GODINA, show.OZNAKA, SMOTRAN::def(), MESTA::def());
        d.rowColours = windowparts::greyWhenSet(F::ZAVRSEN);
        addActions(d, &T::printOrders);
        declaration = std::move(d);
    }

    // A new order belongs to the show.
    void primeRecord() override
    {
        SMOTRAN &order = session()->template record<SMOTRAN>();
        order.GODINA = session()->template record<SMOTRAO>().GODINA;
        order.OZNAKA = session()->template record<SMOTRAO>().OZNAKA;
    }

    int startup() override
    {
        if (const int refused = ListWindow::startup())
            return refused;
        const SMOTRAO &show = session()->template record<SMOTRAO>();
        const data::Result officesOpen = session()->template access<Sluzbe>().open();
        bool firstOffice = false;
        if constexpr (requires { T::firstOfficeOnOpen; })
            firstOffice = T::firstOfficeOnOpen;
        return addHead(show.GODINA, show.OZNAKA, show.OPIS, officesOpen, QString::fromLatin1(Sluzbe::def().label),
                       firstOffice) ? 0 : 1;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        addHoldingsKey(windowparts::holdingsOfFinishedOrders<T>() ? -1 : SMOTRAN::F::ZAVRSEN.index);
    }

    // The chosen organisation stays in the buffer for the order form's check.
    void keepOffice(int office) override
    {
        Sluzbe &s = session()->template record<Sluzbe>();
        s = Sluzbe();
        if (office >= 0) {
            s.SH_SLUZBE = qint16(office);
            (void)session()->template access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe);
        }
    }

    bool officeOpen(int office) const override
    {
        const Sluzbe &s = session()->template record<Sluzbe>();
        return s.SH_SLUZBE == office && s.GOTOVO == 0 && s.GODINA == session()->template record<SMOTRAO>().GODINA;
    }

    void numberLines() override
    {
        const SMOTRAO &show = session()->template record<SMOTRAO>();
        if (!allOrdersFinished(show.GODINA, show.OZNAKA, SMOTRAN::def(), VLASNICI::def(), MESTA::def()))
            return;
        const QString name = session()->template record<Sluzbe>().NAZIV1;
        if (numberingAllowed() && windowparts::askNumbering(office(), name, T::profile().questionIcon, window()))
            T::number(*this, office());
    }

    void fillHoldings() override
    {
        const SMOTRAN &order = session()->template record<SMOTRAN>();
        fillOrderHoldings(T::profile(), {{order.GODINA, order.OZNAKA}, order.SH_VLASNIKA, -1});
    }
};

// UpdateSMOTRAN: an order; a new one may take the owner's animals over from
// the register (for a supplement, when asked, only those not at a show of the
// working year), together with itself in one transaction.
template<class T>
class OrderForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

    // The refusal of a locked show, or of a new order with no organisation chosen; true when the form may open.
    static bool mayOpen(const ui::ProcedureCall &call)
    {
        if (!call.session || call.request == ui::RequestCode::View || call.request == ui::RequestCode::None)
            return true;
        data::Session &s = *call.session;
        SMOTRAO &show = s.template record<SMOTRAO>();
        const SMOTRAN &order = s.template record<SMOTRAN>();
        if (call.request != ui::RequestCode::Insert || order.GODINA != 0) {
            show.GODINA = order.GODINA;
            show.OZNAKA = order.OZNAKA;
            (void)s.template access<SMOTRAO>().fetch(SMOTRAO::Key::PO_OZNACI);
        }
        return windowparts::orderMayOpen(show.ZAKLJUCANA != 0, s.template record<Sluzbe>().SH_SLUZBE, call);
    }

protected:
    using SMOTRAO = typename T::SMOTRAO;
    using SMOTRAN = typename T::SMOTRAN;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;

    void declare() override
    {
        using F = typename SMOTRAN::Field;
        setTable<SMOTRAN>(QStringLiteral("Form SMOTRAN"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("GODINA:"), F::GODINA, QStringLiteral("@n04"));
        entry(QStringLiteral("OZNAKA:"), F::OZNAKA, QStringLiteral("@n1")).onAccepted([this](ui::FormField &) {
            return checkYear();
        });
        date(QStringLiteral("DATUM:"), F::DATUM, QStringLiteral("@D5")).onAccepted([this](ui::FormField &) {
            return checkYear();
        });
        entry(QStringLiteral("VLASNIK:"), F::SH_VLASNIKA, QStringLiteral("@s4"))
            .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, QStringLiteral("IzborVlasnikaROO"))
            .show(ui::fieldOf(VLASNICI::F::IME), QStringLiteral("@s25"))
            .onAccepted([this](ui::FormField &) { return checkOwner(); });
        entry(QStringLiteral("CLAN 1:"), F::CLAN1, QStringLiteral("@s29"));
        entry(QStringLiteral("CLAN 2:"), F::CLAN2, QStringLiteral("@s29"));
        // The take-over's check box after the members where the program asks, else last.
        const auto takeOver = [this] {
            m_takeOverBox = windowparts::takeOverBox();
            m_takeOver = &addControl(m_takeOverBox);
        };
        if (windowparts::takeOverBeforeFinished<T>())
            takeOver();
        checkBox(QStringLiteral("GOTOV"), F::ZAVRSEN);
        display(QString(), ui::fieldOf(SMOTRAO::F::OPIS), QStringLiteral("@s29"));
        if (!windowparts::takeOverBeforeFinished<T>())
            takeOver();
    }

    // A new order is of the listed show.
    void primeRecord() override
    {
        SMOTRAN &order = record<SMOTRAN>();
        order.GODINA = session()->template record<SMOTRAO>().GODINA;
        order.OZNAKA = session()->template record<SMOTRAO>().OZNAKA;
    }

    void onRefresh() override
    {
        data::Session &s = *session();
        const SMOTRAN &order = record<SMOTRAN>();
        SMOTRAO &show = s.template record<SMOTRAO>();
        if (show.GODINA != order.GODINA || show.OZNAKA != order.OZNAKA) {
            show.GODINA = order.GODINA;
            show.OZNAKA = order.OZNAKA;
            if (!s.template access<SMOTRAO>().open() || !s.template access<SMOTRAO>().fetch(SMOTRAO::Key::PO_OZNACI))
                show = SMOTRAO();
        }
        VLASNICI &owner = s.template record<VLASNICI>();
        MESTA &place = s.template record<MESTA>();
        place.SH_MESTA = owner.SH_MESTA;
        if (owner.SH_MESTA.trimmed().isEmpty() || !s.template access<MESTA>().open()
            || !s.template access<MESTA>().fetch(MESTA::Key::PO_SIFRI))
            place = MESTA();
        if (m_takeOver)
            m_takeOver->setVisible(formRequest() == ui::RequestCode::Insert);
    }

    // A new order with the take-over ticked stores its lines and itself in one
    // transaction: a failed take-over stores neither.
    bool save() override
    {
        if (formRequest() != ui::RequestCode::Insert || !windowparts::ticked(m_takeOverBox))
            return FormWindow::save();
        const SMOTRAN order = record<SMOTRAN>();
        const bool saved = windowparts::saveTakingOver(
            *this, T::profile(), {order.GODINA, order.OZNAKA, order.SH_VLASNIKA.trimmed()}, order.DATUM,
            [this, order] { record<SMOTRAN>() = order; }, [this](int lines) { record<SMOTRAN>().UKGRLA = lines; });
        if (saved)
            tellSettledWrite();
        return saved;
    }

private:
    bool checkYear()
    {
        onRefresh();   // the show of the order's year and mark
        return windowparts::dayInShowYear(record<SMOTRAN>().DATUM, session()->template record<SMOTRAO>().GODINA, window());
    }
    bool checkOwner()
    {
        if (record<SMOTRAN>().SH_VLASNIKA.trimmed().isEmpty())
            return true;
        onRefresh();
        return windowparts::ownerInOffice(session()->template record<MESTA>().SH_SLUZBE,
                                          session()->template record<Sluzbe>().SH_SLUZBE, window());
    }

    ui::FormField *m_takeOver = nullptr;
    QWidget *m_takeOverBox = nullptr;
};

} // namespace common::shows
