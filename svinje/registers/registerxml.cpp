#include "registerxml.h"

#include "xmlperiod.h"

#include "svinje_dict/tables/Knjige.h"

#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/exchange/xmldocument.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

QString picture(const char *p, const QVariant &value)
{
    return core::Picture::cached(QLatin1String(p)).format(value).trimmed();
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
QString herdBookText(const QVariant &hb, const QVariant &rb, bool marked)
{
    const QString h = clipped(hb).trimmed();
    const QString r = clipped(rb).trimmed();
    if (!marked)
        return (h.isEmpty() ? r : h).left(10);
    return (h.isEmpty() ? u"RB:"_s + r : u"HB:"_s + h).left(10);
}

} // namespace

QByteArray registerXmlBytes(const RegisterXml &xml)
{
    exchange::XmlDocument doc;
    doc.setVersion(u"1.0"_s);
    doc.setEncoding(u"windows-1250"_s);
    doc.setRoot(xml.root);
    doc.addComment(xml.comment);
    for (const RegisterXml::Record &r : xml.records) {
        doc.addRecord(xml.record);
        doc.addAttribute(xml.record, xml.attribute, r.attribute);
        for (const auto &[name, value] : r.children)
            doc.addField(xml.record, name, value);
    }
    return doc.toBytes();
}

