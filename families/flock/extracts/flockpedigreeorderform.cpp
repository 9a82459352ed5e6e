// The order's form (UpdatePEDO_N): numbering, the settings' defaults, and the
// seller's living animals or the marked ones taken as items with the order in
// one transaction.

#include "flockpedigreeparts.h"
#include "flockfailure.h"

#include "common/extracts/pedigreeorderwindows.h"

#include "families/flock/frame/writerefusal.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace flock::extracts::flockpedigree {

using namespace Qt::StringLiterals;

namespace {

class OrderForm : public ui::FormWindow
{
public:
    OrderForm(const ui::ProcedureCall &call, const FlockPedigreeTables &t) : FormWindow(call), m_t(t) {}

protected:
    Record order() const { return Record(*session(), *m_t.orders); }
    int f(const char *name) const { return m_t.orders->fieldIndex(name); }

    void declare() override
    {
        setTable(*m_t.orders, u"Form PEDO_N"_s);
        addTab(u"&1) General"_s);
        entry(u"BROJ:"_s, f("BROJ"), u"@n06"_s);
        auto *owner = new QWidget;
        auto *row = new QHBoxLayout(owner);
        row->setContentsMargins(0, 0, 0, 0);
        m_owner = new QLineEdit;
        m_owner->setObjectName(u"owner"_s);
        m_owner->setMaxLength(4);
        QToolButton *pick = ui::besideButton(u"ownerPick"_s, u"Izbor iz liste: VLASNIK"_s);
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
        QObject::connect(m_owner, &QLineEdit::editingFinished, this, [this] { ownerAccepted(false); });
        QObject::connect(pick, &QToolButton::clicked, this, [this] { ownerAccepted(true); });
        QObject::connect(m_owner, &QLineEdit::textChanged, this, [this] { showChoice(); });
        QObject::connect(m_choose, &QPushButton::clicked, this, [this] { chooseAnimals(); });
        date(u"DATUM:"_s, f("DATUM"), m_t.words->orderFormDatePicture);
        date(u"DATUM PRODAJE:"_s, f("DATUM_PRODAJE"), m_t.words->orderFormDatePicture);
        optionGroup(u"IZABERI GOO"_s, f("NS_BG"), {{u"NS"_s, u"NS"_s}, {u"BG"_s, u"BG"_s}});
        const data::TableDef &breeds = *m_t.breeds;
        ui::FieldLookup breed;
        breed.code = {&breeds, breeds.fieldIndex("RASA")};
        breed.key = breeds.keyIndex("PO_RASI");
        breed.picker = u"BrowseRase"_s;
        entry(u"RASA:"_s, f("RASA"), u"@s25"_s).lookup(breed);
        addControl(new QLabel(u"PEDIGRE DOSTAVITI:"_s));
        entry(u"NAZIV:"_s, f("NAZIV_PED"), u"@s50"_s);
        entry(u"ADRESA:"_s, f("ADRESA_PED"), u"@s50"_s);
        entry(u"VREDNOST:"_s, f("VREDNOST"), u"@n15.2"_s);
        checkBox(u"PLAĆENO"_s, f("PLACENO"));
        addControl(new QLabel(u"PEDIGRE FAKTURISATI:"_s));
        entry(u"NAZIV:"_s, f("NAZIV_FAK"), u"@s50"_s);
        entry(u"ADRESA:"_s, f("ADRESA_FAK"), u"@s50"_s);
        entry(u"PIB:"_s, f("PIB_FAK"), u"@s15"_s);
        addControl(new QLabel(u"Opcioni podaci (podaci o novom vlasniku pri unosu grla na zahtevu za pedigre)"_s));
        entry(u"NAZIV:"_s, f("NAZIV_V"), u"@s30"_s);
        entry(u"ADRESA:"_s, f("ADRESA_V"), u"@s30"_s);
        entry(u"MESTO:"_s, f("MESTO_V"), u"@s30"_s);
        checkBox(u"ZAKLJUČAN"_s, f("GOTOV"));
    }

    void primeRecord() override
    {
        using common::extracts::orderparts::organisationSetting;
        const Record r = order();
        const qint32 today = ui::AppState::instance().today();
        r.set("DATUM", today);
        r.set("DATUM_PRODAJE", today);
        r.text("NS_BG") = u"NS"_s;
        r.text("NAZIV_PED") = r.text("NAZIV_FAK") = organisationSetting(u"NAZIVFIRME"_s);
        // A missing address or place leaves out its comma: the request prints no lone one.
        r.text("ADRESA_PED") = r.text("ADRESA_FAK") =
            core::joinedPresent({organisationSetting(u"ADRESA"_s), organisationSetting(u"MESTO"_s)}, {u", "_s});
        r.text("PIB_FAK") = organisationSetting(u"PIB"_s);
    }

