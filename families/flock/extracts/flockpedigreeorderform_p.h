/*
 * Takes an order from entry to storage and, for a new one, can write the seller's animals as its
 * items in the same transaction. The owner is typed or picked, then animals may be marked in the
 * list opened by the button. On saving, validate settles the number first, and save then inserts
 * the order and fills its items from the marks or, with none, from the whole holding if the user
 * agrees. The owner's edit box is the source of the owner code, while the session's records carry
 * values to and from the lists. Deleting an order that has items bypasses the form and is done in
 * startup.
 */
#pragma once
// The order's form (UpdatePEDO_N) of FlockPedigreeOrders.
// Included by flockpedigreeorders.h.

namespace flock::extracts {

// Base members are named by using declarations or reached through this->, so that name lookup
// inside the template finds them. A newly used base member needs one of the two.
template<class T>
class FlockPedigreeOrders<T>::UpdatePEDO_N : public ui::FormOf<PEDO_N>
{
public:
    using Base = ui::FormOf<PEDO_N>;
    using Base::Base;
    using F = typename PEDO_N::F;
    using Base::record;
    using Base::field;

protected:
    using Base::addControl;
    using Base::addTab;
    using Base::checkBox;
    using Base::date;
    using Base::entry;
    using Base::formRequest;
    using Base::optionGroup;
    using Base::refresh;
    using Base::session;
    using Base::setResponse;
    using Base::setTable;
    using Base::window;

    // The entries are bound to record fields, but the owner's row is made of plain widgets.
    // Nothing copies its text into the record by itself; chooseAnimals and save do that.
    void declare() override
    {
        using namespace Qt::StringLiterals;
        setTable(u"Form PEDO_N"_s);
        addTab(u"&1) General"_s);
        entry(u"BROJ:"_s, F::BROJ, u"@n06"_s);
        auto *owner = new QWidget;
        auto *row = new QHBoxLayout(owner);
        row->setContentsMargins(0, 0, 0, 0);
        m_owner = new QLineEdit;
        m_owner->setObjectName(u"owner"_s);
        m_owner->setMaxLength(4);
        auto *pick = new QPushButton(u"..."_s);
        pick->setObjectName(u"ownerPick"_s);
        m_choose = new QPushButton(u"IZABERI GRLA"_s);
        m_choose->setObjectName(u"choose"_s);
        m_chosen = new QLabel;
        m_chosen->setObjectName(u"BROJIZABRANIH"_s);
        row->addWidget(m_owner);
        row->addWidget(pick);
        row->addWidget(m_choose);
        row->addWidget(m_chosen);
        row->addStretch();
        m_ownerField = &addControl(owner, u"VLASNIK:"_s);
        // Leaving the box only checks the typed code, while the button opens the list even for a
        // code that exists.
        QObject::connect(m_owner, &QLineEdit::editingFinished, this, [this] { ownerAccepted(false); });
        QObject::connect(pick, &QPushButton::clicked, this, [this] { ownerAccepted(true); });
        QObject::connect(m_owner, &QLineEdit::textChanged, this, [this] { showChoice(); });
        QObject::connect(m_choose, &QPushButton::clicked, this, [this] { chooseAnimals(); });
        date(u"DATUM:"_s, F::DATUM, u"@d6."_s);
        date(u"DATUM PRODAJE:"_s, F::DATUM_PRODAJE, u"@d6."_s);
        optionGroup(F::NS_BG, {{u"NS"_s, u"NS"_s}, {u"BG"_s, u"BG"_s}}, u"IZABERI GOO"_s);
        entry(u"RASA:"_s, F::RASA, u"@s25"_s)
            .lookup(ui::codeLookup<Rase>(Rase::Field::RASA, Rase::Key::PO_RASI, u"BrowseRase"_s));
        addControl(new QLabel(u"PEDIGRE DOSTAVITI:"_s));
        entry(u"NAZIV:"_s, F::NAZIV_PED, u"@s50"_s);
        entry(u"ADRESA:"_s, F::ADRESA_PED, u"@s50"_s);
        entry(u"VREDNOST:"_s, F::VREDNOST, u"@n15.2"_s);
        checkBox(F::PLACENO, u"PLAĆENO"_s);
        addControl(new QLabel(u"PEDIGRE FAKTURISATI:"_s));
        entry(u"NAZIV:"_s, F::NAZIV_FAK, u"@s50"_s);
        entry(u"ADRESA:"_s, F::ADRESA_FAK, u"@s50"_s);
        entry(u"PIB:"_s, F::PIB_FAK, u"@s15"_s);
        addControl(new QLabel(u"Opcioni podaci (podaci o novom vlasniku pri unosu grla na zahtevu za pedigre)"_s));
        entry(u"NAZIV:"_s, F::NAZIV_V, u"@s30"_s);
        entry(u"ADRESA:"_s, F::ADRESA_V, u"@s30"_s);
        entry(u"MESTO:"_s, F::MESTO_V, u"@s30"_s);
        checkBox(F::GOTOV, u"ZAKLJUČAN"_s);
    }

