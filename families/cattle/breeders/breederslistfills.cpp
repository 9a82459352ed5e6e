/*
 * Completes a breeders' list declaration with its buttons, row filter and totals, and formats
 * those totals for display. declareBreedersListRows names each sum after its field and
 * breedersTotals looks it up by that name, so the latter should be given only fields declared
 * there. The columns must be declared first, since the read-only setting reaches only those
 * already present.
 */
#include "families/cattle/breeders/breederslistfills.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

void addBreedersButtons(ui::ListDeclaration &d, std::initializer_list<BreedersButton> buttons)
{
    for (const BreedersButton &b : buttons) {
        ui::ListAction a{.name = QString::fromLatin1(b.name), .text = QString::fromUtf8(b.text),
                         .withCurrentRow = true, .menuOrder = b.menu};
        // Made a QString for the lambda to capture by value, since b does not outlive the loop.
        const QString procedure = QString::fromLatin1(b.procedure);
        if (b.query)
            a.run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                common::breeders::callWithListQuery(list, query, procedure);
            };
        else
            a.procedure = procedure;
        if (b.tooltip)
            a.tooltip = QString::fromUtf8(b.tooltip);
        d.action(std::move(a));
    }
}

void declareBreedersListRows(ui::ListDeclaration &d, std::span<const char *const> fields,
                             std::function<QVariant()> minimum)
{
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // With a minimum of 5, a breeder with 5 animals stays and one with 4 drops out.
    d.filter = u"(QSP:ukupno >= BrojGrla)"_s;
    d.value(u"BrojGrla"_s, std::move(minimum));
    d.total(u"UKODG"_s, ui::ListTotal::Count);
    for (const char *field : fields)
        d.total(QString::fromLatin1(field), ui::ListTotal::Sum, u"QSP:"_s + QString::fromLatin1(field));
}

QStringList breedersTotals(const ui::RecordListView &list, std::span<const char *const> fields)
{
    const core::Picture &n = core::Picture::cached(u"@n7"_s);
    QStringList parts{u"Ukupno odgajivača: "_s + n.format(list.total(u"UKODG"_s)).trimmed()};
    for (const char *name : fields)
        parts << n.format(list.total(QString::fromLatin1(name))).trimmed();
    return parts;
}

} // namespace cattle
