/*
 * Edits one treatment record whose finding and treatment texts each come from a code list. The two
 * combos are not bound to the record: `onRefresh` copies the record into them, and `takeCombo`
 * writes a text back after looking it up and, if the user agrees, adding it to the list. `declare`
 * has to create the combos before `startup` fills them. Both lookups go through the session's
 * shared record buffers, so reading a code list replaces what its buffer held.
 */
#include "treatmentform.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/recordvalue.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace cattle {

TreatmentForm::TreatmentForm(const ui::ProcedureCall &call, const TreatmentFormProfile &profile)
    : ui::FormWindow(call), m_profile(profile)
{
}

void TreatmentForm::declare()
{
    const TreatmentFormProfile &p = m_profile;
    setTable(*p.treatments, QStringLiteral("Form LECENJE"));
    addTab(QStringLiteral("&1) General"));
    entry(QString(), p.animal, p.animalPicture).readOnly();
    entry(QStringLiteral("RB:"), p.number, p.numberPicture);
    date(QStringLiteral("DATUM:"), p.date, QStringLiteral("@d5"));
    // The first pass builds the finding combo, the second the treatment combo, so the two behave
    // alike.
    for (bool finding : {true, false}) {
        auto *box = new QComboBox;
        box->setEditable(true);
        // Without this, Enter would put the typed text into the drop-down before `takeCombo` has
        // checked it against the code list.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(50);
        // The object name also appears in the error messages, as the name of the field concerned.
        box->setObjectName(finding ? QStringLiteral("NALAZ") : QStringLiteral("LECENJE"));
        addControl(box, finding ? QStringLiteral("NALAZ:") : QStringLiteral("LECENJE:"));
        (finding ? m_finding : m_treatment) = box;
        // A refused text brings the focus back. Nothing is checked in view mode or once the form
        // is no longer open.
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box] {
            if (!isViewMode() && isOpen() && !takeCombo(box))
                box->setFocus();
        });
        // `activated` fires only on the user's own choice, so refilling the combo from code does
        // not start a check.
        connect(box, &QComboBox::activated, this, [this, box] {
            if (!isViewMode())
                takeCombo(box);
        });
    }
}

int TreatmentForm::startup()
{
    const int level = FormWindow::startup();
    // The lists are read only when the base startup returned 0.
    if (level == 0) {
        fillCombo(m_finding);
        fillCombo(m_treatment);
    }
    return level;
}

// A new treatment belongs to the animal the calling list holds.
void TreatmentForm::primeRecord()
{
    const QString id = ui::Internal::readField(*m_profile.animals, buffer(*m_profile.animals), m_profile.animalId).toString();
    setFieldText(m_profile.animal, core::clipped(id));
}

TreatmentForm::Combo TreatmentForm::comboOf(QComboBox *box) const
{
    const TreatmentFormProfile &p = m_profile;
    // Any box other than the finding combo is taken as the treatment combo.
    if (box == m_finding)
        return {p.findings, p.findingText, p.findingKey, p.finding};
    return {p.cures, p.cureText, p.cureKey, p.treatment};
}

QString TreatmentForm::fieldText(int field) const
{
    return ui::Internal::readField(*m_profile.treatments, buffer(*m_profile.treatments), field).toString();
}

void TreatmentForm::setFieldText(int field, const QString &text)
{
    ui::Internal::writeField(*m_profile.treatments, buffer(*m_profile.treatments), field, text);
}

void TreatmentForm::fillCombo(QComboBox *box)
{
    if (!box)
        return;
    const Combo c = comboOf(box);
    data::TableAccess &a = session()->access(*c.table);
    // Clearing the box and adding items changes the edit text, so it is kept here and put back
    // after the fill.
    const QString current = box->currentText();
    box->clear();
    data::Result r = a.open();
    if (r) {
        // The loop ends only on a failed result: a complete or empty list ends in RecordNotFound,
        // while a failed open skips the loop and is reported below.
        for (r = a.first(c.key); r; r = a.next())
            box->addItem(ui::Internal::readField(*c.table, buffer(*c.table), c.text).toString());
    }
    box->setEditText(current);
    // The end of the list is the one answer that is not a failure.
    if (r.code() != data::RecordNotFound)
        tellUnread(box, r, QStringLiteral("Lista za polje %1 nije pročitana cela; tekst koji upišete biće proveren "
                                          "pri izlasku iz polja."));
}

