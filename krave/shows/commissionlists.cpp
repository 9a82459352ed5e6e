/*
 * Lets the user choose a show by year, breed and either an owner or an office, then lists the
 * matching SMOTRAS records and starts their printed record or PDF run. A selection dialog writes
 * its fields into one selection shared by the whole program, turns the breed into a group, and
 * opens the list procedure registered for that group and scope. The list copies the selection when
 * it is constructed and filters on that copy, so the selection must be stored before the list is
 * called. Session record buffers carry data too: a lookup leaves the fetched record there, and
 * later code reads names from it.
 */
#include "commissionlists.h"

#include "commissionprints.h"
#include "showpdfruns.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/shows/showyear.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

// The function-local static is created on first use and lives as long as the program. Both
// accessors below go through this reference, so dialogs, lists and registered procedures see the
// same selection.
CommissionSelection &selectionStore()
{
    static CommissionSelection selection;
    return selection;
}

// The one date picture used both to show the report day and to read it back, so what the dialog
// formats it can also parse.
const core::Picture &d5()
{
    return core::Picture::cached(QStringLiteral("@d5"));
}

} // namespace

// Returns a copy. Changes made to it stay private to the caller until they are handed to
// setCommissionSelection, which replaces the whole selection at once.
CommissionSelection commissionSelection()
{
    return selectionStore();
}

void setCommissionSelection(const CommissionSelection &selection)
{
    selectionStore() = selection;
}

// Maps the spellings of a breed to the group that picks the variant, ignoring case and outer
// spaces: " rhf " becomes "RHF" and gives HF, while "Brown" gives BS. An unlisted breed gives a
// null string, for which commissionVariant finds nothing.
QString commissionGroup(const QString &breed)
{
    const QString b = breed.trimmed().toUpper();
    if (b == QStringLiteral("HF") || b == QStringLiteral("RHF"))
        return QStringLiteral("HF");
    if (b == QStringLiteral("SIM"))
        return QStringLiteral("SIM");
    if (b == QStringLiteral("BS") || b == QStringLiteral("BRO") || b == QStringLiteral("B") || b == QStringLiteral("BROWN"))
        return QStringLiteral("BS");
    if (b == QStringLiteral("MEL") || b == QStringLiteral("MELEZ"))
        return QStringLiteral("MEL");
    return QString();
}

// Cuts the breed to the three characters that the list filter compares with SS:RASA: "MELEZ"
// becomes "MEL" and "BROWN" becomes "BRO". This is the breed, not the group, so RHF opens the HF
// variant but still filters on "RHF". Case is left as typed.
QString storedBreed(const QString &breed)
{
    return breed.trimmed().left(3);
}

// Builds a variant for every pairing of scope and group, with the procedure names derived from
// both. Holding with HF gives KomisijskiHF_V, IspisKomisijskiHF_V and SmotraML2PDF_V; Regional
// gives the same names without "_V". The entries are filled by position, so their order must
// follow the fields of CommissionVariant.
QList<CommissionVariant> commissionVariants()
{
    using S = CommissionScope;
    const QList<std::pair<QString, QString>> groups{{QStringLiteral("SIM"), QStringLiteral("KOMISIJSKI ZAPISNIK (SIM)")},
                                                    {QStringLiteral("BS"), QStringLiteral("KOMISIJSKI ZAPISNIK (BS)")},
                                                    {QStringLiteral("HF"), QStringLiteral("KOMISIJSKI ZAPISNIK HF")},
                                                    {QStringLiteral("MEL"), QStringLiteral("KOMISIJSKI ZAPISNIK (MELEZI)")}};
    QList<CommissionVariant> out;
    for (const S scope : {S::Holding, S::Regional}) {
        const QString suffix = scope == S::Holding ? QStringLiteral("_V") : QString();
        // The PDF name takes no group, so the variants of one scope share it.
        for (const auto &[group, title] : groups)
            out.append({scope, group, QStringLiteral("Komisijski") + group + suffix, title,
                        QStringLiteral("IspisKomisijski") + group + suffix, QStringLiteral("SmotraML2PDF") + suffix});
    }
    return out;
}

