#pragma once
// An owner's ledger card, typed on a program's record types (see
// invoicewindows.h for the traits): his posting lines of the period with the
// balance and the debit and credit sums (`BrowseFKartica`; `LedgerCard` the
// window with the period and the owner above them), and the form of a
// line typed onto the card under the order "ZZ" (`UpdateFKartica`), whose
// first line makes that order.

#include "financeengine.h"
#include "financetraits.h"
#include "keysonly.h"
#include "ledgercardrequest.h"

#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/core/picture.h"
#include "platform/data/statement.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <optional>

namespace common {

// The order of the lines typed on a card.
inline constexpr char kCardOrder[] = "ZZ";
// A typed line that could not be written, nor then its order "ZZ".
inline constexpr char kCardLineNotSaved[] =
    "Stavka nije upisana na karticu (ni nalog ZZ za nju).\n"
    "Podaci su ostali u obrascu: proverite vezu sa bazom i pritisnite OK ponovo.";

// A typed line naming an owner no one has: it would stand on no card. Told
// when the code is left and again at OK, so it holds before and after OK.
inline constexpr char kCardOwnerUnknown[] =
    "Vlasnik sa šifrom „%1“ ne postoji, pa se stavka ne može upisati na karticu.\n"
    "Upišite šifru postojećeg vlasnika.";

// The period of a card: the one handed to it, else the program's period as it
// stands at each reading of the lines (a period chosen meanwhile in another
// window is the card's at its next refresh).
inline ui::Period ledgerCardPeriod(const std::optional<ui::Period> &handed)
{
    return handed ? *handed : ui::AppState::instance().period();
}

template<class R>
ui::ListDeclaration ledgerCardDeclaration(const QString &owner, const std::optional<ui::Period> &period)
{
    using FPromene = typename R::FPromene;
    ui::ListDeclaration d;
    d.table<FPromene>();
    d.title = QStringLiteral("FINANSIJSKA KARTICA");
    d.form = QStringLiteral("UpdateFKartica");
    d.order(QStringLiteral("&1) Vlasnik"), FPromene::Key::Po_Vlasniku);
    d.value(QStringLiteral("VLASNIK"), [owner] { return owner; });
    d.value(QStringLiteral("ODDATUMA"), [period] { return ledgerCardPeriod(period).from; });
    d.value(QStringLiteral("DODATUMA"), [period] { return ledgerCardPeriod(period).to; });
    d.filter = QStringLiteral("FPR:SH_VLASNIKA = VLASNIK AND (FPR:DATUM >= ODDATUMA AND FPR:DATUM <= DODATUMA)");
    d.column(QStringLiteral("Datum"), FPromene::Field::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("Nalog"), FPromene::Field::NALOG, QStringLiteral("@s10"));
    d.column(QStringLiteral("Opis"), FPromene::Field::OPIS, QStringLiteral("@s30"));
    d.column(QStringLiteral("Duguje"), FPromene::Field::DUGUJE, QStringLiteral("@n-12.2b"));
    d.column(QStringLiteral("Potrazuje"), FPromene::Field::POTRAZUJE, QStringLiteral("@n-12.2b"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    const auto balance = [&d] {
        d.total(QStringLiteral("Saldo:"), ui::ListTotal::Sum, QStringLiteral("FPR:DUGUJE - FPR:POTRAZUJE"), QString()).places = 2;
    };
    const bool balanceLast = R::profile().cardBalanceLast;
    if (!balanceLast)
        balance();
    d.total(QStringLiteral("Duguje:"), ui::ListTotal::Sum, QStringLiteral("FPR:DUGUJE"), QString()).places = 2;
    d.total(QStringLiteral("Potražuje:"), ui::ListTotal::Sum, QStringLiteral("FPR:POTRAZUJE"), QString()).places = 2;
    if (balanceLast)
        balance();
    d.totalsBar = {.shown = true, .onDemand = false, .picture = QStringLiteral("@n-12.2"), .boxShown = false};
    // The card's own owner and period go with its print, whatever the
    // session's owner buffer holds by then (a line typed for another owner
    // reads that owner into it).
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"),
              .run = [owner, period](ui::ListWindow &list, const data::FilterExpression &) {
                  const ui::Period shown = ledgerCardPeriod(period);
                  list.callProcedure(QStringLiteral("IspisFKarice"),
                                     {.value = LedgerCardRequest{.owner = owner, .from = shown.from, .to = shown.to}});
              },
              .needsRows = false});
    Internal::keysOnlyButtons(d, R::profile());
    return d;
}

// What the card's print (`IspisFKarice`) prints: the owner and period the
// card handed it, else the owner in the caller's buffer over the program's period.
inline LedgerCardRequest ledgerCardPrinted(const ui::ProcedureCall &call, const QString &bufferedOwner)
{
    if (const LedgerCardRequest *handed = call.handed.valueAs<LedgerCardRequest>())
        return *handed;
    const ui::Period period = ui::AppState::instance().period();
    return {.owner = bufferedOwner.trimmed(), .from = period.from, .to = period.to};
}

// The card over a fixed period.
template<class R>
ui::ListDeclaration ledgerCardDeclaration(const QString &owner, qint32 from, qint32 to)
{
    return ledgerCardDeclaration<R>(owner, std::optional<ui::Period>(ui::Period{.from = from, .to = to}));
}

// The card as a window with the period and the owner (his code, name,
// address and place) above the lines.
template<class R>
class LedgerCard : public ui::ListWindow
{
public:
    // The card of `owner` over the period handed, or over the program's period
    // followed as it changes when none is handed.
    LedgerCard(const ui::ProcedureCall &call, const QString &owner, const std::optional<ui::Period> &period = std::nullopt)
        : ListWindow(call, ledgerCardDeclaration<R>(owner, period)), m_owner(owner), m_period(period)
    {
    }

protected:
    // A new line is the card's owner's: the form primes it from the owner
    // buffer, which a line typed for another owner has moved meanwhile.
    void primeRecord() override { session()->template record<typename R::VLASNICI>().SH_VLASNIKA = m_owner; }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
        QStringList owner{m_owner};
        {
            const FinanceProfile &p = R::profile();
            data::Statement read(*session(), QStringLiteral("SELECT v.IME, v.ADRESA, m.NAZIV FROM {%1} v LEFT OUTER JOIN {%2} m"
                                                            " ON m.SH_MESTA = v.SH_MESTA WHERE v.SH_VLASNIKA = :v")
                                                 .arg(p.owners, p.places));
            read.bind(QStringLiteral("v"), m_owner);
            if (read.exec() && read.next())
                for (int i = 0; i < 3; ++i)
                    owner << read.value(i).toString().trimmed();
        }
        m_ownerText = owner.join(QStringLiteral("  "));
        m_caption = new QLabel;
        m_caption->setObjectName(QStringLiteral("owner"));
        topArea()->insertWidget(0, m_caption);
        showPeriod();
        // The period above the lines is the one they were read for.
        QObject::connect(list(), &ui::RecordListView::rowsReloaded, m_caption, [this] { showPeriod(); });
    }

private:
    void showPeriod()
    {
        const core::Picture &day = core::Picture::cached(QStringLiteral("@d5"));
        const ui::Period period = ledgerCardPeriod(m_period);
        m_caption->setText(QStringLiteral("PERIOD: ") + day.format(period.from) + QStringLiteral(" - ") + day.format(period.to)
                           + QStringLiteral("     ") + m_ownerText);
    }

