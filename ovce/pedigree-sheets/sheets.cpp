#include "sheets.h"

#include "common/certificates/certificateform.h"
#include "common/certificates/runrows.h"

#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/PODPOR_O.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

template<class Record>
QList<Record> rowsOf(data::Session &session, const QString &sql, const QVariantMap &values)
{
    QList<Record> out;
    data::Statement statement(session, sql);
    statement.bind(values);
    if (!statement.exec())
        return out;
    while (statement.next()) {
        Record record;
        if (statement.readInto(record))
            out.append(record);
    }
    return out;
}

template<class Record>
report::Row recordRow(const Record &record, const QString &prefix)
{
    report::Row row;
    common::putRecordFields(row, Record::def(), &record, prefix);
    return row;
}

report::Row offspringRow(const common::OffspringYear &y)
{
    report::Row row;
    const auto set = [&](const char *name, const QVariant &value) { row.set(u"PRI:"_s + QString::fromLatin1(name), value); };
    set("GODINA", y.year);
    set("KLASA", QString());
    set("UKUPNOP", y.litters);
    set("UKUPNOOJ", y.litters);
    set("UKUPNOJA", 0);
    set("UKUPNOPO", 0);
    const char *males[] = {"M1", "M2", "M3"};
    const char *females[] = {"Z1", "Z2", "Z3"};
    for (int i = 0; i < 3; ++i) {
        set(males[i], y.male[i]);
        set(females[i], y.female[i]);
    }
    set("UJ", y.young);
    const char *types[] = {"U1", "U2", "U3", "U4"};
    for (int i = 0; i < 4; ++i)
        set(types[i], y.byType[i]);
    set("TEZ1", y.averageWeight);
    set("PM", y.breeding[0]);
    set("PZ", y.breeding[1]);
    set("ZM", y.slaughtered[0]);
    set("ZZ", y.slaughtered[1]);
    set("UM", y.died[0]);
    set("UZ", y.died[1]);
    return row;
}

} // namespace

const common::AncestorBlockProfile &sheepAncestry()
{
    using V = common::AncestorValue;
    using C = common::AncestorComputed;
    static const common::AncestorBlockProfile p{
        .animals = &Ovce::def(),
        .ancestors = &AOVCE::def(),
        .ownerField = u"SH_VLASNIKA"_s,
        .tattooField = u"TETOVIR"_s,
        .tattooFields = {{u"O"_s, u"TETOVIR_O"_s}, {u"M"_s, u"TETOVIR_M"_s}},
        .idSuffix = u"_ID"_s,
        .values = {V{u"ID"_s, u"_ID"_s, u"ACS"_s, u"ID"_s},
                   V{u"HB"_s, u"_HB"_s, u"HB"_s, u"HB"_s},
                   V{u"DATUM"_s, u"_DATUM"_s, u"DATUM"_s, u"DATUM"_s},
                   V{u"PEDIGRE"_s, u"_PEDBR"_s, u"BROJPEDIGREA"_s, u"PEDIGRE"_s},
                   V{u"KLASA"_s, u"_KLASA"_s, u"KLASA"_s, u"KLASA"_s},
                   V{u"MASA"_s, u"_MASA"_s, u"MASA"_s, u"TM"_s},
                   V{u"PLODNOST"_s, u"_PLODNOST"_s, u"PLODN"_s, u"PLODNOST"_s, C::Fertility},
                   V{u"VUNA"_s, u"_VUNA"_s, u"VUNA"_s, u"VUNA"_s, C::ProductionAverage, 6}},
        .outside = &PODPOR_O::def(),
        .outsideTattoo = u"TETOVIR"_s,
        .outsideSire = u"O"_s,
        .outsideDam = u"M"_s,
        .outsideUpTo = 6,
        .litters = &PJAG::def(),
        .litterOwner = u"SH_VLASNIKA"_s,
        .litterDamTattoo = u"TETOVIR_M"_s,
        .litterSireTattoo = u"TETOVIR_O"_s,
        .litterType = u"TIP"_s,
        .shares = {{u"J"_s, 1000}, {u"B"_s, 500}, {u"T"_s, 333}, {u"4"_s, 250}},
        .production = &OPROIZ::def(),
        .productionOwner = u"SH_VLASNIKA"_s,
        .productionTattoo = u"TETOVIR"_s,
        .productionValue = u"SVEGA"_s};
    return p;
}

