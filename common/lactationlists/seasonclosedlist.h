/*
 * Works through the application-wide ui::Period: the period window writes it, the list's filter
 * reads it through named values, and the print reads it while being constructed. The list names
 * the period window as its question and the owner fill as its preparation, and its print action
 * builds a report that joins each lactation to its animal, owner and place. The profile, member
 * and filter functions only describe the list; declareClosedList and ClosedLactationList make a
 * working one of them. A program's choices lie in one static rules object per type parameter,
 * written at registration and read when the windows and prints run, so registration has to come
 * first.
 */
#pragma once
// The closed lactations of a season recording, a member of the family of
// closed-lactation lists (closedlactationlist.h), declared once over a
// program's record types of its tables:
//
//   OdrediPeriodLakt       the period, the report date, the regional
//                          organisation and the breed the list works on
//   SpisakLaktacija        the lactations closed in the period whose animal
//                          now belongs to an owner of the organisation's
//                          places and is of the breed, counted by the database
//   IspisSpiskaLaktacija   their print per owner with the parents, "UKUPNO:"
//                          and "PROSEK:" under each owner and over the whole
//                          print, and the organisations' signature places
//
// Before it lists, the list gives the lactations without an owner code the
// code of their animal's present owner. The types are those of the
// lactation windows (seasonwindows.h) and further
//
//   using Office = Sluzbe; using Breed = Rase;
//   static constexpr int officeByCode = Sluzbe::Key::PO_SHSLUZBE, breedByName = Rase::Key::PO_RASI;

#include "closedlactationlist.h"
#include "seasonwindows.h"

#include "common/frame/dateentry.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>

namespace common::lactation {

// What a program's closed lactations do beyond the family's common ways.
struct SeasonClosedRules
{
    // A parent's missing herd-book number is its own row's, found by the ID
    // the animal keeps; otherwise by its tattoo under the animal's owner.
    bool parentsById = false;
    // Said when OK meets an end before the start; empty: the window just
    // stays open.
    QString refusedPeriod = {};
    // The list's "&ISPIS" hands its query to the print; otherwise the print
    // keeps to its own filter.
    bool printsListQuery = true;
};

namespace Internal {

template<class T>
SeasonClosedRules &seasonClosedDeclared()
{
    // One object per T, returned by reference so that the registration can overwrite it. Until
    // then the defaults hold: parents sought by tattoo, no message for a refused period, and the
    // list's query handed to the print.
    static SeasonClosedRules rules;
    return rules;
}

// The prompts are UTF-8 literals: "Datum izveštaja:" holds a two-byte letter that a Latin-1
// conversion would show as two characters.
inline QString periodPrompt(const char *text)
{
    return QString::fromUtf8(text);
}

// "ODREDI PERIOD ZA PREGLED": the period, the report date (today when it
// opens), the regional organisation and the breed, each code looked up.
template<class T>
class SeasonPeriodWindow : public ui::WindowController
{
public:
    explicit SeasonPeriodWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    // Builds the window from the shared period. The checked texts are set before the signals are
    // connected, so that leaving an unchanged field later starts no lookup.
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        // Today's date goes into the shared period at once and so stays there even when the window
        // is cancelled. The other values are stored only by accept().
        p.reportDate = state.today();
        state.setPeriod(p);
        setWindowTitle(QStringLiteral("ODREDI PERIOD ZA PREGLED"));
        auto *w = new QWidget;
        auto *grid = new QGridLayout(w);
        // Makes one prompt and date field, and returns the field for the member that accept()
        // reads. The name also gives the button its object name: "from" leads to "fromCalendar".
        // The report date gets no calendar button.
        const auto dateRow = [&](int row, const char *prompt, const char *name, qint32 day, bool calendar) {
            auto *entry = new common::DateEntry(w);
            entry->setObjectName(QString::fromLatin1(name));
            entry->setDay(day);
            grid->addWidget(new QLabel(periodPrompt(prompt), w), row, 0);
            grid->addWidget(entry, row, 1);
            if (calendar) {
                auto *button = ui::namedButton(QStringLiteral("..."), QString::fromLatin1(name) + QStringLiteral("Calendar"), w);
                grid->addWidget(button, row, 2);
                // The field's pointer is captured by value because the click comes long after this
                // lambda's locals are gone. A calendar left without a choice returns no value, and
                // the field keeps its day.
                connect(button, &QPushButton::clicked, this, [this, entry] {
                    if (const std::optional<qint32> chosen = ui::CalendarDialog::selectDate(entry->day(), window()))
                        entry->setDay(*chosen);
                });
            }
            return entry;
        };
        m_from = dateRow(0, "Od datuma:", "from", p.from, true);
        m_to = dateRow(1, "Do datuma:", "to", p.to, true);
        m_report = dateRow(2, "Datum izveštaja:", "reportDate", p.reportDate, false);
        // The code is shown with two digits, so a stored "7" appears as "07", while an empty one
        // stays empty. An empty field accepted earlier was stored as "0" and therefore comes back
        // as "00".
        m_office = new QLineEdit(p.regionalOffice.trimmed().isEmpty() ? QString()
                                                                       : QStringLiteral("%1").arg(p.regionalOffice.toInt(), 2, 10, QLatin1Char('0')),
                                 w);
        m_office->setObjectName(QStringLiteral("office"));
        m_office->setMaxLength(2);
        m_officeName = new QLabel(w);
        m_officeName->setObjectName(QStringLiteral("officeName"));
        m_officeName->setMinimumWidth(220);
        auto *officeButton = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickOffice"), w);
        grid->addWidget(new QLabel(periodPrompt("Reg. organizacija:"), w), 3, 0);
        grid->addWidget(m_office, 3, 1);
        grid->addWidget(officeButton, 3, 2);
        grid->addWidget(m_officeName, 3, 3);
        m_breed = new QLineEdit(p.breed, w);
        m_breed->setObjectName(QStringLiteral("breed"));
        m_breed->setMaxLength(25);
        auto *breedButton = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickBreed"), w);
        grid->addWidget(new QLabel(periodPrompt("Rasa:"), w), 4, 0);
        grid->addWidget(m_breed, 4, 1, 1, 1);
        grid->addWidget(breedButton, 4, 2);
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        ok->setToolTip(QStringLiteral("Accept operation"));
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        grid->addLayout(ui::buttonRow({ok, cancel}), 5, 0, 1, 4);
        setWidget(w);
        // What the window opens with counts as already checked; only a text that differs from it
        // is looked up by the handlers below.
        m_checkedOffice = m_office->text().trimmed();
        m_checkedBreed = m_breed->text().trimmed();
        showOffice();
        // Qt sends editingFinished on Enter as well as on loss of focus, so a handler can run more
        // than once for one entry; the comparison with the checked text makes the repeats
        // harmless.
        connect(m_office, &QLineEdit::editingFinished, this, [this] { officeAccepted(); });
        connect(m_breed, &QLineEdit::editingFinished, this, [this] { breedAccepted(); });
        connect(officeButton, &QPushButton::clicked, this, [this] { pickOffice(); });
        connect(breedButton, &QPushButton::clicked, this, [this] { pickBreed(); });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    using Office = typename T::Office;
    using Breed = typename T::Breed;

