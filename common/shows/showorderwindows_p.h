#pragma once
// A show's order list and order form (OrderList, OrderForm) of showwindows.h.
// Included by showwindows.h where it stands.

namespace common::shows {

// BrowseSmotreN: the orders of the show in the SMOTRAO buffer for the regional
// organisation chosen in the drop-down, finished ones grey, with the totals;
// "KREIRAJ REDNE BROJEVE" only while every order is finished and the
// organisation's record is open for the show's year.
template<class T>
class OrderList : public ui::ListWindow
{
public:
    explicit OrderList(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

    // The regional organisation chosen in the drop-down (-1: none).
    int office() const { return m_office; }
    void chooseOffice(int office)
    {
        m_office = office;
        // The chosen organisation stays in the buffer for the order form's check.
        Sluzbe &s = session()->template record<Sluzbe>();
        s = Sluzbe();
        if (office >= 0) {
            s.SH_SLUZBE = qint16(office);
            (void)session()->template access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe);
        }
        if (m_offices) {
            const int index = m_offices->findData(office);
            if (index >= 0 && index != m_offices->currentIndex())
                m_offices->setCurrentIndex(index);
        }
        list()->refresh();
    }
    // Whether "KREIRAJ REDNE BROJEVE" may run now.
    bool numberingAllowed() const
    {
        if (m_office < 0 || !list())
            return false;
        const qint64 orders = list()->total(QStringLiteral("UKVLAS")).toLongLong();
        const qint64 finished = list()->total(QStringLiteral("UKGOTOVO")).toLongLong();
        const Sluzbe &s = session()->template record<Sluzbe>();
        return orders > 0 && orders == finished && s.SH_SLUZBE == m_office && s.GOTOVO == 0
               && s.GODINA == session()->template record<SMOTRAO>().GODINA;
    }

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
        const int year = show.GODINA;
        const int mark = show.OZNAKA;
        d.value(QStringLiteral("godina"), [year] { return year; });
        d.value(QStringLiteral("oznaka"), [mark] { return mark; });
        d.value(QStringLiteral("sifraroo"), [this] { return m_office; });
        using windowparts::rowName;
        d.filter = QStringLiteral("%1 = godina AND %2 = oznaka AND %3 = sifraroo")
                       .arg(rowName<SMOTRAN>("GODINA"), rowName<SMOTRAN>("OZNAKA"), rowName<MESTA>("SH_SLUZBE"));
        d.total(QStringLiteral("UKVLAS"), ui::ListTotal::Count);
        d.total(QStringLiteral("UKGOTOVO"), ui::ListTotal::Count).where = rowName<SMOTRAN>("ZAVRSEN") + QStringLiteral(" <> 0");
        d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Sum, rowName<SMOTRAN>("UKGRLA"));
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::ZAVRSEN).toInt() != 0) {
                c.text = windowparts::grey();
                c.selectedText = windowparts::grey();
            }
            return c;
        };
        d.action({.name = QStringLiteral("record"), .text = QStringLiteral("&OBRADA ZAPISNIKA SMOTRE"),
                  .procedure = QStringLiteral("ObradaZapisnika"), .withCurrentRow = true});
        d.action({.name = QStringLiteral("number"), .text = QStringLiteral("KREIRAJ REDNE BROJEVE"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { numberLines(); },
                  .inMenu = false, .withCurrentRow = true});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                      T::printOrders(*list.session(), list.window());
                  },
                  .withCurrentRow = true});
        d.action({.name = QStringLiteral("holdings"), .text = QStringLiteral("... UPIS HIDOVA"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { fillHoldings(); },
                  .inMenu = false, .withCurrentRow = true, .visible = [this] { return m_holdingsShown; }});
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
        auto *header = new QHBoxLayout;
        auto *caption = new QLabel(QString::number(show.GODINA).rightJustified(4, u'0') + QStringLiteral("  ")
                                   + QString::number(show.OZNAKA) + QStringLiteral("  ") + show.OPIS.trimmed());
        caption->setObjectName(QStringLiteral("show"));
        header->addWidget(caption);
        m_offices = new QComboBox;
        m_offices->setObjectName(QStringLiteral("offices"));
        if (session()->template access<Sluzbe>().open())
            windowparts::fillOffices(*session(), QString::fromLatin1(Sluzbe::def().label), m_offices);
        header->addWidget(m_offices);
        header->addStretch();
        topArea()->insertLayout(0, header);
        m_totals = new QLabel;
        m_totals->setObjectName(QStringLiteral("totals"));
        bottomArea()->addWidget(m_totals);
        connect(m_offices, &QComboBox::activated, this, [this](int index) {
            chooseOffice(m_offices->itemData(index).toInt());
            list()->table()->setFocus();
        });
        // Connected after the list's own: the numbering button follows the totals
        // once the platform has set it by the rows.
        connect(list(), &ui::RecordListView::totalsChanged, this, &OrderList::showTotals);
        connect(list(), &ui::RecordListView::rowsReloaded, this, &OrderList::showTotals);
        connect(list(), &ui::RecordListView::currentChanged, this, &OrderList::showTotals);
        if constexpr (requires { T::firstOfficeOnOpen; })
            if (T::firstOfficeOnOpen && m_offices->count() > 1)
                chooseOffice(m_offices->itemData(1).toInt());
        showTotals();
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        connect(windowparts::alertKey(window(), QKeySequence(Qt::CTRL | Qt::Key_H), QStringLiteral("holdingsKey")),
                &QShortcut::activated, this, [this] {
                    const ui::ListRow *row = list()->current();
                    if (!row || list()->view().value(row->values, 0, SMOTRAN::F::ZAVRSEN).toInt() != 0)
                        return;
                    m_holdingsShown = true;
                    updateButtons();
                    showTotals();
                });
    }