    // Gives a new order its starting values: both dates are today, and the delivery and invoice
    // parts begin with the same organisation settings. The user can overwrite them in the form.
    void primeRecord() override
    {
        using namespace Qt::StringLiterals;
        using common::extracts::orderparts::organisationSetting;
        PEDO_N &r = record();
        r.DATUM = r.DATUM_PRODAJE = ui::AppState::instance().today();
        r.NS_BG = u"NS"_s;
        r.NAZIV_PED = r.NAZIV_FAK = common::extracts::orderparts::organisationSetting(u"NAZIVFIRME"_s);
        r.ADRESA_PED = r.ADRESA_FAK = organisationSetting(u"ADRESA"_s) + u", "_s + organisationSetting(u"MESTO"_s);
        r.PIB_FAK = organisationSetting(u"PIB"_s);
    }

    // The owner is offered only on insert, because save takes animals into an order only then.
    void onRefresh() override
    {
        m_ownerField->setVisible(formRequest() == ui::RequestCode::Insert);
        showChoice();
    }

    // An order with items keeps its number (they stand under it); deleting
    // it asks, and takes its items along in the same transaction.
    int startup() override
    {
        using namespace Qt::StringLiterals;
        // The marking table belongs to this form: filled at the first
        // choice, kept (with its marks) for the next.
        if (formRequest() == ui::RequestCode::Insert)
            (void)resetMarking(*session());
        // A new order has no items yet, so nothing is counted for it.
        const int items = formRequest() == ui::RequestCode::Insert ? 0 : itemCount();
        // The normal form opens for everything except deleting an order that has items. BROJ is
        // locked only after the base startup succeeded.
        if (formRequest() != ui::RequestCode::Delete || items == 0) {
            const int level = Base::startup();
            if (level == 0 && items > 0)
                field(F::BROJ)->readOnly();
            return level;
        }
        const quint32 order = record().BROJ;
        // The first button, Da, answers 1; any other answer leaves with nothing deleted and the
        // response unset.
        if (ui::MessageBox::show(u"Nalog %1 ima stavki: %2. Obrisati nalog zajedno sa stavkama?"_s.arg(order).arg(items),
                                 u"BRISANJE NALOGA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window())
            != 1)
            return 1;
        data::Session &s = *session();
        const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
            // Items go first, then the order. The first failed statement ends the loop and its
            // error becomes the result of the transaction.
            for (const QString &sql :
                 {u"DELETE FROM {PEDO} WHERE BROJ = :broj"_s, u"DELETE FROM {PEDO_N} WHERE BROJ = :broj"_s})
                if (data::Result deleted = data::exec(s, sql, {{u"broj"_s, order}}); !deleted)
                    return deleted;
            return {};
        });
        if (!r) {
            ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            return 1;
        }
        // Both changes are announced only after the transaction has succeeded, so no list reloads
        // for a deletion that failed.
        s.changed({&PEDO::def(), data::Change::Deleted, {}});
        s.changed({&PEDO_N::def(), data::Change::Deleted, {}});
        setResponse(ui::ResponseCode::Completed);
        // The level is 1 after a successful deletion too, since no form is to open; the caller
        // learns of the success from the response.
        return 1;
    }