// Finds the variant by exact scope and group, so pass a result of commissionGroup rather than a
// raw breed. Returns nullptr when nothing matches, and callers must check for it.
const CommissionVariant *commissionVariant(CommissionScope scope, const QString &group)
{
    // Being static, the list outlives the call, which keeps the returned pointer valid. A local
    // list would leave it dangling.
    static const QList<CommissionVariant> all = commissionVariants();
    for (const CommissionVariant &v : all)
        if (v.scope == scope && v.group == group)
            return &v;
    return nullptr;
}

// ---- the lists ----

CommissionList::CommissionList(const ui::ProcedureCall &call, CommissionVariant variant)
    : ui::ListWindow(call), m_variant(std::move(variant)), m_selection(commissionSelection())
{
}

// Describes the list for the base class: joined tables, columns, filter, colours, actions and
// query fields. The scope decides the sort key and whether an owner or an office limits the rows.
void CommissionList::declare(ui::ListDeclaration &declaration)
{
    using F = SMOTRAS::F;
    using J = data::View::Join;
    const bool regional = m_variant.scope == CommissionScope::Regional;
    ui::ListOf<SMOTRAS> d;
    d.title = m_variant.title;
    // The joins form a chain from the show record to the animal, its owner and the owner's place,
    // each using the handle of the one before. Left outer joins keep a show record in the list
    // even when the animal, owner or place is not found.
    const auto animal = d.join<GRLA>(J::LeftOuter, {{F::IDG, GRLA::F::IDG}});
    const auto owner = d.join<VLASNICI>(animal, J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    d.headerSorting = true;
    // The sort key follows the scope, matching the filter below: PO_REDBR for an office, PO_REDBRV
    // for an owner. The locator searches by REDBR in both cases.
    d.order(QStringLiteral("&1) Smotra"), regional ? SMOTRAS::Key::PO_REDBR : SMOTRAS::Key::PO_REDBRV).locatorField =
        F::REDBR.index;
    d.column(QStringLiteral("Red Br"), F::REDBR, QStringLiteral("@n6"));
    d.column(QStringLiteral("ID 4"), F::ID4, QStringLiteral("@s4"));
    d.column(QStringLiteral("IDG"), F::IDG, QStringLiteral("@s13"));
    d.column(QStringLiteral("TETOVIR"), F::TETOVIR_GR, QStringLiteral("@s13"));
    d.column(QStringLiteral("HB"), F::HB, QStringLiteral("@s10"));
    d.column(QStringLiteral("IME GRLA"), F::IME_GRLA, QStringLiteral("@s20"));
    d.column(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s3"));
    const QString scores = QStringLiteral("@n3.1B");
    // OKVIR is shown in either layout and only its heading changes. With two scores it is "TG" and
    // the F and M columns are left out.
    d.column(m_variant.twoScores() ? QStringLiteral("TG") : QStringLiteral("O"), F::OKVIR, scores);
    if (!m_variant.twoScores()) {
        d.column(QStringLiteral("F"), F::FORMA, scores);
        d.column(QStringLiteral("M"), F::MUSKULOZ, scores);
    }
    d.column(QStringLiteral("V"), F::VIME, scores);
    d.column(QStringLiteral("KLASA"), F::KLASA, QStringLiteral("@s3"));
    d.column(owner, QStringLiteral("IME VLASNIKA"), VLASNICI::F::IME, QStringLiteral("@s25"));
    d.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25"));
    // The lambdas below capture this copy by value, so they do not depend on the window's members,
    // and a later change in the dialog does not alter a list that is already open.
    const CommissionSelection sel = m_selection;
    // The names given to these values are the ones used in the filter text, so renaming one means
    // changing the filter as well.
    d.value(QStringLiteral("godsmotre"), [sel] { return sel.year; });
    d.value(QStringLiteral("rasa"), [sel] { return storedBreed(sel.breed); });
    if (regional) {
        d.value(QStringLiteral("sluzba"), [sel] { return sel.office; });
        d.filter = QStringLiteral("SS:GODINA = godsmotre AND SS:SH_SLUZBE = sluzba AND SS:RASA = rasa");
    } else {
        // The owner's code is compared as text and trimmed first, whereas the office above is
        // compared as a number.
        d.value(QStringLiteral("vlasnik"), [sel] { return sel.owner.trimmed(); });
        d.filter = QStringLiteral("SS:GODINA = godsmotre AND SS:SH_VLASNIKA = vlasnik AND SS:RASA = rasa");
    }
    d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
    // A record with JUNICA other than zero is drawn in blue, and gets a blue background when
    // selected. Index 0 addresses the list's primary table, the one F belongs to.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, F::JUNICA).toInt() != 0) {
            c.text = QColor(0, 0, 255);
            c.selectedBackground = QColor(0, 0, 255);
        }
        return c;
    };
    const CommissionVariant variant = m_variant;
    // Both actions pass on the text of the list's current query along with the selection. The same
    // procedures, when started through the registry, pass an empty query text instead.
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"),
              .run = [variant, sel](ui::ListWindow &list, const data::FilterExpression &query) {
                  printCommissionRecord(*list.session(), variant, sel, query.text(), list.window());
              }});
    d.action({.name = QStringLiteral("certificates"), .text = QStringLiteral("MATIČNI LISTOVI"),
              .run = [variant, sel](ui::ListWindow &list, const data::FilterExpression &query) {
                  runShowPdfs(*list.session(), variant.scope, sel, query.text(), list.window());
              }});
    const QString s25 = QStringLiteral("@s25");
    // Text fields are wrapped in UPPER so that the query works on upper-case values, while the
    // numeric Junica and RedBr are used as they are. Fields come from both the animal (GRL) and
    // the show record (SS).
    d.query(QStringLiteral("IzaberiZK"),
            {{QStringLiteral("RASA"), QStringLiteral("UPPER(GRL:RASA)"), s25},
             {QStringLiteral("KLASA"), QStringLiteral("UPPER(GRL:KLASA)"), QStringLiteral("@s3")},
             {QStringLiteral("STATUS"), QStringLiteral("UPPER(GRL:STATUS)"), QStringLiteral("@s1")},
             {QStringLiteral("OTAC"), QStringLiteral("UPPER(GRL:OTAC)"), QStringLiteral("@s15")},
             {QStringLiteral("TETOVIR MAJKE"), QStringLiteral("UPPER(GRL:TM)"), QStringLiteral("@s13")},
             {QStringLiteral("ID MAJKE"), QStringLiteral("UPPER(GRL:IDM)"), QStringLiteral("@s12")},
             {QStringLiteral("HB"), QStringLiteral("UPPER(GRL:HB)"), QStringLiteral("@s10")},
             {QStringLiteral("RB"), QStringLiteral("UPPER(GRL:RB)"), QStringLiteral("@s10")},
             {QStringLiteral("SIFRA MESTA"), QStringLiteral("UPPER(GRL:Sh_Mesta)"), QStringLiteral("@s5")},
             {QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("UPPER(GRL:Sh_Vlasnika)"), QStringLiteral("@s4")},
             {QStringLiteral("LOT"), QStringLiteral("UPPER(SS:Ime)"), s25},
             {QStringLiteral("Junica"), QStringLiteral("SS:Junica"), QStringLiteral("@n3")},
             {QStringLiteral("Red.br."), QStringLiteral("SS:RedBr"), QStringLiteral("@n6")}});
    declaration = std::move(d);
}

