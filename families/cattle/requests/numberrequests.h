#pragma once
// The request for herd-book numbers: the work table ZAHB (a temporary table
// of the window's connection, "#tmp_hbroo") filled in one statement with the
// animals that have neither a herd-book nor a register number, are neither
// culled, taken off the lists nor heifers, each once: from the first calvings
// of a period, or from the animal register of one regional organisation's
// places (active owners; optionally only the animals whose smallest parity
// of the period is 1). A program adds its own conditions (the linear
// evaluation, the sex). Each row carries the organisation's number, the
// animal's breed, numbers, register reference, sire (with the bulls'
// register's name), dam's two identifiers, show number, owner and holding.
//
// The windows over it, for every program: the dialog SetHBbroja (the
// switches a program keeps and the period) and the work list of the two
// requests (ZahtevZaHBizPrvo from the first calvings, BrowseHBizGrla from the
// register), to which a program adds its prints and writes.
//
//     class KraveRequestList : public cattle::requests::NumberRequestList<ZAHB, VLASNICI, MESTA, Sluzbe> { ... };

#include "common/requests/requestlines.h"
#include "common/requests/requestwindowcommon.h"

#include "common/roles/rolemap.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>

namespace cattle::requests {

// Where the rows of a number request come from: the program's work table and
// the animal register under the alias "g" with the tables its values read.
// Every text is SQL over those aliases; :org is the organisation, :sluzba the
// regional organisation, :od and :do the period.
struct NumberRequestSource
{
    QString workTable;           // the work table's label (the caller names it for the session)
    QStringList tables;          // labels of the tables the fill reads (created when missing)
    QString columns;             // the work table's columns the fill sets
    QString values;              // their values, in that order
    QString source;              // "{<animals>} g LEFT JOIN ..."
    QString noNumberYet;         // the animals that may take a number
    QString registerJoin;        // a fill from the register: the owner and place joined (" JOIN ...")
    QString inOffice;            // ... and the condition on them
    QString firstCalverInPeriod; // ... and, when asked, the animal first calving in the period
    QString firstCalvedInPeriod; // a fill from the first calvings: the animal has one in the period
    QString linearEvaluated;     // the animal's linear evaluation is recorded
};

struct NumberRequestFill
{
    int organisation = 0;          // IDOOO
    qint32 from = 0;               // the period (first calvings)
    qint32 to = 0;
    bool fromRegister = false;     // the regional organisation's register, not the first calvings
    int office = 0;                // the regional organisation (register)
    bool firstCalversOnly = false; // register: only animals first calving in the period
    bool linearRequired = false;   // the animal's linear evaluation date is set
    QString animalCondition = QString(); // further SQL on the animal "g" (no values)
    QString tag = QString();       // the statement's tag in a failure
    const NumberRequestSource *source = nullptr;  // the program's; the fill refuses to run without
};

// Opens the tables the fill reads and inserts the rows into the work table,
// which the caller has named; answers the tag and the rows inserted.
common::requests::StepResult fillNumberRequest(data::Session &session, const NumberRequestFill &fill);

// ---- SetHBbroja ----

// The switches the dialog shows and keeps, wherever the program keeps them
// (null: the switch is not shown).
struct NumberRequestSwitches
{
    bool *withoutLinear = nullptr;    // "UKLJUČI I GRLA BEZ LINEARNE OCENE" (UPISI_V)
    bool *firstCalversOnly = nullptr; // "SAMO PRVOTELKE" (AUTOM): it only enables the dates
};

// Opens the dialog over the program's period. What stands in the fields is
// kept, whichever way the dialog ends; OK refuses a date that does not read.
ui::ResponseCode runNumberRequestDialog(const ui::ProcedureCall &call, NumberRequestSwitches switches);

// ---- ZahtevZaHBizPrvo, BrowseHBizGrla ----

// What a program states about its request list.
struct NumberRequestListProfile
{
    QString idPicture = QStringLiteral("@s13");
    QString datePicture = QStringLiteral("@d6");
    QString breedPicture = QStringLiteral("@s10");
    QString showPicture = QStringLiteral("@n6b");
    QString queryBreedPicture = QStringLiteral("@s20");
    QString queryShowPicture = QStringLiteral("@n6");
    bool caselessQuery = false;      // the query compares the texts upper-cased
    bool officeAlwaysJoined = false; // the regional organisation joined in the register list too
    bool joinedReadOnly = false;     // owner name and place shown only
    bool headerSorting = false;      // a click on a column's heading sorts by it
    QString countPicture;            // the count after "Ukupno grla:" (empty: the bare number)
    // The fill runs under a small window: "OBRADA U TOKU..." for the request
    // from first-calvers; "Executing query..." for the one from the register,
    // its bar through the work table's three opening steps, then "Obrada u toku...".
    bool fillProgress = false;
    // Names the work table on the session.
    std::function<void(data::Session &)> nameTable;
    // Fills the work table for the regional organisation `office`.
    std::function<common::requests::StepResult(data::Session &, bool fromRegister, int office)> fill;
    // The text of a failed fill; StepResult::message() when not given.
    std::function<QString(const common::requests::StepResult &)> failure;
};

// The work list of a request (over the program's work table ZAHB, owners,
// places and regional organisations): the
// work table filled when the list opens (SetHBbroja first; a failure told,
// what became of the list and what to do before the engine's words, and the
// list opened over what the table holds), its owner and place joined,
// the rows counted below ("Ukupno grla:"), insert and change hidden; from the
// register the owner code is edited in place. A program adds its actions and
// row writes in `complete` and its own widgets in `addWidgets`.
template<class ZAHB, class VLASNICI, class MESTA, class Sluzbe>
class NumberRequestList : public ui::ListWindow
{
public:
    using Request = ZAHB;