private:
    void showTotals()
    {
        if (!m_totals)
            return;
        const qint64 orders = list()->total(QStringLiteral("UKVLAS")).toLongLong();
        const qint64 finished = list()->total(QStringLiteral("UKGOTOVO")).toLongLong();
        const core::Picture &n = core::Picture::cached(QStringLiteral("@n-14"));
        m_totals->setText(QStringLiteral("UKUPNO: %1   GOTOVO: %2   U OBRADI: %3   BROJ GRLA: %4")
                              .arg(n.format(orders).trimmed(), n.format(finished).trimmed(),
                                   n.format(orders - finished).trimmed(),
                                   n.format(list()->total(QStringLiteral("UKGRLA")).toLongLong()).trimmed()));
        if (QPushButton *b = button(QStringLiteral("number")))
            b->setEnabled(numberingAllowed());
    }

    void numberLines()
    {
        if (!numberingAllowed()
            || !windowparts::askNumbering(m_office, session()->template record<Sluzbe>().NAZIV1, window()))
            return;
        T::number(*this, m_office);
    }

    void fillHoldings()
    {
        const SMOTRAN &order = session()->template record<SMOTRAN>();
        const int answer = ui::MessageBox::show(QStringLiteral("Upis hidova u smotru?"), QStringLiteral("UPIS HID BROJEVA"),
                                                ui::MessageIcon::Question,
                                                QStringLiteral("ZA GRLA KOJA NEMAJU HID|ZA SVA GRLA|ODUSTANI"), 3, false,
                                                window());
        if (answer == 1 || answer == 2)
            windowparts::runHoldingFill(*session(), T::profile(), {{order.GODINA, order.OZNAKA}, order.SH_VLASNIKA, -1},
                                        answer == 1 ? HoldingLines::WithoutHolding : HoldingLines::All, window());
        m_holdingsShown = false;
        updateButtons();
        showTotals();
    }

    QComboBox *m_offices = nullptr;
    QLabel *m_totals = nullptr;
    int m_office = -1;
    bool m_holdingsShown = false;
};

// UpdateSMOTRAN: an order; a new one may take the owner's animals over from
// the register (for a supplement, when asked, only those not at a show of the
// working year), together with itself in one transaction.
template<class T>
class OrderForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

    // The refusal of a locked show; true when the form may open.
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
        return windowparts::showOpen(show.ZAKLJUCANA != 0, call.caller);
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
        checkBox(QStringLiteral("GOTOV"), F::ZAVRSEN);
        display(QString(), ui::fieldOf(SMOTRAO::F::OPIS), QStringLiteral("@s29"));
        auto *box = new QCheckBox(QStringLiteral("PREUZMI IZ MATIČNE EVIDENCIJE"));
        box->setObjectName(QStringLiteral("PREUZMIGRLA"));
        m_takeOverBox = box;
        m_takeOver = &addControl(box);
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
        auto *box = qobject_cast<QCheckBox *>(m_takeOverBox);
        if (formRequest() != ui::RequestCode::Insert || !box || !box->isChecked())
            return FormWindow::save();
        const SMOTRAN order = record<SMOTRAN>();
        TakeOverScope scope = TakeOverScope::AllAnimals;
        if (order.OZNAKA != 0
            && ui::MessageBox::show(QStringLiteral("Preuzmi samo grla koja nisu bila na smotri?"),
                                    QStringLiteral("DOPUNA SMOTRE"), ui::MessageIcon::Question,
                                    QStringLiteral("Da|Ne (preuzmi sva grla)"), 1, false, window())
                   == 1)
            scope = TakeOverScope::NotShownThisYear;
        ShowEngine engine(*session(), T::profile());
        StepResult taken;
        taken.result = engine.open();
        bool written = false;
        const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
            if (!taken.ok())
                return taken.result;
            // The animals are taken over under a small window that says so;
            // what went wrong is told once it has closed.
            const ui::ProcessDeclaration look = ui::quietProcess(
                QStringLiteral("UpdateSMOTRAN"), QStringLiteral("PREUZIMANJE GRLA"), QStringLiteral("PREUZIMANJE U TOKU..."));
            (void)ui::runProcess(look, [&](ui::ProcessRun &) {
                taken = engine.takeOver({order.GODINA, order.OZNAKA, order.SH_VLASNIKA.trimmed()}, order.DATUM, scope);
                return data::Result();
            }, window());
            if (!taken.ok())
                return taken.result;
            record<SMOTRAN>() = order;
            written = FormWindow::save();
            return written ? data::Result() : data::Result(data::Error(data::BackEndError, QString()));
        });
        if (!taken.ok()) {
            windowparts::showFailure(taken.message.isEmpty() ? windowparts::failureText(taken.result, QStringLiteral("A"))
                                                             : taken.message,
                                     window());
            return false;
        }
        if (!r && written) {   // the commit failed after the row was written
            windowparts::showFailure(windowparts::failureText(r), window());
            return false;
        }
        // The order counts the animals taken over at once, as the commission
        // record counts its lines when it closes: the orders list shows them.
        if (written) {
            const int lines = windowparts::storeLineCount(*session(), T::profile(),
                                                          {order.GODINA, order.OZNAKA, order.SH_VLASNIKA.trimmed()});
            if (lines >= 0)
                record<SMOTRAN>().UKGRLA = lines;
        }
        return written;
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
