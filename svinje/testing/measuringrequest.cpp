/*
 * Produces an owner's request for the ultrasonic measuring of backfat, for animals born in a
 * chosen period and not yet marked in SALIRAN: a printed form, a tab-separated text file and an
 * XML file. The registered procedure at the end drives it. It asks for the period, reads the
 * owner's place, lets measuringFiles() build both files in memory, runs the report from
 * measuringRequestPrint() and only then saves the files. The parents' farm codes in the print and
 * in the files come from animalsOf(). The print takes the owner and the place from the session's
 * records, so these must be filled beforehand.
 */
#include "measuringrequest.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/registers/registerxml.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/exchange/xmldocument.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/safefilename.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using O = ODABRANO::Field;
using report::Item;

// The text file's name is kept in 60 characters.
constexpr int kTextPathLength = 60;

// The names repeat on purpose: the first FARMA_ODGAJIVACA, GODINA_NIZA and TETOVIR are the
// animal's, the next the sire's, the last the dam's. Only the position tells them apart, so the 24
// names must stay in step with the 24 values joined for each animal in measuringFiles().
const QStringList kHeader = {
    u"FARMA_ODGAJIVACA"_s, u"GODINA_NIZA"_s, u"TETOVIR"_s, u"ID_BROJ"_s, u"DATUM_RODJENJA"_s,
    u"FARMA_ODGAJIVACA"_s, u"GODINA_NIZA"_s, u"TETOVIR"_s, u"KLASA"_s, u"FARMA_ODGAJIVACA"_s,
    u"GODINA_NIZA"_s, u"TETOVIR"_s, u"KLASA"_s, u"POCETAK_TESTA"_s, u"KRAJ_TESTA"_s,
    u"MASA_POCETAK"_s, u"MASA_KRAJ"_s, u"BOCNA_SLANINA"_s, u"DUBINA_SLANINE"_s, u"DUBINA_MISICA"_s,
    u"EKSTERIJER"_s, u"OTAC_RASA"_s, u"MAJKA_RASA"_s, u"POL"_s};

// Day 0 stands for a date not entered and gives an empty text instead of a formatted date.
QString dayTextOrBlank(qint32 day)
{
    return day == 0 ? QString() : core::Picture::cached(u"@d6."_s).format(day);
}

// Two decimals (or a whole number) right-aligned in 7; empty when 0.
QString numberText(double value, int decimals = 2)
{
    // For example 12.5 becomes "  12.50", and 95 with no decimals becomes "     95". Zero gives a
    // text with no padding at all. Longer numbers are not cut.
    return value == 0 ? QString() : QString::number(value, 'f', decimals).rightJustified(7);
}

// Always eight characters for a four-digit year, for example 20240305, which measuringTextPath()
// counts on being short and which sorts by date.
QString datePart(qint32 today)
{
    return core::dateOf(today).toString(u"yyyyMMdd"_s);
}

// The owner's name becomes part of a file name, so it goes through safeFileName() once its outer
// blanks are gone.
QString safeOwner(const QString &ownerName)
{
    return report::safeFileName(ownerName.trimmed());
}

// The request's animals with their sire's and dam's farm codes (3 characters).
struct Animal
{
    // The record as ODABRANO holds it; the two farm codes beside it come from joined tables and
    // have no field there.
    ODABRANO row;
    QString sireFarm;
    QString damFarm;
};

