#pragma once
// Financial orders and their posting lines, typed on a program's record types
// (see invoicewindows.h for the traits; these take FNalog, FPromene and
// VLASNICI): the orders' list (`FinansNalozi`) with its form (`UpdateFNalog`,
// which posts the payments of a range of invoices in the order's own
// transaction, so a refused order posts nothing), the lines of an order
// (`BrowseFPromene`; "OBRIŠI SVE" behind Ctrl+D, without a question) and a
// line's form (`UpdateFPromene`, with a charge by heads).

#include "accounts.h"
#include "deleteall.h"
#include "financeengine.h"
#include "financetraits.h"
#include "keysonly.h"

#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <optional>

namespace common {

template<class R>
ui::ListDeclaration ordersDeclaration()
{
    using FNalog = typename R::FNalog;
    ui::ListDeclaration d;
    d.table<FNalog>();
    d.title = QStringLiteral("FINANSIJSKI NALOZI");
    d.form = QStringLiteral("UpdateFNalog");
    d.order(QStringLiteral("&1) Nalog"), FNalog::Key::Po_Nalogu);
    d.column(QStringLiteral("Nalog"), FNalog::Field::NALOG, QStringLiteral("@s10"));
    d.column(QStringLiteral("Datum"), FNalog::Field::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("Opis"), FNalog::Field::OPIS, QStringLiteral("@s30"));
    d.column(QStringLiteral("Od fakture"), FNalog::Field::ODBROJA, QStringLiteral("@n07b"));
    d.column(QStringLiteral("Do fakture"), FNalog::Field::DOBROJA, QStringLiteral("@n07b"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.action({.name = QStringLiteral("lines"), .text = QStringLiteral("STAVKE NALOGA"), .procedure = QStringLiteral("BrowseFPromene"),
              .withCurrentRow = true});
    Internal::keysOnlyButtons(d, R::profile());
    return d;
}

template<class R>
class OrderForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    using FNalog = typename R::FNalog;

    void declare() override
    {
        setTable<FNalog>(QStringLiteral("Form FNalog"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Nalog"), FNalog::Field::NALOG, QStringLiteral("@s10")).required();
        date(QStringLiteral("Datum"), FNalog::Field::DATUM, QStringLiteral("@d5"));
        entry(QStringLiteral("Opis"), FNalog::Field::OPIS, QStringLiteral("@s30"));
        checkBox(QStringLiteral("KNJIZENJE FAKTURA"), FNalog::Field::PROKNJIZENO).onAccepted([this](ui::FormField &) {
            takeScreen();
            showInvoiceRange(record<FNalog>().PROKNJIZENO != 0);
            return true;
        });
        entry(QStringLiteral("Od fakture"), FNalog::Field::ODBROJA, QStringLiteral("@n07b"));
        entry(QStringLiteral("Do fakture"), FNalog::Field::DOBROJA, QStringLiteral("@n07b"));
    }

    void onRefresh() override { showInvoiceRange(record<FNalog>().PROKNJIZENO != 0); }

    // The box stays editable when the order is only viewed: OK posts the
    // range's payments as it stands then, and the order itself is not
    // written. A view accepts no field, so the range follows the box itself.
    void afterOpen() override
    {
        FormWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
        ui::FormField *box = field(FNalog::Field::PROKNJIZENO);
        auto *check = box ? qobject_cast<QCheckBox *>(box->widget()) : nullptr;
        if (!check || formRequest() != ui::RequestCode::View)
            return;
        box->setViewMode(false);
        connect(check, &QCheckBox::toggled, this, [this](bool ticked) { showInvoiceRange(ticked); });
    }

    bool save() override
    {
        const bool posting = record<FNalog>().PROKNJIZENO != 0;
        return postAnd(posting, true, [&]() -> data::Result {
            data::Result saved = formRequest() == ui::RequestCode::Insert ? relations().insert() : relations().update();
            if (!saved || !posting)
                return saved;
            return postPayments();
        });
    }

    // An order only viewed posts its invoices' payments again when OK is
    // pressed with the box ticked; the order itself is not written.
    void okPressed() override
    {
        if (formRequest() == ui::RequestCode::View && record<FNalog>().PROKNJIZENO != 0)
            postAnd(true, false, [this] { return postPayments(); });
    }

private:
    data::Result postPayments()
    {
        const FNalog &order = record<FNalog>();
        ui::ProcessWindow *progress = m_progress;
        return AccountsEngine(*session(), R::profile())
            .postInvoicePayments(order.NALOG, order.ODBROJA, order.DOBROJA, nullptr, [progress](qint64 done) {
                if (!progress)
                    return;
                // Drawn as it goes; no click reaches the form while its payments are written.
                progress->setProgress(done);
                progress->refresh();
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
    }

    // Runs `work` in one transaction, with the invoices' payments posted
    // under a small progress window when `posting`; a failure is told. Where
    // `writesOrder`, an order the server stored while the lost connection
    // took its answer is found by its key and told at once.
    template<class Work>
    bool postAnd(bool posting, bool writesOrder, Work work)
    {
        const FNalog &order = record<FNalog>();
        const QVariantList before = access().currentRow();
        std::optional<ui::ProcessWindow> progress;
        if (posting) {
            progress.emplace(ui::ProcessWindow::Look::ExecutingQuery, window());
            progress->setWindowTitle(QStringLiteral("SAČEKAJ MALO ..."));
            progress->setText(QStringLiteral("Knjižim fakture ..."));
            progress->setCancellable(false);
            progress->setRange(std::max<qint64>(0, qint64(order.DOBROJA) - order.ODBROJA));
            progress->show();
            m_progress = &*progress;
        }
        data::Result r = data::Transaction::run(*session(), work);
        m_progress = nullptr;
        if (progress)
            progress->close();
        if (writesOrder)
            r = access().settleLostWrite(r,
                                         formRequest() == ui::RequestCode::Insert ? data::TableAccess::Write::Insert
                                                                                  : data::TableAccess::Write::Update,
                                         before);
        if (!r) {
            showError(QStringLiteral("Knjiženje faktura"),
                      financeFailureText(QString::fromUtf8(order.PROKNJIZENO != 0 ? kInvoicePaymentsNotPosted : kPostingOrderNotSaved), r));
            return false;
        }
        tellSettledWrite();
        return true;
    }

    // "Od fakture" and "Do fakture" with their prompts, shown while the box is ticked.
    void showInvoiceRange(bool posting)
    {
        for (int f : {int(FNalog::Field::ODBROJA), int(FNalog::Field::DOBROJA)})
            if (ui::FormField *range = field(f))
                range->setVisible(posting);
    }

    ui::ProcessWindow *m_progress = nullptr;   // the bar of the payments being posted
};

template<class R>
class OrderLines : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using FNalog = typename R::FNalog;
    using FPromene = typename R::FPromene;
    using VLASNICI = typename R::VLASNICI;

    void declare(ui::ListDeclaration &d) override
    {
        const FNalog order = session()->template record<FNalog>();
        d.template table<FPromene>();
        d.title = QStringLiteral("STAVKE FINANSIJSKOG NALOGA");
        d.form = QStringLiteral("UpdateFPromene");
        const int owner = d.join(VLASNICI::def(), data::View::Join::LeftOuter,
                                 {{FPromene::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        d.order(QStringLiteral("&1) Nalog"), FPromene::Key::Po_Nalogu).locatorField = FPromene::Field::SH_VLASNIKA;
        d.value(QStringLiteral("NALOG"), [number = order.NALOG] { return number; });
        d.filter = QStringLiteral("FPR:NALOG = NALOG");
        d.column(QStringLiteral("Šifra"), FPromene::Field::SH_VLASNIKA, QStringLiteral("@s4"));
        d.column(QStringLiteral("Prezime i ime"), VLASNICI::Field::IME, QStringLiteral("@s25"), owner);
        d.column(QStringLiteral("Datum"), FPromene::Field::DATUM, QStringLiteral("@d5"));
        d.column(QStringLiteral("Opis"), FPromene::Field::OPIS, QStringLiteral("@s30"));
        d.column(QStringLiteral("Duguje"), FPromene::Field::DUGUJE, QStringLiteral("@n-12.2b"));
        d.column(QStringLiteral("Potrazuje"), FPromene::Field::POTRAZUJE, QStringLiteral("@n-12.2b"));
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.total(QStringLiteral("Duguje:"), ui::ListTotal::Sum, QStringLiteral("FPR:DUGUJE"), QString()).places = 2;
        d.total(QStringLiteral("Potražuje:"), ui::ListTotal::Sum, QStringLiteral("FPR:POTRAZUJE"), QString()).places = 2;
        d.totalsBar = {.shown = true, .onDemand = false, .picture = QStringLiteral("@n-14.2"), .boxShown = false};
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = QStringLiteral("IspisFPromena"),
                  .needsRows = false, .inMenu = false});
        d.action({.name = QStringLiteral("invoices"), .text = QStringLiteral("FAKTURA"),
                  .procedure = QStringLiteral("BrowseSveFakture"), .withCurrentRow = true});
        const QString postings = QStringLiteral("{%1}").arg(R::profile().postings);
        m_deleteAll.declare(d, QString::fromUtf8(kOrderLinesNotDeleted), [postings, number = order.NALOG](ui::ListWindow &list) {
            return data::exec(*list.session(), QStringLiteral("DELETE FROM %1 WHERE NALOG = :nalog").arg(postings),
                              {{QStringLiteral("nalog"), number}});
        }, [this] { updateButtons(); });
        Internal::keysOnlyButtons(d, R::profile());
    }

    void primeRecord() override { session()->template record<FPromene>().NALOG = session()->template record<FNalog>().NALOG; }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
        const FNalog &order = session()->template record<FNalog>();
        auto *caption = new QLabel(order.NALOG.trimmed() + QStringLiteral("   ") + order.OPIS.trimmed());
        caption->setObjectName(QStringLiteral("order"));
        topArea()->insertWidget(0, caption);
        m_deleteAll.bindKey(window(), this, [this] { updateButtons(); });
    }

private:
    Internal::DeleteAll m_deleteAll;   // "OBRIŠI SVE" behind Ctrl+D
};

template<class R>
class OrderLineForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    using FNalog = typename R::FNalog;
    using FPromene = typename R::FPromene;
    using VLASNICI = typename R::VLASNICI;

    void declare() override
    {
        setTable<FPromene>(QStringLiteral("Form FPromene"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Šifra vlasnika"), FPromene::Field::SH_VLASNIKA, QStringLiteral("@s4"))
            .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), ownerCodeKey<R>(), QStringLiteral("BrowseVLASNICI"))
            .show(ui::fieldOf(VLASNICI::F::IME), QStringLiteral("@s25"));
        date(QStringLiteral("Datum"), FPromene::Field::DATUM, QStringLiteral("@d5"));
        entry(QStringLiteral("Opis"), FPromene::Field::OPIS, QStringLiteral("@s30"));
        // A charge by heads: neither the count nor the price is stored.
        auto *heads = new QWidget;
        auto *row = new QHBoxLayout(heads);
        row->setContentsMargins(0, 0, 0, 0);
        m_heads = new QLineEdit;
        m_heads->setObjectName(QStringLiteral("heads"));
        m_heads->setMaximumWidth(70);
        m_price = new QLineEdit;
        m_price->setObjectName(QStringLiteral("price"));
        m_price->setMaximumWidth(100);
        row->addWidget(m_heads);
        row->addWidget(new QLabel(QStringLiteral(" X Cena")));
        row->addWidget(m_price);
        row->addStretch();
        QObject::connect(m_heads, &QLineEdit::editingFinished, this, [this] { amountFromHeads(); });
        QObject::connect(m_price, &QLineEdit::editingFinished, this, [this] { amountFromHeads(); });
        addControl(heads, QStringLiteral("Br. grla"));
        entry(QStringLiteral("Duguje"), FPromene::Field::DUGUJE, QStringLiteral("@n-12.2b"));
        entry(QStringLiteral("Potrazuje"), FPromene::Field::POTRAZUJE, QStringLiteral("@n-12.2b"));
    }

    void afterOpen() override
    {
        FormWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
    }

    // Where the profile says so, the keypad's plus in a field puts back what
    // the field held in the posting this form saved last; the plus of the
    // main keys is typed as ever.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (R::profile().postingHistoryOnKeypadPlus && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier)) {
                const auto *target = qobject_cast<QWidget *>(watched);
                for (ui::FormField *f : fields())
                    if (QWidget *w = f->widget(); w && target && (w == target || w->isAncestorOf(target))) {
                        restoreHistory(f);
                        return true;
                    }
            }
        }
        return FormWindow::eventFilter(watched, event);
    }

    void primeRecord() override
    {
        const FNalog &order = record<FNalog>();
        FPromene &line = record<FPromene>();
        line.NALOG = order.NALOG;
        line.DATUM = order.DATUM;
        line.OPIS = order.OPIS;
    }

    // A count or a price that does not read is told at OK, with the cursor
    // back in its entry: the debit it was meant to give would otherwise be
    // stored as it stood.
    bool validate() override
    {
        qint64 heads = 0;
        core::Decimal price;
        return readHeadCharge(true, &heads, &price);
    }

    void beforeSave() override
    {
        FPromene &line = record<FPromene>();
        line.DUGUJE = money(line.DUGUJE).toDouble();
        line.POTRAZUJE = money(line.POTRAZUJE).toDouble();
        if (formRequest() == ui::RequestCode::Insert)
            line.RECNO = invoiceLineIdentity();
    }

private:
    // The count ("Br. grla", @n-7) and the price ("Cena", @n10.2, to the
    // para) as typed, blank being 0; false when one does not read (told when
    // `tell`).
    bool readHeadCharge(bool tell, qint64 *heads, core::Decimal *price) const
    {
        const auto read = [tell](QLineEdit *entry, QStringView name, const char *picture) {
            const core::Picture &p = core::Picture::cached(QString::fromLatin1(picture));
            return tell ? ui::readEntry(entry, name, p) : core::readTyped(name, entry->text(), p);
        };
        const core::TypedValue count = read(m_heads, u"Br. grla", "@n-7");
        if (!count)
            return false;
        const core::TypedValue each = read(m_price, u"Cena", "@n10.2");
        if (!each)
            return false;
        *heads = count.number().toInteger();
        *price = each.number().rounded(2);
        return true;
    }

    void amountFromHeads()
    {
        qint64 heads = 0;
        core::Decimal price;
        if (!readHeadCharge(false, &heads, &price) || heads == 0 || price.isZero())
            return;
        takeScreen();
        const core::Decimal amount = (core::Decimal(heads) * price).rounded(2);
        if (ui::FormField *debit = field(FPromene::Field::DUGUJE))
            debit->setEditValue(amount.toDouble());
        if (ui::FormField *text = field(FPromene::Field::OPIS))
            text->setEditValue(headChargeText(record<FNalog>().OPIS, int(heads), price.toDouble()));
    }

    QLineEdit *m_heads = nullptr;
    QLineEdit *m_price = nullptr;
};

} // namespace common
