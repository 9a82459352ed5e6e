/*
 * Lays out the landscape sheet of the closed lactations and feeds it from a joined, ordered and
 * filtered view. The static definition runs first, in the constructor's initializer, and describes
 * the bands; the constructor's body then sets the joins, the order and the filter and hooks into
 * each record. That hook numbers the row and fills the parents' values, which reach the detail
 * band only by their names. Layout and filter both read the period from the application's state,
 * so it must be set before the print is built. The object must live until the report has run.
 */
#pragma once
// The season's closed lactations' print (SeasonClosedPrint) of seasonclosedlist.h.
// Included by seasonclosedlist.h where it stands.

namespace flock::lactation {

// "Spisak zaključanih laktacija": the period's closed lactations of the
// office and the breed (and the list's query), one owner a page.
template<class T>
class SeasonClosedPrint
{
public:
    // The session is kept by pointer for the record hook and has to outlive the print. The hook
    // also holds `this`, so the object must stay where it was built.
    SeasonClosedPrint(data::Session &session, const QString &query, const SeasonSheetTexts &texts)
        : m_print(session, T::Lactation::def(), definition(session, texts))
    {
        using J = data::View::Join;
        using L = typename T::Lactation;
        using A = typename T::Animal;
        using O = typename T::Owner;
        using P = typename T::Place;
        data::View &v = m_print.view();
        // Each join returns the number by which later joins, the order and the filter name that
        // table; 0 is the lactation itself. The chain runs from the lactation to its animal, the
        // animal's present owner and the owner's place.
        const int animal = v.join(A::def(), J::LeftOuter, {{L::F::ID.index, A::F::ACS.index}});
        const int owner = v.join(O::def(), J::LeftOuter, {{A::F::SH_VLASNIKA.index, O::F::SH_VLASNIKA.index}}, animal);
        const int place = v.join(P::def(), J::LeftOuter, {{O::F::SH_MESTA.index, P::F::SH_MESTA.index}}, owner);
        // The animal's owner comes first because the "owner" group and the row numbers both break
        // on a change of that code: rows of one owner must follow each other, or the owner would
        // get several footers.
        v.orderBy({{animal, A::F::SH_VLASNIKA.index}, {0, L::F::SH_VLASNIKA.index}, {0, L::F::TETOVIR.index},
                   {0, L::F::ID.index}, {0, L::F::GODINA.index}, {0, L::F::RBLAKT.index}});
        const ui::Period p = ui::AppState::instance().period();
        using C = data::Condition;
        // Both ends of the period belong to it: a lactation closed on the first or on the last day
        // is listed. The joins are outer, yet the conditions on place and breed drop a lactation
        // whose animal, owner or place was not found, as an empty value equals nothing.
        m_print.setBaseFilter(C::compare(0, L::F::STATUSL.index, C::Op::Equal, QStringLiteral("Z"))
                              && C::compare(0, L::F::DATUMZ.index, C::Op::GreaterOrEqual, p.from)
                              && C::compare(0, L::F::DATUMZ.index, C::Op::LessOrEqual, p.to)
                              && C::compare(place, P::F::SH_SLUZBE.index, C::Op::Equal, p.regionalOffice.toInt())
                              && C::compare(animal, A::F::RASA.index, C::Op::Equal, p.breed));
        // The list's own query comes on top of the base filter; it is empty when the print is
        // started by itself or the rules withhold it.
        m_print.request().pendingFilter = query;
        data::Session *s = &session;
        const QString ownerName = field<A>("SH_VLASNIKA");
        m_print.onRecord([s, ownerName, this](report::ReportEngine &e, const report::Row &row) {
            const QString code = row.value(ownerName).toString().trimmed();
            // The number restarts with each owner: rows of owners A, A, B get 1, 2, 1. A first
            // owner with an empty code equals the initial m_group, which does no harm as m_number
            // is still 0.
            if (code != m_group) {
                m_group = code;
                m_number = 0;
            }
            e.setValue(QStringLiteral("RBR"), ++m_number);
            parents(*s, e, row);
        });
    }

    // The caller takes the controller and the request from here to run the report.
    report::ViewReport &print() { return m_print; }

    static QString firmName()
    {
        return ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed();
    }

private:
    // Turns a table's field name into the name the report knows it by. The layout's items and the
    // hook's row.value() both go through it, so that they mean the same field.
    template<class R>
    static QString field(const char *name)
    {
        return Internal::seasonField(R::def(), name);
    }