QString saveRegisterXml(const QString &windowsPath, const QByteArray &bytes)
{
    const QString path = core::DataRoot::resolve(windowsPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return QString();
    return file.errorString() + u"\n"_s + windowsPath;
}

QString registerXmlPath(const QString &stem, const XmlRequest &request)
{
    return request.variant == XmlVariant::AllBooks
        ? u"c:\\tolvenk\\xml\\%1.XML"_s.arg(stem)
        : u"c:\\tolvenk\\xml\\%1_%2.XML"_s.arg(stem, request.book.trimmed());
}

RegisterXml farrowingXml(data::Session &session, const XmlRequest &request)
{
    const bool menu = request.variant == XmlVariant::AllBooks;
    RegisterXml xml{.root = u"registar_prasenja"_s, .comment = QString(), .record = u"prasenje"_s,
                    .attribute = u"redni_broj"_s, .records = {}};
    const QString period = picture("@d6-", request.from) + u"_"_s + picture("@d6-", request.to);
    xml.comment = menu ? period : clipped(request.bookName) + u"_"_s + period;
    QString where = u"p.DATUM >= :from AND p.DATUM <= :to"_s;
    QString order = u"p.DATUM, p.SH_VLAM, p.TETOVIRM"_s;
    switch (request.variant) {
    case XmlVariant::Numbered:
        where += u" AND p.KNJIGA = :book AND p.REDBR <> 0"_s;
        order = u"p.KNJIGA, p.GODINA, p.REDBR"_s;
        break;
    case XmlVariant::Running:
        where += u" AND p.KNJIGA = :book AND COALESCE(p.VANREGISTRA, 0) = 0"_s;
        break;
    case XmlVariant::AllBooks:
        if (request.onlyNumbered)
            where += u" AND p.REDBR <> 0"_s;
        break;
    }
    data::Statement st(session,
                       u"SELECT p.REDBR, p.TETOVIRM, s.RASA, s.ID, s.HB, s.RB, p.DATUMP, p.TETOVIRO, p.ORASA, b.HB, b.RB,"
                       u" p.DATUM, p.LEGLO, p.UKM, p.UKZ, p.ZIVIH, p.KG, p.MRTVIH, p.A1, p.A2, p.A3, p.A4, p.A5, p.A6,"
                       u" p.A7, v.SIFRA, l.IDROO FROM {SPRAS} p"
                       u" LEFT JOIN {SVINJE} s ON s.SH_VLASNIKA = p.SH_VLAM AND s.TETOVIR = p.TETOVIRM"
                       u" LEFT JOIN {SVINJE} b ON b.SH_ODG = p.SH_VLAO AND b.TETOVIR = p.TETOVIRO"
                       u" LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = p.SH_VLAM"
                       u" LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
                       u" LEFT JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE WHERE %1 ORDER BY %2, p.RECNO"_s.arg(where,
                                                                                                             order));
    st.bind(u"from"_s, request.from);
    st.bind(u"to"_s, request.to);
    if (!menu)
        st.bind(u"book"_s, request.book.trimmed());
    if (!st.exec())
        return xml;
    int running = 0;
    while (st.next()) {
        const auto at = [&](int i) { return st.value(i); };
        const auto count = [&](int i) { return picture("@n_2", at(i).toInt()); };
        RegisterXml::Record r;
        ++running;
        r.attribute = request.variant == XmlVariant::Running ? QString::number(running) : picture("@n_7", at(0).toInt());
        const int males = at(13).toInt();
        const int females = at(14).toInt();
        const bool split = males + females != 0;
        r.children = {{u"krmaca_tetovir"_s, clipped(at(1))},
                      {u"krmaca_rasa"_s, clipped(at(2))},
                      {u"krmaca_id"_s, clipped(at(3))},
                      {u"krmaca_hb_rb_n"_s, herdBookText(at(4), at(5), menu)},
                      {u"datum_pripusta"_s, picture("@d6.b", at(6).toInt())},
                      {u"nerast_tetovir"_s, clipped(at(7))},
                      {u"nerast_rasa"_s, clipped(at(8))},
                      {u"nerast_hb_rb"_s, herdBookText(at(9), at(10), menu)},
                      {u"datum_prasenja"_s, picture("@d6.", at(11).toInt())},
                      {u"leglo"_s, count(12)},
                      {u"zivo_m"_s, picture("@n_2", split ? males : 0)},
                      {u"zivo_z"_s, picture("@n_2", split ? females : at(15).toInt())},
                      {u"kg"_s, count(16)},
                      {u"mrtvo"_s, count(17)}};
        for (int a = 0; a < 7; ++a)
            r.children.append({u"a%1"_s.arg(a + 1), count(18 + a)});
        r.children.append({u"odgajivac"_s, clipped(at(25)).left(4)});
        if (menu)
            r.children.append({u"id_roo"_s, picture("@n02", at(26).toInt())});
        xml.records.append(r);
    }
    return xml;
}

namespace {

// Writes one register's file under "IZVOZ u XML" and names it.
ui::ResponseCode writeXml(const ui::ProcedureCall &call, XmlVariant variant, const QString &stem,
                          RegisterXml (*build)(data::Session &, const XmlRequest &))
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (variant == XmlVariant::AllBooks) {
        ui::ProcedureRegistry &registry = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
        if (registry.call(u"OdrediPeriodXML"_s, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
    }
    const ui::Period period = ui::AppState::instance().period();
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
    const QByteArray bytes = registerXmlBytes(build(*call.session, request));
    const QString path = registerXmlPath(stem, request);
    const QString failure = saveRegisterXml(path, bytes);
    progress.close();
    if (!failure.isEmpty()) {
        ui::MessageBox::show(failure, QString(), ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    ui::MessageBox::show(u"Kreirana je datoteka: "_s + path);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerXmlWriters(ui::ProcedureRegistry &registry)
{
    const struct
    {
        const char *name;
        XmlVariant variant;
    } writers[] = {{"RegistarPrasenja2XML", XmlVariant::Numbered},
                   {"RegistarPrasenjaNov2XML", XmlVariant::Running},
                   {"XMLRegistarPrasenja", XmlVariant::AllBooks}};
    for (const auto &w : writers)
        registry.add(QString::fromLatin1(w.name), ui::ProcedureKind::Process,
                     w.variant == XmlVariant::AllBooks ? ui::SessionUse::OwnSession : ui::SessionUse::CallersSession,
                     [variant = w.variant](const ui::ProcedureCall &call) {
                         return writeXml(call, variant, u"registar_prasenja"_s, &farrowingXml);
                     });
}

} // namespace svinje
