/*
 * Builds, shows, prints and sends the quarterly lists of inseminated and of mated cows. One
 * window, one print and one send serve both kinds, told apart by a row of fixed names and by the
 * kind itself. The quarter dialog stores the quarter and its period in shared program state; the
 * window's fill reads both back, makes a code for the list and runs the statements that fill the
 * work table. A print of the work table may first send its rows to the central table under that
 * code, while a reprint reads the central table by code, year and quarter. So the dialog has to
 * come before the fill, and the fill before a print of the work table.
 */
#include "quarterlylists.h"

#include "fertilitywindows.h"

#include "common/calvingregister/registerdialog.h"
#include "common/frame/copiesdialog.h"
#include "common/frame/workingyear.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace cattle::reviews {
using namespace ::common;
using namespace ::common::reviews;

namespace {

using report::Item;

// What tells the two lists apart.
struct ListLook
{
    const char *work;          // the work table's label
    const char *central;       // the central table's label
    const char *sqlName;       // the work table's session name
    const char *dayColumn;     // the list's day (without the ending)
    const char *title;         // the window's
    const char *tab;
    const char *printText;     // the print button
    const char *printTitle;    // the print's title
    const char *print;         // the procedures' names
    const char *reprint;
};

// The rows are static, so the returned reference stays valid for as long as a caller keeps it. A
// kind other than `Matings` gets the insemination names.
const ListLook &lookOf(ListKind kind)
{
    // The values are matched to the members by position, and all are plain strings, so the
    // compiler would not notice two that changed places. A member added to `ListLook` needs its
    // value at the same place in both rows.
    static const ListLook inseminations{"EIOSEMEN_L", "EIOSEMEN", "#zzz_spisosem", "DATUMVO", "SPISAK OSEMENJINIH GRLA",
                                        "&1) DATUM O", "&SPISAK OSEMENJENIH GRLA", "СПИСАК ОСЕМЕЊЕНИХ ГРЛА ЗА",
                                        "IspisSpiskaOsemenjenih", "IspisSpiskaOsemenjenihKOD"};
    static const ListLook matings{"EIPRIPUST_L", "EIPRIPUST", "#zzz_spispripustn01", "ODDANA", "SPISAK PRIPUŠTENIH GRLA",
                                  "&1) DATUM P", "&SPISAK PRIPUŠTENIH GRLA", "СПИСАК ПРИПУШТЕНИХ ГРЛА ЗА",
                                  "IspisSpiskaPripustenih", "IspisSpiskaPripustenihKOD"};
    return kind == ListKind::Matings ? matings : inseminations;
}

// The quarter of the last dialog and the code of the last list of each kind,
// kept for the next opening (the windows' thread only).
struct QuarterState
{
    ChosenQuarter quarter;
    // Indexed by `int(ListKind)`, so the kinds have to keep the values 0 and 1; a third kind needs
    // a longer array.
    QString codes[2];
};

// The setters below write through this reference, so it has to lead to the kept object itself and
// not to a copy.
QuarterState &quarterState()
{
    return ui::AppState::instance().keptInput<QuarterState>(QStringLiteral("reviews.quarterlyLists"));
}

// Read by the prints that are started by procedure name, where no list window is there to hand
// over its code.
QString lastCode(ListKind kind)
{
    QuarterState &s = quarterState();
    return s.codes[int(kind)];
}

void setLastCode(ListKind kind, const QString &code)
{
    QuarterState &s = quarterState();
    s.codes[int(kind)] = code;
}

QString quarterSetting(const QString &name)
{
    return ui::AppState::instance().setting(name);
}

// Used for text that is fixed when the report is built, such as the firm's name and the code;
// values that change from row to row are report fields with a picture of their own.
QString quarterText(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

// Asks for the year and the quarter and stores them for the lists, with the period they span.
// Nothing is stored before all checks in `accept` have passed, so a dialog that is left without
// accepting keeps the earlier choice.
class QuarterDialog : public common::RegisterDialog
{
public:
    explicit QuarterDialog(const ui::ProcedureCall &call) : RegisterDialog(call, QStringLiteral("ODREDI KVARTAL"), {})
    {
    }

protected:
    int startup() override
    {
        // The quarter starts from the last one chosen, but the year starts from the working year
        // and not from the last year chosen here.
        const ChosenQuarter q = chosenQuarter();
        // The working year, or an empty entry for the user to type one (told
        // when the settings row holds no year: "25" is not the year 25).
        m_year = numberEntry("year", 0, 4);
        m_year->setText(common::workingYearPreset(window()));
        addRow(QStringLiteral("GODINA"), {m_year});
        m_quarter = numberEntry("quarter", q.quarter, 1);
        // 0 is an accepted quarter, so it is written out as "0" and does not look like an entry
        // still to be made.
        m_quarter->setText(QString::number(q.quarter));
        addRow(QStringLiteral("KVARTAL"), {m_quarter});
        addButtons([this] { accept(); });
        finishLayout();
        // Leaving the field warns at once. The result is dropped here, as it is `accept` that
        // decides whether the dialog may close.
        connect(m_quarter, &QLineEdit::editingFinished, this, [this] { (void)checkQuarter(); });
        return 0;
    }

private:
    // `toInt` gives 0 for empty or unreadable text, so such an entry passes this check; `accept`
    // reads the field with `typedNumber` before it comes here. An entry of 4 passes, while 5
    // brings the message and puts the focus back in the field.
    bool checkQuarter()
    {
        if (m_quarter->text().trimmed().toInt() <= 4)
            return true;
        ui::MessageBox::show(QStringLiteral("Kvartal mora biti u intervalu od 0-4"), QString(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, true);
        m_quarter->setFocus(Qt::OtherFocusReason);
        return false;
    }

    // A quarter above 4 is refused here too: no list is built for a period
    // the quarter does not name.
    void accept()
    {
        // A year or quarter that does not read would name the list's code and its send.
        const std::optional<qint64> year = typedNumber(m_year, QStringLiteral("GODINA"));
        // The quarter is read only once the year has been read, so a filled `quarter` proves that
        // both are there and `*year` below may be used.
        const std::optional<qint64> quarter = year ? typedNumber(m_quarter, QStringLiteral("KVARTAL")) : std::nullopt;
        if (!quarter || !checkQuarter())
            return;
        const ChosenQuarter q{int(*year), int(*quarter)};
        setChosenQuarter(q);
        ui::AppState &state = ui::AppState::instance();
        // Starts as a copy of the shared period, so whatever else it holds is kept. It is stored
        // back only when `quarterPeriod` answers true; otherwise the period set before stays in
        // force for the quarter just chosen.
        ui::Period p = state.period();
        if (quarterPeriod(q.year, q.quarter, &p.from, &p.to))
            state.setPeriod(p);
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_year = nullptr;
    QLineEdit *m_quarter = nullptr;
};

// Gives the first line of a printed row: heading, field, picture and left position. `number` names
// the source of the row number, and the day columns take the profile's ending.
// `quarterlyListPrint` puts a second line beneath at positions of its own, so a column moved here
// has to be moved there too: in the insemination list `BIKHB` stands at 106, and `BIKIME` is added
// under it at 106.
QList<report::Column> printColumns(const QuarterlyListProfile &profile, ListKind kind, const QString &number)
{
    const QString &e = profile.dayEnding;
    if (kind == ListKind::Inseminations)
        return {{profile.rowNumberHeading, number, QStringLiteral("@n-7"), 0},
                {QStringLiteral("ИД број грла\nБрој и део ГМЕ"), QStringLiteral("ID"), profile.identifierPicture, 14},
                {QStringLiteral("РАСА"), QStringLiteral("RASA"), QStringLiteral("@s3"), 40},
                {QStringLiteral("Датум\nпоследњег Т."), QStringLiteral("DATUMPTELENJA") + e, QStringLiteral("@d5b"), 50},
                {QStringLiteral("ред.бр.\nтељења"), QStringLiteral("RBTELENJA"), QStringLiteral("@n3b"), 68},
                {QStringLiteral("Датум\nВО"), QStringLiteral("DATUMVO") + e, QStringLiteral("@d5"), 80},
                {profile.serviceNumberHeading, QStringLiteral("VOBROJ"), QStringLiteral("@n3b"), 96},
                {QStringLiteral("ХБ број и име бика"), QStringLiteral("BIKHB"), QStringLiteral("@s15"), 106},
                {QStringLiteral("Датум\nпретх. ВО"), QStringLiteral("DATUMPREVO") + e, QStringLiteral("@d5b"), 150},
                {QStringLiteral("Датум\nпрегл.\nстеоности"), QStringLiteral("DATUMKONTROLE") + e, QStringLiteral("@d5b"), 166},
                {QStringLiteral("Рез.\n(+/-)"), QStringLiteral("REZULTAT"), QStringLiteral("@s1"), 182},
                {QStringLiteral("Датум\nочекив.\nтелења"), QStringLiteral("DATUMOT") + e, QStringLiteral("@d5"), 192},
                {QStringLiteral("Број ВО потврде\nОсеменитељ"), QStringLiteral("BROJPOTVRDE"), QStringLiteral("@s10"), 208},
                {QStringLiteral("Власник\nМесто"), QStringLiteral("VALSNIKIME"), QStringLiteral("@s50"), 240}};
    // The matings have a fixed heading for the row number and no service number; the profile's two
    // headings are for the inseminations alone.
    return {{QStringLiteral("ред.\nбр."), number, QStringLiteral("@n-7"), 0},
            {QStringLiteral("ИД број грла\nБрој и део ГМЕ"), QStringLiteral("ID"), profile.identifierPicture, 14},
            {QStringLiteral("РАСА"), QStringLiteral("RASA"), QStringLiteral("@s3"), 40},
            {QStringLiteral("Датум\nпоследњег Т."), QStringLiteral("DATUMPTELENJA") + e, QStringLiteral("@d5b"), 50},
            {QStringLiteral("ред.бр.\nтељења"), QStringLiteral("RBTELENJA"), QStringLiteral("@n3b"), 68},
            {QStringLiteral("Период\nборавка бика"), QStringLiteral("ODDANA") + e, QStringLiteral("@d5"), 80},
            {QStringLiteral("ХБ број и име бика"), QStringLiteral("BIKHB"), QStringLiteral("@s15"), 112},
            {QStringLiteral("Датум\nпрегл.\nстеоности"), QStringLiteral("DATUMKONTROLE") + e, QStringLiteral("@d5b"), 156},
            {QStringLiteral("Рез.\n(+/-)"), QStringLiteral("REZULTAT"), QStringLiteral("@s1"), 172},
            {QStringLiteral("Датум\nочекиваног Т."), QStringLiteral("DATUMOT") + e, QStringLiteral("@d5"), 182},
            {QStringLiteral("Име, презиме и\nместо власника"), QStringLiteral("VALSNIKIME"), QStringLiteral("@s50"), 200}};
}

} // namespace

// Hands out a copy, so a choice made later does not change the value a caller is working with.
ChosenQuarter chosenQuarter()
{
    QuarterState &s = quarterState();
    return s.quarter;
}

void setChosenQuarter(const ChosenQuarter &quarter)
{
    QuarterState &s = quarterState();
    s.quarter = quarter;
}

// Works in two steps: `ColumnReport` lays out heading, columns and footer, and the definition made
// from it then gets the second line of each row and the grouping by office. The work table is
// printed whole, the central table just for one list. `printedCode` is shown in the footer, and
// for the central table it also picks the rows.
std::unique_ptr<report::ViewReport> quarterlyListPrint(data::Session &s, const QuarterlyListProfile &profile, ListKind kind,
                                                       bool central, const QString &printedCode)
{
    const ListLook &look = lookOf(kind);
    const ChosenQuarter q = chosenQuarter();
    const QString &e = profile.dayEnding;
    // `REDBR` is a column read from the printed table; `REDNI` is no column but a value the record
    // handler at the end of this function counts during the print.
    const QString number = profile.numberRows ? QStringLiteral("REDBR") : QStringLiteral("REDNI");
    const QString name = QString::fromLatin1(central ? look.reprint : look.print);
    report::ColumnReport columns{
        .name = name,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 40,
        .header = {Item::text(0, 0, quarterText(QStringLiteral("@s50"), quarterSetting(QStringLiteral("NAZIVFIRME")))),
                   Item::text(0, 5, quarterText(QStringLiteral("@s50"), quarterSetting(QStringLiteral("ADRESA")))),
                   Item::text(0, 10, quarterText(QStringLiteral("@s50"), quarterSetting(QStringLiteral("MESTO")))),
                   Item::field(200, 0, QStringLiteral("NAZIVROO"), QStringLiteral("@s30")),
                   // The year and quarter are the list's own, in every row.
                   report::titleText(60, 16, QString::fromUtf8(look.printTitle)),
                   Item::field(132, 16, QStringLiteral("KVARTAL"), QStringLiteral("@n1")).bold(),
                   Item::text(137, 16, QStringLiteral("КВАРТАЛ")).bold(),
                   Item::field(160, 16, QStringLiteral("GODINA"), QStringLiteral("@n04")).bold(),
                   Item::text(172, 16, QStringLiteral("ГОДИНЕ")).bold()},
        .titleY = 24,
        .columns = printColumns(profile, kind, number),
        .detailHeight = 9,
        .footer = {Item::text(0, 2, QStringLiteral("Date: %1   Time: %2")
                                        .arg(QLocale().toString(core::Clock::current().now().date(), QLocale::ShortFormat),
                                             QLocale().toString(core::Clock::current().now().time(), QLocale::ShortFormat))),
                   Item::text(120, 2, QStringLiteral("Strana")), Item::pageNumber(134, 2),
                   Item::text(180, 2, quarterText(QStringLiteral("@s40"), printedCode))}};
    report::ReportDefinition def = columns.definition();
    // The second line can be added only now, as the column layout gives each column one field. It
    // starts at 4 in a band 9 high.
    for (report::Band &band : def.bands) {
        if (band.kind != report::BandKind::Detail)
            continue;
        // Both stand under the identifier, which begins at 14, and have to end before the breed at
        // 40.
        band.add(Item::field(14, 4, QStringLiteral("GMEBROJ"), QStringLiteral("@s10")));
        band.add(Item::field(34, 4, QStringLiteral("DEOGME"), QStringLiteral("@s1")));
        if (kind == ListKind::Inseminations) {
            band.add(Item::field(106, 4, QStringLiteral("BIKIME"), QStringLiteral("@s30")));
            band.add(Item::field(208, 4, QStringLiteral("OSEMENITELJ"), QStringLiteral("@s30")));
            band.add(Item::field(240, 4, QStringLiteral("VLASNIKMESTO"), QStringLiteral("@s50")));
        } else {
            // This one belongs to the first line, at 0: the last day of the bull's stay goes to
            // 96, right of the first day at 80 and before the bull's number at 112, under the
            // heading the two days share.
            band.add(Item::field(96, 0, QStringLiteral("DODANA") + e, QStringLiteral("@d5")));
            band.add(Item::field(112, 4, QStringLiteral("BIKIME"), QStringLiteral("@s30")));
            band.add(Item::field(200, 4, QStringLiteral("VLASNIKMESTO"), QStringLiteral("@s50")));
        }
    }
    // A group ends where `SH_SLUZBE` changes, so the rows of an office have to arrive together, in
    // the order set by the key below. Rows of one office that were split up would come out as
    // several groups, each with its own foot and page numbers.
    def.addGroup({.name = QStringLiteral("sluzba"), .fields = {QStringLiteral("SH_SLUZBE")}, .pageBreakAfter = true,
                  .restartPageNumbers = true});
    report::Band &end = def.addBand(report::Band::groupFooter(QStringLiteral("sluzba"), 14));
    end.add(Item::line(0, 8, 90, 8));
    // The firm's name is the same for all offices and is put in as fixed text; the office's name
    // opposite is a field, so each group shows its own.
    end.add(Item::text(0, 9, quarterText(QStringLiteral("@s50"), quarterSetting(QStringLiteral("NAZIVFIRME")))));
    end.add(Item::line(180, 8, 270, 8));
    end.add(Item::field(180, 9, QStringLiteral("NAZIVROO"), QStringLiteral("@s30")));
    // One definition serves both tables, so each of them needs all the columns named above and a
    // key labelled `PO_KODU`.
    const data::TableDef &table = *s.dictionary().table(central ? look.central : look.work);
    auto print = std::make_unique<report::ViewReport>(s, table, def);
    if (profile.namedPdf)
        print->controller().setDocumentInfo({.title = QString(), .author = ui::AppState::instance().programName(),
                                             .subject = name, .keywords = QString(), .creator = QString(),
                                             .producer = QString()});
    if (central) {
        using Op = data::Condition::Op;
        // All three conditions have to hold. The year and quarter are those last chosen in the
        // dialog and are not taken from the code, so rows stored for quarter 2 are not printed
        // while quarter 3 is chosen, even under their right code.
        print->setBaseFilter(data::Condition::compare(0, table.fieldIndex("KOD"), Op::Equal, printedCode)
                             && data::Condition::compare(0, table.fieldIndex("GODINA"), Op::Equal, q.year)
                             && data::Condition::compare(0, table.fieldIndex("KVARTAL"), Op::Equal, q.quarter));
    }
    // The window declares its order by the same key, so the printed work table follows the order
    // of the list on the screen.
    print->view().orderByKey(table.keyIndex("PO_KODU"));
    if (!profile.numberRows) {
        // The rows are numbered from 1 in each office.
        auto office = std::make_shared<QVariant>();
        // The handler runs long after this function has returned, so the last office lives in
        // shared memory that the handler keeps alive.
        print->onRecord([office](report::ReportEngine &engine, const report::Row &row) {
            const QVariant current = row.value(QStringLiteral("SH_SLUZBE"));
            // At the first row no office is held yet, so the count starts at 1. Rows of the
            // offices 3, 3, 5 get the numbers 1, 2, 1. A row counts on from the engine's value, so
            // the order by office matters here as well.
            const int n = current == *office ? engine.value(QStringLiteral("REDNI")).toInt() + 1 : 1;
            *office = current;
            engine.setValue(QStringLiteral("REDNI"), n);
        });
    }
    return print;
}

// Answers the code the print may carry: the given one when the rows are in the central table,
// whether from this send or an earlier one, and an empty text when the send failed. The caller
// puts the answer in the footer, so a list that did not arrive is printed without a code.
QString sendQuarterlyList(data::Session &s, const QuarterlyListProfile &profile, ListKind kind, const QString &code)
{
    const ListLook &look = lookOf(kind);
    const SendOutcome sent = sendList(s, QString::fromLatin1(look.work), QString::fromLatin1(look.central), code,
                                      listColumns(kind, profile.dayEnding));
    if (sent.result) {
        ui::MessageBox::show(QStringLiteral("Poslato u GOO pod kodom: ") + code.trimmed());
        return code;
    }
    // `result` is a failure in this case too, so it has to be told apart before the general
    // failure below, which would ask the user to send again and take the code away.
    if (sent.alreadySent) {
        // Sent before under this code: the list stays certified by it.
        ui::MessageBox::show(sent.result.text());
        return code;
    }
    ui::MessageBox::show(QString::number(sent.result.code()) + QStringLiteral("# ") + sent.result.text());
    ui::MessageBox::show(QStringLiteral("Greska prilikom slanja u GOO! Ponovite slanje."), QString(),
                         ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
    return QString();
}

// Answers true also for a profile that numbers no rows, as there is nothing to write then. False
// means that the numbering failed and the user has been told; the caller then has to stop. It runs
// before the send and the print because both take the rows from the work table.
bool numberQuarterlyList(data::Session &s, const QuarterlyListProfile &profile, ListKind kind)
{
    if (!profile.numberRows)
        return true;
    const data::Result r = numberListRows(s, QString::fromLatin1(lookOf(kind).work), kind, profile.dayEnding);
    if (!r)
        ui::MessageBox::show(QStringLiteral("Redni brojevi spiska nisu upisani, pa spisak nije ni poslat u GOO ni "
                                            "odštampan. Pokušajte ponovo; ako se greška ponovi, zatvorite spisak, "
                                            "napravite ga ponovo i javite grešku podršci.\n")
                                 + r.error().engineWords(),
                             QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true);
    return bool(r);
}

namespace {

// Prints the list; the work table's print may first send it under its code.
ui::ResponseCode printQuarterlyList(data::Session &s, const QuarterlyListProfile &profile, ListKind kind,
                                    const QString &code, bool central, QWidget *parent)
{
    // The copies are asked for before anything else, so a cancel here leaves the rows unnumbered
    // and nothing sent.
    ui::ProcedureCall copiesCall;
    const std::optional<int> asked = common::askCopies(ui::ProcedureRegistry::program(), copiesCall, parent);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    // The code for the footer. A reprint has it from the start; a print of the work table earns it
    // through a send, so it begins without one.
    QString printed = central ? code : QString();
    if (!central && !numberQuarterlyList(s, profile, kind))
        return ui::ResponseCode::Cancelled;
    // Answer 1 is the first button, "Da". After another answer `printed` stays empty and the list
    // is still printed, just without a code.
    if (!central
        && ui::MessageBox::show(QStringLiteral("Konacna verzija, zelite li je automatski poslati i u GOO?"),
                                QStringLiteral("SLANJE U GOO"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2)
               == 1)
        printed = sendQuarterlyList(s, profile, kind, code);
    // Built after the send, since the footer takes the code as fixed text and the send decides
    // whether there is one.
    auto print = quarterlyListPrint(s, profile, kind, central, printed);
    // At least one copy is printed: an answer of 0 becomes 1.
    print->request().copies = std::max(1, *asked);
    const ui::ResponseCode response = reportui::runReport(print->controller(), print->request(), parent);
    // The printer object is shared by the program, so its count goes back to 1 and the copies
    // asked for here do not carry over to the next print.
    ui::AppState::instance().printer().setCopyCount(1);
    // Told once the report has run, whatever its response was. The code is missing after a "Ne",
    // after a failed send, and when a print by name finds no code kept.
    if (printed.trimmed().isEmpty())
        ui::MessageBox::show(QStringLiteral("Ovaj spisak nema kod i ne moze se overiti!"));
    return response;
}

// Fills the work table while opening and then shows it for reading. `m_code` names the list just
// built, and a code typed at the bottom turns the print button into a reprint from the central
// table.
class QuarterlyListWindow : public ui::ListWindow
{
public:
    QuarterlyListWindow(const ui::ProcedureCall &call, QuarterlyListProfile profile, ListKind kind)
        : ListWindow(call), m_profile(std::move(profile)), m_kind(kind)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const ListLook &look = lookOf(m_kind);
        const data::TableDef &work = *session()->dictionary().table(look.work);
        const QString &e = m_profile.dayEnding;
        // With `day` set, the profile's ending is added to the name before the lookup, so the same
        // call works for programs whose day columns end differently. It holds its captures by
        // reference and may not be kept beyond `declare`.
        const auto f = [&work, &e](const char *name, bool day = false) {
            return work.fieldIndex((QString::fromLatin1(name) + (day ? e : QString())).toLatin1().constData());
        };
        d.primary = &work;
        d.title = QString::fromUtf8(look.title);
        if (m_kind == ListKind::Inseminations)
            d.tip = m_profile.inseminationListTip;
        d.order(QString::fromLatin1(look.tab), work.keyIndex("PO_KODU"));
        d.column(m_profile.identifierCaption, f("ID"), m_profile.identifierPicture);
        d.column(QStringLiteral("DEO"), f("DEOGME"), QStringLiteral("@s1"));
        d.column(QStringLiteral("HB"), f("GMEBROJ"), QStringLiteral("@s10"));
        d.column(QStringLiteral("RASA"), f("RASA"), QStringLiteral("@s3"));
        if (m_kind == ListKind::Inseminations) {
            d.column(QStringLiteral("DATUM T"), f("DATUMPTELENJA", true), QStringLiteral("@d5b"));
            d.column(QStringLiteral("DATUM O"), f("DATUMVO", true), QStringLiteral("@d5"));
            d.column(QStringLiteral("VO broj"), f("VOBROJ"), QStringLiteral("@n3"));
            d.column(QStringLiteral("BIK HB"), f("BIKHB"), QStringLiteral("@s15"));
            d.column(QStringLiteral("IME BIKA"), f("BIKIME"), QStringLiteral("@s30"));
            d.column(QStringLiteral("DATUM K"), f("DATUMKONTROLE", true), QStringLiteral("@d5b"));
            d.column(QStringLiteral("+/-"), f("REZULTAT"), QStringLiteral("@s1"));
            d.column(QStringLiteral("VLASNIK"), f("VALSNIKIME"), QStringLiteral("@s50"));
        } else {
            d.column(QStringLiteral("DATUM P.T."), f("DATUMPTELENJA", true), QStringLiteral("@d5b"));
            d.column(QStringLiteral("r.b. T"), f("RBTELENJA"), QStringLiteral("@n3b"));
            // Both day columns get this same text as their group, which is what joins them under
            // one heading.
            const QString stay = QStringLiteral("PERIOD BORAVKA BIKA");
            d.column(QStringLiteral("OD DANA"), f("ODDANA", true), QStringLiteral("@d6.")).group = stay;
            d.column(QStringLiteral("DO DANA"), f("DODANA", true), QStringLiteral("@d6.b")).group = stay;
            d.column(QStringLiteral("BIK HB"), f("BIKHB"), QStringLiteral("@s15"));
            d.column(QStringLiteral("IME BIKA"), f("BIKIME"), QStringLiteral("@s30"));
            d.column(QStringLiteral("datum OT"), f("DATUMOT", true), QStringLiteral("@d6.b"));
            d.column(QStringLiteral("REZ."), f("REZULTAT"), QStringLiteral("@s1"));
            d.column(QStringLiteral("IME VLASNIKA"), f("VALSNIKIME"), QStringLiteral("@s50"));
        }
        // Stands after both branches, so it reaches the columns of either kind. The rows come from
        // the statements and go to the print and the send as they are, so they are not typed over
        // here.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // "&UPIT" narrows the rows shown; the print and the send still take
        // every row of the work table.
        d.queryFromColumns();
        // The dialog is named as the step before `fill`, which reads the quarter and the period
        // the dialog stores; without it the fill would use those of an earlier choice.
        d.prepare(QStringLiteral("OdrediKvartalOsemen"), [this] { return fill(); }, {&work});
        d.action({.name = QStringLiteral("print"), .text = QString::fromUtf8(look.printText),
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &) {
                      // The field is made in `startup`, hence the null test. With a code typed,
                      // the list of that code is printed from the central table and no send is
                      // offered; an empty or blank field prints the work table, with `m_code` for
                      // a send.
                      const QString typed = m_typedCode ? m_typedCode->text().trimmed() : QString();
                      (void)printQuarterlyList(*list.session(), m_profile, m_kind, typed.isEmpty() ? m_code : typed,
                                               !typed.isEmpty(), list.widget());
                  }});
    }

    int startup() override
    {
        // The base window goes first, and when it answers other than 0 the opening ends there,
        // without the code field.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("KOD:")));
        m_typedCode = new QLineEdit;
        m_typedCode->setObjectName(QStringLiteral("code"));
        // Keep this in step with the `@s40` picture that prints the code in the footer.
        m_typedCode->setMaxLength(40);
        m_typedCode->setMinimumWidth(300);
        row->addWidget(m_typedCode);
        if (m_kind == ListKind::Inseminations)
            row->addWidget(new QLabel(QStringLiteral("AKO UNESETE KOD ISPIS IDE SA SERVERA GOO")));
        row->addStretch();
        bottomArea()->addLayout(row);
        return 0;
    }

private:
    // Answers false only when the program's tables lack a role this kind needs, and then nothing
    // is built. A work table that does not open or a statement that fails is shown to the user and
    // the answer is still true.
    bool fill()
    {
        if (refusesRoles(m_profile.tables,
                                   m_kind == ListKind::Matings ? ReviewRun::Matings : ReviewRun::Inseminations))
            return false;
        data::Session &s = *session();
        const ListLook &look = lookOf(m_kind);
        const data::TableDef &work = *s.dictionary().table(look.work);
        // The name has to be set before the table is opened and the statements run below. Each
        // kind has a name of its own, so the two lists do not meet in one table.
        s.setName(data::NameVar{work.nameVariable}, QString::fromLatin1(look.sqlName));
        const ChosenQuarter q = chosenQuarter();
        const ui::Period p = ui::AppState::instance().period();
        const core::Clock &clock = core::Clock::current();
        const QString organisation = quarterSetting(m_profile.organisationIdSetting);
        // Made anew at each fill from the organisation, the quarter and the present day and time.
        // The same code goes into the statements and later to the send, so the rows and the print
        // agree on it.
        m_code = listCode(organisation, q.year, q.quarter, clock.today(), clock.clockNow());
        // Kept outside the window as well, for a print by name after the window has closed.
        setLastCode(m_kind, m_code);
        const ListPeriod period{q.year, q.quarter, p.from, p.to};
        const QString table = QString::fromLatin1(look.work);
        // All statements are made before the first one runs, so their number is known for the
        // progress range.
        const QList<LabelledStatement> statements =
            m_kind == ListKind::Matings
                ? matingList(s.dialect(), table, period, m_code, organisation, m_profile.tables, m_profile.dayEnding)
                : inseminationList(s.dialect(), table, period, m_code, organisation, m_profile.tables, m_profile.dayEnding);
        ui::ProcessWindow progress;
        progress.setProcedureName(procedureName());
        progress.setWindowTitle(QStringLiteral("OBRADA U TOKU..."));
        // The statements build one list together; a stop between two of them would leave a part of
        // it that could still be printed and sent.
        progress.setCancellable(false);
        progress.setRange(int(statements.size()));
        QStringList failures;
        progress.run([&](ui::ProcessWindow &w) {
            // The statements need the open work table. When it does not open, none of them runs
            // and the user gets this one message instead of a failure for each.
            if (data::Result r = s.access(work).open(); !r) {
                failures << workTableUnopened(r);
                return false;
            }
            // Adding 1 turns the place of a statement into the number finished: of 5 statements,
            // the last has `done` at 4 and fills the bar at 5.
            failures << runEach(s, statements, [&](int done, int) { w.setProgress(done + 1); });
            return false;
        });
        // The messages are gathered during the run and shown after it, so no box waits for an
        // answer between two statements.
        for (const QString &message : failures)
            ui::MessageBox::show(message);
        // The inseminations of the period that the list could not take are told.
        if (m_kind == ListKind::Inseminations && failures.isEmpty()) {
            // Looked at before the text: a failed count and a count of none may both leave no
            // text, but after a failed one the user has to check the list by hand. The count is
            // made only when the fill had no failures, since the text is about a finished list.
            data::Result counted;
            const QString leftOut = leftOutMessage(inseminationsLeftOut(s, table, period, m_profile.tables, &counted));
            if (!counted)
                ui::MessageBox::show(QStringLiteral("Nije prebrojano koliko osemenjavanja tromesečja spisak nije mogao da "
                                                    "uzme; spisak je napravljen, ali proverite da li su u njemu sva "
                                                    "osemenjavanja.\n")
                                     + counted.error().engineWords());
            else if (!leftOut.isEmpty())
                ui::MessageBox::show(leftOut, QString(), ui::MessageIcon::Exclamation);
        }
        return true;
    }

    QuarterlyListProfile m_profile;
    ListKind m_kind;
    QString m_code;
    QLineEdit *m_typedCode = nullptr;
};

} // namespace

// Registers the dialog once and, for each kind, the window, the print and the reprint. The names
// for matings exist only when the profile has matings. The handlers hold the profile by value, as
// they are called long after this function's reference may have gone.
void registerQuarterlyLists(ui::ProcedureRegistry &r, const QuarterlyListProfile &profile)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("OdrediKvartalOsemen"), K::Form, S::CallersSession, [profile](const ui::ProcedureCall &call) {
        return (new QuarterDialog(call))->execute();
    });
    QList<ListKind> kinds{ListKind::Inseminations};
    if (profile.matings)
        kinds << ListKind::Matings;
    for (const ListKind kind : kinds) {
        const ListLook &look = lookOf(kind);
        // The loop variable is captured by value too, so each handler keeps the kind it was
        // registered for.
        r.add(QString::fromLatin1(kind == ListKind::Matings ? "SpisakPripustenih" : "SpisakOsemenjenih"), K::ListWindow,
              S::OwnSession, [profile, kind](const ui::ProcedureCall &call) {
                  return (new QuarterlyListWindow(call, profile, kind))->execute();
              });
        // By name they print the last list built (its work table on the caller's session).
        r.add(QString::fromLatin1(look.print), K::Report, S::CallersSession, [profile, kind](const ui::ProcedureCall &call) {
            // The last code is looked up at the call and not at registration, so it belongs to the
            // newest list of this kind. Without a session there is no table to read, and the call
            // ends as cancelled before it asks for copies.
            return call.session ? printQuarterlyList(*call.session, profile, kind, lastCode(kind), false, call.caller)
                                : ui::ResponseCode::Cancelled;
        });
        // Differs from the print above by `true` alone: the rows come from the central table, so
        // there is no numbering and no offer to send.
        r.add(QString::fromLatin1(look.reprint), K::Report, S::CallersSession, [profile, kind](const ui::ProcedureCall &call) {
            return call.session ? printQuarterlyList(*call.session, profile, kind, lastCode(kind), true, call.caller)
                                : ui::ResponseCode::Cancelled;
        });
    }
}

} // namespace cattle::reviews
