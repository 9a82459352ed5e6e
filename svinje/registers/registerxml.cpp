#include "registerxml.h"

#include "registerperiod.h"

#include "matingvalues.h"
#include "xmlperiod.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/reproduction/litterprint.h"

#include "svinje_dict/tables/Knjige.h"

#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/exchange/xmldocument.h"
#include "platform/report/safefilename.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The pictures by their texts' addresses: a file formats the same few a
// hundred thousand times. Each is kept as a copy: the shared cache may move
// its entries when it takes more.
QString picture(const char *p, const QVariant &value)
{
    thread_local QList<std::pair<const char *, core::Picture>> seen;
    for (const auto &[text, parsed] : std::as_const(seen))
        if (text == p)
            return parsed.format(value).trimmed();
    seen.append({p, core::Picture::cached(QLatin1String(p))});
    return seen.constLast().second.format(value).trimmed();
}

// "@n_2" without its leading blanks; the picture itself only beyond two digits.
QString twoDigits(int n)
{
    return n >= 0 && n <= 99 ? QString::number(n) : picture("@n_2", n);
}

QString clipped(const QVariant &v)
{
    QString s = v.toString();
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// The herd-book text: the herd-book number, else the register number; the
// menu's file says which ("HB:", "RB:"); at most 10 characters.
QString herdBookOf(const QVariant &hb, const QVariant &rb, bool marked)
{
    if (!marked)
        return herdBookText(hb.toString().trimmed(), rb.toString().trimmed());
    const QString h = hb.toString().trimmed();
    return (h.isEmpty() ? u"RB:"_s + rb.toString().trimmed() : u"HB:"_s + h).left(10);
}

// The columns every litter file reads, in the order of their names below.
struct LitterColumn
{
    enum : int { REDBR, REGPRAS, TETOVIRM, S_RASA, S_ID, S_HB, S_RB, DATUMP, TETOVIRO, ORASA, B_HB, B_RB, DATUM, LEGLO, UKM, UKZ, ZIVIH, KG, MRTVIH, A1, A2, A3, A4, A5, A6, A7, V_SIFRA, L_IDROO, MTETOD, MTETDO, ZTETOD, ZTETDO, DATUMZ, KOMZ, KGZ, REGZAL, Count };
};
const QStringList kLitterColumns{u"p.REDBR"_s, u"p.REGPRAS"_s, u"p.TETOVIRM"_s, u"s.RASA"_s, u"s.ID"_s, u"s.HB"_s, u"s.RB"_s, u"p.DATUMP"_s, u"p.TETOVIRO"_s, u"p.ORASA"_s, u"b.HB"_s, u"b.RB"_s, u"p.DATUM"_s, u"p.LEGLO"_s, u"p.UKM"_s, u"p.UKZ"_s, u"p.ZIVIH"_s, u"p.KG"_s, u"p.MRTVIH"_s, u"p.A1"_s, u"p.A2"_s, u"p.A3"_s, u"p.A4"_s, u"p.A5"_s, u"p.A6"_s, u"p.A7"_s, u"v.SIFRA"_s, u"l.IDROO"_s, u"p.MTETOD"_s, u"p.MTETDO"_s, u"p.ZTETOD"_s, u"p.ZTETDO"_s, u"p.DATUMZ"_s, u"p.KOMZ"_s, u"p.KGZ"_s, u"p.REGZAL"_s};

// One row of a register's file, each column read once.
struct FileRow
{
    QVariantList values;
    const QVariant &operator[](int column) const { return values.at(column); }
    QString text(int column) const { return clipped(values.at(column)); }
    QString count(int column) const { return twoDigits(values.at(column).toInt()); }
};

// What a register's file reads besides the register's table `p`: the sow
// (s) and the boar (b) by the record's columns, the owner (v) with his place
// (m) and its organisation (l). The owner is read by the record's own owner
// code, not through the sow as the prints join him: a record whose sow is
// missing still names its breeder.
QString fileJoins(const char *owner, const char *sow, const char *boarBreeder, const char *boar)
{
    return u" LEFT JOIN {SVINJE} s ON s.SH_VLASNIKA = p.%1 AND s.TETOVIR = p.%2"
           u" LEFT JOIN {SVINJE} b ON b.SH_ODG = p.%3 AND b.TETOVIR = p.%4"
           u" LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = p.%1 LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
           u" LEFT JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE"_s.arg(QLatin1String(owner), QLatin1String(sow),
                                                                     QLatin1String(boarBreeder), QLatin1String(boar));
}

// The rows of one register's files: its table, read as p, with the joins
// and the columns they read (every file reads "v.SIFRA", "l.IDROO" and its
// number as "p." and the column).
struct FileSource
{
    QString table;
    QString joins;                // fileJoins()
    QStringList columns;
    QString ownerOrder;           // after the day
    bool readWhole = false;       // the rows read whole before the first record, which reads the session too
};

// One register's file as it is declared over its source.
struct RegisterFile
{
    QString root;
    QString record;
    QString day;                  // the date that limits the period and orders the newer files
    QString number;               // the register's number column
    QString numberedOrder;        // the book's register order
    QString inRegister;           // what a record of the newer file also meets (empty: nothing)
    bool breederTrimmed = false;  // the breeder's 4 characters lose their leading blanks too
    std::function<QList<QPair<QString, QString>>(const FileRow &, bool menu)> children;
};

RegisterXml registerFile(data::Session &session, const XmlRequest &request, const FileSource &source,
                         const RegisterFile &declared)
{
    const bool menu = request.variant == XmlVariant::AllBooks;
    RegisterXml xml{.root = declared.root, .comment = QString(), .record = declared.record,
                    .attribute = u"redni_broj"_s, .records = {}, .failure = {}};
    const QString period = picture("@d6-", request.from) + u"_"_s + picture("@d6-", request.to);
    xml.comment = menu ? period : clipped(request.bookName) + u"_"_s + period;
    QString where = u"p.%1 >= :from AND p.%1 <= :to"_s.arg(declared.day);
    QString order = u"p.%1, %2"_s.arg(declared.day, source.ownerOrder);
    const QString numbered = u" AND p.%1 <> 0"_s.arg(declared.number);
    switch (request.variant) {
    case XmlVariant::Numbered:
        where += u" AND p.KNJIGA = :book"_s + numbered;
        order = declared.numberedOrder;
        break;
    case XmlVariant::Running:
        where += u" AND p.KNJIGA = :book"_s;
        if (!declared.inRegister.isEmpty())
            where += u" AND (%1)"_s.arg(declared.inRegister);
        break;
    case XmlVariant::AllBooks:
        if (request.onlyNumbered)
            where += numbered;
        break;
    }
    data::Statement st(session, u"SELECT %1 FROM {%2} p%3 WHERE %4 ORDER BY %5"_s.arg(
                                    source.columns.join(u", "_s), source.table, source.joins, where, order));
    st.bind(u"from"_s, request.from);
    st.bind(u"to"_s, request.to);
    if (!menu)
        st.bind(u"book"_s, request.book.trimmed());
    if (const data::Result r = st.exec(); !r) {
        xml.failure = r.text();
        return xml;
    }
    const int number = source.columns.indexOf(u"p."_s + declared.number);
    const int breeder = source.columns.indexOf(u"v.SIFRA"_s);
    const int service = source.columns.indexOf(u"l.IDROO"_s);
    const auto add = [&](const FileRow &row) {
        RegisterXml::Record r;
        r.attribute = request.variant == XmlVariant::Running ? QString::number(xml.records.size() + 1)
                                                             : picture("@n_7", row[number].toInt());
        r.children = declared.children(row, menu);
        const QString breederCode = row.text(breeder).left(4);
        r.children.append({u"odgajivac"_s, declared.breederTrimmed ? breederCode.trimmed() : breederCode});
        if (menu)
            r.children.append({u"id_roo"_s, picture("@n02", row[service].toInt())});
        xml.records.append(r);
    };
    FileRow row;
    row.values.resize(source.columns.size());
    QList<FileRow> whole;
    while (st.next()) {
        for (int c = 0; c < source.columns.size(); ++c)
            row.values[c] = st.value(c);
        if (source.readWhole)
            whole.append(row);
        else
            add(row);
    }
    if (const data::Result r = st.readResult(); !r) {
        xml.failure = r.text();
        return xml;
    }
    for (const FileRow &r : std::as_const(whole))
        add(r);
    return xml;
}

// A litter of the newer files is one kept in the registers.
const QString kInLitterRegister = u"COALESCE(p.VANREGISTRA, 0) = 0"_s;

const FileSource &litters()
{
    static const FileSource source{.table = u"SPRAS"_s,
                                   .joins = fileJoins("SH_VLAM", "TETOVIRM", "SH_VLAO", "TETOVIRO"),
                                   .columns = kLitterColumns, .ownerOrder = u"p.SH_VLAM, p.TETOVIRM, p.RECNO"_s};
    return source;
}

const RegisterFile &farrowings()
{
    static const RegisterFile declared{
        .root = u"registar_prasenja"_s, .record = u"prasenje"_s, .day = u"DATUM"_s, .number = u"REDBR"_s,
        .numberedOrder = u"p.KNJIGA, p.GODINA, p.REDBR, p.RECNO"_s, .inRegister = kInLitterRegister,
        .children = [](const FileRow &row, bool menu) {
            const auto [males, females] = bornAlive(row[LitterColumn::UKM].toInt(), row[LitterColumn::UKZ].toInt(), 0);
            const bool split = males + females != 0;
            QList<QPair<QString, QString>> c{
                {u"krmaca_tetovir"_s, row.text(LitterColumn::TETOVIRM)},
                {u"krmaca_rasa"_s, row.text(LitterColumn::S_RASA)},
                {u"krmaca_id"_s, row.text(LitterColumn::S_ID)},
                {u"krmaca_hb_rb_n"_s, herdBookOf(row[LitterColumn::S_HB], row[LitterColumn::S_RB], menu)},
                {u"datum_pripusta"_s, picture("@d6.b", row[LitterColumn::DATUMP].toInt())},
                {u"nerast_tetovir"_s, row.text(LitterColumn::TETOVIRO)},
                {u"nerast_rasa"_s, row.text(LitterColumn::ORASA)},
                {u"nerast_hb_rb"_s, herdBookOf(row[LitterColumn::B_HB], row[LitterColumn::B_RB], menu)},
                {u"datum_prasenja"_s, picture("@d6.", row[LitterColumn::DATUM].toInt())},
                {u"leglo"_s, row.count(LitterColumn::LEGLO)},
                {u"zivo_m"_s, twoDigits(split ? males : 0)},
                {u"zivo_z"_s, twoDigits(split ? females : row[LitterColumn::ZIVIH].toInt())},
                {u"kg"_s, row.count(LitterColumn::KG)},
                {u"mrtvo"_s, row.count(LitterColumn::MRTVIH)}};
            for (int a = 1; a <= 7; ++a)
                c.append({u"a%1"_s.arg(a), row.count(LitterColumn::A1 + a - 1)});
            return c;
        }};
    return declared;
}

// A tattoo as the piglet file writes it: the number, "/" for none.
QString tattooText(qint32 tattoo)
{
    return tattoo == 0 ? u"/"_s : picture("@n_6", tattoo);
}

const RegisterFile &piglets()
{
    static const RegisterFile declared{
        .root = u"registar_prasadi"_s, .record = u"prasad"_s, .day = u"DATUM"_s, .number = u"REGPRAS"_s,
        .numberedOrder = u"p.GODINA, p.REGPRAS, p.RECNO"_s,
        .inRegister = kInLitterRegister + u" AND (COALESCE(p.ZTETOD, 0) <> 0 OR COALESCE(p.MTETOD, 0) <> 0)"_s,
        .children = [](const FileRow &row, bool) {
            const TattooSpan span = pigletRegisterTattoos(row[LitterColumn::MTETOD].toInt(), row[LitterColumn::MTETDO].toInt(),
                                                          row[LitterColumn::ZTETOD].toInt(), row[LitterColumn::ZTETDO].toInt());
            const QString sowBreed = row.text(LitterColumn::S_RASA);
            const QString boarBreed = row.text(LitterColumn::ORASA);
            const QString breed = sowBreed == boarBreed ? sowBreed : (boarBreed + sowBreed).left(30);
            return QList<QPair<QString, QString>>{
                {u"od_tetovir"_s, tattooText(span.first)},
                {u"do_tetovir"_s, tattooText(span.last)},
                {u"datum_rodjenja"_s, picture("@d6.b", row[LitterColumn::DATUM].toInt())},
                {u"rasa"_s, breed},
                {u"majka_tetovir"_s, row.text(LitterColumn::TETOVIRM)},
                {u"majka_rasa"_s, sowBreed},
                {u"majka_id"_s, row.text(LitterColumn::S_ID)},
                {u"majka_hb_rb_n"_s, herdBookOf(row[LitterColumn::S_HB], row[LitterColumn::S_RB], false)},
                {u"otac_tetovir"_s, row.text(LitterColumn::TETOVIRO)},
                {u"otac_rasa"_s, boarBreed},
                {u"otac_hb_rb"_s, herdBookOf(row[LitterColumn::B_HB], row[LitterColumn::B_RB], false)}};
        }};
    return declared;
}

const RegisterFile &weanings()
{
    static const RegisterFile declared{
        .root = u"registar_zalucenja"_s, .record = u"zalucenje"_s, .day = u"DATUMZ"_s, .number = u"REGZAL"_s,
        .numberedOrder = u"p.KNJIGA, p.GODINAZ, p.REGZAL, p.RECNO"_s, .inRegister = kInLitterRegister,
        .breederTrimmed = true, .children = [](const FileRow &row, bool) {
            return QList<QPair<QString, QString>>{
                {u"datum_zalucenja"_s, picture("@d6.b", row[LitterColumn::DATUMZ].toInt())},
                {u"krmaca_tetovir"_s, row.text(LitterColumn::TETOVIRM)},
                {u"krmaca_rasa"_s, row.text(LitterColumn::S_RASA)},
                {u"krmaca_id"_s, row.text(LitterColumn::S_ID)},
                {u"krmaca_hb_rb_n"_s, herdBookOf(row[LitterColumn::S_HB], row[LitterColumn::S_RB], false)},
                {u"kom"_s, picture("@n3", row[LitterColumn::KOMZ].toInt())},
                {u"kg"_s, picture("@n3", row[LitterColumn::KGZ].toInt())}};
        }};
    return declared;
}

} // namespace