// Reads the animals sorted by sire's breed, dam's breed, sex, tattoo and birth date. On a failure
// the list is empty and the reason goes to *failure when a pointer is given; without the pointer a
// failure looks the same as a period with no animals.
QList<Animal> animalsOf(data::Session &session, const QString &owner, qint32 from, qint32 to,
                        QString *failure = nullptr)
{
    QList<Animal> out;
    const data::Dialect &sql = session.dialect();
    // The two codes are found by different paths. The sire's is the SIFRA of his owner, directly
    // by SH_VLAO; the dam is first looked up in SVINJE by owner and tattoo, and the SIFRA is that
    // of her breeder. The outer joins keep an animal whose parent or owner is not found, with an
    // empty code. A SALIRAN of NULL counts as 0, and both end days of the period are included.
    data::Statement st(session, u"SELECT a.*, %1 AS SIFRAREG, %2 AS SIFRAREGM FROM {ODABRANO} a "_s
                                    .arg(sql.substring(u"COALESCE(so.SIFRA, '')"_s, u"1"_s, u"3"_s),
                                         sql.substring(u"COALESCE(db.SIFRA, '')"_s, u"1"_s, u"3"_s))
                                + u"LEFT JOIN {VLASNICI} so ON so.SH_VLASNIKA = a.SH_VLAO "
                                "LEFT JOIN {SVINJE} d ON d.SH_VLASNIKA = a.SH_VLAM AND d.TETOVIR = a.TETOVIRM "
                                "LEFT JOIN {VLASNICI} db ON db.SH_VLASNIKA = d.SH_ODG "
                                "WHERE a.SH_VLAM = :owner AND a.DATUM >= :from AND a.DATUM <= :to "
                                "AND COALESCE(a.SALIRAN, 0) = 0 "
                                "ORDER BY a.ORASA, a.MRASA, a.POL, a.TETOVIR, a.DATUM"_s);
    st.bind({{u"owner"_s, owner}, {u"from"_s, from}, {u"to"_s, to}});
    // No file holds some of the animals as if they were all.
    const auto failed = [failure](const data::Result &r) {
        if (failure)
            *failure = r.text();
        return QList<Animal>();
    };
    if (const data::Result r = st.exec(); !r)
        return failed(r);
    while (st.next()) {
        Animal a;
        if (const data::Result r = st.readInto(a.row); !r)
            return failed(r);
        a.sireFarm = st.value(u"SIFRAREG"_s).toString().trimmed();
        a.damFarm = st.value(u"SIFRAREGM"_s).toString().trimmed();
        out << a;
    }
    // next() returns false at the end of the rows and also when reading breaks off. This check
    // tells the two apart, so that a list cut short is not taken for a complete one.
    if (const data::Result r = st.readResult(); !r)
        return failed(r);
    return out;
}

// Identifies an animal by its dam, birth day and tattoo. The separator keeps neighbouring numbers
// apart: 12 with 345 and 123 with 45 would otherwise both read 12345. The dam's tattoo is trimmed
// so that a padded value from the report's row and one from animalsOf() give the same key.
QString animalKey(const QString &dam, qint32 born, qint32 tattoo)
{
    return dam.trimmed() + u'|' + QString::number(born) + u'|' + QString::number(tattoo);
}

} // namespace