    void onRefresh() override
    {
        m_ownerField->setVisible(formRequest() == ui::RequestCode::Insert);
        showChoice();
    }

    // An order with items keeps its number (they stand under it); deleting
    // it asks, and takes its items along in the same transaction.
    int startup() override
    {
        // The marking table belongs to this form: filled at the first
        // choice, kept (with its marks) for the next.
        if (formRequest() == ui::RequestCode::Insert)
            (void)resetMarking(*session(), m_t);
        const int items = formRequest() == ui::RequestCode::Insert ? 0 : itemCount();
        if (formRequest() != ui::RequestCode::Delete || items == 0) {
            const int level = FormWindow::startup();
            if (level == 0 && items > 0)
                field(f("BROJ"))->readOnly();
            return level;
        }
        const qint64 number = order().whole("BROJ");
        if (ui::MessageBox::show(u"Nalog %1 ima stavki: %2. Obrisati nalog zajedno sa stavkama?"_s.arg(number).arg(items),
                                 u"BRISANJE NALOGA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window())
            != 1)
            return 1;
        data::Session &s = *session();
        const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
            for (const QString &sql :
                 {u"DELETE FROM {PEDO} WHERE BROJ = :broj"_s, u"DELETE FROM {PEDO_N} WHERE BROJ = :broj"_s})
                if (data::Result deleted = data::exec(s, sql, {{u"broj"_s, number}}); !deleted)
                    return deleted;
            return {};
        });
        if (!r) {
            tellFlockFailure(u"Nalog i njegove stavke nisu obrisani. Pokušajte ponovo; ako se greška ponovi, javite je "
                             u"podršci."_s,
                             r, window());
            return 1;
        }
        s.changed({m_t.items, data::Change::Deleted, {}});
        s.changed({m_t.orders, data::Change::Deleted, {}});
        setResponse(ui::ResponseCode::Completed);
        return 1;
    }

    // The highest order number and one, 1 for none; 0 when it cannot be read.
    qint64 nextNumber(data::Result *error)
    {
        data::Statement st(*session(), u"SELECT MAX(BROJ) FROM {PEDO_N}"_s);
        if (*error = st.exec(); !*error)
            return 0;
        return st.next() ? st.value(0).toLongLong() + 1 : 1;
    }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        data::Session &s = *session();
        m_automatic = formRequest() == ui::RequestCode::Insert && order().whole("BROJ") == 0;
        qint64 number = order().whole("BROJ");
        const bool ok = common::extracts::orderparts::numberOnSave(
            *this, number, [this](data::Result *error) { return nextNumber(error); },
            [&s](qint64 n) {
                data::Statement st(s, u"SELECT COUNT(*) FROM {PEDO_N} WHERE BROJ = :broj"_s);
                st.bind(u"broj"_s, n);
                return st.exec() && st.next() && st.value(0).toInt() > 0;
            },
            u"Pedigre sa tim rednim brojem već postoji!"_s);
        order().set("BROJ", number);
        refresh();
        return ok;
    }

    // A new order and the animals of the seller's holding are written together.
    bool save() override
    {
        // A change writes the order alone.
        if (formRequest() != ui::RequestCode::Insert)
            return FormWindow::save();
        data::Session &s = *session();
        const QString owner = m_owner->text().trimmed();
        FlockPedigreeFill fill;
        // The choice opened on the owner's animals decides alone: the marked
        // ones become items without a question, none marked makes no item.
        const bool chosen = !owner.isEmpty() && markingHeld(s, m_t);
        if (chosen)
            fill.marked = markedAnimals(s, m_t);
        bool filling = !fill.marked.isEmpty();
        if (!owner.isEmpty() && !chosen) {
            data::TableAccess &owners = s.access(*m_t.owners);
            const Record ownerRow(s, *m_t.owners);
            QString name;
            if (owners.open()) {
                ownerRow.text("SH_VLASNIKA") = owner;
                filling = bool(owners.fetch(ownerRow.key("PO_SHVLASNIKA")));
                name = core::clipped(ownerRow.text("IME"));
                owners.close();
            }
            filling = filling
                      && ui::MessageBox::show(u"Sva grla sa gazdinstva: "_s + name + u" staviti na zahtev za pedigre?"_s,
                                              u"STAVKE PEDIGREA"_s, m_t.words->askIcon, u"Da|Ne"_s, 1, false,
                                              window())
                             == 1;
            if (filling)
                fill.pregnant = ui::MessageBox::show(u"Upisi svi grlima bremenitost?"_s, u"BREMENITOST (DA-BE)"_s,
                                                     m_t.words->askIcon, u"Da|Ne"_s, 1, false, window())
                                == 1;
        }
        if (filling) {
            const Record o = order();
            fill.owner = owner;
            fill.sold = qint32(o.whole("DATUM_PRODAJE"));
            fill.buyerName = o.text("NAZIV_V");
            fill.buyerAddress = o.text("ADRESA_V");
            fill.buyerPlace = o.text("MESTO_V");
            fill.organisationName = common::extracts::orderparts::organisationSetting(u"NAZIVFIRME"_s);
        }
        order().text("SH_VLASNIKA") = owner;
        data::Result failed;
        bool headRefused = false;
        const auto write = [&]() -> data::Result {
            headRefused = false;
            if (data::Result head = relations().insert(); !head) {
                headRefused = head.code() == data::DuplicateKey;
                return head;
            }
            if (!filling)
                return {};
            fill.order = quint32(order().whole("BROJ"));
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
            progress.setWindowTitle(u"OBRADA U TOKU..."_s);
            progress.setCancellable(false);
            progress.show();
            int added = 0;
            data::Result t = fillOrderFromHolding(s, m_t, fill, &added);
            progress.close();
            // The order counts the items it was written with, so that its
            // request printed at once says how many animals it asks for.
            if (t) {
                t = data::exec(s, u"UPDATE {PEDO_N} SET BROJGRLA = :n WHERE BROJ = :broj"_s,
                               {{u"n"_s, added}, {u"broj"_s, qint64(fill.order)}});
                if (t)
                    order().set("BROJGRLA", added);
            }
            if (!t)
                failed = t;
            return t;
        };
        // A number drawn for 0 that another workstation took meanwhile is
        // drawn again, a few times at the most.
        data::Result r = data::Transaction::run(s, write);
        for (int retry = 0; !r && headRefused && m_automatic && retry < 5; ++retry) {
            data::Result error;
            const qint64 next = nextNumber(&error);
            if (!error)
                break;
            order().set("BROJ", next);
            r = data::Transaction::run(s, write);
        }
        // The answer lost with the server's connection: the order, read by its
        // number on the connection made again, tells whether the order and its
        // animals were stored (together or not at all).
        r = access().settleLostWrite(r, data::TableAccess::Write::Insert);
        if (!r) {
            // The order itself refused (its items were not reached).
            if (failed) {
                const auto [caption, text] = flock::writeRefusal(u"Nalog nije upisan"_s, r.error());
                showError(caption, text);
            }
            if (!failed)
                tellFlockFailure(u"Stavke pedigrea nisu upisane, nalog nije upisan. Ono što ste uneli je ostalo u formi; "
                                 u"pokušajte ponovo da ga sačuvate."_s,
                                 failed, window());
            return false;
        }
        tellSettledWrite();
        if (filling)
            s.changed({m_t.items, data::Change::Inserted, {}});
        return true;
    }

