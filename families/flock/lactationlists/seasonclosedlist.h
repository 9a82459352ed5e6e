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

#include "common/lactationlists/closedlactationlist.h"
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

namespace flock::lactation {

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
    static SeasonClosedRules rules;
    return rules;
}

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
    using Office = typename T::Office;
    using Breed = typename T::Breed;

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
        m_officeName->setText(!code.isEmpty() && officeExists(code.toInt())
                                  ? session()->template record<Office>().NAZIV1.trimmed()
                                  : QString());
    }

    bool pickOffice()
    {
        session()->template record<Office>().SH_SLUZBE = qint16(m_office->text().trimmed().toInt());
        if (callProcedure(QStringLiteral("BrowseSluzbe"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_office->setText(QStringLiteral("%1").arg(int(session()->template record<Office>().SH_SLUZBE), 2, 10, QLatin1Char('0')));
        m_checkedOffice = m_office->text().trimmed();
        showOffice();
        return true;
    }

    void officeAccepted()
    {
        const QString code = m_office->text().trimmed();
        if (code == m_checkedOffice)
            return;
        m_checkedOffice = code;
        if (code.toInt() != 0 && !officeExists(code.toInt()) && !pickOffice())
            m_office->setFocus();
        showOffice();
    }

    bool pickBreed()
    {
        session()->template record<Breed>().RASA = m_breed->text().trimmed();
        if (callProcedure(QStringLiteral("BrowseRase"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_breed->setText(session()->template record<Breed>().RASA.trimmed());
        m_checkedBreed = m_breed->text().trimmed();
        return true;
    }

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
        b = Breed();
        b.RASA = breed;
        if (!(s.template access<Breed>().open() && s.template access<Breed>().fetch(T::breedByName)) && !pickBreed())
            m_breed->setFocus();
    }

    void accept()
    {
        officeAccepted();
        breedAccepted();
        const qint32 from = m_from->day();
        const qint32 to = m_to->day();
        if (from > to) {   // the window stays open
            if (const QString &told = seasonClosedDeclared<T>().refusedPeriod; !told.isEmpty())
                seasonMessage(told, true, window());
            return;
        }
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.from = from;
        p.to = to;
        p.reportDate = m_report->day();
        p.regionalOffice = QString::number(m_office->text().trimmed().toInt());
        p.breed = m_breed->text().trimmed();
        state.setPeriod(p);
        finish(ui::ResponseCode::Completed);
    }

    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    common::DateEntry *m_report = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    QLineEdit *m_breed = nullptr;
    QString m_checkedOffice, m_checkedBreed;
};

template<class T>
QByteArray seasonLabel()
{
    return QByteArray(T::def().label);
}

// The family's profile over the season recording's tables.
template<class T>
common::lactation::ClosedListProfile seasonClosedProfile()
{
    common::lactation::ClosedListProfile p;
    p.closed.table = seasonLabel<typename T::Lactation>();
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
    p.columns = {{QStringLiteral("DATUM"), "DATUMZ", QStringLiteral("@D5B")},
                 {QStringLiteral("Red.br. L."), "RBLAKT", QStringLiteral("@n2")},
                 {QStringLiteral("GODINA"), "GODINA", QStringLiteral("@n04")},
                 {QStringLiteral("TETOVIR"), "TETOVIR", QStringLiteral("@s12")},
                 {QStringLiteral("ID"), "ID", QStringLiteral("@s20")}};
    p.leading = {QStringLiteral("DATUM"), QStringLiteral("Red.br. L."), QStringLiteral("GODINA")};
    return p;
}

// The period's closing, the office's places and the breed, in the filter language.
template<class T>
QString seasonClosedFilter()
{
    const data::TableDef &l = T::Lactation::def();
    return QStringLiteral("(%1='Z' AND %2>=oddatuma AND %2<=dodatuma AND %3=SLUZBA AND %4=RASA)")
        .arg(seasonField(l, "STATUSL"), seasonField(l, "DATUMZ"), seasonField(T::Place::def(), "SH_SLUZBE"),
             seasonField(T::Animal::def(), "RASA"));
}

template<class T>
common::lactation::ClosedListMember seasonClosedMember()
{
    common::lactation::ClosedListMember m;
    m.title = QString::fromUtf8("SPISAK ZAKLJUČENIH LAKTACIJA");
    m.joins = common::lactation::ClosedJoins::OwnerPlace;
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
    data::Statement st(s, QStringLiteral("UPDATE {%1} SET SH_VLASNIKA = (SELECT a.SH_VLASNIKA FROM {%2} a WHERE a.ACS = {%1}.ID)"
                                         " WHERE (SH_VLASNIKA IS NULL OR SH_VLASNIKA = '')"
                                         " AND EXISTS (SELECT 1 FROM {%2} a WHERE a.ACS = {%1}.ID)")
                              .arg(l, QString::fromLatin1(T::Animal::def().label)));
    return st.execInTransaction();
}

} // namespace flock::lactation

#include "seasonclosedprint_p.h"

namespace flock::lactation {

// The period, the office and the breed the list's filter names.
inline void declareSeasonClosedValues(ui::ListDeclaration &d)
{
    d.value(QStringLiteral("oddatuma"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("dodatuma"), [] { return ui::AppState::instance().period().to; });
    d.value(QStringLiteral("SLUZBA"), [] { return ui::AppState::instance().period().regionalOffice.toInt(); });
    d.value(QStringLiteral("RASA"), [] { return ui::AppState::instance().period().breed; });
}

// SpisakLaktacija's rows, columns, orders, filter and count without its window.
template<class T>
ui::ListDeclaration seasonClosedList(const data::Dictionary &dictionary)
{
    ui::ListDeclaration d;
    common::lactation::declareClosedList(d, dictionary, Internal::seasonClosedMember<T>(), Internal::seasonClosedProfile<T>());
    declareSeasonClosedValues(d);
    return d;
}

namespace Internal {

template<class T>
ui::ResponseCode runSeasonClosedPrint(const ui::ProcedureCall &call, const QString &query)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    SeasonClosedPrint<T> print(*call.session, query, seasonDeclared<T>().texts);
    return reportui::runReport(print.print().controller(), print.print().request(), call.caller);
}

template<class T>
ui::ResponseCode runSeasonClosedList(const ui::ProcedureCall &call)
{
    return common::lactation::ClosedLactationList::run(call, seasonClosedProfile<T>(), seasonClosedMember<T>(),
                                    [](common::lactation::ClosedLactationList &list, ui::ListDeclaration &d) {
        declareSeasonClosedValues(d);
        d.preparation.ask = QStringLiteral("OdrediPeriodLakt");
        common::lactation::ClosedLactationList *window = &list;
        d.preparation.fill = [window] {
            if (data::Result r = fillSeasonLactationOwners<T>(*window->session()); !r)
                seasonMessage(QStringLiteral("%1# %2").arg(r.code()).arg(r.error().message().text), true, window->window());
            return true;
        };
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [](ui::ListWindow &l, const data::FilterExpression &query) {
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
    seasonClosedDeclared<T>() = rules;
    registry.add({QStringLiteral("OdrediPeriodLakt"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new SeasonPeriodWindow<T>(call))->execute(); }});
    registry.add({QStringLiteral("SpisakLaktacija"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                  &runSeasonClosedList<T>});
    registry.add({QStringLiteral("IspisSpiskaLaktacija"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return runSeasonClosedPrint<T>(call, QString()); }});
}

} // namespace flock::lactation
