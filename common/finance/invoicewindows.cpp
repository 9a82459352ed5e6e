// What the invoice windows do apart from the program's record types: the
// posting's colours and action, the refusal of a posted invoice's change,
// the lists' actions and totals, and the numbering and saving of invoices
// and their lines.

#include "invoicewindows.h"
#include "keysonly.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formfield.h"

#include <algorithm>

namespace common::Internal {

namespace {

// Attempts at the next free number when another workstation takes it first.
constexpr int kNumberingAttempts = 5;

} // namespace

// The row callback reads the posting field from joined table 0, the list's own table. A row with 0
// there gets red text and a red selection background; any other value leaves the default colours.
void colourByPosting(ui::ListDeclaration &d, int posted)
{
    // The field's index is captured by value because the declaration keeps the callback after this
    // function has returned.
    d.rowColours = [posted](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, posted).toInt() == 0)
            c.text = c.selectedBackground = QColor(Qt::red);
        return c;
    };
    ui::ListColumn &mark = d.column(QStringLiteral(" "), posted, QStringLiteral("@s1"));
    mark.icon = [](const QVariant &v) {
        return v.toInt() != 0 ? QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon();
    };
    // The cell's text is empty for every row, so the column shows the icon alone and never the
    // field's number.
    mark.value = [](const ui::RecordListView &, const data::ViewRow &) { return QVariant(QString()); };
}

