#pragma once
// An order's items (StavkePedigreaO) and an item's form (UpdatePEDO) of FlockPedigreeOrders.
// Included by flockpedigreeorders.h.

namespace flock::extracts {

template<class T>
class FlockPedigreeOrders<T>::StavkePedigreaO : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename PEDO::Field;
        ui::ListDeclaration d;
        d.title = u"ZAHTEV ZA PEDIGRE"_s;
        d.table<PEDO>();
        d.form = u"UpdatePEDO"_s;
        const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLA, VLASNICI::Field::SH_VLASNIKA}});
        d.value(u"NALOG"_s, [order = session()->template record<PEDO_N>().BROJ] { return order; });
        d.filter = u"PO:BROJ = NALOG"_s;
        d.countRows = true;
        d.order(u"&1) Red.br."_s, PEDO::Key::PO_BROJU, ui::LocatorKind::Incremental).locatorField = F::RB;
        const FlockPedigreeWords &w = words();
        d.column(u"Red.br."_s, F::RB, w.itemNumberPicture);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
        d.column(u"ACS"_s, F::ID, u"@s20"_s);
        d.column(u"HB"_s, F::HB, u"@s15"_s);
        if (w.pregnancyBeforeDate)
            d.column(u"BREM."_s, F::BREMENITOST, u"@s2"_s);
        d.column(u"DATUM"_s, F::DATUMR, w.itemDatePicture);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        if (!w.pregnancyBeforeDate)
            d.column(u"BREM."_s, F::BREMENITOST, u"@s2"_s);
        d.column(u"VLASNIK"_s, F::SH_VLA, u"@s4"_s);
        d.column(u"NAZIV VLASNIKA"_s, VLASNICI::Field::IME, u"@s25"_s, owner);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPEDO"_s});
        d.action({.name = u"sheet"_s, .text = u"&MATIČNI LIST"_s, .procedure = u"IspisMListaStavke"_s,
                  .withCurrentRow = true});
        d.action({.name = u"sheets"_s, .text = u"MATIČNI &LISTOVI"_s, .procedure = u"IzborOvce2PDF"_s});
        ui::ListAction clear{.name = u"clear"_s, .text = u"OBRIŠI SVE"_s, .inMenu = false};
        clear.visible = [this] { return m_clearShown; };
        clear.run = [this](ui::ListWindow &, const data::FilterExpression &) { clearItems(); };
        d.action(std::move(clear));
        ui::ListAction pregnant{.name = u"pregnant"_s, .text = u"BREMENITOST"_s, .needsRows = false, .inMenu = false,
                                .tooltip = w.pregnancyTip};
        pregnant.visible = [this] { return m_pregnantShown; };
        pregnant.run = [this](ui::ListWindow &, const data::FilterExpression &) { markPregnant(); };
        d.action(std::move(pregnant));
        declaration = d;
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const PEDO_N &order = session()->template record<PEDO_N>();
        auto *head = new QLabel(core::Picture::cached(u"@n06"_s).format(order.BROJ) + u"   "_s
                                + order.NAZIV_PED.trimmed() + u"   "_s
                                + core::Picture::cached(u"@d6.b"_s).format(order.DATUM));
        head->setObjectName(u"head"_s);
        topArea()->insertWidget(0, head);
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { keepCount(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { keepCount(); });
        keepCount();
        const struct
        {
            Qt::Key key;
            bool *shown;
        } keys[] = {{Qt::Key_D, &m_clearShown}, {Qt::Key_B, &m_pregnantShown}};
        for (const auto &k : keys) {
            auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | k.key), widget());
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, shown = k.shown] {
                *shown = true;
                updateButtons();
            });
        }
        return 0;
    }