namespace {

// Appends ASCII text (the names of the file's elements) as it is.
void appendAscii(QByteArray &out, QStringView text)
{
    for (const QChar c : text)
        out.append(char(c.unicode()));
}

// Appends a value escaped and in the file's code page, trailing blanks
// removed. Printable ASCII is written directly, the rest as the export's
// own escaping and encoding give it.
void appendValue(QByteArray &out, const QString &value, bool attribute, core::CodePage cp)
{
    qsizetype end = value.size();
    while (end > 0 && value.at(end - 1) == u' ')
        --end;
    const QStringView text = QStringView(value).left(end);
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            out += core::encodeText(exchange::xmlText(value, cp, attribute), cp);
            return;
        }
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += "&amp;"; break;
        case u'<': out += "&lt;"; break;
        case u'>': out += "&gt;"; break;
        case u'\'': out += "&apos;"; break;
        case u'"': out += "&quot;"; break;
        default: out.append(char(c.unicode()));
        }
    }
}

} // namespace

QByteArray registerXmlBytes(const RegisterXml &xml)
{
    // Written by hand in the export layout (a large register would spend its
    // time in a document tree): a comment keeps its text, "--" apart.
    constexpr core::CodePage cp = core::CodePage::Cp1250;
    QString head = u"<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<"_s + xml.root + u">\r\n"_s;
    QString comment = clipped(xml.comment);
    while (comment.contains(u"--"_s))
        comment.replace(u"--"_s, u"- -"_s);
    head += u"<!-- "_s + comment + u" -->\r\n"_s;
    QByteArray out = core::encodeText(head, cp);
    out.reserve(out.size() + xml.records.size() * 64 * (xml.records.isEmpty() ? 1 : xml.records.first().children.size() + 1));
    for (const RegisterXml::Record &r : xml.records) {
        out += " <";
        appendAscii(out, xml.record);
        out += ' ';
        appendAscii(out, xml.attribute);
        out += "=\"";
        appendValue(out, r.attribute, true, cp);
        out += "\">\r\n";
        for (const auto &[name, value] : r.children) {
            out += "  <";
            appendAscii(out, name);
            const qsizetype tagEnd = out.size();
            out += ">\r\n";
            const qsizetype valueStart = out.size();
            appendValue(out, value, false, cp);
            if (out.size() == valueStart) {   // an empty value: one empty-element tag
                out.truncate(tagEnd);
                out += "/>\r\n";
                continue;
            }
            out += "\r\n  </";
            appendAscii(out, name);
            out += ">\r\n";
        }
        out += " </";
        appendAscii(out, xml.record);
        out += ">\r\n";
    }
    out += "</";
    appendAscii(out, xml.root);
    out += ">\r\n";
    return out;
}