const common::OffspringProfile &ramOffspring()
{
    static const common::OffspringProfile p{
        .litters = &PJAG::def(),
        .sireId = u"IDO"_s,
        .year = u"GODREG"_s,
        .klass = u"KLASA"_s,
        .sex = u"POL"_s,
        .type = u"TIP"_s,
        .use = u"UPOTREBA"_s,
        .weight = u"TEZINA"_s,
        .male = u"M"_s,
        .classes = {u"I"_s, u"II"_s, u"III"_s},
        .firstClassUses = {u"P"_s},
        .single = u"J"_s,
        .twins = u"B"_s,
        .triplets = u"T"_s,
        .shares = {{u"J"_s, 1000}, {u"B"_s, 500}, {u"T"_s, 333}, {u"4"_s, 250}},
        .breeding = u"P"_s,
        .slaughtered = u"Z"_s,
        .died = u"U"_s};
    return p;
}

const common::SheetDispatch &sheetDispatch()
{
    static const common::SheetDispatch d{
        .male = u"M"_s,
        .secondLayout = u"BG"_s,
        .female = {u"MListOvca"_s, u"MlistOvca2PDF"_s, u"MListOvca2Printer"_s},
        .femaleSecond = {u"MListOvcaBG"_s, u"MlistOvcaBG2PDF"_s, u"MlistOvcaBG2Printer"_s},
        .maleFirst = {u"MListOvna"_s, u"MlistOvna2PDF"_s, u"MListOvna2Printer"_s},
        .maleSecond = {u"MListOvnaBG"_s, u"MlistOvnaBG2PDF"_s, u"MListOvnaBG2Printer"_s}};
    return d;
}

common::SheetContent sheetContent(data::Session &session, SheetKind kind, EweHead head)
{
    common::SheetContent content;
    const QString id = session.record<Ovce>().ACS;
    if (!common::makeRunRowCurrent<Ovce>(session, u"SELECT * FROM {Ovce} WHERE ACS = :id"_s, {{u"id"_s, id}}))
        return content;
    const Ovce sheep = session.record<Ovce>();
    report::Row &row = content.row;
    common::putRecordFields(row, Ovce::def(), &sheep, u"OVC"_s);
    row.set(u"VLA:IME"_s, session.record<VLASNICI>().IME);
    row.set(u"MES:NAZIV"_s, session.record<MESTA>().NAZIV);
    QString breeder;
    if (!sheep.ODGAJIVAC.trimmed().isEmpty())
        breeder = rowsOf<AVLASNICI>(session, u"SELECT * FROM {AVLASNICI} WHERE SH_VLASNIKA = :o"_s,
                                    {{u"o"_s, sheep.ODGAJIVAC.trimmed()}})
                      .value(0)
                      .IME;
    row.set(u"AVL:IME"_s, breeder);
    common::fillAncestorBlock(session, sheepAncestry(), &sheep).putInto(row);
    content.band = u"SHEET"_s;

    common::SheetSection first;
    if (kind == SheetKind::Ram) {
        first = {u"OFFHEAD"_s, u"OFF"_s, {}, {}};
        for (const common::OffspringYear &y : common::offspringYears(session, ramOffspring(), sheep.ACS))
            first.rows.append(offspringRow(y));
    } else {
        first = {u"LAMBHEAD"_s, u"LAMB"_s, {}, {}};
        for (const PJAG &lamb : rowsOf<PJAG>(session, u"SELECT * FROM {PJAG} WHERE IDM = :id ORDER BY DATUM, RECNO"_s,
                                             {{u"id"_s, sheep.ACS}}))
            first.rows.append(recordRow(lamb, u"PJA"_s));
    }
    common::SheetSection production{u"PRODHEAD"_s, u"PROD"_s, {}, u"CLOSING"_s};
    for (const OPROIZ &p : rowsOf<OPROIZ>(session, u"SELECT * FROM {OPROIZ} WHERE ACS = :id ORDER BY GODINA, DATUM"_s,
                                          {{u"id"_s, sheep.ACS}}))
        production.rows.append(recordRow(p, u"OPR"_s));
    content.sections = {first, production};
    (void)head;
    return content;
}

