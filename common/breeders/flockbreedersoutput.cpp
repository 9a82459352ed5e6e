// The small ruminants' breeders list's prints, file and breed window, in the
// program's words over the work table's view.

#include "flockbreedersoutput.h"

#include "common/frame/dateentry.h"
#include "common/frame/ruminantsettings.h"

#include "platform/core/clippedtext.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/exchange/xmldocument.h"
#include "platform/exchange/xmlfile.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace common::breeders {

namespace {

using report::Item;

// Turns the filled breeders work table into a printed list or an XML file, and asks for the report
// date and breed beforehand. The dialog leaves the breed in the application state, both as the
// last one chosen and under the list's session, and the print and the XML export read it back by
// that session. Both outputs name the work table first, join the same related tables to its view
// and take the list's query as their filter. The run functions at the end are the entry points and
// answer Cancelled when the call carries no session.
QString setting(const char *name)
{
    return core::clipped(ui::AppState::instance().setting(QString::fromLatin1(name)));
}

QMutex g_breedLock;
// The breed last chosen and the breed each list opened with (by the list's session), kept in
// the application state. Sessions of lists live on the GUI thread; the lock guards the last
// breed's readers on workers.
struct KeptBreeds
{
    QString last;
    // The session's address serves only as a key here; the session itself is not read through it.
    QHash<const data::Session *, QString> lists;
};

// Hands out a reference into the shared state, so a caller takes g_breedLock first and holds it
// until its read or write is done, as the four functions below do.
KeptBreeds &keptBreeds()
{
    return ui::AppState::instance().keptInput<KeptBreeds>(QStringLiteral("breeders.flockBreeds"));
}

// A figure of the file: formatted by the picture, its blanks removed; one
// wider than the picture, when the program asks it, whole with two decimals.
QString figure(const QVariant &value, const char16_t *picture, bool wideWhole)
{
    const QString text = core::Picture::cached(QString::fromUtf16(picture)).format(value).trimmed();
    // A leading '#' is taken as the sign that the value did not fit its picture. The number is
    // then rounded to two decimals and written without the picture: 123.456 becomes 12346
    // hundredths and is written "123.46". A value that does not convert to a number keeps the '#'
    // text.
    if (wideWhole && text.startsWith(u'#') && value.canConvert<double>())
        return QString::number(std::round(value.toDouble() * 100) / 100, 'f', 2);
    return text;
}

} // namespace

// A session with no kept breed gives an empty string, the same as a list opened for every breed.
QString listBreed(const data::Session &session)
{
    QMutexLocker lock(&g_breedLock);
    return keptBreeds().lists.value(&session);
}

void setListBreed(const data::Session &session, const QString &breed)
{
    QMutexLocker lock(&g_breedLock);
    keptBreeds().lists.insert(&session, core::clipped(breed));
}

QString lastBreed()
{
    QMutexLocker lock(&g_breedLock);
    return keptBreeds().last;
}

void setLastBreed(const QString &breed)
{
    QMutexLocker lock(&g_breedLock);
    keptBreeds().last = core::clipped(breed);
}

// The work table must have its run-time name before the fill, because the fill remakes and writes
// the table through the label in the profile.
FillOutcome fillFlockBreeders(data::Session &session, const FlockBreedersSetup &setup, const QString &breed)
{
    setup.source.nameTable(session);
    return fillFlockBreedersList(session, setup.profile, breed);
}