private:
    quint32 order() const { return session()->template record<PEDO_N>().BROJ; }

    // The items counted at the last refill, written into the order whenever they change.
    void keepCount()
    {
        using namespace Qt::StringLiterals;
        const qint64 counted = list()->isEmpty() ? 0 : list()->totalRows();
        if (counted < 0)
            return;
        m_count->setText(QString::number(counted));
        PEDO_N &o = session()->template record<PEDO_N>();
        if (qint64(o.BROJGRLA) == counted)
            return;
        if (const data::Result r = data::exec(*session(), u"UPDATE {PEDO_N} SET BROJGRLA = :n WHERE BROJ = :broj"_s,
                                              {{u"n"_s, counted}, {u"broj"_s, order()}});
            !r) {
            ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            return;
        }
        o.BROJGRLA = quint32(counted);
        session()->changed({&PEDO_N::def(), data::Change::Changed, {}});
    }

    // One statement over the order's items after the question; a failure is told.
    // With the words' `outcome` (%1 the rows changed) the user is told what it did.
    void batch(const QString &question, const QString &caption, const QString &sql, const QString &outcome,
               QVariantMap values = {})
    {
        using namespace Qt::StringLiterals;
        values.insert(u"broj"_s, order());
        if (ui::MessageBox::show(question, caption, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, window()) == 1) {
            int changed = 0;
            if (const data::Result r = data::exec(*session(), sql, values, &changed); !r)
                ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            else if (!outcome.isEmpty())
                ui::MessageBox::show(outcome.arg(changed), QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false,
                                     window());
            session()->changed({&PEDO::def(), data::Change::Changed, {}});
        }
        m_clearShown = m_pregnantShown = false;
        updateButtons();
        list()->table()->setFocus();
    }
    void clearItems()
    {
        using namespace Qt::StringLiterals;
        batch(u"Brisanje svih stavki?"_s, u"BRISANJE STAVKI"_s, u"DELETE FROM {PEDO} WHERE BROJ = :broj"_s,
              words().itemsDeleted);
    }
    void markPregnant()
    {
        using namespace Qt::StringLiterals;
        batch(u"Upisati bremenitost za sva grla?"_s, u"UPISIVANJE BREMENITOSTI"_s,
              u"UPDATE {PEDO} SET BREMENITOST = 'DA' WHERE BROJ = :broj AND COALESCE(POL, '') <> :male"_s,
              words().pregnancyMarked, {{u"male"_s, words().male}});
    }

    QLabel *m_count = nullptr;
    bool m_clearShown = false;
    bool m_pregnantShown = false;
};

template<class T>
class FlockPedigreeOrders<T>::UpdatePEDO : public ui::FormOf<PEDO>
{
public:
    using Base = ui::FormOf<PEDO>;
    using Base::Base;
    using F = typename PEDO::F;
    using Base::record;

protected:
    using Base::addControl;
    using Base::addTab;
    using Base::date;
    using Base::display;
    using Base::entry;
    using Base::formRequest;
    using Base::isAcceptingAll;
    using Base::optionGroup;
    using Base::refresh;
    using Base::session;
    using Base::setTable;
    using Base::window;

