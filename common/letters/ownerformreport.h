#pragma once
// One owner's official form as a report (header only, over the program's
// record types of the owners, their places, the places' regional
// organisations and the owners' holding identifiers): one page over the
// owner `code`, the form drawn with its values (officialforms.h), the first
// holdings read for it.
//
//     auto print = common::ownerFormReport<VLASNICI, MESTA, Sluzbe, HIDOVI>(
//         session, {.name = u"IspisZahtevZem"_s, .form = common::OfficialForm::LandRequest, .owner = code, ...});
//     reportui::runReport(print->controller(), print->request(), parent);

#include "common/letters/officialforms.h"

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

#include <functional>
#include <memory>

namespace common {

struct OwnerFormPrint
{
    QString name = {};                    // the procedure's name (and the PDF's)
    OfficialForm form = OfficialForm::LandRequest;   // whose values the page takes
    OfficialFormOptions options = {};
    // Draws the page in place of `form`'s own drawing (a program's form of its own).
    std::function<void(report::Band &page)> draw = {};
    QString owner = {};                   // SH_VLASNIKA
    QString organisation = {};            // FIRMA
    int year = 0;                    // GODINA; 0 prints nothing
    SubsidyCalculation calculation = {};  // a priced request's row and copies
    // The PDF file's document information; none given (no author, subject or
    // keywords) leaves the writer's own.
    report::PdfDocumentInfo document = {};
};

// The first `count` holding identifiers of `owner` in the table `label`
// (SH_VLASNIKA, HID), by identifier, trimmed; a failed read answers those read
// before it and, in `error`, the failure.
QStringList ownerHoldingIds(data::Session &session, const QString &label, const QString &owner, int count,
                            data::Result *error = nullptr);
// What a form tells when its owner's holdings cannot be read: nothing is
// printed, try again; the engine's words after.
QString holdingsNotReadText(const data::Result &failure);

template<class Owners, class Places, class Offices, class Holdings>
std::unique_ptr<report::ViewReport> ownerFormReport(data::Session &session, const OwnerFormPrint &p)
{
    using C = data::Condition;
    using J = data::View::Join;
    report::ReportDefinition def(p.name);
    def.page.margins = QMarginsF(15, 15, 15, 15);
    report::Band &page = def.addBand(report::Band::detail(267));
    if (p.draw)
        p.draw(page);
    else
        addOfficialForm(page, p.form, p.options);
    auto print = std::make_unique<report::ViewReport>(session, Owners::def(), def);
    data::View &view = print->view();
    view.join(Places::def(), J::LeftOuter, {{Owners::Field::SH_MESTA, Places::Field::SH_MESTA}});
    view.join(Offices::def(), J::LeftOuter, {{Places::Field::SH_SLUZBE, Offices::Field::SH_SLUZBE}}, 1);
    print->setBaseFilter(C::compare(0, Owners::Field::SH_VLASNIKA, C::Op::Equal, p.owner.trimmed()));
    const SubsidyCalculation &c = p.calculation;
    print->setStartValues({{QStringLiteral("FIRMA"), p.organisation},
                           {QStringLiteral("GODINA"), p.year},
                           {QStringLiteral("BROJ_GRLA"), c.animals},
                           {QStringLiteral("IZNOS_PO_GRLU"), QVariant::fromValue(c.amount)},
                           {QStringLiteral("UKUPNO"), QVariant::fromValue(c.amount * core::Decimal::fromUnits(c.animals, 0))}});
    print->request().copies = isCalculated(p.form) ? std::max(1, c.copies) : 1;
    (void)session.access<Holdings>().open();
    data::Session *s = &session;
    if (!p.document.author.isEmpty() || !p.document.subject.isEmpty() || !p.document.keywords.isEmpty())
        print->controller().setDocumentInfo(p.document);
    // A form whose holdings cannot be read is not printed: blank holding
    // boxes would read as an owner without holdings.
    print->onRecordChecked([s, form = p.form, label = QString::fromLatin1(Holdings::def().label)](
                               report::ReportEngine &engine, const report::Row &row) {
        // Five holdings are read; the forms have room for three.
        data::Result read;
        const QStringList holdings =
            ownerHoldingIds(*s, label, row.value(QStringLiteral("VLA:SH_VLASNIKA")).toString(), 5, &read);
        if (!read)
            return holdingsNotReadText(read);
        setOfficialFormValues(engine, row, form, holdings);
        return QString();
    });
    return print;
}

} // namespace common