    // The parents' tattoo, herd-book number and ID as the animal keeps them;
    // a missing number or ID from the parent's own row: by the ID kept where
    // the rules say so, else by the tattoo under the same owner.
    static void parents(data::Session &s, report::ReportEngine &e, const report::Row &row)
    {
        using A = typename T::Animal;
        const bool byId = Internal::seasonClosedDeclared<T>().parentsById;
        const QString owner = row.value(field<A>("SH_VLASNIKA")).toString().trimmed();
        // The first three names are the animal's fields for a parent; the prefix starts the names
        // of the values printed, "O" for the columns under "Otac", "M" for those under "Majka".
        const struct { const char *tattoo, *herdBook, *id, *prefix; } sides[] = {
            {"TETOVIR_O", "HBOCA", "O_ID", "O"}, {"TETOVIR_M", "HBMAJKE", "M_ID", "M"}};
        for (const auto &side : sides) {
            const QString tattoo = row.value(field<A>(side.tattoo)).toString().trimmed();
            QString herdBook = row.value(field<A>(side.herdBook)).toString().trimmed();
            QString id = row.value(field<A>(side.id)).toString().trimmed();
            if (byId) {
                // With the ID as the key only the herd-book number can be fetched; a parent
                // without an ID keeps what the animal's row has, even if its tattoo is known.
                if (herdBook.isEmpty() && !id.isEmpty()) {
                    data::Statement st(s, QStringLiteral("SELECT HB FROM {%1} WHERE ACS = :id").arg(QString::fromLatin1(A::def().label)));
                    st.bind(QStringLiteral("id"), id);
                    if (st.exec() && st.next())
                        herdBook = st.value(0).toString().trimmed();
                }
            } else if ((herdBook.isEmpty() || id.isEmpty()) && !tattoo.isEmpty()) {
                // One missing value is enough to search, but without a tattoo there is nothing to
                // search by. The owner is the animal's present one, so a parent standing under
                // another owner is not found and its columns stay as the animal keeps them.
                data::Statement st(s, QStringLiteral("SELECT HB, ACS FROM {%1} WHERE SH_VLASNIKA = :o AND TETOVIR = :t")
                                          .arg(QString::fromLatin1(A::def().label)));
                st.bind(QStringLiteral("o"), owner);
                st.bind(QStringLiteral("t"), tattoo);
                if (st.exec() && st.next()) {
                    // What the animal's row already holds wins over the parent's row; only the gap
                    // is filled. A failed or empty query changes nothing and the row is still
                    // printed.
                    if (herdBook.isEmpty())
                        herdBook = st.value(0).toString().trimmed();
                    if (id.isEmpty())
                        id = st.value(1).toString().trimmed();
                }
            }
            const QString p = QString::fromLatin1(side.prefix);
            // The names made here, such as "O" + "TET" = "OTET", must match those in the detail
            // band's `kin` table. They are set for every row, even when empty, so that no row
            // depends on what an earlier one set.
            e.setValue(p + QStringLiteral("TET"), tattoo);
            e.setValue(p + QStringLiteral("HB"), herdBook);
            e.setValue(p + QStringLiteral("ID"), id);
        }
    }

