/*
 * Asks for a period, a report date, an office and a breed, and describes the list of closed
 * lactations that these values narrow down. The window checks its entries and writes them to the
 * period shared through AppState. The filter names the values as oddatuma, dodatuma, SLUZBA and
 * RASA, and the declaration at the end reads them back from that same period, so the window's OK
 * has to come before the list is read. The profile and the member give the list its tables,
 * columns, orders and totals. A separate update fills in owners missing from the lactations.
 */
#include "seasonclosedlist.h"

#include "families/flock/calvings/flocknamedrow.h"

#include "common/frame/dateentry.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/typedentry.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>

namespace flock::lactation {
namespace Internal {

namespace {

// The prompts are UTF-8 literals, such as the "š" in "Datum izveštaja:", which Latin-1 decoding
// would garble. The object names are plain ASCII and can go through fromLatin1.
QString periodPrompt(const char *text)
{
    return QString::fromUtf8(text);
}

// "ODREDI PERIOD ZA PREGLED": the period, the report date (today when it
// opens), the regional organisation and the breed, each code looked up.
class SeasonPeriodWindow : public ui::WindowController
{
public:
    // The tables and the rules are kept by reference, so they must outlive the window. The two
    // integers choose the key for each fetch: the office by its code, the breed by its name.
    SeasonPeriodWindow(const ui::ProcedureCall &call, const data::TableDef &office, int officeByCode,
                       const data::TableDef &breed, int breedByName, const SeasonClosedRules &rules)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_officeTable(office),
          m_officeByCode(officeByCode), m_breedTable(breed), m_breedByName(breedByName), m_rules(rules)
    {
    }

protected:
    // Today's date goes into the shared period at once, so it stays there even after a cancel. The
    // other values are merely shown here and reach the period in accept.
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.reportDate = state.today();
        state.setPeriod(p);
        setWindowTitle(QStringLiteral("ODREDI PERIOD ZA PREGLED"));
        auto *w = new QWidget;
        auto *grid = new QGridLayout(w);
        const auto dateRow = [&](int row, const char *prompt, const char *name, qint32 day, bool calendar) {
            auto *entry = new common::DateEntry(w);
            entry->setObjectName(QString::fromLatin1(name));
            entry->setDay(day);
            grid->addWidget(new QLabel(periodPrompt(prompt), w), row, 0);
            grid->addWidget(entry, row, 1);
            if (calendar) {
                auto *button = ui::namedButton(QStringLiteral("..."), QString::fromLatin1(name) + QStringLiteral("Calendar"), w);
                grid->addWidget(button, row, 2);
                // Runs long after startup has returned, so it captures the entry's pointer by
                // value; a reference to the local variable would dangle. A calendar closed without
                // a choice gives no value and leaves the entry as it was.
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
        // The period keeps the code as plain text, "5", and the field shows it in two digits,
        // "05". An empty code stays empty here, but accept stores an empty field as "0", which
        // shows as "00" at the next opening and still skips the lookup.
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
        auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        grid->addLayout(ui::buttonRow({ok, cancel}), 5, 0, 1, 4);
        setWidget(w);
        // The values the window opens with count as already looked up, so walking through the
        // fields opens no picker. This must follow the building of both fields and come before
        // their signals are connected.
        m_checkedOffice = m_office->text().trimmed();
        m_checkedBreed = m_breed->text().trimmed();
        showOffice();
        connect(m_office, &QLineEdit::editingFinished, this, [this] { officeAccepted(); });
        connect(m_breed, &QLineEdit::editingFinished, this, [this] { breedAccepted(); });
        connect(officeButton, &QPushButton::clicked, this, [this] { pickOffice(); });
        connect(breedButton, &QPushButton::clicked, this, [this] { pickBreed(); });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Both rows work on the session's own buffer for their table. What a read or a picker leaves
    // there is what the next call of office() or breed() sees, so take a value out before another
    // read replaces it.
    FlockNamedRow office() const { return FlockNamedRow(m_officeTable, session()->buffer(m_officeTable)); }
    FlockNamedRow breed() const { return FlockNamedRow(m_breedTable, session()->buffer(m_breedTable)); }

    // Puts the code into the cleared buffer as the key, then opens the table and fetches by that
    // key. A failed open is returned as it is, without a fetch. After a success the office's row
    // is in the buffer, where showOffice takes the name from.
    data::Result officeRead(int code)
    {
        data::Session &s = *session();
        const FlockNamedRow o = office();
        o.clear();
        o.setNumber("SH_SLUZBE", qint16(code));
        data::Result r = s.access(m_officeTable).open();
        return r ? s.access(m_officeTable).fetch(m_officeByCode) : r;
    }

    bool officeExists(int code) { return bool(officeRead(code)); }

    // Works as officeRead does, with the name as the key. Callers pass it trimmed and don't ask
    // for an empty one.
    data::Result breedRead(const QString &name)
    {
        data::Session &s = *session();
        const FlockNamedRow b = breed();
        b.clear();
        b.text("RASA") = name;
        data::Result r = s.access(m_breedTable).open();
        return r ? s.access(m_breedTable).fetch(m_breedByName) : r;
    }

    // What OK takes of a code is a row it names: a code the picker left
    // unconfirmed is refused over its field, its text kept to be mended,
    // and a row that could not be read is told with the engine's words.
    bool refusedUnknown(QLineEdit *entry, const data::Result &found, const QString &missing, const QString &unread)
    {
        if (found)
            return false;
        ui::showRefusal(entry,
                        found.code() == data::RecordNotFound
                            ? missing
                            : unread + QStringLiteral("\n")
                                  + found.error().engineWords(),
                        QString());
        return true;
    }

    // The order of the condition matters: the name is taken from the buffer just after
    // officeExists has fetched the row into it. An empty or unknown code, or a failed read, blanks
    // the label, so no earlier office's name stays beside a new code.
    void showOffice()
    {
        const QString code = m_office->text().trimmed();
        m_officeName->setText(!code.isEmpty() && officeExists(code.toInt())
                                  ? office().text("NAZIV1").trimmed()
                                  : QString());
    }

    // The buffer carries the code both ways: the typed one goes in before the call and the chosen
    // one is read from it afterwards. When nothing is chosen the field keeps its text and the
    // caller decides on the focus.
    bool pickOffice()
    {
        office().setNumber("SH_SLUZBE", qint16(m_office->text().trimmed().toInt()));
        if (callProcedure(QStringLiteral("BrowseSluzbe"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_office->setText(QStringLiteral("%1").arg(int(office().number("SH_SLUZBE")), 2, 10, QLatin1Char('0')));
        // The chosen code is noted as checked, so leaving the field afterwards doesn't look it up
        // again.
        m_checkedOffice = m_office->text().trimmed();
        showOffice();
        return true;
    }

    void officeAccepted()
    {
        const QString code = m_office->text().trimmed();
        if (code == m_checkedOffice)
            return;
        // Noted before the lookup, because a picker that takes the focus can make the field send
        // editingFinished again; that second call then finds the same text and returns.
        m_checkedOffice = code;
        // Only a code that names no row opens the picker; one that could not
        // be read is told at OK with the engine's words.
        if (code.toInt() != 0 && officeRead(code.toInt()).code() == data::RecordNotFound && !pickOffice())
            m_office->setFocus();
        // A code is shown in two digits, as the picker gives it ("5" as "05");
        // a text that is no number stays as typed, to be mended.
        bool number = false;
        const int typed = m_office->text().trimmed().toInt(&number);
        if (number && typed >= 0) {
            m_office->setText(QStringLiteral("%1").arg(typed, 2, 10, QLatin1Char('0')));
            // The rewritten text is the one to remember. With "5" kept, the "05" now in the field
            // would differ from it and be looked up again the next time the field is left. This
            // also holds for an unknown code whose picker was cancelled: "7" becomes "07", opens
            // no second picker, and is left for accept to refuse.
            m_checkedOffice = m_office->text();
        }
        showOffice();
    }

    // Exchanges the name with the picker through the breed's buffer, as pickOffice does with the
    // code.
    bool pickBreed()
    {
        breed().text("RASA") = m_breed->text().trimmed();
        if (callProcedure(QStringLiteral("BrowseRase"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_breed->setText(breed().text("RASA").trimmed());
        m_checkedBreed = m_breed->text().trimmed();
        return true;
    }

    void breedAccepted()
    {
        // This local hides the method breed() for the rest of the body; breedRead and pickBreed
        // still reach the buffer through the method.
        const QString breed = m_breed->text().trimmed();
        if (breed == m_checkedBreed)
            return;
        m_checkedBreed = breed;
        // An empty breed is a valid entry and needs no row, but it is noted above, so typing the
        // former name again counts as a change and is looked up.
        if (breed.isEmpty())
            return;
        if (breedRead(breed).code() == data::RecordNotFound && !pickBreed())
            m_breed->setFocus();
    }

    // Checks in a fixed order: the three dates, the office's text, the office's and the breed's
    // rows, then the order of the period. The first refusal returns with the window open, and the
    // shared period is written after the last check, so a refused OK changes nothing in it.
    void accept()
    {
        // A date that does not read is refused naming its field, its text
        // kept to be mended, never taken as another day or as none.
        qint32 days[3] = {};
        const std::pair<common::DateEntry *, const char *> dates[3] = {
            {m_from, "Od datuma"}, {m_to, "Do datuma"}, {m_report, "Datum izveštaja"}};
        for (int i = 0; i < 3; ++i) {
            const core::TypedValue day = dates[i].first->read(QString::fromUtf8(dates[i].second));
            if (!day) {
                ui::showRefusal(dates[i].first, day.refusal);
                return;
            }
            days[i] = day.day();
        }
        // The office's code is a number of two digits: a letter in it is
        // refused naming the field, never read as office 0.
        const core::Picture &officePicture = core::Picture::cached(QStringLiteral("@n02"));
        if (const QString letter = core::typedTextRefusal(u"Reg. organizacija", m_office->text(), officePicture);
            !letter.isEmpty()) {
            ui::showRefusal(m_office, letter);
            return;
        }
        if (!ui::readEntry(m_office, u"Reg. organizacija", officePicture))
            return;
        // A code already looked up when its field was left is not looked up
        // again here, so the picker opens once for it.
        officeAccepted();
        breedAccepted();
        // Read again here because officeAccepted may have replaced the text, with the picker's
        // choice or with its two-digit form.
        const QString officeCode = m_office->text().trimmed();
        // This read decides whether the code may be stored. officeAccepted lets an unknown code
        // through when its picker is cancelled: with "77" typed and no such office, the field
        // keeps "77", and here RecordNotFound brings up the first message. Code 0 or an empty
        // field means that no office is looked up.
        if (officeCode.toInt() != 0
            && refusedUnknown(m_office, officeRead(officeCode.toInt()),
                              QString::fromUtf8("Regionalna organizacija sa šifrom „%1“ ne postoji. Upišite šifru "
                                                "postojeće organizacije ili je izaberite dugmetom „...“ pored polja "
                                                "„Reg. organizacija:“.")
                                  .arg(officeCode),
                              QString::fromUtf8("Regionalna organizacija sa šifrom „%1“ nije pročitana, pa period "
                                                "nije zapamćen. Pritisnite OK ponovo; ako se greška ponovi, javite je "
                                                "podršci.")
                                  .arg(officeCode)))
            return;
        // Taken after breedAccepted for the same reason: the picker may have put another name in
        // the field.
        const QString breedName = m_breed->text().trimmed();
        if (!breedName.isEmpty()
            && refusedUnknown(m_breed, breedRead(breedName),
                              QString::fromUtf8("Rasa „%1“ ne postoji. Upišite naziv postojeće rase ili je izaberite "
                                                "dugmetom „...“ pored polja „Rasa:“.")
                                  .arg(breedName),
                              QString::fromUtf8("Rasa „%1“ nije pročitana, pa period nije zapamćen. Pritisnite OK "
                                                "ponovo; ako se greška ponovi, javite je podršci.")
                                  .arg(breedName)))
            return;
        const qint32 from = days[0];
        const qint32 to = days[1];
        // Equal dates pass and make a period of one day, since the filter includes both ends.
        // Rules with an empty refusedPeriod give no message.
        if (from > to) {   // the window stays open
            if (const QString &told = m_rules.refusedPeriod; !told.isEmpty())
                seasonMessage(told, true, window());
            return;
        }
        ui::AppState &state = ui::AppState::instance();
        // Starts from the current period, not from an empty one, so that whatever this window
        // doesn't edit keeps its value.
        ui::Period p = state.period();
        p.from = from;
        p.to = to;
        p.reportDate = days[2];
        // Stored without the leading zero, "05" as "5"; the filter's SLUZBA turns it back into a
        // number.
        p.regionalOffice = QString::number(m_office->text().trimmed().toInt());
        p.breed = m_breed->text().trimmed();
        state.setPeriod(p);
        finish(ui::ResponseCode::Completed);
    }

    // The widgets are null until startup creates them, and belong to the window's content widget
    // through Qt's parent ownership.
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    common::DateEntry *m_report = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    QLineEdit *m_breed = nullptr;
    // The trimmed texts last looked up or set by a picker. Code that sets either field must update
    // its text here too, or the next editingFinished takes the change for the user's and looks it
    // up.
    QString m_checkedOffice, m_checkedBreed;
    const data::TableDef &m_officeTable;
    const int m_officeByCode;
    const data::TableDef &m_breedTable;
    const int m_breedByName;
    const SeasonClosedRules &m_rules;
};

// Dereferences the pointer without a test, so the tables handed to seasonClosedProfileOf must all
// be set.
QByteArray seasonLabel(const data::TableDef *table)
{
    return QByteArray(table->label);
}

// The family's profile over the season recording's tables.
} // namespace

// The table labels come from the caller while the column names are fixed, so each table passed in
// has to carry the columns named here.
common::lactation::ClosedListProfile seasonClosedProfileOf(const SeasonClosedTables &t)
{
    common::lactation::ClosedListProfile p;
    p.closed.table = seasonLabel(t.lactation);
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
    p.animals.table = seasonLabel(t.animal);
    p.animals.identifier = "ACS";
    p.animals.owner = "SH_VLASNIKA";
    p.owners.table = seasonLabel(t.owner);
    p.owners.code = "SH_VLASNIKA";
    p.owners.name = "IME";
    p.owners.place = "SH_MESTA";
    p.places.table = seasonLabel(t.place);
    p.places.code = "SH_MESTA";
    // Each entry is a heading, the column behind it and its display picture. The heading "DATUM"
    // shows DATUMZ, the closing date, and not the column DATUM, which is the lactation's start.
    p.columns = {{QStringLiteral("DATUM"), "DATUMZ", QStringLiteral("@D5B")},
                 {QStringLiteral("Red.br. L."), "RBLAKT", QStringLiteral("@n2")},
                 {QStringLiteral("GODINA"), "GODINA", QStringLiteral("@n04")},
                 {QStringLiteral("TETOVIR"), "TETOVIR", QStringLiteral("@s12")},
                 {QStringLiteral("ID"), "ID", QStringLiteral("@s20")}};
    // Refers to the columns by heading, not by column name, so a heading changed above has to be
    // changed here as well.
    p.leading = {QStringLiteral("DATUM"), QStringLiteral("Red.br. L."), QStringLiteral("GODINA")};
    return p;
}

// The period's closing, the office's places and the breed, in the filter language.
QString seasonClosedFilterOf(const SeasonClosedTables &t)
{
    const data::TableDef &l = *t.lactation;
    // The four bare names must match those in declareSeasonClosedValues letter for letter. Both
    // ends of the period count: from 1 to 31 March, lactations closed on either of those days are
    // included. The office is compared on the place's row and the breed on the animal's, so the
    // filter needs both joined to the lactation.
    return QStringLiteral("(%1='Z' AND %2>=oddatuma AND %2<=dodatuma AND %3=SLUZBA AND %4=RASA)")
        .arg(seasonField(l, "STATUSL"), seasonField(l, "DATUMZ"), seasonField(*t.place, "SH_SLUZBE"),
             seasonField(*t.animal, "RASA"));
}

common::lactation::ClosedListMember seasonClosedMemberOf(const SeasonClosedTables &t)
{
    common::lactation::ClosedListMember m;
    m.title = QString::fromUtf8("SPISAK ZAKLJUČENIH LAKTACIJA");
    m.joins = common::lactation::ClosedJoins::OwnerPlace;
    m.orders = {{QStringLiteral("&1) TETOVIR"), "PO_TETOVIRU", "SH_VLASNIKA", ui::LocatorKind::Step},
                {QStringLiteral("2) ID"), "PO_ID", "ID", ui::LocatorKind::Contains}};
    m.filter = seasonClosedFilterOf(t);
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
    // Headings again, matching the last two columns of the profile; with its leading three they
    // account for all five.
    m.trailing = {QStringLiteral("TETOVIR"), QStringLiteral("ID")};
    return m;
}

// Completed means that the shared period now holds the checked entries; after Cancelled just the
// report date has been set to today.
ui::ResponseCode runSeasonPeriodWindow(const ui::ProcedureCall &call, const data::TableDef &office, int officeByCode,
                                       const data::TableDef &breed, int breedByName, const SeasonClosedRules &rules)
{
    return (new SeasonPeriodWindow(call, office, officeByCode, breed, breedByName, rules))->execute();
}

data::Result fillSeasonOwners(data::Session &s, const data::TableDef &lactation, const data::TableDef &animal)
{
    const QString l = QString::fromLatin1(lactation.label);
    // Fills only an empty owner, from the animal whose ACS equals the lactation's ID: a lactation
    // with ID "RS123" and no owner takes the SH_VLASNIKA of animal "RS123". The EXISTS keeps
    // lactations without such an animal out of the update; without it the subquery would find no
    // row and turn an empty text into NULL. It relies on one animal per ACS. Owners already filled
    // in are left alone, so the update can be run again.
    data::Statement st(s, QStringLiteral("UPDATE {%1} SET SH_VLASNIKA = (SELECT a.SH_VLASNIKA FROM {%2} a WHERE a.ACS = {%1}.ID)"
                                         " WHERE (SH_VLASNIKA IS NULL OR SH_VLASNIKA = '')"
                                         " AND EXISTS (SELECT 1 FROM {%2} a WHERE a.ACS = {%1}.ID)")
                              .arg(l, QString::fromLatin1(animal.label)));
    return st.execInTransaction();
}

} // namespace Internal

// The period, the office and the breed the list's filter names.
void declareSeasonClosedValues(ui::ListDeclaration &d)
{
    // Each value is a function that reads the shared period when called. Capturing the dates here
    // instead would freeze the period as it stood at the declaration.
    d.value(QStringLiteral("oddatuma"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("dodatuma"), [] { return ui::AppState::instance().period().to; });
    // The period holds the code as text and SH_SLUZBE is numeric, hence the conversion; an empty
    // text gives 0.
    d.value(QStringLiteral("SLUZBA"), [] { return ui::AppState::instance().period().regionalOffice.toInt(); });
    d.value(QStringLiteral("RASA"), [] { return ui::AppState::instance().period().breed; });
}

} // namespace flock::lactation