// The highlighted row is read again first, then its number is taken from the session's record, and
// the engine decides from the stored state whether to post or to take the posting back.
void togglePosting(ui::ListWindow &list, const FinanceProfile &profile, const std::function<qint32(data::Session &)> &number)
{
    // An invoice another station deleted, or one not read, is told; the row
    // read before is never posted.
    if (list.readCurrent() != ui::CurrentRead::Read) {
        list.list()->table()->setFocus();
        return;
    }
    // This must follow readCurrent(): the callback looks at the session's buffer, which could hold
    // another invoice until the highlighted row has been loaded.
    const qint32 invoice = number(*list.session());
    const data::Result r = FinanceEngine(*list.session(), profile).togglePosting(invoice);
    // The number is padded with zeros to seven digits, so invoice 42 is told as 0000042.
    if (!r)
        ui::MessageBox::show(financeFailureText(QStringLiteral("Knjiženje fakture %1 nije uspelo: faktura i kartica vlasnika su ostale "
                                                               "kakve su bile.\nProverite vezu sa bazom i pritisnite KNJIŽENJE ponovo.")
                                                    .arg(invoice, 7, 10, QChar(u'0')),
                                                r),
                             QStringLiteral("KNJIŽENJE"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true,
                             list.window());
    // The list is read again after a failure too, so the row shows what the database holds. The
    // action turns off its own rereading and relies on this call.
    list.list()->refresh();
    list.list()->table()->setFocus();
}

// True means the change is refused and the user has already been told, so the caller only has to
// stop. False lets the request go on. The checks that need no database come first.
bool refusePostedChange(data::Session &session, const FinanceProfile &profile, qint32 number, ui::RequestCode request,
                        bool invoiceForm)
{
    // Number 0 is an invoice that has not been given its number yet, so there is no posting to
    // look up.
    if (request == ui::RequestCode::View || request == ui::RequestCode::Select || request == ui::RequestCode::None || number == 0)
        return false;
    if (!profile.invoicePostings)
        return false;   // nothing is posted there
    bool posted = false;
    // Unread, the invoice might be posted: it is not opened for a change.
    if (const data::Result r = FinanceEngine(session, profile).isPosted(number, &posted); !r) {
        ui::MessageBox::show(financeFailureText(QStringLiteral("Faktura %1 nije otvorena: nije pročitano da li je "
                                                               "proknjižena.\nProverite vezu sa bazom i pokušajte ponovo.")
                                                    .arg(number, 7, 10, QChar(u'0')),
                                                r),
                             QStringLiteral("FAKTURE"), ui::MessageIcon::Exclamation);
        return true;
    }
    if (!posted)
        return false;
    // The deletion wording needs both conditions: deleting a line passes invoiceForm as false and
    // is told as a change to the invoice.
    ui::MessageBox::show(postedInvoiceText(number, invoiceForm && request == ui::RequestCode::Delete), QStringLiteral("FAKTURE"),
                         ui::MessageIcon::Exclamation);
    return true;
}

// The posting action keeps a reference to the profile but a copy of `number`, so the profile must
// live as long as the list that uses the declaration.
void invoiceActions(ui::ListDeclaration &d, const FinanceProfile &profile, const QString &printText, const QString &linesText,
                    const std::function<qint32(data::Session &)> &number)
{
    d.action({.name = QStringLiteral("printInvoice"), .text = printText, .procedure = QStringLiteral("IspisFakture"),
              .withCurrentRow = true});
    d.action({.name = QStringLiteral("lines"), .text = linesText, .procedure = QStringLiteral("BrowseStavkeFBySTA:Po_Broju"),
              .withCurrentRow = true});
    d.action({.name = QStringLiteral("proformaSlip"), .text = QStringLiteral("FAKTURA I &UPLATNICA"),
              .procedure = QStringLiteral("FakturaUplatnica"), .withCurrentRow = true});
    // Whatever is added below this return appears only in programs that keep postings.
    if (!profile.invoicePostings)
        return;
    ui::ListAction &post = d.action(QStringLiteral("KNJIŽENJE"), [&profile, number](ui::ListWindow &list, const data::FilterExpression &) {
        togglePosting(list, profile, number);
    });
    // The profile's button and menu orders find an action by this name; under another name it
    // would lose its place in both.
    post.name = QStringLiteral("posting");
    // togglePosting() refreshes the list itself, so a second reading would be wasted.
    post.rereadAfter = false;
}

// Call this after invoiceActions(): the button sort and the menu order work on the actions already
// in the declaration, and one added later would keep its place at the end.
void allInvoicesQuery(ui::ListDeclaration &d, const FinanceProfile &profile)
{
    d.action({.name = QStringLiteral("printInvoices"), .text = QStringLiteral("&ISPIS FAKTURA"),
              .procedure = QStringLiteral("IspisFaktura")});
    if (profile.invoiceListPrint) {
        // The list's query goes with the print and serves it only.
        ui::ListAction &list = d.action(QStringLiteral("&SPISAK FAKTURA"), [](ui::ListWindow &w, const data::FilterExpression &query) {
            w.callProcedure(QStringLiteral("IspisSpiskaFaktura"), {.query = query.text()});
            w.list()->table()->setFocus();
        });
        list.name = QStringLiteral("list");
    }
    // The last two headings come from the profile while their fields stay fixed, because programs
    // differ in what the VAT field holds (see vatFieldHoldsNet).
    d.query(QStringLiteral("BrowseSveFakture"),
            {{QStringLiteral("BROJ"), QStringLiteral("UPPER(FAK:Broj)"), QStringLiteral("@n07")},
             {QStringLiteral("SIFRA"), QStringLiteral("UPPER(FAK:Sh_Vlasnika)"), QStringLiteral("@s4")},
             {QStringLiteral("PREZIME I IME"), QStringLiteral("UPPER(VLA:Ime)"), QStringLiteral("@s25")},
             {QStringLiteral("OPIS"), QStringLiteral("UPPER(FAK:Opis)"), QStringLiteral("@s20")},
             {QStringLiteral("DATUM"), QStringLiteral("UPPER(FAK:DATUM)"), QStringLiteral("@d5")},
             {QStringLiteral("VALUTA"), QStringLiteral("UPPER(FAK:Valuta)"), QStringLiteral("@d5b")},
             {profile.invoiceQueryTotalTitle, QStringLiteral("UPPER(FAK:Iznos)"), QStringLiteral("@n-12.2")},
             {profile.invoiceQueryVatTitle, QStringLiteral("UPPER(FAK:IznosPDV)"), QStringLiteral("@n-12.2")}});
    // The buttons in the profile's order, the tab chosen kept, and the pop-up menu in the profile's order.
    if (!profile.invoiceButtonOrder.isEmpty())
        std::stable_sort(d.actions.begin(), d.actions.end(), [&names = profile.invoiceButtonOrder](const ui::ListAction &a, const ui::ListAction &b) {
            // A name missing from the profile's order ranks after every listed one, and the stable
            // sort keeps such actions as declared. With the order "lines", "posting", the actions
            // printInvoice, lines, proformaSlip, posting rank 2, 0, 2, 1 and become lines,
            // posting, printInvoice, proformaSlip.
            const auto rank = [&names](const QString &n) {
                const qsizetype at = names.indexOf(n);
                return at < 0 ? names.size() : at;
            };
            return rank(a.name) < rank(b.name);
        });
    d.storeSortOrder = profile.invoiceListKeepsOrder;
    // Menu positions are set by name, so the button sort above does not affect them; an empty
    // order leaves the menu as declared.
    orderMenu(d, profile.invoiceMenuOrder);
}

void lineTotals(ui::ListDeclaration &d)
{
    // Each under its column: the column's heading above the lines tells it.
    const struct { const char *name, *expression, *column; } sums[] = {
        {"UKPDV", "STA:IZNOSPDV", "Iznos PDVa"}, {"UKIZNOS", "STA:IZNOS", "Iznos"},
        {"UKUPNO", "STA:IZNOSSAPDV", "Iznos Sa PDV"}};
    for (const auto &sum : sums) {
        ui::ListTotal &t = d.total(QString::fromLatin1(sum.name), ui::ListTotal::Sum, QString::fromLatin1(sum.expression));
        // This text must equal a heading declared in InvoiceLines::declare(), letter for letter.
        // Renaming a column there means changing it here too.
        t.underColumn = QString::fromLatin1(sum.column);
        t.places = 2;
    }
    d.showTotals(QStringLiteral("@n-12.2"), QString(), false);
    // Always shown: there is no box to hide them.
    d.totalsBar.boxShown = false;
}

namespace {

// The name of owner `owner` (empty when none is read).
QString ownerName(data::Session &session, const FinanceProfile &profile, const QString &owner)
{
    data::Statement read(session, QStringLiteral("SELECT IME FROM {%1} WHERE SH_VLASNIKA = :v").arg(profile.owners));
    read.bind(QStringLiteral("v"), owner.trimmed());
    QString name;
    // A failed read and an unknown owner both leave the name empty; the caption then merely lacks
    // it, and the window still opens.
    if (read.exec() && read.next())
        name = read.value(0).toString().trimmed();
    (void)read.readResult();
    return name;
}

// The label goes in at position 0, so a later caption would stand before an earlier one. It is
// made without a parent; the layout gives it one on insertion.
void addCaption(ui::ListWindow &list, const QString &text, const QString &objectName, bool bold = false)
{
    auto *caption = new QLabel(text);
    caption->setObjectName(objectName);
    if (bold) {
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
    }
    list.topArea()->insertWidget(0, caption);
}

} // namespace

// Invoice 42 gives "0000042", three spaces and the name.
void addInvoiceCaption(ui::ListWindow &lines, const FinanceProfile &profile, qint32 number, const QString &owner)
{
    // The invoice's number and its owner's name stand in bold over its lines.
    addCaption(lines, QString::number(number).rightJustified(7, u'0') + QStringLiteral("   ") + ownerName(*lines.session(), profile, owner),
               QStringLiteral("invoice"), true);
}

// The level comes back unchanged, so the call can stand inside an expression that needs it. A null
// field is accepted and changes nothing.
int buyerInBold(ui::FormField *owner, int level)
{
    if (owner)
        for (QLabel *name : owner->shownBeside()) {
            QFont bold = name->font();
            bold.setBold(true);
            name->setFont(bold);
        }
    return level;
}

void addOwnerCaption(ui::ListWindow &invoices, const FinanceProfile &profile, const QString &owner)
{
    addCaption(invoices, ownerName(*invoices.session(), profile, owner), QStringLiteral("owner"));
}

// InvoiceLines::shutdown() calls this before the base class shuts down. It returns nothing, so a
// failure is told but does not stop the list from closing.
void storeTotalsOnClose(data::Session &session, const FinanceProfile &profile, qint32 number)
{
    const FinanceEngine engine(session, profile);
    bool posted = false;
    data::Result r = engine.isPosted(number, &posted);
    // Totals are stored only when the posting was read and is absent. If the check itself failed,
    // `r` keeps that error for the message below.
    if (r && !posted)
        r = engine.storeInvoiceTotals(number);
    if (!r)
        ui::MessageBox::show(financeFailureText(invoiceTotalsNotStoredText(number), r), QStringLiteral("STAVKE FAKTURE"),
                             ui::MessageIcon::Exclamation);
}

// `number` refers to the caller's own value. It is left at 0 whenever automatic numbering fails,
// so that the next OK numbers the invoice afresh instead of taking a leftover for a typed number.
bool insertNumbered(ui::FormWindow &form, const FinanceProfile &profile, qint32 &number, const std::function<bool()> &save,
                    const std::function<data::Result()> &insert,
                    const std::function<void(const QString &title, const QString &text)> &showError)
{
    if (number != 0) {
        // A typed number is kept as typed, unless another invoice has it.
        data::Result found;
        const QVariant other = data::scalar(*form.session(), QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE BROJ = :broj")
                                                                 .arg(profile.invoices),
                                            {{QStringLiteral("broj"), number}}, &found);
        // A count that could not be read does not refuse the invoice: save() runs and its result
        // decides.
        if (found && other.toInt() > 0) {
            ui::MessageBox::show(QStringLiteral("Faktura sa tim rednim brojem već postoji!"), QString(),
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, form.window());
            form.cancelButton()->setFocus();
            return false;
        }
        return save();
    }
    const FinanceEngine engine(*form.session(), profile);
    // Each round asks for the number again. If the greatest is 41, the first round tries 42; when
    // another workstation has just saved 42, the next round gets 43.
    for (int attempt = 0; attempt < kNumberingAttempts; ++attempt) {
        qint32 next = 0;
        if (data::Result r = engine.nextInvoiceNumber(&next); !r) {
            showError(QString(), financeFailureText(QString::fromUtf8(kInvoiceNotSaved), r));
            return false;
        }
        // insert() takes no argument, so the number has to be in place before the call.
        number = next;
        const data::Result r = insert();
        if (r)
            return true;
        // Only a duplicate key is worth another round; any other error would not be cured by a new
        // number and ends the attempt here.
        if (r.code() != data::DuplicateKey) {
            number = 0;
            showError(r.error().hasMessage() ? r.error().message().title : QString(),
                      financeFailureText(QString::fromUtf8(kInvoiceNotSaved), r));
            return false;
        }
        // Another workstation saved this number a moment ago: take the next one.
    }
    // Every attempt met a number already taken.
    number = 0;
    showError(QString(), QStringLiteral("Broj fakture nije dodeljen: pokušajte ponovo."));
    return false;
}

// The line is written first and the totals after it, inside the same transaction, so neither is
// stored without the other.
bool saveLine(ui::FormWindow &form, const FinanceProfile &profile, qint32 number,
              const std::function<void(const QString &title, const QString &text)> &showError)
{
    data::Session &session = *form.session();
    const bool inserting = form.formRequest() == ui::RequestCode::Insert;
    // The row is taken before the transaction runs, so nothing the write does to the record can
    // change what settleLostWrite() is given.
    const QVariantList before = form.access().currentRow();
    const data::Result r = form.access().settleLostWrite(
        data::Transaction::run(session, [&]() -> data::Result {
            // A failed write returns its own error at once, and the totals are not touched.
            data::Result saved = inserting ? form.relations().insert() : form.relations().update();
            if (!saved)
                return saved;
            // This has to come after the write, because the totals are summed from the stored
            // lines and must include this one.
            return FinanceEngine(session, profile).storeInvoiceTotals(number);
        }),
        inserting ? data::TableAccess::Write::Insert : data::TableAccess::Write::Update, before);
    // The result is judged after settling, so a line found to be stored despite a lost answer is
    // not told as a failure.
    if (!r) {
        showError(r.error().hasMessage() ? r.error().message().title : QString(),
                  financeFailureText(QString::fromUtf8(kInvoiceLineNotSaved), r));
        return false;
    }
    return true;
}

} // namespace common::Internal