    QString m_owner;
    std::optional<ui::Period> m_period;
    QString m_ownerText;
    QLabel *m_caption = nullptr;
};

// The card of the owner and period a caller handed over (the owner choice),
// else of the caller's owner over the program's period as it stands when the
// card opens: both stay the card's while it is open, shown above its lines.
template<class R>
ui::ResponseCode openLedgerCard(const ui::ProcedureCall &call)
{
    if (const LedgerCardRequest *handed = call.handed.valueAs<LedgerCardRequest>())
        return (new LedgerCard<R>(call, handed->owner, ui::Period{.from = handed->from, .to = handed->to}))->execute();
    const ui::Period now = ui::AppState::instance().period();
    return (new LedgerCard<R>(call, call.session->record<typename R::VLASNICI>().SH_VLASNIKA.trimmed(),
                              ui::Period{.from = now.from, .to = now.to}))
        ->execute();
}

template<class R>
class LedgerCardForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    using FPromene = typename R::FPromene;
    using VLASNICI = typename R::VLASNICI;

    void declare() override
    {
        setTable<FPromene>(QStringLiteral("Form FPromene"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Šifra vlasnika"), FPromene::Field::SH_VLASNIKA, QStringLiteral("@s4"))
            .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), ownerCodeKey<R>(), R::profile().cardOwnerPicker)
            .show(ui::fieldOf(VLASNICI::F::IME), QStringLiteral("@s25"))
            .required();
        date(QStringLiteral("Datum"), FPromene::Field::DATUM, QStringLiteral("@d5")).required();
        entry(QStringLiteral("Opis"), FPromene::Field::OPIS, QStringLiteral("@s30"));
        entry(QStringLiteral("Duguje"), FPromene::Field::DUGUJE, QStringLiteral("@n-12.2b"));
        entry(QStringLiteral("Potrazuje"), FPromene::Field::POTRAZUJE, QStringLiteral("@n-12.2b"));
    }

    void afterOpen() override
    {
        FormWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
    }

    void primeRecord() override
    {
        FPromene &line = record<FPromene>();
        line.NALOG = QString::fromLatin1(kCardOrder);
        line.SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA;
    }

    // An owner code no owner has, told naming the code (the dictionary's own
    // message names the field alone, in English).
    QString unknownCodeText(const ui::FormField &field) const override
    {
        if (field.fieldIndex() != FPromene::Field::SH_VLASNIKA)
            return QString();
        return QString::fromUtf8(kCardOwnerUnknown).arg(field.editValue().toString().trimmed());
    }

    // A typed line and, the first time, the order "ZZ" it belongs to, saved
    // together; a line of an owner no one has is refused (without a picker the
    // lookup itself lets the code through).
    bool save() override
    {
        if (!ownerKnown())
            return false;
        if (formRequest() != ui::RequestCode::Insert)
            return FormWindow::save();
        FPromene &line = record<FPromene>();
        line.DUGUJE = money(line.DUGUJE).toDouble();
        line.POTRAZUJE = money(line.POTRAZUJE).toDouble();
        line.RECNO = invoiceLineIdentity();
        const QString orders = QStringLiteral("{%1}").arg(R::profile().orders);
        data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
            data::Result found;
            const QVariant count = data::scalar(*session(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NALOG = :n").arg(orders),
                                                {{QStringLiteral("n"), QString::fromLatin1(kCardOrder)}}, &found);
            if (!found)
                return found;
            if (count.toInt() == 0) {
                // Under a savepoint of its own: when another station makes the
                // order between the count and this insert, the insert is refused
                // on the order's number and the line goes under that order.
                data::Result made = data::Transaction::run(*session(), [&] {
                    return data::exec(*session(), QStringLiteral("INSERT INTO %1 (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, "
                                                                 "PROKNJIZENO) VALUES (:n, :d, 'Direktno knjizenje', 0, 0, 0)")
                                                      .arg(orders),
                                      {{QStringLiteral("n"), QString::fromLatin1(kCardOrder)},
                                       {QStringLiteral("d"), core::dayNumber(2009, 1, 1)}});
                });
                if (!made) {
                    data::Result again;
                    const QVariant other = data::scalar(*session(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NALOG = :n").arg(orders),
                                                        {{QStringLiteral("n"), QString::fromLatin1(kCardOrder)}}, &again);
                    if (!again || other.toInt() == 0)
                        return made;
                }
            }
            return relations().insert();
        });
        // The answer lost with the server's connection: the line, read by its
        // key on the connection made again, tells whether it and its order
        // were stored (together or not at all).
        r = access().settleLostWrite(r, data::TableAccess::Write::Insert);
        if (!r) {
            showError(r.error().hasMessage() ? r.error().message().title : QString(),
                      financeFailureText(QString::fromUtf8(kCardLineNotSaved), r));
            return false;
        }
        tellSettledWrite();
        return true;
    }

private:
    // Whether the line's owner is one of the owners. An unknown one is told
    // naming the code typed; the form keeps what was typed, the focus on the code.
    bool ownerKnown()
    {
        const QString owner = record<FPromene>().SH_VLASNIKA.trimmed();
        data::Result read;
        const QVariant found = data::scalar(*session(), QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE SH_VLASNIKA = :v")
                                                            .arg(R::profile().owners),
                                            {{QStringLiteral("v"), owner}}, &read);
        if (!read || found.toInt() > 0)
            return true;   // a failed read is the insert's to tell
        showError(QString(), QString::fromUtf8(kCardOwnerUnknown).arg(owner));
        if (ui::FormField *f = field(FPromene::Field::SH_VLASNIKA))
            f->setFocus();
        return false;
    }
};

} // namespace common
