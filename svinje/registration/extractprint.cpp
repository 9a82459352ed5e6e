/*
 * Prints the herd-book extract of one owner's pigs and, if asked, writes the same rows to an XML
 * file. runExtract takes the owner from the record in the caller's session, puts its questions,
 * builds the report with extractPrint and runs it. While the report reads the pigs, a hook gets
 * each one's row from extractRow, fills or hides the detail line and adds the row to a list shared
 * with runExtract. The XML is made from that list, so it can be built only after the run. The
 * period travels through the application's state and is read once the dialogs are answered.
 */
#include "extractprint.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/frame/svinjeprofile.h"
#include "svinje/registers/perioddialog.h"
#include "svinje/registers/registerxml.h"

#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/workingyear.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;
using C = data::Condition;

QString appSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

} // namespace

// The view reads all of the owner's pigs that meet the fixed condition and the list's query; the
// hook then decides on each pig whether it gets a line. The hook keeps a pointer to the session,
// so the session must outlive the returned report.
std::unique_ptr<report::ViewReport> extractPrint(data::Session &session, const ExtractSelection &selection,
                                                 const QString &ownerName, const QString &holding,
                                                 const QString &holdingId, const QString &query,
                                                 std::shared_ptr<QList<ExtractRow>> printed)
{
    const bool first = selection.kind == ExtractKind::FirstFarrowing;
    // A report date of 0 counts as not set, and the heading then shows today's date.
    const qint32 reportDate = ui::AppState::instance().period().reportDate;
    // The columns name values the hook sets, not table fields: "RB" is the running number on the
    // page and "RB_" the pig's register number. The holding's number is padded with zeros to
    // twelve digits, so "712345" prints as "000000712345"; text that is not a number prints as
    // twelve zeros.
    report::ColumnReport layout{
        .name = first ? u"IzvodGMEPrvoPras"_s : selection.kind == ExtractKind::Period ? u"IzvodGMEperiod"_s : u"IzvodGME"_s,
        .margins = QMarginsF(8, 8, 8, 8),
        .headerHeight = 55,
        .header = {Item::text(0, 0, appSetting("NAZIVFIRME").left(45)), Item::text(0, 4, appSetting("ADRESA").left(45)),
                   Item::text(0, 8, appSetting("MESTO").left(45)),
                   report::titleText(50, 13, u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ СВИЊА"_s),
                   Item::text(80, 19, first ? u"за _________ грла"_s : u"за ________ грла"_s),
                   Item::text(140, 0, u"Датум: "_s + core::Picture::cached(u"@d6."_s).format(
                                                       reportDate ? reportDate : ui::AppState::instance().today())),
                   Item::text(0, 25, u"ВЛАСНИК: "_s + core::clipped(ownerName).left(50)),
                   Item::text(110, 25, u"БПГ: "_s + u"%1"_s.arg(holding.trimmed().toLongLong(), 12, 10, QLatin1Char('0'))),
                   Item::text(160, 25, u"ХИД: "_s + core::clipped(holdingId).left(12)),
                   Item::text(80, 30, u"за "_s + common::heldWorkingYearText() + u" годину"_s),
                   Item::box(0, 37, 194, 17)},
        .titleY = 39,
        .titleLineHeight = 6,
        .columns = {{first ? u"Ред.\nброј"_s : u"Редни\nброј"_s, u"RB"_s, u"@n6"_s, 1},
                    {u"ХБ"_s, u"HB"_s, u"@s10"_s, 15},
                    {u"РБ"_s, u"RB_"_s, u"@s10"_s, 37},
                    {u"Матични број"_s, u"MB"_s, u"@s19"_s, 59},
                    {u"\nСлово"_s, u"SLOVO"_s, u"@s3"_s, 99},
                    {u"ИД број\nБрој"_s, u"BROJ"_s, u"@s17"_s, 109},
                    {u"Пол"_s, u"POL"_s, u"@s1"_s, 143},
                    {u"Раса"_s, u"RASA"_s, u"@s20"_s, 151},
                    {u"Датум задњег\nскока/\nпрашења"_s, u"DATPRAS"_s, u"@d5b"_s, 171}},
        // The columns are ruled through the heading's box.
        .rules = {.width = 194, .headerTop = 37, .headerBottom = 54, .gap = 1},
        .closingHeight = 20,
        // The signature place: the organisation's name over the line it signs on.
        .closing = {Item::text(120, 4, u"Основна одгајивачка организација"_s), Item::line(120, 14, 190, 14)},
        .footerHeight = 6};
    report::ReportDefinition def = layout.definition();
    // A pig left out is still read by the report but takes no line on the page, because PRINTED is
    // false for it.
    bandOf(def, report::BandKind::Detail).visibleWhen = [](const report::ValueScope &v) { return v.value(u"PRINTED"_s).toBool(); };

    auto print = std::make_unique<report::ViewReport>(session, SVINJE::def(), def);
    joinOwnerAndBreeder(print->view());
    print->view().orderByKey(SVINJE::Key::PO_V_R_TET);
    print->setBaseFilter(C::compare(0, SVINJE::F::SH_VLASNIKA.index, C::Op::Equal, selection.owner.trimmed()));
    // The outer brackets around the two number tests keep the "or" from letting through culled
    // pigs or those marked IZBACI_IZVOD.
    const QString condition = u"((SVI:HB<>'' and SVI:HB<>'-') or SVI:RB<>'') and SVI:STATUS<>'I' AND SVI:IZBACI_IZVOD<>1"_s;
    // Both parts are bracketed so that an "or" in the query can only narrow the extract:
    // (condition) AND (A or B). Without the brackets, B alone would be enough.
    print->request().pendingFilter = query.trimmed().isEmpty() ? condition : u"("_s + condition + u") AND ("_s + query + u")"_s;
    // Read once for the whole print and used to split each pig's identifier into letter and
    // number.
    const QString letter = appSetting(settings::kLetterPosition);
    data::Session *s = &session;
    // An animal whose last farrowing or mating cannot be read would print
    // without its date or be left out: the print fails instead.
    print->onRecordChecked([s, selection, letter, printed](report::ReportEngine &e, const report::Row &row) {
        const auto text = [&row](const char *f) { return row.value(u"SVI:"_s + QString::fromLatin1(f)).toString(); };
        // Filled by position, and nine of the ten members are strings, so the compiler would not
        // notice two swapped fields. The order must follow ExtractAnimal.
        const ExtractAnimal animal{text("SH_VLASNIKA"), text("SH_ODG"), text("TETOVIR"), text("HB"), text("RB"),
                                   text("MB"), text("ID"), text("POL"), text("RASA"),
                                   row.value(u"SVI:DOPUNAIZVODA"_s).toInt()};
        // Stays a success unless extractRow puts a failure into it. No row comes back both for a
        // pig left out and for a failed read, so this is tested before the row.
        data::Result failed;
        const std::optional<ExtractRow> r = extractRow(*s, selection, animal, letter, &failed);
        if (!failed)
            return failureText(u"Prašenja i pripusti grla nisu pročitani, pa izvod nije odštampan. Pokušajte "
                               u"ponovo; ako se greška ponovi, javite je podršci."_s,
                               failed);
        // Set before the early return, for every pig; otherwise a pig left out would keep the
        // value of the one before it and be printed.
        e.setValue(u"PRINTED"_s, r.has_value());
        if (!r)
            return QString();
        // Only printed pigs are counted: if the second of three is left out, the others get 1 and
        // 2.
        e.setValue(u"RB"_s, e.value(u"RB"_s).toInt() + 1);
        e.setValue(u"HB"_s, r->hb);
        e.setValue(u"RB_"_s, r->rb);
        e.setValue(u"MB"_s, r->mb);
        e.setValue(u"SLOVO"_s, r->letter);
        e.setValue(u"BROJ"_s, r->number.left(17));
        e.setValue(u"POL"_s, r->sex);
        e.setValue(u"RASA"_s, r->breed);
        e.setValue(u"DATPRAS"_s, r->last);
        // The list is optional; a caller that wants only the print can pass a null pointer.
        if (printed)
            printed->append(*r);
        return QString();
    });
    return print;
}

namespace {

// All questions come before the print, so cancelling the period or the copies leaves nothing
// printed or written. The answer about the XML is only kept until the run is over.
ui::ResponseCode runExtract(data::Session &s, const ui::ProcedureCall &call, ExtractKind kind)
{
    // A copy of the record the caller's session holds, so the name and numbers stay the same
    // through the dialogs and the run.
    const VLASNICI owner = s.record<VLASNICI>();
    const QString code = core::clipped(owner.SH_VLASNIKA);
    const bool first = kind == ExtractKind::FirstFarrowing;
    // Where the file goes, its name made safe as it is written.
    const QString file = extractXmlPath(kind, code);
    const QString shown = writtenFileText(QString(), file);
    const bool xml = ui::MessageBox::ask(u"Kreiraj i XML izvod?"_s, shown, u"Da|Ne"_s, 1, call.caller);
    ExtractSelection selection{kind, code, 0, 0, false};
    if (first) {
        // Only this kind asks for its period here. For ExtractKind::Period the form
        // IzborPeriodaIzvoda has already stored it.
        if (!answered(call, u"OdrediPeriodX"_s))
            return ui::ResponseCode::Cancelled;
        selection.supplement = ui::MessageBox::ask(u"Dodaj na spisak i grla oznacena za dopunu izvoda"_s,
                                                   u"DOPUNA IZVODA"_s, u"Da|Ne"_s, 2, call.caller);
    }
    const std::optional<int> asked = common::askCopies(ui::ProcedureRegistry::forCall(call), call, call.caller);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    // The extract is of the working year: without one nothing is printed.
    if (!common::workingYear(call.caller))
        return ui::ResponseCode::Cancelled;
    // Read only now, so that it holds what the dialog above has set. The whole extract gets the
    // dates too, but extractRow does not choose by them.
    const ui::Period period = ui::AppState::instance().period();
    selection.from = period.from;
    selection.to = period.to;
    // Shared because the hook inside the report holds the list as well and fills it during the
    // run.
    auto printed = std::make_shared<QList<ExtractRow>>();
    const auto print = extractPrint(s, selection, owner.IME, owner.BPG, owner.HID, call.handed.query, printed);
    // An answer of 0 or less still prints one copy.
    print->request().copies = std::max(1, *asked);
    const ui::ResponseCode done = reportui::runReport(print->controller(), print->request(), call.caller);
    // Set back to 1 whatever the outcome, so this run's number is not left in the shared state.
    ui::AppState::instance().setNumberOfCopies(1);
    // An owner without pigs on the extract has nothing to print; his file
    // still goes out, its root and comment saying so.
    const bool nothing = done != ui::ResponseCode::Completed && print->controller().printedNothing();
    // The file is written after a completed print or one that found nothing, and only if it was
    // asked for; a print that was cancelled or failed stops here.
    if ((done != ui::ResponseCode::Completed && !nothing) || !xml)
        return done;
    // An empty text means the file was written. The file's comment carries the owner's SIFRA,
    // while its name carries SH_VLASNIKA.
    const QString failure = saveRegisterXml(file, extractXml(*printed, owner.IME, owner.SIFRA));
    if (!failure.isEmpty()) {
        tell(call.caller, failure);
        return ui::ResponseCode::Cancelled;
    }
    tell(call.caller, u"Kreirana je XML datoteka. "_s + shown, ui::MessageIcon::Information);
    // With nothing printed this is still not Completed, even though the file has been written.
    return done;
}

// "IZVO&D": the whole register, or with the box the animals whose last
// farrowing or mating lies in the period.
class IzborPeriodaIzvoda : public PeriodDialog
{
public:
    explicit IzborPeriodaIzvoda(const ui::ProcedureCall &call) : PeriodDialog(call, u"IZABERI PERIOD ZA IZVOD"_s) {}

protected:
    // Builds the form from top to bottom; the rows must exist before their prompts are searched
    // for.
    int startup() override
    {
        m_period = new QCheckBox(u"ODREDI PERIOD POSLEDNJEG PRAŠENJA"_s, page());
        m_period->setObjectName(u"IZBORPERIODA"_s);
        // The whole text also when the focus draws it bold.
        QFont bold = m_period->font();
        bold.setBold(true);
        m_period->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(m_period->text()) + 48);
        addLine(m_period);
        common::DateEntry *from = periodEntry("OdDatuma", &ui::Period::from, u"Od datuma"_s);
        common::DateEntry *to = periodEntry("DoDatuma", &ui::Period::to, u"Do datuma"_s);
        addRow(u"Od datuma:"_s, {from});
        addRow(u"Do datuma:"_s, {to});
        // The dates and their prompts are in use only while the period is ticked.
        QList<QWidget *> dates{from, to};
        // The prompts are found by their text, so the wording here must change together with the
        // addRow calls above.
        for (QLabel *prompt : page()->findChildren<QLabel *>())
            if (prompt->text() == u"Od datuma:"_s || prompt->text() == u"Do datuma:"_s)
                dates << prompt;
        const auto enable = [this, dates] {
            for (QWidget *w : dates)
                w->setEnabled(m_period->isChecked());
        };
        connect(m_period, &QCheckBox::toggled, this, enable);
        // The signal comes only when the tick changes, so the first state has to be set by hand.
        enable();
        addButtons([this] {
            // The dates are in use, and read, only while the period is ticked.
            if (!periodReads())
                return;
            // The period must be stored before the call, since runExtract reads it from the
            // application's state. Without the tick, the stored period is left as it was.
            if (m_period->isChecked())
                keepPeriod();
            (void)ui::ProcedureRegistry::forCall(call()).call(m_period->isChecked() ? u"IzvodGMEperiod"_s : u"IzvodGME"_s,
                                                              ui::RequestCode::None, call(), window());
            // The form closes as completed whatever the extract answered, even if it was
            // cancelled.
            finish(ui::ResponseCode::Completed);
        });
        finishLayout();
        return 0;
    }

private:
    QCheckBox *m_period = nullptr;
};

} // namespace

// The three extracts share runExtract and differ only in their kind. They run on the caller's
// session because the owner is taken from the record held there.
void registerExtractProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<IzborPeriodaIzvoda>(u"IzborPeriodaIzvoda"_s));
    const struct
    {
        const char *name;
        ExtractKind kind;
    } extracts[] = {{"IzvodGME", ExtractKind::Whole}, {"IzvodGMEperiod", ExtractKind::Period},
                    {"IzvodGMEPrvoPras", ExtractKind::FirstFarrowing}};
    // The kind is copied into each function, because the table is local and gone once registration
    // ends.
    for (const auto &x : extracts)
        registry.add(QString::fromLatin1(x.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     onSession([kind = x.kind](data::Session &s, const ui::ProcedureCall &call) {
                         return runExtract(s, call, kind);
                     }));
}

} // namespace svinje