// The base startup must come first, and a non-zero result is returned at once, before anything is
// added to the window.
int CommissionList::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    if (m_variant.scope == CommissionScope::Regional) {
        // The name comes from the Sluzbe record already in the session buffer; nothing is fetched
        // here. It works because the dialog fetches the office just before calling the list, and
        // the list runs on its caller's session.
        auto *office = new QLabel(session()->record<Sluzbe>().NAZIV1.trimmed());
        office->setObjectName(QStringLiteral("office"));
        topArea()->insertWidget(0, office);
    }
    auto *count = new QLabel;
    count->setObjectName(QStringLiteral("count"));
    bottomArea()->addWidget(count);
    auto show = [this, count] {
        count->setText(core::Picture::cached(QStringLiteral("@n-14")).format(list()->total(QStringLiteral("UKGRLA"))).trimmed());
    };
    // The signal keeps the count current when the totals change, and the direct call after it
    // fills the label for totals that already exist.
    connect(list(), &ui::RecordListView::totalsChanged, this, show);
    show();
    return 0;
}

// ---- the selection dialogs ----

namespace {

// One dialog serves both scopes. Regional asks for an office and keeps the report day in the
// selection; Holding asks for an owner and uses the report date of the application's period.
class SelectionDialog : public ui::WindowController
{
public:
    SelectionDialog(const ui::ProcedureCall &call, CommissionScope scope)
        : WindowController(call, ui::ProcedureKind::Form), m_scope(scope)
    {
    }

protected:
    int startup() override
    {
        // Fills the gaps in the stored selection before the fields are built: HF for a blank
        // breed, the "Godina" setting for year 0 and, for Regional only, today for day 0. Values
        // from an earlier visit are kept. A setting that is not a number leaves the year at 0.
        CommissionSelection sel = commissionSelection();
        if (sel.breed.trimmed().isEmpty())
            sel.breed = QStringLiteral("HF");
        if (sel.year == 0)
            sel.year = ui::AppState::instance().setting(QStringLiteral("Godina")).trimmed().toInt();
        if (m_scope == CommissionScope::Regional && sel.reportDay == 0)
            sel.reportDay = ui::AppState::instance().today();
        setCommissionSelection(sel);
        const bool regional = m_scope == CommissionScope::Regional;

        auto *page = new QWidget;
        page->setWindowTitle(QStringLiteral("IZABERI SMOTRU"));
        auto *form = new QFormLayout;
        m_day = new QLineEdit(d5().format(regional ? sel.reportDay : ui::AppState::instance().period().reportDate));
        m_day->setObjectName(QStringLiteral("day"));
        form->addRow(QStringLiteral("DATUM IZVEŠTAJA:"), m_day);
        m_year = new QSpinBox;
        m_year->setObjectName(QStringLiteral("year"));
        m_year->setRange(0, 9999);
        m_year->setValue(sel.year);
        form->addRow(QStringLiteral("GODINA SMOTRE:"), m_year);
        m_breed = new QLineEdit(sel.breed);
        m_breed->setObjectName(QStringLiteral("breed"));
        m_breed->setMaxLength(25);
        form->addRow(QStringLiteral("RASA:"), withLookup(m_breed, [this] { pickBreed(); }));
        // An office of 0 means none is chosen and is shown as an empty field rather than as "0".
        m_code = new QLineEdit(regional ? (sel.office ? QString::number(sel.office) : QString()) : sel.owner);
        m_code->setObjectName(regional ? QStringLiteral("office") : QStringLiteral("owner"));
        m_name = new QLabel;
        m_name->setObjectName(QStringLiteral("name"));
        auto *codeRow = withLookup(m_code, [this] { pickCode(true); });
        codeRow->layout()->addWidget(m_name);
        form->addRow(regional ? QStringLiteral("ŠIFRA ROO:") : QStringLiteral("VLASNIK:"), codeRow);
        // editingFinished comes from user input and not from setText, so filling a field from a
        // picker does not start another check.
        connect(m_breed, &QLineEdit::editingFinished, this, [this] { checkBreed(); });
        connect(m_code, &QLineEdit::editingFinished, this, [this] { pickCode(false); });
        auto *ok = new QPushButton(QStringLiteral("&OK"));
        ok->setObjectName(QStringLiteral("ok"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        cancel->setObjectName(QStringLiteral("cancel"));
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addLayout(buttons);
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this] { openList(); });
        // Cancel also stores the fields, so the next visit starts from what was typed. The
        // difference from OK is that no list is opened and the dialog ends.
        connect(cancel, &QPushButton::clicked, this, [this] {
            take();
            finish(ui::ResponseCode::Cancelled);
        });
        // Shows the name for the code restored from the selection, since no edit has triggered a
        // lookup yet.
        showName();
        return 0;
    }

private:
    // Puts an entry and its "..." button in one row. The button's object name is built from the
    // entry's, for example "breedLookup", so the entry must be named before this call.
    QWidget *withLookup(QLineEdit *entry, std::function<void()> pick)
    {
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(entry);
        auto *button = new QToolButton;
        button->setText(QStringLiteral("..."));
        button->setObjectName(entry->objectName() + QStringLiteral("Lookup"));
        connect(button, &QToolButton::clicked, this, std::move(pick));
        h->addWidget(button);
        return row;
    }