// Defines the form and ties it to a view over ODABRANO. *reached becomes true when the first
// record is printed, which lets the caller see whether any animal got that far. The pointer is
// used while the report runs, so its target must live until then; it may be null.
std::unique_ptr<report::ViewReport> measuringRequestPrint(data::Session &session, const QString &owner, qint32 from,
                                                          qint32 to, bool *reached)
{
    QHash<QString, std::pair<QString, QString>> farms;
    // The report's view reads ODABRANO without the joins, so the farm codes are collected here
    // beforehand and looked up for each record while printing. Two animals with the same key share
    // one entry, the later one read.
    for (const Animal &a : animalsOf(session, owner, from, to))
        farms.insert(animalKey(a.row.TETOVIRM, a.row.DATUM, a.row.TETOVIR), {a.sireFarm, a.damFarm});
    report::ReportDefinition def(u"SpisakSaliranje"_s);
    def.page.orientation = QPageLayout::Landscape;
    // Margins of 5 mm left and right give the last column room for its titles.
    def.page.margins = QMarginsF(5, 8, 5, 8);
    // A period without animals still gives a printed form; no record is reached then.
    def.printWhenEmpty = true;
    // Depends on the orientation and margins set above and must come after them. The columns
    // before the last take 273 mm, and the last one gets what is left.
    const double right = def.page.contentMm().width();
    report::Band &head = def.addBand(report::Band::pageHeader(74));
    // The setting holds the letterhead's lines divided by '|'. At most six are printed, 4 mm
    // apart, so the last starts at 20 and stays above the heading at 28.
    const QStringList letterhead = ui::AppState::instance().setting(u"Institucija"_s).split(u'|');
    for (int i = 0; i < qMin(6, int(letterhead.size())); ++i)
        head.add(Item::text(0, i * 4, letterhead.at(i).trimmed()));
    // The owner's and place's fields are filled from the start values below, while the breeds and
    // the sex are read from the animal's record.
    head.add(Item::text(0, 28, u"ПРИЈАВА/ЗАХТЕВ за ултразвучно мерење дебљине сланине"_s).points(12).bold())
        .add(Item::text(0, 35, u"ДАТУМ:"_s))
        .add(Item::field(16, 35, u"DANAS"_s, u"@d6."_s))
        .add(Item::field(190, 0, u"VLA:IME"_s, u"@s50"_s))
        .add(Item::field(190, 4, u"VLA:ADRESA"_s, u"@s25"_s))
        .add(Item::field(190, 8, u"MES:NAZIV"_s, u"@s30"_s))
        .add(Item::text(190, 12, u"Тел.:"_s))
        .add(Item::field(200, 12, u"VLA:TELEFON1"_s, u"@s15"_s))
        .add(Item::field(230, 12, u"VLA:TELEFON2"_s, u"@s15"_s))
        .add(Item::text(190, 16, u"Раса оца:"_s))
        .add(Item::field(210, 16, u"ODA:ORASA"_s, u"@s20"_s))
        .add(Item::text(190, 20, u"Раса мајке:"_s))
        .add(Item::field(210, 20, u"ODA:MRASA"_s, u"@s20"_s))
        .add(Item::text(190, 24, u"ПОЛ:"_s))
        .add(Item::field(210, 24, u"ODA:POL"_s, u"@s2"_s))
        .add(Item::box(0, 42, right, 32));
    // The columns in their order: width, the group over them, the lines of
    // the head. A head of two words wider than its column stands on two
    // lines, so that every head reads whole inside its box; the three
    // "Година низа" columns, which stay empty, are as wide as their head, so
    // that "Eksterijer" and "Napomena" stand side by side in the last two.
    struct Column { double width; QString group; QStringList lines; };
    // The order must match the enum Col below, which is used as an index into it. The width of 0
    // in the last entry is a placeholder, replaced once the starts are known.
    QList<Column> columns = {
        {16, u"ГРЛО У ТЕСТУ"_s, {u"Фарма"_s, u"одгајивача"_s}}, {10, {}, {u"Година"_s, u"низа"_s}},
        {32, {}, {u"Тетовир"_s, u"ИД"_s}},
        {16, u"ОТАЦ"_s, {u"Фарма"_s, u"одгајивача"_s}}, {10, {}, {u"Година"_s, u"низа"_s}},
        {16, {}, {u"Тетовир"_s}}, {10, {}, {u"Си"_s, u"Класа"_s}},
        {16, u"МАЈКА"_s, {u"Фарма"_s, u"odgajivača"_s}}, {10, {}, {u"Година"_s, u"низа"_s}},
        {16, {}, {u"Тетовир"_s}}, {10, {}, {u"Си"_s, u"Класа"_s}},
        {18, {}, {u"Датум"_s, u"рођења"_s}},
        {18, u"ТЕСТ"_s, {u"Почетак датум"_s, u"Крај датум"_s}},
        {18, {}, {u"Маса, почетак"_s, u"Маса, крај"_s}},
        {11, {}, {u"Утрошак"_s, u"хране"_s}}, {12, {}, {u"Бочна"_s, u"сланина"_s, u"mm"_s}},
        {11, u"Дубина млд"_s, {u"Сланине"_s, u"мм"_s}}, {11, {}, {u"Мишића"_s, u"мм"_s}},
        {12, {}, {u"Eksterijer"_s}}, {0, {}, {u"Napomena"_s}}};
    // Where each column starts (the last one ends at the right margin); a
    // value stands 1 mm inside its column.
    QList<double> at;
    // A running sum of the widths: the first columns start at 0, 16, 26 and 58.
    for (double x = 0; const Column &c : std::as_const(columns)) {
        at << x;
        x += c.width;
    }
    // Has to follow the loop, which supplies the last start. The head's texts below use this
    // width, so it must be set before they are added.
    columns.last().width = right - at.last();
    // One name per entry of columns, in the same order. A column added to one of the two without
    // the other would shift the values after it under the wrong heads.
    enum Col { Farm, Year, Tattoo, SireFarm, SireYear, SireTattoo, SireSi, DamFarm, DamYear, DamTattoo, DamSi, Born,
               TestDays, Masses, Feed, SideFat, FatDepth, MuscleDepth, Exterior, Note };
    // Gives the left edge of a value, for example 26 + 1 = 27 for Tattoo. It refers to the local
    // list, so it can be used only while the report is being defined.
    const auto in = [&at](Col c) { return at.at(c) + 1; };
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column &c = columns.at(i);
        if (!c.group.isEmpty())
            head.add(Item::text(at.at(i) + 1, 43, c.group).points(7));
        // The lines stand at 52, 60 and 68, so three is the most that fits into the head, which
        // ends at 74.
        for (int l = 0; l < c.lines.size(); ++l)
            head.add(Item::text(at.at(i) + 1, 52 + l * 8, c.lines.at(l)).width(c.width - 1).points(6));
        // A column that opens a group gets its rule from the top of the box; the others start at
        // 50, under the group's title, so that the title is not cut through.
        if (i > 0)
            head.add(Item::line(at.at(i), c.group.isEmpty() ? 50 : 42, at.at(i), 74));
    }
    head.add(Item::line(0, 50, right, 50));
    report::Band &detail = def.addBand(report::Band::detail(10));
    // Returns a function that the report calls for each record while printing. The field name and
    // the decimals are captured by value because this function has returned by then.
    const auto blankWhenZero = [](const QString &field, int decimals) {
        return [field, decimals](const report::ValueScope &s) -> QVariant {
            const double v = s.value(field).toDouble();
            return v == 0 ? QString() : QString::number(v, 'f', decimals);
        };
    };
    // Each animal takes two rows in the band, at 1 and 5. Paired values share a column: tattoo
    // over ID, index over class, first over last day of the test, first over last mass. The year
    // and feed columns get no value here.
    detail.add(Item::field(in(Farm), 1, u"FARMA"_s, u"@s3"_s))
        .add(Item::field(in(Tattoo), 1, u"ODA:TETOVIR"_s, u"@n_6"_s))
        .add(Item::field(in(Tattoo), 5, u"ODA:ID"_s, u"@s18"_s))
        .add(Item::field(in(SireFarm), 1, u"SIFRAREG"_s, u"@s3"_s))
        .add(Item::field(in(SireTattoo), 1, u"ODA:TETOVIRO"_s, u"@s9"_s))
        .add(Item::computed(in(SireSi), 1, blankWhenZero(u"ODA:O_SI"_s, 0)))
        .add(Item::field(in(SireSi), 5, u"ODA:O_KLASA"_s, u"@s3"_s))
        .add(Item::field(in(DamFarm), 1, u"SIFRAREGM"_s, u"@s3"_s))
        .add(Item::field(in(DamTattoo), 1, u"ODA:TETOVIRM"_s, u"@s9"_s))
        .add(Item::computed(in(DamSi), 1, blankWhenZero(u"ODA:M_SI"_s, 0)))
        .add(Item::field(in(DamSi), 5, u"ODA:M_KLASA"_s, u"@s3"_s))
        .add(Item::field(in(Born), 1, u"ODA:DATUM"_s, u"@d6."_s))
        .add(Item::field(in(TestDays), 1, u"ODA:POCETAKD"_s, u"@d6.b"_s))
        .add(Item::field(in(TestDays), 5, u"ODA:KRAJD"_s, u"@d6.b"_s))
        .add(Item::computed(in(Masses), 1, blankWhenZero(u"ODA:MASAP"_s, 2)))
        .add(Item::computed(in(Masses), 5, blankWhenZero(u"ODA:MASAK"_s, 2)))
        .add(Item::computed(in(SideFat), 1, blankWhenZero(u"ODA:BOC_SLANINA"_s, 0)))
        .add(Item::computed(in(FatDepth), 1, blankWhenZero(u"ODA:DUBINA_S"_s, 0)))
        .add(Item::computed(in(MuscleDepth), 1, blankWhenZero(u"ODA:DUBINA_M"_s, 0)))
        .add(Item::computed(in(Exterior), 1, blankWhenZero(u"ODA:OCENAEXT"_s, 2)))
        .add(Item::field(in(Note), 1, u"ODA:NAPOMENA"_s, u"@s3"_s))
        .add(Item::line(0, 10, right, 10));
    // The group is made of the same three fields that the page head shows, so a change in any of
    // them starts another group. Its footer takes no height.
    def.addGroup({u"GRUPA"_s, {u"ODA:ORASA"_s, u"ODA:MRASA"_s, u"ODA:POL"_s}});
    def.addBand(report::Band::groupFooter(u"GRUPA"_s, 0));
    // The date and time in the footer are formatted while the form is being defined and so stay
    // the same on every page.
    const core::Clock &clock = core::Clock::current();
    def.addBand(report::Band::pageFooter(34))
        .add(Item::text(0, 0, u"Напомена: Да би грло ушло у тест непходно је да има познато порекло, нерастови да потичу од "
                              "мајке која има минималну Ia класу и оца Е класу и назимице да потичу од мајке која има "
                              "минимално I класу и оца Ia класу"_s)
                 .size(right, 9)   // wrapped at word ends inside the margins, above the signatures
                 .points(7))
        .add(Item::text(0, 10, u"Основна одгајивачка организација"_s))
        .add(Item::field(0, 14, u"NAZIVFIRME"_s, u"@s64"_s))
        .add(Item::line(0, 22, 70, 22))
        .add(Item::text(0, 23, u"Потпис овлашћеног лица"_s))
        .add(Item::text(130, 16, u"М. П."_s))
        .add(Item::line(200, 22, right, 22))
        .add(Item::text(200, 23, u"Мерење извршио и обрадио"_s))
        .add(Item::text(0, 29, core::Picture::cached(u"@D17"_s).format(clock.today())))
        .add(Item::text(24, 29, core::Picture::cached(u"@T7"_s).format(QVariant(clock.now().time()))))
        .add(Item::pageNumber(right - 12, 29));

    auto print = std::make_unique<report::ViewReport>(session, ODABRANO::def(), def);
    print->view().orderByKey(ODABRANO::Key::PO_SALIRANJU);
    // The print selects its rows itself, through the view. Owner and period must be the ones given
    // to animalsOf() above, otherwise the animals would not be found in farms and their parents'
    // farm codes would be blank.
    print->setBaseFilter(data::Condition::compare(0, O::SH_VLAM, data::Condition::Op::Equal, owner)
                         && data::Condition::between(0, O::DATUM, from, to)
                         && data::Condition::compare(0, O::SALIRAN, data::Condition::Op::Equal, 0));
    // The session's current records, which this function does not load: the caller must have the
    // owner in VLASNICI and the place in MESTA, or an emptied MESTA for no place.
    const VLASNICI &o = session.record<VLASNICI>();
    const MESTA &place = session.record<MESTA>();
    print->setStartValues({{u"DANAS"_s, clock.today()},
                           {u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()},
                           {u"VLA:IME"_s, o.IME},
                           {u"VLA:ADRESA"_s, o.ADRESA},
                           {u"VLA:TELEFON1"_s, o.TELEFON1},
                           {u"VLA:TELEFON2"_s, o.TELEFON2},
                           {u"MES:NAZIV"_s, place.NAZIV},
                           {u"FARMA"_s, o.SIFRA.trimmed().left(3)}});
    // Runs for each record and sets the two farm codes before the detail uses them. The map is
    // captured by value, since the report runs after this function has returned; an animal not in
    // it gets two empty texts.
    print->onRecord([farms, reached](report::ReportEngine &e, const report::Row &row) {
        if (reached)
            *reached = true;
        const std::pair<QString, QString> f = farms.value(animalKey(row.value(u"ODA:TETOVIRM"_s).toString(),
                                                                    row.value(u"ODA:DATUM"_s).toInt(),
                                                                    row.value(u"ODA:TETOVIR"_s).toInt()));
        e.setValue(u"SIFRAREG"_s, f.first);
        e.setValue(u"SIFRAREGM"_s, f.second);
    });
    return print;
}

