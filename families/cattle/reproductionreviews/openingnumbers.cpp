/*
 * Registers two procedures over one table of opening cow counts: a list that shows the rows and a
 * form that edits one of them. The list knows the form by its procedure name alone, so the two
 * meet through the registry. Table, key and column labels come from the review tables given at
 * registration, and both windows look them up in the dictionary while declaring themselves. Each
 * handler holds its own copy of the labels, so the caller's tables need not outlive the
 * registration.
 */
#include "families/cattle/reproductionreviews/openingnumbers.h"

#include "common/frame/workingyear.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace cattle::reviews {
using namespace ::common;
using namespace ::common::reviews;

namespace {

// The label has to be one the dictionary knows: the callers get a reference and have no way to
// handle a missing table.
const data::TableDef &tableOf(data::Session &session, const QString &label)
{
    const data::TableDef *table = session.dictionary().table(label.toLatin1().constData());
    Q_ASSERT_X(table, "opening numbers", qPrintable(label));
    return *table;
}

// Gives the column's position in `table`, which the list, the form and the record buffer take
// instead of a name.
int fieldOf(const data::TableDef &table, const QString &name)
{
    return table.fieldIndex(name.toLatin1().constData());
}

class OpeningNumbersList : public ui::ListWindow
{
public:
    OpeningNumbersList(const ui::ProcedureCall &call, ReviewOpenings openings)
        : ListWindow(call), m_openings(std::move(openings))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const ReviewOpenings &o = m_openings;
        const data::TableDef &t = tableOf(*session(), o.table);
        d.primary = &t;
        d.title = QStringLiteral("POČETNO STANJE (BROJ KRAVA)");
        d.form = QStringLiteral("UpdatePSPLOD");
        d.order(QStringLiteral("&1) GODINA"), t.keyIndex(o.key.toLatin1().constData()));
        d.column(QStringLiteral("GODINA"), fieldOf(t, o.year), QStringLiteral("@n04"));
        d.column(QStringLiteral("ROO"), fieldOf(t, o.office), QStringLiteral("@n02"));
        d.column(QStringLiteral("RASA"), fieldOf(t, o.breed), QStringLiteral("@s3"));
        d.column(QStringLiteral("BROJ GRLA"), fieldOf(t, o.count), QStringLiteral("@n-14"));
        // Rows are changed in the form, not in the cells. The loop has to follow the last `column`
        // call, or a column added later would keep its default.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.queryButton.clear();
    }

private:
    ReviewOpenings m_openings;
};

class OpeningNumberForm : public ui::FormWindow
{
public:
    OpeningNumberForm(const ui::ProcedureCall &call, ReviewTables tables, QString breedPicture)
        : FormWindow(call), m_tables(std::move(tables)), m_breedPicture(std::move(breedPicture))
    {
    }

protected:
    void declare() override
    {
        const ReviewOpenings &o = m_tables.openings;
        const data::TableDef &t = tableOf(*session(), o.table);
        const data::TableDef &offices = tableOf(*session(), m_tables.offices.table);
        setTable(t, QStringLiteral("Form PSPLOD"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("GODINA:"), fieldOf(t, o.year), QStringLiteral("@n04"));
        // The code is what is stored; the office's name beside it is read from the offices table.
        ui::FormField &office = entry(QStringLiteral("ROO:"), fieldOf(t, o.office), QStringLiteral("@n02"))
                                    .show(ui::FieldRef{&offices, fieldOf(offices, m_tables.offices.name)});
        ui::FormField &breed = entry(QStringLiteral("RASA:"), fieldOf(t, o.breed), m_breedPicture);
        // Both codes are picked from their lists: by the button beside the
        // field, and when a typed code is not in the list.
        const struct { ui::FormField &field; const char *picker; } lists[] = {{office, "BrowseSluzbe"},
                                                                                {breed, "BrowseRase"}};
        for (const auto &l : lists) {
            // The field's present lookup is read, given its picker and put back, so the rest of it
            // stays as it was. The assertion demands a lookup with a key, without which there is
            // nothing to check a typed code against.
            ui::FieldLookup lookup = l.field.lookupSpec();
            Q_ASSERT_X(lookup.key >= 0, "opening numbers", l.picker);
            lookup.picker = QString::fromLatin1(l.picker);
            l.field.lookup(lookup);
        }
        entry(QStringLiteral("BROJ KRAVA:"), fieldOf(t, o.count), QStringLiteral("@n-14"));
    }

    // Writes the working year into the session's buffer for the openings table. Without a year it
    // returns before the buffer is touched.
    void primeRecord() override
    {
        // A settings row that holds no year is told and leaves the year for the
        // user to type ("25" is not the year 25).
        const std::optional<int> year = common::workingYear(window());
        if (!year)
            return;
        const data::TableDef &t = tableOf(*session(), m_tables.openings.table);
        // Four digits always fit the year's column.
        (void)data::setFieldValue(t, session()->buffer(t), fieldOf(t, m_tables.openings.year), *year);
    }

private:
    ReviewTables m_tables;
    QString m_breedPicture;
};

} // namespace

void registerOpeningNumbers(ui::ProcedureRegistry &registry, const ReviewTables &tables,
                            const QString &breedPicture)
{
    // The list needs the openings alone and captures just those; the form also reads the offices
    // and takes the whole set.
    const ReviewOpenings openings = tables.openings;
    registry.add(QStringLiteral("PSzaPlodnost"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [openings](const ui::ProcedureCall &call) { return (new OpeningNumbersList(call, openings))->execute(); });
    // On the caller's session, the form works with the same buffer of the openings table as the
    // window that called it.
    registry.add(QStringLiteral("UpdatePSPLOD"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [tables, breedPicture](const ui::ProcedureCall &call) {
                     return (new OpeningNumberForm(call, tables, breedPicture))->execute();
                 });
}

} // namespace cattle::reviews
