#include "breeders.h"

#include "ovce_dict/dictionary.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/breeders/flockbreederslist.h"
#include "families/flock/extracts/flockextractbreeders.h"
#include "common/frame/ruminantsettings.h"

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
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

using namespace Qt::StringLiterals;

namespace ovce::extracts {

namespace {

namespace br = common::breeders;
using Tables = br::FlockBreedersTables<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe, METODE>;

void nameWorkTable(data::Session &session)
{
    session.setName(names::QspisakName, QString::fromLatin1(kBreedersTable));
}

const br::FlockBreedersSetup &setup()
{
    static const br::FlockBreedersSetup s{
        .words = {.females = u"OVCE"_s, .males = u"OVNOVI"_s, .young = u"SILJEZAD"_s, .yield = u"VUNA"_s,
                  .femalesPrinted = u"OVCE"_s, .malesPrinted = u"OVNOVI"_s, .youngPrinted = u"ŠILJEŽAD"_s,
                  .yieldPrinted = u"Vuna"_s, .xmlRoot = u"spisak_odgajivaca_ovce"_s, .xmlFemales = u"ovce"_s,
                  .xmlMales = u"ovnovi"_s, .xmlPath = u"c:\\tolvenk\\xml\\spisak_odgajivaca_ovce.XML"_s},
        .source = Tables::source(&nameWorkTable),
        .profile = breedersProfile()};
    return s;
}

// The extracts' print: the running number first, the counts in six places.
const common::extracts::FlockExtractBreeders &extractBreeders()
{
    static const common::extracts::FlockExtractBreeders b{
        .species = u"OVCE"_s,
        .number = common::extracts::FlockExtractBreeders::Number::Running,
        .countPicture = u"@n6"_s,
        .join = [](data::View &v) { Tables::View::join<METODE>(v, QSpisak::Key::po_shvlasnika); }};
    return b;
}

// The order owners' file written through a temporary one; a failed write is told.
void writeSummary(const exchange::XmlDocument *document, const QString &error, QWidget *parent, bool *written)
{
    *written = false;
    if (!document) {
        ui::MessageBox::show(u"# "_s + error, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
        return;
    }
    QString why;
    const QString path = summaryXmlPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!exchange::writeXmlFile(*document, path, &why)) {
        ui::MessageBox::show(why, exchange::XmlDocument::errorCaption(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
        return;
    }
    *written = true;
}

} // namespace

const br::FlockBreedersProfile &breedersProfile()
{
    static const br::FlockBreedersProfile profile = br::flockBreedersProfileOf<QSpisak, Ovce, VLASNICI>();
    return profile;
}

br::FillOutcome fillBreeders(data::Session &session, const QString &breed)
{
    return br::fillFlockBreeders(session, setup(), breed);
}

std::unique_ptr<report::ViewReport> breedersPrint(data::Session &session, BreedersPrint kind, const QString &query)
{
    nameWorkTable(session);
    if (kind != BreedersPrint::ForExtracts)
        return br::flockBreedersPrint(session, setup(), kind == BreedersPrint::Detailed, query, br::listBreed(session));
    return common::extracts::flockExtractBreedersPrint<QSpisak, VLASNICI>(session, extractBreeders(), query);
}

std::unique_ptr<exchange::XmlDocument> breedersXml(data::Session &session, const QString &query, QString *error)
{
    nameWorkTable(session);
    return br::flockBreedersXml(session, setup(), query, br::listBreed(session), error);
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
    return core::DataRoot::resolve(setup().words.xmlPath);
}

QString summaryXmlPath()
{
    return core::DataRoot::resolve(u"c:\\tolvenk\\xml\\specifikacijaODG.XML"_s);
}

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    br::registerFlockBreedersProcedures<Tables>(registry, setup());
    common::extracts::registerFlockExtractBreeders(registry, [](data::Session &session, const QString &query) {
        return breedersPrint(session, BreedersPrint::ForExtracts, query);
    });
    registry.add(u"ExportSpecifikacijaOdgajivacaXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     QString error;
                     const auto document = ownersSummaryXml(*call.session, &error);
                     bool written = false;
                     writeSummary(document.get(), error, call.caller, &written);
                     if (written
                         && ui::MessageBox::show(u"Kreirana je XML datoteka. Otvori lokaciju datoteke?"_s, u"XML"_s,
                                                 ui::MessageIcon::Question, u"DA|NE"_s, 1, false, call.caller)
                                == 1)
                         QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(summaryXmlPath()).absolutePath()));
                     return written ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
                 });
}

} // namespace ovce::extracts