    void declare() override
    {
        using namespace Qt::StringLiterals;
        using VF = typename VLASNICI::F;
        setTable(u"Form PEDO"_s);
        addTab(u"&1) General"_s);
        const FlockPedigreeWords &w = words();
        entry(u"Red.br."_s, F::RB, w.itemNumberPicture);
        entry(u"Vlasnik:"_s, F::SH_VLA, u"@s4"_s)
            .lookup(ui::codeLookup<VLASNICI>(VLASNICI::Field::SH_VLASNIKA, VLASNICI::Key::PO_SHVLASNIKA,
                                             u"BrowseVLASNICI"_s))
            .show(ui::fieldOf<VLASNICI>(VF::IME), u"@s25"_s);
        // The animal by its identifier, with its picker.
        const auto identifier = [&] {
            ui::FieldLookup animal = ui::codeLookup<Ovce>(Ovce::Field::ACS, Ovce::Key::PO_ACS, u"IzaberiOvcuVID"_s);
            animal.alsoCopy = {{Ovce::Field::TETOVIR, PEDO::Field::TETOVIR}};
            entry(u"ID:"_s, F::ID, u"@s20"_s).lookup(animal).onAccepted([this](ui::FormField &) { return animalAccepted(); });
        };
        if (w.itemIdFirst) {
            identifier();
            entry(u"HB:"_s, F::HB, u"@s15"_s);
            entry(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
        } else {
            entry(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
            entry(u"HB:"_s, F::HB, u"@s15"_s);
            identifier();
        }
        date(u"DATUM:"_s, F::DATUMR, w.itemFormDatePicture);
        entry(u"POL:"_s, F::POL, u"@s1"_s);
        entry(u"RASA:"_s, F::RASA, u"@s25"_s);
        entry(u"Broj registra:"_s, F::REGBR, u"@s20"_s);
        entry(u"Kategorija:"_s, F::KATEGORIJA, u"@s20"_s);
        entry(u"Red.br. na smotri:"_s, F::RBSMOTRA, w.showNumberPicture);
        entry(u"Godina smotre:"_s, F::GODSMOTRA, u"@n04b"_s);
        optionGroup(F::BREMENITOST, {{u"DA"_s, u"DA"_s}, {u"NE"_s, u"NE"_s}}, u"Bremenitost"_s);
        addTab(u"&2) Poreklo"_s);
        addControl(new QLabel(u"OTAC"_s));
        entry(u"TETOVIR:"_s, F::TETOVIR_O, u"@s15"_s);
        entry(u"HB:"_s, F::HB_O, u"@s15"_s);
        entry(u"ID:"_s, F::ID_O, u"@s20"_s);
        addControl(new QLabel(u"MAJKA"_s));
        entry(u"TETOVIR:"_s, F::TETOVIR_M, u"@s15"_s);
        entry(u"HB:"_s, F::HB_M, u"@s15"_s);
        entry(u"ID:"_s, F::ID_M, u"@s20"_s);
        addTab(u"&3) Adrese"_s);
        addControl(new QLabel(u"ODGAJIVAČ/VLASNIK"_s));
        entry(u"Naziv:"_s, F::NAZIV_O, u"@s30"_s);
        entry(u"Adresa"_s, F::ADRESA_O, u"@s30"_s);
        entry(u"Mesto"_s, F::MESTO_O, u"@s30"_s);
        addControl(new QLabel(u"VLASNIK"_s));
        display(u"Naziv:"_s, ui::fieldOf<VLASNICI>(VF::IME), u"@s25"_s);
        entry(u"Adresa:"_s, F::ADRESA_V, u"@s30"_s);
        entry(u"Mesto:"_s, F::MESTO_V, u"@s30"_s);
        entry(u"OOO:"_s, F::NAZIV_OOO, u"@s50"_s);
        entry(u"ROO:"_s, F::NAZIV_ROO, u"@s30"_s);
        date(u"Datum prodaje:"_s, F::DATUM_PROD, w.itemFormDatePicture);
    }

    void primeRecord() override
    {
        const PEDO_N &order = this->template record<PEDO_N>();
        PEDO &r = record();
        r.BROJ = order.BROJ;
        r.BREMENITOST = QStringLiteral("NE");
        r.DATUM_PROD = order.DATUM_PRODAJE;
    }

    // A new item's animal: refused when the order has it already, else
    // the item filled from the register.
    bool animalAccepted()
    {
        if (formRequest() != ui::RequestCode::Insert || isAcceptingAll() || core::clipped(record().ID).isEmpty())
            return true;
        if (onOrderAlready())
            return false;
        const PEDO_N &order = this->template record<PEDO_N>();
        FlockPedigreeFill fill;
        fill.sold = order.DATUM_PRODAJE;
        fill.buyerName = order.NAZIV_V;
        fill.buyerAddress = order.ADRESA_V;
        fill.buyerPlace = order.MESTO_V;
        fill.organisationName = common::extracts::orderparts::organisationSetting(QStringLiteral("NAZIVFIRME"));
        const qint16 number = record().RB;
        if (fillItemFromRegister(*session(), core::clipped(record().ID), fill, false)) {
            record().BROJ = order.BROJ;
            record().RB = number;
        }
        refresh();
        return true;
    }

    // The next number for 0; a taken number or an animal the order has stops the save.
    bool validate() override
    {
        using namespace Qt::StringLiterals;
        if (formRequest() != ui::RequestCode::Insert)
            return true;
        if (onOrderAlready())
            return false;
        data::Session &s = *session();
        const quint32 order = record().BROJ;
        qint64 number = record().RB;
        const bool ok = common::extracts::orderparts::numberOnSave(
            *this, number,
            [&s, order](data::Result *error) -> qint64 {
                data::Statement st(s, u"SELECT MAX(RB) FROM {PEDO} WHERE BROJ = :broj"_s);
                st.bind(u"broj"_s, order);
                if (*error = st.exec(); !*error)
                    return 0;
                return st.next() ? st.value(0).toLongLong() + 1 : 1;
            },
            [&s, order](qint64 n) {
                data::Statement st(s, u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj AND RB = :rb"_s);
                st.bind(u"broj"_s, order);
                st.bind(u"rb"_s, n);
                return st.exec() && st.next() && st.value(0).toInt() > 0;
            },
            u"Stavki sa tim rednim brojem već postoji!"_s);
        record().RB = qint16(number);
        refresh();
        return ok;
    }

    // An animal picked through the identifier's lookup is checked and taken as a typed one.
    void onLookupPicked(ui::FormField &field) override
    {
        if (field.fieldIndex() == F::ID)
            animalAccepted();
    }

private:
    // "Dupli ID broj !" when the order holds the animal already.
    bool onOrderAlready()
    {
        using namespace Qt::StringLiterals;
        data::Statement st(*session(), u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj AND ID = :id"_s);
        st.bind(u"broj"_s, record().BROJ);
        st.bind(u"id"_s, core::clipped(record().ID));
        if (!st.exec() || !st.next() || st.value(0).toInt() == 0)
            return false;
        QApplication::beep();
        ui::MessageBox::show(u"Dupli ID broj !"_s, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
        return true;
    }
};

} // namespace flock::extracts