// Builds the report without running it; the caller runs it through its controller and request. The
// work table must already be named. The breed is only printed in the detailed heading, and the
// rows are chosen by the query alone.
std::unique_ptr<report::ViewReport> flockBreedersPrint(data::Session &session, const FlockBreedersSetup &setup,
                                                       bool detailed, const QString &query, const QString &breed)
{
    const FlockBreedersWords &w = setup.words;
    const QString firm = setting(common::ruminantSettings::kOrganisationName);
    // The first column shows either the owner's code from the table or RB, the running number that
    // the record handler below sets. Positions and widths are shared with the footer, so a moved
    // column needs its footer items checked too.
    QList<report::Column> cols{
        {u"Redni\nbroj"_s, w.ownerCodeNumbers ? u"QSP:SH_VLASNIKA"_s : u"RB"_s, u"@N5"_s, 0, 10},
        {detailed ? u"ODGAJIVAČ\n(prezime i ime)"_s : u"ODGAJIVAČ (prezime\ni ime, telefon)"_s, u"VLA:IME"_s, u"@s25"_s, 12},
        {detailed ? u"ADRESA"_s : u"ADRESA I BROJ\nREGISTROVANOG\nGAZDINSTVA"_s, u"MES:NAZIV"_s, u"@s25"_s, 60},
        // Each category over its two columns, "sa HB brojem" and "bez HB broja" on two lines each.
        {w.femalesPrinted + u"\nsa HB\nbrojem"_s, u"QSP:JSAHB"_s, u"@n5"_s, 108, 11}, {u"\nbez HB\nbroja"_s, u"QSP:JBEZHB"_s, u"@n5"_s, 120, 11},
        {w.malesPrinted + u"\nsa HB\nbrojem"_s, u"QSP:KSAHB"_s, u"@n5"_s, 132, 11}, {u"\nbez HB\nbroja"_s, u"QSP:KBEZHB"_s, u"@n5"_s, 144, 11},
        {w.youngPrinted + u"\nsa HB\nbrojem"_s, u"QSP:SSAHB"_s, u"@n5"_s, 156, 11}, {u"\nbez HB\nbroja"_s, u"QSP:SBEZHB"_s, u"@n5"_s, 168, 11},
        {u"Ukupno"_s, u"QSP:UKUPNO"_s, u"@n5"_s, 180, 11}};
    if (detailed)
        cols << report::Column{u"Masa R"_s, u"QSP:TEZINAR"_s, u"@n10.2"_s, 192, 16}
             << report::Column{u"Masa Z"_s, u"QSP:TEZINAZ"_s, u"@n10.2"_s, 209, 16}
             << report::Column{w.yieldPrinted, u"QSP:PROSEKVUNAMLEKO"_s, u"@n10.2"_s, 226, 16}
             << report::Column{u"Prod."_s, u"QSP:UKJ"_s, u"@n10.2"_s, 243, 16}
             << report::Column{u"ODGAJIVAČKI\nCILJ"_s, u"CILJ"_s, u"@s20"_s, 261};
    // The texts are cut to 40 and 30 characters to keep the left block short beside the title that
    // starts at 50.
    QList<Item> header{Item::text(0, 0, firm.left(40)), Item::text(0, 4, setting("ADRESA").left(40)),
                       Item::text(0, 8, setting("MESTO").left(30)),
                       report::titleText(50, 13, u"SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE"_s),
                       Item::text(108, 20, u"BROJ GRLA PO KATEGORIJAMA"_s)};
    if (detailed)
        header << Item::text(200, 8, u"RASA: "_s + breed);
    const bool weights = detailed && w.averageWeights;
    const report::ColumnReport columns{
        .name = detailed ? u"IspisOdgajivacaD"_s : u"IspisOdgajivaca"_s,
        .orientation = detailed ? QPageLayout::Landscape : QPageLayout::Portrait,
        .headerHeight = 41,
        .header = header,
        .titleY = 25,
        .columns = cols,
        // The average weights stand on a line of their own, under their label:
        // beside it the label leaves no room for a weight of three digits.
        .detailHeight = weights ? 13.0 : 9.0};
    report::ReportDefinition def = columns.definition();
    // The column report lays out only the first line of a row. The further lines are added here to
    // the finished definition, at 4 for the second line and 8 for the weights, and must stay
    // within the detail height of 9 or 13 chosen above.
    for (report::Band &b : def.bands)
        if (b.kind == report::BandKind::Detail) {
            // The breeding goal wraps onto the row's second line, inside the right margin.
            for (Item &item : b.items)
                if (detailed && item.textOrField == u"CILJ"_s)
                    item.size(24, 8);
            b.add(Item::field(12, 4, detailed ? u"VLA:ADRESA"_s : u"VLA:TELEFON1"_s, detailed ? u"@s25"_s : u"@s10"_s));
            if (!detailed) {
                b.add(Item::field(60, 4, u"VLA:ADRESA"_s, u"@s25"_s));
                b.add(Item::field(95, 4, u"VLA:BPG"_s, u"@N012"_s));
            }
            // The width of 23 spans a category's two columns: the females' run from 108 to 119 and
            // from 120 to 131, and 108 + 23 is 131.
            if (weights)
                for (const auto &[x, field] : {std::pair{108.0, u"QSP:MASAZ"_s}, {132.0, u"QSP:MASAM"_s}})
                    b.add(Item::text(x, 4, u"pros. težina"_s)).add(Item::field(x, 8, field, u"@n10.2"_s).width(23));
        }
    report::Band &close = def.addBand(report::Band::reportFooter(detailed ? 26 : 22));
    close.add(Item::text(0, 2, u"OSNOVNA ODGAJIVAČKA SLUŽBA: "_s + firm.left(40)));
    if (detailed) {
        close.add(Item::text(0, 10, u"Prosečne vrednosti:"_s));
        close.add(Item::field(180, 10, u"PROSEK_UKUPNO"_s, u"@n10.2b"_s).width(11));
        // These positions repeat the x of the detailed columns above, so each mean stands under
        // the figures it belongs to.
        const struct { const char16_t *field; double x; } means[] = {
            {u"PROSEK_TEZINAR", 192}, {u"PROSEK_TEZINAZ", 209}, {u"PROSEK_VUNA", 226}, {u"PROSEK_UKJ", 243}};
        for (const auto &m : means)
            close.add(Item::field(m.x, 10, QString::fromUtf16(m.field), u"@n10.2b"_s).width(16));
        if (weights)
            for (const auto &[x, field] : {std::pair{108.0, u"PROSEK_MASAZ"_s}, {132.0, u"PROSEK_MASAM"_s}})
                close.add(Item::field(x, 10, field, u"@n10.2b"_s).width(23));
    } else {
        close.add(Item::text(0, 8, u"REGIONALNA SLUŽBA: "_s)).add(Item::field(40, 8, u"SLUZBA"_s, u"@s30"_s));
        // Totals come from the column list itself, so a count column added above gets its sum at
        // the same place. The prefix test leaves out the running number, the name and the place.
        for (const report::Column &c : cols)
            if (c.field.startsWith(u"QSP:"_s) && c.field != u"QSP:SH_VLASNIKA"_s)   // the counts, not the owner's code
                close.add(Item::total(c.x, 14, report::TotalKind::Sum, c.field, u"@n6"_s).width(c.width));
    }
    // The definition is handed over only now, after the detail and footer bands have got all their
    // items.
    auto print = std::make_unique<report::ViewReport>(session, *setup.source.work, def);
    setup.source.join(print->view());
    print->request().pendingFilter = query;
    // The detailed print's means: weighted by the columns the list leaves at 0,
    // so blank over no weight; the total's is the plain mean.
    struct Means
    {
        int rows = 0;
        double total = 0;
        double weighted[6] = {0, 0, 0, 0, 0, 0};
        double weights[6] = {0, 0, 0, 0, 0, 0};
    };
    // The handler outlives this function, so its running number and sums live in shared pointers
    // that it holds. It renews the means at each record, and the footer therefore shows the values
    // as they stood after the last row.
    print->onRecord([number = std::make_shared<int>(0), means = std::make_shared<Means>()](report::ReportEngine &e,
                                                                                          const report::Row &row) {
        e.setValue(u"RB"_s, ++*number);
        e.setValue(u"SLUZBA"_s, row.value(u"SLU:NAZIV1"_s));
        e.setValue(u"CILJ"_s, core::clipped(row.value(u"MET:OPISW"_s)).simplified());
        const auto number1 = [&row](const char16_t *field) { return row.value(QString::fromUtf16(field)).toDouble(); };
        Means &m = *means;
        ++m.rows;
        m.total += number1(u"QSP:UKUPNO");
        const double values[6] = {number1(u"QSP:TEZINAR"), number1(u"QSP:TEZINAZ"), number1(u"QSP:PROSEKVUNAMLEKO"),
                                  number1(u"QSP:UKJ"),     number1(u"QSP:MASAZ"),   number1(u"QSP:MASAM")};
        // The three arrays go by the same index: value, weight and printed name of one mean. A new
        // mean needs its entry at the same place in each of them, and the sizes and the loop bound
        // raised.
        const double weights[6] = {number1(u"QSP:BROJJ"), number1(u"QSP:BROJJ"),  number1(u"QSP:UK_STRIZENO"),
                                   number1(u"QSP:BROJJ"), number1(u"QSP:UKUPNO"), number1(u"QSP:UKUPNO")};
        const char16_t *names[6] = {u"PROSEK_TEZINAR", u"PROSEK_TEZINAZ", u"PROSEK_VUNA",
                                    u"PROSEK_UKJ",     u"PROSEK_MASAZ",   u"PROSEK_MASAM"};
        for (int i = 0; i < 6; ++i) {
            m.weighted[i] += values[i] * weights[i];
            m.weights[i] += weights[i];
            // Two owners with 2 animals at 3.0 and 3 animals at 4.0 give (6 + 12) / 5 = 3.6, where
            // a plain mean of the rows would give 3.5. While the weights add up to 0 the value is
            // left empty, which also avoids the division by zero.
            e.setValue(QString::fromUtf16(names[i]), m.weights[i] != 0 ? QVariant(m.weighted[i] / m.weights[i]) : QVariant());
        }
        // The row was counted further up, so the divisor is at least 1. Owners weigh the same
        // here: totals of 10 and 20 give 15.
        e.setValue(u"PROSEK_UKUPNO"_s, m.total / m.rows);
    });
    return print;
}