    // The screen into the program's selection.
    void take()
    {
        // Starts from the stored selection, so whatever the current scope does not edit survives:
        // Regional leaves the owner alone, and Holding leaves the office and its report day.
        CommissionSelection sel = commissionSelection();
        bool ok = false;
        // When the text is not a valid date, ok is false and the earlier day stays in force in
        // both scopes.
        const qint32 day = d5().deformatDate(m_day->text(), &ok);
        if (m_scope == CommissionScope::Regional) {
            if (ok)
                sel.reportDay = day;
            // Text that is not a number becomes office 0, which counts as none chosen.
            sel.office = m_code->text().trimmed().toInt();
        } else {
            if (ok) {
                ui::Period period = ui::AppState::instance().period();
                period.reportDate = day;
                ui::AppState::instance().setPeriod(period);
            }
            sel.owner = m_code->text().trimmed();
        }
        sel.year = m_year->value();
        sel.breed = m_breed->text().trimmed();
        setCommissionSelection(sel);
    }

    // Looks up one record by a single key field and tells whether it was found. On success the
    // record stays in the session's buffer, where callers read the name from it. Returns false
    // when the table cannot be opened.
    bool found(const data::TableDef &table, int key, int field, const QVariant &value)
    {
        data::Session &s = *session();
        data::TableAccess &a = s.access(table);
        if (!a.open())
            return false;
        // The buffer is cleared before the key field is set, so no values from an earlier record
        // remain beside it during the fetch.
        a.clearBuffer();
        data::setFieldValue(table, s.buffer(table), field, value);
        return bool(a.fetch(key));
    }