    // Clears the session's Office record, sets the code and fetches by the code's key. A found row
    // stays in that record, which is where showOffice() takes the name from. The field's two
    // characters keep the code well within qint16.
    bool officeExists(int code)
    {
        data::Session &s = *session();
        Office &o = s.template record<Office>();
        o = Office();
        o.SH_SLUZBE = qint16(code);
        return s.template access<Office>().open() && s.template access<Office>().fetch(T::officeByCode);
    }

    void showOffice()
    {
        const QString code = m_office->text().trimmed();
        // The order of the operands matters: officeExists() must have loaded the record before
        // NAZIV1 is read. An empty or unknown code clears the name rather than leaving the former
        // one beside it.
        m_officeName->setText(!code.isEmpty() && officeExists(code.toInt())
                                  ? session()->template record<Office>().NAZIV1.trimmed()
                                  : QString());
    }

    // The session's Office record carries the code both ways: the typed code is put in before the
    // browse is called, and the chosen one is read from it afterwards. Without a choice the field
    // is left as typed and the result is false.
    bool pickOffice()
    {
        session()->template record<Office>().SH_SLUZBE = qint16(m_office->text().trimmed().toInt());
        if (callProcedure(QStringLiteral("BrowseSluzbe"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_office->setText(QStringLiteral("%1").arg(int(session()->template record<Office>().SH_SLUZBE), 2, 10, QLatin1Char('0')));
        // The chosen code counts as checked, so the next editingFinished does not look it up
        // again. It is compared as formatted text, hence "07" and not 7.
        m_checkedOffice = m_office->text().trimmed();
        showOffice();
        return true;
    }

    // Checks a changed code and opens the browse for an unknown one. Text that reads as 0, the
    // empty field included, opens no browse.
    void officeAccepted()
    {
        const QString code = m_office->text().trimmed();
        if (code == m_checkedOffice)
            return;
        // Remembered before the lookup, because the browse takes the focus from the field and can
        // set off editingFinished again; that nested call then finds nothing changed and returns.
        m_checkedOffice = code;
        // Evaluated from left to right: the browse opens only for a nonzero code that the table
        // lacks, and the focus goes back only when that browse gave no choice.
        if (code.toInt() != 0 && !officeExists(code.toInt()) && !pickOffice())
            m_office->setFocus();
        showOffice();
    }

    // The same exchange as pickOffice(), through the session's Breed record and with the name
    // itself as the key, so no formatting is needed on the way back.
    bool pickBreed()
    {
        session()->template record<Breed>().RASA = m_breed->text().trimmed();
        if (callProcedure(QStringLiteral("BrowseRase"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_breed->setText(session()->template record<Breed>().RASA.trimmed());
        m_checkedBreed = m_breed->text().trimmed();
        return true;
    }

    // Follows officeAccepted() for the breed: the new text is remembered first, then fetched by
    // name, and the browse opens when there is no such row. An empty breed is accepted without a
    // lookup.
    void breedAccepted()
    {
        const QString breed = m_breed->text().trimmed();
        if (breed == m_checkedBreed)
            return;
        m_checkedBreed = breed;
        if (breed.isEmpty())
            return;
        data::Session &s = *session();
        Breed &b = s.template record<Breed>();
        // The record is cleared so that nothing of a formerly read breed remains beside the name
        // now sought.
        b = Breed();
        b.RASA = breed;
        if (!(s.template access<Breed>().open() && s.template access<Breed>().fetch(T::breedByName)) && !pickBreed())
            m_breed->setFocus();
    }

    // Checks the fields, refuses a reversed period, stores everything in the shared period and
    // only then finishes. A caller that gets Completed can thus read the new values at once.
    void accept()
    {
        // OK can be reached by its shortcut while an edited field still has the focus, before
        // editingFinished has come. Both checks are therefore run here too; for texts already
        // checked they return at once.
        officeAccepted();
        breedAccepted();
        const qint32 from = m_from->day();
        const qint32 to = m_to->day();
        // Equal dates pass and give a period of one day. Nothing has been stored yet, so a refusal
        // leaves the shared period's dates, office and breed as they were.
        if (from > to) {   // the window stays open
            if (const QString &told = seasonClosedDeclared<T>().refusedPeriod; !told.isEmpty())
                seasonMessage(told, true, window());
            return;
        }
        ui::AppState &state = ui::AppState::instance();
        // Starts from the present shared period, so that values this window does not edit survive
        // the write.
        ui::Period p = state.period();
        p.from = from;
        p.to = to;
        p.reportDate = m_report->day();
        // The code is stored as a plain number: "07" becomes "7" and an empty field "0". Its
        // readers convert it with toInt(), so the leading zero is needed for display only.
        p.regionalOffice = QString::number(m_office->text().trimmed().toInt());
        p.breed = m_breed->text().trimmed();
        state.setPeriod(p);
        finish(ui::ResponseCode::Completed);
    }

    // The fields are children of the widget made in startup(), which deletes them through Qt's
    // parentage; before startup() these pointers are null.
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    common::DateEntry *m_report = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    QLineEdit *m_breed = nullptr;
    // The texts last looked up or picked, trimmed. A handler does nothing while its field still
    // equals the one kept here.
    QString m_checkedOffice, m_checkedBreed;
};

// The table's name comes from the record type's own definition, the same label that the SQL
// statements below put between braces, so a program's table names need no second listing.
template<class T>
QByteArray seasonLabel()
{
    return QByteArray(T::def().label);
}

// The family's profile over the season recording's tables.
template<class T>
ClosedListProfile seasonClosedProfile()
{
    // The field names are plain text here, unlike the L::F members used by the print, so the
    // compiler does not notice a misspelt or renamed field.
    ClosedListProfile p;
    p.closed.table = seasonLabel<typename T::Lactation>();
    // The lactation's ID meets the animal's ACS. The owner fill and the print join on the same
    // pair, so a change here concerns them too.
    p.closed.identifier = "ID";
    p.closed.number = "RBLAKT";
    p.closed.owner = "SH_VLASNIKA";
    p.closed.tattoo = "TETOVIR";
    p.closed.start = "DATUM";
    p.closed.length = "DUZINA_LAK";
    p.closed.milk = "MLEKA_KG";
    p.closed.fatKg = "MMKG";
    p.closed.fatPercent = "MM_PROC";
    p.closed.proteinKg = "PROTKG";
    p.closed.proteinPercent = "PROT_PROC";
    p.closed.closingDate = "DATUMZ";
    p.animals.table = seasonLabel<typename T::Animal>();
    p.animals.identifier = "ACS";
    p.animals.owner = "SH_VLASNIKA";
    p.owners.table = seasonLabel<typename T::Owner>();
    p.owners.code = "SH_VLASNIKA";
    p.owners.name = "IME";
    p.owners.place = "SH_MESTA";
    p.places.table = seasonLabel<typename T::Place>();
    p.places.code = "SH_MESTA";
    // Each column is a caption, a field and a picture. The caption "DATUM" stands over DATUMZ, the
    // closing date, and not over the field DATUM, which is the lactation's start.
    p.columns = {{QStringLiteral("DATUM"), "DATUMZ", QStringLiteral("@D5B")},
                 {QStringLiteral("Red.br. L."), "RBLAKT", QStringLiteral("@n2")},
                 {QStringLiteral("GODINA"), "GODINA", QStringLiteral("@n04")},
                 {QStringLiteral("TETOVIR"), "TETOVIR", QStringLiteral("@s12")},
                 {QStringLiteral("ID"), "ID", QStringLiteral("@s20")}};
    // Columns are named by caption, not by field, and must be spelt as above: "Red.br. L." stands
    // for RBLAKT. The two columns left out, TETOVIR and ID, are placed by the member's trailing
    // list.
    p.leading = {QStringLiteral("DATUM"), QStringLiteral("Red.br. L."), QStringLiteral("GODINA")};
    return p;
}

// The period's closing, the office's places and the breed, in the filter language.
template<class T>
QString seasonClosedFilter()
{
    const data::TableDef &l = T::Lactation::def();
    // oddatuma, dodatuma, SLUZBA and RASA on the right-hand sides are values that
    // declareSeasonClosedValues() supplies under exactly these names; the %-places become table
    // fields. RASA occurs as both. Both ends of the period are included: from day 100 to day 130,
    // closings on days 100 and 130 are listed.
    return QStringLiteral("(%1='Z' AND %2>=oddatuma AND %2<=dodatuma AND %3=SLUZBA AND %4=RASA)")
        .arg(seasonField(l, "STATUSL"), seasonField(l, "DATUMZ"), seasonField(T::Place::def(), "SH_SLUZBE"),
             seasonField(T::Animal::def(), "RASA"));
}

template<class T>
ClosedListMember seasonClosedMember()
{
    // Holds what sets this list apart from its family. The joins and the filter belong together:
    // the filter names the place's SH_SLUZBE and the animal's RASA, so those tables have to be
    // within the list's reach.
    ClosedListMember m;
    m.title = QString::fromUtf8("SPISAK ZAKLJUČENIH LAKTACIJA");
    m.joins = ClosedJoins::OwnerPlace;
    m.orders = {{QStringLiteral("&1) TETOVIR"), "PO_TETOVIRU", "SH_VLASNIKA", ui::LocatorKind::Step},
                {QStringLiteral("2) ID"), "PO_ID", "ID", ui::LocatorKind::Contains}};
    m.filter = seasonClosedFilter<T>();
    m.ownerHeader = QStringLiteral("VLASNIK");
    m.count = true;
    m.countCaption = QStringLiteral("UKUPNO:");
    m.queryFamily = QStringLiteral("SpisakLaktacija");
    m.fullQuery = false;
    m.queryButton = QStringLiteral("&UPIT");
    m.yieldsGroup = QString::fromUtf8("P R O I Z V O D NJ A  M L E K A");
    m.yields = {{QStringLiteral("DUZINA LAKTACIJE"), "DUZINA_LAK", QStringLiteral("@n-7")},
                {QStringLiteral("MLEKA (KG)"), "MLEKA_KG", QStringLiteral("@n7")},
                {QStringLiteral("MM (kg)"), "MMKG", QStringLiteral("@n10.2")},
                {QStringLiteral("MM %"), "MM_PROC", QStringLiteral("@n10.2")},
                {QStringLiteral("PROT (kg)"), "PROTKG", QStringLiteral("@n10.2")},
                {QStringLiteral("PROT. %"), "PROT_PROC", QStringLiteral("@n10.2")}};
    // These captions complete the profile's leading ones, so that each of its five columns is
    // placed exactly once.
    m.trailing = {QStringLiteral("TETOVIR"), QStringLiteral("ID")};
    return m;
}

} // namespace Internal

// Gives every lactation without an owner code its animal's present owner's
// code; a failure is the statement's.
template<class T>
data::Result fillSeasonLactationOwners(data::Session &s)
{
    const QString l = QString::fromLatin1(T::Lactation::def().label);
    // EXISTS keeps a lactation with no animal row out of the update; without it the subselect
    // would yield NULL and overwrite the empty code. Codes already entered are left alone, even
    // where they differ from the animal's present owner. An animal that itself has no owner code
    // leaves its lactations without one, and they are picked up again the next time.
    data::Statement st(s, QStringLiteral("UPDATE {%1} SET SH_VLASNIKA = (SELECT a.SH_VLASNIKA FROM {%2} a WHERE a.ACS = {%1}.ID)"
                                         " WHERE (SH_VLASNIKA IS NULL OR SH_VLASNIKA = '')"
                                         " AND EXISTS (SELECT 1 FROM {%2} a WHERE a.ACS = {%1}.ID)")
                              .arg(l, QString::fromLatin1(T::Animal::def().label)));
    return st.execInTransaction();
}

// "Spisak zaključanih laktacija": the period's closed lactations of the
// office and the breed (and the list's query), one owner a page.
template<class T>
class SeasonClosedPrint
{
public:
    // The period must be set before construction: the definition puts its dates, breed and office
    // name into fixed texts, and the base filter takes its values from it. A later change of the
    // shared period does not reach this print.
    SeasonClosedPrint(data::Session &session, const QString &query, const SeasonSheetTexts &texts)
        : m_print(session, T::Lactation::def(), definition(session, texts))
    {
        using J = data::View::Join;
        using L = typename T::Lactation;
        using A = typename T::Animal;
        using O = typename T::Owner;
        using P = typename T::Place;
        data::View &v = m_print.view();
        // Each join returns the table's number in the view, which later joins, the order and the
        // filter use; 0 is the lactation table itself. The last argument names the table that the
        // left-hand field belongs to.
        const int animal = v.join(A::def(), J::LeftOuter, {{L::F::ID.index, A::F::ACS.index}});
        const int owner = v.join(O::def(), J::LeftOuter, {{A::F::SH_VLASNIKA.index, O::F::SH_VLASNIKA.index}}, animal);
        const int place = v.join(P::def(), J::LeftOuter, {{O::F::SH_MESTA.index, P::F::SH_MESTA.index}}, owner);
        // The animal's owner has to come first, since both the page group and the numbering change
        // with it; in another order one owner's rows would fall into several groups. The
        // lactation's own owner code, which may be a former one, only orders rows within the
        // group.
        v.orderBy({{animal, A::F::SH_VLASNIKA.index}, {0, L::F::SH_VLASNIKA.index}, {0, L::F::TETOVIR.index},
                   {0, L::F::ID.index}, {0, L::F::GODINA.index}, {0, L::F::RBLAKT.index}});
        const ui::Period p = ui::AppState::instance().period();
        using C = data::Condition;
        // The same conditions as seasonClosedFilter(), here with fixed values in place of names. A
        // change to one has to be made in the other, or the print and the list will show different
        // lactations.
        m_print.setBaseFilter(C::compare(0, L::F::STATUSL.index, C::Op::Equal, QStringLiteral("Z"))
                              && C::compare(0, L::F::DATUMZ.index, C::Op::GreaterOrEqual, p.from)
                              && C::compare(0, L::F::DATUMZ.index, C::Op::LessOrEqual, p.to)
                              && C::compare(place, P::F::SH_SLUZBE.index, C::Op::Equal, p.regionalOffice.toInt())
                              && C::compare(animal, A::F::RASA.index, C::Op::Equal, p.breed));
        // Comes on top of the base filter; it is empty when the print is called as a procedure of
        // its own or the rules keep the list's query out.
        m_print.request().pendingFilter = query;
        data::Session *s = &session;
        const QString ownerName = field<A>("SH_VLASNIKA");
        // The callback keeps the session's address and this object's, so both must stay in place
        // until the report has run. It supplies the values that no table field holds: the row
        // number and the six of the parents.
        m_print.onRecord([s, ownerName, this](report::ReportEngine &e, const report::Row &row) {
            const QString code = row.value(ownerName).toString().trimmed();
            // Numbering starts again with each owner: rows of owners A, A, B get 1, 2, 1. Rows
            // without an owner code equal the initial empty group and still begin at 1, because
            // the number starts from 0.
            if (code != m_group) {
                m_group = code;
                m_number = 0;
            }
            e.setValue(QStringLiteral("RBR"), ++m_number);
            parents(*s, e, row);
        });
    }

    report::ViewReport &print() { return m_print; }

    // Static, as is definition(), because it is called while m_print is still being initialised.
    static QString firmName()
    {
        return ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed();
    }

private:
    template<class R>
    static QString field(const char *name)
    {
        // Gives the name under which a field is found in a report row. The items, totals and group
        // use the same function, so they agree on it.
        return Internal::seasonField(R::def(), name);
    }

    // The parents' tattoo, herd-book number and ID as the animal keeps them;
    // a missing number or ID from the parent's own row: by the ID kept where
    // the rules say so, else by the tattoo under the same owner.
    static void parents(data::Session &s, report::ReportEngine &e, const report::Row &row)
    {
        using A = typename T::Animal;
        const bool byId = Internal::seasonClosedDeclared<T>().parentsById;
        // The owner of the printed animal, not of the parent: the search by tattoo finds a parent
        // only while it stands under that same owner code.
        const QString owner = row.value(field<A>("SH_VLASNIKA")).toString().trimmed();
        // The prefix makes the names of the report values: "O" gives OTET, OHB and OID, "M" gives
        // MTET, MHB and MID. The detail band asks for exactly these.
        const struct { const char *tattoo, *herdBook, *id, *prefix; } sides[] = {
            {"TETOVIR_O", "HBOCA", "O_ID", "O"}, {"TETOVIR_M", "HBMAJKE", "M_ID", "M"}};
        for (const auto &side : sides) {
            const QString tattoo = row.value(field<A>(side.tattoo)).toString().trimmed();
            QString herdBook = row.value(field<A>(side.herdBook)).toString().trimmed();
            QString id = row.value(field<A>(side.id)).toString().trimmed();
            // In this mode only the herd-book number is looked up. A missing ID stays empty, since
            // the ID is the very thing the parent is sought by, and the tattoo is not tried
            // instead.
            if (byId) {
                if (herdBook.isEmpty() && !id.isEmpty()) {
                    data::Statement st(s, QStringLiteral("SELECT HB FROM {%1} WHERE ACS = :id").arg(QString::fromLatin1(A::def().label)));
                    st.bind(QStringLiteral("id"), id);
                    // A failed statement or an unknown parent leaves the number empty and the
                    // print goes on.
                    if (st.exec() && st.next())
                        herdBook = st.value(0).toString().trimmed();
                }
            } else if ((herdBook.isEmpty() || id.isEmpty()) && !tattoo.isEmpty()) {
                data::Statement st(s, QStringLiteral("SELECT HB, ACS FROM {%1} WHERE SH_VLASNIKA = :o AND TETOVIR = :t")
                                          .arg(QString::fromLatin1(A::def().label)));
                st.bind(QStringLiteral("o"), owner);
                st.bind(QStringLiteral("t"), tattoo);
                if (st.exec() && st.next()) {
                    // What the animal keeps goes before the parent's row. With a herd-book number
                    // kept and the ID missing, only the ID is taken from ACS, even if the row's HB
                    // differs.
                    if (herdBook.isEmpty())
                        herdBook = st.value(0).toString().trimmed();
                    if (id.isEmpty())
                        id = st.value(1).toString().trimmed();
                }
            }
            const QString p = QString::fromLatin1(side.prefix);
            // Set for both parents on each row, empty values included, so that a row does not show
            // the parents of the row before it.
            e.setValue(p + QStringLiteral("TET"), tattoo);
            e.setValue(p + QStringLiteral("HB"), herdBook);
            e.setValue(p + QStringLiteral("ID"), id);
        }
    }

    // Lays out the report and fixes its texts. The x positions of the titles and of the detail and
    // total items are separate tables that have to be moved together to stay in line.
    static report::ReportDefinition definition(data::Session &s, const SeasonSheetTexts &texts)
    {
        using report::Band;
        using report::Item;
        using report::TotalKind;
        using report::TotalScope;
        using L = typename T::Lactation;
        using A = typename T::Animal;
        const ui::Period p = ui::AppState::instance().period();
        QString officeName;
        {
            // The name is read from the table and not from the session's Office record, so it does
            // not depend on the period window having just run. An unknown office leaves the
            // signature place without a name.
            data::Statement st(s, QStringLiteral("SELECT NAZIV1 FROM {%1} WHERE SH_SLUZBE = :s")
                                      .arg(QString::fromLatin1(T::Office::def().label)));
            st.bind(QStringLiteral("s"), p.regionalOffice.toInt());
            if (st.exec() && st.next())
                officeName = st.value(0).toString().trimmed();
        }
        const auto pt = [](Item i) { return i.points(6.5); };
        // For numbers: the item needs a width as well as the alignment, which is why the
        // right-hand columns carry one in the tables below.
        const auto right = [](double x, double y, double w, const QString &name, const QString &picture) {
            return Item::field(x, y, name, picture).width(w).align(report::Align::Right).points(6.5);
        };
        report::ReportDefinition def(QStringLiteral("IspisSpiskaLaktacija"));
        def.page.orientation = QPageLayout::Landscape;
        // One present owner a page, so that the page's header names the rows' owner.
        def.addGroup({.name = QStringLiteral("owner"), .fields = {field<A>("SH_VLASNIKA")}, .pageBreakAfter = true});
        const core::Picture &day = core::Picture::cached(QStringLiteral("@d6."));
        // The height just covers the title box, which starts at 27 and is 17 high: 27 + 17 = 44. A
        // taller box needs a taller band.
        Band &h = def.addBand(Band::pageHeader(44));
        // The header shows the owner's name, address and place out of the rows, so it waits for
        // the first band, when there is a row to take them from.
        h.holdUntilFirstBand = true;
        h.add(Item::text(0, 0, firmName()).points(9).bold());
        h.add(Item::text(120, 0, texts.species).points(10).bold());
        h.add(Item::text(100, 6, QString::fromUtf8("Spisak zaključanih laktacija")).points(11).bold());
        h.add(Item::field(0, 12, field<typename T::Owner>("IME"), QStringLiteral("@s25")).points(8).bold());
        h.add(Item::field(0, 17, field<typename T::Owner>("ADRESA"), QStringLiteral("@s25")).points(8));
        h.add(Item::field(0, 22, field<typename T::Place>("NAZIV"), QStringLiteral("@s25")).points(8));
        h.add(Item::text(100, 13, QStringLiteral("U periodu od %1 do %2").arg(day.format(p.from), day.format(p.to))).points(8));
        h.add(Item::text(100, 18, p.breed).points(8));
        h.add(Item::box(0, 27, 285, 17, 0.2));
        // Each title has up to three lines: the group at 29, the top at 34 and the bottom at 39. A
        // group such as "Otac" is given only at its first column and stands for those after it up
        // to the next group.
        const struct { double x; const char *group, *top, *bottom; } titles[] = {
            {1, "", "R. br.", ""},           {9, "Grlo", "Tetovir broj", ""}, {27, "", "HB broj", ""},
            {45, "", "ID broj", ""},         {68, "", "Datum", "rođenja"},    {81, "Otac", "Tetovir broj", ""},
            {97, "", "HB broj", ""},         {113, "", "ID broj", ""},        {136, "Majka", "Tetovir broj", ""},
            {152, "", "HB broj", ""},        {168, "", "ID broj", ""},        {191, "Laktacija", "RB", ""},
            {197, "", "Datum", "jarenja"},   {210, "", "Datum", "zasuš."},    {223, "", "broj", "dana"},
            {233, "", "mleka", "(kg)"},      {245, "", "mm", "(kg)"},         {256, "", "mm%", ""},
            {265, "", "prot.", "(kg)"},      {276, "", "pr%", ""}};
        for (const auto &t : titles) {
            // Tests the first character: an empty literal begins with its terminator, so no empty
            // item is added.
            if (*t.group)
                h.add(pt(Item::text(t.x, 29, QString::fromUtf8(t.group))).bold());
            h.add(pt(Item::text(t.x, 34, QString::fromUtf8(t.top))));
            if (*t.bottom)
                h.add(pt(Item::text(t.x, 39, QString::fromUtf8(t.bottom))));
        }
        Band &d = def.addBand(Band::detail(5));
        // RBR is no table field; the record callback sets it before the row is printed, as it does
        // the parents' values below.
        d.add(right(0, 0, 7, QStringLiteral("RBR"), QStringLiteral("@n3")));
        d.add(pt(Item::field(9, 0, field<A>("TETOVIR"), QStringLiteral("@s12"))));
        d.add(pt(Item::field(27, 0, field<A>("HB"), QStringLiteral("@s13"))));
        d.add(pt(Item::field(45, 0, field<A>("ACS"), QStringLiteral("@s20"))));
        d.add(pt(Item::field(68, 0, field<A>("DATUM"), QStringLiteral("@d5b"))));
        const struct { double x; const char *name, *picture; } kin[] = {
            {81, "OTET", "@s12"}, {97, "OHB", "@s13"}, {113, "OID", "@s20"},
            {136, "MTET", "@s12"}, {152, "MHB", "@s13"}, {168, "MID", "@s20"}};
        for (const auto &k : kin)
            d.add(pt(Item::field(k.x, 0, QString::fromLatin1(k.name), QString::fromLatin1(k.picture))));
        d.add(right(190, 0, 5, field<L>("RBLAKT"), QStringLiteral("@n2")));
        d.add(pt(Item::field(197, 0, field<L>("DATUM"), QStringLiteral("@d5b"))));
        d.add(pt(Item::field(210, 0, field<L>("DATUMZ"), QStringLiteral("@d5b"))));
        d.add(right(223, 0, 8, field<L>("DUZINA_LAK"), QStringLiteral("@n3")));
        d.add(right(232, 0, 11, field<L>("MLEKA_KG"), QStringLiteral("@n5")));
        const struct { double x, w; const char *name; } amounts[] = {
            {244, 10, "MMKG"}, {255, 8, "MM_PROC"}, {264, 10, "PROTKG"}, {275, 9, "PROT_PROC"}};
        for (const auto &a : amounts)
            d.add(right(a.x, 0, a.w, field<L>(a.name), QStringLiteral("@n6.2")));

        // "UKUPNO:" and "PROSEK:" over a group or the whole print.
        const auto sums = [&](Band &b, double y, TotalScope scope) {
            // Ties a total to its range: a group total has to name the group it starts anew with,
            // while a report total runs over all the rows.
            const auto total = [&](double x, double at, double w, TotalKind kind, const QString &name,
                                   const QString &picture) {
                Item i = Item::total(x, at, kind, name, picture).width(w).align(report::Align::Right).points(6.5).bold();
                return scope == TotalScope::Group ? i.over(scope, QStringLiteral("owner")) : i.over(scope);
            };
            // Count and sums stand at y, the averages 5 lower. Under an owner y is 3, giving 3 and
            // 8; at the end of the report it is 6, giving 6 and 11, below its own title.
            b.add(pt(Item::text(1, y, QStringLiteral("UKUPNO:"))).bold());
            b.add(total(181, y, 14, TotalKind::Count, field<L>("ID"), QStringLiteral("@n5")));
            b.add(pt(Item::text(1, y + 5, QStringLiteral("PROSEK:"))).bold());
            // Percentages are averaged but not summed, as their sum says nothing. The average is
            // taken over the rows' own percentages and not weighted by milk: 3.00 and 5.00 give
            // 4.00 whatever the yields.
            const struct { double x, w; const char *name; bool summed; const char *picture; } columns[] = {
                {221, 10, "DUZINA_LAK", true, "@n6"}, {232, 11, "MLEKA_KG", true, "@n7"},
                {244, 10, "MMKG", true, "@n7.2"},     {255, 8, "MM_PROC", false, "@n6.2"},
                {264, 10, "PROTKG", true, "@n7.2"},   {275, 9, "PROT_PROC", false, "@n6.2"}};
            for (const auto &c : columns) {
                const QString name = field<L>(c.name);
                if (c.summed)
                    b.add(total(c.x, y, c.w, TotalKind::Sum, name, QString::fromLatin1(c.picture)));
                b.add(total(c.x, y + 5, c.w, TotalKind::Average, name, QStringLiteral("@n7.2")));
            }
        };
        // The band holds the totals in its upper part and the signature places from 18 down. They
        // belong to the group because each owner's pages are a paper of their own.
        Band &g = def.addBand(Band::groupFooter(QStringLiteral("owner"), 40));
        g.add(Item::line(0, 1, 285, 1, 0.2));
        sums(g, 3, TotalScope::Group);
        g.add(pt(Item::text(20, 18, QStringLiteral("Osnovna odgajivačka organizacija"))));
        g.add(Item::line(20, 30, 90, 30, 0.2));
        g.add(pt(Item::text(20, 31, firmName())));
        g.add(pt(Item::text(180, 18, QStringLiteral("Regionalna odgajivačka organizacija"))));
        g.add(Item::line(180, 30, 250, 30, 0.2));
        g.add(pt(Item::text(180, 31, officeName)));
        Band &f = def.addBand(Band::reportFooter(16));
        f.add(pt(Item::text(1, 1, QStringLiteral("UKUPNO ZA SVE:"))).bold());
        sums(f, 6, TotalScope::Report);
        Band &pf = def.addBand(Band::pageFooter(8));
        pf.add(pt(Item::text(0, 2, QStringLiteral("Strana"))));
        pf.add(pt(Item::pageNumber(12, 2)));
        return def;
    }

    report::ViewReport m_print;
    // The owner code of the rows being numbered and the last number given; the record callback
    // changes both.
    QString m_group;
    int m_number = 0;
};

// The period, the office and the breed the list's filter names.
inline void declareSeasonClosedValues(ui::ListDeclaration &d)
{
    // The values are functions and not copies, so they are read when the filter needs them. The
    // period window may therefore change the period after the list has been declared.
    d.value(QStringLiteral("oddatuma"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("dodatuma"), [] { return ui::AppState::instance().period().to; });
    d.value(QStringLiteral("SLUZBA"), [] { return ui::AppState::instance().period().regionalOffice.toInt(); });
    d.value(QStringLiteral("RASA"), [] { return ui::AppState::instance().period().breed; });
}

// SpisakLaktacija's rows, columns, orders, filter and count without its window.
template<class T>
ui::ListDeclaration seasonClosedList(const data::Dictionary &dictionary)
{
    // The filter set by declareClosedList() only names its values, so they are declared along with
    // it. No period is asked for here: the shared period has to be set by whoever uses the
    // declaration.
    ui::ListDeclaration d;
    declareClosedList(d, dictionary, Internal::seasonClosedMember<T>(), Internal::seasonClosedProfile<T>());
    declareSeasonClosedValues(d);
    return d;
}

namespace Internal {

template<class T>
ui::ResponseCode runSeasonClosedPrint(const ui::ProcedureCall &call, const QString &query)
{
    // The print cannot be built without a session, since its constructor already reads the
    // office's name; the call then counts as cancelled.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Kept in a local variable until runReport() returns, because the record callback points into
    // this object.
    SeasonClosedPrint<T> print(*call.session, query, seasonDeclared<T>().texts);
    return reportui::runReport(print.print().controller(), print.print().request(), call.caller);
}

template<class T>
ui::ResponseCode runSeasonClosedList(const ui::ProcedureCall &call)
{
    return ClosedLactationList::run(call, seasonClosedProfile<T>(), seasonClosedMember<T>(),
                                    [](ClosedLactationList &list, ui::ListDeclaration &d) {
        declareSeasonClosedValues(d);
        d.preparation.ask = QStringLiteral("OdrediPeriodLakt");
        ClosedLactationList *window = &list;
        // Captures a pointer to the list by value, as the reference parameter and d are gone when
        // this runs.
        d.preparation.fill = [window] {
            // A failed fill is told, with its code before the text, but does not stop the list:
            // true is returned either way, and the lactations concerned just stay without an owner
            // code.
            if (data::Result r = fillSeasonLactationOwners<T>(*window->session()); !r)
                seasonMessage(QStringLiteral("%1# %2").arg(r.code()).arg(r.error().message().text), true, window->window());
            return true;
        };
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [](ui::ListWindow &l, const data::FilterExpression &query) {
                      // A copy of the list's call with the list's window as caller, so that the
                      // report belongs to the list and not to the window that opened it.
                      ui::ProcedureCall c = l.call();
                      c.caller = l.window();
                      (void)runSeasonClosedPrint<T>(c, seasonClosedDeclared<T>().printsListQuery ? query.text() : QString());
                  }});
        d.action({.name = QStringLiteral("testDays"), .text = QStringLiteral("&KONTROLE"),
                  .procedure = QStringLiteral("VidiKMLEKO"), .withCurrentRow = true});
    });
}

} // namespace Internal

// Registers OdrediPeriodLakt, SpisakLaktacija and IspisSpiskaLaktacija
// (call registerSeasonLactationWindows first: the words are its).
template<class T>
void registerSeasonClosedLactations(ui::ProcedureRegistry &registry, const SeasonClosedRules &rules = {})
{
    using namespace Internal;
    // Stored before the procedures are added, since they read the rules through the same function
    // at run time. A second registration for the same T replaces the rules for both.
    seasonClosedDeclared<T>() = rules;
    // Works in the caller's session, so the Office and Breed records it fills and reads are the
    // caller's.
    registry.add({QStringLiteral("OdrediPeriodLakt"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new SeasonPeriodWindow<T>(call))->execute(); }});
    registry.add({QStringLiteral("SpisakLaktacija"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                  &runSeasonClosedList<T>});
    // Called by itself, the print asks for nothing and gets no query: it prints whatever the
    // shared period, office and breed select at that moment.
    registry.add({QStringLiteral("IspisSpiskaLaktacija"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return runSeasonClosedPrint<T>(call, QString()); }});
}

} // namespace common::lactation