// The name alone is shortened, so the date and the extension always stay whole: the head takes 14
// characters and the tail 12, which leaves 34 of the 60 for the owner. A second request for the
// same owner on the same day gets the same path.
QString measuringTextPath(const QString &ownerName, qint32 today)
{
    const QString head = u"c:\\tolvenk\\UZ_"_s;
    const QString tail = datePart(today) + u".txt"_s;
    return head + safeOwner(ownerName).left(kTextPathLength - head.size() - tail.size()) + tail;
}

// Unlike the text file's path this one has no limit, so with an owner's name over 34 characters
// the two files differ in the name as well as in folder and extension.
QString measuringXmlPath(const QString &ownerName, qint32 today)
{
    return u"c:\\tolvenk\\xml\\UZ_"_s + safeOwner(ownerName) + datePart(today) + u".xml"_s;
}

// Builds the contents of both files in memory in one pass over the animals and writes nothing to
// disk. When the animals cannot be read, failure holds the reason and the contents have no animals
// in them, so the caller must test failure before using them.
MeasuringFiles measuringFiles(data::Session &session, const QString &owner, const QString &ownerName,
                              const QString &farm, qint32 from, qint32 to, qint32 today)
{
    MeasuringFiles files;
    files.textPath = measuringTextPath(ownerName, today);
    files.xmlPath = measuringXmlPath(ownerName, today);
    // The head line is there from the start; a period without animals gives a text file with this
    // line alone.
    QStringList lines{kHeader.join(u'\t')};
    exchange::XmlDocument xml;
    xml.setVersion(u"1.0"_s);
    (void)xml.setEncoding(u"windows-1250"_s);
    (void)xml.setRoot(u"spisak_saliranje"_s);
    xml.addComment(ownerName.trimmed());
    const QString ownFarm = farm.trimmed();
    for (const Animal &a : animalsOf(session, owner, from, to, &files.failure)) {
        const ODABRANO &r = a.row;
        // The values follow kHeader position by position. The year columns hold one blank, and the
        // parents' farm codes are padded to three characters, so a missing code is written as
        // three blanks.
        lines << QStringList{ownFarm, u" "_s, QString::number(r.TETOVIR), r.ID.trimmed(), dayTextOrBlank(r.DATUM),
                             a.sireFarm.leftJustified(3), u" "_s, r.TETOVIRO.trimmed(), r.O_KLASA.trimmed(),
                             a.damFarm.leftJustified(3), u" "_s, r.TETOVIRM.trimmed(), r.M_KLASA.trimmed(),
                             dayTextOrBlank(r.POCETAKD), dayTextOrBlank(r.KRAJD), numberText(r.MASAP), numberText(r.MASAK),
                             numberText(r.BOC_SLANINA, 0), numberText(r.DUBINA_S), numberText(r.DUBINA_M), numberText(r.OCENAEXT),
                             r.ORASA.trimmed(), r.MRASA.trimmed(), r.POL.trimmed()}
                     .join(u'\t');
        // Counts animals, without the head line; the caller uses it to decide whether to announce
        // the files.
        ++files.lines;
        (void)xml.addRecord(u"grlo"_s);
        // The XML does not mirror the text line. It has the feed consumption, passed as empty, but
        // no breeds and no sex; the tattoo is padded to six places, 1234 becoming "  1234"; and a
        // depth or exterior score of zero is written as 0, where the text file leaves it empty.
        const QList<std::pair<QString, QString>> children = {
            {u"farma_odgajivaca"_s, ownFarm}, {u"godina_niza"_s, QString()},
            {u"tetovir"_s, QString::number(r.TETOVIR).rightJustified(6)}, {u"id_broj"_s, r.ID},
            {u"datum_rodjenja"_s, dayTextOrBlank(r.DATUM)}, {u"farma_odgajivaca_oca"_s, a.sireFarm},
            {u"godina_niza_oca"_s, QString()}, {u"tetovir_oca"_s, r.TETOVIRO}, {u"klasa_oca"_s, r.O_KLASA},
            {u"farma_odgajivaca_majke"_s, a.damFarm}, {u"godina_niza_majke"_s, QString()},
            {u"tetovir_majke"_s, r.TETOVIRM}, {u"klasa_majke"_s, r.M_KLASA},
            {u"pocetak_testa"_s, dayTextOrBlank(r.POCETAKD)}, {u"kraj_testa"_s, dayTextOrBlank(r.KRAJD)},
            {u"masa_pocetak"_s, numberText(r.MASAP)}, {u"masa_kraj"_s, numberText(r.MASAK)},
            {u"utrosak_hrane"_s, QString()}, {u"bocna_slanina"_s, numberText(r.BOC_SLANINA, 0)},
            {u"dubina_slanina"_s, QString::number(r.DUBINA_S)}, {u"dubina_misica"_s, QString::number(r.DUBINA_M)},
            {u"eksterijer"_s, QString::number(r.OCENAEXT)}};
        for (const auto &[name, value] : children)
            (void)xml.addField(u"grlo"_s, name, value);   // trailing blanks go as the document writes
    }
    // The last line is closed with a line end too. The text is encoded in code page 1250, the same
    // one that the XML document names in its declaration.
    files.text = core::encodeText(lines.join(u"\r\n"_s) + u"\r\n"_s, core::CodePage::Cp1250);
    files.xml = xml.toBytes();
    return files;
}