    // Static because it runs before m_print exists: it may use only its arguments and the
    // application's state, no member of the object.
    static report::ReportDefinition definition(data::Session &s, const SeasonSheetTexts &texts)
    {
        using report::Band;
        using report::Item;
        using report::TotalKind;
        using report::TotalScope;
        using L = typename T::Lactation;
        using A = typename T::Animal;
        const ui::Period p = ui::AppState::instance().period();
        QString officeName;
        {
            // Read once for the whole print, since the filter admits one office only. If nothing
            // is found the name stays empty and the signature place is printed without it.
            data::Statement st(s, QStringLiteral("SELECT NAZIV1 FROM {%1} WHERE SH_SLUZBE = :s")
                                      .arg(QString::fromLatin1(T::Office::def().label)));
            st.bind(QStringLiteral("s"), p.regionalOffice.toInt());
            if (st.exec() && st.next())
                officeName = st.value(0).toString().trimmed();
        }
        const auto pt = [](Item i) { return i.points(6.5); };
        // Numbers end at x + w, and the footers' totals must end at the same place: the days do at
        // 223 + 8 here and at 221 + 10 in the totals, both 231.
        const auto right = [](double x, double y, double w, const QString &name, const QString &picture) {
            return Item::field(x, y, name, picture).width(w).align(report::Align::Right).points(6.5);
        };
        report::ReportDefinition def(QStringLiteral("IspisSpiskaLaktacija"));
        def.page.orientation = QPageLayout::Landscape;
        // Twenty columns across 285 mm: margins of 6 mm left and right hold them.
        def.page.margins = QMarginsF(6, 10, 6, 10);
        // One present owner a page, so that the page's header names the rows' owner.
        def.addGroup({.name = QStringLiteral("owner"), .fields = {field<A>("SH_VLASNIKA")}, .pageBreakAfter = true});
        const core::Picture &day = core::Picture::cached(QStringLiteral("@d6."));
        Band &h = def.addBand(Band::pageHeader(44));
        // The header prints the owner's name, address and place from the data, so it waits until
        // there is a first band to take them from.
        h.holdUntilFirstBand = true;
        h.add(Item::text(0, 0, firmName()).points(9).bold());
        h.add(Item::text(120, 0, texts.species).points(10).bold());
        h.add(Item::text(100, 6, QString::fromUtf8("Spisak zaključanih laktacija")).points(11).bold());
        h.add(Item::field(0, 12, field<typename T::Owner>("IME"), QStringLiteral("@s25")).points(8).bold());
        h.add(Item::field(0, 17, field<typename T::Owner>("ADRESA"), QStringLiteral("@s25")).points(8));
        h.add(Item::field(0, 22, field<typename T::Place>("NAZIV"), QStringLiteral("@s25")).points(8));
        h.add(Item::text(100, 13, QStringLiteral("U periodu od %1 do %2").arg(day.format(p.from), day.format(p.to))).points(8));
        h.add(Item::text(100, 18, p.breed).points(8));
        // The frame around the column titles ends at 27 + 17 = 44, the height given to the header
        // band; a taller one needs a taller band.
        h.add(Item::box(0, 27, 285, 17, 0.2));
        const struct { double x; const char *group, *top, *bottom; } titles[] = {
            {1, "", "R. br.", ""},           {9, "Grlo", "Tetovir broj", ""}, {27, "", "HB broj", ""},
            {45, "", "ID broj", ""},         {68, "", "Datum", "rođenja"},    {81, "Otac", "Tetovir broj", ""},
            {97, "", "HB broj", ""},         {113, "", "ID broj", ""},        {136, "Majka", "Tetovir broj", ""},
            {152, "", "HB broj", ""},        {168, "", "ID broj", ""},        {191, "Laktacija", "RB", ""},
            {197, "", "Datum", "jarenja"},   {210, "", "Datum", "zasuš."},    {223, "", "broj", "dana"},
            {233, "", "mleka", "(kg)"},      {245, "", "mm", "(kg)"},         {256, "", "mm%", ""},
            {265, "", "prot.", "(kg)"},      {276, "", "pr%", ""}};
        // Titles stand on up to three lines, at 29, 34 and 39. A group title is given only at its
        // first column: "Otac" at 81 also covers 97 and 113.
        for (const auto &t : titles) {
            if (*t.group)
                h.add(pt(Item::text(t.x, 29, QString::fromUtf8(t.group))).bold());
            h.add(pt(Item::text(t.x, 34, QString::fromUtf8(t.top))));
            if (*t.bottom)
                h.add(pt(Item::text(t.x, 39, QString::fromUtf8(t.bottom))));
        }
        Band &d = def.addBand(Band::detail(5));
        d.add(right(0, 0, 7, QStringLiteral("RBR"), QStringLiteral("@n3")));
        d.add(pt(Item::field(9, 0, field<A>("TETOVIR"), QStringLiteral("@s12"))));
        d.add(pt(Item::field(27, 0, field<A>("HB"), QStringLiteral("@s13"))));
        d.add(pt(Item::field(45, 0, field<A>("ACS"), QStringLiteral("@s20"))));
        d.add(pt(Item::field(68, 0, field<A>("DATUM"), QStringLiteral("@d5b"))));
        const struct { double x; const char *name, *picture; } kin[] = {
            {81, "OTET", "@s12"}, {97, "OHB", "@s13"}, {113, "OID", "@s20"},
            {136, "MTET", "@s12"}, {152, "MHB", "@s13"}, {168, "MID", "@s20"}};
        // These six are not fields of the view but the values parents() sets for the row.
        for (const auto &k : kin)
            d.add(pt(Item::field(k.x, 0, QString::fromLatin1(k.name), QString::fromLatin1(k.picture))));
        d.add(right(190, 0, 5, field<L>("RBLAKT"), QStringLiteral("@n2")));
        d.add(pt(Item::field(197, 0, field<L>("DATUM"), QStringLiteral("@d5b"))));
        d.add(pt(Item::field(210, 0, field<L>("DATUMZ"), QStringLiteral("@d5b"))));
        d.add(right(223, 0, 8, field<L>("DUZINA_LAK"), QStringLiteral("@n3")));
        d.add(right(232, 0, 11, field<L>("MLEKA_KG"), QStringLiteral("@n5")));
        const struct { double x, w; const char *name; } amounts[] = {
            {244, 10, "MMKG"}, {255, 8, "MM_PROC"}, {264, 10, "PROTKG"}, {275, 9, "PROT_PROC"}};
        for (const auto &a : amounts)
            d.add(right(a.x, 0, a.w, field<L>(a.name), QStringLiteral("@n6.2")));

        // "UKUPNO:" and "PROSEK:" over a group or the whole print.
        const auto sums = [&](Band &b, double y, TotalScope scope) {
            const auto total = [&](double x, double at, double w, TotalKind kind, const QString &name,
                                   const QString &picture) {
                Item i = Item::total(x, at, kind, name, picture).width(w).align(report::Align::Right).points(6.5).bold();
                // A group total must name its group, and "owner" has to be the name given to
                // addGroup above; a total over the whole report has none.
                return scope == TotalScope::Group ? i.over(scope, QStringLiteral("owner")) : i.over(scope);
            };
            b.add(pt(Item::text(1, y, QStringLiteral("UKUPNO:"))).bold());
            // Counts the lactations; 181 + 14 = 195 puts the count under the lactation's number,
            // which ends at 190 + 5.
            b.add(total(181, y, 14, TotalKind::Count, field<L>("ID"), QStringLiteral("@n5")));
            b.add(pt(Item::text(1, y + 5, QStringLiteral("PROSEK:"))).bold());
            // An average keeps two decimals; the milk's picture holds an
            // average up to 9,999.99 kg with its thousands' separator (a
            // narrower one printed a flock's thousand kilograms as "#"), and
            // no wider, or its blanks would reach into the days' column.
            const struct { double x, w; const char *name; bool summed; const char *picture, *average; } columns[] = {
                {.x = 221, .w = 10, .name = "DUZINA_LAK", .summed = true, .picture = "@n6", .average = "@n7.2"},
                {.x = 232, .w = 11, .name = "MLEKA_KG", .summed = true, .picture = "@n7", .average = "@n8.2"},
                {.x = 244, .w = 10, .name = "MMKG", .summed = true, .picture = "@n7.2", .average = "@n7.2"},
                {.x = 255, .w = 8, .name = "MM_PROC", .summed = false, .picture = "@n6.2", .average = "@n7.2"},
                {.x = 264, .w = 10, .name = "PROTKG", .summed = true, .picture = "@n7.2", .average = "@n7.2"},
                {.x = 275, .w = 9, .name = "PROT_PROC", .summed = false, .picture = "@n6.2", .average = "@n7.2"}};
            for (const auto &c : columns) {
                const QString name = field<L>(c.name);
                // A sum of per cents would mean nothing, so MM_PROC and PROT_PROC leave the
                // "UKUPNO:" line empty and appear only in the averages, 5 mm lower.
                if (c.summed)
                    b.add(total(c.x, y, c.w, TotalKind::Sum, name, QString::fromLatin1(c.picture)));
                b.add(total(c.x, y + 5, c.w, TotalKind::Average, name, QString::fromLatin1(c.average)));
            }
        };
        Band &g = def.addBand(Band::groupFooter(QStringLiteral("owner"), 40));
        g.add(Item::line(0, 1, 285, 1, 0.2));
        // The two lines stand at 3 and 8, clear of the signature places that start at 18.
        sums(g, 3, TotalScope::Group);
        g.add(pt(Item::text(20, 18, QStringLiteral("Osnovna odgajivačka organizacija"))));
        g.add(Item::line(20, 30, 90, 30, 0.2));
        g.add(pt(Item::text(20, 31, firmName())));
        g.add(pt(Item::text(180, 18, QStringLiteral("Regionalna odgajivačka organizacija"))));
        g.add(Item::line(180, 30, 250, 30, 0.2));
        g.add(pt(Item::text(180, 31, officeName)));
        Band &f = def.addBand(Band::reportFooter(16));
        f.add(pt(Item::text(1, 1, QStringLiteral("UKUPNO ZA SVE:"))).bold());
        // Under its title at 1 the lines stand at 6 and 11, within the band's 16.
        sums(f, 6, TotalScope::Report);
        Band &pf = def.addBand(Band::pageFooter(8));
        pf.add(pt(Item::text(0, 2, QStringLiteral("Strana"))));
        pf.add(pt(Item::pageNumber(12, 2)));
        return def;
    }

    report::ViewReport m_print;
    // The owner code of the last row numbered; with m_number it carries the numbering from one
    // record to the next.
    QString m_group;
    int m_number = 0;
};

} // namespace flock::lactation