    // The highest order number and one, 1 for none; 0 when it cannot be read.
    qint64 nextNumber(data::Result *error)
    {
        // MAX over an empty table still returns one row, holding NULL, which reads as 0 and gives
        // 1. A highest number of 41 gives 42.
        data::Statement st(*session(), QStringLiteral("SELECT MAX(BROJ) FROM {PEDO_N}"));
        if (*error = st.exec(); !*error)
            return 0;
        return st.next() ? st.value(0).toLongLong() + 1 : 1;
    }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *session();
        // Must be read before the number is drawn, because BROJ is no longer 0 afterwards. The
        // retry in save depends on it.
        m_automatic = formRequest() == ui::RequestCode::Insert && record().BROJ == 0;
        qint64 number = record().BROJ;
        const bool ok = common::extracts::orderparts::numberOnSave(
            *this, number, [this](data::Result *error) { return nextNumber(error); },
            [&s](qint64 n) {
                data::Statement st(s, u"SELECT COUNT(*) FROM {PEDO_N} WHERE BROJ = :broj"_s);
                st.bind(u"broj"_s, n);
                return st.exec() && st.next() && st.value(0).toInt() > 0;
            },
            u"Pedigre sa tim rednim brojem već postoji!"_s);
        // The number goes back into the record whether or not the check passed, and the refresh
        // shows it in the form.
        record().BROJ = quint32(number);
        refresh();
        return ok;
    }

    // A new order and the animals of the seller's holding are written together.
    bool save() override
    {
        using namespace Qt::StringLiterals;
        // Questions are asked and the fill is prepared before the transaction starts, so it does
        // not stay open while the user decides.
        data::Session &s = *session();
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        const QString owner = m_owner->text().trimmed();
        FlockPedigreeFill fill;
        // On a change the marks are not read and the holding is not offered, so filling stays
        // false and only the order is written.
        if (inserting && !owner.isEmpty())
            fill.marked = markedAnimals(s);
        bool filling = !fill.marked.isEmpty();
        // Marked animals become items without a question. With no marks, the whole holding is
        // offered, provided the owner is found.
        if (inserting && !owner.isEmpty() && fill.marked.isEmpty()) {
            data::TableAccess &owners = s.access<VLASNICI>();
            QString name;
            if (owners.open()) {
                s.record<VLASNICI>().SH_VLASNIKA = owner;
                filling = bool(owners.fetch(VLASNICI::Key::PO_SHVLASNIKA));
                name = core::clipped(s.record<VLASNICI>().IME);
                owners.close();
            }
            // An unknown owner, or an owners' table that did not open, leaves filling false, so
            // the question is skipped and the order is stored without items.
            filling = filling
                      && ui::MessageBox::show(u"Sva grla sa gazdinstva: "_s + name + u" staviti na zahtev za pedigre?"_s,
                                              u"STAVKE PEDIGREA"_s, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 1, false,
                                              window())
                             == 1;
            if (filling)
                fill.pregnant = ui::MessageBox::show(u"Upisi svi grlima bremenitost?"_s, u"BREMENITOST (DA-BE)"_s,
                                                     ui::MessageIcon::Exclamation, u"Da|Ne"_s, 1, false, window())
                                == 1;
        }
        // The sale date and buyer are copied from the order as they stand now. The order number is
        // missing here because it can still change on a retry.
        if (filling) {
            const PEDO_N &o = record();
            fill.owner = owner;
            fill.sold = o.DATUM_PRODAJE;
            fill.buyerName = o.NAZIV_V;
            fill.buyerAddress = o.ADRESA_V;
            fill.buyerPlace = o.MESTO_V;
            fill.organisationName = common::extracts::orderparts::organisationSetting(u"NAZIVFIRME"_s);
        }
        if (inserting)
            record().SH_VLASNIKA = owner;
        QString failed;
        bool headRefused = false;
        // May run several times, once for each number tried, so headRefused is cleared at the
        // start of each run.
        const auto write = [&]() -> data::Result {
            headRefused = false;
            if (!inserting) {
                // The error carries no text, and failed stays empty, so neither message at the end
                // of save appears for a failed change.
                if (!Base::save())
                    return data::Error(data::BackEndError, QString());
            } else if (data::Result head = this->relations().insert(); !head) {
                // Only a duplicate key allows another number to be tried; any other refusal ends
                // the save.
                headRefused = head.code() == data::DuplicateKey;
                return head;
            }
            if (!filling)
                return {};
            // Set inside the lambda so that the items get the number of this attempt, not the one
            // drawn first.
            fill.order = record().BROJ;
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
            progress.setWindowTitle(u"OBRADA U TOKU..."_s);
            progress.setCancellable(false);
            progress.show();
            int added = 0;
            const data::Result t = fillOrderFromHolding(s, fill, &added);
            progress.close();
            // A filled text tells that the items failed after the order itself went in.
            // headRefused is false then, so the loop below does not repeat the write.
            if (!t)
                failed = t.text();
            return t;
        };
        // A number drawn for 0 that another workstation took meanwhile is
        // drawn again, a few times at the most.
        data::Result r = data::Transaction::run(s, write);
        // If 42 was drawn and is taken by now, the highest number is read again and gives 43. Five
        // repeats follow the first attempt at most, and a number typed by the user is never
        // replaced.
        for (int retry = 0; !r && headRefused && m_automatic && retry < 5; ++retry) {
            data::Result error;
            // When the highest number cannot be read, the loop stops and r keeps the earlier
            // refusal, which is then shown.
            const qint64 next = nextNumber(&error);
            if (!error)
                break;
            record().BROJ = quint32(next);
            r = data::Transaction::run(s, write);
        }
        if (!r) {
            // The two messages exclude each other: an empty failed means the order was refused, a
            // filled one that its items were. Returning false reports the save as failed.
            if (failed.isEmpty() && inserting && !r.text().isEmpty())
                this->showError(r.error().message().title, r.error().message().text);
            if (!failed.isEmpty())
                ui::MessageBox::show(u"Stavke pedigrea nisu upisane, nalog nije upisan: "_s + failed, QString(),
                                     ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            return false;
        }
        // Only the items are announced here, and only when filling was chosen and the transaction
        // succeeded.
        if (filling)
            s.changed({&PEDO::def(), data::Change::Inserted, {}});
        return true;
    }

private:
    int itemCount()
    {
        data::Statement st(*session(), QStringLiteral("SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj"));
        st.bind(QStringLiteral("broj"), record().BROJ);
        return st.exec() && st.next() ? st.value(0).toInt() : 0;
    }

    // A typed owner must be one of the owners; otherwise (and from the
    // button always) the owners' list opens with the typed code; a
    // cancelled choice puts the focus back.
    void ownerAccepted(bool pick)
    {
        // An empty box is accepted as it is, since an order may have no owner; the button still
        // opens the list from it.
        const QString code = m_owner->text().trimmed();
        if (code.isEmpty() && !pick)
            return;
        data::Session &s = *session();
        data::TableAccess &owners = s.access<VLASNICI>();
        if (!owners.open())
            return;
        // The owners' record works as the key for the fetch, so the code must be in it before the
        // call.
        s.record<VLASNICI>().SH_VLASNIKA = code;
        const bool found = bool(owners.fetch(VLASNICI::Key::PO_SHVLASNIKA));
        owners.close();
        if (found && !pick)
            return;
        // The code is put in again after the fetch, because the list starts from this record. A
        // completed choice is read back from the same field.
        s.record<VLASNICI>().SH_VLASNIKA = code;
        if (this->callProcedure(QStringLiteral("BrowseVLASNICI"), ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_owner->setText(core::clipped(s.record<VLASNICI>().SH_VLASNIKA));
        else
            m_owner->setFocus();
    }

    // "IZABERI GRLA" only on insert with an owner.
    void showChoice()
    {
        // Spaces alone count as no owner, the same trimming that save applies.
        m_choose->setVisible(formRequest() == ui::RequestCode::Insert && !m_owner->text().trimmed().isEmpty());
    }

    // The owner's animals to mark; their count is shown beside.
    void chooseAnimals()
    {
        // The marking list fills itself from the owner and RASA in the session's order record, so
        // the owner must be stored before the list opens.
        record().SH_VLASNIKA = m_owner->text().trimmed();
        this->callProcedure(QStringLiteral("IzaberiStavkePedigrea"), ui::RequestCode::None);
        // The count is read from the marking table after the list closes, however it was closed.
        m_chosen->setText(core::Picture::cached(QStringLiteral("@n5b")).format(markedCount(*session())).trimmed());
    }

    // Set in validate and read in save, so validate must run first for a refused number to be
    // drawn again.
    bool m_automatic = false;   // the number was drawn for a 0
    QLineEdit *m_owner = nullptr;
    QPushButton *m_choose = nullptr;
    QLabel *m_chosen = nullptr;
    ui::FormField *m_ownerField = nullptr;
};

} // namespace flock::extracts