// The procedure stops before printing when the period dialog is cancelled or when the place or the
// animals cannot be read; the two reading failures are reported. It runs on the caller's session,
// because the owner is taken from the VLASNICI record current there.
void registerMeasuringRequest(ui::ProcedureRegistry &registry)
{
    registry.add(u"SpisakSaliranje"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 onSession([](data::Session &s, const ui::ProcedureCall &call) {
                     if (!answered(call, u"OdrediPeriod"_s))
                         return ui::ResponseCode::Cancelled;
                     // The owner is a copy, whereas the place below is a reference to the
                     // session's own record, where measuringRequestPrint() later looks for it.
                     const VLASNICI owner = s.record<VLASNICI>();
                     // The owner's place for the print's head: none leaves it
                     // blank; one that cannot be read makes no request.
                     MESTA &place = s.record<MESTA>();
                     // Emptied before the key is set, so that nothing of a place read earlier is
                     // left in the record.
                     place = MESTA();
                     place.SH_MESTA = owner.SH_MESTA;
                     // The fetch is tried only after a successful open, and read keeps the result
                     // of whichever step came last. A missing record is let through below; other
                     // failures end the procedure.
                     data::Result read = s.access<MESTA>().open();
                     if (read)
                         read = s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI);
                     if (!read && read.code() != data::RecordNotFound) {
                         ui::MessageBox::show(failureText(u"Mesto vlasnika nije pročitano, pa zahtev nije odštampan i "
                                                          "datoteke nisu kreirane. Pokušajte ponovo; ako se greška "
                                                          "ponovi, javite je podršci."_s,
                                                          read),
                                              u"ZAHTEV ŠALIRANJE"_s, ui::MessageIcon::Exclamation);
                         return ui::ResponseCode::Cancelled;
                     }
                     // Takes out the searched code again, so the print finds a wholly empty place
                     // and leaves its name blank.
                     if (!read)
                         place = MESTA();
                     // Read after the dialog has been answered, as the dialog sets it.
                     const ui::Period period = ui::AppState::instance().period();
                     const qint32 today = ui::AppState::instance().today();
                     // Made before the print, so that a failure in reading the animals is known
                     // before anything is printed. The same day is used for both file names.
                     const MeasuringFiles files = measuringFiles(s, owner.SH_VLASNIKA.trimmed(), owner.IME,
                                                                 owner.SIFRA, period.from, period.to, today);
                     // Animals that cannot be read are neither printed nor written.
                     if (!files.failure.isEmpty()) {
                         ui::MessageBox::show(u"Grla za zahtev nisu pročitana, pa zahtev nije odštampan i datoteke "
                                              "nisu kreirane. Pokušajte ponovo; ako se greška ponovi, javite je "
                                              "podršci.\n\n"_s + files.failure,
                                              u"ZAHTEV ŠALIRANJE"_s, ui::MessageIcon::Exclamation);
                         return ui::ResponseCode::Cancelled;
                     }
                     // Declared ahead of the print, which keeps its address and sets it from the
                     // record handler while the report runs.
                     bool reached = false;
                     const auto print = measuringRequestPrint(s, owner.SH_VLASNIKA.trimmed(), period.from,
                                                              period.to, &reached);
                     // A PDF of the request holds its pages as images.
                     report::PdfReportWriter pdf;
                     pdf.setScanCopy(true, 200);
                     print->controller().setPdfWriter(&pdf);
                     // Other responses than Completed still lead to the files once a record has
                     // been reached. A completed print without animals does so as well, with files
                     // that hold no animals.
                     const ui::ResponseCode response = reportui::runReport(print->controller(), print->request(),
                                                                           call.caller);
                     // Only an output chosen writes the files.
                     if (response != ui::ResponseCode::Completed && !reached)
                         return response;
                     // Each file is written beside its name, then renamed.
                     QString error = saveRegisterXml(files.textPath, files.text);
                     // The XML is saved only after the text file has succeeded. If the XML fails,
                     // the text file already written stays.
                     if (error.isEmpty())
                         error = saveRegisterXml(files.xmlPath, files.xml);
                     if (!error.isEmpty()) {
                         ui::MessageBox::show(error, u"ZAHTEV ŠALIRANJE"_s,
                                              ui::MessageIcon::Exclamation);
                         // The report has run by now, so its own response is returned, even though
                         // a file could not be saved.
                         return response;
                     }
                     // Named where they were written, wherever the data root lies.
                     if (files.lines > 0)
                         ui::MessageBox::show(
                             writtenFileText(u"Kreirana je datoteka. "_s, files.textPath)
                             + u" i XML datoteka u folderu "_s
                             + QDir::toNativeSeparators(QFileInfo(writtenFileText(QString(), files.xmlPath)).path()));
                     // Without animals the files are written but not announced, since the message
                     // depends on the count of lines.
                     return response;
                 }));
}

} // namespace svinje
