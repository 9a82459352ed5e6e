#include "ownerextract.h"

#include "common/owners/owneroptions.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;
using report::Item;

const ExtractKind kKinds[] = {
    {u"Ispis1Izvoda2"_s, u"Tovne"_s, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА ТОВНИХ РАСА ГОВЕДА"_s, false},
    {u"IspisAUTIzvoda"_s, u"Autohtone"_s, u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ АУТОХТОНИХ РАСА"_s, u"ГРЛА ГОВЕДА"_s, false},
    {u"IspisDOJIzvoda"_s, u"Dojilje"_s, u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА КРАВА ДОЈИЉА"_s, false},
    {u"IzvodDopuna"_s, u"Tovne"_s, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА ТОВНИХ РАСА ГОВЕДА"_s, true},
    {u"IzvodDopunaAUT"_s, u"Autohtone"_s, u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ АУТОХТОНИХ РАСА"_s, u"ГРЛА ГОВЕДА"_s, true},
    {u"IzvodDopunaDOJ"_s, u"Dojilje"_s, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА КРАВА ДОЈИЉА"_s, true},
};

QString setting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

QString day(const QString &picture, qint32 value)
{
    return core::Picture::cached(picture).format(value);
}

ui::ResponseCode printExtract(const ui::ProcedureCall &call, const ExtractKind &kind)
{
    data::Session &s = *call.session;
    ui::AppState &state = ui::AppState::instance();
    const common::OwnerOptions options = common::ownerOptions();
    const QString owner = s.record<VLASNICI>().SH_VLASNIKA.trimmed();
    data::Result error;
    const QList<ex::ExtractLine> lines = ownerExtractLines(s, owner, kind, options.withNumber, &error);
    if (!error) {
        ui::MessageBox::show(error.text(), kind.procedure, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    auto print = ownerExtractReport(s, owner, lines, kind, options.withDate ? state.period().reportDate : 0);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// The herd kind asked, then the extract of that kind by name; closing the box runs nothing.
ui::ResponseCode chooseByKind(const ui::ProcedureCall &call, const QString &text, const QString &caption, ui::MessageIcon icon,
                              const QStringList &procedures)
{
    const int button = ui::MessageBox::show(text, caption, icon, u"Tovne|Autohtone|Dojilje"_s, 1, false, call.caller);
    if (button < 1 || button > procedures.size())
        return ui::ResponseCode::Cancelled;
    ui::ProcedureRegistry &registry = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
    return registry.call(procedures.at(button - 1), ui::RequestCode::None, call, call.caller);
}

ui::ResponseCode chooseExtract(const ui::ProcedureCall &call)
{
    return chooseByKind(call, u"IZABERI VRSTU IZVODA"_s, u"IZBOR IZVODA"_s, ui::MessageIcon::Question,
                        {u"Ispis1Izvoda2"_s, u"IspisAUTIzvoda"_s, u"IspisDOJIzvoda"_s});
}

ui::ResponseCode chooseSupplement(const ui::ProcedureCall &call)
{
    return chooseByKind(call, u"IZABERI VRSTU DOPUNE IZVODA"_s, u"IZBOR DOPUNE IZVODA"_s, ui::MessageIcon::Exclamation,
                        {u"IzvodDopuna"_s, u"IzvodDopunaAUT"_s, u"IzvodDopunaDOJ"_s});
}

} // namespace

const ExtractKind *extractKind(const QString &procedure)
{
    for (const ExtractKind &k : kKinds)
        if (k.procedure == procedure)
            return &k;
    return nullptr;
}

QList<ex::ExtractLine> ownerExtractLines(data::Session &session, const QString &owner, const ExtractKind &kind, bool byNumber,
                                         data::Result *error)
{
    return ex::extractLines(session,
                            {.owner = owner, .supplement = kind.supplement, .byNumber = byNumber && !kind.supplement,
                             .herdKind = kind.herdKind, .bullMatings = true},
                            error);
}

QString registerText(const ex::ExtractLine &line)
{
    return line.calfRegister.left(14);
}

QString sireText(const ex::ExtractLine &line)
{
    return (line.sireCode + u',' + line.sireName + u",ID:"_s + line.sireId).left(50);
}

std::unique_ptr<report::ViewReport> ownerExtractReport(data::Session &s, const QString &owner, const QList<ex::ExtractLine> &lines,
                                                       const ExtractKind &kind, qint32 signatureDay)
{
    report::ReportDefinition def(kind.procedure);
    def.page.orientation = QPageLayout::Landscape;
    def.addGroup({.name = u"owner"_s, .fields = {u"SH_VLASNIKA"_s}});
    // Columns: x, the three heading lines, the three detail lines (field and picture).
    struct Cell { const char16_t *field; const char16_t *picture; double dx; };
    const struct { double x; const char16_t *heads[3]; Cell cells[3][2]; } columns[] = {
        {0, {u"Редни", u"број", u""}, {{}, {{u"MATBR", u"@n5", 0}}, {}}},
        {14, {u"Име грла/тетовир број", u"Број и део у ГМЕ", u"ИД број"},
         {{{u"IME_GRLA", u"@s20", 0}, {u"TETOVIR_GR", u"@s13", 30}}, {{u"XHBRB", u"@s15", 0}, {u"DEOGME", u"@s1", 26}}, {{u"IDG", u"@s14", 0}}}},
        {66, {u"Датум рођења", u"Бр.рег. телади", u"Ред.бр. смотра"},
         {{{u"DATUM", u"@D5", 0}}, {{u"XREGISTAR", u"@s14", 0}}, {{u"RBNASMOTRI", u"@n6B", 0}}}},
        {92, {u"Отац: ХБ,име", u"Мајка: тетовир број / број и део у ГМЕ", u"Ид број мајке"},
         {{{u"XBIK", u"@s50", 0}}, {{u"TM", u"@s13", 0}, {u"XHBMAJKE", u"@s20", 22}}, {{u"XIDMAJKE", u"@s14", 0}}}},
        {172, {u"Пол", u"", u""}, {{}, {{u"POL", u"@s1", 0}}, {}}},
        {180, {u"Датум последњег", u"телења краве /", u"скока бика"}, {{}, {{u"XDATUMTT", u"@d5b", 0}}, {}}},
        {206, {u"Раса", u"", u""}, {{}, {{u"RASA", u"@s25", 0}}, {}}},
        {240, {u"Одгајивач-Власник", u"", u"Место"}, {{{u"VLA:IME", u"@s25", 0}}, {}, {{u"XMESTO", u"@s25", 0}}}},
    };
    report::Band &head = def.addBand(report::Band::groupHeader(u"owner"_s, 44));
    head.add(Item::text(0, 0, setting(u"NAZIVFIRME"_s).left(45)).bold());
    head.add(Item::text(0, 4, setting(u"ADRESA"_s)));
    head.add(Item::text(0, 8, setting(u"MESTO"_s)));
    head.add(Item::text(0, 12, setting(u"TELEFONI"_s)));
    head.add(Item::text(230, 0, u"ДАТУМ: "_s + day(u"@d5"_s, ui::AppState::instance().period().reportDate)));
    head.add(report::titleText(70, 18, kind.title));
    head.add(report::titleText(70, 24, u"ЗА "_s + core::Picture::cached(u"@n6b"_s).format(qint64(lines.size())).trimmed()
                                           + u" "_s + kind.animals));
    report::Band &detail = def.addBand(report::Band::detail(13));
    for (const auto &c : columns) {
        for (int i = 0; i < 3; ++i) {
            if (c.heads[i][0])
                head.add(Item::text(c.x, 32 + 4 * i, QString::fromUtf16(c.heads[i])).points(6));
            for (const Cell &cell : c.cells[i])
                if (cell.field)
                    detail.add(Item::field(c.x + cell.dx, 4 * i, QString::fromUtf16(cell.field), QString::fromUtf16(cell.picture))
                                   .points(7));
        }
    }
    report::Band &close = def.addBand(report::Band::groupFooter(u"owner"_s, 30));
    close.add(Item::text(10, 4, u"Основна одгајивачка организација"_s));
    close.add(Item::text(180, 4, u"Главна одгајивачка организација"_s));
    close.add(Item::line(10, 18, 90, 18));
    close.add(Item::line(180, 18, 260, 18));
    close.add(Item::text(10, 20, setting(u"NAZIVFIRME"_s)));
    close.add(Item::text(180, 20, setting(u"NazivGOO"_s)));
    close.add(Item::text(180, 25, setting(u"MestoGOO"_s) + u" "_s + (signatureDay ? day(u"@d6."_s, signatureDay) : QString())));
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(240, 1, u"Strana"_s));
    foot.add(Item::pageNumber(255, 1));

    auto print = std::make_unique<report::ViewReport>(s, GRLA::def(), def);
    data::View &v = print->view();
    v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{GRLA::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    v.orderByKey(GRLA::Key::Po_vlasniku_cs4);
    // Exactly the computed animals.
    auto byId = std::make_shared<QHash<QString, ex::ExtractLine>>();
    using C = data::Condition;
    C any = C::sql(u"1 = 0"_s);
    for (const ex::ExtractLine &l : lines) {
        byId->insert(l.id, l);
        any = any || C::compare(0, GRLA::F::IDG.index, C::Op::Equal, l.id);
    }
    print->setBaseFilter(C::compare(0, GRLA::F::SH_VLASNIKA.index, C::Op::Equal, owner.trimmed()) && any);
    print->onRecord([byId](report::ReportEngine &e, const report::Row &row) {
        const ex::ExtractLine l = byId->value(row.value(u"IDG"_s).toString().trimmed());
        e.setValue(u"XHBRB"_s, l.number);
        e.setValue(u"XREGISTAR"_s, registerText(l));
        e.setValue(u"XBIK"_s, sireText(l));
        e.setValue(u"XHBMAJKE"_s, l.damNumber + u" "_s + l.damPart);
        e.setValue(u"XIDMAJKE"_s, l.damId);
        e.setValue(u"XDATUMTT"_s, l.lastCalving);
        e.setValue(u"XMESTO"_s, l.place);
    });
    return print;
}

void registerOwnerExtracts(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborVrsteIzvoda"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &chooseExtract);
    registry.add(u"IzborVrsteDopune"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &chooseSupplement);
    for (const ExtractKind &k : kKinds)
        registry.add(k.procedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&k](const ui::ProcedureCall &call) { return printExtract(call, k); });
}

} // namespace goveda::extracts
