/*
 * Gives the pedigree order windows their shared steps: numbering a record on save, saving it
 * together with its recount or take-over, deleting an order with its items, filling an item from
 * the register, handing an order to another organisation and offering the culling afterwards. The
 * windows pass in their form or list, the profile and small callbacks; the database work is done
 * by the functions of pedigreeorders, and the outcome is told to the user here. On a save the
 * number is settled first, then the record is written and the dependent work done in one
 * transaction, and settleSave ends it.
 */
#include "pedigreeorderwindows.h"

#include "orderwindowparts.h"

#include "common/frame/numberentry.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace common::extracts {

namespace orderparts {

namespace {

// "OOO KOJA PREUZIMA GRLA": the number of the organisation the animals go
// to, from 1 to 999. OK waits for a number typed; one that does not read is
// refused naming the field, the dialog kept open with the text to be mended.
std::optional<int> askRecipient(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(u"IZVOZ GRLA"_s);
    auto *number = new QLineEdit(&dialog);
    number->setObjectName(u"PRIMALAC"_s);
    number->setMaxLength(3);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *ok = buttons->addButton(u"&OK"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"&Cancel"_s, QDialogButtonBox::RejectRole);
    // Disabled at the start because textChanged fires only on a change. The trimmed text decides,
    // so blanks alone do not enable the button.
    ok->setEnabled(false);
    QObject::connect(number, &QLineEdit::textChanged, ok, [number, ok] { ok->setEnabled(!number->text().trimmed().isEmpty()); });
    const core::Picture &picture = core::Picture::cached(u"@n3"_s);
    const QString field = u"BROJ OOO KOJA PREUZIMA GRLA"_s;
    std::optional<int> recipient;
    // The dialog is not closed by the button itself but by the accept below, after a number from 1
    // to 999 was read. The handler holds references to locals, which is sound because exec returns
    // before they go.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const core::TypedValue read = common::readNumberEntry(number, field, picture, core::NumberRange{1, 999});
        if (!read)
            return;
        recipient = int(read.number().toInteger());
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QFormLayout(&dialog);
    layout->addRow(field + u':', number);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return recipient;
}



// A hand-over that failed as the user is told it: nothing was handed over
// and the order kept its code, what to do, then the engine's words behind
// the number of the statement that failed.
QString transferFailure(quint32 order, const PedigreeTransferOutcome &out)
{
    // The engine's words go in as the last argument, so a percent sign in them is not taken for a
    // place to fill. Step 3 gives "#03" before the words; step 0 means no statement to name and
    // gives the words alone.
    const QString words = out.result.error().engineWords().trimmed();
    return u"Grla naloga %1 nisu predata drugoj OOO: prenos nije upisan, ništa nije predato i nalog je zadržao "
           "raniji kod. Proverite vezu sa centralnom bazom i ponovite IZVOZ; ako se greška ponovi, javite je podršci.\n"_s
               .arg(order)
           + (out.failedStep > 0 ? u"#%1 %2"_s.arg(out.failedStep, 2, 10, QChar(u'0')).arg(words) : words);
}

// The culling after the hand-over by the program's look; told how many.
void cullAfterHandOver(const ui::ProcedureCall &call, const ExtractProfile &profile, quint32 order,
                       const PedigreeOrderLook &look)
{
    const QString question = u"Izluči grla sa pedigrea?"_s;
    // Without a culling window of its own the program uses offerCulling, which asks the question
    // itself; asking before this branch would put it to the user twice.
    if (look.cullingWindow.isEmpty()) {
        offerCulling(*call.session, profile, order, question, call.caller);
        return;
    }
    if (ui::MessageBox::show(question, u"IZLUČI GRLA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, call.caller)
        != 1)
        return;
    // Completed ends the matter here. Any other response goes on to the culling below, which uses
    // reason 0, where offerCulling uses reason 2.
    if (ui::ProcedureRegistry::forCall(call).call(look.cullingWindow, ui::RequestCode::None, call, call.caller) == ui::ResponseCode::Completed)
        return;
    // The window closed without a choice: culled the usual way.
    int culled = 0;
    if (const data::Result r = cullOrderAnimals(*call.session, profile, order, 0, u"Prekid kontrole"_s, &culled); !r) {
        tell(cullingFailure(r), call.caller, ui::MessageIcon::Error);
        return;
    }
    tell(u"Izlučeno grla: %1"_s.arg(culled), call.caller);
}

} // namespace

QColor lockedColour()
{
    return QColor(255, 0, 0);
}

QString organisationSetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

QString organisationAddress()
{
    return core::joinedPresent({organisationSetting(QStringLiteral("Adresa")), organisationSetting(QStringLiteral("Mesto"))},
                               {QStringLiteral(", ")});
}

void tell(const QString &text, QWidget *parent, ui::MessageIcon icon)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

QString notDone(const QString &told, const data::Result &failed)
{
    // Callers say first what was not done and what state the data is in; the advice and the
    // engine's words follow here.
    return told + u" Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s + failed.error().engineWords();
}

QString cullingFailure(const data::Result &refused)
{
    // This ends in the error's code and text, unlike notDone, and sends the user to the animal
    // records, since the order itself may already be handed over by then.
    return u"Grla naloga nisu izlučena: baza nije primila izmenu i nijedno grlo nije promenjeno. "
           "Proverite vezu sa bazom, pa grla izlučite u evidenciji grla.\n%1 #A %2"_s
        .arg(refused.error().code())
        .arg(refused.text());
}


QString requestPrint(const QString &mainOrganisation)
{
    // Only "NS" has its own print; any other value, an empty one too, gets the other.
    return mainOrganisation.trimmed() == u"NS"_s ? u"IspisPedigreNS"_s : u"IspisPedigreBG"_s;
}

ui::ListAction rowProcedure(const QString &name, const QString &text, const QString &procedure)
{
    return {.name = name, .text = text, .procedure = procedure, .withCurrentRow = true};
}



bool numberOnSave(ui::FormWindow &form, qint64 &number, const std::function<qint64(data::Result *)> &next,
                  const std::function<bool(qint64)> &taken, const QString &takenText)
{
    // An existing record keeps its number, so only an insert is examined.
    if (form.formRequest() != ui::RequestCode::Insert)
        return true;
    // 0 stands for a number not typed. `number` refers to the caller's value, so the one found
    // goes straight into the record. On a failure `next` gives 0 again, and another save makes a
    // new attempt.
    if (number == 0) {
        data::Result error;
        number = next(&error);
        if (!error)
            tell(notDone(u"Redni broj nije dodeljen: poslednji broj nije pročitan, pa ništa nije upisano."_s, error),
                 form.window(), ui::MessageIcon::Error);
        return error.ok();
    }
    // Only a typed number is tested, as one just taken from `next` lies above the largest stored.
    if (taken(number)) {
        QApplication::beep();
        tell(takenText, form.window(), ui::MessageIcon::Exclamation);
        form.cancelButton()->setFocus();
        return false;
    }
    return true;
}

std::function<std::optional<int>(QWidget *parent)> &recipientQuestion()
{
    // Handed out by reference, so a caller can put another question in place of the dialog, and
    // handOver will then ask that one. It is set up on first use and lasts as long as the program.
    static std::function<std::optional<int>(QWidget *)> question = &askRecipient;
    return question;
}


void markButtons(ui::ListWindow &list)
{
    // The lists sharing this need not have both buttons; one that is absent is passed over.
    for (const auto &[name, which] : {std::pair{u"export"_s, QStyle::SP_ArrowForward}, {u"certificates"_s, QStyle::SP_FileIcon}})
        if (QPushButton *button = list.button(name))
            button->setIcon(button->style()->standardIcon(which));
}

QIcon paidIcon(const QVariant &value)
{
    // Only the value 1 shows as paid; 0, an empty value or any other number gets the cancel icon.
    return QApplication::style()->standardIcon(value.toInt() == 1 ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
}

std::function<QVariant(const ui::RecordListView &, const data::ViewRow &)> rowValue(int field)
{
    // The field's number is copied into the function returned, which can therefore outlive this
    // call.
    return [field](const ui::RecordListView &list, const data::ViewRow &row) { return list.view().value(row, 0, field); };
}

std::function<ui::RowColours(const ui::RecordListView &, const data::ViewRow &)> lockedRows(int locked)
{
    return [locked](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // Any value but 0 locks the row. The selected colour is set too, or the mark would vanish
        // while the row is selected; other rows keep the default colours.
        if (list.view().value(row, 0, locked).toInt() != 0)
            c.text = c.selectedText = lockedColour();
        return c;
    };
}

ui::ListAction requestAction(const QString &name, const QString &text,
                             const std::function<QString(data::Session &)> &mainOrganisation)
{
    // The main organisation is asked for when the action runs, not when the list is built, so a
    // change made meanwhile decides which print is called.
    return {.name = name, .text = text,
            .run = [mainOrganisation](ui::ListWindow &w, const data::FilterExpression &) {
                w.callProcedure(requestPrint(mainOrganisation(*w.session())));
                w.list()->table()->setFocus();
            },
            .withCurrentRow = true};
}

void addItemsHead(ui::ListWindow &items, quint32 order, qint32 day, QLabel *&count, const std::function<void()> &keep)
{
    // Order 42 is shown as 000042.
    auto *head = new QLabel(u"BROJ: %1     DATUM: %2"_s.arg(order, 6, 10, QChar(u'0'))
                                .arg(core::Picture::cached(u"@d5"_s).format(QVariant(day))));
    items.topArea()->addWidget(head);
    // The caller's pointer has to be set before keep is called or connected, since keep is the
    // step that brings this label up to date.
    count = new QLabel;
    count->setObjectName(u"UKSTAVKI"_s);
    items.bottomArea()->addWidget(count);
    QObject::connect(items.list(), &ui::RecordListView::totalsChanged, &items, keep);
    // Called once by hand, so that the label is filled even if the list sends no change of totals
    // after this point.
    keep();
}

std::optional<quint32> recountItems(const ui::ListWindow &items, QLabel *count, const ExtractProfile &profile, quint32 order,
                                    quint32 counted)
{
    // The number comes from the list's own total, so the label can be refreshed without a query.
    const quint32 listed = quint32(items.list()->total(u"UKSTAVKI"_s).toLongLong());
    count->setText(u"%1"_s.arg(listed, 7));
    // The order is written only when the list differs from the count the caller knows: 12 against
    // 12 does nothing, 13 against 12 recounts and returns 13. A failed recount returns nothing as
    // well, so a caller that keeps its old count tries again on the next change.
    if (listed == counted || !recountPedigreeOrder(*items.session(), profile, order))
        return std::nullopt;
    return listed;
}

ui::ResponseCode handOver(const ui::ProcedureCall &call, const PedigreeTransferTables &tables, const ExtractProfile &profile,
                          quint32 order, const PedigreeOrderLook &look,
                          const std::function<void(const QString &code, qint32 day)> &issued)
{
    data::Session &s = *call.session;
    const std::optional<int> recipient = recipientQuestion()(call.caller);
    // Given up before anything was sent, so the order is left as it was.
    if (!recipient)
        return ui::ResponseCode::Cancelled;
    ui::AppState &state = ui::AppState::instance();
    PedigreeTransferOutcome out;
    {
        // The block ends the progress window before any message is shown. It cannot be cancelled,
        // and its nine steps are moved on by the callback passed to the transfer.
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
        progress.setProcedureName(u"IzvozGrlaPoNalogu"_s);
        progress.setCancellable(false);
        progress.setRange(9);
        progress.show();
        out = transferPedigreeOrder(s, tables, PedigreeHandOver{order, state.organisationNumber(), *recipient, state.today()},
                                    [&](int step) {
                                        progress.setProgress(step);
                                        progress.keepGoing();
                                    });
        progress.close();
    }
    if (!out.result) {
        QApplication::beep();
        tell(transferFailure(order, out), call.caller, ui::MessageIcon::Error);
        return ui::ResponseCode::Cancelled;
    }
    // The code is passed to the caller before the messages, so it is recorded even while they wait
    // for an answer. Culling comes last and only after a successful transfer; its own outcome does
    // not change the response.
    issued(out.issued, state.today());
    tell(out.issued + u" Ovaj kod pošaljite drugoj OOO, koja želi da uveze podatke."_s, call.caller);
    cullAfterHandOver(call, profile, order, look);
    return ui::ResponseCode::Completed;
}

QLineEdit *ownerEntry()
{
    auto *owner = new QLineEdit;
    owner->setObjectName(u"PRVIVLASNIK"_s);
    // Four characters, the same length to which fillPedigreeItem cuts the breeder's code.
    owner->setMaxLength(4);
    owner->setToolTip(u"Ako unesete sifru vlasnika, sva njegova grla bice stavljena na zahtev za pedigre"_s);
    return owner;
}

std::optional<int> deleteWithItems(ui::FormWindow &form, const ExtractProfile &profile, quint32 order,
                                   const data::TableDef &orders, const data::TableDef &items)
{
    data::Session &s = *form.session();
    const int count = pedigreeItemCount(s, profile, order);
    // An order without items needs no question here; the empty answer leaves its deletion to the
    // caller.
    if (count == 0)
        return std::nullopt;
    if (ui::MessageBox::show(u"Nalog %1 ima stavki: %2. Obrisati nalog zajedno sa stavkama?"_s.arg(order).arg(count),
                             u"BRISANJE NALOGA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, form.window())
        != 1)
        return 1;
    int deleted = 0;
    if (const data::Result r = deletePedigreeOrder(s, profile, order, &deleted); !r) {
        tell(notDone(u"Nalog %1 nije obrisan: baza nije primila brisanje, pa su nalog i sve njegove stavke ostali."_s
                         .arg(order),
                     r),
             form.window(), ui::MessageIcon::Error);
        return 1;
    }
    // Sent after the deletion has succeeded, for both tables, because the items went with the
    // order and lists of either would otherwise show rows that are gone.
    s.changed({&items, data::Change::Deleted, {}});
    s.changed({&orders, data::Change::Deleted, {}});
    form.setResponse(ui::ResponseCode::Completed);
    return 1;
}

bool saveTakingOver(ui::FormWindow &form, const ExtractProfile &profile, bool takingOver,
                    const std::function<PedigreeTakeOver()> &takeOver, const std::function<void(int added)> &taken)
{
    data::Session &s = *form.session();
    // Starts as a success and turns into an error only when the take-over fails. That keeps such a
    // failure, which has its own message, apart from a failed write of the record, which
    // settleSave handles.
    data::Result failed;
    // Read before the write, as settleSave needs the row as it stood then.
    const QVariantList before = form.access().currentRow();
    const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
        if (data::Result w = writeRecord(form); !w)
            return w;
        if (!takingOver)
            return {};
        // The callback is run only after the record has been written, so it can draw on the order
        // as saved.
        const PedigreeTakeOver animals = takeOver();
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, form.window());
        progress.setWindowTitle(u"Preuzimanje grla na zahtev za pedigre..."_s);
        progress.setCancellable(false);
        progress.setText(u"Preuzeto: 00000"_s);
        progress.show();
        int added = 0;
        const data::Result t = takeOverOwnerAnimals(s, profile, animals, &added, [&](int n) {
            progress.setText(u"Preuzeto: %1"_s.arg(n, 5, 10, QChar(u'0')));
            progress.keepGoing();
        });
        progress.close();
        if (!t)
            failed = t;
        else
            taken(added);
        // Returning the failure makes the outer transaction fail too, so the order is not left
        // behind without its animals.
        return t;
    });
    if (!failed) {
        tell(notDone(u"Preuzimanje grla nije uspelo, nalog nije upisan."_s, failed), form.window(),
             ui::MessageIcon::Error);
        return false;
    }
    return settleSave(form, r, before);
}

bool orderNumberOnSave(ui::FormWindow &form, const ExtractProfile &profile, qint64 &number)
{
    // The form counts in qint64 while orders are quint32, so these small functions convert between
    // them and tie the general numbering to the order's own queries.
    data::Session &s = *form.session();
    return numberOnSave(
        form, number, [&](data::Result *error) { return qint64(nextPedigreeOrder(s, profile, error)); },
        [&](qint64 n) { return pedigreeOrderExists(s, profile, quint32(n)); }, u"Pedigre sa tim rednim brojem već postoji!"_s);
}

bool itemNumberOnSave(ui::FormWindow &form, const ExtractProfile &profile, quint32 order, qint64 &number)
{
    data::Session &s = *form.session();
    // Both queries are bound to this order, so the same item number may stand on another order.
    return numberOnSave(
        form, number, [&](data::Result *error) { return qint64(nextPedigreeItem(s, profile, order, error)); },
        [&](qint64 n) { return pedigreeItemExists(s, profile, order, quint16(n)); },
        u"Otpremnica sa tim rednim brojem već postoji!"_s);
}

bool readRegisterItem(data::Session &session, const ExtractProfile &profile, const QString &typed, bool again,
                      QString &filled, qint32 day, QWidget *window, PedigreeItem &item)
{
    const QString id = typed.trimmed();
    // `filled` holds the identifier last read. Leaving the field unchanged then does not read the
    // register again and overwrite what the user has altered since; `again` forces a new reading.
    if (id.isEmpty() || (id == filled && !again))
        return false;
    bool found = false;
    // The last value turns on the form's rules, so a young animal may become a calf and negative
    // inseminations are passed over.
    const data::Result r = fillPedigreeItem(session, profile, id, {day, organisationSetting(u"NAZIVFIRME"_s), true}, item, &found);
    if (!r) {
        tell(notDone(u"Podaci grla %1 nisu pročitani iz evidencije, pa stavka nije popunjena."_s.arg(id), r),
             window, ui::MessageIcon::Error);
        return false;
    }
    if (found)
        filled = id;
    return found;
}

ui::FormField &breederLookup(ui::FormField &field, const ExtractProfile &profile, const data::TableDef &owners)
{
    const int code = fieldIndexOf(owners, profile.owners.code);
    return field.lookup(ui::FieldRef{&owners, code}, keyBeginningWith(owners, code), u"BrowseVLASNICI"_s)
        .show(ui::FieldRef{&owners, fieldIndexOf(owners, profile.owners.name)}, u"@s25"_s);
}

void animalsAtBreeder(data::Session &session, const ExtractProfile &profile, const data::TableDef &animals, const QVariant &breeder)
{
    // The breeder goes into the session's shared record buffer of the animals' table, not into the
    // database. A profile whose animals have no owner field there is left alone.
    if (const int owner = fieldIndexOf(animals, profile.animals.owner); owner >= 0)
        (void)data::setFieldValue(animals, session.buffer(animals), owner, breeder);
}

ui::FormField &animalLookup(ui::FormField &field, const ExtractProfile &profile, const data::TableDef &animals,
                            const QString &picker)
{
    const int identifier = fieldIndexOf(animals, profile.animals.identifier);
    return field.lookup(ui::FieldRef{&animals, identifier}, keyBeginningWith(animals, identifier), picker);
}

// The fields `emptied` are cleared when the pick for the code field `code` was cancelled.
void emptyAfterCancel(ui::FormWindow &form, ui::FormField &cancelled, int code, std::initializer_list<int> emptied)
{
    // Cancelling a pick for another field must not wipe the values that depend on this code.
    if (cancelled.fieldIndex() != code)
        return;
    for (const int index : emptied) {
        // A form need not show each of the listed fields, hence the test. The commit follows the
        // new text so that the emptied value is taken over and not merely displayed.
        if (ui::FormField *f = form.field(index)) {
            f->setEditValue(QString());
            f->commit();
        }
    }
}

bool saveRecounted(ui::FormWindow &form, const ExtractProfile &profile, quint32 order)
{
    data::Session &s = *form.session();
    const QVariantList before = form.access().currentRow();
    // The record is written first, because the recount reads the stored rows and would otherwise
    // miss it. Sharing one transaction keeps the item and the order's count from parting when
    // either step fails.
    const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
        if (data::Result w = writeRecord(form); !w)
            return w;
        return recountPedigreeOrder(s, profile, order);
    });
    return settleSave(form, r, before);
}

} // namespace orderparts

bool offerCulling(data::Session &session, const ExtractProfile &profile, quint32 order, const QString &question,
                  QWidget *parent)
{
    using orderparts::cullingFailure;
    using orderparts::tell;
    if (ui::MessageBox::show(question, u"IZLUČI GRLA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent) != 1)
        return false;
    // The right is examined after the question, so a user who declines is not told of a missing
    // right.
    if (ui::AppState::instance().login().readOnly) {
        tell(u"Nemate pravo da izlučujete grla."_s, parent, ui::MessageIcon::Exclamation);
        return false;
    }
    int culled = 0;
    // False is returned for a refusal, a missing right and a failure alike; true means the culling
    // ran, even if it found no animal still with its breeder.
    if (const data::Result r = cullAtPreviousOwner(session, profile, order, &culled); !r) {
        tell(u"Greska prilikom izlucenja grla kod prethodnog vlasnika!\n"_s + cullingFailure(r), parent,
             ui::MessageIcon::Error);
        return false;
    }
    tell(u"Izlučeno grla kod prethodnog vlasnika: %1"_s.arg(culled), parent);
    return true;
}

} // namespace common::extracts
