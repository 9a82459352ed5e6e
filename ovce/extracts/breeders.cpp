#include "breeders.h"
#include "dialogparts.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/IZVNAL.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/METODE.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/QSpisak.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/Trezor.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/breeders/breedersview.h"
#include "common/frame/dateentry.h"
#include "common/frame/ruminantsettings.h"
#include "common/owners/ownerquery.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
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
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce::extracts {

namespace {

namespace br = common::breeders;
using report::Item;
using BreedersView = br::BreedersView<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe>;

QString breedersSetting(const char *name)
{
    return core::clipped(ui::AppState::instance().setting(QString::fromLatin1(name)));
}

QMutex g_breedLock;
QString g_breed;

// A figure of the file: formatted by the picture, its blanks removed.
QString figure(const QVariant &value, const char16_t *picture)
{
    return core::Picture::cached(QString::fromUtf16(picture)).format(value).trimmed();
}

} // namespace

const br::FlockBreedersProfile &breedersProfile()
{
    static const br::FlockBreedersProfile profile = [] {
        using br::column;
        using Q = QSpisak::F;
        using O = Ovce::F;
        br::FlockBreedersProfile p;
        p.work = {.table = QString::fromLatin1(QSpisak::def().label), .serial = column(Q::RBR), .owner = column(Q::SH_VLASNIKA),
                  .malesWithBook = column(Q::KSAHB), .malesWithoutBook = column(Q::KBEZHB),
                  .femalesWithBook = column(Q::JSAHB), .femalesWithoutBook = column(Q::JBEZHB),
                  .youngWithBook = column(Q::SSAHB), .youngWithoutBook = column(Q::SBEZHB), .total = column(Q::UKUPNO),
                  .withRegister = column(Q::SARB), .onExtracts = column(Q::UKIZVOD), .birthWeight = column(Q::TEZINAR),
                  .weaningWeight = column(Q::TEZINAZ), .wool = column(Q::PROSEKVUNAMLEKO)};
        p.animals = {.table = QString::fromLatin1(Ovce::def().label), .owner = column(O::SH_VLASNIKA), .sex = column(O::POL),
                     .breed = column(O::RASA), .herdBook = column(O::HB), .culled = column(O::DATUMIZL),
                     .young = column(O::SILJEZE), .birthWeight = column(O::TEZINAJAG),
                     .weaningWeight = column(O::TEZINAZALUC), .wool = column(O::VUNA)};
        p.owners = {.table = QString::fromLatin1(VLASNICI::def().label), .code = column(VLASNICI::F::SH_VLASNIKA),
                    .inactive = column(VLASNICI::F::NEAKTIVAN)};
        p.male = u"M"_s;
        p.registerPrefix = u"RB"_s;
        p.zeroColumns = {column(Q::MASAM), column(Q::MASAZ), column(Q::MASAS), column(Q::UKVUNAMLEKO), column(Q::UKJ),
                         column(Q::BROJJ), column(Q::UK_STRIZENO), column(Q::MMKG), column(Q::PROTKG), column(Q::MMPROC),
                         column(Q::PROTPROC), column(Q::UK_MUZENO)};
        return p;
    }();
    return profile;
}

br::FillOutcome fillBreeders(data::Session &session, const QString &breed)
{
    session.setName(names::QspisakName, QString::fromLatin1(kBreedersTable));
    return br::fillFlockBreedersList(session, breedersProfile(), breed);
}

QString breedersBreed()
{
    QMutexLocker lock(&g_breedLock);
    return g_breed;
}

void setBreedersBreed(const QString &breed)
{
    QMutexLocker lock(&g_breedLock);
    g_breed = core::clipped(breed);
}

std::unique_ptr<report::ViewReport> breedersPrint(data::Session &session, BreedersPrint kind, const QString &query)
{
    const ui::AppState &state = ui::AppState::instance();
    const QString firm = breedersSetting(common::ruminantSettings::kOrganisationName);
    std::unique_ptr<report::ViewReport> print;
    if (kind == BreedersPrint::ForExtracts) {
        const report::ColumnReport columns{
            .name = u"IspisSpiskaZaIzvod"_s,
            .headerHeight = 40,
            .header = {Item::text(0, 0, firm.left(40)), Item::field(0, 5, u"NAZIVROO"_s, u"@s40"_s),
                       Item::text(180, 0, u"OVCE"_s),
                       report::titleText(30, 12, u"Broj kvalitetnih priplodnih grla na izvodima iz GME"_s),
                       Item::box(0, 21, 200, 17), Item::text(60, 22, u"Odgajivač"_s), Item::line(12, 27, 120, 27),
                       Item::text(120, 22, u"Broj grla sa"_s), Item::text(150, 22, u"Broj grla sa"_s)},
            .titleY = 29,
            .columns = {{u"R. br."_s, u"RB"_s, u"@n5"_s, 0, 10},
                        {u"Prezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 13},
                        {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 60},
                        {u"HB brojem"_s, u"SAHB"_s, u"@n6"_s, 120, 14},
                        {u"RB brojem"_s, u"SARB"_s, u"@n6"_s, 150, 14},
                        {u"Ukupno"_s, u"QSP:UKIZVOD"_s, u"@n6"_s, 176, 14}},
            .footer = report::dateTimeFooter(state.today(), core::Clock::current().now().time())};
        report::ReportDefinition def = columns.definition();
        def.addBand(report::Band::reportFooter(30))
            .add(Item::text(13, 1, u"Ukupno:"_s))
            .add(Item::total(120, 1, report::TotalKind::Sum, u"SAHB"_s, u"@n6"_s).width(14))
            .add(Item::total(150, 1, report::TotalKind::Sum, u"SARB"_s, u"@n6"_s).width(14))
            .add(Item::total(176, 1, report::TotalKind::Sum, u"QSP:UKIZVOD"_s, u"@n6"_s).width(14))
            .add(Item::text(13, 12, u"Osnovna odgajivačka organizacija"_s))
            .add(Item::text(90, 12, u"M.P."_s))
            .add(Item::line(13, 24, 80, 24));
        print = std::make_unique<report::ViewReport>(session, QSpisak::def(), def);
        BreedersView::join<METODE>(print->view(), QSpisak::Key::po_shvlasnika);
        // Only active owners with at least 10 sheep on the extracts, unless the list's query says which.
        if (query.trimmed().isEmpty()) {
            using C = data::Condition;
            print->setBaseFilter(C::compare(0, QSpisak::F::UKIZVOD.index, C::Op::GreaterOrEqual, 10)
                                 && C::compare(1, VLASNICI::F::NEAKTIVAN.index, C::Op::Equal, 0));
        }
        print->request().pendingFilter = query;
        print->onRecord([number = std::make_shared<int>(0)](report::ReportEngine &e, const report::Row &row) {
            e.setValue(u"RB"_s, ++*number);
            e.setValue(u"SAHB"_s, row.value(u"QSP:KSAHB"_s).toInt() + row.value(u"QSP:JSAHB"_s).toInt()
                                      + row.value(u"QSP:SSAHB"_s).toInt());
            e.setValue(u"SARB"_s, row.value(u"QSP:SARB"_s).toInt());
        });
        return print;
    }
    const bool detailed = kind == BreedersPrint::Detailed;
    QList<report::Column> cols{
        {u"Redni\nbroj"_s, u"RB"_s, u"@N5"_s, 0, 10},
        {detailed ? u"ODGAJIVAČ\n(prezime i ime)"_s : u"ODGAJIVAČ (prezime\ni ime, telefon)"_s, u"VLA:IME"_s, u"@s25"_s, 12},
        {detailed ? u"ADRESA"_s : u"ADRESA I BROJ REGIST.\nGAZDINSTVA"_s, u"MES:NAZIV"_s, u"@s25"_s, 60},
        {u"OVCE\nsa HB"_s, u"QSP:JSAHB"_s, u"@n5"_s, 108, 11}, {u"\nbez HB"_s, u"QSP:JBEZHB"_s, u"@n5"_s, 120, 11},
        {u"OVNOVI\nsa HB"_s, u"QSP:KSAHB"_s, u"@n5"_s, 132, 11}, {u"\nbez HB"_s, u"QSP:KBEZHB"_s, u"@n5"_s, 144, 11},
        {u"ŠILJEŽAD\nsa HB"_s, u"QSP:SSAHB"_s, u"@n5"_s, 156, 11}, {u"\nbez HB"_s, u"QSP:SBEZHB"_s, u"@n5"_s, 168, 11},
        {u"Ukupno"_s, u"QSP:UKUPNO"_s, u"@n5"_s, 180, 11}};
    if (detailed)
        cols << report::Column{u"Masa R"_s, u"QSP:TEZINAR"_s, u"@n10.2"_s, 192, 16}
             << report::Column{u"Masa Z"_s, u"QSP:TEZINAZ"_s, u"@n10.2"_s, 209, 16}
             << report::Column{u"Vuna"_s, u"QSP:PROSEKVUNAMLEKO"_s, u"@n10.2"_s, 226, 16}
             << report::Column{u"Prod."_s, u"QSP:UKJ"_s, u"@n10.2"_s, 243, 16}
             << report::Column{u"ODGAJIVAČKI CILJ"_s, u"CILJ"_s, u"@s20"_s, 261};
    QList<Item> header{Item::text(0, 0, firm.left(40)), Item::text(0, 4, breedersSetting("ADRESA").left(40)),
                       Item::text(0, 8, breedersSetting("MESTO").left(30)),
                       report::titleText(50, 13, u"SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE"_s),
                       Item::text(108, 20, u"BROJ GRLA PO KATEGORIJAMA"_s)};
    if (detailed)
        header << Item::text(200, 8, u"RASA: "_s + breedersBreed());
    const report::ColumnReport columns{
        .name = detailed ? u"IspisOdgajivacaD"_s : u"IspisOdgajivaca"_s,
        .orientation = detailed ? QPageLayout::Landscape : QPageLayout::Portrait,
        .headerHeight = 36,
        .header = header,
        .titleY = 25,
        .columns = cols,
        .detailHeight = 9};
    report::ReportDefinition def = columns.definition();
    for (report::Band &b : def.bands)
        if (b.kind == report::BandKind::Detail) {
            b.add(Item::field(12, 4, detailed ? u"VLA:ADRESA"_s : u"VLA:TELEFON1"_s, detailed ? u"@s25"_s : u"@s10"_s));
            if (!detailed) {
                b.add(Item::field(60, 4, u"VLA:ADRESA"_s, u"@s25"_s));
                b.add(Item::field(95, 4, u"VLA:BPG"_s, u"@N012"_s));
            }
        }
    report::Band &close = def.addBand(report::Band::reportFooter(detailed ? 26 : 22));
    close.add(Item::text(0, 2, u"OSNOVNA ODGAJIVAČKA SLUŽBA: "_s + firm.left(40)));
    if (detailed) {
        close.add(Item::text(0, 10, u"Prosečne vrednosti:"_s));
        close.add(Item::field(180, 10, u"PROSEK_UKUPNO"_s, u"@n10.2b"_s).width(11));
        const struct { const char16_t *field; double x; } means[] = {
            {u"PROSEK_TEZINAR", 192}, {u"PROSEK_TEZINAZ", 209}, {u"PROSEK_VUNA", 226}, {u"PROSEK_UKJ", 243}};
        for (const auto &m : means)
            close.add(Item::field(m.x, 10, QString::fromUtf16(m.field), u"@n10.2b"_s).width(16));
    } else {
        close.add(Item::text(0, 8, u"REGIONALNA SLUŽBA: "_s)).add(Item::field(40, 8, u"SLUZBA"_s, u"@s30"_s));
        for (const report::Column &c : cols)
            if (c.field.startsWith(u"QSP:"_s))
                close.add(Item::total(c.x, 14, report::TotalKind::Sum, c.field, u"@n6"_s).width(c.width));
    }
    print = std::make_unique<report::ViewReport>(session, QSpisak::def(), def);
    BreedersView::join<METODE>(print->view(), QSpisak::Key::po_shvlasnika);
    print->request().pendingFilter = query;
    // The detailed print's means: weighted by the columns the list leaves at 0, so blank over
    // no weight; the total's is the plain mean.
    struct Means
    {
        int rows = 0;
        double total = 0;
        double weighted[4] = {0, 0, 0, 0};
        double weights[4] = {0, 0, 0, 0};
    };
    print->onRecord([number = std::make_shared<int>(0), means = std::make_shared<Means>()](report::ReportEngine &e,
                                                                                          const report::Row &row) {
        e.setValue(u"RB"_s, ++*number);
        e.setValue(u"SLUZBA"_s, row.value(u"SLU:NAZIV1"_s));
        e.setValue(u"CILJ"_s, core::clipped(row.value(u"MET:OPISW"_s)).simplified());
        const auto number1 = [&row](const char16_t *field) { return row.value(QString::fromUtf16(field)).toDouble(); };
        Means &m = *means;
        ++m.rows;
        m.total += number1(u"QSP:UKUPNO");
        const double values[4] = {number1(u"QSP:TEZINAR"), number1(u"QSP:TEZINAZ"), number1(u"QSP:PROSEKVUNAMLEKO"),
                                  number1(u"QSP:UKJ")};
        const double weights[4] = {number1(u"QSP:BROJJ"), number1(u"QSP:BROJJ"), number1(u"QSP:UK_STRIZENO"),
                                   number1(u"QSP:BROJJ")};
        const char16_t *names[4] = {u"PROSEK_TEZINAR", u"PROSEK_TEZINAZ", u"PROSEK_VUNA", u"PROSEK_UKJ"};
        for (int i = 0; i < 4; ++i) {
            m.weighted[i] += values[i] * weights[i];
            m.weights[i] += weights[i];
            e.setValue(QString::fromUtf16(names[i]), m.weights[i] != 0 ? QVariant(m.weighted[i] / m.weights[i]) : QVariant());
        }
        e.setValue(u"PROSEK_UKUPNO"_s, m.total / m.rows);
    });
    return print;
}

std::unique_ptr<exchange::XmlDocument> breedersXml(data::Session &session, const QString &query, QString *error)
{
    report::ReportDefinition none(u"ExportOdgajivaciXML"_s);
    report::ViewReport read(session, QSpisak::def(), none);
    BreedersView::join<METODE>(read.view(), QSpisak::Key::po_shvlasnika);
    auto document = std::make_unique<exchange::XmlDocument>();
    exchange::XmlDocument &xml = *document;
    xml.setVersion(u"1.0"_s);
    xml.setEncoding(u"windows-1250"_s);
    xml.setRoot(u"spisak_odgajivaca_ovce"_s);
    xml.addComment(breedersSetting(common::ruminantSettings::kOrganisationName));
    xml.addComment(breedersBreed());
    QString why;
    report::ViewRowSource &rows = read.rows();
    if (!rows.open(&why) || (!query.trimmed().isEmpty() && !rows.applyFilter(query, &why))) {
        if (error)
            *error = why;
        return nullptr;
    }
    report::Row row;
    int number = 0;
    const auto text = [&row](const char16_t *field) { return core::clipped(row.value(QString::fromUtf16(field))); };
    while (rows.next(row)) {
        xml.addRecord(u"odgajivac"_s);
        xml.addAttribute(u"odgajivac"_s, u"redni_broj"_s, figure(++number, u"@n_5"));
        const auto add = [&xml](const QString &name, const QString &value) { xml.addField(u"odgajivac"_s, name, value); };
        add(u"vlasnik"_s, text(u"VLA:IME"));
        add(u"mesto"_s, text(u"MES:NAZIV"));
        add(u"adresa"_s, text(u"VLA:ADRESA"));
        const struct { const char16_t *element, *field, *picture; } figures[] = {
            {u"ovce_hb", u"QSP:JSAHB", u"@n_5"},       {u"ovce_bezhb", u"QSP:JBEZHB", u"@n_5"},
            {u"ovce_masa", u"QSP:MASAZ", u"@n6.2"},    {u"ovnovi_hb", u"QSP:KSAHB", u"@n_5"},
            {u"ovnovi_bezhb", u"QSP:KBEZHB", u"@n_5"}, {u"ovnovi_masa", u"QSP:MASAM", u"@n6.2"},
            {u"siljezad_hb", u"QSP:SSAHB", u"@n_5"},   {u"siljezad_bezhb", u"QSP:SBEZHB", u"@n_5"},
            {u"ukupno", u"QSP:UKUPNO", u"@n_5"},       {u"prod", u"QSP:UKJ", u"@n5.2"},
            {u"masa_r", u"QSP:TEZINAR", u"@n5.2"},     {u"masa_z", u"QSP:TEZINAZ", u"@n5.2"},
            {u"vuna", u"QSP:PROSEKVUNAMLEKO", u"@n5.2"}};
        for (const auto &f : figures)
            add(QString::fromUtf16(f.element), figure(row.value(QString::fromUtf16(f.field)), f.picture));
        add(u"cilj"_s, text(u"MET:OPISW"));
    }
    if (!rows.readError().isEmpty() && error)
        *error = rows.readError();
    return rows.readError().isEmpty() ? std::move(document) : nullptr;
}

std::unique_ptr<exchange::XmlDocument> ownersSummaryXml(data::Session &session, QString *error)
{
    report::ReportDefinition none(u"ExportSpecifikacijaOdgajivacaXML"_s);
    report::ViewReport read(session, IZVSTAV::def(), none);
    data::View &v = read.view();
    v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{IZVSTAV::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
    v.orderByKey(IZVSTAV::Key::PO_BROJU);
    read.setBaseFilter(data::Condition::compare(0, IZVSTAV::F::BROJ.index, data::Condition::Op::Equal,
                                                session.record<IZVNAL>().BROJ));
    auto document = std::make_unique<exchange::XmlDocument>();
    exchange::XmlDocument &xml = *document;
    xml.setVersion(u"1.0"_s);
    xml.setEncoding(u"windows-1250"_s);
    xml.setRoot(u"specifikacija_odgajivaca"_s);
    QString why;
    report::ViewRowSource &rows = read.rows();
    if (!rows.open(&why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    report::Row row;
    int number = 0;
    while (rows.next(row)) {
        xml.addRecord(u"odgajivac"_s);
        const auto add = [&xml](const QString &name, const QString &value) { xml.addField(u"odgajivac"_s, name, value); };
        add(u"red_br"_s, core::Picture::cached(u"@n_4"_s).format(++number));
        add(u"naziv_odgajivaca"_s, core::clipped(row.value(u"VLA:IME"_s)));
        add(u"mesto_odgajivaca"_s, core::clipped(row.value(u"MES:NAZIV"_s)));
        add(u"bpg_odgajivaca"_s, u"BPG:"_s + core::clipped(row.value(u"VLA:BPG"_s)));
        add(u"ukupno_grla"_s, core::Picture::cached(u"@n_5"_s).format(row.value(u"IZS:BROJ_GRLA"_s)));
    }
    if (!rows.readError().isEmpty() && error)
        *error = rows.readError();
    return rows.readError().isEmpty() ? std::move(document) : nullptr;
}

QString breedersXmlPath()
{
    return core::DataRoot::resolve(u"c:\\tolvenk\\xml\\spisak_odgajivaca_ovce.XML"_s);
}

QString summaryXmlPath()
{
    return core::DataRoot::resolve(u"c:\\tolvenk\\xml\\specifikacijaODG.XML"_s);
}

namespace {

// KojaRasa: the report date (today at every opening) and the breed, blank for every breed.
class BreedDialog : public ui::WindowController
{
public:
    explicit BreedDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"SPISAK ODGAJIVAČA"_s);
        m_date = new common::DateEntry(page);
        m_date->setObjectName(u"DATUM"_s);
        m_date->setDay(ui::AppState::instance().today());
        m_breed = new QLineEdit(page);
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(25);
        m_breed->setText(breedersBreed());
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
        const OkCancel buttons = okCancelRow(page);
        QPushButton *ok = buttons.ok;
        QPushButton *cancel = buttons.cancel;
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons.row);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        return 0;
    }

    void shutdown() override
    {
        if (response() != ui::ResponseCode::Completed)
            return;
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        bool ok = false;
        if (const qint32 day = m_date->day(&ok); ok && day > 0)
            period.workingDate = day;
        state.setPeriod(period);
        setBreedersBreed(m_breed->text());
    }

private:
    common::DateEntry *m_date = nullptr;
    QLineEdit *m_breed = nullptr;
};

// "SPISAK ODGAJIVACA": the work table filled for the breed KojaRasa took, its totals below.
class BreedersList : public br::BreedersListWindow
{
public:
    using BreedersListWindow::BreedersListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Q = QSpisak::F;
        data::Session *s = session();
        d.title = u"SPISAK ODGAJIVACA"_s;
        const auto [work, owner, place] = BreedersView::declare(d);
        d.order(u"&1) Sifra"_s, QSpisak::Key::po_shvlasnika).locatorField = Q::SH_VLASNIKA.index;
        d.column(work, u"SIFRA"_s, Q::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(place, u"MESTO"_s, MESTA::F::NAZIV, u"@s25"_s);
        const struct { const char16_t *group; data::FieldRef<QSpisak> with, without; } groups[] = {
            {u"OVCE", Q::JSAHB, Q::JBEZHB}, {u"OVNOVI", Q::KSAHB, Q::KBEZHB}, {u"SILJEZAD", Q::SSAHB, Q::SBEZHB}};
        for (const auto &g : groups) {
            d.column(work, u"sa HB"_s, g.with, u"@n5"_s).group = QString::fromUtf16(g.group);
            d.column(work, u"bez HB"_s, g.without, u"@n5"_s).group = QString::fromUtf16(g.group);
        }
        d.column(work, u"Ukupno"_s, Q::UKUPNO, u"@n5"_s);
        d.column(work, u"VUNA"_s, Q::PROSEKVUNAMLEKO, u"@n10.2"_s);
        d.column(work, u"RODJENJE"_s, Q::TEZINAR, u"@n10.2"_s).group = u"M A S A"_s;
        d.column(work, u"ZALUCENJE"_s, Q::TEZINAZ, u"@n10.2"_s).group = u"M A S A"_s;
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.total(u"UKODG"_s, ui::ListTotal::Count);
        for (const char *field : {"JSAHB", "JBEZHB", "KSAHB", "KBEZHB", "SSAHB", "SBEZHB", "UKUPNO"})
            d.total(QString::fromLatin1(field), ui::ListTotal::Sum, u"QSP:"_s + QString::fromLatin1(field));
        for (const char *field : {"PROSEKVUNAMLEKO", "TEZINAR", "TEZINAZ"})
            d.total(QString::fromLatin1(field), ui::ListTotal::Average, u"QSP:"_s + QString::fromLatin1(field)).places = 2;
        d.query(u"BrowseSpisakOdg"_s, {{u"MESTO"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                                       {u"IME"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
                                       {u"SIFRA VLASNIKA"_s, u"UPPER(VLA:Sh_Vlasnika)"_s, u"@s4"_s},
                                       {u"NEAKTIVAN"_s, u"UPPER(VLA:Neaktivan)"_s, u"@n3"_s},
                                       {u"SIFRA SLUZBE"_s, u"UPPER(SLU:Sh_Sluzbe)"_s, u"@n02"_s},
                                       {u"VRSTA UGOVORA"_s, u"UPPER(VLA:Sh_Ugovora)"_s, u"@s5"_s},
                                       {u"Ukupno"_s, u"UPPER(QSP:ukupno)"_s, u"@n5"_s},
                                       {u"Ukupno izvod"_s, u"UPPER(QSP:ukizvod)"_s, u"@n-7"_s},
                                       {u"SIFRA MESTA"_s, u"UPPER(MES:Sh_Mesta)"_s, u"@s5"_s},
                                       {u"OPSTINA"_s, u"UPPER(MES:Opstina)"_s, u"@s25"_s}});
        const struct { const char *name, *text, *procedure; } buttons[] = {
            {"print", "&ISPIS", "IspisOdgajivaca"}, {"xml", "&XML", "ExportOdgajivaciXML"},
            {"forExtracts", "SPISAK UZ IZVODE", "IspisSpiskaZaIzvod"}, {"detailed", "ISPIS &DETALJAN", "IspisOdgajivacaD"}};
        for (const auto &b : buttons) {
            const QString procedure = QString::fromLatin1(b.procedure);
            d.action({.name = QString::fromLatin1(b.name), .text = QString::fromUtf8(b.text),
                      .run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                          br::callWithListQuery(list, query, procedure);
                      }});
        }
        d.prepare(u"KojaRasa"_s, [this, s] {
            return bool(fillShowingProgress([&] { return fillBreeders(*s, breedersBreed()); }));
        }, {&QSpisak::def()});
    }

    QString totalsText() override
    {
        const core::Picture &n = core::Picture::cached(u"@n6"_s);
        const core::Picture &r = core::Picture::cached(u"@n10.2"_s);
        const qint64 owners = list()->total(u"UKODG"_s).toLongLong();
        QStringList parts{u"Odgajivača: "_s + n.format(owners).trimmed()};
        for (const char *name : {"JSAHB", "JBEZHB", "KSAHB", "KBEZHB", "SSAHB", "SBEZHB", "UKUPNO"})
            parts << n.format(list()->total(QString::fromLatin1(name))).trimmed();
        // Over no owner the means stay blank.
        for (const char *name : {"PROSEKVUNAMLEKO", "TEZINAR", "TEZINAZ"})
            parts << (owners ? r.format(list()->total(QString::fromLatin1(name))).trimmed() : QString());
        return parts.join(u"   "_s);
    }
};

ui::ResponseCode runPrint(const ui::ProcedureCall &call, BreedersPrint kind)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    call.session->setName(names::QspisakName, QString::fromLatin1(kBreedersTable));
    auto print = breedersPrint(*call.session, kind, common::takeListQuery(*call.session));
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// The file written through a temporary one; a failed write is told.
void writeXml(const exchange::XmlDocument *document, const QString &error, const QString &path, QWidget *parent,
              bool *written)
{
    *written = false;
    if (!document) {
        ui::MessageBox::show(u"# "_s + error, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
        return;
    }
    QString why;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!exchange::writeXmlFile(*document, path, &why)) {
        ui::MessageBox::show(why, exchange::XmlDocument::errorCaption(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
        return;
    }
    *written = true;
}

} // namespace

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"KojaRasa"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) { return (new BreedDialog(call))->execute(); });
    registry.add(u"BrowseSpisakOdg"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<BreedersList>);
    const struct { const char16_t *name; BreedersPrint kind; } prints[] = {
        {u"IspisOdgajivaca", BreedersPrint::Short}, {u"IspisOdgajivacaD", BreedersPrint::Detailed},
        {u"IspisSpiskaZaIzvod", BreedersPrint::ForExtracts}};
    for (const auto &p : prints)
        registry.add(QString::fromUtf16(p.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [kind = p.kind](const ui::ProcedureCall &call) { return runPrint(call, kind); });
    registry.add(u"ExportOdgajivaciXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     call.session->setName(names::QspisakName, QString::fromLatin1(kBreedersTable));
                     QString error;
                     const auto document = breedersXml(*call.session, common::takeListQuery(*call.session), &error);
                     bool written = false;
                     writeXml(document.get(), error, breedersXmlPath(), call.caller, &written);
                     if (written)
                         ui::MessageBox::show(u"Kreirana je datoteka c:\\tolvenk\\xml\\spisak_odgajivaca_ovce.XML"_s,
                                              QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
                     return written ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
                 });
    registry.add(u"ExportSpecifikacijaOdgajivacaXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     QString error;
                     const auto document = ownersSummaryXml(*call.session, &error);
                     bool written = false;
                     writeXml(document.get(), error, summaryXmlPath(), call.caller, &written);
                     if (written
                         && ui::MessageBox::show(u"Kreirana je XML datoteka. Otvori lokaciju datoteke?"_s, u"XML"_s,
                                                 ui::MessageIcon::Question, u"DA|NE"_s, 1, false, call.caller)
                                == 1)
                         QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(summaryXmlPath()).absolutePath()));
                     return written ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
                 });
}

} // namespace ovce::extracts