QString sheetFile(const QString &place, const QString &owner, const QString &id)
{
    common::FileNaming naming;
    naming.letters = {{u',', u" "_s},  {u';', u" "_s},  {u'"', u" "_s},  {u'č', u"c"_s}, {u'ć', u"c"_s},
                      {u'Č', u"C"_s},       {u'Ć', u"C"_s},  {u'š', u"s"_s},  {u'Š', u"S"_s}, {u'ž', u"z"_s},
                      {u'Ž', u"Z"_s},       {u'đ', u"d"_s},  {u'Đ', u"D"_s},  {u'/', u"_"_s}};
    return common::certificatePath(core::DataRoot::mlistFolder(u"OVCE"_s), {place, owner, id}, naming);
}

QString currentSheetFile(data::Session &session)
{
    return sheetFile(session.record<MESTA>().NAZIV, session.record<VLASNICI>().IME, session.record<Ovce>().ACS);
}

ui::ResponseCode printSheepSheet(data::Session &session, SheetKind kind, common::SheetOutput output,
                                 common::StopRequest *stop, QWidget *parent, QString *error,
                                 report::PageSink *printer)
{
    using Out = common::SheetOutput;
    const common::SheetProcedures &names = kind == SheetKind::Ram         ? sheetDispatch().maleFirst
                                           : kind == SheetKind::EweSecond ? sheetDispatch().femaleSecond
                                                                          : sheetDispatch().female;
    const EweHead head = kind == SheetKind::EweSecond ? EweHead::Second
                         : output == Out::Pdf         ? EweHead::FirstPdf
                                                      : EweHead::First;
    const QString procedure = names.of(output);
    const report::ReportDefinition def =
        kind == SheetKind::Ram ? ramSheetDefinition(procedure) : eweSheetDefinition(procedure, head);
    common::SheetPrint print;
    print.procedure = procedure;
    print.output = output;
    print.pdfAsks = kind == SheetKind::EweSecond;
    print.file = currentSheetFile(session);
    print.info = {.title = kind == SheetKind::Ram ? QString() : u"MATICNI LIST"_s, .author = QString(),
                  .subject = u"MListOvca"_s, .keywords = QString(), .creator = u"Ovce"_s, .producer = u"MListOvca"_s};
    print.progressTitle = u"Report Ovce"_s;
    if (output == Out::Pdf && !print.pdfAsks)
        print.cancelText = u"PREKINI KREIRANJE PDFa"_s;
    else if (output == Out::Printer)
        print.cancelText = u"ZAUSTAVI ISPIS"_s;
    print.stop = stop;
    print.printer = printer;
    const common::SheetContent content = sheetContent(session, kind, head);
    if (content.band.isEmpty())
        return ui::ResponseCode::Cancelled;   // no such sheep: no pages, no file, no printer job
    return common::printSheet(def, content, print, parent, error);
}

QString dispatchedSheetProcedure(data::Session &session, common::SheetOutput output)
{
    common::makeRunRowCurrent<MESTA>(session, u"SELECT * FROM {MESTA} WHERE SH_MESTA = :m"_s,
                                     {{u"m"_s, session.record<VLASNICI>().SH_MESTA}});
    common::makeRunRowCurrent<Sluzbe>(session, u"SELECT * FROM {Sluzbe} WHERE SH_SLUZBE = :s"_s,
                                      {{u"s"_s, session.record<MESTA>().SH_SLUZBE}});
    return common::dispatchedSheet(sheetDispatch(), session.record<Ovce>().POL, session.record<Sluzbe>().NS_BG,
                                   output);
}

} // namespace ovce
