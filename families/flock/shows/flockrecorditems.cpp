// A commission record item's form (UpdateKZAPO_NS) and the chosen holding
// written into every item of a record (UpisIzabranogHIDsmotra).

#include "flockrecordparts.h"

#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace flock::shows {

using namespace Qt::StringLiterals;

namespace {

// Edits one item of the record held in the heads' buffer. startup() turns away changes to a
// finished record, primeRecord() ties a new item to its head, animalAccepted() fills it from the
// register once ACS is accepted, and validate() has the last word before saving. They share the
// session's buffers for heads, items and animals, so the heads' buffer must already stand on the
// right record when the form opens.
class ItemForm : public ui::FormWindow
{
public:
    ItemForm(const ui::ProcedureCall &call, const FlockRecordTables &t) : FormWindow(call), m_t(t) {}

protected:
    // A name the table lacks gives a negative index, which the fill loop in animalAccepted() tests
    // for.
    int f(const char *name) const { return m_t.items->fieldIndex(name); }
    QVariant head(const char *name) const { return valueOf(*session(), *m_t.heads, name); }
    QVariant item(const char *name) const { return valueOf(*session(), *m_t.items, name); }

    void declare() override
    {
        const FlockShowWords &words = m_t.words();
        const data::TableDef &animals = *m_t.animal;
        setTable(*m_t.items, u"Form KZAPO_NS"_s);
        addTab(u"&1) General"_s);
        entry(u"REDBR:"_s, f("REDBR"), u"@n13"_s);
        // The program's words decide whether the tattoo stands before or after ACS; the two
        // opposite tests declare it exactly once.
        if (words.formTattooFirst)
            entry(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
        // The typed identifier is looked up by the register's ACS key but stored in the item's ID.
        // Acceptance then runs animalAccepted(), which reads the register row from the animal
        // buffer.
        ui::FieldLookup animal;
        animal.code = {&animals, animals.fieldIndex("ACS")};
        animal.key = animals.keyIndex("PO_ACS");
        animal.picker = u"IzaberiOvcuVID"_s;
        entry(u"ACS"_s, f("ID"), u"@s20"_s).lookup(animal).onAccepted([this](ui::FormField &) { return animalAccepted(); });
        if (!words.formTattooFirst)
            entry(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
        entry(u"Tip:"_s, f("OCENATIP"), u"@n4.1b"_s);
        entry(u"Oblik:"_s, f("OCENAOBLIK"), u"@n4.1b"_s);
        entry(u"Težina (kg):"_s, f("MASA"), words.itemAmountPicture);
        entry(words.formYield, f("VUNA_MLEKO"), words.itemAmountPicture);
        // Each pair is the label and the stored value, so "---" stores the program's own
        // formNoClass rather than the dashes.
        optionGroup(u"KLASA"_s, f("KLASA"),
                    {{u"E"_s, u"E"_s}, {u"I"_s, u"I"_s}, {u"IA"_s, u"IA"_s}, {u"II"_s, u"II"_s}, {u"III"_s, u"III"_s},
                     {u"---"_s, words.formNoClass}});
        entry(u"HB"_s, f("HB"), u"@s13"_s);
        date(u"DATUMR:"_s, f("DATUMR"), words.itemDatePicture);
        entry(u"REGBR:"_s, f("REGBR"), u"@s20"_s);
        entry(u"TETOVIR O"_s, f("TETOVIR_O"), u"@s15"_s);
        entry(u"TETOVIR M:"_s, f("TETOVIR_M"), u"@s15"_s);
        entry(u"HB O:"_s, f("HB_O"), u"@s15"_s);
        entry(u"HB M:"_s, f("HB_M"), u"@s15"_s);
        entry(u"ID O:"_s, f("ID_O"), u"@s20"_s);
        entry(u"ID M:"_s, f("ID_M"), u"@s20"_s);
        date(u"DATUM PJ:"_s, f("DATUM_PJ"), words.itemBlankDatePicture);
        entry(u"NAPOMENA:"_s, f("NAPOMENA"), u"@s30"_s);
        entry(u"STARI ID:"_s, f("STARI_ID"), u"@s20"_s);
        date(u"DATUM REMARKIRANJA"_s, f("DATUM_REMARK"), words.itemBlankDatePicture);
        // The stored numbers 1 to 4 are the range validate() accepts; a new category needs both
        // places changed.
        optionGroup(u"Kategorija"_s, f("VRSTA"),
                    {{words.grownFemale, 1}, {u"ŠILJEŽE"_s, 2}, {words.grownMale, 3}, {u"PODMLADAK"_s, 4}});
        optionGroup(u"POL"_s, f("POL"), {{u"Ž"_s, u"Ž"_s}, {u"M"_s, u"M"_s}});
        // The order here is the order on the screen, and each prompt is tied to its column by
        // name. Mind the two girths: OBIMGRUDI1 is the chest, OBIM1 the shin.
        const std::pair<QString, const char *> measures[] = {
            {u"Visina grebena:"_s, "VG1"},         {u"Dužina trupa:"_s, "DT1"},       {u"Širina grudi:"_s, "SG1"},
            {u"Dubina grudi:"_s, "DG1"},           {u"Obim grudi:"_s, "OBIMGRUDI1"},  {u"Obim pred. cev.:"_s, "OBIM1"},
            {u"Obim testisa:"_s, "OBIMTESTISA1"}, {u"Širina karlice:"_s, "SIRINAKARLICE1"}};
        for (const auto &[prompt, field] : measures)
            entry(prompt, f(field), u"@n3b"_s);
        checkBox(u"Rogovi:"_s, f("ROGOVI1"));
    }

    int startup() override
    {
        const ui::RequestCode r = formRequest();
        // A null GOTOV reads as 0 and leaves the record open. A finished record can still be
        // viewed.
        if (r != ui::RequestCode::View && head("GOTOV").toInt() != 0) {
            QApplication::beep();
            ui::MessageBox::show(u"Zapisnik je gotov, nemate pravo da ga menjate!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, window());
            // Returning non-zero before the base startup ends the form without opening it; 0 means
            // started.
            return 1;
        }
        const int started = FormWindow::startup();
        if (started == 0 && m_t.words().formHelpHidden && helpButton())
            helpButton()->hide();
        // Kept so that validate() can tell on a change whether the item still names the same
        // sheep.
        m_openedId = item("ID").toString().trimmed();
        return started;
    }

    // An item its record cannot hold stays on the screen: one without a
    // category (counted nowhere, numbered nowhere), and one naming a sheep of
    // another breed than the record's, whose register the numbering would
    // give this record's scores and class. An item's own sheep, kept on a
    // change, is not read again.
    bool validate() override
    {
        // Other requests, such as a view or a delete, have no entered values to check.
        const ui::RequestCode r = formRequest();
        if (r != ui::RequestCode::Insert && r != ui::RequestCode::Change)
            return true;
        const FlockShowWords &words = m_t.words();
        // An item with no option chosen reads as 0 and is refused here, as is a stored value such
        // as 5.
        const int category = item("VRSTA").toInt();
        if (category < 1 || category > 4) {
            QApplication::beep();
            ui::MessageBox::show(u"Kategorija: grlo nema kategoriju. Izaberite %1, ŠILJEŽE, %2 ili PODMLADAK."_s.arg(
                                     words.grownFemale, words.grownMale),
                                 QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
            if (ui::FormField *group = field(f("VRSTA")); group && group->widget())
                group->widget()->setFocus();
            return false;
        }
        const QString id = item("ID").toString().trimmed();
        // An item without an identifier has no register row to compare with and passes. On a
        // change the case is ignored: an item opened as "ab12" and saved as "AB12" counts as the
        // same sheep.
        if (id.isEmpty() || (r == ui::RequestCode::Change && id.compare(m_openedId, Qt::CaseInsensitive) == 0))
            return true;
        // The breed is read by the item's own ID, not from the animal buffer, which may stand on
        // another sheep if the ID was typed or changed later.
        data::Statement st(*session(), u"SELECT RASA FROM {%1} WHERE ACS = :acs"_s.arg(common::label(*m_t.animal)));
        st.bind(u"acs"_s, id);
        // A failed read must not pass for a missing sheep, which is let through below, so the item
        // stays on the screen.
        if (const data::Result read = st.exec(); !read) {
            ui::MessageBox::show(u"Stavka nije upisana: rasa grla nije pročitana iz matične evidencije. "
                                 "Uneti podaci su ostali u prozoru; pokušajte ponovo.\n"_s
                                     + read.error().engineWords(),
                                 QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true, window());
            return false;
        }
        // An ID the register does not hold gives no row and is accepted. A null breed compares as
        // empty text, so it differs from a record that has a breed.
        if (st.next() && st.value(0).toString().trimmed() != head("RASA").toString().trimmed()) {
            QApplication::beep();
            ui::FormField *acs = field(f("ID"));
            ui::showRefusal(acs ? qobject_cast<QLineEdit *>(acs->widget()) : nullptr,
                            u"Rasa grla nije ista kao na komisijskom zapisniku!"_s, QString());
            return false;
        }
        return true;
    }

    // A new item belongs to the record in the heads' buffer.
    void primeRecord() override
    {
        // RASA comes along with the identifying fields, so the item starts with the breed its
        // sheep will be checked against.
        for (const char *field : {"GODINA", "OZNAKA", "SH_VLASNIKA", "RASA"})
            setValueOf(*session(), *m_t.items, field, head(field));
    }

private:
    // A new item of the chosen animal: refused for another breed than the record's, else filled from the register.
    bool animalAccepted()
    {
        // An existing item is not refilled when its ACS changes. While the form accepts all its
        // fields together, a fill would overwrite values the user has typed over the register's.
        if (formRequest() != ui::RequestCode::Insert || isAcceptingAll())
            return true;
        data::Session &s = *session();
        const QString id = item("ID").toString().trimmed();
        const QString chosen = valueOf(s, *m_t.animal, "ACS").toString().trimmed();
        // The buffered breed counts only if the buffer holds the sheep just typed; otherwise the
        // comparison is left to validate().
        if (chosen.compare(id, Qt::CaseInsensitive) == 0
            && valueOf(s, *m_t.animal, "RASA").toString().trimmed() != head("RASA").toString().trimmed()) {
            // Told over the tattoo: the animal is picked again by it.
            ui::FormField *tattoo = field(f("TETOVIR"));
            ui::showRefusal(tattoo ? qobject_cast<QLineEdit *>(tattoo->widget()) : nullptr,
                            u"Rasa grla nije ista kao na komisijskom zapisniku!"_s, QString());
            // The field counts as accepted although nothing was filled; validate() repeats the
            // breed check before the item can be saved.
            return true;
        }
        FlockRecords records(s, m_t.recordProfile(), core::Clock::current());
        data::Result read;
        // The read's outcome comes back apart from the list, so a failure is not mistaken for a
        // sheep with nothing to fill.
        const QList<std::pair<QString, QVariant>> fill = records.itemFill(headKey(s, m_t), head("DATUM").toInt(), id, &read);
        if (!read) {
            // Nothing filled: an item half filled would be saved with another animal's parents or yield.
            ui::MessageBox::show(u"Stavka nije popunjena podacima grla: podaci grla nisu pročitani iz matične evidencije. "
                                 "Uneti podaci su ostali u prozoru; potvrdite ACS ponovo ili pokušajte kasnije.\n"_s
                                     + read.error().engineWords(),
                                 QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true, window());
            return true;
        }
        // The class already on the form is kept: "II" stays "II", while an empty one becomes "I"
        // after the fill.
        const QString klass = item("KLASA").toString().trimmed();
        data::TableAccess &items = access();
        const int mark = f("OZNAKA"), classField = f("KLASA"), holdingAddress = f("HIDADRESA"),
                  holdingPlace = f("HIDMESTO");
        for (const auto &[column, value] : fill) {
            const int field = m_t.items->fieldIndex(column.toLatin1().constData());
            // Columns the items table lacks are passed over. The mark is left alone because it
            // ties the item to its record, and the class is set after the loop.
            if (field < 0 || field == mark || field == classField)
                continue;
            // An empty address or place from the fill does not wipe out one the item already has.
            if ((field == holdingAddress || field == holdingPlace) && value.toString().isEmpty())
                continue;
            (void)items.setSqlValue(field, value);
        }
        setValueOf(s, *m_t.items, "KLASA", klass.isEmpty() ? u"I"_s : klass);
        // The loop does not hold back GODINA, so the year is put back from the head to keep the
        // item in its record.
        setValueOf(s, *m_t.items, "GODINA", head("GODINA"));
        refresh();
        return true;
    }

    // Held by reference, so the tables must outlive the form.
    const FlockRecordTables &m_t;
    QString m_openedId;
};

// UpisIzabranogHIDsmotra, "IZABERI HID": the typed holding (any owner's row
// of that identifier) into every item of the record in the heads' buffer.
class ChosenHolding : public ui::WindowController
{
public:
    ChosenHolding(const ui::ProcedureCall &call, const FlockRecordTables &t)
        : WindowController(call, ui::ProcedureKind::Form), m_t(t)
    {
    }

protected:
    // Builds the window by hand instead of through a form's declarations. OK writes and closes
    // with Completed; Cancel closes without writing.
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"IZABERI HID"_s);
        m_hid = new QLineEdit(page);
        m_hid->setObjectName(u"IZABRANIHID"_s);
        // Qt cuts longer typed or pasted text to 12 characters, so write() gets no more than that.
        m_hid->setMaxLength(12);
        auto *prompt = new QLabel(u"HID:"_s, page);
        prompt->setBuddy(m_hid);
        auto *field = new QHBoxLayout;
        field->addWidget(prompt);
        field->addWidget(m_hid);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(field);
        layout->addWidget(new QLabel(u"UNETI HID BIĆE UPISAN SVIM GRLIMA."_s, page));
        layout->addLayout(buttons);
        setWidget(page);
        // The write comes first because it reads the entry. The window closes after it whatever
        // the outcome, so another try means opening it again.
        connect(ok, &QPushButton::clicked, this, [this] {
            write();
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void write()
    {
        // The record is the one in the heads' buffer at the moment OK is pressed.
        FlockRecords records(*session(), m_t.recordProfile(), core::Clock::current());
        bool found = false;
        const common::shows::StepResult r =
            records.fillChosenHolding(headKey(*session(), m_t), m_hid->text(), u"N"_s, &found);
        // An unknown holding is not an error of the step: r is ok and found stays false, so both
        // must be tested to tell the three outcomes apart.
        if (r.ok() && !found)
            ui::MessageBox::show(u"Izabrani HID ne postoji u bazi HIDova!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, window());
        else if (r.ok())
            ui::MessageBox::show(u"Uspesno upisani HID brojevi"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                 false, window());
        else
            ui::MessageBox::show(r.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
        // The items are announced as changed only after a successful write; an unknown holding or
        // a failure announces nothing.
        if (r.ok() && found)
            session()->changed({m_t.items, data::Change::Changed, {}});
    }

    const FlockRecordTables &m_t;
    // Owned by the page through Qt's parent link, and null until startup() has built it.
    QLineEdit *m_hid = nullptr;
};

} // namespace

// Needs the record's head in the heads' buffer, and for a change or view the item in its own. The
// result is the response the form ended with.
ui::ResponseCode itemForm(const ui::ProcedureCall &call, const FlockRecordTables &t)
{
    return (new ItemForm(call, t))->execute();
}

// Needs the record's head in the heads' buffer; its items need not be loaded.
ui::ResponseCode chosenHolding(const ui::ProcedureCall &call, const FlockRecordTables &t)
{
    return (new ChosenHolding(call, t))->execute();
}

} // namespace flock::shows