namespace {

// Where a file named "c:\tolvenk\xml\..." goes: the XML folder, and all that
// follows the folder as one file name, so that a separator or a device name in
// a book's, owner's or producer's code stays a part of the name and the file
// stays in the folder.
QString xmlFilePath(const QString &windowsPath)
{
    static const QString folder = u"c:/tolvenk/xml/"_s;
    const qsizetype length = folder.size();
    if (QString(windowsPath.left(length)).replace(u'\\', u'/').compare(folder, Qt::CaseInsensitive) != 0)
        return core::DataRoot::resolve(windowsPath);
    return core::DataRoot::xml() + u'/' + report::safeFileName(windowsPath.mid(length));
}

} // namespace

QString saveRegisterXml(const QString &windowsPath, const QByteArray &bytes)
{
    const QString path = xmlFilePath(windowsPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return QString();
    return notWrittenText(file.errorString() + u"\n"_s + QDir::toNativeSeparators(path));
}

QString readFailureText(const QString &windowsPath, const QString &engineText)
{
    return u"Podaci za datoteku %1 nisu pročitani, pa datoteka nije kreirana. Pokušajte ponovo; ako se greška ponovi, "
           u"javite je podršci.\n\n%2"_s.arg(QDir::toNativeSeparators(xmlFilePath(windowsPath)), engineText);
}

QString writtenFileText(const QString &words, const QString &windowsPath)
{
    return words + QDir::toNativeSeparators(xmlFilePath(windowsPath));
}

QString writeFile(const QString &windowsPath, const FileBytes &file)
{
    return file.ok() ? saveRegisterXml(windowsPath, file.bytes) : readFailureText(windowsPath, file.failure);
}

ui::ResponseCode toldWritten(QWidget *parent, const QString &windowsPath, const QString &failure, const QString &caption)
{
    if (!failure.isEmpty()) {
        tell(parent, failure, ui::MessageIcon::Exclamation, caption);
        return ui::ResponseCode::Cancelled;
    }
    tell(parent, writtenFileText(u"Kreirana je datoteka: "_s, windowsPath), ui::MessageIcon::Information);
    return ui::ResponseCode::Completed;
}

RegisterXml farrowingXml(data::Session &session, const XmlRequest &request)
{
    return registerFile(session, request, litters(), farrowings());
}

RegisterXml weaningXml(data::Session &session, const XmlRequest &request)
{
    return registerFile(session, request, litters(), weanings());
}

RegisterXml pigletXml(data::Session &session, const XmlRequest &request)
{
    RegisterXml xml = registerFile(session, request, litters(), piglets());
    // The menu's file never holds a litter without piglet tattoos.
    if (request.variant == XmlVariant::AllBooks)
        xml.records.removeIf([](const RegisterXml::Record &r) {
            return r.children.value(0).second == u"/"_s && r.children.value(1).second == u"/"_s;
        });
    return xml;
}

RegisterXml matingXml(data::Session &session, const XmlRequest &request)
{
    static const FileSource matings{
        .table = u"PRIPUST"_s, .joins = fileJoins("SH_V", "TETOVIR_K", "SH_O", "TETOVIR_O"),
        .columns = {u"p.REGBR"_s, u"p.DATUM"_s, u"p.SH_V"_s, u"p.TETOVIR_K"_s, u"p.SH_O"_s, u"p.TETOVIR_O"_s,
                    u"p.VOPP"_s, u"p.BROJ_PRIP"_s, u"p.PRIMEDBA"_s, u"s.ID"_s, u"s.RASA"_s, u"b.RASA"_s, u"v.SIFRA"_s,
                    u"l.IDROO"_s},
        .ownerOrder = u"p.SH_V, p.TETOVIR_K"_s, .readWhole = true};
    MatingValuesReader values(session, request.from, request.to, SowMark::ByEarlierLitter);
    const RegisterFile file{
        .root = u"registar_pripusta"_s, .record = u"pripust"_s, .day = u"DATUM"_s, .number = u"REGBR"_s,
        .numberedOrder = u"p.GODINA, p.REGBR, p.DATUM, p.SH_V, p.TETOVIR_K"_s, .inRegister = QString(),
        .children = [&values](const FileRow &row, bool) {
            const MatingValues v = values.of({.sowOwner = row.text(2), .sow = row.text(3), .boarBreeder = row.text(4),
                                              .kind = row.text(6), .day = row[1].toInt()});
            return QList<QPair<QString, QString>>{{u"datum_pripusta"_s, picture("@d6.b", row[1].toInt())},
                                                  {u"tetovir"_s, row.text(3)},
                                                  {u"id"_s, row.text(9)},
                                                  {u"rasa"_s, row.text(10)},
                                                  {u"k_n"_s, v.mark},
                                                  {u"nerast_tetovir"_s, row.text(5)},
                                                  {u"nerast_rasa"_s, row.text(11)},
                                                  {u"vo_pp"_s, clipped(v.kind)},
                                                  {u"vopp_po_redu"_s, picture("@n1", v.place)},
                                                  {u"pripusnica"_s, row.text(7)},
                                                  {u"primedba"_s, row.text(8)}};
        }};
    RegisterXml xml = registerFile(session, request, matings, file);
    // A mark or a place that could not be read makes no file.
    if (!values.failure().isEmpty()) {
        xml.records.clear();
        xml.failure = values.failure();
    }
    return xml;
}

namespace {

// "c:\tolvenk\xml\registar_prasenja_<book>.XML", or without the book for the menu's file.
QString registerXmlPath(const QString &stem, const XmlRequest &request)
{
    return request.variant == XmlVariant::AllBooks
        ? u"c:\\tolvenk\\xml\\%1.XML"_s.arg(stem)
        : u"c:\\tolvenk\\xml\\%1_%2.XML"_s.arg(stem, request.book.trimmed());
}

// Writes one register's file under "IZVOZ u XML" and names it.
ui::ResponseCode writeXml(const ui::ProcedureCall &call, XmlVariant variant, const QString &stem,
                          RegisterXml (*build)(data::Session &, const XmlRequest &))
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (variant == XmlVariant::AllBooks) {
        if (!answered(call, u"OdrediPeriodXML"_s))
            return ui::ResponseCode::Cancelled;
    }
    // The period of the list that writes the file, else the program's (the
    // dialog above has just set it).
    const ui::Period period = variant == XmlVariant::AllBooks ? ui::AppState::instance().period() : registerPeriod(call);
    XmlRequest request{.variant = variant, .book = QString(), .bookName = QString(), .from = period.from,
                       .to = period.to, .onlyNumbered = onlyNumberedRecords()};
    if (variant != XmlVariant::AllBooks) {
        const Knjige &book = call.session->record<Knjige>();
        request.book = book.KNJIGA.trimmed();
        request.bookName = book.NAZIV;
    }
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
    progress.setWindowTitle(u"IZVOZ u XML"_s);
    progress.show();
    const RegisterXml xml = build(*call.session, request);
    const QString path = registerXmlPath(stem, request);
    const QString failure = writeFile(path, {registerXmlBytes(xml), xml.failure});
    progress.close();
    if (!failure.isEmpty()) {
        ui::MessageBox::show(failure, QString(), ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    ui::MessageBox::show(writtenFileText(u"Kreirana je datoteka: "_s, path));
    return ui::ResponseCode::Completed;
}

} // namespace

void registerXmlWriters(ui::ProcedureRegistry &registry)
{
    // Each register's three files: "Registar<name>2XML" of the numbered records,
    // "Registar<name>Nov2XML" of the running numbers, "XMLRegistar<name>" of the
    // menu; all under the stem "registar_<name>" in small letters.
    using Build = RegisterXml (*)(data::Session &, const XmlRequest &);
    const std::pair<const char *, Build> registers[] = {
        {"Prasenja", &farrowingXml}, {"Prasadi", &pigletXml}, {"Zalucenja", &weaningXml}, {"Pripusta", &matingXml}};
    const struct { const char *before, *after; XmlVariant variant; } variants[] = {
        {"Registar", "2XML", XmlVariant::Numbered}, {"Registar", "Nov2XML", XmlVariant::Running},
        {"XMLRegistar", "", XmlVariant::AllBooks}};
    for (const auto &[name, build] : registers)
        for (const auto &[before, after, variant] : variants)
            registry.add(QLatin1String(before) + QLatin1String(name) + QLatin1String(after), ui::ProcedureKind::Process,
                         variant == XmlVariant::AllBooks ? ui::SessionUse::OwnSession : ui::SessionUse::CallersSession,
                         [variant = variant, stem = u"registar_"_s + QString::fromLatin1(name).toLower(),
                          build = build](const ui::ProcedureCall &call) { return writeXml(call, variant, stem, build); });
}

} // namespace svinje