// Reads the joined rows in the list's query into a document held in memory; nothing reaches the
// disk here. On failure it returns null and puts the reason in `error` if that was given.
// `progress` may also be null, and then nothing is counted or drawn.
std::unique_ptr<exchange::XmlDocument> flockBreedersXml(data::Session &session, const FlockBreedersSetup &setup,
                                                        const QString &query, const QString &breed, QString *error,
                                                        ui::ProcessWindow *progress)
{
    const FlockBreedersWords &w = setup.words;
    // The report has no bands and is not run. It is there because a ViewReport brings the view and
    // the row source that the joins and the filter work on.
    report::ReportDefinition none(u"ExportOdgajivaciXML"_s);
    report::ViewReport read(session, *setup.source.work, none);
    setup.source.join(read.view());
    auto document = std::make_unique<exchange::XmlDocument>();
    exchange::XmlDocument &xml = *document;
    xml.setVersion(u"1.0"_s);
    xml.setEncoding(u"windows-1250"_s);
    xml.setRoot(w.xmlRoot);
    xml.addComment(setting(common::ruminantSettings::kOrganisationName));
    xml.addComment(core::clipped(breed));
    QString why;
    report::ViewRowSource &rows = read.rows();
    if (!rows.open(&why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    // The bar runs over the whole work table, the rows the query leaves out included.
    const qint64 total = progress ? rows.count().value_or(0) : 0;
    if (progress)
        progress->setRange(total);
    // The filter is applied only after the rows are opened and counted. A blank query is passed
    // over, so the whole work table is written.
    if (!query.trimmed().isEmpty() && !rows.applyFilter(query, &why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    report::Row row;
    int number = 0;
    QElapsedTimer drawn;
    // Takes the row by reference, so each call reads the record that the loop has just fetched.
    const auto text = [&row](const char16_t *field) { return core::clipped(row.value(QString::fromUtf16(field))); };
    const auto element = [](const QString &first, const char16_t *rest) { return first + QString::fromUtf16(rest); };
    // The order of this table is the order of the elements in the file. A base name x from the
    // program's words gives x_hb, x_bezhb and x_masa, while the yearlings and the averages have
    // fixed names.
    const struct { QString element; const char16_t *field, *picture; } figures[] = {
        {element(w.xmlFemales, u"_hb"), u"QSP:JSAHB", u"@n_5"},     {element(w.xmlFemales, u"_bezhb"), u"QSP:JBEZHB", u"@n_5"},
        {element(w.xmlFemales, u"_masa"), u"QSP:MASAZ", u"@n6.2"},  {element(w.xmlMales, u"_hb"), u"QSP:KSAHB", u"@n_5"},
        {element(w.xmlMales, u"_bezhb"), u"QSP:KBEZHB", u"@n_5"},   {element(w.xmlMales, u"_masa"), u"QSP:MASAM", u"@n6.2"},
        {u"siljezad_hb"_s, u"QSP:SSAHB", u"@n_5"},                  {u"siljezad_bezhb"_s, u"QSP:SBEZHB", u"@n_5"},
        {u"ukupno"_s, u"QSP:UKUPNO", u"@n_5"},                      {u"prod"_s, u"QSP:UKJ", u"@n5.2"},
        {u"masa_r"_s, u"QSP:TEZINAR", u"@n5.2"},                    {u"masa_z"_s, u"QSP:TEZINAZ", u"@n5.2"},
        {u"vuna"_s, u"QSP:PROSEKVUNAMLEKO", u"@n5.2"}};
    while (rows.next(row)) {
        xml.addRecord(u"odgajivac"_s);
        // The number counts the records written, from 1 and without gaps, whatever rows the query
        // leaves out.
        xml.addAttribute(u"odgajivac"_s, u"redni_broj"_s, figure(++number, u"@n_5", w.wideFiguresWhole));
        const auto add = [&xml](const QString &name, const QString &value) { xml.addField(u"odgajivac"_s, name, value); };
        add(u"vlasnik"_s, text(u"VLA:IME"));
        add(u"mesto"_s, text(u"MES:NAZIV"));
        add(u"adresa"_s, text(u"VLA:ADRESA"));
        for (const auto &f : figures)
            add(f.element, figure(row.value(QString::fromUtf16(f.field)), f.picture, w.wideFiguresWhole));
        add(u"cilj"_s, text(u"MET:OPISW"));
        if (progress) {
            // The step is counted for each row, and only the drawing is held back. The timer is
            // not valid before its first start, so the first row draws at once and later ones
            // after at least 100 ms.
            progress->step();
            // Drawn a few times a second, not for every row.
            if (!drawn.isValid() || drawn.elapsed() >= 100) {
                drawn.start();
                progress->keepGoing();
            }
        }
    }
    if (progress)
        progress->setProgress(total);
    // The loop ends in the same way at the last row and at a failed read, and only readError tells
    // them apart. After a failure the records read so far are dropped, so a shortened list is not
    // taken for a whole one.
    if (!rows.readError().isEmpty() && error)
        *error = rows.readError();
    return rows.readError().isEmpty() ? std::move(document) : nullptr;
}

// Reads first and writes afterwards, so a failed read does not touch the file at `path`. Each
// outcome is told in a message box, and true comes back only when the file has been written. The
// messages name the path from the program's words, while the file goes to the `path` handed in.
bool writeFlockBreedersXml(data::Session &session, const FlockBreedersSetup &setup, const QString &query,
                           const QString &path, QWidget *parent)
{
    setup.source.nameTable(session);
    QString why;
    std::unique_ptr<exchange::XmlDocument> document;
    {
        // The inner block ends the progress window's life before any of the message boxes below is
        // shown. The document and the reason are declared outside it because they are needed
        // afterwards.
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, parent);
        progress.setWindowTitle(u"XML c:/tolvenk/xml"_s);
        progress.setProcedureName(u"ExportOdgajivaciXML"_s);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setCancellable(false);
        progress.run([&](ui::ProcessWindow &w) {
            // The breed taken from the session goes into the file only as a comment; the choice of
            // rows rests on the query.
            document = flockBreedersXml(session, setup, query, listBreed(session), &why, &w);
            return false;
        });
    }
    const QString file = QDir::toNativeSeparators(setup.words.xmlPath);
    if (!document) {
        ui::MessageBox::show(u"Spisak odgajivača nije pročitan, pa datoteka %1 nije kreirana; ranija datoteka tog "
                             u"imena, ako postoji, ostala je nepromenjena. Zatvorite spisak, otvorite ga ponovo i "
                             u"pritisnite \"&XML\" još jednom.\n"_s.arg(file)
                                 + why.trimmed(),
                             QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
        return false;
    }
    // The result is not looked at here: if the folder could not be made, the write below fails and
    // its message asks the user to check the folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!exchange::writeXmlFile(*document, path, &why)) {
        ui::MessageBox::show(u"Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je "
                             u"nepromenjena. Proverite da li folder %2 postoji, da li se u njega sme pisati, da li je "
                             u"datoteka otvorena u drugom programu i da li na disku ima mesta, pa pritisnite \"&XML\" "
                             u"ponovo.\n"_s
                                     .arg(file, QDir::toNativeSeparators(QFileInfo(path).absolutePath()))
                                 + why.trimmed(),
                             exchange::XmlDocument::errorCaption(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
        return false;
    }
    ui::MessageBox::show(u"Kreirana je datoteka "_s + setup.words.xmlPath, QString(), ui::MessageIcon::Information,
                         u"&OK"_s, 1, false, parent);
    return true;
}

namespace {

// KojaRasa: the report date (today at every opening) and the breed, blank for every breed.
class BreedDialog : public ui::WindowController
{
public:
    explicit BreedDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    // Builds the page and connects its buttons, but stores nothing; the entries are taken over in
    // shutdown, once the answer is known.
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"SPISAK ODGAJIVAČA"_s);
        m_date = new common::DateEntry(page);
        m_date->setObjectName(u"DATUM"_s);
        // Today's date is set here even when the application state holds another working date from
        // an earlier run.
        m_date->setDay(ui::AppState::instance().today());
        m_breed = new QLineEdit(page);
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(25);
        // The program's breed: what the dialogs and prints last took.
        m_breed->setText(ui::AppState::instance().period().breed);
        m_breed->setToolTip(u"ostavite prazno za sve rase"_s);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        const auto row = [&](const QString &label, QWidget *entry, int at) {
            auto *prompt = new QLabel(label, page);
            prompt->setBuddy(entry);
            grid->addWidget(prompt, at, 0);
            grid->addWidget(entry, at, 1);
        };
        row(u"Datum izveštaja:"_s, m_date, 0);
        row(u"RASA:"_s, m_breed, 1);
        grid->addWidget(new QLabel(u"ostavite prazno za sve rase"_s, page), 2, 1);
        auto *ok = new QPushButton(u"&OK"_s, page);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        ok->setObjectName(u"ok"_s);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        // The program ships no help file.
        auto *help = new QPushButton(u"&Help"_s, page);
        help->setObjectName(u"help"_s);
        help->setEnabled(false);
        for (QPushButton *button : {ok, cancel, help}) {
            // With auto-default off, Enter in a field does not press one of these buttons in
            // passing.
            button->setAutoDefault(false);
            buttons->addWidget(button);
        }
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        // A report date that does not read is refused: the window stays open with it.
        QObject::connect(ok, &QPushButton::clicked, this, [this] {
            // The window finishes only with a date that reads, so shutdown can read the same entry
            // again without a refusal of its own.
            if (const core::TypedValue date = m_date->read(u"Datum izveštaja"); !date) {
                ui::showRefusal(m_date, date.refusal);
                return;
            }
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator()) {
            navigator()->excludeControl(ok);
            navigator()->excludeControl(help);
        }
        return 0;
    }

    // Stores the entries only after OK; any other way of closing leaves the date and the breeds as
    // they were. The breed goes to three places: the period, the last breed and, when the call has
    // a session, that session's list.
    void shutdown() override
    {
        if (response() != ui::ResponseCode::Completed)
            return;
        ui::AppState &state = ui::AppState::instance();
        // A copy is changed and set back as a whole, so the other fields of the period keep their
        // values.
        ui::Period period = state.period();
        // A day of 0 or less is not taken over, and the former working date then stays.
        if (const qint32 day = m_date->read(u"Datum izveštaja").day(); day > 0)
            period.workingDate = day;
        period.breed = core::clipped(m_breed->text());
        state.setPeriod(period);
        setLastBreed(m_breed->text());
        if (call().session)
            setListBreed(*call().session, m_breed->text());
    }

private:
    common::DateEntry *m_date = nullptr;
    QLineEdit *m_breed = nullptr;
};

} // namespace

ui::ResponseCode runBreedDialog(const ui::ProcedureCall &call)
{
    return (new BreedDialog(call))->execute();
}

// The table is named before the report is built on it. The report is held by the local pointer
// until runReport returns, since the controller and request passed on belong to it.
ui::ResponseCode runFlockBreedersPrint(const ui::ProcedureCall &call, const FlockBreedersSetup &setup, bool detailed)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &session = *call.session;
    setup.source.nameTable(session);
    auto print = flockBreedersPrint(session, setup, detailed, call.handed.query, listBreed(session));
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// The path from the program's words is resolved against the data root before writing. A failed
// read or write, already told to the user, is answered as Cancelled.
ui::ResponseCode runFlockBreedersXml(const ui::ProcedureCall &call, const FlockBreedersSetup &setup)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    return writeFlockBreedersXml(*call.session, setup, call.handed.query,
                                 core::DataRoot::resolve(setup.words.xmlPath), call.caller)
               ? ui::ResponseCode::Completed
               : ui::ResponseCode::Cancelled;
}

} // namespace common::breeders