// A code list that could not be read: what happened and what to do, then the
// engine's words. The typed text stays in its combo.
void TreatmentForm::tellUnread(QComboBox *box, const data::Result &failure, const QString &whatAndWhatToDo)
{
    showError(QString(), whatAndWhatToDo.arg(box->objectName()) + QLatin1Char('\n') + failure.error().engineWords());
}

void TreatmentForm::onRefresh()
{
    // A combo with the focus is left alone, so a refresh does not overwrite what the user is
    // typing.
    if (m_finding && !m_finding->hasFocus())
        m_finding->setEditText(core::clipped(fieldText(m_profile.finding)));
    if (m_treatment && !m_treatment->hasFocus())
        m_treatment->setEditText(core::clipped(fieldText(m_profile.treatment)));
}

// Returns true when the text was accepted, and false when the user still has to deal with the
// combo.
bool TreatmentForm::takeCombo(QComboBox *box)
{
    const Combo c = comboOf(box);
    const QString stored = core::clipped(fieldText(c.target));
    // The cut to 50 characters comes before the comparison, so the lookup, the question and the
    // insert all use the same text.
    const QString text = core::clipped(box->currentText()).left(50);
    // An unchanged text is not looked up, so an old record stays valid even if its text has left
    // the code list. An empty text clears the field.
    if (text == stored || text.isEmpty()) {
        setFieldText(c.target, text);
        return true;
    }
    data::TableAccess &a = session()->access(*c.table);
    data::Result found = a.open();
    if (found) {
        a.clearBuffer();
        ui::Internal::writeField(*c.table, buffer(*c.table), c.text, text);
        found = a.fetch(c.key);
    }
    // A list that could not be read says nothing of the text: it is not
    // offered for adding, it stays in the combo and the form stays open.
    if (!found && found.code() != data::RecordNotFound) {
        tellUnread(box, found, QStringLiteral("Polje %1 nije provereno u šifarniku: šifarnik nije pročitan. "
                                              "Proverite vezu sa bazom i pokušajte ponovo."));
        return false;
    }
    if (!found) {
        const int answer = ui::MessageBox::show(m_profile.question.arg(text), m_profile.caption,
                                                ui::MessageIcon::Question, QStringLiteral("&Yes|&No"), 1, false,
                                                window());
        // Declining leaves the record's field as it was and still returns false. With "A" stored
        // and "B" typed, the combo goes back to "A", which the next check accepts as unchanged;
        // with `declineClears` it is emptied, and the next check clears the field.
        if (answer != 1) {
            box->setEditText(m_profile.declineClears ? QString() : stored);
            return false;
        }
        // The buffer is cleared again so that the new row carries nothing but the text.
        a.clearBuffer();
        ui::Internal::writeField(*c.table, buffer(*c.table), c.text, text);
        // A refused addition keeps the typed text in its combo, to be
        // offered again (or found, when another workstation added it meanwhile).
        if (data::Result r = a.insert(); !r) {
            showError(QString(), QStringLiteral("Tekst „%1“ nije dodat u šifarnik polja %2. Tekst je ostao u polju; "
                                                "proverite vezu sa bazom i pokušajte ponovo.\n")
                                         .arg(text, box->objectName())
                                     + r.error().engineWords());
            box->setEditText(text);
            return false;
        }
        fillCombo(box);
        box->setEditText(text);
    }
    setFieldText(c.target, ui::Internal::readField(*c.table, buffer(*c.table), c.text).toString());
    return true;
}

bool TreatmentForm::validate()
{
    // The treatment is not checked, and no question about it is asked, until the finding has been
    // accepted.
    return takeCombo(m_finding) && takeCombo(m_treatment);
}

} // namespace cattle