    NumberRequestList(const ui::ProcedureCall &call, bool fromRegister, NumberRequestListProfile profile)
        : ListWindow(call), m_register(fromRegister), m_profile(std::move(profile))
    {
    }

protected:
    bool fromRegister() const { return m_register; }

    virtual void complete(ui::ListOf<Request> &declaration) = 0;
    // Widgets of the program below the list, before the count.
    virtual void addWidgets() {}

    void declare(ui::ListDeclaration &declaration) override
    {
        using J = data::View::Join;
        using F = typename Request::F;
        using Owner = VLASNICI;
        using Place = MESTA;
        using Office = Sluzbe;
        data::Session *s = session();
        const int office = s->template record<Office>().SH_SLUZBE;
        m_profile.nameTable(*s);
        ui::ListOf<Request> d;
        d.title = QStringLiteral("ZAHTEV ZA IZDAVANJE HB brojeva");
        const auto owner = d.template join<Owner>(J::LeftOuter, {{F::SH_VLASNIKA, Owner::F::SH_VLASNIKA}});
        const auto place = d.template join<Place>(owner, J::LeftOuter, {{Owner::F::SH_MESTA, Place::F::SH_MESTA}});
        if (!m_register || m_profile.officeAlwaysJoined)
            d.template join<Office>(place, J::LeftOuter, {{Place::F::SH_SLUZBE, Office::F::SH_SLUZBE}});
        d.order(QStringLiteral("&1) ID4"), Request::Key::PO_ID);
        d.column(QStringLiteral("ID 4"), F::ID4, QStringLiteral("@s4")).editable = false;
        d.column(QStringLiteral("ID"), F::ID, m_profile.idPicture).editable = false;
        d.column(QStringLiteral("TETOVIR"), F::TETOVIR, m_profile.idPicture).editable = false;
        d.column(QStringLiteral("DATUM"), F::DATUM, m_profile.datePicture).editable = false;
        d.column(QStringLiteral("RASA"), F::RASA, m_profile.breedPicture).editable = false;
        d.column(QStringLiteral("Rb.smotra"), F::RBSMOTRA, m_profile.showPicture).editable = false;
        d.column(QStringLiteral("SIFRA"), F::SH_VLASNIKA, QStringLiteral("@s4")).group = QStringLiteral("VLASNIK");
        d.column(owner, QStringLiteral("PREZIME I IME"), Owner::F::IME, QStringLiteral("@s25")).group
            = QStringLiteral("VLASNIK");
        if (m_profile.joinedReadOnly)
            d.columns.last().editable = false;
        d.column(place, QStringLiteral("MESTO"), Place::F::NAZIV, QStringLiteral("@s25"));
        if (m_profile.joinedReadOnly)
            d.columns.last().editable = false;
        d.countRows = true;
        d.headerSorting = m_profile.headerSorting;
        const auto text = [this](const QString &expression) {
            return m_profile.caselessQuery ? QStringLiteral("UPPER(") + expression + QLatin1Char(')') : expression;
        };
        // The query's fields under the tables' own prefixes.
        const auto in = [](const data::TableDef &table, const char *field) {
            return common::filterName(table, QLatin1StringView(field));
        };
        const auto request = [&in](const char *field) { return in(Request::def(), field); };
        const auto ownerField = [&in](const char *field) { return in(Owner::def(), field); };
        const ui::QueryField breed{QStringLiteral("RASA"), text(request("RASA")), m_profile.queryBreedPicture};
        const ui::QueryField ownerCode{QStringLiteral("SIFRA VLASNIKA"), text(request("SH_VLASNIKA")),
                                       QStringLiteral("@s4")};
        if (m_register) {
            d.editInPlace = true;   // the owner code of the work-table row alone
            d.query(QStringLiteral("BrowseHBizGrla"),
                    {breed, ownerCode,
                     {QStringLiteral("RB. SMOTRA"), text(request("RBSMOTRA")), m_profile.queryShowPicture},
                     {QStringLiteral("SIFRA MESTA"), text(ownerField("SH_MESTA")), QStringLiteral("@s5")},
                     {QStringLiteral("VLASNIK"), text(ownerField("IME")), QStringLiteral("@s25")},
                     {QStringLiteral("ID4"), text(request("ID4")), QStringLiteral("@s4")},
                     {QStringLiteral("TETOVIR"), text(request("TETOVIR")), m_profile.idPicture},
                     {QStringLiteral("SIFRA ASISTENTA"), text(ownerField("SHASIST")), QStringLiteral("@n03")}});
        } else {
            d.query(QStringLiteral("ZahtevZaHBizPrvo"),
                    {{QStringLiteral("SIFRA SLUZBE"), text(in(Office::def(), "SH_SLUZBE")), QStringLiteral("@n02")}, breed,
                     ownerCode});
        }
        complete(d);
        d.prepare(QStringLiteral("SetHBbroja"), [this, s, office] {
            const common::requests::StepResult r = fill(*s, office);
            if (!r.ok())
                common::requests::windowparts::reportFailureText(
                    QStringLiteral("Spisak grla za zahtev nije potpuno pripremljen i pokazuje samo ono što je radna "
                                   "tabela primila. Proverite vezu sa bazom, pa zatvorite spisak i otvorite ga ponovo: "
                                   "radna tabela se puni iznova pri svakom otvaranju."),
                    m_profile.failure ? m_profile.failure(r) : r.message(), window());
            return true;   // the list opens over whatever the table holds
        }, {&Request::def()});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        for (const char *name : {"insert", "change"}) {
            if (QPushButton *b = button(QString::fromLatin1(name)))
                b->hide();
        }
        addWidgets();
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    common::requests::StepResult fill(data::Session &s, int office)
    {
        if (!m_profile.fillProgress)
            return m_profile.fill(s, m_register, office);
        common::requests::StepResult r;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.setProcedureName(procedureName());
        progress.setCancellable(false);
        if (m_register) {
            progress.setRange(3);
            progress.setText(QStringLiteral("Open Files..."));
        } else {
            progress.setWindowTitle(QStringLiteral("OBRADA U TOKU..."));
        }
        progress.run([&](ui::ProcessWindow &w) {
            if (m_register) {
                // The work table was named, created and opened with the window.
                w.setProgress(3);
                w.setText(QStringLiteral("Obrada u toku..."));
                w.refresh();
            }
            r = m_profile.fill(s, m_register, office);
            return false;
        });
        return r;
    }

    void showCount()
    {
        const qint64 count = qMax<qint64>(0, list()->totalRows());
        m_count->setText(QStringLiteral("Ukupno grla: %1")
                             .arg(m_profile.countPicture.isEmpty()
                                      ? QString::number(count)
                                      : core::Picture::cached(m_profile.countPicture).format(count).trimmed()));
    }

    bool m_register;
    NumberRequestListProfile m_profile;
    QLabel *m_count = nullptr;
};

} // namespace cattle::requests
