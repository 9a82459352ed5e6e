// The first-farrowing sows of an office: the dialog of the period, the office
// and the owner; the list of the litters; their XML file.

#include "firstfarrowings.h"
#include "listquery.h"
#include "requestxml.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/officename.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/registers/perioddialog.h"
#include "svinje/registers/registerxml.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/exchange/xmldocument.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The service and owner chosen last in this run of the program.
int &keptService()
{
    // The caller gets a reference to the kept value, so the same function serves for reading and,
    // in setFirstFarrowingSelection, for assigning.
    return ui::AppState::instance().keptInput<int>(u"svinje.firstFarrowing.service"_s);
}

QString &keptOwner()
{
    return ui::AppState::instance().keptInput<QString>(u"svinje.firstFarrowing.owner"_s);
}

// The period with a calendar beside each day, the office with its lookup
// and its name, the owner. An office that does not exist is not kept: the
// list of the offices opens, and without a choice the dialog stays on it.
class OdrediPeriodOR : public PeriodDialog
{
public:
    // The base dialog gets the offices as its book, so the inherited bookRow, readBook, pickBook
    // and book all work on the office here.
    explicit OdrediPeriodOR(const ui::ProcedureCall &call)
        : PeriodDialog(call, u"ODREDI PERIOD"_s, officeBooks())
    {
    }

protected:
    // Builds the rows from the selection kept so far. The values typed here reach that selection
    // only through the handler of the confirming button.
    int startup() override
    {
        const FirstFarrowingSelection s = firstFarrowingSelection();
        periodDateRow(u"od datuma"_s, "OdDatuma", &ui::Period::from);
        periodDateRow(u"do datuma"_s, "DoDatuma", &ui::Period::to);
        // The office is shown with at least two digits, so 5 appears as "05".
        addBookRow(u"Regionalna odgajivačka organizacija"_s, u"%1"_s.arg(s.service, 2, 10, QLatin1Char('0')));
        // The widgets are found by their position in the row. Position 1 is the line edit that the
        // handler below casts and reads, so a change in the row's layout affects both places.
        for (auto [widget, name] : {std::pair{1, "ShSluzbe"}, std::pair{2, "ShSluzbeLookup"}, std::pair{3, "NazivSluzbe"}})
            bookRow().at(widget)->setObjectName(QString::fromLatin1(name));
        m_owner = new QLineEdit(s.owner, page());
        m_owner->setObjectName(u"StariVlasnik"_s);
        m_owner->setMaxLength(4);
        m_owner->setFixedWidth(m_owner->fontMetrics().horizontalAdvance(u"WWWWW"_s) + 12);
        addCompactRow(u"Vlasnik"_s, {m_owner});
        // The checks run in order: the period, the office as a number, then the office as an
        // existing record. Each early return leaves the dialog open with nothing kept, so a
        // selection is never half replaced.
        addButtons([this] {
            if (!periodReads())
                return;
            auto *office = qobject_cast<QLineEdit *>(bookRow().at(1));
            const std::optional<qint64> service = typedNumber(office, u"Regionalna odgajivačka organizacija"_s);
            if (!service)
                return;
            // With an unknown office the list opens, and the row is read again whether or not a
            // choice was made. Without a choice the cursor goes back to the office and the dialog
            // stays.
            if (!readBook()) {
                const bool chosen = pickBook();
                readBook();
                if (!chosen) {
                    office->setFocus(Qt::OtherFocusReason);
                    return;
                }
            }
            // The period and the office with its owner are kept in separate places, and
            // firstFarrowingSelection joins them again. Both are stored before the dialog
            // finishes, because the waiting procedure reads them straight afterwards.
            keepPeriod();
            setFirstFarrowingSelection(book().toInt(), m_owner->text().trimmed());
            finish(ui::ResponseCode::Completed);
        });
        finishLayout();
        return 0;
    }

private:
    QLineEdit *m_owner = nullptr;
};

using J = data::View::Join;

