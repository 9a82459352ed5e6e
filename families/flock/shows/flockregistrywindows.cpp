/*
 * Supplies the non-template part of the flock programs' show windows: the year a list opens on and
 * its spin box, the message texts, the take with its progress window, and the builders of the show
 * prints. The window templates pass in what differs between programs, as a profile or as
 * ShowPrintTables, so the code here reaches columns by name through FlockNamedRow and not by
 * record type. The print builders read the chosen office or owner from the session's buffers, so
 * the list's current row must be loaded there before they are called. Each builder starts from a
 * ColumnReport, turns it into a definition, adds bands to that, and sets order and filter on the
 * finished print, which runPrint then runs.
 */
#include "flockregistrywindows.h"

#include "families/flock/calvings/flocknamedrow.h"

#include "common/frame/workingyear.h"

#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

namespace flock::shows {

// The held working year wins. Without one, the call to workingYearOrToday is made for its message
// alone and its result is dropped; the year returned is then worked out from the application's
// current day.
int openingShowYear(QWidget *parent)
{
    if (const std::optional<int> year = common::heldWorkingYear())
        return *year;
    // A row that holds no year is told (a row left empty, a fresh
    // installation's, is not); either way the list opens on today's show year.
    common::workingYearOrToday(parent);
    return core::workingYear(ui::AppState::instance().today());
}

namespace {

// A show year as the lists show it: four digits, leading zeros and all.
class ShowYearSpinBox : public QSpinBox
{
protected:
    // Pads to width 4 in base 10: 987 shows as 0987 and 0 as 0000. OfficeShows pads its filter
    // value in the same way, so the box and the compared text agree.
    QString textFromValue(int value) const override { return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0')); }
};

} // namespace

// The show year's spin box above a list: the list follows a year once it is
// entered (Enter, leaving the box or its arrows), not at each digit typed, and
// Enter hands the focus to the list.
QSpinBox *showYearBox(int year, ui::ListWindow &window, const std::function<void(int)> &changed)
{
    // Created without a parent: the caller must put it in a layout or otherwise take ownership, as
    // OfficeShows::startup does.
    auto *box = new ShowYearSpinBox;
    box->setObjectName(QStringLiteral("year"));
    // The upper bound keeps the text at four digits and the lower one keeps out a minus sign,
    // which the padding does not provide for.
    box->setRange(0, 9999);
    // Set before the signal is connected, so the opening year does not call `changed` and cause a
    // needless refresh.
    box->setValue(year);
    // With tracking on, typing 2024 would report 2, 20, 202 and 2024, and the list would be read
    // again for each.
    box->setKeyboardTracking(false);
    // The window is the connection's context, so `changed`, which may hold a pointer to the
    // window, is not called once the window is gone.
    QObject::connect(box, &QSpinBox::valueChanged, &window, changed);
    QObject::connect(box, &QSpinBox::editingFinished, &window, [box, &window] {
        // editingFinished comes both on Enter and when the box loses the focus. Only on Enter does
        // the box still have it; without this test, clicking another control would have the focus
        // pulled away to the table.
        if (box->hasFocus())
            window.list()->table()->setFocus();
    });
    return box;
}

QString registrationNumber() { return ui::AppState::instance().setting(QStringLiteral("MATICNIBROJ")).trimmed(); }
QString setting(const QString &name) { return ui::AppState::instance().setting(name).trimmed(); }

// An SQL date of the registry's rows as a day number.
qint32 showDay(const QVariant &value)
{
    // An integer is taken to be a day number already and passes unchanged.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return value.toInt();
    QDate date = value.toDate();
    // A value that does not convert directly gets a second try on its first ten characters, so
    // that 2024-03-15 00:00:00 is read as 2024-03-15. Null, empty or unreadable values end as 0.
    if (!date.isValid())
        date = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return date.isValid() ? core::dayNumber(date) : 0;
}

QString showTakeUnopened(const data::Result &failed)
{
    // The engine's words follow on a line of their own, below the advice to the user. The result
    // passed in must be a failed one, as its error is read without a test; the same holds for the
    // other texts built from a data::Result.
    return QString::fromUtf8("Smotra nije preuzeta: tabele smotre i grla se ne mogu otvoriti, pa nijedno grlo nije "
                             "upisano. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

QString showTakeUnread(const data::Result &failed)
{
    return QString::fromUtf8("Smotra nije preuzeta: redovi smotre iz centralne baze nisu pročitani, pa nijedno grlo "
                             "nije upisano. Proverite vezu sa centralnom bazom i pokušajte ponovo.\n")
           + failed.error().engineWords();
}

QString showSummaryUnopened(const data::Result &failed)
{
    return QString::fromUtf8("Smotre nisu prikazane: tabele smotre se ne mogu otvoriti. Zatvorite prozor i otvorite "
                             "ga ponovo; ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

QString showSummaryFailed(const common::shows::StepResult &failed)
{
    // Any mark other than A or B gets the wording for the owners per office, so a further step in
    // the summary would need a branch of its own here.
    const QString what = failed.mark == QLatin1String("A")
                             ? QString::fromUtf8("spisak ROO sa smotri nije pročitan iz centralne baze")
                         : failed.mark == QLatin1String("B")
                             ? QString::fromUtf8("spisak vlasnika sa smotri nije pročitan iz centralne baze")
                             : QString::fromUtf8("broj vlasnika po ROO nije izračunat");
    // The placeholder is filled before the driver's message is appended, so a percent sign
    // followed by a digit in that message is left as it is.
    return QString::fromUtf8("Spisak smotri nije potpun: %1, pa brojevi u spisku nisu tačni. Proverite vezu sa "
                             "centralnom bazom, zatvorite prozor i otvorite ga ponovo; ako se greška ponovi, javite je "
                             "podršci.\n")
               .arg(what)
           + failed.message;
}

QString woolFillFailed(const data::Result &failed)
{
    return QString::fromUtf8("Vuna nije upisana: redovi smotre u centralnoj bazi nisu pročitani ili upisani, pa "
                             "nijedan red nije dobio vunu. Proverite vezu sa centralnom bazom i pokušajte ponovo.\n")
           + failed.error().engineWords();
}

// Takes the selection's rows with a progress window "UPIS SMOTRE..."; a row
// no animal took is told.
void takeShow(ui::ListWindow &w, const RegistryShowProfile &profile, const RegistrySelection &selection, int expected,
              bool reread)
{
    using namespace Qt::StringLiterals;
    RegistryShows shows(*w.session(), profile, core::Clock::current());
    // When the tables do not open the take ends here: no progress window appears, the list is not
    // read again and the focus is not moved.
    if (data::Result opened = shows.open(); !opened) {
        ui::MessageBox::show(showTakeUnopened(opened), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true, w.window());
        return;
    }
    // The rows are counted in a small window: how many the show holds and how many are written.
    const auto counts = [expected](int taken) { return u"UKUPNO: %1   PREUZETO: %2"_s.arg(expected).arg(taken); };
    // Declared outside the process because the lambda fills it by reference and the messages below
    // read it after the window has closed.
    TakeResult result;
    (void)ui::runProcess(ui::quietProcess(u"UpisSmotre"_s, u"UPIS SMOTRE..."_s, counts(0)),
                         [&](ui::ProcessRun &run) {
                             // The range is at least 1, so a show whose summary counts no animals
                             // still gives the bar a valid length.
                             run.setRange(std::max(expected, 1));
                             result = shows.take(selection, [&](int done, int taken) {
                                 // `expected` comes from the summary and may differ from the rows
                                 // actually read, so the bar is capped: with 40 expected, row 43
                                 // still sets 40; with 0 expected, any row past the first sets 1.
                                 run.setProgress(std::min(done, std::max(expected, 1)));
                                 // The text shows the uncapped count of rows taken. The answer of
                                 // keepGoing below is discarded, so it does not end the take.
                                 run.setText(counts(taken));
                                 (void)run.keepGoing();
                             });
                             // The process itself reports success in every case; a failed take
                             // travels in `result` and is told below.
                             return data::Result();
                         },
                         w.window());
    // A failed read does not skip what follows: failures collected for single rows are still told,
    // and the list is still refreshed and focused.
    if (!result.result)
        ui::MessageBox::show(showTakeUnread(result.result), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true,
                             w.window());
    // One message per row, with the identifier and tattoo to find the animal by; the error text is
    // added only when there is one.
    for (const TakeFailure &f : result.failures)
        ui::MessageBox::show(u"Greska smotra nije upisana za grlo. ID:"_s + f.identifier + u" TETOVIR:"_s + f.tattoo
                                 + (f.error.isEmpty() ? QString() : u"\n"_s + f.error),
                             QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, w.window());
    // The owners' list passes false, since its rows stay the same after a take.
    if (reread)
        w.list()->refresh();
    w.list()->table()->setFocus();
}

// The page header's title, firm and year, and the footer of the show prints.
report::ColumnReport showList(const QString &name, const QString &subtitle, const QString &year)
{
    using namespace Qt::StringLiterals;
    report::ColumnReport r;
    r.name = name;
    // The year must stay the last item: officeSummaryPrintOver replaces it through header.last().
    r.header = {report::titleText(90, 0, u"SMOTRA"_s), report::Item::text(0, 8, setting(u"NAZIVFIRME"_s)),
                report::Item::text(90, 8, subtitle), report::Item::text(170, 8, year)};
    r.titleY = 16;
    r.headerHeight = 26;
    const core::Clock &clock = core::Clock::current();
    // The desktop's short date and time, and "Page" before the page number.
    r.footer = report::shortDateTimeFooter(clock.today(), clock.now().time(), 180, u"@pPage <<#p"_s);
    return r;
}

// A show print's progress window "Report <summary>" and its PDF document
// titled "<summary> Report", by author "Ovce", with the print's subject and keywords.
void nameShowPrint(report::ViewReport &print, const QString &summary, const QString &subject)
{
    using namespace Qt::StringLiterals;
    print.controller().setProgressTitle(u"Report "_s + summary);
    report::PdfDocumentInfo info;
    info.title = summary + u" Report"_s;
    info.author = u"Ovce"_s;
    info.subject = info.keywords = subject;
    print.controller().setDocumentInfo(info);
}

std::unique_ptr<report::ViewReport> officeSummaryPrintOver(data::Session &session, const ShowPrintTables &t)
{
    using namespace Qt::StringLiterals;
    using C = data::Condition;
    using report::Band;
    using report::Item;
    // The office is the row now in the session's buffer, which is why the print runs in the
    // calling list's session.
    const FlockNamedRow office(*t.offices, session.buffer(*t.offices));
    // Over every year a page is headed by the year of the row it prints first,
    // over one year by the row chosen.
    const bool everyYear = t.words().officePrintEveryYear;
    const FlockShowWords::PrintPictures &pictures = t.words().printPictures;
    report::ColumnReport r = showList(u"IspisSmotreROO"_s, QString(), office.text("OZNAKAPERIODA").trimmed());
    // Must come before the next item is appended, while the year is still last in the header. The
    // field item prints the row's own year in place of the fixed text.
    if (everyYear)
        r.header.last() = Item::field(170, 8, u"OZNAKAPERIODA"_s, u"@s7"_s);   // in place of the chosen year
    r.header << Item::text(160, 16, u"UKUPNO"_s);
    r.titleY = 21;
    // The office's registration number whole: its 19 characters.
    r.columns = {{.title = u"ID ROO"_s, .field = u"IDROO"_s, .picture = u"@s19"_s, .x = 0},
                 {.title = u"ŠIFRA"_s, .field = u"SH_SLUZBE"_s, .picture = pictures.officeCode, .x = 42},
                 {.title = u"NAZIV ROO"_s, .field = u"NAZIVROO"_s, .picture = u"@s30"_s, .x = 55},
                 {.title = u"OZNAKA PERIODA"_s, .field = u"OZNAKAPERIODA"_s, .picture = pictures.period, .x = 122},
                 {.title = u"VLASNIKA"_s, .field = u"UKVLASNIKA"_s, .picture = pictures.count, .x = 150, .width = 18},
                 {.title = u"GRLA"_s, .field = u"UKGRLA"_s, .picture = pictures.count, .x = 172, .width = 18}};
    // The definition is a separate object from here on: later changes to `r` would not reach the
    // print, so the remaining bands are added to `def`.
    report::ReportDefinition def = r.definition();
    def.title = u"SMOTRAVLA Report"_s;
    // Held back until the first band, the page header can take its year from a row. With one year
    // its text is fixed and nothing has to wait.
    for (Band &b : def.bands)
        if (b.kind == report::BandKind::PageHeader)
            b.holdUntilFirstBand = everyYear;
    // The totals repeat the x and width of their columns, 150 and 172 with width 18, so a moved
    // column needs its total moved too.
    def.addBand(Band::reportFooter(8))
        .add(Item::line(150, 1, 190, 1))
        .add(Item::total(150, 2, report::TotalKind::Sum, u"UKVLASNIKA"_s, pictures.count).width(18))
        .add(Item::total(172, 2, report::TotalKind::Sum, u"UKGRLA"_s, pictures.count).width(18));
    auto print = std::make_unique<report::ViewReport>(session, *t.offices, def);
    nameShowPrint(*print, u"SMOTRAVLA"_s, u"IspisSmotreVLA"_s);
    print->view().orderByKey(office.key("PO_ROO"));
    // Without this filter the rows of every year are printed and the footer sums run over all of
    // them.
    if (!everyYear)
        print->setBaseFilter(
            C::compare(0, office.field("OZNAKAPERIODA"), C::Op::Equal, office.text("OZNAKAPERIODA").trimmed()));
    return print;
}

std::unique_ptr<report::ViewReport> ownerSummaryPrintOver(data::Session &session, const ShowPrintTables &t)
{
    using namespace Qt::StringLiterals;
    using C = data::Condition;
    using report::Band;
    using report::Item;
    const FlockNamedRow office(*t.offices, session.buffer(*t.offices));
    const FlockShowWords::PrintPictures &pictures = t.words().printPictures;
    report::ColumnReport r =
        showList(u"IspisSmotreVLA"_s, office.text("NAZIVROO").trimmed(), office.text("OZNAKAPERIODA").trimmed());
    // The holding's registration number whole: its 19 characters.
    r.columns = {{.title = u"ID VLASNIKA"_s, .field = u"ID_VLASNIKA"_s, .picture = u"@s19"_s, .x = 0},
                 {.title = u"ŠIFRA"_s, .field = u"SH_VLASNIKA"_s, .picture = u"@s4"_s, .x = 44},
                 {.title = u"NAZIV VLASNIKA"_s, .field = u"NAZIVV"_s, .picture = u"@s30"_s, .x = 60},
                 {.title = u"UKUPNO GRLA"_s, .field = u"UKGRLA"_s, .picture = pictures.count, .x = 138, .width = 22}};
    report::ReportDefinition def = r.definition();
    def.title = u"SMOTRAVLA Report"_s;
    def.addBand(Band::reportFooter(8))
        .add(Item::line(0, 1, 160, 1))
        .add(Item::total(0, 2, report::TotalKind::Count, u"ID_VLASNIKA"_s, u"@n5"_s))   // the holdings printed
        .add(Item::text(118, 2, u"UKUPNO:"_s))
        .add(Item::total(138, 2, report::TotalKind::Sum, u"UKGRLA"_s, pictures.count).width(22));
    auto print = std::make_unique<report::ViewReport>(session, *t.owners, def);
    nameShowPrint(*print, u"SMOTRAVLA"_s, u"IspisSmotreVLA"_s);
    // Built from the table definition without a buffer, as it serves only to look up fields and
    // the key by name.
    const FlockNamedRow owners(*t.owners);
    print->view().orderByKey(owners.key("PO_VLASNIKU"));
    // Office and year are both needed: the office's identifiers alone would also match its owners
    // in other years.
    print->setBaseFilter(C::compare(0, owners.field("IDOOO"), C::Op::Equal, office.text("IDOOO").trimmed())
                         && C::compare(0, owners.field("IDROO"), C::Op::Equal, office.text("IDROO").trimmed())
                         && C::compare(0, owners.field("OZNAKAPERIODA"), C::Op::Equal,
                                       office.text("OZNAKAPERIODA").trimmed()));
    return print;
}

std::unique_ptr<report::ViewReport> showRowsPrintOver(data::Session &session, const ShowPrintTables &t, bool oneOwner)
{
    using namespace Qt::StringLiterals;
    using C = data::Condition;
    using report::Item;
    const FlockShowWords &words = t.words();
    const FlockShowWords::PrintPictures &pictures = words.printPictures;
    const FlockNamedRow office(*t.offices, session.buffer(*t.offices));
    const FlockNamedRow owner(*t.owners, session.buffer(*t.owners));
    // The year comes from the same row that supplies the filter's identifiers below, the owner's
    // or the office's.
    const QString year = (oneOwner ? owner.text("OZNAKAPERIODA") : office.text("OZNAKAPERIODA")).trimmed();
    report::ColumnReport r =
        showList(oneOwner ? u"IspisSmotraGrlaVLA"_s : u"IspisSmotraGrlaROO"_s, office.text("NAZIVROO").trimmed(), year);
    // The columns reach 260 + 12 = 272 across, while those of the summary prints end at 190 or
    // before.
    r.orientation = QPageLayout::Landscape;
    // Under the title the owner's name and below it the office's, the year at the top right.
    r.header = {report::titleText(130, 0, u"SMOTRA"_s), Item::text(0, 8, setting(u"NAZIVFIRME"_s)),
                Item::text(120, 8, owner.text("NAZIVV").trimmed()), Item::text(120, 13, office.text("NAZIVROO").trimmed()),
                Item::text(250, 8, year)};
    r.titleY = 21;
    r.headerHeight = 31;
    // The running number's column is named differently from program to program, so its name is
    // looked up by index; rowNumber must be a valid index into the rows' fields.
    const QString number = QString::fromLatin1(t.rows->fields[t.rowNumber].name);
    // DANSMOTRE gets its value from the onRecord handler at the end of this function.
    r.columns = {{.title = u"RED. BR."_s, .field = number, .picture = pictures.rowNumber, .x = 0, .width = 14},
                 {.title = u"DATUM SMOTRE"_s, .field = u"DANSMOTRE"_s, .picture = pictures.showDay, .x = 17},
                 // The holding's number, the identifier and the tattoo whole: 19 characters each.
                 {.title = u"ID VLASNIKA"_s, .field = u"ID_VLASNIKA"_s, .picture = u"@s19"_s, .x = 42},
                 {.title = u"ID GRLA"_s, .field = u"ACS"_s, .picture = u"@s20"_s, .x = 84},
                 {.title = u"TETOVIR"_s, .field = u"TETOVIR"_s, .picture = u"@s19"_s, .x = 128},
                 {.title = u"KLJUČ"_s, .field = u"KLJUC"_s, .picture = u"@n9b"_s, .x = 170, .width = 18},
                 {.title = u"ID\nRASE"_s, .field = u"IDRASE"_s, .picture = u"@n02"_s, .x = 190},
                 {.title = u"MASA"_s, .field = u"MASA"_s, .picture = pictures.amount, .x = 200, .width = 16},
                 {.title = words.rowsYield, .field = u"VUNA"_s, .picture = pictures.amount, .x = 218, .width = 16},
                 {.title = u"KLASA"_s, .field = u"KLASA"_s, .picture = u"@s3"_s, .x = 236}};
    // Only the sign of rowFormScore counts here. With a form score two columns of width 12 stand
    // side by side, up to 272; without one, a single column of width 16 ends at 264.
    if (t.rowFormScore >= 0) {
        r.columns << report::Column{.title = u"OCENA\nTIP"_s, .field = u"OCENATIP"_s, .picture = u"@n4.1b"_s, .x = 246, .width = 12}
                  << report::Column{.title = u"\nOBLIK"_s, .field = u"OCENAOBLIK"_s, .picture = u"@n4.1b"_s, .x = 260,
                                    .width = 12};
    } else {
        r.columns << report::Column{.title = u"OCENA TIP"_s, .field = u"OCENATIP"_s, .picture = u"@n5.1b"_s, .x = 248,
                                    .width = 16};
    }
    report::ReportDefinition def = r.definition();
    def.title = u"SMOTRAROO Report"_s;
    // A group ends where ID_VLASNIKA changes from one printed row to the next, in the order set by
    // orderByKey below.
    def.addGroup({.name = u"owner"_s, .fields = {u"ID_VLASNIKA"_s}});
    def.addBand(report::Band::groupFooter(u"owner"_s, 8))
        .add(Item::text(42, 1, u"UKUPNO GRLA:"_s))
        .add(Item::total(84, 1, report::TotalKind::Count, u"ACS"_s, pictures.holdingCount).over(report::TotalScope::Group, u"owner"_s));
    auto print = std::make_unique<report::ViewReport>(session, *t.rows, def);
    nameShowPrint(*print, u"SMOTRAROO"_s, u"IspisSmotraGrlaROO"_s);
    const FlockNamedRow rows(*t.rows);
    print->view().orderByKey(rows.key("PO_REDBR"));
    const QString org = (oneOwner ? owner.text("IDOOO") : office.text("IDOOO")).trimmed();
    const QString roo = (oneOwner ? owner.text("IDROO") : office.text("IDROO")).trimmed();
    // The rows keep the period in the program's own form, so the year goes through t.period: the
    // text 2024 becomes the number 2024 and then that program's mark. A year text that is no
    // number becomes 0.
    C filter = C::compare(0, rows.field("IDOOO"), C::Op::Equal, org) && C::compare(0, rows.field("IDROO"), C::Op::Equal, roo)
               && C::compare(0, rows.field("OZNAKAPERIODA"), C::Op::Equal, t.period(year.toInt()));
    if (oneOwner)
        filter = filter && C::compare(0, rows.field("ID_VLASNIKA"), C::Op::Equal, owner.text("ID_VLASNIKA").trimmed());
    print->setBaseFilter(filter);
    // The show date as a day number, as the pictures print it.
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        // Runs for each record and captures nothing, so it does not depend on this function's
        // locals. A row without a readable date gets 0.
        e.setValue(QStringLiteral("DANSMOTRE"), showDay(row.value(QStringLiteral("DATUMSMOTRE"))));
    });
    return print;
}

ui::ResponseCode runPrint(const ui::ProcedureCall &call, std::unique_ptr<report::ViewReport> print, bool withQuery)
{
    // Set on the request before the run, so the query handed over by the list applies beside the
    // print's base filter. The rows' prints pass true; the two summaries print without the list's
    // query.
    if (withQuery)
        print->request().pendingFilter = call.handed.query;
    // `print` owns the controller and the request and is released when this function ends, so it
    // must stay alive through the run.
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace flock::shows