    // Accepts an empty breed or one found in Rase; anything else opens the picker.
    void checkBreed()
    {
        const QString breed = m_breed->text().trimmed();
        if (breed.isEmpty() || found(Rase::def(), Rase::Key::Po_Rasi, Rase::Field::RASA, breed))
            return;
        pickBreed();
    }

    // Puts the typed text into the Rase record before calling the browse procedure, and on
    // completion reads the chosen breed from the same record. If the user backs out, the text
    // stays and the focus returns to the field.
    void pickBreed()
    {
        session()->record<Rase>().RASA = m_breed->text().trimmed();
        if (callProcedure(QStringLiteral("BrowseRase"), ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_breed->setText(session()->record<Rase>().RASA.trimmed());
        else
            m_breed->setFocus();
    }

    // The organisation or owner: looked up when typed (the picker when not
    // found), always picked from the button.
    void pickCode(bool button)
    {
        const bool regional = m_scope == CommissionScope::Regional;
        const QString code = m_code->text().trimmed();
        if (!button) {
            // An empty code, or a regional one that reads as 0, opens no picker; showName just
            // updates the label.
            if (code.isEmpty() || (regional && code.toInt() == 0))
                return showName();
            // The office is looked up as a number and the owner as text, matching their key
            // fields. A hit needs no picker.
            if (regional ? found(Sluzbe::def(), Sluzbe::Key::Po_ShSluzbe, Sluzbe::Field::SH_SLUZBE, code.toInt())
                         : found(VLASNICI::def(), VLASNICI::Key::Po_ShVlasnika, VLASNICI::Field::SH_VLASNIKA, code))
                return showName();
        }
        const QString picker = regional ? QStringLiteral("BrowseSluzbe") : QStringLiteral("BrowseVLASNICI");
        if (callProcedure(picker, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_code->setText(regional ? QString::number(session()->record<Sluzbe>().SH_SLUZBE)
                                     : session()->record<VLASNICI>().SH_VLASNIKA.trimmed());
        else
            m_code->setFocus();
        // Runs whether or not a choice was made, so the label agrees with the code now in the
        // field.
        showName();
    }

    // Fetches the record for the code in the field and shows its name, or clears the label when
    // none is found. An empty owner code is not looked up at all. The fetch also changes the
    // session's current office or owner record.
    void showName()
    {
        const QString code = m_code->text().trimmed();
        if (m_scope == CommissionScope::Regional)
            m_name->setText(found(Sluzbe::def(), Sluzbe::Key::Po_ShSluzbe, Sluzbe::Field::SH_SLUZBE, code.toInt())
                                ? session()->record<Sluzbe>().NAZIV1.trimmed()
                                : QString());
        else
            m_name->setText(!code.isEmpty()
                                    && found(VLASNICI::def(), VLASNICI::Key::Po_ShVlasnika, VLASNICI::Field::SH_VLASNIKA, code)
                                ? session()->record<VLASNICI>().IME.trimmed()
                                : QString());
    }

    // OK: the list of the chosen breed's group; the dialog stays open.
    void openList()
    {
        // Storing comes first because the list reads the shared selection in its constructor.
        take();
        const CommissionSelection sel = commissionSelection();
        // The group picks the procedure: for Regional, breed "BRO" gives group BS and opens
        // KomisijskiBS. A breed without a group yields nullptr, and the method returns with the
        // dialog still open.
        const CommissionVariant *variant = commissionVariant(m_scope, commissionGroup(sel.breed));
        if (!variant)
            return;
        // Loads the office into the session buffer for the label that CommissionList::startup puts
        // at the top. The result is dropped because the list opens either way.
        if (m_scope == CommissionScope::Regional)
            (void)found(Sluzbe::def(), Sluzbe::Key::Po_ShSluzbe, Sluzbe::Field::SH_SLUZBE, sel.office);
        callProcedure(variant->list);
    }

    // The scope is fixed at construction. The widget pointers below stay null until startup
    // creates them, so the helpers that read them may run only after that.
    CommissionScope m_scope;
    QLineEdit *m_day = nullptr;
    QSpinBox *m_year = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_code = nullptr;
    QLabel *m_name = nullptr;
};

} // namespace

// Registers the lists, prints, PDF runs and dialogs under the names that callProcedure uses. The
// lists share their caller's session, and with it the record buffers; each dialog asks for its own
// session.
void registerCommissionLists(ui::ProcedureRegistry &r)
{
    for (const CommissionVariant &v : commissionVariants()) {
        // The variant is captured by value because the loop runs over a temporary list that is
        // gone when the procedure is called.
        r.add(v.list, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
              [v](const ui::ProcedureCall &call) { return (new CommissionList(call, v))->execute(); });
        // The selection is read when the print is called, not at registration, so it uses the
        // latest choice. A call without a session returns Cancelled.
        r.add(v.print, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [v](const ui::ProcedureCall &call) {
            return call.session ? printCommissionRecord(*call.session, v, commissionSelection(), QString(), call.caller)
                                : ui::ResponseCode::Cancelled;
        });
    }
    // Registered once per scope rather than once per variant, since the variants of a scope share
    // this name. The spelling here must stay equal to the one built in commissionVariants.
    for (const CommissionScope scope : {CommissionScope::Regional, CommissionScope::Holding})
        r.add(scope == CommissionScope::Regional ? QStringLiteral("SmotraML2PDF") : QStringLiteral("SmotraML2PDF_V"),
              ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, [scope](const ui::ProcedureCall &call) {
                  return call.session ? runShowPdfs(*call.session, scope, commissionSelection(), QString(), call.caller)
                                      : ui::ResponseCode::Cancelled;
              });
    r.add(QStringLiteral("SetKomisijskiZapisnikROO"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) { return (new SelectionDialog(call, CommissionScope::Regional))->execute(); });
    r.add(QStringLiteral("SetKomisijskiZapisnikVL"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) { return (new SelectionDialog(call, CommissionScope::Holding))->execute(); });
}

} // namespace krave