// Declares a list over the litters, with the sow, her owner, the place and the office joined to
// each row. The selection is read once, while the list is being declared.
void firstFarrowingsList(ui::ListWindow &, ui::ListDeclaration &declaration)
{
    using F = SPRAS::F;
    using S = SVINJE::F;
    ui::ListOf<SPRAS> d;
    d.title = u"SPISAK PRVOPRASKINJA"_s;
    // The returned table numbers tell the columns below which joined table they read. The number
    // of the office table is not kept, because only the filter uses that table and names it by its
    // prefix SLU.
    const int sow = d.join(SVINJE::def(), J::LeftOuter,
                           {{F::SH_VLAM.index, S::SH_VLASNIKA.index}, {F::TETOVIRM.index, S::TETOVIR.index}});
    const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{S::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}}, sow);
    const int place = d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
    d.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, place);
    d.order(u"&1) DATUM"_s, SPRAS::Key::PO_DATUMU).locatorField = F::DATUM.index;
    d.column(u"LEG."_s, F::LEGLO, u"@n2"_s);
    d.column(u"TETOVIR"_s, F::TETOVIRM, u"@s9"_s).group = u"PRVOPRASKINJA"_s;
    // Columns of joined tables go through the base class's function, which takes a plain field
    // index and a table number. The shorter form used for LEG. and TETOVIR takes a field of the
    // litter table.
    d.ListDeclaration::column(u"RASA"_s, S::RASA.index, u"@s20"_s, sow).group = u"PRVOPRASKINJA"_s;
    d.ListDeclaration::column(u"DATUM"_s, S::DATUM.index, u"@d5"_s, sow).group = u"PRVOPRASKINJA"_s;
    d.ListDeclaration::column(u"ODG"_s, S::ODG_MAJKA.index, u"@s4"_s, sow).group = u"POREKLO"_s;
    d.ListDeclaration::column(u"MAJKA"_s, S::MAJKA.index, u"@s9"_s, sow).group = u"POREKLO"_s;
    d.ListDeclaration::column(u"ODG"_s, S::ODG_OTAC.index, u"@s4"_s, sow).group = u"POREKLO"_s;
    d.ListDeclaration::column(u"OTAC"_s, S::OTAC.index, u"@s9"_s, sow).group = u"POREKLO"_s;
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(QString(), F::SH_VLAO, u"@s4"_s).header.clear();   // under no heading
    d.column(u"NERAST"_s, F::TETOVIRO, u"@s9"_s);
    d.ListDeclaration::column(u"KNJIGA"_s, S::KNJIGA.index, u"@s5"_s, sow).group = u"BROJ REGISTRA"_s;
    d.ListDeclaration::column(u"RED.BR."_s, S::REGBR.index, u"@n7"_s, sow).group = u"BROJ REGISTRA"_s;
    d.ListDeclaration::column(u"GOD."_s, S::GODREG.index, u"@n04"_s, sow).group = u"BROJ REGISTRA"_s;
    // Makes the function that works out one end of the litter's tattoo range from two stored
    // ranges, ZTETOD to ZTETDO and MTETOD to MTETDO. The flag chooses the upper end.
    const auto tattoo = [](bool last) {
        return [last](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            const auto v = [&](int f) { return list.view().value(row, 0, f).toLongLong(); };
            const qint64 a = v(last ? SPRAS::F::ZTETDO.index : SPRAS::F::ZTETOD.index);
            const qint64 b = v(last ? SPRAS::F::MTETDO.index : SPRAS::F::MTETOD.index);
            // A 0 means that the range is absent. For the lower end, 101 and 115 give 101, but 0
            // and 115 give 115, since a plain minimum would return the empty 0. For the upper end
            // the larger value is right in both cases: 110 and 120 give 120. Two zeros give an
            // empty text.
            const qint64 n = last ? std::max(a, b) : (a && b ? std::min(a, b) : std::max(a, b));
            return n ? QVariant(QString::number(n)) : QVariant(QString());
        };
    };
    d.column(u"OD"_s, F::ZTETOD, u"@s6"_s).group = u"TETOVIRI"_s;
    // columns.last() is the column added just above, so these assignments must directly follow
    // their own column.
    d.columns.last().value = tattoo(false);
    d.columns.last().field = -1;   // computed from both ranges
    d.column(u"DO"_s, F::ZTETDO, u"@s6"_s).group = u"TETOVIRI"_s;
    d.columns.last().value = tattoo(true);
    d.columns.last().field = -1;
    d.ListDeclaration::column(u"VLASNIK"_s, VLASNICI::F::IME.index, u"@s25"_s, owner);
    d.ListDeclaration::column(u"MESTO"_s, MESTA::F::NAZIV.index, u"@s25"_s, place);
    d.column(u"PRIMEDBA"_s, F::PRIMEDBA, u"@s10"_s);
    notEditedInPlace(d);
    // The values are copied into the functions below, so an open list keeps the selection it
    // started with even if the dialog later stores another one.
    const FirstFarrowingSelection s = firstFarrowingSelection();
    d.value(u"oddatuma"_s, [v = s.from] { return v; });
    d.value(u"dodatuma"_s, [v = s.to] { return v; });
    d.value(u"shsluzbe"_s, [v = s.service] { return v; });
    d.value(u"starivlasnik"_s, [v = s.owner] { return v; });
    // The lower-case names are the values declared above. HB and RB are not tested here as they
    // are in the print and the XML file, so the list can show sows that those two leave out.
    d.filter = u"SPR:DATUM >= oddatuma AND SPR:DATUM <= dodatuma AND SPR:LEGLO <= 1 AND SLU:SH_SLUZBE = shsluzbe "
               "AND SVI:IZBACI = 0"_s;
    // A plain emptiness test is enough, because setFirstFarrowingSelection stores the owner
    // already trimmed.
    if (!s.owner.isEmpty())
        d.filter += u" AND SPR:SH_VLAM = starivlasnik"_s;
    d.countRows = true;
    // The query also offers fields that have no column, such as ZIVIH, MRTVIH and DATUMP. Its
    // KNJIGA is the litter's own book, while the column of that name shows the sow's.
    d.query(u"RegistarPrasenja"_s, {{u"KRMACA"_s, u"UPPER(SPR:TETOVIRM)"_s, u"@s9"_s},
                                     {u"NERAST"_s, u"UPPER(SPR:TETOVIRO)"_s, u"@s9"_s},
                                     {u"DATUM PRASENJA"_s, u"UPPER(SPR:DATUM)"_s, u"@d5"_s},
                                     {u"DATUM PRIPUSTA"_s, u"UPPER(SPR:DATUMP)"_s, u"@d5b"_s},
                                     {u"LEGLO"_s, u"UPPER(SPR:LEGLO)"_s, u"@n2"_s},
                                     {u"ZIVIH"_s, u"UPPER(SPR:ZIVIH)"_s, u"@n2"_s},
                                     {u"MRTVIH"_s, u"UPPER(SPR:MRTVIH)"_s, u"@n2"_s},
                                     {u"KNJIGA"_s, u"UPPER(SPR:KNJIGA)"_s, u"@s5"_s},
                                     {u"RED. BR."_s, u"UPPER(SPR:REDBR)"_s, u"@n6"_s},
                                     {u"GODINA"_s, u"UPPER(SPR:GODINA)"_s, u"@n04"_s},
                                     {u"VLASNIK"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
                                     {u"MESTO"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                                     {u"SIFRA SLUZBE"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s},
                                     {u"PRIMEDBA"_s, u"UPPER(SPR:PRIMEDBA)"_s, u"@s10"_s},
                                     {u"NERAST ODG."_s, u"UPPER(SPR:SH_VLAO)"_s, u"@s4"_s},
                                     {u"SIFRA VLASNIKA"_s, u"UPPER(VLA:Sh_Vlasnika)"_s, u"@s4"_s},
                                     {u"RASA"_s, u"UPPER(SVI:RASA)"_s, u"@s20"_s}});
    // The pop-up menu offers the file before the commission record.
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = withListQuery(u"IspisPrvopraskinja"_s), .menuOrder = 1});
    d.action({.name = u"commission"_s, .text = u"&KOMISIJSKI ZAPISNIK"_s, .run = withListQuery(u"KomisijskiPrvoPras"_s),
              .menuOrder = 3});
    // The file is written from the kept selection alone, so a query that narrows the list does not
    // narrow the file. The print does use the query it is handed.
    d.action({.name = u"xml"_s, .text = u"XML"_s, .run = withListQuery(u"Prvopraskinje2XML"_s), .menuOrder = 2});
    // Copies the finished local declaration out, so anything set on it after this line would be
    // lost.
    declaration = d;
}

