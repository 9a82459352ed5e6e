/*
 * Lists the animals of the breed and office held in the application's period, with their sires and
 * dams, and passes the list's query on to the print and the text export. declare describes joins,
 * filter, columns, colours, query fields and actions. startup lets the base window start first and
 * then adds a label with the number of animals, which follows the list's totals.
 */
#pragma once
// The pedigree file's list (PedigreeList) of PedigreeFileWindows.
// Included by pedigreefile.h.

namespace cattle::extracts {

template<class T>
class PedigreeFileWindows<T>::PedigreeList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const common::extracts::ExtractProfile &p = T::profile();
        const common::extracts::ExtractProfile::Animals &a = p.animals;
        const data::TableDef &g = GRLA::def();
        d.title = u"PODACI O POREKLU"_s;
        d.table<GRLA>();
        joinPedigreeTables(d);
        d.prepare(u"SetPedigreFajl"_s, [] { return true; });
        // The function reads the period when it is called, not when the list is declared, so it
        // gives the breed the choice has stored by then.
        d.value(u"rasa"_s, [] { return ui::AppState::instance().period().breed.trimmed(); });
        d.value(u"Sh_Sluzbe"_s, [] { return ui::AppState::instance().period().regionalOffice.trimmed().toInt(); });
        d.filter = condition();
        d.order(u"&1) "_s + a.identifier, common::extracts::keyBeginningWith(g, at(g, a.identifier)));
        // The columns the profile names.
        const auto column = [&d](const QString &header, const data::TableDef &table, const QString &role,
                                 const QString &picture, int joined = Animal) {
            // A role the profile leaves out gives -1, and the list then has no such column.
            if (const int field = at(table, role); field >= 0)
                d.column(header, field, picture, joined);
        };
        column(a.identifier, g, a.identifier, u"@s13"_s);
        column(u"TETOVIR GRLA"_s, g, a.tattoo, u"@s13"_s);
        column(u"HB"_s, g, a.herdBook, u"@s10"_s);
        column(u"RASA"_s, g, a.breed, u"@s25"_s);
        column(u"DATUM"_s, g, a.birth, u"@d5"_s);
        column(u"OTAC IME"_s, BIKOVI::def(), p.sires.name, u"@s25"_s, Sire);
        // Comes from the animal's own record, so the number shows even where the sire is not among
        // the bulls.
        column(u"OTAC HB"_s, g, a.sire, u"@s15"_s);
        column(u"OTAC ID"_s, BIKOVI::def(), p.sires.identifier, u"@s20"_s, Sire);
        // The member pointer picks the part of Dam to show; damOf works the dam out from the row
        // whenever a value is asked for.
        const auto dam = [&d](const QString &header, const QString &picture, QString Dam::*part) {
            ui::ListColumn &c = d.computed(header, QString(), picture);
            c.value = [part](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                return damOf([&](int table, int field) { return list.view().value(row, table, field); }).*part;
            };
        };
        dam(u"MAJKA IME"_s, u"@s20"_s, &Dam::name);
        dam(u"MAJKA HB"_s, u"@s10"_s, &Dam::herdBook);
        dam(u"MAJKA ID"_s, u"@s13"_s, &Dam::id);
        // Runs after the last column is added, so the computed dam columns are closed to editing
        // too.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // A culled animal in grey.
        const int status = at(g, a.status);
        const QString culled = p.culledStatus;
        d.rowColours = [status, culled](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // Without a status field or a culled status in the profile no row is coloured;
            // otherwise two blanks would count as equal.
            if (status >= 0 && !culled.isEmpty() && trimmed(list.view().value(row, Animal, status)) == culled)
                c.text = c.selectedText = culledColour();
            return c;
        };
        d.total(u"UKGRLA"_s, ui::ListTotal::Count);
        QList<ui::QueryField> fields;
        // The fields a query can name. One whose role the table does not have is left out, as with
        // the columns.
        for (const auto &[caption, table, role, picture] :
             {std::tuple{u"STATUS"_s, &g, a.status, u"@s1"_s}, {u"OTAC"_s, &g, a.sire, u"@s15"_s},
              {a.dam, &g, a.dam, u"@s13"_s}, {a.formerDam, &g, a.formerDam, u"@s13"_s},
              {u"IME BIKA"_s, &BIKOVI::def(), p.sires.name, u"@s30"_s}})
            if (at(*table, role) >= 0)
                fields.append({caption, u"UPPER(%1)"_s.arg(common::extracts::filterNameOf(*table, role)), picture});
        d.query(u"PedigreFajl"_s, fields);
        d.action(queryAction(u"print"_s, u"&ISPIS"_s, u"IspisPedigreFajla"_s));
        d.action(queryAction(u"export"_s, u"Eksport  >>> .txt"_s, u"PedigreFajl2txt"_s));
    }

    int startup() override
    {
        // Any level but 0 means the base window did not start, so the label is not made and the
        // level goes back unchanged.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        m_count = new QLabel;
        m_count->setObjectName(u"UKGRLA"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        // Fills the label at once, without waiting for the next change of the totals.
        showCount();
        return 0;
    }

private:
    // The procedure's name is captured by value because the action runs long after this call has
    // returned.
    static ui::ListAction queryAction(const QString &name, const QString &text, const QString &procedure)
    {
        return {.name = name, .text = text,
                .run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                    list.callProcedure(procedure, {.query = query.text()});
                    // Gives the keyboard back to the rows once the called procedure returns.
                    list.list()->table()->setFocus();
                }};
    }

    void showCount()
    {
        m_count->setText(u"Ukupno grla: "_s + QString::number(list()->total(u"UKGRLA"_s).toLongLong()));
    }

    // Made in startup, so showCount must not run before that.
    QLabel *m_count = nullptr;
};

} // namespace cattle::extracts