private:
    int itemCount()
    {
        data::Statement st(*session(), u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj"_s);
        st.bind(u"broj"_s, order().value("BROJ"));
        return st.exec() && st.next() ? st.value(0).toInt() : 0;
    }

    // A typed owner must be one of the owners; otherwise (and from the
    // button always) the owners' list opens with the typed code; a
    // cancelled choice puts the focus back.
    void ownerAccepted(bool pick)
    {
        const QString code = m_owner->text().trimmed();
        if (code.isEmpty() && !pick)
            return;
        data::Session &s = *session();
        data::TableAccess &owners = s.access(*m_t.owners);
        if (!owners.open())
            return;
        const Record ownerRow(s, *m_t.owners);
        ownerRow.text("SH_VLASNIKA") = code;
        const bool found = bool(owners.fetch(ownerRow.key("PO_SHVLASNIKA")));
        owners.close();
        if (found && !pick)
            return;
        ownerRow.text("SH_VLASNIKA") = code;
        if (callProcedure(u"BrowseVLASNICI"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_owner->setText(core::clipped(ownerRow.text("SH_VLASNIKA")));
        else
            m_owner->setFocus();
    }

    // "IZABERI GRLA" only on insert with an owner.
    void showChoice()
    {
        m_choose->setVisible(formRequest() == ui::RequestCode::Insert && !m_owner->text().trimmed().isEmpty());
    }

    // The owner's animals to mark; their count is shown beside.
    void chooseAnimals()
    {
        order().text("SH_VLASNIKA") = m_owner->text().trimmed();
        callProcedure(u"IzaberiStavkePedigrea"_s, ui::RequestCode::None);
        m_chosen->setText(core::Picture::cached(u"@n5b"_s).format(markedCount(*session(), m_t)).trimmed());
    }

    const FlockPedigreeTables &m_t;
    bool m_automatic = false;   // the number was drawn for a 0
    QLineEdit *m_owner = nullptr;
    QPushButton *m_choose = nullptr;
    QLabel *m_chosen = nullptr;
    ui::FormField *m_ownerField = nullptr;
};

} // namespace

ui::ResponseCode orderForm(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    return (new OrderForm(call, t))->execute();
}

} // namespace flock::extracts::flockpedigree