// Adds the parts that need the window itself: the heading above the tab and the row count.
void firstFarrowingsListBuilt(ui::ListWindow &w)
{
    hideStandardButtons(w);
    // The period and the office the list was asked for, above the tab.
    const FirstFarrowingSelection s = firstFarrowingSelection();
    const core::Picture &day = core::Picture::cached(u"@d6."_s);
    // Without a session the office's name is left blank and the period still shows.
    auto *head = new QLabel(u"od %1 do %2   %3"_s.arg(day.format(s.from), day.format(s.to),
                                                     w.session() ? officeName(*w.session(), s.service) : QString()));
    head->setObjectName(u"period"_s);
    w.topArea()->addWidget(head);
    // The text is passed as a function and not as a finished string, so the number can be worked
    // out anew from the list's current total.
    countLabel(w, u"count"_s, [&w] { return u"Ukupno prvopraskinja: %1"_s.arg(w.list()->totalRows()); });
}

// Looks up the office's number, builds the file in memory, writes it and reports the outcome.
ui::ResponseCode writeFirstFarrowings(data::Session &s, const ui::ProcedureCall &call)
{
    const FirstFarrowingSelection selection = firstFarrowingSelection();
    data::Result read;
    // The selection holds the key of the office, while the file name needs its number at the main
    // organisation. The number is read even when an owner is named, and a failed read ends the
    // procedure before a file is touched.
    const int office = officeNumber(s, selection.service, &read);
    if (!read) {
        tell(call.caller, officeNumberFailure(read), ui::MessageIcon::Exclamation, exchange::XmlDocument::errorCaption());
        return ui::ResponseCode::Cancelled;
    }
    const QString path = firstFarrowingXmlPath(selection, office);
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
    progress.setWindowTitle(u"IZVOZ u XML"_s);
    progress.show();
    // The bytes are complete before writeFile starts, and a failed query travels inside them. One
    // text therefore covers both a failed read and a failed write.
    const QString failure = writeFile(path, firstFarrowingXml(s, selection));
    // The progress window is closed before the result is told.
    progress.close();
    return toldWritten(call.caller, path, failure);
}

} // namespace

// Puts the selection together afresh at each call, from the program-wide period and the kept
// office and owner. A change of the period made elsewhere therefore shows here too.
FirstFarrowingSelection firstFarrowingSelection()
{
    const ui::Period p = ui::AppState::instance().period();
    return {.from = p.from, .to = p.to, .service = keptService(), .owner = keptOwner()};
}

void setFirstFarrowingSelection(int service, const QString &owner)
{
    keptService() = service;
    keptOwner() = owner.trimmed();
}

void registerFirstFarrowingProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<OdrediPeriodOR>(u"OdrediPeriodOR"_s));
    // The dialog comes first; unless it is answered, the list is not opened. The order matters
    // because the list's declaration reads the selection that the dialog stores.
    registry.add(u"SpisakPrvopraskinje"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     if (!answered(call, u"OdrediPeriodOR"_s))
                         return ui::ResponseCode::Cancelled;
                     return declaredList(&firstFarrowingsList, &firstFarrowingsListBuilt)(call);
                 });
    // The selection is read when the print runs, not when it is registered.
    addPrint(registry, u"IspisPrvopraskinja"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        return firstFarrowingPrint(s, firstFarrowingSelection(), call.handed.query);
    });
    registry.add(u"Prvopraskinje2XML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 onSession(&writeFirstFarrowings));
}

} // namespace svinje
